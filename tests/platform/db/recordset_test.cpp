// Recordsets over tables: order, moves, finds, filters, typed writes,
// defaults, edits, additions, deletions, and two recordsets on one table.
#include "platform/db/database.h"
#include "platform/db/failure_cause.h"
#include "scratch_database.h"
#include "tests/support/desktop_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

using namespace zuv;
using namespace zuv::db;
using basic::Variant;

namespace {

// A small catalogue whose rowids are deliberately out of name and ID order,
// so insertion order is the only order that passes.
const char* kCatalogue = R"sql(
CREATE TABLE "15" ("ID" LONG, "Tname" TEXT, "MaxW" SINGLE, "Bench Press(standard)" TEXT,
                   "Can" BOOLEAN DEFAULT 1, "Notice" TEXT DEFAULT 'none', "Recent" DATETIME);
INSERT INTO "15" (rowid, "ID", "Tname", "MaxW", "Bench Press(standard)", "Recent")
VALUES (10, 3, 'Squat', 100, '100/Straight', '2026-11-30'),
       (20, 1, 'Farmer''s Walk', 40.5, NULL, '2026-12-02'),
       (30, 2, 'Bench Press(standard)', 62.5, '62.5/Pyramid', '2026-12-05'),
       (40, 4, 'squat', 90, '0', NULL),
       (50, 5, 'End', 0, NULL, NULL);
CREATE TABLE "t" ("I" SMALLINT, "L" LONG, "S" SINGLE, "D" DOUBLE, "B" BOOLEAN, "Y" BYTE, "C" CURRENCY,
                  "T" TEXT, "M" MEMO, "W" DATETIME, "X" BLOB, "Plain");
CREATE TABLE "empty" ("A" TEXT);
)sql";

class RecordsetTest : public ::testing::Test {
protected:
    test::ScratchDatabase scratch{kCatalogue};
    Database db = Database::open(scratch.file());
};

// Returns Tname for every row from first to last and leaves the recordset at end of file. The
// recordCount check is needed because moveFirst throws DbError on an empty recordset.
std::vector<std::string> names(Recordset& rs)
{
    std::vector<std::string> out;
    if (rs.recordCount() == 0)
        return out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back(rs.field("Tname").toString());
    return out;
}

} // namespace

TEST_F(RecordsetTest, RowsComeInInsertionOrderAndMovesWork)
{
    Recordset rs = db.openRecordset("15");
    EXPECT_EQ(rs.recordCount(), 5);
    // Rowids 10 to 50 give this order: insertion order, with IDs 3, 1, 2, 4, 5 and names out of
    // alphabetical order.
    EXPECT_EQ(names(rs), (std::vector<std::string>{"Squat", "Farmer's Walk", "Bench Press(standard)", "squat", "End"}));
    rs.moveLast();
    // Field names are matched ignoring case.
    EXPECT_EQ(rs.field("tname"), Variant("End"));
    rs.movePrevious(); // the row before the last
    EXPECT_EQ(rs.field("TNAME"), Variant("squat"));
    rs.moveNext();
    // The second moveNext passes the last row into end of file. Any further move or field read
    // there throws.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.moveNext(), DbError);
    EXPECT_THROW(rs.field("Tname"), DbError);
    rs.moveFirst();
    // movePrevious from the first row sets bof rather than throwing; only a second one throws.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_THROW(rs.movePrevious(), DbError);
    // An unknown field name throws even while a row is current.
    EXPECT_THROW(rs.field("Nothing"), DbError);
}

TEST_F(RecordsetTest, EmptyTableIsAtBothEnds)
{
    // The table name matches ignoring case. An empty table is at bof and eof at once: moves throw,
    // but a find only sets noMatch.
    Recordset rs = db.openRecordset("EMPTY");
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_THROW(rs.moveFirst(), DbError);
    EXPECT_THROW(rs.moveLast(), DbError);
    rs.findFirst("A = 'x'");
    EXPECT_TRUE(rs.noMatch());
}

