// The rule of each stored number the programs read: the range its box or
// its rule allows. One rule a field, kept here, so the trainer, the settings
// tools and the re-print tool refuse the same values in the same words
// (read them with db::numberBy and db::requiredBy).
#pragma once

#include "platform/db/checked_field.h"

namespace zuv::trainer::stored {

// "27".MFreq: the meals a day the meal schedule offers.
inline constexpr db::NumberRule kMealsADay{"MFreq", 3, 8, true};

} // namespace zuv::trainer::stored
