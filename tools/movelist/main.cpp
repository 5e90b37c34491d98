// The exercise catalogue tool, on temp.mdb of its current folder.
#include "tools/movelist/movelist.h"

int main(int argc, char** argv)
{
    return zuv::tools::RunSettingsTool(argc, argv, zuv::tools::kMoveList);
}
