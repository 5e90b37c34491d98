// The start weights of the first-run setup: every exercise of the catalogue
// "15" gets its unit, its weight step and an estimated one-repetition
// maximum from the user's ten-repetition maxima of the bench press (for the
// upper-body exercises) and of the squat (for all others).
#pragma once

#include "platform/basic/variant.h"

#include <optional>
#include <string_view>

namespace zuv::db {
class Database;
}

namespace zuv::setup {

// The ten-repetition maximum of a box's text, in kilograms and at single
// precision, as every estimate starts from it.
float StartBase(std::string_view boxText, bool pounds);

// A Floorly exercise starts at this many repetitions.
inline constexpr int kFloorlyStartRepetitions = 10;

// The estimated one-repetition maximum of a gym exercise: the base times
// the exercise's factor over the 10RM ratio, cut to two decimals and at
// least the weight step. A factor without a value gives no value.
basic::Variant StartMaxWeight(float base, std::optional<double> wtimes, double tenRepRatio, double step);

// Writes units, weight step and start weight into every row of "15" (the
// "End" row included), all or none. The ratio comes from the last row of
// "14" with ten repetitions; without a usable one, or with a factor no
// exercise can have, nothing is written and an exception says why (a
// DbError naming the row, table and field of a damaged value).
void WriteStartWeights(db::Database& db, std::string_view benchText, std::string_view squatText, bool pounds);

} // namespace zuv::setup
