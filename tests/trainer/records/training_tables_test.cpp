// Tests of the training arithmetic over tables: the base weight read from a
// Tool text, the gym and Floorly prescriptions written into a work list
// with the rows they must leave alone, the set-method row stored as text,
// and the muscle-hit tally with its seed row and empty counts. A small
// database made for each test holds just the tables involved.
#include "group_fields.h"
#include "recorded_notices.h"
#include "repetition_tables.h"
#include "training_tables.h"

#include "platform/db/checked_field.h"
#include "platform/db/database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zuv::training {
namespace {

using basic::Variant;
using test::fullTable;
using test::RecordedNotices;

// A fresh database file in its own temporary folder, removed afterwards.
class ScratchDatabase {
public:
    // Creates a unique folder under the system temporary directory and an empty temp.mdb inside
    // it, then opens that file; refusal messages in these tests name temp.mdb, so the file name
    // matters.
    ScratchDatabase()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zuv-training-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so the pattern must be a
        // writable string passed through data().
        folder_ = mkdtemp(pattern.data());
        // An empty file is written first, so the path exists when Database::open is called on it.
        std::ofstream(folder_ / "temp.mdb").close();
        // db_ is an optional so the database can be opened once folder_ is known and closed
        // explicitly in the destructor.
        db_.emplace(db::Database::open(folder_ / "temp.mdb"));
    }
    ~ScratchDatabase()
    {
        // The database is closed before its folder is deleted; removal errors go into ignored, so
        // the destructor never throws.
        db_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // Dereferences db_, so it is valid only while the object lives.
    db::Database& db() { return *db_; }

private:
    std::filesystem::path folder_;
    std::optional<db::Database> db_;
};

// Work list "11": one row per exercise, holding the planned Weight, unit, method and the set
// fields Snum, S1 to S3, R1 to R3 and Tbetween that a prescription writes; their defaults of 0 let
// the tests tell an untouched row.
constexpr const char* kWorkListSql = R"(CREATE TABLE "11" (
  "Tname" TEXT, "Weight" SINGLE DEFAULT 0, "Tmethod" TEXT, "MeasureW" TEXT,
  "Snum" SMALLINT DEFAULT 0, "S1" SINGLE DEFAULT 0, "S2" SINGLE DEFAULT 0, "S3" SINGLE DEFAULT 0,
  "R1" SMALLINT DEFAULT 0, "R2" SMALLINT DEFAULT 0, "R3" SMALLINT DEFAULT 0, "Tbetween" SMALLINT DEFAULT 0))";

// Catalogue "15": exercise name, weight step MiniWmeasure, and the Tool text the base weight is
// read from.
constexpr const char* kCatalogueSql = R"(CREATE TABLE "15" (
  "Tname" TEXT, "MiniWmeasure" DOUBLE, "Tool" TEXT))";

// Every field of "md" is TEXT, so the tests can store values out of range or not numeric at all.
constexpr const char* kSetMethodsSql = R"(CREATE TABLE "md" (
  "StWt" TEXT, "StRest" TEXT, "PyWt1" TEXT, "PyWt2" TEXT, "PyWt3" TEXT, "PyRest1" TEXT,
  "RPWt" TEXT, "RPRest" TEXT, "DropWt1" TEXT, "DropWt2" TEXT, "DropWt3" TEXT, "DropRest" TEXT))";

// Appends one row, setting only the listed fields; every other column takes its default.
void addRow(db::Database& database, std::string_view table,
            std::initializer_list<std::pair<std::string_view, Variant>> fields)
{
    db::Recordset rs = database.openRecordset(table);
    rs.addNew();
    for (const auto& [name, value] : fields)
        rs.setField(name, value);
    rs.update();
}

