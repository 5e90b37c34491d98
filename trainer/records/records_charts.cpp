// The data of the result-history charts; see records_charts.h.
#include "records_charts.h"

#include "records_cells.h"

#include "platform/basic/conversions.h"
#include "platform/basic/variant.h"
#include "platform/db/dated_walk.h"
#include "platform/db/recordset.h"

#include <algorithm>

namespace zuv::training {

namespace {

constexpr double kLargestSoundResult = 999;
constexpr double kCappedResult = 100;
constexpr int kAxisMargin = 2;
constexpr int kDaysPerLabel = 6;
constexpr std::string_view kHistoryTable = "17";

// A result as the charts compare and plot it: whole, halves to even, and
// 100 for a result above 999 where the chart caps them. Held in a double,
// as a result may exceed any 16-bit count where it is not capped.
double plottedResult(const std::string& cell, OversizedResults oversized)
{
    const double result = cellNumber(cell);
    if (oversized == OversizedResults::Capped && result > kLargestSoundResult)
        return kCappedResult;
    return basic::RoundHalfEven(result);
}

std::string wholeNumberText(double value)
{
    return basic::ShortestNumberText(value);
}

std::string monthAndDay(basic::Date date)
{
    return std::to_string(basic::Month(date)) + "/" + std::to_string(basic::Day(date));
}

} // namespace

HistoryChartData historyChart(const std::vector<HistoryDay>& rows, HistoryChartRules rules)
{
    HistoryChartData data;
    if (rows.empty())
        return data;

    // Back walk, newest first.
    std::size_t start = 0;
    int resultsFound = 0;
    int rowsWalked = 0;
    double lastResult = 0;
    double largest = 0;
    double smallest = 0; // 0: no result other than 0 yet
    bool zeroPlotted = false;
    for (std::size_t i = rows.size(); i-- > 0;) {
        const std::string& cell = rows[i].cell;
        if (isResultCell(cell)) {
            lastResult = plottedResult(cell, rules.oversized);
            ++resultsFound;
            zeroPlotted = zeroPlotted || lastResult == 0;
        }
        if (lastResult >= largest)
            largest = lastResult;
        if (smallest == 0 || (lastResult != 0 && lastResult <= smallest))
            smallest = lastResult;
        ++rowsWalked;
        if (rules.start == HistoryStart::RestartMark && isRestartMark(cell)) {
            data.walkEndedAtRestartMark = true;
            start = i;
            break;
        }
    }
    if (resultsFound == 0)
        return data;
    // A result of 0 is plotted like any other: the axis reaches down to it,
    // as it does when every result is 0.
    if (zeroPlotted)
        smallest = std::min(smallest, 0.0);

    HistoryChart chart;
    chart.type = resultsFound == 1 ? ui::ChartType::Bar : ui::ChartType::Line;
    chart.rowCount = resultsFound;
    chart.valueMinimum = basic::Fix(smallest - kAxisMargin);
    chart.valueMaximum = basic::Fix(largest + kAxisMargin);
    const double daysPerLabel = rowsWalked / static_cast<double>(kDaysPerLabel) + 1;
    chart.divisionsPerLabel = static_cast<int>(basic::RoundHalfEven(daysPerLabel));

    // Forward pass from where the walk ended, as every history chart walks
    // (dated_walk.h): a row dated after the newest row ends it, with a note.
    const std::vector<std::optional<basic::Date>> dates = db::datesOf(rows);
    const std::size_t end = db::walkEnd(dates, start);
    chart.note = db::walkEndNote(kHistoryTable, dates, end);
    for (std::size_t i = start; i < end; ++i) {
        if (!isResultCell(rows[i].cell))
            continue;
        chart.points.push_back({wholeNumberText(plottedResult(rows[i].cell, rules.oversized)),
                                rows[i].date ? monthAndDay(*rows[i].date) : std::string()});
    }
    data.chart = std::move(chart);
    return data;
}

HistoryChartData drawHistoryChart(db::Recordset& history, const std::string& exercise, HistoryChartRules rules)
{
    return drawHistoryCharts(history, {exercise}, rules).front();
}

std::vector<HistoryChartData> drawHistoryCharts(db::Recordset& history, const std::vector<std::string>& exercises,
                                                HistoryChartRules rules)
{
    std::vector<HistoryChartData> charts(exercises.size());
    if (history.recordCount() == 0)
        return charts;
    std::vector<const std::string*> columns; // null where "17" has no such column
    for (const std::string& exercise : exercises)
        columns.push_back(history.hasField(exercise) ? &exercise : nullptr);
    std::vector<std::vector<HistoryDay>> rows(exercises.size());
    for (history.moveFirst(); !history.eof(); history.moveNext()) {
        std::optional<basic::Date> date;
        const basic::Variant dateCell = history.field("Date");
        if (!dateCell.isNullOrEmpty())
            date = dateCell.toDate();
        for (std::size_t i = 0; i < columns.size(); ++i)
            rows[i].push_back({date, columns[i] ? history.field(*columns[i]).toString() : std::string()});
    }
    for (std::size_t i = 0; i < exercises.size(); ++i)
        charts[i] = historyChart(rows[i], rules);
    return charts;
}

int countRestartMarks(db::Recordset& history, const std::string& exercise)
{
    if (history.recordCount() == 0 || !history.hasField(exercise))
        return 0;
    int count = 0;
    for (history.moveFirst(); !history.eof(); history.moveNext())
        if (isRestartMark(history.field(exercise).toString()))
            ++count;
    return count;
}

} // namespace zuv::training
