// One, three and ten years of daily history (a row a day in "3", "24", "25"
// and "26"): the three recovery steps and the condition gate, unpaced,
// beside reading those four tables once through the database layer. The
// steps should cost no more than five reads.
#include "bench/support/daily_history.h"
#include "direction_fixture.h"
#include "recovery_tables.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

namespace zuv::direction {
namespace {

class NoPainter final : public RecoveryLabelPainter {
public:
    void paintRecoveryLabel(int, std::optional<PaletteColour>) override {}
};

class NoMessages final : public ConditionMessages {
public:
    void show(std::string_view) override {}
};

std::string groupColumns()
{
    std::string columns = "\"Date\"";
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        columns += ",\"" + std::string(fieldWord(group)) + "\"";
    return columns;
}

// Filled over a connection of its own in one transaction: setting up ten
// years row by row through the layer is not what is measured.
void fillHistory(const std::filesystem::path& file, basic::Date firstDay, int days)
{
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    const std::string columns = groupColumns();
    auto insertGroups = [&](const char* table, int day, auto valueOf) {
        std::string sql = std::string("INSERT INTO \"") + table + "\"(" + columns + ") VALUES(?";
        for (int i = 0; i < kMuscleGroupCount; ++i)
            sql += ",?";
        sql += ")";
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        sqlite3_bind_double(statement, 1, firstDay.serial + day);
        for (int group = 0; group < kMuscleGroupCount; ++group)
            sqlite3_bind_double(statement, group + 2, valueOf(day, group));
        sqlite3_step(statement);
        sqlite3_finalize(statement);
    };
    for (int day = 0; day < days; ++day) {
        // Every group but the rear delts and the frontal calf is trained in
        // turn; those two never are, so their walks run back to the seed,
        // which was shipped as the first row of "25".
        if (day > 0)
            insertGroups("25", day, [](int d, int group) {
                if (group == groupIndex(MuscleGroup::DeltR) || group == groupIndex(MuscleGroup::FCalf))
                    return 0.0;
                return (d + group) % 4 == 0 ? 5.0 : 1.0;
            });
        insertGroups("24", day, [](int d, int group) { return static_cast<double>((d + group) % 4); });
        insertGroups("26", day, [](int d, int group) { return static_cast<double>((d * group) % 3 == 0); });
        const std::string condition = "INSERT INTO \"3\"(\"Date\",\"Temp\",\"Pulse\",\"s1\",\"s2\",\"SleepTime\","
                                      "\"SleepDegree\",\"Weight\",\"Waist\") VALUES(" +
                                      std::to_string(firstDay.serial + day) + "," + (day % 2 ? "36.5" : "36.7") +
                                      ",70,0,0,7,1,70,80)";
        sqlite3_exec(handle, condition.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

struct History {
    explicit History(int years) : days(years * bench::kDaysPerYear)
    {
        fixture.addShippedRows(2);
        fillHistory(fixture.file(), firstDay, days);
    }
    int days;
    test::DirectionFixture fixture;
    basic::Date firstDay = basic::DateSerial(2016, 1, 1);
    basic::Date today = firstDay + (days - 1);
};

// One history per size, made on first use.
History& history(const benchmark::State& state)
{
    static std::map<int, std::unique_ptr<History>> made;
    std::unique_ptr<History>& shared = made[int(state.range(0))];
    if (!shared)
        shared = std::make_unique<History>(int(state.range(0)));
    return *shared;
}

void BM_ReadHistoryTablesOnce(benchmark::State& state)
{
    const int days = history(state).days;
    db::Database& database = history(state).fixture.database();
    for (auto _ : state) {
        int rows = 0;
        for (const char* table : {"3", "24", "25", "26"}) {
            db::Recordset recordset = database.openRecordset(table);
            const std::vector<std::string> fields = recordset.fieldNames();
            for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext(), ++rows)
                for (const std::string& field : fields)
                    benchmark::DoNotOptimize(recordset.field(field));
        }
        if (rows != 4 * days) // the seed of "25" is its first day
            state.SkipWithError("unexpected history size");
    }
}

void BM_RecoveryStepsAndConditionGate(benchmark::State& state)
{
    History& shown = history(state);
    db::Database& database = shown.fixture.database();
    std::int16_t progressCount = 0;
    NoLogPacing pacing;
    NoPainter painter;
    NoMessages messages;
    for (auto _ : state) {
        progressCount = 0;
        AnalysisLog log(progressCount, pacing);
        computeDaysSinceTrained(database, shown.today, log);
        computeRecoveryStates(database, painter, log);
        writeRecoverySummary(database);
        benchmark::DoNotOptimize(judgeBodyCondition(database, 0, log, messages));
    }
}
const bool kRegistered = [] {
    bench::RegisterAtHistorySizes({{"BM_ReadHistoryTablesOnce", BM_ReadHistoryTablesOnce},
                                   {"BM_RecoveryStepsAndConditionGate", BM_RecoveryStepsAndConditionGate}});
    return true;
}();

} // namespace
} // namespace zuv::direction

BENCHMARK_MAIN();
