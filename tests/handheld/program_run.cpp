// Process plumbing for the converter tests: three pipes, one child, read
// both outputs until they close so a chatty child never blocks.
#include "program_run.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zuv::handheld::test {

namespace {

// Starts argv[0], found on the PATH, with the given file actions.
int spawn(pid_t& pid, const std::vector<std::string>& argv, const posix_spawn_file_actions_t& actions)
{
    // The pointers come from the caller's strings, so they stay valid only while argv does;
    // posix_spawnp needs the list to end in the null pointer pushed below.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // posix_spawnp returns 0 on success or an error number, and does not set errno.
    return posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
}

} // namespace

ProgramResult runProgram(const std::vector<std::string>& argv, const std::string& input, const RunLimits& limits)
{
    std::signal(SIGPIPE, SIG_IGN); // a child that stops reading must not end the test
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (limits.stdinFile.empty())
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, limits.stdinFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // These closes run in the child after the dup2 calls. Without them the child would hold its
    // own copy of the write end of its stdin pipe and never see the end of its input.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    pid_t pid = 0;
    const int spawned = spawn(pid, argv, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends of the pipes, so each read end reports end of file once
    // the child's copies close.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }

    ProgramResult result;
    std::size_t written = 0;
    int inFd = in[1];
    // With no input, or with input read from a file, the write end is closed at once, so the child
    // sees an empty stdin.
    if (input.empty() || !limits.stdinFile.empty()) {
        close(inFd);
        inFd = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + limits.timeLimit;
    int outFd = out[0], errFd = err[0];
    // Input is written and output drained in the same poll loop. A child that fills its output
    // pipe while the test is still writing therefore never deadlocks against it.
    while (outFd >= 0 || errFd >= 0) {
        int wait = -1;
        // A zero limit leaves wait at -1, so poll blocks until a descriptor is ready.
        if (limits.timeLimit.count() > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // After the kill, the loop stops; the closes and waitpid below still run, and exitCode
            // becomes -1.
            if (left.count() <= 0) {
                kill(pid, SIGKILL);
                result.timedOut = true;
                break;
            }
            wait = static_cast<int>(left.count());
        }
        // poll ignores negative descriptors, so slots already closed are skipped and report no
        // events.
        pollfd fds[3] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}, {inFd, POLLOUT, 0}};
        if (poll(fds, 3, wait) < 0 && errno != EINTR)
            break;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            int& fd = i == 0 ? outFd : errFd;
            // POLLHUP and POLLERR are checked as well, so the final read returns 0 or -1 and the
            // descriptor is closed.
            if (fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = read(fd, buffer, sizeof buffer);
                if (n > 0) {
                    (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
                } else {
                    close(fd);
                    fd = -1;
                }
            }
        }
        // Writes may be partial, and written keeps the offset. With SIGPIPE ignored, a child that
        // closed its stdin makes write fail, and the pipe is then closed.
        if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t n = write(inFd, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            if (n <= 0 || written == input.size()) {
                close(inFd);
                inFd = -1;
            }
        }
    }
    for (int fd : {inFd, outFd, errFd}) {
        if (fd >= 0)
            close(fd);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    // The test's end of the pipe is closed in every other child, so the
    // program sees the end of its input once the test closes it.
    int in[2];
    if (pipe2(in, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The descriptor that dup2 makes as 0 lacks close-on-exec, so the child keeps its stdin while
    // in[0] itself closes at exec.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    // Both outputs go to /dev/null, so output nobody reads can never fill a pipe and stall the
    // child.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = spawn(pid, argv, actions);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    if (spawned != 0) {
        close(in[1]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    m_pid = pid;
    m_input = in[1];
}

BackgroundProgram::~BackgroundProgram()
{
    // m_pid is still positive only when neither finish nor stop has reaped the child.
    if (m_pid > 0)
        stop(SIGKILL);
}

int BackgroundProgram::finish(const std::string& input)
{
    std::size_t written = 0;
    while (written < input.size()) {
        const ssize_t n = write(m_input, input.data() + written, input.size() - written);
        // A failed write, such as one to a child that has already exited, ends the loop; wait
        // still reaps the child.
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    return wait();
}

void BackgroundProgram::stop(int signal)
{
    kill(m_pid, signal);
    wait();
}

int BackgroundProgram::wait()
{
    // The child's stdin is closed before waitpid, so a child blocked reading its input can end
    // instead of hanging the wait.
    if (m_input >= 0)
        close(m_input);
    m_input = -1;
    int status = 0;
    waitpid(m_pid, &status, 0);
    // Marking the child as reaped keeps the destructor from signalling a pid the system may have
    // reused.
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace zuv::handheld::test
