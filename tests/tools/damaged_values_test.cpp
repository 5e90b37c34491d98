// A settings tool over a value another program damaged in what it shows:
// the tool says which row, table and field hold it and what to do, shows
// nothing taken for the user's own entry, and writes nothing back, whether
// the user ends it with "END" or the close box.
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/tools/tool_fixture.h"
#include "tools/movelist/movelist.h"
#include "tools/targetpicker/targetpicker.h"

namespace zuv::tools::test {
namespace {

struct DamagedToolValue {
    const char* name;
    const ToolDefinition* tool;
    const char* table;
    const char* field;
    const char* row;    // the row's criteria, as SQL
    const char* stored; // SQL value
    bool byEnd;
};

void PrintTo(const DamagedToolValue& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedToolValues : public ToolRun, public ::testing::WithParamInterface<DamagedToolValue> {};

TEST_P(DamagedToolValues, AreNamedAndNothingIsWrittenBack)
{
    const DamagedToolValue& c = GetParam();
    temp().execute(std::string("UPDATE \"") + c.table + "\" SET \"" + c.field + "\" = " + c.stored + " WHERE " + c.row);
    const std::string before = zuv::test::DatabaseContent(folder_.file("temp.mdb"));

    open(*c.tool);
    settle();
    ASSERT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(zuv::test::Names(message, c.table)) << message;
    EXPECT_TRUE(zuv::test::Names(message, c.field)) << message;
    EXPECT_NE(message.find("changes nothing"), std::string::npos) << message;
    EXPECT_NE(message.find("Please correct it"), std::string::npos) << message;
    if (c.byEnd)
        chooseEnd();
    else
        closeWindow();
    settle();
    EXPECT_TRUE(ended());
    EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedToolValues,
    ::testing::Values(
        DamagedToolValue{"TargetPickerHitAWord", &kTargetPicker, "31", "Hit", "name = 'Obliques'", "'yes'", false},
        DamagedToolValue{"TargetPickerHitAnotherWord", &kTargetPicker, "31", "Hit", "name = 'Pecs'", "'no'", false},
        DamagedToolValue{"MoveListMaximumAWord", &kMoveList, "15", "MaxW", "ID = 2", "'heavy'", false},
        DamagedToolValue{"MoveListMaximumMissing", &kMoveList, "15", "MaxW", "ID = 1", "NULL", true},
        DamagedToolValue{"MoveListWeightStepAWord", &kMoveList, "15", "MiniWmeasure", "ID = 3", "'fine'", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::tools::test
