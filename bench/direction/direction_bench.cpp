// The whole direction of a day on one, three and ten years of history, as
// the analysis screen's Forward runs it without the log's pauses (recovery
// steps, condition gate, exercise selection, nutrition direction, meal
// rows), beside reading once, with plain SQLite, the rows it needs. The run
// should stay within three times the plain reading.
#include "bench/support/daily_history.h"
#include "direction_run.h"
#include "platform/db/database.h"
#include "trainer/frame/run_state.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

using namespace zuv;
using bench::DateLiteral;
using bench::Exec;
using bench::OpenPlain;
using bench::QuotedName;
using bench::StepAll;

namespace {

const basic::Date kToday = bench::kLastHistoryDay + 1;

// Every question is answered No and every message passes unseen.
class UnseenView final : public analysis::RunView {
public:
    void paintRecoveryLabel(int, std::optional<direction::PaletteColour>) override {}
    void restRecoveryMarker() override {}
    void inform(std::string_view) override {}
    bool askYesNo(std::string_view, std::string_view) override { return false; }
};

// Today's intake rows as the intake screens leave them, and the picture
// database beside the working copy.
bench::DailyHistory& preparedToday(const benchmark::State& state)
{
    static std::set<int> prepared;
    bench::DailyHistory& history = bench::dailyHistory(state);
    if (prepared.insert(history.years()).second) {
        std::filesystem::copy_file(std::filesystem::path(ZUV_STAGE_DIR) / "out.mdb", history.file("out.mdb"));
        sqlite3* db = OpenPlain(history.file("123.mdb"));
        const std::string date = DateLiteral(kToday);
        Exec(db, "INSERT INTO \"3\" (\"Date\", \"Temp\", \"Pulse\", \"SleepTime\", \"SleepDegree\", \"Weight\", "
                 "\"Waist\") VALUES (" +
                     date + ", 36.5, 60, 7, 1, 70, 80)");
        Exec(db, "INSERT INTO \"26\" (\"Date\") VALUES (" + date + ")");
        sqlite3_close(db);
    }
    return history;
}

// What the run reads: the four daily tables of the recovery steps and the
// gate whole, the catalogue and the muscle order, the settings, the last
// direction, nutrition and meal rows, and the picture database's tables.
void BM_PlainReadOfTheRowsItNeeds(benchmark::State& state)
{
    const bench::DailyHistory& history = preparedToday(state);
    for (auto _ : state) {
        sqlite3* db = OpenPlain(history.file("123.mdb"));
        int values = 0;
        for (const char* table : {"3", "24", "25", "26", "15", "22", "21", "27", "12", "28", "q65"})
            values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table));
        for (const char* table : {"16", "17", "18", "19", "23"})
            values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table) + " ORDER BY rowid DESC LIMIT 1");
        sqlite3_close(db);
        sqlite3* pictures = OpenPlain(history.file("out.mdb"));
        for (const char* table : {"15", "pict"})
            values += StepAll(pictures, std::string("SELECT * FROM ") + QuotedName(table));
        sqlite3_close(pictures);
        benchmark::DoNotOptimize(values);
    }
}

void BM_DirectionOfTheDay(benchmark::State& state)
{
    const bench::DailyHistory& history = preparedToday(state);
    trainer::RunState run(history.folder());
    run.gDatabaseName = std::string(trainer::kWorkingDatabase);
    direction::NoLogPacing pacing;
    UnseenView view;
    for (auto _ : state) {
        db::Database working = db::Database::open(history.file("123.mdb"));
        db::Database pictures = db::Database::open(history.file("out.mdb"));
        direction::AnalysisLog log(run.gProgressCount, pacing);
        const analysis::RunExit exit =
            analysis::RunDirection(working, pictures, run, analysis::DayChoices{}, kToday, log, view);
        if (exit != analysis::RunExit::GymSheet)
            state.SkipWithError("the day was not directed to the gym sheet");
    }
}

const bool kRegistered = [] {
    bench::RegisterAtHistorySizes({{"BM_PlainReadOfTheRowsItNeeds", BM_PlainReadOfTheRowsItNeeds},
                                   {"BM_DirectionOfTheDay", BM_DirectionOfTheDay}});
    return true;
}();

} // namespace

BENCHMARK_MAIN();
