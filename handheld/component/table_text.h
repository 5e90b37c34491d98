// A table in the handheld's record layout, both ways. On the way out every
// row becomes one record of the converter's text form: a key, then each
// field's value, each followed by a zero byte (the element marker "\x00"),
// after a first record that carries the field names the same way. On the
// way back the records of a converted file give the field names and rows
// of a table of text fields.
#pragma once

#include "palm_database.h"
#include "platform/db/database.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zuv::handheld {

// A Palm database holds at most 65,535 records; one goes to the names.
inline constexpr std::size_t kMaxExportRows = kMaxRecords - 1;

struct TableTextHeader {
    std::string palmName; // the file's base name; the database is named palmName + ".pdb"
    std::string creatorId;
    std::string keyField; // empty: records are keyed by their line number from 1
    std::string stamp;    // "yyyy-mm-dd hh:mm:ss", the creation, modification and backup date
};

// The text form of every row of `table`, from its first row, in the plain
// layout the converter's -w direction reads (no comment lines, CR LF line
// ends). Values appear in their default text form (dates "YYYY/MM/DD",
// Null as nothing); bytes that would end the string or start an escape are
// escaped, so every value reaches the handheld as it is stored. Throws
// ComponentError for an empty table, a key field the table lacks, or more
// rows than a Palm database holds; nothing is returned then.
std::string tableText(db::Recordset& table, const TableTextHeader& header);

// A table read back from a converted Palm database.
struct ImportedTable {
    std::vector<std::string> fieldNames;
    // One per data record; a row may be shorter than the field list (the
    // missing fields stay Null). An empty value is held as one blank " ",
    // which is how the readers of the table know a value was left empty.
    std::vector<std::vector<std::string>> rows;
};

// The names record is the first record holding an element marker, each
// record after it that holds one is a row; records without a marker carry
// nothing in this layout and are passed over. The key before the first
// marker is not kept, nor are bytes after the last marker, which end no
// element: a record cut inside its last value lacks that field. Throws ComponentError when there is no names record,
// a name is empty or given twice (letter case ignored, as field names
// are), or a row has more values than there are names.
ImportedTable importedTable(const PalmDatabaseHeader& db);

// Replaces the table "PalmTemp" of the database with the imported one, a
// text field per name, in one transaction: on failure the table is left as
// it was. `meanwhile` runs now and then, so a window stays drawn.
void storeImportedTable(db::Database& database, const ImportedTable& imported, const std::function<void()>& meanwhile);

} // namespace zuv::handheld
