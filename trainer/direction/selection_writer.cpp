// The exercise writer and the set-method rotation.
//
// Lookups go through criteria built with quoteCriteriaText, so any exercise
// name is searched for as a value. A lookup in the picture database that finds
// nothing leaves those picture fields empty rather than copying another
// exercise's pictures from wherever the table stood.
#include "selection_writer.h"

#include "exercise_catalogue.h"
#include "selection_prescription.h"

#include "platform/basic/conversions.h"
#include "platform/basic/variant.h"
#include "platform/db/checked_field.h"
#include "platform/db/criteria.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/frame/stored_fields.h"

namespace zuv::direction {

namespace {

using basic::Variant;

// A set method the exercise allows: 1 allows it, any other value, none
// included, does not.
bool switchedOn(const db::Recordset& catalogue, std::string_view field)
{
    return catalogue.field(field).optionalNumber() == 1;
}

// The methods the exercise's catalogue row allows; none without a row.
AllowedSetMethods allowedSetMethods(const db::Recordset& catalogue, bool onExerciseRow)
{
    if (!onExerciseRow)
        return {};
    return {switchedOn(catalogue, "StSet"), switchedOn(catalogue, "PySet"), switchedOn(catalogue, "RPSet"),
            switchedOn(catalogue, "DropSet")};
}

std::string textOf(const Variant& value)
{
    return value.toString();
}

bool findByText(db::Recordset& table, std::string_view field, std::string_view value)
{
    if (table.recordCount() == 0)
        return false;
    table.findFirst(std::string(field) + " = " + db::quoteCriteriaText(value));
    return !table.noMatch();
}

// The "pict" row of a muscle name: both deltoid groups share "Delts".
std::string_view pictureRowName(std::string_view muscleName)
{
    if (muscleName == "Delts(front,side)" || muscleName == "Delt(rear)")
        return "Delts";
    return muscleName;
}

// Whether the exercise belongs to the other training place than today's.
bool ofOtherPlace(std::string_view name, bool floorly)
{
    return isFloorlyExercise(name) != floorly;
}

bool onRowOfPlace(const db::Recordset& partQuery, bool floorly)
{
    return !ofOtherPlace(textOf(partQuery.field("Tname")), floorly);
}

StoredLoad storedLoad(const db::Recordset& partQuery)
{
    return {db::requiredBy(partQuery, trainer::stored::kWorkingLoad),
            db::requiredBy(partQuery, trainer::stored::kWeightStep)};
}

// What the progress code asks for.
enum class Progress { Raise, Repeat, Rotate, Lower, Keep, WaitForNewCycle };

// The exercise's progress code: a percentage of the plan above 0 or one of
// the codes the cycle and the kept load write. Any other value, none
// included, would leave the exercise unplanned without a word, so it is
// refused.
double progressCode(const db::Recordset& partQuery)
{
    constexpr std::string_view expected = "a percentage of the plan above 0, or one of the codes -9, -99 and -999";
    try {
        const double code = db::requiredBy(partQuery, trainer::stored::kProgress);
        if (code > 0 || code == growth_code::kSetMethodChanged || code == growth_code::kPartListRestarted ||
            code == growth_code::kKeepLoad)
            return code;
    } catch (const db::RefusedValue& refused) {
        db::refuseValue(partQuery, "Growth", refused.value(), expected);
    }
    db::refuseValue(partQuery, "Growth", partQuery.field("Growth"), expected);
}

Progress progressOf(const db::Recordset& partQuery, std::int16_t changeSpeed)
{
    const double code = progressCode(partQuery);
    if (code >= growth_code::kRaiseLoad)
        return Progress::Raise;
    if (code > 0) {
        // Days without progress that were never counted are none.
        const double notice = db::numberBy(partQuery, trainer::stored::kShortfalls).value_or(0);
        const bool holdsWeight = db::numberBy(partQuery, trainer::stored::kHoldsLoad) == 1.0;
        return notice < changeSpeed || holdsWeight ? Progress::Repeat : Progress::Rotate;
    }
    if (code == growth_code::kPartListRestarted)
        return Progress::Lower;
    if (code == growth_code::kKeepLoad)
        return Progress::Keep;
    return Progress::WaitForNewCycle;
}

// Which of the exercise's rows the lookups found.
struct Lookups {
    bool catalogue = false;
    bool exerciseTexts = false;
    bool musclePictures = false;
};

void writeRows(SelectionContext& context, const db::Recordset& partQuery, std::string_view name,
               std::string_view muscleName, const std::string& weightUnit, const Lookups& found, float load,
               const std::string& setMethod)
{
    SelectionTables& tables = context.tables;

    // The cell first: a missing column fails before the two lists are touched,
    // so "11" and "111" stay in step.
    tables.directionDays.moveLast();
    tables.directionDays.edit();
    tables.directionDays.setField(name, trainer::DirectionCell(load, setMethod));
    tables.directionDays.update();

    const Variant exerciseId = partQuery.field("ID");

    tables.workList.addNew();
    tables.workList.setField("Tname", std::string(name));
    if (found.catalogue)
        tables.workList.setField("TnameJ", tables.catalogue.field("TnameJ"));
    tables.workList.setField("Weight", load);
    tables.workList.setField("Tmethod", setMethod);
    if (found.catalogue)
        tables.workList.setField("Explanation", tables.catalogue.field("Explanation"));
    tables.workList.setField("TargetPart", std::string(muscleName));
    if (found.musclePictures) {
        tables.workList.setField("Target", tables.musclePictures.field("pic"));
        tables.workList.setField("NegaTarget", tables.musclePictures.field("pic"));
        tables.workList.setField("pictWhite", tables.musclePictures.field("picWhite"));
    }
    if (found.exerciseTexts) {
        tables.workList.setField("pictNega", tables.exerciseTexts.field("pictNega"));
        tables.workList.setField("pict", tables.exerciseTexts.field("pict"));
    }
    tables.workList.setField("MeasureW", weightUnit);
    tables.workList.setField("ID", exerciseId);
    tables.workList.update();

    tables.handheldWorkList.addNew();
    tables.handheldWorkList.setField("TName", std::string(name));
    tables.handheldWorkList.setField("TMethod", setMethod);
    tables.handheldWorkList.setField("TargetPart", std::string(muscleName));
    tables.handheldWorkList.setField("MeasureW", weightUnit);
    tables.handheldWorkList.setField("ID", static_cast<std::int16_t>(context.run.gHandheldRowId + 1));
    tables.handheldWorkList.setField("ExNum", exerciseId);
    tables.handheldWorkList.setField("Date", basic::ShortDateText(context.today));
    tables.handheldWorkList.update();
    ++context.run.gHandheldRowId;

    const std::string method(setMethod);
    context.log.log("Improving",
                    std::string(name) + "," + method + "," + method + "," + std::string(muscleName) + "," + weightUnit);
}

} // namespace

Rotation rotateSetMethod(db::Recordset& partQuery, const AllowedSetMethods& allowed, bool floorly)
{
    const std::string next = nextSetMethod(textOf(partQuery.field("Tmethod")), allowed, floorly);
    partQuery.edit();
    partQuery.setField("Growth", growth_code::kSetMethodChanged);
    partQuery.setField("Tmethod", next);
    partQuery.update();

    // Rows of the other place are never offered today, so they can neither
    // stall nor close the cycle.
    for (partQuery.moveNext(); !partQuery.eof(); partQuery.moveNext())
        if (onRowOfPlace(partQuery, floorly))
            return Rotation::MovedOn;

    for (partQuery.moveFirst(); !partQuery.eof(); partQuery.moveNext()) {
        if (!onRowOfPlace(partQuery, floorly))
            continue;
        partQuery.edit();
        partQuery.setField("Notice", std::int16_t{0});
        partQuery.setField("Growth", growth_code::kPartListRestarted);
        partQuery.update();
    }
    partQuery.moveFirst();
    while (!onRowOfPlace(partQuery, floorly))
        partQuery.moveNext();
    return Rotation::NewCycle;
}

Offer writeDayExercise(SelectionContext& context, db::Recordset& partQuery, std::string_view muscleName)
{
    SelectionTables& tables = context.tables;
    const bool floorly = context.floorly();

    const std::string name = textOf(partQuery.field("Tname"));
    if (ofOtherPlace(name, floorly))
        return Offer::NotUsed;
    // The day's row keeps the exercise in the column of its name: a name
    // the table has no column for is the catalogue's damage, told there.
    if (!tables.directionDays.hasField(name))
        db::refuseValue(partQuery, "Tname", partQuery.field("Tname"),
                        "the name of an exercise that table \"16\" has a column for");

    const Lookups found{findByText(tables.catalogue, "Tname", name), findByText(tables.exerciseTexts, "Tname", name),
                        findByText(tables.musclePictures, "name", pictureRowName(muscleName))};
    const std::string weightUnit = textOf(partQuery.field("WMeasure"));
    tables.settings.moveFirst();
    context.run.gChangeSpeed =
        static_cast<std::int16_t>(db::requiredBy(tables.settings, trainer::stored::kChangeSpeed));

    float load = 0;
    switch (progressOf(partQuery, context.run.gChangeSpeed)) {
    case Progress::Raise:
        load = raisedLoad(storedLoad(partQuery), floorly);
        partQuery.edit();
        partQuery.setField("MaxW", load);
        partQuery.setField("Growth", growth_code::kKeepLoad);
        partQuery.update();
        break;
    case Progress::Repeat:
        load = repeatedLoad(storedLoad(partQuery), floorly);
        break;
    case Progress::Lower:
        load = loweredLoad(storedLoad(partQuery), floorly);
        break;
    case Progress::Keep:
        load = keptLoad(storedLoad(partQuery), floorly);
        break;
    case Progress::Rotate:
        rotateSetMethod(partQuery, allowedSetMethods(tables.catalogue, found.catalogue), floorly);
        return Offer::Rotated;
    case Progress::WaitForNewCycle:
        return Offer::NotUsed;
    }

    const std::string setMethod = trainer::stored::catalogueSetMethod(partQuery);
    writeRows(context, partQuery, name, muscleName, weightUnit, found, load, setMethod);
    context.run.gExerciseCount = static_cast<std::int16_t>(context.run.gExerciseCount + exerciseSlots(muscleName));
    return Offer::Written;
}

} // namespace zuv::direction
