// restdays: the least days each muscle group rests after training, changed
// after the first-run setup. "END" stores the days; the close box leaves
// them as they were.
#pragma once

#include "tools/common/settings_tool.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::tools {

inline const ToolDefinition kRestDays{sys::kRestDaysTool, setup::kRecoveryScreen};

} // namespace zuv::tools
