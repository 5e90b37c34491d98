// The weight-and-waist screen driven through its controls.
#include "intake_fixture.h"
#include "tests/support/event_wait.h"

#include "platform/db/recordset.h"
#include "platform/ui/chart.h"

#include <QLabel>
#include <QTest>

#include <filesystem>

namespace zuv::intake::test {
namespace {

// Fixture for the weight-and-waist screen. SetUp stores today's condition row with only
// temperature 36.5 and pulse 60, so weight and waist open as 0.
class GetObjectiveDataTest : public IntakeDay {
protected:
    // The basic-condition screen has saved today's row.
    void SetUp() override { addConditionRow(kToday, 36.5, 60); }

    // On this screen txtFat holds the waist.
    void enter(const char* weight, const char* waist)
    {
        box("txtWeight")->setText(QString::fromUtf8(weight));
        box("txtFat")->setText(QString::fromUtf8(waist));
    }

    // The history is written anew, older days first.
    void removeTodaysRow()
    {
        // SetUp added today's row last, so the last row is the one deleted.
        db::Database db = working();
        db::Recordset rows = db.openRecordset("3");
        rows.moveLast();
        rows.deleteCurrent();
    }

    // Adds a body-size row daysAgo days before today when given, saves weight 72 and waist 80, and
    // returns the screen that Forward leads to.
    QString nextScreenWithBodySizeFrom(std::optional<int> daysAgo)
    {
        if (daysAgo)
            addBodySizeRow(kToday - *daysAgo, 98);
        load("GetObjectiveData");
        enter("72", "80");
        click("cmdNext");
        return currentName();
    }
};

TEST_F(GetObjectiveDataTest, OpensWithTodaysZerosAndUnitLabels)
{
    // Weight unit "ounce" shows "pounds" and length "inch" shows "inches".
    setUnits("ounce", "inch", "f");
    load("GetObjectiveData");
    EXPECT_EQ(mainWindow().screenNumber(), QStringLiteral("7"));
    // The zeros stored in today's row are shown as "0", which keeps Forward off.
    EXPECT_EQ(box("txtWeight")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("txtFat")->text(), QStringLiteral("0"));
    EXPECT_FALSE(button("cmdNext")->isEnabled());
    EXPECT_TRUE(box("txtWeight")->hasFocus());
    EXPECT_EQ(control<QLabel>("lblMeasure(0)")->text(), QStringLiteral("pounds"));
    EXPECT_EQ(control<QLabel>("lblMeasure(1)")->text(), QStringLiteral("inches"));
    EXPECT_EQ(control<QLabel>("lblName")->text(), QStringLiteral("Weight and Waist"));
    // First day: only today's unsaved row, so no chart, but the legend.
    EXPECT_TRUE(control<ui::Chart>("MSChart1")->isHidden());
    EXPECT_FALSE(box("txtM1")->isHidden());
    EXPECT_FALSE(box("txtM2")->isHidden());
}

TEST_F(GetObjectiveDataTest, WeightRangeByUnitDecidesForward)
{
    struct Case {
        const char* weightUnit;
        const char* weight;
        const char* waist;
        bool enabled;
    };
    // In grams, weight is accepted from 20 to 400 inclusive, and 1500 is refused. Waist must be
    // above 0: 0.5 passes, while 0 and an empty box do not. "72." counts as 72. In ounce, weight
    // is accepted from 44 to 888.
    const Case cases[] = {
        {"g", "20", "80", true},        {"g", "400", "80", true},        {"g", "19.9", "80", false},
        {"g", "400.1", "80", false},    {"g", "150", "80", true},        {"g", "1500", "80", false},
        {"g", "72", "0.5", true},       {"g", "72", "0", false},         {"g", "72", "", false},
        {"g", "72.", "80", true},       {"ounce", "44", "31", true},     {"ounce", "888", "31", true},
        {"ounce", "43.9", "31", false}, {"ounce", "888.1", "31", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weightUnit << " " << c.weight << " " << c.waist);
        setUnits(c.weightUnit, "cm", "c");
        load("GetObjectiveData");
        enter(c.weight, c.waist);
        EXPECT_EQ(button("cmdNext")->isEnabled(), c.enabled);
        host_->unload(QStringLiteral("GetObjectiveData"));
        settle();
    }
}

TEST_F(GetObjectiveDataTest, TypingOneDigitTooManyDisablesForward)
{
    setUnits("g", "cm", "c");
    load("GetObjectiveData");
    type("txtFat", "80");
    type("txtWeight", "150");
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    // One more digit turns 150 into 1500, above the 400 limit, and Forward turns off at once.
    QTest::keyClick(box("txtWeight"), '0');
    EXPECT_EQ(box("txtWeight")->text(), QStringLiteral("1500"));
    EXPECT_FALSE(button("cmdNext")->isEnabled());
}

TEST_F(GetObjectiveDataTest, InPoundsAWeightOutOfRangeTakesTheFocusBack)
{
    setUnits("ounce", "inch", "f");
    load("GetObjectiveData");
    type("txtWeight", "30");
    type("txtFat", "3");
    // In pounds, weight 30 is below 44, so filling the waist sends the focus back to weight with
    // its text selected.
    EXPECT_TRUE(box("txtWeight")->hasFocus());
    EXPECT_EQ(box("txtWeight")->selectedText(), QStringLiteral("30"));

    setUnits("g", "cm", "c");
    host_->unload(QStringLiteral("GetObjectiveData"));
    settle();
    load("GetObjectiveData");
    type("txtWeight", "3");
    type("txtFat", "3");
    // In grams, weight 3 is also below its range, yet the focus stays in the waist box, so the
    // focus is sent back only in pounds.
    EXPECT_TRUE(box("txtFat")->hasFocus());
}

TEST_F(GetObjectiveDataTest, BodySizeIsDueWeeklyOnTheDayItWasTakenOrNever)
{
    EXPECT_EQ(nextScreenWithBodySizeFrom(std::nullopt), QStringLiteral("GetObjectiveData2"));
}
TEST_F(GetObjectiveDataTest, BodySizeSixDaysOldIsNotDue)
{
    // A body-size row 6 days old skips the body-size screen; at 7 days, or when there is no row,
    // it is offered.
    EXPECT_EQ(nextScreenWithBodySizeFrom(6), QStringLiteral("GetSubjectiveData"));
}
TEST_F(GetObjectiveDataTest, BodySizeSevenDaysOldIsDue)
{
    EXPECT_EQ(nextScreenWithBodySizeFrom(7), QStringLiteral("GetObjectiveData2"));
}
TEST_F(GetObjectiveDataTest, BodySizeTakenTodayIsOfferedAgain)
{
    // A row taken today is offered again, so the day's sizes can be edited.
    EXPECT_EQ(nextScreenWithBodySizeFrom(0), QStringLiteral("GetObjectiveData2"));
}

TEST_F(GetObjectiveDataTest, BackSavesEmptyBoxesAsZero)
{
    load("GetObjectiveData");
    // Cleared boxes do not block Back; they are saved as 0 in today's row, and its temperature is
    // kept.
    box("txtWeight")->clear();
    box("txtFat")->clear();
    click("Command1");
    EXPECT_EQ(currentName(), QStringLiteral("GetMedicalData"));
    db::Database db = working();
    db::Recordset rows = db.openRecordset("3");
    EXPECT_EQ(rows.recordCount(), 1);
    rows.moveLast();
    EXPECT_EQ(rows.field("Weight").toDouble(), 0);
    EXPECT_EQ(rows.field("Waist").toDouble(), 0);
    EXPECT_EQ(rows.field("Temp").toDouble(), 36.5);
}

TEST_F(GetObjectiveDataTest, ChartShowsEveryDayWithBothMeasures)
{
    // The SetUp row is removed so the history can be written in date order.
    removeTodaysRow();
    addConditionRow(kToday - 2, 36.5, 60, 70.4, 80.5);
    addConditionRow(kToday - 1, 36.5, 60, 72.9, 82);
    addConditionRow(kToday, 36.5, 60, 71.5, 81);
    load("GetObjectiveData");
    EXPECT_EQ(box("txtWeight")->text(), QStringLiteral("71.5"));
    EXPECT_TRUE(button("cmdNext")->isEnabled());
    auto* chart = control<ui::Chart>("MSChart1");
    EXPECT_FALSE(chart->isHidden());
    // Three days give three chart rows and two columns: weight and waist.
    EXPECT_EQ(chart->rowCount(), 3);
    EXPECT_EQ(chart->columnCount(), 2);
    // Weights 70.4 to 72.9 give a Y scale of 68 to 74, and waists 80.5 to 82 give a Y2 scale of 78
    // to 84.
    EXPECT_EQ(chart->valueScale(ui::ChartAxis::Y).minimum, 68);
    EXPECT_EQ(chart->valueScale(ui::ChartAxis::Y).maximum, 74);
    EXPECT_EQ(chart->valueScale(ui::ChartAxis::Y2).minimum, 78);
    EXPECT_EQ(chart->valueScale(ui::ChartAxis::Y2).maximum, 84);
    // data takes 1-based row and column, so (3, 2) is today's waist, 81.
    EXPECT_EQ(chart->data(3, 2), 81);
}

// A November day stored with weight 0 hides none of the history after it.
TEST_F(GetObjectiveDataTest, ChartDrawsTheDaysAfterADayWithoutWeight)
{
    removeTodaysRow();
    addConditionRow(basic::DateSerial(2025, 11, 20), 36.5, 60, 70.4, 80.5);
    addConditionRow(basic::DateSerial(2025, 11, 21), 36.5, 60);
    addConditionRow(basic::DateSerial(2025, 12, 15), 36.5, 60, 71.2, 81);
    addConditionRow(basic::DateSerial(2026, 1, 10), 36.5, 60, 72, 82);
    addConditionRow(kToday, 36.5, 60);
    load("GetObjectiveData");
    auto* chart = control<ui::Chart>("MSChart1");
    EXPECT_FALSE(chart->isHidden());
    // Five stored days give four chart rows. Today's row, stored without weight, is not charted,
    // while the earlier day without weight stays as an empty row 2 and the later days keep 71.2
    // and 72.
    ASSERT_EQ(chart->rowCount(), 4);
    EXPECT_EQ(chart->data(2, 1), std::nullopt);
    EXPECT_EQ(chart->data(3, 1), 71.2);
    EXPECT_EQ(chart->data(4, 1), 72);
    EXPECT_EQ(chart->data(4, 2), 82);
}

// A damaged value in the history the intake screens chart is named as its
// row stands in temp.mdb, where the correction belongs, not as the working
// copy counts it with today's row added; the file and what to do are said.
struct HistoryDamage {
    const char* name;
    const char* screen;
    const char* field;
};

void PrintTo(const HistoryDamage& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedConditionHistory : public IntakeDay, public ::testing::WithParamInterface<HistoryDamage> {};

TEST_P(DamagedConditionHistory, IsNamedAsTheRowStandsInTheFileToCorrect)
{
    const HistoryDamage& c = GetParam();
    // Two history rows are stored, and the later one receives the text 'abc' in the chosen field.
    addConditionRow(kToday - 2, 36.5, 60, 70, 80);
    addConditionRow(kToday - 1, 36.5, 60, 70, 80);
    working().execute(std::string("UPDATE \"3\" SET \"") + c.field +
                      "\" = 'abc' WHERE rowid = (SELECT max(rowid) FROM \"3\")");
    // The working copy is made from temp.mdb; today's row is its own.
    std::filesystem::copy_file(folder_.file("123.mdb"), folder_.file("temp.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    // Added after the copy, today's row exists only in the working copy, so the damaged row is
    // last in temp.mdb but not in 123.mdb.
    addConditionRow(kToday, 36.4, 61, 71, 81);

    std::string refusal;
    try {
        // Loading the screen is expected to throw; the refusal text is taken from the exception.
        load(QString::fromUtf8(c.screen));
    } catch (const std::exception& e) {
        refusal = e.what();
    }

    // The message must call it the last row, as it stands in temp.mdb.
    EXPECT_NE(refusal.find(std::string("The last row of table \"3\" holds \"abc\" in its field \"") + c.field + "\""),
              std::string::npos)
        << refusal;
    EXPECT_NE(refusal.find("correct it in temp.mdb"), std::string::npos) << refusal;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedConditionHistory,
                         ::testing::Values(HistoryDamage{"WeightOnTheWeightScreen", "GetObjectiveData", "Weight"},
                                           HistoryDamage{"TemperatureOnTheBasicConditionScreen", "GetMedicalData",
                                                         "Temp"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The last body-size row's date decides whether the body-size screen is due;
// one that holds no date is named as the row stands in temp.mdb, and the
// screen stays, rather than offering a first measurement.
class DamagedBodySizeDate : public GetObjectiveDataTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedBodySizeDate, IsNamedInTheFileToCorrectAndForwardStays)
{
    // The newer body-size row, 3 days old, receives the damaged Date below, and temp.mdb gets the
    // same copy.
    addBodySizeRow(kToday - 20, 98);
    addBodySizeRow(kToday - 3, 99);
    working().execute(std::string("UPDATE \"33\" SET \"Date\" = ") + GetParam() +
                      " WHERE rowid = (SELECT max(rowid) FROM \"33\")");
    std::filesystem::copy_file(folder_.file("123.mdb"), folder_.file("temp.mdb"),
                               std::filesystem::copy_options::overwrite_existing);
    load("GetObjectiveData");
    enter("72", "80");
    click("cmdNext");

    ASSERT_TRUE(zuv::test::WaitUntil([&] { return !messages_.texts.empty(); }));
    const std::string told = messages_.texts.front().toStdString();
    EXPECT_NE(told.find("The last row of table \"33\" holds"), std::string::npos) << told;
    EXPECT_NE(told.find("field \"Date\""), std::string::npos) << told;
    EXPECT_NE(told.find("correct it in temp.mdb"), std::string::npos) << told;
    // Forward keeps the screen, and neither screen adds a body-size row: "33" still holds its two
    // rows.
    EXPECT_EQ(currentName(), QStringLiteral("GetObjectiveData"));
    EXPECT_EQ(working().openRecordset("33").recordCount(), 2);
}

// Damaged dates: null, text and a negative number.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedBodySizeDate, ::testing::Values("NULL", "'abc'", "-5"));

} // namespace
} // namespace zuv::intake::test
