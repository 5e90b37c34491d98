// The .pdb reader and writer: the hand-built fixture to the byte, the files
// the reader must refuse without reading outside them, and what a handheld's
// own file keeps and loses on its way through.
#include "pdb_file.h"

#include "pdb_fixture.h"

#include <gtest/gtest.h>

using namespace zuv::handheld;
using namespace zuv::handheld::test;
using namespace std::string_literals;

namespace {

std::vector<std::string> warnings;
void collect(std::string_view line)
{
    warnings.emplace_back(line);
}

PalmDatabaseHeader read(const std::string& file)
{
    warnings.clear();
    return readPdb(file, collect);
}

// A file whose record list holds the given offsets (attribute 0, no gap
// bytes of its own), followed by `tail` as its data.
std::string fileWithOffsets(const std::vector<std::uint32_t>& offsets, const std::string& tail)
{
    std::string out = pdbHeader("x", kFixtureDate, static_cast<std::uint16_t>(offsets.size()));
    for (auto offset : offsets) {
        appendBigEndian(out, 4, offset);
        appendBigEndian(out, 4, 0);
    }
    return out + tail;
}

} // namespace

TEST(PdbFile, FixtureReadsAndWritesBackToTheByte)
{
    const PalmDatabaseHeader db = read(fixturePdb());
    EXPECT_EQ(db.nameText(), "train.pdb");
    EXPECT_EQ(db.attributes, 0x0008);
    EXPECT_EQ(db.version, 0);
    EXPECT_EQ(db.creationDate, static_cast<std::int32_t>(kFixtureDate));
    EXPECT_EQ(db.lastBackupDate, static_cast<std::int32_t>(kFixtureDate));
    EXPECT_EQ(db.modificationNumber, 1u);
    EXPECT_EQ(std::string(db.type.data(), 4), "data");
    EXPECT_EQ(std::string(db.creator.data(), 4), "zuvP");
    ASSERT_EQ(db.records.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(db.records[i].attributes, 0x40);
        EXPECT_EQ(db.records[i].data, kFixtureRecords[i]);
    }
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(writePdb(db), fixturePdb());
}

TEST(PdbFile, RefusesFilesItCannotReadWithinTheirBounds)
{
    const std::string notPdb = "Not a pdb file...";
    const std::string outOfRange = "pdb record offset out of range";
    const std::size_t list1 = 78 + 8; // data may start right after one entry
    std::string unnamed = fileWithOffsets({}, "zz");
    std::fill_n(unnamed.begin(), 32, 'N');
    const struct {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        {"78 bytes: a header without records or gap", pdbHeader("x", kFixtureDate, 0), notPdb},
        {"empty file", "", notPdb},
        {"offset equal to the file size", fileWithOffsets({list1 + 2}, "\0\0"s), outOfRange},
        {"offset past the end", fileWithOffsets({0xffffffff}, "\0\0abc"s), outOfRange},
        {"offsets that go back", fileWithOffsets({78 + 16 + 4, 78 + 16 + 2}, "\0\0abcd"s), outOfRange},
        {"offset into the header", fileWithOffsets({10}, "\0\0abcd"s), outOfRange},
        {"offset into the record list", fileWithOffsets({78 + 16 - 1, 78 + 16}, "\0\0abcd"s), outOfRange},
        {"file ends inside the record list", pdbHeader("x", kFixtureDate, 3) + std::string(12, '\0'), outOfRange},
        {"count far beyond the file", pdbHeader("x", kFixtureDate, 0xffff) + "ab", outOfRange},
        {"name without a terminating zero", unnamed,
         "pdb name \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN\" has no terminating zero byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            read(c.file);
            ADD_FAILURE() << "accepted";
        } catch (const PdbFormatError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(PdbFile, SmallestFilesAndEmptyRecords)
{
    // 79 bytes pass the size check: no records, one stray byte.
    EXPECT_TRUE(read(pdbHeader("x", kFixtureDate, 0) + "\0"s).records.empty());

    PalmDatabaseHeader db = read(fixturePdb());
    db.records.clear();
    EXPECT_EQ(writePdb(db).size(), 80u);

    // Records of equal offset are empty ones before the last.
    const PalmDatabaseHeader empties = read(fileWithOffsets({102, 102, 102}, "abc"));
    ASSERT_EQ(empties.records.size(), 3u);
    EXPECT_EQ(empties.records[0].data, "");
    EXPECT_EQ(empties.records[1].data, "");
    EXPECT_EQ(empties.records[2].data, "abc");

    // An empty last record is written, but the file cannot be read back.
    db.records = {{0x40, "a"}, {0x40, ""}};
    EXPECT_THROW(read(writePdb(db)), PdbFormatError);
}

TEST(PdbFile, HandheldFileKeepsDataAndLosesWhatIsNotCarried)
{
    // Dates counted from 1904 (2004 as the handheld writes it), an appInfo
    // area before the first record, unique IDs, a seed and a next-list ID.
    std::string file = pdbHeader("train_pdb", 0xbca0e158, 2);
    file.replace(52, 4, std::string("\0\0\0\x60", 4)); // appInfo at 96
    file.replace(68, 4, std::string("\0\x30\0\0", 4)); // seed
    file.replace(72, 4, std::string("\0\0\0\x07", 4)); // next list
    for (auto [offset, id] : {std::pair{100u, 0x301001u}, std::pair{103u, 0x301002u}}) {
        appendBigEndian(file, 4, offset);
        appendBigEndian(file, 1, 0x45);
        appendBigEndian(file, 3, id);
    }
    file += std::string("\0\0", 2) + "APPI" + "abc" + "de";

    const PalmDatabaseHeader db = read(file);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "PDB Header Creation Date out of range 0xbca0e158",
                            "PDB Header Modification Date out of range 0xbca0e158",
                            "PDB Header Last Backup Date out of range 0xbca0e158",
                        }));
    EXPECT_EQ(db.creationDate, 0);
    EXPECT_EQ(db.modificationDate, 0);
    EXPECT_EQ(db.lastBackupDate, 0);
    EXPECT_EQ(db.appInfoOffset, 96u);
    EXPECT_EQ(db.uniqueIdSeed, 0x300000u);
    EXPECT_EQ(db.nextRecordListId, 7u);
    EXPECT_EQ(db.records, (std::vector<PalmRecordEntry>{{0x45, "abc"}, {0x45, "de"}}));

    const std::string written = writePdb(db);
    EXPECT_EQ(written.size(), 80u + 16 + 5); // the appInfo area is gone
    EXPECT_EQ(written.substr(52, 8), std::string(8, '\0'));
    EXPECT_EQ(written.substr(68, 8), std::string(8, '\0'));
    EXPECT_EQ(written.substr(78 + 5, 3), std::string(3, '\0')); // unique ID
    EXPECT_EQ(read(written).records, db.records);
}
