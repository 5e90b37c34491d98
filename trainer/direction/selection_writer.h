// Writing one chosen exercise into the day's direction: the exercise's
// progress decides its load (raised, repeated, kept or lowered) or moves it
// on to another set method; a written exercise gets its cell in the direction
// day's row of "16", a row in the work list "11" and one in its handheld copy
// "111", in step, and takes its slots from the day's cap.
//
// The exercise is the current row of a part query: an updatable view of the
// catalogue, so loads and set methods stored through it land in "15".
#pragma once

#include "analysis_log.h"
#include "selection_prescription.h"
#include "selection_state.h"
#include "selection_tables.h"

#include "platform/basic/dates.h"
#include "platform/db/recordset.h"

#include <optional>
#include <string>
#include <string_view>

namespace zuv::direction {

// What one write needs besides the part query.
struct SelectionContext {
    SelectionTables& tables;
    SelectionRunState& state;
    AnalysisLog& log;
    basic::Date today;  // the system date, written as text into "111"
};

// Result of the set-method rotation of a stalled exercise.
enum class Rotation {
    MovedOn,   // the part query stands on the row after the changed one
    NewCycle,  // the changed row was the last: every row starts a new cycle, the query stands on its first row
};

// Changes the set method of the part query's current row to the next of the
// methods `allowed` for it, marks it as changed and steps the query on; after
// the last row, every row of the query starts a new cycle.
Rotation rotateSetMethod(db::Recordset& partQuery, const AllowedSetMethods& allowed, bool floorly);

// Offers the part query's current row to the day. Returns the name of the
// exercise written (the query's first row after a new cycle, which may not be
// the row offered), or nothing when no exercise was used today: one of the
// other training place, one that changed its set method instead, one waiting
// for its part's new cycle, or one whose progress code is none the catalogue
// knows. Only a written exercise is counted against the cap.
std::optional<std::string> writeDayExercise(SelectionContext& context, db::Recordset& partQuery,
                                            std::string_view muscleName);

}  // namespace zuv::direction
