// The rules of the printed sheets and of the nutrition feedback, as plain
// functions: which rows of the work list a page shows, the page button's
// captions, the meal fields of the nutrition tables, the day's calories and
// nutrient shares, the food list's period, and the gym sheet's prescription
// with its copy into the handheld's work list. The screens only show what
// these give them, so the re-print tool can use them as well.
#pragma once

#include "platform/basic/dates.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::db {
class Database;
}
namespace zuv::training {
class PrescriptionNotices;
}

namespace zuv::sheets {

// --- Pages of a training sheet ------------------------------------------------

inline constexpr int kFramesPerPage = 4;

// The rows of the work list (0 is its first row) that frames 0..3 show on
// page 1 or 2; rows from the ninth on are on no page.
std::array<std::optional<int>, kFramesPerPage> PageRows(int rowCount, int page);

// A second page exists only for more than four rows.
constexpr bool HasSecondPage(int rowCount) { return rowCount > kFramesPerPage; }

// The page button's captions: page 1 shown, page 2 shown, a one-page sheet.
struct PageCaptions {
    std::string_view next;
    std::string_view previous;
    std::string_view single;
};
inline constexpr PageCaptions kGymPageCaptions{"Next page", "Prev. page", "no next"};
inline constexpr PageCaptions kFloorlyPageCaptions{"Next Page", "Prev. Page", "NON"};

// The page a click on the page button shows, by its caption; nothing for
// the one-page caption.
std::optional<int> PageAfterClick(std::string_view caption, const PageCaptions& captions);

// --- Meals ----------------------------------------------------------------------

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

// --- Nutrition feedback ------------------------------------------------------------

enum class FeedbackOutcome {
    Stored,             // the day's row of "19" holds the entries
    StoredDirection,    // the entries differed too much; the direction's grams were stored
    NoDirection,        // "18" has no row to report on: nothing stored
    TotalTooLarge,      // the entries' calories exceed what "19" holds: nothing stored
};

// Stores the entries as the feedback row of the last direction day ("19",
// dated as the last "18" row; rewritten when it exists): grams, Tcal, the
// shares and Npercent 1. `acceptDifference` is asked only when the entered
// total differs from the direction's by more than 30 %; No stores the
// direction's grams instead.
FeedbackOutcome StoreNutritionFeedback(db::Database& db, const DayMeals& entered,
                                       const std::function<bool()>& acceptDifference);

// The feedback row of the last direction day, when "19" has one.
std::optional<DayMeals> StoredFeedbackMeals(db::Database& db);

// --- Nutrition screens' load ----------------------------------------------------------

// Marks the first-run setup finished on the last row of "sokutei" (the
// nutrition screens do so at every load, in the day's working copy).
void MarkSetupFinished(db::Database& db);

// The first row of the work list says "NoTrain": a day without training,
// whose nutrition screens have no way back to a training screen.
bool FirstWorkRowIsNoTrain(db::Database& db);

// --- Food list -------------------------------------------------------------------------

// The food list's filter for period option 0..3 ("week", "month", "year",
// "all past"): foods taken after today less 8, 32, 366 or 5000 days.
// Nothing for option 4 ("Don't print").
std::optional<std::string> FoodListCriteria(basic::Date today, int option);

// --- Gym sheet ---------------------------------------------------------------------------

// The gym sheet's prescription: every set of the work list "11" from its
// weight step alone (the apparatus's base weight is not counted on the
// sheet), then the sets and rests copied row for row into the handheld's
// work list "111". Returns false when "111" has fewer rows than were
// prescribed; the rows it has are copied.
bool PrescribeGymSheet(db::Database& db, training::PrescriptionNotices& notices);

} // namespace zuv::sheets
