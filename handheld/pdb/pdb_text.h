// The text form of a Palm database: a commented header and one line per
// record, lines ended by CR LF. The writer gives the fixed layout the
// handheld-database component reads back; the reader takes any division into
// lines, comments anywhere and more escapes than the writer produces.
#pragma once

#include "palm_database.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::handheld {

// The whole text form of `db`, every line ended by CR LF.
std::string writeText(const PalmDatabaseHeader& db);

// Parses a text form. Throws TextParseError at the first token that does not
// fit; text after the last record is reported to `warn` and ignored.
PalmDatabaseHeader readText(std::string_view text, const WarningSink& warn);

// Which bytes of a string line go as \x escapes besides the quote and the
// backslash: control bytes always; bytes from 0x80 up only where asked.
enum class HighBytes { AsTheyAre, Escaped };
// Appends `bytes` as they stand inside a quoted string line of the text form.
void appendEscapedBytes(std::string& out, std::string_view bytes, HighBytes high);

// Appends `bytes` as a terminal can show them: printable ASCII and whole
// UTF-8 characters stay, every other byte becomes backslash, x and two
// hexadecimal digits, which the text form reads back as that byte. Quotes
// and backslashes are escaped too where the text goes inside a string.
enum class Quotes { AsTheyAre, Escaped };
void appendShownBytes(std::string& out, std::string_view bytes, Quotes quotes);

// A date as local time, "2004-05-06 12:30:00".
std::string formatLocalTime(std::int32_t seconds);

// Seconds since 1970 of the local clock time `secondsIntoDay` after the
// start of the given day; month and day out of range roll over into the
// next month or year. Counted on the clock, so a day on which the clock
// changes reads back as written. Far outside 32 bits when there is no such
// time.
std::int64_t localClockTime(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t secondsIntoDay);

} // namespace zuv::handheld