// The set-method row as the settings write it, with one field changed.
void addSetMethodRow(db::Database& database, std::string_view field = {}, const Variant& value = Variant::null())
{
    // These stored values set what the tests expect, for example PyRest1 150 gives the 150 s rest
    // of the Pyramid row, and PyWt2 70 and DropRest 5 are checked after each accepted read.
    std::vector<std::pair<std::string_view, Variant>> row = {
        {"StWt", Variant("70")},    {"StRest", Variant("180")}, {"PyWt1", Variant("60")},
        {"PyWt2", Variant("70")},   {"PyWt3", Variant("80")},   {"PyRest1", Variant("150")},
        {"RPWt", Variant("80")},    {"RPRest", Variant("20")},  {"DropWt1", Variant("80")},
        {"DropWt2", Variant("60")}, {"DropWt3", Variant("40")}, {"DropRest", Variant("5")}};
    // Creates "md" itself, so it can be called only once per database; a second call would run
    // CREATE TABLE on an existing table.
    database.execute(kSetMethodsSql);
    db::Recordset rs = database.openRecordset("md");
    rs.addNew();
    for (const auto& [name, stored] : row)
        rs.setField(name, name == field ? value : stored);
    rs.update();
}

// One work-list row to insert; a null tname stores a null name, not an empty text.
struct WorkRow {
    const char* tname;
    float weight;
    const char* measure;
    const char* method;
};

void addWorkRows(db::Database& database, std::initializer_list<WorkRow> rows)
{
    // Each row goes in through its own recordset; the set fields keep their defaults of 0.
    for (const WorkRow& row : rows)
        addRow(database, "11",
               {{"Tname", row.tname ? Variant(row.tname) : Variant::null()},
                {"Weight", Variant(row.weight)},
                {"MeasureW", Variant(row.measure)},
                {"Tmethod", Variant(row.method)}});
}

// Opens a fresh recordset on each call and steps to row, which counts from 0, so it reads whatever
// has been written by then.
Variant fieldOfRow(db::Database& database, std::string_view table, int row, std::string_view field)
{
    db::Recordset rs = database.openRecordset(table);
    rs.moveFirst();
    for (int i = 0; i < row; ++i)
        rs.moveNext();
    return rs.field(field);
}

// The base weight is the number the Tool text starts with; a number no
// apparatus weighs, one beyond any number included, is refused by its rule
// with its row, table, field and file, never as a bare "Overflow".
TEST(ToolBaseWeight, NumberTheTextStartsWithWithinItsRule)
{
    ScratchDatabase scratch;
    scratch.db().execute(kCatalogueSql);
    addRow(scratch.db(), "15", {{"Tname", Variant("Squat")}});
    // Each call rewrites the one catalogue row's Tool field and reads the base weight back through
    // toolBaseWeight.
    const auto baseOf = [&](const Variant& tool) {
        db::Recordset catalogue = scratch.db().openRecordset("15");
        catalogue.edit();
        catalogue.setField("Tool", tool);
        catalogue.update();
        return toolBaseWeight(catalogue);
    };
    // Worked readings: "15 kg" gives 15 and "1 0" gives 10, as the space is passed over; "bar", ""
    // and null give 0; a stored double 7.5 is read as it is; 9999999 is the top of the accepted
    // range.
    const std::pair<Variant, float> read[] = {
        {Variant("20"), 20},           {Variant("2.5"), 2.5f}, {Variant("15 kg"), 15},
        {Variant("1 0"), 10},          {Variant("bar"), 0},    {Variant(""), 0},
        {Variant::null(), 0},          {Variant(7.5), 7.5f},   {Variant("0"), 0},
        {Variant("9999999"), 9999999},
    };
    for (const auto& [tool, base] : read) {
        SCOPED_TRACE(tool.toString());
        EXPECT_EQ(baseOf(tool), base);
    }
    // Each of these lies outside 0 to 9999999, whether too large, beyond a double or negative, and
    // must throw a DbError whose text names the only row, table "15", the stored text and
    // temp.mdb.
    for (const char* tool : {"1e999", "1e300", "10000000", "-5", "-1e999 kg"}) {
        SCOPED_TRACE(tool);
        std::string refusal;
        // refusal stays empty when nothing is thrown, so the comparison below fails in that case
        // too.
        try {
            baseOf(Variant(tool));
        } catch (const db::DbError& e) {
            refusal = e.what();
        }
        EXPECT_EQ(refusal, std::string("The only row of table \"15\" holds \"") + tool +
                               "\" in its field \"Tool\", where a number from 0 to 9999999 belongs. Please correct "
                               "it in temp.mdb with a database tool, then try again.");
    }
}

