// The day's calories and nutrient shares: start value, share limits, trend
// and goal, nutrition limits and gram totals.
//
// Every step keeps the stored types on purpose: a share or the calories are
// rounded to single precision after each assignment, and grams are formed as
// Int(x + 0.5) in double precision. The users' past directions were made that
// way, so a change of precision would move today's figures by a gram.
#include "nutrition_calories.h"

#include "trainer/common/training_words.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zuv::nutrition {

namespace {

constexpr double kKcalPerGramProteinOrCarbohydrate = 4;
constexpr double kKcalPerGramFat = 9;

// The shares every direction starts from while nothing better is known.
constexpr NutrientShares kDefaultShares{0.2F, 0.6F, 0.2F};

bool isMale(const std::string& sex)
{
    return sex == "Male";
}
bool weighsInPounds(const std::string& weightUnit)
{
    return weightUnit == "ounce";
}

// Stores a double-precision result in a share or the calories.
float single(double value)
{
    return static_cast<float>(value);
}

// Int(x + 0.5): the nearest whole gram, halves rounded up.
int16_t wholeGrams(double grams)
{
    return static_cast<int16_t>(std::floor(grams + 0.5));
}

// How a training day's trend moves the shares.
enum class ShareShift {
    None,
    MoreProtein,           // P + 0.02, C - 0.02
    LessProtein,           // P - 0.02, C + 0.02
    MoreProteinAndCarbo,   // P + 0.02, C + 0.01
    MoreProteinUnlessHigh, // MoreProtein while P <= 0.6, else LessProtein
};

struct TrendRule {
    WaistTrend waist;
    WeightTrend weight;
    WeightLossSize size;                // NotALoss: the rule holds for either size
    std::array<double, 3> factorByGoal; // 1 leaves the calories exactly as they are
    ShareShift shift;
};

constexpr std::array<TrendRule, 11> kTrendRules{{
    {WaistTrend::Down, WeightTrend::Up, WeightLossSize::NotALoss, {1, 1, 0.9}, ShareShift::None},
    {WaistTrend::Down, WeightTrend::Stay, WeightLossSize::NotALoss, {1.1, 1, 0.9}, ShareShift::None},
    {WaistTrend::Down, WeightTrend::Down, WeightLossSize::Large, {1.2, 1.1, 1.05}, ShareShift::None},
    {WaistTrend::Down, WeightTrend::Down, WeightLossSize::Small, {1.05, 1.1, 1}, ShareShift::None},
    {WaistTrend::Stay, WeightTrend::Up, WeightLossSize::NotALoss, {1, 1, 0.9}, ShareShift::None},
    {WaistTrend::Stay, WeightTrend::Stay, WeightLossSize::NotALoss, {1, 1, 0.9}, ShareShift::MoreProtein},
    {WaistTrend::Stay, WeightTrend::Down, WeightLossSize::Large, {1.2, 1.1, 1}, ShareShift::LessProtein},
    {WaistTrend::Stay, WeightTrend::Down, WeightLossSize::Small, {1, 1, 1}, ShareShift::MoreProteinAndCarbo},
    {WaistTrend::Up, WeightTrend::Up, WeightLossSize::NotALoss, {0.9, 0.9, 0.9}, ShareShift::None},
    {WaistTrend::Up, WeightTrend::Stay, WeightLossSize::NotALoss, {0.9, 0.9, 0.9}, ShareShift::MoreProtein},
    {WaistTrend::Up, WeightTrend::Down, WeightLossSize::NotALoss, {1, 1, 1}, ShareShift::MoreProteinUnlessHigh},
}};

const TrendRule* findTrendRule(const BodyTrend& trend)
{
    for (const TrendRule& rule : kTrendRules) {
        if (rule.waist == trend.waist && rule.weight == trend.weight &&
            (rule.size == WeightLossSize::NotALoss || rule.size == trend.lossSize)) {
            return &rule;
        }
    }
    return nullptr;
}

void shiftShares(NutrientShares& shares, double proteinDelta, double carbohydrateDelta)
{
    shares.protein = single(shares.protein + proteinDelta);
    shares.carbohydrate = single(shares.carbohydrate + carbohydrateDelta);
}

void applyShareShift(NutrientShares& shares, ShareShift shift)
{
    switch (shift) {
    case ShareShift::None:
        break;
    case ShareShift::MoreProtein:
        shiftShares(shares, 0.02, -0.02);
        break;
    case ShareShift::LessProtein:
        shiftShares(shares, -0.02, 0.02);
        break;
    case ShareShift::MoreProteinAndCarbo:
        shiftShares(shares, 0.02, 0.01);
        break;
    case ShareShift::MoreProteinUnlessHigh:
        if (shares.protein <= 0.6F) {
            shiftShares(shares, 0.02, -0.02);
        } else {
            shiftShares(shares, -0.02, 0.02);
        }
        break;
    }
}

double noTrainingFactor(DietGoal goal)
{
    switch (goal) {
    case DietGoal::GainWeight:
        return 0.8;
    case DietGoal::MuscleAndLoseFat:
        return 0.9;
    case DietGoal::LoseWeight:
        break;
    }
    return 1.0;
}

void raiseToLowest(float& calories, const NutritionLimits& limits)
{
    if (calories < limits.lowestCalories) {
        calories = limits.lowestCalories;
    }
}

int16_t baseCaloriesFor(int16_t age, const std::string& sex, int16_t activityLevel)
{
    // Columns: sedentary, active, any other level.
    static constexpr int16_t kMaleYoung[] = {2500, 2900, 3300};
    static constexpr int16_t kMale[] = {2300, 2700, 3100};
    static constexpr int16_t kFemaleYoung[] = {1700, 2100, 2500};
    static constexpr int16_t kFemale[] = {1600, 2000, 2400};
    const int column = activityLevel == 1 ? 0 : activityLevel == 2 ? 1 : 2;
    const bool young = age < 23;
    if (isMale(sex)) {
        return young ? kMaleYoung[column] : kMale[column];
    }
    return young ? kFemaleYoung[column] : kFemale[column];
}

} // namespace

