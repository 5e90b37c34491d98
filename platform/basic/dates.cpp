// Day serials and the calendar. The conversions use the proleptic Gregorian
// calendar through a days-from-civil count, which is exact for every year
// the suite can hold (100..9999).
#include "dates.h"

#include "errors.h"

#include <cstdio>

namespace zuv::basic {

namespace {

// Days of 1899-12-30 counted from 1970-01-01.
constexpr int64_t kSerialEpoch = -25569;

// Returns days since 1970-01-01 for a year that is counted from March. The 400-year eras repeat
// exactly, so only the year within the era needs the leap-year rules.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d)
{
    // January and February count as months of the previous year, which puts a leap day at the end
    // of the shifted year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // This is the day within the March-based year. Example: March 1 gives 0, and April 1 gives
    // (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil civilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil civil(Date date)
{
    // Example: serial 25569 plus -25569 gives day 0, which is 1970-01-01.
    return civilFromDays(date.serial + kSerialEpoch);
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 1900 is not a leap year because it divides by 100 and not by 400. 2000 is a leap year.
    return month == 2 && leap ? 29 : days[month - 1];
}

int windowYear(int year)
{
    if (year >= 0 && year < 30)
        return 2000 + year;
    if (year >= 30 && year < 100)
        return 1900 + year;
    return year;
}

// Reads an unsigned decimal of 1..4 digits at pos.
bool readNumber(std::string_view text, size_t& pos, int& value, size_t& digits)
{
    value = 0;
    digits = 0;
    // Reading stops after a fifth digit, and a fifth digit makes the result false. A long digit
    // run is refused rather than read as its first four digits.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 5) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0 && digits <= 4;
}

std::optional<Date> exactDate(int year, int month, int day)
{
    // Unlike DateSerial, nothing carries here: 2026/02/30 gives nothing.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return DateSerial(year, month, day);
}

} // namespace

Date DateSerial(int year, int month, int day)
{
    int64_t y = windowYear(year);
    // Months carry into years first, then days carry over the month ends.
    int64_t m = month - 1;
    // Months below 1 carry backwards. Example: month 0 gives m = -1, so y drops by (11 + 1) / 12 =
    // 1 and m becomes 12, December of the year before.
    y += m >= 0 ? m / 12 : -((11 - m) / 12);
    m = ((m % 12) + 12) % 12 + 1;
    // The year is checked after the month carry. The day carry can still move the date out of
    // range, which the check after the conversion catches.
    if (y < 100 || y > 9999)
        throw OverflowError();
    // The day is added as plain days, so day 0 is the last day of the previous month and day 31 of
    // February runs into March.
    const int64_t serial = daysFromCivil(y, m, 1) - kSerialEpoch + (day - 1);
    const Civil result = civilFromDays(serial + kSerialEpoch);
    if (result.year < 100 || result.year > 9999)
        throw OverflowError();
    return Date{static_cast<int32_t>(serial)};
}

int Year(Date date)
{
    return civil(date).year;
}
int Month(Date date)
{
    return civil(date).month;
}
int Day(Date date)
{
    return civil(date).day;
}

int Weekday(Date date)
{
    // Day 0 (1899-12-30) was a Saturday.
    const int r = ((date.serial % 7) + 7) % 7;
    // Serial 0 gives r = 0, which becomes 7 (Saturday). Serial 1 gives r = 1, which becomes 1
    // (Sunday).
    return (r + 6) % 7 + 1;
}

std::string ShortDateText(Date date)
{
    const Civil c = civil(date);
    char text[16];
    // Zero padding keeps years 100 to 999 at four digits, such as "0100/01/01".
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", c.year, c.month, c.day);
    return text;
}

std::optional<Date> ParseDateText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);

    size_t pos = 0;
    int a, b, c;
    size_t aDigits, bDigits, cDigits;
    // The first number must be followed by a separator, so a lone number gives nothing.
    if (!readNumber(text, pos, a, aDigits) || pos >= text.size())
        return std::nullopt;
    const char separator = text[pos];
    if (separator != '/' && separator != '-')
        return std::nullopt;
    ++pos;
    if (!readNumber(text, pos, b, bDigits) || pos >= text.size() || text[pos] != separator)
        return std::nullopt;
    ++pos;
    if (!readNumber(text, pos, c, cDigits))
        return std::nullopt;
    // Anything after the date must be a time of day, which dates here drop.
    if (pos < text.size() && text[pos] != ' ' && text[pos] != 'T')
        return std::nullopt;

    // A first number of three or four digits means the year comes first, as in "2026-3-5".
    if (aDigits > 2) // year first
        return exactDate(a, b, c);
    // The month-first form needs slashes and a year of two or four digits, so "3-5-26" and
    // "3/5/202" give nothing.
    if (separator != '/' || (cDigits != 2 && cDigits != 4))
        return std::nullopt;
    // Example: "12/31/99" windows 99 to 1999 and gives 1999-12-31.
    return exactDate(cDigits == 2 ? windowYear(c) : c, a, b);
}

} // namespace zuv::basic
