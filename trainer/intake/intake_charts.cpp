// The intake screens' history charts.
#include "trainer/intake/intake_charts.h"

#include "platform/db/dated_walk.h"
#include "platform/db/recordset.h"
#include "trainer/common/condition_fields.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/intake/daily_rows.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace zuv::intake {

namespace {

using common::ChartAction;
using common::MeasurementChart;
using common::ValueAxisRule;

struct Range {
    float smallest;
    float largest;
};

template <class Day, class Value>
Range rangeOf(const std::vector<Day>& days, std::size_t from, Value value)
{
    Range range{float(value(days[from])), float(value(days[from]))};
    for (std::size_t i = from; i < days.size(); ++i) {
        const float v = float(value(days[i]));
        range.smallest = std::min(range.smallest, v);
        range.largest = std::max(range.largest, v);
    }
    return range;
}

// The smallest value of a series among the points the chart plots; with
// none plotted, nothing for the axis to take in.
float lowestPlotted(const MeasurementChart& chart, std::size_t series)
{
    float lowest = std::numeric_limits<float>::infinity();
    for (const common::ChartPoint& point : chart.points) {
        if (const std::optional<double>& value = point.values[series])
            lowest = std::min(lowest, float(*value));
    }
    return lowest;
}

// A 0 marks a day without the measure: the day keeps its place in the
// chart, without a point for it.
std::optional<double> measured(double value)
{
    return value != 0 ? std::optional<double>(value) : std::nullopt;
}

constexpr std::string_view kConditionTable = "3";
constexpr std::string_view kBodySizeTable = "33";

basic::Date dateOf(const db::Recordset& table)
{
    const basic::Variant date = table.field("Date");
    return date.isNullOrEmpty() ? basic::Date{} : date.toDate();
}

template <class Day, class Read>
std::vector<Day> readDays(db::Recordset& table, Read read)
{
    std::vector<Day> days;
    if (table.recordCount() == 0)
        return days;
    for (table.moveFirst(); !table.eof(); table.moveNext())
        days.push_back(read(table));
    return days;
}

} // namespace

MeasurementChart ConditionHistoryChart(const std::vector<ConditionDay>& days, ConditionField field)
{
    MeasurementChart chart;
    if (days.empty())
        return chart;
    // The first row starts the chart only when it is the only one.
    std::size_t start = days.size() - 1;
    for (std::size_t i = 1; i < days.size(); ++i) {
        if (days[i].temp != 0) {
            start = i;
            break;
        }
    }
    if (days.size() == 1)
        start = 0;
    if (days[start].temp == 0) {
        chart.action = ChartAction::Keep;
        return chart;
    }
    int measured = 0;
    for (std::size_t i = days.size(); i-- > 0 && days[i].temp != 0;)
        ++measured;
    if (measured == 0)
        return chart;
    const std::size_t run = days.size() - std::size_t(measured);

    chart.action = ChartAction::Draw;
    chart.rowCount = measured;
    chart.seriesCount = 1;
    auto value = [field](const ConditionDay& d) { return field == ConditionField::Temp ? d.temp : d.pulse; };
    const std::vector<basic::Date> dates = db::datesOf(days);
    const std::size_t end = db::walkEnd(dates, run);
    for (std::size_t i = run; i < end; ++i)
        chart.points.push_back({{value(days[i])}, common::MonthDayLabel(days[i].date)});
    chart.note = db::walkEndNote(kConditionTable, dates, end);
    // The range runs from the start row, but the run of measured days may
    // begin before it, with the first row: the range takes that row in, so
    // its point stands within the axis.
    const Range range = rangeOf(days, std::min(start, run), value);
    const ValueAxisRule rule =
        field == ConditionField::Temp ? ValueAxisRule{1, true, true, 10} : ValueAxisRule{1, false, true, std::nullopt};
    chart.primary = common::ValueAxisFor(range.smallest, range.largest, lowestPlotted(chart, 0), rule);
    chart.secondary = chart.primary;
    chart.divisionsPerLabel = common::CategoryDivisions(measured);
    return chart;
}

