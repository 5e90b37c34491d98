// The settings row as the launcher uses it.
#include "launcher/settings_row.h"

namespace zuv::launcher {

bool isNewUser(db::Database& database) {
  db::Recordset row = database.openRecordset("27");
  // The name is taken from the last record, while storeUnits and storeRouteWord write the first
  // record. With the single settings row these are the same record.
  row.moveLast();
  const basic::Variant name = row.field("Name");
  // A Null name counts as an entered profile, not as a new user.
  return !name.isNull() && name.toString() == kNoProfileName;
}

void storeUnits(db::Database& database, const UnitChoice& units) {
  db::Recordset row = database.openRecordset("27");
  row.moveFirst();
  row.edit();
  row.setField("LMeasure", units.centimetres ? "cm" : "inch");
  row.setField("WMeasure", units.kilograms ? "g" : "ounce");
  row.setField("Tempmeasure", units.celsius ? "c" : "f");
  row.update();
}

void storeRouteWord(db::Database& database, std::string_view word) {
  db::Recordset row = database.openRecordset("27");
  row.moveFirst();
  row.edit();
  row.setField("Data", word);
  row.update();
}

}  // namespace zuv::launcher
