// The food list of the nutrition sheet: the file ml.mdb of the installation
// folder, which no program of the suite writes, as the sheet finds it, and
// the period its printed list covers.
#pragma once

#include "platform/basic/dates.h"
#include "platform/db/database.h"
#include "trainer/frame/run_state.h"

#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace zuv::sheets {

inline constexpr const char* kFoodListFile = "ml.mdb";
// The stored query of the food list, and the fields the sheet shows of it in
// the grid's column order.
inline constexpr const char* kFoodListQuery = "MListQ";
inline constexpr std::array<const char*, 5> kFoodListColumns = {"Name", "Unit", "Protein", "Carbo", "Fat"};

// The food list's filter for period option 0..3 ("week", "month", "year",
// "all past"): foods taken after today less 8, 32, 366 or 5000 days.
// Nothing for option 4 ("Don't print").
std::optional<std::string> FoodListCriteria(basic::Date today, int option);

// The food list as the sheet found it: open, with its list readable, or
// what the user is told instead. A food list that is missing, empty,
// unreadable or damaged keeps only the list off the sheet; the day goes on,
// and so does the re-print tool: each message says what goes on where the
// sheet is shown (`seat`).
struct FoodList {
    std::optional<db::Database> database;
    std::string problem; // names the food list and how to get it back; empty when it opened
};

// Opens the food list of the folder and reads its list once.
FoodList OpenFoodList(const std::filesystem::path& folder, trainer::SheetSeat seat);

// Whether a failure to read the food list is another program holding it,
// which passes once that program lets go; anything else is damage.
bool FoodListIsHeld(const std::exception& failure);

// What the user is told when the food list of the folder cannot be read:
// that another program holds it, that this user may not read it, that it
// is damaged and how to get it back, or another cause; only damage is
// called damage, and only damage is told to move the file aside. The
// failure's own words follow (of damage, its first finding).
std::string FoodListFailureMessage(const std::filesystem::path& folder, const std::exception& failure,
                                   trainer::SheetSeat seat);

} // namespace zuv::sheets
