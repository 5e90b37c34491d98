// The scanner takes the longest token at each point, the earlier kind on a
// tie, like the generated scanner the text form was first read with. Every
// value is computed in wide or wrapping arithmetic so that no run of digits
// can overflow.
#include "text_scanner.h"

#include <algorithm>

namespace zuv::handheld {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Month, day, minutes and seconds may have any number of digits; beyond this
// every date lands outside what 32 bits of seconds can hold anyway.
constexpr std::int64_t kFieldCap = 10'000'000;

std::int64_t cappedDecimal(std::string_view digits)
{
    std::int64_t value = 0;
    for (char c : digits)
        value = std::min(value * 10 + (c - '0'), kFieldCap);
    return value;
}

} // namespace

bool TextScanner::digitAt(std::size_t pos) const
{
    return pos < m_input.size() && isDigit(m_input[pos]);
}

std::size_t TextScanner::digitRun(std::size_t pos) const
{
    std::size_t end = pos;
    while (digitAt(end))
        ++end;
    return end - pos;
}

// "0x" and hex digits; the x only in lower case.
std::size_t TextScanner::matchHex(std::size_t pos) const
{
    if (!at(pos, '0') || !at(pos + 1, 'x'))
        return 0;
    std::size_t end = pos + 2;
    while (end < m_input.size() && hexValue(m_input[end]) >= 0)
        ++end;
    return end > pos + 2 ? end - pos : 0;
}

// Year of four digits starting 10, 19, 20 or 29, then -month-day.
std::size_t TextScanner::matchDate(std::size_t pos) const
{
    if (!(at(pos, '1') || at(pos, '2')) || !(at(pos + 1, '0') || at(pos + 1, '9')) || !digitAt(pos + 2) ||
        !digitAt(pos + 3) || !at(pos + 4, '-'))
        return 0;
    const std::size_t month = digitRun(pos + 5);
    if (month == 0 || !at(pos + 5 + month, '-'))
        return 0;
    const std::size_t day = digitRun(pos + 6 + month);
    return day == 0 ? 0 : 6 + month + day;
}

// Exactly two hour digits, then :minutes:seconds.
std::size_t TextScanner::matchTime(std::size_t pos) const
{
    if (!digitAt(pos) || !digitAt(pos + 1) || !at(pos + 2, ':'))
        return 0;
    const std::size_t minutes = digitRun(pos + 3);
    if (minutes == 0 || !at(pos + 3 + minutes, ':'))
        return 0;
    const std::size_t seconds = digitRun(pos + 4 + minutes);
    return seconds == 0 ? 0 : 4 + minutes + seconds;
}

// A quoted string closed on its own line; a backslash takes the next byte
// along unless that byte ends the line.
std::size_t TextScanner::matchString(std::size_t pos) const
{
    std::size_t i = pos + 1;
    while (i < m_input.size()) {
        const char c = m_input[i];
        if (c == '"')
            return i + 1 - pos;
        if (c == '\n')
            return 0;
        if (c == '\\') {
            if (i + 1 >= m_input.size() || m_input[i + 1] == '\n')
                return 0;
            i += 2;
        } else {
            ++i;
        }
    }
    return 0;
}

void TextScanner::fail(const char* message, std::string_view text) const
{
    throw TextParseError(message, m_line, std::string(text));
}

Token TextScanner::next()
{
    while (m_pos < m_input.size()) {
        const std::size_t pos = m_pos;
        const char c = m_input[pos];
        if (c == ' ' || c == '\t') {
            ++m_pos;
        } else if (c == '\n') {
            ++m_pos;
            ++m_line;
        } else if (c == '\r' && at(pos + 1, '\n')) {
            m_pos += 2;
            ++m_line;
        } else if (c == '#') {
            while (m_pos < m_input.size() && m_input[m_pos] != '\n')
                ++m_pos;
        } else if (c == ';') {
            ++m_pos;
            return {TokenKind::Separator, m_input.substr(pos, 1), m_line, 0, {}};
        } else if (c == '"') {
            const std::size_t length = matchString(pos);
            if (length == 0)
                fail("Unrecognized Token", m_input.substr(pos, 1));
            return stringToken(length);
        } else if (isDigit(c)) {
            const std::size_t decimal = digitRun(pos);
            const std::size_t hex = matchHex(pos);
            const std::size_t date = matchDate(pos);
            const std::size_t time = matchTime(pos);
            if (date > decimal && date > hex)
                return dateToken(date);
            if (time > decimal && time > hex)
                return timeToken(time);
            if (hex > decimal)
                return numberToken(hex, true);
            return numberToken(decimal, false);
        } else {
            fail("Unrecognized Token", m_input.substr(pos, 1));
        }
    }
    return {TokenKind::End, {}, m_line, 0, {}};
}

