// The meal schedule screen: lists by meal count and gap, the "former one
// first" rule, every choice stored at once, Forward only when complete, and
// the two ways on: the end of the setup, or back to the analysis step on the
// day's working copy; on a full disk, every way out keeps the screen drawn.
#include "setup_fixture.h"

#include "platform/db/recordset.h"
#include "tests/support/faulty_vfs.h"
#include "tests/support/table_rows.h"
#include "trainer/setup/meal_schedule.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

namespace zuv::setup::test {
namespace {

class MealScheduleScreen : public SetupRun {
protected:
    void setMealsPerDay(db::Database db, int meals)
    {
        db::Recordset settings = db.openRecordset("27");
        settings.moveLast();
        settings.edit();
        settings.setField("MFreq", int16_t(meals));
        settings.update();
    }
    QComboBox* list(int k) const { return control<QComboBox>(QStringLiteral("Combo1"), k); }
    QRadioButton* option(int i) const { return control<QRadioButton>(QStringLiteral("Option2"), i); }
    // Picks an hour as the user does: choosing it in the list.
    void pick(int k, int hour)
    {
        QComboBox* box = list(k);
        const int index = box->findText(QString::number(hour));
        ASSERT_GE(index, 0) << "meal " << k + 1 << " offers no " << hour;
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QStringList offered(int k) const
    {
        QStringList items;
        for (int i = 0; i < list(k)->count(); ++i)
            items << list(k)->itemText(i);
        return items;
    }
    double firstRow(db::Database db, const char* field) { return db.openRecordset("21").field(field).toDouble(); }
};

TEST_F(MealScheduleScreen, ThreeMealsStoredAsPickedAndForwardWhenComplete)
{
    setMealsPerDay(master(), 3);
    run_.gMealScheduleRedo = 1;
    load("frmLaunWizard2");
    EXPECT_EQ(run_.gMealScheduleRedo, 0);
    EXPECT_TRUE(yellow(6));
    EXPECT_TRUE(list(2)->isEnabled());
    EXPECT_FALSE(list(3)->isEnabled());
    EXPECT_FALSE(option(3)->isEnabled());
    EXPECT_TRUE(button("cmdBack")->isVisibleTo(current()));
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    {
        db::Recordset last = master().openRecordset("21");
        last.moveLast();
        EXPECT_EQ(last.field("Calf").toDouble(), 19);
    }

    pick(0, 11);
    EXPECT_EQ(offered(1).first(), QStringLiteral("15"));
    EXPECT_EQ(offered(1).last(), QStringLiteral("23"));
    pick(1, 20);
    EXPECT_TRUE(offered(2).isEmpty());
    option(1)->click();
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    pick(1, 15);
    pick(2, 19);
    EXPECT_TRUE(button("cmdNext")->isEnabled());

    db::Database db = master();
    EXPECT_EQ(firstRow(master(), "Neck"), 11);
    EXPECT_EQ(firstRow(master(), "Traps"), 15);
    EXPECT_EQ(firstRow(master(), "DeltF"), 19);
    EXPECT_EQ(firstRow(master(), "FCalf"), 2);

    // Re-picking an earlier meal empties the next one.
    pick(0, 10);
    EXPECT_EQ(list(1)->currentIndex(), -1);
    EXPECT_FALSE(button("cmdNext")->isEnabled());
}

// While Forward is off, the instruction line says which choice it waits
// for, also when earlier hours leave a meal no hour at all.
TEST_F(MealScheduleScreen, TheInstructionLineSaysWhatForwardWaitsFor)
{
    setMealsPerDay(master(), 3);
    load("frmLaunWizard2");
    const auto said = [this] { return mainWindow().instructionSentence(); };
    EXPECT_EQ(said(), QStringLiteral("Please set time for the 1st meal."));
    pick(0, 11);
    EXPECT_EQ(said(), QStringLiteral("Please set time for the 2nd meal."));
    pick(1, 20);
    EXPECT_EQ(said(), QStringLiteral("No time is left for the 3rd meal. Please set an earlier time for the meals "
                                     "before it."));
    pick(1, 15);
    pick(2, 19);
    EXPECT_EQ(said(), QStringLiteral("Please choose the meal you are going to do workout before."));
    option(1)->click();
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    EXPECT_EQ(said(), QStringLiteral("Please click [Forward]."));
}

// The meal schedule tool has no instruction line: its own note says it.
TEST_F(MealScheduleScreen, AloneTheNoteSaysWhatENDWaitsFor)
{
    setMealsPerDay(master(), 3);
    loadAlone("frmLaunWizard2");
    const auto said = [this] { return control<QLabel>(QStringLiteral("lblWaitsFor"))->text(); };
    EXPECT_EQ(said(), QStringLiteral("Please set time for the 1st meal."));
    pick(0, 7);
    pick(1, 11);
    pick(2, 18);
    EXPECT_EQ(said(), QStringLiteral("Please choose the meal you are going to do workout before."));
    option(2)->click();
    EXPECT_EQ(said(), QStringLiteral("Please click [END]."));
}

// A stored count the schedule cannot be laid out for is named; no meal is
// offered, nothing is stored, and Back is the way on.
TEST_F(MealScheduleScreen, AMealCountItCannotLayOutIsNamedAndNothingIsStored)
{
    master().execute(R"(UPDATE "27" SET "MFreq" = 9)");
    const auto rowsOf21 = [this] {
        db::Database db = master();
        return zuv::test::TableRows(db, "21");
    };
    const std::vector<std::string> before = rowsOf21();
    load("frmLaunWizard2");
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_TRUE(messages_.texts[0].contains(
        QStringLiteral("The only row of table \"27\" holds \"9\" in its field \"MFreq\", where a whole "
                       "number from 3 to 8 belongs.")))
        << messages_.texts[0].toStdString();
    for (int k = 0; k < kMaxMeals; ++k) {
        EXPECT_FALSE(list(k)->isEnabled()) << k;
        EXPECT_FALSE(option(k)->isEnabled()) << k;
    }
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    EXPECT_TRUE(button("cmdBack")->isVisibleTo(current()));
    EXPECT_EQ(rowsOf21(), before);
}

TEST_F(MealScheduleScreen, FormerMealFirstAndTheEighthMealInPecs)
{
    setMealsPerDay(master(), 8);
    load("frmLaunWizard2");
    pick(2, 9);
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], QStringLiteral("Please set former one first."));
    EXPECT_EQ(list(2)->count(), 0);
    EXPECT_EQ(list(3)->count(), 0);
    EXPECT_EQ(firstRow(master(), "DeltF"), 16); // the shipped hour, untouched

