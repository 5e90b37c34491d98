// Storing a handheld file of the largest size a Palm database holds (65,534
// rows of twenty text fields) as the table "PalmTemp", beside a plain
// SQLite loop that inserts the same rows with one prepared statement in one
// transaction, in the same run.
#include "table_text.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace zuv;

namespace {

// Each row has twenty text fields, named F1 to F20 in both benchmarks.
constexpr int kFields = 20;

const handheld::ImportedTable& importedRows()
{
    // Built once, on the first call, so that neither benchmark times building its 65,534 rows.
    // Each cell is the decimal text of r*7+f; for example, row 2, field 3 holds "17".
    static const handheld::ImportedTable table = [] {
        handheld::ImportedTable t;
        for (int f = 1; f <= kFields; ++f)
            t.fieldNames.push_back("F" + std::to_string(f));
        for (std::size_t r = 0; r < handheld::kMaxExportRows; ++r) {
            std::vector<std::string> row;
            for (int f = 1; f <= kFields; ++f)
                row.push_back(std::to_string(r * 7 + static_cast<std::size_t>(f)));
            t.rows.push_back(std::move(row));
        }
        return t;
    }();
    return table;
}

// A fresh database file per iteration, as the import finds a day's copy.
std::filesystem::path freshFile()
{
    // The name carries the process id, so two runs at once do not share a file. Each call deletes
    // the last iteration's file and its rollback journal, then creates a database holding table
    // "27" before timing resumes.
    const auto file =
        std::filesystem::temp_directory_path() / ("zuv-import-bench-" + std::to_string(::getpid()) + ".mdb");
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-journal");
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE \"27\" (\"Name\" TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return file;
}

void BM_StoreImportedTable(benchmark::State& state)
{
    const auto& rows = importedRows();
    for (auto _ : state) {
        // Making the file is not timed; only storing the rows is.
        state.PauseTiming();
        const auto file = freshFile();
        state.ResumeTiming();
        {
            // The inner scope closes the database inside the timed part, so the close is counted
            // too.
            db::Database database = db::Database::open(file);
            handheld::storeImportedTable(database, rows, [] {});
        }
    }
    // This gives the report a rate in rows per second (iterations × rows).
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.rows.size()));
}
BENCHMARK(BM_StoreImportedTable)->Unit(benchmark::kMillisecond);

void BM_PlainSqliteInsertLoop(benchmark::State& state)
{
    const auto& rows = importedRows();
    std::string create = "CREATE TABLE \"PalmTemp\" (";
    std::string insert = "INSERT INTO \"PalmTemp\" VALUES (";
    // The comma is added only from the second field on, giving "\"F1\" TEXT, \"F2\" TEXT, …" and
    // twenty "?" placeholders.
    for (int f = 1; f <= kFields; ++f) {
        create += std::string(f > 1 ? ", " : "") + "\"F" + std::to_string(f) + "\" TEXT";
        insert += std::string(f > 1 ? ", " : "") + "?";
    }
    create += ")";
    insert += ")";
    for (auto _ : state) {
        state.PauseTiming();
        const auto file = freshFile();
        state.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
        for (const auto& row : rows.rows) {
            for (int f = 0; f < kFields; ++f)
                sqlite3_bind_text(stmt, f + 1, row[static_cast<std::size_t>(f)].c_str(), -1, SQLITE_STATIC);
            sqlite3_step(stmt);
            // Reset lets the one prepared statement run again; the next row's binds replace these.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(rows.rows.size()));
}
BENCHMARK(BM_PlainSqliteInsertLoop)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
