// What each statistics chart shows, worked out as plain data from the tables
// of the day's working copy: which rows, which values, the value axes, the
// spacing of the date labels and whether there is anything to draw at all.
// The chart windows hand the result to their chart control and do nothing
// else with the tables, so every rule here is tested without widgets.
//
// The date charts walk their driving table in stored (date) order, one
// category per row; a second table gives each category the value of its own
// date, so a value is never drawn under another day. The monthly charts count,
// per muscle group, the days of the 31 that end on the table's last date.
// Besides reading, only the start-up copy of weight and waist from the daily
// condition table into the body-size table writes anything.
#pragma once

#include "platform/ui/chart_type.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::basic {
struct Date;
}
namespace zuv::db {
class Database;
}

namespace zuv::charts {

struct AxisBounds {
  double minimum = 0;
  double maximum = 0;
  int majorDivision = 5;
  friend bool operator==(const AxisBounds&, const AxisBounds&) = default;
};

// One category of a date chart. A value the table does not hold, and one
// outside its axis, stays empty and is not drawn.
struct DateChartRow {
  std::optional<double> first;
  std::optional<double> second;
  std::string label;
};

// A two-series chart over dates: the first series on the left axis, the
// second on the right one. The chart holds rowCount categories; rows lists
// those the walk filled, from the first, and may be shorter.
struct DateChartData {
  ui::ChartType kind = ui::ChartType::Line;  // a bar for a single row, else a line
  int rowCount = 0;
  AxisBounds y;
  AxisBounds y2;
  int divisionsPerLabel = 1;  // and per tick
  std::vector<DateChartRow> rows;
  // Beside the chart where a row's date left rows undrawn: which row, its
  // date, how many rows, and where a correction belongs. Empty otherwise.
  std::string note;
};

// A row's category label: month and day without leading zeros, "4/25".
std::string dateLabel(basic::Date date);
// Labels and ticks on every k-th row of n: n / 14 + 1, halves to even.
int labelSpacing(int rowCount);

// Copies Weight and Waist of each daily condition row ("3") into the
// body-size row ("33") of the same date, walking both tables in step: a
// body-size row waits until a condition row of its date comes, and the copy
// ends at the first body-size row that none matches.
void syncBodySizeFromCondition(db::Database& database);

// The weight-and-waist chart over the daily condition table ("3"). Unless
// the table is empty, the copy into the body-size table runs too, so the
// waist pair charts opened later show what it wrote. Nothing when the table
// is empty.
//
// Every chart refuses a row of a table it reads that holds no date, or a
// text or a number too large for a chart where a number belongs, with a
// DbError that names the table, the row and the field and quotes what is
// stored; nothing has been written then. A row dated after today, or out
// of the table's date order, is no damage (a clock set wrong for a day
// writes it): it is drawn where it stands, and a row dated later than the
// table's last row ends the drawing there, with a note.
std::optional<DateChartData> weightAndWaistChartData(db::Database& database);

// Two fields of one table ("3" or "33") against each other. Nothing when
// the table is empty.
std::optional<DateChartData> pairChartData(db::Database& database, std::string_view table, std::string_view firstField,
                                           std::string_view secondField);

// A body-size field ("33" Weight or Waist) beside the calories eaten ("19"
// Tcal) on the same day; a body-size day without feedback has no calorie
// point, and the calorie axis spans the calories drawn. Nothing when either
// table is empty.
std::optional<DateChartData> caloriePairChartData(db::Database& database, std::string_view firstField);

// The day's prescribed calories ("18" Tcal) beside those eaten ("19" Tcal)
// on the same day, on one common range of the directed calories and the
// eaten ones drawn. Nothing when either table is empty.
std::optional<DateChartData> calorieComparisonData(db::Database& database);

// The shares of the eaten calories from protein, carbohydrate and fat, in
// whole per cent, one category per feedback day ("19"); a share the row
// does not hold is no point.
struct NutrientShareRow {
  std::optional<int> protein;
  std::optional<int> carbohydrate;
  std::optional<int> fat;
  std::string label;
};
struct NutrientShareData {
  ui::ChartType kind = ui::ChartType::Line;  // a bar for a single row, else a line
  int rowCount = 0;
  std::vector<NutrientShareRow> rows;
  std::string note;  // as a date chart's
};
std::optional<NutrientShareData> nutrientShareData(db::Database& database);
// A stored share (0.347) as whole per cent, rounded down (34).
int wholePercent(double share);

// The fifteen charted muscle groups in column order: the field read and the
// column's label.
struct MuscleColumn {
  std::string_view field;
  std::string_view label;
};
inline constexpr std::array<MuscleColumn, 15> kMuscleColumns{{
    {"Neck", "Neck"},
    {"Traps", "Traps"},
    {"DeltF", "Delts"},
    {"Pecs", "Pec"},
    {"Lat", "Lats"},
    {"Abs", "Abs"},
    {"Obliques", "Obliques"},
    {"Biceps", "Biceps"},
    {"Triceps", "Triceps"},
    {"Erectors", "Erectors"},
    {"Glut", "Glutes"},
    {"Quads", "Quads"},
    {"Hams", "Hams"},
    {"Adds", "Adds"},
    {"Calf", "Calf"},
}};

// Training days from the muscle-hit table ("25", whose first row is a seed
// row) or days with muscular pain ("26").
enum class MonthlyCount { TrainingDays, PainDays };
// Per column, the rows of the month ending on the table's last date in which
// the group's value is above 0 (two rows of one date count two), and the
// month as its bars are labelled: its first and last day, "3/1 - 3/31".
// Nothing when the table holds no real row. A row dated after the last one
// lies outside the month and is not counted. The note says where a row's
// date changed what the month shows: a month that ends after today, a row
// dated before the month that ends the count early, or rows passed over.
struct MonthlyMuscleDays {
  std::array<int, 15> days{};
  std::string month;
  std::string note;
};
std::optional<MonthlyMuscleDays> monthlyMuscleDays(db::Database& database, MonthlyCount count);

}  // namespace zuv::charts
