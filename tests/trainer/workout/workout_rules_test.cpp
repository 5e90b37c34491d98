// The guided workouts' rules without widgets: the counter never leaves the
// day's exercises, the shown values are cut as the user sees them, and the
// repetition memory keeps what was typed, also for IDs beyond the old table.
#include "trainer/workout/workout_rules.h"

#include <gtest/gtest.h>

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
