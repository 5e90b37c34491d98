// Whole copies: a complete copy on success; on failure an error and the
// target exactly as it was.
#include "platform/db/database.h"
#include "platform/db/file_copy.h"
#include "scratch_database.h"
#include "tests/support/database_content.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace zuv;
using namespace zuv::db;
using basic::Variant;

namespace {

std::string contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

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
    std::ofstream(target) << "yesterday's copy";
    copyDatabaseFile(scratch.file(), target);
    EXPECT_EQ(test::DatabaseContent(target), test::DatabaseContent(scratch.file()));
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
    EXPECT_EQ(held.field("x"), Variant("newer"));
    Recordset rs = open.openRecordset("a");
    EXPECT_EQ(rs.field("x"), Variant("newer"));
    rs.edit();
    rs.setField("x", "written after the copy");
    rs.update();
    EXPECT_EQ(Database::open(target).openRecordset("a").field("x"), Variant("written after the copy"));
}

TEST(FileCopy, FailuresAreReportedAndLeaveTheTargetAsItWas)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    const auto target = scratch.folder() / "temp.mdb";
    std::ofstream(target) << "the user's data";

    // The source has vanished.
    EXPECT_THROW(copyDatabaseFile(scratch.folder() / "123.mdb", target), DbError);
    EXPECT_EQ(contents(target), "the user's data");

    // The source is not a database.
    std::ofstream(scratch.folder() / "junk.mdb") << "not a database file at all, only words in a row";
    EXPECT_THROW(copyDatabaseFile(scratch.folder() / "junk.mdb", target), DbError);
    EXPECT_EQ(contents(target), "the user's data");

    // The target folder does not exist, or the target cannot be replaced.
    EXPECT_THROW(copyDatabaseFile(scratch.file(), scratch.folder() / "gone" / "temp.mdb"), DbError);
    std::filesystem::create_directories(scratch.folder() / "dir.mdb" / "inner");
    EXPECT_THROW(copyDatabaseFile(scratch.file(), scratch.folder() / "dir.mdb"), DbError);
    EXPECT_TRUE(std::filesystem::is_directory(scratch.folder() / "dir.mdb" / "inner"));
    EXPECT_EQ(filesIn(scratch.folder()), 4u); // test.mdb, temp.mdb, junk.mdb, dir.mdb: no temporary files
}

TEST(FileCopy, AnUnwritableTargetFolderIsReported)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    const auto locked = scratch.folder() / "locked";
    std::filesystem::create_directory(locked);
    std::ofstream(locked / "temp.mdb") << "the user's data";
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(copyDatabaseFile(scratch.file(), locked / "temp.mdb"), DbError);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(contents(locked / "temp.mdb"), "the user's data");
    EXPECT_EQ(filesIn(locked), 1u);
}
