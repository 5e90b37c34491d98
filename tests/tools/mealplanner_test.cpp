// mealplanner from a fresh installation: the limits changed behind both
// locks and stored by Forward, the schedule stored as it is picked with
// "END" only once it is complete; closing the limits stores nothing; a
// stored meal count none of the choices offer is wanted by the check as by
// Forward.
#include "platform/db/recordset.h"
#include "tests/support/database_content.h"
#include "tests/tools/tool_fixture.h"
#include "tools/mealplanner/mealplanner.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

namespace zuv::tools::test {
namespace {

class MealPlanner : public ToolRun {
protected:
    // Opens both locks, enters the limits and meals, and checks them.
    void changeLimits(const char* minimum, int meals)
    {
        control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
        control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
        control<QLineEdit>(QStringLiteral("Text4"), 66)->setText(QString::fromUtf8(minimum));
        control<QRadioButton>(QStringLiteral("Option2"), meals)->click();
        click("Command1");
    }
    // Picks the first hour a meal's list offers, as the user does.
    int pickFirst(int meal)
    {
        auto* list = control<QComboBox>(QStringLiteral("Combo1"), meal);
        list->setCurrentIndex(0);
        emit list->activated(0);
        settle();
        return list->currentText().toInt();
    }
    QAction* end() const { return control<QAction>(QStringLiteral("mnuEnd")); }
    double scheduleField(const char* field) { return temp().openRecordset("21").field(field).toDouble(); }
};

TEST_F(MealPlanner, LimitsThenAScheduleEndedOnceComplete)
{
    ASSERT_TRUE(open(kMealPlanner));
    EXPECT_EQ(currentName(), QStringLiteral("frmSetNutri"));
    EXPECT_EQ(current()->findChild<QPushButton*>(QStringLiteral("cmdBack")), nullptr);
    changeLimits("1500", 3);
    click("cmdNext");

    ASSERT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    EXPECT_EQ(current()->findChild<QPushButton*>(QStringLiteral("cmdNext")), nullptr);
    EXPECT_FALSE(end()->isEnabled());
    EXPECT_FALSE(control<QComboBox>(QStringLiteral("Combo1"), 3)->isEnabled());
    const int first = pickFirst(0);
    const int second = pickFirst(1);
    EXPECT_FALSE(end()->isEnabled());
    const int third = pickFirst(2);
    EXPECT_FALSE(end()->isEnabled()); // no training meal yet
    control<QRadioButton>(QStringLiteral("Option2"), 1)->click();
    EXPECT_TRUE(end()->isEnabled());
    chooseEnd();

    EXPECT_TRUE(ended());
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("There is no inconsistency. Please click [Forward].")});
    db::Database db = temp();
    EXPECT_EQ(db.openRecordset("bound").field("MiniC").toDouble(), 1500);
    db::Recordset settings = db.openRecordset("27");
    settings.moveLast();
    EXPECT_EQ(settings.field("MFreq").toDouble(), 3);
    EXPECT_EQ(scheduleField("Neck"), first);
    EXPECT_EQ(scheduleField("Traps"), second);
    EXPECT_EQ(scheduleField("DeltF"), third);
    EXPECT_EQ(scheduleField("FCalf"), 2);
    EXPECT_EQ(scripted_.starter.starts().size(), 0u); // no launcher, unlike the setup's end
}

// However the window manager places a new window, the meal schedule is at
// the screen's top left corner once it is up.
TEST_F(MealPlanner, TheScheduleIsAtTheScreensTopLeftCornerOnceShown)
{
    placeWindowsAsAWindowManager();
    ASSERT_TRUE(open(kMealPlanner));
    click("cmdNext");
    ASSERT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    EXPECT_EQ(current()->frameGeometry().topLeft(), screenTopLeft());
}

TEST_F(MealPlanner, ClosingTheLimitsStoresNothing)
{
    const std::string before = zuv::test::DatabaseContent(folder_.file("temp.mdb"));
    ASSERT_TRUE(open(kMealPlanner));
    changeLimits("1500", 3);
    closeWindow();
    EXPECT_TRUE(ended());
    EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);
}

// The protein per meal holds two characters and takes a point: "72,5"
// dropped on it is refused by its comma first, as every box names a comma
// before a number's length, and the box keeps its number.
TEST_F(MealPlanner, ACommaDroppedOnTheProteinBoxIsNamedBeforeTheLength)
{
    ASSERT_TRUE(open(kMealPlanner));
    control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
    control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
    auto* protein = control<QLineEdit>(QStringLiteral("Text4"), 68);
    // Two characters typed: a third is refused.
    protein->selectAll();
    QTest::keyClicks(protein, QStringLiteral("555"));
    ASSERT_EQ(protein->text(), QStringLiteral("55"));
    const QString before = protein->text();

    QMimeData data;
    data.setText(QStringLiteral("72,5"));
    const QPointF at(2, 2);
    QDragEnterEvent entered(at.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(protein, &entered);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(protein, &dropped);

    EXPECT_FALSE(entered.isAccepted());
    EXPECT_EQ(protein->text(), before);
    auto* note = current()->findChild<QLabel*>(QStringLiteral("lblKeyHint"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("A comma counts as a point here: nothing was dropped, \"72,5\" has a comma "
                                           "and is then too long for this box."));
}

// With a stored meal count the screen does not offer, the check and Forward
// agree: the check wants a count ticked as Forward does, so a change made
// meanwhile stays in its box until it can be stored with the count.
TEST_F(MealPlanner, AMealCountNoneOfTheChoicesIsWantedByTheCheckAsByForward)
{
    temp().execute(R"(UPDATE "27" SET "MFreq" = 9)");
    ASSERT_TRUE(open(kMealPlanner));
    ASSERT_EQ(messages().size(), 1u); // the count is named
    control<QCheckBox>(QStringLiteral("Check1"), 0)->click();
    control<QCheckBox>(QStringLiteral("Check1"), 1)->click();
    control<QLineEdit>(QStringLiteral("Text4"), 66)->setText(QStringLiteral("1500"));
    click("Command1");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_TRUE(messages()[1].startsWith(QStringLiteral("No meal count is ticked."))) << messages()[1].toStdString();
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdNext"))->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("Check1"), 0)->isChecked()); // still open for the count

    control<QRadioButton>(QStringLiteral("Option2"), 4)->click();
    click("Command1");
    EXPECT_EQ(messages().back(), QStringLiteral("There is no inconsistency. Please click [Forward]."));
    click("cmdNext");
    ASSERT_EQ(currentName(), QStringLiteral("frmLaunWizard2"));
    db::Database db = temp();
    EXPECT_EQ(db.openRecordset("bound").field("MiniC").toDouble(), 1500);
    db::Recordset settings = db.openRecordset("27");
    settings.moveLast();
    EXPECT_EQ(settings.field("MFreq").toDouble(), 4);
}

} // namespace
} // namespace zuv::tools::test
