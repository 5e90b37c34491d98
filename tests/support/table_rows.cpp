// Tables as text for comparing runs.
#include "tests/support/table_rows.h"

namespace zuv::test {

std::vector<std::string> TableRows(db::Database& database, std::string_view table)
{
    // The field names are read once, so every row lists the same fields in the same order and the
    // rows of two runs can be compared as plain strings.
    const std::vector<std::string> fields = database.fieldNames(table);
    std::vector<std::string> rows;
    db::Recordset rs = database.openRecordset(table);
    for (; !rs.eof(); rs.moveNext()) {
        std::string row;
        for (const std::string& field : fields) {
            const basic::Variant value = rs.field(field);
            row += field + "=" + (value.isNull() ? std::string("Null") : value.toString()) + ";";
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace zuv::test
