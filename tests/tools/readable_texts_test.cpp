// Every text of each settings tool's windows can be read, judged on the
// rendered pixels: the window each tool opens on a finished setup, the
// window Forward leads to where the tool has a second one, and the message
// boxes shown over a tool's window.
#include "tests/support/readable_texts.h"
#include "tests/tools/tool_fixture.h"
#include "tools/liftstyles/liftstyles.h"
#include "tools/mealplanner/mealplanner.h"
#include "tools/movelist/movelist.h"
#include "tools/restdays/restdays.h"
#include "tools/targetpicker/targetpicker.h"

#include <QPushButton>

#include <ostream>

namespace zuv::tools::test {
namespace {

class ToolTexts : public ToolRun, public ::testing::WithParamInterface<const ToolDefinition*> {};

TEST_P(ToolTexts, EveryWindowOfTheTool)
{
    ASSERT_TRUE(open(*GetParam()));
    const QString first = currentName();
    EXPECT_EQ(zuv::test::UnreadableTexts(*current(), first), "");
    auto* forward = current()->findChild<QPushButton*>(QStringLiteral("cmdNext"));
    if (forward == nullptr || !forward->isEnabled())
        return;
    click("cmdNext");
    if (!ended() && currentName() != first) {
        EXPECT_EQ(zuv::test::UnreadableTexts(*current(), currentName()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsTools, ToolTexts,
                         ::testing::Values(&kTargetPicker, &kRestDays, &kMealPlanner, &kLiftStyles, &kMoveList),
                         [](const auto& info) { return std::string(info.param->name.program); });

// A message each tool shows over its window, in the box the user meets.
struct BoxOverTool {
    const ToolDefinition* tool;
    const char* message;
};

void PrintTo(const BoxOverTool& box, std::ostream* out)
{
    *out << box.tool->name.program << ": " << box.message;
}

class ToolBoxTexts : public ToolRun, public ::testing::WithParamInterface<BoxOverTool> {};

TEST_P(ToolBoxTexts, EveryBoxOverTheWindow)
{
    ASSERT_TRUE(open(*GetParam().tool));
    EXPECT_EQ(zuv::test::UnreadableTextsOfBoxesOver(*current(), currentName(), QString::fromUtf8(GetParam().message)),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    SettingsTools, ToolBoxTexts,
    ::testing::Values(BoxOverTool{&kRestDays, "Please enter the minimum days of recovery for Neck (1 to 9)."},
                      BoxOverTool{&kMealPlanner,
                                  "Minimum Calorie is too low or higher than maximum calorie(Min 800kcal)"},
                      BoxOverTool{&kLiftStyles, "Weight must be increased step by step for pyramid set."},
                      BoxOverTool{&kMoveList, "The current 1RM of Bench Press must be a number."}),
    [](const auto& info) { return std::string(info.param.tool->name.program); });

} // namespace
} // namespace zuv::tools::test
