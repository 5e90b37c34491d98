// Checks on the general tables of the shipped temp.mdb: their fields and
// declared types, the single settings rows, the seed and sentinel rows the
// programs rely on, and what a freshly appended daily row holds.
#include "general_data_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using namespace zuv::data_core_test;

namespace {

using Schema = std::vector<std::pair<std::string, std::string>>;

// Builds one column per muscle group in muscleGroups() order, all of the given declared type, with
// a leading DATETIME "Date" column only when withDate is set.
Schema groupColumns(const std::string& type, bool withDate)
{
    Schema schema;
    if (withDate)
        schema.emplace_back("Date", "DATETIME");
    for (const std::string& group : muscleGroups())
        schema.emplace_back(group, type);
    return schema;
}

// Both bounds are inclusive, so numbered("S", 1, 3, t) yields S1, S2, S3; a from above to yields
// an empty list.
Schema numbered(const std::string& prefix, int from, int to, const std::string& type)
{
    Schema schema;
    for (int i = from; i <= to; ++i)
        schema.emplace_back(prefix + std::to_string(i), type);
    return schema;
}

// Appends the parts in the order given, so the expected field order is the order of the pieces in
// each initializer list.
Schema concat(std::initializer_list<Schema> parts)
{
    Schema all;
    for (const Schema& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Yields 28 columns: c1–c8, P1–P8, then lowercase f1–f4 and uppercase F5–F8, the exact spelling
// the schema test compares against.
Schema mealColumns(const std::string& type)
{
    return concat(
        {numbered("c", 1, 8, type), numbered("P", 1, 8, type), numbered("f", 1, 4, type), numbered("F", 5, 8, type)});
}

// Yields 53 columns: the four leading fields, then P1, C1, F1 through P8, C8, F8, then Tcalin,
// then the same 24 names with an "in" suffix.
Schema handheldNutritionColumns()
{
    Schema schema = {{"ID", "SMALLINT"}, {"Date", "DATETIME"}, {"Tcal", "SMALLINT"}, {"Mtime", "SMALLINT"}};
    for (const char* suffix : {"", "in"}) {
        // Tcalin sits between the two meal blocks, so it is added just before the first
        // "in"-suffixed name.
        if (std::string(suffix) == "in")
            schema.emplace_back("Tcalin", "SMALLINT");
        for (int meal = 1; meal <= 8; ++meal)
            for (const char* nutrient : {"P", "C", "F"})
                schema.emplace_back(nutrient + std::to_string(meal) + suffix, "SMALLINT");
    }
    return schema;
}

// Built once on the first call; because std::map orders its string keys, tables are visited as
// "11", "111", "12", "14" and so on, not in declaration order.
const std::map<std::string, Schema>& expectedSchemas()
{
    static const std::map<std::string, Schema> schemas = {
        {"27",
         {{"Name", "TEXT"},
          {"Height", "TEXT"},
          {"BDate", "DATETIME"},
          {"FatRatio", "DOUBLE"},
          {"Sex", "TEXT"},
          {"LifeIntensity", "SMALLINT"},
          {"TFreq", "SMALLINT"},
          {"Ttime", "SMALLINT"},
          {"BasicCal", "DOUBLE"},
          {"LMeasure", "TEXT"},
          {"WMeasure", "TEXT"},
          {"Tempmeasure", "TEXT"},
          {"QX", "SMALLINT"},
          {"Tmode", "SMALLINT"},
          {"Change", "SMALLINT"},
          {"MFreq", "SMALLINT"},
          {"Data", "TEXT"}}},
        {"sokutei", {{"Chest", "TEXT"}, {"Biceps", "TEXT"}, {"Thigh", "TEXT"}}},
        {"md",
         {{"StWt", "TEXT"},
          {"StRest", "TEXT"},
          {"PyWt1", "TEXT"},
          {"PyWt2", "TEXT"},
          {"PyWt3", "TEXT"},
          {"PyRest1", "TEXT"},
          {"RPWt", "TEXT"},
          {"RPRest", "TEXT"},
          {"DropWt1", "TEXT"},
          {"DropWt2", "TEXT"},
          {"DropWt3", "TEXT"},
          {"DropRest", "TEXT"}}},
        {"bound", {{"MiniC", "DOUBLE"}, {"maxc", "DOUBLE"}, {"MaxP", "DOUBLE"}, {"MealTime", "DOUBLE"}}},
        {"3", concat({{{"Date", "DATETIME"}, {"Temp", "DOUBLE"}, {"Pulse", "DOUBLE"}},
                      numbered("s", 1, 18, "SMALLINT"),
                      {{"SleepTime", "DOUBLE"},
                       {"SleepDegree", "DOUBLE"},
                       {"MedicalResult", "TEXT"},
                       {"Weight", "DOUBLE"},
                       {"Waist", "DOUBLE"},
                       {"ShoulderJ", "SMALLINT"},
                       {"ArmJ", "SMALLINT"},
                       {"GJ", "SMALLINT"},
                       {"KneeJ", "SMALLINT"}}})},
        {"33",
         {{"Date", "DATETIME"},
          {"Chest", "DOUBLE"},
          {"Biceps", "DOUBLE"},
          {"Thigh", "DOUBLE"},
          {"FatRatio", "DOUBLE"},
          {"Weight", "DOUBLE"},
          {"Waist", "DOUBLE"}}},
        {"26", groupColumns("SMALLINT", true)},
        {"23", groupColumns("SMALLINT", true)},
        {"24", groupColumns("SMALLINT", true)},
        {"25", groupColumns("SMALLINT", true)},
        {"21", groupColumns("DOUBLE", false)},
        {"22", {{"Mname", "TEXT"}, {"TimeAfterHit", "DOUBLE"}, {"PainDegree", "DOUBLE"}, {"RecoveryRate", "SMALLINT"}}},
        {"28", numbered("m", 1, 61, "SMALLINT")},
        {"11", concat({{{"ID", "SMALLINT"},
                        {"Tname", "TEXT"},
                        {"TnameJ", "TEXT"},
                        {"Weight", "SINGLE"},
                        {"Tmethod", "TEXT"},
                        {"Explanation", "MEMO"},
                        {"TargetPart", "TEXT"},
                        {"Target", "TEXT"},
                        {"NegaTarget", "TEXT"},
                        {"pictWhite", "TEXT"},
                        {"pict", "TEXT"},
                        {"pictNega", "TEXT"},
                        {"MeasureW", "TEXT"},
                        {"Snum", "SMALLINT"}},
                       numbered("S", 1, 3, "SINGLE"),
                       numbered("R", 1, 3, "SMALLINT"),
                       {{"Tbetween", "SMALLINT"}},
                       numbered("Sin", 1, 3, "SINGLE"),
                       numbered("Rin", 1, 3, "SMALLINT"),
                       {{"MaxWResult", "SINGLE"}}})},
        {"111", concat({{{"ID", "SMALLINT"}, {"ExNum", "SMALLINT"}, {"TName", "TEXT"}, {"TMethod", "TEXT"}},
                        numbered("S", 1, 3, "SINGLE"),
                        numbered("R", 1, 3, "SMALLINT"),
                        numbered("Sin", 1, 3, "SINGLE"),
                        numbered("Rin", 1, 3, "SMALLINT"),
                        {{"TargetPart", "TEXT"}, {"Tbetween", "SMALLINT"}, {"MeasureW", "TEXT"}, {"Date", "TEXT"}}})},
        {"18", concat({{{"Date", "DATETIME"}, {"Mtime", "SMALLINT"}},
                       mealColumns("DOUBLE"),
                       {{"Tcal", "DOUBLE"}, {"DietMode", "SMALLINT"}}})},
        {"181", handheldNutritionColumns()},
        {"19", concat({{{"Date", "DATETIME"}},
                       mealColumns("DOUBLE"),
                       {{"Tcal", "SMALLINT"},
                        {"Pratio", "DOUBLE"},
                        {"Cratio", "DOUBLE"},
                        {"Fratio", "DOUBLE"},
                        {"Npercent", "SMALLINT"}}})},
        {"12",
         {{"Protein", "DOUBLE"},
          {"Carbo", "DOUBLE"},
          {"Fat", "DOUBLE"},
          {"Tcal", "DOUBLE"},
          {"SpecialMeal", "SMALLINT"}}},
        {"31",
         {{"ID", "SMALLINT"}, {"name", "TEXT"}, {"Hit", "SMALLINT"}, {"sports", "SMALLINT"}, {"Order", "SMALLINT"}}},
        {"29", {{"ID", "SMALLINT"}, {"Tool", "TEXT"}, {"Can", "SMALLINT"}}},
        {"14", {{"R", "SMALLINT"}, {"WRatio", "SMALLINT"}}},
    };
    return schemas;
}

// GoogleTest makes a fresh fixture for each test, so temp reopens the staged temp.mdb every time.
class GeneralTables : public ::testing::Test {
protected:
    ShippedDatabase temp{stagedFile("temp.mdb")};

    // Reads the whole table, records its column names for cell() and expects exactly one row; the
    // EXPECT lets the test go on, returning an empty Row when the table is empty and the first row
    // when it has several.
    Row only(const std::string& table)
    {
        std::vector<std::string> names;
        auto rows = temp.table(table, &names);
        EXPECT_EQ(rows.size(), 1u) << "table \"" << table << "\" must hold exactly one row";
        // Overwrites the names from any earlier call, so cell() resolves against the table most
        // recently read with only().
        columnNames = names;
        return rows.empty() ? Row{} : rows.front();
    }

    // Looks the column up by name in columnNames; an unknown name throws, which GoogleTest reports
    // as a failure of the running test.
    Cell cell(const Row& row, const std::string& name)
    {
        auto at = std::find(columnNames.begin(), columnNames.end(), name);
        if (at == columnNames.end())
            throw std::runtime_error("no column " + name);
        return row[at - columnNames.begin()];
    }

    // Filled only by only(); empty until it has been called.
    std::vector<std::string> columnNames;
};

// Compares each table's fields as an ordered list of name and declared-type pairs, so a reordered,
// renamed or retyped field fails.
TEST_F(GeneralTables, EveryTableHasItsFieldsInOrderWithTheirTypes)
{
    for (const auto& [table, expected] : expectedSchemas()) {
        // Stops the test at the first missing table before its columns are read.
        ASSERT_TRUE(temp.has("table", table)) << "missing table \"" << table << "\"";
        Schema actual;
        for (const Column& column : temp.columns(table))
            actual.emplace_back(column.name, column.declaredType);
        EXPECT_EQ(actual, expected) << "fields of \"" << table << "\"";
    }
    // These tables are only required to exist; their fields are not compared.
    for (const char* table : {"13", "32", "2"})
        EXPECT_TRUE(temp.has("table", table)) << "missing table \"" << table << "\"";
    EXPECT_FALSE(temp.has("table", "PalmTemp")) << "the import table is made at run time only";
    // The set methods live in "md"; an "nd" table was only ever a misreading.
    EXPECT_FALSE(temp.has("table", "nd"));
}

TEST_F(GeneralTables, SettingsRowIsTheFirstUseRow)
{
    const Row row = only("27");
    EXPECT_EQ(cell(row, "Name"), "Your Name");
    // MFreq is the meal count, bounded here to 3–8 and compared below with MealTime.
    const double meals = number(cell(row, "MFreq"));
    EXPECT_GE(meals, 3);
    EXPECT_LE(meals, 8);
    EXPECT_EQ(number(cell(row, "QX")), 0);
    EXPECT_LE(number(cell(row, "BasicCal")), 999) << "a stored intake would replace the computed base calories";
    EXPECT_TRUE(cell(row, "Sex") == "Male" || cell(row, "Sex") == "Female");
    EXPECT_EQ(cell(row, "Data"), "") << "the route word starts empty";
    EXPECT_EQ(cell(row, "BDate"), "1980-01-01");

    // This second only() call replaces columnNames, and limits is read by position: index 3 is
    // MealTime in the expected schema of "bound".
    const Row limits = only("bound");
    EXPECT_EQ(number(limits[3]), meals) << "MealTime follows the meal count";
}

TEST_F(GeneralTables, SetupStateHasUnsetFoldersAndUnfinishedSetup)
{
    // The three fields are read by position: the first two as folders, the third as the setup
    // flag.
    const Row row = only("sokutei");
    // All three cells must be present before their sizes are read.
    ASSERT_TRUE(row[0] && row[1] && row[2]);
    // Only length is tested: any stored value longer than 40 characters counts as an unset folder
    // here.
    EXPECT_GT(row[0]->size(), 40u) << "backup folder must read as not set";
    EXPECT_GT(row[1]->size(), 40u) << "desktop folder must read as not set";
    EXPECT_NE(*row[2], "AlreadyDone");
}

TEST_F(GeneralTables, SetMethodRowHoldsListItemsThatPassTheConsistencyCheck)
{
    const Row row = only("md");
    // One allowed set per field of "md", in schema order from StWt to DropRest; being sets, the
    // descending literals match exactly as ascending ones would.
    const std::vector<std::set<int>> lists = {{60, 65, 70, 75, 80},
                                              {60, 90, 120, 150, 180, 210, 240, 270, 300},
                                              {60, 65, 70, 75, 80, 85, 90},
                                              {60, 65, 70, 75, 80, 85, 90},
                                              {60, 65, 70, 75, 80, 85, 90},
                                              {60, 90, 120, 150, 180, 210, 240, 270, 300},
                                              {70, 75, 80, 85, 90},
                                              {10, 15, 20, 25, 30},
                                              {90, 85, 80, 75, 70, 65, 60},
                                              {80, 75, 70, 65, 60, 55, 50, 45, 40},
                                              {70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20},
                                              {1, 5, 10}};
    // A field count other than 12 stops the test before the positional lookups below.
    ASSERT_EQ(row.size(), lists.size());
    for (size_t i = 0; i < row.size(); ++i) {
        ASSERT_TRUE(row[i]);
        // std::stoi throws on a field with no leading number, which fails the test.
        EXPECT_TRUE(lists[i].count(std::stoi(*row[i]))) << "field " << i << " holds " << *row[i];
        // Round-tripping through stoi rejects anything but plain digits: "60kg" or "060" parse to
        // 60 but print back as "60".
        EXPECT_EQ(std::to_string(std::stoi(*row[i])), *row[i]) << "an item is plain digits";
    }
    // Positions 2–4 are PyWt1–PyWt3, which must rise; positions 8–10 are DropWt1–DropWt3, which
    // must fall.
    EXPECT_LT(number(row[2]), number(row[3]));
    EXPECT_LT(number(row[3]), number(row[4]));
    EXPECT_GT(number(row[8]), number(row[9]));
    EXPECT_GT(number(row[9]), number(row[10]));
}

TEST_F(GeneralTables, NutritionLimitsPassTheirScreensCheck)
{
    const Row row = only("bound");
    // Fields are read by position as MiniC, maxc and MaxP from the expected schema of "bound".
    const double minimum = number(row[0]), maximum = number(row[1]), protein = number(row[2]);
    EXPECT_GE(minimum, 800);
    EXPECT_LT(minimum, maximum);
    EXPECT_LE(maximum, 6000);
    EXPECT_GT(protein, 5);
    EXPECT_LT(protein, 100);
    const double mealTime = number(row[3]);
    // A value such as 3.5 fails because the cast truncates it to 3, which no longer equals it.
    EXPECT_TRUE(mealTime >= 1 && mealTime <= 9 && mealTime == static_cast<int>(mealTime))
        << "MealTime fits its one-character box";
}

TEST_F(GeneralTables, PartLoadTableHasOneRowOfZeros)
{
    // Table "28" has the 61 columns m1–m61, and its only row must hold "0" in each.
    const Row row = only("28");
    ASSERT_EQ(row.size(), 61u);
    for (const Cell& load : row)
        EXPECT_EQ(load, "0");
}

TEST_F(GeneralTables, RecoverySummaryHasOneRowPerGroupSpelledExactly)
{
    // Rows are compared in the order the query returns them against muscleGroups() in its own
    // order.
    const auto rows = temp.rows("SELECT \"Mname\", \"RecoveryRate\" FROM \"22\"");
    ASSERT_EQ(rows.size(), muscleGroups().size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], muscleGroups()[i]) << "row " << i + 1;
        // Expects a null cell, not a zero or empty text.
        EXPECT_FALSE(rows[i][1]) << "no recovery code before the first analysis";
    }
}

TEST_F(GeneralTables, MuscleSelectionRowsAndSportPresets)
{
    const auto rows = temp.rows("SELECT \"ID\", \"name\", \"Hit\", \"sports\", \"Order\" FROM \"31\"");
    // The loop indexes muscleGroups() up to its 19th entry, so the test assumes at least that many
    // groups.
    ASSERT_EQ(rows.size(), 19u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // This table alone spells the group FCalf as "Fcalf"; every other name must match
        // muscleGroups() exactly.
        const std::string expected = muscleGroups()[i] == "FCalf" ? "Fcalf" : muscleGroups()[i];
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(rows[i][1], expected);
        EXPECT_TRUE(rows[i][2] == "0" || rows[i][2] == "1");
    }
    // Index 3 is the fourth muscle row.
    EXPECT_EQ(rows[3][2], "0") << "the rear deltoids are never selected on their own";
    // The first row's "sports" value is the seed sport, used below as a row index into the preset
    // table "2".
    const double sport = number(rows[0][3]);
    EXPECT_GE(sport, 0);
    EXPECT_LE(sport, 20);

    std::vector<std::string> names;
    const auto presets = temp.table("2", &names);
    // Preset row k must carry k in its first column, so rows appear in index order with no gaps.
    ASSERT_EQ(presets.size(), 20u);
    for (size_t k = 0; k < presets.size(); ++k) {
        EXPECT_EQ(presets[k][0], std::to_string(k)) << "Sports is the index in digits";
        std::set<int> orders;
        // Column 0 is the index; columns 1 onward hold one order value per muscle group.
        for (size_t i = 1; i < presets[k].size(); ++i)
            orders.insert(static_cast<int>(number(presets[k][i])));
        // Together with the next two checks, this means every order from 1 to 19 appears in the
        // row.
        EXPECT_EQ(orders.size(), 19u) << "sport " << k << " orders every group once";
        EXPECT_EQ(*orders.begin(), 1);
        EXPECT_EQ(*orders.rbegin(), 19);
    }
    // Preset column names must match the muscle rows' names, "Fcalf" included, position by
    // position after the index column.
    for (size_t i = 0; i < 19; ++i)
        EXPECT_EQ(names[i + 1], *rows[i][1]) << "one preset column per muscle row";
    // Each muscle's Order must equal its column in the preset row picked by the seed sport; sport
    // 0, for example, picks the first preset row.
    for (size_t i = 0; i < 19; ++i)
        EXPECT_EQ(rows[i][4], presets[static_cast<size_t>(sport)][i + 1])
            << "the seed priority is that of the seed sport";
}

TEST_F(GeneralTables, EquipmentListHasTwentyTwoUnansweredItemsThenEnd)
{
    const auto rows = temp.table("29");
    // 22 tools plus a closing "End" row make 23 rows.
    ASSERT_EQ(rows.size(), 23u);
    std::set<std::string> tools;
    // Tools get IDs 1–22 in row order; none may be blank or named "End", which only the last row
    // may hold.
    for (size_t i = 0; i < 22; ++i) {
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        ASSERT_TRUE(rows[i][1]);
        EXPECT_FALSE(rows[i][1]->empty());
        EXPECT_NE(*rows[i][1], "End");
        tools.insert(*rows[i][1]);
        EXPECT_EQ(rows[i][2], "0") << "not answered yet";
    }
    EXPECT_EQ(tools.size(), 22u) << "equipment names are distinct";
    // Only the Tool of the last row is checked; its ID and Can are not.
    EXPECT_EQ(rows[22][1], "End");
}

TEST_F(GeneralTables, MuscleSettingRowsByPosition)
{
    // Rows of "21" are told apart only by position: the first holds the per-meal values and the
    // one before the last holds recovery days.
    const auto rows = temp.table("21");
    ASSERT_GE(rows.size(), 3u);
    const Row& meals = rows.front();
    // Index 15 of "27" is MFreq; this call also resets columnNames, which this test does not use.
    const int mealCount = static_cast<int>(number(only("27")[15]));
    // Only the first mealCount cells are checked: with three meals, values such as 7, 12, 18 pass,
    // while 7, 7, 18 fails the strict rise.
    for (int meal = 0; meal < mealCount; ++meal) {
        EXPECT_GE(number(meals[meal]), 3) << "meal " << meal + 1;
        EXPECT_LE(number(meals[meal]), 23) << "meal " << meal + 1;
        if (meal > 0) {
            EXPECT_GT(number(meals[meal]), number(meals[meal - 1]));
        }
    }
    // Column 18, the 19th, is read as a meal number and must lie between 1 and mealCount.
    const double trainingMeal = number(meals[18]);
    EXPECT_GE(trainingMeal, 1);
    EXPECT_LE(trainingMeal, mealCount);
    // With exactly three rows this is the second row; with more, it is still the one before the
    // last.
    const Row& recovery = rows[rows.size() - 2];
    for (size_t i = 0; i < 19; ++i)
        EXPECT_GT(number(recovery[i]), 0) << "recovery days of " << muscleGroups()[i];
}

TEST_F(GeneralTables, DirectionTablesShipTheirSeedRows)
{
    // Table "11" ships with a single work row named "NoTrain".
    const auto work = temp.rows("SELECT \"Tname\" FROM \"11\"");
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(work[0][0], "NoTrain");

    // Every cell in all eight rows of "12" must read as zero.
    const auto meals = temp.table("12");
    ASSERT_EQ(meals.size(), 8u);
    for (const Row& row : meals)
        for (const Cell& value : row)
            EXPECT_TRUE(isZero(value));

    // Table "25" holds one row: a date cell followed by "-1" in each muscle group column.
    const auto hits = temp.table("25");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0][0], "1969-05-16");
    for (size_t i = 1; i < hits[0].size(); ++i)
        EXPECT_EQ(hits[0][i], "-1") << muscleGroups()[i - 1];

    // These tables must ship with no rows at all.
    for (const char* empty : {"3", "33", "26", "23", "24", "18", "19", "111", "181", "13", "32"})
        EXPECT_TRUE(temp.table(empty).empty()) << "table \"" << empty << "\" ships without rows";
}

