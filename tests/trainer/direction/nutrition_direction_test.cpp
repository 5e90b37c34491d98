// Tests of the nutrition direction on a shipped database: the day's row of
// "18", its handheld copy "181", the meal rows of "12", the offer of one
// meal more a day and the refusal of meal settings out of range.
#include "nutrition_direction.h"

#include "nutrition_meals.h"

#include "platform/basic/conversions.h"
#include "platform/basic/variant.h"
#include "tests/support/installation_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuv::nutrition {
namespace {

using basic::DateSerial;
using basic::Variant;

// Answers the questions from a script and records everything shown.
class ScriptedPrompts : public NutritionPrompts {
public:
    std::vector<bool> answers;
    std::vector<std::string> questions;
    std::vector<std::string> titles;
    std::vector<std::string> information;

    // Records each question and its title, then answers with the scripted entry of the same
    // position; a question beyond the script is answered No.
    bool askYesNo(std::string_view prompt, std::string_view title) override
    {
        questions.emplace_back(prompt);
        titles.emplace_back(title);
        // The size check comes first, so the index never passes the end of the script.
        return questions.size() <= answers.size() && answers[questions.size() - 1];
    }
    void showInformation(std::string_view text) override { information.emplace_back(text); }
};

// Passed as the day of every run, so the rows the direction writes can be compared with it and
// with the day before it.
const basic::Date kToday = DateSerial(2026, 5, 1);

class NutritionDirectionTest : public testing::Test {
protected:
    // The initializer uses folder, which is declared before database and so is built first. The
    // setup leaves one intake row dated today in table "3", with the weight and waist the trend
    // tests later change.
    NutritionDirectionTest() : database(db::Database::open(folder.file("temp.mdb")))
    {
        // A man who states 2000 kcal a day, three meals, training before
        // meal 1, more meals possible, at most 35 g protein a meal.
        setFields("27", {{"MFreq", int16_t{3}},
                         {"BasicCal", 2000.0},
                         {"Sex", "Male"},
                         {"WMeasure", "g"},
                         {"FatRatio", 0.0},
                         {"LifeIntensity", int16_t{2}}});
        // The first row of "21" holds the training meal (FCalf) and the flag that allows more
        // meals (Glut); setting Glut to 0 stops the offer of one meal more.
        setFields("21", {{"FCalf", 1.0}, {"Glut", 1.0}}, First);
        // Calf lives on the last row of "21"; accepting one meal more sets it to 0 while FCalf on
        // the first row keeps its value.
        setFields("21", {{"Calf", 19.0}});
        // MaxP is the protein limit of one meal. The three-meal split gives 40 g to the last meal,
        // which is above 35, so the default runs offer a fourth meal.
        setFields("bound", {{"MiniC", 1200.0}, {"maxc", 4000.0}, {"MaxP", 35.0}});
        addIntakeDay(DateSerial(2026, 5, 1), 80, 85);
    }

    // Chooses which row setFields and lastField touch; most tables here are edited on their last
    // row.
    enum Row { First, Last };

    // Edits a row that already exists, so the table must hold at least one row. All values go in
    // with a single update.
    void setFields(const char* table, std::vector<std::pair<const char*, Variant>> values, Row row = Last)
    {
        db::Recordset rs = database.openRecordset(table);
        // Used only for its side effect of moving the cursor.
        row == First ? rs.moveFirst() : rs.moveLast();
        rs.edit();
        for (const auto& [name, value] : values) {
            rs.setField(name, value);
        }
        rs.update();
    }

    // Appends a row. Fields not listed keep whatever the table gives a new row.
    void addRow(const char* table, std::vector<std::pair<const char*, Variant>> values)
    {
        db::Recordset rs = database.openRecordset(table);
        rs.addNew();
        for (const auto& [name, value] : values) {
            rs.setField(name, value);
        }
        rs.update();
    }

    void addIntakeDay(basic::Date date, double weight, double waist)
    {
        // An intake day in table "3" is its date, weight and waist.
        addRow("3", {{"Date", date}, {"Weight", weight}, {"Waist", waist}});
    }

