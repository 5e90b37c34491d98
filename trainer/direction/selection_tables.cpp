// Opening the selection's tables.
#include "selection_tables.h"

namespace zuv::direction {

SelectionTables::SelectionTables(db::Database& working, db::Database& pictures)
    : database(working), condition(working.openRecordset("3")), workList(working.openRecordset("11")),
      handheldWorkList(working.openRecordset("111")), catalogue(working.openRecordset("15")),
      directionDays(working.openRecordset("16")), recoverySummary(working.openRecordset("22")),
      settings(working.openRecordset("27")), partLoads(working.openRecordset("28")),
      selectedMuscles(working.openRecordset("q84")), partOrder(working.openRecordset("qOrder")),
      musclePictures(pictures.openRecordset("pict")), exerciseTexts(pictures.openRecordset("15"))
{}

} // namespace zuv::direction
