// The day's rows of "3", "33" and "26" on the shipped schema: edit today's
// row, append otherwise; an appended row holds 0 in the numeric fields and
// leaves the sleep fields empty; the pain record follows the day's "3" row.
#include "intake_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/desktop_language.h"
#include "trainer/intake/daily_rows.h"
#include "trainer/intake/muscle_groups.h"
#include "trainer/intake/pain_records.h"

namespace zuv::intake::test {
namespace {

using DailyTables = IntakeDay;

TEST_F(DailyTables, TodaysRowIsEditedAnyOtherDayAppends)
{
    db::Database db = working();
    db::Recordset condition = db.openRecordset("3");
    auto setPulse = [](double pulse) { return [pulse](db::Recordset& row) { row.setField("Pulse", pulse); }; };

    WriteDayRow(condition, kToday - 1, setPulse(58), kConditionFieldsLeftEmpty);
    WriteDayRow(condition, kToday, setPulse(60), kConditionFieldsLeftEmpty);
    WriteDayRow(condition, kToday, setPulse(61), kConditionFieldsLeftEmpty);
    ASSERT_EQ(condition.recordCount(), 2);

    condition.moveLast();
    EXPECT_EQ(condition.field("Date").toDate(), kToday);
    EXPECT_EQ(condition.field("Pulse").toDouble(), 61);
    for (const char* zero : {"Temp", "Weight", "Waist", "s1", "s18", "ShoulderJ", "KneeJ"})
        EXPECT_EQ(condition.field(zero).toDouble(), 0) << zero;
    EXPECT_TRUE(condition.field("SleepTime").isNull());
    EXPECT_TRUE(condition.field("SleepDegree").isNull());
    EXPECT_EQ(condition.field("MedicalResult").toString(), "");
}

// The fields an appended row leaves empty are named in any letter case, the
// same on every desktop: on a Turkish one the C library's letter case would
// make "SLEEPTIME" another name than "SleepTime", and the row would hold 0.
class DailyTablesOnEveryDesktop : public IntakeDay, public ::testing::WithParamInterface<std::string> {
protected:
    const zuv::test::DesktopLanguage desktop_{GetParam()};
};

TEST_P(DailyTablesOnEveryDesktop, FieldsLeftEmptyAreNamedInAnyLetterCase)
{
    db::Database db = working();
    db::Recordset condition = db.openRecordset("3");
    WriteDayRow(condition, kToday, [](db::Recordset& row) { row.setField("Pulse", 60.0); },
                {"SLEEPTIME", "sleepdegree"});
    condition.moveLast();
    EXPECT_EQ(condition.field("Pulse").toDouble(), 60);
    EXPECT_TRUE(condition.field("SleepTime").isNull());
    EXPECT_TRUE(condition.field("SleepDegree").isNull());
}

INSTANTIATE_TEST_SUITE_P(Desktops, DailyTablesOnEveryDesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);

TEST_F(DailyTables, PainRowFollowsTheDaysConditionRow)
{
    addConditionRow(kToday - 3, 36.5, 60);
    {
        db::Database db = working();
        db::Recordset pain = db.openRecordset("26");
        db::Recordset condition = db.openRecordset("3");
        StorePainDegree(pain, condition, "hamstrings", 4);
        // A later day appends its own row; the earlier stays.
        pain.moveLast();
        EXPECT_EQ(pain.field("Hams").toDouble(), 4);
    }
    addConditionRow(kToday, 36.5, 60);
    db::Database db = working();
    db::Recordset pain = db.openRecordset("26");
    db::Recordset condition = db.openRecordset("3");
    StorePainDegree(pain, condition, "calf", 1);
    StorePainDegree(pain, condition, "calf", 5);
    StorePainDegree(pain, condition, "delts(front,side)", 3);
    ASSERT_EQ(pain.recordCount(), 2);
    pain.moveLast();
    EXPECT_EQ(pain.field("Date").toDate(), kToday);
    EXPECT_EQ(pain.field("Calf").toDouble(), 5);
    EXPECT_EQ(pain.field("Hams").toDouble(), 0);
    EXPECT_EQ(pain.field("DeltF").toDouble(), 0);

    // The day's degrees read back in the groups' order; the earlier day's
    // row stays as it was.
    const std::array<int, 19> degrees = DayPainDegrees(pain, condition);
    for (std::size_t i = 0; i < degrees.size(); ++i)
        EXPECT_EQ(degrees[i], MuscleGroups()[i].fieldWord == "Calf" ? 5 : 0) << MuscleGroups()[i].fieldWord;
    EXPECT_EQ(pain.recordCount(), 2);
    pain.moveFirst();
    EXPECT_EQ(pain.field("Hams").toDouble(), 4);
}

} // namespace
} // namespace zuv::intake::test
