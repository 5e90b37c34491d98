// The nutrition limits rows and their check.
#include "trainer/setup/nutrition_limits.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "trainer/setup/meal_schedule.h"
#include "trainer/setup/shown_settings.h"

#include <stdexcept>

namespace zuv::setup {

namespace {

// Opens the whole table and positions it on its first row, or on its last row when last is set. An
// empty table throws std::runtime_error naming the table, so no caller ever reads or edits a
// missing row.
db::Recordset FirstOrLast(db::Database& db, std::string_view table, bool last)
{
    db::Recordset rows = db.openRecordset(table);
    if (rows.recordCount() == 0)
        throw std::runtime_error("Table \"" + std::string(table) + "\" has no row for the nutrition limits.");
    if (last)
        rows.moveLast();
    return rows;
}

} // namespace

// Checks run in a fixed order and the first failure is returned. Minimum 900 with maximum 7000
// gives MaximumEnergy, as does any minimum at or above the maximum. Minimum 700 with maximum 2000
// gives MinimumEnergy. A protein of 5 or 100 lies outside the open range and gives Protein.
LimitsProblem CheckNutritionLimits(double minimum, double maximum, double protein)
{
    if (maximum > 6000 || minimum >= maximum)
        return LimitsProblem::MaximumEnergy;
    if (minimum < 800 || maximum <= minimum)
        return LimitsProblem::MinimumEnergy;
    if (protein <= 5 || protein >= 100)
        return LimitsProblem::Protein;
    return LimitsProblem::None;
}

StoredNutritionLimits ReadNutritionLimits(db::Database& db)
{
    StoredNutritionLimits limits;
    db::Recordset bound = FirstOrLast(db, "bound", false);
    limits.minimum = StoredBoxText(bound, "MiniC", kEnergyBoxLength);
    limits.maximum = StoredBoxText(bound, "maxc", kEnergyBoxLength);
    limits.protein = StoredBoxText(bound, "MaxP", kProteinBoxLength);
    limits.mealTime = StoredBoxText(bound, "MealTime", kMealTimeBoxLength);
    // The meal count sits on the last row of "27", while the limits sit on the first row of
    // "bound".
    db::Recordset settings = FirstOrLast(db, "27", true);
    limits.mealsPerDay = StoredMealCount(settings, limits.mealCountProblem);
    return limits;
}

void SaveNutritionLimits(db::Database& db, double minimum, double maximum, double protein, double mealTime,
                         std::optional<int> mealsPerDay)
{
    db::Recordset bound = FirstOrLast(db, "bound", false);
    bound.edit();
    bound.setField("MiniC", minimum);
    bound.setField("maxc", maximum);
    bound.setField("MaxP", protein);
    bound.setField("MealTime", mealTime);
    bound.update();
    // Without a count, "27" is not opened at all. A given count is written as a 16-bit integer.
    if (mealsPerDay) {
        db::Recordset settings = FirstOrLast(db, "27", true);
        settings.edit();
        settings.setField("MFreq", int16_t(*mealsPerDay));
        settings.update();
    }
}

} // namespace zuv::setup
