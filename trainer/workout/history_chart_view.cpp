// The result-history charts on the screens' controls; see
// history_chart_view.h.
#include "trainer/workout/history_chart_view.h"

#include "platform/db/recordset.h"
#include "platform/ui/chart.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

namespace zuv::workout {

void ShowHistoryChart(ui::Chart& chart, const training::HistoryChart& history)
{
    chart.setChartType(history.type == training::HistoryChartType::Bar ? ui::ChartType::Bar : ui::ChartType::Line);
    chart.setRowCount(0);
    chart.setRowCount(history.rowCount);
    chart.setColumnCount(1);
    chart.setMinimum(ui::ChartAxis::Y, history.valueMinimum);
    chart.setMaximum(ui::ChartAxis::Y, history.valueMaximum);
    chart.setMajorDivision(ui::ChartAxis::Y, history.majorDivision);
    chart.setDivisionsPerLabel(history.divisionsPerLabel);
    chart.setDivisionsPerTick(history.divisionsPerLabel);
    const int rows = std::min<int>(history.rowCount, int(history.points.size()));
    for (int row = 1; row <= rows; ++row) {
        const training::HistoryChartPoint& point = history.points[std::size_t(row - 1)];
        chart.setRow(row);
        chart.setColumn(1);
        chart.setData(QString::fromStdString(point.data));
        chart.setRowLabel(QString::fromStdString(point.label));
    }
}

bool DrawRowHistoryChart(ui::Chart& chart, QWidget* placeholder, db::Recordset& history,
                         const std::string& exercise)
{
    chart.hide();
    placeholder->show();
    const training::HistoryChartData data = training::drawHistoryChart(history, exercise, training::kPageRowChart);
    if (!data.chart)
        return false;
    ShowHistoryChart(chart, *data.chart);
    chart.show();
    placeholder->hide();
    return true;
}

void DrawExerciseHistoryChart(const ExerciseChartControls& controls, db::Recordset& history,
                              const std::string& exercise, const QString& exerciseId,
                              training::HistoryChartRules rules)
{
    if (controls.loadChanged)
        controls.loadChanged->hide();
    controls.chart->hide();
    if (history.recordCount() == 0) {
        controls.graphOption->setEnabled(false);
        return;
    }
    if (exerciseId == kUnchartedExerciseId)
        return;
    const training::HistoryChartData data = training::drawHistoryChart(history, exercise, rules);
    if (controls.loadChanged && data.walkEndedAtRestartMark)
        controls.loadChanged->show();
    if (!data.chart)
        return;
    ShowHistoryChart(*controls.chart, *data.chart);
    controls.chart->show();
    controls.graphOption->setEnabled(true);
}

QString LoadChangesCaption(int times)
{
    return QStringLiteral("You've changed the load %1 times so far for this exercise").arg(times);
}

} // namespace zuv::workout
