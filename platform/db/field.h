// Field types of the suite's tables. A column's declared type in the SQLite
// file names its field type (SMALLINT for a 16-bit Integer, LONG, SINGLE,
// DOUBLE, DATETIME, TEXT, MEMO, BOOLEAN, BYTE, CURRENCY, BLOB), so the layer
// can convert every written value the way the field type demands.
//
// Stored forms: a Date is 'YYYY-MM-DD' text (read back also from
// 'YYYY/MM/DD' text and from day-serial numbers), a Boolean is 1 or 0 (any
// non-zero number reads as True), a Single is a REAL: the shortest decimal
// that reads back as the same float (40.55, not 40.5499992370605).
// A column without a declared type keeps values as they are written.
#pragma once

#include <string>
#include <string_view>

namespace zuv::db {

enum class FieldType { Boolean, Byte, Integer, Long, Currency, Single, Double, Date, Text, Memo, Binary };

struct FieldDef {
    std::string name;
    FieldType type = FieldType::Text;
};

// The declared column type written for a field type ("SMALLINT" for Integer).
std::string_view declaredTypeName(FieldType type);

// The field type a declared column type stands for. Besides our own names it
// understands SQLite's usual ones (INTEGER is Long, REAL is Double, and so
// on); an empty or unknown declaration counts as Text.
FieldType fieldTypeFromDeclared(std::string_view declared);

} // namespace zuv::db
