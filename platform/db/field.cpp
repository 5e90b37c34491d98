// Field types and their declared column type names.
#include "platform/db/field.h"

#include "platform/basic/letter_case.h"

#include <string>

namespace zuv::db {

std::string_view declaredTypeName(FieldType type)
{
    // Each field type has its own name. The TEXT after the switch is reached only by a value
    // outside the enum.
    switch (type) {
    case FieldType::Boolean:
        return "BOOLEAN";
    case FieldType::Byte:
        return "BYTE";
    case FieldType::Integer:
        return "SMALLINT";
    case FieldType::Long:
        return "LONG";
    case FieldType::Currency:
        return "CURRENCY";
    case FieldType::Single:
        return "SINGLE";
    case FieldType::Double:
        return "DOUBLE";
    case FieldType::Date:
        return "DATETIME";
    case FieldType::Text:
        return "TEXT";
    case FieldType::Memo:
        return "MEMO";
    case FieldType::Binary:
        return "BLOB";
    }
    return "TEXT";
}

FieldType fieldTypeFromDeclared(std::string_view declared)
{
    // The size suffix is dropped and the rest is upper-cased and trimmed at its end, so "double
    // (8)" becomes "DOUBLE". An empty declaration stays empty, matches no test and reads as Text.
    std::string upper = basic::UpperAscii(declared.substr(0, declared.find('(')));
    while (!upper.empty() && upper.back() == ' ')
        upper.pop_back();
    // The tests look for substrings, so their order decides the answer.
    auto has = [&](std::string_view word) { return upper.find(word) != std::string::npos; };

    // This test comes before the generic INT test, so SMALLINT is not read as Long.
    if (has("SMALLINT") || upper == "SHORT" || upper == "INTEGER2")
        return FieldType::Integer;
    if (has("BYTE") || has("TINYINT"))
        return FieldType::Byte;
    // Whole names here: BIT, YESNO and LOGICAL, not substrings.
    if (has("BOOL") || upper == "BIT" || upper == "YESNO" || upper == "LOGICAL")
        return FieldType::Boolean;
    if (has("CURRENCY") || has("MONEY"))
        return FieldType::Currency;
    if (has("SINGLE") || upper == "FLOAT4" || upper == "IEEESINGLE")
        return FieldType::Single;
    // FLOAT4 was already taken as Single above, so FLOAT and FLOAT8 fall through to Double here.
    if (has("DOUB") || has("FLOA") || has("REAL") || has("NUMERIC") || has("DECIMAL"))
        return FieldType::Double;
    if (has("DATE") || has("TIME"))
        return FieldType::Date;
    if (has("LONG") && has("TEXT"))
        return FieldType::Memo;
    // INTEGER, BIGINT and COUNTER land here; TINYINT and SMALLINT were caught above.
    if (has("INT") || has("LONG") || has("COUNTER") || has("AUTOINCREMENT"))
        return FieldType::Long;
    if (has("MEMO") || has("CLOB"))
        return FieldType::Memo;
    if (has("BLOB") || has("BINARY") || has("IMAGE") || has("OLE"))
        return FieldType::Binary;
    return FieldType::Text;
}

} // namespace zuv::db
