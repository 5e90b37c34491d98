// Every table and stored query of the shipped databases opens through the
// layer and every field of every row reads, so the seed scripts and the
// layer agree on types and shapes.
#include "platform/db/database.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zuv;
using namespace zuv::db;

namespace {

std::vector<std::string> objectNames(const std::filesystem::path& file)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::string> names;
    sqlite3_prepare_v2(raw,
                       "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite_%'",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    return names;
}

} // namespace

TEST(ShippedDatabases, EveryTableAndQueryReadsThroughTheLayer)
{
    test::InstallationFolder installation;
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(installation.path())) {
        if (entry.path().extension() != ".mdb")
            continue;
        Database db = Database::open(entry.path());
        for (const std::string& name : objectNames(entry.path())) {
            SCOPED_TRACE(entry.path().filename().string() + " " + name);
            Recordset rs = db.openRecordset(name);
            ++opened;
            if (rs.recordCount() == 0)
                continue;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                for (int i = 0; i < rs.fieldCount(); ++i)
                    EXPECT_NO_THROW(rs.fieldAt(i));
        }
    }
    EXPECT_GT(opened, 0);
}
