// The catalogue editor's rules: the weight step in the exercise's unit and
// back, the entries that may be stored, the closing pass over the set
// methods, and the rows it reads and writes (never the "End" row, never a
// name; a missing "End" row is put back).
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/installation_folder.h"
#include "trainer/setup/catalogue_editor.h"

#include <gtest/gtest.h>

namespace zuv::setup {
namespace {

TEST(CatalogueEditor, StepShownInTheExercisesUnit)
{
    EXPECT_EQ(StepText(true, 0.45), "1");
    EXPECT_EQ(StepText(true, 1), "2.22");
    EXPECT_EQ(StepText(false, 0.45), ".45");
    EXPECT_EQ(StepText(false, 2.5), "2.5");
    EXPECT_EQ(StepText(true, 0.0045), ".01");   // .01 lb typed
    EXPECT_EQ(StepText(true, 0.0004), ".0008"); // .001 lb typed: more than 0
    EXPECT_EQ(StepText(true, 0.0001), ".0002");
    // A change of unit writes the whole quotient, not two decimals. StepInKilograms cuts its
    // product to four decimals, so 2.22222222222222 × 0.45 ≈ 0.99999999 comes back as 0.9999, not
    // 1.
    EXPECT_EQ(StepTextAfterUnitChange(true, 1), "2.22222222222222");
    EXPECT_DOUBLE_EQ(StepInKilograms(true, 2.22222222222222), 0.9999);
    EXPECT_DOUBLE_EQ(StepInKilograms(true, 2.5), 1.125);
    EXPECT_DOUBLE_EQ(StepInKilograms(false, 2.5), 2.5);
    EXPECT_EQ(StepTextAfterUnitChange(false, 1), ".45");
}

// What is typed is stored only where the editor shows it again as typed.
TEST(CatalogueEditor, TypedStepAboveZeroAndANumberFor1RM)
{
    struct Case {
        bool pounds;
        const char* step;
        EntryProblem expected;
    };
    // A step must be a number above zero in plain decimal form, so the exponent text a unit change
    // can leave is refused. Kilograms go down to .0001, pounds only to .01.
    const Case steps[] = {
        {false, "1", EntryProblem::None},
        {false, ".5", EntryProblem::None},
        {true, "2.5", EntryProblem::None},
        {false, ".0001", EntryProblem::None},
        {true, ".01", EntryProblem::None},
        {false, "0", EntryProblem::Step},
        {false, "", EntryProblem::Step},
        {false, "-1", EntryProblem::Step},
        {false, "4.5E-05", EntryProblem::Step}, // written by a change of unit
        {true, "0", EntryProblem::Step},
        {true, ".001", EntryProblem::PoundStepBelowAHundredth}, // would show as 0 lb
        {true, ".009", EntryProblem::PoundStepBelowAHundredth},
        {true, ".0001", EntryProblem::PoundStepBelowAHundredth},
    };
    for (const Case& c : steps)
        EXPECT_EQ(CheckTypedStep(c.pounds, c.step), c.expected) << c.step << (c.pounds ? " lb" : " kg");

    // A maximum may be zero but not empty, signed or misspelt. Positive values under .0001 get
    // their own problem.
    const std::pair<const char*, EntryProblem> maxima[] = {
        {"80", EntryProblem::None},
        {"80.25", EntryProblem::None},
        {"0", EntryProblem::None},
        {".0001", EntryProblem::None},
        {"9999999", EntryProblem::None},
        {"", EntryProblem::Maximum},
        {"8o", EntryProblem::Maximum},
        {"-5", EntryProblem::Maximum},
        {".00001", EntryProblem::MaximumInExponentForm}, // would show as 1E-05
        {".000099", EntryProblem::MaximumInExponentForm},
    };
    for (const auto& [typed, expected] : maxima)
        EXPECT_EQ(CheckTypedMaximum(typed), expected) << typed;
}

// Pyramid is preferred to Straight, and Straight to the later flags. With no flag set the result
// is empty.
TEST(CatalogueEditor, FirstAllowedMethodPyramidBeforeStraight)
{
    EXPECT_EQ(FirstAllowedSetMethod({true, true, false, false}), "Pyramid");
    EXPECT_EQ(FirstAllowedSetMethod({true, false, true, true}), "Straight");
    EXPECT_EQ(FirstAllowedSetMethod({false, false, false, true}), "Drop");
    EXPECT_FALSE(FirstAllowedSetMethod({false, false, false, false}));
}

// Each test starts from three exercises, one in pounds and one with no set method allowed, plus
// the "End" row at ID 160 with its other fields NULL.
class CatalogueRows : public ::testing::Test {
protected:
    CatalogueRows()
    {
        db_.execute(R"(DELETE FROM "15";
            INSERT INTO "15" ("ID", "Tname", "Can", "WMeasure", "MiniWmeasure", "MaxW", "StSet", "PySet", "RPSet",
                              "DropSet", "Tmethod") VALUES
              (1, 'Bench', 1, 'kg(kilogram)', 1, 80, 1, 1, 0, 0, 'Drop'),
              (2, 'Curl', 3, 'lb(pound)', 0.45, 20, 0, 0, 0, 1, 'Straight'),
              (3, '(FL)Push-up', 1, 'kg(kilogram)', 1, 10, 0, 0, 0, 0, '30'),
              (160, 'End', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);)");
    }
    // Declared before db_ because members initialise in declaration order, so the folder exists
    // when db_ opens temp.mdb inside it.
    zuv::test::InstallationFolder folder_;
    db::Database db_ = db::Database::open(folder_.file("temp.mdb"));
};

TEST_F(CatalogueRows, EndRowIsNeitherReadNorChanged)
{
    auto exercises = ReadEditableExercises(db_);
    ASSERT_EQ(exercises.size(), 3u);
    EXPECT_EQ(exercises[1].name, "Curl");
    EXPECT_TRUE(exercises[1].inPounds());
    EXPECT_TRUE(exercises[2].floorly());
    // 1.125 kg is the 2.5 lb step from StepInKilograms. The new sets take Curl from Drop only to
    // Straight and Drop.
    exercises[1].step = 1.125;
    exercises[1].sets = {true, false, false, true};
    StoreEditedExercise(db_, exercises[1]);
    // Closing gives each row its first allowed method. Bench gets Pyramid in place of Drop, Curl
    // gets Straight through the edit, and Push-up, with nothing allowed, keeps "30".
    CloseCatalogue(db_);

    db::Recordset rows = db_.openRecordset("15");
    ASSERT_EQ(rows.recordCount(), 4);
    const char* methods[] = {"Pyramid", "Straight", "30"};
    for (const char* method : methods) {
        EXPECT_EQ(rows.field("Tmethod").toString(), method);
        rows.moveNext();
    }
    EXPECT_EQ(rows.field("Tname").toString(), "End");
    EXPECT_TRUE(rows.field("Tmethod").isNull());
    // The step is stored in kilograms even for a pound exercise, and the name stays as read.
    rows.findFirst("ID = 2");
    EXPECT_DOUBLE_EQ(rows.field("MiniWmeasure").toDouble(), 1.125);
    EXPECT_EQ(rows.field("Tname").toString(), "Curl");
}

// The second pass finds the restored row and adds none, so the count stays at four.
TEST_F(CatalogueRows, ClosingPutsBackAMissingSentinelOnce)
{
    db_.execute(R"(DELETE FROM "15" WHERE "ID" = 160)");
    for (int closing = 0; closing < 2; ++closing) {
        CloseCatalogue(db_);
        db::Recordset rows = db_.openRecordset("15");
        ASSERT_EQ(rows.recordCount(), 4);
        rows.moveLast();
        EXPECT_EQ(rows.field("Tname").toString(), "End");
        EXPECT_EQ(rows.field("ID").toDouble(), 160);
        EXPECT_TRUE(rows.field("Tmethod").isNull());
    }
}

// Deleting ID 1 moves Curl up to the first row. Storing the copy read as second must then throw
// std::runtime_error instead of writing into another row.
TEST_F(CatalogueRows, AnExerciseNoLongerInItsPlaceIsNotOverwritten)
{
    auto exercises = ReadEditableExercises(db_);
    db_.execute(R"(DELETE FROM "15" WHERE "ID" = 1)");
    EXPECT_THROW(StoreEditedExercise(db_, exercises[1]), std::runtime_error);
}

} // namespace
} // namespace zuv::setup
