// Years of daily use, for the benchmarks: a private folder holding the
// shipped temp.mdb with a row a day in every daily table and its working
// copy 123.mdb. Each day's direction in "16" and history in "17" names six
// exercises of the catalogue; every other cell reads "0" as shipped.
//
// The benchmarks on it run at a new user's first year, where the fixed
// costs show, at three years and at ten, side by side with their floor at
// each size.
#pragma once

#include "platform/basic/dates.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace zuv::bench {

inline constexpr int kDaysPerYear = 365;
inline constexpr int kHistoryYears[] = {1, 3, 10};
// The last day of the history; the day after it is "today".
inline const basic::Date kLastHistoryDay = basic::DateSerial(2026, 3, 10);

class DailyHistory {
public:
    explicit DailyHistory(int years);
    ~DailyHistory();
    DailyHistory(const DailyHistory&) = delete;
    DailyHistory& operator=(const DailyHistory&) = delete;

    int years() const { return years_; }
    int days() const { return years_ * kDaysPerYear; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    // The catalogue's exercises in row order, without the closing "End" row.
    const std::vector<std::string>& exercises() const { return exercises_; }

private:
    int years_;
    std::filesystem::path folder_;
    std::vector<std::string> exercises_;
};

// One folder per size and benchmark program, made on first use.
DailyHistory& dailyHistory(int years);
// The history of the size a benchmark registered by RegisterAtHistorySizes
// runs at.
DailyHistory& dailyHistory(const benchmark::State& state);

// A benchmark of a group: its name and its body.
struct Timed {
    std::string name;
    std::function<void(benchmark::State&)> run;
};
// Registers the group at every history size (the argument "years"), the
// group's members side by side at each size, timed in milliseconds on the
// clock on the wall: what the user waits for.
void RegisterAtHistorySizes(const std::vector<Timed>& group);

// Plain SQLite for the fixtures and the side-by-side reads.
sqlite3* OpenPlain(const std::filesystem::path& file);
void Exec(sqlite3* db, const std::string& sql);
// Steps through every row of a query, its parameters bound to texts in turn,
// and counts the values that are not null.
int StepAll(sqlite3* db, const std::string& sql, const std::vector<std::string>& texts = {});
std::string QuotedName(const std::string& name);
// A date as an SQL literal, written the way the shipped tables store dates.
std::string DateLiteral(basic::Date date);

} // namespace zuv::bench
