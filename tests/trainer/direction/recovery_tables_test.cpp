// The recovery steps, the gate and the no-training records on a small
// working database: which rows they add, which they edit, what they store.
#include "direction_fixture.h"
#include "log_recorder.h"
#include "recovery_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zuv::direction {
namespace {

using G = MuscleGroup;
using test::DirectionFixture;

const basic::Date kDirectionDate = basic::DateSerial(2026, 3, 10);

// Unlike the quiet header's painter, this one counts its paints. SilentMessages keeps every
// message so that tests can assert nothing was shown.
class NoPainter final : public RecoveryLabelPainter {
public:
    void paintRecoveryLabel(int, std::optional<PaletteColour>) override { ++paints; }
    int paints = 0;
};

class SilentMessages final : public ConditionMessages {
public:
    void show(std::string_view message) override { shown.emplace_back(message); }
    std::vector<std::string> shown;
};

// Opens a fresh recordset on each call, so the value read includes every earlier write.
basic::Variant lastRowField(db::Database& database, std::string_view table, std::string_view field)
{
    db::Recordset rows = database.openRecordset(table);
    rows.moveLast();
    return rows.field(field);
}

class RecoveryTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The condition day in "3" makes kDirectionDate the direction date, and the steps date
        // their rows by it.
        fixture.addShippedRows(2);
        fixture.addConditionDay(kDirectionDate, 36.5);
    }

    DirectionFixture fixture;
    test::LogRecorder recorder;
    NoPainter painter;
};

TEST_F(RecoveryTablesTest, FirstRunOverTheSeedRowGivesNeverTrainedEverywhere)
{
    // Only the seed row exists, so one "24" row is written with -1 in every group field. The log
    // has 19 entries, Traps first.
    const auto days = computeDaysSinceTrained(fixture.database(), kDirectionDate, recorder.log);
    EXPECT_EQ(fixture.rowCount("24"), 1);
    EXPECT_EQ(lastRowField(fixture.database(), "24", "Date").toDate(), kDirectionDate);
    for (const MuscleGroup group : kMuscleGroupsInIdOrder) {
        EXPECT_EQ(days[groupIndex(group)], kNeverTrained);
        EXPECT_EQ(lastRowField(fixture.database(), "24", fieldWord(group)).toDouble(), -1);
    }
    ASSERT_EQ(recorder.entries.size(), 19u);
    EXPECT_EQ(recorder.entries.front(), "Traps  -1: ");
}

TEST_F(RecoveryTablesTest, CountsDaysToTheRunsDateAndRewritesTheSameDatesRow)
{
    fixture.addGroupRow("25", kDirectionDate - 5, {{G::Biceps, 5}, {G::Pecs, 1}});
    fixture.addGroupRow("25", kDirectionDate - 1, {{G::Biceps, 1}, {G::Quads, 2}, {G::Pecs, 1}});
    // Days are counted to the date passed in, but the row keeps the direction date. Biceps trained
    // at D-5 counts to D+1, giving 6. Quads' 2 at D-1 gives 2, and Pecs never passes 1, so it
    // stays -1.
    const basic::Date afterMidnight = kDirectionDate + 1; // the clock, not the direction date

    computeDaysSinceTrained(fixture.database(), kDirectionDate, recorder.log);
    computeDaysSinceTrained(fixture.database(), afterMidnight, recorder.log);

    EXPECT_EQ(fixture.rowCount("24"), 1) << "one row per direction date";
    EXPECT_EQ(lastRowField(fixture.database(), "24", "Date").toDate(), kDirectionDate);
    EXPECT_EQ(lastRowField(fixture.database(), "24", "Biceps").toDouble(), 6);
    EXPECT_EQ(lastRowField(fixture.database(), "24", "Quads").toDouble(), 2);
    EXPECT_EQ(lastRowField(fixture.database(), "24", "Pecs").toDouble(), -1);

    fixture.addConditionDay(kDirectionDate + 2, 36.5);
    computeDaysSinceTrained(fixture.database(), kDirectionDate + 2, recorder.log);
    // The new condition day moves the direction date to D+2, so the "24" row goes to a new date.
    EXPECT_EQ(fixture.rowCount("24"), 2) << "a new direction date appends";
}

