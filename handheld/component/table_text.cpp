// Rows to records and records to rows. The export writes the text form
// itself rather than a database model, so its layout (the header on four
// lines, one line per record) stays the one the converter was made for.
#include "table_text.h"

#include "component_error.h"
#include "pdb_text.h"

#include "platform/basic/letter_case.h"
#include "platform/db/transaction.h"

#include <algorithm>

namespace zuv::handheld {

namespace {

const char kEol[] = "\r\n";
const char kElementMarker[] = "\\x00";

// A quote or backslash would end the string or start an escape, and a line
// end or other control byte cannot stand inside a string line: those are
// escaped, every other byte goes as it is.
void appendEscaped(std::string& out, std::string_view bytes)
{
    appendEscapedBytes(out, bytes, HighBytes::AsTheyAre);
}

void appendQuoted(std::string& out, std::string_view bytes)
{
    out += '"';
    appendEscaped(out, bytes);
    out += '"';
}

void appendRecord(std::string& out, const std::string& key, const std::vector<std::string>& elements)
{
    out += "0x40; \"";
    appendEscaped(out, key);
    out += kElementMarker;
    for (const std::string& element : elements) {
        appendEscaped(out, element);
        out += kElementMarker;
    }
    out += "\";";
    out += kEol;
}

// The elements of a record: the pieces between one zero byte and the
// next, from the first on. Bytes after the last zero byte end no element:
// they are what is left of a value whose end was lost (a file cut short on
// its way from the handheld), so the record lacks that field rather than
// holding a piece of it as a value. Nothing when the record holds no
// marker.
std::optional<std::vector<std::string>> elementsOf(std::string_view data)
{
    std::size_t start = data.find('\0');
    if (start == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> elements;
    for (std::size_t end = data.find('\0', ++start); end != std::string_view::npos;
         start = end + 1, end = data.find('\0', start))
        elements.emplace_back(data.substr(start, end - start));
    return elements;
}

} // namespace

std::string tableText(db::Recordset& table, const TableTextHeader& header)
{
    const std::size_t rowCount = static_cast<std::size_t>(table.recordCount());
    if (rowCount == 0)
        throw ComponentError(ErrorNumber::NoCurrentRecord,
                             "The table \"" + table.name() + "\" holds no rows to write.");
    if (rowCount > kMaxExportRows)
        throw ComponentError(ErrorNumber::Overflow, "The table \"" + table.name() +
                                                        "\" holds more rows than a Palm database can keep (" +
                                                        std::to_string(kMaxExportRows) + ").");
    if (!header.keyField.empty() && !table.hasField(header.keyField))
        throw ComponentError(ErrorNumber::ItemNotFound,
                             "The table \"" + table.name() + "\" has no field \"" + header.keyField + "\".");

    std::string text;
    appendQuoted(text, header.palmName + ".pdb");
    text += "; 0x8; 0;";
    text += kEol;
    text += header.stamp + "; " + header.stamp + "; " + header.stamp + "; 1;" + kEol;
    appendQuoted(text, "data");
    text += "; ";
    appendQuoted(text, header.creatorId);
    text += ";";
    text += kEol;
    text += std::to_string(rowCount + 1) + ";" + kEol;

    const auto keyOf = [&](std::size_t line) {
        return header.keyField.empty() ? std::to_string(line) : table.field(header.keyField).toString();
    };
    table.moveFirst();
    appendRecord(text, keyOf(1), table.fieldNames());
    std::vector<std::string> values(static_cast<std::size_t>(table.fieldCount()));
    for (std::size_t line = 2; !table.eof(); ++line) {
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = table.fieldAt(static_cast<int>(k)).toString();
        appendRecord(text, keyOf(line), values);
        table.moveNext();
    }
    return text;
}

ImportedTable importedTable(const PalmDatabaseHeader& db)
{
    ImportedTable table;
    bool namesRead = false;
    for (std::size_t i = 0; i < db.records.size(); ++i) {
        auto elements = elementsOf(db.records[i].data);
        if (!elements)
            continue;
        if (!namesRead) {
            std::vector<std::string> seen;
            for (const std::string& name : *elements) {
                if (name.empty())
                    throw ComponentError(ErrorNumber::BadFileFormat,
                                         "Record " + std::to_string(i) + " names a field without a name.");
                const std::string lower = basic::LowerAscii(name);
                if (std::find(seen.begin(), seen.end(), lower) != seen.end())
                    throw ComponentError(ErrorNumber::DuplicateField, "The field \"" + name + "\" is named twice.");
                seen.push_back(lower);
            }
            if (elements->empty())
                throw ComponentError(ErrorNumber::BadFileFormat, "Record " + std::to_string(i) + " names no fields.");
            table.fieldNames = std::move(*elements);
            namesRead = true;
            continue;
        }
        if (elements->size() > table.fieldNames.size())
            throw ComponentError(ErrorNumber::ItemNotFound, "Record " + std::to_string(i) + " holds " +
                                                                std::to_string(elements->size()) + " values for " +
                                                                std::to_string(table.fieldNames.size()) + " fields.");
        for (std::string& value : *elements) {
            if (value.empty())
                value = " ";
        }
        table.rows.push_back(std::move(*elements));
    }
    if (!namesRead)
        throw ComponentError(ErrorNumber::BadFileFormat, "The file holds no record with field names.");
    return table;
}

void storeImportedTable(db::Database& database, const ImportedTable& imported, const std::function<void()>& meanwhile)
{
    static const char table[] = "PalmTemp";
    db::Transaction whole(database);
    if (database.tableExists(table))
        database.deleteTable(table);
    std::vector<db::FieldDef> fields;
    for (const std::string& name : imported.fieldNames)
        fields.push_back({name, db::FieldType::Text});
    database.createTable(table, fields);
    auto rows = database.openRecordset(table);
    std::size_t count = 0;
    for (const auto& row : imported.rows) {
        rows.addNew();
        for (std::size_t k = 0; k < row.size(); ++k)
            rows.setField(fields[k].name, basic::Variant(row[k]));
        rows.update();
        if (++count % 256 == 0)
            meanwhile();
    }
    whole.commit();
}

} // namespace zuv::handheld
