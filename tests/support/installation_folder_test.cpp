// The installation folder fixture: a private copy of the shipped state.
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using zuv::test::InstallationFolder;

TEST(InstallationFolder, HoldsThePrivateCopyOfTheShippedDatabasesAndGoesAway)
{
    // Kept outside the inner scope, so once both fixtures are destroyed the test can check that
    // the first one's folder is gone.
    std::filesystem::path kept;
    {
        InstallationFolder first;
        InstallationFolder second;
        kept = first.path();
        EXPECT_NE(first.path(), second.path());
        ASSERT_TRUE(std::filesystem::is_regular_file(first.file("temp.mdb")));
        EXPECT_EQ(std::filesystem::file_size(first.file("temp.mdb")),
                  std::filesystem::file_size(std::filesystem::path(ZUV_STAGE_DIR) / "temp.mdb"));
        // Rewriting the first copy shrinks it to a short text while the second keeps the staged
        // size, so their sizes differing shows each fixture has its own copy.
        std::ofstream(first.file("temp.mdb"), std::ios::trunc) << "changed by a test";
        EXPECT_NE(std::filesystem::file_size(second.file("temp.mdb")),
                  std::filesystem::file_size(first.file("temp.mdb")));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}
