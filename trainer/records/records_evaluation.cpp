// Result evaluation of a gym or Floorly exercise; see records_evaluation.h.
#include "records_evaluation.h"

#include "platform/basic/conversions.h"
#include "platform/basic/errors.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace zuv::training {

namespace {

// The estimate of one entered set, or none: no repetitions, a count the
// repetition table has no row for (the walk would leave the table), or a
// count that is not a count at all. Counts in the table are whole, so a
// fraction asks for the next whole count.
std::optional<double> estimateOfSet(const RepetitionTable& repetitions, double weightKg, double reps)
{
    if (!(reps > 0) || reps > INT_MAX)
        return std::nullopt;
    return estimateOneRepMax(repetitions, weightKg, static_cast<int>(std::ceil(reps)));
}

std::string resultText(double value)
{
    return basic::ShortestNumberText(value);
}

bool enteredAsPrescribed(const GymSetTexts& set)
{
    return set.weight == set.prescribedWeight && set.reps == set.prescribedReps;
}

} // namespace

std::string evaluateGymResult(const GymEntryTexts& entries, const RepetitionTable& repetitions)
{
    const double unitFactor = entries.unit == kPoundUnit ? kPoundFactorOfEntries : 1.0;
    double estimate = 0;
    double best = 0;
    std::string result;
    for (std::size_t i = 0; i < entries.sets.size(); ++i) {
        const GymSetTexts& set = entries.sets[i];
        // A set without an estimate of its own carries the previous one on.
        if (const std::optional<double> e =
                estimateOfSet(repetitions, basic::ValOrZero(set.weight) * unitFactor, basic::ValOrZero(set.reps)))
            estimate = *e;
        if (i > 0 && !(estimate > best))
            continue;
        best = estimate;
        result = enteredAsPrescribed(set) ? entries.expectedOneRepMax : resultText(std::min(estimate, kMostGymResult));
    }
    return result;
}

FloorlyResult evaluateFloorlyResult(const FloorlyEntryTexts& entries)
{
    const double a = basic::ValOrZero(entries.reps1);
    const double prescribed = basic::ValOrZero(entries.prescribedReps1);
    const double b = a >= prescribed ? basic::ValOrZero(entries.reps2) : 0;
    double points = a;
    if (entries.setMethod == "30")
        points = a + b / 10;
    else if (entries.setMethod == "10")
        points = a + b / 10 * 1.6;
    return {resultText(points), a >= 30 || b >= 30};
}

std::string cutResultText(std::string_view caption, std::optional<double> cap)
{
    if (caption.empty())
        return std::string(caption);
    double value = cutToOneDecimal(basic::ValOrZero(caption));
    if (cap && value > *cap)
        value = *cap;
    return resultText(value);
}

} // namespace zuv::training
