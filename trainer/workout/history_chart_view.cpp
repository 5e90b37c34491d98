// The result-history charts on the screens' controls; see
// history_chart_view.h.
#include "trainer/workout/history_chart_view.h"

#include "platform/db/recordset.h"
#include "platform/ui/chart.h"
#include "trainer/records/history_chart_view.h"

#include <QAbstractButton>
#include <QLabel>

namespace zuv::workout {

// Each call starts from the empty state, so a row without a chart never keeps a previous drawing.
// It returns true only when a chart was placed over the placeholder.
bool DrawRowHistoryChart(ui::Chart& chart, QWidget* placeholder, const training::HistoryChartData& data)
{
    chart.hide();
    placeholder->show();
    if (!data.chart)
        return false;
    training::showHistoryChart(chart, *data.chart);
    placeholder->hide();
    return true;
}

void DrawExerciseHistoryChart(const ExerciseChartControls& controls, db::Recordset& history,
                              const std::string& exercise, const QString& exerciseId, training::HistoryChartRules rules)
{
    // The restart label and the chart are both hidden up front, so every early return below leaves
    // them hidden.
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
    // The restart label follows the walk over the history and shows even when no chart comes out
    // of it.
    if (controls.loadChanged && data.walkEndedAtRestartMark)
        controls.loadChanged->show();
    if (!data.chart)
        return;
    training::showHistoryChart(*controls.chart, *data.chart);
    controls.graphOption->setEnabled(true);
}

// For example, 3 gives "You've changed the load 3 times so far for this exercise".
QString LoadChangesCaption(int times)
{
    return QStringLiteral("You've changed the load %1 times so far for this exercise").arg(times);
}

} // namespace zuv::workout
