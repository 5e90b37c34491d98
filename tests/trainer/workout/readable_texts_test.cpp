// Every text of the training-only run's screens can be read, judged on the
// rendered pixels: the warm-up, both guided workouts on a day of three
// exercises, the cool-down, and the main window around them.
#include "platform/ui/screen_host.h"
#include "tests/support/readable_texts.h"
#include "tests/trainer/workout/training_run_fixture.h"
#include "trainer/workout/training_run.h"

namespace zuv::test {
namespace {

class TrainingRunTexts : public TrainingRunFixture, public ::testing::WithParamInterface<bool> {
protected:
    void expectReadable(const QString& name)
    {
        EXPECT_EQ(UnreadableTexts(*screen(name), name), "");
        ShowAtDeskSize(*mainWindow());
        EXPECT_EQ(UnreadableTexts(*mainWindow(), QStringLiteral("frmParent with ") + name), "");
    }
};

TEST_P(TrainingRunTexts, EveryScreenOfTheRun)
{
    const bool floorly = GetParam();
    if (floorly) {
        setWorkList(
            {{90, "(FL)Push-up", 10, "30"}, {91, "(FL)Wide Push-up", 10, "10"}, {92, "(FL)Decline Push-up", 8, "30"}});
        addHistoryDay(basic::DateSerial(2026, 3, 4), "(FL)Push-up", " 28/Y");
    } else {
        setWorkList({{1, "Bench Press(standard)", 82.5f, "Pyramid"},
                     {2, "Incline Bench Press", 62.5f, "Straight"},
                     {4, "Dumbbell Bench Press", 24, "Drop"}});
        addHistoryDay(basic::DateSerial(2026, 3, 9), "Bench Press(standard)", " 82.5/Pyramid");
    }
    startRun(floorly);
    expectReadable(workout::kWarmUpScreen);
    intoWorkout();
    const QString workoutScreen = floorly ? workout::kFloorlyWorkoutScreen : workout::kGymWorkoutScreen;
    expectReadable(workoutScreen);
    program->host().load(workout::kCoolDownScreen);
    expectReadable(workout::kCoolDownScreen);
}

INSTANTIATE_TEST_SUITE_P(GymAndFloorly, TrainingRunTexts, ::testing::Bool());

} // namespace
} // namespace zuv::test
