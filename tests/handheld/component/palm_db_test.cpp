// The component as the transfer screens use it, with the real converter:
// a table becomes a .pdb in the work folder, a .pdb becomes "PalmTemp", and
// every failure (empty property, converter missing or failing, unreadable
// file) shows one box and leaves no half-done file or table behind.
#include "palm_db.h"

#include "pdb_file.h"
#include "tests/handheld/pdb_fixture.h"
#include "tests/support/failing_converter.h"
#include "tests/support/installation_folder.h"
#include "tests/support/small_file_system.h"

#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace std::string_literals;
using zuv::basic::DateSerial;
using zuv::basic::Variant;
using zuv::db::Database;
using zuv::db::FieldType;
using zuv::handheld::PalmDatabaseHeader;
using zuv::handheld::PalmDB;
using zuv::handheld::readPdb;
using zuv::handheld::writePdb;

namespace {

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parses the .pdb bytes and drops every message readPdb passes to its callback.
PalmDatabaseHeader readPdbFile(const fs::path& file)
{
    return readPdb(readFile(file), [](std::string_view) {});
}

// An installation with the shipped databases and a private work folder.
class PalmDBTest : public ::testing::Test {
protected:
    // ZUV_WORK_DIR points the component at a "work" folder inside the private temporary directory.
    // SetUp does not create that folder, which is why workFiles passes an error_code rather than
    // letting a missing folder throw.
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before ZUV_WORK_DIR is set if no temporary directory
        // could be made.
        ASSERT_TRUE(m_work.isValid());
        m_workFolder = fs::path(m_work.path().toStdString()) / "work";
        ::setenv("ZUV_WORK_DIR", m_workFolder.c_str(), 1);
        m_database = m_install.file("temp.mdb");
    }
    // Unsetting the variable keeps one test's work folder from reaching a later test.
    void TearDown() override { ::unsetenv("ZUV_WORK_DIR"); }

    // Returns a component set up to export table "111" of temp.mdb as "train", with key field
    // "ID", using the converter given (ZUV_DBTEXT by default). Tests change single properties on
    // the returned object.
    PalmDB component(fs::path converter = ZUV_DBTEXT)
    {
        PalmDB palm(m_boxes, std::move(converter));
        palm.setCreatorID("zuvP");
        palm.setDataBaseName(m_database.string());
        palm.setTableName("111");
        palm.setPalmDBName("train");
        palm.setKeyFieldName("ID");
        return palm;
    }

    // Two exercises of a day in "111", one with every set entered and one
    // the handheld has not filled.
    void fillTrainingTable()
    {
        // Each call opens temp.mdb afresh. Fields that are not set here stay null, and in the
        // export they come out as the empty elements of the expected records.
        auto table = Database::open(m_database).openRecordset("111");
        const struct {
            int16_t id;
            const char* name;
            float s1;
        } rows[] = {{3, "Squat", 62.5f}, {5, "Bench \"Press\"", 40.25f}};
        for (const auto& row : rows) {
            table.addNew();
            table.setField("ID", Variant(row.id));
            table.setField("ExNum", Variant(int16_t{1}));
            table.setField("TName", Variant(row.name));
            table.setField("TMethod", Variant("Straight"));
            table.setField("S1", Variant(row.s1));
            table.setField("R1", Variant(int16_t{10}));
            table.setField("MeasureW", Variant("kg(kilogram)"));
            table.setField("Date", Variant("2026/03/05"));
            table.update();
        }
    }

    // Returns file names only, in directory order. Because of the error_code, a work folder that
    // does not exist yet gives an empty list instead of throwing.
    std::vector<fs::path> workFiles() const
    {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(m_workFolder, ec))
            files.push_back(entry.path().filename());
        return files;
    }

    std::vector<QString> boxes() const { return m_boxes.texts(); }

    zuv::test::InstallationFolder m_install;
    QTemporaryDir m_work;
    fs::path m_workFolder;
    fs::path m_database;
    zuv::ui::ScriptedMessageBoxes m_boxes;
};

// The record bytes of the export: key, then each element ended by a zero byte.
std::string record(const std::vector<std::string>& pieces)
{
    // Each piece is followed by a zero byte, including the last one; for example, {"3", "ID"}
    // gives "3\0ID\0", which is six bytes.
    std::string data;
    for (const std::string& piece : pieces)
        data += piece + '\0';
    return data;
}

} // namespace

