// The nutrition limits and meal schedule tool, on temp.mdb of its current
// folder.
#include "tools/mealplanner/mealplanner.h"

int main(int argc, char** argv)
{
    return zuv::tools::RunSettingsTool(argc, argv, zuv::tools::kMealPlanner);
}
