// The content of a database file as text, read through a connection of its
// own that only reads.
#include "database_content.h"
#include "tests/support/event_bound.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace zuv::test {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A failed prepare leaves raw null, so the Statement comes back empty; check and rows test for
// that before stepping.
Statement prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    return Statement(raw, sqlite3_finalize);
}

std::string textOf(sqlite3_stmt* stmt, int column)
{
    // NULL is written as the word NULL, so it differs from an empty text.
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return "NULL";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The length comes from sqlite3_column_bytes, so a text holding zero bytes is kept whole.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

std::string quoted(const std::string& name)
{
    std::string out = "\"";
    for (char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

std::string DatabaseContent(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return "missing";
    sqlite3* raw = nullptr;
    // Opened for writing so that a journal left by a writer that died is
    // rolled back, as every program of the suite would.
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    // Waits up to the shared event bound for another connection's lock instead of failing at once.
    sqlite3_busy_timeout(raw, kEventBoundMs);

    Statement check = prepare(raw, "PRAGMA integrity_check");
    // The check's first row is its verdict; a file that cannot even be checked is reported as
    // unreadable.
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return std::string("unreadable: ") + sqlite3_errmsg(raw);
    if (textOf(check.get(), 0) != "ok")
        return "damaged: " + textOf(check.get(), 0);

    std::string content;
    std::vector<std::string> tables;
    // Ordering by name makes the text the same whatever order the objects were created in. Every
    // object's definition is listed, and an automatic index with no sql shows as "NULL;". Only
    // tables get their rows.
    Statement schema = prepare(raw, "SELECT type, name, sql FROM sqlite_schema ORDER BY name");
    while (sqlite3_step(schema.get()) == SQLITE_ROW) {
        content += textOf(schema.get(), 2) + ";\n";
        if (textOf(schema.get(), 0) == "table")
            tables.push_back(textOf(schema.get(), 1));
    }
    for (const std::string& table : tables) {
        // Rows come in rowid order, each line starting with its table's name and listing its
        // values after spaces.
        Statement rows = prepare(raw, "SELECT * FROM " + quoted(table) + " ORDER BY rowid");
        while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
            content += table + ":";
            for (int i = 0; i < sqlite3_column_count(rows.get()); ++i)
                content += " " + textOf(rows.get(), i);
            content += "\n";
        }
    }
    return content;
}

} // namespace zuv::test
