// The dbtext program as the handheld-database component runs it: flags,
// files, exit codes and the exact bytes on its output streams.
#include "pdb_fixture.h"
#include "program_run.h"
#include "tests/support/desktop_language.h"
#include "tests/support/event_bound.h"
#include "tests/support/small_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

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
        // A parameterized test's name holds a "/", which would make a folder in a folder.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        m_dir = fs::temp_directory_path() / ("dbtext-" + std::to_string(::getpid()) + "-" + name);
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

    // The names in the test's folder, sorted: no file of a run is left behind.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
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

// On a desktop whose language writes a decimal comma the converter writes
// and reads the same text and the same file as on a desktop with a point.
class ConverterOnADesktop : public Converter, public ::testing::WithParamInterface<std::string> {};

TEST_P(ConverterOnADesktop, WritesAndReadsAsOnAPointDesktop)
{
    const zuv::test::DesktopLanguage desktop(GetParam());
    put("train.pdb", fixturePdb());
    const ProgramResult read = dbtext({"-r", path("train.pdb")});
    EXPECT_EQ(read.exitCode, 0);
    EXPECT_EQ(read.out, kFixtureText);
    EXPECT_EQ(read.err, "");
    const ProgramResult written = dbtext({"-w", path("written.pdb")}, kFixtureText);
    EXPECT_EQ(written.exitCode, 0);
    EXPECT_EQ(written.err, "");
    EXPECT_EQ(get("written.pdb"), fixturePdb());
}

INSTANTIATE_TEST_SUITE_P(Desktops, ConverterOnADesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);

TEST_F(Converter, FileFailuresLeaveTheOutputAsItWas)
{
    // -r on a missing file: nothing is created.
    ProgramResult run = dbtext({"-r", path("missing.pdb"), path("out.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open " + path("missing.pdb")));
    EXPECT_FALSE(fs::exists(path("out.txt")));

    // -w with a missing text: the old .pdb stays.
    put("old.pdb", fixturePdb());
    run = dbtext({"-w", path("old.pdb"), path("missing.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open " + path("missing.txt")));
    EXPECT_EQ(get("old.pdb"), fixturePdb());
    EXPECT_EQ(files(), (std::vector<std::string>{"old.pdb"}));

    // Outputs that cannot be created.
    run = dbtext({"-w", path("no/such/dir.pdb")}, kFixtureText);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open for writing " + path("no/such/dir.pdb")));
    put("train.pdb", fixturePdb());
    run = dbtext({"-r", path("train.pdb"), path("no/such/dir.txt")});
    EXPECT_EQ(run.out, usageText("Can not open for writing " + path("no/such/dir.txt")));
}

// Only a regular file is read as an input: a device never ends and a FIFO
// waits for a writer, so either would hold the run for ever. Standard
// input is read up to a bound. Each run must end at once, refused.
TEST_F(Converter, InputsThatAreNoRegularFileAreRefusedAtOnce)
{
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const std::string folder = path("folder");
    fs::create_directories(folder);
    const struct {
        std::vector<std::string> args;
        const char* stdinFile;
        std::string firstLine;
    } cases[] = {
        {{"-r", "/dev/zero"}, "", "Not a regular file (a character device): /dev/zero"},
        {{"-r", path("fifo"), path("out.txt")}, "", "Not a regular file (a FIFO): " + path("fifo")},
        {{"-r", folder, path("out.txt")}, "", "Not a regular file (a folder): " + folder},
        {{"-w", path("out.pdb"), "/dev/zero"}, "", "Not a regular file (a character device): /dev/zero"},
        {{"-w", path("out.pdb"), path("fifo")}, "", "Not a regular file (a FIFO): " + path("fifo")},
        {{"-w", path("out.pdb"), folder}, "", "Not a regular file (a folder): " + folder},
        {{"-w", path("out.pdb")}, "/dev/zero", "Text too large, more than 64 MiB: stdin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), ZUV_DBTEXT);
        const ProgramResult run = runProgram(args, {}, {c.stdinFile, zuv::test::kEventBound});
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, usageText(c.firstLine));
        EXPECT_EQ(files(), (std::vector<std::string>{"fifo", "folder"}));
    }
}

// An output that is no regular file is refused before anything is read: a
// FIFO without a reader would keep the run waiting for ever, and a device
// or a folder cannot be replaced by a whole new file. The refusal says
// what stands there; a name where nothing stands is written.
TEST_F(Converter, OutputsThatAreNoRegularFileAreRefusedAtOnce)
{
    put("train.pdb", fixturePdb());
    put("plain.txt", kFixturePlainText);
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_directories(path("folder"));
    fs::create_symlink(path("fifo"), path("link"));
    // A socket stands for a device: no run of this test may ever replace
    // a device of the system, whatever the converter does.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path("socket").size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path("socket").c_str());
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } cases[] = {
        {{"-w", path("fifo"), path("plain.txt")}, "Not a regular file (a FIFO): " + path("fifo")},
        {{"-w", path("link"), path("plain.txt")}, "Not a regular file (a FIFO): " + path("link")},
        {{"-r", path("train.pdb"), path("fifo")}, "Not a regular file (a FIFO): " + path("fifo")},
        {{"-r", path("train.pdb"), path("link")}, "Not a regular file (a FIFO): " + path("link")},
        {{"-r", path("train.pdb"), path("folder")}, "Not a regular file (a folder): " + path("folder")},
        {{"-w", path("folder"), path("plain.txt")}, "Not a regular file (a folder): " + path("folder")},
        {{"-r", path("train.pdb"), path("socket")}, "Not a regular file (a socket): " + path("socket")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), ZUV_DBTEXT);
        const ProgramResult run = runProgram(args, {}, {"", zuv::test::kEventBound});
        ASSERT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, usageText(c.firstLine));
        EXPECT_EQ(files(), (std::vector<std::string>{"fifo", "folder", "link", "plain.txt", "socket", "train.pdb"}));
        EXPECT_TRUE(fs::is_fifo(path("fifo")));
    }
    EXPECT_EQ(dbtext({"-w", path("new.pdb"), path("plain.txt")}).exitCode, 0);
    EXPECT_EQ(get("new.pdb"), fixturePdb());
}

