// The two gates every candidate exercise of the day passes: it must load no
// muscle group that is still recovering, and each muscle part takes further
// exercises only while the day's load on it stays below a prime mover's 4.
//
// The day's loads live in the single row of "28"; the selection clears them
// once per run and adds the part values of every exercise it writes.
#pragma once

#include "analysis_log.h"
#include "exercise_catalogue.h"

#include "platform/db/recordset.h"

#include <string_view>

namespace zuv::direction {

// A part whose day's load has reached this takes no further exercise.
inline constexpr int kPartFilled = 4;

// Sets the loads of every part but m28 to 0; m28 only lists chest exercises
// and keeps what the row holds.
void resetPartLoads(db::Recordset& partLoads);

// Adds the part values of exercise `name` to the day's loads (m28 apart). A
// name the catalogue does not hold adds nothing.
void addPartLoads(db::Recordset& catalogue, db::Recordset& partLoads, std::string_view name);

// The day's load of part `part` (1..61); no value counts as 0.
int partLoad(const db::Recordset& partLoads, int part);

// Whether exercise `name` may be trained today: false when it loads a part
// of a group whose recovery code in "22" is above 2 (an empty code counts as
// recovered). Walks the catalogue from its first row to the exercise, logging
// each row it passes, then "matched"; logs the first recovering group it
// loads with "NotSuit". Leaves the catalogue on the exercise's row. A name the
// catalogue does not hold is suitable and logs no "matched" line.
bool isSuitableToday(db::Recordset& catalogue, db::Recordset& recoverySummary, std::string_view name, AnalysisLog& log);

// Whether the exercise on the catalogue's current row loads any part of the
// group named by the stored field word `groupWord`; logs (word, "NotSuit")
// when it does. A word that names no group loads nothing.
bool loadsRecoveringGroup(const db::Recordset& catalogue, std::string_view groupWord, AnalysisLog& log);

} // namespace zuv::direction
