// The selection's questions on the suite's message boxes.
#include "selection_message_boxes.h"

#include <gtest/gtest.h>

namespace zuv::direction {
namespace {

// The scripted boxes answer in queue order, so the first question gets Yes and the second No; only
// Yes turns into true.
TEST(SelectionMessageBoxesTest, QuestionsCarryTheAnalysisHelpAndOnlyYesCounts)
{
    ui::ScriptedMessageBoxes boxes;
    boxes.answerYes();
    boxes.answerNo();
    SelectionMessageBoxes prompts(boxes);

    EXPECT_TRUE(prompts.askYesNo(kUpperBodyQuestion, kUpperBodyTitle));
    EXPECT_FALSE(prompts.askYesNo(kLowerBodyQuestion, kLowerBodyTitle));

    ASSERT_EQ(boxes.shown().size(), 2u);
    const auto& upper = boxes.shown()[0];
    EXPECT_EQ(upper.kind, ui::ScriptedMessageBoxes::Shown::Kind::YesNo);
    EXPECT_EQ(upper.text.toStdString(), kUpperBodyQuestion);
    // The upper-body box is checked field by field, with its help file and context; for the second
    // box only the title is compared.
    EXPECT_EQ(upper.title, "Confirmation");
    EXPECT_EQ(upper.help.file, "DEMO.HLP");
    EXPECT_EQ(upper.help.context, 1000);
    EXPECT_EQ(boxes.shown()[1].title, "Confirmation ") << "the lower-body title ends in a blank";
}

} // namespace
} // namespace zuv::direction
