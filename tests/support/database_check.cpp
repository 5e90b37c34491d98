// SQLite's integrity check of a database file.
#include "tests/support/database_check.h"

#include <sqlite3.h>

namespace zuv::test {

std::string IntegrityCheck(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    // Opens read-only so the check cannot change the file. Without a handle there is no
    // sqlite3_errmsg to ask, hence the fixed text.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::string why = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return "cannot open: " + why;
    }
    std::string result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) != SQLITE_OK) {
        result = std::string("cannot check: ") + sqlite3_errmsg(db);
    } else {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (!result.empty())
                result += '\n';
            result += reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        // A step that ends other than done appends the reason after any lines already read.
        if (rc != SQLITE_DONE)
            result += std::string(result.empty() ? "" : "\n") + "check stopped: " + sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

} // namespace zuv::test
