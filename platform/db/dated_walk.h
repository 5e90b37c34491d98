// The walk of a history chart over a table's dated rows, and the note that
// tells where a row's date changed what a chart shows.
//
// Rows are appended day by day, so a chart draws them in stored order, one
// category a row, from its first row up to a row dated later than the
// table's last row, which ends the drawing there. A date like that is no
// damage: a computer's clock set wrong for a day writes it, so the chart is
// drawn all the same, and a note beside it names the row, its date and how
// many rows are left out. Every history chart of the suite walks so: the
// statistics windows, the intake screens' charts and the result-history
// charts of the workout, the feedback pages and the sheets.
#pragma once

#include "platform/basic/dates.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zuv::db {

// Where the walk from row `from` (counted from 0) ends: the first row from
// there dated later than the last row, or the number of rows when none is.
// A row without a date never ends it, and a last row without one ends no
// walk.
std::size_t walkEnd(std::span<const std::optional<basic::Date>> dates, std::size_t from = 0);
std::size_t walkEnd(std::span<const basic::Date> dates, std::size_t from = 0);

// The dates of rows that each carry a `date` (a basic::Date, or an optional
// one), in stored order, as the walk takes them.
template <class Row>
auto datesOf(const std::vector<Row>& rows)
{
    std::vector<std::remove_cvref_t<decltype(Row::date)>> dates;
    dates.reserve(rows.size());
    for (const Row& row : rows)
        dates.push_back(row.date);
    return dates;
}

// What a row's date is out of step with. Either side may be the one a wrong
// clock wrote, so a note tells both and how to tell them apart.
enum class OutOfStepWith {
    LastRow,   // the row is dated later than the table's last row
    Today,     // the row is dated after the computer's date now
    LaterRows, // the row is dated before rows stored after it
};

// A row whose date changed what a chart shows: the row as a sentence names
// it, where its date lies ("later than the table's last row (...)"), what
// the chart does about it ("the chart ends before it") and which rows, and
// how many, that leaves out.
struct MisdatedRow {
    std::string row;
    std::string_view table;
    basic::Date date;
    std::string where;
    std::string effect;
    std::string which; // which rows are left out: " from it to the last"
    int leftOut = 0;
    OutOfStepWith with = OutOfStepWith::LastRow;
};

// The note beside such a chart: one sentence on the row and what it left
// out, then which of the two dates may be wrong, how to tell by the
// computer's date and the calendar, and what to do in each case.
std::string misdatedRowNote(const MisdatedRow& row);

// The note over a walk, and its brief form for a chart too small to hold
// the note under its plot ("2 rows are left out, from the one dated
// 2026/12/14 (after the last row's date, 2026/12/13) to the last"). Both
// empty where every row is drawn.
struct WalkNote {
    std::string text;
    std::string brief;
    friend bool operator==(const WalkNote&, const WalkNote&) = default;
};

// The note over a walk of all rows of `table` that ended at row `end`
// (walkEnd's answer).
WalkNote walkEndNote(std::string_view table, std::span<const std::optional<basic::Date>> dates, std::size_t end);
WalkNote walkEndNote(std::string_view table, std::span<const basic::Date> dates, std::size_t end);

} // namespace zuv::db
