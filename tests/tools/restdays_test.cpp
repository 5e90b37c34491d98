// restdays from a fresh installation: "END" stores the boxes into the row
// before the last of "21" (both deltoid fields from one box, Backs and
// FCalf kept), the close box stores nothing, and a box without its days
// keeps "END" from storing.
#include "platform/db/recordset.h"
#include "tests/support/database_content.h"
#include "tests/tools/tool_fixture.h"
#include "tools/restdays/restdays.h"

#include <QLineEdit>
#include <QMenuBar>

namespace zuv::tools::test {
namespace {

class RestDays : public ToolRun {
protected:
    // Reads the row before the last of "21", the row "END" writes into, through a fresh handle on
    // each call, so a value read after the tool has ended shows what it stored.
    double stored(const char* field)
    {
        db::Database db = temp();
        db::Recordset rows = db.openRecordset("21");
        rows.moveLast();
        rows.movePrevious();
        return rows.field(field).toDouble();
    }
    // Sets the text directly rather than typing it, so no per-key filtering of the box applies;
    // index 0 is Neck and index 2 is Delts.
    void type(int box, const char* text)
    {
        QLineEdit* days = control<QLineEdit>(QStringLiteral("txtMname"), box);
        days->setText(QString::fromUtf8(text));
    }
};

TEST_F(RestDays, EndStoresTheBoxes)
{
    // Taken before the tool opens, so that the checks at the end show these two fields are kept
    // rather than rewritten.
    const double backs = stored("Backs");
    const double frontalCalf = stored("FCalf");
    ASSERT_TRUE(open(kRestDays));
    EXPECT_EQ(currentName(), QStringLiteral("frmSetRecovery"));
    EXPECT_EQ(current()->windowTitle(), QStringLiteral("Set Recovery"));
    EXPECT_EQ(current()->findChild<QPushButton*>(QStringLiteral("cmdNext")), nullptr);
    click("Command1(0)"); // the general study
    type(0, "5");         // Neck
    type(2, "4");         // Delts
    chooseEnd();

    EXPECT_TRUE(ended());
    EXPECT_EQ(stored("Neck"), 5);
    EXPECT_EQ(stored("DeltF"), 4);
    // Box 2 feeds both deltoid fields, so the single "4" lands in DeltF and in DeltR.
    EXPECT_EQ(stored("DeltR"), 4);
    EXPECT_EQ(stored("Abs"), 1); // the general study's
    EXPECT_EQ(stored("Backs"), backs);
    EXPECT_EQ(stored("FCalf"), frontalCalf);
}

TEST_F(RestDays, TheCloseBoxStoresNothing)
{
    const std::string before = zuv::test::DatabaseContent(folder_.file("temp.mdb"));
    ASSERT_TRUE(open(kRestDays));
    type(0, "7");
    closeWindow();
    EXPECT_TRUE(ended());
    EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);
}

TEST_F(RestDays, TextInARecoveryFieldIsNamedWhereItSits)
{
    // The subquery picks the same row as stored(): rowids in descending order, skipping one, is
    // the row before the last.
    temp().execute(R"(UPDATE "21" SET "Calf" = 'two' WHERE rowid = (SELECT rowid FROM "21" ORDER BY rowid DESC
                                                                     LIMIT 1 OFFSET 1))");
    ASSERT_TRUE(open(kRestDays));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral(
        "The row before the last of table \"21\" holds \"two\" in its field \"Calf\", where a number belongs.")))
        << messages()[0].toStdString();
}

TEST_F(RestDays, ABoxWithoutDaysKeepsEndFromStoring)
{
    const double neck = stored("Neck");
    ASSERT_TRUE(open(kRestDays));
    // A lone point holds no digit, so the box counts as having no days and "END" refuses with a
    // message, leaving the tool open and Neck as it was.
    type(0, ".");
    chooseEnd();
    EXPECT_FALSE(ended());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("Please enter the minimum days of recovery for")));
    EXPECT_EQ(stored("Neck"), neck);
    type(0, "6");
    chooseEnd();
    EXPECT_TRUE(ended());
    EXPECT_EQ(stored("Neck"), 6);
}

} // namespace
} // namespace zuv::tools::test
