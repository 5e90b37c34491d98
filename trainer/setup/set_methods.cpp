// The set-method row.
#include "trainer/setup/set_methods.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "trainer/frame/settings_rows.h"

#include <stdexcept>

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

SetMethodProblem CheckSetMethodLoads(const std::array<double, 3>& pyramid, const std::array<double, 3>& drop)
{
    if (pyramid[0] >= pyramid[1] || pyramid[1] >= pyramid[2])
        return SetMethodProblem::PyramidNotRising;
    if (drop[1] >= drop[0] || drop[2] >= drop[1])
        return SetMethodProblem::DropNotFalling;
    return SetMethodProblem::None;
}

std::array<std::string, kSetMethodBoxCount> ReadSetMethods(db::Database& db)
{
    db::Recordset row = SetMethodRow(db);
    std::array<std::string, kSetMethodBoxCount> texts;
    for (int i = 0; i < kSetMethodBoxCount; ++i)
        texts[std::size_t(i)] = trainer::FieldText(row.field(SetMethodBoxes()[std::size_t(i)].field));
    return texts;
}

void StoreSetMethods(db::Database& db, const std::array<std::string, kSetMethodBoxCount>& texts)
{
    db::Recordset row = SetMethodRow(db);
    row.edit();
    for (int i = 0; i < kSetMethodBoxCount; ++i)
        row.setField(SetMethodBoxes()[std::size_t(i)].field, texts[std::size_t(i)]);
    row.update();
}

} // namespace zuv::setup