int16_t ageInYears(int32_t birthDay, int32_t today)
{
    return static_cast<int16_t>(std::floor(static_cast<double>(today - birthDay) / 365));
}

float leanBodyMass(float weight, float fatRatio, const std::string& sex, const std::string& weightUnit)
{
    float bodyFat = fatRatio;
    if (bodyFat == 0) {
        bodyFat = isMale(sex) ? 18 : 28;
    }
    float lean = single(weight * (1 - bodyFat / 100.0));
    if (weighsInPounds(weightUnit)) {
        lean = single(lean * trainer::kKilogramsPerPound);
    }
    return lean;
}

float computeBaseCalories(int16_t age, const std::string& sex, int16_t activityLevel, float leanBodyMassKg,
                          double statedCalories)
{
    // The factor is 1 at 60 kg lean mass and moves by 0.02 per kilogram.
    const double base = baseCaloriesFor(age, sex, activityLevel);
    float calories = single(base * ((leanBodyMassKg - 1.0) * 0.02 - 0.18));
    if (statedCalories > 999) {
        calories = single(statedCalories);
    }
    return calories;
}

BodyTrend classifyBodyTrend(const BodyMeasure& directionDay, const std::optional<BodyMeasure>& dayBefore,
                            int16_t wholeCalories, const std::string& weightUnit)
{
    BodyTrend trend;
    if (!dayBefore) {
        return trend;
    }
    const BodyMeasure& last = directionDay;
    const BodyMeasure& earlier = *dayBefore;
    trend.waist = last.waist > earlier.waist   ? WaistTrend::Up
                  : last.waist < earlier.waist ? WaistTrend::Down
                                               : WaistTrend::Stay;
    trend.weight = last.weight > earlier.weight   ? WeightTrend::Up
                   : last.weight < earlier.weight ? WeightTrend::Down
                                                  : WeightTrend::Stay;
    if (trend.weight == WeightTrend::Down) {
        // The threshold is grams of body weight per day's calories, so the
        // loss is taken in kilograms whatever unit the user weighs in.
        float lossKg = earlier.weight - last.weight;
        if (weighsInPounds(weightUnit)) {
            lossKg = single(lossKg * trainer::kKilogramsPerPound);
        }
        const float lossGrams = lossKg * 1000.0F;
        trend.lossSize = lossGrams > wholeCalories / 7.2 ? WeightLossSize::Large : WeightLossSize::Small;
    }
    return trend;
}