// A database file is held whole in memory, so one beyond the bound that
// standard input has is refused before it is read (a sparse file stands
// for a huge one), and quickly.
TEST_F(Converter, ADatabaseBeyondTheBoundIsRefusedUnread)
{
    put("huge.pdb", fixturePdb());
    fs::resize_file(path("huge.pdb"), (std::uintmax_t{64} << 20) + 1);
    const ProgramResult run =
        runProgram({ZUV_DBTEXT, "-r", path("huge.pdb"), path("out.txt")}, {}, {"", zuv::test::kEventBound});
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Database too large, more than 64 MiB: " + path("huge.pdb")));
    EXPECT_EQ(files(), (std::vector<std::string>{"huge.pdb"}));
}

// A run writes its output as ".NAME.dbtext-XXXXXX" beside it. One killed
// by a signal cannot remove that file, so the next run for the same output
// removes files of exactly that pattern which no live run holds, and
// nothing else: not the ".NAME.XXXXXX" that rsync and other tools write
// their own files as.
TEST_F(Converter, ALeftoverOfAKilledRunIsRemovedByTheNextRunAndNothingElse)
{
    put("train.pdb", fixturePdb());
    const std::vector<std::string> kept = {
        ".out.txt.Ab12Cd",        ".out.txt.dbtext-Ab12C",  ".out.txt.dbtext-Ab12Cd~",  ".out.txt.dbtext-Ab-2Cd",
        ".out.txt.dbtextXAb12Cd", ".out.txtXdbtext-Ab12Cd", ".other.txt.dbtext-Ab12Cd", "out.txt.dbtext-Ab12Cd"};
    for (const std::string& name : kept)
        put(name, "");
    put(".out.txt.dbtext-Ab12Cd", "");                      // a leftover: removed
    put(".out.txt.dbtext-Zz99Yy", "");                      // held by a run going on: kept
    fs::create_directories(path(".out.txt.dbtext-Qq11Ww")); // no file: kept
    const int held = ::open(path(".out.txt.dbtext-Zz99Yy").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(dbtext({"-r", path("train.pdb"), path("out.txt")}).exitCode, 0);
    ::close(held);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {".out.txt.dbtext-Qq11Ww", ".out.txt.dbtext-Zz99Yy", "out.txt", "train.pdb"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files(), expected);
    EXPECT_EQ(get("out.txt"), kFixtureText);
}

// Two runs at once for one output each keep their own file; a run killed
// while it waits for its input leaves its file, which the next run
// removes.
TEST_F(Converter, RunsAtOnceKeepTheirFilesAndTheNextRunClearsAKilledOnes)
{
    // The temporary files beside out.pdb, once a run has made its own.
    const auto temporaries = [this] {
        std::vector<std::string> names;
        zuv::test::PollUntil([&] {
            names = files();
            names.erase(std::remove(names.begin(), names.end(), "out.pdb"), names.end());
            return !names.empty();
        });
        return names;
    };
    {
        BackgroundProgram waiting({ZUV_DBTEXT, "-w", path("out.pdb")});
        const std::vector<std::string> first = temporaries();
        ASSERT_EQ(first.size(), 1u);
        EXPECT_EQ(dbtext({"-w", path("out.pdb")}, kFixtureText).exitCode, 0);
        EXPECT_EQ(temporaries(), first);
        EXPECT_EQ(waiting.finish(kFixtureText), 0);
        EXPECT_EQ(files(), (std::vector<std::string>{"out.pdb"}));
        EXPECT_EQ(get("out.pdb"), fixturePdb());
    }
    {
        BackgroundProgram killed({ZUV_DBTEXT, "-w", path("out.pdb")});
        ASSERT_EQ(temporaries().size(), 1u);
        killed.stop(SIGKILL);
    }
    const std::vector<std::string> leftover = temporaries();
    ASSERT_EQ(leftover.size(), 1u);
    EXPECT_EQ(fs::file_size(path(leftover[0])), 0u);
    // A run for another output leaves it; the next one for out.pdb does not.
    ASSERT_EQ(dbtext({"-r", path("out.pdb"), path("out.txt")}).exitCode, 0);
    EXPECT_TRUE(fs::exists(path(leftover[0])));
    EXPECT_EQ(dbtext({"-w", path("out.pdb")}, kFixtureText).exitCode, 0);
    EXPECT_EQ(files(), (std::vector<std::string>{"out.pdb", "out.txt"}));
}

// A number beyond what its field of the file holds would be written cut
// to the field's bits and read back as another value: it is refused with
// its line, and the old database stays.
TEST_F(Converter, ANumberBeyondItsFieldIsRefusedWithItsLine)
{
    const struct {
        const char* field;
        const char* from;
        const char* to;
        std::string out;
    } cases[] = {
        {"record attribute", "0x40; \"1", "0x100; \"1", "Record Attribute too large, maximum 0xff in line 5: 0x100"},
        {"header attribute", "0x8; 0;", "0x100000008; 0;",
         "Attribute for PDB too large, maximum 0xffff in line 1: 0x100000008"},
        {"version", "0x8; 0;", "0x8; 4294967296;", "Version for PDB too large, maximum 65535 in line 1: 4294967296"},
        {"modification number", ":00; 1;", ":00; 4294967297;",
         "Modification Number too large, maximum 4294967295 in line 2: 4294967297"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        std::string text = kFixturePlainText;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        put("old.pdb", fixturePdb());
        const ProgramResult run = dbtext({"-w", path("old.pdb")}, text);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, c.out + "\r\n...Good Bye\r\n");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(get("old.pdb"), fixturePdb());
    }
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
        EXPECT_EQ(get("out.txt"), "old text");
    }
}

