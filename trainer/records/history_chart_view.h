// Puts an exercise's history chart (records_charts.h) on a chart control:
// every screen that shows an exercise's results over time draws it here.
#pragma once

#include "records_charts.h"

namespace zuv::ui {
class Chart;
}

namespace zuv::training {

// Draws the history afresh (the cells of an earlier drawing do not remain)
// and shows the chart.
void showHistoryChart(ui::Chart& chart, const HistoryChart& history);

} // namespace zuv::training
