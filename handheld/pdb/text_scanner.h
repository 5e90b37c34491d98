// Splits the text form into its tokens: numbers (decimal, octal, hex),
// dates, times, quoted strings with escapes and ";", skipping blanks,
// comments and line ends. CR LF and a bare LF both end a line, as a text
// stream read on the handheld software's platform would give them.
#pragma once

#include "palm_database.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::handheld {

enum class TokenKind { End, Separator, Number, Date, Time, String };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string_view text; // as it stands in the input
    int line = 1;
    // Number: the value's low 32 bits. Time: seconds into the day. Wide
    // enough that no time of any length of digits overflows.
    std::int64_t value = 0;
    std::string bytes; // String: the bytes after escapes
    // Date: year, month and day as written (month and day capped far beyond
    // any date that 32 bits of seconds can hold).
    std::int64_t year = 0, month = 0, day = 0;
    bool beyond32Bits = false; // Number: the written value does not fit 32 bits
};

class TextScanner {
public:
    explicit TextScanner(std::string_view input) : m_input(input) {}

    // The next token; throws TextParseError for a byte that starts no token
    // or a string with a malformed escape.
    Token next();

    int line() const { return m_line; }

private:
    bool at(std::size_t pos, char c) const { return pos < m_input.size() && m_input[pos] == c; }
    bool digitAt(std::size_t pos) const;
    std::size_t digitRun(std::size_t pos) const;
    std::size_t matchDate(std::size_t pos) const;
    std::size_t matchTime(std::size_t pos) const;
    std::size_t matchHex(std::size_t pos) const;
    std::size_t matchString(std::size_t pos) const;

    Token numberToken(std::size_t length, bool hex);
    Token dateToken(std::size_t length);
    Token timeToken(std::size_t length);
    Token stringToken(std::size_t length);
    [[noreturn]] void fail(const char* message, std::string_view text) const;

    std::string_view m_input;
    std::size_t m_pos = 0;
    int m_line = 1;
};

} // namespace zuv::handheld
