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

// How many characters the energy boxes and the protein box take.
inline constexpr int kEnergyBoxLength = 4;
inline constexpr int kProteinBoxLength = 2;

struct StoredNutritionLimits {
    std::string minimum, maximum, protein, mealTime; // as the boxes show them
    // As the meal schedule lays the day out: a stored count outside 3..8 as
    // the nearest of them, so storing the limits also mends such a count.
    int mealsPerDay = 3;
};

// A stored limit whose number does not fit its box is refused (DbError
// naming it): the box would show it cut, as another limit.
StoredNutritionLimits ReadNutritionLimits(db::Database& db);
// A missing meal count leaves MFreq as it is.
void SaveNutritionLimits(db::Database& db, double minimum, double maximum, double protein, double mealTime,
                         std::optional<int> mealsPerDay);

} // namespace zuv::setup
