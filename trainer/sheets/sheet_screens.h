// The sheets of the day and the nutrition feedback screen, registered with
// the main program by their names, and the toolbar that prints them and
// carries the day to the handheld and back.
#pragma once

#include <QString>

namespace zuv::trainer {
class ScreenRegistry;
struct RunState;
} // namespace zuv::trainer

namespace zuv::sheets {

void RegisterSheetScreens(trainer::ScreenRegistry& registry);

// The workout sheet of the run's training place. The re-print tool reads the
// place of the last committed day ("27".QX; anything but 0 is Floorly) into
// the run first, as each opening of its workout sheet does.
QString WorkoutSheetScreen(trainer::RunState& run);

} // namespace zuv::sheets
