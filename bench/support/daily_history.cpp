// The benchmarks' daily histories.
#include "bench/support/daily_history.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zuv::bench {

// sqlite3_open creates the file when it is missing; any failure to open throws instead of
// returning a handle.
sqlite3* OpenPlain(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file.string());
    return db;
}

// SQLite parameters are numbered from 1, so texts[0] binds to the first placeholder.
// SQLITE_TRANSIENT makes SQLite copy each text. Stepping ends at the first result that is not a
// row. Example: three rows of two columns, one of them null, give 5.
int StepAll(sqlite3* db, const std::string& sql, const std::vector<std::string>& texts)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    for (std::size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(stmt, int(i) + 1, texts[i].c_str(), int(texts[i].size()), SQLITE_TRANSIENT);
    int values = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            values += sqlite3_column_type(stmt, c) != SQLITE_NULL;
    }
    sqlite3_finalize(stmt);
    return values;
}

// The error text is allocated by SQLite and freed here. The thrown message starts with at most the
// first 80 characters of the statement, which keeps long inserts readable.
void Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(sql.substr(0, 80) + ": " + message);
    }
}

// Embedded double quotes are doubled, so a"b becomes "a""b", the SQL form of an identifier.
std::string QuotedName(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// Every slash that ShortDateText writes becomes a dash, and the result is wrapped in single
// quotes.
std::string DateLiteral(basic::Date date)
{
    std::string text = "'" + basic::ShortDateText(date) + "'";
    for (char& c : text) {
        if (c == '/')
            c = '-';
    }
    return text;
}

namespace {

// Names come in rowid order. Any row named "End" is left out, not just the last one.
std::vector<std::string> catalogueNames(sqlite3* db)
{
    std::vector<std::string> names;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT \"Tname\" FROM \"15\" ORDER BY rowid", -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (name != "End")
            names.push_back(name);
    }
    sqlite3_finalize(stmt);
    return names;
}

// Every daily table gets a row per day, dated the way the shipped tables
// store dates.
void fillDays(sqlite3* db, int days, const std::vector<std::string>& exercises)
{
    // All deletes and inserts share one transaction, so thousands of rows cost one commit. The
    // shipped rows of all ten tables are removed first.
    Exec(db, "BEGIN");
    for (const char* table : {"3", "16", "17", "18", "19", "23", "24", "25", "26", "33"})
        Exec(db, std::string("DELETE FROM ") + QuotedName(table));
    const int count = int(exercises.size());
    for (int day = 0; day < days; ++day) {
        // Day 0 lies days-1 days before kLastHistoryDay, and the last day is kLastHistoryDay
        // itself. With 365 days, day 0 is 364 days earlier.
        const std::string date = DateLiteral(kLastHistoryDay - (days - 1 - day));
        // A day's direction names six exercises out of the catalogue.
        std::string names, cells;
        for (int k = 0; k < 6; ++k) {
            // The exercise is picked by (day*7 + k*23) modulo the catalogue size. Example: with
            // 100 names, day 2 and k 1 give 14 + 23 = 37.
            names += ", " + QuotedName(exercises[std::size_t((day * 7 + k * 23) % count)]);
            // Every named exercise cell on every day gets the same text.
            cells += ", ' 62.5/Straight'";
        }
        Exec(db, "INSERT INTO \"16\" (\"Date\"" + names + ") VALUES (" + date + cells + ")");
        // "17" also gets an ID, which is the day's index.
        Exec(db, "INSERT INTO \"17\" (\"ID\", \"Date\"" + names + ") VALUES (" + std::to_string(day) + ", " + date +
                     cells + ")");
        // These tables get only the Date, so every other column keeps its default.
        for (const char* table : {"3", "18", "23", "24", "25", "26", "33"})
            Exec(db, std::string("INSERT INTO ") + QuotedName(table) + " (\"Date\") VALUES (" + date + ")");
        Exec(db, "INSERT INTO \"19\" (\"Date\", \"Npercent\") VALUES (" + date + ", 1)");
    }
    Exec(db, "COMMIT");
}

} // namespace

// mkdtemp fills in the X's of the pattern in place. The database is closed before the copy, so
// 123.mdb holds the filled history.
DailyHistory::DailyHistory(int years) : years_(years)
{
    char pattern[] = "/tmp/zuv-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        throw std::runtime_error("cannot make a folder");
    folder_ = pattern;
    fs::copy_file(fs::path(ZUV_STAGE_DIR) / "temp.mdb", file("temp.mdb"));
    sqlite3* db = OpenPlain(file("temp.mdb"));
    exercises_ = catalogueNames(db);
    fillDays(db, days(), exercises_);
    sqlite3_close(db);
    fs::copy_file(file("temp.mdb"), file("123.mdb"));
}

// Removes the folder together with both database files.
DailyHistory::~DailyHistory()
{
    fs::remove_all(folder_);
}

// The static map builds one history per size on first call and keeps it until the program ends,
// when its destruction removes each folder.
DailyHistory& dailyHistory(int years)
{
    static std::map<int, std::unique_ptr<DailyHistory>> made;
    std::unique_ptr<DailyHistory>& history = made[years];
    if (!history)
        history = std::make_unique<DailyHistory>(years);
    return *history;
}

// range(0) is the "years" argument that RegisterAtHistorySizes sets.
DailyHistory& dailyHistory(const benchmark::State& state)
{
    return dailyHistory(int(state.range(0)));
}

// Sizes form the outer loop, so every member of the group is registered at one size before the
// next size starts. The lambda keeps its own copy of each body, so the group vector need not
// outlive registration.
void RegisterAtHistorySizes(const std::vector<Timed>& group)
{
    for (int years : kHistoryYears) {
        for (const Timed& timed : group) {
            benchmark::RegisterBenchmark(timed.name.c_str(), [run = timed.run](benchmark::State& state) { run(state); })
                ->ArgName("years")
                ->Arg(years)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

} // namespace zuv::bench