TEST_F(PalmDBTest, ExportWritesTheTableAsAPdbForTheHandheld)
{
    fillTrainingTable();
    auto palm = component();
    // The time is taken before the export so that creationDate can be checked to within 5 seconds
    // of it.
    const auto before = QDateTime::currentSecsSinceEpoch();
    ASSERT_TRUE(palm.Createdb());
    EXPECT_EQ(boxes(), std::vector<QString>{"The train.pdb file was written successfully."});
    EXPECT_EQ(workFiles(), std::vector<fs::path>{"train.pdb"}); // the exchange text is gone

    const auto pdb = readPdbFile(m_workFolder / "train.pdb");
    EXPECT_EQ(pdb.nameText(), "train.pdb");
    EXPECT_EQ(pdb.attributes, 0x8);
    EXPECT_EQ(pdb.version, 0);
    EXPECT_EQ(pdb.modificationNumber, 1u);
    EXPECT_EQ(std::string(pdb.type.data(), 4), "data");
    EXPECT_EQ(std::string(pdb.creator.data(), 4), "zuvP");
    EXPECT_NEAR(pdb.creationDate, before, 5);
    EXPECT_EQ(pdb.modificationDate, pdb.creationDate);
    EXPECT_EQ(pdb.lastBackupDate, pdb.creationDate);

    // The names record starts with the same key text "3" as the first row, followed by the table's
    // field names in the order fieldNames gives them.
    const std::vector<std::string> names = Database::open(m_database).fieldNames("111");
    std::vector<std::string> namesRecord{"3"};
    namesRecord.insert(namesRecord.end(), names.begin(), names.end());
    // Null fields as empty elements, Singles in their shortest text.
    const std::vector<std::string> expected = {
        record(namesRecord),
        record({"3", "3", "1", "Squat", "Straight", "62.5", "", "", "10",           "",          "",
                "",  "",  "",  "",      "",         "",     "", "", "kg(kilogram)", "2026/03/05"}),
        record({"5", "5", "1", "Bench \"Press\"", "Straight",  "40.25", "", "", "10", "", "", "", "", "", "", "",
                "",  "",  "",  "kg(kilogram)",    "2026/03/05"}),
    };
    // The ASSERT stops the test before the loop if the counts differ, so records[i] never reads
    // past the end.
    ASSERT_EQ(pdb.records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pdb.records[i].attributes, 0x40);
        EXPECT_EQ(pdb.records[i].data, expected[i]) << "record " << i;
    }
}

// Table "181" gets one row with a DateSerial date, and the key field name is empty. The check
// shows the date comes out as "2026/03/05" text rather than as a serial number.
TEST_F(PalmDBTest, ExportWritesDatesInTheShortDateForm)
{
    auto table = Database::open(m_database).openRecordset("181");
    table.addNew();
    table.setField("Date", Variant(DateSerial(2026, 3, 5)));
    table.setField("Tcal", Variant(int16_t{2400}));
    table.update();
    auto palm = component();
    palm.setTableName("181");
    palm.setPalmDBName("nutri");
    palm.setKeyFieldName("");
    ASSERT_TRUE(palm.Createdb());
    const auto pdb = readPdbFile(m_workFolder / "nutri.pdb");
    ASSERT_EQ(pdb.records.size(), 2u);
    // The first 19 bytes are "2\0", an empty element "\0", "2026/03/05\0" (11 bytes) and "2400\0"
    // (5 bytes): 2+1+11+5 = 19. The s suffix is needed because a plain literal would stop at the
    // first zero byte.
    EXPECT_EQ(pdb.records[1].data.substr(0, 19), "2\0\0"
                                                 "2026/03/05\0"
                                                 "2400\0"s);
}

