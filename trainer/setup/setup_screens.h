// The screens of the first-run setup, registered with the main program by
// their names, in the setup's order; and the settings screens a settings
// tool shows alone, each a window of its own on the tool's database.
#pragma once

#include <filesystem>

namespace zuv::trainer {
class ScreenRegistry;
}
namespace zuv::ui {
class ScreenHost;
}

namespace zuv::setup {

void RegisterSetupScreens(trainer::ScreenRegistry& registry);

// Defines the settings screens under their own names as windows of their
// own on `database`, for a settings tool to open one: the set-method
// screen, the catalogue editor, the recovery days, each ended by its "END";
// the muscle selection, which goes on to the priority screen, and the
// nutrition limits, which go on to the meal schedule, both ended by their
// "END".
void DefineAloneSettingsScreens(ui::ScreenHost& host, const std::filesystem::path& database);

} // namespace zuv::setup
