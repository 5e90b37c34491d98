// The muscle-hit tally; see training_tally.h.
#include "training_tally.h"

namespace zuv::training {

const std::array<MuscleGroupParts, kMuscleGroupCount> kMuscleGroups{{
    {"Neck", 2, 3},       {"Traps", 1, 1},     {"DeltF", 19, 20},  {"DeltR", 21, 22},  {"Lat", 33, 33},
    {"Backs", 35, 38},    {"Erectors", 34, 34}, {"Pecs", 23, 27},  {"Biceps", 13, 15}, {"Triceps", 16, 18},
    {"Forearm", 4, 12},   {"Abs", 31, 32},     {"Obliques", 29, 30}, {"Glut", 59, 61}, {"Quads", 39, 44},
    {"Hams", 45, 47},     {"Adds", 48, 53},    {"Calf", 54, 56},   {"FCalf", 57, 58},
}};

namespace {

constexpr double kWorksAlong = 1;
constexpr double kPrimeMover = 4;

bool anyPartHolds(const MusclePartValues& parts, const MuscleGroupParts& group, double involvement)
{
    for (int part = group.firstPart; part <= group.lastPart; ++part) {
        const std::optional<double>& value = parts[static_cast<std::size_t>(part - 1)];
        if (value && *value == involvement)
            return true;
    }
    return false;
}

} // namespace

std::array<int, kMuscleGroupCount> muscleHitIncrements(const MusclePartValues& parts)
{
    std::array<int, kMuscleGroupCount> increments{};
    for (std::size_t g = 0; g < kMuscleGroups.size(); ++g) {
        if (anyPartHolds(parts, kMuscleGroups[g], kWorksAlong))
            increments[g] += 1;
        if (anyPartHolds(parts, kMuscleGroups[g], kPrimeMover))
            increments[g] += 4;
    }
    return increments;
}

void addMuscleHits(MuscleGroupCounts& day, const MusclePartValues& parts)
{
    const std::array<int, kMuscleGroupCount> increments = muscleHitIncrements(parts);
    for (std::size_t g = 0; g < day.size(); ++g) {
        if (day[g])
            *day[g] += increments[g];
    }
}

} // namespace zuv::training
