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

// The meal settings tool writes temp.mdb, and opens only once ZUV has
// closed: the end of the day writes temp.mdb from the working copy, which
// would put the old value back over a correction made before.
std::string setThemWithTheTool()
{
    return " Today's nutrition direction is kept without meals: the nutrition sheet shows every meal as 0, and the "
           "day goes on. The correction belongs in temp.mdb: once ZUV has closed, please set the meals a day and "
           "the meal before workout with \"" +
           sys::menuEntryName(sys::kMealPlannerTool) +
           "\" in the desktop's program menu, which writes them there, and the next START takes them.";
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
