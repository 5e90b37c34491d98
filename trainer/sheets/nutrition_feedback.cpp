// The nutrition feedback row; see nutrition_feedback.h.
#include "trainer/sheets/nutrition_feedback.h"

#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "trainer/common/training_words.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/frame/stored_fields.h"

namespace zuv::sheets {

FeedbackOutcome StoreNutritionFeedback(db::Database& db, const DayMeals& entered,
                                       const std::function<bool()>& acceptDifference)
{
    db::Recordset direction = db.openRecordset("18");
    const std::optional<basic::Date> day = trainer::LastDirectionDay(direction);
    if (!day)
        return FeedbackOutcome::NoDirection;
    // A direction whose meals hold no values has no calories, and so no
    // 30 % rule; damaged calories are named before anything is stored.
    const double directionTcal = db::numberBy(direction, trainer::stored::kDirectionCalories).value_or(0);

    // The entries are whole grams as the boxes give them; the stored total
    // must fit "19".Tcal, or the stored shares would not match the grams.
    NutritionTotals totals = TotalsOf(entered);
    if (totals.tcal > kMostStoredCalories)
        return FeedbackOutcome::TotalTooLarge;

    DayMeals stored = entered;
    FeedbackOutcome outcome = FeedbackOutcome::Stored;
    if (DifferenceNeedsConfirmation(totals.tcal, directionTcal) && !acceptDifference()) {
        stored = MealsOfRow(direction);
        totals = TotalsOf(stored);
        outcome = FeedbackOutcome::StoredDirection;
        if (totals.tcal > kMostStoredCalories)
            return FeedbackOutcome::TotalTooLarge;
    }

    db::Recordset feedback = db.openRecordset("19");
    trainer::EditDayRow(feedback, *day);
    for (int meal = 1; meal <= kMealCount; ++meal) {
        const MealFieldNames f = MealFields(meal);
        const MealGrams& m = stored[std::size_t(meal - 1)];
        feedback.setField(f.carbo, m.carbo);
        feedback.setField(f.protein, m.protein);
        feedback.setField(f.fat, m.fat);
    }
    feedback.setField("Tcal", basic::CInt(totals.tcal));
    feedback.setField("Pratio", totals.pratio);
    feedback.setField("Cratio", totals.cratio);
    feedback.setField("Fratio", totals.fratio);
    feedback.setField("Npercent", int16_t{1});
    feedback.update();
    return outcome;
}

std::optional<DayMeals> StoredFeedbackMeals(db::Database& db)
{
    db::Recordset direction = db.openRecordset("18");
    const std::optional<basic::Date> day = trainer::LastRowDate(direction);
    db::Recordset feedback = db.openRecordset("19");
    const std::optional<basic::Date> stored = trainer::LastRowDate(feedback);
    if (!day || !stored || *stored != *day)
        return std::nullopt;
    return EatenMealsOfRow(feedback);
}

bool FirstWorkRowIsNoTrain(db::Database& db)
{
    db::Recordset workList = db.openRecordset("11");
    if (workList.recordCount() == 0)
        return false;
    workList.moveFirst();
    return workList.field("Tname").toString() == trainer::kNoTrainName;
}

} // namespace zuv::sheets
