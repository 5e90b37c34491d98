// The gym sheet's prescription; see gym_sheet.h.
#include "trainer/sheets/gym_sheet.h"

#include "platform/db/database.h"
#include "trainer/records/training_tables.h"

namespace zuv::sheets {

// Returns true when every prescribed row was copied to the handheld's list, or when nothing was
// prescribed; false when the handheld's list ran out before the work list.
bool PrescribeGymSheet(db::Database& db, training::PrescriptionNotices& notices, training::WeightCut cut)
{
    db::Recordset workList = db.openRecordset("11");
    db::Recordset handheld = db.openRecordset("111");
    db::Recordset catalogue = db.openRecordset("15");
    db::Recordset setMethods = db.openRecordset("md");
    db::Recordset repetitionRows = db.openRecordset("14");

    const std::vector<training::GymRowPrescription> prescriptions = training::prescribeGymSets(
        workList, catalogue, setMethods, training::readRepetitionTable(repetitionRows),
        training::PrescribingScreen::Other, notices, training::ApparatusBase::NotCounted, cut);

    // With no prescriptions the handheld's list is left as it was.
    if (prescriptions.empty())
        return true;
    bool mirrored = true;
    // Rows of the two lists belong together by position alone: the
    // direction run writes them in step.
    workList.moveFirst();
    if (handheld.recordCount() > 0)
        handheld.moveFirst();
    for (std::size_t i = 0; i < prescriptions.size(); ++i) {
        // Both cursors step together after the first row so that row i of each list stays paired;
        // the handheld's cursor stops at its end.
        if (i > 0) {
            workList.moveNext();
            if (!handheld.eof())
                handheld.moveNext();
        }
        const bool prescribed = prescriptions[i].sets.has_value();
        // Once the handheld's list has ended, the remaining rows are skipped and the result
        // becomes false.
        if (handheld.eof()) {
            mirrored = false;
            continue;
        }
        handheld.edit();
        for (const char* field : {"S1", "S2", "S3", "R1", "R2", "R3"})
            handheld.setField(field, workList.field(field));
        // The six set fields are copied for every row, but the rest time only for rows that were
        // given sets.
        if (prescribed)
            handheld.setField("Tbetween", workList.field("Tbetween"));
        handheld.update();
    }
    return mirrored;
}

} // namespace zuv::sheets
