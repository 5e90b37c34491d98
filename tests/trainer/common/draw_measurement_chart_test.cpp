// A measurement history put on the chart control.
#include "trainer/common/draw_measurement_chart.h"

#include "platform/ui/chart.h"
#include "tests/support/chart_axes.h"

#include <gtest/gtest.h>

namespace zuv::common {
namespace {

MeasurementChart twoDays()
{
    MeasurementChart history;
    history.action = ChartAction::Draw;
    history.rowCount = 2;
    history.seriesCount = 2;
    history.lastSeriesOnSecondaryAxis = true;
    history.primary = {68, 74, 5};
    history.secondary = {78, 84, 5};
    history.divisionsPerLabel = 1;
    history.points = {{{70.4, 80.5}, "3/1"}, {{72.9, 82}, "3/8"}};
    return history;
}

TEST(DrawMeasurementChart, DrawsTypeAxesPointsAndLabels)
{
    ui::Chart chart;
    chart.resize(400, 300);
    chart.hide();
    DrawMeasurementChart(chart, twoDays());
    EXPECT_FALSE(chart.isHidden());
    EXPECT_EQ(chart.chartType(), ui::ChartType::Line);
    EXPECT_EQ(chart.rowCount(), 2);
    EXPECT_EQ(chart.columnCount(), 2);
    EXPECT_EQ(chart.valueScale(ui::ChartAxis::Y).minimum, 68);
    EXPECT_EQ(chart.valueScale(ui::ChartAxis::Y2).maximum, 84);
    EXPECT_EQ(chart.valueScale(ui::ChartAxis::Y2).majorDivision, 5);
    EXPECT_EQ(chart.data(2, 2), 82);
    EXPECT_EQ(chart.rowLabel(1), QStringLiteral("3/1"));
}

TEST(DrawMeasurementChart, EveryDivisionOfTheHistoryIsDrawnOnAnIntakeChart)
{
    // The intake screens' chart, 5640 x 3090 twips: too short for a label
    // on every division, which the chart leaves out rather than the division.
    // Pulses of 45 to 150 take more than a hundred divisions, a whole pulse
    // each.
    const ValueAxisScale cases[] = {{35, 37, 10}, {54, 71, 17}, {9, 71, 62}, {44, 151, 107}};
    for (const ValueAxisScale& scale : cases) {
        SCOPED_TRACE(scale.minimum);
        ui::Chart chart;
        chart.resize(376, 206);
        MeasurementChart history = twoDays();
        history.primary = scale;
        history.secondary = scale;
        DrawMeasurementChart(chart, history);
        chart.refresh();
        for (const bool right : {false, true}) {
            const test::DrawnValueAxis drawn = test::DrawnAxis(chart, right);
            ASSERT_TRUE(drawn.found);
            EXPECT_EQ(drawn.minimum, scale.minimum);
            EXPECT_EQ(drawn.maximum, scale.maximum);
            EXPECT_EQ(drawn.ticks, scale.majorDivision + 1);
        }
    }
}

TEST(DrawMeasurementChart, OneRowIsABarAndOldCellsGo)
{
    ui::Chart chart;
    DrawMeasurementChart(chart, twoDays());
    MeasurementChart one = twoDays();
    one.rowCount = 2;
    one.points.resize(1);
    DrawMeasurementChart(chart, one);
    EXPECT_FALSE(chart.data(2, 1).has_value());
    one.rowCount = 1;
    DrawMeasurementChart(chart, one);
    EXPECT_EQ(chart.chartType(), ui::ChartType::Bar);
}

TEST(DrawMeasurementChart, HidesKeepsOrLeavesVisibilityAlone)
{
    ui::Chart chart;
    chart.show();
    DrawMeasurementChart(chart, MeasurementChart{});
    EXPECT_TRUE(chart.isHidden());

    MeasurementChart keep = twoDays();
    keep.action = ChartAction::Keep;
    DrawMeasurementChart(chart, keep);
    EXPECT_TRUE(chart.isHidden());
    EXPECT_EQ(chart.rowCount(), 0);

    MeasurementChart quiet = twoDays();
    quiet.makeVisible = false;
    DrawMeasurementChart(chart, quiet);
    EXPECT_TRUE(chart.isHidden());
    EXPECT_EQ(chart.rowCount(), 2);
}

} // namespace
} // namespace zuv::common
