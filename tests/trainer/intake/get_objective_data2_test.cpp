// The body-size screen driven through its controls.
#include "intake_fixture.h"

#include "platform/db/recordset.h"
#include "platform/ui/chart.h"
#include "platform/ui/picture_view.h"
#include "tests/support/database_content.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace zuv::intake::test {
namespace {

// Fixture for the body-size screen. SetUp stores today's condition row with temperature 36.5,
// pulse 60, weight 72.5 and waist 80, so the save has a day's weight to copy.
class GetObjectiveData2Test : public IntakeDay {
protected:
    // The weight-and-waist screen has saved today's weight.
    void SetUp() override { addConditionRow(kToday, 36.5, 60, 72.5, 80); }

    // enter fills the four boxes with setText, not by typing keys, so per-key filtering does not
    // apply to these values.
    void enter(const char* chest, const char* arm, const char* thigh, const char* fat)
    {
        box("txtChest")->setText(QString::fromUtf8(chest));
        box("txtArm")->setText(QString::fromUtf8(arm));
        box("txtThigh")->setText(QString::fromUtf8(thigh));
        box("txtFat")->setText(QString::fromUtf8(fat));
    }
    bool pictureShown(int index)
    {
        // The measure pictures are named Picture1(index); a picture counts as shown when it is not
        // hidden.
        return !control<ui::PictureView>(QStringLiteral("Picture1(%1)").arg(index))->isHidden();
    }
};

TEST_F(GetObjectiveData2Test, RangesByLengthUnitDecideForward)
{
    struct Case {
        const char* unit;
        const char* chest;
        const char* arm;
        const char* thigh;
        const char* fat;
        bool enabled;
    };
    // In cm, chest is accepted from 20 to 300 inclusive, arm 2 and thigh 4 are refused, and thigh
    // 150 is accepted. In inch, chest 10 to 200, arm 2 and thigh 4 are all accepted. Fat is
    // accepted from 0 to 80; 80.1 and an empty box turn Forward off.
    const Case cases[] = {
        {"cm", "20", "30", "55", "18", true},    {"cm", "300", "30", "55", "18", true},
        {"cm", "19.9", "30", "55", "18", false}, {"cm", "300.1", "30", "55", "18", false},
        {"inch", "10", "12", "20", "18", true},  {"inch", "200", "12", "20", "18", true},
        {"cm", "98", "2", "55", "18", false},    {"inch", "40", "2", "20", "18", true},
        {"cm", "98", "30", "4", "18", false},    {"inch", "40", "12", "4", "18", true},
        {"cm", "98", "30", "150", "18", true},   {"inch", "40", "12", "150", "18", true},
        {"cm", "98", "30", "55", "80", true},    {"cm", "98", "30", "55", "80.1", false},
        {"cm", "98", "30", "55", "0", true},     {"cm", "98", "30", "55", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.chest << " " << c.arm << " " << c.thigh << " " << c.fat);
        setUnits("g", c.unit, "c");
        load("GetObjectiveData2");
        enter(c.chest, c.arm, c.thigh, c.fat);
        EXPECT_EQ(button("cmdNext")->isEnabled(), c.enabled);
        // Each case unloads the screen with the direction set to Back, then restores Text1 and
        // settles, so the next case loads the screen afresh under its own units.
        mainWindow().control<QLineEdit>(QStringLiteral("txtDirection"))->setText(QStringLiteral("Back"));
        host_->unload(QStringLiteral("GetObjectiveData2"));
        mainWindow().control<QLineEdit>(QStringLiteral("txtDirection"))->setText(QStringLiteral("Text1"));
        settle();
    }
}

TEST_F(GetObjectiveData2Test, EmptyTableShowsThePictureOfTheMeasure)
{
    load("GetObjectiveData2");
    // With no body-size rows, screen 7.5 hides the chart, and the legend and picture 0 show the
    // chest.
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("7.5"));
    EXPECT_EQ(control<QGroupBox>("f1")->title(), QStringLiteral("Chest(cm)"));
    EXPECT_TRUE(control<ui::Chart>("MSChart1")->isHidden());
    EXPECT_EQ(box("txtM1")->text(), QStringLiteral("Chest"));
    EXPECT_TRUE(pictureShown(0));
    // Return moves chest to arm; the legend says Biceps and picture 2 replaces picture 0.
    QTest::keyClick(box("txtChest"), Qt::Key_Return);
    EXPECT_TRUE(box("txtArm")->hasFocus());
    EXPECT_EQ(box("txtM1")->text(), QStringLiteral("Biceps"));
    EXPECT_TRUE(pictureShown(2));
    EXPECT_FALSE(pictureShown(0));
    // The fat box shows none of the pictures 0 to 2, and Return from fat wraps back to chest.
    box("txtFat")->setFocus();
    EXPECT_FALSE(pictureShown(0) || pictureShown(1) || pictureShown(2));
    QTest::keyClick(box("txtFat"), Qt::Key_Return);
    EXPECT_TRUE(box("txtChest")->hasFocus());
}

