// The training-only run from the start screen's training route to its end:
// warm-up stretches, the workout of the training place, cool-down
// stretches, and back to the launcher, with every way on and out.
#include "platform/ui/data_control.h"
#include "platform/ui/picture_view.h"
#include "platform/ui/screen_host.h"
#include "tests/support/faulty_vfs.h"
#include "tests/trainer/workout/training_run_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>

namespace zuv::test {
namespace {

const QString kWarmUp = QStringLiteral("frmRStretch");
const QString kCoolDown = QStringLiteral("frmRStretch2");
const QString kGym = QStringLiteral("ShowWorkout3");
const QString kFloorly = QStringLiteral("ShowWorkoutFloorly");

const std::vector<WorkRow> kGymDay = {{1, "Bench Press(standard)", 100, "Straight"},
                                      {2, "Incline Bench Press", 80, "Pyramid"},
                                      {4, "Dumbbell Bench Press", 40, "Drop"}};
const std::vector<WorkRow> kFloorlyDay = {
    {90, "(FL)Push-up", 12, "30"}, {91, "(FL)Wide Push-up", 10, "10"}, {92, "(FL)Decline Push-up", 8, "Pyramid"}};

class TrainingRunTest : public TrainingRunFixture {
protected:
    QRadioButton* stretch(int n) const
    {
        return screen(kWarmUp)->control<QRadioButton>(QStringLiteral("Option1"), n - 1);
    }
    int stretchRowId(const QString& s) const { return int(navigator(s)->recordset().field("ID").toDouble()); }
    // The gym workout, its database opened through the file layer a test
    // can make fail.
    void intoGymWorkoutOnAFaultyDisk()
    {
        installFaultyFileLayer(); // before the workout opens its database
        setWorkList(kGymDay);
        startRun(false);
        intoWorkout();
    }
};

TEST_F(TrainingRunTest, AGymDayIsWalkedFromTheFirstStretchToTheLauncher)
{
    setWorkList(kGymDay);
    startRun(false);
    ASSERT_EQ(loaded(), QStringList({"frmParent", "frmRStretch"}));
    EXPECT_EQ(mainWindow()->screenNumber(), "GoTR");
    EXPECT_TRUE(
        mainWindow()->instructionSentence().startsWith("Please keep stretched position for 20 seconds for each."));
    EXPECT_TRUE(stepIsYellow(1));
    EXPECT_TRUE(stretch(1)->isChecked());
    EXPECT_EQ(stretchRowId(kWarmUp), 1);

    stretch(10)->click();
    EXPECT_EQ(stretchRowId(kWarmUp), 10);
    EXPECT_TRUE(screen(kWarmUp)->control<ui::PictureView>(QStringLiteral("WebBrowser1"))->hasPicture());

    // Not every stretch done: a reminder, and the warm-up stays as it was.
    scripted.messages.answerNo();
    click(kWarmUp, QStringLiteral("cmdNext"));
    EXPECT_EQ(messages().back(), "Please do stretch to reduce risk of injury by weight-training.");
    EXPECT_EQ(scripted.messages.shown().at(0).text, "Have you done every stretch?");
    EXPECT_EQ(scripted.messages.shown().at(0).title, "Confirm");
    EXPECT_EQ(loaded(), QStringList({"frmParent", "frmRStretch"}));

    intoWorkout();
    ASSERT_EQ(loaded(), QStringList({"frmParent", "frmRStretch", "ShowWorkout3"}));
    EXPECT_TRUE(stepIsYellow(2));
    EXPECT_FALSE(stepIsYellow(1));
    EXPECT_FALSE(mainWindow()->toolbarButton(trainer::ToolbarButton::Print)->isEnabled());
    EXPECT_EQ(caption(kGym, "lblUp(0)"), "1");
    EXPECT_EQ(caption(kGym, "lblUp(1)"), "3");
    EXPECT_EQ(caption(kGym, "lblName"), "Bench Press(standard)");

    click(kGym, QStringLiteral("cmdNext"));
    click(kGym, QStringLiteral("cmdNext"));
    EXPECT_EQ(caption(kGym, "lblUp(0)"), "3");
    EXPECT_EQ(caption(kGym, "lblName"), "Dumbbell Bench Press");
    EXPECT_EQ(button(kGym, "cmdNext")->text(), "Next Ex.");
    EXPECT_EQ(button(kGym, "Command1")->text(), "Prev. Ex.");

    // The last exercise: Forward asks; No keeps it on screen.
    scripted.messages.answerNo();
    click(kGym, QStringLiteral("cmdNext"));
    EXPECT_EQ(messages().back(), "Have you finished weight-training?");
    EXPECT_EQ(button(kGym, "cmdNext")->text(), "Forward>>");
    EXPECT_EQ(caption(kGym, "lblUp(0)"), "3");

    scripted.messages.answerYes();
    click(kGym, QStringLiteral("cmdNext"));
    ASSERT_EQ(loaded(), QStringList({"frmParent", "frmRStretch", "frmRStretch2"}));
    EXPECT_TRUE(stepIsYellow(3));
    EXPECT_FALSE(mainWindow()->toolbarButton(trainer::ToolbarButton::Print)->isEnabled());
    screen(kCoolDown)->control<QRadioButton>(QStringLiteral("Option1"), 17)->click();
    EXPECT_EQ(stretchRowId(kCoolDown), 18);

    click(kCoolDown, QStringLiteral("cmdNext"));
    EXPECT_EQ(started(), std::vector<std::string>{"launcher.exe"});
    EXPECT_TRUE(ended());
    EXPECT_TRUE(loaded().isEmpty());
    // Nothing was copied: the day's working copy was never made.
    EXPECT_FALSE(std::filesystem::exists(folder.file("123.mdb")));
    EXPECT_EQ(workField(0, "Tname").toString(), "Bench Press(standard)");
}

// Between the stretch navigator's arrows stands which stretch of how many
// is shown, never the navigator's own name; the arrows choose the stretch
// they move to, as the options do.
TEST_F(TrainingRunTest, TheStretchNavigatorSaysWhichStretchItShowsAndItsArrowsChoose)
{
    setWorkList(kGymDay);
    startRun(false);
    ui::DataControl* data = navigator(kWarmUp);
    EXPECT_EQ(data->caption(), QStringLiteral("Stretch 1 of 18"));
    stretch(10)->click();
    EXPECT_EQ(data->caption(), QStringLiteral("Stretch 10 of 18"));
    const auto arrow = [data](const char* text) {
        for (QToolButton* button : data->findChildren<QToolButton*>()) {
            if (button->text() == QString::fromUtf8(text))
                return button;
        }
        return static_cast<QToolButton*>(nullptr);
    };
    arrow("▶")->click();
    EXPECT_TRUE(stretch(11)->isChecked());
    EXPECT_EQ(stretchRowId(kWarmUp), 11);
    EXPECT_EQ(data->caption(), QStringLiteral("Stretch 11 of 18"));
    arrow("▶|")->click();
    EXPECT_TRUE(stretch(18)->isChecked());
    EXPECT_EQ(data->caption(), QStringLiteral("Stretch 18 of 18"));
    for (QLabel* shown : screen(kWarmUp)->findChildren<QLabel*>())
        EXPECT_NE(shown->text(), QStringLiteral("Data1"));
}

// A stretch number str.mdb holds where no stretch is: the arrow moves on,
// the box names the file, row and field, and the stretch shown stays.
class DamagedStretchNumber : public TrainingRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedStretchNumber, IsNamedAndTheShownStretchStays)
{
    {
        db::Database strings = db::Database::open(folder.file("str.mdb"));
        strings.execute(std::string("UPDATE \"StrTable\" SET \"ID\" = ") + GetParam() +
                        " WHERE rowid = (SELECT rowid FROM \"StrTable\" LIMIT 1 OFFSET 10)");
    }
    setWorkList(kGymDay);
    startRun(false);
    stretch(10)->click();
    const std::size_t before = messages().size();
    for (QToolButton* button : navigator(kWarmUp)->findChildren<QToolButton*>()) {
        if (button->text() == QStringLiteral("▶"))
            button->click();
    }
    ASSERT_EQ(messages().size(), before + 1);
    const std::string told = messages().back().toStdString();
    EXPECT_NE(told.find("str.mdb"), std::string::npos) << told;
    EXPECT_NE(told.find("table \"StrTable\""), std::string::npos) << told;
    EXPECT_NE(told.find("field \"ID\""), std::string::npos) << told;
    EXPECT_TRUE(stretch(10)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStretchNumber, ::testing::Values("2.5", "40", "NULL"), [](const auto& info) {
    const std::string stored = info.param;
    return stored == "2.5"  ? std::string("BetweenTwo")
           : stored == "40" ? std::string("BeyondTheLast")
                            : std::string("Missing");
});

TEST_F(TrainingRunTest, BackFromTheFirstExerciseFindsTheWarmUpAsItWasLeft)
{
    setWorkList(kGymDay);
    startRun(false);
    stretch(7)->click();
    intoWorkout();

    scripted.messages.answerNo();
    click(kGym, QStringLiteral("Command1"));
    EXPECT_EQ(messages().back(), "Going back to Warm-up stretch?");
    EXPECT_TRUE(program->host().isLoaded(kGym));

    scripted.messages.answerYes();
    click(kGym, QStringLiteral("Command1"));
    EXPECT_EQ(loaded(), QStringList({"frmParent", "frmRStretch"}));
    EXPECT_TRUE(stretch(7)->isChecked());
    EXPECT_EQ(stretchRowId(kWarmUp), 7);
    for (int step = 1; step <= 3; ++step)
        EXPECT_FALSE(stepIsYellow(step)) << step;

    // Forward asks again and opens a fresh workout on its first exercise.
    intoWorkout();
    EXPECT_EQ(caption(kGym, "lblUp(0)"), "1");
    EXPECT_EQ(button(kGym, "Command1")->text(), "<<Back");
}

TEST_F(TrainingRunTest, TheCoolDownLeadsBackToAFreshWorkoutAndTheToolbarStaysOff)
{
    // No direction sheet is up anywhere in the run: printing or sending from
    // it would bring a sheet whose way on ends a day the run does not have.
    // Each greyed button says so, and where its work is done instead.
    const auto toolbarOff = [this] {
        for (auto b :
             {trainer::ToolbarButton::Print, trainer::ToolbarButton::ZuvToPalm, trainer::ToolbarButton::PalmToZuv}) {
            const QToolButton* button = mainWindow()->toolbarButton(b);
            EXPECT_FALSE(button->isEnabled()) << int(b);
            EXPECT_TRUE(button->toolTip().startsWith(button->text() + QStringLiteral(": "))) << int(b);
            EXPECT_TRUE(button->toolTip().contains(QStringLiteral("training run"))) << int(b);
        }
    };
    setWorkList(kFloorlyDay);
    startRun(true);
    toolbarOff();
    intoWorkout();
    ASSERT_TRUE(program->host().isLoaded(kFloorly));
    EXPECT_EQ(messages().back(), "You have 3 exercises today.");
    toolbarOff();
    click(kFloorly, QStringLiteral("cmdNext"));
    click(kFloorly, QStringLiteral("cmdNext"));
    scripted.messages.answerYes();
    click(kFloorly, QStringLiteral("cmdNext"));
    ASSERT_TRUE(program->host().isLoaded(kCoolDown));
    toolbarOff();

    click(kCoolDown, QStringLiteral("Command1"));
    ASSERT_EQ(loaded(), QStringList({"frmParent", "frmRStretch", "ShowWorkoutFloorly"}));
    EXPECT_EQ(caption(kFloorly, "lblUp(0)"), "1");
    EXPECT_EQ(caption(kFloorly, "lblName"), "(FL)Push-up");
}

// Closing the main window ends the run; its last word says truly whether
// the workout's entries are kept: they are where the workout could save
// them, and are not on a full disk, after the workout said why.
struct ClosedRunCase {
    const char* name;
    bool diskFull;
    const char* told;
};

void PrintTo(const ClosedRunCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClosedTrainingRun : public TrainingRunTest, public ::testing::WithParamInterface<ClosedRunCase> {};

TEST_P(ClosedTrainingRun, EndsTheRunAndSaysWhetherTheWorkoutsEntriesAreKept)
{
    const ClosedRunCase& c = GetParam();
    intoGymWorkoutOnAFaultyDisk();
    type(kGym, QStringLiteral("txtSet1In"), QStringLiteral("57.5"));
    const std::size_t before = messages().size();
    if (c.diskFull)
        planFault(static_cast<int>(FileCall::Write), 1, Fault::DiskFull);

    mainWindow()->close();
    settle();
    planFault(0, 0, Fault::None);

    ASSERT_EQ(messages().size(), before + (c.diskFull ? 2 : 1));
    if (c.diskFull) {
        EXPECT_TRUE(messages()[before].startsWith(
            "What the open screen showed could not be stored, and it is not kept, as ZUV closes now. The disk is full: "
            "temp.mdb cannot be written. Please make room on the disk. Then start the ZUV launcher and click [Action] "
            "to try again.\n\n"))
            << messages()[before].toStdString();
    }
    EXPECT_EQ(messages().back(), QString::fromUtf8(c.told));
    EXPECT_TRUE(ended());
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(loaded().isEmpty());
    EXPECT_EQ(workField(0, "Sin1").toDouble(), c.diskFull ? 0 : 57.5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClosedTrainingRun,
    ::testing::Values(ClosedRunCase{"Saved", false,
                                    "ZUV ends the training-only run here. What you entered in the workout is kept; "
                                    "to train again, start the ZUV launcher and click [Action] there."},
                      ClosedRunCase{"OnAFullDisk", true,
                                    "ZUV ends the training-only run here. What the workout could not save, as told "
                                    "before, is not kept, only what it saved before that; to train again, start "
                                    "the ZUV launcher and click [Action] there."}),
    [](const auto& info) { return std::string(info.param.name); });

// Each way off an exercise stores its entries in temp.mdb, which the
// training-only run writes itself: on a full disk the exercise stays with
// what was typed and the buttons' captions of a step not made, one box says
// why and names temp.mdb, and the same click stores it once there is room.
enum class WayOff { NextButton, NavigatorArrow, BackButton };

struct UnsavedExerciseCase {
    const char* name;
    int row;                      // the exercise typed on (0 is the first)
    WayOff way;                   // the screen's buttons, or the navigator's own arrow
    bool asks;                    // Forward off the last exercise asks whether the training is over
    const char* captions;         // of Command1 and cmdNext once the way failed
    bool forwardDeclined = false; // Forward clicked on the exercise first, "No" to whether the training is over
};

void PrintTo(const UnsavedExerciseCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnsavedExercise : public TrainingRunTest, public ::testing::WithParamInterface<UnsavedExerciseCase> {
protected:
    void leave(const UnsavedExerciseCase& c)
    {
        if (c.way == WayOff::BackButton) {
            click(kGym, QStringLiteral("Command1"));
            return;
        }
        if (c.way == WayOff::NextButton) {
            if (c.asks)
                scripted.messages.answerYes();
            click(kGym, QStringLiteral("cmdNext"));
            return;
        }
        for (QToolButton* arrow : navigator(kGym)->findChildren<QToolButton*>()) {
            if (arrow->text() == QStringLiteral("▶"))
                arrow->click();
        }
    }
};

TEST_P(UnsavedExercise, StaysWithWhatWasTypedUntilThereIsRoom)
{
    const UnsavedExerciseCase& c = GetParam();
    intoGymWorkoutOnAFaultyDisk();
    for (int i = 0; i < c.row; ++i)
        click(kGym, QStringLiteral("cmdNext"));
    if (c.forwardDeclined) {
        scripted.messages.answerNo();
        click(kGym, QStringLiteral("cmdNext"));
    }
    type(kGym, QStringLiteral("txtSet1In"), QStringLiteral("57.5"));
    const std::size_t before = messages().size();

    planFault(static_cast<int>(FileCall::Write), 1, Fault::DiskFull);
    leave(c);
    planFault(0, 0, Fault::None);

    ASSERT_EQ(messages().size(), before + (c.asks ? 2 : 1));
    const QString told = messages().back();
    EXPECT_TRUE(told.contains(" could not be saved. What you entered is kept on this screen only. The disk is full: "
                              "temp.mdb cannot be written."))
        << told.toStdString();
    EXPECT_TRUE(screen(kGym) != nullptr);
    EXPECT_EQ(caption(kGym, "lblUp(0)"), QString::number(c.row + 1));
    EXPECT_EQ(screen(kGym)->control<QLineEdit>(QStringLiteral("txtSet1In"))->text(), "57.5");
    EXPECT_EQ(screen(kGym)->control<QPushButton>(QStringLiteral("Command1"))->text() + " | " +
                  screen(kGym)->control<QPushButton>(QStringLiteral("cmdNext"))->text(),
              QString::fromUtf8(c.captions));
    EXPECT_NE(workField(c.row, "Sin1").toDouble(), 57.5);

    leave(c);
    EXPECT_EQ(workField(c.row, "Sin1").toDouble(), 57.5);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnsavedExercise,
    ::testing::Values(UnsavedExerciseCase{"NextExercise", 0, WayOff::NextButton, false, "<<Back | Next Ex.>>"},
                      UnsavedExerciseCase{"NavigatorArrow", 0, WayOff::NavigatorArrow, false, "<<Back | Next Ex.>>"},
                      // The first Forward on the last exercise names it so, stored or not.
                      UnsavedExerciseCase{"ForwardToTheCoolDown", 2, WayOff::NextButton, true, "Prev. Ex. | Forward>>"},
                      // A step back not made leaves Forward named as it was.
                      UnsavedExerciseCase{"PreviousExercise", 2, WayOff::BackButton, false, "Prev. Ex. | Forward>>",
                                          true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrainingRunTest, TheWarmUpsBackLeavesTheRunForTheLauncher)
{
    setWorkList(kGymDay);
    startRun(false);
    click(kWarmUp, QStringLiteral("Command1"));
    EXPECT_EQ(started(), std::vector<std::string>{"launcher.exe"});
    EXPECT_TRUE(ended());
}

// A day without an exercise says so and the program ends there, without
// starting the launcher and before the workout shows a navigator that could
// be moved.
struct RestDayCase {
    bool floorly;
    std::vector<WorkRow> day;
};

void PrintTo(const RestDayCase& c, std::ostream* out)
{
    *out << (c.floorly ? "Floorly" : "gym") << " day of " << c.day.size() << " rows"
         << (c.day.empty() ? "" : ", the last named \"" + c.day.back().name + "\"");
}

class RestDayTest : public TrainingRunTest, public ::testing::WithParamInterface<RestDayCase> {};

TEST_P(RestDayTest, ADayWithoutAnExerciseSaysSoAndEndsWithoutTheLauncher)
{
    setWorkList(GetParam().day);
    startRun(GetParam().floorly);
    scripted.messages.answerYes();
    button(kWarmUp, QStringLiteral("cmdNext"))->click();
    const QString workout = GetParam().floorly ? kFloorly : kGym;
    ASSERT_TRUE(program->host().isLoaded(workout));
    EXPECT_FALSE(navigator(workout)->isEnabled());
    EXPECT_FALSE(button(workout, QStringLiteral("cmdNext"))->isEnabled());
    EXPECT_FALSE(button(workout, QStringLiteral("Command1"))->isEnabled());
    EXPECT_EQ(messages().back(), "There is no part to train today.");
    EXPECT_TRUE(ended());
    settle();
    EXPECT_TRUE(started().empty());
}

INSTANTIATE_TEST_SUITE_P(Days, RestDayTest,
                         ::testing::Values(RestDayCase{false, {{0, "NoTrain", 0, ""}}}, RestDayCase{false, {}},
                                           RestDayCase{false, {{0, "", 0, ""}}},
                                           RestDayCase{true, {{0, "NoTrain", 0, ""}}}, RestDayCase{true, {}},
                                           RestDayCase{true, {{0, "", 0, ""}}}));

} // namespace
} // namespace zuv::test
