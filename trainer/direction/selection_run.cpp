// The selection run: muscle flags, joint-pain questions, the direction day's
// row and the walk of the muscle order.
#include "selection_run.h"

#include "exercise_catalogue.h"
#include "recovery_tables.h"
#include "selection_pickers.h"
#include "selection_suitability.h"
#include "selection_writer.h"

#include "platform/basic/letter_case.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "platform/db/criteria.h"
#include "trainer/frame/stored_fields.h"

#include <algorithm>
#include <array>
#include <string>

namespace zuv::direction {

namespace {

using basic::Variant;

// The table under the two muscle order queries.
constexpr std::string_view kMuscleOrderTable = "MuscleOrder";

// Each group's availability query, in group order.
constexpr std::array<std::string_view, kMuscleGroupCount> kAvailabilityQueries = {
    "q28", "q43", "q23", "q22", "q21", "q75", "q39", "q46", "q36", "q32",
    "q41", "q8",  "q71", "q9",  "q53", "q13", "q73", "q1",  "q15"};

constexpr std::array<MuscleGroup, 12> kUpperBody = {MuscleGroup::Neck,    MuscleGroup::Traps,  MuscleGroup::DeltF,
                                                    MuscleGroup::DeltR,   MuscleGroup::Lat,    MuscleGroup::Backs,
                                                    MuscleGroup::Pecs,    MuscleGroup::Biceps, MuscleGroup::Triceps,
                                                    MuscleGroup::Forearm, MuscleGroup::Abs,    MuscleGroup::Obliques};

constexpr std::array<MuscleGroup, 7> kLowerBody = {MuscleGroup::Erectors, MuscleGroup::Glut, MuscleGroup::Quads,
                                                   MuscleGroup::Hams,     MuscleGroup::Adds, MuscleGroup::Calf,
                                                   MuscleGroup::FCalf};

// Finds the first row whose text field `field` is `word`, letter case ignored.
bool findWord(db::Recordset& table, std::string_view field, std::string_view word)
{
    if (table.recordCount() == 0)
        return false;
    table.findFirst(std::string(field) + " = " + db::quoteCriteriaText(word) + " ");
    return !table.noMatch();
}

bool hasRows(db::Database& database, std::string_view query)
{
    return database.openRecordset(query).recordCount() > 0;
}

template <std::size_t N>
void clearFlags(MuscleFlags& flags, const std::array<MuscleGroup, N>& groups)
{
    for (const MuscleGroup group : groups)
        flags[groupIndex(group)] = '0';
}

// Asks the joint-pain questions of the day's intake row and clears the
// flags of the half of the body the user agrees to spare. A 1 is pain
// reported; any other value, none included, is no pain (the muscular pain
// screen, which wrote the row just before, stores only 0 and 1).
void spareHalvesInPain(db::Recordset& condition, MuscleFlags& flags, SelectionPrompts& prompts)
{
    condition.moveLast();
    const bool upperPain =
        (condition.field("ShoulderJ").optionalNumber() == 1) || (condition.field("ArmJ").optionalNumber() == 1);
    const bool lowerPain =
        (condition.field("GJ").optionalNumber() == 1) || (condition.field("KneeJ").optionalNumber() == 1);
    if (upperPain && prompts.askYesNo(kUpperBodyQuestion, kUpperBodyTitle))
        clearFlags(flags, kUpperBody);
    if (lowerPain && prompts.askYesNo(kLowerBodyQuestion, kLowerBodyTitle))
        clearFlags(flags, kLowerBody);
}

// A muscle order row's group is found by its word and its picker by its
// number: a row whose word is not its number's would train a group the
// order does not list, so it is refused.
void requireWordOfGroup(const db::Recordset& muscleOrder, MuscleGroup group)
{
    const Variant word = muscleOrder.field("Mname");
    if (!word.isText() || !basic::EqualsIgnoringCase(*word.stringIf(), fieldWord(group)))
        db::refuseValue(muscleOrder, "Mname", word,
                        "the word of muscle group " + std::to_string(static_cast<int>(group)) + " (\"" +
                            std::string(fieldWord(group)) + "\")");
}

// The part queries list an exercise only where its part holds 4, best
// first by its number; a damaged number or part would list another
// exercise in its place without a word, so every row of the catalogue is
// read by its rules before anything is chosen.
void requireSoundCatalogue(db::Recordset& catalogue)
{
    if (catalogue.recordCount() == 0)
        return;
    for (catalogue.moveFirst(); !catalogue.eof(); catalogue.moveNext()) {
        db::requiredBy(catalogue, trainer::stored::kExerciseNumber);
        for (int part = 1; part <= kMusclePartCount; ++part)
            db::numberBy(catalogue, trainer::stored::partInvolvement("m" + std::to_string(part)));
    }
}

// The order queries walk the groups of the muscle order by their number
// and balanced place, and in the "Optimized Hit" mode by the groups'
// priority places of "31" first; a damaged number, place or word would skip
// or reorder groups without a word. Each is read in its own table, so the
// check holds whatever form an installation's queries have (installing
// never rewrites a user's database).
void requireSoundMuscleOrder(db::Database& database, TrainingMode mode)
{
    if (database.tableExists(kMuscleOrderTable)) {
        db::Recordset order = database.openRecordset(kMuscleOrderTable);
        if (order.recordCount() > 0)
            for (order.moveFirst(); !order.eof(); order.moveNext()) {
                const auto group = static_cast<MuscleGroup>(db::requiredBy(order, trainer::stored::kOrderedGroup));
                requireWordOfGroup(order, group);
                db::requiredBy(order, trainer::stored::kBalancedPlace);
            }
    }
    if (mode != TrainingMode::OptimizedHit)
        return;
    // The "Option" rows rank no group.
    db::Recordset selection = database.openRecordset("31");
    if (selection.recordCount() == 0)
        return;
    for (selection.moveFirst(); !selection.eof(); selection.moveNext()) {
        const Variant name = selection.field("name");
        if (!name.isText() || !basic::EqualsIgnoringCase(*name.stringIf(), trainer::stored::kOptionRowName))
            db::numberBy(selection, trainer::stored::kPriorityPlace);
    }
}

// Runs the marked groups' pickers in the muscle order until the day's slots
// exceed the cap.
void walkMuscleOrder(SelectionContext& context, db::Recordset& muscleOrder, const MuscleFlags& flags)
{
    if (muscleOrder.recordCount() == 0)
        return;
    for (muscleOrder.moveFirst(); !muscleOrder.eof(); muscleOrder.moveNext()) {
        const Variant id = muscleOrder.field("ID");
        if (id.isNullOrEmpty())
            continue;
        const double number = id.toDouble();
        if (number < 1 || number > kMuscleGroupCount || number != static_cast<int>(number))
            continue;
        const auto group = static_cast<MuscleGroup>(static_cast<int>(number));
        requireWordOfGroup(muscleOrder, group);
        if (flags[groupIndex(group)] != '1')
            continue;
        pickMuscleExercises(context, group);
        if (context.run.gExerciseCount > context.run.gMaxExercises)
            return;
    }
}

} // namespace

std::string_view muscleOrderQuery(TrainingMode mode)
{
    return mode == TrainingMode::OptimizedHit ? "q64" : "q65";
}

MuscleFlags buildMuscleFlags(SelectionTables& tables, std::string_view orderQuery)
{
    MuscleFlags flags(kNoMuscleFlags);
    db::Recordset muscleOrder = tables.database.openRecordset(orderQuery);
    for (const MuscleGroup group : kMuscleGroupsInIdOrder) {
        const std::string_view word = fieldWord(group);
        if (!findWord(muscleOrder, "Mname", word))
            continue;
        // The muscle selection holds a row for every group: a group missing
        // there would go untrained without a word.
        if (!findWord(tables.selectedMuscles, "name", word))
            refuseMissingRow(tables.selectedMuscles, "name", word);
        if (db::requiredBy(tables.selectedMuscles, trainer::stored::kMuscleSelected) != 1.0)
            continue;
        if (hasRows(tables.database, kAvailabilityQueries[groupIndex(group)]))
            flags[groupIndex(group)] = '1';
    }
    return flags;
}

SelectionOutcome selectDayExercises(SelectionTables& tables, trainer::RunState& run, TrainingMode mode,
                                    basic::Date today, SelectionPrompts& prompts, AnalysisLog& log)
{
    requireSoundMuscleOrder(tables.database, mode);
    db::Recordset muscleOrder = tables.database.openRecordset(muscleOrderQuery(mode));
    requireSoundCatalogue(tables.catalogue);

    run.gExerciseCount = 0;
    const basic::Date date = directionDate(tables.database);
    resetPartLoads(tables.partLoads);

    SelectionOutcome outcome;
    outcome.flagsBeforeQuestions = buildMuscleFlags(tables, muscleOrderQuery(mode));
    log.log("MuscleMatchSequence", outcome.flagsBeforeQuestions);

    startDirectionDayRow(tables.directionDays, date);

    outcome.flags = outcome.flagsBeforeQuestions;
    spareHalvesInPain(tables.condition, outcome.flags, prompts);

    SelectionContext context{tables, run, log, today};
    walkMuscleOrder(context, muscleOrder, outcome.flags);

    if (tables.workList.recordCount() > 0)
        tables.workList.moveLast();
    return outcome;
}

} // namespace zuv::direction
