// Tests of the result-history charts: the walk back to the newest restart
// mark or the first row, the axes and label spacing, the points and their
// labels, oversized results capped or kept by screen, and a drawing that
// leaves the training history as it was stored.
#include "records_charts.h"

#include "platform/db/database.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

namespace zuv::training {
namespace {

using basic::DateSerial;

// A column of cells on consecutive March days from the 1st, oldest first.
std::vector<HistoryDay> marchColumn(std::initializer_list<const char*> cells)
{
    std::vector<HistoryDay> rows;
    int day = 1;
    for (const char* cell : cells)
        rows.push_back({DateSerial(2026, 3, day++), cell});
    return rows;
}

std::vector<std::string> dataOf(const HistoryChart& chart)
{
    std::vector<std::string> data;
    for (const HistoryChartPoint& point : chart.points)
        data.push_back(point.data);
    return data;
}

TEST(HistoryChart, GymColumnOverTheWholeHistory)
{
    // Cells of "0" are days without a result: they are not plotted, and each point's label is the
    // month/day of its own row, so 3/7 and 3/12 are shown, not 3/5 or 3/9.
    const std::vector<HistoryDay> rows = {{DateSerial(2026, 3, 5), "0"},
                                          {DateSerial(2026, 3, 7), " 60/Straight"},
                                          {DateSerial(2026, 3, 9), "0"},
                                          {DateSerial(2026, 3, 12), " 62.5/Pyramid"}};
    const HistoryChartData data = historyChart(rows, kGymWorkoutChart);
    ASSERT_TRUE(data.chart);
    const HistoryChart& chart = *data.chart;
    EXPECT_EQ(chart.type, ui::ChartType::Line);
    // rowCount counts the rows that carry a result (2 here), not the four rows in the column.
    EXPECT_EQ(chart.rowCount, 2);
    // The axis runs 2 below the lowest plotted value and 2 above the highest: 60 - 2 = 58 and 62 +
    // 2 = 64, with 62.5 plotted as the whole number 62.
    EXPECT_EQ(chart.valueMinimum, 58);
    EXPECT_EQ(chart.valueMaximum, 64);
    EXPECT_EQ(chart.majorDivision, 5);
    // With these rules over four rows, one label stands on every second division of 5.
    EXPECT_EQ(chart.divisionsPerLabel, 2);
    ASSERT_EQ(chart.points.size(), 2u);
    EXPECT_EQ(chart.points[0].data, "60");
    EXPECT_EQ(chart.points[0].label, "3/7");
    EXPECT_EQ(chart.points[1].data, "62");
    EXPECT_EQ(chart.points[1].label, "3/12");
}

// Floorly and page-row rules walk back from the newest row and stop at the newest row whose cell
// carries the restart mark Y, keeping that row. Older rows such as " 25/30" are left out.
TEST(HistoryChart, FloorlyColumnStartsAtTheNewestRestartMark)
{
    const auto rows = marchColumn({"0", " 25/30", " 28/Y", " 31/30", "0"});
    for (const HistoryChartRules rules : {kFloorlyWorkoutChart, kPageRowChart}) {
        const HistoryChartData data = historyChart(rows, rules);
        ASSERT_TRUE(data.chart);
        // Three rows are walked here: " 28/Y", " 31/30" and the final "0". Only the two with a
        // result become points, and the axis is 28 - 2 = 26 to 31 + 2 = 33.
        EXPECT_TRUE(data.walkEndedAtRestartMark);
        EXPECT_EQ(dataOf(*data.chart), (std::vector<std::string>{"28", "31"}));
        EXPECT_EQ(data.chart->valueMinimum, 26);
        EXPECT_EQ(data.chart->valueMaximum, 33);
        EXPECT_EQ(data.chart->divisionsPerLabel, 2) << "3 rows walked";
    }
    // When the newest row is itself the mark, the walk stops at once and only its own result is
    // plotted; the page-row rules give a bar chart.
    const HistoryChartData newest = historyChart(marchColumn({" 25/30", " 31/30", " 12/Y"}), kPageRowChart);
    ASSERT_TRUE(newest.chart);
    EXPECT_EQ(newest.chart->type, ui::ChartType::Bar);
    EXPECT_EQ(dataOf(*newest.chart), (std::vector<std::string>{"12"}));
}

TEST(HistoryChart, AxesPointsAndSpacing)
{
    // Each case lists the rows, the expected point texts, the axis ends and the label spacing. A
    // case with no note text expects the chart's note to be empty.
    const struct {
        const char* what;
        std::vector<HistoryDay> rows;
        std::vector<std::string> data;
        double minimum, maximum;
        int spacing;
        const char* note = ""; // the note's beginning; "" for none
    } cases[] = {
        {"five rows",
         marchColumn({"0", " 40/Straight", " 52.5/Straight", "0", " 55/Straight"}),
         {"40", "52", "55"},
         38,
         57,
         2},
        {"a result rounded to 0 is plotted, and the axis reaches down to it",
         marchColumn({" .5/Straight", " 20/Straight"}),
         {"0", "20"},
         -2,
         22,
         1},
        {"days without a result lower nothing",
         marchColumn({"0", " 20/Straight", "0", " 24/Straight", "0"}),
         {"20", "24"},
         18,
         26,
         2},
        {"every result 0", marchColumn({" .5/Straight", " .4/Straight"}), {"0", "0"}, -2, 2, 1},
        {"nine rows walked", marchColumn({" 1/30", "0", "0", "0", "0", "0", "0", "0", " 3/30"}), {"1", "3"}, -1, 5, 2},
        {"fifteen rows walked",
         marchColumn({" 1/30", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", " 3/30"}),
         {"1", "3"},
         -1,
         5,
         4},
        {"a row dated after the newest ends the points",
         {{DateSerial(2026, 3, 1), " 40/Straight"},
          {DateSerial(2026, 4, 9), " 45/Straight"},
          {DateSerial(2026, 3, 2), " 50/Straight"}},
         {"40"},
         38,
         52,
         2,
         "The row before the last of table \"17\" is dated 2026/04/09, later than the table's last row "
         "(2026/03/02), so the chart ends before it: 2 rows from it to the last are left out."},
        {"a day a year ahead, then the real days",
         {{DateSerial(2026, 3, 1), " 40/Straight"},
          {DateSerial(2027, 3, 2), " 45/Straight"},
          {DateSerial(2026, 3, 2), " 50/Straight"},
          {DateSerial(2026, 3, 3), " 48/Straight"}},
         {"40"},
         38,
         52,
         2,
         "Row 2 of table \"17\" is dated 2027/03/02, later than the table's last row (2026/03/03), so the chart "
         "ends before it: 3 rows from it to the last are left out."},
    };
    // All cases use the page-row rules, which stop at a Y mark; none of these rows carries one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HistoryChartData data = historyChart(c.rows, kPageRowChart);
        ASSERT_TRUE(data.chart);
        EXPECT_EQ(dataOf(*data.chart), c.data);
        EXPECT_EQ(data.chart->valueMinimum, c.minimum);
        EXPECT_EQ(data.chart->valueMaximum, c.maximum);
        EXPECT_EQ(data.chart->divisionsPerLabel, c.spacing);
        // rfind with position 0 only matches at the start, so this checks that the note begins
        // with the expected text. An empty expected text always matches, so the next line also
        // checks that "no note expected" and "empty note" agree.
        EXPECT_EQ(data.chart->note.text.rfind(c.note, 0), 0u) << data.chart->note.text;
        EXPECT_EQ(data.chart->note.text.empty(), *c.note == '\0') << data.chart->note.text;
    }
}

// An empty column, a column of only "End", "0" and empty cells, and a Floorly column of only "0"
// all give no chart. The Floorly walk reaches the first row without meeting a mark, so
// walkEndedAtRestartMark stays false.
TEST(HistoryChart, NothingToPlot)
{
    EXPECT_FALSE(historyChart({}, kPageRowChart).chart);
    EXPECT_FALSE(historyChart(marchColumn({"End", "0", "", "0"}), kGymWorkoutChart).chart);
    const HistoryChartData floorly = historyChart(marchColumn({"0", "0"}), kFloorlyWorkoutChart);
    EXPECT_FALSE(floorly.chart);
    EXPECT_FALSE(floorly.walkEndedAtRestartMark);
}

// Under the gym rules 999 is plotted as it stands, while 999.2 and 1250 are plotted as "100". The
// axis top, 999 + 2 = 1001, comes from the largest value kept.
TEST(HistoryChart, OversizedResultsCappedOrKept)
{
    const auto rows = marchColumn({" 999/Straight", " 999.2/Straight", " 1250/Straight"});
    const HistoryChartData gym = historyChart(rows, kGymWorkoutChart);
    ASSERT_TRUE(gym.chart);
    EXPECT_EQ(dataOf(*gym.chart), (std::vector<std::string>{"999", "100", "100"}));
    EXPECT_EQ(gym.chart->valueMaximum, 1001);

    // The Floorly rules keep every oversized result as it is.
    const HistoryChartData floorly = historyChart(marchColumn({" 40000/30", " 1250/30"}), kFloorlyWorkoutChart);
    ASSERT_TRUE(floorly.chart);
    EXPECT_EQ(dataOf(*floorly.chart), (std::vector<std::string>{"40000", "1250"}));

    // Rows older than the restart mark are not walked.
    const HistoryChartData page = historyChart(marchColumn({" 1250/30", " 20/Y", " 1100/30"}), kPageRowChart);
    ASSERT_TRUE(page.chart);
    EXPECT_EQ(dataOf(*page.chart), (std::vector<std::string>{"20", "100"}));
}

// Drawing is a reading of the history: a capped result stays stored as the
// booking wrote it, so the commit of the day never makes the cap permanent.
TEST(HistoryChart, DrawLeavesTheHistoryAsStoredAndReadsMissingColumnsAsEmpty)
{
    // Two rows are written to table "17" of a temporary database: 3/7 with an oversized Squat
    // result and 3/9 with 80.
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    db::Recordset history = db.openRecordset("17");
    for (const auto& [day, cell] : {std::pair{7, " 1250/Straight"}, std::pair{9, " 80/Straight"}}) {
        history.addNew();
        history.setField("Date", basic::Variant(DateSerial(2026, 3, day)));
        history.setField("Squat", basic::Variant(cell));
        history.update();
    }

    // Both rule sets plot the stored 1250 as "100" when drawing from the recordset.
    for (const HistoryChartRules rules : {kPageRowChart, kGymWorkoutChart}) {
        const HistoryChartData data = drawHistoryChart(history, "Squat", rules);
        ASSERT_TRUE(data.chart);
        EXPECT_EQ(dataOf(*data.chart), (std::vector<std::string>{"100", "80"}));
    }
    // A fresh recordset rereads what is stored. moveLast followed by movePrevious lands on the 3/7
    // row, whose cell must still hold the uncapped text.
    db::Recordset stored = db.openRecordset("17");
    stored.moveLast();
    stored.movePrevious();
    EXPECT_EQ(stored.field("Squat"), basic::Variant(" 1250/Straight"));
    EXPECT_EQ(stored.field("Date").toDate(), DateSerial(2026, 3, 7));

    // A column the table lacks is read as empty, so it gives no chart rather than a failure.
    EXPECT_FALSE(drawHistoryChart(history, "No Such Exercise", kPageRowChart).chart);
}

// A page's charts come from one walk through the history: each is the chart
// its exercise has alone, in the order asked, a missing column among them.
TEST(HistoryChart, OneWalkDrawsEachExerciseAsAlone)
{
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    db::Recordset history = db.openRecordset("17");
    // Each pair is the day's Squat and Incline Bench Press cell for 3/3 to 3/6. The bench column's
    // Y on 3/5 is a restart mark; the squat column has none.
    const std::pair<const char*, const char*> days[] = {
        {" 60/Straight", "0"}, {" 62.5/Straight", " 40/Straight"}, {"0", " 41/Y"}, {" 65/Straight", " 43/Straight"}};
    int day = 3;
    for (const auto& [squat, bench] : days) {
        history.addNew();
        history.setField("Date", basic::Variant(DateSerial(2026, 3, day++)));
        history.setField("Squat", basic::Variant(squat));
        history.setField("Incline Bench Press", basic::Variant(bench));
        history.update();
    }

    // The missing column sits between the two real ones to show that results keep the order asked,
    // one entry per exercise.
    const std::vector<std::string> exercises{"Incline Bench Press", "No Such Exercise", "Squat"};
    const std::vector<HistoryChartData> charts = drawHistoryCharts(history, exercises, kPageRowChart);
    ASSERT_EQ(charts.size(), exercises.size());
    EXPECT_FALSE(charts[1].chart);
    // Each chart from the shared walk must match the one drawn for its exercise alone, both in
    // points and in whether the walk met a mark.
    for (const std::size_t i : {std::size_t(0), std::size_t(2)}) {
        const HistoryChartData alone = drawHistoryChart(history, exercises[i], kPageRowChart);
        ASSERT_TRUE(charts[i].chart && alone.chart) << exercises[i];
        EXPECT_EQ(dataOf(*charts[i].chart), dataOf(*alone.chart)) << exercises[i];
        EXPECT_EQ(charts[i].walkEndedAtRestartMark, alone.walkEndedAtRestartMark) << exercises[i];
    }
    // Bench stops at the Y row, so the 40 of 3/4 is left out. Squat walks its whole column, skips
    // the "0" day and plots 62.5 as 62.
    EXPECT_EQ(dataOf(*charts[0].chart), (std::vector<std::string>{"41", "43"}));
    EXPECT_EQ(dataOf(*charts[2].chart), (std::vector<std::string>{"60", "62", "65"}));
}

} // namespace
} // namespace zuv::training