// The defaults decide what a screen's appended row reads in the fields it
// does not set; they are checked by appending rows to a private copy.
class AppendedRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the run's random seed and the test's name, so each test of a run
        // works in its own folder.
        folder = std::filesystem::temp_directory_path() /
                 ("zuv-appended-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // overwrite_existing replaces a copy left behind under the same folder name.
        std::filesystem::copy_file(stagedFile("temp.mdb"), folder / "temp.mdb",
                                   std::filesystem::copy_options::overwrite_existing);
        db = std::make_unique<ShippedDatabase>(folder / "temp.mdb", true);
    }
    void TearDown() override
    {
        // The database is closed before its folder is removed.
        db.reset();
        std::filesystem::remove_all(folder);
    }

    Row appendDated(const std::string& table, std::vector<std::string>& names)
    {
        // Sets only "Date", so every other column takes its declared default.
        db->execute("INSERT INTO \"" + table + "\" (\"Date\") VALUES ('2026-03-05')");
        // Taking the highest rowid picks the row just inserted, since the copy is private to this
        // test; its column names are returned through names.
        return db->rows("SELECT * FROM \"" + table + "\" ORDER BY rowid DESC LIMIT 1", &names).front();
    }

    // Unique per test; removed in TearDown.
    std::filesystem::path folder;
    std::unique_ptr<ShippedDatabase> db;
};

