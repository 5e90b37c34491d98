// Reading the handheld's results from "PalmTemp" into a working copy: what
// is taken, and that a file of another day, a damaged or foreign file or a
// bad entry takes nothing and keeps the day going.
#include "trainer/sheets/handheld_import.h"

#include "platform/db/database.h"
#include "tests/support/installation_folder.h"
#include "trainer/records/training_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace zuv::sheets {

// Google Test looks this overload up by argument-dependent lookup, so it sits in zuv::sheets, not
// in the unnamed namespace. A failing comparison of meals then prints each meal as "P13 C0 F10"
// and not as raw bytes.
void PrintTo(const HandheldMealGrams& grams, std::ostream* os)
{
    *os << "P" << grams.protein << " C" << grams.carbo << " F" << grams.fat;
}

namespace {

using basic::DateSerial;
using Status = HandheldImport::Status;

// The day the fixture books into tables "16" and "18". The file's Date text is compared against
// it.
const basic::Date kDirectionDay = DateSerial(2026, 3, 9);
// The same day as the records carry it. In the shown cases a first record with other text gives
// DateDiffers, but the later "any other text" record in the first training test is still imported.
const std::string kDirectionText = "2026/03/09";
// The HotSync backups "PalmTemp" stands for.
const std::filesystem::path kTrainingBackup = "/home/palm/Backup/train_pdb.PDB";
// No file is made at either path. PalmTemp stands for them, and they appear only in the expected
// messages, which open by naming the backup.
const std::filesystem::path kNutritionBackup = "/home/palm/Backup/nutri_pdb.PDB";

// Pairs the exercise number stored in the work list's ID with the name that refusal messages
// quote, as in "Leg Extension (No. 12)".
struct Exercise {
    int16_t number;
    const char* name;
};
// Position i is exercise i+1 of the day. The three entries limit setWorkList and trainingRow to
// indexes 0 to 2.
const Exercise kExercises[] = {{5, "Squat"}, {12, "Leg Extension"}, {1, "Bench Press"}};

// Each test gets its own working copy of the template database with one direction day in it, plus
// helpers that build PalmTemp and read back the work list.
class HandheldImportTest : public ::testing::Test {
protected:
    // Order matters here: the copy must exist before it is opened, and the database must be open
    // before any recordset.
    HandheldImportTest()
    {
        // With default options std::filesystem::copy_file reports an error if 123.mdb already
        // exists. The template itself is never written.
        std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"));
        // db_ is an optional so the database can be made here by Database::open, after the copy.
        db_.emplace(db::Database::open(folder_.file("123.mdb")));
        // One row dated kDirectionDay goes into "16" and into "18", giving the day that imports
        // are held against.
        db::Recordset log = db_->openRecordset("16");
        log.addNew();
        log.setField("Date", kDirectionDay);
        log.update();
        db::Recordset nutrition = db_->openRecordset("18");
        nutrition.addNew();
        nutrition.setField("Date", kDirectionDay);
        nutrition.update();
        // The repetition table is read once here. The same table goes to the import and to
        // estimate, so both compute maxima the same way.
        db::Recordset reps = db_->openRecordset("14");
        repetitions_ = training::readRepetitionTable(reps);
    }

    // The work list: one row per unit ("kg(kilogram)" or "lb(pound)"), row i
    // for exercise i of kExercises.
    void setWorkList(const std::vector<std::string>& units)
    {
        // Rows are deleted one at a time, and requery refreshes recordCount after each delete, so
        // the loop stops once the table is empty.
        db::Recordset list = db_->openRecordset("11");
        while (list.recordCount() > 0) {
            list.moveFirst();
            list.deleteCurrent();
            list.requery();
        }
        // units.size() must not exceed the three entries of kExercises. ID holds the exercise
        // number, not the position.
        for (std::size_t i = 0; i < units.size(); ++i) {
            list.addNew();
            list.setField("ID", kExercises[i].number);
            list.setField("Tname", kExercises[i].name);
            list.setField("MeasureW", units[i]);
            list.update();
        }
    }

