// The direction run of the analysis screen's Forward: the recovery steps,
// the condition gate, then a training day (exercise selection, nutrition
// direction) or a day without training (its records, nutrition direction),
// in that fixed order, ending with the screen the day goes on to.
//
// The run only calls the direction steps and moves the run-wide state; what
// it shows (label colours, the recovery marker, messages, questions) goes
// through the small interfaces handed in, so the screen stays thin.
#pragma once

#include "analysis_log.h"
#include "condition_gate.h"
#include "nutrition_prompts.h"
#include "recovery_state.h"
#include "selection_state.h"

#include "platform/basic/dates.h"
#include "platform/db/database.h"

#include <optional>
#include <string_view>

namespace zuv::trainer {
struct RunState;
}

namespace zuv::analysis {

// The choices on the analysis screen when Forward is clicked.
struct DayChoices {
    bool trainAtGym = true;        // oOMode(0)
    bool optimizedHit = false;     // oBMode(1)
    std::optional<int> dietGoal;   // the chosen oDMode index; none counts as 0
    bool noTrainingTicked = false; // chkTOff
};

// Where the run hands the day over.
enum class RunExit {
    GymSheet,       // frmPrint
    FloorlySheet,   // frmPrintFloorly
    NutritionSheet, // frmPrint3
    MealSchedule,   // frmLaunWizard2, which brings the user back here
    StayHere,       // the run failed and kept nothing; the user was told why
};

// The screen name of an exit; empty for StayHere.
std::string_view ExitScreen(RunExit exit);

// What the run shows on the screen besides the log.
class RunView : public direction::RecoveryLabelPainter,
                public direction::ConditionMessages,
                public direction::SelectionPrompts,
                public nutrition::NutritionPrompts {
public:
    // The recovery marker back at its resting place once every label is painted.
    virtual void restRecoveryMarker() = 0;
    // A plain message with an OK button; the run waits for it.
    virtual void inform(std::string_view message) = 0;

    // The condition gate's messages are plain messages as well.
    void show(std::string_view message) override { inform(message); }
    void showInformation(std::string_view message) override { inform(message); }
};

inline constexpr std::string_view kNoPartToTrain = "There is no part you can train today.";
inline constexpr std::string_view kNutritionForNoTraining =
    "Direction for nutrition today is for no-training condition.";
inline constexpr std::string_view kNoTrainingToday = "No training today.";

// Runs the day's direction on the working copy `working` (and the picture
// database `pictures`) and returns where the day goes on. `today` is the
// date of the run. The run is all or nothing: a database error reaches the
// caller with every table and run-wide value as it was before the run, so
// the run can be tried again.
RunExit RunDirection(db::Database& working, db::Database& pictures, trainer::RunState& run, const DayChoices& choices,
                     basic::Date today, direction::AnalysisLog& log, RunView& view);

} // namespace zuv::analysis
