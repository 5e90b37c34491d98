// The runtime's conversions. Rounding uses the FPU's default mode, which
// rounds halves to even exactly as the runtime's CInt and CLng did.
#include "conversions.h"

#include "errors.h"
#include "number_form.h"
#include "variant.h"

#include <cfloat>
#include <cmath>

namespace zuv::basic {

namespace {

// Formats with the given significant digits in the runtime's general form:
// exponent notation for exponents below -5 or from the digit count up, no
// trailing zeros, no 0 before the point ("0.5" becomes ".5").
std::string numberText(double value, int digits)
{
    // Negative zero also compares equal to 0, so it too gives "0" without a sign.
    if (value == 0)
        return "0";
    std::string result = GeneralNumberText(value, digits);
    // Only the leading zero is removed, so "0.45" becomes ".45" and "-0.5" becomes "-.5".
    if (result.starts_with("0."))
        result.erase(0, 1);
    else if (result.starts_with("-0."))
        result.erase(1, 1);
    return result;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double RoundHalfEven(double value)
{
    // The result depends on the floating-point rounding mode being round-to-nearest. Changing that
    // mode would change every CInt and CLng.
    return std::nearbyint(value);
}

int16_t CInt(double value)
{
    const double rounded = RoundHalfEven(value);
    // The test is written negated so that NaN, for which every comparison is false, also throws.
    // Example: 32766.5 rounds to 32766 and passes, while 32767.5 rounds to 32768 and throws.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw OverflowError();
    return static_cast<int16_t>(rounded);
}

int32_t CLng(double value)
{
    const double rounded = RoundHalfEven(value);
    // -2147483648.5 rounds to the even -2147483648 and is accepted.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        throw OverflowError();
    return static_cast<int32_t>(rounded);
}

float CSng(double value)
{
    // Infinity is larger than FLT_MAX, so it throws along with NaN.
    if (std::isnan(value) || std::fabs(value) > static_cast<double>(FLT_MAX))
        throw OverflowError();
    return static_cast<float>(value);
}

int16_t CInt(const Variant& value)
{
    return CInt(value.toDouble());
}
int32_t CLng(const Variant& value)
{
    return CLng(value.toDouble());
}
float CSng(const Variant& value)
{
    // A value that is already a Single fits a float, so the range check is skipped.
    if (value.type() == VarType::Single)
        return static_cast<float>(value.toDouble());
    return CSng(value.toDouble());
}
double CDbl(const Variant& value)
{
    return value.toDouble();
}

double Int(double value)
{
    return std::floor(value);
}
double Fix(double value)
{
    return std::trunc(value);
}

double ValOrZero(std::string_view text)
{
    try {
        // Only OverflowError is turned into 0; any other exception passes through.
        return Val(text);
    } catch (const OverflowError&) {
        return 0;
    }
}

double Val(std::string_view text)
{
    // Collect the number's characters, skipping blanks wherever they are.
    std::string number;
    size_t i = 0;
    // next() skips blanks and returns the next character without consuming it, or '\0' at the end.
    // Callers advance i themselves.
    auto next = [&]() -> char {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        return i < text.size() ? text[i] : '\0';
    };
    char c = next();
    // A sign is accepted only before the first digit. Blanks after it are skipped, so "- 5" reads
    // -5.
    if (c == '+' || c == '-') {
        number += c;
        ++i;
    }
    bool digits = false;
    bool point = false;
    // A second point ends the loop. Example: "12.5.3" collects "12.5".
    for (c = next(); isDigit(c) || (c == '.' && !point); c = next()) {
        point = point || c == '.';
        digits = digits || isDigit(c);
        number += c;
        ++i;
    }
    // Text with no digits reads 0, such as "+", "." or "-.".
    if (!digits)
        return 0;
    c = next();
    // A D exponent is rewritten as E for PointNumberValue.
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        std::string exponent = "E";
        ++i;
        c = next();
        if (c == '+' || c == '-') {
            exponent += c;
            ++i;
        }
        bool exponentDigits = false;
        for (c = next(); isDigit(c); c = next()) {
            exponent += c;
            exponentDigits = true;
            ++i;
        }
        // An exponent without digits is dropped, so "5E" and "5E+" both read 5.
        if (exponentDigits)
            number += exponent;
    }
    const double value = PointNumberValue(number);
    // A number too large for a double, such as "1E999", becomes infinity and is refused.
    if (std::isinf(value))
        throw OverflowError();
    return value;
}

std::string Str(double value)
{
    std::string text = numberText(value, 15);
    // Zero and positive values get a blank in the sign's place. Negative zero prints as " 0"
    // because numberText gives "0" for it.
    return text.front() == '-' ? text : " " + text;
}

std::string Str(float value)
{
    std::string text = numberText(value, 7);
    return text.front() == '-' ? text : " " + text;
}

std::string Str(int value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string ShortestNumberText(double value)
{
    return numberText(value, 15);
}
std::string ShortestNumberText(float value)
{
    return numberText(value, 7);
}
std::string ShortestNumberText(int value)
{
    return std::to_string(value);
}

} // namespace zuv::basic
