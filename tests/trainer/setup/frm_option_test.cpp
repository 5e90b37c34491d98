// The muscle priority screen: the selected groups listed in their priority
// (never the rear deltoids), moves by button and by dragging, the body
// label of the clicked group, and the order stored when the screen closes.
#include "setup_fixture.h"

#include "platform/db/recordset.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

namespace zuv::setup::test {
namespace {

// Helpers for the priority screen tests: read the list's texts, click or drag by row centre in the
// viewport, and read the stored "Order" of a named row of table "31".
class PriorityScreen : public SetupRun {
protected:
    QListWidget* list() const { return control<QListWidget>(QStringLiteral("List1")); }
    QStringList texts() const
    {
        QStringList t;
        for (int i = 0; i < list()->count(); ++i)
            t << list()->item(i)->text();
        return t;
    }
    // The mouse helpers send events to the viewport, so row positions come from visualItemRect in
    // viewport coordinates.
    QPoint centre(int row) const { return list()->visualItemRect(list()->item(row)).center(); }
    void press(int row) { QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre(row)); }
    // Without the move between press and release, the list sees a click, not a drag. drag(3, 3)
    // relies on a drag that goes nowhere.
    void drag(int from, int to)
    {
        QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, centre(from));
        QTest::mouseMove(list()->viewport(), centre(to));
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, centre(to));
    }
    // Opens master() on each call, so it reads what has been stored so far, not a copy held from
    // earlier.
    double orderOf(const char* name)
    {
        db::Database db = master();
        db::Recordset rows = db.openRecordset("31");
        rows.findFirst(std::string("name = '") + name + "'");
        return rows.field("Order").toDouble();
    }
};

TEST_F(PriorityScreen, ListsTheSelectionInPriorityOrderWithoutTheRearDeltoids)
{
    load("frmOption");
    EXPECT_TRUE(yellow(3));
    const QStringList shown = texts();
    // 15 groups are listed. Up stays greyed until a group is chosen.
    ASSERT_EQ(shown.size(), 15);
    EXPECT_EQ(shown.mid(0, 4), QStringList({"Quads", "Pecs", "Lat", "Hams"}));
    EXPECT_TRUE(shown.contains(QStringLiteral("Delts")));
    EXPECT_FALSE(shown.contains(QStringLiteral("DeltR")));
    EXPECT_FALSE(button("cmdUp")->isEnabled());
}

TEST_F(PriorityScreen, UpgradeSwapsThenWaitsForTheNextClick)
{
    load("frmOption");
    // Greyed, each button says what it waits for; on, what it does.
    for (const char* name : {"cmdUp", "cmdDown"})
        EXPECT_TRUE(button(name)->toolTip().contains(QStringLiteral("choose a group in the list first"))) << name;
    press(0);
    EXPECT_TRUE(button("cmdUp")->isEnabled());
    EXPECT_TRUE(button("cmdUp")->toolTip().contains(QStringLiteral("one place up")));
    EXPECT_TRUE(button("cmdDown")->toolTip().contains(QStringLiteral("one place down")));
    // On the first row, Up changes nothing and leaves the choice and the button on.
    click("cmdUp"); // the first item cannot go higher
    EXPECT_EQ(texts().mid(0, 3), QStringList({"Quads", "Pecs", "Lat"}));
    EXPECT_TRUE(button("cmdUp")->isEnabled());
    press(2);
    click("cmdUp");
    EXPECT_EQ(texts().mid(0, 3), QStringList({"Quads", "Lat", "Pecs"}));
    // A move that does happen clears the choice, so both buttons are greyed and show the waiting
    // tip again.
    EXPECT_FALSE(button("cmdUp")->isEnabled());
    EXPECT_FALSE(button("cmdDown")->isEnabled());
    EXPECT_TRUE(button("cmdUp")->toolTip().contains(QStringLiteral("choose a group in the list first")));
    EXPECT_EQ(list()->selectedItems().size(), 0);
    press(0);
    click("cmdDown");
    EXPECT_EQ(texts().mid(0, 3), QStringList({"Lat", "Quads", "Pecs"}));
}

TEST_F(PriorityScreen, DraggingMovesTheItemsBetweenTowardsTheGap)
{
    load("frmOption");
    const QStringList before = texts();
    drag(4, 1);
    // drag(4, 1) puts item 4 at place 1 and moves items 1 to 3 down one place; the reverse drag
    // restores the list.
    EXPECT_EQ(texts().mid(0, 5), QStringList({before[0], before[4], before[1], before[2], before[3]}));
    drag(1, 4);
    EXPECT_EQ(texts(), before);
    drag(3, 3);
    EXPECT_EQ(texts(), before);
}