TEST_F(GetObjectiveData2Test, OutOfRangeBoxTakesTheFocusWhenAllAreFilled)
{
    load("GetObjectiveData2");
    type("txtChest", "12");
    type("txtArm", "30");
    type("txtThigh", "55");
    type("txtFat", "1");
    // Chest 12 is below the 20 cm minimum, so once all four boxes hold text, focus returns to
    // chest with its text selected and the legend says Chest.
    EXPECT_TRUE(box("txtChest")->hasFocus());
    EXPECT_EQ(box("txtM1")->text(), QStringLiteral("Chest"));
    EXPECT_EQ(box("txtChest")->selectedText(), QStringLiteral("12"));
}

TEST_F(GetObjectiveData2Test, SavesWithTheDaysWeightAndFatZeroAsTwenty)
{
    load("GetObjectiveData2");
    // A fat ratio of 0 is stored as 20. Weight is copied from today's row in "3" (72.5), while
    // Waist stays 0 in "33".
    enter("98.6", "30", "55", "0");
    click("cmdNext");
    EXPECT_EQ(currentName(), QStringLiteral("GetSubjectiveData"));
    {
        db::Database db = working();
        db::Recordset rows = db.openRecordset("33");
        ASSERT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows.field("Date").toDate(), kToday);
        EXPECT_EQ(rows.field("Chest").toDouble(), 98.6);
        EXPECT_EQ(rows.field("FatRatio").toDouble(), 20);
        EXPECT_EQ(rows.field("Weight").toDouble(), 72.5);
        EXPECT_EQ(rows.field("Waist").toDouble(), 0);
    }
    // On reloading the same day, the row's values fill the boxes, Forward is on and the chart
    // shows as bars. Back (Command1) then saves the edit into that same row.
    host_->unload(currentName());
    settle();
    // The same day again: the row is shown and edited, not added.
    load("GetObjectiveData2");
    EXPECT_EQ(box("txtFat")->text(), QStringLiteral("20"));
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    EXPECT_FALSE(control<ui::Chart>("MSChart1")->isHidden());
    EXPECT_EQ(control<ui::Chart>("MSChart1")->chartType(), ui::ChartType::Bar);
    box("txtArm")->setText(QStringLiteral("31"));
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    db::Database db = working();
    db::Recordset rows = db.openRecordset("33");
    EXPECT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows.field("Biceps").toDouble(), 31);
}

TEST_F(GetObjectiveData2Test, BackWithAnEmptyBoxSavesNothing)
{
    // With an empty thigh box, Back saves no body-size row at all; the weight screen's Back
    // instead saves empty boxes as 0.
    setUnits("ounce", "inch", "f");
    load("GetObjectiveData2");
    EXPECT_EQ(control<QGroupBox>("f3")->title(), QStringLiteral("Thigh(inch)"));
    EXPECT_EQ(control<QLabel>("lblEg2")->text(), QStringLiteral("e.g. 18.5"));
    enter("40", "12", "", "18");
    click("Command1");
    db::Database db = working();
    EXPECT_EQ(db.openRecordset("33").recordCount(), 0);
}

