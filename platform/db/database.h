// Database: an open database file of the suite, as the programs use it:
// open by name, open recordsets over its tables and stored queries (views),
// create and delete tables, add fields to a table.
//
// Opening the same file twice in one program shares one connection, so
// recordsets opened through either handle see each other's changes. The
// file is opened shared: other programs may have it open at the same time.
#pragma once

#include "platform/db/db_error.h"
#include "platform/db/field.h"
#include "platform/db/recordset.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {

namespace detail {
class Connection;
}

class Database {
public:
    // Opens an existing database file; throws DbError when it is missing or
    // is not a database.
    static Database open(const std::filesystem::path& file);

    const std::filesystem::path& path() const;
    // Marks the file as a passing copy of `original` that a program reads
    // in its stead: damage found in it is named in the original, where a
    // correction lasts.
    void copyOf(const std::filesystem::path& original);

    // A recordset over a table or stored query, positioned on its first row.
    // Names are matched ignoring letter case. Throws DbError when there is
    // no such table or query.
    Recordset openRecordset(std::string_view tableOrQuery);

    bool tableExists(std::string_view name) const; // a table, not a query
    bool queryExists(std::string_view name) const; // a stored query (view)
    // Holds no table and no query at all (a new or zero-byte file).
    bool isEmpty() const;

    // Throws DbError when the table exists already (callers that expect it
    // may exist catch and ignore, as the programs did).
    void createTable(std::string_view name, const std::vector<FieldDef>& fields);
    void deleteTable(std::string_view name);
    // Adds a field to an existing table; existing rows hold Null in it.
    void createField(std::string_view table, const FieldDef& field);

    // Reads every page of the file, as SQLite's quick check does: a page
    // that a query read past shows here. Throws DbError of cause Damaged
    // naming the first fault found, or of the cause that kept the check
    // from running (another program holds the file).
    void checkWhole() const;

    // Field names of a table or query in column order.
    std::vector<std::string> fieldNames(std::string_view tableOrQuery) const;

    // Runs the suite's own fixed SQL text (never text built from input).
    void execute(std::string_view sql);

private:
    friend class Transaction;
    explicit Database(std::shared_ptr<detail::Connection> connection);

    std::shared_ptr<detail::Connection> connection_;
};

} // namespace zuv::db