class GymSetsOverTables : public testing::Test {
protected:
    void SetUp() override
    {
        auto& db = scratch.db();
        db.execute(kWorkListSql);
        db.execute(kCatalogueSql);
        addSetMethodRow(db);
        // Tuples hold name, step and Tool; the lookup must match the name exactly and take the
        // first match, so "Squat" resolves to step 1 with no base, never to the lower-case row or
        // to the step 5 and base 50 row.
        const std::tuple<const char*, double, Variant> catalogue[] = {
            {"squat", 9.0, Variant("99")}, // differs only in case: never taken for "Squat"
            {"Squat", 1.0, Variant::null()},
            {"Bench Press(standard)", 0.45, Variant("20")},
            {"Leg Press", 0.45, Variant("")},
            {"Cable Row", 1.0, Variant("5")},
            {"Farmer's Walk", 2.5, Variant("")},
            {"Squat", 5.0, Variant("50")}, // a later row of the same name is never read
        };
        // Rows go in this order, which makes the "Squat" row with a null Tool row 2 of table "15",
        // as the weight-step refusal expects.
        for (const auto& [name, step, tool] : catalogue)
            addRow(db, "15", {{"Tname", Variant(name)}, {"MiniWmeasure", Variant(step)}, {"Tool", tool}});
    }

    // Opens all three tables fresh for each call; notices keeps collecting across calls within one
    // test.
    void prescribe(PrescribingScreen screen)
    {
        auto& db = scratch.db();
        db::Recordset workList = db.openRecordset("11");
        db::Recordset catalogue = db.openRecordset("15");
        db::Recordset setMethods = db.openRecordset("md");
        prescribeGymSets(workList, catalogue, setMethods, fullTable(), screen, notices);
    }

    // Reads a work-list field by row, counted from 0.
    Variant field(int row, std::string_view name) { return fieldOfRow(scratch.db(), "11", row, name); }

    ScratchDatabase scratch;
    RecordedNotices notices;
};

TEST_F(GymSetsOverTables, WritesEachRowToTheEndOfTheList)
{
    // Rows 0 to 2 can be prescribed; Cable Row has no load, the Floorly row is passed over, the
    // empty name ends the walk, and the Squat after it must never be reached.
    addWorkRows(scratch.db(), {{"Squat", 100, "kg(kilogram)", "Straight"},
                               {"Bench Press(standard)", 45, "lb(pound)", "Pyramid"},
                               {"Leg Press", 360, "lb(pound)", "RestAndPose"},
                               {"Cable Row", 0, "kg(kilogram)", "Drop"},
                               {"(FL)Push-up", 12, "kg(kilogram)", "30"},
                               {"", 0, "kg(kilogram)", "Straight"},
                               {"Squat", 100, "kg(kilogram)", "Drop"}});
    // The GuidedWorkout screen is the one that records a count.
    prescribe(PrescribingScreen::GuidedWorkout);

    struct Expected {
        int row;
        float s1, s2, s3;
        int r1, r2, r3, rest;
    };
    // reps(p) is the full table's repetition count at p percent.
    const auto reps = [](int percent) { return test::fullTableReps(percent); };
    // Row 0 uses the stored StWt of 70 on the 1 kg step and lands on 69, one step below.
    const Expected expected[] = {
        {0, 69, 69, 69, reps(69), reps(69), reps(69), 180},
        // 100 lb on the 1 lb grid from the 20 kg bar (44.4 lb), taken up to
        // the whole step of 45 lb: whole pounds, as on the sheet.
        {1, 60, 69, 80, reps(60), reps(69), reps(80), 150},
        // 800 lb at 80 %: the grid reaches 640 lb.
        {2, 640, 640, 640, reps(80), reps(80), reps(80), 20},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(field(e.row, "Snum"), Variant(int16_t{3}));
        EXPECT_EQ(field(e.row, "S1"), Variant(e.s1));
        EXPECT_EQ(field(e.row, "S2"), Variant(e.s2));
        EXPECT_EQ(field(e.row, "S3"), Variant(e.s3));
        EXPECT_EQ(field(e.row, "R1").toDouble(), e.r1);
        EXPECT_EQ(field(e.row, "R2").toDouble(), e.r2);
        EXPECT_EQ(field(e.row, "R3").toDouble(), e.r3);
        EXPECT_EQ(field(e.row, "Tbetween").toDouble(), e.rest);
    }
    // The row without a planned load, the Floorly row and every row from
    // the empty name on keep their values.
    for (int row : {3, 4, 5, 6}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(field(row, "Snum").toDouble(), 0);
        EXPECT_EQ(field(row, "S1").toDouble(), 0);
        EXPECT_EQ(field(row, "R1").toDouble(), 0);
    }
    // The count of 5 covers every row walked before the empty name, including the row without a
    // load and the Floorly row, not just the three prescribed.
    EXPECT_EQ(notices.counts, std::vector<int>{5});
    // Only Cable Row is reported; the Floorly row is passed over without a reason.
    ASSERT_EQ(notices.notPrescribed.size(), 1u);
    EXPECT_EQ(notices.notPrescribed[0].first, "Cable Row");
    EXPECT_EQ(notices.notPrescribed[0].second, NotPrescribedReason::InvalidPlannedLoad);
}

