// The muscle selection and priority tool, on temp.mdb of its current folder.
#include "tools/targetpicker/targetpicker.h"

int main(int argc, char** argv)
{
    return zuv::tools::RunSettingsTool(argc, argv, zuv::tools::kTargetPicker);
}
