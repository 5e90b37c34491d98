// The direction run. Each step keeps the order the day's tables rely on:
// the recovery summary is written before the selection reads it, the work
// lists are emptied before either path fills them, and the meal rows are
// laid out only once the nutrition row of the day is final.
#include "direction_run.h"

#include "nutrition_direction.h"
#include "recovery_tables.h"
#include "selection_run.h"

#include "platform/db/checked_field.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/frame/run_state.h"
#include "trainer/frame/stored_fields.h"

namespace zuv::analysis {

namespace {

// The first meal row says whether the day's meals are laid out around training.
void setSpecialMeal(db::Database& working, bool trainingDay)
{
    db::Recordset meals = working.openRecordset("12");
    meals.moveFirst();
    meals.edit();
    meals.setField("SpecialMeal", std::int16_t(trainingDay ? 1 : 0));
    meals.update();
}

// The history's date-only row of a day without training, dated like the
// last direction day. A second run for the same day adds no second row.
void addUntrainedHistoryRow(db::Database& working)
{
    db::Recordset days = working.openRecordset("16");
    const std::optional<basic::Date> date = trainer::LastRowDate(days);
    db::Recordset history = working.openRecordset("17");
    if (date && trainer::LastRowDate(history) == date)
        return;
    history.addNew();
    if (date)
        history.setField("Date", *date);
    history.update();
}

// A training day's history row is the booking's: the date-only row an
// earlier run of the same day without training left goes, so the booking
// and the history charts find the day once. A row with any result in it
// (a cell other than "not done") is never removed.
void dropUntrainedHistoryRow(db::Database& working)
{
    db::Recordset days = working.openRecordset("16");
    const std::optional<basic::Date> date = trainer::LastRowDate(days);
    db::Recordset history = working.openRecordset("17");
    if (!date || trainer::LastRowDate(history) != date)
        return;
    const std::vector<std::string> names = history.fieldNames();
    for (int i = 0; i < history.fieldCount(); ++i) {
        const std::string& name = names[std::size_t(i)];
        const basic::Variant cell = history.fieldAt(i);
        if (name != "ID" && name != "Date" && !cell.isNullOrEmpty() && cell.toString() != trainer::kNotDone)
            return;
    }
    history.deleteCurrent();
}

// "NoTrain" as the work list and its handheld copy of a training day on
// which no exercise could be chosen.
void markNoExerciseChosen(db::Database& working)
{
    db::Recordset workList = working.openRecordset("11");
    workList.addNew();
    workList.setField("Tname", trainer::kNoTrainName);
    workList.update();
    db::Recordset handheld = working.openRecordset("111");
    handheld.addNew();
    handheld.setField("TName", trainer::kNoTrainName);
    handheld.update();
}

bool hasRows(db::Database& working, std::string_view table)
{
    return working.openRecordset(table).recordCount() > 0;
}

class DayNutrition {
public:
    DayNutrition(db::Database& working, trainer::RunState& run, const DayChoices& choices, basic::Date today,
                 RunView& view)
        : tables_(working), run_(run), choices_(choices), today_(today), view_(view)
    {}

