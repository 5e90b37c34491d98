// The rules of the sheets and of the nutrition feedback; see sheet_rules.h.
#include "trainer/sheets/sheet_rules.h"

#include "platform/basic/conversions.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/records/training_tables.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace zuv::sheets {

namespace {


// Reads the record the recordset currently stands on, so the caller positions it first. Each grams
// field goes through numberOrZero.
DayMeals mealsOfRow(const db::Recordset& row)
{
    DayMeals meals;
    for (int meal = 1; meal <= kMealCount; ++meal) {
        const MealFieldNames f = MealFields(meal);
        MealGrams& m = meals[std::size_t(meal - 1)];
        m.protein = row.field(f.protein).numberOrZero();
        m.carbo = row.field(f.carbo).numberOrZero();
        m.fat = row.field(f.fat).numberOrZero();
    }
    return meals;
}

bool endsWorkList(const std::string& name)
{
    // A blank name or the NoTrain marker closes the work list.
    return name.empty() || name == training::kNoTrainName;
}

// The catalogue row of an exercise by its exact name, from the first row;
// the sheet counts its weights from 0, so only the weight step is taken.
std::optional<training::Apparatus> weightStepOf(db::Recordset& catalogue, const std::string& name)
{
    const std::string criteria = "[Tname] = " + db::quoteCriteriaText(name);
    // Every match of the criteria is checked again for exact string equality. The first exact
    // match gives the step from MiniWmeasure, and a name with no exact match gives nothing.
    for (catalogue.findFirst(criteria); !catalogue.noMatch(); catalogue.findNext(criteria)) {
        if (catalogue.field("Tname").toString() == name)
            return training::Apparatus{catalogue.field("MiniWmeasure").numberOrZero(), 0.0f};
    }
    return std::nullopt;
}

} // namespace

std::array<std::optional<int>, kFramesPerPage> PageRows(int rowCount, int page)
{
    std::array<std::optional<int>, kFramesPerPage> rows;
    // Page 2 begins at row kFramesPerPage. Other page values read as page 1, and frames past
    // rowCount stay empty.
    const int first = (page == 2 ? kFramesPerPage : 0);
    for (int frame = 0; frame < kFramesPerPage; ++frame) {
        const int row = first + frame;
        if (row >= rowCount)
            break;
        rows[std::size_t(frame)] = row;
    }
    return rows;
}

std::optional<int> PageAfterClick(std::string_view caption, const PageCaptions& captions)
{
    if (caption == captions.next)
        return 2;
    if (caption == captions.previous)
        return 1;
    return std::nullopt;
}

MealFieldNames MealFields(int meal)
{
    const std::string n = std::to_string(meal);
    // Meal 3 gives P3, c3 and f3. From meal 5 on, the fat field is spelt with a capital, so meal 5
    // gives P5, c5 and F5.
    return {"P" + n, "c" + n, (meal <= 4 ? "f" : "F") + n};
}

DayMeals LastDirectionMeals(db::Database& db)
{
    db::Recordset direction = db.openRecordset("18");
    // An empty direction table gives a default DayMeals; otherwise the grams come from the last
    // row.
    if (direction.recordCount() == 0)
        return {};
    direction.moveLast();
    return mealsOfRow(direction);
}

NutritionTotals TotalsOf(const DayMeals& meals)
{
    NutritionTotals t;
    t.carbo = t.protein = t.fat = 0;
    for (const MealGrams& m : meals) {
        t.carbo += m.carbo;
        t.protein += m.protein;
        t.fat += m.fat;
    }
    // Calories count 4 per gram of carbo and protein and 9 per gram of fat. For 100 g protein, 200
    // g carbo and 50 g fat, that is 400 + 800 + 450 = 1650, and pratio is 400/1650, about 0.24.
    t.tcal = 4 * t.carbo + 4 * t.protein + 9 * t.fat;
    if (t.tcal != 0) {
        t.pratio = 4 * t.protein / t.tcal;
        t.cratio = 4 * t.carbo / t.tcal;
        t.fratio = 9 * t.fat / t.tcal;
    }
    return t;
}

bool DifferenceNeedsConfirmation(double enteredTcal, double directionTcal)
{
    // The difference is measured against the direction. With a direction of 2000, an entry of 2700
    // (35 %) asks, while 2600 (exactly 30 %) does not. A direction with no calories never asks.
    if (directionTcal == 0)
        return false;
    return std::fabs(enteredTcal - directionTcal) / directionTcal > 0.3;
}

double EntryGrams(std::string_view text)
{
    return basic::Val(text);
}