// A damaged value the screen reads is named, as its row stands in temp.mdb,
// where the correction belongs, or as today's row that only the working
// copy holds, and nothing is stored from it: not the day's weight the save
// copies from "3", nor a girth of the history the chart draws or of the
// day's row the boxes show again.
struct BodySizeDamage {
    const char* name;
    const char* table;
    const char* field;
    // An SQL literal placed in the field, such as NULL or -5.
    const char* stored; // an SQL value
    // The way the refusal text is expected to quote the stored value.
    const char* told;   // how the refusal quotes it
    bool todaysSizes;   // "33" holds today's row, which the boxes show
    bool madeThisRun;   // the damaged row is not in temp.mdb
};

// Lets gtest print each case by its name.
void PrintTo(const BodySizeDamage& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedBodySizeValue : public GetObjectiveData2Test, public ::testing::WithParamInterface<BodySizeDamage> {};

TEST_P(DamagedBodySizeValue, IsNamedAndNothingIsStoredFromIt)
{
    const BodySizeDamage& c = GetParam();
    // A body-size row from a week ago gives the chart a history; with todaysSizes a second row,
    // dated today, is the one the boxes show.
    addBodySizeRow(kToday - 7, 98);
    if (c.todaysSizes)
        addBodySizeRow(kToday, 99);
    // The last row by rowid of the chosen table gets the damaged value.
    working().execute(std::string("UPDATE \"") + c.table + "\" SET \"" + c.field + "\" = " + c.stored +
                      " WHERE rowid = (SELECT max(rowid) FROM \"" + c.table + "\")");
    // For damage not made this run, the working 123.mdb is copied over temp.mdb, so temp.mdb holds
    // the damaged row too.
    if (!c.madeThisRun)
        std::filesystem::copy_file(folder_.file("123.mdb"), folder_.file("temp.mdb"),
                                   std::filesystem::copy_options::overwrite_existing);
    // This snapshot of 123.mdb must match after the attempt, so no write may come from the damaged
    // value.
    const std::string before = zuv::test::DatabaseContent(folder_.file("123.mdb"));

    std::string told;
    // The refusal may come as an exception from load or Forward, or as message boxes; both are
    // gathered into told.
    try {
        load("GetObjectiveData2");
        enter("98.6", "30", "55", "18");
        click("cmdNext");
    } catch (const std::exception& e) {
        told = e.what();
    }
    for (const QString& text : messages_.texts)
        told += text.toStdString();

    EXPECT_NE(told.find(std::string("table \"") + c.table + "\" holds " + c.told + " in its field \"" + c.field + "\""),
              std::string::npos)
        << told;
    // Damage in a row made this run is fixed by restarting, otherwise by correcting temp.mdb, and
    // the advice must match the case.
    EXPECT_NE(told.find(c.madeThisRun ? "only the day's working copy 123.mdb holds. Please close ZUV and start it again"
                                      : "correct it in temp.mdb"),
              std::string::npos)
        << told;
    EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("123.mdb")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedBodySizeValue,
    ::testing::Values(BodySizeDamage{"DaysWeightBelowAnyWeight", "3", "Weight", "-5", "\"-5\"", false, true},
                      BodySizeDamage{"DaysWeightMissing", "3", "Weight", "NULL", "nothing", false, true},
                      BodySizeDamage{"ChartedChestMissing", "33", "Chest", "NULL", "nothing", false, false},
                      BodySizeDamage{"ChartedChestBeyondItsBox", "33", "Chest", "1e308", "\"1E+308\"", false, false},
                      BodySizeDamage{"ShownArmMissing", "33", "Biceps", "NULL", "nothing", true, true},
                      BodySizeDamage{"ShownFatRatioBelowAnyRatio", "33", "FatRatio", "-5", "\"-5\"", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::intake::test