TEST_F(RecordsetTest, StoredValuesReadAsTheirFieldTypes)
{
    Recordset rs = db.openRecordset("15");
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(3)));
    EXPECT_EQ(rs.field("MaxW"), Variant(100.0f));
    EXPECT_EQ(rs.field("Recent"), Variant(basic::DateSerial(2026, 11, 30)));
    // The insert left Can out, so the schema default 1 is stored, and it reads as a Boolean.
    EXPECT_EQ(rs.field("Can"), Variant(true)); // the schema default
    EXPECT_EQ(rs.field("Notice"), Variant("none"));
    rs.moveNext();
    // The second row left this TEXT field NULL, which reads as a null Variant rather than empty
    // text.
    EXPECT_TRUE(rs.field("Bench Press(standard)").isNull());
    EXPECT_EQ(rs.fieldType("Recent"), FieldType::Date);
    ASSERT_EQ(rs.fieldCount(), 7);
    // fieldAt counts from 0 in declaration order, so 1 is Tname, and 7 is one past the last of the
    // seven fields.
    EXPECT_EQ(rs.fieldAt(1), Variant("Farmer's Walk"));
    EXPECT_THROW(rs.fieldAt(7), DbError);
    EXPECT_THROW(rs.fieldAt(-1), DbError);
}

TEST_F(RecordsetTest, FindFirstAndNextIgnoreCaseAndKeepPlaceOnNoMatch)
{
    Recordset rs = db.openRecordset("15");
    // 'SQUAT' matches both Squat (ID 3) and squat (ID 4), since the comparison ignores case.
    rs.findFirst("Tname = 'SQUAT'");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(3)));
    rs.findNext("Tname = 'SQUAT'");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(4)));
    rs.findNext("Tname = 'SQUAT'");
    EXPECT_TRUE(rs.noMatch());
    // A failed findNext sets noMatch but keeps the current row.
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(4))); // still on the last found row

    rs.findFirst("Tname = " + quoteCriteriaText("Farmer's Walk"));
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(1)));
    // Square brackets let a field name hold spaces and parentheses, and the text still compares
    // ignoring case.
    rs.findFirst("[Bench Press(standard)] = '62.5/pyramid'");
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(2)));
    // Only Farmer's Walk is both later than the date literal and under 50; Bench Press is later
    // but weighs 62.5.
    rs.findFirst("Recent > #2026/12/01# AND MaxW < 50");
    EXPECT_EQ(rs.field("Tname"), Variant("Farmer's Walk"));
    // findLast searches back from the end. End has ID 5, so squat (ID 4) is found.
    rs.findLast("ID < 5");
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(4)));
    // findPrevious starts before squat, and LIKE with * ignores case, so the nearest earlier match
    // is Squat, ID 3.
    rs.findPrevious("Tname LIKE 's*'");
    EXPECT_EQ(rs.field("ID"), Variant(int32_t(3)));
}

TEST_F(RecordsetTest, CriteriaNeverReachSql)
{
    Recordset rs = db.openRecordset("15");
    // Each string must either throw DbError or match no row; either outcome passes. Afterwards the
    // table must still exist with all five rows.
    for (const char* hostile : {"Tname = '' OR 1=1 --'", "Tname = 'x'); DROP TABLE \"15\"; --'",
                                "Tname = 'x' ; DROP TABLE \"15\"", "[15\"; DROP TABLE \"15] = 1"}) {
        try {
            rs.findFirst(hostile);
            EXPECT_TRUE(rs.noMatch()) << hostile;
        } catch (const DbError&) {}
    }
    EXPECT_TRUE(db.tableExists("15"));
    EXPECT_EQ(db.openRecordset("15").recordCount(), 5);
}

