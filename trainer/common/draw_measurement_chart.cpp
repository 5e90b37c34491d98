// Drawing a measurement history.
#include "trainer/common/draw_measurement_chart.h"

#include "platform/ui/chart.h"

#include <algorithm>

namespace zuv::common {

void DrawMeasurementChart(ui::Chart& chart, const MeasurementChart& history)
{
    // Keep returns with the chart untouched, Hide only hides it, and only Draw goes on to reset
    // and fill it.
    switch (history.action) {
    case ChartAction::Keep:
        return;
    case ChartAction::Hide:
        chart.hide();
        return;
    case ChartAction::Draw:
        break;
    }
    if (history.makeVisible)
        chart.show();
    // A history of one row is drawn as a bar, and two or more rows as a line.
    chart.setChartType(history.rowCount == 1 ? ui::ChartType::Bar : ui::ChartType::Line);
    // Setting the row count to 0 before the new count clears the cells of an earlier drawing.
    chart.setRowCount(0);
    chart.setRowCount(history.rowCount);
    chart.setColumnCount(history.seriesCount);
    // Every division is drawn; the chart leaves out the labels of those too
    // close to read.
    for (const auto& [axis, scale] :
         {std::pair{ui::ChartAxis::Y, history.primary}, std::pair{ui::ChartAxis::Y2, history.secondary}}) {
        chart.setMinimum(axis, scale.minimum);
        chart.setMaximum(axis, scale.maximum);
        chart.setMajorDivision(axis, scale.majorDivision);
    }
    chart.setNote(QString::fromStdString(history.note.text), QString::fromStdString(history.note.brief));
    chart.setDivisionsPerLabel(history.divisionsPerLabel);
    // Ticks use the label spacing too, so ticks and labels fall on the same divisions.
    chart.setDivisionsPerTick(history.divisionsPerLabel);

    // Rows and columns are 1-based, and only rows that have a point are filled: a rowCount of 5
    // with 3 points fills rows 1 to 3.
    const int rows = std::min<int>(history.rowCount, int(history.points.size()));
    for (int row = 1; row <= rows; ++row) {
        const ChartPoint& point = history.points[std::size_t(row - 1)];
        chart.setRow(row);
        const int series = std::min<int>(history.seriesCount, int(point.values.size()));
        for (int column = 1; column <= series; ++column) {
            chart.setColumn(column);
            // Only the last series goes on the secondary axis, and only when there are at least
            // two series and the history asks for it.
            if (column == history.seriesCount && column > 1 && history.lastSeriesOnSecondaryAxis)
                chart.setSecondaryAxis(column, true);
            // An empty value leaves its cell without data.
            if (const std::optional<double>& value = point.values[std::size_t(column - 1)])
                chart.setData(*value);
        }
        chart.setRowLabel(QString::fromStdString(point.label));
    }
}

} // namespace zuv::common