TEST_F(PalmDBTest, ExportedTableComesBackAsPalmTempUnderNamesWithBlanksAndQuotes)
{
    // A table and a file whose names a shell or SQL text would split.
    const std::string tableName = "my \"odd\" table; DROP TABLE \"15\"";
    auto database = Database::open(m_database);
    // "Rin 1" is never set, so it stays null in both rows.
    database.createTable(tableName,
                         {{"Set \"1\"", FieldType::Single}, {"Rin 1", FieldType::Integer}, {"Who", FieldType::Text}});
    auto table = database.openRecordset(tableName);
    // "a\\tb" holds a backslash followed by t, not a tab, so the check shows that no escape is
    // read on either side of the exchange.
    for (const auto& [weight, who] : {std::pair{60.5f, "a\\tb"}, std::pair{0.45f, "x \"y\" z"}}) {
        table.addNew();
        table.setField("Set \"1\"", Variant(weight));
        table.setField("Who", Variant(who));
        table.update();
    }
    auto palm = component();
    palm.setTableName(tableName);
    // A name with double quotes, single quotes and blanks; the file is written under this name
    // with ".pdb" added.
    palm.setPalmDBName("my \"train\" 'copy'");
    palm.setKeyFieldName("");
    ASSERT_TRUE(palm.Createdb()) << boxes().back().toStdString();
    const fs::path pdb = m_workFolder / "my \"train\" 'copy'.pdb";
    EXPECT_EQ(readPdbFile(pdb).nameText(), "my \"train\" 'copy'.pdb");

    // A second component with the same defaults imports the file just written; its palm name is
    // now the file's full path rather than a bare name.
    auto importer = component();
    importer.setPalmDBName(pdb.string());
    ASSERT_TRUE(importer.CreateTable()) << boxes().back().toStdString();
    // After the import the work folder holds only the exported .pdb, so the import's intermediate
    // text file has been removed.
    EXPECT_EQ(workFiles(), std::vector<fs::path>{pdb.filename()});
    EXPECT_TRUE(database.tableExists("15"));

    // PalmTemp takes its field names, in order, from the names record.
    EXPECT_EQ(database.fieldNames("PalmTemp"), (std::vector<std::string>{"Set \"1\"", "Rin 1", "Who"}));
    auto palmTemp = database.openRecordset("PalmTemp");
    ASSERT_EQ(palmTemp.recordCount(), 2);
    // Every imported field comes back as Text. 0.45f is written as ".45" with no leading zero, and
    // the null "Rin 1" becomes a single blank, because an empty element is imported as " ".
    for (const auto& expected :
         {std::vector<std::string>{"60.5", " ", "a\\tb"}, std::vector<std::string>{".45", " ", "x \"y\" z"}}) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(palmTemp.fieldType(palmTemp.fieldNames()[k]), FieldType::Text);
            EXPECT_EQ(palmTemp.fieldAt(k), Variant(expected[k]));
        }
        palmTemp.moveNext();
    }
}

TEST_F(PalmDBTest, ImportReplacesPalmTempWithTheHandheldsRecords)
{
    auto database = Database::open(m_database);
    // A PalmTemp with a different column, "Old", already exists, so the field check below shows it
    // is replaced rather than added to.
    database.createTable("PalmTemp", {{"Old", FieldType::Long}});
    // A backup as the handheld writes it: its dates count from 1904 (the
    // converter warns and goes on), values typed on the handheld, one left
    // empty, one shorter record.
    PalmDatabaseHeader backup;
    // std::end covers the array's final zero byte, so the ten bytes copied into the name field
    // include the terminator.
    const char name[] = "train.pdb";
    std::copy(std::begin(name), std::end(name), backup.name.begin());
    backup.creationDate = static_cast<std::int32_t>(0xC0000000u);
    // The first record carries the field names, so three records give two rows. The third record
    // has other attributes and only three elements, so its last two fields are absent.
    backup.records = {{0x40, record({"3", "ID", "Sin1", "Rin1", "Date"})},
                      {0x40, record({"3", "3", "62.5", "", "2026/03/05"})},
                      {0x00, record({"5", "5", "40"})}};
    const fs::path pdb = fs::path(m_work.path().toStdString()) / "train.pdb";
    // The temporary ofstream flushes and closes at the end of this statement, so the file is
    // complete before the import reads it.
    std::ofstream(pdb, std::ios::binary) << writePdb(backup);

    auto palm = component();
    palm.setPalmDBName(pdb.string());
    ASSERT_TRUE(palm.CreateTable()) << boxes().back().toStdString();
    // A successful import shows no box, while a successful export shows one.
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(database.fieldNames("PalmTemp"), (std::vector<std::string>{"ID", "Sin1", "Rin1", "Date"}));
    auto table = database.openRecordset("PalmTemp");
    ASSERT_EQ(table.recordCount(), 2);
    EXPECT_EQ(table.field("Sin1"), Variant("62.5"));
    // An empty element is imported as a single blank.
    EXPECT_EQ(table.field("Rin1"), Variant(" "));
    EXPECT_EQ(table.field("Date"), Variant("2026/03/05"));
    table.moveNext();
    EXPECT_EQ(table.field("Sin1"), Variant("40"));
    // An element missing from a short record is imported as null, unlike an empty element.
    EXPECT_TRUE(table.field("Rin1").isNull());

    // A file of the names record alone gives the fields and no rows.
    backup.records.resize(1);
    // trunc replaces the whole file, and running CreateTable again on the same component replaces
    // PalmTemp a second time, this time with the fields and no rows.
    std::ofstream(pdb, std::ios::binary | std::ios::trunc) << writePdb(backup);
    ASSERT_TRUE(palm.CreateTable());
    EXPECT_EQ(database.openRecordset("PalmTemp").recordCount(), 0);
    EXPECT_EQ(database.fieldNames("PalmTemp").size(), 4u);
}

