// The guided workouts' rules without widgets: the counter never leaves the
// day's exercises, the gym workout prescribes the sheet's sets, the shown
// values are cut as the user sees them, and the repetition memory keeps what
// was typed, also for IDs beyond the old table.
#include "trainer/workout/workout_rules.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/installation_folder.h"
#include "tests/trainer/records/recorded_notices.h"
#include "trainer/records/training_tables.h"
#include "trainer/sheets/gym_sheet.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zuv::workout {
namespace {

TEST(WorkoutRulesTest, TheCounterNamesAnExerciseOfTheDayAfterEveryMove)
{
    struct Case {
        NavigatorMove move;
        int from;
        int expected;
    };
    const Case cases[] = {
        {NavigatorMove::Next, 0, 1},     {NavigatorMove::Next, 4, 4},  {NavigatorMove::Previous, 3, 2},
        {NavigatorMove::Previous, 0, 0}, {NavigatorMove::First, 3, 0}, {NavigatorMove::Last, 1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PositionAfterMove(c.move, c.from, 5), c.expected) << int(c.move) << " from " << c.from;
    EXPECT_EQ(PositionAfterMove(NavigatorMove::Last, 0, 1), 0);
}

TEST(WorkoutRulesTest, ADayWithoutTrainingOrWithoutRowsGivesNoWorkout)
{
    EXPECT_TRUE(IsRestDay(1, "NoTrain"));
    EXPECT_TRUE(IsRestDay(0, ""));
    EXPECT_FALSE(IsRestDay(3, "Squat"));
}

// One exercise of the day as the direction run writes it, on an apparatus
// of the shipped catalogue with its bar ("Tool") and a weight step.
struct SameSetsCase {
    const char* what;
    const char* exercise;
    double stepKg;
    const char* unit;
    float maximumKg;
    const char* method;
};

// The gym sheet (with its copy for the handheld and the feedback page, which
// shows the sheet's sets) and the guided workout, each by its own
// prescription over a fresh installation's work list.
class SheetAndGuidedWorkout : public testing::Test {
protected:
    using Sets = std::vector<double>;

    void setDay(const SameSetsCase& c)
    {
        db::Database d = database();
        db::Recordset catalogue = d.openRecordset("15");
        catalogue.findFirst("[Tname] = '" + std::string(c.exercise) + "'");
        ASSERT_FALSE(catalogue.noMatch()) << c.exercise;
        catalogue.edit();
        catalogue.setField("MiniWmeasure", c.stepKg);
        catalogue.update();
        for (const char* table : {"11", "111"})
            d.execute("DELETE FROM \"" + std::string(table) + "\"");
        db::Recordset list = d.openRecordset("11");
        list.addNew();
        list.setField("Tname", c.exercise);
        list.setField("Weight", c.maximumKg);
        list.setField("MeasureW", c.unit);
        list.setField("Tmethod", c.method);
        list.update();
        db::Recordset handheld = d.openRecordset("111");
        handheld.addNew();
        handheld.setField("TName", c.exercise);
        handheld.update();
    }

    Sets sheetSets()
    {
        db::Database d = database();
        training::test::RecordedNotices notices;
        EXPECT_TRUE(sheets::PrescribeGymSheet(d, notices));
        EXPECT_TRUE(notices.notPrescribed.empty());
        return setsOf(d, "11");
    }

    Sets guidedSets()
    {
        db::Database d = database();
        training::test::RecordedNotices notices;
        db::Recordset repetitionRows = d.openRecordset("14");
        PrescribeGuidedGymWorkout(d, training::readRepetitionTable(repetitionRows), notices);
        EXPECT_TRUE(notices.notPrescribed.empty());
        EXPECT_EQ(notices.counts, std::vector<int>{1});
        return setsOf(d, "11");
    }

    Sets handheldSets() { return setsOf(database(), "111"); }

    float barInRowUnit(const SameSetsCase& c)
    {
        db::Database d = database();
        db::Recordset catalogue = d.openRecordset("15");
        catalogue.findFirst("[Tname] = '" + std::string(c.exercise) + "'");
        return training::kilogramsInRowUnit(training::toolBaseWeight(catalogue), c.unit);
    }

private:
    db::Database database() { return db::Database::open(folder.file("temp.mdb")); }

    static Sets setsOf(db::Database d, const char* table)
    {
        db::Recordset rows = d.openRecordset(table);
        rows.moveFirst();
        Sets sets;
        for (const char* field : {"S1", "S2", "S3", "R1", "R2", "R3"})
            sets.push_back(rows.field(field).toDouble());
        return sets;
    }

    test::InstallationFolder folder;
};

// Below, at and above the bar, in kilograms and in pounds: the guided
// workout gives the sheet's sets, none heavier than the expected maximum.
TEST_F(SheetAndGuidedWorkout, EveryScreenGivesTheSameSetsBelowAtAndAboveTheBar)
{
    const SameSetsCase cases[] = {
        {"kg curl below the bar", "Barbell Curl", 1, "kg(kilogram)", 17.5f, "Pyramid"},
        {"kg curl below the bar, 2.5 kg step", "Barbell Curl", 2.5, "kg(kilogram)", 17.5f, "Straight"},
        {"kg press at the bar", "Bench Press(standard)", 1, "kg(kilogram)", 25, "RestAndPose"},
        {"kg drop set across the bar", "Squat", 1, "kg(kilogram)", 40, "Drop"},
        {"kg press above the bar", "Bench Press(standard)", 2.5, "kg(kilogram)", 100, "Straight"},
        {"EZ bar below its 10 kg", "EZ-Bar Curl", 1, "kg(kilogram)", 12.3f, "Straight"},
        {"lb curl below the bar", "Barbell Curl", 0.45, "lb(pound)", 17.5f, "Straight"},
        {"lb incline press across the bar", "Incline Bench Press", 0.45, "lb(pound)", 29.25f, "Pyramid"},
        {"lb press at the bar", "Bench Press(standard)", 0.45, "lb(pound)", 25.3125f, "RestAndPose"},
        {"lb drop set across the bar", "Bench Press(standard)", 0.45, "lb(pound)", 45, "Drop"},
        {"lb press above the bar", "Bench Press(standard)", 0.45, "lb(pound)", 57, "Straight"},
        {"lb press, 2.5 lb step", "Bench Press(standard)", 1.125, "lb(pound)", 52.3f, "Pyramid"},
        {"lb EZ bar below its 23 lb", "EZ-Bar Curl", 0.45, "lb(pound)", 12.3f, "Pyramid"},
    };
    bool below = false;
    bool at = false;
    bool above = false;
    for (const SameSetsCase& c : cases) {
        SCOPED_TRACE(c.what);
        setDay(c);
        const Sets sheet = sheetSets();
        EXPECT_EQ(handheldSets(), sheet);
        const Sets guided = guidedSets();
        EXPECT_EQ(guided, sheet);

        const float maximum = training::kilogramsInRowUnit(c.maximumKg, c.unit);
        const float bar = barInRowUnit(c);
        for (std::size_t set = 0; set < 3; ++set) {
            const double weight = guided[set];
            EXPECT_LE(weight, maximum) << "set " << set + 1;
            EXPECT_GT(weight, 0) << "set " << set + 1;
            below = below || weight < bar;
            at = at || weight == std::ceil(bar);
            above = above || weight > bar;
        }
    }
    EXPECT_TRUE(below && at && above);
}

TEST(WorkoutRulesTest, TheExpectedMaximumIsShownCutDownAndTheWarmUpIsHalfOfItInTheSetsUnit)
{
    // The stored Single 80.46 reads back as 80.4599990844727.
    EXPECT_EQ(ExpectedCaption(static_cast<double>(80.46f)), "80.4");
    EXPECT_EQ(ExpectedCaption(62.5), "62.5");

    struct Case {
        double shownKg;
        const char* unit;
        const char* warmUp;
    };
    const Case cases[] = {
        {80.4, "kg(kilogram)", "40"},
        {62.5, "kg(kilogram)", "31"},
        {62.5, "", "31"},
        // 57 kg is 126.7 lb: the warm-up is 63 lb, not the 28 of kilograms.
        {57, "lb(pound)", "63"},
        // 11.7 kg is 26 lb, though the division ends a hair below it: 13.
        {11.7, "lb(pound)", "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.shownKg));
        EXPECT_EQ(WarmUpWeightCaption(c.shownKg, c.unit), c.warmUp);
    }
}

TEST(WorkoutRulesTest, TheRepetitionMemoryKeepsTheLastTypedSetsOfEveryExerciseShown)
{
    trainer::RunState run;
    EXPECT_FALSE(RecallFloorlyReps(run, 90));
    RememberFloorlyReps(run, 90, "12", "9");
    RememberFloorlyReps(run, 161, "", "7");
    RememberFloorlyReps(run, 90, "13", "9");
    EXPECT_EQ(RecallFloorlyReps(run, 90), (FloorlyReps{13, 9}));
    EXPECT_EQ(RecallFloorlyReps(run, 161), (FloorlyReps{0, 7}));
}

} // namespace
} // namespace zuv::workout
