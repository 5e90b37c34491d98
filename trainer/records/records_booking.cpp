// Booking a training feedback day; see records_booking.h.
#include "records_booking.h"

#include "exercise_catalogue.h"
#include "records_cells.h"
#include "training_tables.h"

#include "platform/basic/conversions.h"
#include "platform/basic/variant.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace zuv::training {

namespace {

// Undoes every write of the booking unless it reaches its end, so a
// failure never leaves a day half booked.
class BookingTransaction {
public:
    explicit BookingTransaction(db::Database& database) : database_(database)
    {
        database_.execute("SAVEPOINT training_booking");
    }
    ~BookingTransaction()
    {
        if (open_) {
            try {
                database_.execute("ROLLBACK TO training_booking; RELEASE training_booking");
            } catch (...) {
                // The error that ends the booking is the one worth reporting.
            }
        }
    }
    BookingTransaction(const BookingTransaction&) = delete;
    BookingTransaction& operator=(const BookingTransaction&) = delete;

    void commit()
    {
        database_.execute("RELEASE training_booking");
        open_ = false;
    }

private:
    db::Database& database_;
    bool open_ = true;
};

constexpr std::int16_t kLargestCount = std::numeric_limits<std::int16_t>::max();

std::string textIn(const basic::Variant& value)
{
    return value.toString();
}

// A Single field's value; no value counts as 0.
float singleIn(const basic::Variant& value)
{
    if (value.isNullOrEmpty())
        return 0;
    return basic::CSng(value.toDouble());
}

// What the booking reads of a work-list row.
struct WorkRow {
    std::string name;
    std::string setMethod;
    float result = 0; // 0: not done
    basic::Variant wayOfLoad;
};

// The rows of the work list up to the row that ends it.
std::vector<WorkRow> readWorkList(db::Recordset& workList)
{
    std::vector<WorkRow> rows;
    if (workList.recordCount() == 0)
        return rows;
    for (workList.moveFirst(); !workList.eof(); workList.moveNext()) {
        WorkRow row{textIn(workList.field("Tname")), textIn(workList.field("Tmethod")),
                    singleIn(workList.field("MaxWResult")), workList.field("Explanation")};
        if (row.name.empty() || row.name == trainer::kNoTrainName)
            break;
        rows.push_back(std::move(row));
    }
    return rows;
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

std::optional<NotBookedReason> whyNotBookable(db::Recordset& history, db::Recordset& directionDays,
                                              db::Recordset& catalogue, const std::string& name)
{
    if (!history.hasField(name))
        return NotBookedReason::NoHistoryColumn;
    if (!directionDays.hasField(name))
        return NotBookedReason::NoDirectionColumn;
    if (!findExercise(catalogue, name))
        return NotBookedReason::NotInCatalogue;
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

// Makes the last row of "25" the day's row. A row already there holds an
// earlier booking's hits of the same day, which this booking counts anew.
void startMuscleHitRow(db::Recordset& muscleHits, basic::Date day)
{
    if (muscleHits.recordCount() > 0) {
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

// The planned value of an exercise: the number of the newest cell of its
// column in "16" that holds a plan; the result itself when none does.
float plannedValue(db::Recordset& directionDays, const std::string& name, float result)
{
    for (directionDays.moveLast(); !directionDays.bof(); directionDays.movePrevious()) {
        const std::string cell = textIn(directionDays.field(name));
        if (!cell.empty() && cell != trainer::kNotDone)
            return basic::CSng(cellNumber(cell));
    }
    return result;
}

// What an earlier booking of the same day did, from the cell it wrote;
// this booking takes it back before applying its own.
Progress earlierProgress(std::string_view earlierCell, float plan)
{
    if (!isResultCell(earlierCell))
        return {};
    return progressOf(plan, basic::CSng(cellNumber(earlierCell)));
}

std::int16_t countedMisses(std::int16_t notice, bool missedEarlier, bool missedNow)
{
    int misses = notice - (missedEarlier ? 1 : 0) + (missedNow ? 1 : 0);
    if (misses < 0)
        misses = 0;
    if (misses > kLargestCount)
        misses = kLargestCount;
    return static_cast<std::int16_t>(misses);
}

} // namespace

Progress progressOf(float plan, float result)
{
    if (result == 0)
        return {static_cast<float>(direction::growth_code::kNotDoneMatched), std::nullopt, false};
    if (std::fabs(plan - result) <= 0.01f)
        return {static_cast<float>(direction::growth_code::kMatched), std::nullopt, false};
    if (!(plan > 0))
        return {static_cast<float>(direction::growth_code::kMatched), result, false};
    // Single precision as the code is stored; a quotient beyond its range
    // is far above the plan and ends at 100 like every gain.
    float growth = result / plan * 100.0f;
    if (100.0 - static_cast<double>(growth) < 0.5)
        growth = static_cast<float>(direction::growth_code::kMatched);
    return {growth, result, growth < 100.0f};
}

std::string notBookedMessage(const NotBookedExercise& exercise)
{
    switch (exercise.reason) {
    case NotBookedReason::NoHistoryColumn:
        return "The result of " + exercise.name + " was not recorded: the training history has no column for it.";
    case NotBookedReason::NoDirectionColumn:
        return "The result of " + exercise.name + " was not recorded: the direction log has no column for it.";
    case NotBookedReason::NotInCatalogue:
        return "The result of " + exercise.name + " was not recorded: the exercise list has no such exercise.";
    }
    return {};
}

BookingOutcome saveTrainingHistory(db::Database& database, TrainingPlace place)
{
    BookingTransaction transaction(database);
    db::Recordset workList = database.openRecordset("11");
    db::Recordset catalogue = database.openRecordset("15");
    db::Recordset directionDays = database.openRecordset("16");
    db::Recordset history = database.openRecordset("17");
    db::Recordset muscleHits = database.openRecordset("25");

    BookingOutcome outcome;
    outcome.day = trainer::LastRowDate(directionDays);
    if (!outcome.day) {
        transaction.commit();
        return outcome;
    }

    std::vector<WorkRow> bookable;
    for (WorkRow& row : readWorkList(workList)) {
        if (const std::optional<NotBookedReason> reason = whyNotBookable(history, directionDays, catalogue, row.name))
            outcome.notBooked.push_back({row.name, *reason});
        else
            bookable.push_back(std::move(row));
    }

    outcome.dayRowsAdded = startHistoryRow(history, *outcome.day);
    startMuscleHitRow(muscleHits, *outcome.day);

    std::vector<std::string> earlierCells;
    for (const WorkRow& row : bookable)
        earlierCells.push_back(outcome.dayRowsAdded ? std::string() : textIn(history.field(row.name)));
    history.edit();
    for (const WorkRow& row : bookable)
        history.setField(row.name, basic::Variant(trainer::HistoryCell(row.result, row.setMethod)));
    history.update();

    for (std::size_t i = 0; i < bookable.size(); ++i) {
        const WorkRow& row = bookable[i];
        const float plan = plannedValue(directionDays, row.name, row.result);
        const Progress progress = progressOf(plan, row.result);

        findExercise(catalogue, row.name);
        catalogue.edit();
        if (place == TrainingPlace::Floorly)
            catalogue.setField("Explanation", row.wayOfLoad);
        catalogue.setField("Growth", basic::Variant(progress.growth));
        const Progress earlier = earlierProgress(earlierCells[i], plan);
        // The day was planned from the working value, so a corrected result
        // that keeps it puts back what an earlier result had replaced.
        if (progress.maxW || earlier.maxW)
            catalogue.setField("MaxW", basic::Variant(progress.maxW ? *progress.maxW : plan));
        catalogue.setField("Notice", basic::Variant(countedMisses(catalogue.field("Notice").optionalWhole().value_or(0),
                                                                  earlier.missed, progress.missed)));
        catalogue.update();

        if (row.result != 0)
            tallyMuscleLoad(catalogue, muscleHits);
        outcome.booked.push_back(row.name);
    }

    transaction.commit();
    return outcome;
}

} // namespace zuv::training
