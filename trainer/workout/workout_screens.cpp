// Registration of the training-only run's screens.
#include "trainer/workout/workout_screens.h"

#include "trainer/frame/screen_registry.h"
#include "trainer/workout/frm_r_stretch.h"
#include "trainer/workout/frm_r_stretch2.h"
#include "trainer/workout/show_workout3.h"
#include "trainer/workout/show_workout_floorly.h"
#include "trainer/workout/training_run.h"

namespace zuv::workout {

// Each of the four screens is registered under its name constant from training_run.h. That way the
// names used by WorkoutScreen and OpenOver resolve to these classes.
void RegisterWorkoutScreens(trainer::ScreenRegistry& registry)
{
    registry.add<frmRStretch>(kWarmUpScreen);
    registry.add<frmRStretch2>(kCoolDownScreen);
    registry.add<ShowWorkout3>(kGymWorkoutScreen);
    registry.add<ShowWorkoutFloorly>(kFloorlyWorkoutScreen);
}

} // namespace zuv::workout