    // "PalmTemp" as the component makes it: text fields, one row per record.
    void setPalmTemp(const std::vector<std::string>& fields, const std::vector<std::vector<std::string>>& rows)
    {
        // Dropping the table first means each case in a loop starts from a new table and never
        // sees an earlier case's fields or rows.
        DropHandheldImport(*db_);
        std::vector<db::FieldDef> defs;
        for (const std::string& f : fields)
            defs.push_back({f, db::FieldType::Text});
        // Every field is text, as the component writes them, so the import has to parse each
        // number itself.
        db_->createTable(kHandheldImportTable, defs);
        db::Recordset t = db_->openRecordset(kHandheldImportTable);
        for (const auto& row : rows) {
            t.addNew();
            // A row shorter than fields leaves its later fields unset. This is how shortRecord and
            // cutAfter build records that end early.
            for (std::size_t k = 0; k < row.size(); ++k)
                t.setField(fields[k], row[k]);
            t.update();
        }
    }
    // The fields of the training file, as the export of "111" writes them.
    static std::vector<std::string> trainingFields()
    {
        // Twenty fields. with() finds a field's position by name in this list, so the order must
        // match trainingRow: Sin1 to Rin3 are positions 10 to 15, and Date is 19.
        return {"ID",   "ExNum", "TName", "TMethod", "S1",   "S2",   "S3",         "R1",       "R2",       "R3",
                "Sin1", "Sin2",  "Sin3",  "Rin1",    "Rin2", "Rin3", "TargetPart", "Tbetween", "MeasureW", "Date"};
    }
    // The record of exercise `i` of the work list: Sin1..3 and Rin1..3 as
    // entered, then the date.
    static std::vector<std::string> trainingRow(std::size_t i, const std::string& date,
                                                std::array<std::string, 6> entries)
    {
        // An empty entry becomes a single space, so the "" entries in the "another day" case read
        // the same as blank ones.
        for (std::string& entry : entries)
            entry = entry.empty() ? " " : entry;
        // ID is the 1-based record number. The planned sets (S1 to S3, R1 to R3) are fixed, and
        // only the six entries and the date vary.
        return {std::to_string(i + 1),
                std::to_string(kExercises[i].number),
                kExercises[i].name,
                "Straight",
                "60",
                "60",
                "60",
                "10",
                "10",
                "10",
                entries[0],
                entries[1],
                entries[2],
                entries[3],
                entries[4],
                entries[5],
                "Quads",
                "90",
                "kg(kilogram)",
                date};
    }

    // What the import booked into the work list: the weights and repetitions entered, and the
    // estimated maximum.
    struct Entered {
        double s1, s2, s3;
        int r1, r2, r3;
        double maxW;
    };
    // Reads "11" in table order, so rows[i] is exercise i of the day as setWorkList added it.
    std::vector<Entered> workList()
    {
        std::vector<Entered> rows;
        db::Recordset list = db_->openRecordset("11");
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            rows.push_back({list.field("Sin1").toDouble(), list.field("Sin2").toDouble(), list.field("Sin3").toDouble(),
                            list.field("Rin1").toInteger(), list.field("Rin2").toInteger(),
                            list.field("Rin3").toInteger(), list.field("MaxWResult").toDouble()});
        }
        return rows;
    }
    // The optional from estimateOneRepMax is dereferenced. Callers pass only weight and repetition
    // pairs the table gives an estimate for.
    double estimate(double kg, int reps) const { return *training::estimateOneRepMax(repetitions_, kg, reps); }

    // folder_ provides temp.mdb and keeps the working copy 123.mdb.
    test::InstallationFolder folder_;
    std::optional<db::Database> db_;
    training::RepetitionTable repetitions_;
};