TEST_F(PalmDBTest, EmptyPropertiesStopBeforeAnythingIsOpened)
{
    // Each case names the setter that clears one property, together with the box the export
    // expects and the box the import expects. A null import message means the import does not
    // check that property.
    const struct {
        void (PalmDB::*clear)(std::string);
        const char* exportMessage;
        const char* importMessage; // the import needs only two of them
    } cases[] = {
        {&PalmDB::setDataBaseName, "No Database selected", "No Database selected"},
        {&PalmDB::setTableName, "No Database Table selected", nullptr},
        {&PalmDB::setCreatorID, "No Creator Has been selected", nullptr},
        {&PalmDB::setPalmDBName, "No Palm Database name selected", "No Palm Database name selected"},
    };
    for (const auto& c : cases) {
        // The box list is reset for each case, so only that case's boxes are compared.
        m_boxes = {};
        // The converter path does not exist, so any converter message would show in the boxes;
        // getting only the property message shows the check happens before the converter is run.
        auto palm = component("/nonexistent/dbtext");
        (palm.*c.clear)("");
        EXPECT_FALSE(palm.Createdb());
        std::vector<QString> expected{c.exportMessage};
        if (c.importMessage) {
            // CreateTable is tried only when the import needs the cleared property, and it adds
            // its box after the export's.
            EXPECT_FALSE(palm.CreateTable());
            // Both given at once: a second one pushed onto the list trips
            // GCC 12's false out-of-bounds warning at -O3.
            expected = {c.exportMessage, c.importMessage};
        }
        EXPECT_EQ(boxes(), expected);
    }
    // Both names empty: only the first message.
    m_boxes = {};
    auto palm = component();
    palm.setDataBaseName("");
    palm.setTableName("");
    EXPECT_FALSE(palm.Createdb());
    EXPECT_EQ(boxes(), std::vector<QString>{"No Database selected"});
    // Nothing reached the work folder; since the path is not created in SetUp, an empty list also
    // covers a folder that was never made.
    EXPECT_TRUE(workFiles().empty());
}

TEST_F(PalmDBTest, ExportFailuresAreReportedAndLeaveNoPdb)
{
    fillTrainingTable();
    // An earlier export's file must not survive a failed one.
    auto palm = component();
    // This successful export leaves a train.pdb behind, so the empty workFiles check in each
    // failing case shows that the failed export removed it.
    ASSERT_TRUE(palm.Createdb());
    // The converter's failure names the file and its reason first, and
    // last what the converter said.
    const auto problem = [this](const std::string& name, const std::string& said) {
        // Builds the expected box for a converter failure. If the converter said nothing, the box
        // reports that nothing was written (error 53); otherwise it reports error 321 and ends
        // with the converter's own words.
        const std::string pdb = (m_workFolder / (name + ".pdb")).string();
        const std::string first = "There was a problem writing the pdb file " + pdb + ": the converter dbtext ";
        if (said.empty())
            return QString::fromStdString(first +
                                          "ended without writing it.\nThe converter dbtext could not be run or wrote "
                                          "nothing. Please install ZUV again.\n\n(error 53)");
        return QString::fromStdString(first +
                                      "did not take the table's text.\nThe table cannot be sent as it is. Please "
                                      "print the sheet instead.\n\nThe converter dbtext could not write " +
                                      pdb + ": " + said + ". (error 321)");
    };
    // Each case gives the converter, creator, palm name and table to use, and the box expected, or
    // only its last part.
    const struct {
        const char* what;
        fs::path converter;
        const char* creator;
        const char* palmName;
        const char* table;
        QString box;
    } cases[] = {
        {"converter refuses the creator", ZUV_DBTEXT, "zuvPP", "train", "111",
         problem("train", "Creator ID too long, maximum 4 characters in line 3: \"zuvPP\" (exit code 2)")},
        {"name too long for the converter", ZUV_DBTEXT, "zuvP", "train456789012345678901234567", "111",
         problem("train456789012345678901234567", "Name too long, maximum 31 characters in line 1: "
                                                  "\"train456789012345678901234567.pdb\" (exit code 2)")},
        {"converter ends well but writes nothing", "/bin/true", "zuvP", "train", "111", problem("train", "")},
        {"converter missing", "/nonexistent/dbtext", "zuvP", "train", "111", "(error 53)"},
        {"empty table", ZUV_DBTEXT, "zuvP", "train", "181",
         "The table \"181\" holds no rows to write.\nThere is nothing to send yet.\n\n(error 3021)"},
        {"no such table", ZUV_DBTEXT, "zuvP", "train", "999", "(error 3000)"},
        {"a path, not a name", ZUV_DBTEXT, "zuvP", "../train", "111",
         "\"../train\" is not a file name.\nPlease try again.\n\n(error 52)"},
        {"a name that is no UTF-8 text", ZUV_DBTEXT, "zuvP", "tr\xe4in", "111", "(error 52)"},
    };
    for (const auto& c : cases) {
        m_boxes = {};
        auto failing = component(c.converter);
        failing.setCreatorID(c.creator);
        failing.setPalmDBName(c.palmName);
        failing.setTableName(c.table);
        EXPECT_FALSE(failing.Createdb()) << c.what;
        // Each failure shows exactly one box; the ASSERT also keeps boxes()[0] in range.
        ASSERT_EQ(boxes().size(), 1u) << c.what;
        // The cause comes first; the error number, if any, last.
        const QString box = boxes()[0];
        // The box must equal c.box or end with it, so a short entry such as "(error 53)" only has
        // to match the error number at the end.
        EXPECT_TRUE(box.endsWith(c.box) || box == c.box) << c.what << ": " << box.toStdString();
        // No box opens with a plain "Error"; the cause comes first.
        EXPECT_FALSE(box.startsWith(QStringLiteral("Error"))) << c.what << ": " << box.toStdString();
        EXPECT_TRUE(workFiles().empty()) << c.what;
    }
    // The "../train" case must not write into the folder above the work folder.
    EXPECT_FALSE(fs::exists(m_workFolder.parent_path() / "train.pdb"));
}