// A weight step outside any the editor takes works out no weight: it is
// refused with its value and range, naming its row, table, field and file,
// not told by the exercise's name alone as a step "not above 0".
TEST_F(GymSetsOverTables, AWeightStepOutsideItsRangeIsRefusedWithTheRange)
{
    // held is how the refusal shows the stored value: "nothing" for NULL and "1E+308" for 1e308.
    const struct {
        const char* stored;
        const char* held;
    } cases[] = {{"1e308", "\"1E+308\""}, {"100000", "\"100000\""}, {"'abc'", "\"abc\""},
                 {"NULL", "nothing"},     {"-5", "\"-5\""},         {"0", "\"0\""}};
    addWorkRows(scratch.db(), {{"Squat", 100, "kg(kilogram)", "Straight"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The update targets the "Squat" row with a null Tool, the one the lookup takes, and each
        // case overwrites the one before it.
        scratch.db().execute(std::string("UPDATE \"15\" SET \"MiniWmeasure\" = ") + c.stored +
                             " WHERE \"Tname\" = 'Squat' AND \"Tool\" IS NULL");
        std::string refusal;
        try {
            prescribe(PrescribingScreen::GuidedWorkout);
        } catch (const db::DbError& e) {
            refusal = e.what();
        }
        // The message gives the accepted range as .0001 to 99999, so 0, -5, 100000 and 1e308 all
        // fall outside it.
        EXPECT_NE(refusal.find(std::string("Row 2 of table \"15\" holds ") + c.held +
                               " in its field \"MiniWmeasure\", where a number from .0001 to 99999 belongs. "
                               "Please correct it in temp.mdb"),
                  std::string::npos)
            << refusal;
        // notices is shared across the cases, so it must stay empty for all of them, and Snum 0
        // shows no row was written before the throw.
        EXPECT_TRUE(notices.notPrescribed.empty());
        EXPECT_EQ(field(0, "Snum").toDouble(), 0) << "nothing prescribed";
    }
}

// A planned load the selection never writes, in kilograms and in pounds
// (one beyond any load, beyond what the field's type holds, a text, one
// below 0, nothing), is refused by the field's one rule with its row,
// table, field, value and file, before any set is counted: never told by
// the exercise's name alone, nor as a load not above 0.
TEST_F(GymSetsOverTables, APlannedLoadOutsideItsRuleIsRefusedByIt)
{
    // Squat sits between two rows that can be prescribed, so the message calls it "the row before
    // the last".
    addWorkRows(scratch.db(), {{"Farmer's Walk", 100, "kg(kilogram)", "Straight"},
                               {"Squat", 100, "kg(kilogram)", "Straight"},
                               {"Cable Row", 100, "lb(pound)", "Straight"}});
    const struct {
        const char* stored;
        const char* held;
    } cases[] = {{"1e300", "\"1E+300\""},  {"3e38", "\"3E+38\""}, {"10000000", "\"1E+07\""},
                 {"'heavy'", "\"heavy\""}, {"-5", "\"-5\""},      {"NULL", "nothing"}};
    // Each bad value is tried in both units, so a load in pounds must be refused as stored, before
    // any conversion.
    for (const char* unit : {"kg(kilogram)", "lb(pound)"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(unit) + " " + c.stored);
            // Every row is first reset to 100 kg, so only the Squat row holds the bad value.
            scratch.db().execute(std::string("UPDATE \"11\" SET \"Weight\" = 100, \"MeasureW\" = 'kg(kilogram)'"));
            scratch.db().execute(std::string("UPDATE \"11\" SET \"Weight\" = ") + c.stored + ", \"MeasureW\" = '" +
                                 unit + "' WHERE \"Tname\" = 'Squat'");
            std::string refusal;
            try {
                prescribe(PrescribingScreen::Other);
            } catch (const db::DamageRefusal& e) {
                refusal = e.what();
            }
            EXPECT_EQ(refusal, std::string("The row before the last of table \"11\" holds ") + c.held +
                                   " in its field \"Weight\", where a number from 0 to 9999999 belongs. Please "
                                   "correct it in temp.mdb with a database tool, then try again.");
            EXPECT_TRUE(notices.notPrescribed.empty());
            // Row 0, Farmer's Walk, is valid and comes before Squat, yet must stay unwritten, so
            // the refusal has to come before any set is written.
            EXPECT_EQ(field(0, "Snum").toDouble(), 0) << "nothing prescribed";
        }
}

TEST_F(GymSetsOverTables, CatalogueRowFoundByExactName)
{
    // Deadlift has no catalogue row; the name full of quotes must match no row as text; the null
    // name ends the walk.
    addWorkRows(scratch.db(), {{"Deadlift", 100, "kg(kilogram)", "Straight"},
                               {"Squat", 100, "kg(kilogram)", "Drop"},
                               {"Farmer's Walk", 100, "kg(kilogram)", "Straight"},
                               {"Farmer' OR Tname <> '", 100, "kg(kilogram)", "Straight"},
                               {nullptr, 0, "", ""}});
    prescribe(PrescribingScreen::Other);
    EXPECT_EQ(field(0, "S1").toDouble(), 0);
    // Squat on step 1 with no base: 80 % of 100 gives 80.
    EXPECT_EQ(field(1, "S1"), Variant(80.0f)); // not the lower-case row's base of 99
    // 70 lies on the 2.5 grid, yet the set comes out at 67.5, one step below, as with 70 % in the
    // single-precision cases.
    EXPECT_EQ(field(2, "S1"), Variant(67.5f));
    EXPECT_EQ(field(3, "S1").toDouble(), 0);
    // The Other screen records no count.
    EXPECT_TRUE(notices.counts.empty());
    ASSERT_EQ(notices.notPrescribed.size(), 2u);
    EXPECT_EQ(notices.notPrescribed[0].second, NotPrescribedReason::NotInCatalogue);
    EXPECT_EQ(notices.notPrescribed[1].second, NotPrescribedReason::NotInCatalogue);
}

TEST(GymSetsOverEmptyTables, NothingToFindNothingWritten)
{
    ScratchDatabase scratch;
    auto& db = scratch.db();
    db.execute(kWorkListSql);
    db.execute(kCatalogueSql);
    addSetMethodRow(db);
    RecordedNotices notices;
    db::Recordset workList = db.openRecordset("11");
    db::Recordset catalogue = db.openRecordset("15");
    db::Recordset setMethods = db.openRecordset("md");
    // With an empty work list, the GuidedWorkout screen still records a count of 0.
    prescribeGymSets(workList, catalogue, setMethods, fullTable(), PrescribingScreen::GuidedWorkout, notices);
    EXPECT_EQ(notices.counts, std::vector<int>{0});

    addWorkRows(db, {{"Squat", 100, "kg(kilogram)", "Straight"}});
    // requery makes workList see the row added through another recordset.
    workList.requery();
    // The catalogue is empty, so the added Squat is reported as NotInCatalogue.
    prescribeGymSets(workList, catalogue, setMethods, fullTable(), PrescribingScreen::Other, notices);
    ASSERT_EQ(notices.notPrescribed.size(), 1u);
    EXPECT_EQ(notices.notPrescribed[0].second, NotPrescribedReason::NotInCatalogue);
}

TEST_F(GymSetsOverTables, PlannedLoadOfZero)
{
    // A load of exactly 0 is not refused as damage; it is reported as InvalidPlannedLoad and its
    // row stays unwritten.
    addWorkRows(scratch.db(), {{"Squat", 0, "kg(kilogram)", "Straight"}});
    prescribe(PrescribingScreen::Other);
    EXPECT_EQ(field(0, "Snum").toDouble(), 0);
    ASSERT_EQ(notices.notPrescribed.size(), 1u);
    EXPECT_EQ(notices.notPrescribed[0].second, NotPrescribedReason::InvalidPlannedLoad);
}

// A work list another program made with a text column for the planned
// load: a word there, or a number beyond any double, alone or before a
// unit, is no number either, and refused by the same rule.
TEST_F(GymSetsOverTables, APlannedLoadInATextColumnHoldingNoNumberIsRefusedByItsRule)
{
    std::string textColumn = kWorkListSql;
    // Table "11" is rebuilt with Weight as TEXT by editing the CREATE statement.
    textColumn.replace(textColumn.find("\"Weight\" SINGLE"), std::string_view("\"Weight\" SINGLE").size(),
                       "\"Weight\" TEXT");
    scratch.db().execute(R"(DROP TABLE "11")");
    scratch.db().execute(textColumn);
    for (const char* stored : {"heavy", "1e999", "-1e999", "1e999 kg"}) {
        SCOPED_TRACE(stored);
        // Each case starts from a cleared table with Squat first and Leg Press second.
        scratch.db().execute(R"(DELETE FROM "11")");
        addWorkRows(scratch.db(),
                    {{"Squat", 100, "kg(kilogram)", "Straight"}, {"Leg Press", 100, "kg(kilogram)", "Drop"}});
        scratch.db().execute(std::string(R"(UPDATE "11" SET "Weight" = ')") + stored + R"(' WHERE "Tname" = 'Squat')");
        std::string refusal;
        try {
            prescribe(PrescribingScreen::Other);
        } catch (const db::DamageRefusal& e) {
            refusal = e.what();
        }
        EXPECT_TRUE(refusal.starts_with(std::string("The first row of table \"11\" holds \"") + stored +
                                        "\" in its field \"Weight\", where a number from 0 to 9999999 belongs."))
            << refusal;
        // Leg Press comes after the refused row and must stay unwritten.
        EXPECT_EQ(field(1, "Snum").toDouble(), 0) << "nothing prescribed";
    }
}

TEST_F(GymSetsOverTables, NoTrainingDayOnTheFeedbackPage)
{
    // A NoTrain row on the Other screen is neither written nor reported.
    addWorkRows(scratch.db(), {{"NoTrain", 0, "", ""}});
    prescribe(PrescribingScreen::Other);
    EXPECT_EQ(field(0, "Snum").toDouble(), 0);
    EXPECT_TRUE(notices.notPrescribed.empty());
}

// The set-method row is read field by field, each by its own rule: a value
// of its list, kept as text or as a number, or a refusal naming the row,
// the field and the values its list offers; never 0 kg or 0 s.
TEST(SetMethodsOverTables, EachFieldIsReadByItsRule)
{
    const struct {
        const char* field;
        Variant value;
        // Holds part of the expected message, or "" when the value must be accepted.
        const char* refused; // "" when read
    } cases[] = {
        {"StWt", Variant("75"), ""},
        {"StRest", Variant(int16_t{240}), ""},
        {"DropRest", Variant("10"), ""},
        {"StWt", Variant::null(), "holds nothing in its field \"StWt\", where a whole number from 60 to 80 belongs"},
        {"StRest", Variant::null(),
         "holds nothing in its field \"StRest\", where a whole number from 60 to 300 belongs"},
        {"StRest", Variant("abc"),
         "holds \"abc\" in its field \"StRest\", where a whole number from 60 to 300 belongs"},
        {"PyRest1", Variant(1e308), "in its field \"PyRest1\", where a whole number from 60 to 300 belongs"},
        {"PyWt1", Variant(1e308), "in its field \"PyWt1\", where a whole number from 60 to 90 belongs"},
        // Beyond any double: named as the text it is, not a bare "Overflow".
        {"PyRest1", Variant("1e999"),
         "holds \"1e999\" in its field \"PyRest1\", where a whole number from 60 to 300 belongs"},
        {"StWt", Variant("-5"), "holds \"-5\" in its field \"StWt\", where a whole number from 60 to 80 belongs"},
        {"DropRest", Variant("-5"), "in its field \"DropRest\", where a whole number from 1 to 10 belongs"},
        {"RPRest", Variant("40000"), "in its field \"RPRest\", where a whole number from 10 to 30 belongs"},
        {"DropWt3", Variant("62.5"), "in its field \"DropWt3\", where a whole number from 20 to 70 belongs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString());
        // Each case needs its own database, since addSetMethodRow creates "md".
        ScratchDatabase scratch;
        addSetMethodRow(scratch.db(), c.field, c.value);
        db::Recordset rs = scratch.db().openRecordset("md");
        std::string message;
        SetMethodParameters m;
        try {
            m = readSetMethods(rs);
        } catch (const db::DbError& e) {
            message = e.what();
        }
        // StRest accepts a 16-bit integer as well as text; when a read succeeds, dropRest is 10
        // only in the case that stored "10" there.
        if (*c.refused == '\0') {
            EXPECT_EQ(message, "");
            EXPECT_EQ(m.pyWt2, 70);
            EXPECT_EQ(m.dropRest, c.field == std::string("DropRest") ? 10 : 5);
        } else {
            // rfind with position 0 checks that the message begins with this prefix.
            EXPECT_EQ(message.rfind("The only row of table \"md\" holds ", 0), 0u) << message;
            EXPECT_NE(message.find(c.refused), std::string::npos) << message;
        }
    }
}

// A repetition count or share no set can have is refused by its row and
// field, never prescribed as it stands, and in the same words whatever it
// holds: a count beyond the 16-bit field is told the range of a count.
TEST(RepetitionTableOverTables, AValueNoSetCanHaveIsNamedByItsField)
{
    // R must be a whole number from 1 to 32767 and WRatio one from 0 to 100; 60.5 is refused for
    // not being whole.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"R", "-5", "a whole number from 1 to 32767"},    {"R", "0", "a whole number from 1 to 32767"},
        {"R", "NULL", "a whole number from 1 to 32767"},  {"R", "1e308", "a whole number from 1 to 32767"},
        {"R", "'abc'", "a whole number from 1 to 32767"}, {"WRatio", "101", "a whole number from 0 to 100"},
        {"WRatio", "-5", "a whole number from 0 to 100"}, {"WRatio", "60.5", "a whole number from 0 to 100"},
    };
    for (const auto& [field, value, expected] : cases) {
        SCOPED_TRACE(std::string(field) + " = " + value);
        ScratchDatabase scratch;
        scratch.db().execute(R"(CREATE TABLE "14" ("R" SMALLINT, "WRatio" SMALLINT))");
        // Four valid rows: R from 12 down to 9 and WRatio from 60 up to 63, kept in order.
        for (int i = 0; i < 4; ++i)
            addRow(scratch.db(), "14", {{"R", Variant(int16_t(12 - i))}, {"WRatio", Variant(int16_t(60 + i))}});
        // rowid = 2 picks the second row added, which the message must call Row 2.
        scratch.db().execute(std::string(R"(UPDATE "14" SET ")") + field + "\" = " + value + " WHERE rowid = 2");
        db::Recordset rs = scratch.db().openRecordset("14");
        try {
            readRepetitionTable(rs);
            // Reaching this line means the bad value was accepted.
            ADD_FAILURE() << "read as a repetition row";
        } catch (const db::DbError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Row 2 of table \"14\""), std::string::npos) << message;
            EXPECT_NE(message.find("field \"" + std::string(field) + "\", where " + expected + " belongs"),
                      std::string::npos)
                << message;
        }
    }
}

