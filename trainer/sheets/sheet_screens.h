// The sheets of the day and the nutrition feedback screen, registered with
// the main program by their names.
#pragma once

namespace zuv::trainer {
class ScreenRegistry;
}

namespace zuv::sheets {

void RegisterSheetScreens(trainer::ScreenRegistry& registry);

} // namespace zuv::sheets
