// The whole copy under faults: killed at every file-changing call, with an
// I/O error at every write, sync, truncation and deletion, over a target
// that a dead writer left with a journal, and with another program holding
// the target open. The target must always read whole, with the old content
// or the new one, and a reported failure must leave the old.
#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "platform/db/file_copy.h"
#include "scratch_database.h"
#include "tests/support/database_content.h"
#include "tests/support/event_bound.h"
#include "tests/support/faulty_vfs.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <fstream>
#include <optional>
#include <sstream>

using namespace zuv;
using namespace zuv::db;
namespace fs = std::filesystem;

namespace {

const char kSchema[] = "CREATE TABLE \"27\" (\"Name\" TEXT, \"QX\" SMALLINT);"
                       "CREATE TABLE \"33\" (\"ID\" LONG, \"Date\" DATETIME, \"Chest\" SINGLE, \"Weight\" SINGLE);"
                       "CREATE VIEW \"q33\" AS SELECT rowid AS \"_rowid\", \"Weight\" FROM \"33\";";

std::string rows(int count, const char* name)
{
    return "INSERT INTO \"27\" VALUES ('" + std::string(name) +
           "', 0);"
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) +
           ") "
           "INSERT INTO \"33\" SELECT i, '2026-01-01', i * 0.5, 60 + i % 7 FROM n;";
}

std::optional<std::string> bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void putBytes(const fs::path& file, const std::optional<std::string>& bytes)
{
    fs::remove(file);
    if (bytes)
        std::ofstream(file, std::ios::binary) << *bytes;
}

struct ProbeRun {
    bool killed = false;
    int exitCode = 0;
    std::string output;
};

ProbeRun runProbe(const QStringList& arguments)
{
    QProcess probe;
    probe.start(ZUV_COPY_PROBE, arguments);
    probe.waitForFinished(test::kEventBoundMs);
    return {probe.exitStatus() == QProcess::CrashExit, probe.exitCode(),
            probe.readAllStandardOutput().trimmed().toStdString()};
}

QString arg(const fs::path& file)
{
    return QString::fromStdString(file.string());
}

// The day's two databases: the new content (the source) and a target whose
// old content is to be replaced; the target's files are saved, so each
// attempt starts from the same state.
class CopyUnderFaults : public ::testing::Test {
protected:
    CopyUnderFaults() : source_(std::string(kSchema) + rows(3000, "new") + "CREATE TABLE \"extra\" (\"x\" TEXT);")
    {
        target_ = source_.folder() / "temp.mdb";
        newContent_ = test::DatabaseContent(source_.file());
    }

    // The target with its old content; with `deadWriter`, a writer died
    // in the middle of a transaction on it and left its journal behind.
    void makeTarget(bool deadWriter)
    {
        test::ScratchDatabase old(std::string(kSchema) + rows(3000, "old"));
        fs::copy_file(old.file(), target_, fs::copy_options::overwrite_existing);
        if (deadWriter) {
            const ProbeRun writer = runProbe({"die-writing", arg(target_), "33"});
            ASSERT_TRUE(writer.killed);
            ASSERT_TRUE(fs::exists(journalOf(target_)));
        }
        savedTarget_ = bytesOf(target_);
        savedJournal_ = bytesOf(journalOf(target_));
        oldContent_ = test::DatabaseContent(old.file());
        restoreTarget();
    }
    // What a copy finds where its target goes.
    enum class Start { OldTarget, DeadWritersJournal, NoTarget };
    static constexpr Start kEveryStart[] = {Start::OldTarget, Start::DeadWritersJournal, Start::NoTarget};
    void prepareTarget(Start start)
    {
        if (start == Start::NoTarget)
            removeTarget();
        else
            makeTarget(start == Start::DeadWritersJournal);
    }
    void removeTarget()
    {
        savedTarget_.reset();
        savedJournal_.reset();
        oldContent_ = "missing";
        restoreTarget();
    }
    void restoreTarget()
    {
        putBytes(target_, savedTarget_);
        putBytes(journalOf(target_), savedJournal_);
    }

    // Files beside the two databases: a copy leaves nothing of its own.
    // (The target's journal is SQLite's, and the open that read the content
    // has rolled back whatever it held.)
    std::vector<std::string> strayFiles() const
    {
        std::vector<std::string> stray;
        for (const auto& entry : fs::directory_iterator(source_.folder())) {
            const std::string name = entry.path().filename().string();
            if (name != "test.mdb" && name != "temp.mdb" && name != "temp.mdb-journal")
                stray.push_back(name);
        }
        return stray;
    }

    test::ScratchDatabase source_;
    fs::path target_;
    std::optional<std::string> savedTarget_;
    std::optional<std::string> savedJournal_;
    std::string oldContent_;
    std::string newContent_;
};

} // namespace

TEST_F(CopyUnderFaults, AJournalLeftByADeadWriterIsNeverAppliedToTheCopy)
{
    // The day's copy, a large change to it, and a writer that died while
    // taking most of it out again.
    test::ScratchDatabase day(std::string(kSchema) + rows(10, "day"));
    const fs::path working = day.folder() / "123.mdb";
    copyDatabaseFile(day.file(), working);
    day.run(rows(40000, "more"));
    copyDatabaseFile(day.file(), working);
    ASSERT_TRUE(runProbe({"die-writing", arg(working), "33"}).killed);
    ASSERT_TRUE(fs::exists(journalOf(working)));

    // The next START copies the persistent database over it.
    copyDatabaseFile(source_.file(), working);
    EXPECT_EQ(test::DatabaseContent(working), newContent_);
}

