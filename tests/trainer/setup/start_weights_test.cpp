// The start weights: the estimate from a 10RM in either unit (single
// precision base, cut to two decimals, at least the weight step), Floorly
// exercises, and the catalogue rows written on a shipped database, with a
// repetition table that has no usable 10RM ratio, or a count, share or
// factor no row can hold, refused before anything changes.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/damaged_file.h"
#include "tests/support/installation_folder.h"
#include "trainer/setup/start_weights.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>

namespace zuv::setup {
namespace {

struct EstimateCase {
    const char* box;
    bool pounds;
    double wtimes;
    double expected;
};

TEST(StartWeights, EstimateFromTenRepetitionMaximum)
{
    const EstimateCase cases[] = {
        {"60", false, 1.0, 80},     // 60 / .75
        {"135", true, 1.0, 81},     // 60.75 kg
        {"999", true, 1.0, 599.39}, // single-precision base 449.549987...
        {"80", false, 0.8, 85.33},  // cut, not rounded
        {"", false, 1.0, 1},        // empty box: the weight step
        {"0", true, 1.0, 0.45},     // pounds: the step of one pound
        {"12abc", false, 1.0, 16},  // the number the text starts with
    };
    for (const EstimateCase& c : cases) {
        const double step = c.pounds ? 0.45 : 1.0;
        const basic::Variant w = StartMaxWeight(StartBase(c.box, c.pounds), c.wtimes, 75, step);
        EXPECT_DOUBLE_EQ(w.toDouble(), c.expected) << c.box;
    }
    EXPECT_FLOAT_EQ(StartBase("999", true), 449.54998779296875f);
}

TEST(StartWeights, MissingFactorGetsNoValue)
{
    EXPECT_TRUE(StartMaxWeight(100, std::nullopt, 75, 1).isNull());
}

class StartWeightsOnCatalogue : public ::testing::Test {
protected:
    StartWeightsOnCatalogue() : db_(db::Database::open(folder_.file("temp.mdb")))
    {
        db_.execute(R"(DELETE FROM "15";
            INSERT INTO "15" ("ID", "Tname", "Category", "WMeasure", "MiniWmeasure", "Wtimes", "MaxW") VALUES
              (1, 'Bench Press(standard)', 'Upbody', 'kg(kilogram)', 1, 1.0, 10),
              (2, 'Squat', 'Lowbody', 'kg(kilogram)', 1, 0.8, 10),
              (3, '(FL)Push-up', 'Upbody', 'kg(kilogram)', 1, 1.0, 3),
              (4, 'Odd one', 'upbody', 'kg(kilogram)', 1, NULL, 10),
              (160, 'End', NULL, NULL, NULL, 0, NULL);
            DELETE FROM "14";
            INSERT INTO "14" VALUES (12, 70), (10, 75), (8, 80);)");
    }

    basic::Variant field(int row, const char* name)
    {
        db::Recordset rows = db_.openRecordset("15");
        for (int i = 0; i < row; ++i)
            rows.moveNext();
        return rows.field(name);
    }

    zuv::test::InstallationFolder folder_;
    db::Database db_;
};

TEST_F(StartWeightsOnCatalogue, EveryRowGetsUnitStepAndWeight)
{
    WriteStartWeights(db_, "135", "80", true);
    EXPECT_DOUBLE_EQ(field(0, "MaxW").toDouble(), 81);
    // The squat 80 lb is 36 kg: 36 * .8 / .75 = 38.4.
    EXPECT_DOUBLE_EQ(field(1, "MaxW").toDouble(), 38.4);
    EXPECT_DOUBLE_EQ(field(2, "MaxW").toDouble(), 10);
    // "upbody" is not "Upbody"; without a factor the weight has no value.
    EXPECT_TRUE(field(3, "MaxW").isNull());
    // The "End" row is written like any row.
    EXPECT_DOUBLE_EQ(field(4, "MaxW").toDouble(), 0.45);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(field(row, "WMeasure").toString(), "lb(pound)");
        EXPECT_DOUBLE_EQ(field(row, "MiniWmeasure").toDouble(), 0.45);
    }
}

struct UnusableStartValue {
    const char* name;
    const char* change; // SQL on the test catalogue and repetition table
    const char* table;  // the table and field a damaged value's message names; "" for none
    const char* field;
};

void PrintTo(const UnusableStartValue& c, std::ostream* os)
{
    *os << c.name;
}

class UnusableStartValues : public StartWeightsOnCatalogue, public ::testing::WithParamInterface<UnusableStartValue> {};

// Nothing is written, and a damaged value is named by its table and field
// in the same words as every other reader of the field uses.
TEST_P(UnusableStartValues, WriteNothingAndNameTheField)
{
    const UnusableStartValue& c = GetParam();
    db_.execute(c.change);
    try {
        WriteStartWeights(db_, "60", "80", false);
        ADD_FAILURE() << "written";
    } catch (const std::runtime_error& e) {
        if (*c.field != '\0') {
            EXPECT_TRUE(zuv::test::Names(e.what(), c.table)) << e.what();
            EXPECT_TRUE(zuv::test::Names(e.what(), c.field)) << e.what();
        }
    }
    EXPECT_DOUBLE_EQ(field(0, "MaxW").toDouble(), 10);
    EXPECT_EQ(field(3, "WMeasure").toString(), "kg(kilogram)");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableStartValues,
    ::testing::Values(
        UnusableStartValue{"NoTenRepetitionRow", R"(DELETE FROM "14"; INSERT INTO "14" VALUES (12, 70), (8, 80);)", "",
                           ""},
        UnusableStartValue{"TenRepetitionShareZero", R"(DELETE FROM "14"; INSERT INTO "14" VALUES (10, 0);)", "14",
                           "WRatio"},
        UnusableStartValue{"TenRepetitionShareMissing", R"(UPDATE "14" SET "WRatio" = NULL WHERE "R" = 10)", "14",
                           "WRatio"},
        UnusableStartValue{"TenRepetitionShareBelowNothing", R"(UPDATE "14" SET "WRatio" = -5 WHERE "R" = 10)", "14",
                           "WRatio"},
        UnusableStartValue{"RepetitionsBelowOne", R"(UPDATE "14" SET "R" = -5 WHERE "R" = 8)", "14", "R"},
        UnusableStartValue{"RepetitionsMissing", R"(UPDATE "14" SET "R" = NULL WHERE "R" = 8)", "14", "R"},
        UnusableStartValue{"RepetitionsAFraction", R"(UPDATE "14" SET "R" = 9.5 WHERE "R" = 8)", "14", "R"},
        UnusableStartValue{"FactorBelowNothing", R"(UPDATE "15" SET "Wtimes" = -5 WHERE "ID" = 2)", "15", "Wtimes"},
        UnusableStartValue{"FactorBeyondAny", R"(UPDATE "15" SET "Wtimes" = 1e308 WHERE "ID" = 2)", "15", "Wtimes"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::setup
