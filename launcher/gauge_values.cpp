// Gauge values from the training history.
#include "launcher/gauge_values.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "trainer/frame/stored_fields.h"

#include <cmath>

namespace zuv::launcher {

std::string latestResult(db::Recordset& history, std::string_view column) {
  if (history.recordCount() == 0) return "0";
  for (history.moveLast(); !history.bof(); history.movePrevious()) {
    const basic::Variant cell = history.field(column);
    const std::string text = cell.isNull() ? std::string() : cell.toString();
    if (!text.empty() && text != "0") return text;
  }
  return "0";
}

double gaugeValue(std::string_view result, bool pounds) {
  const double number = basic::Val(result.substr(0, result.find('/')));
  return std::floor(pounds ? number * 2.23 : number);
}

int gaugeTick(double value) {
  if (!(value > 0)) return 0;
  if (value >= kLastTick * kValuePerTick) return kLastTick;
  int tick = 0;
  while (tick < kLastTick && (tick + 1) * kValuePerTick <= value) ++tick;
  return tick;
}

std::string gaugeValueText(double value) { return basic::ShortestNumberText(value); }

namespace {

constexpr double kMostResult = trainer::stored::kWorkingLoad.highest;

// The gauge value of a column's latest result, refused where the history
// holds what no booking writes: a result that does not begin with a number
// (only the first row's "End" may), or one beyond any 1RM the catalogue
// keeps. A result the feedback took from a typed weight may pass the end of
// the scale by far (20000 kg, 44600 lb): it is shown, the needle at the end.
double checkedGaugeValue(db::Recordset& history, std::string_view column, bool pounds) {
  const std::string result = latestResult(history, column);
  if (history.bof() || history.eof()) return gaugeValue(result, pounds);
  const bool startRow = history.absolutePosition() == 0 && result == "End";
  if (!startRow && !basic::ParseFiniteNumber(std::string_view(result).substr(0, result.find('/')))) {
    db::refuseValue(history, column, basic::Variant(result), "a result such as \"62.5/Straight\"");
  }
  if (!(std::fabs(gaugeValue(result, false)) <= kMostResult)) {
    db::refuseValue(history, column, basic::Variant(result),
                    "a result of at most " + gaugeValueText(kMostResult) + " kg, such as \"62.5/Straight\"");
  }
  return gaugeValue(result, pounds);
}

}  // namespace

std::optional<GaugeReadings> readGaugeReadings(db::Database& database) {
  db::Recordset history = database.openRecordset("17");
  if (history.recordCount() == 0) return std::nullopt;
  db::Recordset exercises = database.openRecordset("15");
  bool pounds = false;
  if (exercises.recordCount() > 0) {
    exercises.moveFirst();
    const basic::Variant unit = exercises.field("WMeasure");
    pounds = !unit.isNull() && unit.toString() == "lb(pound)";
  }
  GaugeReadings readings;
  readings.pounds = pounds;
  readings.bench = checkedGaugeValue(history, kBenchColumn, pounds);
  readings.squat = checkedGaugeValue(history, kSquatColumn, pounds);
  return readings;
}

}  // namespace zuv::launcher
