// The shortest decimal of a Single, through the standard library's
// shortest round-trip formatting.
#include "single_decimal.h"

#include <charconv>
#include <cmath>

namespace zuv::basic {

double ShortestDecimalDouble(float value)
{
    if (!std::isfinite(value))
        return value;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = 0;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

} // namespace zuv::basic
