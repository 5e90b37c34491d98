// A settings tool as a whole: a small program that opens one or two settings
// screens of the setup as windows of their own on temp.mdb of the
// installation folder. Before its first window it makes sure that it may
// open: it is the only copy, the main program is not running (a day's end
// would copy its working copy back over whatever the tool stored), and the
// first-run setup has finished. When its last window closes, or by "END",
// the program ends. main() makes one with the real services and runs it;
// tests make one with scripted services.
#pragma once

#include "platform/db/database.h"
#include "platform/system/settings_tools.h"
#include "platform/ui/screen_host.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

namespace zuv::tools {

struct ToolDefinition {
    sys::SettingsToolName name; // the executable's name (also its lock's) and caption
    QString startScreen;        // the name of its first window
    // Windows of the tool's own, defined beside the settings screens.
    std::function<void(ui::ScreenHost&, const std::filesystem::path& database)> defineScreens = {};
    // Most tools change settings that only a finished setup has.
    bool needsFinishedSetup = true;

    // The title of its message boxes: the name of its menu entry.
    QString displayName() const { return QString::fromStdString(sys::menuEntryName(name)); }
};

class SettingsTool {
public:
    SettingsTool(ui::Services services, ToolDefinition definition, std::filesystem::path installationFolder);
    SettingsTool(const SettingsTool&) = delete;
    SettingsTool& operator=(const SettingsTool&) = delete;

    // Runs the start checks and shows the first window. False when the tool
    // may not open: the user has been told why, the program's end asked for,
    // and nothing written.
    bool open();
    // The start checks alone, for a tool whose windows are modal dialogs
    // that it runs itself rather than screens of its host.
    bool mayOpen();

    ui::ScreenHost& host() { return host_; }
    // The installation folder the tool was started from, and its temp.mdb.
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path database() const;

private:
    bool refuse(const QString& message, ui::BoxIcon icon, int exitCode = 0);
    void endWithoutWindows();

    ToolDefinition definition_;
    std::filesystem::path folder_;
    sys::SettingsToolLock lock_;
    ui::ScreenHost host_;
    std::optional<db::Database> checkedDatabase_;
};

// The application object of a settings tool: its name, its message boxes'
// title, the suite's icon and the old screens' fonts.
void SetUpToolApplication(const ToolDefinition& definition);

// main() of a settings tool: the application, the tool on the current
// folder, the event loop.
int RunSettingsTool(int argc, char** argv, const ToolDefinition& definition);

} // namespace zuv::tools
