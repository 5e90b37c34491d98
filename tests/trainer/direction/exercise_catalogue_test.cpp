// The catalogue's vocabularies: group words, part groups, hit tally, Floorly
// names and the working-load ceiling.
#include "exercise_catalogue.h"

#include <gtest/gtest.h>

namespace zuv::direction {
namespace {

// Tests the catalogue's fixed vocabularies. They cover each muscle group's field word and its
// exact-case reverse lookup, and the group of part numbers from 1 to 61, with 0 and 62 having
// none. They also cover the per-group hit tally, the "(FL)" name prefix and the 999 ceiling on
// working loads.
TEST(ExerciseCatalogueTest, FieldWordsFollowTheGroupNumbers)
{
    EXPECT_EQ(fieldWord(MuscleGroup::Neck), "Neck");
    EXPECT_EQ(fieldWord(MuscleGroup::Glut), "Glut");
    EXPECT_EQ(fieldWord(MuscleGroup::FCalf), "FCalf");
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        EXPECT_EQ(groupFromFieldWord(fieldWord(group)), group);
    EXPECT_EQ(groupFromFieldWord("Fcalf"), std::nullopt) << "compared exactly";
}

TEST(ExerciseCatalogueTest, EveryPartBelongsToItsGroup)
{
    const struct {
        int part;
        std::optional<MuscleGroup> group;
    } cases[] = {
        {1, MuscleGroup::Traps},  {3, MuscleGroup::Neck},  {12, MuscleGroup::Forearm},  {15, MuscleGroup::Biceps},
        {28, MuscleGroup::Pecs},  {33, MuscleGroup::Lat},  {34, MuscleGroup::Erectors}, {38, MuscleGroup::Backs},
        {58, MuscleGroup::FCalf}, {61, MuscleGroup::Glut}, {0, std::nullopt},           {62, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupOfPart(c.part), c.group) << c.part;
}

TEST(ExerciseCatalogueTest, HitTallyAddsOneAndFourOncePerGroup)
{
    // Within a group, a part marked 1 adds 1 and a part marked 4 adds 4, each at most once. Biceps
    // parts at 1, 4 and 4 give 5, and two quads parts at 1 give only 1.
    std::array<std::int16_t, kMusclePartCount> parts{};
    parts[13 - 1] = 1; // biceps works along ...
    parts[14 - 1] = 4; // ... and is a prime mover
    parts[15 - 1] = 4;
    parts[39 - 1] = 1; // quads along, twice
    parts[40 - 1] = 1;
    parts[28 - 1] = 4; // the pectoral list's own part does not count
    const PerGroup<int> tally = groupHitTally(parts);
    EXPECT_EQ(tally[groupIndex(MuscleGroup::Biceps)], 5);
    EXPECT_EQ(tally[groupIndex(MuscleGroup::Quads)], 1);
    EXPECT_EQ(tally[groupIndex(MuscleGroup::Pecs)], 0);
    EXPECT_EQ(tally[groupIndex(MuscleGroup::Neck)], 0);
}

TEST(ExerciseCatalogueTest, FloorlyNamesAndWorkingLoadCeiling)
{
    // Only an uppercase "(FL)" at the very first character marks a Floorly name. cappedWorkingLoad
    // lowers values over 999 to 999 and passes smaller ones through.
    EXPECT_TRUE(isFloorlyExercise("(FL)Push up"));
    EXPECT_FALSE(isFloorlyExercise("(fl)Push up"));
    EXPECT_FALSE(isFloorlyExercise(" (FL)Push up"));
    EXPECT_FALSE(isFloorlyExercise("Squat"));
    EXPECT_EQ(cappedWorkingLoad(1000), 999);
    EXPECT_EQ(cappedWorkingLoad(999), 999);
    EXPECT_EQ(cappedWorkingLoad(12.5), 12.5);
}

} // namespace
} // namespace zuv::direction
