// The main program's screens, area by area.
#include "trainer/app/program_screens.h"

#include "trainer/analysis/analysis_screens.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/frame/trainer_program.h"
#include "trainer/intake/intake_screens.h"
#include "trainer/setup/setup_screens.h"
#include "trainer/sheets/sheet_screens.h"
#include "trainer/workout/feedback_screens.h"
#include "trainer/workout/workout_screens.h"

namespace zuv::trainer {

// Fills the registry with each area's screens by calling that area's register function in turn;
// main calls it before it builds the program, so every screen is registered before start runs.
void RegisterProgramScreens(ScreenRegistry& registry)
{
    RegisterFrameScreens(registry);
    intake::RegisterIntakeScreens(registry);
    setup::RegisterSetupScreens(registry);
    sheets::RegisterSheetScreens(registry);
    analysis::RegisterAnalysisScreens(registry);
    workout::RegisterFeedbackScreens(registry);
    workout::RegisterWorkoutScreens(registry);
}

} // namespace zuv::trainer
