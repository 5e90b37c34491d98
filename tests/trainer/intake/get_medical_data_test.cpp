// The basic-condition screen driven through its controls.
#include "intake_fixture.h"
#include "tests/support/event_wait.h"
#include "tests/support/faulty_vfs.h"

#include "platform/db/recordset.h"
#include "platform/ui/chart.h"
#include "platform/ui/screen_timer.h"
#include "tests/support/typed_keys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <filesystem>

namespace zuv::intake::test {
namespace {

// Fixture for the basic-condition screen. It adds lastRow, which reads the newest row of table
// "3", where this screen saves its values.
class GetMedicalDataTest : public IntakeDay {
protected:
    db::Recordset lastRow(db::Database& db)
    {
        // The recordset covers the whole table, so recordCount counts every stored day, while
        // moveLast makes field() read only the newest row.
        db::Recordset rows = db.openRecordset("3");
        rows.moveLast();
        return rows;
    }
};

TEST_F(GetMedicalDataTest, FirstUseAppendsTodaysRowOnForward)
{
    // No condition row exists yet, so the boxes open empty, Forward is off and the chart stays
    // hidden.
    load("GetMedicalData");
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("10"));
    EXPECT_TRUE(
        mainWindow().instructionSentence().startsWith(QStringLiteral("Please enter body temperature and pulse")));
    // The instruction sentence is padded with ten trailing spaces, and the padding is checked as
    // part of its text.
    EXPECT_TRUE(mainWindow().instructionSentence().endsWith(QString(10, QChar(' '))));
    EXPECT_TRUE(box("txtPTemp")->text().isEmpty());
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    EXPECT_TRUE(control<ui::Chart>("MSChart1")->isHidden());

    type("txtPTemp", "36.5");
    // Temperature alone does not enable Forward; it turns on only once the pulse box has text too.
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    type("txtPulse", "60");
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    // Ticked boxes c3 and c12 are saved as 1 in fields s3 and s12, and the unticked c1 is saved as
    // 0 in s1.
    tick(control<QCheckBox>("c3"));
    tick(control<QCheckBox>("c12"));
    click("cmdNext");

    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    db::Database db = working();
    db::Recordset row = lastRow(db);
    EXPECT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.field("Date").toDate(), kToday);
    EXPECT_EQ(row.field("Temp").toDouble(), 36.5);
    EXPECT_EQ(row.field("Pulse").toDouble(), 60);
    EXPECT_EQ(row.field("s3").toDouble(), 1);
    EXPECT_EQ(row.field("s12").toDouble(), 1);
    EXPECT_EQ(row.field("s1").toDouble(), 0);
    // This screen writes neither weight nor sleep, so Weight keeps 0 and SleepTime stays null in
    // the appended row.
    EXPECT_EQ(row.field("Weight").toDouble(), 0);
    EXPECT_TRUE(row.field("SleepTime").isNull());
}

// The disk fills up as Forward saves: the screen stays with what was typed,
// says why and what to do, and the same Forward saves it once there is room.
TEST_F(GetMedicalDataTest, AFullDiskKeepsTheEntriesOnTheScreenUntilThereIsRoom)
{
    // The fault layer is installed before load, so the database file the screen opens goes through
    // it.
    zuv::test::installFaultyFileLayer();
    load("GetMedicalData");
    type("txtPTemp", "36.6");
    type("txtPulse", "61");
    // A DiskFull fault is planned for a Write call during this Forward only. The reset right after
    // lets the retry below write normally.
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    click("cmdNext");
    zuv::test::planFault(0, 0, zuv::test::Fault::None);

    EXPECT_EQ(currentName(), QStringLiteral("GetMedicalData"));
    EXPECT_EQ(box("txtPTemp")->text(), QStringLiteral("36.6"));
    EXPECT_EQ(box("txtPulse")->text(), QStringLiteral("61"));
    // Exactly one box appears, naming the file 123.mdb, the full disk and the retry.
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_TRUE(messages_.texts[0].startsWith(
        QStringLiteral("Today's entries on this screen could not be saved. What you entered is kept on this screen "
                       "only. The disk is full: 123.mdb cannot be written. Please make room on the disk. Then click "
                       "the same button to try again.\n\n")))
        << messages_.texts[0].toStdString();
    {
        // The block ends this handle before the retry click writes again, and shows that table "3"
        // is still empty.
        db::Database db = working();
        EXPECT_EQ(db.openRecordset("3").recordCount(), 0);
    }

    // The same Forward with no fault planned saves the kept 36.6 and 61 and moves on.
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    db::Database db = working();
    db::Recordset row = lastRow(db);
    EXPECT_EQ(row.field("Temp").toDouble(), 36.6);
    EXPECT_EQ(row.field("Pulse").toDouble(), 61);
}