TEST_F(CopyUnderFaults, KilledAtAnyPointTheTargetHoldsTheOldOrTheNewContent)
{
    for (const Start start : kEveryStart) {
        SCOPED_TRACE(static_cast<int>(start));
        prepareTarget(start);
        const ProbeRun whole = runProbe({"copy", arg(source_.file()), arg(target_), "0"});
        ASSERT_EQ(whole.exitCode, 0) << whole.output;
        const int calls = std::stoi(whole.output);
        ASSERT_GT(calls, 10);
        ASSERT_EQ(test::DatabaseContent(target_), newContent_);

        // The journal's deletion is the copy's last call and its commit:
        // killed at any call, the copy has not happened.
        int oldSeen = 0;
        for (int at = 1; at <= calls; ++at) {
            SCOPED_TRACE(at);
            restoreTarget();
            ASSERT_TRUE(runProbe({"copy", arg(source_.file()), arg(target_), std::to_string(at).c_str()}).killed);
            const std::string content = test::DatabaseContent(target_);
            // Where there was no target, an empty database is as good as none.
            if (content == oldContent_ || (oldContent_ == "missing" && content.empty()))
                ++oldSeen;
            else if (content != newContent_)
                ADD_FAILURE() << content.substr(0, 200);
            EXPECT_EQ(strayFiles(), std::vector<std::string>{});
        }
        EXPECT_EQ(oldSeen, calls);
    }
}

TEST_F(CopyUnderFaults, AnIOErrorIsReportedAndLeavesTheOldContent)
{
    test::installFaultyFileLayer();
    for (const Start start : kEveryStart) {
        SCOPED_TRACE(static_cast<int>(start));
        // Where there was no target, a failed copy leaves none (no empty
        // file that a later open would take for a database).
        prepareTarget(start);
        for (const test::FileCall call :
             {test::FileCall::Write, test::FileCall::Sync, test::FileCall::Truncate, test::FileCall::Delete}) {
            SCOPED_TRACE(static_cast<int>(call));
            restoreTarget();
            test::planFault(static_cast<int>(call), 0, test::Fault::None);
            copyDatabaseFile(source_.file(), target_);
            const int calls = test::countedCalls();
            int reported = 0;
            for (int at = 1; at <= calls; ++at) {
                SCOPED_TRACE(at);
                restoreTarget();
                test::planFault(static_cast<int>(call), at, test::Fault::FailCall);
                bool failed = false;
                try {
                    copyDatabaseFile(source_.file(), target_);
                } catch (const DbError&) {
                    failed = true;
                    ++reported;
                }
                test::planFault(0, 0, test::Fault::None);
                EXPECT_EQ(test::DatabaseContent(target_), failed ? oldContent_ : newContent_);
                EXPECT_EQ(strayFiles(), std::vector<std::string>{});
                if (failed && start == Start::NoTarget) {
                    EXPECT_FALSE(fs::exists(journalOf(target_)));
                }
            }
            if (call == test::FileCall::Write || call == test::FileCall::Sync) {
                EXPECT_GT(reported, 0);
            }
        }
    }
}

TEST_F(CopyUnderFaults, AFullDiskIsReportedAsSuchAndLeavesTheOldContent)
{
    test::installFaultyFileLayer();
    for (const Start start : kEveryStart) {
        SCOPED_TRACE(static_cast<int>(start));
        prepareTarget(start);
        test::planFault(static_cast<int>(test::FileCall::Write), 1, test::Fault::DiskFull);
        std::optional<FailureCause> cause;
        try {
            copyDatabaseFile(source_.file(), target_);
        } catch (const DbError& e) {
            cause = causeOf(e);
        }
        test::planFault(0, 0, test::Fault::None);
        EXPECT_EQ(cause, FailureCause::DiskFull);
        if (start == Start::NoTarget)
            EXPECT_FALSE(fs::exists(target_));
        else
            EXPECT_EQ(test::DatabaseContent(target_), oldContent_);
        EXPECT_EQ(strayFiles(), std::vector<std::string>{});
    }
}

TEST_F(CopyUnderFaults, ADamagedSourceIsReportedAndNotCopied)
{
    makeTarget(false);
    // Scribble over a page in the middle of the source's table.
    {
        std::fstream file(source_.file(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096 * 5);
        const std::string junk(4096, '\x5a');
        file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    try {
        copyDatabaseFile(source_.file(), target_);
        ADD_FAILURE() << "a damaged source was copied";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
    }
    EXPECT_EQ(test::DatabaseContent(target_), oldContent_);
}

TEST_F(CopyUnderFaults, AnotherProgramWithTheTargetOpenReadsTheNewContent)
{
    makeTarget(false);
    QProcess reader;
    reader.start(ZUV_COPY_PROBE, {"hold-open", arg(target_), "27", "Name"});
    ASSERT_TRUE(reader.waitForReadyRead(test::kEventBoundMs));
    EXPECT_EQ(reader.readLine().trimmed().toStdString(), "old");

    copyDatabaseFile(source_.file(), target_);
    reader.write("again\n");
    ASSERT_TRUE(reader.waitForReadyRead(test::kEventBoundMs));
    EXPECT_EQ(reader.readLine().trimmed().toStdString(), "new");
    reader.closeWriteChannel();
    EXPECT_TRUE(reader.waitForFinished(test::kEventBoundMs));
}
