// A settings tool over a value another program damaged in what it shows:
// the tool says which row, table and field hold it and what to do, shows
// nothing taken for the user's own entry, and writes nothing back, whether
// the user ends it with "END" or the close box.
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/tools/tool_fixture.h"
#include "tools/liftstyles/liftstyles.h"
#include "tools/mealplanner/mealplanner.h"
#include "tools/movelist/movelist.h"
#include "tools/restdays/restdays.h"
#include "tools/targetpicker/targetpicker.h"

#include <QComboBox>
#include <QLineEdit>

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

// The recovery days' row, and the settings row the meal count is read from.
const char kRowBeforeTheLast[] = "rowid = (SELECT rowid FROM \"21\" ORDER BY rowid DESC LIMIT 1 OFFSET 1)";
const char kLastRow[] = "rowid = (SELECT max(rowid) FROM \"27\")";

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
    // No list shows an item as the stored setting, and no box a number.
    for (const QComboBox* list : current()->findChildren<QComboBox*>())
        EXPECT_EQ(list->currentText(), QString()) << list->objectName().toStdString();
    for (const QLineEdit* box : current()->findChildren<QLineEdit*>())
        EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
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
        DamagedToolValue{"MoveListWeightStepAWord", &kMoveList, "15", "MiniWmeasure", "ID = 3", "'fine'", false},
        // The set methods are kept as text: a text that is no number is no
        // load, whether the tool ends by END or by its close box.
        DamagedToolValue{"LiftStylesStraightLoadAWord", &kLiftStyles, "md", "StWt", "1", "'abc'", true},
        DamagedToolValue{"LiftStylesPyramidLoadAWord", &kLiftStyles, "md", "PyWt2", "1", "'heavy'", false},
        DamagedToolValue{"LiftStylesDropRestWithAUnit", &kLiftStyles, "md", "DropRest", "1", "'5s'", true},
        DamagedToolValue{"RestDaysNeckAWord", &kRestDays, "21", "Neck", kRowBeforeTheLast, "'x'", true},
        DamagedToolValue{"RestDaysCalfAWord", &kRestDays, "21", "Calf", kRowBeforeTheLast, "'long'", false},
        DamagedToolValue{"MealPlannerProteinLimitAWord", &kMealPlanner, "bound", "MaxP", "1", "'x'", false},
        DamagedToolValue{"MealPlannerMealsADayAWord", &kMealPlanner, "27", "MFreq", kLastRow, "'many'", false},
        // Numbers no box can show whole: cut to the box, they would read as
        // other settings (1e+308 kcal as 1e+3, 150 g as 15).
        DamagedToolValue{"RestDaysNeckBeyondAnyDays", &kRestDays, "21", "Neck", kRowBeforeTheLast, "1e308", true},
        DamagedToolValue{"RestDaysAbsBelowNoDays", &kRestDays, "21", "Abs", kRowBeforeTheLast, "-2", false},
        DamagedToolValue{"MealPlannerEnergyBeyondTheBox", &kMealPlanner, "bound", "maxc", "1", "1e308", false},
        DamagedToolValue{"MealPlannerProteinBeyondTheBox", &kMealPlanner, "bound", "MaxP", "1", "150", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::tools::test
