// What the nutrition direction says to the user, and the small interface it
// says it through.
//
// The direction asks one Yes/No question (one meal more a day?) and shows
// information boxes with only an OK button. The analysis screen implements
// the interface with the platform's message boxes; tests answer it from a
// script.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::nutrition {

class NutritionPrompts {
public:
    virtual ~NutritionPrompts() = default;

    // Yes/No question with No as the default button; true only for Yes.
    virtual bool askYesNo(std::string_view prompt, std::string_view title) = 0;

    // Message box with only an OK button and no title of its own; returns
    // once the user has closed it.
    virtual void showInformation(std::string_view text) = 0;
};

inline constexpr std::string_view kMoreMealsTitle = "Confirmation";

inline constexpr std::string_view kSetMealScheduleAgain =
    "Please set meal schedule again. And then , you come back to this analysis screen "
    "automatically.";

// The offer of one meal more a day, for the raised meal count (4 to 8).
std::string moreMealsQuestion(int16_t raisedMealCount);

// Which meal setting the split cannot follow, what becomes of the day's
// meals, and where and with which tool the user corrects it: a stored value
// no setting can be, as the sentence naming its row, table and field says
// it, or a training meal beyond the meals a day.
std::string damagedMealSetting(const std::string& namedValue);
std::string trainingMealOutOfRange(int16_t trainingMeal, int16_t mealCount);

} // namespace zuv::nutrition
