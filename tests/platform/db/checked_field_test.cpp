// Stored values another program damaged: a text where a number, a date or
// True/False belongs, nothing where a reader needs a value, a number too
// large. Each is refused with one sentence naming the row, the table and
// the field and saying what to do; what is sound reads as before.
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "scratch_database.h"
#include "tests/support/desktop_language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace zuv;
using namespace zuv::db;
using basic::Variant;

namespace {

// The one row of "t" holds a column of each declared kind, one with no kind ("Plain"), and a date
// written as text. The five rows of "rows" are enough to show every kind of name a row is given.
const char* kTables = R"sql(
CREATE TABLE "t" ("I" SMALLINT, "L" LONG, "S" SINGLE, "D" DOUBLE, "B" BOOLEAN, "Y" BYTE, "C" CURRENCY,
                  "W" DATETIME, "T" TEXT, "M" MEMO, "Plain");
INSERT INTO "t" VALUES (1, 2, 3.5, 4.5, 1, 5, 6, '2026-03-10', '60', 'memo', 'x');
CREATE TABLE "rows" ("N" SMALLINT);
INSERT INTO "rows" VALUES (1), (2), (3), (4), (5);
)sql";

// Members start in the order they are declared, so the scratch file is built from kTables before
// db opens it; db must stay below scratch.
class CheckedFieldTest : public ::testing::Test {
protected:
    test::ScratchDatabase scratch{kTables};
    // Opened once per test. The tests change the file through scratch.run and expect a recordset
    // opened afterwards on this db to see that write.
    Database db = Database::open(scratch.file());

    // The sentence a read of the first row of "t" fails with, "" when none.
    std::string refusal(const std::function<void(const Recordset&)>& read)
    {
        // A fresh recordset on each call, so a case reads the row as its own UPDATE left it.
        Recordset rs = db.openRecordset("t");
        try {
            read(rs);
        } catch (const DbError& e) {
            // Only DbError is caught. A refusal thrown as any other kind escapes and fails the
            // test as an error, rather than being read as a message.
            return e.what();
        }
        // An empty string means the read went through; callers compare against "" for that.
        return "";
    }
};

// For each number, True/False and date field, the same stored text must be refused with the same
// sentence whether the field is read by name or by position. A text of spaces must read as
// nothing.
TEST_F(CheckedFieldTest, ATextInANumberDateOrTrueFalseFieldIsRefusedWithWhereItLies)
{
    const struct {
        const char* field;
        // The words the sentence uses for what belongs there: every number kind shares "a number",
        // while BOOLEAN and DATETIME have their own.
        const char* expected;
    } cases[] = {
        {"I", "a number"}, {"L", "a number"}, {"S", "a number"},      {"D", "a number"},
        {"Y", "a number"}, {"C", "a number"}, {"B", "True or False"}, {"W", "a date"},
    };
    // Each case damages one field only, so the rest of the row stays sound and only that field can
    // be refused.
    for (const auto& c : cases) {
        // Under SQLite's type affinity, a text that does not look like a number stays text even in
        // a numeric column, so the damage is really stored.
        scratch.run(std::string("UPDATE \"t\" SET \"") + c.field + "\" = 'heavy'");
        const std::string byName = refusal([&](const Recordset& rs) { rs.field(c.field); });
        // "The only row" because "t" has one row; the sentence names the file as test.mdb.
        EXPECT_EQ(byName, std::string("The only row of table \"t\" holds \"heavy\" in its field \"") + c.field +
                              "\", where " + c.expected +
                              " belongs. Please correct it in test.mdb with a database tool, then try again.")
            << c.field;
        // Reads every field in order. The sound fields before the damaged one must go through, so
        // the first refusal is the damaged field's.
        const std::string byPosition = refusal([&](const Recordset& rs) {
            for (int i = 0; i < rs.fieldCount(); ++i)
                rs.fieldAt(i);
        });
        // Equal sentences mean the field is named even when it was asked for by index.
        EXPECT_EQ(byPosition, byName) << c.field;
        scratch.run(std::string("UPDATE \"t\" SET \"") + c.field + "\" = '  '");
        // A new recordset sees the blank. It must come back as a null Variant, not be refused as
        // text.
        EXPECT_TRUE(db.openRecordset("t").field(c.field).isNull()) << c.field << ": a blank is nothing stored";
        // Leaves the field holding nothing, so later cases meet only their own damage.
        scratch.run(std::string("UPDATE \"t\" SET \"") + c.field + "\" = NULL");
    }
}