TEST_F(RecordsetTest, MalformedCriteriaLeaveTheRecordsetUsable)
{
    Recordset rs = db.openRecordset("15");
    rs.moveLast();
    // An unclosed quote, an unknown field and an incomplete filter each throw, yet the current row
    // stays End and the count stays 5.
    EXPECT_THROW(rs.findFirst("Tname = 'Squat"), DbError);
    EXPECT_THROW(rs.findFirst("Missing = 1"), DbError);
    EXPECT_THROW(rs.setFilter("ID >"), DbError);
    EXPECT_EQ(rs.field("Tname"), Variant("End"));
    EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(RecordsetTest, FilterLimitsTheRowsAndRequeryShowsOthersAdditions)
{
    Recordset rs = db.openRecordset("15");
    // The literal has an inner space and a two-digit year. Rows whose Recent is null drop out, as
    // does the one dated before it.
    rs.setFilter("Recent > # 12/01/26#");
    EXPECT_EQ(names(rs), (std::vector<std::string>{"Farmer's Walk", "Bench Press(standard)"}));
    // A find searches only the filtered rows, so neither squat row is found.
    rs.findFirst("Tname = 'squat'");
    EXPECT_TRUE(rs.noMatch());
    rs.setFilter("");
    EXPECT_EQ(rs.recordCount(), 5);

    Recordset other = db.openRecordset("15");
    other.addNew();
    other.setField("Tname", "Deadlift");
    other.update();
    // Another recordset's addition is not counted here until requery rebuilds this recordset.
    EXPECT_EQ(rs.recordCount(), 5);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 6);
}

TEST_F(RecordsetTest, WritesAreConvertedByFieldType)
{
    struct Case {
        const char* field;
        Variant written;
        Variant read;
    };
    // Each case writes one value to a new row of t and reads it back with its type. Integer fields
    // round halves to even: 2.5 to 2, 3.5 to 4, -2.5 to -2, 100000.5 to 100000, 254.5 to 254. A
    // BYTE reads as int16, CURRENCY keeps four decimals (1.23456 to 1.2346), and 0.45 in TEXT
    // loses its leading zero. -1 means true, a BLOB keeps its inner NUL, and an untyped column
    // keeps the value's own type.
    for (const Case& c : std::initializer_list<Case>{
             {"I", Variant(2.5), Variant(int16_t(2))},
             {"I", Variant(3.5), Variant(int16_t(4))},
             {"I", Variant(-2.5), Variant(int16_t(-2))},
             {"I", Variant("12"), Variant(int16_t(12))},
             {"L", Variant(100000.5), Variant(int32_t(100000))},
             {"S", Variant(0.1), Variant(0.1f)},
             {"D", Variant(0.1f), Variant(0.1)},
             {"B", Variant(int16_t(-1)), Variant(true)},
             {"B", Variant("False"), Variant(false)},
             {"Y", Variant(254.5), Variant(int16_t(254))},
             {"C", Variant(1.23456), Variant(1.2346)},
             {"T", Variant(0.45), Variant(".45")},
             {"T", Variant(basic::DateSerial(2026, 3, 5)), Variant("2026/03/05")},
             {"T", Variant("007"), Variant("007")},
             {"M", Variant("Keep the back straight."), Variant("Keep the back straight.")},
             {"W", Variant("2026/03/05"), Variant(basic::DateSerial(2026, 3, 5))},
             {"W", Variant(basic::DateSerial(1999, 12, 31)), Variant(basic::DateSerial(1999, 12, 31))},
             {"X", Variant(std::string("a\0b", 3)), Variant(std::string("a\0b", 3))},
             {"Plain", Variant(int32_t(7)), Variant(int32_t(7))},
             {"T", Variant::null(), Variant::null()},
             {"I", Variant::null(), Variant::null()},
             {"I", Variant(), Variant::null()}}) {
        // A new recordset per case, so moveLast reaches the row just added even as rows pile up in
        // t.
        Recordset rs = db.openRecordset("t");
        rs.addNew();
        rs.setField(c.field, c.written);
        rs.update();
        rs.moveLast();
        EXPECT_EQ(rs.field(c.field), c.read) << c.field << " <- " << c.written.toString();
        EXPECT_EQ(rs.field(c.field).type(), c.read.type()) << c.field << " <- " << c.written.toString();
    }
}

// A type another program declared in small letters is the same type on
// every desktop: on a Turkish one "smallint" is no "SMALLINT" by the C
// library's letter case, and would read as text.
class DeclaredTypesOnEveryDesktop : public ::testing::TestWithParam<std::string> {
protected:
    // Set from the test's parameter and held for the fixture's whole life, so every step of the
    // test runs under that desktop.
    const test::DesktopLanguage desktop_{GetParam()};
};

