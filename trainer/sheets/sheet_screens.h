// The sheets of the day and the nutrition feedback screen, registered with
// the main program by their names, and the toolbar that prints them and
// carries the day to the handheld and back.
#pragma once

namespace zuv::trainer {
class ScreenRegistry;
}

namespace zuv::sheets {

void RegisterSheetScreens(trainer::ScreenRegistry& registry);

} // namespace zuv::sheets
