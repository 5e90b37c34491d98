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

// Defines the set-method screen, the catalogue editor, the muscle selection
// and the muscle priority screen under their own names as windows of their
// own on `database`, each ended by its "END" (the muscle selection goes on
// to the priority screen).
void DefineAloneSettingsScreens(ui::ScreenHost& host, const std::filesystem::path& database);

} // namespace zuv::setup
