// The day's calories and nutrient shares of the nutrition direction.
//
// Everything here is plain arithmetic over values the table layer has read:
// the start calories (last intake, or base calories from the profile), the
// share limits, the weight and waist trend with the diet goal, the nutrition
// limits and the day's gram totals. The number types are those the stored
// figures depend on: calories and shares are single-precision floats, grams
// and limits 16-bit integers, and every mixed operation is done in double
// precision and stored back in the target's type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zuv::nutrition {

// The diet goal of the analysis screen, by the index of its option.
enum class DietGoal : int16_t {
    GainWeight = 0,       // "priority to gaining weight"
    MuscleAndLoseFat = 1, // "gain muscle and lose fat (Slower, but recommended)"
    LoseWeight = 2,       // "priority to losing weight"
};

// Fractions of the day's calories.
struct NutrientShares {
    float protein = 0;
    float carbohydrate = 0;
    float fat = 0;
};

// The single row of "bound".
struct NutritionLimits {
    int16_t lowestCalories = 0;        // MiniC
    int16_t highestCalories = 0;       // maxc
    int16_t highestProteinPerMeal = 0; // MaxP, grams
};

// The last nutrition feedback: what was eaten and how it was shared.
struct IntakeFeedback {
    float calories = 0;
    NutrientShares shares;
};

// What the settings row tells about the user's body and habits.
struct Profile {
    float fatRatio = 0;        // body-fat percent, 0 when not known
    std::string sex;           // "Male" or anything else
    std::string weightUnit;    // "ounce" means pounds, anything else kilograms
    int16_t age = 0;           // whole years
    int16_t activityLevel = 0; // 1 sedentary, 2 active, other values the third column
    double statedCalories = 0; // usual daily intake, used only above 999
};

// Weight (user's unit) and waist of one intake day.
struct BodyMeasure {
    float weight = 0;
    float waist = 0;
};

enum class WaistTrend { NoEarlierDay, Up, Stay, Down };
enum class WeightTrend { NoEarlierDay, Up, Stay, Down };
enum class WeightLossSize { NotALoss, Large, Small };

struct BodyTrend {
    WaistTrend waist = WaistTrend::NoEarlierDay;
    WeightTrend weight = WeightTrend::NoEarlierDay;
    WeightLossSize lossSize = WeightLossSize::NotALoss;
};

// Everything the day's calculation starts from.
struct DayInputs {
    DietGoal goal = DietGoal::GainWeight;
    bool trainingDay = false;
    int16_t mealCount = 0;
    NutritionLimits limits;
    bool hasEarlierDirection = false;           // "18" holds a row
    std::optional<IntakeFeedback> lastFeedback; // last row of "19", if any
    Profile profile;
    BodyMeasure directionDay;             // last row of "3"
    std::optional<BodyMeasure> dayBefore; // the row before it, if any
};

// Whole grams of the three nutrients.
struct NutrientGrams {
    int16_t protein = 0;
    int16_t carbohydrate = 0;
    int16_t fat = 0;
};

struct DayTotals {
    float calories = 0;
    NutrientShares shares;
    NutrientGrams grams;
    BodyTrend trend;
};

// Whole years between birth and today, both as day numbers.
int16_t ageInYears(int32_t birthDay, int32_t today);

// Lean body mass in kilograms; pounds are turned into kilograms here.
float leanBodyMass(float weight, float fatRatio, const std::string& sex, const std::string& weightUnit);

// Base calories from sex, age, activity and lean mass, or the stated intake
// when the user gave one above 999 kcal.
float computeBaseCalories(int16_t age, const std::string& sex, int16_t activityLevel, float leanBodyMassKg,
                          double statedCalories);

// Trend of waist and weight between the direction day and the day before.
// The size of a weight loss is judged in kilograms against the day's calories.
BodyTrend classifyBodyTrend(const BodyMeasure& directionDay, const std::optional<BodyMeasure>& dayBefore,
                            int16_t wholeCalories, const std::string& weightUnit);

// Holds each share within its limits, one fixed pass of six checks.
void clampNutrientShares(NutrientShares& shares);

// Adapts calories and shares to the trend and the goal on a training day.
void applyTrainingTrend(float& calories, NutrientShares& shares, const BodyTrend& trend, DietGoal goal);

// The whole calculation: start value, limits, trend and goal, caps, grams.
DayTotals computeDayTotals(const DayInputs& in);

} // namespace zuv::nutrition
