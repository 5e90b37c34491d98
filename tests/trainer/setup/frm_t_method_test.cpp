// The set-method screen, inside the setup and alone: the locks, the
// consistency check and its three messages, the defaults, and the row of
// "md" stored when the screen closes.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/readable_texts.h"
#include "trainer/setup/set_methods.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>

namespace zuv::setup::test {
namespace {

// These messages are compared in full in the case table and, with a suffix appended, when a screen
// is closed with loads that break the rule.
const QString kPyramidMessage = QStringLiteral("Weight must be increased step by step for pyramid set.");
const QString kDropMessage = QStringLiteral("Weight must be decreased step by step for drop set.");

// Fixture for the set-method screen; choose selects an item by its text and asserts that it took,
// so an item missing from the list stops the helper, though the test itself goes on.
class SetMethodScreen : public SetupRun {
protected:
    QComboBox* list(const char* array, int index) const { return control<QComboBox>(QString::fromUtf8(array), index); }
    void choose(const char* array, int index, const char* item)
    {
        QComboBox* box = list(array, index);
        box->setCurrentIndex(box->findText(QString::fromUtf8(item)));
        ASSERT_EQ(box->currentText(), QString::fromUtf8(item));
    }
    QCheckBox* lock(int i) const { return control<QCheckBox>(QStringLiteral("Check1"), i); }
    QTabWidget* pages() const { return control<QTabWidget>(QStringLiteral("SSTab1")); }
    void unlockBoth()
    {
        lock(0)->click();
        lock(1)->click();
    }
    // Reads one field of the row that table "md" opens on, as text.
    std::string stored(db::Database db, const char* field)
    {
        db::Recordset row = db.openRecordset("md");
        return row.field(field).toString();
    }
};

// In the setup the screen opens on the Rest and Pause tab, locked, with Forward off; the shipped
// loads pass the check, which turns Forward on and leaves both locks ticked.
TEST_F(SetMethodScreen, OpensLockedAndTheShippedLoadsPass)
{
    load("frmTMethod");
    EXPECT_TRUE(yellow(4));
    EXPECT_EQ(pages()->tabText(pages()->currentIndex()), QStringLiteral("Rest and Pause Set"));
    EXPECT_FALSE(pages()->isEnabled());
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    EXPECT_EQ(list("txtRP", 0)->currentText(), QStringLiteral("20"));

    click("Command1");
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], QStringLiteral("There is no inconsistency. Please click [Forward]."));
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    EXPECT_TRUE(lock(0)->isChecked() && lock(1)->isChecked());
}

// Locked, the loads cannot be changed but are still read: each box shown
// keeps dark text on its ground, in the setup and in the tool alone.
TEST_F(SetMethodScreen, LockedLoadsCanBeRead)
{
    // The screen is checked in the setup and alone; it is unloaded at the end of each pass, so the
    // next load starts fresh.
    for (const bool alone : {false, true}) {
        ui::Screen* screen = alone ? loadAlone(QStringLiteral("frmTMethod")) : load(QStringLiteral("frmTMethod"));
        ASSERT_FALSE(pages()->isEnabled());
        int judged = 0;
        for (QComboBox* box : screen->findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(screen) || box->currentText().isEmpty())
                continue;
            const QImage drawn = box->grab().toImage();
            // The text, not the arrow at the box's right end.
            const QRect text(3, 3, drawn.width() / 2, drawn.height() - 6);
            EXPECT_GE(zuv::test::ReadInk(drawn, text).ratio(), 4.5)
                << box->objectName().toStdString() << (alone ? " alone" : " in the setup");
            ++judged;
        }
        // At least one box must have been judged, so the loop has checked something.
        EXPECT_GT(judged, 0);
        screen->host().unload(screen);
    }
}

TEST_F(SetMethodScreen, InconsistentLoadsAreToldAndHoldForwardBack)
{
    struct Case {
        const char* pyramid[3];
        const char* drop[3];
        QString message;
    };
    // Boxes 1 to 3 of each array: the pyramid must rise at each step, so 70 70 80 fails; the drop
    // must fall at each step, so 80 80 40 fails.
    const Case cases[] = {
        {{"70", "70", "80"}, {"80", "60", "40"}, kPyramidMessage},
        {{"60", "70", "80"}, {"80", "80", "40"}, kDropMessage},
        {{"90", "60", "60"}, {"70", "75", "70"}, kPyramidMessage}, // both wrong: the pyramid only
    };
    load("frmTMethod");
    unlockBoth();
    EXPECT_TRUE(pages()->isEnabled());
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            choose("txtPy", i + 1, c.pyramid[i]);
            choose("txtDrop", i + 1, c.drop[i]);
        }
        messages_.texts.clear();
        click("Command1");
        ASSERT_EQ(messages_.texts.size(), 1u);
        EXPECT_EQ(messages_.texts[0], c.message);
        EXPECT_FALSE(button("cmdNext")->isEnabled());
        EXPECT_FALSE(lock(0)->isChecked()); // a failed check leaves the locks
    }
}

