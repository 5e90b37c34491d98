// The feedback of a gym day on one, three and ten years of history, each
// beside the plain work it stands on, in the same run: opening the gym
// feedback screen on a work list of eight exercises (its prescription and
// the first page with four history charts) until the page is painted, in
// the benchmark's process and once in a fresh process, and booking the
// eight exercises into the history, the catalogue and the muscle hits.
#include "bench/feedback/gym_feedback_opening.h"
#include "bench/support/child_process.h"
#include "bench/support/daily_history.h"
#include "platform/db/database.h"
#include "trainer/records/records_booking.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace zuv;
using bench::DateLiteral;
using bench::Exec;
using bench::QuotedName;
using bench::StepAll;

namespace {

constexpr int kExercisesOfTheDay = 8;
const basic::Date kFeedbackDay = bench::kLastHistoryDay + 1;

std::vector<std::string> dayExercises(const bench::DailyHistory& history)
{
    const std::vector<std::string>& all = history.exercises();
    return {all.begin(), all.begin() + kExercisesOfTheDay};
}

// The day being fed back: its direction row in "16" and its work list of
// eight exercises with their results (as prescribed, above, below, skipped).
void planFeedbackDay(const bench::DailyHistory& history)
{
    sqlite3* db = bench::OpenPlain(history.file("123.mdb"));
    std::string names, cells;
    for (const std::string& name : dayExercises(history)) {
        names += ", " + QuotedName(name);
        cells += ", ' 62.5/Straight'";
    }
    Exec(db, "BEGIN");
    Exec(db, "INSERT INTO \"16\" (\"Date\"" + names + ") VALUES (" + DateLiteral(kFeedbackDay) + cells + ")");
    Exec(db, "DELETE FROM \"11\"");
    const char* results[] = {"62.5", "70", "50", "0"};
    int id = 1;
    for (const std::string& name : dayExercises(history)) {
        Exec(db, "INSERT INTO \"11\" (\"ID\", \"Tname\", \"Tmethod\", \"Weight\", \"MeasureW\", \"TargetPart\", "
                 "\"S1\", \"S2\", \"S3\", \"R1\", \"R2\", \"R3\", \"MaxWResult\") VALUES (" +
                     std::to_string(id) + ", '" + name +
                     "', 'Straight', 62.5, 'kg(kilogram)', 'pecs', "
                     "50, 50, 50, 10, 10, 10, " +
                     results[(id - 1) % 4] + ")");
        ++id;
    }
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

// Takes the day's booking out again, so every booking is the day's first.
void unbookFeedbackDay(const bench::DailyHistory& history)
{
    sqlite3* db = bench::OpenPlain(history.file("123.mdb"));
    Exec(db, "DELETE FROM \"17\" WHERE \"Date\" = " + DateLiteral(kFeedbackDay));
    Exec(db, "DELETE FROM \"25\" WHERE \"Date\" = " + DateLiteral(kFeedbackDay));
    sqlite3_close(db);
}

// The history of the benchmark's size, its feedback day planned.
const bench::DailyHistory& planned(const benchmark::State& state)
{
    static std::set<int> plannedSizes;
    const bench::DailyHistory& history = bench::dailyHistory(state);
    if (plannedSizes.insert(history.years()).second)
        planFeedbackDay(history);
    return history;
}

std::string dayExerciseList(const bench::DailyHistory& history)
{
    std::string names;
    for (const std::string& name : dayExercises(history))
        names += (names.empty() ? "'" : ", '") + name + "'";
    return names;
}

void BM_PlainReadForOpening(benchmark::State& state)
{
    const bench::DailyHistory& history = planned(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::PlainReadForOpening(history.file("123.mdb")));
}

// Loads the screen and runs the event loop until its first page is painted.
void BM_OpenGymFeedback(benchmark::State& state)
{
    const bench::DailyHistory& history = planned(state);
    bench::GymFeedbackOpening opening(history.folder());
    for (auto _ : state) {
        ui::Screen* screen = opening.open();
        if (screen == nullptr) {
            state.SkipWithError("the first page was not painted");
            break;
        }
        state.PauseTiming();
        // Leaving the screen books the day; take the booking out again.
        opening.close(screen);
        unbookFeedbackDay(history);
        state.ResumeTiming();
    }
}

// A fresh process of zuv_feedback_first_open from its start until it has
// painted (and ended at once): the time on the benchmark's clock, and the
// part the process itself took from the start of the opening (or of the
// plain work) to the paint as "in_process_ms".
void timeFreshProcess(benchmark::State& state, const char* mode)
{
    const bench::DailyHistory& history = planned(state);
    double inProcess = 0;
    for (auto _ : state) {
        const std::optional<std::string> said = bench::OutputOf(ZUV_FEEDBACK_FIRST_OPEN, {mode, history.folder()});
        const std::size_t at = said ? said->find("painted ") : std::string::npos;
        if (at == std::string::npos) {
            state.SkipWithError("the fresh process did not paint");
            break;
        }
        inProcess += std::strtod(said->c_str() + at + 8, nullptr);
    }
    state.counters["in_process_ms"] = benchmark::Counter(inProcess, benchmark::Counter::kAvgIterations);
}

// The first opening in a fresh process: the program's start, its main
// window, then the screen until its first page is painted.
void BM_FreshProcessFirstOpen(benchmark::State& state)
{
    timeFreshProcess(state, "--open");
}

// Its floor: the same start, the plain reading of the rows the opening
// needs and a bare window painted.
void BM_FreshProcessPlainFloor(benchmark::State& state)
{
    timeFreshProcess(state, "--floor");
}

// What the booking reads: the work list, the last rows of "16", "17" and
// "25", and the catalogue rows of the day's exercises.
void BM_PlainReadForBooking(benchmark::State& state)
{
    const bench::DailyHistory& history = planned(state);
    for (auto _ : state) {
        sqlite3* db = bench::OpenPlain(history.file("123.mdb"));
        int values = StepAll(db, "SELECT * FROM \"11\" ORDER BY rowid");
        for (const char* table : {"16", "17", "25"})
            values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table) + " ORDER BY rowid DESC LIMIT 1");
        values += StepAll(db, "SELECT * FROM \"15\" WHERE \"Tname\" IN (" + dayExerciseList(history) + ")");
        sqlite3_close(db);
        benchmark::DoNotOptimize(values);
    }
}