// Forward on a full disk while the pulse is being counted: the screen stays,
// and its clock counts on.
TEST_F(GetMedicalDataTest, APulseCountGoesOnWhereAFullDiskKeepsTheScreen)
{
    zuv::test::installFaultyFileLayer();
    load("GetMedicalData");
    type("txtPTemp", "36.6");
    type("txtPulse", "61");
    // The clock is cut from its 1000 ms tick to 20 ms, so its count visibly moves within the wait.
    current()->findChild<ui::ScreenTimer*>(QStringLiteral("Timer1"))->setInterval(20);
    // Command2 starts the pulse count, which shows ProgressBar1 and drives it from Timer1.
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    click("cmdNext");
    zuv::test::planFault(0, 0, zuv::test::Fault::None);

    ASSERT_EQ(currentName(), QStringLiteral("GetMedicalData"));
    auto* bar = control<QProgressBar>("ProgressBar1");
    const int counted = bar->value();
    // The bar must move after the refused save, proving the clock was neither stopped nor reset by
    // it.
    EXPECT_TRUE(zuv::test::WaitUntil([&] { return bar->value() != counted; })) << "the count stood still";
    EXPECT_FALSE(bar->isHidden());
}

// Closing the main window on a full disk drops the day: the screen tries no
// save into it, so no box tells of one.
TEST_F(GetMedicalDataTest, AClosedDayOnAFullDiskTriesNoSave)
{
    zuv::test::installFaultyFileLayer();
    load("GetMedicalData");
    type("txtPTemp", "36.6");
    type("txtPulse", "61");
    // The close question is answered yes, so closing ends the day rather than returning to the
    // screen.
    messages_.answerYes = true;
    // The fault is armed only around close(), so any save tried while closing would fail and raise
    // a box.
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    mainWindow().close();
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    // settle lets the queued close and end of day run before the checks.
    settle();

    EXPECT_TRUE(scripted_.end.ended());
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_EQ(messages_.texts[0], trainer::frmParent::kCloseQuestion);
    // Only the close question may show; no box may report a failed row save.
    for (const QString& told : messages_.texts)
        EXPECT_FALSE(told.contains(QStringLiteral("Cannot save the row"))) << told.toStdString();
}

TEST_F(GetMedicalDataTest, SecondVisitShowsTodaysValuesAndEditsTheSameRow)
{
    // Yesterday's and today's rows exist, and the screen fills its boxes from today's row: 36.4
    // and 58.
    addConditionRow(kToday - 1, 36.1, 52);
    addConditionRow(kToday, 36.4, 58);
    load("GetMedicalData");
    EXPECT_EQ(box("txtPTemp")->text(), QStringLiteral("36.4"));
    EXPECT_EQ(box("txtPulse")->text(), QStringLiteral("58"));
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    // Two measured days: a line of two points with their dates.
    auto* chart = control<ui::Chart>("MSChart1");
    EXPECT_FALSE(chart->isHidden());
    EXPECT_EQ(chart->chartType(), ui::ChartType::Line);
    // Row 2 is today's point, labelled as month/day.
    EXPECT_EQ(chart->rowLabel(2), QStringLiteral("3/16"));
    // With temperatures 36.1 and 36.4 the Y scale starts at 35.
    EXPECT_EQ(chart->valueScale(ui::ChartAxis::Y).minimum, 35);

    // Clearing the pulse turns Forward off again, even though today's row already holds a pulse.
    box("txtPulse")->clear();
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    type("txtPulse", "57");
    click("cmdNext");
    db::Database db = working();
    db::Recordset row = lastRow(db);
    // Still two rows: today's row was edited in place, not appended.
    EXPECT_EQ(row.recordCount(), 2);
    EXPECT_EQ(row.field("Pulse").toDouble(), 57);
}

