// The dbtext program as the handheld-database component runs it: flags,
// files, exit codes and the exact bytes on its output streams.
#include "pdb_fixture.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace zuv::handheld::test;
using namespace std::string_literals;

namespace {

std::string usageText(const std::string& firstLine)
{
    return firstLine + "\r\n"
                       "Usage: dbtext -r|w file.pdb [file]\r\n"
                       "  -r: read file.pdb and convert to stdout or file\r\n"
                       "  -w: write file.pdb and convert from stdin or file\r\n"
                       "@(#) dbtext Version 1.2.4 06.02.2000\r\n";
}

class Converter : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("dbtext-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    void put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path(name), std::ios::binary) << bytes;
    }

    std::string get(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static ProgramResult dbtext(std::vector<std::string> args, const std::string& input = {})
    {
        args.insert(args.begin(), ZUV_DBTEXT);
        return runProgram(args, input);
    }

    fs::path m_dir;
};

} // namespace

TEST_F(Converter, UsageAndUnknownFlags)
{
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } cases[] = {
        {{}, "Flag and PDB-File name required"}, {{"-r"}, "Flag and PDB-File name required"},
        {{"r", "x.pdb"}, "Unknown Flag: r"},     {{"-x", "x.pdb"}, "Unknown Flag: -x"},
        {{"-", "x.pdb"}, "Unknown Flag: -"},     {{"--r", "x.pdb"}, "Unknown Flag: --r"},
        {{"", "x.pdb"}, "Unknown Flag: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const ProgramResult run = dbtext(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, usageText(c.firstLine));
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(Converter, BothDirectionsWithAnyFlagSpelling)
{
    put("train.pdb", fixturePdb());
    for (const char* flag : {"-r", "-R", "-read"}) {
        SCOPED_TRACE(flag);
        const ProgramResult toStdout = dbtext({flag, path("train.pdb")});
        EXPECT_EQ(toStdout.exitCode, 0);
        EXPECT_EQ(toStdout.out, kFixtureText);
        EXPECT_EQ(toStdout.err, "");

        const ProgramResult toFile = dbtext({flag, path("train.pdb"), path("train.txt"), "ignored"});
        EXPECT_EQ(toFile.exitCode, 0);
        EXPECT_EQ(toFile.out, "");
        EXPECT_EQ(get("train.txt"), kFixtureText);
    }
    put("plain.txt", kFixturePlainText);
    for (const char* flag : {"-w", "-W", "-write"}) {
        SCOPED_TRACE(flag);
        const ProgramResult fromStdin = dbtext({flag, path("stdin.pdb")}, kFixtureText);
        EXPECT_EQ(fromStdin.exitCode, 0);
        EXPECT_EQ(get("stdin.pdb"), fixturePdb());

        const ProgramResult fromFile = dbtext({flag, path("file.pdb"), path("plain.txt")});
        EXPECT_EQ(fromFile.exitCode, 0);
        EXPECT_EQ(fromFile.out, "");
        EXPECT_EQ(get("file.pdb"), fixturePdb());
    }
}

TEST_F(Converter, FileFailuresLeaveTheOutputEmpty)
{
    // -r on a missing file: nothing is created.
    ProgramResult run = dbtext({"-r", path("missing.pdb"), path("out.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open " + path("missing.pdb")));
    EXPECT_FALSE(fs::exists(path("out.txt")));

    // -w with a missing text: the .pdb is already made, and empty.
    put("old.pdb", fixturePdb());
    run = dbtext({"-w", path("old.pdb"), path("missing.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open " + path("missing.txt")));
    EXPECT_EQ(get("old.pdb"), "");

    // Outputs that cannot be created.
    run = dbtext({"-w", path("no/such/dir.pdb")}, kFixtureText);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open for writing " + path("no/such/dir.pdb")));
    put("train.pdb", fixturePdb());
    run = dbtext({"-r", path("train.pdb"), path("no/such/dir.txt")});
    EXPECT_EQ(run.out, usageText("Can not open for writing " + path("no/such/dir.txt")));

    // A folder is no database file.
    run = dbtext({"-r", m_dir.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open " + m_dir.string()));
}

TEST_F(Converter, BadDatabaseFilesEndWithTheUsageExit)
{
    const std::string shortFile = pdbHeader("x", kFixtureDate, 0);
    std::string pastTheEnd = pdbHeader("x", kFixtureDate, 1);
    appendBigEndian(pastTheEnd, 4, 88);
    appendBigEndian(pastTheEnd, 4, 0);
    pastTheEnd += "\0\0"s;
    for (const auto& [file, message] :
         {std::pair{shortFile, "Not a pdb file..."}, std::pair{pastTheEnd, "pdb record offset out of range"}}) {
        SCOPED_TRACE(message);
        put("bad.pdb", file);
        put("out.txt", "old text");
        const ProgramResult run = dbtext({"-r", path("bad.pdb"), path("out.txt")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, usageText(message));
        EXPECT_EQ(get("out.txt"), "");
    }
}

TEST_F(Converter, ParseErrorsExitWithTwoAndAnEmptyDatabase)
{
    put("old.pdb", fixturePdb());
    const std::string text = "\"train.pdb\"; 0x8; 0;\r\n2004-05-06;";
    ProgramResult run = dbtext({"-w", path("old.pdb")}, text);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "Creation Time Format Error in line 2: ;\r\n...Good Bye\r\n");
    EXPECT_EQ(get("old.pdb"), "");

    // The token is printed up to a zero byte, like a C string.
    run = dbtext({"-w", path("x.pdb")}, "\"n\" \"a\0b\";"s);
    EXPECT_EQ(run.out, "';' expected in line 1: \"a\r\n...Good Bye\r\n");
    run = dbtext({"-w", path("x.pdb")}, "\"train.pdb\"; 0x8; 0;\r\n");
    EXPECT_EQ(run.out, "Creation Date Format Error in line 2: <EOF>\r\n...Good Bye\r\n");
}

TEST_F(Converter, WarningsGoToTheErrorStreamAndTheRunSucceeds)
{
    std::string backup = pdbHeader("train_pdb", 0xbca0e158, 1);
    appendBigEndian(backup, 4, 88);
    appendBigEndian(backup, 4, 0x40000001);
    backup += "\0\0x"s;
    put("backup.pdb", backup);
    ProgramResult run = dbtext({"-r", path("backup.pdb")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "PDB Header Creation Date out of range 0xbca0e158\r\n"
                       "PDB Header Modification Date out of range 0xbca0e158\r\n"
                       "PDB Header Last Backup Date out of range 0xbca0e158\r\n");
    EXPECT_NE(run.out.find("1970-01-01 00:00:00; 1970-01-01 00:00:00; 1970-01-01 00:00:00; 1;\r\n"), std::string::npos);

    run = dbtext({"-w", path("x.pdb")}, kFixtureText + "\r\n0x40; \"extra\";\r\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "Warning: Found more data in line 20 after reading 3 records!\r\n");
    EXPECT_EQ(get("x.pdb"), fixturePdb());
}

TEST_F(Converter, NeverDestroysItsInputOrReportsAFailedWriteAsDone)
{
    // Converting a file onto itself would empty it before reading.
    put("same", fixturePdb());
    ProgramResult run = dbtext({"-r", path("same"), path("same")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(get("same"), fixturePdb());
    put("same", kFixtureText);
    run = dbtext({"-w", path("same"), path("same")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(get("same"), kFixtureText);

    // A full disk is a failure.
    if (fs::exists("/dev/full")) {
        put("train.pdb", fixturePdb());
        run = dbtext({"-r", path("train.pdb"), "/dev/full"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, usageText("Can not open for writing /dev/full"));
        run = dbtext({"-w", "/dev/full"}, kFixtureText);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, usageText("Can not open for writing /dev/full"));
    }
}