// A work folder on a disk without room, for the exchange text or, with
// the text written, for the converter's file: the box says first that the
// disk is full, naming the .pdb, and last what failed and the system's
// words; no file is left. With room the same export writes the file.
TEST_F(PalmDBTest, AFullDiskIsSaidFirstWithThePdbItStopped)
{
    fillTrainingTable();
    // A file system of 64 << 10 = 65536 bytes, for the disk-full cases.
    zuv::test::SmallFileSystem disk(64 << 10);
    // The work folder moves onto the small disk, and ZUV_WORK_DIR is reset so the component writes
    // there.
    m_workFolder = disk.path() / "work";
    fs::create_directory(m_workFolder);
    ::setenv("ZUV_WORK_DIR", m_workFolder.c_str(), 1);
    const std::string pdb = (m_workFolder / "train.pdb").string();
    const std::string full = "The disk is full: " + pdb +
                             " cannot be written. Please make room on the disk.\nThen try "
                             "again.\n\n";
    // The system's own words for a full disk, which the expected boxes quote.
    const std::string noSpace = std::strerror(ENOSPC);
    const struct {
        const char* what;
        std::uintmax_t room;
        std::string box;
    } cases[] = {
        {"no room for the exchange text", 0,
         full + "The exchange file " + (m_workFolder / "train.tmp").string() + " cannot be written: " + noSpace +
             ". (error 61)"},
        {"room for the exchange text alone", 4096,
         full + "The converter dbtext could not write " + pdb + ": Can not open for writing " + pdb + ": " + noSpace +
             " (exit code 1). (error 61)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_boxes = {};
        // Case "no room" passes 0 and the exchange text train.tmp cannot be written; case 4096
        // lets the text be written so that the converter's own write of train.pdb fails.
        disk.fillLeaving(c.room);
        auto palm = component();
        EXPECT_FALSE(palm.Createdb());
        EXPECT_EQ(boxes(), std::vector<QString>{QString::fromStdString(c.box)});
        EXPECT_TRUE(workFiles().empty());

        // After makeRoom the same component exports again and succeeds: three records, the names
        // record and the two rows.
        disk.makeRoom();
        m_boxes = {};
        EXPECT_TRUE(palm.Createdb());
        EXPECT_EQ(boxes(), std::vector<QString>{"The train.pdb file was written successfully."});
        EXPECT_EQ(readPdbFile(pdb).records.size(), 3u);
        // Removing the file gives the next case an empty work folder again.
        fs::remove(pdb);
    }
}

TEST_F(PalmDBTest, ImportFailuresAreReportedAndKeepTheOldPalmTemp)
{
    auto database = Database::open(m_database);
    // This PalmTemp must still have only "Old" after every failing import.
    database.createTable("PalmTemp", {{"Old", FieldType::Long}});
    const fs::path notPdb = fs::path(m_work.path().toStdString()) / "train.pdb";
    // Plain text that the converter must refuse as a .pdb.
    std::ofstream(notPdb) << "not a Palm database";
    // Backups a handheld wrote (dates counted from 1904, which the converter
    // warns of) and then damaged: a record past the end, a name that fills
    // its field.
    using zuv::handheld::test::appendBigEndian;
    using zuv::handheld::test::pdbHeader;
    const fs::path pastTheEnd = notPdb.parent_path() / "past_end.pdb";
    std::string damaged = pdbHeader("train_pdb", 0xbca0e158, 1);
    appendBigEndian(damaged, 4, 0xffffffff);
    appendBigEndian(damaged, 4, 0);
    std::ofstream(pastTheEnd, std::ios::binary) << damaged + "\0\0abc"s;
    const fs::path unnamed = notPdb.parent_path() / "unnamed.pdb";
    damaged = pdbHeader("train_pdb", 0xbca0e158, 0) + "\0\0"s;
    // Overwrites the first 32 bytes with 'N', so the name field has no zero byte; the expected
    // message quotes 32 N's.
    std::fill_n(damaged.begin(), 32, 'N');
    std::ofstream(unnamed, std::ios::binary) << damaged;
    // The file as the user knows it, of which the component reads a copy.
    const std::string backup = "/home/me/Palm/Backup/train_pdb.PDB";
    const auto unreadable = [](const std::string& file) {
        return QString::fromStdString("The handheld's file " + file +
                                      " is damaged or was not written by ZUV.\nNothing was taken from it.");
    };
    const struct {
        const char* what;
        fs::path converter;
        fs::path file;
        std::string userFile;
        QString start;
        QString end;
    } cases[] = {
        {"converter refuses the file", ZUV_DBTEXT, notPdb, "", unreadable(notPdb.string()),
         "The converter dbtext said: Not a pdb file... (exit code 1). (error 321)"},
        {"a copy of the user's file", ZUV_DBTEXT, notPdb, backup, unreadable(backup), "(error 321)"},
        {"file missing", ZUV_DBTEXT, notPdb.parent_path() / "nutri.pdb", "",
         QString::fromStdString((notPdb.parent_path() / "nutri.pdb").string() +
                                " cannot be read: " + std::strerror(ENOENT) + "."),
         "(error 75)"},
        {"handheld backup with a record past the end", ZUV_DBTEXT, pastTheEnd, backup, unreadable(backup),
         "The converter dbtext said: pdb record offset out of range (exit code 1). (error 321)"},
        {"handheld backup whose name fills its field", ZUV_DBTEXT, unnamed, "", unreadable(unnamed.string()),
         "pdb name \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN\" has no terminating zero byte (exit code 1). (error 321)"},
        {"converter ends well but writes nothing", "/bin/true", notPdb, backup,
         QString::fromStdString("The converter left no text for " + backup + "."), "(error 53)"},
        {"converter missing", "/nonexistent/dbtext", notPdb, "", "", "(error 53)"},
    };
    for (const auto& c : cases) {
        m_boxes = {};
        auto palm = component(c.converter);
        palm.setPalmDBName(c.file.string());
        // An empty user file name makes the box name the file actually read.
        palm.setUserFileName(c.userFile);
        EXPECT_FALSE(palm.CreateTable()) << c.what;
        ASSERT_EQ(boxes().size(), 1u) << c.what;
        const QString box = boxes()[0];
        EXPECT_TRUE(box.startsWith(c.start)) << c.what << ": " << box.toStdString();
        EXPECT_TRUE(box.endsWith(c.end)) << c.what << ": " << box.toStdString();
        if (!c.userFile.empty()) {
            // When a user file name is given, the box must not show the path of the copy that was
            // read.
            EXPECT_FALSE(box.contains(QString::fromStdString(c.file.string()))) << c.what << ": " << box.toStdString();
        }
        // The old PalmTemp survives each failed import unchanged.
        EXPECT_EQ(database.fieldNames("PalmTemp"), std::vector<std::string>{"Old"}) << c.what;
        EXPECT_TRUE(workFiles().empty()) << c.what;
    }
}

// A converter that fails with the system's reason for a file step, as the
// converter says it: its first line names the file, its error stream the
// reason and the error number; or that fails with no such reason, as on a
// file it cannot take. Each reason is sorted into the cause said first and
// what to do, in both directions; no file is left.
TEST_F(PalmDBTest, AConverterFailureIsToldByItsReasonFirst)
{
    fillTrainingTable();
    // The contents are not a .pdb; the stub converter fails before they matter.
    const fs::path copy = fs::path(m_work.path().toStdString()) / "train.pdb";
    std::ofstream(copy) << "a copy of the handheld's backup";
    const std::string backup = "/home/me/Palm/Backup/train_pdb.PDB";
    // The stub converter is rewritten for each case with the failing step and reason.
    const fs::path stub = fs::path(m_work.path().toStdString()) / "failing-dbtext";
    using zuv::test::ConverterStep;
    const struct {
        const char* what;
        ConverterStep step;
        const char* reason;   // the system's words and number
        std::string imported; // the first two lines of the import's box; <in>, <out>: the run's files
        std::string exported; // and of the export's
    } cases[] = {
        {"full disk", ConverterStep::Write, "No space left on device (errno 28)",
         "The disk is full: <out> cannot be written. Please make room on the disk.\nThen click [Palm to ZUV] again.",
         "The disk is full: <out> cannot be written. Please make room on the disk.\nThen try again."},
        {"quota used up", ConverterStep::Write, "Disk quota exceeded (errno 122)",
         "The disk is full: <out> cannot be written. Please make room on the disk.\nThen click [Palm to ZUV] again.",
         "The disk is full: <out> cannot be written. Please make room on the disk.\nThen try again."},
        {"folder that may not be written", ConverterStep::Write, "Permission denied (errno 13)",
         "<out> may not be written (it or its folder is read-only).\nPlease make that folder writable for you, then "
         "click [Palm to ZUV] again.",
         "<out> may not be written (it or its folder is read-only).\nPlease make that folder writable for you, then "
         "try again."},
        {"read-only disk", ConverterStep::Write, "Read-only file system (errno 30)",
         "<out> may not be written (it or its folder is read-only).\nPlease make that folder writable for you, then "
         "click [Palm to ZUV] again.",
         "<out> may not be written (it or its folder is read-only).\nPlease make that folder writable for you, then "
         "try again."},
        {"failing disk as it writes", ConverterStep::Write, "Input/output error (errno 5)",
         "<out> cannot be written: Input/output error.\nPlease check the disk, then click [Palm to ZUV] again.",
         "<out> cannot be written: Input/output error.\nPlease check the disk, then try again."},
        {"failing disk as it reads", ConverterStep::Read, "Input/output error (errno 5)",
         "<in> cannot be read: Input/output error.\nPlease check the disk, then click [Palm to ZUV] again.",
         "<in> cannot be read: Input/output error.\nPlease check the disk, then try again."},
        {"file that may not be read", ConverterStep::Read, "Permission denied (errno 13)",
         "<in> cannot be read: Permission denied.\nPlease check the disk, then click [Palm to ZUV] again.",
         "<in> cannot be read: Permission denied.\nPlease check the disk, then try again."},
        {"damaged or foreign file", ConverterStep::None, "",
         "The handheld's file " + backup +
             " is damaged or was not written by ZUV.\nNothing was taken from it. Please do HotSync again, then "
             "import once more; the results can also be typed in.",
         "There was a problem writing the pdb file <out>: the converter dbtext did not take the table's text.\nThe "
         "table cannot be sent as it is. Please print the sheet instead."},
        {"converter that crashes", ConverterStep::Crash, "",
         "The converter dbtext stopped before it had written <out>: The program <converter> ended abnormally.\nThe "
         "converter dbtext could not be run or wrote nothing. Please install ZUV again; the results can also be typed "
         "in.",
         "The converter dbtext stopped before it had written <out>: The program <converter> ended abnormally.\nThe "
         "converter dbtext could not be run or wrote nothing. Please install ZUV again."},
    };
    // The case's lines with the run's files put in, as the box's opening.
    const auto placed = [&stub](std::string text, const fs::path& in, const fs::path& out) {
        // Every occurrence of each mark is replaced; find starts again from the beginning after
        // each replacement until none is left.
        for (const auto& [mark, file] :
             {std::pair{"<in>", in}, std::pair{"<out>", out}, std::pair{"<converter>", stub}}) {
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, std::string_view(mark).size(), file.string());
        }
        // The "\n\n" is added so that startsWith checks the two opening lines up to the separator
        // that comes before the converter's words.
        return QString::fromStdString(text + "\n\n");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zuv::test::WriteFailingConverter(stub, c.step, c.reason);
        m_boxes = {};
        auto importing = component(stub);
        importing.setPalmDBName(copy.string());
        importing.setUserFileName(backup);
        // Both runs use the same stub: the import's box comes first in m_boxes and the export's
        // second, which is why two boxes are expected.
        EXPECT_FALSE(importing.CreateTable());
        auto exporting = component(stub);
        EXPECT_FALSE(exporting.Createdb());
        ASSERT_EQ(boxes().size(), 2u);
        // The import writes its text to the work folder as the copy's name plus ".tmp"; the export
        // reads train.tmp and writes train.pdb.
        const QString imported = placed(c.imported, copy, m_workFolder / "train.pdb.tmp");
        const QString exported = placed(c.exported, m_workFolder / "train.tmp", m_workFolder / "train.pdb");
        EXPECT_TRUE(boxes()[0].startsWith(imported)) << boxes()[0].toStdString();
        EXPECT_TRUE(boxes()[1].startsWith(exported)) << boxes()[1].toStdString();
        // What the converter said, where it said anything, stays last, for
        // whoever looks further.
        const QString said = c.step == ConverterStep::None
                                 ? QStringLiteral("Not a pdb file...")
                                 : QString::fromLatin1(c.reason).section(QStringLiteral(" ("), 0, 0);
        for (const QString& box : boxes())
            EXPECT_TRUE(box.section(QStringLiteral("\n\n"), 1).contains(said)) << box.toStdString();
        EXPECT_TRUE(workFiles().empty());
    }
}

