// The training arithmetic over the screens' recordsets; see
// training_tables.h.
#include "training_tables.h"

#include "platform/basic/conversions.h"
#include "platform/basic/dates.h"
#include "platform/basic/errors.h"
#include "platform/db/checked_field.h"
#include "platform/db/criteria.h"
#include "trainer/frame/stored_fields.h"

#include <set>
#include <string>

namespace zuv::training {

namespace {

// A field's number where no value must stay apart from 0.
std::optional<double> optionalNumberIn(const basic::Variant& value)
{
    if (value.isNullOrEmpty())
        return std::nullopt;
    if (const std::string* text = value.stringIf())
        return basic::ParseFiniteNumber(*text);
    try {
        return value.toDouble();
    } catch (const basic::ValueError&) {
        return std::nullopt;
    }
}

std::string textIn(const basic::Variant& value)
{
    return value.toString();
}

bool endsWorkList(const std::string& name)
{
    return name.empty() || name == kNoTrainName;
}

// The planned load of a work row by the field's one rule, so every screen
// refuses a damaged one in the same words, naming its row, table, field and
// file, before any set is counted from it. The row that ends the list plans
// nothing and is not read.
float plannedLoadIn(const db::Recordset& row, const std::string& name)
{
    return endsWorkList(name) ? 0.0f : static_cast<float>(db::requiredBy(row, trainer::stored::kPlannedLoad));
}

// Reads the work list from its first row up to the row that ends it (that
// row included, so the prescription sees where the list ends).
template <typename Row, typename ReadRow>
std::vector<Row> readWorkList(db::Recordset& workList, ReadRow readRow)
{
    std::vector<Row> rows;
    if (workList.bof() && workList.eof())
        return rows;
    for (workList.moveFirst(); !workList.eof(); workList.moveNext()) {
        rows.push_back(readRow(workList));
        if (endsWorkList(rows.back().tname))
            break;
    }
    return rows;
}

// Writes each prescription into its row, by position from the first row,
// and leaves the work list on its first row.
template <typename Prescription, typename WriteRow>
void writeWorkList(db::Recordset& workList, const std::vector<Prescription>& prescriptions, WriteRow writeRow)
{
    if (prescriptions.empty())
        return;
    workList.moveFirst();
    for (std::size_t i = 0; i < prescriptions.size(); ++i) {
        if (i > 0)
            workList.moveNext();
        writeRow(workList, prescriptions[i]);
    }
    workList.moveFirst();
}

// The weight step of the current catalogue row, by its rule: nothing, a
// text, a step not above 0 or one beyond any the editor takes (which would
// work out no weight at all) is refused with the step's range, naming the
// row, the table, the field and the file it is corrected in.
double weightStepIn(const db::Recordset& catalogue)
{
    return db::requiredBy(catalogue, trainer::stored::kWeightStep);
}

// The catalogue row of an exercise: the first row, from the top, whose
// Tname is exactly the name (finds ignore letter case, so the case is
// checked here).
std::optional<Apparatus> findApparatus(db::Recordset& catalogue, const std::string& name, ApparatusBase base)
{
    const std::string criteria = "[Tname] = " + db::quoteCriteriaText(name);
    for (catalogue.findFirst(criteria); !catalogue.noMatch(); catalogue.findNext(criteria)) {
        if (textIn(catalogue.field("Tname")) == name)
            return Apparatus{weightStepIn(catalogue),
                             base == ApparatusBase::Counted ? toolBaseWeight(catalogue) : 0.0f};
    }
    return std::nullopt;
}

ApparatusByName readApparatus(db::Recordset& catalogue, const std::set<std::string, std::less<>>& names,
                              ApparatusBase base)
{
    ApparatusByName found;
    for (const std::string& name : names) {
        if (const std::optional<Apparatus> apparatus = findApparatus(catalogue, name, base))
            found.emplace(name, *apparatus);
    }
    return found;
}

// The muscle-hit table ships with this row first; nothing is added to it.
bool isMuscleHitSeedRow(const basic::Variant& date)
{
    return date.optionalDate() == basic::DateSerial(1969, 5, 16);
}

} // namespace

RepetitionTable readRepetitionTable(db::Recordset& repetitions)
{
    RepetitionTable table;
    if (repetitions.bof() && repetitions.eof())
        return table;
    // A count or a share no set can have would be prescribed as it stands
    // ("6 X -5"); it is refused instead, naming its row.
    for (repetitions.moveFirst(); !repetitions.eof(); repetitions.moveNext())
        table.push_back({static_cast<int>(db::requiredBy(repetitions, trainer::stored::kRepetitions)),
                         static_cast<int>(db::requiredBy(repetitions, trainer::stored::kRepetitionLoad))});
    return table;
}

SetMethodParameters readSetMethods(db::Recordset& setMethods)
{
    setMethods.moveFirst();
    // Kept as the texts the set-method settings write, items of their lists
    // only: a value none of them is, nothing included, is refused by its own
    // field rather than prescribing 0 kg or 0 s, or blaming each exercise.
    const auto read = [&](const db::NumberRule& rule) { return db::requiredBy(setMethods, rule); };
    SetMethodParameters m;
    m.stWt = read(trainer::stored::kStraightLoad);
    m.stRest = read(trainer::stored::kStraightRest);
    m.pyWt1 = read(trainer::stored::kPyramidLoad1);
    m.pyWt2 = read(trainer::stored::kPyramidLoad2);
    m.pyWt3 = read(trainer::stored::kPyramidLoad3);
    m.pyRest1 = read(trainer::stored::kPyramidRest);
    m.rpWt = read(trainer::stored::kRestPauseLoad);
    m.rpRest = read(trainer::stored::kRestPauseRest);
    m.dropWt1 = read(trainer::stored::kDropLoad1);
    m.dropWt2 = read(trainer::stored::kDropLoad2);
    m.dropWt3 = read(trainer::stored::kDropLoad3);
    m.dropRest = read(trainer::stored::kDropRest);
    return m;
}

float toolBaseWeight(const db::Recordset& catalogue)
{
    // Refused here, where the row is known: counted from, a base beyond its
    // rule would make every set infinite, and the prescription could then
    // only blame the weight step, which holds a sound value.
    const db::NumberRule& rule = trainer::stored::kBaseWeight;
    const basic::Variant tool = catalogue.field(rule.field);
    std::optional<double> base;
    try {
        base = tool.numberOrZero();
    } catch (const basic::OverflowError&) {
        // A number beyond any double: none, refused as it is held.
    }
    if (!base || !(*base >= rule.lowest && *base <= rule.highest))
        db::refuseValue(catalogue, rule.field, tool, db::expectedBy(rule));
    return static_cast<float>(*base);
}

std::vector<GymRowPrescription> prescribeGymSets(db::Recordset& workList, db::Recordset& catalogue,
                                                 db::Recordset& setMethods, const RepetitionTable& repetitions,
                                                 PrescribingScreen screen, PrescriptionNotices& notices,
                                                 ApparatusBase base, WeightCut cut)
{
    const std::vector<GymWorkRow> rows = readWorkList<GymWorkRow>(workList, [](const db::Recordset& row) {
        const std::string name = textIn(row.field("Tname"));
        return GymWorkRow{name, plannedLoadIn(row, name), textIn(row.field("MeasureW")), textIn(row.field("Tmethod"))};
    });
    std::set<std::string, std::less<>> names;
    for (const GymWorkRow& row : rows)
        if (!endsWorkList(row.tname))
            names.insert(row.tname);
    const ApparatusByName apparatus = readApparatus(catalogue, names, base);
    const SetMethodParameters methods = readSetMethods(setMethods);

    const std::vector<GymRowPrescription> prescriptions =
        prescribeGymList(rows, apparatus, methods, repetitions, screen, notices, cut);
    writeWorkList(workList, prescriptions, [](db::Recordset& row, const GymRowPrescription& prescription) {
        if (!prescription.sets)
            return;
        const GymSets& sets = *prescription.sets;
        row.edit();
        row.setField("Snum", basic::Variant(GymSets::kCount));
        row.setField("S1", basic::Variant(sets.weights[0]));
        row.setField("S2", basic::Variant(sets.weights[1]));
        row.setField("S3", basic::Variant(sets.weights[2]));
        row.setField("R1", basic::Variant(sets.reps[0]));
        row.setField("R2", basic::Variant(sets.reps[1]));
        row.setField("R3", basic::Variant(sets.reps[2]));
        row.setField("Tbetween", basic::Variant(sets.rest));
        row.update();
    });
    return prescriptions;
}

void prescribeFloorlySets(db::Recordset& workList, PrescribingScreen screen, PrescriptionNotices& notices)
{
    const std::vector<FloorlyWorkRow> rows = readWorkList<FloorlyWorkRow>(workList, [](const db::Recordset& row) {
        // The planned count is read by its rule, so a damaged one is named
        // rather than prescribed as 0 repetitions. R1 holds no count until
        // a prescription wrote one: no count gives no advice to raise the load.
        const std::string name = textIn(row.field("Tname"));
        return FloorlyWorkRow{name, plannedLoadIn(row, name), textIn(row.field("Tmethod")),
                              static_cast<std::int32_t>(db::numberIn(row, "R1").value_or(0))};
    });
    const std::vector<std::optional<FloorlySets>> prescriptions = prescribeFloorlyList(rows, screen, notices);
    writeWorkList(workList, prescriptions, [](db::Recordset& row, const std::optional<FloorlySets>& sets) {
        if (!sets)
            return;
        row.edit();
        row.setField("R1", basic::Variant(sets->r1));
        row.setField("R2", basic::Variant(sets->r2));
        row.setField("Tbetween", basic::Variant(sets->rest));
        row.update();
    });
}

void tallyMuscleLoad(db::Recordset& catalogue, db::Recordset& muscleHits)
{
    muscleHits.moveLast();
    if (isMuscleHitSeedRow(muscleHits.field("Date")))
        return;

    // Each part by the catalogue's one rule for it, as the selection reads
    // it: a value no part can hold is named, not tallied as it stands.
    MusclePartValues parts;
    for (int part = 1; part <= kMusclePartCount; ++part) {
        if (part == direction::kPectoralListOnlyPart)
            continue;
        const std::string column = "m" + std::to_string(part);
        parts[static_cast<std::size_t>(part - 1)] = db::numberBy(catalogue, trainer::stored::partInvolvement(column));
    }

    MuscleGroupCounts day;
    for (const direction::MuscleGroup group : direction::kMuscleGroupsInIdOrder)
        day[direction::groupIndex(group)] = optionalNumberIn(muscleHits.field(direction::fieldWord(group)));
    addMuscleHits(day, parts);

    muscleHits.edit();
    for (const direction::MuscleGroup group : direction::kMuscleGroupsInIdOrder) {
        const std::optional<double>& count = day[direction::groupIndex(group)];
        muscleHits.setField(direction::fieldWord(group), count ? basic::Variant(*count) : basic::Variant::null());
    }
    muscleHits.update();
}

int countWorkListExercises(db::Recordset& workList)
{
    if (workList.bof() && workList.eof())
        return 0;
    int count = 0;
    for (workList.moveFirst(); !workList.eof() && !endsWorkList(textIn(workList.field("Tname"))); workList.moveNext())
        ++count;
    workList.moveFirst();
    return count;
}

} // namespace zuv::training
