// liftstyles: the loads and rests of the four gym set methods, changed after
// the first-run setup. The check is offered only while both locks are off;
// "END" waits for a passing check after any change of a load, and every
// close stores the row, never with loads that break the rule.
#pragma once

#include "tools/common/settings_tool.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::tools {

inline const ToolDefinition kLiftStyles{sys::kLiftStylesTool, setup::kSetMethodScreen};

} // namespace zuv::tools