// Worked example. Row 0 is in kg: 60 x 10 and 62.5 x 8, so the maximum is the larger of the two
// estimates. Row 1 is in lb: 100 lb x 10 becomes 45 kg x 10. Row 2 is all blank, so the maximum
// stays 0.
TEST_F(HandheldImportTest, TrainingResultsFillTheWorkListAndRemoveTheTable)
{
    setWorkList({"kg(kilogram)", "lb(pound)", "kg(kilogram)"});
    setPalmTemp(trainingFields(), {trainingRow(0, kDirectionText, {" 60 ", "62.5", " ", "10", "8", " "}),
                                   trainingRow(1, "any other text", {"100", " ", " ", "10", " ", " "}),
                                   trainingRow(2, kDirectionText, {" ", " ", " ", " ", " ", " "})});

    const HandheldImport result = ImportHandheldTraining(*db_, kTrainingBackup, repetitions_);
    // The reason is printed when the status is wrong, so a failure shows why the import stopped.
    ASSERT_EQ(result.status, Status::Imported) << result.reason;
    const std::vector<Entered> rows = workList();
    ASSERT_EQ(rows.size(), 3u);
    // " 60 " is trimmed before it is read.
    EXPECT_FLOAT_EQ(rows[0].s1, 60);
    EXPECT_FLOAT_EQ(rows[0].s2, 62.5);
    // A blank entry is booked as 0, not refused.
    EXPECT_EQ(rows[0].s3, 0);
    EXPECT_EQ(rows[0].r3, 0);
    EXPECT_NEAR(rows[0].maxW, std::max(estimate(60, 10), estimate(62.5, 8)), 1e-3);
    // 100 lb lifted ten times counts as 45 kg lifted ten times.
    EXPECT_NEAR(rows[1].maxW, estimate(45, 10), 1e-3);
    EXPECT_EQ(rows[2].maxW, 0); // nothing entered: no estimate
    // A successful import drops PalmTemp, so the same results cannot be taken twice.
    EXPECT_FALSE(db_->tableExists(kHandheldImportTable));
}

// "27,5" reads as 27.5, and " 30,25 " is trimmed as well as read with a comma.
TEST_F(HandheldImportTest, ACommaInAnEntryIsTheDecimalPoint)
{
    setWorkList({"kg(kilogram)"});
    setPalmTemp(trainingFields(), {trainingRow(0, kDirectionText, {"27,5", " 30,25 ", " ", "10", "8", " "})});

    const HandheldImport result = ImportHandheldTraining(*db_, kTrainingBackup, repetitions_);
    ASSERT_EQ(result.status, Status::Imported) << result.reason;
    EXPECT_FLOAT_EQ(workList()[0].s1, 27.5);
    EXPECT_FLOAT_EQ(workList()[0].s2, 30.25);
    EXPECT_NEAR(workList()[0].maxW, std::max(estimate(27.5, 10), estimate(30.25, 8)), 1e-3);
}

// With the Floorly place, pounds are not converted and the message is the short one. With the
// default place the same result reads "Data has transferred to ZUV.".
TEST_F(HandheldImportTest, FloorlyResultsAreTakenAsTheyStandAndSayDataTransferred)
{
    setWorkList({"lb(pound)"});
    setPalmTemp(trainingFields(), {trainingRow(0, kDirectionText, {"100", " ", " ", "10", " ", " "})});

    // The fourth argument is the training place. Other calls leave it out and get pound
    // conversion.
    const HandheldImport result =
        ImportHandheldTraining(*db_, kTrainingBackup, repetitions_, training::TrainingPlace::Floorly);
    ASSERT_EQ(result.status, Status::Imported) << result.reason;
    // 100 lb x 10 is estimated as 100 x 10, where the default place would use 45 x 10.
    EXPECT_NEAR(workList()[0].maxW, estimate(100, 10), 1e-3) << "no pound conversion";
    EXPECT_EQ(HandheldImportMessage(result, HandheldFile::Training, training::TrainingPlace::Floorly),
              "Data transferred.");
    EXPECT_EQ(HandheldImportMessage(result, HandheldFile::Training), "Data has transferred to ZUV.");
}