TEST_F(RecoveryTablesTest, RecoveryCodesGoIntoTheDirectionDatesRowAndTheSummary)
{
    fixture.addGroupRow("25", kDirectionDate, {{G::Pecs, 4}}); // trained today: too early
    fixture.addGroupRow("26", kDirectionDate, {{G::Neck, 5}, {G::Calf, 1}});
    fixture.addGroupRow("24", kDirectionDate - 1, {}, 3.0); // an older day's row stays
    computeDaysSinceTrained(fixture.database(), kDirectionDate, recorder.log);

    // Pecs trained on the direction date gives 5. Neck never trained with pain 5 gives 6, and Calf
    // never trained with pain 1 gives 1.
    const RecoveryCodes codes = computeRecoveryStates(fixture.database(), painter, recorder.log);
    EXPECT_EQ(painter.paints, 20);
    EXPECT_EQ(fixture.rowCount("23"), 1);
    EXPECT_EQ(lastRowField(fixture.database(), "23", "Date").toDate(), kDirectionDate);
    EXPECT_EQ(codes[groupIndex(G::Pecs)], 5);
    EXPECT_EQ(lastRowField(fixture.database(), "23", "Pecs").toDouble(), 5);
    EXPECT_EQ(lastRowField(fixture.database(), "23", "Neck").toDouble(), 6) << "never trained, in pain";
    EXPECT_EQ(lastRowField(fixture.database(), "23", "Calf").toDouble(), 1);

    writeRecoverySummary(fixture.database());
    db::Recordset summary = fixture.database().openRecordset("22");
    summary.moveFirst();
    EXPECT_EQ(summary.field("Mname").toString(), "Neck");
    EXPECT_EQ(summary.field("TimeAfterHit").toDouble(), -1);
    EXPECT_EQ(summary.field("PainDegree").toDouble(), 5);
    EXPECT_EQ(summary.field("RecoveryRate").toDouble(), 6);
    // Moves groupIndex(Pecs) rows past the first, landing on Pecs' row, since the summary follows
    // group order.
    for (int position = 2; position <= groupIndex(G::Pecs) + 1; ++position)
        summary.moveNext();
    EXPECT_EQ(summary.field("Mname").toString(), "Pecs");
    EXPECT_EQ(summary.field("TimeAfterHit").toDouble(), 0);
    EXPECT_EQ(summary.field("RecoveryRate").toDouble(), 5);
}

TEST_F(RecoveryTablesTest, ASecondRunOnTheSameDateOverwritesDecidedCodesAndKeepsTheOthers)
{
    fixture.addGroupRow("26", kDirectionDate, {});
    fixture.addGroupRow("24", kDirectionDate, {{G::Abs, 5}, {G::Lat, 5}}, -1.0);
    computeRecoveryStates(fixture.database(), painter, recorder.log);
    EXPECT_EQ(lastRowField(fixture.database(), "23", "Abs").toDouble(), 2);

    // Second run: no recovery days for the abs any more, so no decision.
    {
        db::Recordset settings = fixture.database().openRecordset("21");
        settings.moveLast();
        // The recovery days are read from the row before last of "21". The damaged-field cases on
        // "21" target that same row.
        settings.movePrevious();
        settings.edit();
        settings.setField("Abs", basic::Variant::null());
        settings.update();
        db::Recordset pains = fixture.database().openRecordset("26");
        pains.moveLast();
        pains.edit();
        pains.setField("Lat", std::int16_t{1});
        pains.update();
    }
    computeRecoveryStates(fixture.database(), painter, recorder.log);
    EXPECT_EQ(fixture.rowCount("23"), 1);
    EXPECT_EQ(lastRowField(fixture.database(), "23", "Abs").toDouble(), 2) << "kept from the first run";
    // Lat now has pain 1 five days after training, against 2 recovery days, which decides code 3.
    EXPECT_EQ(lastRowField(fixture.database(), "23", "Lat").toDouble(), 3) << "overwritten";
}

TEST_F(RecoveryTablesTest, AGroupWithoutCodeOnANewRowLeavesTheSummaryEmpty)
{
    fixture.addGroupRow("26", kDirectionDate, {{G::Hams, 7}}); // no such degree: no decision
    fixture.addGroupRow("24", kDirectionDate, {{G::Hams, 5}}, -1.0);
    computeRecoveryStates(fixture.database(), painter, recorder.log);
    writeRecoverySummary(fixture.database());

    EXPECT_TRUE(lastRowField(fixture.database(), "23", "Hams").isNull());
    db::Recordset summary = fixture.database().openRecordset("22");
    summary.moveFirst();
    // Moves static_cast<int>(G::Hams) - 1 rows from the first. The Mname check confirms it lands
    // on the Hams row.
    for (int position = 1; position < static_cast<int>(G::Hams); ++position)
        summary.moveNext();
    EXPECT_EQ(summary.field("Mname").toString(), "Hams");
    // No code in "23" gives an empty recovery rate, not a default.
    EXPECT_TRUE(summary.field("RecoveryRate").isNull());
}

