// Opening the selection's tables.
#include "selection_tables.h"

#include "platform/db/checked_field.h"

#include <string>

namespace zuv::direction {

// Each recordset is opened once here and stays open for the struct's lifetime, all from the
// working copy except the last two; both Database objects must outlive the struct.
SelectionTables::SelectionTables(db::Database& working, db::Database& pictures)
    : database(working), condition(working.openRecordset("3")), workList(working.openRecordset("11")),
      handheldWorkList(working.openRecordset("111")), catalogue(working.openRecordset("15")),
      directionDays(working.openRecordset("16")), recoverySummary(working.openRecordset("22")),
      settings(working.openRecordset("27")), partLoads(working.openRecordset("28")),
      selectedMuscles(working.openRecordset("q84")), partOrder(working.openRecordset("qOrder")),
      musclePictures(pictures.openRecordset("pict")), exerciseTexts(pictures.openRecordset("15"))
{}

void refuseMissingRow(const db::Recordset& rs, std::string_view field, std::string_view value)
{
    // The message names the underlying table of `field`, as storedPlace reports it, rather than
    // the query `rs` was opened on. It then appends the advice for where `rs` is corrected.
    throw db::DamageRefusal("The table \"" + rs.storedPlace(field).table + "\" holds no row whose field \"" +
                            std::string(field) + "\" is \"" + std::string(value) +
                            "\", and the exercise selection needs one. " + db::correctionAdvice(rs.correctedIn()));
}

} // namespace zuv::direction
