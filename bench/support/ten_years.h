// Ten years of daily use, for the benchmarks: a private folder holding the
// shipped temp.mdb with 3,650 rows in every daily table and its working copy
// 123.mdb. Each day's direction in "16" and history in "17" names six
// exercises of the catalogue; every other cell reads "0" as shipped.
#pragma once

#include "platform/basic/dates.h"

#include <filesystem>
#include <string>
#include <vector>

struct sqlite3;

namespace zuv::bench {

inline constexpr int kTenYearsOfDays = 3650;
// The last day of the history; the day after it is "today".
inline const basic::Date kLastHistoryDay = basic::DateSerial(2026, 3, 10);

class TenYears {
public:
    TenYears();
    ~TenYears();
    TenYears(const TenYears&) = delete;
    TenYears& operator=(const TenYears&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path file(const std::string& name) const { return folder_ / name; }
    // The catalogue's exercises in row order, without the closing "End" row.
    const std::vector<std::string>& exercises() const { return exercises_; }

private:
    std::filesystem::path folder_;
    std::vector<std::string> exercises_;
};

// One ten-year folder per benchmark program, made on first use.
TenYears& tenYears();

// Plain SQLite for the fixtures and the side-by-side reads.
sqlite3* OpenPlain(const std::filesystem::path& file);
void Exec(sqlite3* db, const std::string& sql);
// Steps through every row of a query and counts the values that are not null.
int StepAll(sqlite3* db, const std::string& sql);
std::string QuotedName(const std::string& name);
// A date as an SQL literal, written the way the shipped tables store dates.
std::string DateLiteral(basic::Date date);

} // namespace zuv::bench
