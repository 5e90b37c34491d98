// The direction and feedback tables ("16", "17", "11", "111", "18", "181",
// "19"): the formats of the direction log's and training history's cells,
// and the row rules every writer of a daily table follows. The tables carry
// the day's direction and its feedback between screens that never call
// each other, so all of them read and write through these few rules.
#pragma once

#include "platform/basic/dates.h"
#include "trainer/common/training_words.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuv::db {
class Database;
class Recordset;
} // namespace zuv::db

namespace zuv::trainer {

// Marker words of the tables.
inline constexpr std::string_view kHistoryStart = "End"; // seed cells of "17"
inline constexpr std::string_view kNotDone = "0";        // "17": exercise not done

// --- Cells of "16" and "17" -------------------------------------------------

// A 32-bit number as the cells hold it: a blank before a value that is not
// negative (a minus sign otherwise), a point whatever the locale, no 0
// before the point, no trailing zeros, at most seven significant digits:
// 62.5 is " 62.5", 0.5 is " .5".
std::string CellNumberText(float value);
// The planned load of an exercise on a direction day: " 62.5/Straight".
std::string DirectionCell(float load, std::string_view setMethod);
// The result of an exercise in the history: "0" when not done, otherwise
// like a direction cell.
std::string HistoryCell(float result, std::string_view setMethod);
// The number of a cell: the text before the first "/", blanks ignored;
// 0 when there is no number.
double CellNumber(std::string_view cell);
// The set method of a cell: the text after the first "/" ("" when none).
std::string_view CellSetMethod(std::string_view cell);

// --- Daily rows ---------------------------------------------------------------

// The Date of a recordset's last row; nothing when the table is empty. A
// last row without a date is refused (DbError naming it). Leaves the
// recordset on its last row.
std::optional<basic::Date> LastRowDate(db::Recordset& rs);
// The date of the last direction day ("16", "18"): as LastRowDate, and a
// date no day can have (db::requiredDay) is refused too, as what is booked
// or stored for the day is dated by it.
std::optional<basic::Date> LastDirectionDay(db::Recordset& directionDays);

// Puts the recordset in edit mode on the row of the given date: the last row
// when it carries that date, otherwise a new row appended with that date.
// The caller sets its fields and calls update().
void EditDayRow(db::Recordset& rs, basic::Date date);

// Deletes every row, walking from the last row backwards ("11" and "111"
// before each direction run).
void DeleteAllRows(db::Recordset& rs);

// The dates the daily tables are written for: the direction tables for the
// last row of "3", the training history for the last "16" row, the nutrition
// feedback for the last "18" row.
std::optional<basic::Date> DirectionDate(db::Database& db);
std::optional<basic::Date> TrainingHistoryDate(db::Database& db);
std::optional<basic::Date> NutritionFeedbackDate(db::Database& db);

// The last row of the work list "11" says "NoTrain".
bool IsNoTrainingDay(db::Database& db);

} // namespace zuv::trainer