// Damaged and foreign training files: each is refused whole, with a message
// that names the record or entry and what is wrong, and nothing is booked.
TEST_F(HandheldImportTest, NothingIsTakenFromAFileThatDoesNotFitTheDay)
{
    // Two work-list exercises, so each file must supply records for Squat and Leg Extension in
    // that order.
    setWorkList({"kg(kilogram)", "kg(kilogram)"});
    const auto good = [](std::size_t i) { return trainingRow(i, kDirectionText, {"60", " ", " ", "10", " ", " "}); };
    // Changes one field of a good record, found by name. The name must be in trainingFields, or
    // the index falls past the row.
    const auto with = [&](std::size_t i, const std::string& field, const std::string& value) {
        std::vector<std::string> row = good(i);
        const std::vector<std::string> fields = trainingFields();
        row[std::size_t(std::find(fields.begin(), fields.end(), field) - fields.begin())] = value;
        return row;
    };
    // Eight values keep ID to R1 (positions 0 to 7). R2 and the 11 fields after it have no value,
    // since 20 - 8 = 12.
    std::vector<std::string> shortRecord = good(1);
    shortRecord.resize(8);
    // Drops ExNum. That case's rows hold 19 values, one per remaining field.
    std::vector<std::string> withoutExNum = trainingFields();
    withoutExNum.erase(withoutExNum.begin() + 1);
    // fields defaults to the full training layout. Only the foreign-file case replaces it.
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        Status status;
        std::vector<std::string> said; // what the message must name
        std::vector<std::string> fields = trainingFields();
    };
    // Records are matched by position and ExNum, not by ID. Swapping the exercises while keeping
    // the IDs is still refused. Duplicates and short files are named by the first record that does
    // not fit.
    const Case cases[] = {
        {"no row", {}, Status::NoRows, {"No train, today."}},
        {"another day",
         {trainingRow(0, "2026/03/02", {"60", "", "", "10", "", ""}), good(1)},
         Status::DateDiffers,
         {"2026/03/02", kDirectionText}},
        {"swapped exercises, keys kept",
         {with(1, "ID", "1"), with(0, "ID", "2")},
         Status::Refused,
         {"its record 1 is for Leg Extension (No. 12), but exercise 1 of the day is Squat (No. 5)."}},
        {"the same record twice",
         {good(0), good(0)},
         Status::Refused,
         {"its record 2 is for Squat (No. 5), but exercise 2 of the day is Leg Extension (No. 12)."}},
        {"a thousand copies of one record",
         std::vector<std::vector<std::string>>(1000, good(0)),
         Status::Refused,
         {"its record 2 is for Squat (No. 5), but exercise 2 of the day is Leg Extension (No. 12)."}},
        {"fewer records than the day",
         {good(0)},
         Status::Refused,
         {" has no record for exercise 2 of the day, Leg Extension (No. 12): it holds 1 exercise, but the day has 2."}},
        {"exercise number out of range",
         {good(0), with(1, "ExNum", "9999")},
         Status::Refused,
         {"its record 2 is for Leg Extension (No. 9999), but exercise 2 of the day is Leg Extension (No. 12)."}},
        {"a short record",
         {good(0), shortRecord},
         Status::Refused,
         {"The HotSync backup " + kTrainingBackup.string() +
          " is cut short or damaged: its record 2 holds 8 values for its 20 fields, so it lacks its field R2 and the "
          "11 fields after it, or values before them."}},
        {"no exercise numbers",
         {std::vector<std::string>(good(0).size() - 1, "1")},
         Status::Refused,
         {"The HotSync backup " + kTrainingBackup.string() +
          " is another program's file, not ZUV's training results: it has no field ExNum."},
         withoutExNum},
        {"a weight that is not a number",
         {good(0), with(1, "Sin2", " 27.5kg ")},
         Status::Refused,
         {" holds \"27.5kg\" as the weight of set 2 of Leg Extension, which ZUV cannot read."}},
        {"repetitions beyond what the field holds",
         {good(0), with(1, "Rin1", "99999")},
         Status::Refused,
         {" holds \"99999\" as the repetitions of set 1 of Leg Extension,"}},
        {"repetitions with a fraction",
         {with(0, "Rin3", "8,5"), good(1)},
         Status::Refused,
         {" holds \"8,5\" as the repetitions of set 3 of Squat,"}},
        {"a negative weight",
         {with(0, "Sin1", "-60"), good(1)},
         Status::Refused,
         {" holds \"-60\" as the weight of set 1 of Squat,"}},
        // What the feedback's six-character weight box would cut, and a
        // result beyond what the catalogue keeps as a working load, which
        // would lock every later day once booked.
        {"a weight the feedback shows as an exponent",
         {good(0), with(1, "Sin1", "10000000")},
         Status::Refused,
         {" holds \"10000000\" as the weight of set 1 of Leg Extension, more than the feedback page's weight box "
          "shows.\r\nNothing was taken"}},
        {"a weight of eight figures",
         {with(0, "Sin2", "12345678"), good(1)},
         Status::Refused,
         {" holds \"12345678\" as the weight of set 2 of Squat,", "weight box"}},
        {"a weight of the largest single",
         {with(0, "Sin1", "3.4e38"), good(1)},
         Status::Refused,
         {" holds \"3.4e38\" as the weight of set 1 of Squat,", "weight box"}},
        {"a weight with more decimals than the box shows",
         {with(0, "Sin1", "1234.56"), good(1)},
         Status::Refused,
         {" holds \"1234.56\" as the weight of set 1 of Squat,", "weight box"}},
        {"a result beyond the working loads kept",
         {good(0), trainingRow(1, kDirectionText, {"60", " ", "999999", "10", " ", "99"})},
         Status::Refused,
         {" holds sets of Leg Extension that give an estimated one-repetition maximum of 11111100 kg, more than the "
          "9999999 kg ZUV keeps for an exercise.\r\nNothing was taken from it. Please correct the entry on the "
          "handheld and do HotSync again, or enter the results by hand."}},
        {"a weight that is no number at all",
         {with(0, "Sin3", "nan"), good(1)},
         Status::Refused,
         {" holds \"nan\" as the weight of set 3 of Squat,"}},
    };
    // Each case rebuilds PalmTemp from scratch, while the work list stays the same for every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPalmTemp(c.fields, c.rows);
        const HandheldImport result = ImportHandheldTraining(*db_, kTrainingBackup, repetitions_);
        EXPECT_EQ(result.status, c.status) << result.reason;
        // The message is built from the result alone, so what the user reads can be checked apart
        // from the status.
        const std::string message = HandheldImportMessage(result, HandheldFile::Training);
        for (const std::string& part : c.said)
            EXPECT_NE(message.find(part), std::string::npos) << message;
        // Refusals name the backup first and end with what to do. "(2)" belongs only to the Failed
        // message, where clicking again can help.
        if (c.status == Status::Refused) {
            // The backup and its fault first; clicking again cannot mend a
            // file: the user is told what can.
            EXPECT_EQ(message.rfind("The HotSync backup " + kTrainingBackup.string() + " ", 0), 0u) << message;
            EXPECT_NE(message.find(".\r\nNothing was taken from it. Please "), std::string::npos) << message;
            EXPECT_EQ(message.find("(2)"), std::string::npos) << message;
            EXPECT_NE(message.find("HotSync again, or enter the results by hand."), std::string::npos) << message;
        }
        // No row is half taken, and the file stays for another look.
        for (const Entered& row : workList()) {
            EXPECT_EQ(row.s1, 0);
            EXPECT_EQ(row.r1, 0);
            EXPECT_EQ(row.maxW, 0);
        }
        // A refused file stays in the database, so it can be looked at again.
        EXPECT_TRUE(db_->tableExists(kHandheldImportTable));
    }

    // With the table gone, nothing can be read. The status is Failed, and the message tells the
    // user to click again.
    DropHandheldImport(*db_);
    const HandheldImport missing = ImportHandheldTraining(*db_, kTrainingBackup, repetitions_);
    EXPECT_EQ(missing.status, Status::Failed);
    EXPECT_EQ(HandheldImportMessage(missing, HandheldFile::Training).rfind("(2) Please click [Palm to ZUV] again.", 0),
              0u);
}

