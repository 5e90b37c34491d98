// Recovery codes and label colours of the muscle groups.
#include "recovery_state.h"

#include "recovery_days_since_trained.h"

namespace zuv::direction {

namespace {

// Days up to which a trained group is judged by its pain; later it has rested
// long enough for the pain alone to decide.
constexpr double kLastJudgedDay = 8;

// A missing value makes every comparison false, so a group without days, recovery days or pain
// falls through each rule that tests it.
bool lessOrEqual(std::optional<double> a, std::optional<double> b)
{
    return a && b && *a <= *b;
}
bool less(std::optional<double> a, std::optional<double> b)
{
    return a && b && *a < *b;
}
bool equals(std::optional<double> a, double b)
{
    return a && *a == b;
}

RecoveryDecision decided(RecoveryCode code, PaletteColour colour)
{
    return {code, colour};
}

// Rule for a group between its recovery days and day 8: the pain decides.
RecoveryDecision byPain(std::optional<double> pain)
{
    // Pain 0 to 5 maps to codes 2 to 5; any other pain, or none, gives a decision without a code.
    if (equals(pain, 0))
        return decided(2, PaletteColour::LightCyan);
    if (equals(pain, 1))
        return decided(3, PaletteColour::LightBlue);
    if (equals(pain, 2) || equals(pain, 3))
        return decided(4, PaletteColour::LightYellow);
    if (equals(pain, 4))
        return decided(4, PaletteColour::LightRed);
    if (equals(pain, 5))
        return decided(5, PaletteColour::LightRed);
    return {};
}

// Body-map labels by group index; a second entry of 0 means the group has only one label.
constexpr int kLabelsOfGroup[kMuscleGroupCount][2] = {{19, 0}, {9, 0},  {2, 0},  {18, 0}, {12, 10}, {10, 0}, {13, 0},
                                                      {1, 0},  {3, 0},  {11, 0}, {6, 0},  {4, 0},   {5, 0},  {14, 0},
                                                      {7, 0},  {16, 0}, {15, 0}, {17, 0}, {8, 0}};

} // namespace

PaletteColour captionColourOn(PaletteColour colour)
{
    // Bright white captions on black and light blue, black captions on every other colour.
    switch (colour) {
    case PaletteColour::Black:
    case PaletteColour::LightBlue:
        return PaletteColour::BrightWhite;
    default:
        return PaletteColour::Black;
    }
}

std::uint32_t rgbValue(PaletteColour colour)
{
    switch (colour) {
    case PaletteColour::Black:
        return 0x000000;
    case PaletteColour::Grey:
        return 0x808080;
    case PaletteColour::LightBlue:
        return 0x0000FF;
    case PaletteColour::LightCyan:
        return 0x00FFFF;
    case PaletteColour::LightRed:
        return 0xFF0000;
    case PaletteColour::LightYellow:
        return 0xFFFF00;
    case PaletteColour::BrightWhite:
        return 0xFFFFFF;
    }
    // An enum value outside the cases gives 0.
    return 0;
}

bool isRecovered(std::optional<RecoveryCode> code)
{
    // A group without a code counts as recovered.
    return !code || *code <= kLastRecoveredCode;
}

RecoveryDecision decideRecoveryState(std::optional<double> days, std::optional<double> recoveryDays,
                                     std::optional<double> pain)
{
    // Held as an optional so the same missing-aware helpers apply to it.
    const std::optional<double> lastJudgedDay = kLastJudgedDay;
    // Days equal to the recovery days already go to the pain rule: days 4, recovery days 3 and
    // pain 2 give code 4, light yellow.
    if (lessOrEqual(recoveryDays, days) && lessOrEqual(days, lastJudgedDay))
        return byPain(pain);
    // Too early: the recovery days have not passed yet, also on the day of the training itself.
    if (lessOrEqual(0.0, days) && less(days, recoveryDays))
        return decided(5, PaletteColour::LightRed);
    const bool neverTrained = equals(days, kNeverTrained);
    // Past day 8 or never trained, pain above 1 gives code 6: day 10 with pain 3 is 6, black, and
    // with pain 0 it is 1, grey. Recovery days beyond 8 keep the days before them red through the
    // rule above, which is tested first.
    if (less(lastJudgedDay, days) || neverTrained) {
        if (less(1.0, pain))
            return decided(6, PaletteColour::Black);
        return decided(1, neverTrained ? PaletteColour::BrightWhite : PaletteColour::Grey);
    }
    return {};
}

std::span<const int> bodyMapLabels(MuscleGroup group)
{
    const int* labels = kLabelsOfGroup[groupIndex(group)];
    return {labels, labels[1] == 0 ? 1u : 2u};
}

RecoveryCodes computeRecoveryStates(const RecoveryInputs& inputs, const RecoveryCodes& earlierCodes,
                                    RecoveryLabelPainter& painter, AnalysisLog& log)
{
    // Starting from the earlier codes, a decision without a code keeps the group's earlier code,
    // and the log shows that code, or no value when there is none.
    RecoveryCodes codes = earlierCodes;
    for (const MuscleGroup group : kRecoveryGroupOrder) {
        const int at = groupIndex(group);
        const RecoveryDecision decision =
            decideRecoveryState(inputs.daysSinceTrained[at], inputs.recoveryDays[at], inputs.painDegree[at]);
        if (decision.code)
            codes[at] = decision.code;
        // Labels are painted with the decision's colour even when the decision has no code.
        for (const int label : bodyMapLabels(group))
            painter.paintRecoveryLabel(label, decision.colour);
        log.log(fieldWord(group), codes[at] ? LogValue(static_cast<double>(*codes[at])) : LogValue());
    }
    return codes;
}

} // namespace zuv::direction
