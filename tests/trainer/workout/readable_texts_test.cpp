// Every text of the training-only run's screens can be read, judged on the
// rendered pixels: the warm-up, both guided workouts on a day of three
// exercises, the cool-down, and the main window around them.
#include "platform/ui/screen_host.h"
#include "tests/support/readable_texts.h"
#include "tests/trainer/workout/training_run_fixture.h"
#include "trainer/workout/training_run.h"

#include <QRadioButton>
#include <QStyle>

namespace zuv::test {
namespace {

class TrainingRunTexts : public TrainingRunFixture, public ::testing::WithParamInterface<bool> {
protected:
    void expectReadable(const QString& name)
    {
        EXPECT_EQ(UnreadableTextsInWindow(*screen(name), *mainWindow(), name), "");
    }
};

TEST_P(TrainingRunTexts, EveryScreenOfTheRun)
{
    const bool floorly = GetParam();
    if (floorly) {
        setWorkList(
            {{90, "(FL)Push-up", 10, "30"}, {91, "(FL)Wide Push-up", 10, "10"}, {92, "(FL)Decline Push-up", 8, "30"}});
    } else {
        setWorkList({{1, "Bench Press(standard)", 82.5f, "Pyramid"},
                     {2, "Incline Bench Press", 62.5f, "Straight"},
                     {4, "Dumbbell Bench Press", 24, "Drop"}});
    }
    startRun(floorly);
    expectReadable(workout::kWarmUpScreen);
    intoWorkout();
    const QString workoutScreen = floorly ? workout::kFloorlyWorkoutScreen : workout::kGymWorkoutScreen;
    expectReadable(workoutScreen);
    program->host().load(workout::kCoolDownScreen);
    expectReadable(workout::kCoolDownScreen);
}

// The least room a caption leaves before the next control, so the two
// never read as one.
constexpr int kLeastGap = 6;

// One line per option whose text (its button and caption, as wide as the
// font draws it) reaches into another visible control of the screen or
// comes closer to it than the least gap.
std::string OptionsTouchingOthers(QWidget& screen, const QString& screenName)
{
    QStringList faults;
    for (QRadioButton* option : screen.findChildren<QRadioButton*>()) {
        if (!option->isVisibleTo(&screen))
            continue;
        const int indicator = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                              option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
        const QRect text(
            option->mapTo(&screen, QPoint(0, 0)),
            QSize(indicator + option->fontMetrics().horizontalAdvance(option->text()) + kLeastGap, option->height()));
        for (QWidget* other : screen.findChildren<QWidget*>()) {
            const QRect place(other->mapTo(&screen, QPoint(0, 0)), other->size());
            // The frames that hold the option are not its neighbours.
            if (other == option || !other->isVisibleTo(&screen) || other->isAncestorOf(option))
                continue;
            if (text.intersects(place))
                faults << QStringLiteral("%1: %2 \"%3\" runs into %4")
                              .arg(screenName, option->objectName(), option->text(), other->objectName());
        }
    }
    return faults.isEmpty() ? std::string() : faults.join(QChar('\n')).toStdString() + "\n";
}

// Each stretch's caption ends before the next column's button begins, on
// the warm-up and the cool-down alike.
class StretchColumns : public TrainingRunFixture {};

TEST_F(StretchColumns, EachCaptionKeepsClearOfTheNextColumn)
{
    setWorkList({{1, "Bench Press(standard)", 82.5f, "Pyramid"}});
    startRun(false);
    EXPECT_EQ(OptionsTouchingOthers(*screen(workout::kWarmUpScreen), workout::kWarmUpScreen), "");
    program->host().load(workout::kCoolDownScreen);
    EXPECT_EQ(OptionsTouchingOthers(*screen(workout::kCoolDownScreen), workout::kCoolDownScreen), "");
}

INSTANTIATE_TEST_SUITE_P(GymAndFloorly, TrainingRunTexts, ::testing::Bool());

} // namespace
} // namespace zuv::test
