// The launcher's reads and writes of the one settings row (table "27" of the
// persistent database): whether a profile has been entered, the units the
// unit screen chose, and the route word that tells the main program which
// route to take at its next start.
#pragma once

#include "platform/db/database.h"

#include <string_view>

namespace zuv::launcher {

// The name the shipped row carries until a profile has been stored.
inline constexpr std::string_view kNoProfileName = "Your Name";

// The route words the menu leaves for the next program.
inline constexpr std::string_view kTrainingRoute = "GoTR";
inline constexpr std::string_view kNutritionRoute = "GoNU";

// True when the last row's name is still the shipped "Your Name".
bool isNewUser(db::Database& database);

// Metric choices of the unit screen; each unchosen one stores the imperial
// word ("inch", "ounce", "f").
struct UnitChoice {
  bool centimetres = false;
  bool kilograms = false;
  bool celsius = false;
};
void storeUnits(db::Database& database, const UnitChoice& units);

// Sets the first row's route word ("" clears it).
void storeRouteWord(db::Database& database, std::string_view word);

}  // namespace zuv::launcher
