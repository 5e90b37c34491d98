// The recovery steps, the gate and the analysis screen's setting reads over a
// shipped database whose day holds one damaged field: each refuses it by row,
// table, field and value, and leaves the file exactly as it found it.
#include "log_recorder.h"
#include "quiet_recovery_views.h"
#include "recovery_tables.h"

#include "tests/support/database_content.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

namespace zuv::direction {
namespace {

// One fixed day, so the rows prepareDay dates relative to it (today, and two days before) fall on
// the same dates in every case.
const basic::Date kToday = basic::DateSerial(2026, 4, 1);

using test::NoMessages;
using test::NoPainter;

// Selects the step that run calls. prepareDay also uses it to write what that step must find
// before it runs.
enum class Reader { DaysSinceTrained, RecoveryStates, BodyCondition, MoreMeals, WorkingLoads };

// One damage case: in which table, field and row a raw SQL value is stored, and how the DbError
// message must spell that value back.
struct DamagedField {
    const char* name;
    Reader reader;
    const char* table;
    const char* field;
    const char* row;    // SQL condition picking the damaged row
    const char* stored; // SQL value put into the field
    const char* held;   // how the refusal tells it
};

// Gives gtest the case's name in failure output in place of a byte dump of the struct.
void PrintTo(const DamagedField& c, std::ostream* os)
{
    *os << c.name;
}

// Each row condition has a "{}" that withTable fills with the table name. kRowBeforeLast skips the
// newest row and picks the second newest by rowid.
constexpr const char* kLastRow = "rowid = (SELECT max(rowid) FROM \"{}\")";
constexpr const char* kFirstRow = "rowid = (SELECT min(rowid) FROM \"{}\")";
constexpr const char* kRowBeforeLast = "rowid = (SELECT rowid FROM \"{}\" ORDER BY rowid DESC LIMIT 1 OFFSET 1)";
// Has no "{}", so withTable returns it unchanged.
constexpr const char* kSquat = "Tname = 'Squat'";

// Replaces only the first "{}". For example, kLastRow with table "25" gives rowid = (SELECT
// max(rowid) FROM "25").
std::string withTable(std::string condition, std::string_view table)
{
    if (const auto at = condition.find("{}"); at != std::string::npos)
        condition.replace(at, 2, table);
    return condition;
}

// Appends one row, setting its Date and any named numeric fields. Fields that are not named keep
// whatever the new row starts with.
void addDatedRow(db::Database& database, std::string_view table, basic::Date date,
                 std::initializer_list<std::pair<const char*, double>> values = {})
{
    db::Recordset rows = database.openRecordset(table);
    rows.addNew();
    rows.setField("Date", date);
    for (const auto& [field, value] : values)
        rows.setField(field, value);
    rows.update();
}

// A new user's day on the shipped database: today's intake rows, one booked
// training day before it, and what the reader finds written before it runs.
void prepareDay(db::Database& database, Reader reader)
{
    // Today's rows in "3" and "26", then a booked day two days back in "25" with Pecs 4 and
    // Triceps 1. "25" is written last here, so the kLastRow cases on "25" damage this booked day.
    addDatedRow(database, "3", kToday, {{"Temp", 36.5}, {"Pulse", 70}});
    addDatedRow(database, "26", kToday);
    addDatedRow(database, "25", kToday - 2, {{"Pecs", 4}, {"Triceps", 1}});
    // The states step reads today's days from "24", so computeDaysSinceTrained writes that row
    // first. A row in "23" dated today follows it, and the "23" cases damage that row through
    // kLastRow.
    if (reader == Reader::RecoveryStates) {
        test::LogRecorder recorder;
        computeDaysSinceTrained(database, kToday, recorder.log);
        addDatedRow(database, "23", kToday);
    }
    // The "before" snapshot is taken after this update. If the cap lowered this load and then
    // threw at the damaged Squat row, the final content comparison would fail.
    if (reader == Reader::WorkingLoads) // a load the cap lowers, ahead of the damaged row
        database.execute("UPDATE \"15\" SET MaxW = 1500 WHERE rowid = (SELECT min(rowid) FROM \"15\")");
}

// Runs one step with painters and messages that do nothing and with a fresh log. Results are
// dropped, and any DbError propagates to the test.
void run(db::Database& database, Reader reader)
{
    test::LogRecorder recorder;
    NoPainter painter;
    NoMessages messages;
    switch (reader) {
    case Reader::DaysSinceTrained:
        computeDaysSinceTrained(database, kToday, recorder.log);
        break;
    case Reader::RecoveryStates:
        computeRecoveryStates(database, painter, recorder.log);
        break;
    case Reader::BodyCondition:
        judgeBodyCondition(database, 0, recorder.log, messages);
        break;
    case Reader::MoreMeals:
        readMoreMealsPossible(database);
        break;
    case Reader::WorkingLoads:
        capWorkingLoads(database);
        break;
    }
}

class RecoveryDamagedFieldTest : public ::testing::TestWithParam<DamagedField> {};

TEST_P(RecoveryDamagedFieldTest, IsNamedAndNothingIsWrittenFromIt)
{
    // The control runs in its own scope, so its folder and database are destroyed before the
    // damaged copy is opened.
    const DamagedField& c = GetParam();
    {
        // The undamaged day goes through, so the refusal below is the damage's.
        zuv::test::InstallationFolder control;
        db::Database undamaged = db::Database::open(control.file("temp.mdb"));
        prepareDay(undamaged, c.reader);
        EXPECT_NO_THROW(run(undamaged, c.reader));
    }

    zuv::test::InstallationFolder folder;
    db::Database database = db::Database::open(folder.file("temp.mdb"));
    prepareDay(database, c.reader);
    // Builds, for example, UPDATE "25" SET "Pecs" = 'abc' WHERE rowid = (SELECT max(rowid) FROM
    // "25"). The stored value is spliced in raw, so text values carry their own quotes.
    database.execute("UPDATE \"" + std::string(c.table) + "\" SET \"" + c.field + "\" = " + c.stored + " WHERE " +
                     withTable(c.row, c.table));
    // The snapshot is taken after the damage and before the step, so a write the step makes before
    // it throws shows up as a difference.
    const std::string before = zuv::test::DatabaseContent(folder.file("temp.mdb"));
    try {
        run(database, c.reader);
        // Reaching this line means the step took the damaged value as ordinary data.
        FAIL() << "read " << c.stored << " in " << c.table << "." << c.field << " as a value";
    } catch (const db::DbError& e) {
        const std::string message = e.what();
        // The message must quote the table and show the value as the refusal prints it. That text
        // can differ from what was stored: 1e308 reads "1E+308", 0.5 reads ".5", '1899-12-25'
        // reads "1899/12/25" and NULL reads nothing.
        EXPECT_NE(message.find("table \"" + std::string(c.table) + "\""), std::string::npos) << message;
        EXPECT_NE(message.find("holds " + std::string(c.held) + " in its field \"" + c.field + "\""), std::string::npos)
            << message;
    }
    // Holds in both paths: after a refusal, and after the FAIL above records its failure and falls
    // through.
    EXPECT_EQ(zuv::test::DatabaseContent(folder.file("temp.mdb")), before);
}

// All of these cases damage the newest row of "25", the booked day prepareDay added.
INSTANTIATE_TEST_SUITE_P(
    DaysSinceTrained, RecoveryDamagedFieldTest,
    ::testing::Values(
        DamagedField{"TextTally", Reader::DaysSinceTrained, "25", "Pecs", kLastRow, "'abc'", "\"abc\""},
        DamagedField{"HugeTally", Reader::DaysSinceTrained, "25", "Pecs", kLastRow, "1e308", "\"1E+308\""},
        DamagedField{"NegativeTally", Reader::DaysSinceTrained, "25", "Triceps", kLastRow, "-5", "\"-5\""},
        DamagedField{"TallyWithAFraction", Reader::DaysSinceTrained, "25", "Pecs", kLastRow, "2.5", "\"2.5\""},
        DamagedField{"ADayTooLongAgoToCount", Reader::DaysSinceTrained, "25", "Date", kLastRow, "'1899-12-25'",
                     "\"1899/12/25\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The "24" and "23" cases hit today's rows written in prepareDay. The "21" cases hit the row
// before last, and the "26" case hits today's pain row.
INSTANTIATE_TEST_SUITE_P(
    RecoveryStates, RecoveryDamagedFieldTest,
    ::testing::Values(
        DamagedField{"NoDays", Reader::RecoveryStates, "24", "Quads", kLastRow, "NULL", "nothing"},
        DamagedField{"HugeDays", Reader::RecoveryStates, "24", "Quads", kLastRow, "1e308", "\"1E+308\""},
        DamagedField{"NegativeDays", Reader::RecoveryStates, "24", "Pecs", kLastRow, "-5", "\"-5\""},
        DamagedField{"TextDays", Reader::RecoveryStates, "24", "Pecs", kLastRow, "'abc'", "\"abc\""},
        DamagedField{"TextPain", Reader::RecoveryStates, "26", "Neck", kLastRow, "'abc'", "\"abc\""},
        DamagedField{"RecoveryDaysNoBoxTakes", Reader::RecoveryStates, "21", "Biceps", kRowBeforeLast, "10", "\"10\""},
        DamagedField{"NegativeRecoveryDays", Reader::RecoveryStates, "21", "Pecs", kRowBeforeLast, "-5", "\"-5\""},
        DamagedField{"TextRecoveryDays", Reader::RecoveryStates, "21", "Calf", kRowBeforeLast, "'abc'", "\"abc\""},
        DamagedField{"NoSuchCode", Reader::RecoveryStates, "23", "Pecs", kLastRow, "7", "\"7\""},
        DamagedField{"CodeZero", Reader::RecoveryStates, "23", "Neck", kLastRow, "0", "\"0\""},
        DamagedField{"HugeCode", Reader::RecoveryStates, "23", "Abs", kLastRow, "1e308", "\"1E+308\""},
        DamagedField{"TextCode", Reader::RecoveryStates, "23", "Abs", kLastRow, "'abc'", "\"abc\""}),
    [](const auto& info) { return std::string(info.param.name); });

// All of these cases hit the newest row of "3", which holds today's intake.
INSTANTIATE_TEST_SUITE_P(
    BodyCondition, RecoveryDamagedFieldTest,
    ::testing::Values(
        DamagedField{"SymptomFive", Reader::BodyCondition, "3", "s1", kLastRow, "5", "\"5\""},
        DamagedField{"NegativeSymptom", Reader::BodyCondition, "3", "s12", kLastRow, "-5", "\"-5\""},
        DamagedField{"TextSymptom", Reader::BodyCondition, "3", "s18", kLastRow, "'abc'", "\"abc\""},
        DamagedField{"HalfASymptom", Reader::BodyCondition, "3", "s11", kLastRow, "0.5", "\".5\""},
        DamagedField{"NegativeSleepTime", Reader::BodyCondition, "3", "SleepTime", kLastRow, "-5", "\"-5\""},
        DamagedField{"HugeSleepTime", Reader::BodyCondition, "3", "SleepTime", kLastRow, "1e308", "\"1E+308\""},
        DamagedField{"TextSleepDegree", Reader::BodyCondition, "3", "SleepDegree", kLastRow, "'abc'", "\"abc\""},
        DamagedField{"NegativeSleepDegree", Reader::BodyCondition, "3", "SleepDegree", kLastRow, "-5", "\"-5\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The Glut field of the first row of "21" is the one readMoreMealsPossible reads, as
// MuscleSettingsByRowPosition in the tables test also shows.
INSTANTIATE_TEST_SUITE_P(
    MoreMeals, RecoveryDamagedFieldTest,
    ::testing::Values(DamagedField{"HalfAChoice", Reader::MoreMeals, "21", "Glut", kFirstRow, "0.5", "\".5\""},
                      DamagedField{"HugeChoice", Reader::MoreMeals, "21", "Glut", kFirstRow, "1e308", "\"1E+308\""},
                      DamagedField{"TextChoice", Reader::MoreMeals, "21", "Glut", kFirstRow, "'abc'", "\"abc\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The damaged row is found by its exercise name and not by its position. The first row of "15" was
// raised in prepareDay.
INSTANTIATE_TEST_SUITE_P(
    WorkingLoads, RecoveryDamagedFieldTest,
    ::testing::Values(DamagedField{"NegativeLoad", Reader::WorkingLoads, "15", "MaxW", kSquat, "-5", "\"-5\""},
                      DamagedField{"HugeLoad", Reader::WorkingLoads, "15", "MaxW", kSquat, "1e308", "\"1E+308\""},
                      DamagedField{"TextLoad", Reader::WorkingLoads, "15", "MaxW", kSquat, "'abc'", "\"abc\""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::direction
