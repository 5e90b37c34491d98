// The exercise selection of a training day, as the analysis screen runs it
// after the recovery steps and the condition gate, with the work list and its
// handheld copy emptied and the day's cap set.
//
// The run marks the muscle groups that may be trained today (in the training
// mode's muscle order, selected by the user, with an exercise available, and
// not in a half of the body the user spares for joint pain), then walks the
// muscle order and runs each marked group's picker until the day's exercise
// slots exceed the cap.
#pragma once

#include "analysis_log.h"
#include "selection_state.h"
#include "selection_tables.h"

#include "platform/basic/dates.h"

#include <string>
#include <string_view>

namespace zuv::direction {

// Nineteen characters "0"/"1", group k at place k: "1" when the group's
// picker runs when the walk reaches it.
using MuscleFlags = std::string;

inline constexpr std::string_view kNoMuscleFlags = "0000000000000000000";

// The stored muscle order of a training mode: "q64" for Optimized Hit, "q65"
// for Balanced Hit.
std::string_view muscleOrderQuery(TrainingMode mode);

// Marks every group that is in the muscle order `orderQuery`, selected in
// "q84" (a group missing there counts as not selected) and whose
// availability query returns a row.
MuscleFlags buildMuscleFlags(SelectionTables& tables, std::string_view orderQuery);

// What a run leaves for the analysis screen besides the tables.
struct SelectionOutcome {
    MuscleFlags flagsBeforeQuestions; // as logged
    MuscleFlags flags;                // after the joint-pain questions: the groups walked
};

// The whole selection of a training day. Sets the exercise count to 0, starts
// the direction date's row of "16" clean, asks the joint-pain questions, and
// leaves the chosen exercises in "11", "111" and the "16" row, with "11" on
// its last row. `today` is the system date "111" records.
SelectionOutcome selectDayExercises(SelectionTables& tables, trainer::RunState& run, TrainingMode mode,
                                    basic::Date today, SelectionPrompts& prompts, AnalysisLog& log);

} // namespace zuv::direction
