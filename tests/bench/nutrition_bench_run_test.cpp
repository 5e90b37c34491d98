// The nutrition benchmarks run whole on their own: each one alone, and all
// of one history size in a random order, end without an error and leave no
// scratch folder in memory (/dev/shm) or in the temp folder (which the
// test program's own temp folder checks when its tests end).
#include "bench/support/child_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The nutrition bench's folders in memory that are there now.
std::set<std::string> benchFoldersInMemory()
{
    std::set<std::string> names;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", unreadable)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("zuv-nutrition-bench-", 0) == 0)
            names.insert(name);
    }
    return names;
}

TEST(NutritionBenchRun, EachBenchmarkRunsAloneOrAmongTheOthersAndLeavesNothing)
{
    struct Run {
        const char* what;
        std::vector<std::string> arguments;
    };
    const Run runs[] = {
        {"the plain read alone", {"--benchmark_filter=^BM_ReadNeededRowsOnce/disk:0/years:1$"}},
        {"the plain read on disk alone", {"--benchmark_filter=^BM_ReadNeededRowsOnce/disk:1/years:1$"}},
        {"the whole direction alone", {"--benchmark_filter=^BM_WholeNutritionDirection/disk:0/years:1$"}},
        {"all of one year interleaved",
         {"--benchmark_filter=/years:1$", "--benchmark_enable_random_interleaving=true", "--benchmark_repetitions=2"}},
    };
    const std::set<std::string> before = benchFoldersInMemory();
    for (const Run& run : runs) {
        SCOPED_TRACE(run.what);
        std::vector<std::string> arguments = run.arguments;
        arguments.push_back("--benchmark_min_time=0.001");
        const std::optional<std::string> output = zuv::bench::OutputOf(ZUV_NUTRITION_BENCH, arguments);
        const std::set<std::string> after = benchFoldersInMemory();
        EXPECT_EQ(after, before) << "left in /dev/shm";
        // What a failed run left goes, so that it does not pile up.
        for (const std::string& name : after) {
            std::error_code ignored;
            if (before.count(name) == 0)
                std::filesystem::remove_all(std::filesystem::path("/dev/shm") / name, ignored);
        }
        ASSERT_TRUE(output.has_value()) << "the benchmark program failed";
        EXPECT_NE(output->find("years:1"), std::string::npos) << *output;
        EXPECT_EQ(output->find("ERROR OCCURRED"), std::string::npos) << *output;
    }
}

} // namespace
