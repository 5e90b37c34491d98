// The set-method tool, on temp.mdb of its current folder.
#include "tools/liftstyles/liftstyles.h"

int main(int argc, char** argv)
{
    return zuv::tools::RunSettingsTool(argc, argv, zuv::tools::kLiftStyles);
}
