// Every text of the setup's screens can be read, in the main window and
// alone as the settings tools show them: judged on the rendered pixels.
#include "setup_fixture.h"

#include "tests/support/readable_texts.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::setup::test {
namespace {

class SetupTexts : public SetupRun {};

const QStringList kSetupScreens = {kStartWeightsScreen, kEquipmentScreen,       kSetMethodScreen,
                                   kCatalogueScreen,    kRecoveryScreen,        kSportScreen,
                                   kPriorityScreen,     kNutritionLimitsScreen, kMealScheduleScreen};
const QStringList kAloneScreens = {kSetMethodScreen, kCatalogueScreen,       kRecoveryScreen,    kSportScreen,
                                   kPriorityScreen,  kNutritionLimitsScreen, kMealScheduleScreen};

TEST_F(SetupTexts, InTheMainWindow)
{
    for (const QString& name : kSetupScreens) {
        ui::Screen* screen = load(name);
        EXPECT_EQ(zuv::test::UnreadableTextsInWindow(*screen, mainWindow(), name), "");
        host().unload(screen);
    }
}

TEST_F(SetupTexts, Alone)
{
    for (const QString& name : kAloneScreens) {
        ui::Screen* screen = loadAlone(name);
        EXPECT_EQ(zuv::test::UnreadableTexts(*screen, name), "");
        screen->host().unload(screen);
    }
}

} // namespace
} // namespace zuv::setup::test
