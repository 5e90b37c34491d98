// The body temperature and pulse of a row of the daily condition table "3",
// read with a check. The basic-condition screen stores what its boxes hold:
// at most four characters of digits and a point for the temperature, three
// digits for the pulse. A stored value beyond that was not typed there; it is
// refused with a sentence naming its row, table and field rather than
// averaged into a verdict or stretched over a chart's axis.
#pragma once

#include "platform/db/checked_field.h"

#include <optional>

namespace zuv::trainer {

inline constexpr double kHighestStoredTemperature = 9999;
inline constexpr double kHighestStoredPulse = 999;

inline std::optional<double> storedTemperature(const db::Recordset& row)
{
    return db::numberWithin(row, "Temp", 0, kHighestStoredTemperature);
}

inline std::optional<double> storedPulse(const db::Recordset& row)
{
    return db::numberWithin(row, "Pulse", 0, kHighestStoredPulse);
}

} // namespace zuv::trainer
