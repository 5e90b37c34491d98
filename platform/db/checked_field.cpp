// Fields read with a check of their kind; see checked_field.h.
#include "platform/db/checked_field.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/basic/letter_case.h"
#include "platform/db/database.h"

#include <cmath>

namespace zuv::db {

bool isBlankText(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string rowName(int at, int count)
{
    if (count == 1 && at == 0)
        return "The only row";
    if (at == 0)
        return "The first row";
    if (at == count - 1)
        return "The last row";
    if (at == count - 2)
        return "The row before the last";
    return "Row " + std::to_string(at + 1);
}

std::string currentRowName(const Recordset& rs)
{
    return rowName(rs.absolutePosition(), rs.recordCount());
}

std::string correctionAdvice(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    if (name != kWorkingCopyFile)
        return "Please correct it in " + name + " with a database tool, then try again.";
    const std::string source(kPersistentFile);
    return "The correction belongs in " + source +
           " in the installation folder, from which each START makes the day's working copy. Please close ZUV, "
           "correct it in " +
           source + " with a database tool, and start ZUV again.";
}

namespace {

// "The first row of table "15"" (its place among the table's `rows`), or,
// for a query that does not carry its table's row, the row as the query
// lists it; a query's own row where its column comes from no table.
std::string placeName(const StoredPlace& place, int rows)
{
    const std::string query = "the query \"" + place.query + "\"";
    if (place.table.empty())
        return rowName(place.queryRow, place.queryRows) + " of " + query;
    const std::string table = "table \"" + place.table + "\"";
    if (place.row >= 0)
        return rowName(place.row, rows) + " of " + table;
    if (place.query.empty() || place.queryRow < 0)
        return "A row of " + table;
    std::string listed = rowName(place.queryRow, place.queryRows);
    listed[0] = basic::LowerAscii(listed[0]);
    return "The row of " + table + " that is " + listed + " of " + query;
}

std::string heldSentence(const std::string& where, std::string_view field, const basic::Variant& value,
                         std::string_view expected)
{
    const std::string held = value.isNullOrEmpty() ? std::string("nothing") : "\"" + value.toString() + "\"";
    return where + " holds " + held + " in its field \"" + std::string(field) + "\", where " + std::string(expected) +
           " belongs.";
}

// What the persistent database holds of a working copy's row: its table's
// row count, and whether its row at the same place holds the same value in
// the field, so the damage stands there too; nothing where the table cannot
// be read there.
struct PersistentRow {
    int rows = 0;
    bool sameValue = false;
};

// The same stored value, whatever type the reading gave it: a number read
// through a stored query may come back as another kind of number than its
// table's field holds (a worked-out column has no declared type).
bool sameStoredValue(const basic::Variant& a, const basic::Variant& b)
{
    if (a.isNumeric() && b.isNumeric())
        return a.toDouble() == b.toDouble();
    return a == b;
}

std::optional<PersistentRow> persistentRow(const std::filesystem::path& persistent, const StoredPlace& place,
                                           std::string_view field, const basic::Variant& value)
{
    try {
        Database database = Database::open(persistent);
        if (place.table.empty() || !database.tableExists(place.table))
            return std::nullopt;
        Recordset same = database.openRecordset(place.table);
        PersistentRow found{same.recordCount()};
        if (place.row < 0 || place.row >= found.rows || !same.hasField(field))
            return found;
        for (int i = 0; i < place.row; ++i)
            same.moveNext();
        try {
            found.sameValue = sameStoredValue(same.field(field), value);
        } catch (const RefusedValue& refused) {
            found.sameValue = sameStoredValue(refused.value(), value);
        }
        return found;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// The refusal's whole text: where the value lies, as the file the
// correction belongs in holds it, and what to do. A value of the working
// copy that the persistent database holds as well is corrected there,
// since the next START makes the copy anew from it and a correction made
// in the copy would be lost. A value only the working copy holds (a row
// written since START, as the day's work list is) is the day's own, made
// again once ZUV starts again.
std::string refusalText(const StoredPlace& place, const std::filesystem::path& file, std::string_view field,
                        const basic::Variant& value, std::string_view expected)
{
    const std::string here = heldSentence(placeName(place, place.rows), field, value, expected);
    if (file.filename() != kWorkingCopyFile)
        return here + " " + correctionAdvice(file);
    const std::optional<PersistentRow> kept = persistentRow(file.parent_path() / kPersistentFile, place, field, value);
    if (place.row < 0 || !kept || kept->sameValue)
        return heldSentence(placeName(place, kept ? kept->rows : place.rows), field, value, expected) + " " +
               correctionAdvice(file);
    return here + " The row is today's, which only the day's working copy " + std::string(kWorkingCopyFile) +
           " holds. Please close ZUV and start it again: START makes the working copy anew from " +
           std::string(kPersistentFile) + ", and today's entries are taken again.";
}

} // namespace

std::string damagedValueSentence(const Recordset& rs, std::string_view field, const basic::Variant& value,
                                 std::string_view expected)
{
    const StoredPlace place = rs.storedPlace(field);
    return heldSentence(placeName(place, place.rows), field, value, expected);
}

void refuseValue(const Recordset& rs, std::string_view field, const basic::Variant& value, std::string_view expected)
{
    throw RefusedValue(refusalText(rs.storedPlace(field), rs.correctedIn(), field, value, expected), field, value,
                       expected);
}

std::optional<double> numberIn(const Recordset& rs, std::string_view field)
{
    const basic::Variant value = rs.field(field);
    const std::string* text = value.stringIf();
    if (text == nullptr)
        return value.isNullOrEmpty() ? std::nullopt : std::optional<double>(value.toDouble());
    if (isBlankText(*text))
        return std::nullopt;
    if (const std::optional<double> number = basic::ParseFiniteNumber(*text))
        return number;
    refuseValue(rs, field, value, "a number");
}

double requiredNumber(const Recordset& rs, std::string_view field)
{
    if (const std::optional<double> number = numberIn(rs, field))
        return *number;
    refuseValue(rs, field, basic::Variant::null(), "a number");
}

std::optional<double> numberWithin(const Recordset& rs, std::string_view field, double lowest, double highest)
{
    const std::optional<double> number = numberIn(rs, field);
    if (number && !(*number >= lowest && *number <= highest))
        refuseValue(rs, field, rs.field(field),
                    "a number from " + basic::ShortestNumberText(lowest) + " to " + basic::ShortestNumberText(highest));
    return number;
}

double requiredNumberWithin(const Recordset& rs, std::string_view field, double lowest, double highest)
{
    if (const std::optional<double> number = numberWithin(rs, field, lowest, highest))
        return *number;
    refuseValue(rs, field, basic::Variant::null(), "a number");
}

int16_t requiredWhole(const Recordset& rs, std::string_view field)
{
    const double number = requiredNumber(rs, field);
    const double rounded = basic::RoundHalfEven(number);
    if (!(rounded >= -32768 && rounded <= 32767))
        refuseValue(rs, field, rs.field(field), "a whole number from -32768 to 32767");
    return static_cast<int16_t>(rounded);
}

basic::Date requiredDate(const Recordset& rs, std::string_view field)
{
    const basic::Variant value = rs.field(field);
    if (value.type() == basic::VarType::Date)
        return value.toDate();
    if (const std::string* text = value.stringIf())
        if (const std::optional<basic::Date> date = basic::ParseDateText(*text))
            return *date;
    refuseValue(rs, field, value, "a date");
}

basic::Date requiredDay(const Recordset& rs, std::string_view field)
{
    static const basic::Date kFirstDay = basic::DateSerial(1970, 1, 1);
    const basic::Date date = requiredDate(rs, field);
    if (date < kFirstDay)
        refuseValue(rs, field, rs.field(field), "the date of a day from 1970/01/01 on");
    return date;
}

std::string expectedBy(const NumberRule& rule)
{
    return std::string(rule.whole ? "a whole number" : "a number") + " from " + basic::ShortestNumberText(rule.lowest) +
           " to " + basic::ShortestNumberText(rule.highest);
}

std::optional<double> numberBy(const Recordset& rs, const NumberRule& rule)
{
    std::optional<double> number;
    try {
        number = numberIn(rs, rule.field);
    } catch (const RefusedValue& refused) {
        // A text, or a number beyond what the field's type holds, refused
        // before the rule was asked, is told by the rule too: a field is
        // refused in the same words whatever it holds.
        refuseValue(rs, rule.field, refused.value(), expectedBy(rule));
    }
    if (!number) {
        if (rule.nothingAllowed)
            return std::nullopt;
        refuseValue(rs, rule.field, basic::Variant::null(), expectedBy(rule));
    }
    if (!(*number >= rule.lowest && *number <= rule.highest) || (rule.whole && std::trunc(*number) != *number))
        refuseValue(rs, rule.field, rs.field(rule.field), expectedBy(rule));
    return number;
}

double requiredBy(const Recordset& rs, const NumberRule& rule)
{
    NumberRule always = rule;
    always.nothingAllowed = false;
    return *numberBy(rs, always);
}

} // namespace zuv::db
