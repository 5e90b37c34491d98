// The nineteen muscle pickers: their parts by place and the walk they share.
//
// Every walk ends at the end of its table: the part order after the group's
// last row, a part query after its last row.
#include "selection_pickers.h"

#include "selection_suitability.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/criteria.h"
#include "trainer/frame/stored_fields.h"

#include <array>
#include <optional>
#include <string>

namespace zuv::direction {

namespace {

using basic::Variant;

constexpr PartPlace kNeck[] = {{"q19", 2}, {"q7", 3}};
constexpr PartPlace kTraps[] = {{"q43", 1}};
constexpr PartPlace kDeltsFrontSide[] = {{"q24", 19}, {"q25", 20}};
constexpr PartPlace kDeltRear[] = {{"q22", 21}, {"q2", 22}};
constexpr PartPlace kLats[] = {{"q21", 33}};
constexpr PartPlace kBacks[] = {{"q45", 35}, {"q29", 36}, {"q79", 37}, {"q86", 38}};
constexpr PartPlace kErectors[] = {{"q39", 34}};
constexpr PartPlace kPecs[] = {{"q49", 23}, {"q5", 24}, {"q47", 27}, {"q4", 28}, {"q48", 25}, {"q51", 26}};
constexpr PartPlace kBiceps[] = {{"q38", 14}, {"q37", 15}, {"q31", 13}};
constexpr PartPlace kTriceps[] = {{"q34", 17}, {"q33", 16}, {"q35", 18}};
constexpr PartPlace kForearm[] = {{"q85", 4}, {"q87", 5},  {"q26", 6},  {"q67", 7}, {"q69", 8},
                                  {"q59", 9}, {"q27", 10}, {"q44", 11}, {"q16", 12}};
constexpr PartPlace kAbs[] = {{"q82", 31}, {"q81", 32}};
constexpr PartPlace kObliques[] = {{"q74", 29}, {"q18", 30}};
constexpr PartPlace kGluts[] = {{"q57", 59}, {"q62", 60}, {"q3", 61}};
constexpr PartPlace kQuads[] = {{"q54", 40}, {"q17", 39}, {"q72", 42}, {"q83", 43}, {"q61", 41}, {"q63", 44}};
constexpr PartPlace kHamstrings[] = {{"q55", 45}, {"q78", 46}, {"q77", 47}};
constexpr PartPlace kAdductors[] = {{"q58", 48}, {"q68", 49}, {"q56", 50}, {"q76", 53}, {"q6", 51}, {"q52", 52}};
constexpr PartPlace kCalf[] = {{"q89", 54}, {"q88", 55}, {"q14", 56}};
constexpr PartPlace kFrontalCalf[] = {{"q42", 57}, {"q66", 58}};

const std::array<MusclePicker, kMuscleGroupCount> kPickers = {{
    {MuscleGroup::Neck, "Neck", kNeck},
    {MuscleGroup::Traps, "Traps", kTraps},
    {MuscleGroup::DeltF, "Delts(front,side)", kDeltsFrontSide},
    {MuscleGroup::DeltR, "Delt(rear)", kDeltRear},
    {MuscleGroup::Lat, "Lats", kLats},
    {MuscleGroup::Backs, "Backs", kBacks},
    {MuscleGroup::Erectors, "Erectors", kErectors},
    {MuscleGroup::Pecs, "Pecs", kPecs, false, true},
    {MuscleGroup::Biceps, "Biceps", kBiceps},
    {MuscleGroup::Triceps, "Triceps", kTriceps},
    {MuscleGroup::Forearm, "Forearm", kForearm},
    {MuscleGroup::Abs, "Abs", kAbs},
    {MuscleGroup::Obliques, "Obliques", kObliques},
    {MuscleGroup::Glut, "Gluts", kGluts},
    {MuscleGroup::Quads, "Quads", kQuads},
    {MuscleGroup::Hams, "Hamstrings", kHamstrings, true},
    {MuscleGroup::Adds, "Adductors", kAdductors},
    {MuscleGroup::Calf, "Calf", kCalf},
    {MuscleGroup::FCalf, "Frontal Calf", kFrontalCalf},
}};

constexpr int kChestMostExercises = 2;
constexpr int kChestFirstClosingPlace = 4;

std::string partColumn(int part)
{
    return "m" + std::to_string(part);
}

class PickerRun {
public:
    PickerRun(SelectionContext& context, const MusclePicker& picker) : m_context(context), m_picker(picker) {}

