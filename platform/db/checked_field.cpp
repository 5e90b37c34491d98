// Fields read with a check of their kind.
#include "platform/db/checked_field.h"

namespace zuv::db {

void refuseValue(const std::string& row, std::string_view table, std::string_view field, const basic::Variant& value,
                 std::string_view expected)
{
    const std::string held = value.isNullOrEmpty() ? std::string("nothing") : "\"" + value.toString() + "\"";
    throw DbError(row + " of table \"" + std::string(table) + "\" holds " + held + " in its field \"" +
                  std::string(field) + "\", where " + std::string(expected) + " belongs.");
}

basic::Variant checkedField(const Recordset& rs, std::string_view field, const std::string& row)
{
    basic::Variant value = rs.field(field);
    if (!value.isText())
        return value;
    switch (rs.fieldType(field)) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Binary:
        return value;
    case FieldType::Date:
        refuseValue(row, rs.name(), field, value, "a date");
    default:
        refuseValue(row, rs.name(), field, value, "a number");
    }
}

} // namespace zuv::db
