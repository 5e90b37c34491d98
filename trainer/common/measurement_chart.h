// A measurement history as a chart shows it: what to do with the chart
// (hide it, leave it as it is, or draw), bar or line, the rows and series,
// the two value axes, the spacing of the date labels and the points with
// their month/day labels, and the note on rows a date left out. The screens' own rules fill one in from their
// tables; DrawMeasurementChart (draw_measurement_chart.h) puts it on a chart.
#pragma once

#include "platform/basic/dates.h"
#include "platform/db/dated_walk.h"

#include <optional>
#include <string>
#include <vector>

namespace zuv::common {

enum class ChartAction { Hide, Keep, Draw };

struct ValueAxisScale {
    double minimum = 0;
    double maximum = 0;
    int majorDivision = 1;
    friend bool operator==(const ValueAxisScale&, const ValueAxisScale&) = default;
};

// How a value axis follows the values it carries.
struct ValueAxisRule {
    double margin = 1;            // room below the smallest and above the largest value
    bool truncate = true;         // bounds truncated toward zero to whole numbers
    bool raiseLowToTen = true;    // a smallest value of 10 or less counts as 10
    std::optional<int> divisions; // fixed; without it, the span rounded
};

// The axis for values from smallest to largest, of which the chart plots
// none below lowestPlotted. The raise to 10 keeps an unmeasured day's 0,
// which is not plotted, from stretching the axis down. Where it would leave
// a plotted value below the axis, or put the minimum at or above the
// maximum, the smallest value itself sets the minimum: every point stands
// within its axis, and the axis is always valid.
ValueAxisScale ValueAxisFor(float smallest, float largest, float lowestPlotted, const ValueAxisRule& rule);

// Date labels and ticks go on every k-th row: n/14 + 1 rounded half to even.
int CategoryDivisions(int rowCount);

// The month and day without leading zeros: the fourth of July is "7/4".
std::string MonthDayLabel(basic::Date date);

struct ChartPoint {
    std::vector<std::optional<double>> values; // one per series; none where the day lacks the measure
    std::string label;
};

struct MeasurementChart {
    ChartAction action = ChartAction::Hide;
    bool makeVisible = true; // false: drawing leaves the chart's visibility alone
    int rowCount = 0;        // bar chart for one row, line chart otherwise
    int seriesCount = 1;
    bool lastSeriesOnSecondaryAxis = false;
    ValueAxisScale primary;
    ValueAxisScale secondary;       // the right axis, drawn also where no series stands on it
    int divisionsPerLabel = 1;      // and per tick
    std::vector<ChartPoint> points; // rows 1.. in order; fewer than rowCount leaves the rest empty
    // Beside the chart where a row's date left rows undrawn (dated_walk.h);
    // empty otherwise.
    db::WalkNote note;
};

} // namespace zuv::common
