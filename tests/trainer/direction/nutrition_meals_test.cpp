// Tests of the meal split and the offer of one meal more a day.
#include "nutrition_meals.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace zuv::nutrition {
namespace {

// One row of the fraction table: meal count, training meal, carbohydrate fraction per meal,
// protein either as one fraction or per meal, and one fat fraction.
struct FractionCase {
    int16_t meals;
    int16_t training;
    std::vector<double> carbohydrate;
    // When 0, proteinByMeal holds the fractions instead.
    double protein; // each meal, or 0 when listed per meal
    std::vector<double> proteinByMeal;
    double fat; // each meal
};

// Shared by the three-meal rows, whose protein split does not depend on the training meal.
const std::vector<double> kProtein3{0.3, 0.3, 0.4};

// The fractions by meal count and training meal, meal 1 first.
const FractionCase kFractions[] = {
    {3, 1, {0.4, 0.4, 0.2}, 0, kProtein3, 0.33},
    {3, 2, {0.4, 0.4, 0.2}, 0, kProtein3, 0.33},
    {3, 3, {0.4, 0.3, 0.3}, 0, kProtein3, 0.33},
    {4, 1, {0.35, 0.25, 0.25, 0.15}, 0, {0.3, 0.2, 0.2, 0.3}, 0.25},
    {4, 2, {0.25, 0.35, 0.25, 0.15}, 0, {0.2, 0.3, 0.2, 0.3}, 0.25},
    {4, 3, {0.25, 0.25, 0.35, 0.15}, 0, {0.2, 0.2, 0.3, 0.3}, 0.25},
    {4, 4, {0.3, 0.2, 0.2, 0.3}, 0, {0.2, 0.2, 0.3, 0.3}, 0.25},
    {5, 1, {0.3, 0.2, 0.2, 0.2, 0.1}, 0.2, {}, 0.2},
    {5, 2, {0.2, 0.3, 0.2, 0.2, 0.1}, 0.2, {}, 0.2},
    {5, 3, {0.2, 0.2, 0.3, 0.2, 0.1}, 0.2, {}, 0.2},
    {5, 4, {0.2, 0.2, 0.2, 0.3, 0.1}, 0.2, {}, 0.2},
    {5, 5, {0.2, 0.2, 0.2, 0.2, 0.2}, 0.2, {}, 0.2},
    {6, 1, {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}, 0.16, {}, 0.16},
    {6, 2, {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}, 0.16, {}, 0.16},
    {6, 3, {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}, 0.16, {}, 0.16},
    {6, 4, {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}, 0.16, {}, 0.16},
    {6, 5, {0.2, 0.2, 0.1, 0.2, 0.2, 0.1}, 0.16, {}, 0.16},
    {6, 6, {0.2, 0.1, 0.2, 0.1, 0.2, 0.2}, 0.16, {}, 0.16},
    {7, 1, {0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1}, 0.14, {}, 0.14},
    {7, 2, {0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1}, 0.14, {}, 0.14},
    {7, 3, {0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1}, 0.14, {}, 0.14},
    {7, 4, {0.2, 0.1, 0.2, 0.2, 0.1, 0.1, 0.1}, 0.14, {}, 0.14},
    {7, 5, {0.2, 0.1, 0.2, 0.1, 0.2, 0.1, 0.1}, 0.14, {}, 0.14},
    {7, 6, {0.2, 0.1, 0.2, 0.1, 0.1, 0.2, 0.1}, 0.14, {}, 0.14},
    {7, 7, {0.2, 0.1, 0.2, 0.1, 0.1, 0.1, 0.2}, 0.14, {}, 0.14},
    {8, 1, {0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 0.125, {}, 0.125},
    {8, 2, {0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, 0.125, {}, 0.125},
    {8, 3, {0.2, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1}, 0.125, {}, 0.125},
    {8, 4, {0.2, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1}, 0.125, {}, 0.125},
    {8, 5, {0.2, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1}, 0.125, {}, 0.125},
    {8, 6, {0.2, 0.1, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1}, 0.125, {}, 0.125},
    {8, 7, {0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2, 0.1}, 0.125, {}, 0.125},
    {8, 8, {0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.2}, 0.125, {}, 0.125},
};

// Rounds as int(x + 0.5) on the double product: 0.33 x 60 = 19.8 gives 20, and 0.35 x 90 just
// below 31.5 gives 31.
int16_t grams(double fraction, int total)
{
    return static_cast<int16_t>(fraction * total + 0.5);
}

TEST(NutritionMealSplit, FractionTableForEveryMealCountAndTrainingMeal)
{
    // Day totals of 2000 g make every fraction show as whole grams.
    const NutrientGrams totals{2000, 2000, 2000};
    for (const FractionCase& c : kFractions) {
        SCOPED_TRACE(testing::Message() << c.meals << " meals, training meal " << c.training);
        // Every total is 2000, so the order of protein, carbohydrate and fat in NutrientGrams does
        // not matter here.
        const MealPlan plan = splitMeals(totals, c.meals, c.training);
        ASSERT_EQ(plan.mealCount, c.meals);
        ASSERT_EQ(plan.meals.size(), static_cast<size_t>(c.meals));
        int32_t calories = 0;
        for (size_t meal = 0; meal < plan.meals.size(); ++meal) {
            const double protein = c.proteinByMeal.empty() ? c.protein : c.proteinByMeal[meal];
            EXPECT_EQ(plan.meals[meal].carbohydrate, grams(c.carbohydrate[meal], 2000)) << meal + 1;
            EXPECT_EQ(plan.meals[meal].protein, grams(protein, 2000)) << meal + 1;
            EXPECT_EQ(plan.meals[meal].fat, grams(c.fat, 2000)) << meal + 1;
            // Carbohydrate and protein count 4 kcal a gram and fat 9.
            calories += 4 * (plan.meals[meal].carbohydrate + plan.meals[meal].protein) + 9 * plan.meals[meal].fat;
        }
        // The plan's calories are summed from the rounded meal grams, not from the day totals.
        EXPECT_EQ(plan.calories, calories);
    }
}

TEST(NutritionMealSplit, SettingsOutsideTheTableHaveNoFractions)
{
    // Meal counts run from 3 to 8 and the training meal from 1 to the meal count; anything else
    // throws.
    EXPECT_THROW(mealFractions(2, 1), std::out_of_range);
    EXPECT_THROW(mealFractions(9, 1), std::out_of_range);
    EXPECT_THROW(mealFractions(4, 0), std::out_of_range);
    EXPECT_THROW(mealFractions(4, 5), std::out_of_range);
    EXPECT_TRUE(isValidMealCount(3));
    EXPECT_TRUE(isValidMealCount(8));
    EXPECT_FALSE(isValidTrainingMeal(5, 4));
}

TEST(NutritionMealSplit, RoundingIsIntOfXPlusHalfInDoublePrecision)
{
    struct Case {
        NutrientGrams totals;
        int16_t meals;
        MealGrams firstMeal;
    };
    // Totals are protein, carbohydrate, fat; the first meal is carbohydrate, protein, fat.
    const Case cases[] = {
        {{100, 90, 60}, 4, {31, 30, 15}}, // 90 x 0.35 lies just below 31.5
        {{100, 240, 60}, 3, {96, 30, 20}},
        {{100, 240, 100}, 3, {96, 30, 33}}, // 99 g of fat in all
    };
    for (const Case& c : cases) {
        const MealPlan plan = splitMeals(c.totals, c.meals, 1);
        EXPECT_EQ(plan.meals[0].carbohydrate, c.firstMeal.carbohydrate);
        EXPECT_EQ(plan.meals[0].protein, c.firstMeal.protein);
        EXPECT_EQ(plan.meals[0].fat, c.firstMeal.fat);
    }
}

// Records the offers made and answers them from a list.
struct ScriptedOffers {
    std::vector<bool> answers;
    std::vector<int16_t> offered;
    // The lambda captures this, so the ScriptedOffers must outlive every call of the callback.
    OfferOneMealMore callback()
    {
        // Records the raised meal count offered and answers from the script by position; beyond
        // the script it answers No.
        return [this](int16_t raised) {
            offered.push_back(raised);
            return offered.size() <= answers.size() && answers[offered.size() - 1];
        };
    }
};

// The member pointer picks one nutrient, giving its grams across all meals in order.
std::vector<int> asInts(const MealPlan& plan, int16_t MealGrams::*field)
{
    std::vector<int> values;
    for (const MealGrams& meal : plan.meals) {
        values.push_back(meal.*field);
    }
    return values;
}

TEST(NutritionMealSplit, WorkedDayWithOneMealMoreAccepted)
{
    const NutrientGrams totals{100, 240, 60};
    // 240 g carbohydrate at 0.4/0.4/0.2, 100 g protein at 0.3/0.3/0.4 and 60 x 0.33 = 19.8 rounded
    // to 20 g fat; 4 x 340 + 9 x 60 = 1900.
    const MealPlan first = splitMeals(totals, 3, 1);
    EXPECT_EQ(asInts(first, &MealGrams::carbohydrate), (std::vector<int>{96, 96, 48}));
    EXPECT_EQ(asInts(first, &MealGrams::protein), (std::vector<int>{30, 30, 40}));
    EXPECT_EQ(asInts(first, &MealGrams::fat), (std::vector<int>{20, 20, 20}));
    EXPECT_EQ(first.calories, 1900);

    ScriptedOffers offers{{true}, {}};
    // The last meal's 40 g exceeds 35, so four meals are offered and accepted.
    const MealPlan plan = splitDayOverMeals(totals, 3, 1, 35, true, offers.callback());
    EXPECT_EQ(offers.offered, (std::vector<int16_t>{4}));
    EXPECT_EQ(plan.mealCount, 4);
    // 240 at 0.35/0.25/0.25/0.15 gives 84, 60, 60, 36, and fat 60 x 0.25 = 15; the calories stay
    // 1900.
    EXPECT_EQ(asInts(plan, &MealGrams::carbohydrate), (std::vector<int>{84, 60, 60, 36}));
    EXPECT_EQ(asInts(plan, &MealGrams::protein), (std::vector<int>{30, 20, 20, 30}));
    EXPECT_EQ(asInts(plan, &MealGrams::fat), (std::vector<int>{15, 15, 15, 15}));
    EXPECT_EQ(plan.calories, 1900);
}

TEST(NutritionMealSplit, WhenTheOfferIsMadeAndWhatItLeads)
{
    struct Case {
        const char* name;
        NutrientGrams totals;
        int16_t meals;
        int16_t maxProtein;
        bool morePossible;
        std::vector<bool> answers;
        std::vector<int16_t> expectedOffers;
        int16_t expectedMeals;
    };
    // An offer needs the flag, fewer than eight meals and a last meal above the limit. Each Yes
    // re-splits and may raise another offer: with 1000 g protein every count exceeds 10 g, so
    // offers run 4 to 8 until a No or eight meals.
    const Case cases[] = {
        {"declined", {100, 240, 60}, 3, 35, true, {false}, {4}, 3},
        {"last meal at the limit", {100, 240, 60}, 3, 40, true, {}, {}, 3},
        {"more meals not possible", {100, 240, 60}, 3, 10, false, {}, {}, 3},
        {"eight meals never ask", {800, 240, 60}, 8, 10, true, {}, {}, 8},
        {"seven meals accepted", {300, 240, 60}, 7, 35, true, {true}, {8}, 8},
        {"five questions in a row", {1000, 240, 60}, 3, 10, true, {true, true, true, true, true}, {4, 5, 6, 7, 8}, 8},
        {"second offer declined", {1000, 240, 60}, 3, 10, true, {true, false}, {4, 5}, 4},
    };
    for (const Case& c : cases) {
        ScriptedOffers offers{c.answers, {}};
        const MealPlan plan = splitDayOverMeals(c.totals, c.meals, 1, c.maxProtein, c.morePossible, offers.callback());
        EXPECT_EQ(offers.offered, c.expectedOffers) << c.name;
        EXPECT_EQ(plan.mealCount, c.expectedMeals) << c.name;
        EXPECT_EQ(plan.meals.size(), static_cast<size_t>(c.expectedMeals)) << c.name;
    }
}

TEST(NutritionMealRows, StoredMealCountDecidesTheRowsFilled)
{
    struct Case {
        std::optional<int16_t> stored;
        int16_t rows;
    };
    // No stored count and 0 both give 3 rows, counts 3 to 8 give themselves, and 9 gives 7.
    const Case cases[] = {{std::nullopt, 3}, {0, 3}, {3, 3}, {4, 4}, {5, 5}, {7, 7}, {8, 8}, {9, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(filledMealRows(c.stored), c.rows);
    }
}

TEST(NutritionMealRows, MealCalories)
{
    // The third argument counts 9 kcal a gram and the first two 4: 4 x 70 + 9 x 10 = 370.
    EXPECT_EQ(mealCalories(20, 50, 10), 370);
}

} // namespace
} // namespace zuv::nutrition
