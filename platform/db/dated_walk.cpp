// The walk of a history chart over dated rows; see dated_walk.h.
#include "platform/db/dated_walk.h"

#include "platform/db/checked_field.h"

namespace zuv::db {

namespace {

std::vector<std::optional<basic::Date>> optionalDates(std::span<const basic::Date> dates)
{
    return {dates.begin(), dates.end()};
}

} // namespace

// A single pass from `from` to the end answers the first row whose date is strictly later than the
// last row's. With dates on days 10, 11, 14, 12 of one month and `from` 0, the last is 12, so row
// 2 (day 14) ends the walk and the answer is 2. A row dated the same day as the last row never
// ends it, and rows before `from` are never tested.
std::size_t walkEnd(std::span<const std::optional<basic::Date>> dates, std::size_t from)
{
    // Without a last date there is nothing to compare against, so every row is drawn; this also
    // covers an empty table, which answers 0.
    if (dates.empty() || !dates.back())
        return dates.size();
    const basic::Date last = *dates.back();
    for (std::size_t i = from; i < dates.size(); ++i) {
        if (dates[i] && *dates[i] > last)
            return i;
    }
    return dates.size();
}

std::size_t walkEnd(std::span<const basic::Date> dates, std::size_t from)
{
    // The plain dates are widened to optionals, each one holding a date, so both overloads share
    // one walk.
    return walkEnd(optionalDates(dates), from);
}

std::string misdatedRowNote(const MisdatedRow& m)
{
    const std::string rows = m.leftOut == 1 ? "1 row" : std::to_string(m.leftOut) + " rows";
    const std::string date = basic::ShortDateText(m.date);
    const std::string said = m.row + " of table \"" + std::string(m.table) + "\" is dated " + date + ", " + m.where +
                             ", so " + m.effect + ": " + rows + m.which + (m.leftOut == 1 ? " is" : " are") +
                             " left out. Either date may be the wrong one. ";
    // The last row's date is put right by the next row written with the
    // right date; any other row's stays out of step until it is corrected.
    const std::string correctIt = "correct that date in " + std::string(kPersistentFile) +
                                  " with a database tool, and the next START brings the correction here.";
    const std::string aheadThatDay = "the computer's date was ahead on the day that row was written: " + correctIt;
    // Each case appends its own advice to the shared sentence. LaterRows breaks out to the advice
    // after the switch, which is also what any value outside the three cases gets.
    switch (m.with) {
    case OutOfStepWith::LastRow:
        return said +
               "If the computer's date is behind the calendar, or was on the day the last row was written, the last "
               "row's date is wrong: set the computer's clock right, and the chart is whole again once a row with the "
               "right date follows. If " +
               date + " is still to come by the calendar, " + aheadThatDay;
    case OutOfStepWith::Today:
        return said +
               "If the computer's date is behind the calendar, that row's date is right: set the computer's clock "
               "right. If " +
               date + " is still to come by the calendar, " + aheadThatDay;
    case OutOfStepWith::LaterRows:
        break;
    }
    return said +
           "If the dates of the rows after it are still to come by the calendar, the computer's date was ahead on "
           "the days they were written: set the computer's clock right if it still is. Otherwise the computer's date "
           "was behind on the day that row was written: " +
           correctIt;
}

WalkNote walkEndNote(std::string_view table, std::span<const std::optional<basic::Date>> dates, std::size_t end)
{
    // Both text and brief stay empty when the walk drew every row (`end` equals the row count), or
    // when the row at `end` or the last row has no date to name.
    if (end >= dates.size() || !dates[end] || !dates.back())
        return {};
    // The count runs from `end` through the last row inclusive: with 5 rows and `end` 3, rows 3
    // and 4 are left out, giving 2.
    const int leftOut = int(dates.size() - end);
    const std::string last = basic::ShortDateText(*dates.back());
    // The rows left out run from the one dated after the last row to the
    // last row itself: at least two.
    return {misdatedRowNote({rowName(static_cast<int>(end), static_cast<int>(dates.size())), table, *dates[end],
                             "later than the table's last row (" + last + ")", "the chart ends before it",
                             " from it to the last", leftOut, OutOfStepWith::LastRow}),
            std::to_string(leftOut) + " rows are left out, from the one dated " + basic::ShortDateText(*dates[end]) +
                " (after the last row's date, " + last + ") to the last"};
}

WalkNote walkEndNote(std::string_view table, std::span<const basic::Date> dates, std::size_t end)
{
    return walkEndNote(table, optionalDates(dates), end);
}

} // namespace zuv::db
