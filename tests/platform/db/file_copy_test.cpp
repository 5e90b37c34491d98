// Whole copies: a complete copy on success, over a target in any state; on
// failure an error naming its cause and the target exactly as it was.
#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "platform/db/file_copy.h"
#include "scratch_database.h"
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/support/faulty_vfs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace zuv;
using namespace zuv::db;
using basic::Variant;

namespace {

std::string contents(const std::filesystem::path& file)
{
    // Binary mode, so the contents compare byte for byte.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Counts every entry, whether file, folder or link, so a leftover temporary shows up as one more.
size_t filesIn(const std::filesystem::path& folder)
{
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

TEST(FileCopy, CopiesTheWholeFileAndReplacesTheTarget)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT); INSERT INTO a VALUES ('today');"};
    const auto target = scratch.folder() / "123.mdb";
    // The target holds text that is not a database; the copy replaces it anyway.
    std::ofstream(target) << "yesterday's copy";
    copyDatabaseFile(scratch.file(), target);
    EXPECT_EQ(test::DatabaseContent(target), test::DatabaseContent(scratch.file()));
    // The two are test.mdb and 123.mdb.
    EXPECT_EQ(filesIn(scratch.folder()), 2u); // no temporary file left
    Recordset rs = Database::open(target).openRecordset("a");
    EXPECT_EQ(rs.field("x"), Variant("today"));
}

TEST(FileCopy, AnOpenTargetFollowsTheNewFile)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT); INSERT INTO a VALUES ('new');"};
    const auto target = scratch.folder() / "temp.mdb";
    copyDatabaseFile(scratch.file(), target);
    scratch.run("UPDATE a SET x = 'newer';");
    Database open = Database::open(target);
    Recordset held = open.openRecordset("a");
    EXPECT_EQ(held.field("x"), Variant("new"));
    copyDatabaseFile(scratch.file(), target);
    // A recordset opened on the old copy reads the new file's value once the copy is done.
    EXPECT_EQ(held.field("x"), Variant("newer"));
    Recordset rs = open.openRecordset("a");
    EXPECT_EQ(rs.field("x"), Variant("newer"));
    rs.edit();
    rs.setField("x", "written after the copy");
    rs.update();
    // A fresh open sees what the existing connection wrote, so that write went into the new file.
    EXPECT_EQ(Database::open(target).openRecordset("a").field("x"), Variant("written after the copy"));
}

TEST(FileCopy, FailuresAreReportedAndLeaveTheTargetAsItWas)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    const auto target = scratch.folder() / "temp.mdb";
    std::ofstream(target) << "the user's data";

    // The source has vanished.
    EXPECT_THROW(copyDatabaseFile(scratch.folder() / "123.mdb", target), DbError);
    // After each refused copy the target still holds exactly its old bytes.
    EXPECT_EQ(contents(target), "the user's data");

    // The source is not a database.
    std::ofstream(scratch.folder() / "junk.mdb") << "not a database file at all, only words in a row";
    EXPECT_THROW(copyDatabaseFile(scratch.folder() / "junk.mdb", target), DbError);
    EXPECT_EQ(contents(target), "the user's data");

    // The target folder does not exist, or the target cannot be replaced.
    EXPECT_THROW(copyDatabaseFile(scratch.file(), scratch.folder() / "gone" / "temp.mdb"), DbError);
    std::filesystem::create_directories(scratch.folder() / "dir.mdb" / "inner");
    // The target is a folder with contents; the copy is refused and the folder's contents survive.
    EXPECT_THROW(copyDatabaseFile(scratch.file(), scratch.folder() / "dir.mdb"), DbError);
    EXPECT_TRUE(std::filesystem::is_directory(scratch.folder() / "dir.mdb" / "inner"));
    EXPECT_EQ(filesIn(scratch.folder()), 4u); // test.mdb, temp.mdb, junk.mdb, dir.mdb: no temporary files
}

// Anything but a file of its own in the target's place, in the source's or
// in the place of either file's journal, is refused and left as it is, and
// nothing a link leads to changes: a copy never reads or writes through a
// link, whatever it leads to, even one put in place after the checks.
struct NotAFileTarget {
    const char* name;
    // Makes it, given the source, the target and a folder outside.
    std::function<void(const std::filesystem::path& source, const std::filesystem::path& target,
                       const std::filesystem::path& outside)>
        make;
    // Most cases are refused with this default ending. The source-link cases override it with
    // their own refusal text.
    const char* told = ", not a file."; // what the refusal says
};

void PrintTo(const NotAFileTarget& c, std::ostream* os)
{
    *os << c.name;
}

class TargetThatIsNoFile : public ::testing::TestWithParam<NotAFileTarget> {};

