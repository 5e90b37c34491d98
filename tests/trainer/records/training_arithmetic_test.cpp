// Tests of the training arithmetic: the estimate from the worked tail of the
// repetition table, the single-precision percentage of the repetition search,
// and the double-precision rounding onto the weight grid with its mended
// floor (the base weight, never below 0) and open top.
#include "repetition_tables.h"
#include "training_arithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zuv::training {
namespace {

using test::exampleTail;
using test::fullTable;

struct EstimateCase {
    double weight;
    int reps;
    double estimate;
};

TEST(EstimateOneRepMax, WorkedTailCases)
{
    const EstimateCase cases[] = {
        {100, 1, 100 / 0.99}, // starts on the 99 % row; the 100 % row is never read
        {90, 3, 90 / 0.93},   // the row with R 3 nearest the end
        {87, 5, 100},         // no R 5: the 87 % row with R 6 stops the walk
        {88, 4, 88 / 0.90},   {0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weight << " x " << c.reps);
        const std::optional<double> estimate = estimateOneRepMax(exampleTail(), c.weight, c.reps);
        ASSERT_TRUE(estimate);
        EXPECT_NEAR(*estimate, c.estimate, 1e-9);
    }
    EXPECT_DOUBLE_EQ(*estimateOneRepMax(exampleTail(), 87, 5), 100.0);
}

TEST(EstimateOneRepMax, NoRepetitionsGivesNoEstimate)
{
    double estimate = 57.5;
    if (const auto e = estimateOneRepMax(exampleTail(), 100, 0))
        estimate = *e;
    EXPECT_EQ(estimate, 57.5);
}

TEST(EstimateOneRepMax, WalkEndsAtTheStartOfTheTable)
{
    // 7 repetitions lie above every R of the tail: the walk stops at the
    // first row instead of running off the table.
    EXPECT_FALSE(estimateOneRepMax(exampleTail(), 80, 7));
    EXPECT_FALSE(estimateOneRepMax(RepetitionTable{{1, 100}}, 80, 1));
    EXPECT_FALSE(estimateOneRepMax(RepetitionTable{}, 80, 1));
}

TEST(EstimateOneRepMax, RowWithoutRatioGivesNoEstimate)
{
    const RepetitionTable table{{30, 0}, {10, 75}, {1, 100}};
    EXPECT_FALSE(estimateOneRepMax(table, 50, 20));
    EXPECT_DOUBLE_EQ(*estimateOneRepMax(table, 75, 10), 100.0);
}

TEST(EstimateOneRepMax, FullTableCoversEveryEnterableCount)
{
    for (int reps = 1; reps <= 99; ++reps) {
        SCOPED_TRACE(reps);
        const std::optional<double> estimate = estimateOneRepMax(fullTable(), 50, reps);
        ASSERT_TRUE(estimate);
        EXPECT_GE(*estimate, 50.0);
    }
}

// A table whose R is the row's own percentage, so the count found shows
// which row the search stopped on.
RepetitionTable percentTable()
{
    RepetitionTable table;
    for (int percent = 0; percent <= 100; ++percent)
        table.push_back({percent, percent});
    return table;
}

TEST(FindRepsForLoad, OnlyFiftyThreeAndFiftyNineComeOutOneLow)
{
    for (int hundredths = 0; hundredths <= 100; ++hundredths) {
        const float fraction = static_cast<float>(hundredths / 100.0);
        int expected = hundredths;
        if (hundredths == 53 || hundredths == 59)
            expected = hundredths - 1;
        const int expectedReps = expected < 93 ? expected : 3;
        SCOPED_TRACE(hundredths);
        EXPECT_EQ(findRepsForLoad(percentTable(), fraction), expectedReps);
    }
}

TEST(FindRepsForLoad, FractionAboveOneTakesTheFullLoadRow)
{
    EXPECT_EQ(findRepsForLoad(fullTable(), 1.25f), 1);
    EXPECT_EQ(findRepsForLoad(fullTable(), 1.0f), 1);
}

TEST(FindRepsForLoad, LongRowsArePrescribedAsThree)
{
    for (const auto& [r, expected] : {std::pair{92, 92}, {93, 3}, {120, 3}}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(findRepsForLoad(RepetitionTable{{r, 40}, {1, 100}}, 0.4f), expected);
    }
}

TEST(FindRepsForLoad, WalkEndsAtTheEndOfTheTable)
{
    EXPECT_FALSE(findRepsForLoad(fullTable(), -0.2f));
    EXPECT_FALSE(findRepsForLoad(exampleTail(), 0.5f));
    EXPECT_FALSE(findRepsForLoad(fullTable(), std::numeric_limits<float>::quiet_NaN()));
}

struct RoundingCase {
    float base, ratio, oneRepMax, step;
    float weight;
};

TEST(RoundToWeightStep, WorkedCases)
{
    const RoundingCase cases[] =
        {
            {0, 0.75f, 100, 1, 75},          {0, 0.7f, 100, 1, 69}, // 0.7f lies just below 0.7
            {0, 0.65f, 100, 1, 64},          {0, 0.9f, 100, 1, 89},       {0, 0.6f, 100, 1, 60},
            {0, 0.8f, 100, 1, 80},           {0, 0.7f, 100, 2.5f, 67.5f}, {20, 0.8f, 64, 2.5f, 50},
            {21, 0.8f, 64, 2.5f, 48.5f},     // target 50, the grid weight 51 lies above it
            {1.25f, 0.5f, 100, 2.5f, 48.7f}, // 48.75 cut, not rounded
            {2.5f, 0.75f, 100, 1, 74.5f},
        };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << ", " << c.ratio << ", " << c.oneRepMax << ", " << c.step);
        EXPECT_EQ(roundToWeightStep(c.base, c.ratio, c.oneRepMax, c.step), c.weight);
    }
}

