// The sheets' rules: pages, meals and calories directly; the nutrition
// feedback row and the gym sheet's prescription over a working copy.
#include "trainer/sheets/day_meals.h"
#include "trainer/sheets/food_list.h"
#include "trainer/sheets/gym_sheet.h"
#include "trainer/sheets/nutrition_feedback.h"
#include "trainer/sheets/sheet_pages.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/damaged_file.h"
#include "tests/support/database_content.h"
#include "tests/support/installation_folder.h"
#include "trainer/records/training_prescription.h"

#include <gtest/gtest.h>

#include <functional>

namespace zuv::sheets {
namespace {

using basic::DateSerial;
using basic::Variant;

// Each page shows four rows and two pages show eight at most. Page 1 maps to indexes 0 to 3 and
// page 2 to indexes 4 to 7, and an index past the count is empty. So a count of 11 still fills
// only indexes 4 to 7, and a count of 0 leaves every slot of page 1 empty.
TEST(PageRows, FourAPageEightAtMost)
{
    using Rows = std::array<std::optional<int>, 4>;
    const std::tuple<int, int, Rows> cases[] = {
        {0, 1, {}},           {3, 1, {0, 1, 2, std::nullopt}},
        {5, 1, {0, 1, 2, 3}}, {5, 2, {4, std::nullopt, std::nullopt, std::nullopt}},
        {8, 2, {4, 5, 6, 7}}, {11, 2, {4, 5, 6, 7}},
    };
    for (const auto& [count, page, rows] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(PageRows(count, page), rows);
    }
    // A second page exists only once the count passes four.
    EXPECT_FALSE(HasSecondPage(4));
    EXPECT_TRUE(HasSecondPage(5));
    // A caption moves the page only when it belongs to the caption set passed in. An unknown
    // caption gives no page, and so does a caption from the other sheet's set, since the floor
    // sheet's set lacks this spelling of "Next page".
    EXPECT_EQ(PageAfterClick("Next page", kGymPageCaptions), 2);
    EXPECT_EQ(PageAfterClick("Prev. Page", kFloorlyPageCaptions), 1);
    EXPECT_EQ(PageAfterClick("no next", kGymPageCaptions), std::nullopt);
    EXPECT_EQ(PageAfterClick("Next page", kFloorlyPageCaptions), std::nullopt);
}

TEST(Meals, FatIsSpelledCapitalFromMealFive)
{
    // Fat field names switch from a lowercase to an uppercase letter at meal five. Carbohydrate
    // fields stay lowercase and protein fields stay uppercase throughout.
    EXPECT_EQ(MealFields(4).fat, "f4");
    EXPECT_EQ(MealFields(5).fat, "F5");
    EXPECT_EQ(MealFields(8).carbo, "c8");
    EXPECT_EQ(MealFields(1).protein, "P1");
}

// Calories are 4 per gram of protein and carbohydrate and 9 per gram of fat. For 100, 250 and 40
// grams that is 400 + 1000 + 360 = 1760, and each share is its part of that total.
TEST(Totals, CaloriesAndShares)
{
    DayMeals meals;
    meals[0] = {100, 250, 40};
    const NutritionTotals t = TotalsOf(meals);
    EXPECT_EQ(t.tcal, 1760);
    EXPECT_NEAR(t.pratio, 400.0 / 1760, 1e-12);
    EXPECT_NEAR(t.cratio, 1000.0 / 1760, 1e-12);
    EXPECT_NEAR(t.fratio, 360.0 / 1760, 1e-12);
    // With no grams at all there is no total to divide by, so the shares fall back to fixed
    // defaults of 0.3, 0.3 and 0.2 instead of dividing by zero.
    const NutritionTotals none = TotalsOf(DayMeals{});
    EXPECT_EQ(none.tcal, 0);
    EXPECT_EQ(none.pratio, 0.3);
    EXPECT_EQ(none.cratio, 0.3);
    EXPECT_EQ(none.fratio, 0.2);
}

TEST(Totals, ThirtyPercentRuleIsStrictAndSymmetric)
{
    // Against 2000 the bounds are 1400 and 2600, which is 70 % and 130 %. Both bounds pass without
    // a question, and only 1399 or 2601 and beyond ask for confirmation.
    EXPECT_FALSE(DifferenceNeedsConfirmation(1400, 2000));
    EXPECT_TRUE(DifferenceNeedsConfirmation(1399, 2000));
    EXPECT_TRUE(DifferenceNeedsConfirmation(2601, 2000));
    EXPECT_FALSE(DifferenceNeedsConfirmation(2600, 2000));
    EXPECT_FALSE(DifferenceNeedsConfirmation(500, 0)); // nothing to compare with
    // Grams are read from the leading digits of the entry. An empty entry counts as 0, and
    // trailing text such as the "x" in "7x" is ignored.
    EXPECT_EQ(EntryGrams("12"), 12);
    EXPECT_EQ(EntryGrams(""), 0);
    EXPECT_EQ(EntryGrams("7x"), 7);
}

TEST(FoodList, PeriodsCountBackFromToday)
{
    const basic::Date today = DateSerial(2026, 3, 10);
    // Dates in the criteria are month/day/year. From 10 March 2026, option 0 reaches back 8 days
    // to 2 March and option 1 reaches back 32 days to 6 February. Option 3 reaches back 5000 days
    // to 1 July 2012.
    EXPECT_EQ(FoodListCriteria(today, 0), "Recent > #03/02/2026#");
    EXPECT_EQ(FoodListCriteria(today, 1), "Recent > #02/06/2026#");
    EXPECT_EQ(FoodListCriteria(today, 3), "Recent > #07/01/2012#");
    // Only options 0 to 3 have a period; any other option gives no criteria.
    EXPECT_EQ(FoodListCriteria(today, 4), std::nullopt);
    // After 2029 the year keeps its century: a two-digit 31 would read as 1931.
    EXPECT_EQ(FoodListCriteria(DateSerial(2031, 6, 9), 0), "Recent > #06/01/2031#");
}

// The shipped food list through the sheet's own filter: each period lists
// more foods than the one before it, and a day after 2029 keeps its century.
TEST(FoodList, PeriodsGiveDifferentListsOnTheShippedFoods)
{
    // The food list is read from the installed "ml.mdb" through its "MListQ" query, with the same
    // filter text the sheet builds.
    test::InstallationFolder folder;
    db::Database foods = db::Database::open(folder.file("ml.mdb"));
    // A fresh recordset is opened for each count, so no filter carries over from an earlier call.
    const auto listed = [&](basic::Date today, int option) {
        db::Recordset list = foods.openRecordset("MListQ");
        list.setFilter(*FoodListCriteria(today, option));
        int count = 0;
        for (; !list.eof(); list.moveNext())
            ++count;
        return count;
    };
    const basic::Date shipped = DateSerial(2026, 12, 14);
    // The unfiltered record count is the baseline that the longest period must reach.
    const int all = foods.openRecordset("MListQ").recordCount();
    EXPECT_GT(listed(shipped, 0), 0);
    EXPECT_LT(listed(shipped, 0), listed(shipped, 1)) << "week and month";
    EXPECT_LT(listed(shipped, 1), listed(shipped, 2)) << "month and year";
    EXPECT_LT(listed(shipped, 2), listed(shipped, 3)) << "year and all past";
    // The 5000-day period takes in every food, so it matches the unfiltered count exactly.
    EXPECT_EQ(listed(shipped, 3), all);

    // In 2031 nothing of the list was eaten this week; all of it within the
    // last 5000 days.
    const basic::Date later = DateSerial(2031, 6, 9);
    // Counted from June 2031, the 8-day window holds no foods, yet the 5000-day window still holds
    // all of them. That only works if the year in the criteria keeps its century.
    EXPECT_EQ(listed(later, 0), 0);
    EXPECT_EQ(listed(later, 3), all);
}

// Each test gets its own installation folder, and its "temp.mdb" serves as a working copy that the
// tests may change freely.
class WorkingCopy : public ::testing::Test {
protected:
    // A new connection is opened on every call. Helpers therefore read what earlier connections
    // committed rather than sharing one handle.
    db::Database db() { return db::Database::open(folder.file("temp.mdb")); }

