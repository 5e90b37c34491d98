// Registration of the setup screens. A step not built yet stands in with
// its Forward (and Back where the step has one), so the setup still reaches
// its end.
#include "trainer/setup/setup_screens.h"

#include "trainer/frame/screen_registry.h"
#include "trainer/setup/frm_auto.h"
#include "trainer/setup/frm_laun_wizard2.h"
#include "trainer/setup/frm_set_nutri.h"
#include "trainer/setup/frm_set_recovery.h"
#include "trainer/setup/regist_name.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::setup {

namespace {

void AddSkippedStep(trainer::ScreenRegistry& registry, const QString& name, const QString& next,
                    const QString& back = {})
{
    registry.add(name, ui::Placement::InFrame, [name, next, back](trainer::RunState&) {
        return std::make_unique<SkippedWizardStep>(name, next, back);
    });
}

} // namespace

void RegisterSetupScreens(trainer::ScreenRegistry& registry)
{
    registry.add<RegistName>(kStartWeightsScreen);
    registry.add<frmAUTO>(kEquipmentScreen);
    AddSkippedStep(registry, kSetMethodScreen, kCatalogueScreen);
    AddSkippedStep(registry, kCatalogueScreen, kRecoveryScreen);
    registry.add<frmSetRecovery>(kRecoveryScreen);
    AddSkippedStep(registry, kSportScreen, kPriorityScreen);
    AddSkippedStep(registry, kPriorityScreen, kNutritionLimitsScreen, kSportScreen);
    registry.add<frmSetNutri>(kNutritionLimitsScreen);
    registry.add<frmLaunWizard2>(kMealScheduleScreen);
}

} // namespace zuv::setup
