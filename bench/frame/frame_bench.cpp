// The day's whole-file copies on a database of ten years of daily use: START
// (the working copy and the route decision) and the commit at the end
// screen, each beside a plain copy of the same file in the same run. The
// database is the shipped temp.mdb with 3,650 rows in every daily table and
// 160 exercise columns in the direction log "16" and the history "17".
#include "platform/db/database.h"
#include "trainer/frame/day_route.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/working_copy.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zuv;

namespace {

constexpr int kDays = 3650;
constexpr int kExercises = 160;
const basic::Date kLastDay = basic::DateSerial(2026, 3, 10);

void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(sql.substr(0, 80) + ": " + message);
    }
}

std::string quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string exerciseColumns()
{
    std::string columns;
    for (int i = 1; i <= kExercises; ++i)
        columns += ", " + quoted("Exercise " + std::to_string(i)) + " TEXT";
    return columns;
}

// Ten years of days: every daily table gets a row per day, dated as text the
// way the shipped tables store dates.
void fillTenYears(const fs::path& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.string());
    exec(db, "BEGIN");
    exec(db, "DROP TABLE IF EXISTS \"16\"");
    exec(db, "DROP TABLE IF EXISTS \"17\"");
    exec(db, "CREATE TABLE \"16\" (\"Date\" DATETIME" + exerciseColumns() + ")");
    exec(db, "CREATE TABLE \"17\" (\"ID\" SMALLINT, \"Date\" DATETIME" + exerciseColumns() + ")");
    for (const char* table : {"3", "18", "19", "23", "24", "25", "26", "33"})
        exec(db, std::string("DELETE FROM ") + quoted(table));
    for (int day = 0; day < kDays; ++day) {
        const std::string date = "'" + basic::ShortDateText(kLastDay - (kDays - 1 - day)) + "'";
        std::string dashed = date;
        for (char& c : dashed) {
            if (c == '/')
                c = '-';
        }
        // A day's direction names six exercises out of the catalogue.
        std::string names, cells;
        for (int k = 0; k < 6; ++k) {
            names += ", " + quoted("Exercise " + std::to_string((day * 7 + k * 23) % kExercises + 1));
            cells += ", ' 62.5/Straight'";
        }
        exec(db, "INSERT INTO \"16\" (\"Date\"" + names + ") VALUES (" + dashed + cells + ")");
        exec(db, "INSERT INTO \"17\" (\"ID\", \"Date\"" + names + ") VALUES (" + std::to_string(day) + ", " +
                     dashed + cells + ")");
        for (const char* table : {"3", "18", "23", "24", "25", "26", "33"})
            exec(db, std::string("INSERT INTO ") + quoted(table) + " (\"Date\") VALUES (" + dashed + ")");
        exec(db, "INSERT INTO \"19\" (\"Date\", \"Npercent\") VALUES (" + dashed + ", 1)");
    }
    exec(db, "COMMIT");
    sqlite3_close(db);
}

class TenYears {
public:
    TenYears()
    {
        char pattern[] = "/tmp/zuv-frame-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            throw std::runtime_error("cannot make a folder");
        folder_ = pattern;
        fs::copy_file(fs::path(ZUV_STAGE_DIR) / "temp.mdb", folder_ / "temp.mdb");
        fillTenYears(folder_ / "temp.mdb");
        fs::copy_file(folder_ / "temp.mdb", folder_ / "123.mdb");
    }
    ~TenYears() { fs::remove_all(folder_); }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
};

TenYears& tenYears()
{
    static TenYears data;
    return data;
}

void report(benchmark::State& state)
{
    state.counters["MB"] = static_cast<double>(fs::file_size(tenYears().folder() / "temp.mdb")) / 1e6;
}

void BM_PlainCopy(benchmark::State& state)
{
    const fs::path from = tenYears().folder() / "temp.mdb";
    const fs::path to = tenYears().folder() / "plain.mdb";
    for (auto _ : state)
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    report(state);
}

// The plain copy made durable (what the safe copy adds besides the rename),
// to tell the disk's share from ours.
void BM_PlainCopySynced(benchmark::State& state)
{
    const fs::path from = tenYears().folder() / "temp.mdb";
    const fs::path to = tenYears().folder() / "plain.mdb";
    for (auto _ : state) {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        std::FILE* file = std::fopen(to.c_str(), "rb+");
        if (file == nullptr || ::fsync(::fileno(file)) != 0)
            state.SkipWithError("cannot sync the copy");
        if (file != nullptr)
            std::fclose(file);
    }
    report(state);
}

void BM_Start(benchmark::State& state)
{
    trainer::RunState run(tenYears().folder());
    for (auto _ : state) {
        if (!trainer::MakeWorkingCopy(run))
            state.SkipWithError("the working copy failed");
        db::Database working = db::Database::open(run.databasePath());
        const trainer::RouteDecision decision = trainer::DecideDayRoute(working, kLastDay + 1, 0);
        benchmark::DoNotOptimize(decision.route);
    }
    report(state);
}

// The route decision alone, to tell its share of START from the copy's.
void BM_RouteDecision(benchmark::State& state)
{
    trainer::RunState run(tenYears().folder());
    run.gDatabaseName = trainer::kWorkingDatabase;
    for (auto _ : state) {
        db::Database working = db::Database::open(run.databasePath());
        benchmark::DoNotOptimize(trainer::DecideDayRoute(working, kLastDay + 1, 0).route);
    }
}

void BM_Commit(benchmark::State& state)
{
    trainer::RunState run(tenYears().folder());
    for (auto _ : state) {
        if (!trainer::CommitDay(run))
            state.SkipWithError("the commit failed");
    }
    report(state);
}

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopySynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouteDecision)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Commit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
