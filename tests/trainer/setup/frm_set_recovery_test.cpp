// The recovery-days screen: the row before the last of "21" shown and
// stored back (both deltoid fields from one box, Backs and FCalf left
// alone), "Apply general study", the key filter and the empty-box rule.
#include "setup_fixture.h"

#include "platform/db/recordset.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QTest>

namespace zuv::setup::test {
namespace {

// Fixture for the recovery screen; setRecoveryRow and recoveryRow both reach the row before the
// last of "21" by rowid order, the SQL by taking offset 1 after sorting descending, and the
// recordset by moving last and then back one.
class RecoveryScreen : public SetupRun {
protected:
    // assignments is raw SQL placed after SET, such as "\"Neck\" = 2.5".
    void setRecoveryRow(const char* assignments)
    {
        master().execute(std::string("UPDATE \"21\" SET ") + assignments +
                         " WHERE rowid = (SELECT rowid FROM \"21\" ORDER BY rowid DESC LIMIT 1 OFFSET 1)");
    }
    db::Recordset recoveryRow(db::Database& db)
    {
        db::Recordset rows = db.openRecordset("21");
        rows.moveLast();
        rows.movePrevious();
        return rows;
    }
    QLineEdit* days(int index) const { return control<QLineEdit>(QStringLiteral("txtMname"), index); }
};

// "Apply general study" overwrites every group shown on the screen; Backs 6 and FCalf 7 are not
// shown and keep their values, and DeltF 3 and DeltR 5 both become 2.
TEST_F(RecoveryScreen, GeneralStudyStoredOnForwardBacksAndFrontalCalfKept)
{
    setRecoveryRow("\"Backs\" = 6, \"FCalf\" = 7, \"DeltF\" = 3, \"DeltR\" = 5, \"Neck\" = 2.5");
    load("frmSetRecovery");
    EXPECT_TRUE(yellow(5));
    EXPECT_EQ(days(0)->text(), QStringLiteral("2.5"));
    // Box 2 shows DeltF's 3, not DeltR's 5.
    EXPECT_EQ(days(2)->text(), QStringLiteral("3"));
    click("Command1(0)");
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("FrmSSports"));

    db::Database db = master();
    db::Recordset row = recoveryRow(db);
    const std::pair<const char*, double> expected[] = {
        {"Neck", 3},   {"DeltF", 2},   {"DeltR", 2},   {"Lat", 3},   {"Traps", 3},    {"Erectors", 4}, {"Pecs", 3},
        {"Biceps", 2}, {"Triceps", 3}, {"Forearm", 2}, {"Abs", 1},   {"Obliques", 3}, {"Glut", 3},     {"Quads", 3},
        {"Hams", 3},   {"Adds", 3},    {"Calf", 1},    {"Backs", 6}, {"FCalf", 7}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(row.field(field).toDouble(), value) << field;
}

// Digits 0, "-", space and letters are refused; an emptied box refills with 2 when the focus moves
// to another box; a point is accepted, but only one character fits in a box.
TEST_F(RecoveryScreen, KeysEmptyBoxAndPointOnly)
{
    setRecoveryRow("\"DeltF\" = 3, \"DeltR\" = 5");
    load("frmSetRecovery");
    QLineEdit* neck = days(0);
    neck->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(neck, "0- a");
    EXPECT_EQ(neck->text(), QStringLiteral("3")); // all dropped; the text was selected, not replaced
    QTest::keyClick(neck, Qt::Key_Backspace);
    days(3)->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(neck->text(), QStringLiteral("2"));
    days(4)->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(days(4), ".");
    EXPECT_EQ(days(4)->text(), QStringLiteral("."));
    QTest::keyClicks(days(4), "5");
    EXPECT_EQ(days(4)->text(), QStringLiteral(".")); // one character per box
    click("cmdNext");
    // A point alone is no number of days: the group would be trained every day.
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], QStringLiteral("Please enter the minimum days of recovery for Traps (1 to 9)."));
    EXPECT_EQ(currentName(), QStringLiteral("frmSetRecovery"));
    days(4)->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(days(4), "4");
    // After the refused Forward, focus selects the box's text again, so 4 replaces the point and
    // Traps stores 4.
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("FrmSSports"));

    db::Database db = master();
    db::Recordset row = recoveryRow(db);
    EXPECT_EQ(row.field("Neck").toDouble(), 2);
    EXPECT_EQ(row.field("Traps").toDouble(), 4);
    // The single deltoid box still holds DeltF's 3 and writes it to DeltR too, replacing 5.
    EXPECT_EQ(row.field("DeltR").toDouble(), 3);
}

TEST_F(RecoveryScreen, AnEmptyBoxIsFilledOnlyWhenTheFocusMovesToAnotherControl)
{
    load("frmSetRecovery");
    QLineEdit* neck = days(0);
    neck->setFocus(Qt::OtherFocusReason);
    neck->clear();
    // The message that asks for the box's days, a menu or another program
    // takes the focus: the box stays as the user left it.
    for (const Qt::FocusReason away : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent leaving(QEvent::FocusOut, away);
        QCoreApplication::sendEvent(neck, &leaving);
        EXPECT_EQ(neck->text(), QString()) << away;
    }
    // A tab to another box counts as moving away, and the box refills with 2, as in the key test.
    days(3)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(neck->text(), QStringLiteral("2"));
}

// Unloading stores the boxes: Neck takes the 6 that was typed, while the point left in the Traps
// box leaves the stored 5 in place.
TEST_F(RecoveryScreen, APointLeftWhenTheMainWindowClosesKeepsTheStoredDays)
{
    setRecoveryRow("\"Traps\" = 5, \"Neck\" = 3");
    load("frmSetRecovery");
    days(4)->setText(QStringLiteral("."));
    days(0)->setText(QStringLiteral("6"));
    host().unload(current());
    db::Database db = master();
    db::Recordset row = recoveryRow(db);
    EXPECT_EQ(row.field("Traps").toDouble(), 5);
    EXPECT_EQ(row.field("Neck").toDouble(), 6);
}

// A text in Neck is reported once at load; Forward moves on to FrmSSports, leaving Traps 5 and the
// text in Neck as they were.
TEST_F(RecoveryScreen, DaysThatCouldNotBeReadAreNeverWrittenBack)
{
    // The row before the last holds a text the boxes cannot show.
    setRecoveryRow("\"Neck\" = 'abc', \"Traps\" = 5");
    load("frmSetRecovery");
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0],
              QStringLiteral("The recovery days could not be read from temp.mdb, so this screen changes "
                             "nothing.\n\nThe row before the last of table \"21\" holds "
                             "\"abc\" in its field \"Neck\", where a number belongs. Please "
                             "correct it in temp.mdb with a database tool, then try again."));
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("FrmSSports"));
    db::Database db = master();
    db::Recordset row = recoveryRow(db);
    EXPECT_EQ(row.field("Traps").toDouble(), 5);
    EXPECT_THROW(row.field("Neck"), db::DbError) << "the text is still there";
}

// With gReturnToAnalysis set to 1, Forward leads to "analysis" instead of FrmSSports.
TEST_F(RecoveryScreen, FromTheAnalysisStepForwardGoesBackThere)
{
    run_.gReturnToAnalysis = 1;
    load("frmSetRecovery");
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
}

} // namespace
} // namespace zuv::setup::test
