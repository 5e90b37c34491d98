// Recordset: a cursor over the rows of a table or a stored query, in the
// order the rows were added (for a query, in the query's order), with the
// operations the programs use: move, find with criteria, filter, edit, add,
// delete, and field access by name ignoring letter case.
//
// Behaviour kept from the original engine, since code relies on it:
//  - Rows another recordset changes are seen at the next read; rows other
//    recordsets add appear after requery(). Rows another program changes
//    are seen after a jump (moveFirst, moveLast, a find), and while walking
//    row by row within a tenth of a second.
//  - After addNew() + update() the current row is the one that was current
//    before addNew(); the new row is the last row.
//  - A failed find sets noMatch() and leaves the current row where it was.
//  - Moving away from a row with a pending edit() or addNew() drops it.
//  - Values are converted on write by the field type: Integer rounds half to
//    even and refuses overflow (basic::OverflowError), Single keeps float
//    precision, Null and Empty store Null.
//  - Fields left unset by addNew() take the column's default from the schema.
//
// A stored query is updatable when its first column is the base table's
// rowid named "_rowid" (hidden from the fields); edits, additions and
// deletions through it reach the base table's row. Other queries are
// read-only: changing them throws DbError.
#pragma once

#include "platform/basic/variant.h"
#include "platform/db/criteria.h"
#include "platform/db/db_error.h"
#include "platform/db/field.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {

namespace detail {
class Connection;
struct RecordsetState;
} // namespace detail

enum class EditMode { None, Edit, AddNew };

// Where a value of a recordset's current row is stored: the table that
// holds it and the row there, counted in the table's own order, so a
// message names a row a user finds in a database tool, also for a value
// shown through a stored query.
struct StoredPlace {
    std::string table; // "" where a query's column is traced to no table
    int row = -1;      // from 0; -1 where a query does not carry its table's row
    int rows = 0;      // the rows of the table
    std::string query; // the stored query the value was read through; "" for a table
    int queryRow = -1; // the row's position in the query
    int queryRows = 0;
};

class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    const std::string& name() const;
    // The file a correction of its rows belongs in: the file it reads, or
    // the one that file is a passing copy of (Database::copyOf).
    const std::filesystem::path& correctedIn() const;
    // The table whose rows a stored query shows; a table's own name.
    const std::string& baseTableName() const;
    bool updatable() const;

    // Moving on an empty recordset, or next past the end / previous before
    // the start, throws DbError ("No current record.").
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const;
    bool eof() const;
    int recordCount() const;

    // Finds search the rows of this recordset with a criteria string (see
    // criteria.h); malformed criteria throw DbError.
    void findFirst(std::string_view criteria);
    void findNext(std::string_view criteria);
    void findPrevious(std::string_view criteria);
    void findLast(std::string_view criteria);
    bool noMatch() const;

    // Limits the recordset to the rows meeting the criteria (as a recordset
    // opened from the filtered one) and moves to its first row; an empty
    // criteria string lifts the filter.
    void setFilter(std::string_view criteria);
    const std::string& filter() const;
    // Reads the row list again (rows added by others appear), first row
    // current; a query redefined since it opened is read by its new definition.
    void requery();

    void edit();
    void addNew();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    EditMode editMode() const;

    // The current row's position, 0 for the first row; -1 without a current
    // row.
    int absolutePosition() const;
    // Where the current row's value of `field` is stored. A query's column
    // comes from the table SQLite names as its origin; a worked-out column
    // from the table whose rowid the query carries. The row is known for a
    // table, and for a query carrying that table's rowid as "_rowid".
    StoredPlace storedPlace(std::string_view field) const;

    // Throws DbError for an unknown field name or when there is no current row.
    // A number, date or yes/no field holding a text that is none (only another
    // program can store one) is refused with a DbError that names the row,
    // the table and the field; a blank text there reads as Null.
    basic::Variant field(std::string_view name) const;
    // Only between edit()/addNew() and update(); throws DbError otherwise.
    void setField(std::string_view name, const basic::Variant& value);

    // Fields by position in field order (0-based), for code that walks all
    // fields; throws DbError outside 0..fieldCount()-1.
    int fieldCount() const;
    basic::Variant fieldAt(int index) const;

    std::vector<std::string> fieldNames() const;
    bool hasField(std::string_view name) const;
    FieldType fieldType(std::string_view name) const;

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<detail::RecordsetState> state);
    basic::Variant checkedValue(int column, const basic::Variant& value) const;

    std::unique_ptr<detail::RecordsetState> state_;
};

} // namespace zuv::db
