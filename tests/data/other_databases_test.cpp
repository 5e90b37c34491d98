// Checks on the small read-only databases: the muscle pictures of out.mdb,
// the stretches of str.mdb and the food list of ml.mdb.
#include "general_data_support.h"

#include <gtest/gtest.h>

#include <set>

using namespace zuv::data_core_test;

namespace {

TEST(MusclePictureTable, OneRowPerPickerNameWithPicturesThatShip)
{
    // Reads "pict" from the staged out.mdb; each row must carry the expected picker name, in this
    // order, and two picture files found among the staged files.
    ShippedDatabase out(stagedFile("out.mdb"));
    std::vector<std::string> names;
    const auto rows = out.rows("SELECT \"name\", \"pic\", \"picWhite\", \"ID\" FROM \"pict\"", &names);
    const std::vector<std::string> expected = {"Neck",  "Traps",  "Delts",      "Lats",      "Backs", "Erectors",
                                               "Pecs",  "Biceps", "Triceps",    "Forearm",   "Abs",   "Obliques",
                                               "Gluts", "Quads",  "Hamstrings", "Adductors", "Calf",  "Frontal Calf"};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], expected[i]);
        // Fields 1 and 2 are pic and picWhite; each must be non-null before its file is looked up.
        for (int field : {1, 2}) {
            ASSERT_TRUE(rows[i][field]);
            EXPECT_TRUE(std::filesystem::exists(stagedFile(*rows[i][field]))) << *rows[i][field];
        }
    }
}

TEST(StretchTable, EighteenStretchesWithTheirPictures)
{
    // For row n the ID must be n, the name must begin with "n: " and the picture must be sn.gif,
    // present among the staged files.
    ShippedDatabase str(stagedFile("str.mdb"));
    const auto rows = str.rows("SELECT \"ID\", \"Name\", \"Picture\" FROM \"StrTable\"");
    ASSERT_EQ(rows.size(), 18u);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(rows[i][0], n);
        ASSERT_TRUE(rows[i][1]);
        // rfind with start 0 can only match at position 0, so this is a starts-with test.
        EXPECT_EQ(rows[i][1]->rfind(n + ": ", 0), 0u) << *rows[i][1];
        EXPECT_EQ(rows[i][2], "s" + n + ".gif");
        EXPECT_TRUE(std::filesystem::exists(stagedFile("s" + n + ".gif")));
    }
}

TEST(FoodList, StoredQueryReturnsRealFoodsWithTheSheetsFields)
{
    ShippedDatabase ml(stagedFile("ml.mdb"));
    // MListQ must exist as a view, not a table, and yield at least 30 foods.
    ASSERT_TRUE(ml.has("view", "MListQ"));
    std::vector<std::string> names;
    const auto rows = ml.table("MListQ", &names);
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Unit", "Protein", "Carbo", "Fat", "Recent"}));
    ASSERT_GE(rows.size(), 30u);
    std::set<std::string> foods;
    for (const Row& row : rows) {
        ASSERT_TRUE(row[0] && row[1]);
        foods.insert(*row[0]);
        // No food name may contain a single quote.
        EXPECT_EQ(row[0]->find('\''), std::string::npos);
        const double protein = number(row[2]), carbo = number(row[3]), fat = number(row[4]);
        EXPECT_GE(protein, 0);
        EXPECT_GE(carbo, 0);
        EXPECT_GE(fat, 0);
        EXPECT_GT(protein + carbo + fat, 0) << *row[0];
        // A unit of food weighs what its grams say: its nutrients cannot weigh more.
        const auto grams = row[1]->find(" g");
        // Only units starting with "100 g" cap protein, carbohydrate and fat at 100 together;
        // other units are not capped.
        if (row[1]->rfind("100 g", 0) == 0) {
            EXPECT_LE(protein + carbo + fat, 100) << *row[0];
        }
        // The unit must contain " g" somewhere, as in "100 g".
        EXPECT_NE(grams, std::string::npos) << "every unit names its grams: " << *row[1];
        // A real day the food was eaten: none lies ahead of the shipped list.
        ASSERT_TRUE(row[5]);
        // Dates are compared as text, which orders correctly for the year-month-day form used
        // here.
        EXPECT_GE(*row[5], "2020-01-01") << *row[0];
        EXPECT_LE(*row[5], "2026-12-31") << *row[0];
    }
    EXPECT_EQ(foods.size(), rows.size()) << "food names are distinct";
    EXPECT_TRUE(foods.count("Chicken breast, skinless, roasted"));
}

} // namespace
