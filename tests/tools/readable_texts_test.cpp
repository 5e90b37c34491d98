// Every text of each settings tool's windows can be read, judged on the
// rendered pixels: the window each tool opens on a finished setup, and the
// window Forward leads to where the tool has a second one.
#include "tests/support/readable_texts.h"
#include "tests/tools/tool_fixture.h"
#include "tools/liftstyles/liftstyles.h"
#include "tools/mealplanner/mealplanner.h"
#include "tools/movelist/movelist.h"
#include "tools/restdays/restdays.h"
#include "tools/targetpicker/targetpicker.h"

#include <QPushButton>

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

} // namespace
} // namespace zuv::tools::test