TEST_F(GetMedicalDataTest, YesterdaysRowLeavesTheScreenEmptyAndTodayIsAppended)
{
    // Only yesterday's row exists, so the boxes stay empty and Forward appends a row dated today.
    addConditionRow(kToday - 1, 36.1, 52);
    load("GetMedicalData");
    EXPECT_TRUE(box("txtPTemp")->text().isEmpty());
    type("txtPTemp", "36.3");
    type("txtPulse", "55");
    click("cmdNext");
    db::Database db = working();
    EXPECT_EQ(lastRow(db).recordCount(), 2);
    EXPECT_EQ(lastRow(db).field("Date").toDate(), kToday);
}

TEST_F(GetMedicalDataTest, FahrenheitCaptionsAndFourCharacters)
{
    // setUnits takes weight, length and temperature units; "f" gives Fahrenheit captions and
    // example.
    setUnits("g", "cm", "f");
    load("GetMedicalData");
    EXPECT_EQ(control<QGroupBox>("f3")->title(), QStringLiteral("Body temp.(F)"));
    EXPECT_EQ(control<QLabel>("lblEg3")->text(), QStringLiteral("ex. 96.8"));
    type("txtPTemp", "100.4");
    // The temperature box holds four characters, so typing "100.4" keeps "100.", which is saved as
    // 100.
    EXPECT_EQ(box("txtPTemp")->text(), QStringLiteral("100."));
    type("txtPulse", "60");
    click("cmdNext");
    db::Database db = working();
    EXPECT_EQ(lastRow(db).field("Temp").toDouble(), 100);
}

// A pulse typed with a fraction keeps its whole beats (72, never 725), and
// the temperature's whole text is replaced after select-all.
TEST_F(GetMedicalDataTest, APulseTypedWithAFractionKeepsItsWholeNumber)
{
    load("GetMedicalData");
    type("txtPTemp", "36,6");
    // Ctrl+A selects the whole text, so "36,5" replaces "36,6" instead of adding to it, and the
    // comma is shown as a point.
    zuv::test::TypeKeys(box("txtPTemp"), "{Ctrl+A}36,5");
    EXPECT_EQ(box("txtPTemp")->text(), QStringLiteral("36.5"));
    type("txtPulse", "72,5");
    // The pulse keeps only the digits before the comma: "72,5" gives 72, and lblKeyHint says which
    // part was not typed.
    EXPECT_EQ(box("txtPulse")->text(), QStringLiteral("72"));
    auto* note = current()->findChild<QLabel*>(QStringLiteral("lblKeyHint"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), QStringLiteral("Whole numbers only: 72 is kept, \",5\" was not typed."));
    click("cmdNext");
    db::Database db = working();
    EXPECT_EQ(lastRow(db).field("Pulse").toDouble(), 72);
    EXPECT_DOUBLE_EQ(lastRow(db).field("Temp").toDouble(), 36.5);
}

TEST_F(GetMedicalDataTest, PulseAdviceIsSpelledRight)
{
    load("GetMedicalData");
    EXPECT_TRUE(control<QLabel>("Label1")->text().contains(QStringLiteral("please consider to quit workout")));
}

