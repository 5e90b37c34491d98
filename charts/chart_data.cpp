// The statistics charts' data.
#include "charts/chart_data.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/basic/errors.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/system/clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace zuv::charts {

namespace {

// One table row as a chart reads it.
struct TableRow {
  basic::Date date;
  std::vector<std::optional<double>> values;
};

// Every daily row carries its date; a chart cannot place a row without one.
basic::Date dateOf(const db::Recordset& set) { return db::requiredDate(set, "Date"); }

// A charted value: a number, also one kept as text, that the chart's single
// precision holds; a larger one is refused where it is read, with its row.
std::optional<double> chartedNumber(const db::Recordset& set, std::string_view field) {
  const std::optional<double> number = db::numberIn(set, field);
  if (number) {
    try {
      static_cast<void>(basic::CSng(*number));
    } catch (const basic::OverflowError&) {
      db::refuseValue(set, field, set.field(field), "a number from -3.4E+38 to 3.4E+38");
    }
  }
  return number;
}

// The usual number of days between two rows of a table, from the rows in
// order: the middle of the gaps between neighbours; 1 for a table of one day.
int usualSpacing(const std::vector<basic::Date>& dates) {
  std::vector<int> gaps;
  for (std::size_t i = 0; i + 1 < dates.size(); ++i) {
    if (dates[i] < dates[i + 1]) gaps.push_back(dates[i + 1] - dates[i]);
  }
  if (gaps.empty()) return 1;
  std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 2), gaps.end());
  return gaps[gaps.size() / 2];
}

// How far the dates around two neighbouring rows out of order (rows a and
// a + 1) stray from the usual spacing once the date of `changed`, one of
// the two, is set aside: the gap it leaves should span two spacings, and
// the gap beside the other row one.
int strayIfChanged(const std::vector<basic::Date>& dates, std::ptrdiff_t a, std::ptrdiff_t changed, int usual) {
  const auto size = std::ptrdiff_t(dates.size());
  int stray = 0;
  const auto add = [&](std::ptrdiff_t from, std::ptrdiff_t to, int spacings) {
    if (from >= 0 && to < size) stray += std::abs(dates[std::size_t(to)] - dates[std::size_t(from)] - spacings * usual);
  };
  add(changed - 1, changed + 1, 2);
  if (changed == a) {
    add(a + 1, a + 2, 1);
  } else {
    add(a - 1, a, 1);
  }
  return stray;
}

// Of two neighbouring rows out of date order, the one whose date was set
// wrong. A row is suspect when the rows keep their order without it; of two
// suspects, the one without whose date the others keep the more regular
// spacing, the later-dated one on a tie. A wrong date set on one row is
// found whether it lies ahead, behind or on the date of a row near it.
std::optional<std::size_t> rowOutOfOrder(const std::vector<basic::Date>& dates) {
  for (std::size_t a = 0; a + 1 < dates.size(); ++a) {
    const std::size_t b = a + 1;
    if (dates[a] <= dates[b]) continue;
    const bool firstSuspect = a == 0 || dates[a - 1] <= dates[b];
    const bool secondSuspect = b + 1 == dates.size() || dates[a] <= dates[b + 1];
    if (firstSuspect != secondSuspect) return firstSuspect ? a : b;
    if (!firstSuspect) return a;  // more than one row wrong: the later-dated one first
    const int usual = usualSpacing(dates);
    const auto at = std::ptrdiff_t(a);
    return strayIfChanged(dates, at, at, usual) <= strayIfChanged(dates, at, at + 1, usual) ? a : b;
  }
  return std::nullopt;
}

// A row dated after today: no day's records are written before the day.
std::optional<std::size_t> rowInTheFuture(const std::vector<basic::Date>& dates, basic::Date today) {
  const auto at = std::find_if(dates.begin(), dates.end(), [today](basic::Date d) { return d > today; });
  return at == dates.end() ? std::nullopt : std::optional<std::size_t>(std::size_t(at - dates.begin()));
}

// Refuses the date of the row at `index` (from 0, in stored order).
[[noreturn]] void refuseDate(db::Database& database, std::string_view table, std::size_t index,
                             const std::string& expected) {
  db::Recordset set = database.openRecordset(table);
  for (std::size_t i = 0; i < index; ++i) set.moveNext();
  db::refuseValue(set, "Date", set.field("Date"), expected);
}

// Refuses a misdated row among the dates of a table's rows, read in stored
// order from the row at `first`: one dated after today, or one out of the
// table's date order (the rows are kept oldest first).
void checkDates(db::Database& database, std::string_view table, const std::vector<basic::Date>& dates,
                std::size_t first = 0) {
  const basic::Date today = sys::today();
  if (const std::optional<std::size_t> at = rowInTheFuture(dates, today)) {
    refuseDate(database, table, first + *at, "a date no later than today (" + basic::ShortDateText(today) + ")");
  }
  if (const std::optional<std::size_t> at = rowOutOfOrder(dates)) {
    refuseDate(database, table, first + *at,
               "a date in order with the rows before and after it (the rows are kept oldest first)");
  }
}