TEST_P(DeclaredTypesOnEveryDesktop, ReadInAnyLetterCase)
{
    // Types are spelled in small letters and in other programs' words (bit, tinyint, int, image,
    // decimal(10, 2), long text), and each must map to the type listed below.
    const test::ScratchDatabase scratch(R"sql(
CREATE TABLE "t" ("I" smallint, "S" single, "W" datetime, "B" bit, "Y" tinyint, "L" int, "X" image,
                  "D" decimal(10, 2), "M" long text, "T" text);
)sql");
    Database db = Database::open(scratch.file());
    const Recordset rs = db.openRecordset("t");
    const std::pair<const char*, FieldType> expected[] = {
        {"I", FieldType::Integer}, {"S", FieldType::Single}, {"W", FieldType::Date},   {"B", FieldType::Boolean},
        {"Y", FieldType::Byte},    {"L", FieldType::Long},   {"X", FieldType::Binary}, {"D", FieldType::Double},
        {"M", FieldType::Memo},    {"T", FieldType::Text},
    };
    for (const auto& [field, type] : expected)
        EXPECT_EQ(rs.fieldType(field), type) << field;
    // A field name in small letters also matches, under the same desktop.
    EXPECT_EQ(rs.fieldType("i"), FieldType::Integer) << "a name in small letters";
}

// One run per entry of kDesktopLanguages, each named by DesktopTestName.
INSTANTIATE_TEST_SUITE_P(Desktops, DeclaredTypesOnEveryDesktop, ::testing::ValuesIn(test::kDesktopLanguages),
                         test::DesktopTestName);

TEST_F(RecordsetTest, ASingleIsStoredAsTheDecimalItStandsFor)
{
    // What another program reading the file sees, and the value read back.
    Recordset rs = db.openRecordset("t");
    rs.addNew();
    rs.setField("S", Variant(40.55f));
    rs.setField("D", Variant(40.55f));
    rs.setField("Plain", Variant(40.55f));
    rs.update();
    // Joined in SQL, each of the three columns shows 40.55, not the longer decimal of the float
    // widened to a double.
    EXPECT_EQ(scratch.value("SELECT S || ' ' || D || ' ' || Plain FROM t"), "40.55 40.55 40.55");
    rs.moveLast();
    EXPECT_EQ(rs.field("S"), Variant(40.55f));
    // The DOUBLE column reads back as the double 40.55, which matches the decimal stored above.
    EXPECT_EQ(rs.field("D"), Variant(40.55));
    EXPECT_EQ(rs.field("S").toString(), "40.55");
    EXPECT_EQ(rs.field("D").toString(), "40.55");
}

TEST_F(RecordsetTest, RefusedWritesChangeNothing)
{
    Recordset rs = db.openRecordset("t");
    rs.addNew();
    // 32767.5 rounds to 32768, one past the SMALLINT range; 40000 is past it as well.
    EXPECT_THROW(rs.setField("I", Variant(32767.5)), basic::OverflowError);
    EXPECT_THROW(rs.setField("I", Variant(int32_t(40000))), basic::OverflowError);
    // A BYTE takes 0 to 255 only, so 256 and -1 both overflow.
    EXPECT_THROW(rs.setField("Y", Variant(int16_t(256))), basic::OverflowError);
    EXPECT_THROW(rs.setField("Y", Variant(int16_t(-1))), basic::OverflowError);
    EXPECT_THROW(rs.setField("S", Variant(1e300)), basic::OverflowError);
    // Empty text cannot become a LONG, and "soon" is no date. These throw DbError, not
    // OverflowError.
    EXPECT_THROW(rs.setField("L", Variant("")), DbError);
    EXPECT_THROW(rs.setField("W", Variant("soon")), DbError);
    EXPECT_THROW(rs.setField("Missing", Variant(1.0)), DbError);
    // After cancelUpdate no addition is pending, so update throws and t stays empty.
    rs.cancelUpdate();
    EXPECT_THROW(rs.update(), DbError);
    EXPECT_EQ(scratch.value("SELECT count(*) FROM t"), "0");
}

