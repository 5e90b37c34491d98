// The converter against an independent reader and writer of the format,
// Perl's Palm::PDB: what dbtext writes, Palm::PDB reads with the same name,
// type, creator, attributes and records, and the other way round. Dates are
// left out: Palm::PDB counts them from 1904.
#include "palm_peer.h"
#include "pdb_text.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;
using namespace zuv::handheld;
using namespace zuv::handheld::test;
using namespace std::string_literals;

namespace {

struct PeerRecord {
    unsigned attributes;
    std::string data;
};

struct PeerDatabase {
    std::string name;
    unsigned attributes;
    unsigned version;
    unsigned modnum;
    std::string type;
    std::string creator;
    std::vector<PeerRecord> records;
};

// The peer script's description of a database; also its input for writing.
std::string describe(const PeerDatabase& db)
{
    std::string out = "name " + hex(db.name) + "\nattributes " + std::to_string(db.attributes) + "\nversion " +
                      std::to_string(db.version) + "\nmodnum " + std::to_string(db.modnum) + "\ntype " + hex(db.type) +
                      "\ncreator " + hex(db.creator) + "\n";
    for (const auto& r : db.records)
        out += "record " + std::to_string(r.attributes) + " " + hex(r.data) + "\n";
    return out;
}

// Escapes every byte, so the text reaches dbtext whatever the data holds.
std::string textForm(const PeerDatabase& db)
{
    const auto quoted = [](const std::string& bytes) {
        std::string out = "\"";
        for (char c : bytes) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
            out += escape;
        }
        return out + "\"";
    };
    std::string out = quoted(db.name) + "; " + std::to_string(db.attributes) + "; " + std::to_string(db.version) +
                      ";\r\n2004-05-06 12:30:00; 2004-05-06 12:30:00; 2004-05-06 12:30:00; " +
                      std::to_string(db.modnum) + ";\r\n" + quoted(db.type) + "; " + quoted(db.creator) + ";\r\n" +
                      std::to_string(db.records.size()) + ";\r\n";
    for (const auto& r : db.records)
        out += std::to_string(r.attributes) + "; " + quoted(r.data) + ";\r\n";
    return out;
}

// Record attributes Palm::PDB keeps whole: flags with a category, or
// deleted/busy flags with the archive bit (0x80 moves a record to the end).
PeerDatabase sampleDatabase(int recordCount, unsigned seed)
{
    static const unsigned attributes[] = {0x40, 0x45, 0x00, 0x1f, 0x28, 0x60, 0x4f};
    std::mt19937 random(seed);
    PeerDatabase db{"train.pdb", 0x0008 | 0x0040 | 0x8000, 3, 12345, "data", "zuvP", {}};
    for (int i = 0; i < recordCount; ++i) {
        std::string data(random() % 40 + 1, '\0');
        for (char& c : data)
            c = static_cast<char>(random() % 256);
        db.records.push_back({attributes[i % 7], data});
    }
    db.records.at(recordCount / 2).data.clear(); // an empty record, not the last
    db.records.at(0).data = "1\0ID\0Tname\0\"\\"s;
    return db;
}

class PalmPdbPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("dbtext-peer-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }

    static ProgramResult peer(const std::string& command, const std::string& file, const std::string& input = {})
    {
        return runProgram({"perl", ZUV_PEER_SCRIPT, command, file}, input);
    }

    fs::path m_dir;
};

} // namespace

TEST_F(PalmPdbPeer, PalmPdbReadsWhatDbtextWrites)
{
    for (int count : {1, 7, 300}) {
        SCOPED_TRACE(count);
        const PeerDatabase db = sampleDatabase(count, static_cast<unsigned>(count));
        const ProgramResult written = runProgram({ZUV_DBTEXT, "-w", path("out.pdb")}, textForm(db));
        ASSERT_EQ(written.exitCode, 0) << written.out;
        const ProgramResult dump = peer("dump", path("out.pdb"));
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        EXPECT_EQ(dump.out, describe(db));
    }
    // A short type is padded with zero bytes, which Palm::PDB keeps.
    PeerDatabase shortType = sampleDatabase(2, 5);
    shortType.type = "dat";
    ASSERT_EQ(runProgram({ZUV_DBTEXT, "-w", path("short.pdb")}, textForm(shortType)).exitCode, 0);
    shortType.type = "dat\0"s;
    EXPECT_EQ(peer("dump", path("short.pdb")).out, describe(shortType));
}

TEST_F(PalmPdbPeer, DbtextReadsWhatPalmPdbWrites)
{
    for (int count : {1, 7, 300}) {
        SCOPED_TRACE(count);
        const PeerDatabase db = sampleDatabase(count, 100u + static_cast<unsigned>(count));
        // Palm::PDB adds what this system does not carry: an appInfo area,
        // unique IDs, a seed, and dates counted from 1904.
        const ProgramResult written = peer("write", path("peer.pdb"), describe(db) + "appinfo 4150504921\n");
        ASSERT_EQ(written.exitCode, 0) << written.err;

        const ProgramResult read = runProgram({ZUV_DBTEXT, "-r", path("peer.pdb")});
        ASSERT_EQ(read.exitCode, 0) << read.out;
        EXPECT_NE(read.err.find("PDB Header Creation Date out of range 0x"), std::string::npos);
        const PalmDatabaseHeader text = readText(read.out, [](std::string_view) {});
        EXPECT_EQ(text.nameText(), db.name);
        EXPECT_EQ(text.attributes, db.attributes);
        EXPECT_EQ(text.version, db.version);
        EXPECT_EQ(text.modificationNumber, db.modnum);
        EXPECT_EQ(std::string(text.type.data(), 4), db.type);
        EXPECT_EQ(std::string(text.creator.data(), 4), db.creator);
        ASSERT_EQ(text.records.size(), db.records.size());
        for (std::size_t i = 0; i < db.records.size(); ++i) {
            EXPECT_EQ(text.records[i].attributes, db.records[i].attributes) << i;
            EXPECT_EQ(text.records[i].data, db.records[i].data) << i;
        }

        // Back through dbtext: the appInfo area is gone, the rest stays, and
        // Palm::PDB still reads it the same.
        ASSERT_EQ(runProgram({ZUV_DBTEXT, "-w", path("again.pdb")}, read.out).exitCode, 0);
        EXPECT_EQ(peer("dump", path("again.pdb")).out, describe(db));
    }
}