    // Reads one field of the first or last row; a fresh recordset each call sees every earlier
    // update.
    Variant lastField(const char* table, const char* field, Row row = Last)
    {
        db::Recordset rs = database.openRecordset(table);
        row == First ? rs.moveFirst() : rs.moveLast();
        return rs.field(field);
    }

    // Converts each field to double so that a whole row can be compared with one vector literal.
    std::vector<double> lastRowValues(const char* table, std::vector<const char*> fields)
    {
        db::Recordset rs = database.openRecordset(table);
        rs.moveLast();
        std::vector<double> values;
        for (const char* field : fields) {
            values.push_back(rs.field(field).toDouble());
        }
        return values;
    }

    int rowCount(const char* table) { return database.openRecordset(table).recordCount(); }

    // A new NutritionTables is built for each run. flags and prompts are fixture members, so their
    // state and any unused answers carry over between runs in one test.
    DirectionResult run(bool trainingDay = false, DietGoal goal = DietGoal::LoseWeight)
    {
        NutritionTables tables(database);
        return computeNutritionDirection(tables, {goal, trainingDay, kToday}, flags, prompts);
    }

    // Fills the meal rows of table "12" from the stored direction without computing a new one.
    void fillMeals()
    {
        NutritionTables tables(database);
        fillMealRows(tables);
    }

