// The database layer beside plain prepared SQLite statements doing the same
// work, in one run: finding a name in the exercise catalogue, reading the
// newest row of a ten-year daily table, appending a daily row, and walking
// every row of a ten-year daily table (forwards and backwards) and of the
// 160-column direction log, reading every field.
#include "platform/db/database.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zuv;

namespace {

// The catalogue rows are named "Exercise 1" to "Exercise 200" in rowid order, so the searched name
// lies at row 150 of 200 and a scan in rowid order passes 149 rows before it matches.
constexpr int kCatalogueRows = 200;
// One row per day from 2016-01-01, so the last day row is 2025-12-28; the walks check that they
// see exactly this many rows.
constexpr int kDays = 3650;
// With the Date column this gives the 160 columns of the log160 walks.
constexpr int kLogExercises = 159;
const char* kSearchedName = "Exercise 150";

// Twenty fields of the daily table that the reading benchmarks read.
const std::vector<std::string>& dailyFields()
{
    // Only 20 of the table's 22 columns; Extra1 and Extra2 are never read.
    static const std::vector<std::string> fields = {
        "Date",     "Temperature", "Pulse", "Weight", "Waist", "Fat",      "Sleep",   "Joint", "Condition", "Symptom1",
        "Symptom2", "Symptom3",    "Chest", "Arm",    "Thigh", "Calories", "Protein", "Carbs", "Lipid",     "Note"};
    // SqliteMoveLastRead20 passes the literal 20 to readPlainRow, so that count must follow this
    // list's size.
    return fields;
}

// The daily table: "3" takes the appended rows, "4" stays ten years long
// for the walks.
std::string dailyTableSql(const std::string& name)
{
    // SQLite takes these type names only as affinities: SMALLINT gets integer affinity, DOUBLE
    // real, TEXT text, and DATETIME, SINGLE, LONG and BOOLEAN numeric, under which a date like
    // '2016-01-01' stays text.
    return "CREATE TABLE \"" + name +
           "\" (\"Date\" DATETIME, \"Temperature\" SINGLE, \"Pulse\" SMALLINT, \"Weight\" SINGLE, "
           "\"Waist\" SINGLE, \"Fat\" SINGLE, \"Sleep\" SMALLINT, \"Joint\" TEXT, \"Condition\" TEXT, "
           "\"Symptom1\" BOOLEAN, \"Symptom2\" BOOLEAN, \"Symptom3\" BOOLEAN, \"Chest\" SINGLE, \"Arm\" SINGLE, "
           "\"Thigh\" SINGLE, \"Calories\" LONG, \"Protein\" DOUBLE, \"Carbs\" DOUBLE, \"Lipid\" DOUBLE, "
           "\"Note\" TEXT, \"Extra1\" TEXT, \"Extra2\" TEXT)";
}

void exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    // Throws with SQLite's own message, or "?" when none was given, after freeing the message
    // SQLite allocated.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

// Builds the benchmark database once per run in a temporary folder.
class BenchDatabase {
public:
    BenchDatabase()
    {
        // The folder is named by process id so that runs in separate processes do not share a
        // file.
        folder_ = std::filesystem::temp_directory_path() / ("zuv-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        file_ = folder_ / "temp.mdb";
        // The CREATE TABLE statements below have no IF NOT EXISTS, so a file left in the folder
        // would make them throw.
        std::filesystem::remove(file_);
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        // One transaction around all 11,150 inserts (200 catalogue, 2 × 3650 daily, 3650 log), so
        // they are committed together at the end rather than one by one.
        exec(db, "BEGIN");
        // ID, Tname, MaxW, Can and m1 to m61 make 65 columns; each row sets only m1, and the rest
        // stay NULL.
        std::string catalogue = "CREATE TABLE \"15\" (\"ID\" LONG, \"Tname\" TEXT, \"MaxW\" SINGLE, \"Can\" BOOLEAN";
        for (int m = 1; m <= 61; ++m)
            catalogue += ", \"m" + std::to_string(m) + "\" SMALLINT";
        exec(db, catalogue + ")");
        for (int i = 1; i <= kCatalogueRows; ++i)
            exec(db, "INSERT INTO \"15\" (\"ID\", \"Tname\", \"MaxW\", \"Can\", \"m1\") VALUES (" + std::to_string(i) +
                         ", 'Exercise " + std::to_string(i) + "', 42.5, 1, 4)");
        // "3" and "4" are built identically, so "4" stays exactly kDays rows long while
        // LayerAddNewUpdate and SqliteAddNewUpdate append to "3".
        for (const char* daily : {"3", "4"}) {
            exec(db, dailyTableSql(daily));
            for (int d = 0; d < kDays; ++d)
                exec(db, "INSERT INTO \"" + std::string(daily) + "\" VALUES (date('2016-01-01', '+" +
                             std::to_string(d) +
                             " days'), 36.5, 62, 72.5, 81, 18.5, 7, 'none', 'good', 0, 0, 1, 98, 34, 55, 2400, "
                             "150.5, 300.25, 60.75, 'felt fine', NULL, NULL)");
        }
        // The direction log: a date and one text cell per exercise, "0"
        // where nothing was planned.
        std::string log = "CREATE TABLE \"16\" (\"Date\" DATETIME";
        for (int e = 1; e <= kLogExercises; ++e)
            log += ", \"Exercise " + std::to_string(e) + "\" TEXT DEFAULT '0'";
        exec(db, log + ")");
        // Only three exercise cells are written; every other cell takes the column default '0'.
        for (int d = 0; d < kDays; ++d)
            exec(db, "INSERT INTO \"16\" (\"Date\", \"Exercise 1\", \"Exercise 40\", \"Exercise 120\") VALUES "
                     "(date('2016-01-01', '+" +
                         std::to_string(d) +
                         " days'), '100/Straight', '62.5/Pyramid', "
                         "'Drop set: 40x10, 35x8')");
        exec(db, "COMMIT");
        sqlite3_close(db);
    }
    ~BenchDatabase()
    {
        // The error_code form of remove_all keeps a failed removal from throwing out of a
        // destructor that runs at program exit.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

BenchDatabase& benchDatabase()
{
    // Built on the first call from any benchmark and destroyed at exit, so every benchmark in the
    // run shares one file.
    static BenchDatabase database;
    return database;
}

// A plain connection with one prepared statement.
class Direct {
public:
    explicit Direct(const std::string& sql)
    {
        // A separate connection from the layer's; NOMUTEX opens it in multi-thread mode, so SQLite
        // does not serialize each call on this connection.
        sqlite3_open_v2(benchDatabase().file().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    ~Direct()
    {
        // Finalized before closing, since sqlite3_close refuses to close a connection that still
        // has unfinalized statements.
        sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }
    sqlite3_stmt* stmt() const { return stmt_; }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

void LayerFindFirst(benchmark::State& state)
{
    db::Database database = db::Database::open(benchDatabase().file());
    db::Recordset rs = database.openRecordset("15");
    // The criteria string is built once, outside the timed loop.
    const std::string criteria = std::string("Tname = '") + kSearchedName + "'";
    for (auto _ : state) {
        rs.findFirst(criteria);
        benchmark::DoNotOptimize(rs.noMatch());
    }
    // Checked once after timing: an unfound name is reported as an error, not as a fast run.
    if (rs.noMatch())
        state.SkipWithError("not found");
}

void SqliteFindFirst(benchmark::State& state)
{
    // NOCASE with ORDER BY rowid LIMIT 1 returns the first matching row in rowid order, ignoring
    // letter case.
    Direct direct("SELECT rowid FROM \"15\" WHERE \"Tname\" = ?1 COLLATE NOCASE ORDER BY rowid LIMIT 1");
    for (auto _ : state) {
        // SQLITE_STATIC is sound here because kSearchedName is a string literal that outlives the
        // statement.
        sqlite3_bind_text(direct.stmt(), 1, kSearchedName, -1, SQLITE_STATIC);
        const bool found = sqlite3_step(direct.stmt()) == SQLITE_ROW;
        benchmark::DoNotOptimize(found ? sqlite3_column_int64(direct.stmt(), 0) : 0);
        // The reset lets the next iteration's step run the query again from the start.
        sqlite3_reset(direct.stmt());
    }
}

void LayerMoveLastRead20(benchmark::State& state)
{
    db::Database database = db::Database::open(benchDatabase().file());
    // Runs on "3", which the append benchmarks later grow with rows dated 2026-01-01.
    db::Recordset rs = database.openRecordset("3");
    for (auto _ : state) {
        rs.moveLast();
        for (const std::string& name : dailyFields())
            benchmark::DoNotOptimize(rs.field(name));
    }
}

// What a program does with each field of a row: takes its value, copying
// a text.
void readPlainRow(sqlite3_stmt* stmt, int columns)
{
    for (int i = 0; i < columns; ++i) {
        // Integers and reals are read as numbers; every other type, NULL included, goes through
        // column_text, which gives a null pointer for NULL, copied as an empty string.
        switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt, i));
            break;
        case SQLITE_FLOAT:
            benchmark::DoNotOptimize(sqlite3_column_double(stmt, i));
            break;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            std::string copy = text ? text : "";
            benchmark::DoNotOptimize(copy);
        }
        }
    }
}

std::string columnList(const std::vector<std::string>& names)
{
    std::string list;
    // Quotes and joins the names: {"Date", "Pulse"} gives "Date", "Pulse" with each name in double
    // quotes; an empty list gives an empty string.
    for (const std::string& name : names)
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list;
}

void SqliteMoveLastRead20(benchmark::State& state)
{
    // DESC LIMIT 1 picks the row with the largest rowid, the one LayerMoveLastRead20 reaches with
    // moveLast.
    Direct direct("SELECT " + columnList(dailyFields()) + " FROM \"3\" ORDER BY rowid DESC LIMIT 1");
    for (auto _ : state) {
        if (sqlite3_step(direct.stmt()) != SQLITE_ROW)
            state.SkipWithError("no row");
        readPlainRow(direct.stmt(), 20);
        sqlite3_reset(direct.stmt());
    }
}

// The date and every exercise cell of the direction log.
const std::vector<std::string>& logFields()
{
    // Built once by a lambda run at first use: "Date" then "Exercise 1" to "Exercise 159".
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> names = {"Date"};
        for (int e = 1; e <= kLogExercises; ++e)
            names.push_back("Exercise " + std::to_string(e));
        return names;
    }();
    return fields;
}

// OpenAndForwards adds opening a fresh recordset to each timed walk; SqliteWalk tells only
// Backwards apart, so its daily20_open run does the same work as daily20.
enum class Walk { Forwards, Backwards, OpenAndForwards };

// Every row of a table through a recordset, every field read by name.
void LayerWalk(benchmark::State& state, const char* table, const std::vector<std::string>& fields, Walk walk)
{
    db::Database database = db::Database::open(benchDatabase().file());
    std::optional<db::Recordset> rs = database.openRecordset(table);
    for (auto _ : state) {
        if (walk == Walk::OpenAndForwards)
            rs = database.openRecordset(table);
        int rows = 0;
        auto readRow = [&] {
            for (const std::string& name : fields)
                benchmark::DoNotOptimize(rs->field(name));
            ++rows;
        };
        if (walk == Walk::Backwards) {
            // Backwards starts at the last row and stops once bof is reached; forwards stops at
            // eof.
            for (rs->moveLast(); !rs->bof(); rs->movePrevious())
                readRow();
        } else {
            for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                readRow();
        }
        // A count other than kDays means the walk skipped or repeated rows.
        if (rows != kDays)
            state.SkipWithError("wrong row count");
    }
    // Items are rows, so the report shows rows per second: iterations × 3650.
    state.SetItemsProcessed(state.iterations() * kDays);
}

// The same rows and fields through one prepared SELECT stepped to the end.
void SqliteWalk(benchmark::State& state, const char* table, const std::vector<std::string>& fields, Walk walk)
{
    Direct direct("SELECT " + columnList(fields) + " FROM \"" + table + "\" ORDER BY rowid" +
                  (walk == Walk::Backwards ? " DESC" : ""));
    const int columns = static_cast<int>(fields.size());
    for (auto _ : state) {
        int rows = 0;
        // Steps until anything other than a row, which ends the walk on SQLITE_DONE or on an error
        // alike.
        while (sqlite3_step(direct.stmt()) == SQLITE_ROW) {
            readPlainRow(direct.stmt(), columns);
            ++rows;
        }
        sqlite3_reset(direct.stmt());
        if (rows != kDays)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kDays);
}

void LayerAddNewUpdate(benchmark::State& state)
{
    db::Database database = db::Database::open(benchDatabase().file());
    db::Recordset rs = database.openRecordset("3");
    // The same day on every appended row, after the table's last day 2025-12-28; each iteration
    // leaves one more row in "3".
    const basic::Date day = basic::DateSerial(2026, 1, 1);
    for (auto _ : state) {
        rs.addNew();
        rs.setField("Date", day);
        rs.setField("Temperature", 36.6);
        rs.setField("Pulse", int16_t(60));
        rs.setField("Weight", 72.4);
        rs.setField("Waist", 80.5);
        // Only five fields are set; the other columns of the new row stay NULL.
        rs.update();
    }
}

void SqliteAddNewUpdate(benchmark::State& state)
{
    Direct direct("INSERT INTO \"3\" (\"Date\", \"Temperature\", \"Pulse\", \"Weight\", \"Waist\") "
                  "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (auto _ : state) {
        sqlite3_bind_text(direct.stmt(), 1, "2026-01-01", -1, SQLITE_STATIC);
        // Each real is rounded through float first, so the stored value is the single-precision
        // one: 36.6 is stored as about 36.5999985.
        sqlite3_bind_double(direct.stmt(), 2, static_cast<double>(36.6f));
        sqlite3_bind_int(direct.stmt(), 3, 60);
        sqlite3_bind_double(direct.stmt(), 4, static_cast<double>(72.4f));
        sqlite3_bind_double(direct.stmt(), 5, static_cast<double>(80.5f));
        // An INSERT that succeeds ends with SQLITE_DONE, not SQLITE_ROW.
        if (sqlite3_step(direct.stmt()) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        sqlite3_reset(direct.stmt());
    }
}

} // namespace

// Each layer benchmark is registered just before the plain SQLite one doing the same work, so the
// two appear next to each other in the report.
BENCHMARK(LayerFindFirst);
BENCHMARK(SqliteFindFirst);
BENCHMARK(LayerMoveLastRead20);
BENCHMARK(SqliteMoveLastRead20);
// Walks are reported in milliseconds, since one iteration reads all 3650 rows.
BENCHMARK_CAPTURE(LayerWalk, daily20, "4", dailyFields(), Walk::Forwards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SqliteWalk, daily20, "4", dailyFields(), Walk::Forwards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayerWalk, daily20_backwards, "4", dailyFields(), Walk::Backwards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SqliteWalk, daily20_backwards, "4", dailyFields(), Walk::Backwards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayerWalk, daily20_open, "4", dailyFields(), Walk::OpenAndForwards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SqliteWalk, daily20_open, "4", dailyFields(), Walk::OpenAndForwards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LayerWalk, log160, "16", logFields(), Walk::Forwards)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SqliteWalk, log160, "16", logFields(), Walk::Forwards)->Unit(benchmark::kMillisecond);
BENCHMARK(LayerAddNewUpdate);
BENCHMARK(SqliteAddNewUpdate);

// Supplies main, which reads the benchmark flags and runs every registered benchmark in
// registration order.
BENCHMARK_MAIN();
