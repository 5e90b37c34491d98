// What the exercise selection of a training day shares with the rest of the
// main program: the run-wide counters and switches it reads and moves, the
// training mode chosen on the analysis screen, and the questions it asks.
//
// The main program keeps these values for the whole program run and hands
// them over by reference, so a second analysis in the same run counts the
// handheld rows on from where the first one stopped.
#pragma once

#include "trainer/common/training_words.h"

#include <cstdint>
#include <string_view>

namespace zuv::direction {

struct SelectionRunState {
    std::int16_t exerciseCount = 0;  // exercise slots used today; set to 0 by every selection
    std::int16_t maxExercises = trainer::kDayExerciseCap; // the day's cap, set by the analysis and the condition gate
    std::int16_t handheldRowId = 0;  // last row number given to "111"; never reset in a program run
    std::int16_t changeSpeed = 0;    // the settings row's speed of change, read by every write
    std::int16_t floorlyMode = 0;    // 1 training at home (Floorly), 0 at the gym

    bool floorly() const { return floorlyMode == 1; }
};

// The analysis screen's training-mode option: it chooses the muscle order.
enum class TrainingMode { OptimizedHit, BalancedHit };

// The Yes/No questions of the selection. The analysis screen answers them
// with the suite's message boxes; tests answer them from a script.
class SelectionPrompts {
public:
    virtual ~SelectionPrompts() = default;
    // No is the default button; true only for Yes.
    virtual bool askYesNo(std::string_view prompt, std::string_view title) = 0;
};

inline constexpr std::string_view kUpperBodyQuestion =
    "You said that you had pain in shoulder or elbow. You should avoid training for upper body today. "
    "Is it OK? ";
inline constexpr std::string_view kUpperBodyTitle = "Confirmation";
inline constexpr std::string_view kLowerBodyQuestion =
    "You said that you had pain in pelvis or knee. You should avoid training for lower body today. "
    "Is it OK? ";
inline constexpr std::string_view kLowerBodyTitle = "Confirmation ";

}  // namespace zuv::direction
