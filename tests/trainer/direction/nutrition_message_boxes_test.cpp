// Tests of the nutrition direction's prompts on the suite's message boxes.
#include "nutrition_message_boxes.h"

#include <gtest/gtest.h>

namespace zuv::nutrition {
namespace {

TEST(NutritionMessageBoxes, QuestionCarriesTitleAndHelpAndInformationHasNoTitle)
{
    // The scripted boxes answer in the order they were queued, Yes then No, so the first askYesNo
    // below returns true and the second returns false.
    ui::ScriptedMessageBoxes boxes;
    boxes.answerYes();
    boxes.answerNo();
    MessageBoxPrompts prompts(boxes);

    EXPECT_TRUE(prompts.askYesNo(moreMealsQuestion(5), kMoreMealsTitle));
    EXPECT_FALSE(prompts.askYesNo(moreMealsQuestion(6), kMoreMealsTitle));
    prompts.showInformation(kSetMealScheduleAgain);

    // The three boxes are recorded in call order. Index 1, the second question, is checked only
    // through the count.
    const auto& shown = boxes.shown();
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].kind, ui::ScriptedMessageBoxes::Shown::Kind::YesNo);
    EXPECT_EQ(shown[0].text.toStdString(),
              "Can you have a meal 5 times per day continuously from today? (The directed amount "
              "of protein may have exceeded digestible amount at one meal.)");
    EXPECT_EQ(shown[0].title.toStdString(), "Confirmation");
    // Only the questions carry a help file and context. The information box at index 2 is checked
    // for its kind, its text and an empty title.
    EXPECT_EQ(shown[0].help.file.toStdString(), "DEMO.HLP");
    EXPECT_EQ(shown[0].help.context, 1000);
    EXPECT_EQ(shown[2].kind, ui::ScriptedMessageBoxes::Shown::Kind::Inform);
    EXPECT_EQ(shown[2].text.toStdString(),
              "Please set meal schedule again. And then , you come back to this analysis screen "
              "automatically.");
    EXPECT_TRUE(shown[2].title.isEmpty());
}

} // namespace
} // namespace zuv::nutrition
