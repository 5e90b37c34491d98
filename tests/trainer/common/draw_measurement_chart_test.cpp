// A measurement history put on the chart control.
#include "trainer/common/draw_measurement_chart.h"

#include "platform/ui/chart.h"
#include "tests/support/chart_axes.h"
#include "trainer/common/screen_look.h"

#include <gtest/gtest.h>

#include <QLabel>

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

// The body-size chart's one series stands on the left axis; the right axis,
// with no series on it, keeps its fixed scale of -2 to 2. A note on rows a
// date left out stands under the plot, in dark ink on the chart's white
// whatever the screen's look: whole on an intake screen's chart, in brief on
// a sheet row's small one, whose tooltip holds the whole note.
TEST(DrawMeasurementChart, OneSeriesKeepsItsEmptyRightAxisAndTheNoteStandsUnderThePlot)
{
    MeasurementChart history = twoDays();
    history.seriesCount = 1;
    history.lastSeriesOnSecondaryAxis = false;
    history.secondary = {-2, 2, 5};
    const basic::Date day = basic::DateSerial(2026, 12, 14);
    const db::WalkNote note = db::walkEndNote("33", std::vector<basic::Date>{day - 7, day, day - 1}, 1);
    const struct {
        const char* what;
        QSize size;
        bool whole;
    } sizes[] = {{"an intake screen's chart", {555, 342}, true}, {"a sheet row's chart", {224, 133}, false}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.what);
        // On an intake screen's look: light ink on a dark ground.
        QWidget screen;
        common::SetScreenLook(screen, Qt::white, Qt::black);
        ui::Chart& chart = *new ui::Chart(&screen);
        chart.resize(c.size);
        history.note = note;
        DrawMeasurementChart(chart, history);
        chart.refresh();
        EXPECT_TRUE(test::DrawnAxis(chart).found);
        const test::DrawnValueAxis right = test::DrawnAxis(chart, true);
        ASSERT_TRUE(right.found);
        EXPECT_EQ(right.minimum, -2);
        EXPECT_EQ(right.maximum, 2);
        EXPECT_EQ(right.ticks, 6);
        EXPECT_EQ(chart.shownNote().toStdString(), c.whole ? note.text : note.brief);
        auto* line = chart.findChild<QLabel*>(QStringLiteral("chartNote"));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->toolTip().toStdString(), c.whole ? "" : note.text);
        const QImage drawn = line->grab().toImage();
        bool ink = false;
        for (int y = 0; y < drawn.height() && !ink; ++y)
            for (int x = 0; x < drawn.width() && !ink; ++x)
                ink = qGray(drawn.pixel(x, y)) < 128;
        EXPECT_TRUE(ink) << "the note is drawn in dark ink on the chart's white";

        history.note = {};
        DrawMeasurementChart(chart, history);
        EXPECT_EQ(chart.shownNote(), QString());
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
