// The catalogue editor's rules.
#include "trainer/setup/catalogue_editor.h"

#include "exercise_catalogue.h"
#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/setup/shown_settings.h"

#include <cmath>
#include <regex>

namespace zuv::setup {

namespace {

// Index i of this array, of kSetMethods and of the sets flags in EditedExercise all stand for the
// AllowedSet whose value is i, so the three orders must stay in step.
constexpr std::string_view kSetFields[kAllowedSetCount] = {"StSet", "PySet", "RPSet", "DropSet"};
constexpr std::string_view kSetMethods[kAllowedSetCount] = {"Straight", "Pyramid", "RestAndPose", "Drop"};
// The closing pass tries the methods in this order.
constexpr AllowedSet kResetOrder[kAllowedSetCount] = {AllowedSet::Pyramid, AllowedSet::Straight,
                                                      AllowedSet::RestAndPose, AllowedSet::Drop};
using trainer::kKilogramsPerPound;
// The least step in pounds that the step box shows as more than 0.
constexpr double kLeastPoundStep = 0.01;

// Checks only the current row's Tname; the recordset's position is not moved.
bool IsSentinel(const db::Recordset& row)
{
    return trainer::FieldText(row.field("Tname")) == direction::kSentinelName;
}

// A whole decimal number, nothing before or after it.
bool IsPlainNumber(std::string_view text)
{
    // Accepts digits with an optional fraction ("12", "12.", "12.5") or a bare fraction (".5"),
    // blanks around allowed; a sign, an exponent, a lone "." or an empty text fail.
    static const std::regex number(R"(\s*[0-9]+(\.[0-9]*)?\s*|\s*\.[0-9]+\s*)");
    return std::regex_match(text.begin(), text.end(), number);
}

// Tmethod := the first allowed method, on every exercise that allows one.
void ResetSetMethods(db::Recordset& rows)
{
    // The sentinel is skipped. A row is edited only when its stored method differs from the chosen
    // one. A row with no ticked flag keeps whatever Tmethod it held.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        if (IsSentinel(rows))
            continue;
        std::array<bool, kAllowedSetCount> sets{};
        for (int i = 0; i < kAllowedSetCount; ++i)
            sets[std::size_t(i)] = StoredTick(rows, kSetFields[i]);
        // Pyramid wins when it is ticked; with only Straight and Drop ticked, Straight is picked.
        const std::optional<std::string_view> method = FirstAllowedSetMethod(sets);
        if (!method || trainer::FieldText(rows.field("Tmethod")) == *method)
            continue;
        rows.edit();
        rows.setField("Tmethod", std::string(*method));
        rows.update();
    }
}

} // namespace

std::string_view AllowedSetField(AllowedSet set)
{
    // The enum value indexes kSetFields directly, so an AllowedSet outside its four values would
    // read past the array.
    return kSetFields[int(set)];
}

bool EditedExercise::floorly() const
{
    return direction::isFloorlyExercise(name);
}

// An empty catalogue gives an empty list.
std::vector<EditedExercise> ReadEditableExercises(db::Database& db)
{
    std::vector<EditedExercise> exercises;
    db::Recordset rows = db.openRecordset("15");
    if (rows.recordCount() == 0)
        return exercises;
    int position = 0;
    // position counts every row from the first, the sentinel included, so it stays the number of
    // moveNext steps StoreEditedExercise takes to reach the row.
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++position) {
        if (IsSentinel(rows))
            continue;
        EditedExercise e;
        e.position = position;
        e.id = rows.field("ID");
        e.name = trainer::FieldText(rows.field("Tname"));
        e.can = StoredAvailability(rows);
        e.weightUnit = trainer::FieldText(rows.field("WMeasure"));
        // Nothing stored would show as 0 and be taken for the user's own
        // entry. Every number a writer stores is shown as stored: a load the
        // direction raised (40.603004), a step typed in pounds (0.0045).
        e.step =
            e.floorly() ? db::requiredNumber(rows, "MiniWmeasure") : db::requiredBy(rows, trainer::stored::kWeightStep);
        e.maxW = db::requiredBy(rows, trainer::stored::kWorkingLoad);
        // The closing pass picks every exercise's set method from its
        // flags, a Floorly one's too: a damaged flag is named here, before
        // anything is changed, not at the close.
        for (int i = 0; i < kAllowedSetCount; ++i)
            e.sets[std::size_t(i)] = StoredTick(rows, kSetFields[i]);
        exercises.push_back(std::move(e));
    }
    return exercises;
}

