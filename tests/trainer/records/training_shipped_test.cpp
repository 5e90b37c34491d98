// Tests of the training arithmetic over the shipped database: the
// repetition table meets the rules the estimate and the repetition search
// rely on and ends in the worked tail, the set-method row holds the default
// parameters, and the muscle-hit table's seed row takes no hits.
#include "group_fields.h"
#include "repetition_tables.h"
#include "training_tables.h"

#include "platform/db/database.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

namespace zuv::training {
namespace {

// Each test gets its own fixture, so folder and db are built anew per test; db is declared after
// folder because members start in declaration order and db opens the file that folder provides.
class TrainingTablesAsShipped : public testing::Test {
protected:
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
};

TEST_F(TrainingTablesAsShipped, RepetitionTableMeetsItsRules)
{
    // Table "14" is read through readRepetitionTable, so any row that breaks the reader's rules
    // would throw here before the checks below run.
    db::Recordset rs = db.openRecordset("14");
    const RepetitionTable table = readRepetitionTable(rs);
    ASSERT_GE(table.size(), 101u);
    // Row by row, the share never falls and the repetition count never rises.
    for (std::size_t i = 1; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(table[i].wRatio, table[i - 1].wRatio);
        EXPECT_LE(table[i].r, table[i - 1].r);
    }
    // Every share from 0.00 to 1.00 in hundredths, for example 37 read as 0.37f, must find a
    // repetition row.
    for (int hundredths = 0; hundredths <= 100; ++hundredths)
        EXPECT_TRUE(findRepsForLoad(table, static_cast<float>(hundredths / 100.0))) << hundredths;
    // An estimate must exist for a load of 50 lifted any number of times from 1 to 99.
    for (int reps = 1; reps <= 99; ++reps)
        EXPECT_TRUE(estimateOneRepMax(table, 50, reps)) << reps;

    const RepetitionTable tail = test::exampleTail();
    // shippedTail points at the last tail.size() rows of the shipped table, which are compared row
    // by row with the example tail.
    const auto shippedTail = table.end() - static_cast<std::ptrdiff_t>(tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        EXPECT_EQ(shippedTail[static_cast<std::ptrdiff_t>(i)].r, tail[i].r);
        EXPECT_EQ(shippedTail[static_cast<std::ptrdiff_t>(i)].wRatio, tail[i].wRatio);
    }
    // Worked case: 90 lifted 3 times must estimate 90 / 0.93, about 96.77, to within 1e-9.
    EXPECT_NEAR(*estimateOneRepMax(table, 90, 3), 90 / 0.93, 1e-9);
}

TEST_F(TrainingTablesAsShipped, SetMethodRowHoldsTheDefaults)
{
    db::Recordset rs = db.openRecordset("md");
    const SetMethodParameters shipped = readSetMethods(rs);
    // A default-constructed SetMethodParameters supplies the expected values, so each shipped
    // field is compared with it one by one.
    const SetMethodParameters defaults;
    EXPECT_EQ(shipped.stWt, defaults.stWt);
    EXPECT_EQ(shipped.stRest, defaults.stRest);
    EXPECT_EQ(shipped.pyWt1, defaults.pyWt1);
    EXPECT_EQ(shipped.pyWt2, defaults.pyWt2);
    EXPECT_EQ(shipped.pyWt3, defaults.pyWt3);
    EXPECT_EQ(shipped.pyRest1, defaults.pyRest1);
    EXPECT_EQ(shipped.rpWt, defaults.rpWt);
    EXPECT_EQ(shipped.rpRest, defaults.rpRest);
    EXPECT_EQ(shipped.dropWt1, defaults.dropWt1);
    EXPECT_EQ(shipped.dropWt2, defaults.dropWt2);
    EXPECT_EQ(shipped.dropWt3, defaults.dropWt3);
    EXPECT_EQ(shipped.dropRest, defaults.dropRest);
}

TEST_F(TrainingTablesAsShipped, SeedRowOfTheMuscleHitsTakesNoHits)
{
    // Every muscle-part column defaults to 4, so the single row "Everything" added below loads
    // each part at 4.
    std::string parts = "CREATE TABLE \"exercise\" (\"Tname\" TEXT";
    for (int part = 1; part <= kMusclePartCount; ++part)
        parts += ", \"m" + std::to_string(part) + "\" SMALLINT DEFAULT 4";
    db.execute(parts + ")");
    db::Recordset exercise = db.openRecordset("exercise");
    exercise.addNew();
    exercise.setField("Tname", basic::Variant("Everything"));
    exercise.update();
    exercise.moveFirst();

    // As shipped, table "25" holds exactly one row, and a tally over it alone leaves every group
    // at -1.
    db::Recordset hits = db.openRecordset("25");
    ASSERT_EQ(hits.recordCount(), 1);
    tallyMuscleLoad(exercise, hits);
    for (const std::string_view group : groupFields())
        EXPECT_EQ(hits.field(group).toDouble(), -1) << group;

    // Once a dated row is appended, the tally writes into it; moveLast reaches that row, and every
    // group must read 4.
    hits.addNew();
    hits.setField("Date", basic::Variant(basic::DateSerial(2026, 3, 5)));
    hits.update();
    tallyMuscleLoad(exercise, hits);
    hits.moveLast();
    for (const std::string_view group : groupFields())
        EXPECT_EQ(hits.field(group).toDouble(), 4) << group;
}

} // namespace
} // namespace zuv::training
