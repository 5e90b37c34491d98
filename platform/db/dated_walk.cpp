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

std::size_t walkEnd(std::span<const std::optional<basic::Date>> dates, std::size_t from)
{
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
    return walkEnd(optionalDates(dates), from);
}

std::string misdatedRowNote(const MisdatedRow& m)
{
    const std::string rows = m.leftOut == 1 ? "1 row" : std::to_string(m.leftOut) + " rows";
    return m.row + " of table \"" + std::string(m.table) + "\" is dated " + basic::ShortDateText(m.date) + ", " +
           m.where + ", so " + m.effect + ": " + rows + m.which + (m.leftOut == 1 ? " is" : " are") +
           " left out. The computer's date may have been wrong the day that row was written; if so, correct the "
           "date in " +
           std::string(kPersistentFile) + " with a database tool, and the next START brings the correction here.";
}

WalkNote walkEndNote(std::string_view table, std::span<const std::optional<basic::Date>> dates, std::size_t end)
{
    if (end >= dates.size() || !dates[end] || !dates.back())
        return {};
    const int leftOut = int(dates.size() - end);
    const std::string last = basic::ShortDateText(*dates.back());
    return {misdatedRowNote({rowName(static_cast<int>(end), static_cast<int>(dates.size())), table, *dates[end],
                             "later than the table's last row (" + last + ")", "the chart ends before it",
                             " from it on", leftOut}),
            (leftOut == 1 ? std::string("1 row") : std::to_string(leftOut) + " rows") + " from " +
                basic::ShortDateText(*dates[end]) + (leftOut == 1 ? " on is" : " on are") +
                " left out, dated after the last row (" + last + ")"};
}

WalkNote walkEndNote(std::string_view table, std::span<const basic::Date> dates, std::size_t end)
{
    return walkEndNote(table, optionalDates(dates), end);
}

} // namespace zuv::db
