// The chart control's types, apart from the control itself, so that code
// without widgets can say which type of chart its data is drawn as.
#pragma once

namespace zuv::ui {

// The numbers are the old control's type numbers.
enum class ChartType { Bar = 1, Line = 3 };

}  // namespace zuv::ui