TEST_F(RecordsetTest, AddNewKeepsTheCurrentRowAndFillsDefaults)
{
    Recordset rs = db.openRecordset("15");
    rs.moveFirst();
    rs.moveNext();
    // addNew starts while Farmer's Walk, the second row, is current.
    rs.addNew();
    rs.setField("ID", Variant(int16_t(6)));
    rs.setField("Tname", "Deadlift");
    // During addNew, field reads show the pending values.
    EXPECT_EQ(rs.field("Tname"), Variant("Deadlift"));
    rs.update();
    // After update the recordset is back on the row that was current before addNew; the new row is
    // reached at the end.
    EXPECT_EQ(rs.field("Tname"), Variant("Farmer's Walk"));
    EXPECT_EQ(rs.recordCount(), 6);
    rs.moveLast();
    EXPECT_EQ(rs.field("Tname"), Variant("Deadlift"));
    EXPECT_EQ(rs.field("Can"), Variant(true));
    EXPECT_EQ(rs.field("Notice"), Variant("none"));
    // MaxW has no default, so it is null, while Can and Notice took their schema defaults.
    EXPECT_TRUE(rs.field("MaxW").isNull());
}

TEST_F(RecordsetTest, AddNewOnAnEmptyTable)
{
    Recordset rs = db.openRecordset("empty");
    rs.addNew();
    // "A" has no default, so this first row is null; moveFirst reads it back below.
    rs.update(); // no field set: every field takes its default
    rs.addNew();
    rs.setField("A", "x");
    rs.update();
    EXPECT_EQ(rs.recordCount(), 2);
    rs.moveLast();
    EXPECT_EQ(rs.field("A"), Variant("x"));
    rs.moveFirst();
    EXPECT_TRUE(rs.field("A").isNull());
}

TEST_F(RecordsetTest, EditUpdateCancelAndMovingAwayDropsAnEdit)
{
    Recordset rs = db.openRecordset("15");
    // setField throws unless edit or addNew came first.
    EXPECT_THROW(rs.setField("MaxW", Variant(1.0)), DbError);
    rs.edit();
    rs.setField("MaxW", Variant(102.5));
    EXPECT_EQ(rs.field("MaxW"), Variant(102.5f));
    rs.update();
    EXPECT_EQ(rs.field("MaxW"), Variant(102.5f));
    // rowid 10 is the first row, where a newly opened recordset starts.
    EXPECT_EQ(scratch.value("SELECT MaxW FROM \"15\" WHERE rowid = 10"), "102.5");

    rs.edit();
    rs.setField("MaxW", Variant(1.0));
    // cancelUpdate drops the pending value, and the stored 102.5 reads again.
    rs.cancelUpdate();
    EXPECT_EQ(rs.field("MaxW"), Variant(102.5f));

    rs.edit();
    rs.setField("MaxW", Variant(1.0));
    // Moving off the row drops the edit without writing it, and edit mode returns to None.
    rs.moveNext();
    rs.movePrevious();
    EXPECT_EQ(rs.field("MaxW"), Variant(102.5f));
    EXPECT_EQ(rs.editMode(), EditMode::None);
}

TEST_F(RecordsetTest, TwoRecordsetsSeeEachOthersUpdates)
{
    Recordset a = db.openRecordset("15");
    Recordset b = db.openRecordset("15");
    a.moveLast();
    b.moveLast();
    EXPECT_EQ(b.field("Tname"), Variant("End"));
    a.edit();
    a.setField("Tname", "Ende");
    a.update();
    // b reads the new name without a requery or a move.
    EXPECT_EQ(b.field("Tname"), Variant("Ende"));
    b.findFirst("Tname = 'ende'");
    EXPECT_FALSE(b.noMatch());

    // A second handle on the same file shares the connection.
    Database again = Database::open(scratch.folder() / "." / "test.mdb");
    Recordset c = again.openRecordset("15");
    c.moveLast();
    c.edit();
    c.setField("Tname", "End");
    c.update();
    EXPECT_EQ(a.field("Tname"), Variant("End"));
}

