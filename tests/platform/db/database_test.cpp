// Opening files, and making and removing tables and fields at run time.
#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "scratch_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <vector>

using namespace zuv;
using namespace zuv::db;
using basic::Variant;

TEST(Database, OpeningAMissingOrForeignFileFails)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    // Open throws for a missing file, and the next line shows it creates none in its place.
    EXPECT_THROW(Database::open(scratch.folder() / "missing.mdb"), DbError);
    EXPECT_FALSE(std::filesystem::exists(scratch.folder() / "missing.mdb"));
    std::ofstream(scratch.folder() / "notes.mdb") << "this is not a database, just some text long enough";
    // A plain text file under a database name is refused on open.
    EXPECT_THROW(Database::open(scratch.folder() / "notes.mdb"), DbError);
    Database db = Database::open(scratch.file());
    // A table the file lacks is refused when a recordset is asked for, not at open.
    EXPECT_THROW(db.openRecordset("nothing"), DbError);
    // A folder in a database's place is named as such, not as missing.
    std::filesystem::create_directory(scratch.folder() / "temp.mdb");
    try {
        Database::open(scratch.folder() / "temp.mdb");
        ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
        // The message quotes the path exactly as it was passed.
        EXPECT_EQ(std::string(e.what()), "'" + (scratch.folder() / "temp.mdb").string() + "' is a folder, not a file.");
    }
}

// A table looked for in a file with no tables at all (an empty file, as a
// copy cut short or a full disk can leave) is the file being empty: the
// file is named, and the table is not said to be missing.
TEST(Database, ATableLookedForInAnEmptyFileNamesTheEmptyFile)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    const std::filesystem::path empty = scratch.folder() / "temp.mdb";
    // Constructing and discarding the stream creates a zero-byte file and closes it at once.
    std::ofstream{empty};
    // Opening the empty file succeeds; the complaint comes only when a table is looked for.
    Database db = Database::open(empty);
    const std::string said =
        "The database file '" + std::filesystem::weakly_canonical(empty).string() + "' is empty: it holds no tables.";
    // Reading, deleting a table and adding a field must each produce the same empty-file sentence.
    for (const auto& look : std::vector<std::function<void()>>{
             [&] { db.openRecordset("sokutei"); },
             [&] { db.deleteTable("111"); },
             [&] {
                 db.createField("27", FieldDef{"x", FieldType::Text});
             },
         }) {
        try {
            look();
            ADD_FAILURE() << "found";
        } catch (const DbError& e) {
            EXPECT_EQ(std::string(e.what()), said);
        }
    }
    EXPECT_EQ(std::filesystem::file_size(empty), 0u); // looking wrote nothing into it
    // Against a file that has tables, the same lookup gives the plain missing-table message
    // instead.
    Database full = Database::open(scratch.file());
    try {
        full.openRecordset("sokutei");
        ADD_FAILURE() << "found";
    } catch (const DbError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot find the table or query 'sokutei'.");
    }
}

TEST(Database, CreatesAndDeletesTablesAndAddsFields)
{
    test::ScratchDatabase scratch{R"sql(
        CREATE TABLE "16" ("Date" DATETIME, "Squat" TEXT);
        INSERT INTO "16" VALUES ('2026-03-01', '100/Straight'), ('2026-03-02', NULL);)sql"};
    Database db = Database::open(scratch.file());
    EXPECT_TRUE(db.tableExists("16"));
    EXPECT_FALSE(db.tableExists("17"));

    Recordset before = db.openRecordset("16");
    db.createField("16", FieldDef{"Bench Press(standard)", FieldType::Text});
    // Field names clash ignoring case, so a name differing only in case is refused.
    EXPECT_THROW(db.createField("16", FieldDef{"bench press(STANDARD)", FieldType::Text}), DbError);
    EXPECT_THROW(db.createField("nothing", FieldDef{"x", FieldType::Text}), DbError);
    // A new field is appended after the existing ones, in their order.
    EXPECT_EQ(db.fieldNames("16"), (std::vector<std::string>{"Date", "Squat", "Bench Press(standard)"}));

    Recordset rs = db.openRecordset("16");
    EXPECT_TRUE(rs.field("Bench Press(standard)").isNull());
    rs.moveLast();
    rs.edit();
    // setField finds the field ignoring case.
    rs.setField("bench press(standard)", "62.5/Pyramid");
    rs.update();
    // The criteria text comparison ignores case, so '62.5/pyramid' finds the stored
    // '62.5/Pyramid'.
    rs.findFirst("[Bench Press(standard)] = '62.5/pyramid'");
    EXPECT_FALSE(rs.noMatch());
    EXPECT_EQ(before.field("Squat"), Variant("100/Straight")); // opened before: still reads

    db.createTable("PalmTemp", {{"Field1", FieldType::Text}, {"n", FieldType::Integer}, {"d", FieldType::Date}});
    // Table names clash ignoring case, as field names do.
    EXPECT_THROW(db.createTable("palmtemp", {{"x", FieldType::Text}}), DbError);
    EXPECT_EQ(scratch.value("SELECT group_concat(type, ',') FROM pragma_table_info('PalmTemp')"),
              "TEXT,SMALLINT,DATETIME");
    Recordset palm = db.openRecordset("PalmTemp");
    palm.addNew();
    palm.setField("n", Variant(1.5));
    palm.update();
    palm.moveFirst();
    // An Integer field stores 1.5 as 2 and reads it back as int16_t.
    EXPECT_EQ(palm.field("n"), Variant(int16_t(2)));

    // deleteTable finds the table ignoring case.
    db.deleteTable("PALMTEMP");
    EXPECT_FALSE(db.tableExists("PalmTemp"));
    EXPECT_THROW(db.deleteTable("PalmTemp"), DbError);
    EXPECT_THROW(db.openRecordset("PalmTemp"), DbError);
}

