// The day's meals; see day_meals.h.
#include "trainer/sheets/day_meals.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "trainer/frame/stored_fields.h"

#include <cmath>

namespace zuv::sheets {

namespace {

// A direction's meal value within the range the direction keeps for it: a
// negative or oversized figure is named, never shown, copied or counted.
// The direction writes every meal field of its day's row (0 beyond the
// day's meals), so one that holds nothing is named as well.
double directedGrams(const db::Recordset& row, std::string_view field)
{
    return db::requiredBy(row, trainer::stored::mealGrams(field));
}

// The feedback rows are written whole, every meal field a figure of whole
// grams within 16 bits (a meal not eaten holds 0): nothing stored, or a
// figure beyond them, is damage, never a meal of 0 g or of 1e308 g.
double eatenGrams(const db::Recordset& row, std::string_view field)
{
    return db::requiredNumberWithin(row, field, -32768, 32767);
}

DayMeals mealsOfRow(const db::Recordset& row, double (*grams)(const db::Recordset&, std::string_view))
{
    DayMeals meals;
    for (int meal = 1; meal <= kMealCount; ++meal) {
        const MealFieldNames f = MealFields(meal);
        MealGrams& m = meals[std::size_t(meal - 1)];
        m.protein = grams(row, f.protein);
        m.carbo = grams(row, f.carbo);
        m.fat = grams(row, f.fat);
    }
    return meals;
}

} // namespace

DayMeals MealsOfRow(const db::Recordset& row)
{
    return mealsOfRow(row, directedGrams);
}

DayMeals EatenMealsOfRow(const db::Recordset& row)
{
    return mealsOfRow(row, eatenGrams);
}

MealFieldNames MealFields(int meal)
{
    const std::string n = std::to_string(meal);
    return {"P" + n, "c" + n, (meal <= 4 ? "f" : "F") + n};
}

DayMeals LastDirectionMeals(db::Database& db)
{
    db::Recordset direction = db.openRecordset("18");
    if (direction.recordCount() == 0)
        return {};
    direction.moveLast();
    return MealsOfRow(direction);
}

NutritionTotals TotalsOf(const DayMeals& meals)
{
    NutritionTotals t;
    t.carbo = t.protein = t.fat = 0;
    for (const MealGrams& m : meals) {
        t.carbo += m.carbo;
        t.protein += m.protein;
        t.fat += m.fat;
    }
    t.tcal = 4 * t.carbo + 4 * t.protein + 9 * t.fat;
    if (t.tcal != 0) {
        t.pratio = 4 * t.protein / t.tcal;
        t.cratio = 4 * t.carbo / t.tcal;
        t.fratio = 9 * t.fat / t.tcal;
    }
    return t;
}

bool DifferenceNeedsConfirmation(double enteredTcal, double directionTcal)
{
    if (directionTcal == 0)
        return false;
    return std::fabs(enteredTcal - directionTcal) / directionTcal > 0.3;
}

double EntryGrams(std::string_view text)
{
    return basic::Val(text);
}

} // namespace zuv::sheets
