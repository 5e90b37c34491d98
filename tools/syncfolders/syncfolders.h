// syncfolders: the two folders the handheld transfer needs, chosen outside
// the day: the HotSync backup folder, then the install folder, each stored
// in temp.mdb as soon as it is confirmed, so the next day of the main
// program starts with them. It has no menu, and it opens before the
// first-run setup too; like every settings tool it stays shut while the
// main program runs a day, whose end would copy the old folders back.
#pragma once

#include "tools/common/settings_tool.h"

namespace zuv::tools {

inline const ToolDefinition kSyncFolders{sys::kSyncFoldersTool, {}, {}, false};

// The backup-folder chooser, then (after its OK) the install-folder chooser,
// on the tool's database; "Cancel" in either ends the choosing there. A
// database that cannot take the folders is reported before either opens,
// and the program ends with a failure.
void ChooseHandheldFolders(SettingsTool& tool);

} // namespace zuv::tools
