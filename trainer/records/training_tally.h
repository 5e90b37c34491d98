// The muscle-hit tally of a done exercise: how much the exercise adds to
// each muscle group's count of the training day ("25"), from how it loads
// the muscle parts m1..m61 of its catalogue row ("15").
//
// A group gains 1 when one of its parts works along (1), 4 when one is a
// prime mover (4), 5 when both occur; a group counts as trained on a day
// once its count reaches 2. Part m28 is used only for choosing chest
// exercises and never counts here.
#pragma once

#include "exercise_catalogue.h"

#include <array>
#include <optional>

namespace zuv::training {

using direction::kMuscleGroupCount;
using direction::kMusclePartCount;

// The part values m1..m61 of an exercise (index 0 is m1); empty for a field
// without a value.
using MusclePartValues = std::array<std::optional<double>, kMusclePartCount>;

// The group counts of a day row, indexed by direction::groupIndex(); empty
// for a field without a value.
using MuscleGroupCounts = std::array<std::optional<double>, kMuscleGroupCount>;

// What one done exercise adds to each group: 0, 1, 4 or 5.
std::array<int, kMuscleGroupCount> muscleHitIncrements(const MusclePartValues& parts);

// Adds one done exercise into a day row. A count without a value stays
// without one, as adding to nothing gives nothing.
void addMuscleHits(MuscleGroupCounts& day, const MusclePartValues& parts);

} // namespace zuv::training
