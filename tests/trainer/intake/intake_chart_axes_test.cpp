// The intake screens' history charts as the chart control draws them: every
// day of a short history stands within the value axis it is drawn on.
#include "platform/ui/chart.h"
#include "tests/support/chart_axes.h"
#include "trainer/common/draw_measurement_chart.h"
#include "trainer/intake/intake_charts.h"

#include <gtest/gtest.h>

namespace zuv::intake {
namespace {

const basic::Date kDay1 = basic::DateSerial(2026, 7, 1);

std::vector<ConditionDay> conditionDays(std::initializer_list<std::pair<double, double>> tempAndPulse)
{
    std::vector<ConditionDay> days;
    for (const auto& [temp, pulse] : tempAndPulse)
        days.push_back({kDay1 + int(days.size()), temp, pulse});
    return days;
}

void expectEveryPointWithinItsAxis(const common::MeasurementChart& history)
{
    ASSERT_EQ(history.action, common::ChartAction::Draw);
    ui::Chart chart;
    chart.resize(376, 206);
    common::DrawMeasurementChart(chart, history);
    EXPECT_EQ(test::PointsOutsideTheirAxes(chart), "");
}

TEST(IntakeChartAxes, EveryDayOfAShortHistoryStandsWithinItsAxis)
{
    struct ConditionCase {
        const char* what;
        std::vector<ConditionDay> days;
        ConditionField field;
    };
    const ConditionCase conditions[] = {
        {"pulses 58, 62, 60", conditionDays({{36.5, 58}, {36.6, 62}, {36.4, 60}}), ConditionField::Pulse},
        {"two days, the first the lowest", conditionDays({{36.5, 58}, {36.6, 62}}), ConditionField::Pulse},
        {"the first day the warmest", conditionDays({{37.6, 60}, {36.2, 61}, {36.4, 62}}), ConditionField::Temp},
        {"a pulse not taken on a measured day", conditionDays({{36.5, 60}, {36.6, 0}, {36.4, 62}}),
         ConditionField::Pulse},
        {"an unmeasured day before the run", conditionDays({{36.5, 58}, {0, 0}, {36.4, 62}, {36.3, 64}}),
         ConditionField::Pulse},
        {"one day", conditionDays({{36.5, 58}}), ConditionField::Pulse},
    };
    for (const ConditionCase& c : conditions) {
        SCOPED_TRACE(c.what);
        expectEveryPointWithinItsAxis(ConditionHistoryChart(c.days, c.field));
    }

    SCOPED_TRACE("weights and waists");
    expectEveryPointWithinItsAxis(WeightWaistChart({{kDay1, 70.4, 80.5}, {kDay1 + 1, 72.9, 82}}));
    // A weight typed out of range and saved by Back.
    expectEveryPointWithinItsAxis(WeightWaistChart({{kDay1, 5, 80}, {kDay1 + 1, 70, 81}}));

    SCOPED_TRACE("body sizes");
    expectEveryPointWithinItsAxis(BodySizeChart({{kDay1, 95}, {kDay1 + 7, 98.6}}));
    expectEveryPointWithinItsAxis(BodySizeChart({{kDay1, 6}, {kDay1 + 7, 95}}));
}

// A pulse chart spanning more than a hundred beats draws a division on
// every whole beat from one below the slowest to one above the fastest.
TEST(IntakeChartAxes, APulseSpanOfMoreThanAHundredHasADivisionPerBeat)
{
    ui::Chart chart;
    chart.resize(376, 206);
    common::DrawMeasurementChart(
        chart, ConditionHistoryChart(conditionDays({{36.5, 45}, {36.6, 150}}), ConditionField::Pulse));
    chart.refresh();
    const test::DrawnValueAxis drawn = test::DrawnAxis(chart);
    ASSERT_TRUE(drawn.found);
    EXPECT_EQ(drawn.minimum, 44);
    EXPECT_EQ(drawn.maximum, 151);
    EXPECT_EQ(drawn.ticks, 108);
}

} // namespace
} // namespace zuv::intake
