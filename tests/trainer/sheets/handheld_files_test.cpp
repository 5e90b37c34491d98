// The handheld's files and folders with real temporary folders: which
// folders the choosers accept, where they open, and that a copy left from
// an earlier run is never passed on.
#include "converter.h"
#include "tests/support/small_file_system.h"
#include "trainer/sheets/handheld_files.h"
#include "trainer/sheets/handheld_folders.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace zuv::sheets {
namespace {

namespace fs = std::filesystem;

class HandheldFilesTest : public ::testing::Test {
protected:
    fs::path path(const std::string& name) const { return fs::path(dir_.path().toStdString()) / name; }
    fs::path folder(const std::string& name) const
    {
        fs::create_directories(path(name));
        return path(name);
    }
    static const fs::path& write(const fs::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QTemporaryDir dir_;
};

TEST_F(HandheldFilesTest, BackupChooserAcceptsOnlyAFolderNamedBackup)
{
    const std::pair<std::string, bool> cases[] = {
        {"/home/me/Palm/User/Backup", true},
        {"/home/me/PALM/BACKUP", true},
        {"/media/d/MyBackUp", true},
        {"/home/me/Palm/User/backup", true},
        {"/home/me/Palm/User/Backups", false},
        {"/home/me/Palm/User/BAckup", false},
        {"/", false},
        {"Backu", false},
    };
    for (const auto& [p, accepted] : cases)
        EXPECT_EQ(IsBackupFolderPath(p), accepted) << p;
}

TEST_F(HandheldFilesTest, InstallChooserAcceptsAFolderThatIsThere)
{
    const fs::path install = folder("Palm/Install");
    write(path("Palm/file"), "x");
    EXPECT_TRUE(IsInstallFolder(install));
    EXPECT_TRUE(IsInstallFolder(install.parent_path()));
    EXPECT_FALSE(IsInstallFolder(path("Palm/gone")));
    EXPECT_FALSE(IsInstallFolder(path("Palm/file")));
}

TEST_F(HandheldFilesTest, ChoosersOpenInTheStoredFolderOrAtHome)
{
    const fs::path stored = folder("a rather long folder name/that once counted as not set/Backup");
    EXPECT_EQ(ChooserStartFolder(stored.string()), stored);
    const fs::path home = folder("home");
    const std::string oldHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
    EXPECT_EQ(ChooserStartFolder("Not set yet: choose the HotSync backup folder"), home);
    EXPECT_EQ(ChooserStartFolder(path("gone").string()), home);
    ::setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(HandheldFilesTest, BackupCopyReplacesTheEarlierCopyOrRemovesIt)
{
    const fs::path backup = folder("Backup");
    const fs::path work = folder("work");
    write(work / "train.pdb", "an earlier day");
    write(backup / "train_pdb.PDB", "today");

    ASSERT_TRUE(CopyHandheldBackup(backup, HandheldFile::Training, work));
    EXPECT_EQ(read(work / "train.pdb"), "today");

    // No backup of the nutrition file: the earlier copy goes all the same.
    write(work / "nutri.pdb", "an earlier day");
    const FileStep missing = CopyHandheldBackup(backup, HandheldFile::Nutrition, work);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.message, "There is no HotSync backup " + (backup / "nutri_pdb.PDB").string() + ".");
    EXPECT_FALSE(fs::exists(work / "nutri.pdb"));

    // A folder in the backup's place is named as what it is.
    fs::create_directories(backup / "nutri_pdb.PDB");
    write(work / "nutri.pdb", "an earlier day");
    const FileStep folderInPlace = CopyHandheldBackup(backup, HandheldFile::Nutrition, work);
    EXPECT_FALSE(folderInPlace);
    EXPECT_EQ(folderInPlace.message, (backup / "nutri_pdb.PDB").string() + " is a folder, not a HotSync backup.");
    EXPECT_FALSE(fs::exists(work / "nutri.pdb"));
}

// A backup larger than the converter reads (here sparse files, which take
// no room on the disk) is refused by its size before anything is copied,
// and the earlier copy goes all the same; one at the limit is copied.
TEST_F(HandheldFilesTest, ABackupTooLargeToReadIsRefusedBeforeItIsCopied)
{
    const fs::path backup = folder("Backup");
    const fs::path work = folder("work");
    const struct {
        std::uintmax_t size;
        std::string said;
    } cases[] = {
        {std::uintmax_t{2} << 30, "2048 MiB (2147483648 bytes)"},
        {handheld::kMaxInputBytes + 1, "65 MiB (67108865 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        write(work / "nutri.pdb", "an earlier day");
        fs::resize_file(write(backup / "nutri_pdb.PDB", ""), c.size);
        const FileStep copy = CopyHandheldBackup(backup, HandheldFile::Nutrition, work);
        EXPECT_FALSE(copy);
        EXPECT_EQ(copy.message, "The HotSync backup " + (backup / "nutri_pdb.PDB").string() + " is too large: " +
                                    c.said + ", more than the 64 MiB ZUV reads from the handheld. It was not copied.");
        EXPECT_TRUE(fs::is_empty(work));
    }
    fs::resize_file(backup / "nutri_pdb.PDB", handheld::kMaxInputBytes);
    EXPECT_TRUE(CopyHandheldBackup(backup, HandheldFile::Nutrition, work));
    EXPECT_EQ(fs::file_size(work / "nutri.pdb"), handheld::kMaxInputBytes);
}

TEST_F(HandheldFilesTest, InstallFolderGetsTheWrittenFilesOnly)
{
    const fs::path work = folder("work");
    const fs::path install = folder("an install folder with \"quotes\" and $(touch x)");
    write(work / "train.pdb", "train");
    write(install / "train.pdb", "old train");
    write(install / "nutri.pdb", "old nutri");

    ASSERT_TRUE(PlaceForInstall(install, {work / "train.pdb", work / "nutri.pdb"}));
    EXPECT_EQ(read(install / "train.pdb"), "train");
    EXPECT_FALSE(fs::exists(install / "nutri.pdb")); // not written: not passed on as this day's
    EXPECT_FALSE(fs::exists(path("x")));
}

// An install folder on a disk that cannot take both files, with no room
// but that of the earlier day's files, or with room for the first file
// alone once they are gone (each file takes three pages, each earlier one
// a page): nothing of the send stays there
// (neither the file placed before nor what the failed copy left), the
// earlier files are gone, and the message says the cause first, naming the
// file in the install folder. With room the same files are placed whole.
TEST_F(HandheldFilesTest, AnInstallFolderThatCannotTakeBothFilesKeepsNone)
{
    const fs::path work = folder("work");
    write(work / "train.pdb", std::string(9000, 't'));
    write(work / "nutri.pdb", std::string(9000, 'n'));
    test::SmallFileSystem disk(64 << 10);
    const fs::path install = disk.path() / "Install";
    fs::create_directory(install);
    const struct {
        const char* what;
        std::uintmax_t room;
        const char* stopped;
    } cases[] = {{"full", 0, "train.pdb"}, {"room for one file", 4096, "nutri.pdb"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(install / "train.pdb", "an earlier day's");
        write(install / "nutri.pdb", "an earlier day's");
        disk.fillLeaving(c.room);

        const FileStep placed = PlaceForInstall(install, {work / "train.pdb", work / "nutri.pdb"});
        EXPECT_FALSE(placed);
        EXPECT_EQ(placed.message, "The disk is full: " + (install / c.stopped).string() +
                                      " cannot be written. Please make room on the disk.");
        EXPECT_EQ(placed.detail, std::string(c.stopped) + " cannot be placed in " + install.string() + ": " +
                                     std::strerror(ENOSPC) + ".");
        EXPECT_TRUE(fs::is_empty(install));

        disk.makeRoom();
        EXPECT_TRUE(PlaceForInstall(install, {work / "train.pdb", work / "nutri.pdb"}));
        EXPECT_EQ(read(install / "train.pdb"), read(work / "train.pdb"));
        EXPECT_EQ(read(install / "nutri.pdb"), read(work / "nutri.pdb"));
    }
}

} // namespace
} // namespace zuv::sheets
