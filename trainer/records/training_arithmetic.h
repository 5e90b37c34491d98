// The weight arithmetic of a training day: an estimated one-repetition
// maximum from a lifted set, the repetitions for a share of it, and the
// rounding of a share onto the weight grid of the apparatus.
//
// The repetition table ("14") is passed in as plain rows so the arithmetic
// can be used and tested without a database. Precision is part of the
// behaviour users see: the rounding forms its products in double precision
// from single-precision inputs, while the repetition search rounds its
// percentage to single precision first. Both rules are kept exactly, because
// the stored prescriptions and the users' expectations follow from them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zuv::training {

// One row of the repetition table: WRatio percent of the one-repetition
// maximum can be lifted R times. Rows rise in WRatio and never rise in R.
struct RepetitionRow {
    int r = 0;
    int wRatio = 0;
};

using RepetitionTable = std::vector<RepetitionRow>;

// The estimated one-repetition maximum of a set of `reps` repetitions at
// `weight`, from the row nearest the end (the last row excepted) whose R is
// not below `reps`. No estimate for 0 repetitions (callers keep what they
// had), nor when the table has no such row or that row's ratio is 0.
std::optional<double> estimateOneRepMax(const RepetitionTable& table, double weight, int reps);

// The repetitions to prescribe for a set at `fraction` of the one-repetition
// maximum (above 1 counts as 1). The percentage is 100 x fraction rounded to
// single precision and then down, so 0.53 and 0.59 land on 52 and 58.
// Counts of 93 or more are prescribed as 3. No count when the table holds no
// row for the percentage.
std::optional<std::int16_t> findRepsForLoad(const RepetitionTable& table, float fraction);

// A weight or result as the screens and sheets keep it: cut toward zero to
// one decimal (72.38 is 72.3, the 44.444 lb of a 20 kg bar 44.4).
double cutToOneDecimal(double value);

// How near a whole number of steps a weight must lie to count as on the
// grid of whole steps: single precision cannot hold a step such as 1 kg in
// pounds exactly, so a bar of a whole number of them lies a hair off it.
inline constexpr double kWholeStepTolerance = 1e-4;

// The share `ratio` of `oneRepMax` on the grid base + k x step (k from -300,
// as far up as needed), cut to one decimal: the largest grid weight not
// above the target, where the target is the largest whole multiple of the
// step, counted from 0, that the wanted weight reaches. Below the base the
// grid goes on in the same steps, so a light set is the weight the sheet
// counts from 0 and never heavier than the maximum; only a target below the
// whole grid gives the base itself (the bare apparatus), cut like every
// other set weight. The result is never negative.
// No weight for a step that is not above 0 or for inputs that are not finite.
// WeightCut::None keeps the grid weight whole (48.75 on a 1.25 step stays
// 48.75): the re-printed gym sheet shows the day's sets so.
enum class WeightCut { OneDecimal, None };
std::optional<float> roundToWeightStep(float base, float ratio, float oneRepMax, float step,
                                       WeightCut cut = WeightCut::OneDecimal);

} // namespace zuv::training