TEST_F(GetMedicalDataTest, EnterInTemperatureMovesToPulseAndItsChart)
{
    addConditionRow(kToday - 1, 36.1, 52);
    load("GetMedicalData");
    EXPECT_EQ(control<QLabel>("lblName")->text(), QStringLiteral("Body Temp."));
    type("txtPTemp", "36.2");
    // Return in the temperature box moves the focus to the pulse box, relabels lblName and
    // switches the chart to pulse. With yesterday's pulse 52 the Y scale starts at 51.
    QTest::keyClick(box("txtPTemp"), Qt::Key_Return);
    EXPECT_TRUE(box("txtPulse")->hasFocus());
    EXPECT_EQ(box("txtPTemp")->text(), QStringLiteral("36.2"));
    EXPECT_EQ(control<QLabel>("lblName")->text(), QStringLiteral("Pulse"));
    EXPECT_EQ(control<ui::Chart>("MSChart1")->valueScale(ui::ChartAxis::Y).minimum, 51);
    // Return in the pulse box leaves the focus there, since pulse is the last box.
    QTest::keyClick(box("txtPulse"), Qt::Key_Return);
    EXPECT_TRUE(box("txtPulse")->hasFocus());
}

TEST_F(GetMedicalDataTest, PulseClockStopsBeforeItsBoxAndKeepsTheBarInRange)
{
    load("GetMedicalData");
    auto* timer = current()->findChild<ui::ScreenTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    // The real tick is 1000 ms; 2 ms lets the test run the whole count quickly.
    EXPECT_EQ(timer->interval(), 1000);
    timer->setInterval(2);
    auto* bar = control<QProgressBar>("ProgressBar1");
    auto* big = box("txt60sec");

    bool countingWhileOpen = true;
    int barWhileOpen = -1;
    // whileOpen runs while the time-up box is open. It waits past many ticks and records whether
    // the timer is still enabled or the bar still moves.
    messages_.whileOpen = [&] {
        const int before = bar->value();
        zuv::test::WaitPastTimersDueWithin(40); // past many of the clock's ticks
        countingWhileOpen = timer->isEnabled() || bar->value() != before;
        barWhileOpen = bar->value();
    };
    // Starting the count shows 5 in txt60sec and on the bar, hides the chart and shows Image2.
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    EXPECT_EQ(big->text(), QStringLiteral("5"));
    EXPECT_FALSE(big->isHidden());
    EXPECT_EQ(bar->value(), 5);
    EXPECT_TRUE(control<ui::Chart>("MSChart1")->isHidden());
    EXPECT_FALSE(control<QLabel>("Image2")->isHidden());

    ASSERT_TRUE(zuv::test::WaitUntil([&] { return !messages_.texts.empty(); }));
    // Exactly one box is shown: the time-up message.
    EXPECT_EQ(messages_.texts, std::vector<QString>{QStringLiteral("Time up. Please enter your pulse now.")});
    EXPECT_FALSE(countingWhileOpen);
    // The count stopped at 59 before the box opened and did not move while it was open. Afterwards
    // the bar never passes its maximum, and both the bar and the big box are hidden.
    EXPECT_EQ(barWhileOpen, 59);
    EXPECT_LE(bar->value(), bar->maximum());
    EXPECT_TRUE(big->isHidden());
    EXPECT_TRUE(bar->isHidden());
    // After the count, gPulsePhase is 1.
    EXPECT_EQ(run_.gPulsePhase, 1);
    // Two sounds play during the count; the first is forward.wav.
    ASSERT_EQ(scripted_.sound.played().size(), 2u);
    EXPECT_TRUE(scripted_.sound.played()[0].endsWith(QStringLiteral("forward.wav")));
}

TEST_F(GetMedicalDataTest, MissingSoundFileLeavesTheClockRunning)
{
    // forward.wav is removed and the real sound player is used, so a sound file that cannot be
    // played must not stop the count from reaching time up.
    std::filesystem::remove(folder_.file("forward.wav"));
    useRealSound_ = true;
    load("GetMedicalData");
    current()->findChild<ui::ScreenTimer*>(QStringLiteral("Timer1"))->setInterval(2);
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    ASSERT_TRUE(zuv::test::WaitUntil([&] { return !messages_.texts.empty(); }));
    EXPECT_EQ(messages_.texts.front(), QStringLiteral("Time up. Please enter your pulse now."));
}

} // namespace
} // namespace zuv::intake::test
