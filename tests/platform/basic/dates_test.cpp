// Day serials, DateSerial's carry, parts of a date and the short-date text.
#include "platform/basic/dates.h"
#include "platform/basic/errors.h"

#include <gtest/gtest.h>

using namespace zuv::basic;

// A serial counts days from 1899/12/30, so 1900/01/01 is two days later and 2000/01/01 is 36526.
TEST(Dates, SerialsCountDaysFrom18991230)
{
    EXPECT_EQ(DateSerial(1899, 12, 30).serial, 0);
    EXPECT_EQ(DateSerial(1900, 1, 1).serial, 2);
    EXPECT_EQ(DateSerial(2000, 1, 1).serial, 36526);
    EXPECT_EQ(DateSerial(2026, 3, 5).serial, 46086);
}

// DateSerial carries out-of-range parts instead of refusing them. Month 13 becomes January of the
// next year, month 0 December of the year before, and month -12 goes back to December two years
// earlier. Day 0 is the last day of the previous month, which lands on 29 February in 2024, and
// day -1 is the day before that. Two-digit years 70 and 26 read as 1970 and 2026, and 1900, not a
// leap year, carries February 29 into March 1.
TEST(Dates, DateSerialCarriesOverMonthsAndYears)
{
    struct Case {
        int y, m, d;
        const char* expected;
    };
    for (const Case& c : std::initializer_list<Case>{{1970, 2, 31, "1970/03/03"},
                                                     {2024, 2, 30, "2024/03/01"},
                                                     {2026, 13, 1, "2027/01/01"},
                                                     {2026, 0, 1, "2025/12/01"},
                                                     {2026, 3, 0, "2026/02/28"},
                                                     {2024, 3, 0, "2024/02/29"},
                                                     {2026, -11, 1, "2025/01/01"},
                                                     {2026, -12, 1, "2024/12/01"},
                                                     {2026, 1, -1, "2025/12/30"},
                                                     {2026, 1, 366, "2027/01/01"},
                                                     {70, 2, 31, "1970/03/03"},
                                                     {26, 1, 1, "2026/01/01"},
                                                     {2000, 2, 29, "2000/02/29"},
                                                     {1900, 2, 29, "1900/03/01"}}) {
        EXPECT_EQ(ShortDateText(DateSerial(c.y, c.m, c.d)), c.expected) << c.y << "-" << c.m << "-" << c.d;
    }
    // 9999/12/32 carries into year 10000, so the carried result is range-checked too, not just the
    // year given.
    EXPECT_THROW(DateSerial(10000, 1, 1), OverflowError);
    EXPECT_THROW(DateSerial(9999, 12, 32), OverflowError);
}

// Weekday counts Sunday as 1 through Saturday as 7: Thursday gives 5, serial 0 is a Saturday, and
// six days before it is a Sunday. The 1800 date has a negative serial and must still map into
// 1..7.
TEST(Dates, PartsAndWeekday)
{
    const Date d = DateSerial(2026, 3, 5); // a Thursday
    EXPECT_EQ(Year(d), 2026);
    EXPECT_EQ(Month(d), 3);
    EXPECT_EQ(Day(d), 5);
    EXPECT_EQ(Weekday(d), 5);
    EXPECT_EQ(Weekday(DateSerial(1899, 12, 30)), 7);
    EXPECT_EQ(Weekday(DateSerial(1899, 12, 24)), 1);
    EXPECT_EQ(Weekday(DateSerial(1800, 1, 5)), 1);
}

// Adding or subtracting an integer moves by days, and the difference of two dates is a day count:
// 2026 is not a leap year, so it has 365.
TEST(Dates, DayArithmetic)
{
    const Date d = DateSerial(2026, 3, 1);
    EXPECT_EQ(ShortDateText(d - 1), "2026/02/28");
    EXPECT_EQ(ShortDateText(d + 31), "2026/04/01");
    EXPECT_EQ(DateSerial(2027, 1, 1) - DateSerial(2026, 1, 1), 365);
    EXPECT_LT(d, d + 1);
}

// ParseDateText accepts year first with slash or dash and one-digit parts, or month/day/year with
// a two- or four-digit year, and ignores a trailing time. Unlike DateSerial it refuses an
// impossible day such as February 30 rather than carrying it. It also rejects month 13, a missing
// day, trailing letters, and dashes when the year comes last.
TEST(Dates, ShortDateTextReadsBack)
{
    struct Case {
        const char* text;
        const char* expected; // nullptr: not a date
    };
    for (const Case& c : std::initializer_list<Case>{{"2026/03/05", "2026/03/05"},
                                                     {"2026-03-05", "2026/03/05"},
                                                     {"2026/3/5", "2026/03/05"},
                                                     {" 12/01/26", "2026/12/01"},
                                                     {"12/01/2026", "2026/12/01"},
                                                     {"01/31/99", "1999/01/31"},
                                                     {"2026-03-05 10:30:00", "2026/03/05"},
                                                     {"2026/02/30", nullptr},
                                                     {"13/01/26", nullptr},
                                                     {"", nullptr},
                                                     {"2026/03", nullptr},
                                                     {"abc", nullptr},
                                                     {"2026/03/05x", nullptr},
                                                     {"12-01-26", nullptr}}) {
        const auto date = ParseDateText(c.text);
        if (c.expected) {
            ASSERT_TRUE(date) << c.text;
            EXPECT_EQ(ShortDateText(*date), c.expected) << c.text;
        } else {
            EXPECT_FALSE(date) << c.text;
        }
    }
}