FeedbackOutcome StoreNutritionFeedback(db::Database& db, const DayMeals& entered,
                                       const std::function<bool()>& acceptDifference)
{
    db::Recordset direction = db.openRecordset("18");
    const std::optional<basic::Date> day = trainer::LastRowDate(direction);
    if (!day)
        return FeedbackOutcome::NoDirection;
    // Tcal here, and on a refusal the grams below, both come from the record that direction stands
    // on after LastRowDate.
    const double directionTcal = direction.field("Tcal").numberOrZero();

    // The entries are whole grams as the boxes give them; the stored total
    // must fit "19".Tcal, or the stored shares would not match the grams.
    NutritionTotals totals = TotalsOf(entered);
    // The entered total is checked before the user is asked, so nothing is asked about a total
    // that cannot be stored.
    if (totals.tcal > kMostStoredCalories)
        return FeedbackOutcome::TotalTooLarge;

    DayMeals stored = entered;
    FeedbackOutcome outcome = FeedbackOutcome::Stored;
    // acceptDifference runs only when the difference exceeds 30 %. On No, the direction's grams
    // and totals replace the entries.
    if (DifferenceNeedsConfirmation(totals.tcal, directionTcal) && !acceptDifference()) {
        stored = mealsOfRow(direction);
        totals = TotalsOf(stored);
        outcome = FeedbackOutcome::StoredDirection;
        // The direction's own total is checked too, as it is written into the same fields.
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
    // Tcal is stored rounded by CInt, while the ratios keep the unrounded total they were computed
    // from.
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
    // Gives nothing unless the last feedback row carries the same date as the last direction row.
    // An empty table on either side also gives nothing.
    if (!day || !stored || *stored != *day)
        return std::nullopt;
    return mealsOfRow(feedback);
}

void MarkSetupFinished(db::Database& db)
{
    db::Recordset setup = db.openRecordset("sokutei");
    // With no setup row, nothing is marked. Otherwise only the last row's Thigh field is
    // overwritten with the marker.
    if (setup.recordCount() == 0)
        return;
    setup.moveLast();
    setup.edit();
    setup.setField("Thigh", std::string(trainer::kSetupDoneMarker));
    setup.update();
}

bool FirstWorkRowIsNoTrain(db::Database& db)
{
    db::Recordset workList = db.openRecordset("11");
    if (workList.recordCount() == 0)
        return false;
    workList.moveFirst();
    return workList.field("Tname").toString() == training::kNoTrainName;
}

std::optional<std::string> FoodListCriteria(basic::Date today, int option)
{
    // Options 0 to 3 look back 8, 32, 366 or 5000 days from today; any other option gives nothing.
    static constexpr int kDaysBack[] = {8, 32, 366, 5000};
    if (option < 0 || option > 3)
        return std::nullopt;
    const basic::Date cutOff = today - kDaysBack[option];
    char text[32];
    // The cut-off goes out as a #month/day/year# literal with two digits each, the year taken
    // modulo 100.
    std::snprintf(text, sizeof text, "Recent > # %02d/%02d/%02d#", basic::Month(cutOff), basic::Day(cutOff),
                  basic::Year(cutOff) % 100);
    return std::string(text);
}

bool PrescribeGymSheet(db::Database& db, training::PrescriptionNotices& notices)
{
    db::Recordset workList = db.openRecordset("11");
    db::Recordset handheld = db.openRecordset("111");
    db::Recordset catalogue = db.openRecordset("15");
    db::Recordset setMethods = db.openRecordset("md");
    db::Recordset repetitionRows = db.openRecordset("14");

    std::vector<training::GymWorkRow> rows;
    if (workList.recordCount() > 0) {
        // The row that ends the list is kept as the last entry, and rows after it are never read.
        for (workList.moveFirst(); !workList.eof(); workList.moveNext()) {
            rows.push_back({workList.field("Tname").toString(), static_cast<float>(workList.field("Weight").numberOrZero()),
                            workList.field("MeasureW").toString(), workList.field("Tmethod").toString()});
            if (endsWorkList(rows.back().tname))
                break;
        }
    }
    training::ApparatusByName apparatus;
    // Each distinct exercise name is looked up in the catalogue once. A name not found there gets
    // no apparatus entry.
    for (const training::GymWorkRow& row : rows) {
        if (!endsWorkList(row.tname) && apparatus.count(row.tname) == 0) {
            if (const auto step = weightStepOf(catalogue, row.tname))
                apparatus.emplace(row.tname, *step);
        }
    }
    const training::SetMethodParameters methods = training::readSetMethods(setMethods);
    const training::RepetitionTable repetitions = training::readRepetitionTable(repetitionRows);
    const std::vector<training::GymRowPrescription> prescriptions = training::prescribeGymList(
        rows, apparatus, methods, repetitions, training::PrescribingScreen::Other, notices);

    if (prescriptions.empty())
        return true;
    // mirrored turns false once "111" runs out of rows before the prescriptions do.
    bool mirrored = true;
    // Rows of the two lists belong together by position alone: the
    // direction run writes them in step.
    workList.moveFirst();
    if (handheld.recordCount() > 0)
        handheld.moveFirst();
    for (std::size_t i = 0; i < prescriptions.size(); ++i) {
        if (i > 0) {
            workList.moveNext();
            if (!handheld.eof())
                handheld.moveNext();
        }
        const std::optional<training::GymSets>& sets = prescriptions[i].sets;
        // Only a prescribed row gets new sets and rest; an unprescribed row keeps the values it
        // had.
        if (sets) {
            workList.edit();
            workList.setField("Snum", basic::Variant(training::GymSets::kCount));
            for (int k = 0; k < 3; ++k) {
                workList.setField("S" + std::to_string(k + 1), basic::Variant(sets->weights[std::size_t(k)]));
                workList.setField("R" + std::to_string(k + 1), basic::Variant(sets->reps[std::size_t(k)]));
            }
            workList.setField("Tbetween", basic::Variant(sets->rest));
            workList.update();
        }
        // Without a matching handheld row, the work row is still written and the loop goes on, so
        // later work rows get their sets too.
        if (handheld.eof()) {
            mirrored = false;
            continue;
        }
        handheld.edit();
        // The handheld row always copies the six set fields from the work row, and copies the rest
        // only for a prescribed row.
        for (const char* field : {"S1", "S2", "S3", "R1", "R2", "R3"})
            handheld.setField(field, workList.field(field));
        if (sets)
            handheld.setField("Tbetween", workList.field("Tbetween"));
        handheld.update();
    }
    return mirrored;
}

} // namespace zuv::sheets
