// The nutrition feedback of the last direction day: storing the entered
// meals as the day's row of "19", reading it back, and whether the day is
// one without training.
#pragma once

#include "trainer/sheets/day_meals.h"

#include <functional>
#include <optional>

namespace zuv::db {
class Database;
}

namespace zuv::sheets {

enum class FeedbackOutcome {
    Stored,          // the day's row of "19" holds the entries
    StoredDirection, // the entries differed too much; the direction's grams were stored
    NoDirection,     // "18" has no row to report on: nothing stored
    TotalTooLarge,   // the entries' calories exceed what "19" holds: nothing stored
};

// Stores the entries as the feedback row of the last direction day ("19",
// dated as the last "18" row; rewritten when it exists): grams, Tcal, the
// shares and Npercent 1. `acceptDifference` is asked only when the entered
// total differs from the direction's by more than 30 %; No stores the
// direction's grams instead. A last "18" date no day can have is refused
// (DbError naming it), as the row would be dated by it.
FeedbackOutcome StoreNutritionFeedback(db::Database& db, const DayMeals& entered,
                                       const std::function<bool()>& acceptDifference);

// The feedback row of the last direction day, when "19" has one.
std::optional<DayMeals> StoredFeedbackMeals(db::Database& db);

// The first row of the work list says "NoTrain": a day without training,
// whose nutrition screens have no way back to a training screen.
bool FirstWorkRowIsNoTrain(db::Database& db);

} // namespace zuv::sheets