TEST_F(Converter, ParseErrorsExitWithTwoAndKeepTheOldDatabase)
{
    put("old.pdb", fixturePdb());
    const std::string text = "\"train.pdb\"; 0x8; 0;\r\n2004-05-06;";
    ProgramResult run = dbtext({"-w", path("old.pdb")}, text);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "Creation Time Format Error in line 2: ;\r\n...Good Bye\r\n");
    EXPECT_EQ(get("old.pdb"), fixturePdb());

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

    // A full disk under the standard output is a failure.
    if (fs::exists("/dev/full")) {
        put("train.pdb", fixturePdb());
        run = runProgram({"sh", "-c", "exec \"$0\" \"$@\" 2>&1 >/dev/full", ZUV_DBTEXT, "-r", path("train.pdb")});
        EXPECT_EQ(run.exitCode, 1);
    }
}

// Damaged input in either direction: the run fails with its message and
// exit code, an existing output file keeps every byte, and no file of the
// run is left beside it.
TEST_F(Converter, DamagedInputLeavesTheOutputFileByteForByte)
{
    std::string truncated = fixturePdb();
    truncated.resize(60);
    std::string tooMany = kFixturePlainText;
    tooMany.replace(tooMany.find("\r\n3;"), 4, "\r\n65536;");
    const struct {
        const char* name;
        const char* flag;
        std::string input;
        int exitCode;
        std::string out;
    } cases[] = {
        {"bad text", "-w", "good text\r\n", 2, "Unrecognized Token in line 1: g\r\n...Good Bye\r\n"},
        {"truncated pdb", "-r", truncated, 1, usageText("Not a pdb file...")},
        {"65536 records", "-w", tooMany, 2, "Too many records, maximum 65535 in line 4: 65536\r\n...Good Bye\r\n"},
        {"bytes a terminal obeys", "-w", "\"\x1b]0;owned\x07\";\x1b[2J", 2,
         "Unrecognized Token in line 1: \\x1b\r\n...Good Bye\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put("input", c.input);
        put("keep", "the user's file\r\n");
        ::chmod(path("keep").c_str(), 0640);
        const bool toPdb = std::string(c.flag) == "-w";
        const ProgramResult run = dbtext({c.flag, path(toPdb ? "keep" : "input"), path(toPdb ? "input" : "keep")});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(get("keep"), "the user's file\r\n");
        EXPECT_EQ(files(), (std::vector<std::string>{"input", "keep"}));
    }
}

TEST_F(Converter, ANameOfAnyBytesIsShownEscaped)
{
    std::string pdb = fixturePdb();
    const std::string name = "\x1b]0;x\x07\x9b"
                             "2J\xff";
    pdb.replace(0, name.size(), name);
    put("odd.pdb", pdb);
    const ProgramResult run = dbtext({"-r", path("odd.pdb")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\r\n\"\\x1b]0;x\\x07\\x9b2J\\xff\"; 0x8; 0;\r\n"), std::string::npos) << run.out;
    // Written back, the text gives the same file.
    put("odd.txt", run.out);
    ASSERT_EQ(dbtext({"-w", path("back.pdb"), path("odd.txt")}).exitCode, 0);
    EXPECT_EQ(get("back.pdb"), pdb);
}

// A write that fails half way (here: the file size limit of a full disk)
// leaves the old file; a write that succeeds keeps the old file's
// permissions, and a link goes on pointing at the file it named.
TEST_F(Converter, AFailedWriteLeavesTheOldFileAndASuccessfulOneReplacesIt)
{
    std::string many = "\"big\"; 0x8; 0;\r\n2004-05-06 12:30:00; 2004-05-06 12:30:00; 2004-05-06 12:30:00; 1;\r\n"
                       "\"data\"; \"zuvP\";\r\n400;\r\n";
    for (int i = 0; i < 400; ++i)
        many += "0x40; \"record\\x00\";\r\n";
    put("many.txt", many);
    put("keep.pdb", fixturePdb());
    // Ignoring the signal makes an oversized write fail as on a full disk.
    const ProgramResult full = runProgram({"sh", "-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"", ZUV_DBTEXT,
                                           "-w", path("keep.pdb"), path("many.txt")});
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.out, usageText("Can not open for writing " + path("keep.pdb")));
    EXPECT_EQ(get("keep.pdb"), fixturePdb());
    EXPECT_EQ(files(), (std::vector<std::string>{"keep.pdb", "many.txt"}));

    ::chmod(path("keep.pdb").c_str(), 0604);
    fs::create_symlink(path("keep.pdb"), path("link.pdb"));
    ASSERT_EQ(dbtext({"-w", path("link.pdb"), path("many.txt")}).exitCode, 0);
    EXPECT_TRUE(fs::is_symlink(path("link.pdb")));
    EXPECT_GT(get("keep.pdb").size(), 2048u);
    struct stat info {};
    ASSERT_EQ(::stat(path("keep.pdb").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(files(), (std::vector<std::string>{"keep.pdb", "link.pdb", "many.txt"}));
}

// A disk without room for the database, met as the system meets it: the
// run fails, its error stream says the system's reason with its number,
// which the component reads for the cause, and an older database of the
// name stays as it was, with no file of the run beside it. With room the
// same run writes it.
TEST_F(Converter, AFullDiskIsSaidWithTheSystemsReasonAndTheOldFileStays)
{
    zuv::test::SmallFileSystem disk(64 << 10);
    const std::string pdb = (disk.path() / "train.pdb").string();
    std::ofstream(pdb, std::ios::binary) << "the older file";
    put("plain.txt", kFixturePlainText);
    disk.fillLeaving(0);

    ProgramResult run = dbtext({"-w", pdb, path("plain.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, usageText("Can not open for writing " + pdb));
    EXPECT_EQ(run.err, pdb + ": " + std::strerror(ENOSPC) + " (errno " + std::to_string(ENOSPC) + ")\r\n");
    std::ifstream older(pdb, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(older), {}), "the older file");
    std::vector<std::string> onDisk;
    for (const auto& entry : fs::directory_iterator(disk.path()))
        onDisk.push_back(entry.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, (std::vector<std::string>{".filler", "train.pdb"}));

    disk.makeRoom();
    run = dbtext({"-w", pdb, path("plain.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    std::ifstream written(pdb, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), fixturePdb());
}