TEST(FloorlySetsOverTables, WritesRowsAndAdvises)
{
    ScratchDatabase scratch;
    auto& db = scratch.db();
    db.execute(kWorkListSql);
    // Row 2 holds 31 under Pyramid and must be advised; 30.9 in row 3 gives 30; the gym row is
    // left alone; the empty name ends the walk, so Dip stays unwritten.
    addWorkRows(db, {{"(FL)Squat", 12, "", "30"},
                     {"(FL)Push-up", 15, "", "10"},
                     {"(FL)Sit-up", 31, "", "Pyramid"},
                     {"(FL)Lunge", 30.9f, "", "30"},
                     {"Squat", 100, "kg(kilogram)", "Straight"},
                     {"", 12, "", "30"},
                     {"(FL)Dip", 12, "", "30"}});
    RecordedNotices notices;
    db::Recordset workList = db.openRecordset("11");
    prescribeFloorlySets(workList, PrescribingScreen::GuidedWorkout, notices);

    const std::tuple<int, double, double, double> expected[] = {{0, 12, 10, 30}, {1, 15, 7, 10}, {2, 31, 25, 30},
                                                                {3, 30, 25, 30}, {4, 0, 0, 0},   {6, 0, 0, 0}};
    for (const auto& [row, r1, r2, rest] : expected) {
        SCOPED_TRACE(row);
        EXPECT_EQ(fieldOfRow(db, "11", row, "R1").toDouble(), r1);
        EXPECT_EQ(fieldOfRow(db, "11", row, "R2").toDouble(), r2);
        EXPECT_EQ(fieldOfRow(db, "11", row, "Tbetween").toDouble(), rest);
    }
    EXPECT_EQ(notices.advised, std::vector<std::string>{"(FL)Sit-up"});
    // A count of 5 covers the rows walked before the empty name, including the gym row.
    EXPECT_EQ(notices.counts, std::vector<int>{5});
}

