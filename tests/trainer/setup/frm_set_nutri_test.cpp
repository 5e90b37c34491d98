// The nutrition limits screen: its picture, in the setup and alone; locked at load with Forward on, both locks
// open to change (Forward off), the consistency check's messages and focus,
// relocking by a passing check, what Forward stores (never limits that
// could not be read), and what it says when it cannot store them.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/readable_texts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace zuv::setup::test {
namespace {

// Fixture for the nutrition screen: the two "Check1" locks, the "Text4" limit boxes and the group
// frames by name; unlock clicks lock 0 and then lock 1.
class NutritionLimitsScreen : public SetupRun {
protected:
    QCheckBox* lock(int i) const { return control<QCheckBox>(QStringLiteral("Check1"), i); }
    QLineEdit* limit(int i) const { return control<QLineEdit>(QStringLiteral("Text4"), i); }
    QGroupBox* frame(const char* name) const { return control<QGroupBox>(QString::fromUtf8(name)); }
    void unlock()
    {
        lock(0)->click();
        lock(1)->click();
    }
    // Gives the box focus, then types key by key so that the box's key handling applies; the test
    // below shows letters dropped ("7a99" leaves 799) and the loaded text replaced.
    void enter(int index, const char* text)
    {
        limit(index)->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(limit(index), QString::fromUtf8(text));
    }
};

// The screen is checked both embedded in the setup and alone: more than a tenth of the picture's
// pixels are lit, the picture lies inside the screen, and it overlaps none of Frame2, Command1 or
// cmdNext.
TEST_F(NutritionLimitsScreen, ThePictureIsDrawnInTheSetupAndAlone)
{
    for (ui::Screen* screen : {load("frmSetNutri"), loadAlone("frmSetNutri")}) {
        SCOPED_TRACE(screen->isWindow() ? "alone" : "in the setup");
        const QRect picture = screen->control<QLabel>(QStringLiteral("Image2"))->geometry();
        // For a 200×100 picture, more than 2000 pixels must be lit.
        EXPECT_GT(litPixels(screen, picture), picture.width() * picture.height() / 10);
        EXPECT_TRUE(screen->rect().contains(picture));
        for (const char* name : {"Frame2", "Command1", "cmdNext"})
            EXPECT_FALSE(picture.intersects(screen->control<QWidget>(QString::fromUtf8(name))->geometry())) << name;
    }
}

// Untouched, the screen opens as screen 54, showing 1200 in box 66 with Frame1 disabled, Command1
// hidden and Forward enabled; Forward writes the loaded values back and opens frmLaunWizard2.
TEST_F(NutritionLimitsScreen, ForwardUntouchedStoresTheLoadedValues)
{
    load("frmSetNutri");
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("54"));
    EXPECT_TRUE(yellow(7));
    EXPECT_EQ(limit(66)->text(), QStringLiteral("1200"));
    // Option2 index n stands for n meals a day; the MFreq checks further down store 6 after
    // Option2(6) and 5 after Option2(5).
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option2"), 4)->isChecked());
    EXPECT_FALSE(frame("Frame1")->isEnabled());
    EXPECT_FALSE(button("Command1")->isVisibleTo(current()));
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    db::Recordset bound = master().openRecordset("bound");
    EXPECT_EQ(bound.field("MiniC").toDouble(), 1200);
    EXPECT_EQ(bound.field("maxc").toDouble(), 4000);
    EXPECT_EQ(bound.field("MaxP").toDouble(), 50);
    EXPECT_EQ(bound.field("MealTime").toDouble(), 4);
}

