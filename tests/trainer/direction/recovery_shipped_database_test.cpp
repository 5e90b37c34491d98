// The first direction run on the shipped database: the recovery steps and the
// gate work on its seed rows ("21", "22", the seed of "25") and the day's
// intake rows, as a new user's first analysis does.
#include "log_recorder.h"
#include "quiet_recovery_views.h"
#include "recovery_tables.h"

#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

namespace zuv::direction {
namespace {

using test::NoMessages;
using test::NoPainter;

TEST(RecoveryShippedDatabaseTest, FirstRunOfANewUser)
{
    zuv::test::InstallationFolder folder;
    db::Database database = db::Database::open(folder.file("temp.mdb"));
    const basic::Date today = basic::DateSerial(2026, 4, 1);
    {
        // Today's intake row in "3" and a pain row in "26" that sets only Neck to 2. Every other
        // group's pain stays as the new row leaves it.
        db::Recordset conditions = database.openRecordset("3");
        conditions.addNew();
        conditions.setField("Date", today);
        conditions.setField("Temp", 36.5);
        conditions.setField("Pulse", 70.0);
        conditions.update();
        db::Recordset pains = database.openRecordset("26");
        pains.addNew();
        pains.setField("Date", today);
        pains.setField("Neck", std::int16_t{2});
        pains.update();
    }

    test::LogRecorder recorder;
    NoPainter painter;
    NoMessages messages;
    // Called in this order because each step reads what the one before wrote: the states read
    // today's "24" row, and the summary reads "23".
    computeDaysSinceTrained(database, today, recorder.log);
    computeRecoveryStates(database, painter, recorder.log);
    writeRecoverySummary(database);
    const ConditionJudgement judgement = judgeBodyCondition(database, 0, recorder.log, messages);

    // 19 entries come from the days step, 19 from the states step and 20 from the gate.
    EXPECT_EQ(recorder.entries.size(), 19u + 19u + 20u);
    db::Recordset summary = database.openRecordset("22");
    // The summary rows run in group order with Neck first. This differs from the log order, which
    // starts with Traps.
    summary.moveFirst();
    EXPECT_EQ(summary.field("Mname").toString(), "Neck");
    EXPECT_EQ(summary.field("TimeAfterHit").toDouble(), -1);
    EXPECT_EQ(summary.field("PainDegree").toDouble(), 2);
    EXPECT_EQ(summary.field("RecoveryRate").toDouble(), 6) << "never trained, but in pain";
    summary.moveNext();
    EXPECT_EQ(summary.field("Mname").toString(), "Traps");
    // Traps was never trained and has no pain, so only the pain rule decides it, giving code 1.
    EXPECT_EQ(summary.field("RecoveryRate").toDouble(), 1);

    db::Recordset conditions = database.openRecordset("3");
    conditions.moveLast();
    EXPECT_EQ(conditions.field("MedicalResult").toString(), judgement.result);
    EXPECT_LE(judgement.score, kHighestTrainingScore) << "a healthy first day trains";
}

} // namespace
} // namespace zuv::direction
