// The day's whole-file copies on a database of ten years of daily use: START
// (the working copy and the route decision) and the commit at the end
// screen, each beside a plain copy of the same file in the same run, on the
// benchmarks' ten-year database (3,650 rows in every daily table).
#include "bench/support/ten_years.h"
#include "platform/db/database.h"
#include "trainer/frame/day_route.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/working_copy.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zuv;
using bench::tenYears;

namespace {

const basic::Date kLastDay = bench::kLastHistoryDay;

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