// The same reads and the booking's writes done plainly in one durable
// transaction: the day's rows of "17" and "25" and the progress fields of
// the eight catalogue rows. It tells the disk's share of the booking.
void BM_PlainBookingTransaction(benchmark::State& state)
{
    const bench::DailyHistory& history = planned(state);
    std::string cells;
    for (const std::string& name : dayExercises(history))
        cells += ", " + QuotedName(name) + " = ' 62.5/Straight'";
    for (auto _ : state) {
        sqlite3* db = bench::OpenPlain(history.file("123.mdb"));
        Exec(db, "BEGIN IMMEDIATE");
        int values = StepAll(db, "SELECT * FROM \"11\" ORDER BY rowid");
        for (const char* table : {"16", "17", "25"})
            values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table) + " ORDER BY rowid DESC LIMIT 1");
        values += StepAll(db, "SELECT * FROM \"15\" WHERE \"Tname\" IN (" + dayExerciseList(history) + ")");
        Exec(db, "INSERT INTO \"17\" (\"ID\", \"Date\") VALUES (" + std::to_string(history.days()) + ", " +
                     DateLiteral(kFeedbackDay) + ")");
        Exec(db, "UPDATE \"17\" SET \"Date\" = \"Date\"" + cells + " WHERE rowid = last_insert_rowid()");
        Exec(db, "INSERT INTO \"25\" (\"Date\") VALUES (" + DateLiteral(kFeedbackDay) + ")");
        Exec(db, "UPDATE \"15\" SET \"Growth\" = 100, \"MaxW\" = \"MaxW\" WHERE \"Tname\" IN (" +
                     dayExerciseList(history) + ")");
        Exec(db, "COMMIT");
        sqlite3_close(db);
        benchmark::DoNotOptimize(values);
        state.PauseTiming();
        unbookFeedbackDay(history);
        state.ResumeTiming();
    }
}

void BM_Booking(benchmark::State& state)
{
    const bench::DailyHistory& history = planned(state);
    for (auto _ : state) {
        {
            db::Database working = db::Database::open(history.file("123.mdb"));
            const training::BookingOutcome outcome =
                training::saveTrainingHistory(working, training::TrainingPlace::Gym);
            if (outcome.booked.size() != std::size_t(kExercisesOfTheDay) || !outcome.dayRowsAdded)
                state.SkipWithError("the day was not booked whole");
        }
        state.PauseTiming();
        unbookFeedbackDay(history);
        state.ResumeTiming();
    }
}

const bool kRegistered = [] {
    bench::RegisterAtHistorySizes({{"BM_PlainReadForOpening", BM_PlainReadForOpening},
                                   {"BM_OpenGymFeedback", BM_OpenGymFeedback},
                                   {"BM_FreshProcessPlainFloor", BM_FreshProcessPlainFloor},
                                   {"BM_FreshProcessFirstOpen", BM_FreshProcessFirstOpen},
                                   {"BM_PlainReadForBooking", BM_PlainReadForBooking},
                                   {"BM_PlainBookingTransaction", BM_PlainBookingTransaction},
                                   {"BM_Booking", BM_Booking}});
    return true;
}();

} // namespace
