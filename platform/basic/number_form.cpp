// The point form through the standard library's locale-free conversions.
#include "number_form.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace zuv::basic {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether a number text that no double can hold is too large rather than
// too small: its first significant digit stands at the units or above once
// the exponent is applied. from_chars tells neither apart.
bool tooLarge(std::string_view text)
{
    long long place = 0; // of the first significant digit: 1 the units, 0 the tenths, -1 the hundredths
    bool point = false;
    bool significant = false;
    std::size_t i = 0;
    for (; i < text.size() && (isDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            point = true;
        } else if (significant || text[i] != '0') {
            significant = true;
            place += point ? 0 : 1;
        } else if (point) {
            --place;
        }
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        // Far beyond any double's range, a longer exponent tells no more.
        constexpr long long kBeyondRange = 1'000'000;
        for (; i < text.size() && isDigit(text[i]) && exponent < kBeyondRange; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    return place + exponent > 0;
}

} // namespace

double PointNumberValue(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        value = tooLarge(text) ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

std::string GeneralNumberText(double value, int digits)
{
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    std::string result(text, written.ptr);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return result;
}

} // namespace zuv::basic