TEST_F(RecoveryTablesTest, TheGateWritesTheVerdictIntoTheDaysRow)
{
    // Five days at 36.5 after the setup's day, then a feverish one: six rows taken.
    for (int day = 1; day <= 4; ++day)
        fixture.addConditionDay(kDirectionDate + day, 36.5);
    fixture.addConditionDay(kDirectionDate + 5, 37.5);
    SilentMessages messages;
    const ConditionJudgement judgement = judgeBodyCondition(fixture.database(), 0, recorder.log, messages);
    EXPECT_EQ(judgement.score, 20);
    EXPECT_EQ(judgement.result, "NG");
    EXPECT_EQ(lastRowField(fixture.database(), "3", "MedicalResult").toString(), "NG");
    // Both verdicts also land in the log.
    EXPECT_EQ(recorder.entries.size(), 21u);
}

TEST_F(RecoveryTablesTest, TheGateJudgesADayWithoutTemperatureWithoutAverages)
{
    fixture.addConditionDay(kDirectionDate + 1, 0.0, 0.0, {1, 7});
    SilentMessages messages;
    const ConditionJudgement judgement = judgeBodyCondition(fixture.database(), 0, recorder.log, messages);
    EXPECT_EQ(judgement.result, "G");
    EXPECT_EQ(judgement.exerciseCap, 4);
    EXPECT_EQ(lastRowField(fixture.database(), "3", "MedicalResult").toString(), "G");
}

// A temperature or pulse no one can have, in an older row the averages take
// in: named by row, table and field before anything is judged or stored.
struct DamagedHistoryValue {
    const char* name;
    const char* field;
    double value;
};

void PrintTo(const DamagedHistoryValue& c, std::ostream* os)
{
    *os << c.name;
}

class RecoveryTablesDamagedHistory : public RecoveryTablesTest,
                                     public ::testing::WithParamInterface<DamagedHistoryValue> {};

