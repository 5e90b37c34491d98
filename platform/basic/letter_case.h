// Letter case of the suite's own names, keywords and types, by ASCII rules
// on every desktop. The C library's toupper and tolower follow the
// desktop's language: on a Turkish one "i" is no small "I" (their pairs are
// "İ" and "ı"), so a keyword, type or file ending typed in small letters
// would be read otherwise there, or not at all. Letters beyond ASCII keep
// their case, as the engine's text compares did.
#pragma once

#include <string>
#include <string_view>

namespace zuv::basic {

constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);

// Whether the two texts are the same, letter case of A to Z ignored.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A to Z and a to z, whatever the desktop counts as a letter.
constexpr bool IsAsciiLetter(char c)
{
    return LowerAscii(c) >= 'a' && LowerAscii(c) <= 'z';
}

constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A blank between words: space, tab, line ends, vertical tab and form feed,
// never a byte of a UTF-8 letter that a one-byte desktop counts as blank.
constexpr bool IsAsciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace zuv::basic
