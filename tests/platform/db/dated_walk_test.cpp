// The walk every history chart takes over a table's dated rows: how far it
// draws when a clock set wrong dated a row, and the note that names it.
#include "platform/db/dated_walk.h"

#include "platform/db/checked_field.h"

#include <gtest/gtest.h>

#include <ostream>

namespace zuv::db {
namespace {

// A fixed day keeps every note's dates fixed text; kDay - n is the day n days earlier.
const basic::Date kDay = basic::DateSerial(2026, 12, 14);

struct WalkCase {
    const char* name;
    std::vector<std::optional<basic::Date>> dates;
    // The index the walk starts from; rows before it are never looked at.
    std::size_t from;
    std::size_t end;       // where the walk ends
    const char* noteStart; // the note's beginning; "" for none
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

class DatedWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(DatedWalk, EndsAtARowDatedAfterTheLastAndSaysSo)
{
    const WalkCase& c = GetParam();
    // walkEnd returns one past the last row drawn, so an unbroken walk over three rows gives 3.
    const std::size_t end = walkEnd(c.dates, c.from);
    EXPECT_EQ(end, c.end);
    const std::string note = walkEndNote("17", c.dates, end).text;
    // rfind at position 0 tests for a prefix. An empty prefix always matches, so the next line
    // separately demands an empty note.
    EXPECT_EQ(note.rfind(c.noteStart, 0), 0u) << note;
    EXPECT_EQ(note.empty(), *c.noteStart == '\0') << note;
}

// Only a dated row later than the last row's date ends the walk. For {12/12, 12/14, 12/13}, row 1
// is later than 12/13, so the walk ends at 1 and rows 1 and 2 are left out. A year-ahead row at
// index 2 ends it at 2, leaving 3 rows out, and is called "Row 3". Rows merely out of order, rows
// before the start index, rows without a date, and a last row without a date end nothing.
INSTANTIATE_TEST_SUITE_P(
    Histories, DatedWalk,
    ::testing::Values(
        WalkCase{"InOrder", {kDay - 2, kDay - 1, kDay}, 0, 3, ""},
        WalkCase{"TwoDaysUnderOneDate", {kDay - 1, kDay, kDay}, 0, 3, ""}, WalkCase{"NoRows", {}, 0, 0, ""},
        // Either date may be the one a wrong clock wrote: the note tells
        // both, and how the computer's date tells them apart.
        WalkCase{"ABookedDayThenADayEarlier",
                 {kDay - 2, kDay, kDay - 1},
                 0,
                 1,
                 "The row before the last of table \"17\" is dated 2026/12/14, later than the table's last row "
                 "(2026/12/13), so the chart ends before it: 2 rows from it to the last are left out. Either date "
                 "may be the wrong one. If the computer's date is behind the calendar, or was on the day the last row "
                 "was written, the last row's date is wrong: set the computer's clock right, and the chart is whole "
                 "again once a row with the right date follows. If 2026/12/14 is still to come by the calendar, the "
                 "computer's date was ahead on the day that row was written: correct that date in temp.mdb with a "
                 "database tool, and the next START brings the correction here."},
        WalkCase{"ADayAYearAheadThenTheRealDates",
                 {kDay - 3, kDay - 2, kDay + 365, kDay - 1, kDay},
                 0,
                 2,
                 "Row 3 of table \"17\" is dated 2027/12/14, later than the table's last row (2026/12/14), so the "
                 "chart ends before it: 3 rows from it to the last are left out. Either date may be the wrong one. "
                 "If the computer's date is behind the calendar, or was on the day the last row was written, the last "
                 "row's date is wrong: set the computer's clock right, and the chart is whole again once a row with "
                 "the right date follows. If 2027/12/14 is still to come by the calendar, the computer's date was "
                 "ahead on the day that row was written: correct that date in temp.mdb with a database tool, and the "
                 "next START brings the correction here."},
        WalkCase{"OutOfOrderBeforeTheLastIsDrawn", {kDay - 1, kDay - 3, kDay}, 0, 3, ""},
        WalkCase{"FromAStartRowPastTheMisdatedOne", {kDay + 1, kDay - 1, kDay}, 1, 3, ""},
        WalkCase{"FromAStartRowBeforeIt",
                 {kDay - 3, kDay + 1, kDay},
                 1,
                 1,
                 "The row before the last of table \"17\" is dated 2026/12/15"},
        WalkCase{"OnlyTheFirstRowAhead",
                 {kDay + 1, kDay},
                 0,
                 0,
                 "The first row of table \"17\" is dated 2026/12/15, later than the table's last row (2026/12/14), "
                 "so the chart ends before it: 2 rows from it to the last are left out."},
        WalkCase{"ARowWithoutADateEndsNothing", {kDay - 1, std::nullopt, kDay}, 0, 3, ""},
        WalkCase{"ALastRowWithoutADateEndsNothing", {kDay + 1, std::nullopt}, 0, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows left out run to the last row, which is not dated after itself.
TEST(DatedWalk, TheBriefFormSaysHowManyRowsFromWhichDate)
{
    // From index 1, dated 12/14, to the last row: 2 rows.
    EXPECT_EQ(walkEndNote("3", std::vector<basic::Date>{kDay - 2, kDay, kDay - 1}, 1).brief,
              "2 rows are left out, from the one dated 2026/12/14 (after the last row's date, 2026/12/13) to the last");
    EXPECT_EQ(walkEndNote("3", std::vector<basic::Date>{kDay + 1, kDay}, 0).brief,
              "2 rows are left out, from the one dated 2026/12/15 (after the last row's date, 2026/12/14) to the last");
    // An end equal to the row count leaves nothing out, so the note is empty.
    EXPECT_EQ(walkEndNote("3", std::vector<basic::Date>{kDay - 2, kDay - 1}, 2), WalkNote{});
}

TEST(DatedWalk, OneRowLeftOutIsSaidInTheSingular)
{
    // With a count of 1 the sentence uses the singular "row" where two rows read "rows".
    EXPECT_NE(misdatedRowNote({"The first row", "3", kDay, "after today", "the chart ends there", " of it", 1})
                  .find(": 1 row of it is left out."),
              std::string::npos);
}

// A row dated before the rows stored after it: the clock was wrong on the
// days those rows were written, or on the day of the row itself.
TEST(DatedWalk, ARowBeforeLaterRowsSaysOnWhichDaysTheClockWasWrong)
{
    // kDay - 400 falls on 2025/11/09. LaterRows makes the advice blame the days the later rows
    // were written first, then the row's own day.
    EXPECT_EQ(misdatedRowNote({"Row 3", "25", kDay - 400, "before the month", "the chart starts after it",
                               " stored before it", 2, OutOfStepWith::LaterRows}),
              "Row 3 of table \"25\" is dated 2025/11/09, before the month, so the chart starts after it: 2 rows "
              "stored before it are left out. Either date may be the wrong one. If the dates of the rows after it "
              "are still to come by the calendar, the computer's date was ahead on the days they were written: set "
              "the computer's clock right if it still is. Otherwise the computer's date was behind on the day that "
              "row was written: correct that date in temp.mdb with a database tool, and the next START brings the "
              "correction here.");
}

TEST(DatedWalk, RowsAreNamedAsTheDamageSentencesNameThem)
{
    // The index is counted from 0. A single row is "The only row" rather than first or last, and
    // any middle row other than the one before the last is numbered from 1, so index 2 is "Row 3".
    EXPECT_EQ(rowName(0, 1), "The only row");
    EXPECT_EQ(rowName(0, 5), "The first row");
    EXPECT_EQ(rowName(4, 5), "The last row");
    EXPECT_EQ(rowName(3, 5), "The row before the last");
    EXPECT_EQ(rowName(2, 5), "Row 3");
}

} // namespace
} // namespace zuv::db
