// The weight arithmetic of a training day; see training_arithmetic.h.
#include "training_arithmetic.h"

#include "platform/basic/conversions.h"

#include <algorithm>
#include <cmath>

namespace zuv::training {

namespace {

// Repetition counts from here up are prescribed as a short heavy set: the
// table's longest rows describe loads too light to be worth counting out.
constexpr int kLongestPrescribedCount = 93;
constexpr std::int16_t kCountForLongRows = 3;

// How far the grid of an apparatus reaches below its base: far enough for
// the lightest set of any maximum the direction plans, so a set below the
// bar is the sheet's weight and never heavier than the maximum.
constexpr int kStepsBelowTheBase = 300;

} // namespace

double cutToOneDecimal(double value)
{
    return basic::Fix(value * 10) / 10;
}

std::optional<double> estimateOneRepMax(const RepetitionTable& table, double weight, int reps)
{
    if (reps == 0 || table.size() < 2)
        return std::nullopt;
    // The last row only closes the table; the walk starts on the row before
    // it and goes towards the start, so among rows with the same count the
    // heaviest one wins, and a count between two rows takes the larger count.
    for (std::size_t i = table.size() - 1; i-- > 0;) {
        const RepetitionRow& row = table[i];
        if (row.r < reps)
            continue;
        if (row.wRatio == 0)
            return std::nullopt;
        // Multiplying before dividing keeps whole results whole (87 kg at
        // 87 % is 100, not 100.00000000000001).
        return weight * 100.0 / row.wRatio;
    }
    return std::nullopt;
}

std::optional<std::int16_t> findRepsForLoad(const RepetitionTable& table, float fraction)
{
    if (fraction > 1.0f)
        fraction = 1.0f;
    // The product is exact in double; storing it as a float is the rounding
    // that puts 0.53 on 52 % and 0.59 on 58 %.
    const float percent = static_cast<float>(100.0 * static_cast<double>(fraction));
    const double wholePercent = std::floor(percent);
    for (const RepetitionRow& row : table) {
        if (row.wRatio == wholePercent)
            return row.r < kLongestPrescribedCount ? static_cast<std::int16_t>(row.r) : kCountForLongRows;
    }
    return std::nullopt;
}

std::optional<float> roundToWeightStep(float base, float ratio, float oneRepMax, float step, WeightCut cut)
{
    if (!(step > 0.0f) || !std::isfinite(step) || !std::isfinite(base) || !std::isfinite(ratio) ||
        !std::isfinite(oneRepMax))
        return std::nullopt;

    const double stepD = step;
    // Products and quotients in double from single inputs: 0.7f lies just
    // below 0.7, so 70 % of 100 kg on a 1 kg step stays below 70 and gives 69.
    const float target =
        static_cast<float>(std::trunc(static_cast<double>(oneRepMax) * static_cast<double>(ratio) / stepD) * stepD);
    if (!std::isfinite(target))
        return std::nullopt;
    // A base a whole number of steps from 0 (a 20 kg bar on a 2.5 kg step, a
    // 45 lb bar on a 1 lb step) lies on the grid the target is counted on.
    // Its weights are then worked out as whole multiples of the step, as the
    // target is, so they meet it to the last bit and every set is the one
    // counted from 0, also where the step has no exact single-precision form.
    const double baseSteps = std::round(static_cast<double>(base) / stepD);
    const bool baseOnTheStepGrid =
        std::fabs(static_cast<double>(base) / stepD - baseSteps) <= kWholeStepTolerance && std::isfinite(baseSteps);
    const auto gridWeight = [&](double k) {
        return static_cast<float>(baseOnTheStepGrid ? (k + baseSteps) * stepD : k * stepD + static_cast<double>(base));
    };

    // Jump near the answer, then settle on the single-precision grid weight:
    // the largest one not above the target. Rounding a grid weight to single
    // precision moves it by less than a step unless the step is finer than
    // single precision can tell apart, so a few settling moves are always
    // enough and the loop stays bounded.
    constexpr double kLowestStep = -kStepsBelowTheBase;
    double k = std::max(std::floor((static_cast<double>(target) - static_cast<double>(base)) / stepD), kLowestStep);
    constexpr int kSettlingMoves = 4;
    for (int move = 0; move < kSettlingMoves && k > kLowestStep && gridWeight(k) > target; ++move)
        k -= 1.0;
    for (int move = 0; move < kSettlingMoves && gridWeight(k + 1.0) <= target; ++move)
        k += 1.0;
    // A target below every weight of the grid leaves the bare apparatus.
    float kept = gridWeight(k) <= target ? gridWeight(k) : base;
    // Below the base the grid runs on past 0, where no set can lie.
    if (kept < 0.0f)
        kept = 0.0f;

    return cut == WeightCut::OneDecimal ? static_cast<float>(cutToOneDecimal(kept)) : kept;
}

} // namespace zuv::training