TEST(RoundToWeightStep, UncutKeepsTheGridWeight)
{
    const RoundingCase cases[] = {
        {1.25f, 0.5f, 100, 2.5f, 48.75f}, {0, 0.7f, 70, 1.25f, 48.75f}, {0, 0.7f, 100, 1, 69},
        {0, 0.5f, 10, 0.25f, 5},          {0, 0.33f, 100, 0.05f, 33}, // 0.33f lies just above 0.33
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << ", " << c.ratio << ", " << c.oneRepMax << ", " << c.step);
        EXPECT_FLOAT_EQ(*roundToWeightStep(c.base, c.ratio, c.oneRepMax, c.step, WeightCut::None), c.weight);
    }
}

TEST(RoundToWeightStep, OppositePrecisionToTheRepetitionSearch)
{
    // The same 0.57: the rounding works in double and stays below 57, the
    // repetition search rounds to single first and reaches 57.
    EXPECT_EQ(roundToWeightStep(0, 0.57f, 100, 1), 56.0f);
    RepetitionTable table{{20, 56}, {19, 57}, {1, 100}};
    EXPECT_EQ(findRepsForLoad(table, 0.57f), 19);
}

TEST(RoundToWeightStep, GridReachesEveryTarget)
{
    EXPECT_EQ(roundToWeightStep(0, 0.8f, 500, 1), 400.0f); // once capped at 300
    EXPECT_EQ(roundToWeightStep(0, 0.8f, 800, 1), 640.0f); // an 800 lb leg press at 80 %
    EXPECT_EQ(roundToWeightStep(20, 0.9f, 5000, 2.5f), 4497.5f);
}

TEST(RoundToWeightStep, BelowTheBaseTheGridGoesOnDownToZero)
{
    const RoundingCase cases[] = {
        {20, 0.7f, 20, 2.5f, 12.5f},  // below the bare bar, on its grid
        {20, 0.7f, 17.5f, 1, 12},     // a 17.5 kg curl on a 20 kg bar
        {45, 0.6f, 38.6f, 1, 23},     // a 38.6 lb curl on a 45 lb bar
        {21, 0.5f, 20, 2.5f, 8.5f},   // a base off the 0-grid keeps its own grid
        {1.25f, 0.01f, 100, 2.5f, 0}, // -1.25 is no weight
        {20, 0.01f, 100, 2.5f, 0},    // the grid's own 0
        {-5, 0.5f, -100, 1, 0},
        {0, 0.5f, -100, 1, 0},
        {400, 0.5f, 100, 1, 400},          // no grid weight fits: the bare apparatus
        {20.25f, 0.5f, 1, 0.0625f, 20.2f}, // nor here, 300 steps below: cut like any set
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << ", " << c.ratio << ", " << c.oneRepMax << ", " << c.step);
        EXPECT_EQ(roundToWeightStep(c.base, c.ratio, c.oneRepMax, c.step), c.weight);
    }
}