// The import with a work folder whose disk has no room for the
// converter's text: the disk is said first with the file that could not
// be written, never the handheld's file as damaged; the old "PalmTemp"
// stays and no file is left. With room the same import reads the file.
TEST_F(PalmDBTest, AnImportOnAFullDiskSaysTheDiskNotTheFile)
{
    // A real .pdb is exported first and moved out of the work folder to be the file that gets
    // imported.
    fillTrainingTable();
    auto exporting = component();
    ASSERT_TRUE(exporting.Createdb());
    const fs::path good = fs::path(m_work.path().toStdString()) / "train_pdb.PDB";
    fs::rename(m_workFolder / "train.pdb", good);
    auto database = Database::open(m_database);
    database.createTable("PalmTemp", {{"Old", FieldType::Long}});

    // Only after the good file exists is the work folder moved onto a small disk and the disk
    // filled.
    zuv::test::SmallFileSystem disk(64 << 10);
    m_workFolder = disk.path() / "work";
    fs::create_directory(m_workFolder);
    ::setenv("ZUV_WORK_DIR", m_workFolder.c_str(), 1);
    disk.fillLeaving(0);
    m_boxes = {};
    auto palm = component();
    palm.setPalmDBName(good.string());
    EXPECT_FALSE(palm.CreateTable());
    // The import's text goes to the work folder under the .pdb's file name plus ".tmp".
    const std::string text = (m_workFolder / "train_pdb.PDB.tmp").string();
    EXPECT_EQ(boxes(), std::vector<QString>{QString::fromStdString(
                           "The disk is full: " + text +
                           " cannot be written. Please make room on the disk.\nThen click [Palm to ZUV] again.\n\n"
                           "The converter dbtext said: Can not open for writing " +
                           text + ": " + std::strerror(ENOSPC) + " (exit code 1). (error 61)")});
    EXPECT_EQ(database.fieldNames("PalmTemp"), std::vector<std::string>{"Old"});
    EXPECT_TRUE(workFiles().empty());

    // With room made, the same component imports the file and gets the two exported rows, with no
    // box.
    disk.makeRoom();
    m_boxes = {};
    EXPECT_TRUE(palm.CreateTable());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(database.openRecordset("PalmTemp").recordCount(), 2);
}

