// The set-method row.
#include "trainer/setup/set_methods.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "trainer/frame/stored_fields.h"

#include <stdexcept>

namespace zuv::setup {

namespace {

db::Recordset SetMethodRow(db::Database& db)
{
    // Opens "md" and moves to its first row. An empty table throws std::runtime_error before any
    // read or edit.
    db::Recordset rows = db.openRecordset("md");
    if (rows.recordCount() == 0)
        throw std::runtime_error("Table \"md\" has no row for the set methods.");
    rows.moveFirst();
    return rows;
}

// The pyramid's loads rise and the drop set's fall, strictly, from set 1 to
// set 3; the other methods have one load.
bool InOrder(SetMethodPage page, const std::array<double, 3>& loads)
{
    // The comparison is strict: a pyramid of 60, 70, 80 passes and 60, 60, 80 fails, while a drop
    // set of 80, 60, 40 passes. Every page other than Drop is tested as rising, though only the
    // pyramid and the drop set are passed here.
    if (page == SetMethodPage::Drop)
        return loads[0] > loads[1] && loads[1] > loads[2];
    return loads[0] < loads[1] && loads[1] < loads[2];
}

} // namespace

const std::array<SetMethodBox, kSetMethodBoxCount>& SetMethodBoxes()
{
    using P = SetMethodPage;
    namespace stored = trainer::stored;
    static const std::vector<std::string_view> rests = {"60", "90", "120", "150", "180", "210", "240", "270", "300"};
    static const std::vector<std::string_view> pyramidLoads = {"60", "65", "70", "75", "80", "85", "90"};
    // The default items meet the rule. The pyramid's 60, 70, 80 rises and the drop set's 80, 60,
    // 40 falls, so a screen left at its defaults stores every load.
    static const std::array<SetMethodBox, kSetMethodBoxCount> boxes = {{
        {P::Straight, "txtSt", 1, stored::kStraightLoad, {"60", "65", "70", "75", "80"}, "70", "% RM"},
        {P::Straight, "txtSt", 0, stored::kStraightRest, rests, "180", "seconds"},
        {P::Pyramid, "txtPy", 1, stored::kPyramidLoad1, pyramidLoads, "60", "RM"},
        {P::Pyramid, "txtPy", 2, stored::kPyramidLoad2, pyramidLoads, "70", "RM"},
        {P::Pyramid, "txtPy", 3, stored::kPyramidLoad3, pyramidLoads, "80", "RM"},
        {P::Pyramid, "txtPy", 0, stored::kPyramidRest, rests, "180", "seconds"},
        {P::RestAndPose, "txtRP", 1, stored::kRestPauseLoad, {"70", "75", "80", "85", "90"}, "80", "% RM"},
        {P::RestAndPose, "txtRP", 0, stored::kRestPauseRest, {"10", "15", "20", "25", "30"}, "20", "seconds"},
        {P::Drop, "txtDrop", 1, stored::kDropLoad1, {"90", "85", "80", "75", "70", "65", "60"}, "80", "% RM"},
        {P::Drop,
         "txtDrop",
         2,
         stored::kDropLoad2,
         {"80", "75", "70", "65", "60", "55", "50", "45", "40"},
         "60",
         "% RM"},
        {P::Drop,
         "txtDrop",
         3,
         stored::kDropLoad3,
         {"70", "65", "60", "55", "50", "45", "40", "35", "30", "25", "20"},
         "40",
         "% RM"},
        {P::Drop, "txtDrop", 0, stored::kDropRest, {"1", "5", "10"}, "5", "seconds"},
    }};
    return boxes;
}

namespace {

// The loads of sets 1 to 3 of a page, the numbers at the start of their texts.
std::array<double, 3> Loads(const SetMethodTexts& texts, SetMethodPage page)
{
    // A load defaults to 0 when a page lacks that set. Rest boxes (index 0) are skipped, and
    // indexes 1..3 fill positions 0..2. An empty text reads as 0: a pyramid of "", "70", "80"
    // gives 0, 70, 80, which still rises.
    std::array<double, 3> loads{};
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& box = SetMethodBoxes()[std::size_t(i)];
        if (box.page == page && box.index > 0)
            loads[std::size_t(box.index - 1)] = basic::Val(texts[std::size_t(i)]);
    }
    return loads;
}

} // namespace

SetMethodProblem CheckSetMethodLoads(const std::array<double, 3>& pyramid, const std::array<double, 3>& drop)
{
    if (!InOrder(SetMethodPage::Pyramid, pyramid))
        return SetMethodProblem::PyramidNotRising;
    if (!InOrder(SetMethodPage::Drop, drop))
        return SetMethodProblem::DropNotFalling;
    return SetMethodProblem::None;
}

SetMethodProblem CheckSetMethods(const SetMethodTexts& texts)
{
    // The pyramid's loads are checked first; the drop set decides the result only when the pyramid
    // passes.
    return CheckSetMethodLoads(Loads(texts, SetMethodPage::Pyramid), Loads(texts, SetMethodPage::Drop));
}

SetMethodTexts ReadSetMethods(db::Database& db)
{
    db::Recordset row = SetMethodRow(db);
    SetMethodTexts texts;
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& box = SetMethodBoxes()[std::size_t(i)];
        // Kept as text, the loads and rests are read as numbers by the
        // prescription, by the same rule: a value outside its box's list is
        // no load or rest a person can have (-5 seconds, nothing at all),
        // never shown as if it were a setting.
        texts[std::size_t(i)] = basic::ShortestNumberText(db::requiredBy(row, box.rule));
    }
    return texts;
}

KeptSetMethodLoads StoreSetMethods(db::Database& db, const SetMethodTexts& texts)
{
    // The stored row is read and checked first, so a damaged stored value throws here and nothing
    // is written.
    const SetMethodTexts stored = ReadSetMethods(db);
    const auto keeps = [&](SetMethodPage page) {
        const std::array<double, 3> loads = Loads(texts, page);
        // A method's loads are kept only when the new ones break the order and also differ from
        // the stored ones. Stored 60, 70, 80 with new 80, 70, 60 keeps the stored loads. New loads
        // equal to the stored ones are written back unchanged and are not reported as kept.
        return !InOrder(page, loads) && loads != Loads(stored, page);
    };
    KeptSetMethodLoads kept;
    kept.pyramid = keeps(SetMethodPage::Pyramid);
    kept.drop = keeps(SetMethodPage::Drop);

    // A second recordset on the same first row is opened for editing, separate from the one
    // ReadSetMethods used.
    db::Recordset row = SetMethodRow(db);
    row.edit();
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& box = SetMethodBoxes()[std::size_t(i)];
        const bool keptLoad = box.index > 0 && ((box.page == SetMethodPage::Pyramid && kept.pyramid) ||
                                                (box.page == SetMethodPage::Drop && kept.drop));
        // Rests and the straight and rest-and-pose loads are always written from the texts. A kept
        // load writes back its stored text, in the shortest number form ReadSetMethods produced.
        row.setField(box.rule.field, keptLoad ? stored[std::size_t(i)] : texts[std::size_t(i)]);
    }
    row.update();
    return kept;
}

} // namespace zuv::setup
