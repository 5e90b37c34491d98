// Read access to the built databases for the checks on the shipped general
// tables: rows come back as text (or nothing for NULL), columns with their
// declared types, so a check reads like the seed it guards.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zuv::data_core_test {

using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;

struct Column {
    std::string name;
    std::string declaredType;
    Cell defaultValue;
};

inline std::filesystem::path stagedFile(const std::string& name)
{
    return std::filesystem::path(ZUV_STAGE_DIR) / name;
}

class ShippedDatabase {
public:
    // Opens a database read-only, or read-write when asked (only ever on a
    // private copy, never on the staged file).
    explicit ShippedDatabase(const std::filesystem::path& file, bool writable = false)
    {
        const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            std::string message = "cannot open " + file.string();
            sqlite3_close(db_);
            throw std::runtime_error(message);
        }
    }
    ShippedDatabase(const ShippedDatabase&) = delete;
    ShippedDatabase& operator=(const ShippedDatabase&) = delete;
    ~ShippedDatabase() { sqlite3_close(db_); }

    std::vector<Row> rows(const std::string& sql, std::vector<std::string>* names = nullptr) const
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        std::vector<Row> result;
        const int count = sqlite3_column_count(statement);
        if (names) {
            names->clear();
            for (int i = 0; i < count; ++i)
                names->emplace_back(sqlite3_column_name(statement, i));
        }
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            Row row;
            for (int i = 0; i < count; ++i) {
                if (sqlite3_column_type(statement, i) == SQLITE_NULL)
                    row.emplace_back(std::nullopt);
                else
                    row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            }
            result.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        if (step != SQLITE_DONE)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        return result;
    }

    // Every row of a table or view in stored order.
    std::vector<Row> table(const std::string& name, std::vector<std::string>* names = nullptr) const
    {
        return rows("SELECT * FROM \"" + name + "\"", names);
    }

    std::vector<Column> columns(const std::string& table) const
    {
        std::vector<Column> result;
        for (const Row& row : rows("SELECT name, type, dflt_value FROM pragma_table_info('" + table + "')"))
            result.push_back({*row[0], row[1].value_or(""), row[2]});
        return result;
    }

    bool has(const std::string& type, const std::string& name) const
    {
        return !rows("SELECT 1 FROM sqlite_master WHERE type = '" + type + "' AND name = '" + name + "'").empty();
    }

    void execute(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = sql + ": " + (error ? error : "");
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

private:
    sqlite3* db_ = nullptr;
};

inline double number(const Cell& cell)
{
    if (!cell)
        throw std::runtime_error("NULL where a number was expected");
    return std::stod(*cell);
}

// A stored 0, whether kept as an integer ("0") or a real ("0.0").
inline bool isZero(const Cell& cell)
{
    return cell && std::stod(*cell) == 0;
}

// The nineteen muscle-group words in group order.
inline const std::vector<std::string>& muscleGroups()
{
    static const std::vector<std::string> groups = {
        "Neck",    "Traps", "DeltF",    "DeltR", "Lat",   "Backs", "Erectors", "Pecs", "Biceps", "Triceps",
        "Forearm", "Abs",   "Obliques", "Glut",  "Quads", "Hams",  "Adds",     "Calf", "FCalf"};
    return groups;
}

} // namespace zuv::data_core_test
