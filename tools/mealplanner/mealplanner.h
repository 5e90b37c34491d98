// mealplanner: the nutrition limits, the meals a day and the meal schedule,
// changed after the first-run setup. Forward stores the limits and goes on
// to the schedule, which stores each choice as it is made; "END" ends once
// the schedule is complete.
#pragma once

#include "tools/common/settings_tool.h"
#include "trainer/setup/wizard_screens.h"

namespace zuv::tools {

inline const ToolDefinition kMealPlanner{sys::kMealPlannerTool, setup::kNutritionLimitsScreen};

} // namespace zuv::tools
