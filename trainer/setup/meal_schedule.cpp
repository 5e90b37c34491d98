// The meal schedule rules and its rows.
#include "trainer/setup/meal_schedule.h"

#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/stored_fields.h"

#include <algorithm>
#include <stdexcept>

namespace zuv::setup {

namespace {

// The field of each meal's hour, in meal order, one for each of kMaxMeals meals.
constexpr std::string_view kMealHourFields[kMaxMeals] = {"Neck", "Traps", "DeltF",    "DeltR",
                                                         "Lat",  "Backs", "Erectors", "Pecs"};

std::vector<int> HourRange(int from, int to)
{
    std::vector<int> hours;
    for (int h = from; h <= to; ++h)
        hours.push_back(h);
    return hours;
}

void EditRow(db::Database& db, std::string_view table, bool last, std::string_view field, const basic::Variant& value)
{
    // Throws when the table has no row. Otherwise `last` selects the final row and anything else
    // the first row.
    db::Recordset rows = db.openRecordset(table);
    if (rows.recordCount() == 0)
        throw std::runtime_error("Table \"" + std::string(table) + "\" has no row to store the meal schedule in.");
    if (last)
        rows.moveLast();
    else
        rows.moveFirst();
    rows.edit();
    rows.setField(field, value);
    rows.update();
}

} // namespace

std::optional<int> StoredMealCount(const db::Recordset& settings, std::string& problem)
{
    const db::NumberRule& rule = trainer::stored::kMealsADay;
    // Read before the try, so the sentence can quote the very value the rule refused.
    const basic::Variant stored = settings.field(rule.field);
    try {
        return int(db::requiredBy(settings, rule));
    } catch (const db::DbError&) {
        problem = db::damagedValueSentence(settings, rule.field, stored, db::expectedBy(rule));
        return std::nullopt;
    }
}

// Example: six meals fall past both limits and get 2; a count of 0 or below gets 4.
int MealHourGap(int mealsPerDay)
{
    if (mealsPerDay <= 3)
        return 4;
    if (mealsPerDay <= 5)
        return 3;
    return 2;
}

std::vector<int> FirstMealHours()
{
    return HourRange(3, 11);
}
std::vector<int> LaterMealHours()
{
    return HourRange(5, kLatestMealHour);
}
// Example: a meal at 21 with a gap of 3 offers hours from 24 to 23, which gives an empty list.
std::vector<int> HoursAfter(int pickedHour, int gap)
{
    return HourRange(pickedHour + gap, kLatestMealHour);
}

std::string_view MealHourField(int k)
{
    // Clamped, so k = -1 gives the first field and k = 9 gives the last.
    return kMealHourFields[std::clamp(k, 0, kMaxMeals - 1)];
}

MissingMealChoice FirstMissingChoice(int mealsPerDay, const std::array<std::optional<int>, kMaxMeals>& hours,
                                     bool trainingMealChosen)
{
    // Capped at kMaxMeals, so a larger count never reads past the array. A count of 0 or less
    // checks no meal hour, only the training meal.
    for (int k = 0; k < std::min(mealsPerDay, kMaxMeals); ++k) {
        if (!hours[std::size_t(k)])
            return {MissingMealChoice::Kind::MealHour, k};
    }
    if (!trainingMealChosen)
        return {MissingMealChoice::Kind::TrainingMeal};
    return {};
}

bool IsMealScheduleComplete(int mealsPerDay, const std::array<std::optional<int>, kMaxMeals>& hours,
                            bool trainingMealChosen)
{
    // The count is checked here as well, so 2 or 9 meals is never complete, even when
    // FirstMissingChoice finds nothing missing.
    return mealsPerDay >= 3 && mealsPerDay <= kMaxMeals &&
           FirstMissingChoice(mealsPerDay, hours, trainingMealChosen).kind == MissingMealChoice::Kind::None;
}

void StoreMealHour(db::Database& db, int k, int hour)
{
    EditRow(db, "21", false, MealHourField(k), double(hour));
}
void StoreTrainingMeal(db::Database& db, int meal)
{
    EditRow(db, "21", false, "FCalf", double(meal));
}
void StoreScheduleMarker(db::Database& db)
{
    // Unlike the hours and the training meal, which go to the first row, the marker goes to the
    // last row of "21".
    EditRow(db, "21", true, "Calf", 19.0);
}

} // namespace zuv::setup
