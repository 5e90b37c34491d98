// targetpicker: the muscle groups to train and their priority, changed
// after the first-run setup. The muscle selection goes on to the priority
// list, which "END" (or its close box) stores; closing the selection stores
// the ticked groups and ends without the list.
#pragma once

#include "tools/common/settings_tool.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::tools {

inline const ToolDefinition kTargetPicker{sys::kTargetPickerTool, setup::kSportScreen};

} // namespace zuv::tools
