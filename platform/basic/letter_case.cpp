// ASCII letter case; see letter_case.h.
#include "letter_case.h"

#include <algorithm>

namespace zuv::basic {

// Copies the text and lowers each byte through the one-character LowerAscii, so bytes outside A to
// Z, UTF-8 sequences among them, pass through unchanged.
std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) { return LowerAscii(c); });
    return lower;
}

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](char c) { return UpperAscii(c); });
    return upper;
}

// Texts of different lengths never match; otherwise byte pairs are compared after lowering both,
// so "Sets" equals "SETS".
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return LowerAscii(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace zuv::basic