TEST_F(RecordsetTest, DeleteLeavesNoCurrentRowUntilAMove)
{
    Recordset rs = db.openRecordset("15");
    rs.moveFirst();
    rs.moveNext();
    // The position stays on the deleted row: field reads throw until a move, and moveNext goes to
    // the row after it.
    rs.deleteCurrent();
    EXPECT_THROW(rs.field("Tname"), DbError);
    EXPECT_EQ(rs.recordCount(), 4);
    rs.moveNext();
    EXPECT_EQ(rs.field("Tname"), Variant("Bench Press(standard)"));
    EXPECT_EQ(scratch.value("SELECT count(*) FROM \"15\""), "4");

    Recordset other = db.openRecordset("15");
    other.moveFirst();
    rs.moveFirst();
    // rs deletes Squat, the row other is on, so other's read throws too.
    rs.deleteCurrent();
    EXPECT_THROW(other.field("Tname"), DbError); // deleted by another recordset
    rs.moveLast();
    rs.deleteCurrent();
    // From the deleted End, movePrevious reaches squat. Farmer's Walk, Squat and End are gone,
    // leaving Bench Press and squat.
    rs.movePrevious();
    EXPECT_EQ(rs.field("Tname"), Variant("squat"));
}

namespace {

// A thousand rows, rowids with gaps, so walks cross the boundaries of the
// rows read together; V counts the rows in insertion order and every
// seventh row is tagged 'x'.
const char* kLongTable = R"sql(
CREATE TABLE "long" ("V" LONG, "Tag" TEXT);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999)
INSERT INTO "long" (rowid, "V", "Tag") SELECT 3 * i + 1, i, CASE WHEN i % 7 = 0 THEN 'x' ELSE 'y' END FROM n;
)sql";

class LongWalkTest : public ::testing::Test {
protected:
    test::ScratchDatabase scratch{kLongTable};
    Database db = Database::open(scratch.file());
};

// Visits every row from first to end of file and returns each V, leaving the recordset at eof.
std::vector<int> walkForwards(Recordset& rs)
{
    std::vector<int> values;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        values.push_back(rs.field("V").toLong());
    return values;
}

// The same walk from the last row back to bof, so V comes out descending.
std::vector<int> walkBackwards(Recordset& rs)
{
    std::vector<int> values;
    for (rs.moveLast(); !rs.bof(); rs.movePrevious())
        values.push_back(rs.field("V").toLong());
    return values;
}

// Values from `from` up to and including `to` in steps of `step`; countingUp(0, 999, 7) ends at
// 994.
std::vector<int> countingUp(int from, int to, int step = 1)
{
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

} // namespace

TEST_F(LongWalkTest, WalksBothWaysSeeEveryRowInOrder)
{
    Recordset rs = db.openRecordset("long");
    EXPECT_EQ(walkForwards(rs), countingUp(0, 999));
    std::vector<int> back = walkBackwards(rs);
    // Reversed so both walks compare with the same ascending list.
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, countingUp(0, 999));

    // Turning round mid-walk, and walking on from a find.
    rs.findFirst("V = 500");
    // 300 moves from V = 500 reach 800, then 700 moves back reach 100.
    for (int i = 0; i < 300; ++i)
        rs.moveNext();
    EXPECT_EQ(rs.field("V"), Variant(int32_t(800)));
    for (int i = 0; i < 700; ++i)
        rs.movePrevious();
    EXPECT_EQ(rs.field("V"), Variant(int32_t(100)));
}

TEST_F(LongWalkTest, FiltersAcrossBoundariesKeepTheirRows)
{
    Recordset rs = db.openRecordset("long");
    rs.setFilter("Tag = 'x'"); // sparse: few rows between far apart keys
    // Tag 'x' rows are V = 0, 7, ..., 994: 143 rows spread across the whole table.
    EXPECT_EQ(walkForwards(rs), countingUp(0, 999, 7));
    rs.setFilter("V <> 500 AND V >= 100"); // dense: one gap to step over
    std::vector<int> expected = countingUp(100, 999);
    // The dense filter keeps 100 to 999, all but 500.
    expected.erase(std::find(expected.begin(), expected.end(), 500));
    EXPECT_EQ(walkForwards(rs), expected);
    std::vector<int> back = walkBackwards(rs);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(back, expected);
}

