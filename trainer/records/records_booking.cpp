// Booking a training feedback day; see records_booking.h.
#include "records_booking.h"

#include "exercise_catalogue.h"
#include "records_evaluation.h"
#include "training_tables.h"

#include "platform/basic/conversions.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/frame/stored_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>

namespace zuv::training {

namespace {

constexpr std::int16_t kLargestCount = std::numeric_limits<std::int16_t>::max();

std::string textIn(const basic::Variant& value)
{
    return value.toString();
}

// Moves the catalogue to the first row whose Tname is exactly the name
// (finds ignore letter case, names do not).
bool findExercise(db::Recordset& catalogue, const std::string& name)
{
    const std::string criteria = "Tname = " + db::quoteCriteriaText(name);
    for (catalogue.findFirst(criteria); !catalogue.noMatch(); catalogue.findNext(criteria))
        if (textIn(catalogue.field("Tname")) == name)
            return true;
    return false;
}

// A Single field's value; no value counts as 0. The database layer refuses
// a number no single holds by its field, rather than a bare overflow here.
float singleIn(const db::Recordset& row, std::string_view field)
{
    return basic::CSng(db::numberIn(row, field).value_or(0));
}

// What the booking reads of a work-list row.
struct WorkRow {
    std::string name;
    std::string setMethod;
    float result = 0; // 0: not done
    basic::Variant wayOfLoad;
    float plan = 0; // the day's planned value, once the row is known bookable
};

// The set method of a work-list row, which its booked cell carries after
// the result: a row without one, or with a text no method (nor, on a
// Floorly exercise's row, a load-change mark) is, is refused before
// anything is booked.
std::string setMethodIn(const db::Recordset& workList, const std::string& name)
{
    return trainer::stored::workListSetMethod(workList, direction::isFloorlyExercise(name));
}

// The rows of the work list, once every row is known to name an exercise.
std::vector<WorkRow> readWorkList(db::Recordset& workList, db::Recordset& catalogue, const db::Recordset& history)
{
    std::vector<WorkRow> rows;
    const std::vector<std::string> names = workListExercises(workList, catalogue, history);
    if (names.empty())
        return rows;
    workList.moveFirst();
    for (const std::string& name : names) {
        rows.push_back(
            {name, setMethodIn(workList, name), singleIn(workList, "MaxWResult"), workList.field("Explanation")});
        workList.moveNext();
    }
    return rows;
}

std::optional<NotBookedReason> whyNotBookable(db::Recordset& history, db::Recordset& directionDays,
                                              const std::string& name)
{
    if (!history.hasField(name))
        return NotBookedReason::NoHistoryColumn;
    if (!directionDays.hasField(name))
        return NotBookedReason::NoDirectionColumn;
    return std::nullopt;
}

// Makes the last row of "17" the day's row; true when it had to be added.
// The new row numbers on from the last row (a row without a number counts
// as 0); the number stays at the top of its 16-bit range once there.
bool startHistoryRow(db::Recordset& history, basic::Date day)
{
    std::optional<std::int16_t> nextId;
    if (history.recordCount() > 0) {
        history.moveLast();
        if (history.field("Date").optionalDate() == day)
            return false;
        const std::int16_t lastId = history.field("ID").optionalWhole().value_or(0);
        nextId = lastId < kLargestCount ? static_cast<std::int16_t>(lastId + 1) : kLargestCount;
    }
    history.addNew();
    if (nextId)
        history.setField("ID", basic::Variant(*nextId));
    history.setField("Date", basic::Variant(day));
    history.update();
    history.moveLast();
    return true;
}

// Makes the last row of "25" the day's row: a new one when the day's
// history row was just added, as the day's first booking adds both. Only a
// later booking of the same day finds its row there, whose hits it counts
// anew: a last row of the same date that an earlier day left (a clock set
// wrong dates two days alike) keeps its hits.
void startMuscleHitRow(db::Recordset& muscleHits, basic::Date day, bool firstBookingOfTheDay)
{
    if (!firstBookingOfTheDay && muscleHits.recordCount() > 0) {
        muscleHits.moveLast();
        if (muscleHits.field("Date").optionalDate() == day) {
            muscleHits.edit();
            for (const direction::MuscleGroup group : direction::kMuscleGroupsInIdOrder) {
                const std::string_view field = direction::fieldWord(group);
                if (!muscleHits.field(field).isNull())
                    muscleHits.setField(field, basic::Variant(std::int16_t{0}));
            }
            muscleHits.update();
            return;
        }
    }
    muscleHits.addNew();
    muscleHits.setField("Date", basic::Variant(day));
    muscleHits.update();
}

// The number a plan cell of "16" holds before its "/", by the rule of the
// planned load it was written from: a text, a value below 0 or one beyond
// the 1RM box is named by its row and column, as a result compared with it
// would be booked as no result is (a failed set as a success).
float plannedIn(const db::Recordset& directionDays, const std::string& name, const std::string& cell)
{
    const db::NumberRule& rule = trainer::stored::kPlannedLoad;
    const std::optional<double> number = basic::ParseFiniteNumber(std::string_view(cell).substr(0, cell.find('/')));
    if (!number || !(*number >= rule.lowest && *number <= rule.highest))
        db::refuseValue(directionDays, name, basic::Variant(cell),
                        "the planned value (" + db::expectedBy(rule) + "), then \"/\" and the set method");
    return basic::CSng(*number);
}

// The planned value of an exercise: the number of the newest cell of its
// column in "16" that holds a plan; the result itself when none does.
float plannedValue(db::Recordset& directionDays, const std::string& name, float result)
{
    for (directionDays.moveLast(); !directionDays.bof(); directionDays.movePrevious()) {
        const std::string cell = textIn(directionDays.field(name));
        if (!cell.empty() && cell != trainer::kNotDone)
            return plannedIn(directionDays, name, cell);
    }
    return result;
}

// An exercise's progress fields as they stood before the day's first
// booking. A later booking of the same day starts again from them, so the
// tables always hold one booking of the day's final figures, whatever the
// earlier bookings changed (the plan is not the working value on a day that
// lowered or raised the load, so it cannot stand in for it).
struct ProgressBase {
    basic::Variant maxW;
    std::int16_t notice = 0;
};

constexpr std::string_view kBaseTable = "BookingBase";

// A miss count by its rule; no value counts as none.
std::int16_t noticeIn(const db::Recordset& row)
{
    return static_cast<std::int16_t>(db::numberBy(row, trainer::stored::kShortfalls).value_or(0));
}

// The bases of the day, by exercise name, from the base table; a table
// kept for another day is emptied, as nothing reads an older day's bases.
// The day's first booking empties it too: bases of an earlier day of the
// same date (a clock set wrong dates two days alike) are that day's.
std::map<std::string, ProgressBase, std::less<>> readDayBases(db::Database& database, basic::Date day,
                                                              bool firstBookingOfTheDay)
{
    if (!database.tableExists(kBaseTable))
        database.createTable(kBaseTable, {{"Date", db::FieldType::Date},
                                          {"Tname", db::FieldType::Text},
                                          {"MaxW", db::FieldType::Single},
                                          {"Notice", db::FieldType::Integer}});
    std::map<std::string, ProgressBase, std::less<>> bases;
    db::Recordset table = database.openRecordset(kBaseTable);
    bool otherDay = false;
    if (table.recordCount() > 0) {
        for (table.moveFirst(); !table.eof(); table.moveNext()) {
            otherDay = otherDay || firstBookingOfTheDay || table.field("Date").optionalDate() != day;
            bases[textIn(table.field("Tname"))] = {table.field("MaxW"), noticeIn(table)};
        }
    }
    if (otherDay) {
        bases.clear();
        database.execute("DELETE FROM \"BookingBase\"");
    }
    return bases;
}

// The base of an exercise on whose catalogue row `catalogue` stands: the
// one recorded by an earlier booking of the day, else the row as it is,
// recorded now for the bookings that follow.
ProgressBase dayBase(std::map<std::string, ProgressBase, std::less<>>& bases, db::Recordset& baseTable,
                     db::Recordset& catalogue, basic::Date day, const std::string& name)
{
    if (const auto known = bases.find(name); known != bases.end())
        return known->second;
    // The working load is read by its rule before it is kept: a damaged one
    // is named, never recorded as the day's base nor written back.
    db::numberBy(catalogue, trainer::stored::kWorkingLoad);
    ProgressBase base{catalogue.field("MaxW"), noticeIn(catalogue)};
    baseTable.addNew();
    baseTable.setField("Date", basic::Variant(day));
    baseTable.setField("Tname", basic::Variant(name));
    baseTable.setField("MaxW", base.maxW);
    baseTable.setField("Notice", basic::Variant(base.notice));
    baseTable.update();
    bases[name] = base;
    return base;
}

std::int16_t countedMisses(std::int16_t notice, bool missed)
{
    return missed && notice < kLargestCount ? static_cast<std::int16_t>(notice + 1) : notice;
}

} // namespace

Progress progressOf(float plan, float result)
{
    if (result == 0)
        return {static_cast<float>(direction::growth_code::kNotDoneMatched), std::nullopt, false};
    // The result reaches the booking cut to one decimal, so a plan with a
    // second decimal (2.02) is met by a result shown as its cut (2.0): a
    // small expected maximum done as prescribed is no miss.
    const auto shownPlan = static_cast<float>(cutToOneDecimal(plan));
    if (std::fabs(plan - result) <= 0.01f || std::fabs(shownPlan - result) <= 0.01f)
        return {static_cast<float>(direction::growth_code::kRaiseLoad), std::nullopt, false};
    if (!(plan > 0))
        return {static_cast<float>(direction::growth_code::kRaiseLoad), result, false};
    // Single precision as the code is stored; a quotient beyond its range
    // is far above the plan and ends at 100 like every gain.
    float growth = result / plan * 100.0f;
    if (100.0 - static_cast<double>(growth) < 0.5)
        growth = static_cast<float>(direction::growth_code::kRaiseLoad);
    return {growth, result, growth < 100.0f};
}

std::string notBookedMessage(const NotBookedExercise& exercise)
{
    switch (exercise.reason) {
    case NotBookedReason::NoHistoryColumn:
        return "The result of " + exercise.name + " was not recorded: the training history has no column for it.";
    case NotBookedReason::NoDirectionColumn:
        return "The result of " + exercise.name + " was not recorded: the direction log has no column for it.";
    }
    return {};
}

// A work list name the catalogue does not hold, where the catalogue's row
// of the work list's exercise number holds another name: nothing changes a
// name in the catalogue, so that row's name is the damage, and it is named.
// That holds where the work list's name is an exercise's: every exercise
// has its column in the training history, which no damage to a value
// renames. A name without one is itself the damage, named in the work list.
void refuseRenamedCatalogueRow(const db::Recordset& workList, db::Recordset& catalogue, const db::Recordset& history,
                               const std::string& name)
{
    const std::optional<double> number = workList.field("ID").optionalNumber();
    if (name.empty() || !history.hasField(name) || !number || std::trunc(*number) != *number ||
        catalogue.recordCount() == 0)
        return;
    catalogue.findFirst("ID = " + basic::ShortestNumberText(*number));
    if (catalogue.noMatch())
        return;
    db::refuseValue(catalogue, "Tname", catalogue.field("Tname"),
                    "\"" + name + "\", the name the day's work list (table \"11\") gives exercise " +
                        basic::ShortestNumberText(*number) + ",");
}

std::vector<std::string> workListExercises(db::Recordset& workList, db::Recordset& catalogue,
                                           const db::Recordset& history)
{
    std::vector<std::string> names;
    const int rows = workList.recordCount();
    if (rows == 0)
        return names;
    for (workList.moveFirst(); !workList.eof(); workList.moveNext()) {
        const basic::Variant name = workList.field("Tname");
        const std::string text = name.isNullOrEmpty() ? std::string() : textIn(name);
        if (rows == 1 && text == trainer::kNoTrainName)
            return names;
        // Nothing, blanks and the no-training mark among exercises name no
        // exercise; a name the catalogue does not hold was never directed,
        // and has no working load or parts to book a result by.
        if (!findExercise(catalogue, text)) {
            refuseRenamedCatalogueRow(workList, catalogue, history, text);
            db::refuseValue(workList, "Tname", text.empty() ? basic::Variant::null() : name,
                            "the name of an exercise of the exercise list");
        }
        // The page's sets and its "as directed" results are worked out from
        // the planned load, so a damaged one would be booked as a result.
        setMethodIn(workList, text);
        db::requiredBy(workList, trainer::stored::kPlannedLoad);
        names.push_back(text);
    }
    return names;
}

BookingOutcome saveTrainingHistory(db::Database& database, TrainingPlace place)
{
    // All or nothing: a failure never leaves a day half booked.
    db::Transaction transaction(database);
    db::Recordset workList = database.openRecordset("11");
    db::Recordset catalogue = database.openRecordset("15");
    db::Recordset directionDays = database.openRecordset("16");
    db::Recordset history = database.openRecordset("17");
    db::Recordset muscleHits = database.openRecordset("25");

    BookingOutcome outcome;
    outcome.day = trainer::LastDirectionDay(directionDays);
    if (!outcome.day) {
        transaction.commit();
        return outcome;
    }

    std::vector<WorkRow> bookable;
    for (WorkRow& row : readWorkList(workList, catalogue, history)) {
        if (const std::optional<NotBookedReason> reason = whyNotBookable(history, directionDays, row.name)) {
            outcome.notBooked.push_back({row.name, *reason});
            continue;
        }
        // Every plan is read before anything is written.
        row.plan = plannedValue(directionDays, row.name, row.result);
        bookable.push_back(std::move(row));
    }

    outcome.dayRowsAdded = startHistoryRow(history, *outcome.day);
    startMuscleHitRow(muscleHits, *outcome.day, outcome.dayRowsAdded);

    std::map<std::string, ProgressBase, std::less<>> bases = readDayBases(database, *outcome.day, outcome.dayRowsAdded);
    db::Recordset baseTable = database.openRecordset(kBaseTable);
    history.edit();
    for (const WorkRow& row : bookable)
        history.setField(row.name, basic::Variant(trainer::HistoryCell(row.result, row.setMethod)));
    history.update();

    for (const WorkRow& row : bookable) {
        const Progress progress = progressOf(row.plan, row.result);

        findExercise(catalogue, row.name);
        const ProgressBase base = dayBase(bases, baseTable, catalogue, *outcome.day, row.name);
        catalogue.edit();
        if (place == TrainingPlace::Floorly)
            catalogue.setField("Explanation", row.wayOfLoad);
        catalogue.setField("Growth", basic::Variant(progress.growth));
        catalogue.setField("MaxW", progress.maxW ? basic::Variant(*progress.maxW) : base.maxW);
        catalogue.setField("Notice", basic::Variant(countedMisses(base.notice, progress.missed)));
        catalogue.update();

        if (row.result != 0)
            tallyMuscleLoad(catalogue, muscleHits);
        outcome.booked.push_back(row.name);
    }

    transaction.commit();
    return outcome;
}

} // namespace zuv::training
