// The nutrition direction of one day on a database that holds one, three or
// ten years of intake, direction and feedback rows, beside the plain work it
// stands on: opening the same tables and reading once the rows the direction
// needs. The direction works by position (last rows, first rows), so its
// cost must not grow with the history.
#include "nutrition_direction.h"

#include "bench/support/daily_history.h"

#include "platform/basic/variant.h"
#include "platform/db/database.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace zuv::nutrition {
namespace {

const basic::Date kToday = basic::DateSerial(2026, 5, 1);

class AlwaysNo : public NutritionPrompts {
public:
    bool askYesNo(std::string_view, std::string_view) override { return false; }
    void showInformation(std::string_view) override {}
};

// Where a history database lives: in memory (/dev/shm), so that the figures
// show our own work, or on the disk, where each stored row also waits for
// the file system to flush the database's journal.
enum class Storage { Memory = 0, Disk = 1 };

std::string scratchName(Storage storage, int years)
{
    return "zuv-nutrition-bench-" + std::to_string(::getpid()) + (storage == Storage::Memory ? "-memory-" : "-disk-") +
           std::to_string(years);
}

// The folder in memory, /dev/shm, where this run can make a folder in it;
// else the temp folder, where a system has no /dev/shm or keeps it from
// this user or read-only. Asked once, by making a folder there.
const std::filesystem::path& memoryFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path probe = memory / (scratchName(Storage::Memory, 0) + "-probe");
        std::error_code error;
        if (std::filesystem::create_directory(probe, error)) {
            std::filesystem::remove(probe, error);
            return memory;
        }
        return std::filesystem::temp_directory_path();
    }();
    return folder;
}

std::filesystem::path scratchFolder(Storage storage, int years)
{
    const std::filesystem::path base =
        storage == Storage::Memory ? memoryFolder() : std::filesystem::temp_directory_path();
    return base / scratchName(storage, years);
}

// A folder of this run, made empty and removed with all it holds when it
// goes: a history made halfway (a failed copy or write) leaves nothing.
class ScratchFolder {
public:
    ScratchFolder(Storage storage, int years) : path_(scratchFolder(storage, years))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Today's nutrition direction, as the main program runs it.
void directToday(db::Database& db)
{
    AlwaysNo prompts;
    MealFlags flags;
    NutritionTables tables(db);
    const DirectionResult result =
        computeNutritionDirection(tables, {DietGoal::MuscleAndLoseFat, true, kToday}, flags, prompts);
    fillMealRows(tables);
    benchmark::DoNotOptimize(result);
}

// Copies of the shipped database with years of daily rows and today's
// direction made, once. Today's direction is there before any benchmark
// runs, so each one finds every row it reads (the day's handheld direction
// and meals among them) whichever runs first or alone.
class HistoryDatabases {
public:
    explicit HistoryDatabases(int years) : memoryFolder_(Storage::Memory, years), diskFolder_(Storage::Disk, years)
    {
        const auto memoryFile = memoryFolder_.path() / "123.mdb";
        std::filesystem::copy_file(std::filesystem::path(ZUV_STAGE_DIR) / "temp.mdb", memoryFile,
                                   std::filesystem::copy_options::overwrite_existing);
        {
            db::Database database = db::Database::open(memoryFile);
            fillHistory(database, years * bench::kDaysPerYear);
            directToday(database);
        }
        const auto diskFile = diskFolder_.path() / "123.mdb";
        std::filesystem::copy_file(memoryFile, diskFile, std::filesystem::copy_options::overwrite_existing);
        memory_ = std::make_unique<db::Database>(db::Database::open(memoryFile));
        disk_ = std::make_unique<db::Database>(db::Database::open(diskFile));
    }

    db::Database& on(Storage storage) { return storage == Storage::Memory ? *memory_ : *disk_; }

private:
    static void fillHistory(db::Database& db, int days)
    {
        db::Recordset intake = db.openRecordset("3");
        db::Recordset direction = db.openRecordset("18");
        db::Recordset feedback = db.openRecordset("19");
        static const char* const kMealFields[] = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8",
                                                  "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8",
                                                  "f1", "f2", "f3", "f4", "F5", "F6", "F7", "F8"};
        for (int day = days; day >= 0; --day) {
            const basic::Date date = kToday - day;
            intake.addNew();
            intake.setField("Date", date);
            intake.setField("Weight", 80.0 + (day % 7) * 0.1);
            intake.setField("Waist", 85.0 + (day % 5) * 0.1);
            intake.update();
            if (day == 0) {
                break; // today's direction is the one measured
            }
            direction.addNew();
            direction.setField("Date", date);
            direction.setField("Mtime", int16_t{4});
            for (const char* field : kMealFields) {
                direction.setField(field, 30.0);
            }
            direction.setField("Tcal", 2000.0);
            direction.update();
            feedback.addNew();
            feedback.setField("Date", date);
            for (const char* field : kMealFields) {
                feedback.setField(field, 30.0);
            }
            feedback.setField("Tcal", int16_t{2200});
            feedback.setField("Pratio", 0.25);
            feedback.setField("Cratio", 0.55);
            feedback.setField("Fratio", 0.2);
            feedback.setField("Npercent", int16_t{1});
            feedback.update();
        }
    }

