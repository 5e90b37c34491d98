// The set-method rules: the consistency of the pyramid and drop-set loads,
// the list items and defaults, and the row of "md" read and stored as text,
// never with loads that break the rule; a stored value outside its box's
// list is refused by the rule every program reads the field by.
#include "platform/basic/conversions.h"
#include "platform/db/checked_field.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/installation_folder.h"
#include "trainer/setup/set_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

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
        EXPECT_NE(std::find(box.items.begin(), box.items.end(), box.defaultItem), box.items.end()) << box.rule.field;
}

// The rule every program reads a field by allows exactly the span of the
// box's list: what the screen can store, the prescription can read.
TEST(SetMethods, EveryFieldsRuleSpansItsList)
{
    for (const SetMethodBox& box : SetMethodBoxes()) {
        std::vector<double> items;
        for (std::string_view item : box.items)
            items.push_back(basic::Val(item));
        EXPECT_EQ(box.rule.lowest, *std::min_element(items.begin(), items.end())) << box.rule.field;
        EXPECT_EQ(box.rule.highest, *std::max_element(items.begin(), items.end())) << box.rule.field;
        EXPECT_TRUE(box.rule.whole) << box.rule.field;
        EXPECT_FALSE(box.rule.nothingAllowed) << box.rule.field;
    }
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

TEST(SetMethods, LoadsThatBreakTheRuleAreNeverStored)
{
    // Shipped: pyramid 60 70 80, drop 80 60 40.
    struct Case {
        std::array<const char*, 3> pyramid, drop;
        bool keptPyramid, keptDrop;
        std::array<const char*, 3> storedPyramid, storedDrop;
    };
    const Case cases[] = {
        {{"65", "75", "85"}, {"90", "70", "50"}, false, false, {"65", "75", "85"}, {"90", "70", "50"}},
        {{"80", "70", "60"}, {"90", "70", "50"}, true, false, {"60", "70", "80"}, {"90", "70", "50"}},
        {{"65", "75", "85"}, {"80", "80", "40"}, false, true, {"65", "75", "85"}, {"80", "60", "40"}},
        {{"70", "70", "70"}, {"60", "60", "60"}, true, true, {"60", "70", "80"}, {"80", "60", "40"}},
    };
    for (const Case& c : cases) {
        zuv::test::InstallationFolder folder;
        db::Database db = db::Database::open(folder.file("temp.mdb"));
        SetMethodTexts texts = ReadSetMethods(db);
        texts[0] = "80";  // StWt: not guarded, always stored
        texts[11] = "10"; // DropRest
        for (int i = 0; i < 3; ++i) {
            texts[std::size_t(2 + i)] = c.pyramid[std::size_t(i)];
            texts[std::size_t(8 + i)] = c.drop[std::size_t(i)];
        }
        const KeptSetMethodLoads kept = StoreSetMethods(db, texts);
        EXPECT_EQ(kept.pyramid, c.keptPyramid) << c.pyramid[0];
        EXPECT_EQ(kept.drop, c.keptDrop) << c.drop[1];
        const SetMethodTexts stored = ReadSetMethods(db);
        EXPECT_EQ(stored[0], "80");
        EXPECT_EQ(stored[11], "10");
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(stored[std::size_t(2 + i)], c.storedPyramid[std::size_t(i)]) << c.pyramid[0];
            EXPECT_EQ(stored[std::size_t(8 + i)], c.storedDrop[std::size_t(i)]) << c.drop[1];
        }
        EXPECT_EQ(CheckSetMethods(stored), SetMethodProblem::None);
    }
}

TEST(SetMethods, AnInconsistentRowLeftAsItWasIsNotReportedAsKept)
{
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    db.execute(R"(UPDATE "md" SET "PyWt2" = '90')");
    const SetMethodTexts texts = ReadSetMethods(db);
    EXPECT_EQ(CheckSetMethods(texts), SetMethodProblem::PyramidNotRising);
    EXPECT_FALSE(StoreSetMethods(db, texts).any());
}

// A value no box of the screen offers is refused in the words every
// program uses for its field: its row, table and field and the span of its
// box's list, whether it is a word, nothing, or a number beyond the list.
TEST(SetMethods, AValueOutsideItsListIsNamedByItsRule)
{
    const std::tuple<const char*, const char*> cases[] = {
        {"StRest", "'abc'"}, {"StRest", "NULL"}, {"StRest", "'1e308'"}, {"StRest", "'-5'"},  {"StRest", "'59'"},
        {"StWt", "NULL"},    {"StWt", "'70.5'"}, {"PyRest1", "'301'"},  {"RPRest", "''"},    {"DropRest", "'0'"},
        {"DropWt3", "'75'"}, {"DropWt2", "' '"}, {"PyWt1", "'-5'"},     {"RPWt", "'1e308'"}, {"DropWt1", "'95'"}};
    for (const auto& [field, stored] : cases) {
        zuv::test::InstallationFolder folder;
        db::Database db = db::Database::open(folder.file("temp.mdb"));
        db.execute(std::string(R"(UPDATE "md" SET ")") + field + "\" = " + stored);
        const auto box = std::find_if(SetMethodBoxes().begin(), SetMethodBoxes().end(),
                                      [&](const SetMethodBox& b) { return b.rule.field == field; });
        ASSERT_NE(box, SetMethodBoxes().end()) << field;
        try {
            ReadSetMethods(db);
            ADD_FAILURE() << field << " " << stored << " was read";
        } catch (const db::DbError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(R"(table "md")"), std::string::npos) << message;
            EXPECT_NE(message.find("field \"" + std::string(field) + "\", where " + db::expectedBy(box->rule)),
                      std::string::npos)
                << message;
        }
    }
}

} // namespace
} // namespace zuv::setup
