// The benchmarks time what they name: read from each benchmark program's
// list, every benchmark on the daily history runs at one, three and ten
// years, and the chart benchmark draws every window of the statistics
// program beside the plain read of its tables.
#include "bench/support/child_process.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> benchmarksOf(const std::string& program)
{
    const std::optional<std::string> listed = zuv::bench::OutputOf(program, {"--benchmark_list_tests=true"});
    EXPECT_TRUE(listed.has_value()) << program;
    std::vector<std::string> names;
    std::istringstream lines(listed.value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            names.push_back(line);
    return names;
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// "BM_Start/years:3/real_time" -> "BM_Start" and "years:3": the name
// without its history size, and the size.
std::pair<std::string, std::string> withoutSize(const std::string& name)
{
    std::string rest, size;
    for (const std::string& part : split(name, '/')) {
        if (part.rfind("years:", 0) == 0)
            size = part;
        else
            rest += (rest.empty() ? "" : "/") + part;
    }
    return {rest, size};
}

TEST(BenchCoverage, EveryBenchmarkOnTheDailyHistoryRunsAtOneThreeAndTenYears)
{
    const std::set<std::string> sizes{"years:1", "years:3", "years:10"};
    for (const std::string& program : split(ZUV_HISTORY_BENCHES, ':')) {
        std::map<std::string, std::set<std::string>> sizesOf;
        for (const std::string& name : benchmarksOf(program)) {
            const auto [benchmark, size] = withoutSize(name);
            sizesOf[benchmark].insert(size);
        }
        EXPECT_FALSE(sizesOf.empty()) << program;
        for (const auto& [benchmark, seen] : sizesOf)
            EXPECT_EQ(seen, sizes) << program << ": " << benchmark;
    }
}

TEST(BenchCoverage, EveryChartWindowIsDrawnBesideThePlainReadOfItsTables)
{
    std::set<std::string> drawn, read;
    for (const std::string& name : benchmarksOf(ZUV_CHARTS_BENCH)) {
        const std::vector<std::string> parts = split(name, '/');
        ASSERT_GE(parts.size(), 2u) << name;
        (parts[0] == "BM_ChartDrawn" ? drawn : read).insert(parts[1]);
    }
    const std::set<std::string> windows{
        "frmStatsWEandWA",  "frmStatsWEandCH",      "frmStatsWEandFat", "frmStatsWEandBi",    "frmStatsWEandThigh",
        "frmStatsWAandCH",  "frmStatsWAandFat",     "frmStatsWAandBi",  "frmStatsWAandThigh", "frmStatsWEandCal",
        "frmStatsWAandCal", "frmStatsAsNUandHisNU", "frmStatsPCFHist",  "frmStatsMuscle",     "frmStatsPain"};
    EXPECT_EQ(drawn, windows);
    EXPECT_EQ(read, windows);
}

} // namespace
