// Tests of the muscle-hit tally: +1, +4 and +5 per group, several parts of
// one kind counting once, m28 left out, and a count without a value.
#include "training_tally.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zuv::training {
namespace {

// Maps a group's field word to its slot in the increments array; an unknown word records a
// non-fatal failure and falls back to slot 0, so the remaining cases still run.
std::size_t groupIndex(std::string_view field)
{
    const auto group = direction::groupFromFieldWord(field);
    if (!group) {
        ADD_FAILURE() << "no group " << field;
        return 0;
    }
    return static_cast<std::size_t>(direction::groupIndex(*group));
}

// Builds a part array from 1-based part numbers, with every part not listed set to 0; for example
// {{3, 4}} puts 4 at index 2.
MusclePartValues partsWith(std::initializer_list<std::pair<int, double>> set)
{
    MusclePartValues parts;
    parts.fill(0.0);
    for (const auto& [part, value] : set)
        parts[static_cast<std::size_t>(part - 1)] = value;
    return parts;
}

struct TallyCase {
    const char* what;
    MusclePartValues parts;
    std::string_view group;
    int increment;
};

TEST(MuscleHitIncrements, PerGroup)
{
    // Each case gives the parts an exercise loads and the one group expected to rise, with its
    // exact increment.
    const TallyCase cases[] = {
        {"m1 works along", partsWith({{1, 1}}), "Traps", 1},
        {"m2 along, m3 prime", partsWith({{2, 1}, {3, 4}}), "Neck", 5},
        {"m4..m12 all along", partsWith({{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}}),
         "Forearm", 1},
        {"m23 and m26 prime", partsWith({{23, 4}, {26, 4}}), "Pecs", 4},
        {"m28 prime", partsWith({{28, 4}}), "Pecs", 0},
        {"m28 along", partsWith({{28, 1}}), "Pecs", 0},
        {"parts at 2 and 3", partsWith({{39, 2}, {40, 3}}), "Quads", 0},
        {"m61 prime", partsWith({{61, 4}}), "Glut", 4},
        {"m33 prime", partsWith({{33, 4}}), "Lat", 4},
        {"m34 along", partsWith({{34, 1}}), "Erectors", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto increments = muscleHitIncrements(c.parts);
        EXPECT_EQ(increments[groupIndex(c.group)], c.increment);
        // The sum over all groups must equal the named group's increment, so no other group rises;
        // for the m28 cases the total must be 0.
        int total = 0;
        for (int increment : increments)
            total += increment;
        EXPECT_EQ(total, c.increment) << "only " << c.group << " rises";
    }
}

TEST(MuscleHitIncrements, EveryCountedPartBelongsToOneGroup)
{
    for (int part = 1; part <= kMusclePartCount; ++part) {
        int owners = 0;
        // A single part at 4 gives its owning group exactly 4, so counting the slots equal to 4
        // counts that part's owners.
        for (int increment : muscleHitIncrements(partsWith({{part, 4}})))
            owners += increment == 4 ? 1 : 0;
        EXPECT_EQ(owners, part == 28 ? 0 : 1) << "m" << part;
    }
}

TEST(AddMuscleHits, DayRowGainsEachExercise)
{
    MuscleGroupCounts day;
    day.fill(0.0);
    // A group with no value must still have none after the hits are added.
    day[groupIndex("Calf")] = std::nullopt;
    const MusclePartValues exercise = partsWith({{1, 1}, {54, 4}, {2, 1}, {3, 4}});
    addMuscleHits(day, exercise);
    addMuscleHits(day, exercise);
    // Per call Traps gains 1 from m1 and Neck gains 5 from m2 and m3, so the two calls give 2 and
    // 10.
    EXPECT_EQ(day[groupIndex("Traps")], 2.0);
    EXPECT_EQ(day[groupIndex("Neck")], 10.0);
    EXPECT_FALSE(day[groupIndex("Calf")]);
    EXPECT_EQ(day[groupIndex("Pecs")], 0.0);
}

TEST(AddMuscleHits, PartsWithoutValueAddNothing)
{
    MuscleGroupCounts day;
    day.fill(3.0);
    // A default part array must leave every count at 3.
    addMuscleHits(day, MusclePartValues{});
    for (const auto& count : day)
        EXPECT_EQ(count, 3.0);
}

} // namespace
} // namespace zuv::training