std::vector<basic::Date> datesOf(const std::vector<TableRow>& rows) {
  std::vector<basic::Date> dates;
  for (const TableRow& r : rows) dates.push_back(r.date);
  return dates;
}

// The rows of a table a chart reads, in stored order. A misdated row is
// refused: the walk would end at it, take it into the wrong place, or pair
// another table's day with the wrong one, without a word.
std::vector<TableRow> readDatedRows(db::Database& database, std::string_view table,
                                    const std::vector<std::string_view>& fields) {
  std::vector<TableRow> rows;
  {
    db::Recordset set = database.openRecordset(table);
    for (; !set.eof(); set.moveNext()) {
      TableRow r{dateOf(set), {}};
      for (std::string_view f : fields) r.values.push_back(chartedNumber(set, f));
      rows.push_back(std::move(r));
    }
  }
  checkDates(database, table, datesOf(rows));
  return rows;
}

std::vector<std::optional<double>> column(const std::vector<TableRow>& rows, std::size_t index) {
  std::vector<std::optional<double>> values;
  for (const TableRow& r : rows) values.push_back(r.values[index]);
  return values;
}

// Per category, the value another table holds for the category's date;
// nothing where it has no row of that date. Of two rows of one date the
// later stored counts.
std::vector<std::optional<double>> sameDayValues(const std::vector<TableRow>& categories,
                                                 const std::vector<TableRow>& other) {
  std::map<basic::Date, std::optional<double>> byDate;
  for (const TableRow& r : other) byDate[r.date] = r.values[0];
  std::vector<std::optional<double>> values;
  for (const TableRow& c : categories) {
    const auto found = byDate.find(c.date);
    values.push_back(found == byDate.end() ? std::nullopt : found->second);
  }
  return values;
}

// The smallest and largest value of a series, in single precision as the
// charts always kept them. A series without any value spans 0 alone.
struct Range {
  float low = 0;
  float high = 0;
  bool any = false;
};

Range rangeOf(const std::vector<std::optional<double>>& values) {
  Range r;
  for (const auto& v : values) {
    if (!v) continue;
    const float f = basic::CSng(*v);
    if (!r.any || f >= r.high) r.high = f;
    if (!r.any || f <= r.low) r.low = f;
    r.any = true;
  }
  return r;
}

// One range over two series, of the values either holds.
Range commonRange(Range a, Range b) {
  if (!a.any) return b;
  if (!b.any) return a;
  return {std::min(a.low, b.low), std::max(a.high, b.high), true};
}

AxisBounds boundsAround(float low, float high, float room) {
  return {basic::Fix(low - room), basic::Fix(high + room), 5};
}

AxisBounds boundsAround(Range r, float room) { return boundsAround(r.low, r.high, room); }

// The first series' smallest value is raised to 10 when it is 10 or less: a
// day stored without its weight (0) leaves the axis where the other days
// are, and is not drawn. Only where that leaves no axis at all, every value
// being far below 10, does the series keep its own range.
AxisBounds flooredBounds(Range r, float room) {
  const AxisBounds floored = boundsAround(std::max(r.low, 10.0f), r.high, room);
  return floored.minimum < floored.maximum ? floored : boundsAround(r, room);
}

// A value outside its axis is left out, never drawn beyond the plot.
std::optional<double> onAxis(const std::optional<double>& value, const AxisBounds& axis) {
  return value && *value >= axis.minimum && *value <= axis.maximum ? value : std::nullopt;
}

