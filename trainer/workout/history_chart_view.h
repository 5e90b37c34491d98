// The result-history charts on the screens' chart controls: the row charts
// of the feedback pages (one per page row, with a placeholder box in its
// place while there is nothing to show) and the exercise chart of the
// guided workouts (with its "Graph" option and, on the Floorly workout, the
// label that tells a restart of the history). What a chart shows comes from
// the history's rules (records_charts.h), and goes on the chart control as
// every history chart does (history_chart_view.h of the records). Drawing
// only reads the history.
#pragma once

#include "trainer/records/records_charts.h"

#include <QString>

#include <string>

class QAbstractButton;
class QLabel;
class QWidget;

namespace zuv::db {
class Recordset;
}
namespace zuv::ui {
class Chart;
}

namespace zuv::workout {

// A page row's chart: hidden with the placeholder shown, then drawn over
// the placeholder when the exercise's history (drawHistoryCharts, read for
// the whole page at once) has results. False when nothing was drawn.
bool DrawRowHistoryChart(ui::Chart& chart, QWidget* placeholder, const training::HistoryChartData& data);

// The guided workouts' exercise chart and the controls around it.
struct ExerciseChartControls {
    ui::Chart* chart;
    QAbstractButton* graphOption; // "Graph": enabled once a chart is drawn
    QLabel* loadChanged;          // the Floorly workout's restart label; null on the gym workout
};

// The exercise ID whose history is never charted.
inline const QString kUnchartedExerciseId = QStringLiteral("200");

// Draws the shown exercise's history. An empty history disables "Graph";
// the uncharted ID and a history without results leave "Graph" as it was.
// The restart label shows when the history starts again at a change of the
// way of load.
void DrawExerciseHistoryChart(const ExerciseChartControls& controls, db::Recordset& history,
                              const std::string& exercise, const QString& exerciseId,
                              training::HistoryChartRules rules);

// The restart label's caption for the times the way of load was changed.
QString LoadChangesCaption(int times);

} // namespace zuv::workout
