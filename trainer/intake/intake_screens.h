// The four intake screens of a direction day, registered with the main
// program by their names: basic condition, weight and waist, body size and
// muscular pain.
#pragma once

namespace zuv::trainer {
class ScreenRegistry;
}

namespace zuv::intake {

void RegisterIntakeScreens(trainer::ScreenRegistry& registry);

} // namespace zuv::intake