TEST_F(LongWalkTest, AnotherRecordsetsWritesShowMidWalk)
{
    Recordset walker = db.openRecordset("long");
    Recordset other = db.openRecordset("long");
    walker.moveFirst();
    // 400 moves from V = 0 put the walker on V = 400.
    for (int i = 0; i < 400; ++i)
        walker.moveNext();
    ASSERT_EQ(walker.field("V"), Variant(int32_t(400)));

    // The rows just ahead have been read along with the current one.
    other.findFirst("V = 401");
    other.edit();
    other.setField("Tag", "changed");
    other.update();
    // 402 goes next, and 399, behind the walker, is retagged.
    other.findFirst("V = 402");
    other.deleteCurrent();
    other.findFirst("V = 399");
    other.edit();
    other.setField("Tag", "behind");
    other.update();

    walker.moveNext();
    // The tag written after the walker reached 400 shows here.
    EXPECT_EQ(walker.field("Tag"), Variant("changed"));
    walker.moveNext();
    // The deleted row is still a stop: the move lands on it and a read throws.
    EXPECT_THROW(walker.field("V"), DbError); // deleted by the other recordset
    walker.moveNext();
    EXPECT_EQ(walker.field("V"), Variant(int32_t(403)));
    // Four steps back from 403 land on 399 only because the deleted 402 counts as a step here too;
    // 399's retag shows.
    for (int i = 0; i < 4; ++i)
        walker.movePrevious();
    EXPECT_EQ(walker.field("Tag"), Variant("behind"));
}

TEST_F(LongWalkTest, DeletingMidWalkVisitsEveryRowOnce)
{
    Recordset rs = db.openRecordset("long");
    std::vector<int> seen;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int v = rs.field("V").toLong();
        seen.push_back(v);
        // 21 rows go: 0, 50, ..., 950 and the last row, 999. The walk must still reach each row
        // exactly once, leaving 979.
        if (v % 50 == 0 || v == 999)
            rs.deleteCurrent();
    }
    // Deleted rows appear in seen, since each was read before its deletion.
    EXPECT_EQ(seen, countingUp(0, 999));
    EXPECT_EQ(rs.recordCount(), 979);
    std::vector<int> kept;
    for (int v = 0; v < 999; ++v)
        if (v % 50 != 0)
            kept.push_back(v);
    // A fresh walk sees only the survivors: 0 to 998, without the multiples of 50.
    EXPECT_EQ(walkForwards(rs), kept);
    EXPECT_EQ(scratch.value("SELECT count(*) FROM long"), "979");
}

namespace {

// Two hundred rows of forty fields: F<k> of row i holds i * 100 + k, so a
// value read from the wrong field or row shows.
std::string wideTable()
{
    std::string columns, values;
    // Each pass adds a LONG column F<k> and the expression i * 100 + k; the separator goes before
    // every item but the first.
    for (int k = 0; k < 40; ++k) {
        columns += std::string(k ? ", " : "") + "\"F" + std::to_string(k) + "\" LONG";
        values += std::string(k ? ", " : "") + "i * 100 + " + std::to_string(k);
    }
    return "CREATE TABLE \"wide\" (" + columns + ");\n" +
           "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199)\n" +
           "INSERT INTO \"wide\" SELECT " + values + " FROM n;";
}

class WideWalkTest : public ::testing::Test {
protected:
    test::ScratchDatabase scratch{wideTable()};
    Database db = Database::open(scratch.file());
};

} // namespace

