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

#include <string>
#include <string_view>

namespace zuv::direction {

// What one write needs besides the part query.
struct SelectionContext {
    SelectionTables& tables;
    trainer::RunState& run;
    AnalysisLog& log;
    basic::Date today; // the system date, written as text into "111"

    bool floorly() const { return run.gFloorlyMode == 1; }
};

// Result of the set-method rotation of a stalled exercise. A cycle runs over
// the rows of the day's training place only: the other place's rows take no
// part in it.
enum class Rotation {
    MovedOn,  // the part query stands on the next row of the day's place
    NewCycle, // the changed row was the place's last: each row of the place starts a new cycle,
              // and the query stands on the first of them
};

// Changes the set method of the part query's current row to the next of the
// methods `allowed` for it, marks it as changed and steps the query on to the
// next row of the day's training place; after the place's last row, its rows
// start a new cycle.
Rotation rotateSetMethod(db::Recordset& partQuery, const AllowedSetMethods& allowed, bool floorly);

// What became of an exercise offered to the day.
enum class Offer {
    Written, // written and counted; the part query still stands on it
    NotUsed, // of the other training place, waiting for its part's new cycle, or
             // with a progress code the catalogue does not know (logged)
    Rotated, // it had stalled and changed its set method instead; the part query
             // stands on the row to offer next (after a new cycle, the cycle's first)
};

// Offers the part query's current row to the day. Only a written exercise is
// counted against the cap. A raise is stored once: the raised exercise keeps
// its load until the feedback judges it, so a second run of the same day
// directs the same load.
Offer writeDayExercise(SelectionContext& context, db::Recordset& partQuery, std::string_view muscleName);

} // namespace zuv::direction