// Fields with no number kind (TEXT, MEMO, none) keep any text. Texts that do convert read as the
// field's kind.
TEST_F(CheckedFieldTest, TextFieldsAndSoundValuesReadAsBefore)
{
    // INTEGER affinity turns '12' into the integer 12 as it is written. '2026/03/11' cannot be
    // taken for a number, so it stays text and the reader must parse the slashed date itself.
    scratch.run(
        R"sql(UPDATE "t" SET "T" = 'heavy', "M" = 'heavy', "Plain" = 'heavy', "I" = '12', "W" = '2026/03/11')sql");
    Recordset rs = db.openRecordset("t");
    EXPECT_EQ(rs.field("T"), Variant("heavy"));
    EXPECT_EQ(rs.field("M"), Variant("heavy"));
    EXPECT_EQ(rs.field("Plain"), Variant("heavy"));
    // Expected as a 16-bit whole number, the Variant kind a SMALLINT field reads as here.
    EXPECT_EQ(rs.field("I"), Variant(int16_t(12)));
    // The slashed text reads as the day serial for 2026-03-11.
    EXPECT_EQ(rs.field("W"), Variant(basic::DateSerial(2026, 3, 11)));
}

// A number column another program retyped from text without writing its
// rows again keeps each value as it was stored (SQLite converts only what
// is written after): a text that holds a number reads as that number, and
// a text beyond any number is refused as the text it is, never taken for a
// number nor ended in a bare "Overflow".
TEST_F(CheckedFieldTest, TextsLeftInARetypedNumberColumnReadAsTheirNumbersOrAreRefused)
{
    // The columns start as TEXT, so ' 12.5 ', '-3' and the 1e999 pair are stored as text.
    // writable_schema then rewrites the table's declaration to DOUBLE and SINGLE without touching
    // the rows, so the reader meets text in number columns.
    const test::ScratchDatabase retyped(R"sql(
CREATE TABLE "r" ("D" TEXT, "S" TEXT);
INSERT INTO "r" VALUES (' 12.5 ', '-3'), ('1e999', '-1e999');
PRAGMA writable_schema = ON;
UPDATE sqlite_schema SET sql = 'CREATE TABLE "r" ("D" DOUBLE, "S" SINGLE)' WHERE name = 'r';
)sql");
    Database file = Database::open(retyped.file());
    Recordset rs = file.openRecordset("r");
    rs.moveFirst();
    // The spaces around ' 12.5 ' are allowed. '-3' in the SINGLE field reads as the float -3.
    EXPECT_EQ(rs.field("D"), Variant(12.5));
    EXPECT_EQ(rs.field("S"), Variant(-3.0f));
    rs.moveNext();
    // 1e999 and -1e999 lie beyond any double. Each sign must be refused, quoting the text as
    // stored.
    for (const auto& [field, stored] : {std::pair("D", "1e999"), std::pair("S", "-1e999")}) {
        std::string refusal;
        // std::exception is caught, not only DbError, so an overflow of another kind shows in the
        // compared text. A read that goes through shows its value, so the comparison fails
        // visibly.
        try {
            refusal = "read as " + rs.field(field).toString();
        } catch (const std::exception& e) {
            refusal = e.what();
        }
        // The second of two rows is "The last row".
        EXPECT_EQ(refusal, std::string("The last row of table \"r\" holds \"") + stored + "\" in its field \"" + field +
                               "\", where a number belongs. Please correct it in test.mdb with a database tool, "
                               "then try again.");
    }
}

