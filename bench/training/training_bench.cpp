// Prescribing a full gym work list of eight exercises, beside what it stands
// on: reading once, through the database layer, the rows the prescription
// needs (the eight work rows, their catalogue rows, the set-method row and
// the repetition table). The prescription should stay within three times
// the plain reading.
#include "training_tables.h"

#include "platform/db/database.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace zuv;
using basic::Variant;

// The last catalogue row is the closing "End", which leaves 159 named exercises.
constexpr int kCatalogueRows = 160;
// The eight work rows cover each set method twice.
constexpr int kWorkRows = 8;

// The same text goes into the catalogue's Tname and the work list's Tname, so lookups by name
// match. Example: 31 gives "Exercise 31".
std::string exerciseName(int id)
{
    return "Exercise " + std::to_string(id);
}

// The catalogue row of the i-th exercise of the day: spread over the whole
// catalogue, as a day's exercises are.
int dayExerciseId(int i)
{
    // For i from 0 to 7 this gives 12, 31, 50, 69, 88, 107, 126 and 145. All lie below 160, so
    // each one is a named row and none is "End". Their parity alternates, so the kg and lb
    // measures, and the 1.0 and 0.45 minimum weights, alternate too.
    return 12 + i * 19;
}

// A throwaway database in a fresh temporary folder, holding the four tables the prescription
// reads, filled once when it is built.
class BenchDatabase {
public:
    BenchDatabase()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zuv-training-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the pattern's own buffer and returns that buffer.
        folder_ = mkdtemp(pattern.data());
        // An empty file is put at the path before the database layer opens it.
        std::ofstream(folder_ / "temp.mdb").close();
        db_.emplace(db::Database::open(folder_ / "temp.mdb"));
        fill();
    }
    ~BenchDatabase()
    {
        // The database is closed before its folder is removed.
        db_.reset();
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    db::Database& db() { return *db_; }

private:
    void fill()
    {
        auto& db = *db_;
        // The work list. The set columns (Snum, S1 to S3, R1 to R3 and the rest) start at 0 and
        // are written by the prescription.
        db.execute(R"(CREATE TABLE "11" ("ID" SMALLINT DEFAULT 0, "Tname" TEXT, "TnameJ" TEXT,
          "Weight" SINGLE DEFAULT 0, "Tmethod" TEXT, "Explanation" MEMO, "TargetPart" TEXT, "Target" TEXT,
          "NegaTarget" TEXT, "pictWhite" TEXT, "pict" TEXT, "pictNega" TEXT, "MeasureW" TEXT,
          "Snum" SMALLINT DEFAULT 0, "S1" SINGLE DEFAULT 0, "S2" SINGLE DEFAULT 0, "S3" SINGLE DEFAULT 0,
          "R1" SMALLINT DEFAULT 0, "R2" SMALLINT DEFAULT 0, "R3" SMALLINT DEFAULT 0, "Tbetween" SMALLINT DEFAULT 0,
          "Sin1" SINGLE DEFAULT 0, "Sin2" SINGLE DEFAULT 0, "Sin3" SINGLE DEFAULT 0, "Rin1" SMALLINT DEFAULT 0,
          "Rin2" SMALLINT DEFAULT 0, "Rin3" SMALLINT DEFAULT 0, "MaxWResult" SINGLE DEFAULT 0))");
        std::string parts;
        // Adds 61 part columns, m1 to m61, all defaulting to 0.
        for (int part = 1; part <= 61; ++part)
            parts += ", \"m" + std::to_string(part) + "\" SMALLINT DEFAULT 0";
        db.execute(R"(CREATE TABLE "15" ("ID" SMALLINT, "Tname" TEXT, "WMeasure" TEXT, "MiniWmeasure" DOUBLE,
          "MaxW" DOUBLE, "Tool" TEXT, "Tmethod" TEXT)" +
                   parts + ")");
        db.execute(R"(CREATE TABLE "md" ("StWt" TEXT, "StRest" TEXT, "PyWt1" TEXT, "PyWt2" TEXT, "PyWt3" TEXT,
          "PyRest1" TEXT, "RPWt" TEXT, "RPRest" TEXT, "DropWt1" TEXT, "DropWt2" TEXT, "DropWt3" TEXT,
          "DropRest" TEXT))");
        db.execute(R"(CREATE TABLE "14" ("R" SMALLINT, "WRatio" SMALLINT))");

        db::Recordset catalogue = db.openRecordset("15");
        for (int id = 1; id <= kCatalogueRows; ++id) {
            catalogue.addNew();
            catalogue.setField("ID", Variant(static_cast<int16_t>(id)));
            catalogue.setField("Tname", Variant(id == kCatalogueRows ? std::string("End") : exerciseName(id)));
            // Odd ids get a minimum weight step of 1.0, and even ids get 0.45.
            catalogue.setField("MiniWmeasure", Variant(id % 2 ? 1.0 : 0.45));
            // Every id that is not a multiple of 3 gets the tool "20"; the multiples get an empty
            // text.
            catalogue.setField("Tool", Variant(id % 3 ? "20" : ""));
            catalogue.update();
        }
        const char* methods[] = {"Straight", "Pyramid", "RestAndPose", "Drop"};
        db::Recordset workList = db.openRecordset("11");
        // Weights run 60, 70 and so on up to 130. The methods cycle Straight, Pyramid,
        // RestAndPose, Drop, and then repeat.
        for (int i = 0; i < kWorkRows; ++i) {
            workList.addNew();
            workList.setField("Tname", Variant(exerciseName(dayExerciseId(i))));
            workList.setField("Weight", Variant(60.0f + 10.0f * static_cast<float>(i)));
            workList.setField("Tmethod", Variant(methods[i % 4]));
            workList.setField("MeasureW", Variant(dayExerciseId(i) % 2 ? "kg(kilogram)" : "lb(pound)"));
            workList.update();
        }
        db::Recordset setMethods = db.openRecordset("md");
        // "md" gets exactly one row, and it holds every method's default weights and rests.
        setMethods.addNew();
        const std::pair<const char*, const char*> defaults[] = {
            {"StWt", "70"},    {"StRest", "180"},  {"PyWt1", "60"},   {"PyWt2", "70"},
            {"PyWt3", "80"},   {"PyRest1", "180"}, {"RPWt", "80"},    {"RPRest", "20"},
            {"DropWt1", "80"}, {"DropWt2", "60"},  {"DropWt3", "40"}, {"DropRest", "5"}};
        for (const auto& [field, value] : defaults)
            setMethods.setField(field, Variant(value));
        setMethods.update();
        db::Recordset repetitions = db.openRecordset("14");
        // This writes 101 rows, for percents 0 to 100. R is 100 minus the percent, except that 0
        // gives 120. Example: 30 gives R 70.
        for (int percent = 0; percent <= 100; ++percent) {
            repetitions.addNew();
            repetitions.setField("R", Variant(static_cast<int16_t>(percent == 0 ? 120 : 100 - percent)));
            repetitions.setField("WRatio", Variant(static_cast<int16_t>(percent)));
            repetitions.update();
        }
    }

    std::filesystem::path folder_;
    std::optional<db::Database> db_;
};

