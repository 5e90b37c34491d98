// Suitability by recovery and the day's part loads.
//
// The catalogue is located by walking it from the first row, as the log
// shows one line per row passed; the walk stops at the table's end, so a
// name that is not there never reads past the last row.
#include "selection_suitability.h"

#include "recovery_tables.h"

#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "trainer/frame/stored_fields.h"

#include <string>

namespace zuv::direction {

namespace {

std::string partColumn(int part)
{
    return "m" + std::to_string(part);
}

bool countsInLoads(int part)
{
    return part != kPectoralListOnlyPart;
}

// An exercise's involvement of a part; an empty part counts as not loaded.
int involvement(const db::Recordset& catalogue, const std::string& column)
{
    return static_cast<int>(db::numberBy(catalogue, trainer::stored::partInvolvement(column)).value_or(0));
}

int storedPartLoad(const db::Recordset& partLoads, const std::string& column)
{
    return static_cast<int>(db::requiredBy(partLoads, trainer::stored::partLoad(column)));
}

// Moves the catalogue to the first row named exactly `name`; false (and the
// catalogue past its end) when there is none. `passed` is told each row reached.
template <typename OnRowReached>
bool walkToExercise(db::Recordset& catalogue, std::string_view name, OnRowReached passed)
{
    if (catalogue.recordCount() == 0)
        return false;
    catalogue.moveFirst();
    while (!catalogue.eof()) {
        const basic::Variant rowName = catalogue.field("Tname");
        if (rowName.isText() && *rowName.stringIf() == name)
            return true;
        catalogue.moveNext();
        if (!catalogue.eof())
            passed(catalogue.field("Tname"));
    }
    return false;
}

} // namespace

void resetPartLoads(db::Recordset& partLoads)
{
    partLoads.moveFirst();
    partLoads.edit();
    for (int part = 1; part <= kMusclePartCount; ++part)
        if (countsInLoads(part))
            partLoads.setField(partColumn(part), std::int16_t{0});
    partLoads.update();
}

void addPartLoads(db::Recordset& catalogue, db::Recordset& partLoads, std::string_view name)
{
    if (!walkToExercise(catalogue, name, [](const basic::Variant&) {}))
        return;
    partLoads.moveFirst();
    partLoads.edit();
    for (int part = 1; part <= kMusclePartCount; ++part) {
        if (!countsInLoads(part))
            continue;
        const std::string column = partColumn(part);
        partLoads.setField(column, basic::CInt(static_cast<double>(storedPartLoad(partLoads, column) +
                                                                   involvement(catalogue, column))));
    }
    partLoads.update();
}

int partLoad(const db::Recordset& partLoads, int part)
{
    return storedPartLoad(partLoads, partColumn(part));
}

bool loadsRecoveringGroup(const db::Recordset& catalogue, std::string_view groupWord, AnalysisLog& log)
{
    const std::optional<MuscleGroup> group = groupFromFieldWord(groupWord);
    if (!group)
        return false;
    for (int part = 1; part <= kMusclePartCount; ++part) {
        if (!countsInLoads(part) || groupOfPart(part) != group)
            continue;
        if (involvement(catalogue, partColumn(part)) >= 1) {
            log.log(groupWord, std::string("NotSuit"));
            return true;
        }
    }
    return false;
}

bool isSuitableToday(db::Recordset& catalogue, db::Recordset& recoverySummary, std::string_view name, AnalysisLog& log)
{
    const bool found =
        walkToExercise(catalogue, name, [&](const basic::Variant& reached) { log.log(name, logValueOf(reached)); });
    if (!found)
        return true;
    log.log("matched", logValueOf(catalogue.field("Tname")));

    if (recoverySummary.recordCount() == 0)
        return true;
    for (recoverySummary.moveFirst(); !recoverySummary.eof(); recoverySummary.moveNext()) {
        const std::optional<double> code = db::numberBy(recoverySummary, trainer::stored::kRecoveryCode);
        if (isRecovered(code ? std::optional(static_cast<RecoveryCode>(*code)) : std::nullopt))
            continue;
        const basic::Variant word = recoverySummary.field("Mname");
        if (word.isText() && loadsRecoveringGroup(catalogue, *word.stringIf(), log))
            return false;
    }
    return true;
}

} // namespace zuv::direction
