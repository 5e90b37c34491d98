// The recovery-days tool, on temp.mdb of its current folder.
#include "tools/restdays/restdays.h"

int main(int argc, char** argv)
{
    return zuv::tools::RunSettingsTool(argc, argv, zuv::tools::kRestDays);
}