// A walk over a wide table reads the fields it asks for; a field asked for
// later, an edit and another recordset's write all see the whole row.
TEST_F(WideWalkTest, FieldsAskedForMidWalkAndEditsSeeTheWholeRow)
{
    Recordset walker = db.openRecordset("wide");
    Recordset other = db.openRecordset("wide");
    walker.moveFirst();
    // After 120 reads and moves the walker stands on row 120, having read only F3 so far.
    for (int i = 0; i < 120; ++i, walker.moveNext())
        ASSERT_EQ(walker.field("F3").toLong(), i * 100 + 3) << i;

    // F0 = 12100 is row 121, the row just after the walker.
    other.findFirst("F0 = 12100");
    other.edit();
    other.setField("F7", int32_t(-7));
    other.update();
    walker.moveNext();
    EXPECT_EQ(walker.field("F7").toLong(), -7) << "a field first asked for after another's write";
    // Every field of row 121 reads its stored value; only F7 differs.
    for (int k = 0; k < 40; ++k)
        EXPECT_EQ(walker.fieldAt(k).toLong(), k == 7 ? -7 : 12100 + k) << k;

    // An edit after a walk that read one field keeps the others.
    walker.moveNext();
    // The walker is on row 122, whose F0 is 12200.
    walker.edit();
    walker.setField("F1", int32_t(-1));
    walker.update();
    // F0 and F39, which the walk never read, survive the edit of F1.
    EXPECT_EQ(scratch.value("SELECT F0 || ',' || F1 || ',' || F39 FROM wide WHERE F0 = 12200"), "12200,-1,12239");
    std::vector<int> back;
    for (walker.moveLast(); !walker.bof(); walker.movePrevious())
        back.push_back(walker.field("F39").toLong());
    ASSERT_EQ(back.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(back[std::size_t(199 - i)], i * 100 + 39) << i;
}

// A row a recordset walked to that its key no longer finds is one another
// program deleted, or one a damaged page hides from a lookup while a walk
// still passes it (a key on the table's top page set out of order): the
// first is "Record is deleted.", the second is told as damage, whether the
// row is read or written.
TEST(RecordsetRowNotFound, IsDeletedOrDamage)
{
    // Rowid k holds x = k, for k from 1 to 2000.
    const std::string rows = "CREATE TABLE w (x DOUBLE); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                             "FROM n WHERE i < 2000) INSERT INTO w SELECT i FROM n;";
    // Two ways to use the fifth row: a read, or an edit followed by update.
    const std::pair<const char*, std::function<void(Recordset&)>> uses[] = {
        {"read", [](Recordset& rs) { rs.field("x"); }},
        {"written",
         [](Recordset& rs) {
             rs.edit();
             rs.setField("x", Variant(7.0));
             rs.update();
         }},
    };
    // What the use of the fifth row says once `meanwhile` has run.
    const auto fifthRow = [](const std::filesystem::path& file, const std::function<void(Recordset&)>& use,
                             const std::function<void()>& meanwhile) -> std::pair<std::string, FailureCause> {
        Database db = Database::open(file);
        Recordset rs = db.openRecordset("w");
        // Four moves from the first row reach rowid 5.
        for (int k = 0; k < 4; ++k)
            rs.moveNext();
        // meanwhile runs after the recordset is on the row and before the row is used.
        meanwhile();
        try {
            use(rs);
        } catch (const DbError& e) {
            return {e.what(), causeOf(e)};
        }
        // "found" marks a use that threw nothing, so the assertion's message shows it.
        return {"found", FailureCause::Other};
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        test::ScratchDatabase deleted{rows};
        // The delete runs while the recordset still sits on rowid 5.
        EXPECT_EQ(fifthRow(deleted.file(), use, [&] { deleted.run("DELETE FROM w WHERE rowid = 5"); }).first,
                  "Record is deleted.");

        test::ScratchDatabase damaged{rows};
        // The table's top page (page 2) leads with the first key of its
        // second page: made 1 (a varint of the same two bytes), a lookup of
        // row 5 goes to the wrong page while a walk reads every row.
        std::fstream bytes(damaged.file(), std::ios::in | std::ios::out | std::ios::binary);
        char cell[2];
        // Page 2 starts at byte 4096. The two bytes at offset 12 are the first cell's offset
        // within that page.
        bytes.seekg(4096 + 12);
        bytes.read(cell, 2);
        // The two bytes are read big-endian.
        const int firstCell = (static_cast<unsigned char>(cell[0]) << 8) | static_cast<unsigned char>(cell[1]);
        // The key follows the cell's four-byte child page number.
        bytes.seekp(4096 + firstCell + 4);
        bytes.write("\x80\x01", 2);
        // Closing writes the bytes before the file is opened again.
        bytes.close();
        const auto [said, cause] = fifthRow(damaged.file(), use, [] {});
        // The cause must be Damaged and the message must say "is damaged", unlike the deleted case
        // above.
        EXPECT_EQ(cause, FailureCause::Damaged) << said;
        EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
    }
}