    // Appends one direction row to table "18" for the given day. The row holds all eight meals'
    // grams and a Tcal computed with the same 4/4/9 rule used by the totals.
    void addDirection(basic::Date date, const DayMeals& meals)
    {
        db::Database d = db();
        db::Recordset rs = d.openRecordset("18");
        rs.addNew();
        rs.setField("Date", date);
        double tcal = 0;
        // Meals are numbered 1 to 8 for the field names but indexed 0 to 7 in DayMeals.
        for (int m = 1; m <= 8; ++m) {
            const MealFieldNames f = MealFields(m);
            const MealGrams& g = meals[std::size_t(m - 1)];
            rs.setField(f.protein, g.protein);
            rs.setField(f.carbo, g.carbo);
            rs.setField(f.fat, g.fat);
            tcal += 4 * (g.protein + g.carbo) + 9 * g.fat;
        }
        rs.setField("Tcal", tcal);
        rs.update();
    }
    // Counts the rows in table "19", where the feedback rows are kept.
    int feedbackRows() { return db().openRecordset("19").recordCount(); }
    // Reads one field of the last row in table "19", which these tests take to be the row just
    // stored.
    Variant lastFeedback(std::string_view field)
    {
        db::Database d = db();
        db::Recordset rs = d.openRecordset("19");
        rs.moveLast();
        return rs.field(field);
    }

