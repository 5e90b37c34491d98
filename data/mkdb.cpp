// mkdb: builds one database file of the suite from its seed scripts.
//
//   mkdb TARGET.mdb SCRIPT.sql [SCRIPT.sql ...]
//
// The scripts run in the order given, inside one transaction, into a
// temporary file beside the target; only a complete build is renamed over
// the target, so a failed build never leaves a half-made database behind.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool readWhole(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool run(sqlite3* db, const std::string& sql, const std::string& where)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::cerr << "mkdb: " << where << ": " << (error ? error : "unknown error") << "\n";
    sqlite3_free(error);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: mkdb TARGET.mdb SCRIPT.sql [SCRIPT.sql ...]\n";
        return 2;
    }
    const std::filesystem::path target = argv[1];
    const std::filesystem::path partial = target.string() + ".part";
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);

    sqlite3* db = nullptr;
    if (sqlite3_open(partial.c_str(), &db) != SQLITE_OK) {
        std::cerr << "mkdb: cannot create " << partial << "\n";
        sqlite3_close(db);
        return 1;
    }
    bool ok = run(db, "PRAGMA page_size=4096; BEGIN;", "start");
    for (int i = 2; ok && i < argc; ++i) {
        std::string sql;
        if (!readWhole(argv[i], sql)) {
            std::cerr << "mkdb: cannot read " << argv[i] << "\n";
            ok = false;
            break;
        }
        ok = run(db, sql, argv[i]);
    }
    ok = ok && run(db, "COMMIT; VACUUM;", "commit");
    if (sqlite3_close(db) != SQLITE_OK)
        ok = false;
    if (ok) {
        std::filesystem::rename(partial, target, ignored);
        ok = !ignored;
    }
    if (!ok) {
        std::filesystem::remove(partial, ignored);
        return 1;
    }
    return 0;
}
