// The data of the two result-history charts: the guided-workout screens
// chart the history of the exercise shown, the feedback pages and the
// training sheets that of each exercise on the page. Both read the
// exercise's column of the training history ("17") from the newest day
// back, and plot one point per day with a result, oldest on the left,
// labelled with its month and day. A row dated after the newest row (a
// clock set wrong wrote it) ends the drawing there, with a note, as every
// history chart of the suite does.
//
// A Floorly exercise's history starts again on the newest day its way of
// load was changed (a restart mark), since points under another load do
// not compare. Results above 999 are taken as faulty: the charts that cap
// them plot 100 in their place. Drawing never writes the history: the
// stored cell stays as the booking wrote it.
//
// What a chart shows is worked out here as plain data; the screens hand it
// to their chart control.
#pragma once

#include "platform/ui/chart_type.h"

#include "platform/basic/dates.h"
#include "platform/db/dated_walk.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zuv::db {
class Recordset;
}

namespace zuv::training {

// One row of "17" as a chart reads it: its date and the exercise's cell
// ("" for a cell without a value).
struct HistoryDay {
    std::optional<basic::Date> date;
    std::string cell;
};

struct HistoryChartPoint {
    std::string data;  // the whole-number result, "62" for 62.5
    std::string label; // month and day, "3/7" for 7 March
};

struct HistoryChart {
    ui::ChartType type = ui::ChartType::Line; // a bar for a single result, else a line
    int rowCount = 0;
    // Value axis: two below the smallest result, two above the largest.
    double valueMinimum = 0;
    double valueMaximum = 0;
    int majorDivision = 5;
    // Category axis: one label and tick per so many days walked.
    int divisionsPerLabel = 1;
    std::vector<HistoryChartPoint> points;
    // Where a row dated after the newest one ended the drawing: which row,
    // its date and the rows left out (dated_walk.h). Empty otherwise.
    db::WalkNote note;
};

struct HistoryChartData {
    std::optional<HistoryChart> chart; // empty: nothing to plot
    bool walkEndedAtRestartMark = false;
};

// How the charts of the screens differ.
// Where the walk back through the history stops: at the last day the way of
// load was changed, or always at the first row.
enum class HistoryStart { RestartMark, FirstRow };
// Whether a result above 999 is drawn as 100 (the stored cell stays).
enum class OversizedResults { Capped, Kept };

struct HistoryChartRules {
    HistoryStart start = HistoryStart::RestartMark;
    OversizedResults oversized = OversizedResults::Capped;
};

// The gym workout's exercise chart, the Floorly workout's exercise chart,
// and the row charts of the feedback pages and training sheets.
inline constexpr HistoryChartRules kGymWorkoutChart{HistoryStart::FirstRow, OversizedResults::Capped};
inline constexpr HistoryChartRules kFloorlyWorkoutChart{HistoryStart::RestartMark, OversizedResults::Kept};
inline constexpr HistoryChartRules kPageRowChart{HistoryStart::RestartMark, OversizedResults::Capped};

// The chart of an exercise's history, `rows` oldest first.
HistoryChartData historyChart(const std::vector<HistoryDay>& rows, HistoryChartRules rules);

// Reads the exercise's column of "17" (a missing column has no results)
// and works out its chart; the table is only read.
HistoryChartData drawHistoryChart(db::Recordset& history, const std::string& exercise, HistoryChartRules rules);
// The charts of several exercises, in their order, from one walk through
// "17" that reads each day's date once: a page's charts cost one reading of
// the history, not one each.
std::vector<HistoryChartData> drawHistoryCharts(db::Recordset& history, const std::vector<std::string>& exercises,
                                                HistoryChartRules rules);

// How many days of the exercise's column of "17" carry a restart mark: the
// times its way of load was changed. 0 when "17" has no such column.
int countRestartMarks(db::Recordset& history, const std::string& exercise);

} // namespace zuv::training
