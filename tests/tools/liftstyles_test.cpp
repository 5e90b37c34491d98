// liftstyles from a fresh installation: the window as it opens, "END" after
// a passing check, the locks that hide the check, a close after a failed
// check that stores the row but never the broken loads, and a load changed
// after the check that waits for the next. (The refusal before the setup has
// finished is tried for every tool with the frame's start checks.)
#include "platform/db/recordset.h"
#include "tests/support/database_content.h"
#include "tests/tools/tool_fixture.h"
#include "tools/liftstyles/liftstyles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

namespace zuv::tools::test {
namespace {

using zuv::test::DatabaseContent;

class LiftStyles : public ToolRun {
protected:
    std::string stored(const char* field)
    {
        db::Database db = temp();
        db::Recordset row = db.openRecordset("md");
        return row.field(field).toString();
    }
    void choose(const char* array, int index, const char* item)
    {
        auto* box = control<QComboBox>(QString::fromUtf8(array), index);
        box->setCurrentIndex(box->findText(QString::fromUtf8(item)));
        ASSERT_EQ(box->currentText(), QString::fromUtf8(item));
    }
    void clickLock(int i) { control<QCheckBox>(QStringLiteral("Check1"), i)->click(); }
    QAction* end() const { return control<QAction>(QStringLiteral("mnuEnd")); }
    QTabWidget* pages() const { return control<QTabWidget>(QStringLiteral("SSTab1")); }
    QPushButton* check() const { return control<QPushButton>(QStringLiteral("Command1")); }
};

TEST_F(LiftStyles, EndAfterAPassingCheckStoresTheBoxes)
{
    ASSERT_TRUE(open(kLiftStyles));
    EXPECT_EQ(currentName(), QStringLiteral("frmTMethod"));
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("Set-method"));
    EXPECT_EQ(pages()->tabText(pages()->currentIndex()), QStringLiteral("Straight Set"));
    EXPECT_EQ(current()->findChild<QPushButton*>(QStringLiteral("cmdNext")), nullptr);
    EXPECT_TRUE(end()->isEnabled());
    EXPECT_TRUE(check()->isVisible());
    EXPECT_FALSE(pages()->isEnabled());

    clickLock(0);
    EXPECT_FALSE(check()->isVisible()); // one lock on
    EXPECT_FALSE(pages()->isEnabled());
    clickLock(1);
    EXPECT_TRUE(check()->isVisible());
    EXPECT_TRUE(pages()->isEnabled());
    EXPECT_FALSE(end()->isEnabled());

    choose("txtSt", 1, "80");
    choose("txtSt", 0, "60");
    choose("txtRP", 0, "10"); // never tested by the check
    choose("txtPy", 3, "90");
    click("Command1");
    EXPECT_EQ(messages(), std::vector<QString>{QStringLiteral("There is no inconsistency. Please click [END].")});
    EXPECT_TRUE(end()->isEnabled());
    chooseEnd();

    EXPECT_TRUE(ended());
    EXPECT_EQ(stored("StWt"), "80");
    EXPECT_EQ(stored("StRest"), "60");
    EXPECT_EQ(stored("RPRest"), "10");
    EXPECT_EQ(stored("PyWt3"), "90");
}

TEST_F(LiftStyles, EndRightAfterOpeningLeavesTheFileAsItWas)
{
    const std::string before = DatabaseContent(folder_.file("temp.mdb"));
    ASSERT_TRUE(open(kLiftStyles));
    chooseEnd();
    EXPECT_TRUE(ended());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(DatabaseContent(folder_.file("temp.mdb")), before);
}

TEST_F(LiftStyles, TheCloseBoxAfterAFailedCheckStoresTheRowButNotTheBrokenLoads)
{
    ASSERT_TRUE(open(kLiftStyles));
    clickLock(0);
    clickLock(1);
    choose("txtDrop", 0, "10");
    choose("txtDrop", 3, "60"); // 80 60 60
    click("Command1");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], QStringLiteral("Weight must be decreased step by step for drop set."));
    EXPECT_FALSE(end()->isEnabled());
    closeWindow();

    EXPECT_TRUE(ended());
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], QStringLiteral("Weight must be decreased step by step for drop set. The drop-set loads "
                                            "stored before are kept."));
    EXPECT_EQ(stored("DropRest"), "10");
    EXPECT_EQ(stored("DropWt3"), "40");
}

TEST_F(LiftStyles, ALoadLoweredAfterThePassingCheckIsNotStoredByEnd)
{
    ASSERT_TRUE(open(kLiftStyles));
    clickLock(0);
    clickLock(1);
    click("Command1");
    ASSERT_TRUE(end()->isEnabled());
    choose("txtPy", 2, "60"); // 60 60 80
    EXPECT_FALSE(end()->isEnabled());
    chooseEnd(); // a disabled menu item does nothing
    EXPECT_FALSE(ended());
    click("Command1");
    EXPECT_EQ(messages().back(), QStringLiteral("Weight must be increased step by step for pyramid set."));
    choose("txtPy", 2, "65");
    click("Command1");
    chooseEnd();
    EXPECT_TRUE(ended());
    EXPECT_EQ(stored("PyWt2"), "65");
}

} // namespace
} // namespace zuv::tools::test
