// The muscle selection and the candidates it makes.
#include "trainer/setup/muscle_selection.h"

#include "exercise_catalogue.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/frame/stored_fields.h"
#include "trainer/setup/shown_settings.h"

#include <stdexcept>
#include <string>

namespace zuv::setup {

namespace {

// Matched by name in UpdateExerciseCandidates; StoredMuscleBoxes skips this row by its position
// instead.
constexpr std::string_view kRearDeltoidRowName = "DeltR";
// One row for each box plus the rear deltoids' row. AppendOptionRows acts only at exactly this
// count, so its four rows are added once.
constexpr int kMuscleRowCount = 19;
// The Order StoreSportOrder gives every option row, in place of a sport priority.
constexpr int kOptionOrder = 99;

// The parts of the groups a box stands for; the pectoral part that only
// lists exercises makes no candidates.
std::vector<int> PartsOf(std::initializer_list<direction::MuscleGroup> groups)
{
    std::vector<int> parts;
    // Parts come out in part order, not in the order the groups are given, and each part whose
    // group is one of `groups` is taken once.
    for (int part = 1; part <= direction::kMusclePartCount; ++part) {
        if (part == direction::kPectoralListOnlyPart)
            continue;
        for (direction::MuscleGroup g : groups) {
            if (direction::groupOfPart(part) == g)
                parts.push_back(part);
        }
    }
    return parts;
}

// The boxes each sport ticks, by box index.
const std::array<std::vector<int>, kSportCount>& SportPresets()
{
    // Mirrors the order of MuscleBoxTable, so each name is the index of its box, from Neck = 0 to
    // FrontalCalf = 17.
    enum Box {
        Neck,
        Traps,
        Delts,
        Lat,
        Backs,
        Erectors,
        Pecs,
        Biceps,
        Triceps,
        Forearms,
        Abs,
        Obliques,
        Gluts,
        Quads,
        Hams,
        Adductors,
        Calf,
        FrontalCalf
    };
    // One entry for each sport, in the order of SportCaption. Example: entry 3, "Rugby", ticks
    // only Quads.
    static const std::array<std::vector<int>, kSportCount> presets = {{
        {Delts, Lat, Backs, Triceps, Obliques, Quads},
        {Delts, Lat, Backs, Triceps, Obliques, Quads, Calf, FrontalCalf},
        {Abs, Obliques, Quads, Calf},
        {Quads},
        {Delts, Triceps, Forearms, Gluts, Quads, Calf, FrontalCalf},
        {Delts, Triceps, Quads, Calf, FrontalCalf},
        {Delts, Biceps, Quads, Calf, FrontalCalf},
        {Obliques, Gluts, Quads, Adductors, Calf, FrontalCalf},
        {Quads, Adductors, Calf, FrontalCalf},
        {Traps, Delts, Pecs, Biceps, Forearms, Gluts, Quads, Hams},
        {Abs, Gluts, Hams},
        {Delts, Biceps, Abs, Quads, Hams, Adductors, Calf, FrontalCalf},
        {Obliques, Quads},
        {Abs, Quads, Calf},
        {Abs, Obliques, Quads, Adductors},
        {Delts, Biceps, Triceps, Quads, Calf},
        {Delts, Biceps, Forearms, Quads, Calf, FrontalCalf},
        {Delts, Erectors, Pecs, Biceps, Triceps, Forearms, Abs, Gluts, Quads, Hams, Adductors},
        {Neck, Traps, Delts, Lat, Backs, Erectors, Pecs, Biceps, Triceps, Forearms, Abs, Obliques, Gluts, Quads, Hams,
         Adductors, Calf, FrontalCalf},
        {Traps, Delts, Lat, Backs, Erectors, Pecs, Biceps, Triceps, Forearms, Abs, Gluts, Quads, Hams, Adductors, Calf},
    }};
    return presets;
}

// A group's priority for a sport in "2", the column named by the group: 1
// first, 19 last, one for each group. Stored as the group's Order, where
// the daily selection takes it as it is.
db::NumberRule SportPriorityRule(std::string_view group)
{
    return {group, 1, kMuscleRowCount, true};
}

// Throws when "31" is empty; otherwise the rows are returned on their first row.
db::Recordset MuscleRows(db::Database& db)
{
    db::Recordset rows = db.openRecordset("31");
    if (rows.recordCount() == 0)
        throw std::runtime_error("The muscle selection \"31\" has no row.");
    rows.moveFirst();
    return rows;
}

bool IsRearDeltoidRow(const db::Recordset& rows)
{
    return trainer::FieldText(rows.field("name")) == kRearDeltoidRowName;
}

} // namespace

const std::array<MuscleBox, kMuscleBoxCount>& MuscleBoxTable()
{
    using G = direction::MuscleGroup;
    static const std::array<MuscleBox, kMuscleBoxCount> boxes = {{
        {"Neck", "Neck", PartsOf({G::Neck})},
        {"Traps", "Traps", PartsOf({G::Traps})},
        {"Delts", "DeltF", PartsOf({G::DeltF, G::DeltR})},
        {"Lat", "Lat", PartsOf({G::Lat})},
        {"Backs", "Backs", PartsOf({G::Backs})},
        {"Erectors", "Erectors", PartsOf({G::Erectors})},
        {"Pecs", "Pecs", PartsOf({G::Pecs})},
        {"Biceps", "Biceps", PartsOf({G::Biceps})},
        {"Triceps", "Triceps", PartsOf({G::Triceps})},
        {"Forearms", "Forearm", PartsOf({G::Forearm})},
        {"Abs", "Abs", PartsOf({G::Abs})},
        {"Obliques", "Obliques", PartsOf({G::Obliques})},
        {"Gluts", "Glut", PartsOf({G::Glut})},
        {"Quads", "Quads", PartsOf({G::Quads})},
        {"Hams", "Hams", PartsOf({G::Hams})},
        {"Adductors", "Adds", PartsOf({G::Adds})},
        {"Calf", "Calf", PartsOf({G::Calf})},
        {"Frontal Calf", "Fcalf", PartsOf({G::FCalf})},
    }};
    return boxes;
}

std::string_view SportCaption(int sport)
{
    // Holds one more caption than there are presets: "modified" at index kSportCount. Any index
    // outside 0..kSportCount gives an empty view.
    static constexpr std::string_view captions[kSportCount + 1] = {
        "Baseball",   "Tennis",         "Soccer",        "Rugby",        "Bicycle",
        "Basketball", "Volleyball",     "Ski",           "Skate",        "Shot-Put",
        "High Jump",  "Running",        "Golf",          "Gymnastics",   "Karate",
        "Sprint",     "Weight Lifting", "Power Lifting", "BodyBuilding", "General fitness",
        "modified"};
    return sport >= 0 && sport <= kSportCount ? captions[sport] : std::string_view();
}

MuscleBoxes SportPreset(int sport)
{
    MuscleBoxes boxes{};
    // "modified" and any out-of-range sport give no ticked box.
    if (sport >= 0 && sport < kSportCount) {
        for (int box : SportPresets()[std::size_t(sport)])
            boxes[std::size_t(box)] = true;
    }
    return boxes;
}

int StoredSport(db::Database& db)
{
    db::Recordset rows = MuscleRows(db);
    // requiredBy throws DbError when the first row's value is refused by the kSport rule.
    return int(db::requiredBy(rows, trainer::stored::kSport));
}

MuscleBoxes StoredMuscleBoxes(db::Database& db)
{
    db::Recordset rows = MuscleRows(db);
    MuscleBoxes boxes{};
    // position counts rows from 1 and skips row 4, and box advances only for rows used. Example:
    // rows 1 to 3 fill boxes 0 to 2, row 4 is passed over, and row 5 fills box 3 (Lat). The
    // continue still runs moveNext and ++position.
    int position = 1;
    for (int box = 0; box < kMuscleBoxCount && !rows.eof(); rows.moveNext(), ++position) {
        if (position == 4)
            continue;
        boxes[std::size_t(box++)] = StoredTick(rows, "Hit");
        // The priority list that follows lists the groups by their place
        // and stores the list back: a place it cannot read is named here,
        // at the selection's first box, before anything is stored.
        db::numberBy(rows, trainer::stored::kPriorityPlace);
    }
    return boxes;
}

void AppendOptionRows(db::Database& db)
{
    db::Recordset rows = db.openRecordset("31");
    // Any other count, including one where the option rows already exist, adds nothing.
    if (rows.recordCount() != kMuscleRowCount)
        return;
    // Four option rows, each with its ID as its Order.
    for (int16_t id : {20, 22, 23, 24}) {
        rows.addNew();
        rows.setField("ID", id);
        rows.setField("name", std::string(trainer::stored::kOptionRowName));
        rows.setField("Order", id);
        rows.update();
    }
}

void StoreSportOrder(db::Database& db, int sport)
{
    db::Recordset presets = db.openRecordset("2");
    // The sport number as text, which is the form the criteria compares it in.
    const std::string digits = std::to_string(sport);
    if (presets.recordCount() > 0) {
        presets.moveFirst();
        presets.findFirst("Sports = " + db::quoteCriteriaText(digits));
    }
    if (presets.recordCount() == 0 || presets.noMatch())
        throw std::runtime_error("Table \"2\" has no priority for the sport " + digits + ".");
    // A priority refused half-way leaves every row as it was.
    db::Transaction whole(db);
    db::Recordset rows = MuscleRows(db);
    for (; !rows.eof(); rows.moveNext()) {
        const std::string name = trainer::FieldText(rows.field("name"));
        rows.edit();
        rows.setField("sports", int16_t(sport));
        // Option rows get kOptionOrder. Every other row reads its Order from the preset column
        // named by its own name, under SportPriorityRule.
        if (name == trainer::stored::kOptionRowName)
            rows.setField("Order", int16_t(kOptionOrder));
        else
            rows.setField("Order", int16_t(db::requiredBy(presets, SportPriorityRule(name))));
        rows.update();
    }
    whole.commit();
}

void UpdateExerciseCandidates(db::Database& db, const MuscleBoxes& boxes)
{
    // A catalogue value refused half-way leaves the selection as it was.
    db::Transaction whole(db);
    db::Recordset rows = MuscleRows(db);
    // Rows take the boxes in order. A rear deltoids' row that follows a box's row gets Hit 0 and
    // is passed over, so the boxes after it stay aligned.
    for (int box = 0; box < kMuscleBoxCount && !rows.eof(); ++box) {
        rows.edit();
        rows.setField("Hit", int16_t(boxes[std::size_t(box)] ? 1 : 0));
        rows.update();
        rows.moveNext();
        if (!rows.eof() && IsRearDeltoidRow(rows)) {
            rows.edit();
            rows.setField("Hit", int16_t(0));
            rows.update();
            rows.moveNext();
        }
    }

    // The parts of every ticked box, joined into one list, are what make an exercise a candidate.
    std::vector<int> selectedParts;
    for (int box = 0; box < kMuscleBoxCount; ++box) {
        if (boxes[std::size_t(box)])
            selectedParts.insert(selectedParts.end(), MuscleBoxTable()[std::size_t(box)].parts.begin(),
                                 MuscleBoxTable()[std::size_t(box)].parts.end());
    }
    db::Recordset exercises = db.openRecordset("15");
    // With an empty catalogue, the Hit values just written are still committed.
    if (exercises.recordCount() == 0) {
        whole.commit();
        return;
    }
    for (exercises.moveFirst(); !exercises.eof(); exercises.moveNext()) {
        if (trainer::FieldText(exercises.field("Tname")) == direction::kSentinelName)
            continue;
        const int16_t can = StoredAvailability(exercises);
        // An exercise marked NotPossible keeps that mark whatever is ticked.
        if (can == int16_t(direction::ExerciseAvailability::NotPossible))
            continue;
        bool candidate = false;
        for (int part : selectedParts) {
            // A single selected part with a PrimeMover involvement is enough to make the exercise
            // a candidate.
            if (StoredInvolvement(exercises, part) == int16_t(direction::PartInvolvement::PrimeMover)) {
                candidate = true;
                break;
            }
        }
        const int16_t mark = int16_t(candidate ? direction::ExerciseAvailability::Candidate
                                               : direction::ExerciseAvailability::PossibleNotChosen);
        // Rows already carrying the right mark are not edited.
        if (can == mark)
            continue;
        exercises.edit();
        exercises.setField("Can", mark);
        exercises.update();
    }
    whole.commit();
}

} // namespace zuv::setup