// Rows are named from where they stand. The first, the last and the one before the last get words;
// the others get numbers counted from 1.
TEST_F(CheckedFieldTest, RowsAreNamedAsAUserCountsThem)
{
    Recordset rs = db.openRecordset("rows");
    const std::vector<std::string> names = {"The first row", "Row 2", "Row 3", "The row before the last",
                                            "The last row"};
    int i = 0;
    // absolutePosition counts from 0 while the names count from 1, so position 1 is "Row 2" and
    // position 3 of five is "The row before the last".
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++i) {
        EXPECT_EQ(rs.absolutePosition(), i);
        EXPECT_EQ(currentRowName(rs), names[std::size_t(i)]);
    }
    // Past the last row, absolutePosition gives -1.
    EXPECT_EQ(rs.absolutePosition(), -1);
}

// Each case writes one SET clause and reads through one typed reader. It expects either no
// refusal, or a sentence whose part after the row and table is checked.
TEST_F(CheckedFieldTest, TypedReadsRefuseWhatTheReaderCannotUse)
{
    const struct {
        const char* name;
        const char* update; // SET clause for the one row of "t"
        // The read under test; its own EXPECTs check the result when nothing is refused.
        std::function<void(const Recordset&)> read;
        const char* refused; // "" when the read goes through
    } cases[] = {
        {"number kept as text", R"("T" = ' 62.5 ')", [](const Recordset& rs) { EXPECT_EQ(numberIn(rs, "T"), 62.5); },
         ""},
        {"blank text is no number", R"("T" = '')", [](const Recordset& rs) { EXPECT_FALSE(numberIn(rs, "T")); }, ""},
        {"text that is no number", R"("T" = 'heavy')", [](const Recordset& rs) { numberIn(rs, "T"); },
         "holds \"heavy\" in its field \"T\", where a number belongs."},
        {"text that only starts with a number", R"("T" = '60kg')", [](const Recordset& rs) { numberIn(rs, "T"); },
         "holds \"60kg\" in its field \"T\", where a number belongs."},
        {"nothing where a number is needed", R"("D" = NULL)", [](const Recordset& rs) { requiredNumber(rs, "D"); },
         "holds nothing in its field \"D\", where a number belongs."},
        {"whole number rounded half to even", R"("D" = 2.5)",
         [](const Recordset& rs) { EXPECT_EQ(requiredWhole(rs, "D"), 2); }, ""},
        {"too large for a whole number", R"("D" = 40000)", [](const Recordset& rs) { requiredWhole(rs, "D"); },
         "holds \"40000\" in its field \"D\", where a whole number from -32768 to 32767 belongs."},
        {"nothing where a date is needed", R"("W" = NULL)", [](const Recordset& rs) { requiredDate(rs, "W"); },
         "holds nothing in its field \"W\", where a date belongs."},
        {"a date kept as text", R"("T" = '2026-03-12')",
         [](const Recordset& rs) { EXPECT_EQ(requiredDate(rs, "T"), basic::DateSerial(2026, 3, 12)); }, ""},
        {"a text that is no date", R"("T" = 'yesterday')", [](const Recordset& rs) { requiredDate(rs, "T"); },
         "holds \"yesterday\" in its field \"T\", where a date belongs."},
        {"a date stored as its day number", R"("W" = 46091.75)",
         [](const Recordset& rs) { EXPECT_EQ(requiredDate(rs, "W"), basic::DateSerial(2026, 3, 10)); }, ""},
        // A number beyond the years 100 to 9999 is quoted as stored, not as
        // the day it wraps round to.
        {"a number no date stands for", R"("W" = 1e308)", [](const Recordset& rs) { requiredDate(rs, "W"); },
         "holds \"1E+308\" in its field \"W\", where a date belongs."},
        {"a day number after the year 9999", R"("W" = 2958466)", [](const Recordset& rs) { requiredDate(rs, "W"); },
         "holds \"2958466\" in its field \"W\", where a date belongs."},
        // A day is one a clock shows: a number written as a date is none, a
        // day far ahead is one a wrong clock writes.
        {"a number written as a date is no day", R"("W" = -5)", [](const Recordset& rs) { requiredDay(rs, "W"); },
         "holds \"1899/12/25\" in its field \"W\", where the date of a day from 1970/01/01 on belongs."},
        {"the day before the first a clock shows", R"("W" = '1969-12-31')",
         [](const Recordset& rs) { requiredDay(rs, "W"); },
         "holds \"1969/12/31\" in its field \"W\", where the date of a day from 1970/01/01 on belongs."},
        {"the first day a clock shows", R"("W" = '1970-01-01')",
         [](const Recordset& rs) { EXPECT_EQ(requiredDay(rs, "W"), basic::DateSerial(1970, 1, 1)); }, ""},
        {"a day far ahead", R"("W" = '2999-01-01')",
         [](const Recordset& rs) { EXPECT_EQ(requiredDay(rs, "W"), basic::DateSerial(2999, 1, 1)); }, ""},
        {"nothing is within any range", R"("D" = NULL)",
         [](const Recordset& rs) { EXPECT_FALSE(numberWithin(rs, "D", 0, 999)); }, ""},
        {"a number within its range", R"("D" = 999)",
         [](const Recordset& rs) { EXPECT_EQ(numberWithin(rs, "D", 0, 999), 999); }, ""},
        {"a number below its range", R"("D" = -5)", [](const Recordset& rs) { numberWithin(rs, "D", 0, 999); },
         "holds \"-5\" in its field \"D\", where a number from 0 to 999 belongs."},
        {"a number no single holds, in a single field", R"("S" = 1e308)", [](const Recordset& rs) { rs.field("S"); },
         "holds \"1E+308\" in its field \"S\", where a number from -3.4E+38 to 3.4E+38 belongs."},
        {"a number no 16-bit whole number holds, in an integer field", R"("I" = 1e308)",
         [](const Recordset& rs) { rs.field("I"); },
         "holds \"1E+308\" in its field \"I\", where a whole number from -32768 to 32767 belongs."},
        {"a whole number beyond 16 bits, in an integer field", R"("I" = 40000)",
         [](const Recordset& rs) { rs.field("I"); },
         "holds \"40000\" in its field \"I\", where a whole number from -32768 to 32767 belongs."},
        {"a fraction in an integer field reads as it is stored", R"("I" = 2.5)",
         [](const Recordset& rs) { EXPECT_EQ(rs.field("I").toDouble(), 2.5); }, ""},
        {"a rule's number", R"("D" = 4)",
         [](const Recordset& rs) {
             // The rule holds a field, a lowest and highest value, and a flag the sentences show
             // as "a whole number". 4 is whole and within 3 to 8, so requiredBy gives 4.
             EXPECT_EQ(requiredBy(rs, NumberRule{"D", 3, 8, true}), 4);
         },
         ""},
        {"a fraction where the rule wants a whole number", R"("D" = 4.5)",
         [](const Recordset& rs) {
             // 4.5 is within 3 to 8 but not whole, so it is refused in the rule's words.
             numberBy(rs, NumberRule{"D", 3, 8, true});
         },
         "holds \"4.5\" in its field \"D\", where a whole number from 3 to 8 belongs."},
        {"nothing where the rule wants a value", R"("D" = NULL)",
         [](const Recordset& rs) {
             // With no fifth value, numberBy refuses a field holding nothing.
             numberBy(rs, NumberRule{"D", 3, 8, true});
         },
         "holds nothing in its field \"D\", where a whole number from 3 to 8 belongs."},
        {"nothing where the rule reads it as nothing", R"("D" = NULL)",
         [](const Recordset& rs) {
             // A fifth value of true makes numberBy give nothing for NULL instead of refusing.
             EXPECT_FALSE(numberBy(rs, NumberRule{"D", 3, 8, true, true}));
         },
         ""},
        {"nothing read as required, whatever the rule", R"("D" = NULL)",
         [](const Recordset& rs) {
             // requiredBy refuses nothing even where the rule allows it. With the fourth value
             // false, the sentence says "a number" rather than "a whole number".
             requiredBy(rs, NumberRule{"D", 0, 1, false, true});
         },
         "holds nothing in its field \"D\", where a number from 0 to 1 belongs."},
        {"a number beyond the rule's range", R"("D" = 1e308)",
         [](const Recordset& rs) {
             // With only the field and range given, the sentence says "a number from 60 to 300".
             numberBy(rs, NumberRule{"D", 60, 300});
         },
         "holds \"1E+308\" in its field \"D\", where a number from 60 to 300 belongs."},
        // One field, one range: what the field's type cannot hold is told by
        // the rule too, as -5 is.
        {"a number beyond the field's type, read by a rule", R"("I" = 1e308)",
         [](const Recordset& rs) {
             // 1e308 also overflows SMALLINT's 16 bits. The refusal still names the rule's range 1
             // to 32767, not the type's -32768 to 32767.
             numberBy(rs, NumberRule{"I", 1, 32767, true});
         },
         "holds \"1E+308\" in its field \"I\", where a whole number from 1 to 32767 belongs."},
        {"a text, read by a rule", R"("T" = 'abc')",
         [](const Recordset& rs) {
             // A text in a TEXT field is refused in the rule's words.
             numberBy(rs, NumberRule{"T", 60, 300, true});
         },
         "holds \"abc\" in its field \"T\", where a whole number from 60 to 300 belongs."},
        {"a number beyond its field's kind is told by the rule", R"("I" = 1e308)",
         [](const Recordset& rs) {
             // The rule's narrower range, 1 to 30, is the one named.
             numberBy(rs, NumberRule{"I", 1, 30, true});
         },
         "holds \"1E+308\" in its field \"I\", where a whole number from 1 to 30 belongs."},
        // A text beyond any double is refused as the text it is, never
        // ends in a bare "Overflow".
        {"a text beyond any number", R"("T" = '1e999')", [](const Recordset& rs) { numberIn(rs, "T"); },
         "holds \"1e999\" in its field \"T\", where a number belongs."},
        {"a text beyond any number, read by a rule", R"("T" = '1e999')",
         [](const Recordset& rs) {
             // '1e999' is quoted as stored, not ended in an overflow.
             numberBy(rs, NumberRule{"T", 60, 300, true});
         },
         "holds \"1e999\" in its field \"T\", where a whole number from 60 to 300 belongs."},
        {"a text in a number field is told by the rule", R"("I" = 'heavy')",
         [](const Recordset& rs) {
             // Text in a SMALLINT field is told in the rule's words rather than the field kind's
             // "a number".
             numberBy(rs, NumberRule{"I", 1, 30, true});
         },
         "holds \"heavy\" in its field \"I\", where a whole number from 1 to 30 belongs."},
        {"a number kept as text by the rule", R"("T" = ' 12 ')",
         [](const Recordset& rs) {
             // ' 12 ', spaces and all, reads as 12 through the rule.
             EXPECT_EQ(numberBy(rs, NumberRule{"T", 1, 30, true}), 12);
         },
         ""},
    };
    for (const auto& c : cases) {
        // Sets only the fields the case names; the rest keep what the previous reset left.
        scratch.run(std::string("UPDATE \"t\" SET ") + c.update);
        const std::string message = refusal([&](const Recordset& rs) { c.read(rs); });
        // An empty expected string means the read must go through with no message.
        if (*c.refused == '\0') {
            EXPECT_EQ(message, "") << c.name;
        } else {
            // find rather than equality, because the sentence goes on past the part the case
            // names.
            EXPECT_NE(message.find(std::string("The only row of table \"t\" ") + c.refused), std::string::npos)
                << c.name << ": " << message;
            // Every refusal must also say what to do.
            EXPECT_NE(message.find("Please correct it"), std::string::npos) << c.name;
        }
        // The row is rebuilt holding only I = 1, so no case's damage reaches the next case.
        scratch.run(R"sql(DELETE FROM "t"; INSERT INTO "t" ("I") VALUES (1))sql");
    }
}

