// Cells of the direction log and training history, and the daily-row rules
// the writers of the direction and feedback tables share.
#include "platform/db/database.h"
#include "tests/support/installation_folder.h"
#include "trainer/frame/direction_tables.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zuv;
using namespace zuv::trainer;

namespace {

// One cell value: the number and method written, and the exact text expected in a direction-log
// cell and in a training-history cell.
struct CellCase {
    float number;
    const char* method;
    const char* direction;
    const char* history;
};

// Names each case by its direction text in test output.
void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.direction;
}

class CellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTest, WritesAndReadsBack)
{
    const CellCase& c = GetParam();
    EXPECT_EQ(DirectionCell(c.number, c.method), c.direction);
    EXPECT_EQ(HistoryCell(c.number, c.method), c.history);
    // The direction text must read back to the number and method it was made from.
    EXPECT_FLOAT_EQ(static_cast<float>(CellNumber(c.direction)), c.number);
    EXPECT_EQ(CellSetMethod(c.direction), c.method);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, CellTest,
    ::testing::Values(CellCase{62.5f, "Straight", " 62.5/Straight", " 62.5/Straight"},
                      CellCase{0.5f, "30", " .5/30", " .5/30"},
                      CellCase{100.0f, "Pyramid", " 100/Pyramid", " 100/Pyramid"},
                      CellCase{0.0f, "Drop", " 0/Drop", "0"}, CellCase{-2.25f, "Drop", "-2.25/Drop", "-2.25/Drop"},
                      CellCase{0.45f, "Drop", " .45/Drop", " .45/Drop"}, CellCase{13.0f, "30", " 13/30", " 13/30"},
                      // A float keeps seven significant digits.
                      CellCase{60.3f, "Straight", " 60.3/Straight", " 60.3/Straight"},
                      CellCase{123.456789f, "RestAndPose", " 123.4568/RestAndPose", " 123.4568/RestAndPose"}));

TEST(CellNumber, ReadsTheTextBeforeTheFirstSlash)
{
    // Spaces are skipped, so " 1 2.5 " reads as 12.5, and text that is not a number, such as
    // "End", reads as 0.
    EXPECT_DOUBLE_EQ(CellNumber(" 1 2.5 /Straight/x"), 12.5);
    EXPECT_DOUBLE_EQ(CellNumber("0"), 0);
    EXPECT_DOUBLE_EQ(CellNumber("End"), 0);
    EXPECT_DOUBLE_EQ(CellNumber(""), 0);
    // A cell with no slash has no method.
    EXPECT_EQ(CellSetMethod("0"), "");
}

class DailyRowsTest : public ::testing::Test {
protected:
    // Each call opens the same temp.mdb of this test's own installation folder.
    db::Database db() { return db::Database::open(folder.file("temp.mdb")); }
    test::InstallationFolder folder;
};

TEST_F(DailyRowsTest, EditDayRowAppendsOnceForADate)
{
    db::Database d = db();
    db::Recordset rs = d.openRecordset("18");
    const basic::Date day = basic::DateSerial(2026, 3, 10);
    ASSERT_EQ(LastRowDate(rs), std::nullopt);

    EditDayRow(rs, day);
    rs.setField("Mtime", int16_t(4));
    rs.update();
    EditDayRow(rs, day); // the same date again reuses the row
    rs.setField("Tcal", 2400.0);
    rs.update();
    EditDayRow(rs, day + 1);
    rs.update();

    // Three edits over two dates leave two rows, and the first row holds both Mtime and Tcal, so
    // the second edit changed it in place.
    ASSERT_EQ(rs.recordCount(), 2);
    rs.moveFirst();
    EXPECT_EQ(rs.field("Date").toDate(), day);
    EXPECT_EQ(rs.field("Mtime").toDouble(), 4);
    EXPECT_EQ(rs.field("Tcal").toDouble(), 2400);
    EXPECT_EQ(LastRowDate(rs), day + 1);
    // After the edits, the feedback date is the date of the last row of table "18".
    EXPECT_EQ(NutritionFeedbackDate(d), day + 1);
}

TEST_F(DailyRowsTest, DeleteAllRowsEmptiesTheWorkList)
{
    db::Database d = db();
    db::Recordset rs = d.openRecordset("11");
    for (const char* name : {"Squat", "Deadlift"}) {
        rs.addNew();
        rs.setField("Tname", name);
        rs.update();
    }
    EXPECT_FALSE(IsNoTrainingDay(d));
    DeleteAllRows(rs);
    EXPECT_EQ(d.openRecordset("11").recordCount(), 0);
    // Only a "NoTrain" row marks a day without training; neither other names nor an emptied table
    // do.
    EXPECT_FALSE(IsNoTrainingDay(d)) << "an empty list is no marker";
    rs.addNew();
    rs.setField("Tname", "NoTrain");
    rs.update();
    EXPECT_TRUE(IsNoTrainingDay(d));
}

} // namespace
