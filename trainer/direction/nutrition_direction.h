// The nutrition direction on the day's tables: reads the settings, limits,
// intake and feedback rows, works out the day's calories and meals, stores
// the day's nutrition row and its handheld copy, and lays the meals out on
// the meal rows.
//
// The analysis screen opens the tables once when it loads (NutritionTables)
// and calls computeNutritionDirection on every direction day, then
// fillMealRows unless the meal schedule has to be set again or no direction
// was made.
#pragma once

#include "nutrition_calories.h"
#include "nutrition_prompts.h"

#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <optional>
#include <string>

namespace zuv::nutrition {

// The tables the nutrition direction works on, open from the analysis
// screen's load to its unload.
struct NutritionTables {
    explicit NutritionTables(db::Database& database);

    db::Recordset settings;       // "27", the settings row
    db::Recordset condition;      // "3", one row per intake day
    db::Recordset feedback;       // "19", what was eaten
    db::Recordset direction;      // "18", one row per direction day
    db::Recordset handheld;       // "181", the direction for the handheld
    db::Recordset muscleSettings; // "21", meal schedule in its first row
    db::Recordset bounds;         // "bound", the nutrition limits
    db::Recordset meals;          // "12", one row per meal
};

// What the analysis screen hands over for one run.
struct DirectionChoices {
    DietGoal goal = DietGoal::GainWeight;
    bool trainingDay = false;
    basic::Date today;
};

// The main program's run-wide meal flags. moreMealsPossible is set again by
// every run (the screen shows it in its more-meals option); mealScheduleRedo
// is set when the user takes one meal more and is cleared only by the
// meal-schedule screen.
struct MealFlags {
    bool moreMealsPossible = false;
    bool mealScheduleRedo = false;
};

enum class DirectionResult {
    Stored,                 // the day's direction is stored; fill the meal rows
    MealScheduleToSetAgain, // stored with more meals; open the meal-schedule screen
};

// The meal settings the split follows: meals a day ("27") and the meal
// before which the user trains (first row of "21"), each read by its rule.
// A stored value its rule refuses counts as 0, so the split lays out no
// meals, and `damaged` names it by row, table and field.
struct MealSettings {
    int16_t mealCount = 0;
    int16_t trainingMeal = 0;
    std::optional<std::string> damaged;
};
MealSettings readMealSettings(NutritionTables& tables);

// What the user should hear about meal settings the split cannot follow:
// which one is wrong and where it is set; nothing when they fit.
std::optional<std::string> unfitMealSettings(const MealSettings& settings);

// Makes the day's nutrition direction for the direction date (the date of
// the last intake row): finds or appends the day's row of "18", stores the
// split meals and the handheld copy in "181". May offer one meal more a day;
// an accepted offer is stored at once in the settings row and the meal
// schedule has to be set again. Meal settings that do not fit still store
// the day: meals a day outside 3..8 leave the day's row as it stands, and a
// training meal beyond the meals writes the meal count and no meal.
DirectionResult computeNutritionDirection(NutritionTables& tables, const DirectionChoices& choices, MealFlags& flags,
                                          NutritionPrompts& prompts);

// Copies the meals of the last nutrition row onto the meal rows, each with
// its calories; rows above the day's meal count get no grams.
void fillMealRows(NutritionTables& tables);

} // namespace zuv::nutrition
