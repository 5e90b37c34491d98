// Reading stored values that another program may have damaged. The layer
// itself refuses a text in a number, date or yes/no field (Recordset::field);
// what a field's type cannot tell is refused here: a number kept in a text
// field, nothing where a reader needs a value, a number too large for the
// whole number it stands for. Every refusal is a DbError whose sentence
// names the row, the table and the field and says what to do, so the
// screens' own failure messages pass it on as it is. The sentence also
// names the file the correction belongs in, so every program tells it alike.
#pragma once

#include "platform/basic/variant.h"
#include "platform/db/database_files.h"
#include "platform/db/recordset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zuv::db {

// A stored text of nothing but blanks holds no value.
bool isBlankText(std::string_view text);

// A row at `at` (from 0) of `count` rows as a sentence names it: "The only
// row", "The first row", "The last row", "The row before the last",
// otherwise "Row 7".
std::string rowName(int at, int count);
// The current row so named.
std::string currentRowName(const Recordset& rs);

// What to do about damage in `file`: correct it there with a database tool
// and try again; for the working copy, in the persistent database, with ZUV
// closed, since each START makes the working copy anew from it.
std::string correctionAdvice(const std::filesystem::path& file);

// What a damaged field on the current row holds, as a sentence: "The only
// row of table "27" holds "9" in its field "MFreq", where ... belongs.";
// `expected` is what belongs there ("a date"). A value read through a
// stored query is named in the table that holds it (see storedPlace).
std::string damagedValueSentence(const Recordset& rs, std::string_view field, const basic::Variant& value,
                                 std::string_view expected);

// A refusal of damage whose sentence names where it lies, the file its
// correction belongs in and what to do: a screen passes it on as it is,
// with no way of its own beside it.
class DamageRefusal : public DbError {
public:
    using DbError::DbError;
};

// The refusal of a stored value, which keeps what it found, so a reader
// with a rule of its own for the field can tell that rule instead, and one
// that knows where the row stands in another file can name it there.
class RefusedValue : public DamageRefusal {
public:
    RefusedValue(const std::string& sentence, std::string_view field, basic::Variant value, std::string_view expected)
        : DamageRefusal(sentence), field_(field), value_(std::move(value)), expected_(expected)
    {}
    const std::string& field() const { return field_; }
    const basic::Variant& value() const { return value_; }
    const std::string& expected() const { return expected_; }

private:
    std::string field_;
    basic::Variant value_;
    std::string expected_;
};

// Refuses the value of a field on the current row: the sentence above and
// what to do, with the file the correction belongs in. A value of the
// working copy is told as the row stands in the persistent database, where
// a correction lasts; a row only the working copy holds is today's, made
// again when ZUV starts again.
[[noreturn]] void refuseValue(const Recordset& rs, std::string_view field, const basic::Variant& value,
                              std::string_view expected);

// The number a field holds, also where it is kept as text: nothing for Null
// and a blank text, the number of a text that is wholly a number; any other
// text is refused.
std::optional<double> numberIn(const Recordset& rs, std::string_view field);

// A field the reader cannot do without: nothing stored is refused too.
double requiredNumber(const Recordset& rs, std::string_view field);
// A number from `lowest` to `highest`, or nothing where nothing is stored;
// one outside them is refused.
std::optional<double> numberWithin(const Recordset& rs, std::string_view field, double lowest, double highest);
// A number from `lowest` to `highest`; one outside them is refused.
double requiredNumberWithin(const Recordset& rs, std::string_view field, double lowest, double highest);
// A 16-bit whole number, rounded as CInt does; a number outside it is refused.
int16_t requiredWhole(const Recordset& rs, std::string_view field);
basic::Date requiredDate(const Recordset& rs, std::string_view field);
// A date a day of the user can have: from 1 January 1970, the first day a
// computer's clock shows, on. A number written into a date field is no
// day (0 reads as 30 December 1899), and the seed rows that stand for
// "before any day" carry a date of 1969. A later date, however far ahead,
// is one a wrong clock can write: the user's history, not damage.
basic::Date requiredDay(const Recordset& rs, std::string_view field);

// What one stored number may hold: the range its box or its rule allows,
// whether it must be whole, and whether nothing stored is a value of its
// own (read as nothing) or damage. A program keeps one rule a field, so
// every reader of the field refuses the same values in the same words.
struct NumberRule {
    std::string_view field;
    double lowest;
    double highest;
    bool whole = false;
    bool nothingAllowed = false;
};

// What belongs in the field, as a refusal says it: "a whole number from 3 to 8".
std::string expectedBy(const NumberRule& rule);

// The field's number by its rule, or nothing where nothing is stored and the
// rule allows it; any other value is refused (DbError naming row, table and
// field).
std::optional<double> numberBy(const Recordset& rs, const NumberRule& rule);
// As numberBy, for a rule whose field always holds a value.
double requiredBy(const Recordset& rs, const NumberRule& rule);

} // namespace zuv::db
