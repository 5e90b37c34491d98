// The start-weights screen: the two lifts drawn between their captions and
// boxes, Forward only with both boxes filled, the key filters, the unit
// captions, and the start weights written into temp.mdb (not the working
// copy) when the screen closes.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/typed_keys.h"

#include <QLabel>
#include <QTest>

namespace zuv::setup::test {
namespace {

// Adds one helper that reads an exercise's "MaxW" from a given file.
class RegistNameScreen : public SetupRun {
protected:
    // The caller passes master() or working(), which decides which file is read; the row is found
    // by its exact "Tname".
    double maxWeight(db::Database db, const char* name)
    {
        db::Recordset rows = db.openRecordset("15");
        rows.findFirst(std::string("Tname = '") + name + "'");
        return rows.field("MaxW").toDouble();
    }
};

TEST_F(RegistNameScreen, ForwardOnlyWhileBothBoxesHoldText)
{
    // Set to 1 beforehand so the check after loading shows that the screen resets it to 0.
    run_.gReturnToAnalysis = 1;
    load("RegistName");
    EXPECT_EQ(run_.gReturnToAnalysis, 0);
    // Loading also sets the main window's step number to "2", paints step 0 yellow, and leaves
    // Forward disabled until both boxes hold text.
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("2"));
    EXPECT_TRUE(yellow(0));
    EXPECT_TRUE(mainWindow().instructionSentence().startsWith(QStringLiteral("Please enter 10RM")));
    EXPECT_EQ(control<QLabel>("lblMeasure", 1)->text(), QStringLiteral("kg"));
    EXPECT_FALSE(button("cmdNext")->isEnabled());

    // The key filter drops the "x", so "6x0" becomes "60"; Forward stays off while the squat box
    // is still empty.
    type("txtBench", "6x0");
    EXPECT_EQ(box("txtBench")->text(), QStringLiteral("60"));
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    type("txtSquat", "8");
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    // Backspace empties the squat box again, and Forward turns off with it.
    QTest::keyClick(box("txtSquat"), Qt::Key_Backspace);
    EXPECT_FALSE(button("cmdNext")->isEnabled());
}

// A bench press typed with a fraction keeps its whole kilograms: 72,5 is
// 72, never 725 (which would make every upper-body weight ten times too
// heavy); select-all and a new number replace a full box.
TEST_F(RegistNameScreen, AStartWeightTypedWithAFractionKeepsItsWholeNumber)
{
    load("RegistName");
    // The comma and everything after it are dropped, and the hint label appears to tell the user
    // so.
    type("txtBench", "72,5");
    EXPECT_EQ(box("txtBench")->text(), QStringLiteral("72"));
    auto* note = current()->findChild<QLabel*>(QStringLiteral("lblKeyHint"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Whole numbers only: 72 is kept, \",5\" was not typed."));
    type("txtSquat", "100");
    // Ctrl+A selects the "100" already in the box, so typing "90" replaces it rather than
    // appending to it.
    zuv::test::TypeKeys(box("txtSquat"), "{Ctrl+A}90");
    EXPECT_EQ(box("txtSquat")->text(), QStringLiteral("90"));
    click("cmdNext");
    // After Forward, the bench-press weight is checked in the master file, not the working copy,
    // within 0.01.
    EXPECT_NEAR(maxWeight(master(), "Bench Press(standard)"), 96, 0.01);
}

// For each lift, the picture lies below its caption and above its box, shares the box's left edge,
// fits inside the screen, and has more than a tenth of its pixels lit.
TEST_F(RegistNameScreen, EachLiftIsDrawnBetweenItsCaptionAndItsBox)
{
    ui::Screen* screen = load("RegistName");
    const struct {
        const char* caption;
        const char* picture;
        const char* box;
    } lifts[] = {{"l3", "Image1", "txtBench"}, {"l4", "Image2", "txtSquat"}};
    for (const auto& lift : lifts) {
        SCOPED_TRACE(lift.picture);
        const QRect caption = control<QLabel>(QString::fromUtf8(lift.caption))->geometry();
        const QRect picture = control<QLabel>(QString::fromUtf8(lift.picture))->geometry();
        const QRect entry = box(lift.box)->geometry();
        EXPECT_GT(litPixels(screen, picture), picture.width() * picture.height() / 10);
        EXPECT_LE(caption.bottom(), picture.top());
        EXPECT_LE(picture.bottom(), entry.top());
        EXPECT_EQ(picture.left(), entry.left());
        EXPECT_TRUE(screen->rect().contains(picture));
    }
}

// Return from an empty bench box keeps the focus there; from a filled one it moves to the squat
// box, and Return on the empty squat box neither moves on nor enters text.
TEST_F(RegistNameScreen, EnterMovesOnOnlyFromAFilledBenchBox)
{
    load("RegistName");
    type("txtBench", "");
    QTest::keyClick(box("txtBench"), Qt::Key_Return);
    EXPECT_TRUE(box("txtBench")->hasFocus());
    type("txtBench", "60");
    QTest::keyClick(box("txtBench"), Qt::Key_Return);
    EXPECT_TRUE(box("txtSquat")->hasFocus());
    QTest::keyClick(box("txtSquat"), Qt::Key_Return);
    EXPECT_TRUE(box("txtSquat")->hasFocus());
    EXPECT_EQ(box("txtSquat")->text(), QString());
}

TEST_F(RegistNameScreen, ForwardWritesStartWeightsIntoTheMasterDatabase)
{
    // With pounds chosen, the unit caption reads "pounds" and the master row is written with the
    // pound unit.
    run_.gWeightInPounds = 1;
    load("RegistName");
    EXPECT_EQ(control<QLabel>("lblMeasure", 2)->text(), QStringLiteral("pounds"));
    type("txtBench", "135");
    type("txtSquat", "200");
    click("cmdNext");
    // Forward opens frmAUTO and clears the yellow from step 0.
    EXPECT_EQ(currentName(), QStringLiteral("frmAUTO"));
    EXPECT_FALSE(yellow(0));

    db::Database db = master();
    db::Recordset bench = db.openRecordset("15");
    bench.findFirst("Tname = 'Bench Press(standard)'");
    EXPECT_EQ(bench.field("WMeasure").toString(), "lb(pound)");
    EXPECT_DOUBLE_EQ(bench.field("MiniWmeasure").toDouble(), 0.45);
    // 60.75 is 135 × 0.45, the "MiniWmeasure" value checked on the line above.
    EXPECT_GT(bench.field("MaxW").toDouble(), 60.75);
    // The day's working copy is not the setup's.
    EXPECT_DOUBLE_EQ(maxWeight(working(), "Bench Press(standard)"), 10);
}

} // namespace
} // namespace zuv::setup::test