    void run()
    {
        db::Recordset& order = m_context.tables.partOrder;
        // Every group's first part has its row: without it the group's
        // parts would go unserved without a word.
        const std::string firstPart = partColumn(m_picker.places.front().part);
        if (order.recordCount() > 0)
            order.findFirst("Name = " + db::quoteCriteriaText(firstPart));
        if (order.recordCount() == 0 || order.noMatch())
            refuseMissingRow(order, "Name", firstPart);
        const double groupNumber = db::requiredBy(order, trainer::stored::kPartGroup);
        order.findFirst("Order1st = " + std::to_string(static_cast<int>(groupNumber)));

        while (!order.eof()) {
            const double place = db::requiredBy(order, trainer::stored::kPartPlace);
            if (place >= 1 && place <= static_cast<double>(m_picker.places.size()) && servesPart(order))
                if (!servePlace(static_cast<int>(place)))
                    return;
            order.moveNext();
            if (!order.eof() && db::requiredBy(order, trainer::stored::kPartGroup) != groupNumber)
                return;
        }
    }

private:
    static bool servesPart(const db::Recordset& order)
    {
        const std::optional<double> valid = db::numberBy(order, trainer::stored::kPartSwitch);
        return !valid || *valid != 0;
    }

    // Serves the part at `place`, or, while part queries are empty and the
    // picker's rule says so, the parts after it. False when the picker ends.
    bool servePlace(int place)
    {
        for (;; ++place) {
            db::Recordset partQuery = m_context.tables.database.openRecordset(m_picker.places[place - 1].query);
            if (partQuery.recordCount() > 0)
                return walkPart(partQuery, place);
            if (m_picker.emptyPartEnds(place))
                return false;
        }
    }

    bool mayTakeMore() const { return !m_picker.chestRules || m_taken < kChestMostExercises; }

    // Offers the part query's prime movers while the part is not filled.
    // False when the picker ends.
    bool walkPart(db::Recordset& partQuery, int place)
    {
        const int part = m_picker.places[place - 1].part;
        const std::string column = partColumn(part);
        const bool exhaustionEnds = m_picker.chestRules && place >= kChestFirstClosingPlace;

        partQuery.moveFirst();
        while (!partQuery.eof() && partLoad(m_context.tables.partLoads, part) < kPartFilled && mayTakeMore()) {
            const bool primeMover = db::numberBy(partQuery, trainer::stored::partInvolvement(column)) ==
                                    static_cast<double>(PartInvolvement::PrimeMover);
            // A set-method change leaves the query on the row to offer next,
            // so no row is passed over and a new cycle's first row is tested
            // like any other.
            if (primeMover && offer(partQuery) == Offer::Rotated)
                continue;
            partQuery.moveNext();
            if (!primeMover && exhaustionEnds && partQuery.eof())
                return false;
        }
        return true;
    }

    Offer offer(db::Recordset& partQuery)
    {
        SelectionTables& tables = m_context.tables;
        const std::string name = partQuery.field("Tname").toString();
        if (!isSuitableToday(tables.catalogue, tables.recoverySummary, name, m_context.log))
            return Offer::NotUsed;
        const Offer result = writeDayExercise(m_context, partQuery, m_picker.muscleName);
        if (result == Offer::Written) {
            addPartLoads(tables.catalogue, tables.partLoads, name);
            ++m_taken;
        }
        return result;
    }

    SelectionContext& m_context;
    const MusclePicker& m_picker;
    int m_taken = 0;
};

} // namespace

const MusclePicker& musclePicker(MuscleGroup group)
{
    return kPickers[groupIndex(group)];
}

void pickMuscleExercises(SelectionContext& context, MuscleGroup group)
{
    PickerRun(context, musclePicker(group)).run();
}

} // namespace zuv::direction
