// The launcher's screens by name, each a window of its own; the program and
// its tests define them on a screen host the same way.
#pragma once

#include "platform/ui/screen_host.h"

namespace zuv::launcher {

void defineLauncherScreens(ui::ScreenHost& host);

// Loads the first window: the disclaimer, or for a known user the menu in
// its place. Records that cannot be read are shown in one message and end
// the launcher.
void startLauncher(ui::ScreenHost& host);

}  // namespace zuv::launcher