// The largest weights the feedback's box shows whole are taken, in either
// unit, where their result stays within the working loads kept.
TEST_F(HandheldImportTest, TheLargestWeightsTheFeedbackShowsAreTaken)
{
    // Kg row: 999999 x 10 is the largest weight the box shows, and 9999.5 has one decimal. Lb row:
    // 999999 lb x 99.
    setWorkList({"kg(kilogram)", "lb(pound)"});
    setPalmTemp(trainingFields(), {trainingRow(0, kDirectionText, {"999999", "9999.5", " ", "10", "1", " "}),
                                   trainingRow(1, kDirectionText, {"999999", " ", " ", "99", " ", " "})});

    const HandheldImport result = ImportHandheldTraining(*db_, kTrainingBackup, repetitions_);
    ASSERT_EQ(result.status, Status::Imported) << result.reason;
    EXPECT_FLOAT_EQ(workList()[0].s1, 999999);
    EXPECT_FLOAT_EQ(workList()[0].s2, 9999.5f);
    // The tolerance is one unit because these weights come back through EXPECT_FLOAT_EQ-sized
    // precision.
    EXPECT_NEAR(workList()[0].maxW, estimate(999999, 10), 1);
    // 999999 lb lifted 99 times: within the loads kept, in kilograms.
    EXPECT_NEAR(workList()[1].maxW, estimate(999999 * 0.45, 99), 1);
}