// A value shown through a stored query is named in the table that holds
// it, at the row a database tool shows there: a query cannot be corrected.
// The sentence and the find that reaches the row are the same on every
// desktop.
class RefusedValuePlaceOnEveryDesktop : public ::testing::TestWithParam<std::string> {
protected:
    // Held for the whole test, so every read below runs under the desktop named by the parameter.
    const test::DesktopLanguage desktop_{GetParam()};
};

TEST_P(RefusedValuePlaceOnEveryDesktop, AValueShownThroughAQueryIsNamedInItsTableAndRow)
{
    // Ordered by Rank, the views list "sel" backwards. "keyed" works out b's Hit from a's row and
    // carries "sel".rowid. "updatable" carries rowid plainly. "unkeyed" carries none.
    test::ScratchDatabase scratch(R"sql(
CREATE TABLE "sel" ("name" TEXT, "Hit" SMALLINT, "Rank" SMALLINT);
INSERT INTO "sel" VALUES ('a', 1, 5), ('b', 0, 4), ('c', 1, 3), ('d', 1, 2), ('e', 1, 1);
-- Ranked last first, so a query's row is not its table's row. "Hit" is
-- worked out, as the selected-muscle query works out the rear deltoids'
-- from the front ones: it is named in the table whose rowid the query
-- carries.
CREATE VIEW "keyed" AS SELECT "sel".rowid AS "_rowid", "name",
  CASE WHEN "name" = 'b' THEN (SELECT f."Hit" FROM "sel" AS f WHERE f."name" = 'a') ELSE "Hit" END AS "Hit"
  FROM "sel" ORDER BY "Rank";
CREATE VIEW "updatable" AS SELECT rowid AS "_rowid", "name", "Hit" FROM "sel" ORDER BY "Rank";
CREATE VIEW "unkeyed" AS SELECT "name", "Hit" FROM "sel" ORDER BY "Rank";
)sql");
    Database db = Database::open(scratch.file());
    const struct {
        const char* query;
        const char* damagedRow; // the "sel" row whose Hit is damaged
        const char* readRow;    // the query row read
        // The expected start of the sentence.
        const char* named;
    } cases[] = {
        {"keyed", "c", "c",
         "Row 3 of table \"sel\" holds \"x\" in its field \"Hit\", where a whole number from 0 to 1 belongs."},
        {"keyed", "e", "e",
         "The last row of table \"sel\" holds \"x\" in its field \"Hit\", where a whole number from 0 to 1 belongs."},
        {"updatable", "d", "d",
         "The row before the last of table \"sel\" holds \"x\" in its field \"Hit\", where a whole number from 0 to 1 "
         "belongs."},
        {"unkeyed", "d", "d",
         "The row of table \"sel\" that is row 2 of the query \"unkeyed\" holds \"x\" in its field \"Hit\", where a "
         "whole number from 0 to 1 belongs."},
    };
    for (const auto& c : cases) {
        // All Hit values go back to 1, then one row's becomes 'x', which stays text in the
        // SMALLINT column.
        scratch.run(std::string(R"sql(UPDATE "sel" SET "Hit" = 1; UPDATE "sel" SET "Hit" = 'x' WHERE "name" = ')sql") +
                    c.damagedRow + "'");
        Recordset rs = db.openRecordset(c.query);
        // The row is found by name, so the cursor's place does not rest on the view's order.
        rs.findFirst(std::string("name = '") + c.readRow + "'");
        std::string message;
        try {
            requiredBy(rs, NumberRule{"Hit", 0, 1, true});
        } catch (const DbError& e) {
            message = e.what();
        }
        // rfind at 0 checks that the message starts with the expected sentence; what follows is
        // not checked. For example, c is the third row of "sel" and d the fourth of five. Unkeyed,
        // d is named by its query row: Rank 2 makes it row 2.
        EXPECT_EQ(message.rfind(c.named, 0), 0u) << c.query << ": " << message;
    }
}

