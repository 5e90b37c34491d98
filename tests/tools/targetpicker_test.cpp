// targetpicker from a fresh installation: the stored boxes without sports,
// Forward to the priority list, and the order stored alike by "END" and by
// the close box; closing the selection stores it and ends without the list.
#include "platform/db/recordset.h"
#include "tests/tools/tool_fixture.h"
#include "tools/targetpicker/targetpicker.h"
#include "trainer/setup/muscle_priority.h"
#include "trainer/setup/muscle_selection.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace zuv::tools::test {
namespace {

// Each run is named by its bool: true ends the priority list with the "END" menu and false with
// the close box, and both runs must store the same order.
class TargetPicker : public ToolRun, public ::testing::WithParamInterface<bool> {
protected:
    // Opens temp.mdb again on each call and returns the Hit field of the first row of table "31"
    // whose name equals the given muscle.
    double hit(const char* name)
    {
        db::Database db = temp();
        db::Recordset rows = db.openRecordset("31");
        rows.findFirst(std::string("name = '") + name + "'");
        return rows.field("Hit").toDouble();
    }
    // Reads List1 of the current window top to bottom, so the result follows any reordering done
    // by cmdDown.
    std::vector<std::string> shownList() const
    {
        auto* list = control<QListWidget>(QStringLiteral("List1"));
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        return items;
    }
};

TEST_P(TargetPicker, ForwardStoresTheGroupsAndEndOrTheCloseBoxStoresTheOrder)
{
    const bool byEnd = GetParam();
    ASSERT_TRUE(open(kTargetPicker));
    EXPECT_EQ(currentName(), QStringLiteral("FrmSSports"));
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("Please select muscle to train."));
    // The selection window shows no sport buttons, so the first of the oS group is not there at
    // all.
    EXPECT_EQ(current()->findChild<QRadioButton*>(QStringLiteral("oS(0)")), nullptr);
    EXPECT_EQ(temp().openRecordset("31").recordCount(), 23); // the "Option" rows, appended once
    control<QCheckBox>(QStringLiteral("cM"), 11)->click();   // Obliques
    click("cmdNext");

    ASSERT_EQ(currentName(), QStringLiteral("frmOption"));
    // Forward has already written the ticked group into temp.mdb before the priority list is
    // shown.
    EXPECT_EQ(hit("Obliques"), 1);
    auto* list = control<QListWidget>(QStringLiteral("List1"));
    EXPECT_EQ(list->item(list->count() - 1)->text(), QStringLiteral("Obliques"));
    list->setCurrentRow(0);
    // setCurrentRow only makes row 0 current; this sends the press signal a mouse click would also
    // send, before cmdDown moves that row down.
    emit list->itemPressed(list->item(0));
    click("cmdDown");
    // Taken while the list still exists, since ending the tool closes the window.
    const std::vector<std::string> reordered = shownList();
    if (byEnd)
        chooseEnd();
    else
        closeWindow();

    EXPECT_TRUE(ended());
    EXPECT_TRUE(messages().empty());
    db::Database db = temp();
    // The stored order is the shown order after the move, whichever way the tool was ended.
    EXPECT_EQ(setup::ListedMuscles(db), reordered);
}

// The bool becomes the test name suffix: true gives "End" and false gives "CloseBox".
INSTANTIATE_TEST_SUITE_P(EndAndCloseBox, TargetPicker, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "End" : "CloseBox"; });

// Uses the plain fixture: the selection window is closed directly, with no Forward to the priority
// list.
TEST_F(ToolRun, ClosingTheSelectionStoresItAndEndsWithoutThePriorityList)
{
    ASSERT_TRUE(open(kTargetPicker));
    control<QCheckBox>(QStringLiteral("cM"), 11)->click();
    closeWindow();
    EXPECT_TRUE(ended());
    // No screen is left loaded, which shows that frmOption never opened.
    EXPECT_TRUE(tool_->host().loadedScreens().isEmpty());
    db::Database db = temp();
    db::Recordset rows = db.openRecordset("31");
    rows.findFirst("name = 'Obliques'");
    EXPECT_EQ(rows.field("Hit").toDouble(), 1);
}

} // namespace
} // namespace zuv::tools::test