TEST_F(AppendedRows, DailyConditionRowReadsZeroButLeavesSleepEmpty)
{
    std::vector<std::string> names;
    const Row row = appendDated("3", names);
    // Column 0 is the Date just written, so checks start at index 1.
    for (size_t i = 1; i < row.size(); ++i) {
        if (names[i] == "SleepTime" || names[i] == "SleepDegree")
            EXPECT_FALSE(row[i]) << names[i] << " must stay empty so the sleep rule does not fire";
        else if (names[i] == "MedicalResult")
            EXPECT_EQ(row[i], "");
        else
            EXPECT_TRUE(isZero(row[i])) << names[i];
    }
}

TEST_F(AppendedRows, RecoveryCodesStayEmptyUntilDecided)
{
    std::vector<std::string> names;
    // Every non-date column of "23" must be null on a new row.
    const Row row = appendDated("23", names);
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_FALSE(row[i]) << names[i];
}

TEST_F(AppendedRows, CountingTablesStartFromZeroAndDaysFromNever)
{
    // In "25" and "26" each non-date column defaults to "0"; in "24" each defaults to "-1".
    for (const char* table : {"25", "26"}) {
        std::vector<std::string> names;
        const Row row = appendDated(table, names);
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_EQ(row[i], "0") << table << "." << names[i];
    }
    std::vector<std::string> names;
    const Row days = appendDated("24", names);
    for (size_t i = 1; i < days.size(); ++i)
        EXPECT_EQ(days[i], "-1") << names[i];
}

