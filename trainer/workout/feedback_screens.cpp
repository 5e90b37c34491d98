// Registration of the training feedback screens.
#include "trainer/workout/feedback_screens.h"

#include "trainer/frame/screen_registry.h"
#include "trainer/workout/frm_print2.h"
#include "trainer/workout/frm_print2_floorly.h"

namespace zuv::workout {

// Enters both feedback screens in the registry: the gym screen under kGymFeedbackScreen and the
// Floorly screen under kFloorlyFeedbackScreen.
void RegisterFeedbackScreens(trainer::ScreenRegistry& registry)
{
    registry.add<frmPrint2>(kGymFeedbackScreen);
    registry.add<frmPrint2Floorly>(kFloorlyFeedbackScreen);
}

} // namespace zuv::workout
