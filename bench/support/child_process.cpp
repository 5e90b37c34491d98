// Child processes of the benchmarks, started by path with an argument list.
#include "bench/support/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zuv::bench {

std::optional<std::string> OutputOf(const std::string& program, const std::vector<std::string>& arguments)
{
    // Output comes back through a pipe: the child's standard output becomes its write end, and the
    // parent reads the other end.
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child closes its copy of the read end, since it only writes.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The program path goes first, as argv[0], followed by the arguments, and a null pointer
    // closes the list.
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool started = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    // Everything is read before waitpid, so a child that writes more than the pipe holds is not
    // left blocked.
    while (started && (n = ::read(out[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    // A child that ended by a signal or with a nonzero status counts as a failure, and whatever it
    // wrote is dropped.
    if (!started || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

} // namespace zuv::bench
