// Every text of the training-only run's screens can be read, judged on the
// rendered pixels: the warm-up, both guided workouts on a day of three
// exercises (the first with its history chart), the cool-down, and the main
// window around them; no caption runs into another, nor an option into the
// chart.
#include "platform/ui/screen_host.h"
#include "tests/support/readable_texts.h"
#include "tests/trainer/workout/training_run_fixture.h"
#include "trainer/workout/training_run.h"

#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace zuv::test {
namespace {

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

// Where a one-line caption's ink lies on the screen: its glyphs' tight
// bounds, placed where the label draws them.
QRect InkOf(QLabel* label, QWidget& screen)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QRect line = label->style()->itemTextRect(metrics, room, int(label->alignment()), true, label->text());
    const QRect ink = metrics.tightBoundingRect(label->text()).translated(line.left(), line.top() + metrics.ascent());
    return ink.translated(label->mapTo(&screen, QPoint(0, 0)));
}

// One line per two captions whose ink meets, so they read as one: the
// one-line plain captions of the screen, each pair once.
std::string CaptionsRunningIntoEachOther(QWidget& screen, const QString& screenName)
{
    QList<QLabel*> captions;
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&screen) && !label->text().trimmed().isEmpty() && label->pixmap().isNull() &&
            !label->wordWrap() && !label->text().contains(QChar('\n')) && !Qt::mightBeRichText(label->text()))
            captions << label;
    }
    QStringList faults;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        for (qsizetype j = i + 1; j < captions.size(); ++j) {
            if (InkOf(captions[i], screen).intersects(InkOf(captions[j], screen)))
                faults << QStringLiteral("%1: %2 \"%3\" runs into %4 \"%5\"")
                              .arg(screenName, captions[i]->objectName(), captions[i]->text(),
                                   captions[j]->objectName(), captions[j]->text());
        }
    }
    return faults.isEmpty() ? std::string() : faults.join(QChar('\n')).toStdString() + "\n";
}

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
        addHistoryDay(basic::DateSerial(2026, 3, 2), "(FL)Push-up", " 25/30");
        addHistoryDay(basic::DateSerial(2026, 3, 4), "(FL)Push-up", " 28/Y");
    } else {
        setWorkList({{1, "Bench Press(standard)", 82.5f, "Pyramid"},
                     {2, "Incline Bench Press", 62.5f, "Straight"},
                     {4, "Dumbbell Bench Press", 24, "Drop"}});
        addHistoryDay(basic::DateSerial(2026, 3, 7), "Bench Press(standard)", " 80/Pyramid");
        addHistoryDay(basic::DateSerial(2026, 3, 9), "Bench Press(standard)", " 82.5/Pyramid");
    }
    startRun(floorly);
    expectReadable(workout::kWarmUpScreen);
    intoWorkout();
    const QString workoutScreen = floorly ? workout::kFloorlyWorkoutScreen : workout::kGymWorkoutScreen;
    expectReadable(workoutScreen);
    // The exercise with history, its chart chosen: the chart keeps clear of
    // the options and the counter's captions of each other.
    auto* graph = screen(workoutScreen)->control<QRadioButton>(QStringLiteral("Option1"), 1);
    ASSERT_TRUE(graph->isEnabled());
    graph->click();
    expectReadable(workoutScreen);
    EXPECT_EQ(OptionsTouchingOthers(*screen(workoutScreen), workoutScreen), "");
    EXPECT_EQ(CaptionsRunningIntoEachOther(*screen(workoutScreen), workoutScreen), "");
    program->host().load(workout::kCoolDownScreen);
    expectReadable(workout::kCoolDownScreen);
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