// Catalogue "15" carries parts m1 up to kMusclePartCount, and hits "25" carries one column per
// group plus a seed row with -1 in Traps, Neck and Pecs.
class TallyOverTables : public testing::Test {
protected:
    void SetUp() override
    {
        auto& db = scratch.db();
        std::string parts;
        for (int part = 1; part <= kMusclePartCount; ++part)
            parts += ", \"m" + std::to_string(part) + "\" SMALLINT DEFAULT 0";
        db.execute("CREATE TABLE \"15\" (\"Tname\" TEXT" + parts + ")");
        std::string groups;
        for (const std::string_view group : groupFields())
            groups += ", \"" + std::string(group) + "\" SMALLINT DEFAULT 0";
        db.execute("CREATE TABLE \"25\" (\"Date\" DATETIME" + groups + ")");
        // The seed row's -1 values must survive any tally.
        std::initializer_list<std::pair<std::string_view, Variant>> seed = {
            {"Date", Variant(basic::DateSerial(1969, 5, 16))},
            {"Traps", Variant(int16_t{-1})},
            {"Neck", Variant(int16_t{-1})},
            {"Pecs", Variant(int16_t{-1})}};
        addRow(db, "25", seed);
        // Each tally of Shrug adds 1 to Traps, 5 to Neck, 4 to Pecs and 1 to Glut.
        addRow(db, "15",
               {{"Tname", Variant("Shrug")},
                {"m1", Variant(int16_t{1})},
                {"m2", Variant(int16_t{1})},
                {"m3", Variant(int16_t{4})},
                {"m23", Variant(int16_t{4})},
                {"m28", Variant(int16_t{4})},
                {"m59", Variant(int16_t{1})}});
    }

