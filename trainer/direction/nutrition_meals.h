// The meal split of the nutrition direction.
//
// The day's gram totals are spread over three to eight meals by a fixed
// fraction per meal, which for carbohydrate (and at four meals for protein)
// depends on the meal before which the user trains. When the last meal would
// carry more protein than one meal should, the user may be offered one meal
// more a day; the same totals are then split again.
#pragma once

#include "nutrition_calories.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zuv::nutrition {

constexpr int16_t kFewestMeals = 3;
constexpr int16_t kMostMeals = 8;

// The fraction of each day total that each meal takes, meal 1 first.
struct MealFractions {
    std::array<double, kMostMeals> carbohydrate{};
    std::array<double, kMostMeals> protein{};
    std::array<double, kMostMeals> fat{};
};

// Whole grams of one meal.
struct MealGrams {
    int16_t carbohydrate = 0;
    int16_t protein = 0;
    int16_t fat = 0;
};

// The day's meals as they are written into the day's nutrition row.
struct MealPlan {
    int16_t mealCount = 0;
    std::vector<MealGrams> meals; // meal 1 first, mealCount entries
    int32_t calories = 0;         // energy of the rounded meal values
};

bool isValidMealCount(int16_t mealCount);
bool isValidTrainingMeal(int16_t trainingMeal, int16_t mealCount);

// The fractions for a meal count of 3..8 and a training meal of 1..mealCount.
const MealFractions& mealFractions(int16_t mealCount, int16_t trainingMeal);

// Splits the day's totals over the meals; both settings must be valid.
MealPlan splitMeals(const NutrientGrams& totals, int16_t mealCount, int16_t trainingMeal);

// Called with the raised meal count; true when the user takes one meal more.
using OfferOneMealMore = std::function<bool(int16_t raisedMealCount)>;

// Splits the day, offering one meal more while the last meal carries more
// protein than the limit per meal and more meals are possible; each accepted
// offer splits the same totals again over one meal more, up to eight.
MealPlan splitDayOverMeals(const NutrientGrams& totals, int16_t mealCount, int16_t trainingMeal,
                           int16_t highestProteinPerMeal, bool moreMealsPossible,
                           const OfferOneMealMore& offerOneMealMore);

// How many meal rows the day's stored meal count fills: meals 1 to 3 always,
// meals 4 to 7 while the count reaches them, meal 8 only at exactly eight.
int16_t filledMealRows(std::optional<int16_t> storedMealCount);

// 4 kcal per gram of protein and carbohydrate, 9 per gram of fat.
double mealCalories(double protein, double carbohydrate, double fat);

} // namespace zuv::nutrition