// The handheld may keep records after the day's exercises (a longer day
// sent before): each exercise of the day takes its own record, and the
// rest are not read, whatever they hold.
TEST_F(HandheldImportTest, RecordsAfterTheDaysExercisesAreIgnored)
{
    // Two exercises, so only records 1 and 2 are read. Record 3 has another date and unreadable
    // entries, and the last record is short; neither stops the import.
    setWorkList({"kg(kilogram)", "kg(kilogram)"});
    // Five "?" values for twenty fields: a record that is both short and unreadable.
    std::vector<std::string> broken(5, "?");
    setPalmTemp(trainingFields(), {trainingRow(0, kDirectionText, {"60", " ", " ", "10", " ", " "}),
                                   trainingRow(1, kDirectionText, {"40", " ", " ", "12", " ", " "}),
                                   trainingRow(2, "2026/01/01", {"nan", "x", " ", "8,5", " ", " "}), broken});

    const HandheldImport result = ImportHandheldTraining(*db_, kTrainingBackup, repetitions_);
    ASSERT_EQ(result.status, Status::Imported) << result.reason;
    EXPECT_EQ(HandheldImportMessage(result, HandheldFile::Training), "Data has transferred to ZUV.");
    const std::vector<Entered> rows = workList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0].s1, 60);
    EXPECT_EQ(rows[0].r1, 10);
    EXPECT_FLOAT_EQ(rows[1].s1, 40);
    EXPECT_EQ(rows[1].r1, 12);
    EXPECT_FALSE(db_->tableExists(kHandheldImportTable));
}

// Cases: 12.5 rounds to 13 and 12.49 to 12. Blank or empty is 0. A comma is the decimal point. Any
// value below 0 gives nothing, even -0.4 or -0.5, which would round to 0, while "-0" is 0.
// Trailing text, inner spaces, nan and inf give nothing.
TEST(HandheldGrams, RoundsHalfUpReadsBlankAsZeroAndNoNumberOrANegativeOneAsNothing)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12.5", 13},
        {"12.49", 12},
        {" ", 0},
        {"", 0},
        // Below 0 grams is no amount eaten, however it would round.
        {"-3", std::nullopt},
        {"-5", std::nullopt},
        {"-99.6", std::nullopt},
        {"-0.5", std::nullopt},
        {"-0,4", std::nullopt},
        {"-0", 0},
        {"40", 40},
        {" 40 ", 40},
        {"27,5", 28},
        {"12,49", 12},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1 2", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& [text, grams] : cases)
        EXPECT_EQ(HandheldGrams(text), grams) << text;
}

// Reuses the fixture, whose constructor already dated table "18" with the direction day.
class HandheldNutritionImportTest : public HandheldImportTest {
protected:
    // ID and Date, then P, C and F for meals 1 to 8 ("P1in", "C1in", "F1in", ...): 2 + 24 = 26
    // fields.
    static std::vector<std::string> nutritionFields()
    {
        std::vector<std::string> fields{"ID", "Date"};
        for (int m = 1; m <= 8; ++m) {
            for (const char* n : {"P", "C", "F"})
                fields.push_back(n + std::to_string(m) + "in");
        }
        return fields;
    }
    // Meal m has protein m (meal 1 has p1), no carbohydrate, and fat 10m + 0.49. Meal 1 is
    // therefore 12.5, blank, 10.49, which gives 13, 0, 10. Meal 8 is 8, blank, 80.49, which gives
    // 8, 0, 80.
    static std::vector<std::string> nutritionRow(const std::string& date, const std::string& p1 = "12.5")
    {
        std::vector<std::string> row{"1", date};
        for (int m = 1; m <= 8; ++m) {
            row.push_back(m == 1 ? p1 : std::to_string(m)); // P
            row.push_back(" ");                             // C left empty
            row.push_back(std::to_string(10 * m) + ".49");  // F
        }
        return row;
    }
};

