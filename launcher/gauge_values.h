// What the menu's two strength gauges show: the latest bench-press and squat
// results of the training history ("17"), in kilograms or, when the exercise
// catalogue ("15") starts with a pound exercise, in pounds (x 2.23), and the
// tick of the 0 to 225 scale the needle points at.
#pragma once

#include "platform/db/database.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuv::launcher {

inline constexpr std::string_view kBenchColumn = "Bench Press(standard)";
inline constexpr std::string_view kSquatColumn = "Squat";
inline constexpr int kLastTick = 40;            // ticks 0 .. 40
inline constexpr double kValuePerTick = 5.625;  // tick 40 is 225

// The newest cell of the column that is neither "0" nor empty, walking back
// to the first row (whose "End" counts), with the history left on its row;
// "0" when there is none.
std::string latestResult(db::Recordset& history, std::string_view column);

// The whole-number value of a result text ("62.5/Straight" is 62), in pounds
// when asked (rounded down after x 2.23).
double gaugeValue(std::string_view result, bool pounds);

// The largest tick whose value is not above the gauge value (0 for negative
// values, 40 from 225 on).
int gaugeTick(double value);

// The gauge value as its label shows it ("200").
std::string gaugeValueText(double value);

struct GaugeReadings {
  double bench = 0;
  double squat = 0;
  bool pounds = false;  // unit label "LB", else "KG"
};

// None when the history has no rows: the gauges keep their design state.
// A latest result that is no number, or beyond any 1RM, is refused with a
// DbError naming its row and column.
std::optional<GaugeReadings> readGaugeReadings(db::Database& database);

}  // namespace zuv::launcher
