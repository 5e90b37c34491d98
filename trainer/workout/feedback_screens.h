// Registration of the training feedback screens.
#pragma once

namespace zuv::trainer {
class ScreenRegistry;
}

namespace zuv::workout {

void RegisterFeedbackScreens(trainer::ScreenRegistry& registry);

} // namespace zuv::workout