TEST_P(TargetThatIsNoFile, IsRefusedAndNothingElsewhereChanges)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT); INSERT INTO a VALUES ('today');"};
    test::ScratchDatabase outside{"CREATE TABLE kept (y TEXT); INSERT INTO kept VALUES ('elsewhere');"};
    std::ofstream(outside.folder() / "notes.txt") << "the user's notes";
    const auto target = scratch.folder() / "123.mdb";
    GetParam().make(scratch.file(), target, outside.folder());
    // Takes a snapshot of every regular file, not links, in both folders, to compare after the
    // refused copy.
    std::map<std::filesystem::path, std::string> before;
    for (const auto& folder : {scratch.folder(), outside.folder()})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file() && !entry.is_symlink())
                before[entry.path()] = contents(entry.path());
    // Read with symlink_status, so a link's own kind is recorded rather than that of its target.
    const std::filesystem::file_type kind = std::filesystem::symlink_status(target).type();

    try {
        copyDatabaseFile(scratch.file(), target);
        ADD_FAILURE() << "copied";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().told), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), kind);
    for (const auto& [file, bytes] : before)
        EXPECT_TRUE(contents(file) == bytes) << file;
    // The two entries are the outside folder's test.mdb and notes.txt.
    EXPECT_EQ(filesIn(outside.folder()), 2u) << "nothing made where a link leads";
}

// Links are placed at the target, at the target's and source's journals (from journalOf), and at
// the source itself. A folder or named pipe may also stand at the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetThatIsNoFile,
    ::testing::Values(NotAFileTarget{"ARelativeLinkToADatabase",
                                     [](const auto&, const auto& target, const auto& outside) {
                                         std::filesystem::create_symlink(
                                             std::filesystem::relative(outside / "test.mdb", target.parent_path()),
                                             target);
                                     }},
                      NotAFileTarget{"AnAbsoluteLinkToADatabase",
                                     [](const auto&, const auto& target, const auto& outside) {
                                         std::filesystem::create_symlink(outside / "test.mdb", target);
                                     }},
                      NotAFileTarget{"ALinkToText",
                                     [](const auto&, const auto& target, const auto& outside) {
                                         std::filesystem::create_symlink(outside / "notes.txt", target);
                                     }},
                      NotAFileTarget{"ALinkToTheSource",
                                     [](const auto& source, const auto& target, const auto&) {
                                         std::filesystem::create_symlink(source.filename(), target);
                                     }},
                      NotAFileTarget{"ALinkToNothing",
                                     [](const auto&, const auto& target, const auto& outside) {
                                         std::filesystem::create_symlink(outside / "gone.mdb", target);
                                     }},
                      NotAFileTarget{"ALinkToADatabaseForTheTargetsJournal",
                                     [](const auto&, const auto& target, const auto& outside) {
                                         std::filesystem::create_symlink(outside / "test.mdb", journalOf(target));
                                     }},
                      NotAFileTarget{"ALinkToNothingForTheTargetsJournal",
                                     [](const auto&, const auto& target, const auto& outside) {
                                         std::filesystem::create_symlink(outside / "gone.mdb", journalOf(target));
                                     }},
                      NotAFileTarget{"ALinkToADatabaseForTheSourcesJournal",
                                     [](const auto& source, const auto&, const auto& outside) {
                                         std::filesystem::create_symlink(outside / "test.mdb", journalOf(source));
                                     }},
                      // The source an older copy behind a link: it is refused by name.
                      NotAFileTarget{"ALinkInTheSourcesPlace",
                                     [](const auto& source, const auto&, const auto&) {
                                         std::filesystem::rename(source, source.parent_path() / "older.mdb");
                                         std::filesystem::create_symlink("older.mdb", source);
                                     },
                                     "': it is a link to \""},
                      // Put there after the checks, as the source is opened: the
                      // open does not follow it.
                      NotAFileTarget{"ALinkPutInTheSourcesPlaceAsItIsOpened",
                                     [](const auto& source, const auto&, const auto&) {
                                         // The faulty file layer runs the swap just before the
                                         // source is opened, after the copy's checks have passed.
                                         test::installFaultyFileLayer();
                                         test::beforeOpening(source.string(), [source] {
                                             const auto moved = source.parent_path() / "moved.mdb";
                                             std::filesystem::rename(source, moved);
                                             std::filesystem::create_symlink(moved.filename(), source);
                                         });
                                     },
                                     "Cannot open '"},
                      NotAFileTarget{"AFolder", [](const auto&, const auto& target,
                                                   const auto&) { std::filesystem::create_directory(target); }},
                      NotAFileTarget{"ANamedPipe", [](const auto&, const auto& target,
                                                      const auto&) { ::mkfifo(target.c_str(), 0600); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder reached through a link (a home folder on another disk) is no
// business of the copy's: it copies there as anywhere. A link in the place
// of the file itself is refused there as anywhere.
TEST(FileCopy, CopiesInAFolderReachedThroughALinkButNeverThroughALinkInTheFilesPlace)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT); INSERT INTO a VALUES ('today');"};
    test::ScratchDatabase outside{"CREATE TABLE kept (y TEXT); INSERT INTO kept VALUES ('elsewhere');"};
    const auto home = scratch.folder() / "home";
    // home is a link to the scratch folder itself, so home / "test.mdb" is the scratch database.
    std::filesystem::create_directory_symlink(".", home);
    copyDatabaseFile(home / "test.mdb", home / "123.mdb");
    EXPECT_EQ(test::DatabaseContent(scratch.folder() / "123.mdb"), test::DatabaseContent(scratch.file()));

    std::filesystem::remove(scratch.folder() / "123.mdb");
    // The target's place now holds a link to another database.
    std::filesystem::create_symlink(outside.file(), scratch.folder() / "123.mdb");
    const std::string kept = contents(outside.file());
    try {
        copyDatabaseFile(home / "test.mdb", home / "123.mdb");
        ADD_FAILURE() << "copied through the link";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("': it is a link to \""), std::string::npos) << e.what();
    }
    EXPECT_TRUE(contents(outside.file()) == kept);
    // The refused copy leaves the link in place, still a link.
    EXPECT_TRUE(std::filesystem::is_symlink(scratch.folder() / "123.mdb"));
}