    // Makes the day's nutrition direction and lays out the meal rows;
    // otherwise says where the run stops.
    std::optional<RunExit> direct(bool trainingDay)
    {
        nutrition::DirectionChoices day;
        day.goal = static_cast<nutrition::DietGoal>(choices_.dietGoal.value_or(0));
        day.trainingDay = trainingDay;
        day.today = today_;
        // Meal settings the split cannot follow are said once a run, however
        // often the run directs the day; the day still goes on to its sheets.
        if (!toldUnfitMealSettings_) {
            toldUnfitMealSettings_ = true;
            if (const auto unfit = nutrition::unfitMealSettings(nutrition::readMealSettings(tables_)))
                view_.showInformation(*unfit);
        }
        nutrition::MealFlags flags{run_.gMoreMealsPossible != 0, run_.gMealScheduleRedo != 0};
        nutrition::computeNutritionDirection(tables_, day, flags, view_);
        run_.gMoreMealsPossible = flags.moreMealsPossible ? 1 : 0;
        run_.gMealScheduleRedo = flags.mealScheduleRedo ? 1 : 0;
        if (run_.gMealScheduleRedo == 1)
            return RunExit::MealSchedule;
        nutrition::fillMealRows(tables_);
        return std::nullopt;
    }

private:
    nutrition::NutritionTables tables_;
    trainer::RunState& run_;
    const DayChoices& choices_;
    basic::Date today_;
    RunView& view_;
    bool toldUnfitMealSettings_ = false;
};

RunExit runTrainingDay(db::Database& working, db::Database& pictures, trainer::RunState& run, const DayChoices& choices,
                       basic::Date today, direction::AnalysisLog& log, RunView& view)
{
    {
        direction::SelectionTables tables(working, pictures);
        const direction::TrainingMode mode =
            choices.optimizedHit ? direction::TrainingMode::OptimizedHit : direction::TrainingMode::BalancedHit;
        direction::selectDayExercises(tables, run, mode, today, view, log);
    }

    setSpecialMeal(working, true);
    DayNutrition nutrition(working, run, choices, today, view);
    if (const auto stop = nutrition.direct(true))
        return *stop;
    if (hasRows(working, "11")) {
        dropUntrainedHistoryRow(working);
        return run.gFloorlyMode != 0 ? RunExit::FloorlySheet : RunExit::GymSheet;
    }

    markNoExerciseChosen(working);
    addUntrainedHistoryRow(working);
    view.inform(kNoPartToTrain);
    setSpecialMeal(working, false);
    view.inform(kNutritionForNoTraining);
    if (const auto stop = nutrition.direct(false))
        return *stop;
    return RunExit::NutritionSheet;
}

RunExit runNoTrainingDay(db::Database& working, trainer::RunState& run, const DayChoices& choices, basic::Date today,
                         RunView& view)
{
    direction::writeNoTrainingRecords(working);
    setSpecialMeal(working, false);
    view.inform(kNoTrainingToday);
    DayNutrition nutrition(working, run, choices, today, view);
    if (const auto stop = nutrition.direct(false))
        return *stop;
    addUntrainedHistoryRow(working);
    return RunExit::NutritionSheet;
}

// The run-wide values a direction run moves, kept to be put back when the
// run fails.
struct DirectionRunValues {
    explicit DirectionRunValues(const trainer::RunState& run)
        : maxExercises(run.gMaxExercises), exerciseCount(run.gExerciseCount), changeSpeed(run.gChangeSpeed),
          handheldRowId(run.gHandheldRowId), moreMealsPossible(run.gMoreMealsPossible),
          mealScheduleRedo(run.gMealScheduleRedo), floorlyMode(run.gFloorlyMode)
    {}

    void restore(trainer::RunState& run) const
    {
        run.gMaxExercises = maxExercises;
        run.gExerciseCount = exerciseCount;
        run.gChangeSpeed = changeSpeed;
        run.gHandheldRowId = handheldRowId;
        run.gMoreMealsPossible = moreMealsPossible;
        run.gMealScheduleRedo = mealScheduleRedo;
        run.gFloorlyMode = floorlyMode;
    }

    std::int16_t maxExercises;
    std::int16_t exerciseCount;
    std::int16_t changeSpeed;
    std::int16_t handheldRowId;
    std::int16_t moreMealsPossible;
    std::int16_t mealScheduleRedo;
    std::int16_t floorlyMode;
};

RunExit runDirection(db::Database& working, db::Database& pictures, trainer::RunState& run, const DayChoices& choices,
                     basic::Date today, direction::AnalysisLog& log, RunView& view)
{
    run.gExerciseCount = 0;
    run.gMaxExercises = trainer::kDayExerciseCap;
    run.gFloorlyMode = choices.trainAtGym ? 0 : 1;
    // Each run numbers the handheld copy afresh, so a second run of the same
    // day writes the same rows as the first.
    run.gHandheldRowId = 0;

    direction::computeDaysSinceTrained(working, today, log);
    direction::computeRecoveryStates(working, view, log);
    direction::writeRecoverySummary(working);
    view.restRecoveryMarker();

    const direction::ConditionJudgement judgement = direction::judgeBodyCondition(working, 0, log, view);
    if (judgement.exerciseCap)
        run.gMaxExercises = static_cast<std::int16_t>(*judgement.exerciseCap);

    for (const std::string_view table : {"11", "111"}) {
        db::Recordset rows = working.openRecordset(table);
        trainer::DeleteAllRows(rows);
    }

    const bool trainingDay = !choices.noTrainingTicked && judgement.score <= direction::kHighestTrainingScore;
    if (trainingDay)
        return runTrainingDay(working, pictures, run, choices, today, log, view);
    return runNoTrainingDay(working, run, choices, today, view);
}

} // namespace

std::string_view ExitScreen(RunExit exit)
{
    switch (exit) {
    case RunExit::GymSheet:
        return "frmPrint";
    case RunExit::FloorlySheet:
        return "frmPrintFloorly";
    case RunExit::NutritionSheet:
        return "frmPrint3";
    case RunExit::MealSchedule:
        return "frmLaunWizard2";
    case RunExit::StayHere:
        break;
    }
    return {};
}

RunExit RunDirection(db::Database& working, db::Database& pictures, trainer::RunState& run, const DayChoices& choices,
                     basic::Date today, direction::AnalysisLog& log, RunView& view)
{
    db::Transaction transaction(working);
    const DirectionRunValues before(run);
    try {
        const RunExit exit = runDirection(working, pictures, run, choices, today, log, view);
        transaction.commit();
        return exit;
    } catch (...) {
        before.restore(run);
        throw;
    }
}

} // namespace zuv::analysis
