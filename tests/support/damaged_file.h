// The ways a database file of the suite turns up damaged, for the tests
// that load each program over one: a table, its rows or a field gone, a
// text where a number or a date belongs, a row without a date, one value
// gone from the second row, and a file
// cut to nothing or cut short, one of words without a database's header,
// one whose header is scribbled over after its first words, one with a
// journal of garbage left beside it, and one write-protected.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace zuv::test {

enum class Damage {
    NoTable,
    NoRows,
    NoField,
    TextInNumber,
    TextDate,
    NullDate,
    NullInSecondRow, // the field of the second row holds nothing (no row changes in a table of one)
    NullValue,       // Null in the field
    HugeNumber,      // 1e308 in the field, a number no stored value of the suite can be
    MinusFive,       // -5 in the field
    ZeroBytes,
    CutShort,
    Garbage,
    BrokenHeader,
    JournalLeftBehind,
    ReadOnly,
};

struct DamageCase {
    const char* name;
    Damage damage;
    const char* table = ""; // the table damaged, where it is one
    const char* field = ""; // the field damaged, where it is one
};

inline void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Damages the file as the case says; throws std::runtime_error when it
// cannot.
void DamageFile(const std::filesystem::path& file, const DamageCase& damage);

// True when a message names the table or field, in either kind of quotes.
inline bool Names(const std::string& message, const char* name)
{
    return message.find("'" + std::string(name) + "'") != std::string::npos ||
           message.find("\"" + std::string(name) + "\"") != std::string::npos;
}

} // namespace zuv::test
