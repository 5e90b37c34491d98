// Scratch databases for the tests of the database layer.
#include "scratch_database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <stdlib.h>

namespace zuv::test {

// mkdtemp overwrites the trailing XXXXXX of the pattern in place, so the pattern must end in
// exactly those six letters and be passed as a writable buffer. folder_ is set only after it
// succeeds.
ScratchDatabase::ScratchDatabase(const std::string& sql)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zuv-db-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    folder_ = pattern;
    file_ = folder_ / "test.mdb";
    // The first sqlite3_open inside run creates test.mdb, so the file exists from here on.
    run(sql);
}

ScratchDatabase::~ScratchDatabase()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails or the folder
    // is already gone.
    std::filesystem::remove_all(folder_, ignored);
}

void ScratchDatabase::run(const std::string& sql) const
{
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the connection is closed before any
    // throw so no handle stays open.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("scratch SQL failed: " + message);
}

std::string ScratchDatabase::value(const std::string& sql) const
{
    sqlite3* db = nullptr;
    sqlite3_open(file_.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    // Stays "no row" when the SQL fails to prepare or yields no rows. Only the first column of the
    // first row is read, so group_concat over the rows 1 and 2 gives "1,2".
    std::string result = "no row";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        // A Null column gives a null pointer, which is reported as the text "NULL".
        result = text ? reinterpret_cast<const char*>(text) : "NULL";
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

} // namespace zuv::test
