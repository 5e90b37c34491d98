// dbtext: converts a Palm database file into its text form and back.
// Everything but the process streams lives in the zuv_pdb library.
#include "converter.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return zuv::handheld::runConverter(args, {stdin, stdout, stderr});
}