TEST_F(HandheldNutritionImportTest, GramsOfEveryMealAreTakenFromTheDaysFile)
{
    setPalmTemp(nutritionFields(), {nutritionRow(kDirectionText)});
    // The grams come back in the result, indexed from meal 0, and are not written to a table.
    const HandheldNutritionImport result = ImportHandheldNutrition(*db_, kNutritionBackup);
    ASSERT_EQ(result.outcome.status, Status::Imported) << result.outcome.reason;
    EXPECT_EQ(result.meals[0].protein, 13);
    EXPECT_EQ(result.meals[0].carbo, 0);
    EXPECT_EQ(result.meals[0].fat, 10);
    EXPECT_EQ(result.meals[7].protein, 8);
    EXPECT_EQ(result.meals[7].fat, 80);
    // As with training, success drops PalmTemp.
    EXPECT_FALSE(db_->tableExists(kHandheldImportTable));
}

TEST_F(HandheldNutritionImportTest, AnotherDayOrAFigureWithoutABoxTakesNothing)
{
    const struct {
        std::vector<std::string> row;
        Status status;
        std::string said;
    } cases[] = {
        {nutritionRow("2026/03/08"), Status::DateDiffers, "2026/03/08"},
        {nutritionRow(kDirectionText, "1000"), Status::Refused,
         "holds \"1000\" as the protein of meal 1 (P1in), which does not fit its box."},
        // An entry that is no number is never taken for the number it
        // starts with, or for nothing eaten.
        {nutritionRow(kDirectionText, "abc"), Status::Refused,
         "holds \"abc\" as the protein of meal 1 (P1in), which ZUV cannot read as grams."},
        {nutritionRow(kDirectionText, " 12abc "), Status::Refused,
         "holds \"12abc\" as the protein of meal 1 (P1in), which ZUV cannot read as grams."},
        // Grams below 0 are no amount: never rounded towards 0 and taken.
        {nutritionRow(kDirectionText, "-5"), Status::Refused,
         "holds \"-5\" as the protein of meal 1 (P1in), which ZUV cannot read as grams."},
        {nutritionRow(kDirectionText, "-99.6"), Status::Refused,
         "holds \"-99.6\" as the protein of meal 1 (P1in), which ZUV cannot read as grams."},
        {nutritionRow(kDirectionText, "-0.5"), Status::Refused,
         "holds \"-0.5\" as the protein of meal 1 (P1in), which ZUV cannot read as grams."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        setPalmTemp(nutritionFields(), {c.row});
        const HandheldNutritionImport result = ImportHandheldNutrition(*db_, kNutritionBackup);
        EXPECT_EQ(result.outcome.status, c.status);
        const std::string message = HandheldImportMessage(result.outcome, HandheldFile::Nutrition);
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
        // A refused entry gets a fixed message: the backup, then what the entry holds, then what
        // the user can do.
        if (c.status == Status::Refused) { // the backup first, then what to do about the entry
            EXPECT_EQ(message, "The HotSync backup " + kNutritionBackup.string() + " " + c.said +
                                   "\r\nNothing was taken from it. Please correct the entry on the handheld and do "
                                   "HotSync again, or enter the results by hand.");
        }
        EXPECT_TRUE(db_->tableExists(kHandheldImportTable));
        // A refusal returns no grams at all: every meal equals a default HandheldMeals.
        EXPECT_EQ(result.meals, HandheldMeals{});
    }
    // Meal 5's carbohydrate: the meal and the field are named.
    std::vector<std::string> letterRow = nutritionRow(kDirectionText);
    // 2 skips ID and Date, 4 * 3 skips meals 1 to 4, and + 1 skips P5in, which lands on C5in. "1O"
    // ends in a letter.
    letterRow[2 + 4 * 3 + 1] = "1O";
    setPalmTemp(nutritionFields(), {letterRow});
    const HandheldNutritionImport letter = ImportHandheldNutrition(*db_, kNutritionBackup);
    EXPECT_EQ(letter.outcome.status, Status::Refused);
    EXPECT_NE(letter.outcome.reason.find(" holds \"1O\" as the carbohydrate of meal 5 (C5in), "), std::string::npos)
        << letter.outcome.reason;
    // A file that lacks a field.
    std::vector<std::string> fields = nutritionFields();
    std::vector<std::string> row = nutritionRow(kDirectionText);
    // Dropping the last field and its value leaves a file without F8in. It is refused, and the
    // reason names the field.
    fields.pop_back();
    row.pop_back();
    setPalmTemp(fields, {row});
    const HandheldNutritionImport lacking = ImportHandheldNutrition(*db_, kNutritionBackup);
    EXPECT_EQ(lacking.outcome.status, Status::Refused);
    EXPECT_NE(lacking.outcome.reason.find("F8in"), std::string::npos);
}

// A record that ends early (a file cut short on its way from the handheld)
// leaves its last fields without a value. A missing entry is not an empty
// one: the file is refused, naming the backup and the first field left
// without a value (or a value before it, as the values stand in order),
// and no box is filled with 0 for it.
TEST_F(HandheldNutritionImportTest, ARecordCutShortIsRefusedNamingWhatItLacks)
{
    // Keeps the first held values of a row, as a file cut off during transfer would.
    const auto cutAfter = [](const std::vector<std::string>& row, std::size_t held) {
        return std::vector<std::string>(row.begin(), row.begin() + std::ptrdiff_t(held));
    };
    // 26 values, one per field of nutritionFields.
    const std::vector<std::string> whole = nutritionRow(kDirectionText);
    std::vector<std::string> withNote = nutritionFields();
    withNote.push_back("Note");
    // Worked counts. 7 values hold ID, Date, meal 1 and P2in and C2in, so F2in and the 18 after it
    // are missing (26 - 7 = 19). 25 values miss only F8in. 1 value misses Date and the 24 after
    // it. 26 values for 27 fields miss Note.
    const struct {
        std::vector<std::string> fields;
        std::vector<std::string> row;
        std::string said;
    } cases[] = {
        // Up to C2in: meal 2's fat and all after it are missing.
        {nutritionFields(), cutAfter(whole, 2 + 3 + 2),
         "holds 7 values for its 26 fields, so it lacks the fat of meal 2 (F2in) and the 18 fields after it, or "
         "values before them."},
        // A cut inside the last meal.
        {nutritionFields(), cutAfter(whole, whole.size() - 1),
         "holds 25 values for its 26 fields, so it lacks the fat of meal 8 (F8in), or a value before it."},
        // Cut before the date: told as a cut file, not as a file of no date.
        {nutritionFields(), cutAfter(whole, 1),
         "holds 1 value for its 26 fields, so it lacks its Date and the 24 fields after it, or values before "
         "them."},
        // Every field read is there, but not the whole record.
        {withNote, whole, "holds 26 values for its 27 fields, so it lacks its field Note, or a value before it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        setPalmTemp(c.fields, {c.row});
        const HandheldNutritionImport result = ImportHandheldNutrition(*db_, kNutritionBackup);
        EXPECT_EQ(result.outcome.status, Status::Refused);
        const std::string message = HandheldImportMessage(result.outcome, HandheldFile::Nutrition);
        // A cut file has nothing to correct on the handheld, so the message asks only for another
        // HotSync or hand entry.
        EXPECT_EQ(message, "The HotSync backup " + kNutritionBackup.string() +
                               " is cut short or damaged: its record 1 " + c.said +
                               "\r\nNothing was taken from it. Please do HotSync again, or enter the results by "
                               "hand.");
        EXPECT_EQ(result.meals, HandheldMeals{});
        // The table stays after a refusal, as in the training cases.
        EXPECT_TRUE(db_->tableExists(kHandheldImportTable));
    }
}

} // namespace
} // namespace zuv::sheets
