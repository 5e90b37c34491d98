// The catalogue's vocabularies: field words of the muscle groups and the
// group of each muscle part, kept as tables so every reader agrees.
#include "exercise_catalogue.h"

#include <algorithm>

namespace zuv::direction {

namespace {

// Kept in MuscleGroup ID order: position i holds the word of the group numbered i + 1, which
// fieldWord and groupFromFieldWord both rely on.
constexpr std::array<std::string_view, kMuscleGroupCount> kFieldWords = {
    "Neck",    "Traps", "DeltF",    "DeltR", "Lat",   "Backs", "Erectors", "Pecs", "Biceps", "Triceps",
    "Forearm", "Abs",   "Obliques", "Glut",  "Quads", "Hams",  "Adds",     "Calf", "FCalf"};

// An inclusive run of part numbers, first through last, that belongs to one group.
struct PartRange {
    int first;
    int last;
    MuscleGroup group;
};

// The catalogue numbers its parts group by group in this order.
constexpr std::array<PartRange, kMuscleGroupCount> kPartRanges = {{
    {1, 1, MuscleGroup::Traps},    {2, 3, MuscleGroup::Neck},      {4, 12, MuscleGroup::Forearm},
    {13, 15, MuscleGroup::Biceps}, {16, 18, MuscleGroup::Triceps}, {19, 20, MuscleGroup::DeltF},
    {21, 22, MuscleGroup::DeltR},  {23, 28, MuscleGroup::Pecs},    {29, 30, MuscleGroup::Obliques},
    {31, 32, MuscleGroup::Abs},    {33, 33, MuscleGroup::Lat},     {34, 34, MuscleGroup::Erectors},
    {35, 38, MuscleGroup::Backs},  {39, 44, MuscleGroup::Quads},   {45, 47, MuscleGroup::Hams},
    {48, 53, MuscleGroup::Adds},   {54, 56, MuscleGroup::Calf},    {57, 58, MuscleGroup::FCalf},
    {59, 61, MuscleGroup::Glut},
}};

} // namespace

std::string_view fieldWord(MuscleGroup group)
{
    return kFieldWords[groupIndex(group)];
}

std::optional<MuscleGroup> groupFromFieldWord(std::string_view word)
{
    // The match is exact and letter-case sensitive, so "lat" finds nothing.
    const auto found = std::find(kFieldWords.begin(), kFieldWords.end(), word);
    if (found == kFieldWords.end())
        return std::nullopt;
    // Enum values start at 1, so a position of 4 ("Lat") gives group 5, Lat.
    return static_cast<MuscleGroup>(found - kFieldWords.begin() + 1);
}

std::optional<MuscleGroup> groupOfPart(int part)
{
    // The ranges cover 1..61 without gaps, so any part in that range finds its group; 0 or 62
    // falls through to nullopt.
    for (const PartRange& range : kPartRanges)
        if (part >= range.first && part <= range.last)
            return range.group;
    return std::nullopt;
}

PerGroup<int> groupHitTally(const std::array<std::int16_t, kMusclePartCount>& partValues)
{
    PerGroup<bool> worksAlong{};
    PerGroup<bool> primeMover{};
    for (int part = 1; part <= kMusclePartCount; ++part) {
        if (part == kPectoralListOnlyPart)
            continue;
        // The part always lies in 1..61 here, so the lookup always yields a group.
        const int group = groupIndex(*groupOfPart(part));
        // A value other than 0, 1 or 4 matches neither test and adds nothing.
        const auto value = static_cast<PartInvolvement>(partValues[part - 1]);
        worksAlong[group] = worksAlong[group] || value == PartInvolvement::WorksAlong;
        primeMover[group] = primeMover[group] || value == PartInvolvement::PrimeMover;
    }
    PerGroup<int> tally{};
    for (int group = 0; group < kMuscleGroupCount; ++group)
        tally[group] = (worksAlong[group] ? 1 : 0) + (primeMover[group] ? 4 : 0);
    return tally;
}

bool isFloorlyExercise(std::string_view exerciseName)
{
    return exerciseName.starts_with(kFloorlyPrefix);
}

double cappedWorkingLoad(double maxW)
{
    // 1200 becomes 999; 999 and below pass unchanged.
    return maxW > kWorkingLoadCeiling ? kWorkingLoadCeiling : maxW;
}

} // namespace zuv::direction