// One lock alone changes nothing; the second enables both frames and turns Forward off until a
// consistency check passes.
TEST_F(NutritionLimitsScreen, ChangeNeedsBothLocksAndAPassingCheck)
{
    load("frmSetNutri");
    lock(0)->click();
    EXPECT_FALSE(frame("Frame1")->isEnabled());
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    lock(1)->click();
    EXPECT_TRUE(frame("Frame1")->isEnabled());
    EXPECT_TRUE(frame("Frame2")->isEnabled());
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    // The screen says why Forward is off, readably.
    auto* note = control<QLabel>(QStringLiteral("lblCheckNote"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Before going forward, please click [Check consistency]."));
    EXPECT_EQ(zuv::test::UnreadableTexts(*current(), QStringLiteral("frmSetNutri unlocked")), "");

    // The letter is dropped and 799 stays, under the 800 minimum named in the message, so the
    // check fails, puts the focus back on box 66 and keeps Forward off.
    enter(66, "7a99");
    EXPECT_EQ(limit(66)->text(), QStringLiteral("799"));
    click("Command1");
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts.back(), QStringLiteral("Minimum Calorie is too low or higher than maximum "
                                                     "calorie(Min 800kcal)"));
    EXPECT_TRUE(limit(66)->hasFocus());
    EXPECT_FALSE(button("cmdNext")->isEnabled());

    // The trailing points still store as whole numbers: box 66 feeds MiniC with 800 and box 68
    // feeds MaxP with 6.
    enter(66, "800.");
    enter(68, "6.");
    control<QRadioButton>(QStringLiteral("Option2"), 6)->click();
    click("Command1");
    EXPECT_EQ(messages_.texts.back(), QStringLiteral("There is no inconsistency. Please click [Forward]."));
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    EXPECT_FALSE(note->isVisible());
    // A passing check locks both locks again, disables Frame1 and hides the note.
    EXPECT_TRUE(lock(0)->isChecked());
    EXPECT_TRUE(lock(1)->isChecked());
    EXPECT_FALSE(frame("Frame1")->isEnabled());
    click("cmdNext");

    db::Database db = master();
    db::Recordset bound = db.openRecordset("bound");
    EXPECT_EQ(bound.field("MiniC").toDouble(), 800);
    EXPECT_EQ(bound.field("MaxP").toDouble(), 6);
    // The meal count ticked goes to the last row of table "27" as MFreq.
    db::Recordset settings = db.openRecordset("27");
    settings.moveLast();
    EXPECT_EQ(settings.field("MFreq").toDouble(), 6);
}

// Back leaves "bound" as it was, even with 5000 typed into box 67 (maxc); with gReturnToAnalysis
// set to 1, a new load hides Back.
TEST_F(NutritionLimitsScreen, BackStoresNothingAndIsHiddenFromTheAnalysisStep)
{
    load("frmSetNutri");
    unlock();
    enter(67, "5000");
    click("cmdBack");
    EXPECT_EQ(currentName(), QStringLiteral("frmOption"));
    EXPECT_EQ(master().openRecordset("bound").field("maxc").toDouble(), 4000);

    // The screen is unloaded first, so the next load builds a new screen that sees the flag.
    host().unload(current());
    run_.gReturnToAnalysis = 1;
    load("frmSetNutri");
    EXPECT_FALSE(button("cmdBack")->isVisibleTo(current()));
}

// A maxc holding text is reported once at load; Forward still moves on, and neither MiniC 1500 nor
// the text in maxc is written over.
TEST_F(NutritionLimitsScreen, LimitsThatCouldNotBeReadAreNeverWrittenBack)
{
    master().execute(R"(UPDATE "bound" SET "maxc" = 'abc', "MiniC" = 1500)");
    load("frmSetNutri");
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0],
              QStringLiteral("The nutrition limits could not be read from temp.mdb, so this screen changes "
                             "nothing.\n\nThe only row of table \"bound\" holds \"abc\" in its "
                             "field \"maxc\", where a number belongs. Please correct it in temp.mdb "
                             "with a database tool, then try again."));
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    db::Database db = master();
    db::Recordset bound = db.openRecordset("bound");
    EXPECT_EQ(bound.field("MiniC").toDouble(), 1500);
    // Reading the text field as a number throws DbError, which shows that the text is still in the
    // row.
    EXPECT_THROW(bound.field("maxc"), db::DbError) << "the text is still there";
}

// A count outside 3..8 stops nothing, but the day says to set it here: the
// screen names it and ticks no count; Forward stores nothing and waits for
// the user to tick one, which the next Forward stores.
TEST_F(NutritionLimitsScreen, AMealCountThatDoesNotFitIsNamedAndStaysUntilOneIsTicked)
{
    for (const int stored : {9, 2}) {
        SCOPED_TRACE(stored);
        // Messages are cleared on each pass, so indexes 0 and 1 always refer to this pass's load
        // and Forward.
        messages_.texts.clear();
        master().execute("UPDATE \"27\" SET \"MFreq\" = " + std::to_string(stored));
        load("frmSetNutri");
        ASSERT_EQ(messages_.texts.size(), 1u);
        EXPECT_TRUE(messages_.texts[0].startsWith(
            QStringLiteral("The only row of table \"27\" holds \"%1\" in its field \"MFreq\", where a whole "
                           "number from 3 to 8 belongs.")
                .arg(stored)))
            << messages_.texts[0].toStdString();
        for (int n = 3; n <= 8; ++n)
            EXPECT_FALSE(control<QRadioButton>(QStringLiteral("Option2"), n)->isChecked()) << n;
        click("cmdNext");
        EXPECT_EQ(currentName(), QStringLiteral("frmSetNutri"));
        ASSERT_EQ(messages_.texts.size(), 2u);
        EXPECT_TRUE(messages_.texts[1].startsWith(QStringLiteral("Please unlock both locks, tick the meals a day")))
            << messages_.texts[1].toStdString();
        db::Recordset settings = master().openRecordset("27");
        settings.moveLast();
        // The refused Forward leaves the value that does not fit in MFreq.
        EXPECT_EQ(settings.field("MFreq").toDouble(), stored);
        host().unload(current());

        // On a fresh load, both locks are opened, 5 meals are ticked and the check passes, so
        // Forward stores MFreq 5.
        load("frmSetNutri");
        control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
        control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
        control<QRadioButton>(QStringLiteral("Option2"), 5)->click();
        click("Command1");
        click("cmdNext");
        settings = master().openRecordset("27");
        settings.moveLast();
        EXPECT_EQ(settings.field("MFreq").toDouble(), 5);
        host().unload(current());
    }
}

