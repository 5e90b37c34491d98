// Gauge values from the training history.
#include "launcher/gauge_values.h"

#include "platform/basic/conversions.h"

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
  readings.bench = gaugeValue(latestResult(history, kBenchColumn), pounds);
  readings.squat = gaugeValue(latestResult(history, kSquatColumn), pounds);
  return readings;
}

}  // namespace zuv::launcher
