// The feedback of a gym day on ten years of history, each beside one plain
// read of the rows it needs, in the same run: opening the gym feedback
// screen on a work list of eight exercises (its prescription and the first
// page with four history charts), and booking the eight exercises into the
// history, the catalogue and the muscle hits.
#include "bench/support/ten_years.h"
#include "platform/db/database.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/screen_timer.h"
#include "platform/ui/services.h"
#include "trainer/app/program_screens.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/screen_registry.h"
#include "trainer/records/records_booking.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>

#include <stdexcept>
#include <string>
#include <vector>

using namespace zuv;
using bench::DateLiteral;
using bench::Exec;
using bench::QuotedName;
using bench::StepAll;
using bench::tenYears;

namespace {

constexpr int kExercisesOfTheDay = 8;
const basic::Date kFeedbackDay = bench::kLastHistoryDay + 1;

std::vector<std::string> dayExercises()
{
    const std::vector<std::string>& all = tenYears().exercises();
    return {all.begin(), all.begin() + kExercisesOfTheDay};
}

sqlite3* openPlain()
{
    return bench::OpenPlain(tenYears().file("123.mdb"));
}

// The day being fed back: its direction row in "16" and its work list of
// eight exercises with their results (as prescribed, above, below, skipped).
void planFeedbackDay()
{
    sqlite3* db = openPlain();
    std::string names, cells;
    for (const std::string& name : dayExercises()) {
        names += ", " + QuotedName(name);
        cells += ", ' 62.5/Straight'";
    }
    Exec(db, "BEGIN");
    Exec(db, "INSERT INTO \"16\" (\"Date\"" + names + ") VALUES (" + DateLiteral(kFeedbackDay) + cells + ")");
    Exec(db, "DELETE FROM \"11\"");
    const char* results[] = {"62.5", "70", "50", "0"};
    int id = 1;
    for (const std::string& name : dayExercises()) {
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
void unbookFeedbackDay()
{
    sqlite3* db = openPlain();
    Exec(db, "DELETE FROM \"17\" WHERE \"Date\" = " + DateLiteral(kFeedbackDay));
    Exec(db, "DELETE FROM \"25\" WHERE \"Date\" = " + DateLiteral(kFeedbackDay));
    sqlite3_close(db);
}

void ensurePlanned()
{
    static const bool planned = (planFeedbackDay(), true);
    (void)planned;
}

std::string dayExerciseList()
{
    std::string names;
    for (const std::string& name : dayExercises())
        names += (names.empty() ? "'" : ", '") + name + "'";
    return names;
}

// What opening the screen reads: the work list, the repetition table, the
// set methods, the settings row and the catalogue rows of the day's
// exercises for the prescription, and the whole history of the first
// page's four exercises for their charts.
void BM_PlainReadForOpening(benchmark::State& state)
{
    ensurePlanned();
    std::string chartColumns;
    for (int k = 0; k < 4; ++k)
        chartColumns += ", " + QuotedName(dayExercises()[std::size_t(k)]);
    for (auto _ : state) {
        sqlite3* db = openPlain();
        int values = StepAll(db, "SELECT * FROM \"11\" ORDER BY rowid");
        for (const char* table : {"14", "md"})
            values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table) + " ORDER BY rowid");
        values += StepAll(db, "SELECT * FROM \"27\" ORDER BY rowid LIMIT 1");
        values += StepAll(db, "SELECT * FROM \"15\" WHERE \"Tname\" IN (" + dayExerciseList() + ")");
        values += StepAll(db, "SELECT \"Date\"" + chartColumns + " FROM \"17\" ORDER BY rowid");
        sqlite3_close(db);
        benchmark::DoNotOptimize(values);
    }
}

// Loads the screen and runs the event loop until its first page is filled.
void BM_OpenGymFeedback(benchmark::State& state)
{
    ensurePlanned();
    trainer::RunState run(tenYears().folder());
    run.gDatabaseName = std::string(trainer::kWorkingDatabase);
    run.gMasterDatabaseName = std::string(trainer::kMasterDatabase);
    ui::ScriptedServices services;
    ui::ScreenHost host(services.services());
    trainer::ScreenRegistry registry;
    trainer::RegisterProgramScreens(registry);
    registry.defineIn(host, run);
    for (auto _ : state) {
        ui::Screen* screen = host.load(QStringLiteral("frmPrint2"));
        auto* pageOne = screen->findChild<ui::ScreenTimer*>(QStringLiteral("Timer1"));
        if (pageOne == nullptr) {
            state.SkipWithError("the gym feedback screen is not built");
            break;
        }
        while (pageOne->isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        // Leaving the screen books the day; take the booking out again.
        host.unload(screen);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unbookFeedbackDay();
        state.ResumeTiming();
    }
}

// What the booking reads: the work list, the last rows of "16", "17" and
// "25", and the catalogue rows of the day's exercises.
void BM_PlainReadForBooking(benchmark::State& state)
{
    ensurePlanned();
    for (auto _ : state) {
        sqlite3* db = openPlain();
        int values = StepAll(db, "SELECT * FROM \"11\" ORDER BY rowid");
        for (const char* table : {"16", "17", "25"})
            values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table) + " ORDER BY rowid DESC LIMIT 1");
        values += StepAll(db, "SELECT * FROM \"15\" WHERE \"Tname\" IN (" + dayExerciseList() + ")");
        sqlite3_close(db);
        benchmark::DoNotOptimize(values);
    }
}

