// An exercise's history on a chart control; see history_chart_view.h.
#include "history_chart_view.h"

#include "platform/ui/chart.h"

#include <QString>

#include <algorithm>

namespace zuv::training {

void showHistoryChart(ui::Chart& chart, const HistoryChart& history)
{
    chart.setChartType(history.type);
    // The row count is set to 0 before the real count so that cells from an earlier drawing are
    // dropped, even when the new count equals the old one.
    chart.setRowCount(0);
    chart.setRowCount(history.rowCount);
    chart.setColumnCount(1);
    chart.setMinimum(ui::ChartAxis::Y, history.valueMinimum);
    chart.setMaximum(ui::ChartAxis::Y, history.valueMaximum);
    chart.setMajorDivision(ui::ChartAxis::Y, history.majorDivision);
    chart.setNote(QString::fromStdString(history.note.text), QString::fromStdString(history.note.brief));
    chart.setDivisionsPerLabel(history.divisionsPerLabel);
    chart.setDivisionsPerTick(history.divisionsPerLabel);
    // Only rows that both the declared count and the points cover are filled: a rowCount of 10
    // with 7 points fills rows 1..7 and leaves the rest empty.
    const int rows = std::min<int>(history.rowCount, int(history.points.size()));
    // The control counts rows and columns from 1, while points are indexed from 0, hence row - 1.
    for (int row = 1; row <= rows; ++row) {
        const HistoryChartPoint& point = history.points[std::size_t(row - 1)];
        chart.setRow(row);
        chart.setColumn(1);
        chart.setData(QString::fromStdString(point.data));
        chart.setRowLabel(QString::fromStdString(point.label));
    }
    chart.show();
}

} // namespace zuv::training