// The common walk of the date charts: one category per row of the driving
// table, whose dates are in order, with the first and second series' value
// of each.
DateChartData walkDateChart(const std::vector<TableRow>& driving, const std::vector<std::optional<double>>& first,
                            const std::vector<std::optional<double>>& second, AxisBounds y, AxisBounds y2) {
  DateChartData chart;
  chart.rowCount = int(driving.size());
  chart.kind = chart.rowCount == 1 ? ui::ChartType::Bar : ui::ChartType::Line;
  chart.y = y;
  chart.y2 = y2;
  chart.divisionsPerLabel = labelSpacing(chart.rowCount);
  for (std::size_t k = 0; k < driving.size(); ++k) {
    chart.rows.push_back({onAxis(first[k], y), onAxis(second[k], y2), dateLabel(driving[k].date)});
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
  const std::vector<TableRow> rows = readDatedRows(database, table, {firstField, secondField});
  if (rows.empty()) return std::nullopt;
  const auto first = column(rows, 0);
  const auto second = column(rows, 1);
  return walkDateChart(rows, first, second, flooredBounds(rangeOf(first), 2), boundsAround(rangeOf(second), 2));
}

std::optional<DateChartData> weightAndWaistChartData(db::Database& database) {
  // The rows are read, and so checked, before the copy writes anything.
  std::optional<DateChartData> chart = pairChartData(database, "3", "Weight", "Waist");
  if (chart) syncBodySizeFromCondition(database);
  return chart;
}

std::optional<DateChartData> caloriePairChartData(db::Database& database, std::string_view firstField) {
  const std::vector<TableRow> bodySize = readDatedRows(database, "33", {firstField});
  const std::vector<TableRow> eaten = readDatedRows(database, "19", {"Tcal"});
  if (bodySize.empty() || eaten.empty()) return std::nullopt;
  const auto first = column(bodySize, 0);
  const auto calories = sameDayValues(bodySize, eaten);
  return walkDateChart(bodySize, first, calories, flooredBounds(rangeOf(first), 2), boundsAround(rangeOf(calories), 2));
}

std::optional<DateChartData> calorieComparisonData(db::Database& database) {
  const std::vector<TableRow> directed = readDatedRows(database, "18", {"Tcal"});
  const std::vector<TableRow> eaten = readDatedRows(database, "19", {"Tcal"});
  if (directed.empty() || eaten.empty()) return std::nullopt;
  const auto first = column(directed, 0);
  const auto second = sameDayValues(directed, eaten);
  const Range common = commonRange(rangeOf(first), rangeOf(second));
  return walkDateChart(directed, first, second, flooredBounds(common, 100), boundsAround(common, 100));
}

int wholePercent(double share) {
  // Shares are stored as binary fractions: 0.29 times 100 falls a hair short
  // of 29 and must not be charted as 28.
  return int(std::floor(share * 100 + 1e-9));
}

namespace {
// A share as the chart reads it: a fraction whose whole per cent a 16-bit
// count holds.
double shareIn(const db::Recordset& set, std::string_view field) {
  const double share = chartedNumber(set, field).value_or(0);
  if (!(std::fabs(share) <= 327))
    db::refuseValue(set, field, set.field(field),
                    "a fraction of the calories (0.3 for 30 per cent) of at most 327 either way");
  return share;
}
}  // namespace

std::optional<NutrientShareData> nutrientShareData(db::Database& database) {
  std::vector<NutrientShareRow> shares;
  std::vector<basic::Date> dates;
  {
    db::Recordset set = database.openRecordset("19");
    for (; !set.eof(); set.moveNext()) {
      dates.push_back(dateOf(set));
      shares.push_back({wholePercent(shareIn(set, "Pratio")), wholePercent(shareIn(set, "Cratio")),
                        wholePercent(shareIn(set, "Fratio")), dateLabel(dates.back())});
    }
  }
  if (shares.empty()) return std::nullopt;
  checkDates(database, "19", dates);
  NutrientShareData chart;
  chart.rowCount = int(shares.size());
  chart.kind = chart.rowCount == 1 ? ui::ChartType::Bar : ui::ChartType::Line;
  chart.rows = std::move(shares);
  return chart;
}

namespace {
// The date of a row read only to see whether the rows around it keep their
// order; nothing where it holds none.
std::optional<basic::Date> dateIfAny(const db::Recordset& set) {
  try {
    return dateOf(set);
  } catch (const db::DbError&) {
    return std::nullopt;
  }
}
}  // namespace

std::optional<MonthlyMuscleDays> monthlyMuscleDays(db::Database& database, MonthlyCount count) {
  const std::string_view table = count == MonthlyCount::TrainingDays ? "25" : "26";
  db::Recordset set = database.openRecordset(table);
  // The muscle-hit table's first row is its seed row, never a training day;
  // without it the table holds no training day either.
  const int seedRows = count == MonthlyCount::TrainingDays ? 1 : 0;
  const int rows = set.recordCount();
  if (rows <= seedRows) return std::nullopt;

  // Only the month ending on the last row counts: the rows are read from
  // the last back as far as that month reaches, not years of them. A last
  // row dated after today, a row dated after the last one, or one before
  // the month while rows of the month stand before it, is misdated; the row
  // that ends the month and the two before it are read to find that, and so
  // is the one at fault. A day counts once per group, however many rows
  // hold its date.
  set.moveLast();
  const basic::Date last = dateOf(set);
  MonthlyMuscleDays month{{}, dateLabel(last - 30) + " - " + dateLabel(last)};
  std::array<std::optional<basic::Date>, kMuscleColumns.size()> counted;
  std::vector<basic::Date> read;  // from the last row back
  for (; !set.bof(); set.movePrevious()) {
    const basic::Date date = dateOf(set);
    read.push_back(date);
    if (date > last || last - date > 30) break;
    for (std::size_t i = 0; i < month.days.size(); ++i) {
      if (counted[i] == date || !(set.field(kMuscleColumns[i].field).optionalNumber().value_or(0) > 0)) continue;
      counted[i] = date;
      ++month.days[i];
    }
  }
  for (int before = 0; before < 2 && !set.bof(); ++before) {
    set.movePrevious();
    const std::optional<basic::Date> date = set.bof() ? std::nullopt : dateIfAny(set);
    if (!date) break;
    read.push_back(*date);
  }
  std::reverse(read.begin(), read.end());
  checkDates(database, table, read, std::size_t(rows) - read.size());
  return month;
}

}  // namespace zuv::charts