TEST_F(PriorityScreen, TheClickedGroupStandsOutOnTheBody)
{
    load("frmOption");
    const int delts = int(texts().indexOf(QStringLiteral("Delts")));
    press(delts);
    for (int i = 0; i < 18; ++i) {
        const QFont font = control<QLabel>(QStringLiteral("Label2"), i)->font();
        // Label2 is an array of 18 body labels. Choosing Delts makes index 2 bold at 18 points and
        // leaves the rest regular at 9.
        EXPECT_EQ(font.bold(), i == 2) << i;
        EXPECT_EQ(font.pointSizeF(), i == 2 ? 18 : 9) << i;
    }
}

// The arrow keys choose a group as a click does, so the list can be
// reordered without a mouse.
TEST_F(PriorityScreen, TheKeyboardChoosesAGroupAsAClickDoes)
{
    load("frmOption");
    const QStringList before = texts();
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_End);
    QTest::keyClick(list(), Qt::Key_Up);
    // End then Up chooses the second-last row, 13 of the 15. Both buttons then turn on, as after a
    // click.
    const int chosen = int(before.size()) - 2;
    ASSERT_EQ(list()->currentRow(), chosen);
    EXPECT_TRUE(button("cmdUp")->isEnabled());
    EXPECT_TRUE(button("cmdDown")->isEnabled());
    for (int i = 0; i < 18; ++i) {
        QLabel* body = control<QLabel>(QStringLiteral("Label2"), i);
        EXPECT_EQ(body->font().bold(), body->text() == before[chosen]) << i;
    }
    click("cmdUp");
    EXPECT_EQ(texts()[chosen - 1], before[chosen]);
    // The moved row lands at 12 and the choice clears, as after a button move by mouse; Home then
    // chooses the first row.
    EXPECT_FALSE(button("cmdUp")->isEnabled());
    QTest::keyClick(list(), Qt::Key_Home);
    EXPECT_TRUE(button("cmdDown")->isEnabled());
    click("cmdDown");
    EXPECT_EQ(texts().mid(0, 2), QStringList({before[1], before[0]}));
}

TEST_F(PriorityScreen, ForwardStoresTheListPositionsAndBackReturnsToTheSelection)
{
    load("frmOption");
    const int delts = int(texts().indexOf(QStringLiteral("Delts")));
    drag(delts, 0);
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("frmSetNutri"));
    // The listed "Delts" is stored under the row named DeltF. Positions count from 0, so Quads,
    // pushed down to second, gets 1.
    EXPECT_EQ(orderOf("DeltF"), 0);
    EXPECT_EQ(orderOf("Quads"), 1);
    // Neck is not in the list, so Forward leaves its stored 19.
    EXPECT_EQ(orderOf("Neck"), 19); // not listed: kept
    load("frmOption");
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("FrmSSports"));
}

// A place the list is ordered by and cannot be read is named at the first
// box; the screen lists nothing, so nothing is stored from it.
TEST_F(PriorityScreen, APlaceThatCannotBeReadIsNamedAndNothingIsStored)
{
    // Neither 'abc' nor 4.5 is a whole place. Each makes the first box name row 15 of table "31"
    // and leaves the list empty.
    for (const char* stored : {"'abc'", "4.5"}) {
        SCOPED_TRACE(stored);
        master().execute(std::string("UPDATE \"31\" SET \"Order\" = ") + stored + " WHERE \"name\" = 'Quads'");
        const double pecs = orderOf("Pecs");
        messages_.texts.clear();
        load("frmOption");
        ASSERT_EQ(messages_.texts.size(), 1u);
        EXPECT_TRUE(messages_.texts[0].contains(QStringLiteral("Row 15 of table \"31\" holds ")))
            << messages_.texts[0].toStdString();
        EXPECT_TRUE(messages_.texts[0].contains(QStringLiteral("in its field \"Order\"")));
        EXPECT_EQ(list()->count(), 0);
        click("cmdNext");
        // With nothing listed, Forward leaves Pecs's order as it was before the screen loaded.
        EXPECT_EQ(orderOf("Pecs"), pecs);
        // Quads is reset to 1, so the next case starts from a table that reads.
        master().execute("UPDATE \"31\" SET \"Order\" = 1 WHERE \"name\" = 'Quads'");
    }
}

} // namespace
} // namespace zuv::setup::test
