// Replays every kept fuzz input through its target: inputs that once broke
// a property or the sanitizers must now pass.
#include "fuzz_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using namespace zuv::handheld::fuzz;

namespace {

std::size_t replay(const char* folder, int (*target)(const std::uint8_t*, std::size_t))
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(ZUV_FUZZ_CORPUS) / folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().string());
        EXPECT_EQ(target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        ++count;
    }
    return count;
}

} // namespace

TEST(FuzzCorpus, PdbReaderCorpusReplays)
{
    EXPECT_GT(replay("pdb_reader", fuzzPdbReader), 0u);
}

TEST(FuzzCorpus, TextParserCorpusReplays)
{
    EXPECT_GT(replay("text_parser", fuzzTextParser), 0u);
}
