// Reading the handheld's results from "PalmTemp" into a working copy: what
// is taken, and that a file of another day, a short file or a bad entry
// takes nothing and keeps the day going.
#include "trainer/sheets/handheld_import.h"

#include "platform/db/database.h"
#include "tests/support/installation_folder.h"
#include "trainer/records/training_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zuv::sheets {
namespace {

using basic::DateSerial;
using Status = HandheldImport::Status;

const basic::Date kDirectionDay = DateSerial(2026, 3, 9);
const std::string kDirectionText = "2026/03/09";

class HandheldImportTest : public ::testing::Test {
protected:
    HandheldImportTest()
    {
        std::filesystem::copy_file(folder_.file("temp.mdb"), folder_.file("123.mdb"));
        db_.emplace(db::Database::open(folder_.file("123.mdb")));
        db::Recordset log = db_->openRecordset("16");
        log.addNew();
        log.setField("Date", kDirectionDay);
        log.update();
        db::Recordset nutrition = db_->openRecordset("18");
        nutrition.addNew();
        nutrition.setField("Date", kDirectionDay);
        nutrition.update();
        db::Recordset reps = db_->openRecordset("14");
        repetitions_ = training::readRepetitionTable(reps);
    }

    // The work list: one row per unit ("kg(kilogram)" or "lb(pound)").
    void setWorkList(const std::vector<std::string>& units)
    {
        db::Recordset list = db_->openRecordset("11");
        while (list.recordCount() > 0) {
            list.moveFirst();
            list.deleteCurrent();
            list.requery();
        }
        for (const std::string& unit : units) {
            list.addNew();
            list.setField("Tname", "Squat");
            list.setField("MeasureW", unit);
            list.update();
        }
    }

    // "PalmTemp" as the component makes it: text fields, one row per record.
    void setPalmTemp(const std::vector<std::string>& fields, const std::vector<std::vector<std::string>>& rows)
    {
        DropHandheldImport(*db_);
        std::vector<db::FieldDef> defs;
        for (const std::string& f : fields)
            defs.push_back({f, db::FieldType::Text});
        db_->createTable(kHandheldImportTable, defs);
        db::Recordset t = db_->openRecordset(kHandheldImportTable);
        for (const auto& row : rows) {
            t.addNew();
            for (std::size_t k = 0; k < row.size(); ++k)
                t.setField(fields[k], row[k]);
            t.update();
        }
    }
    // A training row: date, then Sin1..3 and Rin1..3.
    static std::vector<std::string> trainingFields()
    {
        return {"ID", "TName", "Sin1", "Sin2", "Sin3", "Rin1", "Rin2", "Rin3", "Date"};
    }
    static std::vector<std::string> trainingRow(const std::string& date, std::array<std::string, 6> entries)
    {
        return {"1", "Squat", entries[0], entries[1], entries[2], entries[3], entries[4], entries[5], date};
    }

    struct Entered {
        double s1, s2, s3;
        int r1, r2, r3;
        double maxW;
    };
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
    double estimate(double kg, int reps) const { return *training::estimateOneRepMax(repetitions_, kg, reps); }

    test::InstallationFolder folder_;
    std::optional<db::Database> db_;
    training::RepetitionTable repetitions_;
};

TEST_F(HandheldImportTest, TrainingResultsFillTheWorkListAndRemoveTheTable)
{
    setWorkList({"kg(kilogram)", "lb(pound)", "kg(kilogram)"});
    setPalmTemp(trainingFields(), {trainingRow(kDirectionText, {" 60 ", "62.5", " ", "10", "8", " "}),
                                   trainingRow("any other text", {"100", " ", " ", "10", " ", " "}),
                                   trainingRow(kDirectionText, {" ", " ", " ", " ", " ", " "}),
                                   trainingRow(kDirectionText, {"1", "1", "1", "1", "1", "1"})}); // beyond "11"

    const HandheldImport result = ImportHandheldTraining(*db_, repetitions_);
    ASSERT_EQ(result.status, Status::Imported) << result.reason;
    const std::vector<Entered> rows = workList();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0].s1, 60);
    EXPECT_FLOAT_EQ(rows[0].s2, 62.5);
    EXPECT_EQ(rows[0].s3, 0);
    EXPECT_EQ(rows[0].r3, 0);
    EXPECT_NEAR(rows[0].maxW, std::max(estimate(60, 10), estimate(62.5, 8)), 1e-3);
    // 100 lb lifted ten times counts as 45 kg lifted ten times.
    EXPECT_NEAR(rows[1].maxW, estimate(45, 10), 1e-3);
    EXPECT_EQ(rows[2].maxW, 0); // nothing entered: no estimate
    EXPECT_FALSE(db_->tableExists(kHandheldImportTable));
}

