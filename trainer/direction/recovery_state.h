// The recovery state of each muscle group: a code 1 to 6 decided from the
// days since the group was last trained, its minimum recovery days and today's
// pain degree. Codes 1 and 2 count as recovered; above 2 the exercise
// selection keeps the group's exercises out of the day.
//
// Each group's label on the analysis screen's body map is painted in a colour
// that follows the code; the screen does the painting behind the small
// RecoveryLabelPainter interface, so the decisions stay free of widgets.
#pragma once

#include "analysis_log.h"
#include "exercise_catalogue.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zuv::direction {

// Colours of the standard 16-colour palette that the recovery labels use.
enum class PaletteColour : std::uint8_t {
    Black = 0,
    Grey = 8,
    LightBlue = 9,
    LightCyan = 11,
    LightRed = 12,
    LightYellow = 14,
    BrightWhite = 15,
};

// The colour as 0xRRGGBB.
std::uint32_t rgbValue(PaletteColour colour);

// The caption colour that reads on a label painted `colour`: bright white on
// the dark ones (black, light blue), black on the others.
PaletteColour captionColourOn(PaletteColour colour);

using RecoveryCode = std::int16_t;

// Codes above this one mean "not recovered".
inline constexpr RecoveryCode kLastRecoveredCode = 2;

// A group without a code counts as recovered, as the exercise selection reads it.
bool isRecovered(std::optional<RecoveryCode> code);

// The decision for one group. Either both parts are there or neither: a few
// inputs (an unknown pain degree, no recovery days) decide nothing.
struct RecoveryDecision {
    std::optional<RecoveryCode> code;
    std::optional<PaletteColour> colour;

    bool operator==(const RecoveryDecision&) const = default;
};

// Any input may be without a value; a comparison with a missing value is false.
// A group trained on the direction date itself while it needs recovery days is
// "too early" (code 5), like any day before its recovery days have passed.
RecoveryDecision decideRecoveryState(std::optional<double> daysSinceTrained, std::optional<double> recoveryDays,
                                     std::optional<double> painDegree);

// The body-map labels (`Label2` indexes) a group paints, in painting order.
// The lats also paint the "back" label, after the back group did.
std::span<const int> bodyMapLabels(MuscleGroup group);

// Implemented by the analysis screen.
class RecoveryLabelPainter {
public:
    virtual ~RecoveryLabelPainter() = default;
    // Paint label `labelIndex` of the body map; without a colour the label
    // goes back to the screen's default background (no state decided).
    virtual void paintRecoveryLabel(int labelIndex, std::optional<PaletteColour> colour) = 0;
};

struct RecoveryInputs {
    PerGroup<std::optional<double>> daysSinceTrained{}; // last row of "24"
    PerGroup<std::optional<double>> recoveryDays{};     // row before the last of "21"
    PerGroup<std::optional<double>> painDegree{};       // last row of "26"
};

using RecoveryCodes = PerGroup<std::optional<RecoveryCode>>;

// Decides every group in the recovery order, paints its labels and logs its
// field word with the code it now holds. `earlierCodes` is the direction
// date's row of "23" as it stands: a group that gets no code keeps its
// earlier content. Returns the row's codes after the run.
RecoveryCodes computeRecoveryStates(const RecoveryInputs& inputs, const RecoveryCodes& earlierCodes,
                                    RecoveryLabelPainter& painter, AnalysisLog& log);

} // namespace zuv::direction
