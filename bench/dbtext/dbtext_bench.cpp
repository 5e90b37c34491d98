// dbtext on a 20,000-record database, both directions through the real
// converter run (files in, files out), beside Perl's Palm::PDB loading the
// very same file. Reports records per second for each.
//
// Two figures, since they differ: conversions repeated in one process (the
// converter's own speed, memory already at hand), and a single run of the
// dbtext program as a user makes it, whose one conversion starts from a
// fresh process. Perl is timed both ways too: its Load alone, and a whole
// run of perl loading the file.
#include "converter.h"
#include "pdb_file.h"
#include "pdb_text.h"
#include "program_run.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zuv::handheld;

namespace {

constexpr int kRecords = 20000;

// A training table as the handheld-database component exports it: a key,
// then each field followed by a zero byte.
PalmDatabaseHeader trainingTable()
{
    PalmDatabaseHeader db;
    const std::string name = "train.pdb";
    std::copy(name.begin(), name.end(), db.name.begin());
    db.attributes = 0x0008;
    db.creationDate = db.modificationDate = db.lastBackupDate = 1083846600;
    db.modificationNumber = 1;
    db.type = {'d', 'a', 't', 'a'};
    db.creator = {'z', 'u', 'v', 'P'};
    for (int i = 0; i < kRecords; ++i) {
        std::string data = std::to_string(i + 1) + '\0';
        for (const std::string& field :
             {std::to_string(i + 1), std::string("Bench Press"), std::string("Straight"), std::string("Pecs"),
              std::to_string(40 + i % 60), std::string("kg"), std::string("2004/05/06"), std::to_string(i % 12),
              std::string("8"), std::string("")})
            data += field + '\0';
        db.records.push_back({0x40, data});
    }
    return db;
}

class Files {
public:
    Files()
    {
        m_dir = fs::temp_directory_path() / ("dbtext-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        const PalmDatabaseHeader db = trainingTable();
        std::ofstream(pdb(), std::ios::binary) << writePdb(db);
        std::ofstream(text(), std::ios::binary) << writeText(db);
    }
    ~Files() { fs::remove_all(m_dir); }
    std::string pdb() const { return (m_dir / "train.pdb").string(); }
    std::string text() const { return (m_dir / "train.txt").string(); }
    std::string out(const char* name) const { return (m_dir / name).string(); }

private:
    fs::path m_dir;
};

const Files& files()
{
    static const Files instance;
    return instance;
}

int convert(const std::vector<std::string>& args)
{
    return runConverter(args, {stdin, stdout, stderr});
}

void BM_DbtextPdbToText(benchmark::State& state)
{
    const std::vector<std::string> args{"-r", files().pdb(), files().out("out.txt")};
    for (auto _ : state) {
        if (convert(args) != kConverted)
            state.SkipWithError("dbtext -r failed");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_DbtextPdbToText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DbtextTextToPdb(benchmark::State& state)
{
    const std::vector<std::string> args{"-w", files().out("out.pdb"), files().text()};
    for (auto _ : state) {
        if (convert(args) != kConverted)
            state.SkipWithError("dbtext -w failed");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_DbtextTextToPdb)->Unit(benchmark::kMillisecond)->UseRealTime();

// A single run of the dbtext program, from its start to its end.
void runDbtext(benchmark::State& state, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{ZUV_DBTEXT};
    argv.insert(argv.end(), args.begin(), args.end());
    for (auto _ : state) {
        if (zuv::handheld::test::runProgram(argv).exitCode != kConverted) {
            state.SkipWithError("dbtext failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_DbtextRunPdbToText(benchmark::State& state)
{
    runDbtext(state, {"-r", files().pdb(), files().out("run.txt")});
}
BENCHMARK(BM_DbtextRunPdbToText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DbtextRunTextToPdb(benchmark::State& state)
{
    runDbtext(state, {"-w", files().out("run.pdb"), files().text()});
}
BENCHMARK(BM_DbtextRunTextToPdb)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer's own clock: the time of Palm::PDB's Load, without perl's start.
void BM_PalmPdbLoad(benchmark::State& state)
{
    for (auto _ : state) {
        const auto run = zuv::handheld::test::runProgram({"perl", ZUV_PALM_PDB_LOAD, files().pdb()});
        double seconds = 0;
        int records = 0;
        if (run.exitCode != 0 || std::sscanf(run.out.c_str(), "%lf %d", &seconds, &records) != 2 ||
            records != kRecords) {
            state.SkipWithError("Palm::PDB did not load the file");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PalmPdbLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A whole run of perl loading the file, as the dbtext run is timed.
void BM_PalmPdbRun(benchmark::State& state)
{
    for (auto _ : state) {
        if (zuv::handheld::test::runProgram({"perl", ZUV_PALM_PDB_LOAD, files().pdb()}).exitCode != 0) {
            state.SkipWithError("Palm::PDB did not load the file");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_PalmPdbRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

BENCHMARK_MAIN();