TEST_F(AppendedRows, NutritionRowsReadZeroAndTheRecommendedDietMode)
{
    std::vector<std::string> names;
    const Row direction = appendDated("18", names);
    for (size_t i = 1; i < direction.size(); ++i) {
        // DietMode is the only non-zero default in "18": a new row reads 1.
        if (names[i] == "DietMode")
            EXPECT_EQ(direction[i], "1") << "a new row must not mean \"gain weight\"";
        else
            EXPECT_TRUE(isZero(direction[i])) << names[i];
    }
    // Tables "19" and "33" must default every non-date column to zero.
    const Row feedback = appendDated("19", names);
    for (size_t i = 1; i < feedback.size(); ++i)
        EXPECT_TRUE(isZero(feedback[i])) << names[i];
    const Row sizes = appendDated("33", names);
    for (size_t i = 1; i < sizes.size(); ++i)
        EXPECT_TRUE(isZero(sizes[i])) << names[i];
}

TEST_F(AppendedRows, WorkListRowReadsZeroInItsNumbers)
{
    // Table "11" has no Date column, so the row is inserted with only a name.
    db->execute("INSERT INTO \"11\" (\"Tname\") VALUES ('Squat')");
    std::vector<std::string> names;
    const Row row = db->rows("SELECT * FROM \"11\" ORDER BY rowid DESC LIMIT 1", &names).front();
    // Types are matched to cells by position, so SELECT * must return columns in the order
    // columns() reports them.
    const auto columns = db->columns("11");
    for (size_t i = 0; i < row.size(); ++i) {
        const std::string& type = columns[i].declaredType;
        // Only numeric columns are checked; TEXT and MEMO columns such as Explanation are not.
        if (type == "SMALLINT" || type == "SINGLE") {
            EXPECT_TRUE(isZero(row[i])) << names[i];
        }
    }
}

} // namespace
