// Table access of the recovery steps, the condition gate and the no-training
// records. Rows are found by position only, as the tables keep them in the
// order they were added; the decisions themselves live in the plain-value code.
#include "recovery_tables.h"

#include "platform/db/checked_field.h"
#include "trainer/common/condition_fields.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/stored_fields.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace zuv::direction {

namespace {

constexpr std::string_view kConditions = "3";
constexpr std::string_view kWorkList = "11";
constexpr std::string_view kHandheldWorkList = "111";
constexpr std::string_view kCatalogue = "15";
constexpr std::string_view kDirectionDays = "16";
constexpr std::string_view kMuscleSettings = "21";
constexpr std::string_view kRecoverySummary = "22";
constexpr std::string_view kRecoveryStates = "23";
constexpr std::string_view kDaysSinceHit = "24";
constexpr std::string_view kMuscleHits = "25";
constexpr std::string_view kMusclePains = "26";
constexpr std::string_view kNoTrainingDays = "32";

// Each group's number on the current row, as `read` reads the group's field.
template <class Read>
PerGroup<std::optional<double>> groupNumbers(const db::Recordset& row, Read read)
{
    PerGroup<std::optional<double>> numbers{};
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        numbers[groupIndex(group)] = read(row, fieldWord(group));
    return numbers;
}

// Each group's number on the current row, read by the table's rule for it.
PerGroup<std::optional<double>> groupNumbers(const db::Recordset& row, db::NumberRule (*ruleOf)(std::string_view))
{
    return groupNumbers(
        row, [ruleOf](const db::Recordset& r, std::string_view field) { return db::numberBy(r, ruleOf(field)); });
}

bool hasDate(const db::Recordset& row, basic::Date date)
{
    const basic::Variant stored = row.field("Date");
    return stored.optionalDate() == date;
}

void appendDatedRow(db::Recordset& table, basic::Date date)
{
    table.addNew();
    table.setField("Date", date);
    table.update();
    table.moveLast();
}

// Makes the last row the direction date's row, appending a row with only the
// date when the table is empty or its last row is of another date.
void moveToDatedLastRow(db::Recordset& table, basic::Date date)
{
    if (table.recordCount() > 0) {
        table.moveLast();
        if (hasDate(table, date))
            return;
    }
    appendDatedRow(table, date);
}

// The row before the last, where "21" keeps the recovery days.
void moveToRowBeforeLast(db::Recordset& table)
{
    table.moveLast();
    table.movePrevious();
    if (table.bof())
        throw db::DbError("Table \"21\" holds no row of recovery days (it needs at least two rows).");
}

ConditionRow conditionRow(const db::Recordset& row)
{
    ConditionRow condition;
    condition.temp = trainer::storedTemperature(row);
    condition.pulse = trainer::storedPulse(row);
    for (int symptom = 1; symptom <= 18; ++symptom) {
        if (symptom == 6)
            continue;
        // The gate counts an empty answer as not ticked; a stored one must be a tick.
        const std::string field = "s" + std::to_string(symptom);
        db::NumberRule answer = trainer::stored::tick(field);
        answer.nothingAllowed = true;
        condition.symptoms[symptom - 1] = db::numberBy(row, answer);
    }
    condition.sleepTime = db::numberBy(row, trainer::stored::kSleepTime);
    condition.sleepDegree = db::numberBy(row, trainer::stored::kSleepDegree);
    return condition;
}

void deleteAllRows(db::Recordset& table)
{
    if (table.recordCount() == 0)
        return;
    table.moveLast();
    while (!table.bof()) {
        table.deleteCurrent();
        table.movePrevious();
    }
}

} // namespace

LogValue logValueOf(const basic::Variant& value)
{
    switch (value.type()) {
    case basic::VarType::Empty:
    case basic::VarType::Null:
        return {};
    case basic::VarType::String:
        return *value.stringIf();
    case basic::VarType::Date:
    case basic::VarType::Single: // its own seven digits, not the double's tail
        return value.toString();
    case basic::VarType::Boolean:
        return value.toBool() ? -1.0 : 0.0;
    default:
        return value.toDouble();
    }
}

