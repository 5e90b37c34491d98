// The record layout: a table's exact text form for the converter, and the
// field names and rows read back from a converted file's records.
#include "component_error.h"
#include "table_text.h"

#include "platform/db/database.h"
#include "tests/support/desktop_language.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QTemporaryDir>

using namespace std::string_literals;
using zuv::basic::DateSerial;
using zuv::basic::Variant;
using zuv::db::Database;
using zuv::db::FieldType;
using zuv::handheld::ComponentError;
using zuv::handheld::ErrorNumber;
using zuv::handheld::importedTable;
using zuv::handheld::PalmDatabaseHeader;
using zuv::handheld::tableText;

namespace {

// A database holding `my "odd" table` with a field of each kind the
// handheld tables have, and two rows with empty values and bytes that
// need escapes.
class TableTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const std::string file = m_dir.filePath("fixture.mdb").toStdString();
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
        sqlite3_exec(handle, "CREATE TABLE seed(x); DROP TABLE seed;", nullptr, nullptr, nullptr);
        sqlite3_close(handle);
        m_db.emplace(Database::open(file));
        m_db->createTable(kTable, {{"ID", FieldType::Integer},
                                   {"TName", FieldType::Text},
                                   {"S1", FieldType::Single},
                                   {"Day", FieldType::Date},
                                   {"Note \"q\"", FieldType::Text}});
    }

    void addRows()
    {
        auto table = m_db->openRecordset(kTable);
        table.addNew();
        table.setField("ID", Variant(int16_t{7}));
        table.setField("TName", Variant("Bench Press"));
        table.setField("S1", Variant(62.5f));
        table.setField("Day", Variant(DateSerial(2026, 3, 5)));
        table.update();
        table.addNew();
        table.setField("ID", Variant(int16_t{9}));
        table.setField("S1", Variant(0.45f));
        table.setField("Note \"q\"", Variant("a\"b\\c\td"));
        table.update();
    }

    static constexpr const char* kTable = "my \"odd\" table";
    QTemporaryDir m_dir;
    std::optional<Database> m_db;
};

} // namespace

TEST_F(TableTextTest, WritesTheNamesRecordAndOneRecordPerRowKeyedAsAsked)
{
    addRows();
    const std::string header = "\"train.pdb\"; 0x8; 0;\r\n"
                               "2026-03-05 10:00:00; 2026-03-05 10:00:00; 2026-03-05 10:00:00; 1;\r\n"
                               "\"data\"; \"zuvP\";\r\n"
                               "3;\r\n";
    const std::string names = "\\x00ID\\x00TName\\x00S1\\x00Day\\x00Note \\\"q\\\"\\x00\";\r\n";
    // Null as nothing, the date in the short date form, numbers in their
    // shortest text, a quote, backslash and tab escaped.
    const std::string row1 = "\\x007\\x00Bench Press\\x0062.5\\x002026/03/05\\x00\\x00\";\r\n";
    const std::string row2 = "\\x009\\x00\\x00.45\\x00\\x00a\\\"b\\\\c\\x09d\\x00\";\r\n";
    const struct {
        const char* keyField;
        const char* keys[3];
    } cases[] = {{"ID", {"7", "7", "9"}}, {"", {"1", "2", "3"}}, {"id", {"7", "7", "9"}}};
    for (const auto& c : cases) {
        auto table = m_db->openRecordset(kTable);
        const std::string expected =
            header + "0x40; \"" + c.keys[0] + names + "0x40; \"" + c.keys[1] + row1 + "0x40; \"" + c.keys[2] + row2;
        EXPECT_EQ(tableText(table, {"train", "zuvP", c.keyField, "2026-03-05 10:00:00"}), expected) << c.keyField;
    }
}

TEST_F(TableTextTest, RefusesATableItCannotWriteWhole)
{
    auto empty = m_db->openRecordset(kTable);
    try {
        tableText(empty, {"train", "zuvP", "ID", "2026-03-05 10:00:00"});
        FAIL() << "an empty table was written";
    } catch (const ComponentError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::NoCurrentRecord);
    }
    addRows();
    auto table = m_db->openRecordset(kTable);
    try {
        tableText(table, {"train", "zuvP", "Key", "2026-03-05 10:00:00"});
        FAIL() << "a missing key field was written";
    } catch (const ComponentError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::ItemNotFound);
    }
}

namespace {

PalmDatabaseHeader palmWithRecords(std::vector<std::string> records)
{
    PalmDatabaseHeader db;
    for (auto& data : records)
        db.records.push_back({0x40, std::move(data)});
    return db;
}

// A names record is read the same on every desktop: on a Turkish one the C
// library's letter case would take "ID" and "id" for two names.
class ImportedTableOnEveryDesktop : public ::testing::TestWithParam<std::string> {
protected:
    const zuv::test::DesktopLanguage desktop_{GetParam()};
};

} // namespace

TEST(ImportedTable, TakesNamesFromTheFirstMarkedRecordAndOneRowPerLaterOne)
{
    const auto table = importedTable(palmWithRecords({
        "no marker: passed over"s, "0\0ID\0Sin1\0Rin 1 \"x\"\0"s,
        "1\0"
        "1\0\0"
        "12\0"s, // an empty value is one blank
        "also without a marker"s,
        "2\0"
        "2\0"s, // a shorter row
        "3\0"
        "3\0"
        "60\0"
        "\xb5\0"s, // bytes kept as they are
        "4\0"
        "4\0"
        "70"s, // cut before the marker that ends 70: no value, the field is lacking
    }));
    EXPECT_EQ(table.fieldNames, (std::vector<std::string>{"ID", "Sin1", "Rin 1 \"x\""}));
    EXPECT_EQ(table.rows, (std::vector<std::vector<std::string>>{{"1", " ", "12"}, {"2"}, {"3", "60", "\xb5"}, {"4"}}));

    const auto namesOnly = importedTable(palmWithRecords({"1\0ID\0Date\0"s}));
    EXPECT_EQ(namesOnly.fieldNames.size(), 2u);
    EXPECT_TRUE(namesOnly.rows.empty());
}

TEST_P(ImportedTableOnEveryDesktop, RefusesRecordsThatCannotMakeATable)
{
    const struct {
        std::vector<std::string> records;
        ErrorNumber number;
    } cases[] = {
        {{"plain"s}, ErrorNumber::BadFileFormat},              // no names record
        {{"0\0"s}, ErrorNumber::BadFileFormat},                // no names in it
        {{"0\0ID\0\0Date\0"s}, ErrorNumber::BadFileFormat},    // an empty name
        {{"0\0ID\0Date\0id\0"s}, ErrorNumber::DuplicateField}, // letter case ignored
        {{"0\0ID\0Date\0"s, "1\0"
                            "1\0x\0extra\0"s},
         ErrorNumber::ItemNotFound}, // more values than fields
    };
    for (const auto& c : cases) {
        try {
            importedTable(palmWithRecords(c.records));
            ADD_FAILURE() << "accepted " << c.records[0];
        } catch (const ComponentError& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, ImportedTableOnEveryDesktop, ::testing::ValuesIn(zuv::test::kDesktopLanguages),
                         zuv::test::DesktopTestName);
