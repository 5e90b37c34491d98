// The meal split: the fraction table by meal count and training meal, the
// rounding of each meal's grams and the offer of one meal more a day.
//
// The fractions are the decimal numbers below taken as doubles (0.33, not a
// third); what they leave over goes to no meal. Each meal's grams are
// Int(total x fraction + 0.5) in double precision, so 90 g at 0.35 gives 31.
#include "nutrition_meals.h"

#include <cmath>
#include <stdexcept>

namespace zuv::nutrition {

namespace {

// Only the first `meals` slots get the fraction and the rest stay 0: each(0.25, 4) fills meals 1
// to 4 and leaves meals 5 to 8 at 0.
constexpr std::array<double, kMostMeals> each(double fraction, int16_t meals)
{
    std::array<double, kMostMeals> all{};
    for (int16_t meal = 0; meal < meals; ++meal) {
        all[static_cast<size_t>(meal)] = fraction;
    }
    return all;
}

using Row = std::array<double, kMostMeals>;

// Indexed by [mealCount - 3][trainingMeal - 1].
const std::array<std::array<MealFractions, kMostMeals>, 6>& fractionTable()
{
    // Built once on the first call; cells whose training meal lies beyond their meal count are
    // never set and stay all 0.
    static const std::array<std::array<MealFractions, kMostMeals>, 6> table = [] {
        std::array<std::array<MealFractions, kMostMeals>, 6> t{};
        auto set = [&t](int16_t meals, int16_t training, Row carbohydrate, Row protein, Row fat) {
            // Meal count 5 with training meal 2 lands in cell [2][1].
            t[static_cast<size_t>(meals - kFewestMeals)][static_cast<size_t>(training - 1)] =
                MealFractions{carbohydrate, protein, fat};
        };
        // At three meals only the carbohydrate row changes with the training meal; protein and fat
        // stay the same.
        const Row protein3{0.3, 0.3, 0.4};
        set(3, 1, {0.4, 0.4, 0.2}, protein3, each(0.33, 3));
        set(3, 2, {0.4, 0.4, 0.2}, protein3, each(0.33, 3));
        set(3, 3, {0.4, 0.3, 0.3}, protein3, each(0.33, 3));

        set(4, 1, {0.35, 0.25, 0.25, 0.15}, {0.3, 0.2, 0.2, 0.3}, each(0.25, 4));
        set(4, 2, {0.25, 0.35, 0.25, 0.15}, {0.2, 0.3, 0.2, 0.3}, each(0.25, 4));
        set(4, 3, {0.25, 0.25, 0.35, 0.15}, {0.2, 0.2, 0.3, 0.3}, each(0.25, 4));
        set(4, 4, {0.3, 0.2, 0.2, 0.3}, {0.2, 0.2, 0.3, 0.3}, each(0.25, 4));

        set(5, 1, {0.3, 0.2, 0.2, 0.2, 0.1}, each(0.2, 5), each(0.2, 5));
        set(5, 2, {0.2, 0.3, 0.2, 0.2, 0.1}, each(0.2, 5), each(0.2, 5));
        set(5, 3, {0.2, 0.2, 0.3, 0.2, 0.1}, each(0.2, 5), each(0.2, 5));
        set(5, 4, {0.2, 0.2, 0.2, 0.3, 0.1}, each(0.2, 5), each(0.2, 5));
        set(5, 5, each(0.2, 5), each(0.2, 5), each(0.2, 5));

        for (int16_t training = 1; training <= 4; ++training) {
            set(6, training, {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}, each(0.16, 6), each(0.16, 6));
        }
        set(6, 5, {0.2, 0.2, 0.1, 0.2, 0.2, 0.1}, each(0.16, 6), each(0.16, 6));
        set(6, 6, {0.2, 0.1, 0.2, 0.1, 0.2, 0.2}, each(0.16, 6), each(0.16, 6));

        for (int16_t training = 1; training <= 3; ++training) {
            set(7, training, {0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1}, each(0.14, 7), each(0.14, 7));
        }
        // From the fourth meal on, meals 1 and 3 and the training meal take 0.2.
        for (int16_t training = 4; training <= 7; ++training) {
            Row carbohydrate = each(0.1, 7);
            // Starting at 4 keeps the training slot off slots 0 and 2, so three slots of 0.2 and
            // four of 0.1 sum to 1.0.
            carbohydrate[0] = carbohydrate[2] = carbohydrate[static_cast<size_t>(training - 1)] = 0.2;
            set(7, training, carbohydrate, each(0.14, 7), each(0.14, 7));
        }

        // Meal 1 and the training meal take 0.2; meals 1 and 2 when training
        // comes before the first or second meal.
        for (int16_t training = 1; training <= 8; ++training) {
            Row carbohydrate = each(0.1, 8);
            carbohydrate[0] = 0.2;
            // Training 5 sets slots 0 and 4; training 1 or 2 sets slots 0 and 1; either way two
            // slots of 0.2 and six of 0.1 sum to 1.0.
            carbohydrate[training <= 2 ? 1 : static_cast<size_t>(training - 1)] = 0.2;
            set(8, training, carbohydrate, each(0.125, 8), each(0.125, 8));
        }
        return t;
    }();
    return table;
}

int16_t mealGrams(int16_t total, double fraction)
{
    // Rounds half up: 150 g at 0.25 is 37.5, plus 0.5 gives 38.
    return static_cast<int16_t>(std::floor(total * fraction + 0.5));
}

} // namespace

bool isValidMealCount(int16_t mealCount)
{
    return mealCount >= kFewestMeals && mealCount <= kMostMeals;
}

bool isValidTrainingMeal(int16_t trainingMeal, int16_t mealCount)
{
    return trainingMeal >= 1 && trainingMeal <= mealCount;
}

const MealFractions& mealFractions(int16_t mealCount, int16_t trainingMeal)
{
    // Settings outside the table throw std::out_of_range, which also leaves splitMeals and
    // splitDayOverMeals by exception, so both settings are tested first.
    if (!isValidMealCount(mealCount) || !isValidTrainingMeal(trainingMeal, mealCount)) {
        throw std::out_of_range("no meal fractions for this meal count and training meal");
    }
    return fractionTable()[static_cast<size_t>(mealCount - kFewestMeals)][static_cast<size_t>(trainingMeal - 1)];
}

MealPlan splitMeals(const NutrientGrams& totals, int16_t mealCount, int16_t trainingMeal)
{
    const MealFractions& fractions = mealFractions(mealCount, trainingMeal);
    MealPlan plan;
    plan.mealCount = mealCount;
    for (size_t meal = 0; meal < static_cast<size_t>(mealCount); ++meal) {
        MealGrams grams{mealGrams(totals.carbohydrate, fractions.carbohydrate[meal]),
                        mealGrams(totals.protein, fractions.protein[meal]), mealGrams(totals.fat, fractions.fat[meal])};
        // Calories come from the rounded grams in integer arithmetic, so they can differ from the
        // day's totals: 38 g carbohydrate, 30 g protein and 10 g fat give 4 x 68 + 9 x 10 = 362.
        plan.calories += 4 * (grams.carbohydrate + grams.protein) + 9 * grams.fat;
        plan.meals.push_back(grams);
    }
    return plan;
}

MealPlan splitDayOverMeals(const NutrientGrams& totals, int16_t mealCount, int16_t trainingMeal,
                           int16_t highestProteinPerMeal, bool moreMealsPossible,
                           const OfferOneMealMore& offerOneMealMore)
{
    MealPlan plan = splitMeals(totals, mealCount, trainingMeal);
    // The count is tested before the callback, so nobody is asked past eight meals or while the
    // last meal's protein fits. Example: 200 g protein over four meals puts 60 g in meal 4; with a
    // limit of 50 the user is offered five, where the last meal holds 40 g and the loop ends.
    while (plan.mealCount < kMostMeals && moreMealsPossible && plan.meals.back().protein > highestProteinPerMeal &&
           offerOneMealMore(static_cast<int16_t>(plan.mealCount + 1))) {
        // The training meal stays valid because the count only grows; a declined offer keeps the
        // current plan.
        plan = splitMeals(totals, static_cast<int16_t>(plan.mealCount + 1), trainingMeal);
    }
    return plan;
}

int16_t filledMealRows(std::optional<int16_t> storedMealCount)
{
    int16_t rows = 3;
    if (!storedMealCount) {
        return rows;
    }
    // A count of 5 raises the rows to 4 then 5; a count of 9 stops at 7, because meal 8 needs
    // exactly eight below; counts under 4 leave 3.
    for (int16_t meal = 4; meal <= 7; ++meal) {
        if (*storedMealCount >= meal) {
            rows = meal;
        }
    }
    if (*storedMealCount == kMostMeals) {
        rows = kMostMeals;
    }
    return rows;
}

double mealCalories(double protein, double carbohydrate, double fat)
{
    // Works in doubles, unlike the integer calorie sum in splitMeals.
    return 4 * protein + 4 * carbohydrate + 9 * fat;
}

} // namespace zuv::nutrition
