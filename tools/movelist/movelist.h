// movelist: the exercise catalogue, edited after the first-run setup. "END"
// and the close box both store the shown exercise and end with the closing
// pass (each exercise's set method back to the first it allows, the "End"
// row in its place); the "End" row stays in "15" while the tool is open.
#pragma once

#include "tools/common/settings_tool.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::tools {

inline const ToolDefinition kMoveList{sys::kMoveListTool, setup::kCatalogueScreen};

} // namespace zuv::tools
