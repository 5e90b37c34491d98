// The training arithmetic over the tables a training screen keeps open: the
// repetition table ("14"), the set-method row ("md"), the work list ("11"),
// the exercise catalogue ("15") and the muscle-hit table ("25").
//
// Each operation reads what it needs through the screen's recordsets, hands
// plain values to the functions of training_prescription.h and
// training_tally.h, and writes only the results back, so the rules stay
// testable without a database and the tables are touched once per row.
#pragma once

#include "training_prescription.h"
#include "training_tally.h"

#include "platform/basic/variant.h"
#include "platform/db/recordset.h"

namespace zuv::training {

// The whole repetition table, in its stored order. Screens read it once when
// they load and keep it.
RepetitionTable readRepetitionTable(db::Recordset& repetitions);

// The set-method parameters of the first row of "md"; its fields may hold
// numbers or the texts the settings screens write. A text that is no number
// is refused (DbError naming the field); an empty field reads 0.
SetMethodParameters readSetMethods(db::Recordset& setMethods);

// The base weight of the apparatus on the catalogue's current row: the
// number its Tool text starts with (blanks skipped), 0 for none or no value.
// A number no apparatus weighs, one beyond any number included, is refused
// (DbError naming the row, the table, the field and the file).
float toolBaseWeight(const db::Recordset& catalogue);

// Whether an apparatus's base weight (the catalogue's Tool) counts in the
// prescribed weights: the training screens count it, the printed gym sheet
// counts from 0 with the weight step alone.
enum class ApparatusBase { Counted, NotCounted };

// Works out the three sets of every gym row of the work list, from its first
// row to its end, and writes Snum, S1..S3, R1..R3 and Tbetween. Rows of
// other methods are left alone; rows that cannot be prescribed are left
// alone and reported. The work list is left on its first row. Returns one
// prescription per row walked, in the work list's order.
std::vector<GymRowPrescription> prescribeGymSets(db::Recordset& workList, db::Recordset& catalogue,
                                                 db::Recordset& setMethods, const RepetitionTable& repetitions,
                                                 PrescribingScreen screen, PrescriptionNotices& notices,
                                                 ApparatusBase base = ApparatusBase::Counted,
                                                 WeightCut cut = WeightCut::OneDecimal);

// Works out the two Floorly sets of every row of the work list, from its
// first row to its end, and writes R1, R2 and Tbetween; advises raising the
// load where set 1 takes more than 30 repetitions. The work list is left on
// its first row.
void prescribeFloorlySets(db::Recordset& workList, PrescribingScreen screen, PrescriptionNotices& notices);

// The rows of the work list that are exercises: those before the row that
// ends it, an empty name or "NoTrain" (the only row of a day without
// training, never an exercise). The work list is left on its first row.
int countWorkListExercises(db::Recordset& workList);

// Adds the done exercise on which `catalogue` stands into the last row of
// the muscle-hit table, unless that row is the seed row the table ships
// with. The catalogue keeps its position; the hits stay on their last row.
void tallyMuscleLoad(db::Recordset& catalogue, db::Recordset& muscleHits);

} // namespace zuv::training
