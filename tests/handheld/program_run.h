// Runs a program with an argument list (no shell), feeding its standard
// input and collecting standard output, standard error and the exit code,
// so the converter and the peer script are tested as they really run.
#pragma once

#include <string>
#include <vector>

namespace zuv::handheld::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProgramResult runProgram(const std::vector<std::string>& argv, const std::string& input = {});

} // namespace zuv::handheld::test