    option(0)->click();
    int hour = 9;
    for (int k = 0; k < 8; ++k, hour += 2)
        pick(k, hour);
    EXPECT_EQ(firstRow(master(), "Pecs"), 23);
    EXPECT_TRUE(button("cmdNext")->isEnabled());
}

TEST_F(MealScheduleScreen, FromTheAnalysisStepItWorksOnTheDayAndGoesBack)
{
    run_.gReturnToAnalysis = 1;
    setMealsPerDay(working(), 5);
    load("frmLaunWizard2");
    EXPECT_FALSE(button("cmdBack")->isVisibleTo(current()));
    EXPECT_TRUE(list(4)->isEnabled());
    EXPECT_FALSE(list(5)->isEnabled());
    option(4)->click();
    const int hours[] = {7, 10, 13, 16, 19};
    for (int k = 0; k < 5; ++k)
        pick(k, hours[k]);
    EXPECT_EQ(firstRow(working(), "Lat"), 19);
    EXPECT_EQ(firstRow(working(), "FCalf"), 5);
    EXPECT_NE(firstRow(master(), "Lat"), 19);
    click("cmdNext");

    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_TRUE(scripted_.starter.starts().empty());
    EXPECT_FALSE(scripted_.end.ended());
}

// The disk is full from the screen's opening on: each of its ways out
// fails to store the schedule shown. The screen stays up as it was, its
// lists and options drawn, and the same way works once there is room.
struct FullDiskWayOut {
    const char* name;
    bool alone;        // as the meal schedule tool shows it
    const char* way;   // "cmdBack", "cmdNext" or "mnuEnd"
    const char* after; // the screen loaded after room; null: the program ends
};

void PrintTo(const FullDiskWayOut& c, std::ostream* os)
{
    *os << c.name;
}

class MealScheduleOnAFullDisk : public MealScheduleScreen, public ::testing::WithParamInterface<FullDiskWayOut> {
protected:
    void takeTheWay()
    {
        const std::string_view way = GetParam().way;
        if (way == "mnuEnd")
            chooseEnd();
        else
            click(GetParam().way);
    }
    // The meal lists and the training meal's options as the window that
    // holds the screen draws them.
    QImage drawnChoices() const
    {
        ui::Screen* screen = current();
        QRect area;
        for (int i = 0; i < kMaxMeals; ++i)
            area |= list(i)->geometry() | option(i)->geometry();
        QWidget* window = screen->window();
        return window->grab().toImage().copy(QRect(screen->mapTo(window, area.topLeft()), area.size()));
    }
};

TEST_P(MealScheduleOnAFullDisk, TheScreenStaysDrawnAsItWasAndTheSameWayWorksOnceThereIsRoom)
{
    const FullDiskWayOut& c = GetParam();
    zuv::test::installFaultyFileLayer();
    setMealsPerDay(master(), 3);
    zuv::test::planFault(static_cast<int>(zuv::test::FileCall::Write), 1, zuv::test::Fault::DiskFull);
    if (c.alone)
        loadAlone("frmLaunWizard2");
    else
        load("frmLaunWizard2");
    pick(0, 7);
    pick(1, 11);
    pick(2, 18);
    option(2)->click();
    settle();
    const QImage before = drawnChoices();
    const std::size_t told = messages_.texts.size();

    takeTheWay();
    ASSERT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    EXPECT_TRUE(current()->isVisible());
    EXPECT_TRUE(list(2)->isVisible());
    EXPECT_TRUE(drawnChoices() == before) << "drawn as it was, the choices in their lists";
    EXPECT_EQ(list(2)->currentText(), QStringLiteral("18"));
    EXPECT_TRUE(option(2)->isChecked());
    ASSERT_EQ(messages_.texts.size(), told + 1);
    EXPECT_TRUE(messages_.texts.back().startsWith(
        QStringLiteral("The meal schedule could not be stored. What you entered is kept on this screen only. The "
                       "disk is full: ")))
        << messages_.texts.back().toStdString();
    EXPECT_FALSE(scripted_.end.ended());

    zuv::test::planFault(0, 0, zuv::test::Fault::None);
    takeTheWay();
    if (c.after != nullptr)
        EXPECT_EQ(currentName(), QString::fromUtf8(c.after));
    else
        EXPECT_TRUE(scripted_.end.ended());
    EXPECT_EQ(firstRow(c.alone ? chosen() : master(), "DeltF"), 18);
}

INSTANTIATE_TEST_SUITE_P(Ways, MealScheduleOnAFullDisk,
                         ::testing::Values(FullDiskWayOut{"Back", false, "cmdBack", "frmSetNutri"},
                                           FullDiskWayOut{"Forward", false, "cmdNext", nullptr},
                                           FullDiskWayOut{"EndAlone", true, "mnuEnd", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::setup::test
