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

// A program left running with its standard input open, so that a test can
// look at what a run holds while it waits, run another beside it, or kill
// it. Its output streams are dropped. Killed when the test ends first.
class BackgroundProgram {
public:
    explicit BackgroundProgram(const std::vector<std::string>& argv);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram&) = delete;
    BackgroundProgram& operator=(const BackgroundProgram&) = delete;

    // Gives it `input`, closes its standard input and waits for its end:
    // the exit code, or -1 when a signal ended it.
    int finish(const std::string& input);
    // Ends it with `signal` and waits for its end.
    void stop(int signal);

private:
    int wait();

    int m_pid = -1;
    int m_input = -1;
};

} // namespace zuv::handheld::test
