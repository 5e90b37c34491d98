// The intake screens in order: Forward and Back, the main window's screen
// number and step labels, and one "3" row for the day however often the
// user goes back.
#include "intake_fixture.h"

#include "platform/db/recordset.h"

#include <QLabel>

namespace zuv::intake::test {
namespace {

class IntakeRoute : public IntakeDay {
protected:
    bool yellow(int index) { return trainer::frmParent::isPaintedYellow(mainWindow().stepLabel({"lblOut", index})); }
};

TEST_F(IntakeRoute, ForwardThroughAllFourAndBackFromPainToWeight)
{
    load("GetMedicalData");
    EXPECT_TRUE(yellow(2));
    type("txtPTemp", "36.5");
    type("txtPulse", "60");
    click("cmdNext");

    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("7"));
    EXPECT_FALSE(yellow(2));
    EXPECT_TRUE(yellow(0));
    box("txtWeight")->setText(QStringLiteral("72"));
    box("txtFat")->setText(QStringLiteral("80"));
    click("cmdNext");

    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData2"));
    EXPECT_TRUE(yellow(1));
    EXPECT_FALSE(yellow(0));
    for (const char* name : {"txtChest", "txtArm", "txtThigh", "txtFat"})
        box(name)->setText(QStringLiteral("30"));
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    EXPECT_EQ(box("txtWeight")->text(), QStringLiteral("72"));
    click("cmdNext");
    // The body size was taken today: it is offered again, with its values.
    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData2"));
    EXPECT_EQ(box("txtChest")->text(), QStringLiteral("30"));
    click("cmdNext");

    EXPECT_EQ(currentName(), QStringLiteral("GetSubjectiveData"));
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("11"));
    EXPECT_TRUE(yellow(3));
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    EXPECT_FALSE(yellow(3));
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("GetMedicalData"));
    EXPECT_EQ(box("txtPulse")->text(), QStringLiteral("60"));
    box("txtPulse")->setText(QStringLiteral("62"));
    click("cmdNext");

    db::Database db = working();
    db::Recordset condition = db.openRecordset("3");
    ASSERT_EQ(condition.recordCount(), 1);
    EXPECT_EQ(condition.field("Pulse").toDouble(), 62);
    EXPECT_EQ(condition.field("Weight").toDouble(), 72);
    EXPECT_EQ(db.openRecordset("33").recordCount(), 1);
}

TEST_F(IntakeRoute, BodySizeNotDueGoesStraightToPainAndOnToAnalysis)
{
    addBodySizeRow(kToday - 3, 98);
    addConditionRow(kToday, 36.5, 60, 72, 80);
    load("GetObjectiveData");
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("GetSubjectiveData"));
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("12"));
}

} // namespace
} // namespace zuv::intake::test
