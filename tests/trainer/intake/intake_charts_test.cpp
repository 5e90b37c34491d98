// The intake screens' history charts worked out from their rows.
#include "trainer/intake/intake_charts.h"

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace zuv::intake {
namespace {

using common::ChartAction;
using common::ValueAxisScale;

const basic::Date kDay1 = basic::DateSerial(2026, 7, 1);

// Builds count days in a row from kDay1, all at the same temperature, with the pulse rising one
// beat a day from 60, so that day i has pulse 60 + i; for example, five days give pulses 60, 61,
// 62, 63 and 64.
std::vector<ConditionDay> measuredDays(int count, double temp = 36.5)
{
    std::vector<ConditionDay> days;
    for (int i = 0; i < count; ++i)
        days.push_back({kDay1 + i, temp, 60.0 + i});
    return days;
}

// A single measured day is enough to draw: one row, one point, and a label on every division,
// dated month/day, so kDay1 reads "7/1".
TEST(ConditionChart, OneMeasuredDayIsOneLabelledBar)
{
    const auto chart = ConditionHistoryChart(measuredDays(1), ConditionField::Temp);
    EXPECT_EQ(chart.action, ChartAction::Draw);
    EXPECT_EQ(chart.rowCount, 1);
    EXPECT_EQ(chart.divisionsPerLabel, 1);
    ASSERT_EQ(chart.points.size(), 1u);
    EXPECT_EQ(chart.points[0].label, "7/1");
}

// Pins where the label spacing steps up: runs of 7 and 21 days label every second division, and a
// run of 22 days labels every third.
TEST(ConditionChart, LabelSpacingGrowsWithTheRun)
{
    EXPECT_EQ(ConditionHistoryChart(measuredDays(7), ConditionField::Pulse).divisionsPerLabel, 2);
    EXPECT_EQ(ConditionHistoryChart(measuredDays(21), ConditionField::Pulse).divisionsPerLabel, 2);
    EXPECT_EQ(ConditionHistoryChart(measuredDays(22), ConditionField::Pulse).divisionsPerLabel, 3);
}

// Zeroing day 2 of pulses 60..64 splits the run, so only the two newest days are plotted, with
// pulses 63 and 64; the first point is therefore 63.
TEST(ConditionChart, PlotsTheNewestRunOfMeasuredDays)
{
    std::vector<ConditionDay> days = measuredDays(5);
    days[2].temp = 0;
    days[2].pulse = 0;
    const auto chart = ConditionHistoryChart(days, ConditionField::Pulse);
    EXPECT_EQ(chart.rowCount, 2);
    ASSERT_EQ(chart.points.size(), 2u);
    EXPECT_EQ(chart.points[0].values[0], 63);
    // The unmeasured day's pulse of 0 lies in the range: the axis starts at 9.
    EXPECT_EQ(chart.primary, (ValueAxisScale{9, 65, 56}));
    // With a single series the right axis is expected to repeat the left one exactly.
    EXPECT_EQ(chart.secondary, chart.primary);
}

// An unmeasured newest day hides the chart, two unmeasured days at the end give Keep instead, and
// an empty history hides it.
TEST(ConditionChart, HiddenOrKeptWhenTheNewestDayIsUnmeasured)
{
    std::vector<ConditionDay> days = measuredDays(3);
    days[2].temp = 0;
    EXPECT_EQ(ConditionHistoryChart(days, ConditionField::Temp).action, ChartAction::Hide);
    days[1].temp = 0;
    EXPECT_EQ(ConditionHistoryChart(days, ConditionField::Temp).action, ChartAction::Keep);
    EXPECT_EQ(ConditionHistoryChart({}, ConditionField::Temp).action, ChartAction::Hide);
}

TEST(ConditionChart, WorkedAxes)
{
    // The range starts at the second row: a first row that is not plotted
    // stays out of it.
    std::vector<ConditionDay> days = {
        {kDay1, 35.0, 40}, {kDay1 + 1, 0, 0}, {kDay1 + 2, 36.2, 55}, {kDay1 + 3, 36.8, 70}, {kDay1 + 4, 36.5, 62}};
    // Temperatures 36.2 to 36.8 are expected on a scale from 35 to 37 in ten divisions, and pulses
    // 55 to 70 from 54 to 71 in seventeen, one per beat.
    EXPECT_EQ(ConditionHistoryChart(days, ConditionField::Temp).primary, (ValueAxisScale{35, 37, 10}));
    EXPECT_EQ(ConditionHistoryChart(days, ConditionField::Pulse).primary, (ValueAxisScale{54, 71, 17}));

    // A first row that is plotted is taken in.
    days = {{kDay1, 36.5, 58}, {kDay1 + 1, 36.6, 62}, {kDay1 + 2, 36.4, 60}};
    const auto pulses = ConditionHistoryChart(days, ConditionField::Pulse);
    EXPECT_EQ(pulses.points.size(), 3u);
    // Pulses 58 to 62 give one beat below the slowest and one above the fastest, 57 to 63, in six
    // divisions.
    EXPECT_EQ(pulses.primary, (ValueAxisScale{57, 63, 6}));
}

// A clock set wrong for a day: a row dated later than the table's last row
// ends each chart there, and the note names the row, its date, the table
// and the rows left out; in date order there is no note.
TEST(IntakeCharts, ARowDatedAfterTheLastEndsEachChartWithANote)
{
    const basic::Date booked = basic::DateSerial(2026, 12, 14);
    // The middle row (12/14) is dated after the last (12/13), which is the case the expected note
    // describes.
    const basic::Date dates[] = {booked - 2, booked, booked - 1};
    // table is the name the note must quote: the condition and weight charts both read table "3",
    // the body size chart reads "33".
    const struct {
        const char* name;
        std::function<common::MeasurementChart(bool misdated)> chart;
        const char* table;
    } charts[] = {
        {"Temperature",
         [&](bool misdated) {
             std::vector<ConditionDay> days;
             for (int i = 0; i < 3; ++i)
                 days.push_back({misdated ? dates[i] : booked + i, 36.5, 60});
             return ConditionHistoryChart(days, ConditionField::Temp);
         },
         "3"},
        {"WeightAndWaist",
         [&](bool misdated) {
             std::vector<WeightWaistDay> days;
             for (int i = 0; i < 3; ++i)
                 days.push_back({misdated ? dates[i] : booked + i, 72.5, 80});
             return WeightWaistChart(days);
         },
         "3"},
        {"BodySize",
         [&](bool misdated) {
             std::vector<BodySizeDay> days;
             for (int i = 0; i < 3; ++i)
                 days.push_back({misdated ? dates[i] : booked + 7 * i, 98});
             return BodySizeChart(days);
         },
         "33"},
    };
    for (const auto& c : charts) {
        SCOPED_TRACE(c.name);
        const common::MeasurementChart ordered = c.chart(false);
        EXPECT_EQ(ordered.points.size(), 3u);
        // In date order the note stays empty.
        EXPECT_EQ(ordered.note, db::WalkNote{});
        const common::MeasurementChart misdated = c.chart(true);
        EXPECT_EQ(misdated.action, ChartAction::Draw);
        EXPECT_EQ(misdated.rowCount, 3);
        // All three rows still count, but the drawing stops before the misdated row, so only the
        // first row is plotted.
        EXPECT_EQ(misdated.points.size(), 1u);
        // rfind with position 0 is a starts-with test, so text after this sentence is allowed.
        EXPECT_EQ(misdated.note.text.rfind("The row before the last of table \"" + std::string(c.table) +
                                               "\" is dated 2026/12/14, later than the table's last row (2026/12/13), "
                                               "so the chart ends before it: 2 rows from it to the last are left out.",
                                           0),
                  0u)
            << misdated.note.text;
    }
}

TEST(ConditionChart, ADateAfterTheLastRowsEndsTheDrawingEarly)
{
    // The first row (7/6) is dated after the last (7/2), so nothing is plotted even though both
    // rows count.
    std::vector<ConditionDay> days = {{kDay1 + 5, 36.5, 60}, {kDay1 + 1, 36.6, 61}};
    const auto chart = ConditionHistoryChart(days, ConditionField::Temp);
    EXPECT_EQ(chart.rowCount, 2);
    EXPECT_TRUE(chart.points.empty());
    // Moved back to 7/1, the first row is in order, so both rows are plotted and the second is
    // labelled "7/2".
    days[0].date = kDay1;
    const auto both = ConditionHistoryChart(days, ConditionField::Temp);
    ASSERT_EQ(both.points.size(), 2u);
    EXPECT_EQ(both.points[1].label, "7/2");
}

TEST(WeightWaistChart, TwoSeriesWaistOnTheRight)
{
    // Weights 70.4 to 72.9 are expected on 68 to 74 and waists 80.5 to 82 on 78 to 84, each in
    // five divisions, with the waist as the last series on the right axis.
    std::vector<WeightWaistDay> days = {{kDay1, 70.4, 80.5}, {kDay1 + 1, 72.9, 82}, {kDay1 + 2, 71, 81}};
    const auto chart = WeightWaistChart(days);
    EXPECT_EQ(chart.action, ChartAction::Draw);
    EXPECT_FALSE(chart.makeVisible);
    EXPECT_EQ(chart.seriesCount, 2);
    EXPECT_TRUE(chart.lastSeriesOnSecondaryAxis);
    EXPECT_EQ(chart.primary, (ValueAxisScale{68, 74, 5}));
    EXPECT_EQ(chart.secondary, (ValueAxisScale{78, 84, 5}));
    EXPECT_EQ(chart.points.size(), 3u);
}

TEST(WeightWaistChart, TodaysUnsavedRowIsNotCounted)
{
    // A lone all-zero row counts as no row and hides the chart.
    EXPECT_EQ(WeightWaistChart({{kDay1, 0, 0}}).action, ChartAction::Hide);
    const auto chart = WeightWaistChart({{kDay1, 70, 80}, {kDay1 + 1, 71, 82}, {kDay1 + 2, 0, 0}});
    EXPECT_EQ(chart.rowCount, 2);
    EXPECT_EQ(chart.points.size(), 2u);
    // A newest row with a waist of 0 is also left out of the count, so only the first row counts.
    EXPECT_EQ(WeightWaistChart({{kDay1, 70, 80}, {kDay1 + 1, 71, 0}}).rowCount, 1);
    // A smallest weight of 8 keeps the raised low bound: 10 - 2.
    EXPECT_EQ(WeightWaistChart({{kDay1, 8, 80}, {kDay1 + 1, 70, 81}}).primary.minimum, 8);
}

// An old day stored with weight 0 (a run past midnight between the
// condition and weight screens) keeps its place without a point, and every
// later day is drawn; so is a waist left at 0 by a Back.
TEST(WeightWaistChart, ADayWithoutAMeasureIsLeftOutAndTheDaysAfterItDrawn)
{
    const basic::Date november = basic::DateSerial(2025, 11, 20);
    // The newest row (1/11) holds zeros and is dropped from the count; the 11/21 zero row stays in
    // its place with no values, and 12/15 keeps its weight without a waist.
    const std::vector<WeightWaistDay> days = {{november, 70.4, 80.5},
                                              {november + 1, 0, 0},
                                              {basic::DateSerial(2025, 12, 15), 71.2, 0},
                                              {basic::DateSerial(2026, 1, 10), 72, 82},
                                              {basic::DateSerial(2026, 1, 11), 0, 0}};
    const auto chart = WeightWaistChart(days);
    EXPECT_EQ(chart.rowCount, 4);
    ASSERT_EQ(chart.points.size(), 4u);
    EXPECT_EQ(chart.points[1].label, "11/21");
    EXPECT_EQ(chart.points[1].values, (std::vector<std::optional<double>>{std::nullopt, std::nullopt}));
    EXPECT_EQ(chart.points[2].values, (std::vector<std::optional<double>>{71.2, std::nullopt}));
    EXPECT_EQ(chart.points[3].label, "1/10");
    EXPECT_EQ(chart.points[3].values, (std::vector<std::optional<double>>{72, 82}));
    // The days left out leave the axes alone.
    EXPECT_EQ(chart.primary, (ValueAxisScale{68, 74, 5}));
    EXPECT_EQ(chart.secondary, (ValueAxisScale{78, 84, 5}));
}

TEST(BodySizeChart, EveryRowWithAFixedRightAxis)
{
    // Unlike the weight chart, a single body size row is counted.
    const auto one = BodySizeChart({{kDay1, 98.6}});
    EXPECT_EQ(one.rowCount, 1);
    const auto chart = BodySizeChart({{kDay1, 95}, {kDay1 + 7, 98.6}});
    // Chests 95 to 98.6 are expected on 93 to 100 in five divisions.
    EXPECT_EQ(chart.primary, (ValueAxisScale{93, 100, 5}));
    EXPECT_EQ(chart.secondary, (ValueAxisScale{-2, 2, 5})) << "the right axis carries no series";
    EXPECT_EQ(chart.points.size(), 2u);
    // An empty history hides the chart.
    EXPECT_EQ(BodySizeChart({}).action, ChartAction::Hide);
}

} // namespace
} // namespace zuv::intake