TEST(RoundToWeightStep, StepNotAboveZeroGivesNoWeight)
{
    EXPECT_FALSE(roundToWeightStep(0, 0.7f, 100, 0));
    EXPECT_FALSE(roundToWeightStep(0, 0.7f, 100, -1));
    EXPECT_FALSE(roundToWeightStep(0, 0.7f, std::numeric_limits<float>::quiet_NaN(), 1));
    EXPECT_FALSE(roundToWeightStep(0, 0.7f, 100, std::numeric_limits<float>::infinity()));
}

TEST(RoundToWeightStep, StepFinerThanSinglePrecisionEnds)
{
    const std::optional<float> weight = roundToWeightStep(0, 0.7f, 100, 1e-30f);
    ASSERT_TRUE(weight);
    EXPECT_LE(*weight, 70.0f);
    EXPECT_GE(*weight, 69.9f);
}

// The largest whole multiple of the step, counted from 0, that the wanted
// weight reaches.
float targetOf(float ratio, float oneRepMax, float step)
{
    return static_cast<float>(std::trunc(static_cast<double>(oneRepMax) * ratio / static_cast<double>(step)) * step);
}

float cutToTenths(float weight)
{
    return static_cast<float>(std::trunc(static_cast<double>(std::max(weight, 0.0f)) * 10) / 10);
}

// The grid as the apparatus' 601 weights around the base were once walked,
// none below 0; nothing where no weight of it fits or the target lies at or
// above its top.
std::optional<float> walkedGridWeight(float base, float ratio, float oneRepMax, float step)
{
    const float target = targetOf(ratio, oneRepMax, step);
    std::optional<float> kept;
    for (int i = -300; i <= 300; ++i) {
        const float candidate = static_cast<float>(i * static_cast<double>(step) + base);
        if (candidate > target)
            break;
        kept = candidate;
    }
    if (!kept || target >= static_cast<float>(300 * static_cast<double>(step) + base))
        return std::nullopt;
    return cutToTenths(*kept);
}

// Off the grid of whole steps the walk decides. On it (a base a whole number
// of steps from 0) the weight is the target itself, the weight the sheet
// counts from 0, where the walk's single-precision sums may land a hair
// above the target and fall a whole step short.
TEST(RoundToWeightStep, AgreesWithTheWalkedGridOffTheStepsAndWithTheSheetOnThem)
{
    const float steps[] = {0.45f, 1, 1.25f, 2.5f, 1 / 0.45f, 0.1f};
    const float bases[] = {0, 2.5f, 15, 20, 20 / 0.45f};
    int compared = 0;
    int onTheSteps = 0;
    for (float step : steps)
        for (float base : bases)
            for (int percent = 20; percent <= 100; percent += 5)
                for (float oneRepMax = 1; oneRepMax < base + 250 * step; oneRepMax += 3.7f * step) {
                    const float ratio = static_cast<float>(percent / 100.0);
                    const std::optional<float> walked = walkedGridWeight(base, ratio, oneRepMax, step);
                    if (!walked)
                        continue;
                    const double baseSteps = static_cast<double>(base) / step;
                    const bool onTheGrid = std::fabs(baseSteps - std::round(baseSteps)) <= kWholeStepTolerance;
                    SCOPED_TRACE(testing::Message() << base << ", " << ratio << ", " << oneRepMax << ", " << step);
                    ASSERT_EQ(roundToWeightStep(base, ratio, oneRepMax, step),
                              onTheGrid ? cutToTenths(targetOf(ratio, oneRepMax, step)) : *walked);
                    ++compared;
                    onTheSteps += onTheGrid ? 1 : 0;
                }
    EXPECT_GT(compared, 10000);
    EXPECT_GT(onTheSteps, 1000);
    EXPECT_GT(compared - onTheSteps, 1000);
}

} // namespace
} // namespace zuv::training
