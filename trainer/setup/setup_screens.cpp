// Registration of the setup screens.
#include "trainer/setup/setup_screens.h"

#include "platform/ui/screen_host.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/setup/frm_auto.h"
#include "trainer/setup/frm_edit_exercise.h"
#include "trainer/setup/frm_laun_wizard2.h"
#include "trainer/setup/frm_option.h"
#include "trainer/setup/frm_s_sports.h"
#include "trainer/setup/frm_set_nutri.h"
#include "trainer/setup/frm_set_recovery.h"
#include "trainer/setup/frm_t_method.h"
#include "trainer/setup/regist_name.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::setup {

namespace {

// A settings screen that can also run alone: inside the main window it
// works on the installation's temp.mdb.
template <class T>
void AddSettingsScreen(trainer::ScreenRegistry& registry, const QString& name)
{
    // The registry calls this factory with the run's state each time it builds the screen, so the
    // screen's seat takes its database from that run rather than from a fixed path.
    registry.add(name, ui::Placement::InFrame,
                 [](trainer::RunState& run) { return std::make_unique<T>(ScreenSeat::InMainWindow(run)); });
}

template <class T>
void DefineAlone(ui::ScreenHost& host, const QString& name, const std::filesystem::path& database)
{
    // The lambda keeps its own copy of the path, so every window made later still opens the
    // database the tool chose, even after the caller's path is gone.
    host.define(name, ui::Placement::OwnWindow,
                [database] { return std::make_unique<T>(ScreenSeat::Alone(database)); });
}

} // namespace

void RegisterSetupScreens(trainer::ScreenRegistry& registry)
{
    // The start-weights and equipment screens take no seat: the registry's own add builds them,
    // and they have no alone form below.
    registry.add<RegistName>(kStartWeightsScreen);
    registry.add<frmAUTO>(kEquipmentScreen);
    AddSettingsScreen<frmTMethod>(registry, kSetMethodScreen);
    AddSettingsScreen<frmEditExercise>(registry, kCatalogueScreen);
    AddSettingsScreen<frmSetRecovery>(registry, kRecoveryScreen);
    AddSettingsScreen<FrmSSports>(registry, kSportScreen);
    AddSettingsScreen<frmOption>(registry, kPriorityScreen);
    AddSettingsScreen<frmSetNutri>(registry, kNutritionLimitsScreen);
    AddSettingsScreen<frmLaunWizard2>(registry, kMealScheduleScreen);
}

// Only the seven settings screens are defined here, each with the same name it has in the main
// program, so a tool opens them by those names.
void DefineAloneSettingsScreens(ui::ScreenHost& host, const std::filesystem::path& database)
{
    DefineAlone<frmTMethod>(host, kSetMethodScreen, database);
    DefineAlone<frmEditExercise>(host, kCatalogueScreen, database);
    DefineAlone<FrmSSports>(host, kSportScreen, database);
    DefineAlone<frmOption>(host, kPriorityScreen, database);
    DefineAlone<frmSetRecovery>(host, kRecoveryScreen, database);
    DefineAlone<frmSetNutri>(host, kNutritionLimitsScreen, database);
    DefineAlone<frmLaunWizard2>(host, kMealScheduleScreen, database);
}

} // namespace zuv::setup
