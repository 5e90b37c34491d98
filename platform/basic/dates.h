// Dates as the suite computes with them: whole days counted from 1899-12-30
// (day 0), so day arithmetic is integer arithmetic and the serials match the
// stored numbers of the original runtime. There is no time of day.
//
// One fixed short-date text, "YYYY/MM/DD", is used wherever a date becomes
// text; it does not depend on the machine's locale, so texts written on one
// day compare equal to texts made from the same date later.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::basic {

struct Date {
    int32_t serial = 0; // days since 1899-12-30

    friend constexpr auto operator<=>(Date, Date) = default;
    friend constexpr bool operator==(Date, Date) = default;
};

// Day arithmetic.
constexpr Date operator+(Date date, int32_t days)
{
    return Date{date.serial + days};
}
constexpr Date operator-(Date date, int32_t days)
{
    return Date{date.serial - days};
}
constexpr int32_t operator-(Date later, Date earlier)
{
    return later.serial - earlier.serial;
}

// The date of year/month/day where month and day carry over into the next
// (or previous) month and year: DateSerial(1970, 2, 31) is 1970-03-03,
// DateSerial(2026, 13, 1) is 2027-01-01, DateSerial(2026, 3, 0) is 2026-02-28.
// Years 0..29 mean 2000..2029 and 30..99 mean 1930..1999. Throws
// OverflowError outside the years 100..9999.
Date DateSerial(int year, int month, int day);

int Year(Date date);
int Month(Date date);   // 1..12
int Day(Date date);     // 1..31
int Weekday(Date date); // 1 = Sunday .. 7 = Saturday

// "YYYY/MM/DD", e.g. "2026/03/05".
std::string ShortDateText(Date date);

// Reads a date text back: "YYYY/MM/DD" and "YYYY-MM-DD" (also without
// leading zeros), and the month-first forms "MM/DD/YY" and "MM/DD/YYYY"
// used in criteria. Blanks around the text are ignored; a time of day after
// the date ("2026-03-05 10:00:00") is ignored. Returns nothing for any other
// text or an impossible date.
std::optional<Date> ParseDateText(std::string_view text);

} // namespace zuv::basic
