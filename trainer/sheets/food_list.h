// The period the printed food list covers.
#pragma once

#include "platform/basic/dates.h"

#include <optional>
#include <string>

namespace zuv::sheets {

// The food list's filter for period option 0..3 ("week", "month", "year",
// "all past"): foods taken after today less 8, 32, 366 or 5000 days.
// Nothing for option 4 ("Don't print").
std::optional<std::string> FoodListCriteria(basic::Date today, int option);

} // namespace zuv::sheets