MeasurementChart WeightWaistChart(const std::vector<WeightWaistDay>& days)
{
    MeasurementChart chart;
    if (days.empty())
        return chart;
    // A 0 marks a day without the measure; it leaves the range alone, except
    // in the first row, where it stays the smallest value.
    Range weight{float(days[0].weight), float(days[0].weight)};
    Range waist{float(days[0].waist), float(days[0].waist)};
    for (const WeightWaistDay& d : days) {
        if (d.weight != 0) {
            weight.smallest = std::min(weight.smallest, float(d.weight));
            weight.largest = std::max(weight.largest, float(d.weight));
        }
        if (d.waist != 0) {
            waist.smallest = std::min(waist.smallest, float(d.waist));
            waist.largest = std::max(waist.largest, float(d.waist));
        }
    }
    const bool lastUnsaved = days.back().weight == 0 || days.back().waist == 0;
    const int rows = int(days.size()) - (lastUnsaved ? 1 : 0);
    if (rows < 1)
        return chart;

    chart.action = ChartAction::Draw;
    chart.makeVisible = false;
    chart.rowCount = rows;
    chart.seriesCount = 2;
    chart.lastSeriesOnSecondaryAxis = true;
    chart.divisionsPerLabel = common::CategoryDivisions(rows);
    // A day stored without its weight (a run past midnight between the
    // condition and weight screens, or a Back from empty boxes) is left out
    // of the drawing, never ending it: the days after it are drawn.
    const std::vector<basic::Date> dates = db::datesOf(days);
    const std::size_t end = db::walkEnd(dates);
    for (std::size_t i = 0; i < std::min(std::size_t(rows), end); ++i)
        chart.points.push_back(
            {{measured(days[i].weight), measured(days[i].waist)}, common::MonthDayLabel(days[i].date)});
    chart.note = db::walkEndNote(kConditionTable, dates, end);
    chart.primary = common::ValueAxisFor(weight.smallest, weight.largest, lowestPlotted(chart, 0), {2, true, true, 5});
    chart.secondary = common::ValueAxisFor(waist.smallest, waist.largest, lowestPlotted(chart, 1), {2, true, false, 5});
    return chart;
}

MeasurementChart BodySizeChart(const std::vector<BodySizeDay>& days)
{
    MeasurementChart chart;
    if (days.empty())
        return chart;
    const Range range = rangeOf(days, 0, [](const BodySizeDay& d) { return d.value; });
    chart.action = ChartAction::Draw;
    chart.makeVisible = false;
    chart.rowCount = int(days.size());
    chart.seriesCount = 1;
    // The right axis carries no series; it keeps a fixed small scale.
    chart.secondary = {-2, 2, 5};
    chart.divisionsPerLabel = common::CategoryDivisions(chart.rowCount);
    const std::vector<basic::Date> dates = db::datesOf(days);
    const std::size_t end = db::walkEnd(dates);
    for (std::size_t i = 0; i < end; ++i)
        chart.points.push_back({{days[i].value}, common::MonthDayLabel(days[i].date)});
    chart.note = db::walkEndNote(kBodySizeTable, dates, end);
    chart.primary = common::ValueAxisFor(range.smallest, range.largest, lowestPlotted(chart, 0), {2, true, true, 5});
    return chart;
}

std::vector<ConditionDay> ReadConditionDays(db::Recordset& condition)
{
    return readDays<ConditionDay>(condition, [](db::Recordset& t) {
        return ConditionDay{dateOf(t), trainer::storedTemperature(t).value_or(0), trainer::storedPulse(t).value_or(0)};
    });
}

std::vector<WeightWaistDay> ReadWeightWaistDays(db::Recordset& condition)
{
    return readDays<WeightWaistDay>(condition, [](db::Recordset& t) {
        return WeightWaistDay{dateOf(t), db::requiredBy(t, trainer::stored::kDayWeight),
                              db::requiredBy(t, trainer::stored::kDayWaist)};
    });
}

std::vector<BodySizeDay> ReadBodySizeDays(db::Recordset& bodySize, const db::NumberRule& measure)
{
    return readDays<BodySizeDay>(bodySize, [&measure](db::Recordset& t) {
        return BodySizeDay{dateOf(t), db::requiredBy(t, measure)};
    });
}

} // namespace zuv::intake
