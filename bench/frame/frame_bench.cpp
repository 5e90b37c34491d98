// The day's whole-file copies on a database of one, three and ten years'
// daily use: START (the working copy and the route decision) and the commit
// at the end screen, each beside SQLite's checked backup of the same file
// (a quick_check, then the whole file in one backup step, as both copies
// do it) and beside a plain file copy, in the same run.
#include "bench/support/daily_history.h"
#include "platform/db/database.h"
#include "trainer/frame/day_route.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/working_copy.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zuv;

namespace {

const basic::Date kLastDay = bench::kLastHistoryDay;

void report(benchmark::State& state)
{
    state.counters["MB"] = static_cast<double>(fs::file_size(bench::dailyHistory(state).file("temp.mdb"))) / 1e6;
}

void BM_PlainCopy(benchmark::State& state)
{
    const fs::path from = bench::dailyHistory(state).file("temp.mdb");
    const fs::path to = bench::dailyHistory(state).file("plain.mdb");
    for (auto _ : state)
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    report(state);
}

// The plain copy made durable (what the safe copy adds besides the rename),
// to tell the disk's share from ours.
void BM_PlainCopySynced(benchmark::State& state)
{
    const fs::path from = bench::dailyHistory(state).file("temp.mdb");
    const fs::path to = bench::dailyHistory(state).file("plain.mdb");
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

// With the plain SQLite C API: the source checked by quick_check in a read
// transaction, then copied over an existing database in one backup step.
bool checkedBackup(const fs::path& from, const fs::path& to)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    bool copied = sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                  sqlite3_exec(source, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* check = nullptr;
    copied = copied && sqlite3_prepare_v2(source, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW &&
             std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    copied = copied &&
             sqlite3_open_v2(to.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    if (copied) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
    }
    sqlite3_close(target);
    sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(source);
    return copied;
}

void BM_CheckedBackup(benchmark::State& state)
{
    const fs::path from = bench::dailyHistory(state).file("temp.mdb");
    const fs::path to = bench::dailyHistory(state).file("checked.mdb");
    // Like the working copy, the target already holds a database.
    checkedBackup(from, to);
    for (auto _ : state) {
        if (!checkedBackup(from, to))
            state.SkipWithError("the checked backup failed");
    }
    report(state);
}

void BM_Start(benchmark::State& state)
{
    trainer::RunState run(bench::dailyHistory(state).folder());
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
    trainer::RunState run(bench::dailyHistory(state).folder());
    run.gDatabaseName = trainer::kWorkingDatabase;
    for (auto _ : state) {
        db::Database working = db::Database::open(run.databasePath());
        benchmark::DoNotOptimize(trainer::DecideDayRoute(working, kLastDay + 1, 0).route);
    }
}

void BM_Commit(benchmark::State& state)
{
    trainer::RunState run(bench::dailyHistory(state).folder());
    for (auto _ : state) {
        if (!trainer::CommitDay(run))
            state.SkipWithError("the commit failed");
    }
    report(state);
}

const bool kRegistered = [] {
    bench::RegisterAtHistorySizes({{"BM_PlainCopy", BM_PlainCopy},
                                   {"BM_PlainCopySynced", BM_PlainCopySynced},
                                   {"BM_CheckedBackup", BM_CheckedBackup},
                                   {"BM_Start", BM_Start},
                                   {"BM_RouteDecision", BM_RouteDecision},
                                   {"BM_Commit", BM_Commit}});
    return true;
}();

} // namespace

BENCHMARK_MAIN();
