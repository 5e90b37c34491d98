// The intake screens in order: Forward and Back, the main window's screen
// number and step labels, and one "3" row for the day however often the
// user goes back.
#include "intake_fixture.h"

#include "platform/db/recordset.h"

#include <QLabel>
#include <QStringList>

namespace zuv::intake::test {
namespace {

class IntakeRoute : public IntakeDay {
protected:
    // Reports whether the main window paints step label lblOut(index) yellow; the walk below
    // expects index 2 for condition, 0 for weight, 1 for body size and 3 for pain.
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
    // Command1 is Back: from body size it returns to weight with the typed weight kept.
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
    // Back from pain skips body size and lands on weight, and a second Back lands on condition
    // with the pulse still shown.
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    EXPECT_FALSE(yellow(3));
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("GetMedicalData"));
    EXPECT_EQ(box("txtPulse")->text(), QStringLiteral("60"));
    box("txtPulse")->setText(QStringLiteral("62"));
    click("cmdNext");

    // However often the walk went back and forward, table "3" holds one row with the last pulse
    // typed (62) and the weight, and "33" holds one row.
    db::Database db = working();
    db::Recordset condition = db.openRecordset("3");
    ASSERT_EQ(condition.recordCount(), 1);
    EXPECT_EQ(condition.field("Pulse").toDouble(), 62);
    EXPECT_EQ(condition.field("Weight").toDouble(), 72);
    EXPECT_EQ(db.openRecordset("33").recordCount(), 1);
}

TEST_F(IntakeRoute, BodySizeNotDueGoesStraightToPainAndOnToAnalysis)
{
    // Body sizes three days old are not due, so Forward from weight goes straight to pain.
    addBodySizeRow(kToday - 3, 98);
    addConditionRow(kToday, 36.5, 60, 72, 80);
    load("GetObjectiveData");
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("GetSubjectiveData"));
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("analysis"));
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("12"));
}

// A history row another program damaged, read as the next screen loads: the
// screen stays where it was, and its box names the table and the field once
// at each press of Forward or Back.
struct DamagedHistory {
    const char* name;
    // Run on the working copy after the history rows are added and before the screen loads.
    const char* damage; // SQL on the working copy
    const char* from;
    const char* button;
    const char* named;   // the table's and the field's names as the box gives them
    // The last three cases pass 3, so Forward from the weight screen goes to pain rather than body
    // size.
    int bodySizeAge = 8; // days since the last body sizes: 8 makes them due, 3 not
};

// Lets gtest print each case by its name instead of its raw bytes.
void PrintTo(const DamagedHistory& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedHistoryAhead : public IntakeDay, public ::testing::WithParamInterface<DamagedHistory> {};

TEST_P(DamagedHistoryAhead, IsToldOnceAtEachPress)
{
    const DamagedHistory& c = GetParam();
    // Two condition rows, yesterday and today, give the damage queries an oldest row (min rowid)
    // and a newest row (max rowid) to aim at.
    addBodySizeRow(kToday - c.bodySizeAge, 98);
    addConditionRow(kToday - 1, 36.5, 60, 72, 80);
    addConditionRow(kToday, 36.5, 60, 72, 80);
    working().execute(c.damage);
    load(QString::fromUtf8(c.from));

    // A second press repeats the check, so the box must come on every press, not only the first,
    // and must come exactly once each time.
    for (int press = 0; press < 2; ++press) {
        messages_.texts.clear();
        click(c.button);
        EXPECT_EQ(currentName(), QString::fromUtf8(c.from));
        ASSERT_EQ(messages_.texts.size(), 1u)
            << QStringList(messages_.texts.begin(), messages_.texts.end()).join(QStringLiteral("\n--\n")).toStdString();
        EXPECT_TRUE(messages_.texts.front().contains(QString::fromUtf8(c.named)))
            << messages_.texts.front().toStdString();
    }
}

// The name lambda gives each instantiated test its case name as a suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHistoryAhead,
    ::testing::Values(DamagedHistory{"BodySize", R"(UPDATE "33" SET "Chest" = 'plenty')", "GetObjectiveData", "cmdNext",
                                     R"(table "33" holds "plenty" in its field "Chest")"},
                      DamagedHistory{"WeightAndWaist",
                                     R"(UPDATE "3" SET "Waist" = 'plenty' WHERE rowid = (SELECT min(rowid) FROM "3"))",
                                     "GetMedicalData", "cmdNext", R"(table "3" holds "plenty" in its field "Waist")"},
                      DamagedHistory{"HugeOldWeight",
                                     R"(UPDATE "3" SET "Weight" = 1e308 WHERE rowid = (SELECT min(rowid) FROM "3"))",
                                     "GetMedicalData", "cmdNext", R"(table "3" holds "1E+308" in its field "Weight")"},
                      DamagedHistory{"TemperatureAndPulse",
                                     R"(UPDATE "3" SET "Temp" = 'plenty' WHERE rowid = (SELECT min(rowid) FROM "3"))",
                                     "GetObjectiveData", "Command1", R"(table "3" holds "plenty" in its field "Temp")"},
                      DamagedHistory{"SymptomNeitherTickedNorNot",
                                     R"(UPDATE "3" SET "s3" = 7 WHERE rowid = (SELECT max(rowid) FROM "3"))",
                                     "GetObjectiveData", "Command1", R"(table "3" holds "7" in its field "s3")"},
                      DamagedHistory{"JointPainBelowNone",
                                     R"(UPDATE "3" SET "KneeJ" = -5 WHERE rowid = (SELECT max(rowid) FROM "3"))",
                                     "GetObjectiveData", "cmdNext", R"(table "3" holds "-5" in its field "KneeJ")", 3},
                      DamagedHistory{"PainDegreeBeyondTheWorst",
                                     R"(INSERT INTO "26" ("Date", "Neck") SELECT "Date", 9 FROM "3")"
                                     R"( WHERE rowid = (SELECT max(rowid) FROM "3"))",
                                     "GetObjectiveData", "cmdNext", R"(table "26" holds "9" in its field "Neck")", 3},
                      DamagedHistory{"PainDegreeEmpty",
                                     R"(INSERT INTO "26" ("Date", "Hams") SELECT "Date", NULL FROM "3")"
                                     R"( WHERE rowid = (SELECT max(rowid) FROM "3"))",
                                     "GetObjectiveData", "cmdNext", R"(table "26" holds nothing in its field "Hams")",
                                     3}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::intake::test
