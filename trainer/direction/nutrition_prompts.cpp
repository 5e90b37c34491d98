// The texts of the nutrition direction's questions and messages.
#include "nutrition_prompts.h"

namespace zuv::nutrition {

std::string moreMealsQuestion(int16_t raisedMealCount)
{
    return "Can you have a meal " + std::to_string(raisedMealCount) +
           " times per day continuously from today? (The directed amount of protein may have "
           "exceeded digestable amount at one meal.)";
}

std::string mealCountOutOfRange(int16_t mealCount)
{
    return "Meals a day is set to " + std::to_string(mealCount) +
           ", but it must be 3 to 8. Please set meal schedule again. Today's nutrition direction "
           "has not been made.";
}

std::string trainingMealOutOfRange(int16_t trainingMeal, int16_t mealCount)
{
    return "The meal before workout is set to meal " + std::to_string(trainingMeal) + ", but there are " +
           std::to_string(mealCount) +
           " meals a day. Please set meal schedule again. Today's nutrition direction has not "
           "been made.";
}

} // namespace zuv::nutrition
