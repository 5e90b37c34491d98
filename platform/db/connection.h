// Internal to the database layer: one SQLite connection per database file
// and program, its cache of prepared statements, and what the layer knows
// of each table and stored query (columns, field types, how to reach a row).
#pragma once

#include "platform/basic/variant.h"
#include "platform/db/db_error.h"
#include "platform/db/field.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuv::db::detail {

// Hash and equality of names ignoring ASCII letter case, so field names can
// be looked up without making a lower-case copy.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

std::string quoteIdentifier(std::string_view name);

// Opens an SQLite file the way this layer uses every connection: one thread
// per connection, and a lock held by another program waited for up to five
// seconds. Throws DbError "<failure>: <SQLite's reason>." when it cannot.
sqlite3* openSqliteFile(const std::filesystem::path& file, int flags, const std::string& failure);

// Runs SQLite's quick check, which reads every page of the file: SQLITE_OK
// with `verdict` empty when the file is whole, else with its first finding;
// the result code of a check that could not run (the file held by another
// program, or too broken for the check to go on).
int quickCheck(sqlite3* db, std::string& verdict);

struct ColumnInfo {
    std::string name;
    FieldType type = FieldType::Text;
    std::string baseColumn;  // the base table's column a query column shows
    std::string originTable; // the table a column's values come from; "" for a worked-out one
    bool declared = false;   // without a declared type, values read as stored
};

// How a recordset reaches the rows of a table or stored query.
enum class SourceKind {
    Table,          // rows keyed by rowid
    UpdatableQuery, // a view carrying the base rowid as "_rowid"
    ReadOnlyQuery,  // any other view: rows read once when opened
};

struct SourceInfo {
    std::string name; // as stored
    SourceKind kind = SourceKind::Table;
    std::string baseTable; // where edits go (tables and updatable queries)
    std::string keyTable;  // the table whose rowid a query carries as "_rowid"
    std::vector<ColumnInfo> columns;
    std::unordered_map<std::string, int, NameHash, NameEqual> columnIndex;

    std::string keysSql;  // the row keys in recordset order
    std::string rowSql;   // one row's columns by key (tables, updatable queries)
    std::string rangeSql; // key and columns of the rows with keys in ?1..?2, by key
    std::string scanSql;  // key and every column, in recordset order
    int scanOffset = 0;   // leading scan columns before the first field

    std::optional<int> column(std::string_view name) const
    {
        const auto it = columnIndex.find(name);
        if (it == columnIndex.end())
            return std::nullopt;
        return it->second;
    }
};

class Connection {
public:
    // One shared connection per file within this program.
    static std::shared_ptr<Connection> open(const std::filesystem::path& file);
    // The open connection to a file, if this program has one.
    static std::shared_ptr<Connection> live(const std::filesystem::path& file);
    // Forgets what it knew of the file after a whole copy wrote new content
    // into it (tables, columns, cached rows), so later reads find the new.
    void contentReplaced();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The file a correction of this one's content belongs in: the file
    // itself, or the one it is a passing copy of (see Database::copyOf).
    const std::filesystem::path& correctedIn() const { return original_.empty() ? path_ : original_; }
    void copyOf(std::filesystem::path original) { original_ = std::move(original); }
    sqlite3* handle() const { return db_; }

    // A prepared statement for fixed SQL text, kept for reuse; reset and
    // cleared of bindings before it is handed out.
    sqlite3_stmt* statement(const std::string& sql);

    // Table or stored query by name (letter case ignored); throws DbError.
    std::shared_ptr<const SourceInfo> source(std::string_view name);
    // The stored name and type ("table"/"view") of a table or query.
    std::optional<std::pair<std::string, std::string>> findObject(std::string_view name);
    // No table or query at all: an empty file, or one nothing was put in.
    bool isEmpty();
    // What a missing table or query ("the table 'sokutei'") means: in an
    // empty file the file is what is wrong, and the file is named.
    [[noreturn]] void notFound(const std::string& what);
    void schemaChanged();

    // Changes made through this connection so far; row caches compare it.
    // It moves on when a whole copy replaces the content, so no cached row
    // outlives the content it was read from.
    int64_t changeStamp() const { return stampBase_ + sqlite3_total_changes64(db_); }
    // Undoing a transaction counts no change, so the stamp moves on by hand.
    void rowsUndone() { ++stampBase_; }

    void execute(const std::string& sql);
    [[noreturn]] void fail(const std::string& what) const;
    // Reads every page of the file (SQLite's quick check); throws
    // CausedDbError of cause Damaged naming the first fault found, or of the
    // cause that kept the check from running.
    void checkWhole() const;

private:
    Connection(std::filesystem::path path, sqlite3* db);
    std::shared_ptr<SourceInfo> loadSource(const std::string& name, bool isView);
    void checkSchemaVersion();

    std::filesystem::path path_;
    std::filesystem::path original_;
    sqlite3* db_;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::unordered_map<std::string, std::shared_ptr<const SourceInfo>, NameHash, NameEqual> sources_;
    int64_t schemaVersion_ = -1;
    int64_t stampBase_ = 0;
};

// Resets a statement when leaving a scope, so an exception never leaves it
// busy (a busy statement would hold the read lock).
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() { sqlite3_reset(stmt_); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

// The value of a column as the field type reads it.
basic::Variant readColumn(sqlite3_stmt* stmt, int column, const ColumnInfo& info);
// A value converted for storing in a field of the type, as the engine did:
// Integer rounds half to even and refuses overflow, Single keeps float
// precision, a Single put in a Double field keeps the decimal it stands for,
// Empty and Null become Null; a column without a declared type stores the
// value as it is. Throws basic::OverflowError or DbError.
basic::Variant convertForField(const ColumnInfo& column, const basic::Variant& value);
// Binds an already converted value; a Single goes in as the shortest decimal
// that reads back as the same float.
void bindValue(sqlite3_stmt* stmt, int index, const basic::Variant& value, FieldType type);

} // namespace zuv::db::detail
