// Muscle groups and pain degrees.
#include "trainer/intake/muscle_groups.h"

namespace zuv::intake {

// The table is a function-local static, built once on the first call, so every caller gets the
// same array and the pointers GroupOfPainCaption returns stay valid for the program's life.
const std::array<MuscleGroup, 19>& MuscleGroups()
{
    // Rows run in id order 1..19, so index i holds id i+1, and DayPainDegrees pairs its array with
    // this order; the last column is the body-map label index, not the id, and DeltR has no
    // Japanese caption.
    static const std::array<MuscleGroup, 19> groups = {{
        {1, "Neck", "neck", "首", 19},
        {2, "Traps", "traps", "僧帽筋", 9},
        {3, "DeltF", "delts", "三角筋", 2},
        {4, "DeltR", "delt(rear)", "", 18},
        {5, "Lat", "lats", "広背筋", 12},
        {6, "Backs", "back", "背中筋群", 10},
        {7, "Erectors", "erectors", "脊柱起立筋", 13},
        {8, "Pecs", "pecs", "大胸筋", 1},
        {9, "Biceps", "biceps", "上腕二頭筋", 3},
        {10, "Triceps", "triceps", "上腕三頭筋", 11},
        {11, "Forearm", "forearm", "前腕筋", 6},
        {12, "Abs", "abs", "腹直筋", 4},
        {13, "Obliques", "obliques", "腹斜筋", 5},
        {14, "Glut", "gluts", "大臀筋", 14},
        {15, "Quads", "quads", "大腿四頭筋", 7},
        {16, "Hams", "hamstrings", "ハムストリングス", 16},
        {17, "Adds", "adductors", "内転筋", 15},
        {18, "Calf", "calf", "カーフ", 17},
        {19, "FCalf", "frontal calf", "前脛骨筋", 8},
    }};
    return groups;
}

// A linear search with exact, case-sensitive comparison; it returns nullptr when no group matches,
// which StorePainDegree treats as nothing to write.
const MuscleGroup* GroupOfPainCaption(std::string_view caption)
{
    for (const MuscleGroup& group : MuscleGroups()) {
        if (group.painCaption == caption)
            return &group;
    }
    return nullptr;
}

std::string EnglishPainCaption(std::string_view caption)
{
    for (const MuscleGroup& group : MuscleGroups()) {
        // The empty check stops an empty caption from matching DeltR's empty Japanese caption, so
        // an empty caption comes back unchanged.
        if (!group.japaneseCaption.empty() && group.japaneseCaption == caption)
            return std::string(group.painCaption);
    }
    return std::string(caption);
}

int PainDegreeColour(int degree)
{
    static constexpr std::array<int, kMaxPainDegree + 1> colours = {15, 10, 14, 6, 12, 4};
    // A degree outside 0..5, such as -1 or 6, gets the degree-0 colour 15 instead of indexing past
    // the array.
    if (degree < 0 || degree > kMaxPainDegree)
        return colours[0];
    return colours[std::size_t(degree)];
}

TwipsPoint DegreeFramePosition(int labelLeft, int labelTop, int labelWidth)
{
    // For example, a label at left 1000, top 4000 and width 500 gives (1500, 2290), while a label
    // at top 3060 exactly stays at (1500, 3060).
    constexpr int kOpensUpwardBelow = 3060;
    constexpr int kUpwardShift = 1710;
    return {labelLeft + labelWidth, labelTop > kOpensUpwardBelow ? labelTop - kUpwardShift : labelTop};
}

} // namespace zuv::intake
