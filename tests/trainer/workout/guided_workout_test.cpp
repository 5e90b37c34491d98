// The two guided workouts on their own: the counter and the navigator keep
// to the day's exercises, the gym screen's warm-up weight and 1RM, the
// Floorly screen's repetition memory and way-of-load mark, and what each
// stores in the work list of temp.mdb.
#include "platform/ui/chart.h"
#include "platform/ui/screen_host.h"
#include "tests/support/event_bound.h"
#include "tests/support/readable_texts.h"
#include "tests/support/shown_text.h"
#include "tests/trainer/workout/training_run_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

namespace zuv::test {
namespace {

using basic::DateSerial;

const QString kGym = QStringLiteral("ShowWorkout3");
const QString kFloorly = QStringLiteral("ShowWorkoutFloorly");

class GymWorkoutTest : public TrainingRunFixture {
protected:
    void open(const std::vector<WorkRow>& rows)
    {
        setWorkList(rows);
        startRun(false);
        intoWorkout();
        ASSERT_TRUE(program->host().isLoaded(kGym));
    }
    QString shown(const char* name) const { return caption(kGym, QString::fromUtf8(name)); }
    void next() { click(kGym, QStringLiteral("cmdNext")); }
    void previous() { click(kGym, QStringLiteral("Command1")); }
};

TEST_F(GymWorkoutTest, TheCounterAndTheNavigatorKeepToTheDaysExercises)
{
    open({{1, "Bench Press(standard)", 100, "Straight"},
          {2, "Incline Bench Press", 80, "Straight"},
          {4, "Dumbbell Bench Press", 40, "Straight"}});
    ui::DataControl* arrows = navigator(kGym);
    EXPECT_EQ(arrows->caption(), "      Next>");
    struct Step {
        bool (ui::DataControl::*move)();
        const char* counter;
        const char* name;
    };
    const Step steps[] = {{&ui::DataControl::movePrevious, "1", "Bench Press(standard)"},
                          {&ui::DataControl::moveLast, "3", "Dumbbell Bench Press"},
                          {&ui::DataControl::moveNext, "3", "Dumbbell Bench Press"},
                          {&ui::DataControl::movePrevious, "2", "Incline Bench Press"},
                          {&ui::DataControl::moveFirst, "1", "Bench Press(standard)"}};
    for (const Step& step : steps) {
        (arrows->*step.move)();
        settle();
        EXPECT_EQ(shown("lblUp(0)"), step.counter);
        EXPECT_EQ(shown("lblName"), step.name);
    }
    next();
    previous();
    EXPECT_EQ(shown("lblUp(0)"), "1");
    EXPECT_EQ(button(kGym, "Command1")->text(), "Prev. Ex.");
}

TEST_F(GymWorkoutTest, AOneExerciseDayAsksAtOnceEitherWay)
{
    open({{1, "Bench Press(standard)", 100, "Straight"}});
    EXPECT_EQ(shown("lblUp(1)"), "1");
    scripted.messages.answerNo();
    next();
    EXPECT_EQ(messages().back(), "Have you finished weight-training?");
    scripted.messages.answerNo();
    previous();
    EXPECT_EQ(messages().back(), "Going back to Warm-up stretch?");
    EXPECT_EQ(shown("lblUp(0)"), "1");
}

TEST_F(GymWorkoutTest, TheExpectedMaximumIsShownCutAndGivesTheWarmUpWeightInTheSetsUnit)
{
    open({{1, "Bench Press(standard)", 80.46f, "Straight"},
          {2, "Incline Bench Press", 62.5f, "Straight"},
          {3, "Squat", 57, "Straight", "lb(pound)"}});
    struct Shown {
        const char* maximum;
        const char* unit;
        const char* warmUp;
    };
    // The 1RM stays in kilograms; the warm-up stands in the sets' column, in
    // its unit: 57 kg is 126.7 lb, so 63 lb and not the 28 of kilograms.
    const Shown exercises[] = {
        {"80.4", "kg(kilogram)", "40"}, {"62.5", "kg(kilogram)", "31"}, {"57", "lb(pound)", "63"}};
    for (const Shown& exercise : exercises) {
        SCOPED_TRACE(exercise.maximum);
        if (&exercise != exercises)
            next();
        EXPECT_EQ(shown("lblMaxAim"), exercise.maximum);
        EXPECT_EQ(shown("lblMeasure(2)"), exercise.unit);
        EXPECT_EQ(shown("lblWarmUp"), exercise.warmUp);
    }
}

// The expected maximum is shown cut, but the day's figure stays as the
// direction wrote it: the feedback page and the re-print prescribe from it
// after the workout, and must give the sets the workout showed.
TEST_F(GymWorkoutTest, SteppingThroughTheDayLeavesEveryExpectedMaximumAsStored)
{
    const std::vector<WorkRow> day = {{1, "Bench Press(standard)", 25.65f, "Pyramid"},
                                      {2, "Incline Bench Press", 19.95f, "Straight"},
                                      {3, "Squat", 80.46f, "Drop", "lb(pound)"}};
    open(day);
    const std::vector<QString> captions = {"25.6", "19.9", "80.4"};
    for (std::size_t i = 0; i < day.size(); ++i) {
        if (i > 0)
            next();
        EXPECT_EQ(shown("lblMaxAim"), captions[i]);
    }
    previous();
    previous();
    next();
    program->host().unload(kGym);
    for (std::size_t i = 0; i < day.size(); ++i) {
        SCOPED_TRACE(day[i].name);
        EXPECT_EQ(float(workField(int(i), "Weight").toDouble()), day[i].weight);
    }
}

TEST_F(GymWorkoutTest, EnteredSetsGiveTheActualMaximumAndAreStoredWithTheExercise)
{
    open({{1, "Bench Press(standard)", 100, "Straight"}, {2, "Incline Bench Press", 80, "Straight"}});
    // The prescription of the guided workout starts from the bar's weight.
    EXPECT_EQ(shown("lblSet1Out"), QString::fromStdString(workField(0, "S1").toString()));
    EXPECT_NE(shown("lblRep1Out"), "0");
    EXPECT_EQ(shown("lblMeasure(2)"), "kg(kilogram)");

    // Entered exactly as prescribed: the expected maximum counts.
    type(kGym, "txtSet1In", shown("lblSet1Out"));
    type(kGym, "txtRep1In", shown("lblRep1Out"));
    EXPECT_EQ(shown("lblMaxResult"), shown("lblMaxAim"));

    type(kGym, "txtSet1In", "72.5");
    type(kGym, "txtRep1In", "8");
    const QString actual = shown("lblMaxResult");
    EXPECT_NE(actual, shown("lblMaxAim"));
    EXPECT_GT(actual.toDouble(), 72.5);

    next();
    EXPECT_FLOAT_EQ(float(workField(0, "Sin1").toDouble()), 72.5f);
    EXPECT_EQ(workField(0, "Rin1").toDouble(), 8);
    EXPECT_FLOAT_EQ(float(workField(0, "MaxWResult").toDouble()), actual.toFloat());
    previous();
    EXPECT_EQ(box(kGym, "txtSet1In")->text(), "72.5");
    EXPECT_EQ(shown("lblMaxResult"), actual);
}

TEST_F(GymWorkoutTest, WeightBoxesTakeOnePointNeverFirstAndRepetitionBoxesDigitsOnly)
{
    open({{1, "Bench Press(standard)", 100, "Straight"}});
    type(kGym, "txtSet2In", ".7");
    EXPECT_EQ(box(kGym, "txtSet2In")->text(), "") << "a point first takes the digits after it along, never 7";
    type(kGym, "txtSet2In", "7a2.5.5");
    EXPECT_EQ(box(kGym, "txtSet2In")->text(), "72.5");
    type(kGym, "txtRep3In", "1x0.");
    EXPECT_EQ(box(kGym, "txtRep3In")->text(), "10");
}

// The weight boxes take six characters; all six show, the first as well,
// where a narrower box scrolls it out of sight.
TEST_F(GymWorkoutTest, ASixDigitWeightShowsWholeInItsBox)
{
    open({{1, "Bench Press(standard)", 100, "Straight"}});
    for (const char* name : {"txtSet1In", "txtSet2In", "txtSet3In"}) {
        type(kGym, name, QStringLiteral("123456"));
        QLineEdit* weight = box(kGym, name);
        ASSERT_EQ(weight->text(), "123456");
        EXPECT_TRUE(ShowsWhole(*weight)) << name;
    }
}

TEST_F(GymWorkoutTest, AnExerciseWithHistoryOffersItsChartAndOneWithoutKeepsTheMotion)
{
    addHistoryDay(DateSerial(2026, 3, 7), "Bench Press(standard)", " 60/Straight");
    addHistoryDay(DateSerial(2026, 3, 9), "Bench Press(standard)", " 62.5/Straight");
    open({{1, "Bench Press(standard)", 100, "Straight"}, {2, "Incline Bench Press", 80, "Straight"}});
    auto* graph = screen(kGym)->control<QRadioButton>(QStringLiteral("Option1"), 1);
    auto* chart = screen(kGym)->control<ui::Chart>(QStringLiteral("MSChart1"));
    EXPECT_TRUE(graph->isEnabled());
    EXPECT_EQ(chart->rowCount(), 2);
    EXPECT_EQ(chart->rowLabel(2), "3/9");
    graph->click();
    EXPECT_FALSE(chart->isHidden());
    EXPECT_TRUE(screen(kGym)->control<QWidget>(QStringLiteral("brwWebBrowser"))->isHidden());

    next();
    EXPECT_FALSE(graph->isEnabled());
    EXPECT_TRUE(chart->isHidden());
}

// A base weight no apparatus has ("15".Tool) keeps the workout closed with
// a box that names its row, table, field and file: never a bare "Overflow",
// nor the weight step, whose value is sound, and no sets counted from it.
class DamagedBaseWeight : public GymWorkoutTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedBaseWeight, IsNamedWhereItLiesAndTheWarmUpStays)
{
    temp().execute(std::string("UPDATE \"15\" SET \"Tool\" = '") + GetParam() +
                   "' WHERE \"Tname\" = 'Bench Press(standard)'");
    setWorkList({{1, "Bench Press(standard)", 100, "Straight"}, {2, "Incline Bench Press", 80, "Straight"}});
    startRun(false);
    intoWorkout();
    EXPECT_EQ(loaded(), QStringList({"frmParent", "frmRStretch"}));
    EXPECT_EQ(messages().back().toStdString(),
              std::string("The next screen could not be opened.\n\nThe first row of table \"15\" holds \"") +
                  GetParam() +
                  "\" in its field \"Tool\", where a number from 0 to 9999999 belongs. Please correct it in temp.mdb "
                  "with a database tool, then try again.");
    EXPECT_EQ(workField(0, "Snum").toDouble(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedBaseWeight, ::testing::Values("1e999", "1e300", "-20"), [](const auto& info) {
    const std::string stored = info.param;
    return stored == "1e999"   ? std::string("BeyondAnyNumber")
           : stored == "1e300" ? std::string("BeyondAnyLoad")
                               : std::string("BelowNothing");
});

// A planned load the day's selection never writes ("11".Weight: a text,
// nothing, one below 0, one beyond any load, even beyond what the field's
// type holds) keeps the workout closed with one box, by the field's one
// rule: its row, table, field, value and file, and what to do. It is never
// told first by the exercise's name alone, nor by the field's type.
struct DamagedPlannedLoad {
    const char* name;
    const char* stored; // as SQL writes it
    const char* held;   // as the box names it
};

void PrintTo(const DamagedPlannedLoad& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedPlannedLoadInTheWorkout : public GymWorkoutTest,
                                       public ::testing::WithParamInterface<DamagedPlannedLoad> {};

TEST_P(DamagedPlannedLoadInTheWorkout, IsOneBoxWithItsRowFieldValueAndFile)
{
    const DamagedPlannedLoad& c = GetParam();
    setWorkList({{1, "Squat", 100, "Straight"}, {2, "Incline Bench Press", 80, "Straight"}});
    temp().execute(std::string(R"(UPDATE "11" SET "Weight" = )") + c.stored + R"( WHERE "ID" = 1)");
    startRun(false);
    intoWorkout();
    EXPECT_EQ(loaded(), QStringList({"frmParent", "frmRStretch"}));
    const std::vector<QString> boxes = messages();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(std::vector<QString>(boxes.begin() + 1, boxes.end()),
              std::vector<QString>{QString::fromStdString(
                  std::string("The next screen could not be opened.\n\nThe first row of table \"11\" holds ") + c.held +
                  " in its field \"Weight\", where a number from 0 to 9999999 belongs. Please correct it in "
                  "temp.mdb with a database tool, then try again.")})
        << "after the stretch question, one box";
    EXPECT_EQ(workField(1, "Snum").toDouble(), 0) << "no set counted";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPlannedLoadInTheWorkout,
                         ::testing::Values(DamagedPlannedLoad{"BeyondTheFieldsType", "1e39", "\"1E+39\""},
                                           DamagedPlannedLoad{"BeyondAnyLoad", "20000000", "\"2E+07\""},
                                           DamagedPlannedLoad{"Text", "'heavy'", "\"heavy\""},
                                           DamagedPlannedLoad{"Nothing", "NULL", "nothing"},
                                           DamagedPlannedLoad{"BelowNothing", "-5", "\"-5\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A count the work list holds with more digits than its box takes reads
// whole in the guided workout, from its start with the whole count as the
// tip where it is wider than the box, and stays as stored when the user
// moves on:
// a feedback's tick stores a home prescription of 125 where the second set
// takes two typed characters, the handheld a gym count of 150 where each
// set takes two. The boxes' lengths hold typing only.
struct StoredEntry {
    const char* name;
    bool floorly;
    const char* box;
    const char* field;
    int16_t count;
};

void PrintTo(const StoredEntry& c, std::ostream* os)
{
    *os << c.name;
}

class StoredEntryInTheWorkout : public TrainingRunFixture, public ::testing::WithParamInterface<StoredEntry> {};

TEST_P(StoredEntryInTheWorkout, ShowsWholeAndStaysAsStored)
{
    const StoredEntry& c = GetParam();
    if (c.floorly)
        setWorkList({{90, "(FL)Push-up", 150, "30"}, {91, "(FL)Wide Push-up", 10, "10"}});
    else
        setWorkList({{1, "Bench Press(standard)", 100, "Straight"}, {2, "Incline Bench Press", 80, "Straight"}});
    {
        db::Database db = temp();
        db::Recordset list = db.openRecordset("11");
        list.moveFirst();
        list.edit();
        list.setField(c.field, c.count);
        list.update();
    }
    startRun(c.floorly);
    intoWorkout();
    const QString screenName = c.floorly ? kFloorly : kGym;
    ASSERT_TRUE(program->host().isLoaded(screenName));
    QLineEdit* entry = box(screenName, QString::fromUtf8(c.box));
    EXPECT_EQ(entry->text(), QString::number(c.count));
    EXPECT_TRUE(ReadsWhole(*entry));
    click(screenName, QStringLiteral("cmdNext"));
    EXPECT_EQ(workField(0, c.field).toDouble(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Boxes, StoredEntryInTheWorkout,
                         ::testing::Values(StoredEntry{"HomeFirstSet", true, "txtRep1In", "Rin1", 1500},
                                           StoredEntry{"HomeSecondSet", true, "txtRep2In", "Rin2", 125},
                                           StoredEntry{"GymFirstSet", false, "txtRep1In", "Rin1", 150},
                                           StoredEntry{"GymThirdSet", false, "txtRep3In", "Rin3", 150},
                                           StoredEntry{"HomeFirstSetLongest", true, "txtRep1In", "Rin1", 32767},
                                           StoredEntry{"GymFirstSetLongest", false, "txtRep1In", "Rin1", 32767}),
                         [](const auto& info) { return std::string(info.param.name); });

class FloorlyWorkoutTest : public TrainingRunFixture {
protected:
    void open(const std::vector<WorkRow>& rows)
    {
        setWorkList(rows);
        startRun(true);
        intoWorkout();
        ASSERT_TRUE(program->host().isLoaded(kFloorly));
    }
    QString shown(const char* name) const { return caption(kFloorly, QString::fromUtf8(name)); }
    QString entry(const char* name) const { return box(kFloorly, QString::fromUtf8(name))->text(); }
    void next() { click(kFloorly, QStringLiteral("cmdNext")); }
    void previous() { click(kFloorly, QStringLiteral("Command1")); }
    QCheckBox* checkUp() const { return screen(kFloorly)->control<QCheckBox>(QStringLiteral("CheckUp")); }

    const std::vector<WorkRow> day_ = {
        {90, "(FL)Push-up", 10, "30"}, {91, "(FL)Wide Push-up", 10, "10"}, {92, "(FL)Decline Push-up", 8, "30"}};
};

TEST_F(FloorlyWorkoutTest, TypedRepetitionsAreKeptForTheRunAndStoredWithTheExercise)
{
    open(day_);
    EXPECT_EQ(shown("lblUp(1)"), "3");
    EXPECT_EQ(shown("lblRep1Out"), "10");
    type(kFloorly, "txtRep1In", "12");
    type(kFloorly, "txtRep2In", "9");
    EXPECT_EQ(shown("lblMaxResult"), "12.9");
    next();
    type(kFloorly, "txtRep1In", "6");
    previous();
    EXPECT_EQ(entry("txtRep1In"), "12");
    EXPECT_EQ(entry("txtRep2In"), "9");
    EXPECT_EQ(workField(0, "Rin1").toDouble(), 12);
    EXPECT_EQ(workField(0, "Rin2").toDouble(), 9);
    EXPECT_FLOAT_EQ(float(workField(0, "MaxWResult").toDouble()), 12.9f);

    // Back to the warm-up and forward again: a new screen, the same entries.
    scripted.messages.answerYes();
    previous();
    intoWorkout();
    EXPECT_EQ(entry("txtRep1In"), "12");
    next();
    EXPECT_EQ(entry("txtRep1In"), "6");
}

TEST_F(FloorlyWorkoutTest, AWorkingLoadIsShownCutAndStaysAsStored)
{
    open({{90, "(FL)Push-up", 12.35f, "30"}, {91, "(FL)Wide Push-up", 10, "10"}});
    EXPECT_EQ(shown("lblMaxAim"), "12.3");
    next();
    previous();
    program->host().unload(kFloorly);
    EXPECT_EQ(float(workField(0, "Weight").toDouble()), 12.35f);
}

TEST_F(FloorlyWorkoutTest, AnExerciseNotShownYetInTheRunKeepsWhatTheWorkListHolds)
{
    setWorkList(day_);
    {
        db::Database db = temp();
        db::Recordset list = db.openRecordset("11");
        list.moveFirst();
        list.moveNext();
        list.edit();
        list.setField("Rin1", int16_t{7});
        list.update();
    }
    startRun(true);
    intoWorkout();
    next();
    EXPECT_EQ(entry("txtRep1In"), "7");
    next();
    EXPECT_EQ(workField(1, "Rin1").toDouble(), 7);
}

TEST_F(FloorlyWorkoutTest, TheWayOfLoadMarkIsWrittenIntoTheExerciseShownWhenTicked)
{
    open(day_);
    auto* wayOfLoad = box(kFloorly, "txtWhatWeight");
    EXPECT_FALSE(wayOfLoad->isEnabled());
    EXPECT_EQ(wayOfLoad->text(), "bare floor");
    checkUp()->click();
    EXPECT_TRUE(wayOfLoad->isEnabled());
    EXPECT_FALSE(screen(kFloorly)->control<QLabel>(QStringLiteral("Label3(6)"))->isHidden());
    type(kFloorly, "txtWhatWeight", "5lb stone in knapsack");
    type(kFloorly, "txtRep1In", "12");
    type(kFloorly, "txtRep2In", "9");
    // Marked as a change of load: set 1 alone counts.
    EXPECT_EQ(shown("lblMaxResult"), "12");
    next();
    EXPECT_EQ(workField(0, "Tmethod").toString(), "Y");
    EXPECT_EQ(workField(0, "Explanation").toString(), "5lb stone in knapsack");
    EXPECT_TRUE(checkUp()->isChecked());

    checkUp()->click();
    EXPECT_FALSE(wayOfLoad->isEnabled());
    next();
    EXPECT_EQ(workField(1, "Tmethod").toString(), "N");
    EXPECT_EQ(workField(2, "Tmethod").toString(), "30");
}

// A way of load longer than its one-line box reads from its start, and
// whole as the box's tip, also for the exercises shown after the first; the
// box is off, and its text still stands out.
TEST_F(FloorlyWorkoutTest, ALongWayOfLoadReadsFromItsStartAndWholeAsTheTip)
{
    const std::string longer = "Arms straight in the push-up position; let the chest sink between the shoulder "
                               "blades, then push the floor away.";
    setWorkList(day_);
    {
        db::Database db = temp();
        db::Recordset list = db.openRecordset("11");
        for (int row = 0; row < 2; ++row) {
            list.edit();
            list.setField("Explanation", longer);
            list.update();
            list.moveNext();
        }
    }
    startRun(true);
    intoWorkout();
    for (int exercise = 0; exercise < 2; ++exercise) {
        auto* wayOfLoad = box(kFloorly, "txtWhatWeight");
        ASSERT_EQ(wayOfLoad->text().toStdString(), longer);
        EXPECT_EQ(wayOfLoad->cursorPosition(), 0) << exercise;
        EXPECT_EQ(wayOfLoad->toolTip().toStdString(), longer) << exercise;
        // Off, as it is until the load is changed, and still readable.
        ASSERT_FALSE(wayOfLoad->isEnabled());
        const QImage drawn = wayOfLoad->grab().toImage();
        EXPECT_GE(zuv::test::ReadInk(drawn, drawn.rect().adjusted(3, 3, -3, -3)).ratio(), 4.5) << exercise;
        next();
    }
}

TEST_F(FloorlyWorkoutTest, ThirtyRepetitionsBringTheAdviceAndTheLoadChangesAreCounted)
{
    addHistoryDay(DateSerial(2026, 3, 2), "(FL)Push-up", " 25/30");
    addHistoryDay(DateSerial(2026, 3, 4), "(FL)Push-up", " 28/Y");
    addHistoryDay(DateSerial(2026, 3, 6), "(FL)Push-up", " 29/Y");
    addHistoryDay(DateSerial(2026, 3, 8), "(FL)Push-up", " 31/30");
    open(day_);
    EXPECT_EQ(shown("lblUpHist"), "You've changed the load 2 times so far for this exercise");
    EXPECT_FALSE(screen(kFloorly)->control<QLabel>(QStringLiteral("lblUpHist"))->isHidden());
    EXPECT_EQ(screen(kFloorly)->control<ui::Chart>(QStringLiteral("MSChart1"))->rowCount(), 2);

    const std::size_t before = messages().size();
    type(kFloorly, "txtRep1In", "30");
    EXPECT_EQ(messages().size(), before + 1);
    EXPECT_EQ(messages().back(),
              "Please adjust weight(way of load) in order the reps to be under 30 reps for better muscular "
              "development.");
    EXPECT_EQ(shown("lblMaxResult"), "30");
    next();
    EXPECT_TRUE(screen(kFloorly)->control<QLabel>(QStringLiteral("lblUpHist"))->isHidden());
}

// With set 1 at 30, each digit typed into set 2 brings the advice box; the
// focus coming back as it closes leaves the digits typed before it.
TEST_F(FloorlyWorkoutTest, TheAdviceBoxBetweenTwoTypedDigitsKeepsBoth)
{
    open(day_);
    QWidget* window = screen(kFloorly)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, kEventBoundMs));
    QLineEdit* set1 = box(kFloorly, "txtRep1In");
    QLineEdit* set2 = box(kFloorly, "txtRep2In");
    QTest::mouseClick(set1, Qt::LeftButton, {}, set1->rect().center());
    settle();
    QTest::keyClicks(set1, "30");
    QTest::keyClick(set1, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), set2);
    ASSERT_EQ(set1->text(), "30");

    const std::size_t before = messages().size();
    QTest::keyClicks(set2, "20");
    EXPECT_EQ(set2->text(), "20");
    EXPECT_EQ(messages().size(), before + 2) << "the advice at each digit";
    EXPECT_EQ(shown("lblMaxResult"), "32");
}

// Whether any of the box's ink (its dark digits) lies on its frame's left
// or right line, or beyond it.
bool InkOnTheFrame(QLineEdit& entry)
{
    const QImage drawn = entry.grab().toImage();
    const int frame = entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &entry);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (x > frame && x < drawn.width() - 1 - frame)
                continue;
            if (qGray(drawn.pixel(x, y)) < 64)
                return true;
        }
    }
    return false;
}

// The first set takes three digits: a count of 150, typed or shown again,
// sits inside the box's frame in the set numbers' face, whole.
TEST_F(FloorlyWorkoutTest, AThreeDigitCountSitsInsideTheFirstSetsFrame)
{
    open(day_);
    QLineEdit* set1 = box(kFloorly, "txtRep1In");
    type(kFloorly, "txtRep1In", "150");
    ASSERT_EQ(set1->text(), "150");
    EXPECT_TRUE(ShowsWhole(*set1));
    EXPECT_FALSE(InkOnTheFrame(*set1)) << "typed";
    next();
    previous();
    ASSERT_EQ(set1->text(), "150");
    EXPECT_FALSE(InkOnTheFrame(*set1)) << "shown again";
}

} // namespace
} // namespace zuv::test