// After a passing check, one lock keeps the pages disabled and Forward on; the second lock enables
// the pages and turns Forward off.
TEST_F(SetMethodScreen, LocksAndDefaults)
{
    load("frmTMethod");
    click("Command1");
    lock(0)->click();
    EXPECT_FALSE(pages()->isEnabled());
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    lock(1)->click();
    EXPECT_TRUE(pages()->isEnabled());
    EXPECT_FALSE(button("cmdNext")->isEnabled());

    choose("txtDrop", 1, "60");
    choose("txtDrop", 0, "10");
    // cmdDefault(3) puts the drop boxes back to 80 and 5, and does not turn Forward back on; a new
    // check is needed.
    click("cmdDefault(3)");
    EXPECT_EQ(list("txtDrop", 1)->currentText(), QStringLiteral("80"));
    EXPECT_EQ(list("txtDrop", 0)->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(button("cmdNext")->isEnabled());
}

// Box to field: txtSt(1) goes to StWt, txtSt(0) to StRest, txtRP(0) to RPRest and txtPy(3) to
// PyWt3, all written to master only.
TEST_F(SetMethodScreen, ForwardStoresTheBoxesIntoMdAndOpensTheCatalogue)
{
    load("frmTMethod");
    unlockBoth();
    choose("txtSt", 1, "80");
    choose("txtSt", 0, "60");
    choose("txtRP", 0, "10");
    choose("txtPy", 3, "90");
    click("Command1");
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmEditExercise"));
    EXPECT_EQ(stored(master(), "StWt"), "80");
    EXPECT_EQ(stored(master(), "StRest"), "60");
    EXPECT_EQ(stored(master(), "RPRest"), "10");
    EXPECT_EQ(stored(master(), "PyWt3"), "90");
    EXPECT_EQ(stored(working(), "PyWt3"), "80"); // the day's copy is not the setup's
}

TEST_F(SetMethodScreen, FromTheAnalysisStepForwardGoesBackThere)
{
    run_.gReturnToAnalysis = 1;
    load("frmTMethod");
    click("Command1");
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
}

// Alone, the screen has no cmdNext and offers End instead; End is disabled while both locks are
// open and a check is pending, and the check button shows only with both locks open.
TEST_F(SetMethodScreen, AloneTheCheckIsOfferedOnlyUnlockedAndEndStoresTheChosenDatabase)
{
    ui::Screen* screen = loadAlone("frmTMethod");
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Set-method"));
    EXPECT_EQ(pages()->tabText(pages()->currentIndex()), QStringLiteral("Straight Set"));
    QAction* end = screen->control<QAction>(QStringLiteral("mnuEnd"));
    EXPECT_TRUE(end->isEnabled());
    EXPECT_EQ(screen->findChild<QPushButton*>(QStringLiteral("cmdNext")), nullptr);

    unlockBoth();
    EXPECT_FALSE(end->isEnabled());
    lock(0)->click();
    EXPECT_FALSE(button("Command1")->isVisible());
    EXPECT_FALSE(pages()->isEnabled());
    lock(0)->click();
    EXPECT_TRUE(button("Command1")->isVisible());

    choose("txtPy", 1, "65");
    click("Command1");
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], QStringLiteral("There is no inconsistency. Please click [END]."));
    EXPECT_TRUE(end->isEnabled());
    EXPECT_FALSE(lock(0)->isChecked()); // alone the locks stay as they are
    EXPECT_TRUE(pages()->isEnabled());

    chooseEnd();
    EXPECT_TRUE(scripted_.end.ended());
    // End writes the chosen database: PyWt1 becomes 65 there, and master keeps 60.
    EXPECT_EQ(stored(chosen(), "PyWt1"), "65");
    EXPECT_EQ(stored(master(), "PyWt1"), "60");
}

// Closing without a passing check still stores the loads that keep the rules, such as StWt 80, and
// keeps the drop loads stored before, with the note added to the rule's message.
TEST_F(SetMethodScreen, ClosedWithLoadsThatBreakTheRuleKeepsTheStoredLoads)
{
    load("frmTMethod");
    unlockBoth();
    choose("txtSt", 1, "80");
    choose("txtDrop", 2, "80"); // equal to set 1
    host().unload(current());   // the main window closing, no check passed
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], kDropMessage + QStringLiteral(" The drop-set loads stored before are kept."));
    EXPECT_EQ(stored(master(), "StWt"), "80");
    EXPECT_EQ(stored(master(), "DropWt2"), "60");
}

// Any change to a load after a passing check disables End until the next check; 85 70 90 breaks
// the pyramid rule.
TEST_F(SetMethodScreen, AloneALoadChangedAfterThePassingCheckWaitsForTheNextCheck)
{
    ui::Screen* screen = loadAlone("frmTMethod");
    QAction* end = screen->control<QAction>(QStringLiteral("mnuEnd"));
    unlockBoth();
    click("Command1");
    ASSERT_TRUE(end->isEnabled());
    choose("txtPy", 3, "90");
    EXPECT_FALSE(end->isEnabled());
    click("Command1");
    EXPECT_TRUE(end->isEnabled());
    choose("txtPy", 1, "85"); // 85 70 90
    EXPECT_FALSE(end->isEnabled());
    choose("txtSt", 0, "60");

    messages_.texts.clear();
    screen->close(); // the close box still stores, but not the broken loads
    // settle lets the queued close and unload run before the loaded screens are counted.
    settle();
    EXPECT_TRUE(aloneHost_->loadedScreens().isEmpty());
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], kPyramidMessage + QStringLiteral(" The pyramid loads stored before are kept."));
    // StRest 60 is stored, while the pyramid loads keep 60 and 80 as stored before.
    EXPECT_EQ(stored(chosen(), "StRest"), "60");
    EXPECT_EQ(stored(chosen(), "PyWt1"), "60");
    EXPECT_EQ(stored(chosen(), "PyWt3"), "80");
}

// End right after opening shows no message and writes back the same texts that ReadSetMethods read
// before.
TEST_F(SetMethodScreen, AloneEndRightAfterOpeningRewritesTheRowAsItWas)
{
    loadAlone("frmTMethod");
    db::Database db = chosen();
    const SetMethodTexts before = ReadSetMethods(db);
    chooseEnd();
    EXPECT_TRUE(scripted_.end.ended());
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_EQ(ReadSetMethods(db), before);
}

} // namespace
} // namespace zuv::setup::test
