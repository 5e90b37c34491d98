// The muscle-hit tally of a done exercise: how much the exercise adds to
// each muscle group's count of the training day ("25"), from how it loads
// the muscle parts m1..m61 of its catalogue row ("15").
//
// A group gains 1 when one of its parts works along (1), 4 when one is a
// prime mover (4), 5 when both occur; a group counts as trained on a day
// once its count reaches 2. Part m28 is used only for choosing chest
// exercises and never counts here.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zuv::training {

inline constexpr int kMusclePartCount = 61;
inline constexpr int kMuscleGroupCount = 19;

// A group field of the day row and its parts, m<firstPart>..m<lastPart>.
struct MuscleGroupParts {
    std::string_view field;
    int firstPart;
    int lastPart;
};

// The groups in the field order of the day row.
extern const std::array<MuscleGroupParts, kMuscleGroupCount> kMuscleGroups;

// The part values m1..m61 of an exercise (index 0 is m1); empty for a field
// without a value.
using MusclePartValues = std::array<std::optional<double>, kMusclePartCount>;

// The group counts of a day row, in the order of kMuscleGroups; empty for a
// field without a value.
using MuscleGroupCounts = std::array<std::optional<double>, kMuscleGroupCount>;

// What one done exercise adds to each group: 0, 1, 4 or 5.
std::array<int, kMuscleGroupCount> muscleHitIncrements(const MusclePartValues& parts);

// Adds one done exercise into a day row. A count without a value stays
// without one, as adding to nothing gives nothing.
void addMuscleHits(MuscleGroupCounts& day, const MusclePartValues& parts);

} // namespace zuv::training