void StoreEditedExercise(db::Database& db, const EditedExercise& exercise)
{
    db::Recordset rows = db.openRecordset("15");
    // The row is found again by its position and then checked by name, so a catalogue changed
    // since it was read throws instead of writing into another exercise.
    if (exercise.position >= rows.recordCount())
        throw std::runtime_error("The exercise \"" + exercise.name + "\" is no longer in the catalogue.");
    rows.moveFirst();
    for (int i = 0; i < exercise.position; ++i)
        rows.moveNext();
    if (trainer::FieldText(rows.field("Tname")) != exercise.name)
        throw std::runtime_error("The exercise \"" + exercise.name + "\" is no longer where it was in the catalogue.");
    rows.edit();
    rows.setField("Can", exercise.can);
    // For a Floorly exercise only Can is written; its unit, step, maximum and set flags stay as
    // stored.
    if (!exercise.floorly()) {
        rows.setField("WMeasure", exercise.weightUnit);
        rows.setField("MiniWmeasure", exercise.step);
        rows.setField("MaxW", exercise.maxW);
        for (int i = 0; i < kAllowedSetCount; ++i)
            rows.setField(kSetFields[i], int16_t(exercise.sets[std::size_t(i)] ? 1 : 0));
    }
    rows.update();
}

std::optional<std::string_view> FirstAllowedSetMethod(const std::array<bool, kAllowedSetCount>& sets)
{
    for (AllowedSet set : kResetOrder) {
        if (sets[std::size_t(set)])
            return kSetMethods[int(set)];
    }
    return std::nullopt;
}

void CloseCatalogue(db::Database& db)
{
    // The method reset and the sentinel append commit together or not at all.
    db::Transaction closing(db);
    db::Recordset rows = db.openRecordset("15");
    bool endsWithSentinel = false;
    if (rows.recordCount() > 0) {
        ResetSetMethods(rows);
        rows.moveLast();
        endsWithSentinel = IsSentinel(rows);
    }
    // Only a sentinel on the last row counts. An empty catalogue, or one whose sentinel sits
    // elsewhere, gets a new sentinel appended.
    if (!endsWithSentinel) {
        rows.addNew();
        rows.setField("ID", direction::kSentinelId);
        rows.setField("Tname", std::string(direction::kSentinelName));
        rows.update();
    }
    closing.commit();
}

std::string StepText(bool inPounds, double stepKilograms)
{
    if (!inPounds)
        return basic::ShortestNumberText(stepKilograms);
    // The pound text is cut to two decimals. If that gives 0 for a step above 0, four decimals are
    // shown instead: 0.002 kg gives 0.00444 lb, so (0.00444+0.0005)*100 cuts to 0, and
    // (0.00444+0.000005)*10000 cuts to 44, so "0.0044" is shown.
    const double pounds = stepKilograms * 2.22222223;
    const double cut = basic::Int((pounds + 0.0005) * 100) / 100;
    if (cut > 0 || !(stepKilograms > 0))
        return basic::ShortestNumberText(cut);
    return basic::ShortestNumberText(basic::Int((pounds + 0.000005) * 10000) / 10000);
}

double StepInKilograms(bool inPounds, double typed)
{
    // A step typed in pounds is truncated toward zero at four decimals of a kilogram, not rounded.
    return inPounds ? basic::Fix(typed * kKilogramsPerPound * 10000) / 10000 : typed;
}

std::string StepTextAfterUnitChange(bool toPounds, double shown)
{
    // The shown value is only converted, with no cut, so it may carry many decimals.
    return basic::ShortestNumberText(toPounds ? shown / kKilogramsPerPound : shown * kKilogramsPerPound);
}

// The checks run in order: the form, then a pound step above 0 and below a hundredth, then the
// kilogram range of the weight-step rule. A typed 0 skips the hundredth check and is judged by the
// range alone.
EntryProblem CheckTypedStep(bool inPounds, std::string_view text)
{
    if (!IsPlainNumber(text))
        return EntryProblem::Step;
    const double typed = basic::Val(text);
    if (inPounds && typed > 0 && typed < kLeastPoundStep)
        return EntryProblem::PoundStepBelowAHundredth;
    const db::NumberRule& rule = trainer::stored::kWeightStep;
    const double kilograms = StepInKilograms(inPounds, typed);
    return kilograms >= rule.lowest && kilograms <= rule.highest ? EntryProblem::None : EntryProblem::Step;
}

EntryProblem CheckTypedMaximum(std::string_view text)
{
    if (!IsPlainNumber(text))
        return EntryProblem::Maximum;
    const double typed = basic::Val(text);
    // Only the upper bound of the working-load rule is checked here.
    if (typed > trainer::stored::kWorkingLoad.highest)
        return EntryProblem::Maximum;
    // Below .0001 the shortest text of a number is in exponent form (1E-05).
    if (basic::ShortestNumberText(typed).find('E') != std::string::npos)
        return EntryProblem::MaximumInExponentForm;
    return EntryProblem::None;
}

} // namespace zuv::setup
