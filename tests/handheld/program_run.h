// Runs a program with an argument list (no shell), feeding its standard
// input and collecting standard output, standard error and the exit code,
// so the converter and the peer script are tested as they really run.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zuv::handheld::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
    bool timedOut = false; // the program was still running at the time limit and was killed
};

struct RunLimits {
    // The program's standard input comes from this file instead of `input`.
    std::string stdinFile;
    // Zero: the run is waited for however long it takes.
    std::chrono::milliseconds timeLimit{0};
};

ProgramResult runProgram(const std::vector<std::string>& argv, const std::string& input = {},
                         const RunLimits& limits = {});

} // namespace zuv::handheld::test