TEST(FileCopy, AnUnwritableTargetFolderIsReported)
{
    // The superuser is not held back by folder permissions, so the failure this test expects would
    // not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    const auto locked = scratch.folder() / "locked";
    std::filesystem::create_directory(locked);
    std::ofstream(locked / "temp.mdb") << "the user's data";
    // With read and execute only, nothing in the folder can be made, renamed or removed.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(copyDatabaseFile(scratch.file(), locked / "temp.mdb"), DbError);
    // Permissions are restored before the checks and the folder's removal.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(contents(locked / "temp.mdb"), "the user's data");
    // Only temp.mdb is there: no temporary file was left.
    EXPECT_EQ(filesIn(locked), 1u);
}

// Whatever state the target was left in, the copy replaces it: a damaged
// target must never keep the next copy out.
class DamagedTarget : public ::testing::TestWithParam<test::DamageCase> {};

TEST_P(DamagedTarget, IsWrittenOverWithTheWholeCopy)
{
    test::ScratchDatabase source{"CREATE TABLE a (x TEXT); INSERT INTO a VALUES ('today');"};
    // 3000 rows make the old file larger than the source, so any of its bytes left behind would
    // show.
    test::ScratchDatabase old{"CREATE TABLE b (y TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                              "FROM n WHERE i < 3000) INSERT INTO b SELECT 'yesterday ' || i FROM n;"};
    const auto target = source.folder() / "123.mdb";
    std::filesystem::copy_file(old.file(), target);
    test::DamageFile(target, GetParam());

    copyDatabaseFile(source.file(), target);
    EXPECT_EQ(test::DatabaseContent(target), test::DatabaseContent(source.file()));
    Recordset rs = Database::open(target).openRecordset("a");
    EXPECT_EQ(rs.field("x"), Variant("today"));
    // The two are test.mdb and 123.mdb, even where a journal was left beside the damaged target.
    EXPECT_EQ(filesIn(source.folder()), 2u); // nothing of the old file or the copy's own is left beside it
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedTarget,
                         ::testing::Values(test::DamageCase{"CutShort", test::Damage::CutShort},
                                           test::DamageCase{"ZeroBytes", test::Damage::ZeroBytes},
                                           test::DamageCase{"Garbage", test::Damage::Garbage},
                                           test::DamageCase{"BrokenHeader", test::Damage::BrokenHeader},
                                           test::DamageCase{"JournalLeftBehind", test::Damage::JournalLeftBehind}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileCopy, ADamagedSourceIsReportedAsDamaged)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    const auto target = scratch.folder() / "temp.mdb";
    // The file begins with the text SQLite files start with, followed by filler bytes. It should
    // be read as a damaged database, not as a foreign file.
    std::ofstream(scratch.folder() / "junk.mdb") << "SQLite format 3" << std::string(200, '\xee');
    try {
        copyDatabaseFile(scratch.folder() / "junk.mdb", target);
        ADD_FAILURE() << "a damaged source was copied";
    } catch (const DbError& e) {
        EXPECT_EQ(causeOf(e), FailureCause::Damaged) << e.what();
    }
    // A refused copy creates no target where there was none.
    EXPECT_FALSE(std::filesystem::exists(target));
}
