// The day's meals as the nutrition sheets and the nutrition feedback read
// them: the meal fields of "18" and "19", the grams of each meal, the day's
// calories and nutrient shares, and when an entered total is far enough from
// the direction's to ask.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zuv::db {
class Database;
class Recordset;
} // namespace zuv::db

namespace zuv::sheets {

inline constexpr int kMealCount = 8;

// The fields of meal 1..8 in "18" and "19": fat is spelled with a small "f"
// for meals 1 to 4 and a capital "F" for meals 5 to 8.
struct MealFieldNames {
    std::string protein;
    std::string carbo;
    std::string fat;
};
MealFieldNames MealFields(int meal);

struct MealGrams {
    double protein = 0;
    double carbo = 0;
    double fat = 0;
};
using DayMeals = std::array<MealGrams, kMealCount>;

// The meals of the row a recordset of "18" stands on, each value within the
// direction's range for a meal's grams; any other value, nothing included,
// is refused (DbError naming its row, table and field).
DayMeals MealsOfRow(const db::Recordset& row);

// The meals of the row a recordset of "19" stands on. A meal field holding
// nothing, a text or a figure beyond 16 bits is refused.
DayMeals EatenMealsOfRow(const db::Recordset& row);

// The meals of the last row of "18"; all zero when the table is empty.
DayMeals LastDirectionMeals(db::Database& db);

// The day's calories and the shares of protein, carbohydrate and fat.
struct NutritionTotals {
    double carbo = 0;
    double protein = 0;
    double fat = 0;
    double tcal = 0; // 4 C + 4 P + 9 F
    double pratio = 0.3;
    double cratio = 0.3;
    double fratio = 0.2;
};
NutritionTotals TotalsOf(const DayMeals& meals);

// The most calories "19".Tcal can hold.
inline constexpr double kMostStoredCalories = 32767;

// The entered total differs from the direction's by more than 30 %. A
// direction without calories gives nothing to compare with.
bool DifferenceNeedsConfirmation(double enteredTcal, double directionTcal);

// The grams an entry box gives: the number its text starts with, 0 for none.
double EntryGrams(std::string_view text);

} // namespace zuv::sheets
