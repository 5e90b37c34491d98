// The nutrition limits of the setup: the lowest and highest daily energy
// and the highest protein per meal (the first row of "bound"), and the
// meals a day (the settings row of "27"). The consistency check allows
// 800 <= lowest < highest <= 6000 kcal and 5 < protein < 100 g.
#pragma once

#include <optional>
#include <string>

namespace zuv::db {
class Database;
}

namespace zuv::setup {

enum class LimitsProblem { None, MaximumEnergy, MinimumEnergy, Protein };

// The first rule broken, in the order the user is told about them.
LimitsProblem CheckNutritionLimits(double minimum, double maximum, double protein);

// How many characters the energy boxes, the protein box and the hidden box
// that carries MealTime take.
inline constexpr int kEnergyBoxLength = 4;
inline constexpr int kProteinBoxLength = 2;
inline constexpr int kMealTimeBoxLength = 1;

struct StoredNutritionLimits {
    std::string minimum, maximum, protein, mealTime; // as the boxes show them
    // None when the stored count is no count the screen offers; the sentence
    // then names it, and the user chooses the count anew.
    std::optional<int> mealsPerDay;
    std::string mealCountProblem;
};

// A stored limit whose number does not fit its box is refused (DbError
// naming it): the box would show it cut, as another limit.
StoredNutritionLimits ReadNutritionLimits(db::Database& db);
// A missing meal count leaves MFreq as it is.
void SaveNutritionLimits(db::Database& db, double minimum, double maximum, double protein, double mealTime,
                         std::optional<int> mealsPerDay);

} // namespace zuv::setup
