// The screens of the first-run setup, registered with the main program by
// their names, in the setup's order.
#pragma once

namespace zuv::trainer {
class ScreenRegistry;
}

namespace zuv::setup {

void RegisterSetupScreens(trainer::ScreenRegistry& registry);

} // namespace zuv::setup
