// The database layer beside plain prepared SQLite statements doing the same
// work, in one run: finding a name in the exercise catalogue, reading the
// newest row of a ten-year daily table, and appending a daily row.
#include "platform/db/database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

using namespace zuv;

namespace {

constexpr int kCatalogueRows = 200;
constexpr int kDays = 3650;
const char* kSearchedName = "Exercise 150";

// Twenty fields of the daily table that the reading benchmarks read.
const std::vector<std::string>& dailyFields()
{
    static const std::vector<std::string> fields = {
        "Date", "Temperature", "Pulse", "Weight", "Waist", "Fat", "Sleep", "Joint", "Condition", "Symptom1",
        "Symptom2", "Symptom3", "Chest", "Arm", "Thigh", "Calories", "Protein", "Carbs", "Lipid", "Note"};
    return fields;
}

void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// Builds the benchmark database once per run in a temporary folder.
class BenchDatabase {
public:
    BenchDatabase()
    {
        folder_ = std::filesystem::temp_directory_path() / ("zuv-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "temp.mdb";
        std::filesystem::remove(file_);
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        exec(db, "BEGIN");
        std::string catalogue = "CREATE TABLE \"15\" (\"ID\" LONG, \"Tname\" TEXT, \"MaxW\" SINGLE, \"Can\" BOOLEAN";
        for (int m = 1; m <= 61; ++m)
            catalogue += ", \"m" + std::to_string(m) + "\" SMALLINT";
        exec(db, catalogue + ")");
        for (int i = 1; i <= kCatalogueRows; ++i)
            exec(db, "INSERT INTO \"15\" (\"ID\", \"Tname\", \"MaxW\", \"Can\", \"m1\") VALUES (" + std::to_string(i)
                         + ", 'Exercise " + std::to_string(i) + "', 42.5, 1, 4)");
        exec(db, "CREATE TABLE \"3\" (\"Date\" DATETIME, \"Temperature\" SINGLE, \"Pulse\" SMALLINT, \"Weight\" SINGLE, "
                 "\"Waist\" SINGLE, \"Fat\" SINGLE, \"Sleep\" SMALLINT, \"Joint\" TEXT, \"Condition\" TEXT, "
                 "\"Symptom1\" BOOLEAN, \"Symptom2\" BOOLEAN, \"Symptom3\" BOOLEAN, \"Chest\" SINGLE, \"Arm\" SINGLE, "
                 "\"Thigh\" SINGLE, \"Calories\" LONG, \"Protein\" DOUBLE, \"Carbs\" DOUBLE, \"Lipid\" DOUBLE, "
                 "\"Note\" TEXT, \"Extra1\" TEXT, \"Extra2\" TEXT)");
        for (int d = 0; d < kDays; ++d)
            exec(db, "INSERT INTO \"3\" VALUES (date('2016-01-01', '+" + std::to_string(d)
                         + " days'), 36.5, 62, 72.5, 81, 18.5, 7, 'none', 'good', 0, 0, 1, 98, 34, 55, 2400, "
                           "150.5, 300.25, 60.75, 'felt fine', NULL, NULL)");
        exec(db, "COMMIT");
        sqlite3_close(db);
    }
    ~BenchDatabase()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

BenchDatabase& benchDatabase()
{
    static BenchDatabase database;
    return database;
}

// A plain connection with one prepared statement.
class Direct {
public:
    explicit Direct(const std::string& sql)
    {
        sqlite3_open_v2(benchDatabase().file().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~Direct()
    {
        sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }
    sqlite3_stmt* stmt() const { return stmt_; }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

void LayerFindFirst(benchmark::State& state)
{
    db::Database database = db::Database::open(benchDatabase().file());
    db::Recordset rs = database.openRecordset("15");
    const std::string criteria = std::string("Tname = '") + kSearchedName + "'";
    for (auto _ : state) {
        rs.findFirst(criteria);
        benchmark::DoNotOptimize(rs.noMatch());
    }
    if (rs.noMatch())
        state.SkipWithError("not found");
}

void SqliteFindFirst(benchmark::State& state)
{
    Direct direct("SELECT rowid FROM \"15\" WHERE \"Tname\" = ?1 COLLATE NOCASE ORDER BY rowid LIMIT 1");
    for (auto _ : state) {
        sqlite3_bind_text(direct.stmt(), 1, kSearchedName, -1, SQLITE_STATIC);
        const bool found = sqlite3_step(direct.stmt()) == SQLITE_ROW;
        benchmark::DoNotOptimize(found ? sqlite3_column_int64(direct.stmt(), 0) : 0);
        sqlite3_reset(direct.stmt());
    }
}

void LayerMoveLastRead20(benchmark::State& state)
{
    db::Database database = db::Database::open(benchDatabase().file());
    db::Recordset rs = database.openRecordset("3");
    for (auto _ : state) {
        rs.moveLast();
        for (const std::string& name : dailyFields())
            benchmark::DoNotOptimize(rs.field(name));
    }
}

void SqliteMoveLastRead20(benchmark::State& state)
{
    std::string list;
    for (const std::string& name : dailyFields())
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    Direct direct("SELECT " + list + " FROM \"3\" ORDER BY rowid DESC LIMIT 1");
    for (auto _ : state) {
        if (sqlite3_step(direct.stmt()) != SQLITE_ROW)
            state.SkipWithError("no row");
        for (int i = 0; i < 20; ++i) {
            switch (sqlite3_column_type(direct.stmt(), i)) {
            case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(direct.stmt(), i)); break;
            case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(direct.stmt(), i)); break;
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(direct.stmt(), i));
                std::string copy = text ? text : "";
                benchmark::DoNotOptimize(copy);
            }
            }
        }
        sqlite3_reset(direct.stmt());
    }
}

void LayerAddNewUpdate(benchmark::State& state)
{
    db::Database database = db::Database::open(benchDatabase().file());
    db::Recordset rs = database.openRecordset("3");
    const basic::Date day = basic::DateSerial(2026, 1, 1);
    for (auto _ : state) {
        rs.addNew();
        rs.setField("Date", day);
        rs.setField("Temperature", 36.6);
        rs.setField("Pulse", int16_t(60));
        rs.setField("Weight", 72.4);
        rs.setField("Waist", 80.5);
        rs.update();
    }
}

void SqliteAddNewUpdate(benchmark::State& state)
{
    Direct direct("INSERT INTO \"3\" (\"Date\", \"Temperature\", \"Pulse\", \"Weight\", \"Waist\") "
                  "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (auto _ : state) {
        sqlite3_bind_text(direct.stmt(), 1, "2026-01-01", -1, SQLITE_STATIC);
        sqlite3_bind_double(direct.stmt(), 2, static_cast<double>(36.6f));
        sqlite3_bind_int(direct.stmt(), 3, 60);
        sqlite3_bind_double(direct.stmt(), 4, static_cast<double>(72.4f));
        sqlite3_bind_double(direct.stmt(), 5, static_cast<double>(80.5f));
        if (sqlite3_step(direct.stmt()) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        sqlite3_reset(direct.stmt());
    }
}

} // namespace

BENCHMARK(LayerFindFirst);
BENCHMARK(SqliteFindFirst);
BENCHMARK(LayerMoveLastRead20);
BENCHMARK(SqliteMoveLastRead20);
BENCHMARK(LayerAddNewUpdate);
BENCHMARK(SqliteAddNewUpdate);

BENCHMARK_MAIN();
