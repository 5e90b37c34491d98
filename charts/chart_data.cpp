// The statistics charts' data.
#include "charts/chart_data.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/basic/errors.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/dated_walk.h"
#include "platform/db/transaction.h"
#include "platform/system/clock.h"

#include <algorithm>
#include <cmath>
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

using db::MisdatedRow;

// The rows of a table a chart reads, in stored order, whatever their dates.
std::vector<TableRow> readDatedRows(db::Database& database, std::string_view table,
                                    const std::vector<std::string_view>& fields) {
  std::vector<TableRow> rows;
  db::Recordset set = database.openRecordset(table);
  for (; !set.eof(); set.moveNext()) {
    TableRow r{dateOf(set), {}};
    for (std::string_view f : fields) r.values.push_back(chartedNumber(set, f));
    rows.push_back(std::move(r));
  }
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
// table, with the first and second series' value of each, drawn from the
// first row up to one dated later than the table's last row.
DateChartData walkDateChart(std::string_view table, const std::vector<TableRow>& driving,
                            const std::vector<std::optional<double>>& first,
                            const std::vector<std::optional<double>>& second, AxisBounds y, AxisBounds y2) {
  DateChartData chart;
  chart.rowCount = int(driving.size());
  chart.kind = chart.rowCount == 1 ? ui::ChartType::Bar : ui::ChartType::Line;
  chart.y = y;
  chart.y2 = y2;
  chart.divisionsPerLabel = labelSpacing(chart.rowCount);
  const std::vector<basic::Date> dates = db::datesOf(driving);
  const std::size_t walked = db::walkEnd(dates);
  for (std::size_t k = 0; k < walked; ++k) {
    chart.rows.push_back({onAxis(first[k], y), onAxis(second[k], y2), dateLabel(driving[k].date)});
  }
  chart.note = db::walkEndNote(table, dates, walked).text;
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
  return walkDateChart(table, rows, first, second, flooredBounds(rangeOf(first), 2), boundsAround(rangeOf(second), 2));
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
  return walkDateChart("33", bodySize, first, calories, flooredBounds(rangeOf(first), 2),
                       boundsAround(rangeOf(calories), 2));
}

std::optional<DateChartData> calorieComparisonData(db::Database& database) {
  const std::vector<TableRow> directed = readDatedRows(database, "18", {"Tcal"});
  const std::vector<TableRow> eaten = readDatedRows(database, "19", {"Tcal"});
  if (directed.empty() || eaten.empty()) return std::nullopt;
  const auto first = column(directed, 0);
  const auto second = sameDayValues(directed, eaten);
  const Range common = commonRange(rangeOf(first), rangeOf(second));
  return walkDateChart("18", directed, first, second, flooredBounds(common, 100), boundsAround(common, 100));
}

int wholePercent(double share) {
  // Shares are stored as binary fractions: 0.29 times 100 falls a hair short
  // of 29 and must not be charted as 28.
  return int(std::floor(share * 100 + 1e-9));
}

namespace {
// A share as the chart reads it: a fraction whose whole per cent a 16-bit
// count holds; nothing where the row holds none, which is no point.
std::optional<int> shareIn(const db::Recordset& set, std::string_view field) {
  const std::optional<double> share = chartedNumber(set, field);
  if (!share) return std::nullopt;
  if (!(std::fabs(*share) <= 327))
    db::refuseValue(set, field, set.field(field),
                    "a fraction of the calories (0.3 for 30 per cent) of at most 327 either way");
  return wholePercent(*share);
}
}  // namespace

std::optional<NutrientShareData> nutrientShareData(db::Database& database) {
  std::vector<NutrientShareRow> shares;
  std::vector<basic::Date> dates;
  {
    db::Recordset set = database.openRecordset("19");
    for (; !set.eof(); set.moveNext()) {
      dates.push_back(dateOf(set));
      shares.push_back(
          {shareIn(set, "Pratio"), shareIn(set, "Cratio"), shareIn(set, "Fratio"), dateLabel(dates.back())});
    }
  }
  if (shares.empty()) return std::nullopt;
  NutrientShareData chart;
  chart.rowCount = int(shares.size());
  chart.kind = chart.rowCount == 1 ? ui::ChartType::Bar : ui::ChartType::Line;
  const std::size_t walked = db::walkEnd(dates);
  shares.resize(walked);
  chart.rows = std::move(shares);
  chart.note = db::walkEndNote("19", dates, walked).text;
  return chart;
}

namespace {
// The date of a row read only to see how far the month's rows reach;
// nothing where it holds none.
std::optional<basic::Date> dateIfAny(const db::Recordset& set) {
  try {
    return dateOf(set);
  } catch (const db::DbError&) {
    return std::nullopt;
  }
}

// Rows from the current one back, while each is dated within [from, to]:
// how many; the recordset is left on the first row that is not.
int rowsBackWithin(db::Recordset& set, basic::Date from, basic::Date to) {
  int rows = 0;
  for (; !set.bof(); set.movePrevious()) {
    const std::optional<basic::Date> date = dateIfAny(set);
    if (!date || *date < from || *date > to) break;
    ++rows;
  }
  return rows;
}
}  // namespace

std::optional<MonthlyMuscleDays> monthlyMuscleDays(db::Database& database, MonthlyCount count) {
  const std::string_view table = count == MonthlyCount::TrainingDays ? "25" : "26";
  db::Recordset set = database.openRecordset(table);
  // The muscle-hit table's first row is its seed row, never a training day;
  // without it the table holds no training day either.
  const int seedRows = count == MonthlyCount::TrainingDays ? 1 : 0;
  if (set.recordCount() <= seedRows) return std::nullopt;

  // Only the month ending on the last row counts: the rows are read from the
  // last back until one dated before the month, not years of them. Every
  // row of the month counts, however many hold one date. A row dated after
  // the last one lies outside the month: it is passed over, not counted.
  set.moveLast();
  const basic::Date last = dateOf(set);
  const basic::Date first = last - 30;
  MonthlyMuscleDays month{{}, dateLabel(first) + " - " + dateLabel(last), {}};
  std::optional<MisdatedRow> passedOver;
  for (; !set.bof(); set.movePrevious()) {
    const basic::Date date = dateOf(set);
    if (date < first) break;
    if (date > last) {
      if (!passedOver) {
        passedOver = MisdatedRow{db::currentRowName(set),
                                 table,
                                 date,
                                 "later than the table's last row (" + basic::ShortDateText(last) + ")",
                                 "the month, which ends on the last row's date, passes it over",
                                 " dated after the month"};
      }
      ++passedOver->leftOut;
      continue;
    }
    for (std::size_t i = 0; i < month.days.size(); ++i) {
      if (db::requiredNumber(set, kMuscleColumns[i].field) > 0) ++month.days[i];
    }
  }

  // One note, on the date that changed the most: a month ending after
  // today, a row dated before the month that ends the count while rows of
  // the month stand before it, or rows passed over.
  const basic::Date today = sys::today();
  if (last > today) {
    // The rows of the 31 days up to today that the month leaves out.
    int leftOut = 0;
    for (; !set.bof(); set.movePrevious()) {
      const std::optional<basic::Date> date = dateIfAny(set);
      if (!date || *date < today - 30) break;
      if (*date <= today && *date < first) ++leftOut;
    }
    month.note = db::misdatedRowNote({"The last row", table, last, "after today (" + basic::ShortDateText(today) + ")",
                                      "the month shown ends on that day", " of the 31 days up to today", leftOut,
                                      db::OutOfStepWith::Today});
  } else if (!set.bof()) {
    MisdatedRow endedAt{db::currentRowName(set),
                        table,
                        dateOf(set),
                        "before the month that ends on the last row's date (" + basic::ShortDateText(last) + ")",
                        "the count ends there",
                        " of the month stored before it",
                        0,
                        db::OutOfStepWith::LaterRows};
    set.movePrevious();
    endedAt.leftOut = rowsBackWithin(set, first, last);
    if (endedAt.leftOut > 0) {
      month.note = db::misdatedRowNote(endedAt);
    } else if (passedOver) {
      month.note = db::misdatedRowNote(*passedOver);
    }
  } else if (passedOver) {
    month.note = db::misdatedRowNote(*passedOver);
  }
  return month;
}

}  // namespace zuv::charts
