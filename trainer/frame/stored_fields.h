// The rule of each stored number the programs read: the range its box or
// its rule allows. One rule a field, kept here, so the trainer, the settings
// tools and the re-print tool refuse the same values in the same words
// (read them with db::numberBy and db::requiredBy).
#pragma once

#include "platform/db/checked_field.h"

namespace zuv::trainer::stored {

// "27".MFreq: the meals a day the meal schedule offers.
inline constexpr db::NumberRule kMealsADay{"MFreq", 3, 8, true};

// "3".Weight: what the five-character weight box takes, stored as it is
// typed (Forward waits for 20 to 400 kg or 44 to 888 lb); 0 is a day
// stored without its weight.
inline constexpr db::NumberRule kDayWeight{"Weight", 0, 99999};
// "3".Waist: what the five-character waist box takes; 0 is a day stored
// without its waist.
inline constexpr db::NumberRule kDayWaist{"Waist", 0, 99999};

} // namespace zuv::trainer::stored
