// Building the databases twice from the same scripts gives the same bytes,
// so a shipped database changes only when its scripts do.
#include "general_data_support.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <iterator>

// Declared here so that posix_spawn can hand the test's own environment to the child process.
extern char** environ;

using namespace zuv::data_core_test;

namespace {

// Collects the .sql scripts under data/<db> in the source tree and sorts them by path, so that
// both builds get the scripts in the same order whatever order directory_iterator returns them in.
std::vector<std::filesystem::path> scripts(const std::string& db)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZUV_SOURCE_DIR) / "data" / db))
        if (entry.path().extension() == ".sql")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs ZUV_MKDB with the target file first and then each script as arguments, and waits for it.
// Returns its exit code, or -1 if it could not be spawned or did not exit normally (for example,
// it was ended by a signal).
int runMkdb(const std::filesystem::path& target, const std::vector<std::filesystem::path>& sql)
{
    std::vector<std::string> args = {ZUV_MKDB, target.string()};
    for (const auto& file : sql)
        args.push_back(file.string());
    // argv points into the strings held by args, so args must stay alive until the spawn is done;
    // the list ends with nullptr as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, ZUV_MKDB, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads the whole file as raw bytes; if the file cannot be opened the result is an empty string,
// which the empty check on the first build catches.
std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DatabaseRebuild, TwoBuildsOfEachDatabaseAreIdentical)
{
    // The process id in the folder name keeps test runs that happen at the same time from sharing
    // files.
    const auto folder = std::filesystem::temp_directory_path() / ("zuv-rebuild-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* db : {"temp", "out", "ml", "str"}) {
        const auto sql = scripts(db);
        ASSERT_FALSE(sql.empty()) << db;
        const auto first = folder / (std::string(db) + "-1.mdb");
        const auto second = folder / (std::string(db) + "-2.mdb");
        ASSERT_EQ(runMkdb(first, sql), 0) << db;
        ASSERT_EQ(runMkdb(second, sql), 0) << db;
        const std::string a = bytesOf(first);
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a == bytesOf(second)) << db << ".mdb differs between two builds";
        // The first build must also match, byte for byte, the copy that stagedFile names for this
        // database.
        EXPECT_TRUE(a == bytesOf(stagedFile(std::string(db) + ".mdb"))) << db << ".mdb differs from the staged one";
    }
    std::filesystem::remove_all(folder);
}

} // namespace