TEST_P(RecoveryTablesDamagedHistory, IsNamedAndDecidesNoVerdict)
{
    const DamagedHistoryValue& c = GetParam();
    // Counting the setup's day as row 1 of "3", the damaged day at D+2 is row 3, the row the
    // message must name.
    for (int day = 1; day <= 4; ++day) {
        const bool damaged = day == 2;
        fixture.addConditionDay(kDirectionDate + day, damaged && std::string_view(c.field) == "Temp" ? c.value : 36.5,
                                damaged && std::string_view(c.field) == "Pulse" ? c.value : 70.0);
    }
    // The newest row is undamaged, so the refusal comes from the older rows the averages read.
    fixture.addConditionDay(kDirectionDate + 5, 36.5, 70.0);
    SilentMessages messages;
    try {
        judgeBodyCondition(fixture.database(), 0, recorder.log, messages);
        FAIL() << "judged over a damaged history";
    } catch (const db::DbError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Row 3 of table \"3\""), std::string::npos) << message;
        EXPECT_NE(message.find("field \"" + std::string(c.field) + "\""), std::string::npos) << message;
    }
    // The refusal comes before any message is shown or any verdict is written into the day's row.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(lastRowField(fixture.database(), "3", "MedicalResult").isNullOrEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RecoveryTablesDamagedHistory,
                         ::testing::Values(DamagedHistoryValue{"HugePulse", "Pulse", 1e308},
                                           DamagedHistoryValue{"HugeTemperature", "Temp", 1e308},
                                           DamagedHistoryValue{"NegativePulse", "Pulse", -5},
                                           DamagedHistoryValue{"NegativeTemperature", "Temp", -5},
                                           DamagedHistoryValue{"PulseNoBoxHolds", "Pulse", 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTablesTest, NoTrainingRecordsAreWrittenOncePerDirectionDate)
{
    {
        db::Recordset workList = fixture.database().openRecordset("11");
        for (const char* name : {"Squat", "Bench Press(standard)"}) {
            workList.addNew();
            workList.setField("Tname", name);
            workList.update();
        }
    }
    {
        db::Recordset directionDays = fixture.database().openRecordset("16");
        directionDays.addNew();
        directionDays.setField("Date", kDirectionDate - 1); // yesterday's direction
        directionDays.update();
    }

    // The second run must change nothing. "16" keeps yesterday's row plus the new one, and "11"
    // ends with one row, NoTrain, in place of the two exercises.
    for (int run = 1; run <= 2; ++run) {
        writeNoTrainingRecords(fixture.database());
        EXPECT_EQ(fixture.rowCount("16"), 2) << run;
        EXPECT_EQ(fixture.rowCount("32"), 1) << run;
        EXPECT_EQ(fixture.rowCount("11"), 1) << run;
        EXPECT_EQ(fixture.rowCount("111"), 1) << run;
        EXPECT_EQ(lastRowField(fixture.database(), "16", "Date").toDate(), kDirectionDate);
        EXPECT_EQ(lastRowField(fixture.database(), "32", "Date").toDate(), kDirectionDate);
        EXPECT_EQ(lastRowField(fixture.database(), "11", "Tname").toString(), "NoTrain");
        EXPECT_EQ(lastRowField(fixture.database(), "111", "TName").toString(), "NoTrain");
    }
}

TEST_F(RecoveryTablesTest, MuscleSettingsByRowPosition)
{
    const auto recoveryDays = readRecoveryDays(fixture.database());
    EXPECT_EQ(recoveryDays[groupIndex(G::Neck)], 2);
    // More meals is read from the first row's Glut field. Storing false makes that field 0.
    EXPECT_TRUE(readMoreMealsPossible(fixture.database()));
    storeMoreMealsPossible(fixture.database(), false);
    EXPECT_FALSE(readMoreMealsPossible(fixture.database()));
    {
        db::Recordset settings = fixture.database().openRecordset("21");
        // edit() without a move changes the row the recordset opens on, which is the first row
        // read above.
        settings.edit();
        settings.setField("Glut", 2.0);
        settings.update();
    }
    EXPECT_TRUE(readMoreMealsPossible(fixture.database())) << "anything but 0 is possible";
}

TEST_F(RecoveryTablesTest, CatalogueLoadsAreCappedAndExercisesFoundByName)
{
    {
        db::Recordset catalogue = fixture.database().openRecordset("15");
        // Squat's 1000 is over the cap and comes down to 999. Push up already sits at 999 and is
        // unchanged.
        const std::pair<const char*, double> rows[] = {{"Squat", 1000}, {"(FL)Push up", 999}, {"End", 0}};
        for (const auto& [name, load] : rows) {
            catalogue.addNew();
            catalogue.setField("Tname", name);
            catalogue.setField("MaxW", load);
            catalogue.update();
        }
    }
    capWorkingLoads(fixture.database());
    db::Recordset catalogue = fixture.database().openRecordset("15");
    // The lookup ignores case: "squat" finds the Squat row.
    ASSERT_TRUE(moveToExercise(catalogue, "squat"));
    EXPECT_EQ(catalogue.field("MaxW").toDouble(), 999);
    ASSERT_TRUE(moveToExercise(catalogue, "(FL)Push up"));
    EXPECT_EQ(catalogue.field("MaxW").toDouble(), 999);
    EXPECT_FALSE(moveToExercise(catalogue, "Lunge"));
    // A name holding a quote and an OR clause matches no row, although both Squat and End exist.
    EXPECT_FALSE(moveToExercise(catalogue, "Squat' OR Tname = 'End"));
}

TEST(RecoveryLogValueTest, FieldsAreLoggedByTheirCurrentValue)
{
    const struct {
        basic::Variant field;
        std::optional<std::string> text;
    } cases[] = {
        {basic::Variant::null(), std::nullopt},
        {basic::Variant(), std::nullopt},
        {basic::Variant(std::int16_t{5}), " 5"},
        {basic::Variant(-1.0), "-1"},
        {basic::Variant(0.1f), " .1"},
        {basic::Variant("VG"), "VG"},
        {basic::Variant("0"), " 0"},
        {basic::Variant(true), "-1"},
    };
    // Null and empty give no text. Non-negative numbers gain a leading space and lose a leading
    // zero (0.1 gives " .1"). true logs as -1, and the numeric text "0" logs like a number while
    // "VG" stays as it is.
    for (const auto& c : cases)
        EXPECT_EQ(logValueText(logValueOf(c.field)), c.text);
}

} // namespace
} // namespace zuv::direction