    test::InstallationFolder folder;
};

// Puts the given grams in meal 1 and leaves the other seven meals at their defaults.
DayMeals mealsOf(double protein, double carbo, double fat)
{
    DayMeals m;
    m[0] = {protein, carbo, fat};
    return m;
}

// The direction has 1805 kcal, and both meal sets stored here stay within 30 % of it, so no
// question is asked. The second store replaces the first in the same day's row, which is why the
// count rises by only one.
TEST_F(WorkingCopy, FeedbackRowOfTheDirectionDayRewrittenNotAdded)
{
    const basic::Date day = DateSerial(2026, 3, 9);
    addDirection(day, mealsOf(100, 250, 45)); // 1805 kcal
    const int before = feedbackRows();
    int asked = 0;
    db::Database d = db();
    EXPECT_EQ(StoreNutritionFeedback(d, mealsOf(100, 250, 40), [&] { return ++asked, true; }), FeedbackOutcome::Stored);
    // 90, 250 and 40 grams give 360 + 1000 + 360 = 1720 kcal.
    EXPECT_EQ(StoreNutritionFeedback(d, mealsOf(90, 250, 40), [&] { return ++asked, true; }), FeedbackOutcome::Stored);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(feedbackRows(), before + 1);
    EXPECT_EQ(lastFeedback("Date").toDate(), day);
    EXPECT_EQ(lastFeedback("P1").toDouble(), 90);
    EXPECT_EQ(lastFeedback("Tcal").toDouble(), 1720);
    EXPECT_NEAR(lastFeedback("Fratio").toDouble(), 360.0 / 1720, 1e-12);
    EXPECT_EQ(lastFeedback("Npercent").toDouble(), 1);
    // The stored meals are read back through the sheet's own reader, not only through raw fields.
    ASSERT_EQ(StoredFeedbackMeals(d).has_value(), true);
    EXPECT_EQ((*StoredFeedbackMeals(d))[0].protein, 90);
}

// Empty meals give 0 kcal against the direction's 1760, so the user is asked exactly once.
// Answering no stores the direction's grams, total and shares in place of the entry.
TEST_F(WorkingCopy, FarFromTheDirectionAskedNoStoresTheDirection)
{
    addDirection(DateSerial(2026, 3, 9), mealsOf(100, 250, 40)); // 1760 kcal
    db::Database d = db();
    int asked = 0;
    EXPECT_EQ(StoreNutritionFeedback(d, DayMeals{}, [&] { return ++asked, false; }), FeedbackOutcome::StoredDirection);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(lastFeedback("c1").toDouble(), 250);
    EXPECT_EQ(lastFeedback("Tcal").toDouble(), 1760);
    EXPECT_NEAR(lastFeedback("Pratio").toDouble(), 400.0 / 1760, 1e-12);

    // Answering yes stores the empty entry as it is, with zero calories and the default shares.
    EXPECT_EQ(StoreNutritionFeedback(d, DayMeals{}, [] { return true; }), FeedbackOutcome::Stored);
    EXPECT_EQ(lastFeedback("Tcal").toDouble(), 0);
    EXPECT_EQ(lastFeedback("Pratio").toDouble(), 0.3);
    EXPECT_EQ(lastFeedback("Fratio").toDouble(), 0.2);
}

// A direction whose meals hold no values has no calories to be 30 % from.
TEST_F(WorkingCopy, FeedbackOnADirectionWithoutCaloriesIsStoredUnasked)
{
    addDirection(DateSerial(2026, 3, 9), mealsOf(100, 250, 40));
    // Clearing Tcal on the direction leaves the grams in place. It removes only the total that the
    // 30 % comparison needs.
    db().execute("UPDATE \"18\" SET \"Tcal\" = NULL");
    db::Database d = db();
    int asked = 0;
    // 10, 20 and 5 grams give 40 + 80 + 45 = 165 kcal. That total is stored without a question
    // because there is nothing to compare it with.
    EXPECT_EQ(StoreNutritionFeedback(d, mealsOf(10, 20, 5), [&] { return ++asked, true; }), FeedbackOutcome::Stored);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(lastFeedback("Tcal").toDouble(), 165);
}

TEST_F(WorkingCopy, FeedbackRefusedWithoutDirectionOrBeyondTheStoredRange)
{
    db::Database d = db();
    const int before = feedbackRows();
    // The no-direction outcome is checked only when the working copy starts with an empty table
    // "18".
    if (d.openRecordset("18").recordCount() == 0) {
        EXPECT_EQ(StoreNutritionFeedback(d, DayMeals{}, [] { return true; }), FeedbackOutcome::NoDirection);
    }
    addDirection(DateSerial(2026, 3, 9), mealsOf(100, 250, 40));
    // 999 grams of each nutrient in all eight meals gives 8 × (7992 + 8991) = 135864 kcal. That
    // total is refused as too large.
    DayMeals huge;
    for (MealGrams& m : huge)
        m = {999, 999, 999};
    EXPECT_EQ(StoreNutritionFeedback(d, huge, [] { return true; }), FeedbackOutcome::TotalTooLarge);
    // The count was taken before the direction was added, and directions go to table "18". An
    // equal count therefore means the refused store wrote no feedback row.
    EXPECT_EQ(feedbackRows(), before);
}

// Records the name of each exercise reported as not prescribed and ignores every other notice. The
// test can then check that no row was skipped.
class Notices : public training::PrescriptionNotices {
public:
    void rowNotPrescribed(const std::string& exercise, training::NotPrescribedReason) override
    {
        notPrescribed.push_back(exercise);
    }
    void raiseLoadAdvised(const std::string&) override {}
    void exerciseCount(int) override {}
    std::vector<std::string> notPrescribed;
};

TEST_F(WorkingCopy, GymSheetCountsFromZeroAndMirrorsIntoTheHandheldList)
{
    db::Database d = db();
    {
        // The catalogue entry for the first exercise gets a weight step of 2.5, which the expected
        // loads below rely on.
        db::Recordset catalogue = d.openRecordset("15");
        catalogue.findFirst("[Tname] = 'Bench Press(standard)'");
        catalogue.edit();
        catalogue.setField("MiniWmeasure", 2.5);
        catalogue.setField("Tool", "1");
        catalogue.update();
        db::Recordset list = d.openRecordset("11");
        // Rows are deleted one at a time, each time from the front after a requery, until table
        // "11" is empty. The rows added next are then the only ones.
        while (list.recordCount() > 0) {
            list.moveFirst();
            list.deleteCurrent();
            list.requery();
        }
        // The third row's empty name marks the end of the list for the prescription.
        const std::tuple<const char*, const char*> rows[] = {
            {"Bench Press(standard)", "Straight"}, {"Incline Bench Press", "30"}, {"", "Straight"}};
        // Each row of table "11" is mirrored into table "111" with a different rest of 9. The test
        // can then see whether the prescription overwrote the rest.
        db::Recordset handheld = d.openRecordset("111");
        for (const auto& [name, method] : rows) {
            list.addNew();
            list.setField("Tname", name);
            list.setField("Weight", 100.0f);
            list.setField("Tmethod", method);
            list.setField("MeasureW", "kg(kilogram)");
            list.setField("Tbetween", int16_t{7});
            list.setField("S1", 3.0f);
            list.update();
            handheld.addNew();
            handheld.setField("TName", name);
            handheld.setField("Tbetween", int16_t{9});
            handheld.update();
        }
    }
    Notices notices;
    EXPECT_TRUE(PrescribeGymSheet(d, notices));
    EXPECT_TRUE(notices.notPrescribed.empty());

    db::Recordset list = d.openRecordset("11");
    db::Recordset handheld = d.openRecordset("111");
    list.moveFirst();
    handheld.moveFirst();
    // 70 % of 100 in single precision falls just short of 70: 27 steps of
    // 2.5 from 0; counted from the base of 1 it would be 66.
    EXPECT_EQ(list.field("S1").toDouble(), 67.5);
    // The first row's method gets a new prescription: 12 reps, a rest of 180 and 3 sets. The same
    // values appear in the handheld row's differently named fields.
    EXPECT_EQ(list.field("R1").toDouble(), 12);
    EXPECT_EQ(list.field("Tbetween").toDouble(), 180);
    EXPECT_EQ(list.field("Snum").toDouble(), 3);
    EXPECT_EQ(handheld.field("S3").toDouble(), 67.5);
    EXPECT_EQ(handheld.field("R2").toDouble(), 12);
    EXPECT_EQ(handheld.field("Tbetween").toDouble(), 180);
    // Another method: sets as they were, copied; the handheld keeps its rest.
    list.moveNext();
    handheld.moveNext();
    EXPECT_EQ(list.field("S1").toDouble(), 3);
    EXPECT_EQ(handheld.field("S1").toDouble(), 3);
    EXPECT_EQ(handheld.field("Tbetween").toDouble(), 9);
    // The empty name ends the list: neither table is touched after it.
    handheld.moveNext();
    EXPECT_TRUE(handheld.field("S1").isNull());
}

// The work list has two exercises, but the handheld list mirrors only the first.
TEST_F(WorkingCopy, GymSheetStopsAtTheEndOfAShorterHandheldList)
{
    db::Database d = db();
    {
        db::Recordset list = d.openRecordset("11");
        // This edits the first existing row of table "11", so the working copy must start with at
        // least one row there.
        list.moveFirst();
        list.edit();
        list.setField("Tname", "Bench Press(standard)");
        list.setField("Weight", 100.0f);
        list.setField("Tmethod", "Straight");
        list.update();
        list.addNew();
        list.setField("Tname", "Incline Bench Press");
        list.setField("Weight", 100.0f);
        list.setField("Tmethod", "Straight");
        list.update();
        db::Recordset handheld = d.openRecordset("111");
        handheld.addNew();
        handheld.setField("TName", "Bench Press(standard)");
        handheld.update();
    }
    Notices notices;
    // A false result reports that the handheld list ran out before the work list did.
    EXPECT_FALSE(PrescribeGymSheet(d, notices));
    db::Recordset handheld = d.openRecordset("111");
    // No handheld row is added to cover the second exercise.
    EXPECT_EQ(handheld.recordCount(), 1);
    EXPECT_EQ(handheld.field("S1").toDouble(), 69);
    db::Recordset list = d.openRecordset("11");
    list.moveLast();
    EXPECT_EQ(list.field("S1").toDouble(), 69); // the work list is prescribed to its end
}

// A value another program left where the sheets read a number or a day:
// the sheet is refused with a sentence naming where it lies, and nothing is
// written.
struct DamagedSheetValue {
    // Test name, the table and field to damage, and the text written into that field.
    const char* name;
    const char* table;
    const char* field;
    const char* stored;
    // The sheet operation that must read the damaged value and refuse it.
    std::function<void(db::Database&)> read;
    const char* shown = nullptr; // how the message quotes it, where not as stored
};

// Prints the case name so that gtest's failure output names the case instead of dumping its bytes.
void PrintTo(const DamagedSheetValue& c, std::ostream* os)
{
    *os << c.name;
}

// Each wrapper runs one reading path and discards its result. Only the thrown error and the
// unchanged file matter to the test.
void prescribeGymSheet(db::Database& d)
{
    Notices notices;
    PrescribeGymSheet(d, notices);
}

void readDirectionMeals(db::Database& d)
{
    LastDirectionMeals(d);
}

void storeEatenMeals(db::Database& d)
{
    StoreNutritionFeedback(d, mealsOf(120, 300, 60), [] { return true; });
}

// The user answers No to a total far from the direction's: the direction's
// grams are taken instead.
void storeAsDirected(db::Database& d)
{
    StoreNutritionFeedback(d, DayMeals{}, [] { return false; });
}

// Combines the working-copy fixture with a parameter, so each damaged value gets a fresh copy.
class DamagedSheetValues : public WorkingCopy, public ::testing::WithParamInterface<DamagedSheetValue> {};

TEST_P(DamagedSheetValues, AreRefusedNamingRowTableAndFieldAndNothingIsWritten)
{
    const DamagedSheetValue& c = GetParam();
    // A direction row is added first, so the damage to table "18" lands in that row. The readers
    // then have a direction to reach.
    addDirection(DateSerial(2026, 3, 9), mealsOf(120, 300, 60));
    {
        db::Database d = db();
        // The damage goes into the row with the highest rowid, which for table "18" is the row
        // just added.
        d.execute(std::string("UPDATE \"") + c.table + "\" SET \"" + c.field + "\" = '" + c.stored +
                  "' WHERE rowid = (SELECT max(rowid) FROM \"" + c.table + "\")");
    }
    // A snapshot of the whole file is taken after the damage, so any later write by the sheet
    // shows up as a difference.
    const std::string before = test::DatabaseContent(folder.file("temp.mdb"));
    std::string message;
    // If nothing is thrown, the message stays empty and the checks that follow fail.
    try {
        db::Database d = db();
        c.read(d);
    } catch (const db::DbError& e) {
        message = e.what();
    }
    // The message must name the table, the field and the value, quoting the value either as stored
    // or in its converted form.
    EXPECT_TRUE(test::Names(message, c.table)) << message;
    EXPECT_TRUE(test::Names(message, c.field)) << message;
    EXPECT_TRUE(test::Names(message, c.shown != nullptr ? c.shown : c.stored)) << message;
    EXPECT_NE(message.find("The "), std::string::npos) << message;
    EXPECT_NE(message.find("Please correct it"), std::string::npos) << message;
    // The refused operation must leave every table exactly as it was.
    EXPECT_EQ(test::DatabaseContent(folder.file("temp.mdb")), before);
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSheetValues,
    ::testing::Values(
        DamagedSheetValue{"PyramidLoadAWord", "md", "PyWt1", "heavy", prescribeGymSheet},
        DamagedSheetValue{"StraightLoadWithAUnit", "md", "StWt", "70kg", prescribeGymSheet},
        DamagedSheetValue{"DropRestAWord", "md", "DropRest", "long", prescribeGymSheet},
        DamagedSheetValue{"ProteinAWord", "18", "P1", "lots", readDirectionMeals},
        DamagedSheetValue{"CarbohydrateAWord", "18", "c3", "some", readDirectionMeals},
        DamagedSheetValue{"FatOfALateMealAWord", "18", "F6", "none", readDirectionMeals},
        DamagedSheetValue{"CarbohydrateBelowNothing", "18", "c1", "-5", readDirectionMeals},
        DamagedSheetValue{"ProteinOfALateMealBeyondTheHandheldsField", "18", "P8", "1E+308", readDirectionMeals},
        DamagedSheetValue{"FatBelowNothingTakenAsDirected", "18", "f2", "-5", storeAsDirected},
        DamagedSheetValue{"DirectedCaloriesBelowAnyDay", "18", "Tcal", "-5", storeEatenMeals},
        DamagedSheetValue{"DirectedCaloriesBeyondTheHandheldsField", "18", "Tcal", "40000", storeEatenMeals},
        // The feedback row would be dated by it: a number written as a date
        // is no day the user ate.
        DamagedSheetValue{"DirectionDayANumber", "18", "Date", "-5", storeEatenMeals, "1899/12/25"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zuv::sheets