    // Opens both tables fresh on each call, so a second tally sees the first one's writes.
    void tally()
    {
        db::Recordset catalogue = scratch.db().openRecordset("15");
        db::Recordset hits = scratch.db().openRecordset("25");
        tallyMuscleLoad(catalogue, hits);
    }

    // Reads the last row of "25": the day row once one is added, otherwise the seed row.
    Variant last(std::string_view group)
    {
        db::Recordset hits = scratch.db().openRecordset("25");
        hits.moveLast();
        return hits.field(group);
    }

    ScratchDatabase scratch;
};

TEST_F(TallyOverTables, SeedRowIsLeftAlone)
{
    tally();
    EXPECT_EQ(last("Traps").toDouble(), -1);
    EXPECT_EQ(last("Neck").toDouble(), -1);
    EXPECT_EQ(last("Glut").toDouble(), 0);
}

TEST_F(TallyOverTables, DayRowGainsPerGroup)
{
    // A null Calf must stay null, not become a number.
    addRow(scratch.db(), "25", {{"Date", Variant(basic::DateSerial(2026, 3, 5))}, {"Calf", Variant::null()}});
    tally();
    // Two tallies double each gain, which shows the tally adds to the stored value rather than
    // overwriting it.
    tally();
    EXPECT_EQ(last("Traps").toDouble(), 2); // +1 twice
    EXPECT_EQ(last("Neck").toDouble(), 10); // +5 twice
    EXPECT_EQ(last("Pecs").toDouble(), 8);  // +4 twice; m28 left out
    EXPECT_EQ(last("Glut").toDouble(), 2);
    EXPECT_EQ(last("Biceps").toDouble(), 0);
    EXPECT_TRUE(last("Calf").isNull());
}

} // namespace
} // namespace zuv::training