namespace {

// Boxes that note whether the busy pointer was still up when each was shown.
class PointerCheckingBoxes final : public zuv::ui::MessageBoxes {
public:
    // One entry for each inform box, in the order the boxes were shown.
    std::vector<bool> busyAtBox;

protected:
    void showInform(const QString&, const QString&, zuv::ui::BoxIcon) override
    {
        // A non-null override cursor means a busy pointer was still pushed when the box appeared.
        busyAtBox.push_back(QGuiApplication::overrideCursor() != nullptr);
    }
    // Yes/no questions are answered no and not recorded.
    bool showYesNo(const QString&, const QString&, const zuv::ui::HelpTopic&) override { return false; }
};

} // namespace

TEST_F(PalmDBTest, TheBusyPointerIsGoneBeforeEveryBoxAndAfterEveryRun)
{
    // QGuiApplication keeps a reference to argc and to argv, so both must outlive app.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // overrideCursor needs a QGuiApplication to exist.
    QGuiApplication app(argc, argv);
    fillTrainingTable();
    PointerCheckingBoxes boxes;
    // Unlike component(), no key field name is set here.
    PalmDB palm(boxes, ZUV_DBTEXT);
    palm.setCreatorID("zuvP");
    palm.setDataBaseName(m_database.string());
    palm.setTableName("111");
    palm.setPalmDBName("train");
    EXPECT_TRUE(palm.Createdb()); // the success box
    palm.setCreatorID("zuvPP");
    EXPECT_FALSE(palm.Createdb()); // the problem box
    palm.setTableName("999");
    EXPECT_FALSE(palm.Createdb()); // an error box
    palm.setPalmDBName((m_workFolder / "missing.pdb").string());
    EXPECT_FALSE(palm.CreateTable()); // an error box of the import
    // Four inform boxes in all, each shown after the busy pointer was gone.
    EXPECT_EQ(boxes.busyAtBox, std::vector<bool>(4, false));
    // No busy pointer is left after the last run.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