namespace {

// Moves one share into [low, high]; what it gives up or lacks is shared
// evenly by the other two, in single precision like the stored shares.
void clampShare(float& share, double low, double high, float& other1, float& other2)
{
    if (share > high) {
        const double excess = (share - high) / 2;
        other1 = single(other1 + excess);
        other2 = single(other2 + excess);
        share = static_cast<float>(high);
    }
    if (share < low) {
        const double lack = (low - share) / 2;
        other1 = single(other1 - lack);
        other2 = single(other2 - lack);
        share = static_cast<float>(low);
    }
}

} // namespace

void clampNutrientShares(NutrientShares& s)
{
    clampShare(s.protein, 0.1, 0.7, s.carbohydrate, s.fat);
    clampShare(s.carbohydrate, 0.1, 0.8, s.protein, s.fat);
    clampShare(s.fat, 0.05, 0.5, s.protein, s.carbohydrate);
}

void applyTrainingTrend(float& calories, NutrientShares& shares, const BodyTrend& trend, DietGoal goal)
{
    const TrendRule* rule = findTrendRule(trend);
    if (rule == nullptr) {
        return;
    }
    calories = single(calories * rule->factorByGoal[static_cast<size_t>(goal)]);
    applyShareShift(shares, rule->shift);
}

DayTotals computeDayTotals(const DayInputs& in)
{
    DayTotals out;
    const NutritionLimits& limits = in.limits;
    const Profile& profile = in.profile;

    NutrientShares shares = in.lastFeedback ? in.lastFeedback->shares : kDefaultShares;

    float calories = 0;
    if (!in.hasEarlierDirection || !in.lastFeedback) {
        const float lean = leanBodyMass(in.directionDay.weight, profile.fatRatio, profile.sex, profile.weightUnit);
        calories = computeBaseCalories(profile.age, profile.sex, profile.activityLevel, lean, profile.statedCalories);
    } else {
        calories = in.lastFeedback->calories;
    }
    raiseToLowest(calories, limits);

    clampNutrientShares(shares);
    // Written as "not within" so that ratios that are no numbers at all
    // fall back to the default shares too.
    const double sum = static_cast<double>(shares.carbohydrate) + shares.protein + shares.fat;
    if (!(std::fabs(sum - 1) <= 0.1)) {
        shares = kDefaultShares;
    }
    const auto wholeCalories =
        static_cast<int16_t>(std::clamp(std::nearbyint(static_cast<double>(calories)), -32768.0, 32767.0));

    out.trend = classifyBodyTrend(in.directionDay, in.dayBefore, wholeCalories, profile.weightUnit);
    if (in.trainingDay) {
        applyTrainingTrend(calories, shares, out.trend, in.goal);
    } else {
        const double factor = noTrainingFactor(in.goal);
        if (in.lastFeedback && in.lastFeedback->calories > limits.lowestCalories) {
            calories = single(in.lastFeedback->calories * factor);
        } else {
            calories = single(calories * factor);
        }
    }
    // The factors must not take the day below the user's minimum either.
    raiseToLowest(calories, limits);

    if (calories > limits.highestCalories) {
        calories = limits.highestCalories;
    }
    const int32_t proteinCap = int32_t{limits.highestProteinPerMeal} * in.mealCount;
    if (std::floor(calories * static_cast<double>(shares.protein) / kKcalPerGramProteinOrCarbohydrate + 0.5) >
        proteinCap) {
        shares.protein = single((limits.highestProteinPerMeal - 0.5) * 4 / calories * in.mealCount);
    }
    // Trend shifts are not clamped again, so carbohydrate and protein can
    // together pass the whole day; no share may then go below nothing.
    shares.protein = std::max(shares.protein, 0.0F);
    shares.carbohydrate = std::max(shares.carbohydrate, 0.0F);
    shares.fat = std::max(single(1 - (static_cast<double>(shares.carbohydrate) + shares.protein)), 0.0F);

    out.calories = calories;
    out.shares = shares;
    out.grams.protein = wholeGrams(calories * static_cast<double>(shares.protein) / kKcalPerGramProteinOrCarbohydrate);
    out.grams.carbohydrate =
        wholeGrams(calories * static_cast<double>(shares.carbohydrate) / kKcalPerGramProteinOrCarbohydrate);
    out.grams.fat = wholeGrams(calories * static_cast<double>(shares.fat) / kKcalPerGramFat);
    return out;
}

} // namespace zuv::nutrition
