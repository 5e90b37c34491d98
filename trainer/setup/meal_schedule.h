// The meal schedule of the setup: the least hours between two meals for a
// number of meals a day, the hours each meal's list offers, where each
// meal's hour is stored in the first row of "21", and when a schedule is
// complete. The end of the setup marks it finished in "sokutei".
#pragma once

#include "platform/basic/variant.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {
class Database;
class Recordset;
} // namespace zuv::db

namespace zuv::setup {

inline constexpr int kMaxMeals = 8;
inline constexpr int kLatestMealHour = 23;

// The stored meals a day ("27".MFreq on the current row) when it holds a
// count the screens offer; none for any other value (never written by the
// system), which no screen shows as another count or stores back unchosen.
// Then `problem` names the row, table and field and what belongs there, in
// the words of every other reader of the field. A value no count field can
// hold at all is refused (DbError) as it is read.
std::optional<int> StoredMealCount(const db::Recordset& settings, std::string& problem);

// 4 hours for three meals, 3 for four or five, 2 for six to eight.
int MealHourGap(int mealsPerDay);

// The hours the list of the first meal holds, and of every later meal
// before anything is picked.
std::vector<int> FirstMealHours();
std::vector<int> LaterMealHours();
// The hours offered after a meal at that hour: from hour + gap to 23; none
// when that is past 23.
std::vector<int> HoursAfter(int pickedHour, int gap);

// The field of the first "21" row holding the hour of meal k (0..7).
std::string_view MealHourField(int k);

// The first choice a schedule still waits for: the hour of a meal (0..7) in
// meal order, then the training meal; none once it is complete.
struct MissingMealChoice {
    enum class Kind { None, MealHour, TrainingMeal };
    Kind kind = Kind::None;
    int meal = 0;
};
MissingMealChoice FirstMissingChoice(int mealsPerDay, const std::array<std::optional<int>, kMaxMeals>& hours,
                                     bool trainingMealChosen);

// Every offered meal has an hour and a training meal is chosen.
bool IsMealScheduleComplete(int mealsPerDay, const std::array<std::optional<int>, kMaxMeals>& hours,
                            bool trainingMealChosen);

// Stores the hour of meal k, the training meal (1..8) and the marker of the
// last row.
void StoreMealHour(db::Database& db, int k, int hour);
void StoreTrainingMeal(db::Database& db, int meal);
void StoreScheduleMarker(db::Database& db);

} // namespace zuv::setup
