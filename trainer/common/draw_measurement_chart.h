// Puts a measurement history (measurement_chart.h) on a chart control.
#pragma once

#include "trainer/common/measurement_chart.h"

namespace zuv::ui {
class Chart;
}

namespace zuv::common {

// Hides the chart, leaves it as it is, or draws the history on it afresh
// (the cells of an earlier drawing do not remain).
void DrawMeasurementChart(ui::Chart& chart, const MeasurementChart& history);

} // namespace zuv::common