// Counts the rows left without sets, so a run that measured nothing shows.
class CountedNotices : public training::PrescriptionNotices {
public:
    void rowNotPrescribed(const std::string&, training::NotPrescribedReason) override { ++notPrescribed; }
    void raiseLoadAdvised(const std::string&) override {}
    void exerciseCount(int) override {}
    int notPrescribed = 0;
};

// The prescription as a screen runs it at load: it reads the repetition
// table, then the work list, catalogue and set-method row, and writes the
// sets of all eight rows.
void PrescribeGymWorkList(benchmark::State& state)
{
    // Setup before the timed loop is not measured. The database is built anew each time the
    // benchmark body runs.
    BenchDatabase bench;
    db::Recordset workList = bench.db().openRecordset("11");
    db::Recordset catalogue = bench.db().openRecordset("15");
    db::Recordset setMethods = bench.db().openRecordset("md");
    db::Recordset repetitions = bench.db().openRecordset("14");
    CountedNotices notices;
    // Each iteration reads the repetition table again, as a screen does at load. It then writes
    // the sets over the same eight rows.
    for (auto _ : state) {
        const training::RepetitionTable table = training::readRepetitionTable(repetitions);
        training::prescribeGymSets(workList, catalogue, setMethods, table, training::PrescribingScreen::Other, notices);
    }
    // The last work row is the second Drop row, weighing 130. The check expects its Snum to be 3,
    // and every row to have been prescribed.
    workList.moveLast();
    if (notices.notPrescribed > 0 || workList.field("Snum").toDouble() != 3)
        state.SkipWithError("the work list was not prescribed");
}
// Timed in microseconds on CPU time, unlike the history benchmarks.
BENCHMARK(PrescribeGymWorkList)->Unit(benchmark::kMicrosecond);

// Reading, once each, the rows the prescription needs: the work rows, each
// exercise's catalogue row found by name, the set-method row and the
// repetition table.
void ReadRowsItNeeds(benchmark::State& state)
{
    BenchDatabase bench;
    db::Recordset workList = bench.db().openRecordset("11");
    db::Recordset catalogue = bench.db().openRecordset("15");
    db::Recordset setMethods = bench.db().openRecordset("md");
    db::Recordset repetitions = bench.db().openRecordset("14");
    // The same twelve columns the set-method row was filled with.
    const char* methodFields[] = {"StWt", "StRest", "PyWt1",   "PyWt2",   "PyWt3",   "PyRest1",
                                  "RPWt", "RPRest", "DropWt1", "DropWt2", "DropWt3", "DropRest"};
    for (auto _ : state) {
        double sum = 0;
        for (repetitions.moveFirst(); !repetitions.eof(); repetitions.moveNext())
            sum += repetitions.field("R").toDouble() + repetitions.field("WRatio").toDouble();
        for (workList.moveFirst(); !workList.eof(); workList.moveNext()) {
            const std::string name = workList.field("Tname").toString();
            sum += workList.field("Weight").toDouble();
            benchmark::DoNotOptimize(workList.field("MeasureW"));
            benchmark::DoNotOptimize(workList.field("Tmethod"));
            // The catalogue is found by its quoted name, just as the prescription finds each
            // exercise. The generated names contain no quotes.
            catalogue.findFirst("Tname = '" + name + "'");
            sum += catalogue.field("MiniWmeasure").toDouble();
            benchmark::DoNotOptimize(catalogue.field("Tool"));
        }
        setMethods.moveFirst();
        for (const char* field : methodFields)
            benchmark::DoNotOptimize(setMethods.field(field));
        // Keeps the summed reads from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(ReadRowsItNeeds)->Unit(benchmark::kMicrosecond);

} // namespace

// Google Benchmark's own main runs both benchmarks.
BENCHMARK_MAIN();
