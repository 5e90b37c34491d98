// The nutrition direction on the day's tables.
//
// Rows are reached by position as everywhere in the suite: the settings row,
// the last rows of "3", "18", "19", "181" and "bound", the first and last
// rows of "21", and the meal rows of "12" from the first one on. Meal
// settings that do not fit never stop the day: a meal count outside 3..8
// leaves the day's row as it stands, and a training meal beyond the meals
// writes the count but no meal, so the sheets still follow.
#include "nutrition_direction.h"

#include "nutrition_meals.h"

#include "platform/basic/conversions.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "trainer/frame/stored_fields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zuv::nutrition {

using basic::Variant;

namespace {

// Field names per meal, meal 1 first. The day's row spells fat of meals 1
// to 4 with a small f; the handheld row spells carbohydrate and fat with
// capitals. Names match without regard to case, but we keep each table's own.
constexpr std::array<const char*, kMostMeals> kCarbohydrate{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"};
constexpr std::array<const char*, kMostMeals> kProtein{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8"};
constexpr std::array<const char*, kMostMeals> kFat{"f1", "f2", "f3", "f4", "F5", "F6", "F7", "F8"};
constexpr std::array<const char*, kMostMeals> kHandheldCarbohydrate{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
constexpr std::array<const char*, kMostMeals> kHandheldFat{"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"};

bool sameValue(const Variant& a, const Variant& b)
{
    const std::optional<int> order = basic::Compare(a, b);
    return order && *order == 0;
}

NutritionLimits readLimits(db::Recordset& bounds)
{
    bounds.moveLast();
    const auto whole = [&](const db::NumberRule& rule) { return static_cast<int16_t>(db::requiredBy(bounds, rule)); };
    return {whole(trainer::stored::kLowestCalories), whole(trainer::stored::kHighestCalories),
            whole(trainer::stored::kMealProtein)};
}

std::optional<IntakeFeedback> readLastFeedback(db::Recordset& feedback)
{
    if (feedback.recordCount() == 0) {
        return std::nullopt;
    }
    feedback.moveLast();
    const auto single = [&](const db::NumberRule& rule) { return basic::CSng(db::requiredBy(feedback, rule)); };
    return IntakeFeedback{single(trainer::stored::kEatenCalories),
                          {single(trainer::stored::eatenShare("Pratio")), single(trainer::stored::eatenShare("Cratio")),
                           single(trainer::stored::eatenShare("Fratio"))}};
}

BodyMeasure readBody(const db::Recordset& condition)
{
    return {basic::CSng(db::requiredBy(condition, trainer::stored::kDayWeight)),
            basic::CSng(db::requiredBy(condition, trainer::stored::kDayWaist))};
}

Profile readProfile(db::Recordset& settings, basic::Date today)
{
    settings.moveLast();
    Profile profile;
    profile.fatRatio = basic::CSng(db::requiredBy(settings, trainer::stored::kProfileFatRatio));
    profile.sex = settings.field("Sex").toString();
    profile.weightUnit = settings.field("WMeasure").toString();
    profile.age = ageInYears(db::requiredDate(settings, "BDate").serial, today.serial);
    profile.activityLevel = db::requiredWhole(settings, "LifeIntensity");
    profile.statedCalories = db::numberBy(settings, trainer::stored::kStatedCalories).value_or(0);
    return profile;
}

// Finds the day's row of "18" or appends one carrying only the date.
void findOrAppendDayRow(db::Recordset& direction, const Variant& directionDate)
{
    bool append = direction.recordCount() == 0;
    if (!append) {
        direction.moveLast();
        append = !sameValue(direction.field("Date"), directionDate);
    }
    if (append) {
        direction.addNew();
        direction.setField("Date", directionDate);
        direction.update();
    }
    direction.moveLast();
}

// Writes the day's meals; the fields of meals above the count keep what the
// row held.
void storeDayRow(db::Recordset& direction, const MealPlan& plan)
{
    direction.moveLast();
    direction.edit();
    direction.setField("Mtime", plan.mealCount);
    for (size_t meal = 0; meal < plan.meals.size(); ++meal) {
        direction.setField(kCarbohydrate[meal], static_cast<double>(plan.meals[meal].carbohydrate));
    }
    for (size_t meal = 0; meal < plan.meals.size(); ++meal) {
        direction.setField(kProtein[meal], static_cast<double>(plan.meals[meal].protein));
    }
    for (size_t meal = 0; meal < plan.meals.size(); ++meal) {
        direction.setField(kFat[meal], static_cast<double>(plan.meals[meal].fat));
    }
    direction.setField("Tcal", static_cast<double>(plan.calories));
    direction.update();
}

// A meal value of the day's row as it is stored, once its rule has let it
// through: a damaged value is named, never summed into the day's calories.
Variant checkedMealValue(const db::Recordset& direction, const char* field)
{
    db::numberBy(direction, trainer::stored::mealGrams(field));
    return direction.field(field);
}

// A pass whose training meal lies outside the day's meals: the row takes
// the meal count, and its calories are those of the meals it already holds
// (none when one of them holds no value).
void storeMealCountOnly(db::Recordset& direction, int16_t mealCount)
{
    direction.moveLast();
    direction.edit();
    direction.setField("Mtime", mealCount);
    Variant carbohydrateAndProtein(int16_t{0});
    Variant fat(int16_t{0});
    for (size_t meal = 0; meal < static_cast<size_t>(mealCount); ++meal) {
        carbohydrateAndProtein = carbohydrateAndProtein + checkedMealValue(direction, kCarbohydrate[meal]) +
                                 checkedMealValue(direction, kProtein[meal]);
        fat = fat + checkedMealValue(direction, kFat[meal]);
    }
    direction.setField("Tcal", Variant(int16_t{4}) * carbohydrateAndProtein + Variant(int16_t{9}) * fat);
    direction.update();
}

// Splits the day into its row, pass by pass: a training meal beyond the
// meals splits nothing, but a last meal that already holds more protein than
// one meal should still offers one meal more, and the next pass may then
// reach the training meal.
void splitIntoDayRow(db::Recordset& direction, const NutrientGrams& grams, const MealSettings& settings,
                     int16_t highestProteinPerMeal, bool moreMealsPossible, const OfferOneMealMore& offerOneMealMore)
{
    int16_t mealCount = settings.mealCount;
    while (!isValidTrainingMeal(settings.trainingMeal, mealCount)) {
        storeMealCountOnly(direction, mealCount);
        const std::optional<double> lastProtein =
            db::numberBy(direction, trainer::stored::mealGrams(kProtein[static_cast<size_t>(mealCount - 1)]));
        if (mealCount == kMostMeals || !moreMealsPossible || !lastProtein || *lastProtein <= highestProteinPerMeal ||
            !offerOneMealMore(static_cast<int16_t>(mealCount + 1))) {
            return;
        }
        ++mealCount;
    }
    storeDayRow(direction, splitDayOverMeals(grams, mealCount, settings.trainingMeal, highestProteinPerMeal,
                                             moreMealsPossible, offerOneMealMore));
}

// Mirrors the stored day's row into the single row of "181".
void copyToHandheld(db::Recordset& direction, db::Recordset& handheld)
{
    if (handheld.recordCount() == 0) {
        handheld.addNew();
        handheld.update();
    }
    direction.moveLast();
    handheld.moveLast();
    handheld.edit();
    handheld.setField("Date", direction.field("Date"));
    for (size_t meal = 0; meal < kMostMeals; ++meal) {
        handheld.setField(kHandheldCarbohydrate[meal], direction.field(kCarbohydrate[meal]));
    }
    for (size_t meal = 0; meal < kMostMeals; ++meal) {
        handheld.setField(kProtein[meal], direction.field(kProtein[meal]));
    }
    for (size_t meal = 0; meal < kMostMeals; ++meal) {
        handheld.setField(kHandheldFat[meal], direction.field(kFat[meal]));
    }
    handheld.setField("Tcal", direction.field("Tcal"));
    handheld.setField("Mtime", direction.field("Mtime"));
    handheld.update();
}

// Stores one meal more a day at once, as the user has just accepted it.
void storeRaisedMealCount(NutritionTables& tables, int16_t raisedMealCount)
{
    tables.settings.moveLast();
    tables.settings.edit();
    tables.settings.setField("MFreq", raisedMealCount);
    tables.settings.update();
    // Marks in the last row of "21" that the meal count was raised.
    tables.muscleSettings.moveLast();
    tables.muscleSettings.edit();
    tables.muscleSettings.setField("Calf", int16_t{0});
    tables.muscleSettings.update();
}

} // namespace

NutritionTables::NutritionTables(db::Database& database)
    : settings(database.openRecordset("27")), condition(database.openRecordset("3")),
      feedback(database.openRecordset("19")), direction(database.openRecordset("18")),
      handheld(database.openRecordset("181")), muscleSettings(database.openRecordset("21")),
      bounds(database.openRecordset("bound")), meals(database.openRecordset("12"))
{}

MealSettings readMealSettings(NutritionTables& tables)
{
    tables.settings.moveLast();
    tables.muscleSettings.moveFirst();
    // Each read by its rule, in the words every program uses for the field:
    // a damaged count is never split as 0 meals or cut from 4.5 to 4. The
    // day goes on without meals of its own, and the user is told which
    // field to set again.
    MealSettings settings;
    const auto read = [&](const db::Recordset& rs, const db::NumberRule& rule) -> std::int16_t {
        try {
            return static_cast<std::int16_t>(db::requiredBy(rs, rule));
        } catch (const db::RefusedValue& refused) {
            if (!settings.damaged)
                settings.damaged = db::damagedValueSentence(rs, rule.field, refused.value(), db::expectedBy(rule));
            return 0;
        }
    };
    settings.mealCount = read(tables.settings, trainer::stored::kMealsADay);
    settings.trainingMeal = read(tables.muscleSettings, trainer::stored::kTrainingMeal);
    return settings;
}

std::optional<std::string> unfitMealSettings(const MealSettings& settings)
{
    if (settings.damaged)
        return damagedMealSetting(*settings.damaged);
    if (!isValidTrainingMeal(settings.trainingMeal, settings.mealCount))
        return trainingMealOutOfRange(settings.trainingMeal, settings.mealCount);
    return std::nullopt;
}

DirectionResult computeNutritionDirection(NutritionTables& tables, const DirectionChoices& choices, MealFlags& flags,
                                          NutritionPrompts& prompts)
{
    const MealSettings meals = readMealSettings(tables);
    flags.moreMealsPossible = trainer::stored::moreMealsPossible(tables.muscleSettings);

    DayInputs in;
    in.goal = choices.goal;
    in.trainingDay = choices.trainingDay;
    in.mealCount = meals.mealCount;
    in.limits = readLimits(tables.bounds);
    in.hasEarlierDirection = tables.direction.recordCount() > 0;
    in.lastFeedback = readLastFeedback(tables.feedback);
    in.profile = readProfile(tables.settings, choices.today);
    tables.condition.moveLast();
    const Variant directionDate = tables.condition.field("Date");
    in.directionDay = readBody(tables.condition);
    if (tables.condition.recordCount() > 1) {
        tables.condition.movePrevious();
        in.dayBefore = readBody(tables.condition);
    }
    const DayTotals totals = computeDayTotals(in);

    findOrAppendDayRow(tables.direction, directionDate);
    // No split fits a meal count outside 3..8: the day's row stays as it is.
    if (isValidMealCount(meals.mealCount)) {
        splitIntoDayRow(tables.direction, totals.grams, meals, in.limits.highestProteinPerMeal, flags.moreMealsPossible,
                        [&](int16_t raisedMealCount) {
                            if (!prompts.askYesNo(moreMealsQuestion(raisedMealCount), kMoreMealsTitle)) {
                                return false;
                            }
                            storeRaisedMealCount(tables, raisedMealCount);
                            flags.mealScheduleRedo = true;
                            return true;
                        });
    }
    copyToHandheld(tables.direction, tables.handheld);

    if (flags.mealScheduleRedo) {
        prompts.showInformation(kSetMealScheduleAgain);
        return DirectionResult::MealScheduleToSetAgain;
    }
    return DirectionResult::Stored;
}

void fillMealRows(NutritionTables& tables)
{
    db::Recordset& direction = tables.direction;
    direction.moveLast();
    const std::optional<double> mealCount = db::numberBy(direction, trainer::stored::kDirectedMeals);
    const auto filled =
        static_cast<size_t>(filledMealRows(mealCount ? std::optional(static_cast<int16_t>(*mealCount)) : std::nullopt));

    // Each row is written once: the day's meals with their calories, the
    // rows above them with no grams and their calories as they were.
    db::Recordset& meals = tables.meals;
    if (meals.recordCount() == 0) {
        return;
    }
    const Variant none(int16_t{0});
    size_t meal = 0;
    for (meals.moveFirst(); !meals.eof(); meals.moveNext(), ++meal) {
        meals.edit();
        if (meal < filled) {
            const Variant protein = direction.field(kProtein[meal]);
            const Variant carbohydrate = direction.field(kCarbohydrate[meal]);
            const Variant fat = direction.field(kFat[meal]);
            meals.setField("Protein", protein);
            meals.setField("Carbo", carbohydrate);
            meals.setField("Fat", fat);
            meals.setField("Tcal", Variant(int16_t{4}) * protein + Variant(int16_t{4}) * carbohydrate +
                                       Variant(int16_t{9}) * fat);
        } else {
            meals.setField("Protein", none);
            meals.setField("Carbo", none);
            meals.setField("Fat", none);
        }
        meals.update();
    }
}

} // namespace zuv::nutrition
