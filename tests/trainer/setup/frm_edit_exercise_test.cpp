// The exercise catalogue editor, inside the setup and alone: the "End" row
// never shown nor touched, the weight step in the exercise's unit, the
// refused step of 0, validity, the set-method flags and the closing pass.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/shown_text.h"
#include "tests/support/typed_keys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace zuv::setup::test {
namespace {

// Helpers for the exercise screen tests. They seed rows of table "15" in the master database
// before the screen loads, read one row back by ID from any database, and reach the screen's grid,
// weight-step box, name label and navigator.
class CatalogueScreen : public SetupRun {
protected:
    // The SET clause is joined into the SQL as raw text. For example, setExercise(4, "\"MaxW\" =
    // 80") runs UPDATE "15" SET "MaxW" = 80 WHERE "ID" = 4. Call it before load(), or the screen
    // shows the values it has already read.
    void setExercise(int id, const char* assignments)
    {
        master().execute(std::string("UPDATE \"15\" SET ") + assignments + " WHERE \"ID\" = " + std::to_string(id));
    }
    // Opens all of table "15" and moves to the row with the matching ID, so field() on the
    // returned recordset reads that exercise. The database is passed in, so one helper serves both
    // master() and chosen().
    db::Recordset exercise(db::Database& db, int id)
    {
        db::Recordset rows = db.openRecordset("15");
        rows.findFirst("ID = " + std::to_string(id));
        return rows;
    }
    // Column 2 of the grid holds the exercise name, as the "End" check below shows, so select()
    // makes a row current through that column.
    QTableWidget* list() const { return control<QTableWidget>(QStringLiteral("DBGrid1")); }
    QLineEdit* step() const { return box("Text1"); }
    QString name() const { return control<QLabel>(QStringLiteral("lblExName"))->text(); }
    // Moving on is when the shown exercise's edits are checked and stored. A refused value keeps
    // the same exercise shown, as the name checks after next() prove.
    void next() { QTest::mouseClick(control<QToolButton>(QStringLiteral("Data1Next")), Qt::LeftButton); }
    void select(int row) { list()->setCurrentCell(row, 2); }
};

// Table "15" holds 136 rows, the last named "End" with ID 160, while the grid lists 135. The End
// row is only left out of the view: it is neither deleted nor moved.
TEST_F(CatalogueScreen, EndRowIsNeverShownAndStaysLast)
{
    load("frmEditExercise");
    EXPECT_TRUE(yellow(10));
    EXPECT_EQ(list()->rowCount(), 135);
    // Row 134 is the grid's last row, so this shows the End row is missing, not just sorted to the
    // bottom.
    EXPECT_NE(list()->item(134, 2)->text(), QStringLiteral("End"));
    EXPECT_EQ(list()->editTriggers(), QAbstractItemView::NoEditTriggers); // names are column names of "16"/"17"
    {
        db::Database db = master();
        // Counted while the screen is still open: hiding the row did not remove it from the table.
        EXPECT_EQ(db.openRecordset("15").recordCount(), 136); // nothing deleted while open
    }
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmSetRecovery"));
    db::Database db = master();
    db::Recordset rows = db.openRecordset("15");
    EXPECT_EQ(rows.recordCount(), 136);
    // After the closing pass, the last record is still End with its ID unchanged.
    rows.moveLast();
    EXPECT_EQ(rows.field("Tname").toString(), "End");
    EXPECT_EQ(rows.field("ID").toDouble(), 160);
}

// Between the navigator's arrows stands which exercise of how many is
// shown, never the navigator's own name.
TEST_F(CatalogueScreen, NavigatorSaysWhichExerciseItShows)
{
    load("frmEditExercise");
    auto* position = control<QLabel>(QStringLiteral("lblData1"));
    // The position counts rows from 1 against the 135 listed rows. next() gives 2, Last gives 135,
    // and select(9) gives 10, so clicks in the grid move it too.
    EXPECT_EQ(position->text(), QStringLiteral("Exercise 1 of 135"));
    next();
    EXPECT_EQ(position->text(), QStringLiteral("Exercise 2 of 135"));
    QTest::mouseClick(control<QToolButton>(QStringLiteral("Data1Last")), Qt::LeftButton);
    EXPECT_EQ(position->text(), QStringLiteral("Exercise 135 of 135"));
    select(9);
    EXPECT_EQ(position->text(), QStringLiteral("Exercise 10 of 135"));
    // Every label on the screen is checked, so the navigator's name shows in none of them.
    for (QLabel* shown : current()->findChildren<QLabel*>())
        EXPECT_NE(shown->text(), QStringLiteral("Data1"));
}

// The stored step is kept in kilograms and shown in the exercise's unit, at 0.45 kg to the pound.
// A stored 0.45 in lb shows "1", 1 in lb shows "2.22", and 0.45 in kg shows ".45" without its
// leading zero.
TEST_F(CatalogueScreen, StepShownAndStoredInTheExercisesUnit)
{
    setExercise(1, R"("WMeasure" = 'lb(pound)', "MiniWmeasure" = 0.45)");
    setExercise(2, R"("WMeasure" = 'lb(pound)', "MiniWmeasure" = 1)");
    setExercise(3, R"("WMeasure" = 'kg(kilogram)', "MiniWmeasure" = 0.45)");
    setExercise(4, R"("WMeasure" = 'kg(kilogram)', "MiniWmeasure" = 1)");
    setExercise(5, R"("WMeasure" = 'lb(pound)', "MiniWmeasure" = 0.45)");
    load("frmEditExercise");
    EXPECT_EQ(step()->text(), QStringLiteral("1"));
    next();
    EXPECT_EQ(step()->text(), QStringLiteral("2.22"));
    next();
    EXPECT_EQ(step()->text(), QStringLiteral(".45"));
    next();
    // Switching exercise 4 to pounds converts its 1 kg step at full width, 1 / 0.45 =
    // 2.22222222222222, not at the two places used when a row opens.
    control<QRadioButton>(QStringLiteral("opMeasure"), 0)->click(); // 1 kg to pounds
    EXPECT_EQ(step()->text(), QStringLiteral("2.22222222222222"));
    next();
    step()->setFocus(Qt::OtherFocusReason);
    step()->selectAll();
    QTest::keyClick(step(), Qt::Key_Backspace);
    // The second point is refused as it is typed, so "2.5." stays "2.5".
    QTest::keyClicks(step(), "2.5."); // a point never twice
    EXPECT_EQ(step()->text(), QStringLiteral("2.5"));
    next();

    db::Database db = master();
    db::Recordset four = exercise(db, 4);
    // 2.22222222222222 lb at 0.45 kg each is just under 1 and is stored as 0.9999, so the stored
    // figure is cut to four places, not rounded up to 1. The new unit is stored with it.
    EXPECT_DOUBLE_EQ(four.field("MiniWmeasure").toDouble(), 0.9999);
    EXPECT_EQ(four.field("WMeasure").toString(), "lb(pound)");
    // 2.5 lb typed for exercise 5 is stored as 2.5 × 0.45 = 1.125 kg.
    EXPECT_DOUBLE_EQ(exercise(db, 5).field("MiniWmeasure").toDouble(), 1.125);
    EXPECT_DOUBLE_EQ(exercise(db, 1).field("MiniWmeasure").toDouble(), 0.45); // shown only
}

// The step in pounds of a 1 kg step is wider than its box: it reads from
// its start, never as its last digits ("22222222222"), and whole as the
// box's tip; the caret the user moves and the digits he types stay where
// he puts them.
TEST_F(CatalogueScreen, AStepSwitchedToPoundsReadsFromItsStart)
{
    setExercise(4, R"("WMeasure" = 'kg(kilogram)', "MiniWmeasure" = 1)");
    load("frmEditExercise");
    select(3);
    control<QRadioButton>(QStringLiteral("opMeasure"), 0)->click();
    // The 16-character pound figure is wider than the box; the ASSERTs make sure this case really
    // overflows before the view is checked.
    ASSERT_EQ(step()->text(), QStringLiteral("2.22222222222222"));
    ASSERT_FALSE(zuv::test::ShowsWhole(*step()));
    EXPECT_TRUE(zuv::test::ShowsItsStart(*step()));
    EXPECT_EQ(zuv::test::ShownToolTip(*step()), QStringLiteral("2.22222222222222"));

    step()->setFocus(Qt::OtherFocusReason);
    zuv::test::TypeKeys(step(), "{End}");
    // {End} puts the caret after all 16 characters, so showing the start did not pin the caret
    // there.
    EXPECT_EQ(step()->cursorPosition(), 16);
    zuv::test::TypeKeys(step(), "{Ctrl+A}{Backspace}2.5");
    // After "2.5" is typed, the caret stays after its 3 characters. The tip is then empty, since
    // the text fits.
    EXPECT_EQ(step()->cursorPosition(), 3);
    EXPECT_EQ(zuv::test::ShownToolTip(*step()), QString()) << "a step that fits needs no tip";
}

TEST_F(CatalogueScreen, AStepOfZeroIsRefusedAndTheExerciseStaysCurrent)
{
    load("frmEditExercise");
    const QString first = name();
    step()->setText(QStringLiteral("0"));
    next();
    ASSERT_EQ(messages_.texts.size(), 1u);
    // The message names the shown exercise through %1, and the navigator keeps that exercise
    // current.
    EXPECT_EQ(messages_.texts[0], QStringLiteral("The minimum weight step of %1 must be a number above 0.").arg(first));
    EXPECT_EQ(name(), first);
    click("cmdNext");
    // Forward is held back by the same check, so the setup cannot close with the step still at 0.
    EXPECT_EQ(currentName(), QStringLiteral("frmEditExercise"));
    step()->setText(QStringLiteral("2.5"));
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmSetRecovery"));
    db::Database db = master();
    // Once the step is valid, the closing pass stores 2.5 for exercise 1.
    EXPECT_DOUBLE_EQ(exercise(db, 1).field("MiniWmeasure").toDouble(), 2.5);
}

TEST_F(CatalogueScreen, A1RMTheBoxDoesNotTakeIsAnsweredWithWhatItTakes)
{
    load("frmEditExercise");
    const QString first = name();
    // What is no number never reaches the box: the shown 1RM stays.
    const QString shown = box("Text2")->text();
    // Keys that cannot make a number are refused one by one, so "-5" and "abc" leave the shown 1RM
    // as it was.
    for (const char* typed : {"-5", "abc", "1.2.3"}) {
        SCOPED_TRACE(typed);
        box("Text2")->setFocus(Qt::OtherFocusReason);
        box("Text2")->selectAll();
        QTest::keyClicks(box("Text2"), QString::fromUtf8(typed));
        // Only "1.2.3" starts with a digit, and of it only "1.2" stays. The other two cases leave
        // the shown text.
        EXPECT_EQ(box("Text2")->text(), typed[0] == '1' ? QStringLiteral("1.2") : shown);
        // Putting back the shown text makes each case start from the same box.
        box("Text2")->setText(shown);
    }
    // A box left empty, or with a point alone, is answered on leaving.
    for (const char* typed : {"{Backspace}", "."}) {
        SCOPED_TRACE(typed);
        // Cleared for each case, so a size of 1 counts only this case's message.
        messages_.texts.clear();
        box("Text2")->setFocus(Qt::OtherFocusReason);
        box("Text2")->selectAll();
        zuv::test::TypeKeys(box("Text2"), typed);
        next();
        ASSERT_EQ(messages_.texts.size(), 1u);
        EXPECT_EQ(messages_.texts[0],
                  QStringLiteral("The current 1RM of %1 takes digits only, with a point for a fraction: for example "
                                 "60 or 62.5.")
                      .arg(first));
        EXPECT_EQ(name(), first);
    }
}

// The 1RM and the weight step beside it read the comma alike, as the point,
// and a 1RM typed past the box's length is told, not cut without a word.
TEST_F(CatalogueScreen, TheStepAndThe1RMTakeTheCommaAsThePointAndTellAFullBox)
{
    setExercise(1, R"("WMeasure" = 'kg(kilogram)', "MiniWmeasure" = 1, "MaxW" = 80)");
    load("frmEditExercise");
    QLineEdit* maximum = box("Text2");
    ASSERT_EQ(maximum->text(), QStringLiteral("80"));
    // Clicking at x = 2 puts the caret before "80". The box takes seven characters, so "12345"
    // fills it to "1234580", and "6", ".", "5" are refused with the hint.
    QTest::mouseClick(maximum, Qt::LeftButton, {}, QPoint(2, maximum->height() / 2));
    zuv::test::TypeKeys(maximum, "123456.5");
    EXPECT_EQ(maximum->text(), QStringLiteral("1234580"));
    auto* note = current()->findChild<QLabel*>(QStringLiteral("lblKeyHint"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("The number is too long for this box."));

    // A typed comma becomes a point, so "96,5" reads "96.5".
    zuv::test::TypeKeys(maximum, "{Ctrl+A}96,5");
    EXPECT_EQ(maximum->text(), QStringLiteral("96.5"));
    step()->setFocus(Qt::OtherFocusReason);
    zuv::test::TypeKeys(step(), "{Ctrl+A}2,5");
    EXPECT_EQ(step()->text(), QStringLiteral("2.5"));
    // The step box stops at five characters, so only "55" of "55555" is taken, giving "2.555", and
    // the same hint shows.
    zuv::test::TypeKeys(step(), "{End}55555");
    EXPECT_EQ(step()->text(), QStringLiteral("2.555"));
    EXPECT_EQ(note->text(), QStringLiteral("The number is too long for this box."));
    next();
    // No message means both values passed, and both are stored when the navigator moves on.
    EXPECT_TRUE(messages_.texts.empty());
    db::Database db = master();
    EXPECT_DOUBLE_EQ(exercise(db, 1).field("MaxW").toDouble(), 96.5);
    EXPECT_DOUBLE_EQ(exercise(db, 1).field("MiniWmeasure").toDouble(), 2.555);
}

// A stored 1RM longer than the box's seven characters shows whole, and
// typing stays held to seven; a typed 1RM or pound step that would open
// again as another figure (1E-05, 0 lb) is answered when it is typed.
TEST_F(CatalogueScreen, LongStoredFiguresShowWholeAndTypedOnesMustOpenAgainAsTyped)
{
    // The stored 40.603004 has nine characters. It still shows whole, but typing at its end is
    // refused, because the seven-character limit applies to typing only.
    setExercise(1, R"("WMeasure" = 'lb(pound)', "MiniWmeasure" = 0.45, "MaxW" = 40.603004)");
    load("frmEditExercise");
    const QString first = name();
    QLineEdit* maximum = box("Text2");
    ASSERT_EQ(maximum->text(), QStringLiteral("40.603004"));
    maximum->setFocus(Qt::OtherFocusReason);
    zuv::test::TypeKeys(maximum, "{End}1");
    EXPECT_EQ(maximum->text(), QStringLiteral("40.603004"));
    EXPECT_EQ(current()->findChild<QLabel*>(QStringLiteral("lblKeyHint"))->text(),
              QStringLiteral("The number is too long for this box."));

    // One case: the box name, the text typed whole, and the message expected, with %1 standing for
    // the exercise name.
    struct Typed {
        const char* box;
        const char* text;
        const char* answer;
    };
    const Typed cases[] = {
        {"Text2", "0.00001", "The current 1RM of %1 must be 0 or at least .0001 kg."},
        {"Text1", "0.005", "The minimum weight step of %1 must be at least .01 lb."},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        messages_.texts.clear();
        box(c.box)->setFocus(Qt::OtherFocusReason);
        zuv::test::TypeKeys(box(c.box), std::string("{Ctrl+A}") + c.text);
        // The text is accepted as typed; the refusal comes only when moving on.
        EXPECT_EQ(box(c.box)->text(), QString::fromUtf8(c.text));
        next();
        ASSERT_EQ(messages_.texts.size(), 1u);
        EXPECT_EQ(messages_.texts[0], QString::fromUtf8(c.answer).arg(first));
        EXPECT_EQ(name(), first);
        // c.box[4] is the digit in "Text2" or "Text1". The 1RM is reset to 40.5 and the step to 1,
        // so both are valid for the final move.
        zuv::test::TypeKeys(box(c.box), c.box[4] == '2' ? "{Ctrl+A}40.5" : "{Ctrl+A}1");
    }
    messages_.texts.clear();
    next();
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_NE(name(), first);
    db::Database db = master();
    EXPECT_DOUBLE_EQ(exercise(db, 1).field("MaxW").toDouble(), 40.5);
    // The step typed as 1 in pounds is stored as 1 × 0.45 = 0.45 kg.
    EXPECT_DOUBLE_EQ(exercise(db, 1).field("MiniWmeasure").toDouble(), 0.45);
}

TEST_F(CatalogueScreen, ValidityFlagsAndTheClosingPass)
{
    setExercise(1, R"("Can" = 3, "StSet" = 0, "PySet" = 0, "RPSet" = 0, "DropSet" = 0, "Tmethod" = 'Straight')");
    setExercise(2, R"("Can" = 0)");
    setExercise(3, R"("Can" = 1, "StSet" = 1, "PySet" = 1, "Tmethod" = 'Drop')");
    load("frmEditExercise");
    // Exercise 1 has Can = 3: the second validity option is checked and Label2 shows the 3.
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1"), 1)->isChecked());
    EXPECT_EQ(control<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("3"));
    control<QCheckBox>(QStringLiteral("Check2"), 3)->click(); // Drop-set only
    next();
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1"), 0)->isChecked());
    control<QRadioButton>(QStringLiteral("Option1"), 1)->click();
    // Changing the validity option writes to the grid's column 1 at once, here "1" for exercise 2.
    EXPECT_EQ(list()->item(1, 1)->text(), QStringLiteral("1"));
    next();
    control<QRadioButton>(QStringLiteral("Option1"), 0)->click();
    click("cmdNext");

    db::Database db = master();
    db::Recordset one = exercise(db, 1);
    EXPECT_EQ(one.field("Can").toDouble(), 3);
    EXPECT_EQ(one.field("DropSet").toDouble(), 1);
    // Checking Drop-set for exercise 1 stores both its flag and "Drop" as the method, and keeps
    // Can at 3.
    EXPECT_EQ(one.field("Tmethod").toString(), "Drop");
    EXPECT_EQ(exercise(db, 2).field("Can").toDouble(), 1);
    db::Recordset three = exercise(db, 3);
    EXPECT_EQ(three.field("Can").toDouble(), 0);
    // Exercise 3 had StSet and PySet set with "Drop" stored; after it is marked invalid, the
    // closing pass stores Can 0 and the method "Pyramid".
    EXPECT_EQ(three.field("Tmethod").toString(), "Pyramid");
}

TEST_F(CatalogueScreen, AFloorlyExerciseShowsOnlyItsPictureNameAndValidity)
{
    load("frmEditExercise");
    // Grid row 89 holds the exercise with ID 90, as the ID label shows.
    select(89); // (FL)Push-up
    EXPECT_EQ(name(), QStringLiteral("(FL)Push-up"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblID"))->text(), QStringLiteral("90"));
    for (const char* frame : {"Frame2", "Frame3", "Frame4", "Frame5"})
        EXPECT_FALSE(control<QGroupBox>(QString::fromUtf8(frame))->isVisible()) << frame;
    // For this row only Frame1, with the validity options, stays visible.
    EXPECT_TRUE(control<QGroupBox>(QStringLiteral("Frame1"))->isVisible());
}

TEST_F(CatalogueScreen, AloneEndStoresIntoTheChosenDatabase)
{
    loadAlone("frmEditExercise");
    // Shown on its own, the screen has no Forward button, and END is the only way out.
    EXPECT_EQ(current()->findChild<QPushButton*>(QStringLiteral("cmdNext")), nullptr);
    box("Text2")->setFocus(Qt::OtherFocusReason);
    box("Text2")->selectAll();
    QTest::keyClick(box("Text2"), Qt::Key_Backspace);
    chooseEnd();
    // An empty 1RM stops END with one message.
    EXPECT_FALSE(scripted_.end.ended()); // a 1RM that is no number holds END back
    ASSERT_EQ(messages_.texts.size(), 1u);
    box("Text2")->selectAll();
    QTest::keyClicks(box("Text2"), "95.5");
    chooseEnd();
    EXPECT_TRUE(scripted_.end.ended());
    db::Database db = chosen();
    EXPECT_DOUBLE_EQ(exercise(db, 1).field("MaxW").toDouble(), 95.5);
    db::Database untouched = master();
    // The value is written only to the chosen database; master() keeps its 10.
    EXPECT_DOUBLE_EQ(exercise(untouched, 1).field("MaxW").toDouble(), 10);
}

} // namespace
} // namespace zuv::setup::test
