// Damaging a database file: SQL for what is inside, bytes for the file.
#include "damaged_file.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace zuv::test {

namespace {

// Wraps the name in double quotes and doubles any quote inside it, so a"b becomes "a""b" and stays
// one SQL identifier.
std::string quoted(const char* name)
{
    std::string out = "\"";
    for (const char* c = name; *c; ++c)
        out += *c == '"' ? std::string("\"\"") : std::string(1, *c);
    return out + "\"";
}

// Opens the existing file for reading and writing without creating it and runs every statement of
// sql. It closes the connection before throwing, so a failed damage leaves no connection holding
// the file.
void run(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The error text is copied before sqlite3_free releases it.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("cannot damage " + file.string() + ": " + message);
}

} // namespace

void DamageFile(const std::filesystem::path& file, const DamageCase& c)
{
    const std::string table = quoted(c.table);
    const std::string field = quoted(c.field);
    switch (c.damage) {
    case Damage::NoTable:
        run(file, "DROP TABLE " + table);
        break;
    case Damage::NoRows:
        run(file, "DELETE FROM " + table);
        break;
    // Renamed rather than dropped, so stored queries that show it follow.
    case Damage::NoField:
        run(file, "ALTER TABLE " + table + " RENAME COLUMN " + field + " TO \"gone\"");
        break;
    case Damage::TextInNumber:
        run(file, "UPDATE " + table + " SET " + field + " = 'plenty'");
        break;
    case Damage::TextDate:
        // TextDate and NullDate always change the column named Date, whatever field the case
        // names.
        run(file, "UPDATE " + table + " SET \"Date\" = 'yesterday'");
        break;
    case Damage::NullDate:
        run(file, "UPDATE " + table + " SET \"Date\" = NULL");
        break;
    case Damage::NullInSecondRow:
        // The subquery picks the second row in rowid order. In a table of one row it yields NULL,
        // the WHERE matches nothing, and no row changes.
        run(file, "UPDATE " + table + " SET " + field + " = NULL WHERE rowid = (SELECT rowid FROM " + table +
                      " ORDER BY rowid LIMIT 1 OFFSET 1)");
        break;
    case Damage::NullValue:
        run(file, "UPDATE " + table + " SET " + field + " = NULL");
        break;
    case Damage::HugeNumber:
        // 1e308 is close to the largest double, so any arithmetic on it may overflow.
        run(file, "UPDATE " + table + " SET " + field + " = 1e308");
        break;
    case Damage::MinusFive:
        run(file, "UPDATE " + table + " SET " + field + " = -5");
        break;
    case Damage::ZeroBytes:
        std::filesystem::resize_file(file, 0);
        break;
    case Damage::CutShort:
        // Keeps the first two fifths of the bytes: a file of 10000 bytes is cut to 4000.
        std::filesystem::resize_file(file, std::filesystem::file_size(file) * 2 / 5);
        break;
    case Damage::Garbage:
        // Truncates and rewrites the whole file as 3000 'x' characters and a phrase, so no SQLite
        // header is left.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(3000, 'x') << " not a database";
        break;
    case Damage::BrokenHeader: {
        // "SQLite format 3" stays; the page size and the rest do not.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites bytes 16 to 99 and leaves the first 16 as they were.
        bytes.seekp(16);
        const std::string junk(84, '\xee');
        bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        break;
    }
    case Damage::JournalLeftBehind:
        // Names the file by appending -journal, the name SQLite gives a rollback journal beside
        // its database.
        std::ofstream(file.string() + "-journal", std::ios::binary) << std::string(5000, '\x5a');
        break;
    case Damage::ReadOnly:
        // Removes only the write bits; read and execute bits stay as they were.
        std::filesystem::permissions(file,
                                     std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        break;
    }
}

} // namespace zuv::test