TEST(Database, NamesNeedingQuotesAreSafe)
{
    test::ScratchDatabase scratch{"CREATE TABLE a (x TEXT);"};
    Database db = Database::open(scratch.file());
    const std::string odd = "we\"ird; DROP TABLE a; --";
    // The name holds a quote, a semicolon and "--". The table a surviving at the end shows none of
    // it ran as SQL.
    db.createTable(odd, {{odd, FieldType::Text}});
    db.createField(odd, {"it's", FieldType::Long});
    Recordset rs = db.openRecordset(odd);
    rs.addNew();
    rs.setField(odd, "value");
    // "IT'S" differs from the field's name "it's" only in case, so it still names that field.
    rs.setField("IT'S", Variant(int32_t(3)));
    rs.update();
    rs.moveFirst();
    EXPECT_EQ(rs.field(odd), Variant("value"));
    EXPECT_TRUE(db.tableExists("a"));
}

// Damage that a query reads past: a file cut inside its last page reads as
// a shorter table, a page written over reads as rows that are not there.
// Reading the whole file finds both, and tells a file another program holds
// from a damaged one.
TEST(Database, ReadingTheWholeFileFindsDamageAQueryReadsPast)
{
    // 40 rows of text, sized so the file is exactly 8192 bytes, as asserted below.
    const std::string rows = "CREATE TABLE a (x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < 40) INSERT INTO a SELECT printf('food %03d with a longer name', i) FROM n;";
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> damages[] = {
        {"CutInsideItsLastPage", [](const auto& file) { std::filesystem::resize_file(file, 5000); }},
        {"APageWrittenOver",
         [](const auto& file) {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             bytes.seekp(4096);
             bytes << std::string(4096, '\xff');
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        test::ScratchDatabase scratch{rows};
        // Both damages depend on this size. Cutting to 5000 ends inside the second 4096-byte
        // block, and the overwrite covers bytes 4096 to 8191.
        ASSERT_EQ(std::filesystem::file_size(scratch.file()), 8192u);
        // The file passes the whole check before it is damaged, so the failure below is caused by
        // the damage.
        EXPECT_NO_THROW(Database::open(scratch.file()).checkWhole());
        damage(scratch.file());
        try {
            Database::open(scratch.file()).checkWhole();
            ADD_FAILURE() << "found whole";
        } catch (const DbError& e) {
            EXPECT_EQ(causeOf(e), FailureCause::Damaged) << e.what();
            EXPECT_NE(std::string(e.what()).find("is damaged"), std::string::npos) << e.what();
            // Only one finding is reported, so the message carries no line break.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "more than the first finding";
        }
    }

    test::ScratchDatabase held{rows};
    Database open = Database::open(held.file());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(held.file().c_str(), &other), SQLITE_OK);
    // A second connection holds an exclusive transaction. checkWhole must then report Busy, not
    // take the file for damaged.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        open.checkWhole();
        ADD_FAILURE() << "read while held";
    } catch (const DbError& e) {
        EXPECT_EQ(causeOf(e), FailureCause::Busy) << e.what();
    }
    // Closing the other connection ends its open transaction.
    sqlite3_close(other);
}
