// The nutrition benchmarks run whole on their own: each one alone, and all
// of one history size in a random order, end without an error and leave no
// scratch folder in memory (/dev/shm) or in the temp folder (which the
// test program's own temp folder checks when its tests end). Where /dev/shm
// cannot be written they run in the temp folder. A run that fails shows
// what the benchmark program said.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The folders in memory of the nutrition bench's run with that process
// number that are there now; the runs of other tests beside it have their
// own.
std::set<std::string> benchFoldersInMemory(int pid)
{
    const std::string prefix = "zuv-nutrition-bench-" + std::to_string(pid) + "-";
    std::set<std::string> names;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", unreadable)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0)
            names.insert(name);
    }
    return names;
}

// The exit code of a child that could not make its own read-only /dev/shm.
constexpr int kNoReadOnlyMemory = 125;

struct BenchRun {
    int pid = -1;
    int exitCode = -1;  // -1 when a signal ended it
    std::string output; // standard output and standard error, as they came
};

bool writeWhole(const char* file, const std::string& text)
{
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

// Runs the benchmark program with the arguments. With `memoryReadOnly` it
// runs in a mount namespace of its own (in a user namespace of its own, so
// no root is needed) where /dev/shm is an empty read-only file system.
BenchRun runBench(std::vector<std::string> arguments, bool memoryReadOnly)
{
    arguments.insert(arguments.begin(), ZUV_NUTRITION_BENCH);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string uidMap = "0 " + std::to_string(::getuid()) + " 1";
    const std::string gidMap = "0 " + std::to_string(::getgid()) + " 1";
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {-1, -1, "no pipe for the benchmark's output"};
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (memoryReadOnly &&
            (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeWhole("/proc/self/setgroups", "deny") ||
             !writeWhole("/proc/self/uid_map", uidMap) || !writeWhole("/proc/self/gid_map", gidMap) ||
             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount("zuv-read-only", "/dev/shm", "tmpfs", MS_RDONLY, nullptr) != 0))
            ::_exit(kNoReadOnlyMemory);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    BenchRun run;
    run.pid = pid;
    char buffer[4096];
    ssize_t n = 0;
    while (pid > 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, std::size_t(n));
    ::close(out[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

// Runs it briefly and expects a whole run that leaves nothing in /dev/shm.
void expectRunsWhole(const std::vector<std::string>& arguments, bool memoryReadOnly)
{
    std::vector<std::string> brief = arguments;
    brief.push_back("--benchmark_min_time=0.001");
    const BenchRun run = runBench(brief, memoryReadOnly);
    const std::set<std::string> left = benchFoldersInMemory(run.pid);
    EXPECT_EQ(left, std::set<std::string>{}) << "left in /dev/shm";
    // What a failed run left goes, so that it does not pile up.
    for (const std::string& name : left) {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path("/dev/shm") / name, ignored);
    }
    if (memoryReadOnly && run.exitCode == kNoReadOnlyMemory)
        GTEST_SKIP() << "this system lets no program have a /dev/shm of its own";
    ASSERT_EQ(run.exitCode, 0) << "the benchmark program failed; it said:\n" << run.output;
    EXPECT_NE(run.output.find("years:1"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ERROR OCCURRED"), std::string::npos) << run.output;
}

TEST(NutritionBenchRun, EachBenchmarkRunsAloneOrAmongTheOthersAndLeavesNothing)
{
    struct Run {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Run runs[] = {
        {"the plain read alone", {"--benchmark_filter=^BM_ReadNeededRowsOnce/disk:0/years:1$"}},
        {"the plain read on disk alone", {"--benchmark_filter=^BM_ReadNeededRowsOnce/disk:1/years:1$"}},
        {"the whole direction alone", {"--benchmark_filter=^BM_WholeNutritionDirection/disk:0/years:1$"}},
        {"all of one year interleaved",
         {"--benchmark_filter=/years:1$", "--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=2"}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        expectRunsWhole(run.arguments, false);
    }
}

// A /dev/shm that cannot be written (read-only, or not this user's): the
// histories "in memory" are made in the temp folder instead.
TEST(NutritionBenchRun, RunsInTheTempFolderWhereMemoryCannotBeWritten)
{
    expectRunsWhole({"--benchmark_filter=/years:1$"}, true);
}

} // namespace
