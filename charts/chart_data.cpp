// The statistics charts' data.
#include "charts/chart_data.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

#include <algorithm>
#include <cmath>

namespace zuv::charts {

namespace {

// One table row as a chart reads it.
struct TableRow {
  basic::Date date;
  std::vector<std::optional<double>> values;
};

// Every daily row carries its date; a chart cannot place a row without one.
basic::Date dateOf(const db::Recordset& set) { return db::requiredDate(set, "Date"); }

std::vector<TableRow> readRows(db::Database& database, std::string_view table,
                               const std::vector<std::string_view>& fields) {
  std::vector<TableRow> rows;
  db::Recordset set = database.openRecordset(table);
  for (; !set.eof(); set.moveNext()) {
    TableRow r{dateOf(set), {}};
    for (std::string_view f : fields) r.values.push_back(set.field(f).optionalNumber());
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<std::optional<double>> column(const std::vector<TableRow>& rows, std::size_t index) {
  std::vector<std::optional<double>> values;
  for (const TableRow& r : rows) values.push_back(r.values[index]);
  return values;
}

// The smallest and largest value of a series, in single precision as the
// charts always kept them. A series without any value spans 0 alone.
struct Range {
  float low = 0;
  float high = 0;
};

Range rangeOf(const std::vector<std::optional<double>>& values) {
  Range r;
  bool any = false;
  for (const auto& v : values) {
    if (!v) continue;
    const float f = basic::CSng(*v);
    if (!any || f >= r.high) r.high = f;
    if (!any || f <= r.low) r.low = f;
    any = true;
  }
  return r;
}

AxisBounds boundsAround(float low, float high, float room) {
  return {basic::Fix(low - room), basic::Fix(high + room), 5};
}

// The first series' smallest value is raised to 10 when it is 10 or less,
// unless the axis would then start above a value the series plots (a day
// stored without its weight draws a 0) or at or above its maximum: every
// point stands within its axis.
AxisBounds flooredBounds(Range r, float room) {
  const AxisBounds floored = boundsAround(std::max(r.low, 10.0f), r.high, room);
  if (floored.minimum < floored.maximum && floored.minimum <= r.low) return floored;
  return boundsAround(r.low, r.high, room);
}

// The common walk of the date charts: the driving table's rows from the
// first, paired by position with the second series, while the row is dated
// no later than the table's last row and both series have a row.
DateChartData walkDateChart(const std::vector<TableRow>& driving, const std::vector<std::optional<double>>& first,
                            const std::vector<std::optional<double>>& second, AxisBounds y, AxisBounds y2) {
  DateChartData chart;
  chart.rowCount = int(driving.size());
  chart.kind = chart.rowCount == 1 ? ui::ChartType::Bar : ui::ChartType::Line;
  chart.y = y;
  chart.y2 = y2;
  chart.divisionsPerLabel = labelSpacing(chart.rowCount);
  const basic::Date last = driving.back().date;
  for (std::size_t k = 0; k < driving.size() && k < second.size(); ++k) {
    const basic::Date date = driving[k].date;
    if (date > last) break;
    chart.rows.push_back({first[k], second[k], dateLabel(date)});
  }
  return chart;
}

}  // namespace

std::string dateLabel(basic::Date date) {
  return std::to_string(basic::Month(date)) + "/" + std::to_string(basic::Day(date));
}

int labelSpacing(int rowCount) { return basic::CLng(rowCount / 14.0 + 1); }

void syncBodySizeFromCondition(db::Database& database) {
  db::Recordset condition = database.openRecordset("3");
  db::Recordset bodySize = database.openRecordset("33");
  if (bodySize.eof()) return;
  // The chart runs the copy each time it opens: a row that already holds
  // the values is not written again, and the rest is written as one.
  db::Transaction transaction(database);
  for (; !condition.eof(); condition.moveNext()) {
    if (basic::Compare(condition.field("Date"), bodySize.field("Date")) != std::optional<int>(0)) continue;
    const basic::Variant weight = condition.field("Weight");
    const basic::Variant waist = condition.field("Waist");
    if (bodySize.field("Weight") != weight || bodySize.field("Waist") != waist) {
      bodySize.edit();
      bodySize.setField("Weight", weight);
      bodySize.setField("Waist", waist);
      bodySize.update();
    }
    bodySize.moveNext();
    if (bodySize.eof()) break;
  }
  transaction.commit();
}

std::optional<DateChartData> pairChartData(db::Database& database, std::string_view table, std::string_view firstField,
                                           std::string_view secondField) {
  const std::vector<TableRow> rows = readRows(database, table, {firstField, secondField});
  if (rows.empty()) return std::nullopt;
  const auto first = column(rows, 0);
  const auto second = column(rows, 1);
  return walkDateChart(rows, first, second, flooredBounds(rangeOf(first), 2),
                       boundsAround(rangeOf(second).low, rangeOf(second).high, 2));
}

std::optional<DateChartData> weightAndWaistChartData(db::Database& database) {
  // The rows are read, and so checked, before the copy writes anything.
  std::optional<DateChartData> chart = pairChartData(database, "3", "Weight", "Waist");
  if (chart) syncBodySizeFromCondition(database);
  return chart;
}

std::optional<DateChartData> caloriePairChartData(db::Database& database, std::string_view firstField) {
  const std::vector<TableRow> bodySize = readRows(database, "33", {firstField});
  const std::vector<TableRow> eaten = readRows(database, "19", {"Tcal"});
  if (bodySize.empty() || eaten.empty()) return std::nullopt;
  const auto first = column(bodySize, 0);
  const auto calories = column(eaten, 0);
  const Range c = rangeOf(calories);
  return walkDateChart(bodySize, first, calories, flooredBounds(rangeOf(first), 2), boundsAround(c.low, c.high, 2));
}

std::optional<DateChartData> calorieComparisonData(db::Database& database) {
  const std::vector<TableRow> directed = readRows(database, "18", {"Tcal"});
  const std::vector<TableRow> eaten = readRows(database, "19", {"Tcal"});
  if (directed.empty() || eaten.empty()) return std::nullopt;
  const auto first = column(directed, 0);
  const auto second = column(eaten, 0);
  const Range a = rangeOf(first);
  const Range b = rangeOf(second);
  const Range common{std::min(a.low, b.low), std::max(a.high, b.high)};
  return walkDateChart(directed, first, second, flooredBounds(common, 100), boundsAround(common.low, common.high, 100));
}

int wholePercent(double share) {
  // Shares are stored as binary fractions: 0.29 times 100 falls a hair short
  // of 29 and must not be charted as 28.
  return int(std::floor(share * 100 + 1e-9));
}

std::optional<NutrientShareData> nutrientShareData(db::Database& database) {
  const std::vector<TableRow> rows = readRows(database, "19", {"Pratio", "Cratio", "Fratio"});
  if (rows.empty()) return std::nullopt;
  NutrientShareData chart;
  chart.rowCount = int(rows.size());
  chart.kind = chart.rowCount == 1 ? ui::ChartType::Bar : ui::ChartType::Line;
  const basic::Date last = rows.back().date;
  for (const TableRow& r : rows) {
    if (r.date > last) break;
    auto percent = [&](std::size_t i) { return wholePercent(r.values[i].value_or(0)); };
    chart.rows.push_back({percent(0), percent(1), percent(2), dateLabel(r.date)});
  }
  return chart;
}

std::optional<MonthlyMuscleDays> monthlyMuscleDays(db::Database& database, MonthlyCount count) {
  const std::string_view table = count == MonthlyCount::TrainingDays ? "25" : "26";
  db::Recordset set = database.openRecordset(table);
  // The muscle-hit table's first row is its seed row, never a training day;
  // without it the table holds no training day either.
  const int seedRows = count == MonthlyCount::TrainingDays ? 1 : 0;
  const int rows = set.recordCount();
  if (rows <= seedRows) return std::nullopt;

  // Only the month ending on the last row counts: the rows are read from
  // the last back as far as that month reaches, not years of them.
  set.moveLast();
  const basic::Date last = dateOf(set);
  MonthlyMuscleDays month{{}, dateLabel(last - 30) + " - " + dateLabel(last)};
  for (; !set.bof(); set.movePrevious()) {
    if (last - dateOf(set) > 30) break;
    for (std::size_t i = 0; i < month.days.size(); ++i) {
      if (set.field(kMuscleColumns[i].field).optionalNumber().value_or(0) > 0) ++month.days[i];
    }
  }
  return month;
}

}  // namespace zuv::charts
