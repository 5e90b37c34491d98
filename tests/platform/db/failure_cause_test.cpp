// How a failure's cause is told: the two kinds of "no space left" told
// apart by the room a file system has left, and what stands under a file's
// name when it is no file.
#include "platform/db/failure_cause.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace zuv::db;

namespace {

namespace fs = std::filesystem;

// The counts a statvfs would report, and the cause they should yield.
struct RoomCase {
    const char* name;
    fsblkcnt_t freeBlocks;
    fsfilcnt_t entries;
    fsfilcnt_t freeEntries;
    FailureCause cause;
};

void PrintTo(const RoomCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoSpace : public ::testing::TestWithParam<RoomCase> {};

TEST_P(NoSpace, IsToldByTheRoomLeft)
{
    // Zero-initialised, with the free-block and free-entry counts each set in both their fields,
    // so whichever one causeOfNoSpace reads sees the case's value.
    struct statvfs room {};
    room.f_bavail = GetParam().freeBlocks;
    room.f_bfree = GetParam().freeBlocks;
    room.f_files = GetParam().entries;
    room.f_ffree = GetParam().freeEntries;
    room.f_favail = GetParam().freeEntries;
    EXPECT_EQ(causeOfNoSpace(room), GetParam().cause);
}

// Room left while a fixed count of entries has none free gives NoNewFile. Every other mix gives
// DiskFull, including an entry count of 0.
INSTANTIATE_TEST_SUITE_P(Cases, NoSpace,
                         ::testing::Values(RoomCase{"RoomButNoEntryLeft", 1000, 5000, 0, FailureCause::NoNewFile},
                                           RoomCase{"NoRoomAndNoEntryLeft", 0, 5000, 0, FailureCause::DiskFull},
                                           RoomCase{"NoRoomButEntriesLeft", 0, 5000, 20, FailureCause::DiskFull},
                                           // A file system without a fixed number of entries counts none.
                                           RoomCase{"NoFixedNumberOfEntries", 1000, 0, 0, FailureCause::DiskFull},
                                           // Filled up between the failure and the look.
                                           RoomCase{"RoomAndEntriesLeft", 1000, 5000, 20, FailureCause::DiskFull}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoSpace, OtherErrorsAreToldAsWithoutAPlace)
{
    // Errors other than ENOSPC do not depend on the room left: EROFS maps to ReadOnly and EIO to
    // Other.
    EXPECT_EQ(causeOfErrnoAt(EROFS, "/"), FailureCause::ReadOnly);
    EXPECT_EQ(causeOfErrnoAt(EIO, "/"), FailureCause::Other);
}

TEST(NoSpace, TheSentenceSaysNoNewFileCanBeMade)
{
    const std::string sentence = causeSentence(FailureCause::NoNewFile, "temp.mdb");
    // The sentence names the file and leaves out "full", since the disk still has room.
    EXPECT_TRUE(sentence.starts_with("No new file can be made on the disk of temp.mdb")) << sentence;
    EXPECT_EQ(sentence.find("full"), std::string::npos) << sentence;
}

struct InsteadCase {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& file)> make;
    const char* said;
};

void PrintTo(const InsteadCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each test gets a fresh folder from mkdtemp, removed with everything in it afterwards.
class InsteadOfAFile : public ::testing::TestWithParam<InsteadCase> {
protected:
    InsteadOfAFile()
    {
        std::string pattern = (fs::temp_directory_path() / "instead-XXXXXX").string();
        // mkdtemp fills in the Xs in place, which is why it is given the string's writable buffer.
        folder_ = ::mkdtemp(pattern.data());
    }
    ~InsteadOfAFile() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_P(InsteadOfAFile, IsNamed)
{
    const fs::path file = folder_ / "123.mdb";
    GetParam().make(folder_, file);
    // A link to a file is named with where it leads: "{folder}" stands for
    // the test's folder.
    std::string said = GetParam().said;
    // "{folder}" is 8 characters. It is replaced with the canonical form of the folder, to match
    // the resolved path the function reports.
    if (const size_t at = said.find("{folder}"); at != std::string::npos)
        said.replace(at, 8, fs::canonical(folder_).string());
    // For nothing at all, or for a regular file, the function returns the empty string.
    EXPECT_EQ(whatStandsInsteadOfAFile(file), said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsteadOfAFile,
    ::testing::Values(
        InsteadCase{"Nothing", [](const fs::path&, const fs::path&) {}, ""},
        InsteadCase{"AFile", [](const fs::path&, const fs::path& file) { std::ofstream(file) << "x"; }, ""},
        InsteadCase{"ALinkToAFile",
                    [](const fs::path& folder, const fs::path& file) {
                        std::ofstream(folder / "real.mdb") << "x";
                        fs::create_symlink(folder / "real.mdb", file);
                    },
                    "a link to \"{folder}/real.mdb\""},
        InsteadCase{"ARelativeLinkToAFile",
                    [](const fs::path& folder, const fs::path& file) {
                        std::ofstream(folder / "real.mdb") << "x";
                        // The relative target resolves against the link's own folder, so it is
                        // reported with the same absolute path as the case above.
                        fs::create_symlink("real.mdb", file);
                    },
                    "a link to \"{folder}/real.mdb\""},
        InsteadCase{"AFolder", [](const fs::path&, const fs::path& file) { fs::create_directory(file); }, "a folder"},
        InsteadCase{"ALinkToAFolder",
                    [](const fs::path& folder, const fs::path& file) {
                        fs::create_directory(folder / "real");
                        fs::create_directory_symlink(folder / "real", file);
                    },
                    "a link to a folder"},
        InsteadCase{"ALinkToNothing",
                    [](const fs::path& folder, const fs::path& file) { fs::create_symlink(folder / "gone", file); },
                    "a link to nothing"},
        InsteadCase{"ALinkToItself",
                    [](const fs::path&, const fs::path& file) { fs::create_symlink(file.filename(), file); },
                    "a link to nothing"},
        InsteadCase{"ANamedPipe", [](const fs::path&, const fs::path& file) { ::mkfifo(file.c_str(), 0600); },
                    "a named pipe"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