// The same reads and the booking's writes done plainly in one durable
// transaction: the day's rows of "17" and "25" and the progress fields of
// the eight catalogue rows. It tells the disk's share of the booking.
void BM_PlainBookingTransaction(benchmark::State& state)
{
    ensurePlanned();
    std::string cells;
    for (const std::string& name : dayExercises())
        cells += ", " + QuotedName(name) + " = ' 62.5/Straight'";
    for (auto _ : state) {
        sqlite3* db = openPlain();
        Exec(db, "BEGIN IMMEDIATE");
        int values = StepAll(db, "SELECT * FROM \"11\" ORDER BY rowid");
        for (const char* table : {"16", "17", "25"})
            values += StepAll(db, std::string("SELECT * FROM ") + QuotedName(table) + " ORDER BY rowid DESC LIMIT 1");
        values += StepAll(db, "SELECT * FROM \"15\" WHERE \"Tname\" IN (" + dayExerciseList() + ")");
        Exec(db, "INSERT INTO \"17\" (\"ID\", \"Date\") VALUES (3650, " + DateLiteral(kFeedbackDay) + ")");
        Exec(db, "UPDATE \"17\" SET \"Date\" = \"Date\"" + cells + " WHERE rowid = last_insert_rowid()");
        Exec(db, "INSERT INTO \"25\" (\"Date\") VALUES (" + DateLiteral(kFeedbackDay) + ")");
        Exec(db,
             "UPDATE \"15\" SET \"Growth\" = 100, \"MaxW\" = \"MaxW\" WHERE \"Tname\" IN (" + dayExerciseList() + ")");
        Exec(db, "COMMIT");
        sqlite3_close(db);
        benchmark::DoNotOptimize(values);
        state.PauseTiming();
        unbookFeedbackDay();
        state.ResumeTiming();
    }
}

void BM_Booking(benchmark::State& state)
{
    ensurePlanned();
    for (auto _ : state) {
        {
            db::Database working = db::Database::open(tenYears().file("123.mdb"));
            const training::BookingOutcome outcome =
                training::saveTrainingHistory(working, training::TrainingPlace::Gym);
            if (outcome.booked.size() != std::size_t(kExercisesOfTheDay) || !outcome.dayRowsAdded)
                state.SkipWithError("the day was not booked whole");
        }
        state.PauseTiming();
        unbookFeedbackDay();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PlainReadForOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGymFeedback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadForBooking)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBookingTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Booking)->Unit(benchmark::kMillisecond);

} // namespace
