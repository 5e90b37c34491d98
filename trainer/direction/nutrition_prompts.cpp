// The texts of the nutrition direction's questions and messages.
#include "nutrition_prompts.h"

#include "platform/system/settings_tools.h"

namespace zuv::nutrition {

std::string moreMealsQuestion(int16_t raisedMealCount)
{
    return "Can you have a meal " + std::to_string(raisedMealCount) +
           " times per day continuously from today? (The directed amount of protein may have "
           "exceeded digestible amount at one meal.)";
}

namespace {

std::string setThemWithTheTool()
{
    return " Today's nutrition direction has no meals of its own, and the day goes on without them. After today's "
           "direction, please set the meal schedule with \"" +
           sys::menuEntryName(sys::kMealPlannerTool) + "\" in the desktop's program menu.";
}

} // namespace

std::string damagedMealSetting(const std::string& namedValue)
{
    return namedValue + setThemWithTheTool();
}

std::string trainingMealOutOfRange(int16_t trainingMeal, int16_t mealCount)
{
    return "The meal before workout is set to meal " + std::to_string(trainingMeal) + ", but there are " +
           std::to_string(mealCount) + " meals a day." + setThemWithTheTool();
}

} // namespace zuv::nutrition
