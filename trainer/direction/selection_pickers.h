// The muscle pickers: one per muscle group, each choosing the group's
// exercises of the day. A picker walks its group's rows of the part order
// "qOrder" and, for every part switched on there, walks that part's query
// and offers its prime movers (part value 4) while the part's day's load is
// below 4: each passes the suitability test, then the writer, and a written
// exercise adds its part values to the day's loads. So every part normally
// gets at most one exercise, and the chest at most two over all its parts.
#pragma once

#include "exercise_catalogue.h"
#include "selection_writer.h"

#include <span>
#include <string_view>

namespace zuv::direction {

// One part a picker serves: its stored part query and its part column.
struct PartPlace {
    std::string_view query;
    int part; // 1..61, the column m<part>
};

struct MusclePicker {
    MuscleGroup group;
    std::string_view muscleName;       // the name the work list shows and the writer counts by
    std::span<const PartPlace> places; // place k of the part order serves places[k - 1]
    bool emptyFirstPartEnds = false;   // an empty query at place 1 ends the picker
    bool chestRules = false;           // at most two exercises; see pickMuscleExercises

    // Whether an empty query at place `place` (1-based) ends the picker
    // rather than serving the next place at once.
    bool emptyPartEnds(int place) const
    {
        return place == static_cast<int>(places.size()) || (place == 1 && emptyFirstPartEnds);
    }
};

const MusclePicker& musclePicker(MuscleGroup group);

// Runs the group's picker. The chest picker stops after two exercises, and in
// its parts from place 4 on, passing a row that is no prime mover as the last
// row of the query ends it. A picker whose first part has no row in the part
// order serves nothing.
void pickMuscleExercises(SelectionContext& context, MuscleGroup group);

} // namespace zuv::direction
