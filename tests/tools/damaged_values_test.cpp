// A settings tool over a value another program damaged in what it shows:
// the tool says which row, table and field hold it and what to do, shows
// nothing taken for the user's own entry, and writes nothing back, whether
// the user ends it with "END", the close box or goes on with Forward, or
// the tool ends at its box because its next window reads the same rows. A
// meal count the nutrition screen can mend itself ticks none of its
// choices and stays as it is until the user ticks one.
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
#include <QRadioButton>

#include <sstream>

namespace zuv::tools::test {
namespace {

// What a message about damage it cannot mend says to do.
const char kCorrectIt[] = "Please correct it";

// How the user leaves the tool's first window; Itself: the tool closes it.
enum class Leave { CloseBox, End, Forward, Itself };

struct DamagedToolValue {
    const char* name;
    const ToolDefinition* tool;
    const char* table;
    const char* field;
    const char* row;    // the row's criteria, as SQL
    const char* stored; // SQL value
    Leave leave;
    // What the message says to do. A screen that can mend the value itself
    // shows everything else and waits for the user's own choice.
    const char* advice = kCorrectIt;
};

void PrintTo(const DamagedToolValue& c, std::ostream* os)
{
    *os << c.name;
}

// The recovery days' row, and the settings row the meal count is read from.
const char kRowBeforeTheLast[] = "rowid = (SELECT rowid FROM \"21\" ORDER BY rowid DESC LIMIT 1 OFFSET 1)";
const char kLastRow[] = "rowid = (SELECT max(rowid) FROM \"27\")";
// The meal count is chosen on the nutrition screen itself.
const char kChooseTheMeals[] = "Please unlock both locks, tick the meals a day";

class DamagedToolValues : public ToolRun, public ::testing::WithParamInterface<DamagedToolValue> {
protected:
    // The damaged table's rows as SQLite stores them: a typed reader would
    // refuse the very value the case damages.
    std::vector<std::string> damagedTable()
    {
        std::vector<std::string> rows;
        std::istringstream content(zuv::test::DatabaseContent(folder_.file("temp.mdb")));
        const std::string prefix = std::string(GetParam().table) + ":";
        for (std::string line; std::getline(content, line);)
            if (line.starts_with(prefix))
                rows.push_back(line);
        return rows;
    }
};

TEST_P(DamagedToolValues, AreNamedAndNothingIsWrittenBack)
{
    const DamagedToolValue& c = GetParam();
    temp().execute(std::string("UPDATE \"") + c.table + "\" SET \"" + c.field + "\" = " + c.stored + " WHERE " + c.row);
    const std::string before = zuv::test::DatabaseContent(folder_.file("temp.mdb"));
    // Read as rows only where the next window is left to its own (a table
    // rows reader refuses a text in a number field as the tools do).
    const std::vector<std::string> tableBefore =
        c.leave == Leave::Forward ? damagedTable() : std::vector<std::string>();

    open(*c.tool);
    settle();
    ASSERT_GE(messages().size(), 1u);
    EXPECT_EQ(messages().size(), 1u);
    const std::string message = messages()[0].toStdString();
    EXPECT_TRUE(zuv::test::Names(message, c.table)) << message;
    EXPECT_TRUE(zuv::test::Names(message, c.field)) << message;
    EXPECT_NE(message.find(c.advice), std::string::npos) << message;
    if (c.leave == Leave::Itself) {
        // No window is left to offer a way on from what could not be read.
        settle();
        EXPECT_TRUE(tool_->host().loadedScreens().isEmpty());
        EXPECT_TRUE(ended());
        EXPECT_NE(message.find("changes nothing"), std::string::npos) << message;
        EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);
        return;
    }
    // No choice shows as the stored setting.
    for (const QRadioButton* option : current()->findChildren<QRadioButton*>())
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    if (c.advice == kCorrectIt) {
        // The screen changes nothing: no list shows an item, no box a number.
        EXPECT_NE(message.find("changes nothing"), std::string::npos) << message;
        for (const QComboBox* list : current()->findChildren<QComboBox*>())
            EXPECT_EQ(list->currentText(), QString()) << list->objectName().toStdString();
        for (const QLineEdit* box : current()->findChildren<QLineEdit*>())
            EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    }
    switch (c.leave) {
    case Leave::End:
        chooseEnd();
        break;
    case Leave::CloseBox:
        closeWindow();
        break;
    case Leave::Forward:
        // What the next window does is its own; the damaged table stays.
        click("cmdNext");
        settle();
        EXPECT_EQ(damagedTable(), tableBefore);
        return;
    case Leave::Itself:
        break;
    }
    settle();
    EXPECT_TRUE(ended());
    EXPECT_EQ(zuv::test::DatabaseContent(folder_.file("temp.mdb")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedToolValues,
    ::testing::Values(
        DamagedToolValue{"TargetPickerHitAWord", &kTargetPicker, "31", "Hit", "name = 'Obliques'", "'yes'",
                         Leave::Itself},
        DamagedToolValue{"TargetPickerHitAnotherWord", &kTargetPicker, "31", "Hit", "name = 'Pecs'", "'no'",
                         Leave::Itself},
        // The priority list is ordered by it and stores every group's place
        // from that list.
        DamagedToolValue{"TargetPickerOrderAWord", &kTargetPicker, "31", "Order", "name = 'Quads'", "'abc'",
                         Leave::Itself},
        DamagedToolValue{"TargetPickerOrderAFraction", &kTargetPicker, "31", "Order", "name = 'Quads'", "4.5",
                         Leave::Itself},
        DamagedToolValue{"MoveListMaximumAWord", &kMoveList, "15", "MaxW", "ID = 2", "'heavy'", Leave::CloseBox},
        DamagedToolValue{"MoveListMaximumMissing", &kMoveList, "15", "MaxW", "ID = 1", "NULL", Leave::End},
        DamagedToolValue{"MoveListWeightStepAWord", &kMoveList, "15", "MiniWmeasure", "ID = 3", "'fine'",
                         Leave::CloseBox},
        // The set methods are kept as text: a text that is no number is no
        // load, whether the tool ends by END or by its close box.
        DamagedToolValue{"LiftStylesStraightLoadAWord", &kLiftStyles, "md", "StWt", "1", "'abc'", Leave::End},
        DamagedToolValue{"LiftStylesPyramidLoadAWord", &kLiftStyles, "md", "PyWt2", "1", "'heavy'", Leave::CloseBox},
        DamagedToolValue{"LiftStylesDropRestWithAUnit", &kLiftStyles, "md", "DropRest", "1", "'5s'", Leave::End},
        DamagedToolValue{"RestDaysNeckAWord", &kRestDays, "21", "Neck", kRowBeforeTheLast, "'x'", Leave::End},
        DamagedToolValue{"RestDaysCalfAWord", &kRestDays, "21", "Calf", kRowBeforeTheLast, "'long'", Leave::CloseBox},
        DamagedToolValue{"MealPlannerProteinLimitAWord", &kMealPlanner, "bound", "MaxP", "1", "'x'", Leave::CloseBox},
        DamagedToolValue{"MealPlannerMealsADayAWord", &kMealPlanner, "27", "MFreq", kLastRow, "'many'",
                         Leave::CloseBox},
        // Numbers no box can show whole: cut to the box, they would read as
        // other settings (1e+308 kcal as 1e+3, 150 g as 15).
        DamagedToolValue{"RestDaysNeckBeyondAnyDays", &kRestDays, "21", "Neck", kRowBeforeTheLast, "1e308", Leave::End},
        DamagedToolValue{"RestDaysAbsBelowNoDays", &kRestDays, "21", "Abs", kRowBeforeTheLast, "-2", Leave::CloseBox},
        DamagedToolValue{"MealPlannerEnergyBeyondTheBox", &kMealPlanner, "bound", "maxc", "1", "1e308",
                         Leave::CloseBox},
        DamagedToolValue{"MealPlannerProteinBeyondTheBox", &kMealPlanner, "bound", "MaxP", "1", "150", Leave::CloseBox},
        DamagedToolValue{"MealPlannerEnergyBelowNothing", &kMealPlanner, "bound", "MiniC", "1", "-5", Leave::Forward},
        // The hidden meal count of "bound" would be cut to its one character
        // (12 stored back as 1) by a Forward that changed nothing.
        DamagedToolValue{"MealPlannerMealTimeBeyondItsBox", &kMealPlanner, "bound", "MealTime", "1", "12",
                         Leave::Forward},
        DamagedToolValue{"MealPlannerMealTimeBelowNothing", &kMealPlanner, "bound", "MealTime", "1", "-5",
                         Leave::CloseBox},
        // A number no count field holds is refused as it is read (1e+308
        // showed as "3times" and went back as 3).
        DamagedToolValue{"MealPlannerMealsADayBeyondAny", &kMealPlanner, "27", "MFreq", kLastRow, "1e308",
                         Leave::CloseBox},
        // A count the screen does not offer ticks none of its choices and
        // stays until the user ticks one.
        DamagedToolValue{"MealPlannerMealsADayAboveEight", &kMealPlanner, "27", "MFreq", kLastRow, "9", Leave::Forward,
                         kChooseTheMeals},
        DamagedToolValue{"MealPlannerMealsADayAFraction", &kMealPlanner, "27", "MFreq", kLastRow, "4.5",
                         Leave::CloseBox, kChooseTheMeals},
        DamagedToolValue{"MealPlannerMealsADayMissing", &kMealPlanner, "27", "MFreq", kLastRow, "NULL", Leave::CloseBox,
                         kChooseTheMeals},
        // An availability outside 0, 1 and 3 showed as "NO (Invalid)" or as
        // "YES (Valid)" and went back as 0 or 1 with any change.
        DamagedToolValue{"MoveListAvailabilityBeyondAny", &kMoveList, "15", "Can", "ID = 1", "1e308", Leave::CloseBox},
        DamagedToolValue{"MoveListAvailabilityTwo", &kMoveList, "15", "Can", "ID = 4", "2", Leave::End},
        DamagedToolValue{"MoveListAvailabilityMissing", &kMoveList, "15", "Can", "ID = 5", "NULL", Leave::End},
        // A 1RM or weight step the box cannot take was shown, then blamed on
        // the user's typing when the exercise was left.
        DamagedToolValue{"MoveListMaximumBelowNothing", &kMoveList, "15", "MaxW", "ID = 1", "-5", Leave::End},
        DamagedToolValue{"MoveListMaximumBeyondTheBox", &kMoveList, "15", "MaxW", "ID = 2", "1e308", Leave::CloseBox},
        DamagedToolValue{"MoveListWeightStepZero", &kMoveList, "15", "MiniWmeasure", "ID = 1", "0", Leave::End},
        DamagedToolValue{"MoveListWeightStepBelowNothing", &kMoveList, "15", "MiniWmeasure", "ID = 6", "-5",
                         Leave::CloseBox},
        DamagedToolValue{"MoveListSetFlagFive", &kMoveList, "15", "PySet", "ID = 2", "5", Leave::End},
        DamagedToolValue{"MoveListSetFlagMissing", &kMoveList, "15", "DropSet", "ID = 1", "NULL", Leave::CloseBox},
        // The closing pass picks a Floorly exercise's method from its flags
        // too: a damaged one is named as the catalogue opens, not at close.
        DamagedToolValue{"MoveListFloorlySetFlagFive", &kMoveList, "15", "PySet", "ID = 90", "5", Leave::End},
        // A load or rest beyond every item of its list is none a person can
        // have (-5 seconds).
        DamagedToolValue{"LiftStylesStraightRestBelowNothing", &kLiftStyles, "md", "StRest", "1", "'-5'", Leave::End},
        DamagedToolValue{"LiftStylesPyramidRestBeyondAny", &kLiftStyles, "md", "PyRest1", "1", "'1e308'",
                         Leave::CloseBox},
        DamagedToolValue{"LiftStylesDropLoadAboveTheList", &kLiftStyles, "md", "DropWt1", "1", "'150'", Leave::End},
        // An unticked box would go back as 0; left out of the priority list
        // after Forward, the group lost its place when the list was stored.
        DamagedToolValue{"TargetPickerHitFive", &kTargetPicker, "31", "Hit", "name = 'Neck'", "5", Leave::Itself},
        DamagedToolValue{"TargetPickerHitBeyondAny", &kTargetPicker, "31", "Hit", "name = 'Lat'", "1e308",
                         Leave::Itself},
        DamagedToolValue{"TargetPickerHitMissing", &kTargetPicker, "31", "Hit", "name = 'Abs'", "NULL", Leave::Itself},
        DamagedToolValue{"TargetPickerHitFiveOnQuads", &kTargetPicker, "31", "Hit", "name = 'Quads'", "5",
                         Leave::Itself},
        // A load or rest left empty was read as 0 kg and 0 s by the trainer.
        DamagedToolValue{"LiftStylesStraightLoadMissing", &kLiftStyles, "md", "StWt", "1", "NULL", Leave::End},
        DamagedToolValue{"LiftStylesStraightRestMissing", &kLiftStyles, "md", "StRest", "1", "NULL", Leave::CloseBox}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::tools::test
