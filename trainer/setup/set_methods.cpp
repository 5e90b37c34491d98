// The set-method row.
#include "trainer/setup/set_methods.h"

#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "trainer/frame/settings_rows.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zuv::setup {

namespace {

db::Recordset SetMethodRow(db::Database& db)
{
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
    if (page == SetMethodPage::Drop)
        return loads[0] > loads[1] && loads[1] > loads[2];
    return loads[0] < loads[1] && loads[1] < loads[2];
}

} // namespace

const std::array<SetMethodBox, kSetMethodBoxCount>& SetMethodBoxes()
{
    using P = SetMethodPage;
    static const std::vector<std::string_view> rests = {"60", "90", "120", "150", "180", "210", "240", "270", "300"};
    static const std::vector<std::string_view> pyramidLoads = {"60", "65", "70", "75", "80", "85", "90"};
    static const std::array<SetMethodBox, kSetMethodBoxCount> boxes = {{
        {P::Straight, "txtSt", 1, "StWt", {"60", "65", "70", "75", "80"}, "70", "% RM"},
        {P::Straight, "txtSt", 0, "StRest", rests, "180", "seconds"},
        {P::Pyramid, "txtPy", 1, "PyWt1", pyramidLoads, "60", "RM"},
        {P::Pyramid, "txtPy", 2, "PyWt2", pyramidLoads, "70", "RM"},
        {P::Pyramid, "txtPy", 3, "PyWt3", pyramidLoads, "80", "RM"},
        {P::Pyramid, "txtPy", 0, "PyRest1", rests, "180", "seconds"},
        {P::RestAndPose, "txtRP", 1, "RPWt", {"70", "75", "80", "85", "90"}, "80", "% RM"},
        {P::RestAndPose, "txtRP", 0, "RPRest", {"10", "15", "20", "25", "30"}, "20", "seconds"},
        {P::Drop, "txtDrop", 1, "DropWt1", {"90", "85", "80", "75", "70", "65", "60"}, "80", "% RM"},
        {P::Drop, "txtDrop", 2, "DropWt2", {"80", "75", "70", "65", "60", "55", "50", "45", "40"}, "60", "% RM"},
        {P::Drop,
         "txtDrop",
         3,
         "DropWt3",
         {"70", "65", "60", "55", "50", "45", "40", "35", "30", "25", "20"},
         "40",
         "% RM"},
        {P::Drop, "txtDrop", 0, "DropRest", {"1", "5", "10"}, "5", "seconds"},
    }};
    return boxes;
}

namespace {

// The loads of sets 1 to 3 of a page, the numbers at the start of their texts.
std::array<double, 3> Loads(const SetMethodTexts& texts, SetMethodPage page)
{
    std::array<double, 3> loads{};
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& box = SetMethodBoxes()[std::size_t(i)];
        if (box.page == page && box.index > 0)
            loads[std::size_t(box.index - 1)] = basic::Val(texts[std::size_t(i)]);
    }
    return loads;
}

// The lowest and highest number its list offers.
std::pair<double, double> ItemSpan(const SetMethodBox& box)
{
    const auto [lowest, highest] =
        std::minmax_element(box.items.begin(), box.items.end(),
                            [](std::string_view a, std::string_view b) { return basic::Val(a) < basic::Val(b); });
    return {basic::Val(*lowest), basic::Val(*highest)};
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
    return CheckSetMethodLoads(Loads(texts, SetMethodPage::Pyramid), Loads(texts, SetMethodPage::Drop));
}

SetMethodTexts ReadSetMethods(db::Database& db)
{
    db::Recordset row = SetMethodRow(db);
    SetMethodTexts texts;
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& box = SetMethodBoxes()[std::size_t(i)];
        // Kept as text, the loads and rests are read as numbers by the
        // prescription: a text that is none is refused here as it is there,
        // never shown as if it were a setting. A number beyond every item of
        // its list is no load or rest a person can have (-5 seconds).
        const std::optional<double> number = db::numberIn(row, box.field);
        if (!number) {
            texts[std::size_t(i)] = std::string();
            continue;
        }
        const auto [lowest, highest] = ItemSpan(box);
        if (!(*number >= lowest && *number <= highest))
            db::refuseValue(row, box.field, row.field(box.field),
                            "a number from " + basic::ShortestNumberText(lowest) + " to " +
                                basic::ShortestNumberText(highest));
        texts[std::size_t(i)] = trainer::FieldText(row.field(box.field));
    }
    return texts;
}

KeptSetMethodLoads StoreSetMethods(db::Database& db, const SetMethodTexts& texts)
{
    const SetMethodTexts stored = ReadSetMethods(db);
    const auto keeps = [&](SetMethodPage page) {
        const std::array<double, 3> loads = Loads(texts, page);
        return !InOrder(page, loads) && loads != Loads(stored, page);
    };
    KeptSetMethodLoads kept;
    kept.pyramid = keeps(SetMethodPage::Pyramid);
    kept.drop = keeps(SetMethodPage::Drop);

    db::Recordset row = SetMethodRow(db);
    row.edit();
    for (int i = 0; i < kSetMethodBoxCount; ++i) {
        const SetMethodBox& box = SetMethodBoxes()[std::size_t(i)];
        const bool keptLoad = box.index > 0 && ((box.page == SetMethodPage::Pyramid && kept.pyramid) ||
                                                (box.page == SetMethodPage::Drop && kept.drop));
        row.setField(box.field, keptLoad ? stored[std::size_t(i)] : texts[std::size_t(i)]);
    }
    row.update();
    return kept;
}

} // namespace zuv::setup