    // Must stay declared before database, whose initializer opens a file from it.
    test::InstallationFolder folder;
    db::Database database;
    ScriptedPrompts prompts;
    // Output of the run: whether more meals are possible and whether the meal schedule must be set
    // again.
    MealFlags flags;
};

// Day totals from 2000 kcal at 0.2 / 0.6 / 0.2: protein 100 g, carbohydrate 300 g, fat 44 g.

TEST_F(NutritionDirectionTest, NoToOneMealMoreKeepsTheThreeMealSplit)
{
    // A single No answers the one offer; a second question would also get No.
    prompts.answers = {false};
    EXPECT_EQ(run(), DirectionResult::Stored);

    // The offer names the raised count, 4, because the last of three meals has 40 g protein, above
    // the 35 g limit.
    EXPECT_EQ(prompts.questions, (std::vector<std::string>{moreMealsQuestion(4)}));
    EXPECT_EQ(prompts.titles, (std::vector<std::string>{"Confirmation"}));
    EXPECT_TRUE(prompts.information.empty());
    // Glut is 1 on the first row of "21", so the flag is set even though the offer is declined.
    EXPECT_TRUE(flags.moreMealsPossible);
    EXPECT_FALSE(flags.mealScheduleRedo);
    EXPECT_EQ(lastField("27", "MFreq").toInteger(), 3);
    EXPECT_EQ(lastField("21", "Calf").toDouble(), 19);

    EXPECT_EQ(rowCount("18"), 1);
    EXPECT_EQ(lastField("18", "Date").toDate(), kToday);
    // Carbohydrate 300 at 0.4/0.4/0.2 gives 120, 120, 60; protein 100 at 0.3/0.3/0.4 gives 30, 30,
    // 40; fat 44 x 0.33 = 14.52 rounds to 15. Tcal is 4 x (300 + 100) + 9 x 45 = 2005, from the
    // rounded grams.
    EXPECT_EQ(lastRowValues("18", {"Mtime", "c1", "c2", "c3", "P1", "P2", "P3", "f1", "f2", "f3", "Tcal"}),
              (std::vector<double>{3, 120, 120, 60, 30, 30, 40, 15, 15, 15, 2005}));
    // The handheld table spells the carbohydrate and fat fields in capitals but holds the same
    // numbers.
    EXPECT_EQ(rowCount("181"), 1);
    EXPECT_EQ(lastRowValues("181", {"Mtime", "C1", "C2", "C3", "P1", "P2", "P3", "F1", "F2", "F3", "Tcal"}),
              (std::vector<double>{3, 120, 120, 60, 30, 30, 40, 15, 15, 15, 2005}));
    EXPECT_EQ(lastField("181", "Date").toDate(), kToday);
}

TEST_F(NutritionDirectionTest, YesToOneMealMoreSplitsAgainAndAsksForTheMealSchedule)
{
    prompts.answers = {true};
    // Accepting the offer still stores the day but tells the caller the meal schedule must be set
    // again.
    EXPECT_EQ(run(), DirectionResult::MealScheduleToSetAgain);

    EXPECT_EQ(prompts.questions.size(), 1U);
    EXPECT_EQ(prompts.information, (std::vector<std::string>{std::string(kSetMealScheduleAgain)}));
    EXPECT_TRUE(flags.mealScheduleRedo);
    EXPECT_EQ(lastField("27", "MFreq").toInteger(), 4);
    EXPECT_EQ(lastField("21", "Calf").toDouble(), 0);
    EXPECT_EQ(lastField("21", "FCalf", First).toDouble(), 1);

    // Four meals with training meal 1: carbohydrate 300 at 0.35/0.25/0.25/0.15 gives 105, 75, 75,
    // 45; protein 30, 20, 20, 30; fat 44 x 0.25 = 11 each. Tcal is 4 x 400 + 9 x 44 = 1996.
    const std::vector<double> fourMeals{4, 105, 75, 75, 45, 30, 20, 20, 30, 11, 11, 11, 11, 1996};
    EXPECT_EQ(
        lastRowValues("18", {"Mtime", "c1", "c2", "c3", "c4", "P1", "P2", "P3", "P4", "f1", "f2", "f3", "f4", "Tcal"}),
        fourMeals);
    EXPECT_EQ(
        lastRowValues("181", {"Mtime", "C1", "C2", "C3", "C4", "P1", "P2", "P3", "P4", "F1", "F2", "F3", "F4", "Tcal"}),
        fourMeals);
}

TEST_F(NutritionDirectionTest, NoOfferWhenMoreMealsAreNotPossible)
{
    // Without the flag no question is asked, even though the last meal's 40 g exceeds the limit.
    setFields("21", {{"Glut", 0.0}}, First);
    EXPECT_EQ(run(), DirectionResult::Stored);
    EXPECT_TRUE(prompts.questions.empty());
    EXPECT_FALSE(flags.moreMealsPossible);
    EXPECT_EQ(lastField("18", "Mtime").toInteger(), 3);
}

TEST_F(NutritionDirectionTest, MealSettingsThatDoNotFitStillStoreTheDay)
{
    // One damaged pair of MFreq and FCalf, the message expected for it, and the Mtime that today's
    // row must then hold.
    struct Case {
        const char* meals;        // as SQL writes it
        const char* trainingMeal; // as SQL writes it
        std::string message;
        double storedMeals; // Mtime of the day's row
    };
    // A stored value its rule refuses is named by its row, table and field,
    // in the words every program uses for it, never split as 0 meals or cut
    // to a whole number; the day's row is appended with 0 in its meal
    // fields. A training meal beyond the meals writes the count.
    const auto named = [](const char* row, const char* held, const char* field, const char* expected) {
        // Builds the message damagedMealSetting gives for a value its rule refuses, naming row,
        // table, held value and field.
        return damagedMealSetting(std::string(row) + " holds " + held + " in its field \"" + field + "\", where " +
                                  expected + " belongs.");
    };
    const char* settingsRow = "The only row of table \"27\"";
    const char* mealsRow = "The first row of table \"21\"";
    const char* meals = "a whole number from 3 to 8";
    const char* trainingMeal = "a whole number from 1 to 8";
    // A refused meal count stores 0 as the day's meals; a refused training meal with a valid count
    // of 4 stores 4.
    const Case cases[] = {
        {"9", "1", named(settingsRow, "\"9\"", "MFreq", meals), 0},
        {"2", "1", named(settingsRow, "\"2\"", "MFreq", meals), 0},
        {"NULL", "1", named(settingsRow, "nothing", "MFreq", meals), 0},
        {"4.5", "1", named(settingsRow, "\"4.5\"", "MFreq", meals), 0},
        {"4", "5", trainingMealOutOfRange(5, 4), 4},
        {"4", "0", named(mealsRow, "\"0\"", "FCalf", trainingMeal), 4},
        {"4", "NULL", named(mealsRow, "nothing", "FCalf", trainingMeal), 4},
        {"4", "'abc'", named(mealsRow, "\"abc\"", "FCalf", trainingMeal), 4},
        {"'abc'", "1", named(settingsRow, "\"abc\"", "MFreq", meals), 0},
    };
    // Yesterday's direction and its handheld copy.
    addRow("18", {{"Date", kToday - 1}, {"Mtime", int16_t{3}}, {"P1", 10.0}, {"Tcal", 500.0}});
    // Exists so the run must replace it with today's handheld row instead of adding a second one.
    addRow("181", {{"Date", kToday - 1}, {"Mtime", int16_t{3}}, {"P1", int16_t{10}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The value is written as raw SQL text, so NULL, fractions and quoted text reach the field
        // unchanged.
        database.execute(std::string("UPDATE \"27\" SET \"MFreq\" = ") + c.meals);
        // Only the first row of "21" holds FCalf, so only the row with the smallest rowid is
        // changed.
        database.execute(std::string("UPDATE \"21\" SET \"FCalf\" = ") + c.trainingMeal +
                         " WHERE rowid = (SELECT min(rowid) FROM \"21\")");
        // A fresh script per case, so a question or message from an earlier case cannot hide one
        // from this case.
        prompts = ScriptedPrompts{};
        NutritionTables tables(database);
        // The check reports exactly the message that names the refused value, on its own, before
        // any run.
        EXPECT_EQ(unfitMealSettings(readMealSettings(tables)), c.message);
        // Unfit settings do not stop the run: the day is stored and nothing is asked or shown.
        EXPECT_EQ(run(), DirectionResult::Stored);
        EXPECT_TRUE(prompts.information.empty());
        EXPECT_TRUE(prompts.questions.empty());
        // Today's row, with no meal values; yesterday's stays as it was.
        EXPECT_EQ(rowCount("18"), 2);
        EXPECT_EQ(lastField("18", "Date").toDate(), kToday);
        EXPECT_EQ(lastRowValues("18", {"Mtime", "P1", "Tcal"}), (std::vector<double>{c.storedMeals, 0, 0}));
        // The handheld table keeps one row, overwritten with today's date each time.
        EXPECT_EQ(rowCount("181"), 1);
        EXPECT_EQ(lastField("181", "Date").toDate(), kToday);
        EXPECT_EQ(lastRowValues("181", {"Mtime", "P1", "Tcal"}), (std::vector<double>{c.storedMeals, 0, 0}));
        // Today's row is removed so the next case appends a new one; a row already dated today
        // would otherwise be reused.
        db::Recordset today = database.openRecordset("18");
        today.moveLast();
        today.deleteCurrent();
    }
    // The tool is named by its entry in the desktop's program menu, where it
    // starts, with the file it corrects, once ZUV has closed; the meals the
    // day keeps are said.
    for (const std::string& message : {named(settingsRow, "\"9\"", "MFreq", meals), trainingMealOutOfRange(5, 4)}) {
        // The messages must name the program's menu entry, the file to correct and the 0 meals the
        // day shows, and must not mention "Settings".
        EXPECT_NE(message.find("\"ZUV Nutrition\" in the desktop's program menu"), std::string::npos) << message;
        EXPECT_NE(message.find("The correction belongs in temp.mdb: once ZUV has closed"), std::string::npos)
            << message;
        EXPECT_NE(message.find("the nutrition sheet shows every meal as 0"), std::string::npos) << message;
        EXPECT_EQ(message.find("Settings"), std::string::npos) << message;
    }
    // A training meal equal to the meal count is within range, so this pair is reported as fit.
    setFields("27", {{"MFreq", int16_t{4}}});
    setFields("21", {{"FCalf", 4.0}}, First);
    NutritionTables tables(database);
    EXPECT_EQ(unfitMealSettings(readMealSettings(tables)), std::nullopt);
}

TEST_F(NutritionDirectionTest, ATrainingMealBeyondTheMealsKeepsTheHeldMealsAndMayStillOfferOneMore)
{
    // Five is beyond four meals, so the held meal values are kept instead of being split again.
    setFields("27", {{"MFreq", int16_t{4}}});
    setFields("21", {{"FCalf", 5.0}}, First);
    // An earlier direction of today, four meals; its last meal is above the
    // limit of 35 g protein.
    std::vector<std::pair<const char*, Variant>> held{{"Date", kToday}};
    // Carbohydrate of all four meals and protein of the first three get 10 g each.
    for (const char* field : {"c1", "c2", "c3", "c4", "P1", "P2", "P3"})
        held.emplace_back(field, 10.0);
    // 90 g of protein in the last meal is above the 35 g limit, which is what triggers the offer.
    held.emplace_back("P4", 90.0);
    for (const char* field : {"f1", "f2", "f3", "f4"})
        held.emplace_back(field, 5.0);
    addRow("18", held);

    prompts.answers = {false};
    EXPECT_EQ(run(), DirectionResult::Stored);
    EXPECT_EQ(prompts.questions, (std::vector<std::string>{moreMealsQuestion(5)}));
    // The held row is kept: carbohydrate 40, protein 120 and fat 20 give 4 x (40 + 120) + 9 x 20 =
    // 820.
    EXPECT_EQ(lastRowValues("18", {"Mtime", "c1", "P4", "f4", "Tcal"}),
              (std::vector<double>{4, 10, 90, 5, 4 * (40 + 120) + 9 * 20}));

    // Yes: five meals reach the training meal, and the day is split.
    prompts = ScriptedPrompts{};
    prompts.answers = {true};
    // With five meals the training meal 5 is in range, so the day is split and meal 4 gets 0.2 x
    // 100 = 20 g protein.
    EXPECT_EQ(run(), DirectionResult::MealScheduleToSetAgain);
    EXPECT_EQ(lastField("27", "MFreq").toInteger(), 5);
    EXPECT_EQ(lastField("18", "Mtime").toInteger(), 5);
    EXPECT_EQ(lastField("18", "P4").toDouble(), 20);
}

TEST_F(NutritionDirectionTest, SecondRunOnTheSameDayReusesTheRowAndKeepsLaterMeals)
{
    // An earlier direction of the same day with six meals.
    addRow("18", {{"Date", kToday}, {"Mtime", int16_t{6}}, {"c4", 50.0}, {"P6", 16.0}, {"F6", 7.0}});
    prompts.answers = {false};
    run();
    // prompts is not reset, so the second answer belongs to the second run's question.
    prompts.answers = {false, false};
    run();
    EXPECT_EQ(prompts.questions.size(), 2U); // a No does not keep the next run from asking
    EXPECT_EQ(rowCount("18"), 1);
    // The row dated today is reused: meals 1 to 3 get the new split and Tcal counts only them,
    // while c4, P6 and F6 beyond the three meals keep their values.
    EXPECT_EQ(lastRowValues("18", {"Mtime", "c3", "c4", "P6", "F6", "Tcal"}),
              (std::vector<double>{3, 60, 50, 16, 7, 2005}));
    // The handheld copy takes every meal field as the row holds it.
    EXPECT_EQ(lastRowValues("181", {"Mtime", "C4", "P6", "F6"}), (std::vector<double>{3, 50, 16, 7}));
}

TEST_F(NutritionDirectionTest, HandheldRowOfAnEarlierDayIsOverwritten)
{
    // An older handheld row with its own ID and intake total.
    addRow("181", {{"ID", int16_t{7}}, {"Date", kToday - 3}, {"Tcalin", int16_t{1500}}});
    prompts.answers = {false};
    run();
    // The row is overwritten in place: date and Tcal are new, while ID and Tcalin survive.
    EXPECT_EQ(rowCount("181"), 1);
    EXPECT_EQ(lastField("181", "Date").toDate(), kToday);
    EXPECT_EQ(lastField("181", "ID").toInteger(), 7);
    EXPECT_EQ(lastField("181", "Tcalin").toInteger(), 1500);
    EXPECT_EQ(lastField("181", "Tcal").toInteger(), 2005);
}

TEST_F(NutritionDirectionTest, StartsFromTheLastFeedbackAndFollowsTheTrend)
{
    // Yesterday: direction and feedback; today waist and weight are up.
    setFields("3", {{"Date", kToday - 1}, {"Weight", 79.0}, {"Waist", 84.0}});
    addIntakeDay(kToday, 80, 85);
    addRow("18", {{"Date", kToday - 1}});
    // Yesterday's feedback gives the day the run starts from: 2000 kcal at 0.2/0.6/0.2.
    addRow("19", {{"Date", kToday - 1}, {"Tcal", int16_t{2000}}, {"Pratio", 0.2}, {"Cratio", 0.6}, {"Fratio", 0.2}});
    // With a limit of 50 g the last meal's 36 g raises no offer, so no answer is scripted.
    setFields("bound", {{"MaxP", 50.0}});

    // 2000 x 0.9 = 1800 kcal: protein 90 g, carbohydrate 270 g, fat 40 g.
    EXPECT_EQ(run(true, DietGoal::GainWeight), DirectionResult::Stored);
    EXPECT_EQ(rowCount("18"), 2);
    // 270 g carbohydrate gives 108, 108, 54; 90 g protein gives 27, 27, 36; 40 x 0.33 = 13.2
    // rounds to 13. Tcal is 4 x (270 + 90) + 9 x 39 = 1791.
    EXPECT_EQ(lastRowValues("18", {"c1", "c2", "c3", "P1", "P2", "P3", "f1", "f2", "f3", "Tcal"}),
              (std::vector<double>{108, 108, 54, 27, 27, 36, 13, 13, 13, 1791}));
}

// What the day starts from, damaged: each value is named by its row, table
// and field, by the rule every reader of it keeps, and no day is split from
// it.
TEST_F(NutritionDirectionTest, DamagedValuesTheDayStartsFromAreNamedAndNothingIsSplit)
{
    // The value written into one field, the row that holds it and how the message quotes it.
    struct Case {
        const char* table;
        const char* field;
        const char* stored; // as SQL writes it
        const char* row;    // which row of the table holds it
        const char* told;
    };
    const Case cases[] = {
        {"19", "Tcal", "-5", "The only row", "\"-5\""},
        {"19", "Pratio", "7", "The only row", "\"7\""},
        {"19", "Fratio", "NULL", "The only row", "nothing"},
        {"3", "Weight", "1e308", "The first row", "\"1E+308\""},
        {"3", "Waist", "-5", "The last row", "\"-5\""},
        {"27", "FatRatio", "80", "The only row", "\"80\""},
        {"27", "FatRatio", "NULL", "The only row", "nothing"},
        {"27", "BasicCal", "1e308", "The only row", "\"1E+308\""},
        {"bound", "MiniC", "50000", "The only row", "\"50000\""},
        {"bound", "MaxP", "0", "The only row", "\"0\""},
    };
    // Yesterday's intake, today's intake and yesterday's direction stay the same for every case.
    setFields("3", {{"Date", kToday - 1}, {"Weight", 79.0}, {"Waist", 84.0}});
    addIntakeDay(kToday, 80, 85);
    addRow("18", {{"Date", kToday - 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field + " " + c.stored);
        // Table "19" is emptied and refilled so it holds a single row in every case, whichever
        // field the last case damaged.
        database.execute("DELETE FROM \"19\"");
        addRow("19",
               {{"Date", kToday - 1}, {"Tcal", int16_t{2000}}, {"Pratio", 0.2}, {"Cratio", 0.6}, {"Fratio", 0.2}});
        // Every value a case may damage is restored before the next one is written.
        setFields("3", {{"Weight", 79.0}, {"Waist", 84.0}}, First);
        setFields("3", {{"Weight", 80.0}, {"Waist", 85.0}});
        setFields("27", {{"FatRatio", 0.0}, {"BasicCal", 2000.0}});
        setFields("bound", {{"MiniC", 1200.0}, {"MaxP", 35.0}});
        // Only "The first row" targets the smallest rowid; both "only" and "last" rows are the
        // largest.
        const std::string row = std::string(c.row) == "The first row" ? "min" : "max";
        database.execute(std::string("UPDATE \"") + c.table + "\" SET \"" + c.field + "\" = " + c.stored +
                         " WHERE rowid = (SELECT " + row + "(rowid) FROM \"" + c.table + "\")");
        std::string told;
        try {
            // The refusal comes as db::DbError; if nothing is thrown, told stays empty and the
            // check below fails.
            run(true, DietGoal::GainWeight);
        } catch (const db::DbError& e) {
            told = e.what();
        }
        // The message quotes the value as the field returns it, so 1e308 appears as "1E+308" and
        // NULL as "nothing".
        EXPECT_NE(told.find(std::string(c.row) + " of table \"" + c.table + "\" holds " + c.told + " in its field \"" +
                            c.field + "\""),
                  std::string::npos)
            << told;
        // Only yesterday's row is in "18" and no handheld row is written.
        EXPECT_EQ(rowCount("18"), 1);
        EXPECT_EQ(rowCount("181"), 0);
    }
}

TEST_F(NutritionDirectionTest, MealRowsFollowTheStoredMealCount)
{
    {
        // Marks every meal row with values the fill must overwrite or leave alone.
        db::Recordset rs = database.openRecordset("12");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            rs.edit();
            rs.setField("Protein", 9.0);
            rs.setField("Tcal", 99.0);
            rs.update();
        }
    }
    prompts.answers = {false};
    run();
    fillMeals();
    db::Recordset meals = database.openRecordset("12");
    // The first three rows take the three-meal split: 4 x (30 + 120) + 9 x 15 = 735 and 4 x (40 +
    // 60) + 9 x 15 = 535. The other five rows read 0 for the nutrients while their Tcal keeps 99.
    const std::vector<std::vector<double>> expected{
        {30, 120, 15, 735}, {30, 120, 15, 735}, {40, 60, 15, 535}, {0, 0, 0, 99},
        {0, 0, 0, 99},      {0, 0, 0, 99},      {0, 0, 0, 99},     {0, 0, 0, 99},
    };
    int row = 0;
    for (meals.moveFirst(); !meals.eof(); meals.moveNext(), ++row) {
        EXPECT_EQ((std::vector<double>{meals.field("Protein").toDouble(), meals.field("Carbo").toDouble(),
                                       meals.field("Fat").toDouble(), meals.field("Tcal").toDouble()}),
                  expected[static_cast<size_t>(row)])
            << "row " << row + 1;
    }
    // Table "12" holds eight meal rows.
    EXPECT_EQ(row, 8);
}

TEST_F(NutritionDirectionTest, EightMealsFillEveryMealRow)
{
    // A row with eight meals, added without a run, is what fillMeals reads.
    addRow("18", {{"Date", kToday}, {"Mtime", int16_t{8}}, {"P8", 20.0}, {"c8", 50.0}, {"F8", 10.0}});
    fillMeals();
    db::Recordset meals = database.openRecordset("12");
    meals.moveLast();
    EXPECT_EQ(meals.field("Protein").toDouble(), 20);
    EXPECT_EQ(meals.field("Carbo").toDouble(), 50);
    EXPECT_EQ(meals.field("Fat").toDouble(), 10);
    // 4 x (20 + 50) + 9 x 10 = 370.
    EXPECT_EQ(meals.field("Tcal").toDouble(), 370);
}

} // namespace
} // namespace zuv::nutrition
