// Tests of the day's calories, shares and gram totals.
#include "nutrition_calories.h"

#include <gtest/gtest.h>

#include <limits>

namespace zuv::nutrition {
namespace {

// A man of 30 with 60 kg lean mass (80 kg at 25 % fat), active, four meals,
// limits 1000..5000 kcal and 50 g protein a meal, on a no-training day whose
// goal keeps the calories (factor 1), with no earlier intake day.
DayInputs plainDay()
{
    // Tests the nutrition day plan stage by stage. The stages are base calories from sex, age,
    // activity and lean mass, leanBodyMass and ageInYears, the single pass of clampNutrientShares,
    // classifyBodyTrend comparing the direction day's measure with the day before, and
    // applyTrainingTrend's calorie factor and share shifts. computeDayTotals chains these into
    // calories, shares and gram totals. Each day-total test starts from plainDay and changes only
    // the fields it is about.
    DayInputs in;
    in.goal = DietGoal::LoseWeight;
    in.trainingDay = false;
    in.mealCount = 4;
    in.limits = {1000, 5000, 50};
    in.hasEarlierDirection = true;
    in.profile = {25, "Male", "g", 30, 2, 0};
    in.directionDay = {80, 85};
    return in;
}

IntakeFeedback feedback(float calories, float protein, float carbohydrate, float fat)
{
    return {calories, {protein, carbohydrate, fat}};
}

TEST(NutritionBaseCalories, TableBySexAgeAndActivityAt60KgLeanMass)
{
    struct Case {
        const char* sex;
        int16_t age;
        int16_t activity;
        float expected;
    };
    const Case cases[] = {
        {"Male", 22, 1, 2500},   {"Male", 22, 2, 2900},   {"Male", 22, 3, 3300},   {"Male", 23, 1, 2300},
        {"Male", 23, 2, 2700},   {"Male", 23, 0, 3100},   {"Female", 22, 1, 1700}, {"Female", 22, 2, 2100},
        {"Female", 22, 3, 2500}, {"Female", 23, 1, 1600}, {"male", 23, 2, 2000},   {"", 40, 7, 2400},
    };
    // At 60 kg lean mass, men of 22 or younger get 2500, 2900 or 3300 for activity 1 to 3, and
    // older men 200 less. Women go 1700, 2100, 2500, older women 100 less. Only the exact "Male"
    // counts as a man, so "male" and "" take the women's column, and an activity other than 1 or 2
    // takes the activity-3 value.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(computeBaseCalories(c.age, c.sex, c.activity, 60, 0), c.expected)
            << c.sex << " " << c.age << " " << c.activity;
    }
}

TEST(NutritionBaseCalories, LeanMassFactorAndStatedIntake)
{
    // A stated intake of 999 is ignored and 1000 replaces the computed calories. A lean mass of 50
    // instead of 60 brings 2700 down to 2160.
    EXPECT_EQ(computeBaseCalories(23, "Male", 2, 60, 999), 2700.0F);
    EXPECT_EQ(computeBaseCalories(23, "Male", 2, 50, 0), 2160.0F);
    EXPECT_EQ(computeBaseCalories(23, "Male", 2, 50, 1000), 1000.0F);
}

TEST(NutritionBaseCalories, LeanBodyMassByFatRatioSexAndUnit)
{
    // With unit "ounce" the weight is first converted at 0.45 kg a unit, so 200 becomes 90 and, at
    // 20 % fat, 72. A fat ratio of 0 takes a default by sex: 100 leaves 82 for "Male" and 72 for
    // anything else.
    EXPECT_FLOAT_EQ(leanBodyMass(200, 20, "Male", "ounce"), 72);
    EXPECT_FLOAT_EQ(leanBodyMass(80, 25, "Female", "g"), 60);
    EXPECT_FLOAT_EQ(leanBodyMass(100, 0, "Male", "g"), 82);
    EXPECT_FLOAT_EQ(leanBodyMass(100, 0, "Female", "g"), 72);
    EXPECT_FLOAT_EQ(leanBodyMass(100, 0, "MALE", "g"), 72);
    // Only the exact word counts as pounds.
    EXPECT_FLOAT_EQ(leanBodyMass(200, 20, "Male", "Ounce"), 160);
}

TEST(NutritionBaseCalories, AgeCountsWholeYearsOf365Days)
{
    // Days between the two dates, divided by 365 and rounded down; one day short of 23 × 365 is
    // still 22.
    EXPECT_EQ(ageInYears(1000, 1000 + 365 * 23), 23);
    EXPECT_EQ(ageInYears(1000, 1000 + 365 * 23 - 1), 22);
}

TEST(NutritionShareClamp, OneFixedPassOfSixChecks)
{
    struct Case {
        NutrientShares in;
        NutrientShares expected;
    };
    const Case cases[] = {
        {{0.8F, 0.15F, 0.05F}, {0.7F, 0.2F, 0.1F}},     // protein too high, nothing else
        {{0.05F, 0.55F, 0.4F}, {0.1F, 0.525F, 0.375F}}, // protein too low
        {{0.2F, 0.9F, -0.1F}, {0.2F, 0.75F, 0.05F}},    // carbohydrate too high, then fat too low
        {{0.45F, 0.05F, 0.5F}, {0.425F, 0.1F, 0.475F}}, // carbohydrate too low
        // A later check moves protein above its upper limit again.
        {{0.7F, 0.1F, 0.8F}, {0.85F, 0.25F, 0.5F}},
        {{0.3F, 0.5F, 0.2F}, {0.3F, 0.5F, 0.2F}},
    };
    // The six checks run once in a fixed order and each moves fixed steps of share between
    // nutrients. The result therefore need not sum to 1 or sit inside every limit, as the 0.85
    // protein of the fifth case shows.
    for (const Case& c : cases) {
        NutrientShares s = c.in;
        clampNutrientShares(s);
        EXPECT_FLOAT_EQ(s.protein, c.expected.protein);
        EXPECT_FLOAT_EQ(s.carbohydrate, c.expected.carbohydrate);
        EXPECT_FLOAT_EQ(s.fat, c.expected.fat);
    }
}

TEST(NutritionBodyTrend, SingleDayHasNoTrend)
{
    // Without a day before, both trends are NoEarlierDay and no loss is judged.
    const BodyTrend trend = classifyBodyTrend({70, 80}, std::nullopt, 2000, "g");
    EXPECT_EQ(trend.waist, WaistTrend::NoEarlierDay);
    EXPECT_EQ(trend.weight, WeightTrend::NoEarlierDay);
    EXPECT_EQ(trend.lossSize, WeightLossSize::NotALoss);
}

TEST(NutritionBodyTrend, DirectionsOfWaistAndWeight)
{
    // Any rise in waist is Up, equal is Stay and 0.1 lower is Down; weight likewise.
    EXPECT_EQ(classifyBodyTrend({70, 81}, BodyMeasure{70, 80}, 2000, "g").waist, WaistTrend::Up);
    EXPECT_EQ(classifyBodyTrend({70, 80}, BodyMeasure{70, 80}, 2000, "g").waist, WaistTrend::Stay);
    EXPECT_EQ(classifyBodyTrend({70, 79.9F}, BodyMeasure{70, 80}, 2000, "g").waist, WaistTrend::Down);
    EXPECT_EQ(classifyBodyTrend({70.1F, 80}, BodyMeasure{70, 80}, 2000, "g").weight, WeightTrend::Up);
    EXPECT_EQ(classifyBodyTrend({70, 80}, BodyMeasure{70, 80}, 2000, "g").weight, WeightTrend::Stay);
}

TEST(NutritionBodyTrend, SizeOfALossIsJudgedInKilograms)
{
    struct Case {
        float earlier;
        float last;
        const char* unit;
        WeightLossSize expected;
    };
    // The threshold at 2000 kcal is 2000 / 7.2 = 277.8 g.
    const Case cases[] = {
        {70.3F, 70, "g", WeightLossSize::Large},
        {70.2F, 70, "g", WeightLossSize::Small},
        // Half a pound is 225 g: before the mend it counted as 500 and "Large".
        {150.5F, 150, "ounce", WeightLossSize::Small},
        {150.7F, 150, "ounce", WeightLossSize::Large},
    };
    // The loss is taken in grams: 0.2 kg is 200 g, under 277.8, so Small, and 0.7 of unit "ounce"
    // is 315 g, so Large.
    for (const Case& c : cases) {
        const BodyTrend trend = classifyBodyTrend({c.last, 80}, BodyMeasure{c.earlier, 80}, 2000, c.unit);
        EXPECT_EQ(trend.weight, WeightTrend::Down);
        EXPECT_EQ(trend.lossSize, c.expected) << c.earlier << " " << c.unit;
    }
}

TEST(NutritionTrainingTrend, FactorByGoalAndShareShifts)
{
    struct Case {
        BodyTrend trend;
        double factors[3];
        float protein; // after the shift, from P 0.3 and C 0.5
        float carbohydrate;
    };
    using W = WaistTrend;
    using G = WeightTrend;
    using S = WeightLossSize;
    const Case cases[] = {
        {{W::Down, G::Up, S::NotALoss}, {1, 1, 0.9}, 0.3F, 0.5F},
        {{W::Down, G::Stay, S::NotALoss}, {1.1, 1, 0.9}, 0.3F, 0.5F},
        {{W::Down, G::Down, S::Large}, {1.2, 1.1, 1.05}, 0.3F, 0.5F},
        {{W::Down, G::Down, S::Small}, {1.05, 1.1, 1}, 0.3F, 0.5F},
        {{W::Stay, G::Up, S::NotALoss}, {1, 1, 0.9}, 0.3F, 0.5F},
        {{W::Stay, G::Stay, S::NotALoss}, {1, 1, 0.9}, 0.32F, 0.48F},
        {{W::Stay, G::Down, S::Large}, {1.2, 1.1, 1}, 0.28F, 0.52F},
        {{W::Stay, G::Down, S::Small}, {1, 1, 1}, 0.32F, 0.51F},
        {{W::Up, G::Up, S::NotALoss}, {0.9, 0.9, 0.9}, 0.3F, 0.5F},
        {{W::Up, G::Stay, S::NotALoss}, {0.9, 0.9, 0.9}, 0.32F, 0.48F},
        {{W::Up, G::Down, S::Large}, {1, 1, 1}, 0.32F, 0.48F},
        {{W::Up, G::Down, S::Small}, {1, 1, 1}, 0.32F, 0.48F},
        {{W::NoEarlierDay, G::NoEarlierDay, S::NotALoss}, {1, 1, 1}, 0.3F, 0.5F},
    };
    // factors holds the calorie multiplier for goals 0, 1 and 2 in enum order; the share shifts do
    // not depend on goal. Waist Stay with weight Stay, or waist Up with weight Stay or Down, moves
    // 0.02 from carbohydrate to protein. Waist Stay with a Large loss moves 0.02 back, and with a
    // Small loss adds 0.02 protein and 0.01 carbohydrate. Fat stays 0.2 in every case.
    for (const Case& c : cases) {
        for (int goal = 0; goal < 3; ++goal) {
            float calories = 2000;
            NutrientShares shares{0.3F, 0.5F, 0.2F};
            applyTrainingTrend(calories, shares, c.trend, static_cast<DietGoal>(goal));
            // The expected value is 2000 × factor worked in double and narrowed to float, and it
            // is compared exactly.
            EXPECT_EQ(calories, static_cast<float>(2000 * c.factors[goal])) << "goal " << goal;
            EXPECT_FLOAT_EQ(shares.protein, c.protein);
            EXPECT_FLOAT_EQ(shares.carbohydrate, c.carbohydrate);
            EXPECT_FLOAT_EQ(shares.fat, 0.2F);
        }
    }
}

TEST(NutritionTrainingTrend, WaistUpWeightDownLowersAHighProteinShare)
{
    const BodyTrend trend{WaistTrend::Up, WeightTrend::Down, WeightLossSize::Small};
    float calories = 2000;
    // At a protein share of 0.6 the usual shift applies, taking 0.02 from carbohydrate.
    NutrientShares atLimit{0.6F, 0.3F, 0.1F};
    applyTrainingTrend(calories, atLimit, trend, DietGoal::GainWeight);
    EXPECT_FLOAT_EQ(atLimit.protein, 0.62F);
    EXPECT_FLOAT_EQ(atLimit.carbohydrate, 0.28F);

    // At 0.65 the shift runs the other way, moving 0.02 from protein to carbohydrate.
    NutrientShares high{0.65F, 0.25F, 0.1F};
    applyTrainingTrend(calories, high, trend, DietGoal::GainWeight);
    EXPECT_FLOAT_EQ(high.protein, 0.63F);
    EXPECT_FLOAT_EQ(high.carbohydrate, 0.27F);
}

TEST(NutritionDayTotals, StartsFromBaseCaloriesAndDefaultSharesWithoutFeedback)
{
    DayInputs in = plainDay();
    // Without feedback the day starts at the base 2700 with shares 0.2, 0.6 and 0.2. Grams are
    // calories × share over 4 for protein and carbohydrate and over 9 for fat: 135, 405 and 60.
    const DayTotals totals = computeDayTotals(in);
    EXPECT_FLOAT_EQ(totals.calories, 2700);
    EXPECT_FLOAT_EQ(totals.shares.protein, 0.2F);
    EXPECT_FLOAT_EQ(totals.shares.carbohydrate, 0.6F);
    EXPECT_FLOAT_EQ(totals.shares.fat, 0.2F);
    EXPECT_EQ(totals.grams.protein, 135);
    EXPECT_EQ(totals.grams.carbohydrate, 405);
    EXPECT_EQ(totals.grams.fat, 60);
}

TEST(NutritionDayTotals, FirstDirectionTakesBaseCaloriesButFeedbackShares)
{
    DayInputs in = plainDay();
    in.hasEarlierDirection = false;
    in.trainingDay = true; // a single intake day: no trend, calories kept
    in.mealCount = 5;      // keeps 2700 x 0.3 / 4 = 203 g within the protein cap
    in.lastFeedback = feedback(1800, 0.3F, 0.5F, 0.2F);
    // With no earlier direction, the 1800 kcal fed back are ignored in favour of the base 2700,
    // but the fed-back shares are used.
    const DayTotals totals = computeDayTotals(in);
    EXPECT_FLOAT_EQ(totals.calories, 2700);
    EXPECT_FLOAT_EQ(totals.shares.protein, 0.3F);
    EXPECT_FLOAT_EQ(totals.shares.carbohydrate, 0.5F);
}

TEST(NutritionDayTotals, StartCaloriesAreRaisedToTheLowest)
{
    DayInputs in = plainDay();
    // With an earlier direction the start is the fed-back calories, raised to the lowest limit
    // when below it, so 999 becomes 1000.
    in.lastFeedback = feedback(1000, 0.2F, 0.6F, 0.2F);
    EXPECT_FLOAT_EQ(computeDayTotals(in).calories, 1000);
    in.lastFeedback->calories = 999;
    EXPECT_FLOAT_EQ(computeDayTotals(in).calories, 1000);
}

TEST(NutritionDayTotals, SharesFarFromAWholeFallBackToDefaults)
{
    DayInputs in = plainDay();
    // These shares sum to 1.3, too far from 1, so the defaults 0.2, 0.6 and 0.2 are used.
    in.lastFeedback = feedback(2000, 0.4F, 0.6F, 0.3F);
    const DayTotals totals = computeDayTotals(in);
    EXPECT_FLOAT_EQ(totals.shares.protein, 0.2F);
    EXPECT_FLOAT_EQ(totals.shares.carbohydrate, 0.6F);
}

TEST(NutritionDayTotals, NoTrainingFactorsByGoal)
{
    struct Case {
        DietGoal goal;
        std::optional<IntakeFeedback> feedback;
        int16_t lowest;
        float expected;
    };
    const Case cases[] = {
        {DietGoal::LoseWeight, std::nullopt, 1000, 2700}, // base stays
        {DietGoal::GainWeight, feedback(2000, 0.2F, 0.6F, 0.2F), 1000, 1600},
        {DietGoal::MuscleAndLoseFat, feedback(2000, 0.2F, 0.6F, 0.2F), 1000, 1800},
        {DietGoal::GainWeight, std::nullopt, 1000, 2160}, // 2700 x 0.8
        // 1000 eaten, start raised to 1200, x 0.9 = 1080; mended: held at 1200.
        {DietGoal::MuscleAndLoseFat, feedback(1000, 0.2F, 0.6F, 0.2F), 1200, 1200},
    };
    // On a no-training day LoseWeight keeps the start calories, GainWeight takes 0.8 of them and
    // MuscleAndLoseFat 0.9. Without feedback the start is the base 2700, and the result is held at
    // the lowest limit or above.
    for (const Case& c : cases) {
        DayInputs in = plainDay();
        in.goal = c.goal;
        in.lastFeedback = c.feedback;
        in.limits.lowestCalories = c.lowest;
        EXPECT_FLOAT_EQ(computeDayTotals(in).calories, c.expected);
    }
}

TEST(NutritionDayTotals, TrainingDayFollowsTrendAndGoal)
{
    DayInputs in = plainDay();
    in.trainingDay = true;
    in.lastFeedback = feedback(2000, 0.3F, 0.5F, 0.2F);
    in.dayBefore = in.directionDay; // waist and weight stay
    // Waist and weight stay, so 2000 × 0.9 = 1800 for LoseWeight and 0.02 moves from carbohydrate
    // to protein.
    const DayTotals keep = computeDayTotals(in);
    EXPECT_FLOAT_EQ(keep.calories, 1800);
    EXPECT_FLOAT_EQ(keep.shares.protein, 0.32F);
    EXPECT_FLOAT_EQ(keep.shares.carbohydrate, 0.48F);

    in.goal = DietGoal::GainWeight;
    const DayTotals gain = computeDayTotals(in);
    EXPECT_FLOAT_EQ(gain.calories, 2000);
    EXPECT_FLOAT_EQ(gain.shares.protein, 0.32F);
}

TEST(NutritionDayTotals, SingleIntakeDayKeepsCaloriesAndSharesOnATrainingDay)
{
    DayInputs in = plainDay();
    in.trainingDay = true;
    in.goal = DietGoal::GainWeight;
    in.lastFeedback = feedback(2000, 0.3F, 0.5F, 0.2F);
    // With no day before, the trend is NoEarlierDay: factor 1 and no shift, so the fed-back 2000
    // and 0.3 pass through.
    const DayTotals totals = computeDayTotals(in);
    EXPECT_FLOAT_EQ(totals.calories, 2000);
    EXPECT_FLOAT_EQ(totals.shares.protein, 0.3F);
}

TEST(NutritionDayTotals, FactorsAreHeldWithinBothCalorieLimits)
{
    DayInputs in = plainDay();
    in.trainingDay = true;
    in.goal = DietGoal::GainWeight;
    in.dayBefore = BodyMeasure{81, 85}; // waist stays, weight down by 1 kg: "Large"
    in.lastFeedback = feedback(4500, 0.2F, 0.6F, 0.2F);
    EXPECT_FLOAT_EQ(computeDayTotals(in).calories, 5000); // 4500 x 1.2 capped

    // Waist and weight up: x 0.9 from the lowest calories. Before the mend
    // the day got 900 kcal, below the user's minimum of 1000.
    in.dayBefore = BodyMeasure{79, 84};
    in.lastFeedback = feedback(1000, 0.2F, 0.6F, 0.2F);
    EXPECT_FLOAT_EQ(computeDayTotals(in).calories, 1000);
}

TEST(NutritionDayTotals, ProteinIsCappedAtTheLimitPerMealTimesMeals)
{
    DayInputs in = plainDay();
    in.lastFeedback = feedback(3000, 0.3F, 0.5F, 0.2F);
    // 3000 × 0.3 / 4 = 225 g would pass 50 × 4 = 200 g, so the protein share is lowered.
    // Carbohydrate stays 0.5 (375 g), and fat takes the remainder, 1 - 0.264 - 0.5 = 0.236, or 79
    // g.
    const DayTotals totals = computeDayTotals(in);
    EXPECT_FLOAT_EQ(totals.shares.protein, 0.264F);
    EXPECT_FLOAT_EQ(totals.shares.fat, 0.236F);
    EXPECT_EQ(totals.grams.protein, 198);
    EXPECT_EQ(totals.grams.carbohydrate, 375);
    EXPECT_EQ(totals.grams.fat, 79);
}

TEST(NutritionDayTotals, FatShareNeverFallsBelowNothing)
{
    // 0.35 + 0.68 + 0.05 passes the sum check; the trend then adds 0.02 to
    // protein and 0.01 to carbohydrate. Before the mend fat was 1 - 1.06 =
    // -0.06 and the day got -13 g of fat.
    DayInputs in = plainDay();
    in.trainingDay = true;
    in.lastFeedback = feedback(2000, 0.35F, 0.68F, 0.05F);
    in.dayBefore = BodyMeasure{80.1F, 85}; // waist stays, weight down by 100 g: "Small"
    const DayTotals totals = computeDayTotals(in);
    EXPECT_EQ(totals.trend.lossSize, WeightLossSize::Small);
    // Calories stay 2000 at factor 1, so 0.37 gives 185 g and 0.69 gives 345 g, while fat, the
    // remainder, is held at 0 with 0 g.
    EXPECT_FLOAT_EQ(totals.shares.protein, 0.37F);
    EXPECT_FLOAT_EQ(totals.shares.carbohydrate, 0.69F);
    EXPECT_EQ(totals.shares.fat, 0.0F);
    EXPECT_EQ(totals.grams.fat, 0);
    EXPECT_EQ(totals.grams.protein, 185);
    EXPECT_EQ(totals.grams.carbohydrate, 345);
}

TEST(NutritionDayTotals, RatiosThatAreNoNumbersFallBackToDefaults)
{
    DayInputs in = plainDay();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    in.lastFeedback = feedback(2000, nan, nan, nan);
    // NaN shares give the defaults, and 2000 × 0.2 / 4 = 100 g of protein.
    const DayTotals totals = computeDayTotals(in);
    EXPECT_FLOAT_EQ(totals.shares.protein, 0.2F);
    EXPECT_EQ(totals.grams.protein, 100);
}

} // namespace
} // namespace zuv::nutrition