    // The folders go after the databases in them are closed.
    ScratchFolder memoryFolder_;
    ScratchFolder diskFolder_;
    std::unique_ptr<db::Database> memory_;
    std::unique_ptr<db::Database> disk_;
};

// The databases of each history size made so far; main empties it before
// the run ends.
std::map<int, std::unique_ptr<HistoryDatabases>>& histories()
{
    static std::map<int, std::unique_ptr<HistoryDatabases>> made;
    return made;
}

// The database of the benchmark's storage and history size.
db::Database& historyOn(const benchmark::State& state)
{
    std::unique_ptr<HistoryDatabases>& databases = histories()[int(state.range(1))];
    if (!databases)
        databases = std::make_unique<HistoryDatabases>(int(state.range(1)));
    return databases->on(static_cast<Storage>(state.range(0)));
}

// Whether a benchmark of this run failed: the run then ends in failure.
bool gAnyFailed = false;

// A benchmark that fails says why and ends, and the run goes on: an
// exception let out would abort the run before any folder is removed.
template <typename Body>
void reportingFailure(benchmark::State& state, Body body)
{
    try {
        body();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        gAnyFailed = true;
    }
}

// An end through std::terminate skips every destructor: the folders of
// this run go by their names.
[[noreturn]] void removeFoldersAndAbort()
{
    for (const int years : bench::kHistoryYears) {
        for (const Storage storage : {Storage::Memory, Storage::Disk}) {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(storage, years), ignored);
        }
    }
    std::abort();
}

// Each storage at each history size.
void onEveryHistory(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"disk", "years"});
    for (int years : bench::kHistoryYears)
        for (int disk : {0, 1})
            benchmark->Args({disk, years});
}

void BM_WholeNutritionDirection(benchmark::State& state)
{
    reportingFailure(state, [&] {
        db::Database& db = historyOn(state);
        for (auto _ : state)
            directToday(db);
    });
}
BENCHMARK(BM_WholeNutritionDirection)->Apply(onEveryHistory)->Unit(benchmark::kMicrosecond);

double readFields(const db::Recordset& rs, std::initializer_list<const char*> fields)
{
    double sum = 0;
    for (const char* field : fields) {
        const basic::Variant value = rs.field(field);
        sum += value.isNumeric() ? value.toDouble() : 0;
    }
    return sum;
}

// Opens the same tables and reads each row the direction needs once.
void readNeededRows(benchmark::State& state)
{
    db::Database& db = historyOn(state);
    for (auto _ : state) {
        NutritionTables tables(db);
        double sum = 0;
        tables.settings.moveLast();
        sum += readFields(tables.settings, {"MFreq", "FatRatio", "LifeIntensity", "BasicCal"});
        sum += static_cast<double>(tables.settings.field("BDate").toDate().serial);
        sum += static_cast<double>(tables.settings.field("Sex").toString().size() +
                                   tables.settings.field("WMeasure").toString().size());
        tables.muscleSettings.moveFirst();
        sum += readFields(tables.muscleSettings, {"Glut", "FCalf"});
        tables.bounds.moveLast();
        sum += readFields(tables.bounds, {"MiniC", "maxc", "MaxP"});
        tables.feedback.moveLast();
        sum += readFields(tables.feedback, {"Tcal", "Pratio", "Cratio", "Fratio"});
        tables.condition.moveLast();
        sum += readFields(tables.condition, {"Date", "Weight", "Waist"});
        tables.condition.movePrevious();
        sum += readFields(tables.condition, {"Weight", "Waist"});
        tables.direction.moveLast();
        sum += readFields(tables.direction,
                          {"Date", "Mtime", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "P1", "P2", "P3",  "P4",
                           "P5",   "P6",    "P7", "P8", "f1", "f2", "f3", "f4", "F5", "F6", "F7", "F8", "Tcal"});
        tables.handheld.moveLast();
        sum += readFields(tables.handheld, {"Tcal", "Mtime"});
        for (tables.meals.moveFirst(); !tables.meals.eof(); tables.meals.moveNext()) {
            sum += readFields(tables.meals, {"Protein", "Carbo", "Fat", "Tcal"});
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_ReadNeededRowsOnce(benchmark::State& state)
{
    reportingFailure(state, [&] { readNeededRows(state); });
}
BENCHMARK(BM_ReadNeededRowsOnce)->Apply(onEveryHistory)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zuv::nutrition

int main(int argc, char** argv)
{
    std::set_terminate(zuv::nutrition::removeFoldersAndAbort);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zuv::nutrition::histories().clear();
    return zuv::nutrition::gAnyFailed ? 1 : 0;
}
