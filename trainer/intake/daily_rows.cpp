// The day's row of a daily table.
#include "trainer/intake/daily_rows.h"

#include "platform/basic/letter_case.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <algorithm>

namespace zuv::intake {

namespace {

// Field types that MoveToDayRow fills with 0 in a new row; Text and Memo get an empty text
// instead, and a field of any other type is left unset.
bool isNumeric(db::FieldType type)
{
    switch (type) {
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Currency:
    case db::FieldType::Single:
    case db::FieldType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<basic::Date> LastRowDate(db::Recordset& table)
{
    // An empty table has no last row, so nothing is returned before any move is tried.
    if (table.recordCount() == 0)
        return std::nullopt;
    table.moveLast();
    const basic::Variant date = table.field("Date");
    if (date.isNullOrEmpty())
        return std::nullopt;
    return date.toDate();
}

bool LastRowIsDated(db::Recordset& table, basic::Date day)
{
    // An empty optional never equals a date, so an empty table or an undated last row counts as
    // another day and leads to an append.
    return LastRowDate(table) == day;
}

void MoveToDayRow(db::Recordset& table, basic::Date day, const std::vector<std::string_view>& leftEmpty)
{
    if (LastRowIsDated(table, day))
        return;
    table.addNew();
    for (const std::string& name : table.fieldNames()) {
        const bool keepEmpty = std::any_of(leftEmpty.begin(), leftEmpty.end(),
                                           [&](std::string_view e) { return basic::EqualsIgnoringCase(e, name); });
        // Fields named in leftEmpty, matched without regard to case, are skipped, and so is Date,
        // which is set once after the loop.
        if (keepEmpty || basic::EqualsIgnoringCase(name, "Date"))
            continue;
        const db::FieldType type = table.fieldType(name);
        if (isNumeric(type))
            table.setField(name, int16_t{0});
        else if (type == db::FieldType::Text || type == db::FieldType::Memo)
            table.setField(name, "");
    }
    table.setField("Date", day);
    table.update();
    // Makes the saved row current for the caller, as LastRowIsDated already does on the
    // early-return path.
    table.moveLast();
}

void WriteDayRow(db::Recordset& table, basic::Date day, const std::function<void(db::Recordset&)>& setFields,
                 const std::vector<std::string_view>& leftEmpty)
{
    MoveToDayRow(table, day, leftEmpty);
    // The row is current here on both paths: the matching last row, or the one just appended.
    table.edit();
    setFields(table);
    table.update();
}

} // namespace zuv::intake
