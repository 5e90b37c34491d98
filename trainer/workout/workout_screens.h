// The screens of the training-only run, registered with the main program by
// their names.
#pragma once

namespace zuv::trainer {
class ScreenRegistry;
}

namespace zuv::workout {

void RegisterWorkoutScreens(trainer::ScreenRegistry& registry);

} // namespace zuv::workout