// One instance per entry of kDesktopLanguages, named by DesktopTestName.
INSTANTIATE_TEST_SUITE_P(Desktops, RefusedValuePlaceOnEveryDesktop, ::testing::ValuesIn(test::kDesktopLanguages),
                         test::DesktopTestName);

// Every refusal says which file the correction belongs in. The working copy
// 123.mdb is made anew from temp.mdb at each START, so a value temp.mdb
// holds as well is corrected there, named as temp.mdb counts its rows; a
// value only the working copy holds (today's row, or one written since
// START) is the day's own, made again as ZUV starts again.
TEST(RefusedValuePlace, TheCorrectionIsNamedInTheFileWhereItLasts)
{
    // 'abc' stays text as the third row of "days". -5 is a sound SMALLINT but outside 0 to 1.
    // "worked" passes Hit through a CASE.
    test::ScratchDatabase scratch(R"sql(
CREATE TABLE "days" ("Weight" DOUBLE);
INSERT INTO "days" VALUES (60), (61), ('abc');
-- A whole number read through a query that works it out comes back as
-- another kind of number than the table's 16-bit field holds.
CREATE TABLE "picks" ("Hit" SMALLINT);
INSERT INTO "picks" VALUES (1), (-5);
CREATE VIEW "worked" AS SELECT rowid AS "_rowid", CASE WHEN 1 THEN "Hit" END AS "Hit" FROM "picks";
)sql");
    // Both copies sit in one folder with the names the refusal treats specially.
    const std::filesystem::path persistent = scratch.folder() / "temp.mdb";
    const std::filesystem::path working = scratch.folder() / "123.mdb";
    // Same bytes as test.mdb, so both copies hold the 'abc' row too.
    std::filesystem::copy_file(scratch.file(), persistent);
    std::filesystem::copy_file(scratch.file(), working);
    {
        // Today's row, which only the working copy holds, and a value
        // written into the copy since START over a sound one of temp.mdb.
        Database copy = Database::open(working);
        // Only the working copy gets this row, its fourth, read at position 3.
        copy.execute(R"sql(INSERT INTO "days" VALUES ('today'))sql");
        // rowid 1 is the first row. temp.mdb still holds 60 there, so 'late' is the working copy's
        // own.
        copy.execute(R"sql(UPDATE "days" SET "Weight" = 'late' WHERE rowid = 1)sql");
    }
    const struct {
        std::filesystem::path file;
        int row; // from 0
        // The whole expected sentence.
        std::string told;
        const char* source = "days"; // read by its type; "worked" by a rule of 0 to 1
    } cases[] = {
        {scratch.file(), 2,
         "The last row of table \"days\" holds \"abc\" in its field \"Weight\", where a number belongs. Please "
         "correct it in test.mdb with a database tool, then try again."},
        {persistent, 2,
         "The last row of table \"days\" holds \"abc\" in its field \"Weight\", where a number belongs. Please "
         "correct it in temp.mdb with a database tool, then try again."},
        {working, 2,
         "The last row of table \"days\" holds \"abc\" in its field \"Weight\", where a number belongs. The "
         "correction belongs in temp.mdb in the installation folder, from which each START makes the day's "
         "working copy. Please close ZUV, correct it in temp.mdb with a database tool, and start ZUV again."},
        {working, 0,
         "The first row of table \"days\" holds \"late\" in its field \"Weight\", where a number belongs. The row "
         "is today's, which only the day's working copy 123.mdb holds. Please close ZUV and start it again: "
         "START makes the working copy anew from temp.mdb, and today's entries are taken again."},
        {working, 3,
         "The last row of table \"days\" holds \"today\" in its field \"Weight\", where a number belongs. The row "
         "is today's, which only the day's working copy 123.mdb holds. Please close ZUV and start it again: "
         "START makes the working copy anew from temp.mdb, and today's entries are taken again."},
        {working, 1,
         "The last row of table \"picks\" holds \"-5\" in its field \"Hit\", where a whole number from 0 to 1 "
         "belongs. The correction belongs in temp.mdb in the installation folder, from which each START makes the "
         "day's working copy. Please close ZUV, correct it in temp.mdb with a database tool, and start ZUV again.",
         "worked"},
    };
    for (const auto& c : cases) {
        Database db = Database::open(c.file);
        Recordset rs = db.openRecordset(c.source);
        // Moves from the first row; for example, row 2 reaches the third row.
        for (int i = 0; i < c.row; ++i)
            rs.moveNext();
        try {
            // "days" is read by the field's type, the other source by a 0-to-1 rule.
            if (std::string_view(c.source) == "days")
                rs.field("Weight");
            else
                requiredBy(rs, NumberRule{"Hit", 0, 1, true});
            // Reaching this line means nothing was refused, which fails the case.
            ADD_FAILURE() << c.file << " row " << c.row << " read";
        } catch (const RefusedValue& e) {
            // Whole-sentence equality. In 123.mdb the row is named as temp.mdb counts its rows:
            // 'abc', third of four rows, is "The last row" because temp.mdb has three. 'late' and
            // 'today' are absent from temp.mdb, so they get the restart advice.
            EXPECT_EQ(e.what(), c.told) << c.file << " row " << c.row;
        }
    }
}

} // namespace