basic::Date directionDate(db::Database& database)
{
    db::Recordset conditions = database.openRecordset(kConditions);
    conditions.moveLast();
    return conditions.field("Date").toDate();
}

PerGroup<std::int32_t> computeDaysSinceTrained(db::Database& database, basic::Date today, AnalysisLog& log)
{
    const basic::Date date = directionDate(database);

    db::Recordset hits = database.openRecordset(kMuscleHits);
    DaysSinceTrainedWalk walk(today.serial);
    if (hits.recordCount() > 0) {
        for (hits.moveLast(); !hits.bof(); hits.movePrevious()) {
            // A date after today, or after a later row's, is no damage (the
            // walk counts it from the days around it); text or nothing is.
            const basic::Date trained = db::requiredDate(hits, "Date");
            HitTallyRow row{trained.serial, groupNumbers(hits, trainer::stored::muscleHits)};
            // A day trained is counted in the 16-bit days field; a day too
            // long ago for it is no day this user trained (a damaged field
            // writes 1899), and it would count the rows before it from
            // there. Only the seed row, which ends every walk with no group
            // trained, may be as old as it likes.
            const bool seed = std::all_of(row.tally.begin(), row.tally.end(),
                                          [](const std::optional<double>& t) { return t && *t == -1; });
            if (!seed && today.serial - trained.serial > std::numeric_limits<std::int16_t>::max())
                db::refuseValue(hits, "Date", hits.field("Date"), "a date within 32767 days before today");
            if (!walk.takeOlderRow(row))
                break;
        }
    }
    const PerGroup<std::int32_t> days = walk.days();

    db::Recordset daysSinceHit = database.openRecordset(kDaysSinceHit);
    moveToDatedLastRow(daysSinceHit, date);
    daysSinceHit.edit();
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        daysSinceHit.setField(fieldWord(group), days[groupIndex(group)]);
    daysSinceHit.update();

    logDaysSinceTrained(days, log);
    return days;
}

RecoveryCodes computeRecoveryStates(db::Database& database, RecoveryLabelPainter& painter, AnalysisLog& log)
{
    const basic::Date date = directionDate(database);
    RecoveryInputs inputs;
    inputs.recoveryDays = readRecoveryDays(database);
    {
        db::Recordset daysSinceHit = database.openRecordset(kDaysSinceHit);
        daysSinceHit.moveLast();
        inputs.daysSinceTrained = groupNumbers(daysSinceHit, trainer::stored::daysSinceTrained);
        db::Recordset pains = database.openRecordset(kMusclePains);
        pains.moveLast();
        // A degree the pain screen does not offer, or none, decides no code.
        inputs.painDegree = groupNumbers(pains, db::numberIn);
    }

    db::Recordset states = database.openRecordset(kRecoveryStates);
    moveToDatedLastRow(states, date);
    RecoveryCodes earlier{};
    for (const MuscleGroup group : kMuscleGroupsInIdOrder) {
        const auto stored = db::numberBy(states, trainer::stored::recoveryCode(fieldWord(group)));
        if (stored)
            earlier[groupIndex(group)] = static_cast<RecoveryCode>(*stored);
    }

    const RecoveryCodes codes = computeRecoveryStates(inputs, earlier, painter, log);

    // One save for the whole row; groups without a decision keep what they held.
    states.edit();
    for (const MuscleGroup group : kMuscleGroupsInIdOrder)
        if (const auto code = codes[groupIndex(group)])
            states.setField(fieldWord(group), *code);
    states.update();
    return codes;
}

void writeRecoverySummary(db::Database& database)
{
    db::Recordset pains = database.openRecordset(kMusclePains);
    db::Recordset daysSinceHit = database.openRecordset(kDaysSinceHit);
    db::Recordset states = database.openRecordset(kRecoveryStates);
    pains.moveLast();
    daysSinceHit.moveLast();
    states.moveLast();

    db::Recordset summary = database.openRecordset(kRecoverySummary);
    summary.moveFirst();
    for (const MuscleGroup group : kMuscleGroupsInIdOrder) {
        if (summary.eof())
            throw db::DbError("Table \"22\" holds fewer than nineteen rows, one per muscle group.");
        const std::string_view word = fieldWord(group);
        summary.edit();
        summary.setField("TimeAfterHit", daysSinceHit.field(word));
        summary.setField("PainDegree", pains.field(word));
        summary.setField("RecoveryRate", states.field(word));
        summary.update();
        summary.moveNext();
    }
}

