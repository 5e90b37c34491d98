// The direction run's recovery steps and condition gate on the day's working
// database: each reads the rows it needs, hands them to the decisions over
// plain values and writes the day's results back.
//
// In the order the analysis screen runs them on Forward:
//   computeDaysSinceTrained   "25" -> the direction date's row of "24"
//   computeRecoveryStates     "24", "21", "26" -> the direction date's row of "23"
//   writeRecoverySummary      "24", "26", "23" -> the nineteen rows of "22"
//   judgeBodyCondition        "3" -> `MedicalResult` of the day's row
// and, on a day without training, writeNoTrainingRecords.
// The direction date is the `Date` of the last row of "3".
#pragma once

#include "analysis_log.h"
#include "condition_gate.h"
#include "recovery_days_since_trained.h"
#include "recovery_state.h"

#include "platform/basic/dates.h"
#include "platform/db/database.h"

#include <string_view>

namespace zuv::direction {

// Days since each group was last trained, counted up to `today` (the date of
// the run), stored in the direction date's row of "24" and logged.
PerGroup<std::int32_t> computeDaysSinceTrained(db::Database& database, basic::Date today, AnalysisLog& log);

// Recovery codes from the last rows of "24" and "26" and the recovery days of
// "21", stored in the direction date's row of "23"; paints and logs each group.
RecoveryCodes computeRecoveryStates(db::Database& database, RecoveryLabelPainter& painter, AnalysisLog& log);

// Copies each group's days, pain and code into its row of "22", by position.
void writeRecoverySummary(db::Database& database);

// Judges the day's row of "3" against its recent days, writes the verdict into
// it and returns it with the score and the exercise cap for the selection.
ConditionJudgement judgeBodyCondition(db::Database& database, std::int16_t score, AnalysisLog& log,
                                      ConditionMessages& messages);

// The records of a day without training: a clean dated row in "16" (see
// startDirectionDayRow), a dated row in "32" (once per direction date), and
// "NoTrain" as the only row of "11" and a row of "111".
void writeNoTrainingRecords(db::Database& database);

// Makes the last row of the direction log "16" a row of the direction date
// holding no planned cell: a row of the date that an earlier run of the same
// day filled is replaced by a new one, so nothing of that run's plan remains.
// Leaves "16" on that row.
void startDirectionDayRow(db::Recordset& directionDays, basic::Date date);

// A field's current value as the progress log takes it: no value adds no
// entry, numbers and texts are written in the log's forms, True counts as -1.
LogValue logValueOf(const basic::Variant& value);

// The direction date: the `Date` of the last row of "3".
basic::Date directionDate(db::Database& database);

// Muscle settings of "21": the minimum recovery days (row before the last)
// and the more-meals choice (`Glut` of the first row; any whole number but 0,
// or none, is "possible"). A value outside its rule is refused (DbError naming it).
PerGroup<std::optional<double>> readRecoveryDays(db::Database& database);
bool readMoreMealsPossible(db::Database& database);
void storeMoreMealsPossible(db::Database& database, bool possible);

// Holds every working load of the catalogue "15" at the ceiling; a damaged
// load is refused before any row is changed.
void capWorkingLoads(db::Database& database);

// Puts the catalogue on the row of exercise `name` (found as the stored
// criterion "Tname = '...'" finds it, letter case ignored). A name with a
// single quote cannot be in the catalogue and is not looked for.
bool moveToExercise(db::Recordset& catalogue, std::string_view name);

} // namespace zuv::direction