// Decimal, or octal after a leading 0 (read up to the first 8 or 9), or hex;
// kept modulo 2^32 so that every field takes its low bits, and marked when
// that dropped any.
Token TextScanner::numberToken(std::size_t length, bool hex)
{
    const std::string_view text = m_input.substr(m_pos, length);
    m_pos += length;
    std::uint32_t value = 0;
    bool beyond32Bits = false;
    const auto push = [&](std::uint32_t base, std::uint32_t digit) {
        beyond32Bits = beyond32Bits || value > (UINT32_MAX - digit) / base;
        value = value * base + digit;
    };
    if (hex) {
        for (char c : text.substr(2))
            push(16, static_cast<std::uint32_t>(hexValue(c)));
    } else if (text[0] == '0') {
        for (char c : text) {
            if (c > '7')
                break;
            push(8, static_cast<std::uint32_t>(c - '0'));
        }
    } else {
        for (char c : text)
            push(10, static_cast<std::uint32_t>(c - '0'));
    }
    Token token{TokenKind::Number, text, m_line, value, {}};
    token.beyond32Bits = beyond32Bits;
    return token;
}

Token TextScanner::dateToken(std::size_t length)
{
    const std::string_view text = m_input.substr(m_pos, length);
    m_pos += length;
    const std::size_t monthEnd = text.find('-', 5);
    Token token{TokenKind::Date, text, m_line, 0, {}};
    token.year = cappedDecimal(text.substr(0, 4));
    token.month = cappedDecimal(text.substr(5, monthEnd - 5));
    token.day = cappedDecimal(text.substr(monthEnd + 1));
    return token;
}

Token TextScanner::timeToken(std::size_t length)
{
    const std::string_view text = m_input.substr(m_pos, length);
    m_pos += length;
    const std::size_t minutesEnd = text.find(':', 3);
    const std::int64_t hours = cappedDecimal(text.substr(0, 2));
    const std::int64_t minutes = cappedDecimal(text.substr(3, minutesEnd - 3));
    const std::int64_t seconds = cappedDecimal(text.substr(minutesEnd + 1));
    return {TokenKind::Time, text, m_line, hours * 3600 + minutes * 60 + seconds, {}};
}

Token TextScanner::stringToken(std::size_t length)
{
    const std::string_view text = m_input.substr(m_pos, length);
    m_pos += length;
    const std::string_view inner = text.substr(1, length - 2);
    std::string bytes;
    bytes.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != '\\') {
            bytes.push_back(inner[i]);
            continue;
        }
        const char e = inner[i + 1]; // the match guarantees a byte after a backslash
        if (e == 'n') {
            bytes.push_back('\n');
            ++i;
        } else if (e == 't') {
            bytes.push_back('\t');
            ++i;
        } else if (e == 'x') {
            const int high = i + 2 < inner.size() ? hexValue(inner[i + 2]) : -1;
            const int low = i + 3 < inner.size() ? hexValue(inner[i + 3]) : -1;
            if (high < 0 || low < 0)
                fail("Not a valid Hex constant in string", text);
            bytes.push_back(static_cast<char>(high * 16 + low));
            i += 3;
        } else if (e >= '0' && e <= '2') {
            // Three octal digits; an 8 or 9 makes it no octal constant.
            const bool valid = i + 3 < inner.size() && inner[i + 2] >= '0' && inner[i + 2] <= '7' &&
                               inner[i + 3] >= '0' && inner[i + 3] <= '7';
            if (!valid)
                fail("Not a valid Octal constant in string", text);
            bytes.push_back(static_cast<char>((e - '0') * 64 + (inner[i + 2] - '0') * 8 + (inner[i + 3] - '0')));
            i += 3;
        } else {
            bytes.push_back(e);
            ++i;
        }
    }
    return {TokenKind::String, text, m_line, 0, std::move(bytes)};
}

} // namespace zuv::handheld
