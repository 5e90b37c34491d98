// Numbers as the suite reads, stores and shows them: a point before the
// decimals, "E" before an exponent, on every desktop. The C library's
// conversions follow the locale a program or a library sets, which on a
// desktop that writes a decimal comma reads "50.5" as 50 and writes 50.5 as
// "50,5"; these never look at the locale.
#pragma once

#include <string>
#include <string_view>

namespace zuv::basic {

// The value of the number a text in that form starts with: an optional
// sign, digits with at most one point (".5" and "5." read), an optional
// exponent after "E" or "e". A number too large for a double is infinite,
// one too small is 0, as strtod has them; a text starting with no number
// is 0.
double PointNumberValue(std::string_view text);

// The value with at most `digits` significant digits in printf's "%.*G"
// form: the exponent form for exponents below -4 or from `digits` up
// ("1E+18", "1E-05"), no trailing zeros, "INF" and "NAN" in capitals.
std::string GeneralNumberText(double value, int digits);

} // namespace zuv::basic
