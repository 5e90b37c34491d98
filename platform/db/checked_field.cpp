// Fields read with a check of their kind; see checked_field.h.
#include "platform/db/checked_field.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/db/dated_walk.h"

#include <cmath>

namespace zuv::db {

bool isBlankText(std::string_view text)
{
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string currentRowName(const Recordset& rs)
{
    return rowName(std::size_t(rs.absolutePosition()), std::size_t(rs.recordCount()));
}

std::string damagedValueSentence(const Recordset& rs, std::string_view field, const basic::Variant& value,
                                 std::string_view expected)
{
    const std::string held = value.isNullOrEmpty() ? std::string("nothing") : "\"" + value.toString() + "\"";
    const std::string where = rs.baseTableName() == rs.name()
                                  ? "table \"" + rs.name() + "\""
                                  : "the query \"" + rs.name() + "\" on table \"" + rs.baseTableName() + "\"";
    return currentRowName(rs) + " of " + where + " holds " + held + " in its field \"" + std::string(field) +
           "\", where " + std::string(expected) + " belongs.";
}

void refuseValue(const Recordset& rs, std::string_view field, const basic::Variant& value, std::string_view expected)
{
    throw RefusedValue(damagedValueSentence(rs, field, value, expected) +
                           " Please correct it with a database tool, then try again.",
                       field, value, expected);
}

std::optional<double> numberIn(const Recordset& rs, std::string_view field)
{
    const basic::Variant value = rs.field(field);
    const std::string* text = value.stringIf();
    if (text == nullptr)
        return value.isNullOrEmpty() ? std::nullopt : std::optional<double>(value.toDouble());
    if (isBlankText(*text))
        return std::nullopt;
    if (const std::optional<double> number = basic::ParseNumber(*text))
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