ConditionJudgement judgeBodyCondition(db::Database& database, std::int16_t score, AnalysisLog& log,
                                      ConditionMessages& messages)
{
    db::Recordset conditions = database.openRecordset(kConditions);
    conditions.moveLast();
    const ConditionRow today = conditionRow(conditions);

    ConditionHistory history;
    for (; !conditions.bof(); conditions.movePrevious()) {
        ConditionRow row;
        row.temp = trainer::storedTemperature(conditions);
        row.pulse = trainer::storedPulse(conditions);
        if (!history.takeOlderRow(row))
            break;
    }

    const ConditionJudgement judgement = judgeBodyCondition(today, history, score, log, messages);

    conditions.moveLast();
    conditions.edit();
    conditions.setField("MedicalResult", judgement.result);
    conditions.update();
    return judgement;
}

void startDirectionDayRow(db::Recordset& directionDays, basic::Date date)
{
    if (directionDays.recordCount() > 0) {
        directionDays.moveLast();
        if (hasDate(directionDays, date))
            directionDays.deleteCurrent();
    }
    appendDatedRow(directionDays, date);
}

void writeNoTrainingRecords(db::Database& database)
{
    const basic::Date date = directionDate(database);
    db::Recordset directionDays = database.openRecordset(kDirectionDays);
    startDirectionDayRow(directionDays, date);
    db::Recordset noTrainingDays = database.openRecordset(kNoTrainingDays);
    moveToDatedLastRow(noTrainingDays, date);

    db::Recordset workList = database.openRecordset(kWorkList);
    deleteAllRows(workList);
    workList.addNew();
    workList.setField("Tname", trainer::kNoTrainName);
    workList.update();

    // The run empties "111" before; emptying it here as well keeps it in step
    // with "11" whoever calls, so a second call adds no second marker row.
    db::Recordset handheldWorkList = database.openRecordset(kHandheldWorkList);
    deleteAllRows(handheldWorkList);
    handheldWorkList.addNew();
    handheldWorkList.setField("TName", trainer::kNoTrainName);
    handheldWorkList.update();
}

PerGroup<std::optional<double>> readRecoveryDays(db::Database& database)
{
    db::Recordset settings = database.openRecordset(kMuscleSettings);
    moveToRowBeforeLast(settings);
    return groupNumbers(settings, trainer::stored::recoveryDays);
}

bool readMoreMealsPossible(db::Database& database)
{
    db::Recordset settings = database.openRecordset(kMuscleSettings);
    settings.moveFirst();
    return trainer::stored::moreMealsPossible(settings);
}

void storeMoreMealsPossible(db::Database& database, bool possible)
{
    db::Recordset settings = database.openRecordset(kMuscleSettings);
    settings.moveFirst();
    settings.edit();
    settings.setField(fieldWord(MuscleGroup::Glut), possible ? 1.0 : 0.0);
    settings.update();
}

void capWorkingLoads(db::Database& database)
{
    db::Recordset catalogue = database.openRecordset(kCatalogue);
    if (catalogue.recordCount() == 0)
        return;
    // Every load is read before any is capped, so a damaged one leaves the
    // whole catalogue as it stood.
    for (catalogue.moveFirst(); !catalogue.eof(); catalogue.moveNext())
        db::numberBy(catalogue, trainer::stored::kWorkingLoad);
    for (catalogue.moveFirst(); !catalogue.eof(); catalogue.moveNext()) {
        const auto load = db::numberBy(catalogue, trainer::stored::kWorkingLoad);
        if (load && cappedWorkingLoad(*load) != *load) {
            catalogue.edit();
            catalogue.setField("MaxW", cappedWorkingLoad(*load));
            catalogue.update();
        }
    }
}

bool moveToExercise(db::Recordset& catalogue, std::string_view name)
{
    catalogue.findFirst("Tname = " + db::quoteCriteriaText(name));
    return !catalogue.noMatch();
}

} // namespace zuv::direction