TEST_F(HandheldImportTest, FloorlyResultsAreTakenAsTheyStandAndSayDataTransferred)
{
    setWorkList({"lb(pound)"});
    setPalmTemp(trainingFields(), {trainingRow(kDirectionText, {"100", " ", " ", "10", " ", " "})});

    const HandheldImport result = ImportHandheldTraining(*db_, repetitions_, training::TrainingPlace::Floorly);
    ASSERT_EQ(result.status, Status::Imported) << result.reason;
    EXPECT_NEAR(workList()[0].maxW, estimate(100, 10), 1e-3) << "no pound conversion";
    EXPECT_EQ(HandheldImportMessage(result, HandheldFile::Training, training::TrainingPlace::Floorly),
              "Data transferred.");
    EXPECT_EQ(HandheldImportMessage(result, HandheldFile::Training), "Data has transferred to ZUV.");
}

TEST_F(HandheldImportTest, NothingIsTakenFromAFileThatDoesNotFitTheDay)
{
    setWorkList({"kg(kilogram)", "kg(kilogram)"});
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        Status status;
    };
    const Case cases[] = {
        {"no row", {}, Status::NoRows},
        {"another day",
         {trainingRow("2026/03/02", {"60", "", "", "10", "", ""}), trainingRow(kDirectionText, {})},
         Status::DateDiffers},
        {"fewer rows than the day", {trainingRow(kDirectionText, {"60", " ", " ", "10", " ", " "})}, Status::Failed},
        {"not a number",
         {trainingRow(kDirectionText, {"60", " ", " ", "10", " ", " "}),
          trainingRow(kDirectionText, {"sixty", " ", " ", "10", " ", " "})},
         Status::Failed},
        {"too many repetitions",
         {trainingRow(kDirectionText, {"60", " ", " ", "10", " ", " "}),
          trainingRow(kDirectionText, {"60", " ", " ", "99999", " ", " "})},
         Status::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPalmTemp(trainingFields(), c.rows);
        const HandheldImport result = ImportHandheldTraining(*db_, repetitions_);
        EXPECT_EQ(result.status, c.status);
        // The first row is never half taken, and the file stays for another try.
        EXPECT_EQ(workList()[0].s1, 0);
        EXPECT_EQ(workList()[0].maxW, 0);
        EXPECT_TRUE(db_->tableExists(kHandheldImportTable));
    }
    setPalmTemp(trainingFields(), {trainingRow("2026/03/02", {}), trainingRow(kDirectionText, {})});
    const HandheldImport stale = ImportHandheldTraining(*db_, repetitions_);
    EXPECT_EQ(stale.foundDate, "2026/03/02");
    EXPECT_EQ(stale.expectedDate, kDirectionText);
    const std::string message = HandheldImportMessage(stale, HandheldFile::Training);
    EXPECT_NE(message.find("2026/03/02"), std::string::npos) << message;
    EXPECT_NE(message.find(kDirectionText), std::string::npos) << message;

    DropHandheldImport(*db_);
    EXPECT_EQ(ImportHandheldTraining(*db_, repetitions_).status, Status::Failed);
}

TEST(HandheldGrams, RoundsHalfUpAndReadsBlankAsZero)
{
    const std::pair<const char*, long> cases[] = {{"12.5", 13}, {"12.49", 12}, {" ", 0},
                                                  {"-3", -2},   {"abc", 0},    {"40", 40}};
    for (const auto& [text, grams] : cases)
        EXPECT_EQ(HandheldGrams(text), grams) << text;
}

class HandheldNutritionImportTest : public HandheldImportTest {
protected:
    static std::vector<std::string> nutritionFields()
    {
        std::vector<std::string> fields{"ID", "Date"};
        for (int m = 1; m <= 8; ++m) {
            for (const char* n : {"P", "C", "F"})
                fields.push_back(n + std::to_string(m) + "in");
        }
        return fields;
    }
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
    const HandheldNutritionImport result = ImportHandheldNutrition(*db_);
    ASSERT_EQ(result.outcome.status, Status::Imported) << result.outcome.reason;
    EXPECT_EQ(result.meals[0].protein, 13);
    EXPECT_EQ(result.meals[0].carbo, 0);
    EXPECT_EQ(result.meals[0].fat, 10);
    EXPECT_EQ(result.meals[7].protein, 8);
    EXPECT_EQ(result.meals[7].fat, 80);
    EXPECT_FALSE(db_->tableExists(kHandheldImportTable));
}

TEST_F(HandheldNutritionImportTest, AnotherDayOrAFigureWithoutABoxTakesNothing)
{
    const std::pair<std::vector<std::string>, Status> cases[] = {
        {nutritionRow("2026/03/08"), Status::DateDiffers},
        {nutritionRow(kDirectionText, "1000"), Status::Failed},
    };
    for (const auto& [row, status] : cases) {
        setPalmTemp(nutritionFields(), {row});
        EXPECT_EQ(ImportHandheldNutrition(*db_).outcome.status, status);
        EXPECT_TRUE(db_->tableExists(kHandheldImportTable));
    }
    // A file that lacks a field.
    std::vector<std::string> fields = nutritionFields();
    std::vector<std::string> row = nutritionRow(kDirectionText);
    fields.pop_back();
    row.pop_back();
    setPalmTemp(fields, {row});
    const HandheldNutritionImport lacking = ImportHandheldNutrition(*db_);
    EXPECT_EQ(lacking.outcome.status, Status::Failed);
    EXPECT_NE(lacking.outcome.reason.find("F8in"), std::string::npos);
}

} // namespace
} // namespace zuv::sheets
