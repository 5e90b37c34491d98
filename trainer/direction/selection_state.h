// What the exercise selection of a training day shares with the rest of the
// main program besides the tables: the training mode chosen on the analysis
// screen and the questions it asks. The run-wide counters and switches it
// reads and moves (exercise count and cap, handheld row number, speed of
// change, training place) are the main program's own run state, taken by
// reference.
#pragma once

#include "trainer/frame/run_state.h"

#include <string_view>

namespace zuv::direction {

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

} // namespace zuv::direction