// A text in MFreq gets the wording "where a number belongs" instead of the 3-to-8 range wording.
TEST_F(NutritionLimitsScreen, TextForTheMealsPerDayIsNamedWhereItSits)
{
    master().execute(R"(UPDATE "27" SET "MFreq" = 'four')");
    load("frmSetNutri");
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_TRUE(messages_.texts[0].contains(
        QStringLiteral("The only row of table \"27\" holds \"four\" in its field \"MFreq\", where a number belongs.")))
        << messages_.texts[0].toStdString();
}

// Forward cannot store the limits (the lock it writes under is refused): the
// box says what the screen holds. Untouched, that is the limits as stored,
// and nothing entered is at stake; a typed limit or a ticked meal count is
// kept on the screen only.
class UnstoredLimits;

// One case: name gives the test its name, kept is the sentence expected right after "could not be
// stored. ", and entry is the change made before Forward.
struct UnstoredLimitsCase {
    const char* name;
    void (*entry)(UnstoredLimits&); // made before Forward; null: none
    const char* kept;
};

// Lets gtest print a case by its name when it reports one.
void PrintTo(const UnstoredLimitsCase& c, std::ostream* os)
{
    *os << c.name;
}

// The using-declarations make the protected helpers public, so the lambdas in the case table can
// call them.
class UnstoredLimits : public NutritionLimitsScreen, public ::testing::WithParamInterface<UnstoredLimitsCase> {
public:
    using NutritionLimitsScreen::control;
    using NutritionLimitsScreen::enter;
    using NutritionLimitsScreen::limit;
    using NutritionLimitsScreen::unlock;
};

TEST_P(UnstoredLimits, TheBoxSaysWhetherAnythingEnteredIsAtStake)
{
    const UnstoredLimitsCase& c = GetParam();
    // The file layer is installed before the screen loads.
    zuv::test::installFaultyFileLayer();
    load("frmSetNutri");
    // A case's entry is followed by a check, so Forward is enabled again before it is clicked.
    if (c.entry != nullptr) {
        c.entry(*this);
        click("Command1");
    }
    // told counts the messages before Forward, so exactly one new message is expected.
    const std::size_t told = messages_.texts.size();

    // The first WriteLock call is set to fail; the plan is reset right after Forward, so the
    // second Forward stores normally.
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::WriteLock), 1, zuv::test::Fault::FailCall);
    click("cmdNext");
    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    EXPECT_EQ(currentName(), QStringLiteral("frmSetNutri"));
    ASSERT_EQ(messages_.texts.size(), told + 1);
    EXPECT_TRUE(messages_.texts.back().startsWith(
        QStringLiteral("The nutrition limits could not be stored. %1 ").arg(QString::fromUtf8(c.kept))))
        << messages_.texts.back().toStdString();

    // With writing allowed again, the same screen's Forward stores and opens frmLaunWizard2.
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, UnstoredLimits,
    ::testing::Values(UnstoredLimitsCase{"Untouched", nullptr,
                                         "Nothing you entered is lost: this was as the screen opened."},
                      UnstoredLimitsCase{"LimitTyped",
                                         [](UnstoredLimits& s) {
                                             s.unlock();
                                             // Box 67 is cleared first, so it holds exactly 5000.
                                             s.limit(67)->clear();
                                             s.enter(67, "5000");
                                         },
                                         "What you entered is kept on this screen only."},
                      UnstoredLimitsCase{"MealCountTicked",
                                         [](UnstoredLimits& s) {
                                             s.unlock();
                                             s.control<QRadioButton>(QStringLiteral("Option2"), 6)->click();
                                         },
                                         "What you entered is kept on this screen only."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::setup::test
