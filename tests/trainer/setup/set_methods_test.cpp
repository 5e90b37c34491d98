// The set-method rules: the consistency of the pyramid and drop-set loads,
// the list items and defaults, and the row of "md" read and stored as text.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/installation_folder.h"
#include "trainer/setup/set_methods.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zuv::setup {
namespace {

TEST(SetMethods, LoadsMustRiseOnThePyramidAndFallOnTheDropSet)
{
    struct Case {
        std::array<double, 3> pyramid, drop;
        SetMethodProblem expected;
    };
    const Case cases[] = {
        {{60, 70, 80}, {80, 60, 40}, SetMethodProblem::None},
        {{70, 70, 80}, {80, 60, 40}, SetMethodProblem::PyramidNotRising},
        {{60, 80, 70}, {80, 60, 40}, SetMethodProblem::PyramidNotRising},
        {{60, 70, 80}, {80, 80, 40}, SetMethodProblem::DropNotFalling},
        {{60, 70, 80}, {80, 40, 40}, SetMethodProblem::DropNotFalling},
        {{90, 60, 60}, {20, 40, 70}, SetMethodProblem::PyramidNotRising}, // only the pyramid is told
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSetMethodLoads(c.pyramid, c.drop), c.expected) << c.pyramid[0] << " " << c.drop[1];
}

TEST(SetMethods, EveryDefaultIsAnItemOfItsList)
{
    for (const SetMethodBox& box : SetMethodBoxes())
        EXPECT_NE(std::find(box.items.begin(), box.items.end(), box.defaultItem), box.items.end()) << box.field;
}

TEST(SetMethods, RowReadAndStoredAsTexts)
{
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    auto texts = ReadSetMethods(db);
    EXPECT_EQ(texts[0], "70"); // StWt as shipped
    EXPECT_EQ(texts[11], "5"); // DropRest
    texts[2] = "65";
    StoreSetMethods(db, texts);
    db::Recordset row = db.openRecordset("md");
    EXPECT_EQ(row.field("PyWt1").toString(), "65");
    EXPECT_EQ(ReadSetMethods(db), texts);
}

} // namespace
} // namespace zuv::setup
