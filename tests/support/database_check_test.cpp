// The integrity check: sound for the shipped database, a clear complaint for
// a file whose pages were overwritten or that is no database at all.
#include "tests/support/database_check.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <fstream>

using zuv::test::InstallationFolder;
using zuv::test::IntegrityCheck;

TEST(IntegrityCheck, SoundForTheShippedDatabaseAndNotForADamagedOne)
{
    InstallationFolder folder;
    EXPECT_EQ(IntegrityCheck(folder.file("temp.mdb")), "ok");

    {
        // Garbage over every page after the first leaves the header readable.
        std::fstream file(folder.file("temp.mdb"), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        const std::string garbage(8192, '\x5a');
        file.write(garbage.data(), std::streamsize(garbage.size()));
    }
    EXPECT_NE(IntegrityCheck(folder.file("temp.mdb")), "ok");

    std::ofstream(folder.file("plain.txt")) << "not a database";
    EXPECT_NE(IntegrityCheck(folder.file("plain.txt")), "ok");
    EXPECT_NE(IntegrityCheck(folder.file("missing.mdb")), "ok");
}
