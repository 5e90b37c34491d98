// The analysis screen, registered with the main program by its name.
#pragma once

namespace zuv::trainer {
class ScreenRegistry;
}

namespace zuv::analysis {

void RegisterAnalysisScreens(trainer::ScreenRegistry& registry);

} // namespace zuv::analysis
