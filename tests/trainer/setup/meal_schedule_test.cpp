// The meal schedule rules: gaps by meal count, the hours a later meal is
// offered, completeness, where the choices are stored, the setup marker, and
// a stored count none of the choices offer, named by the field's rule.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/installation_folder.h"
#include "trainer/frame/settings_rows.h"
#include "trainer/setup/meal_schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace zuv::setup {
namespace {

TEST(MealSchedule, GapByMealsPerDay)
{
    const std::pair<int, int> cases[] = {{3, 4}, {4, 3}, {5, 3}, {6, 2}, {7, 2}, {8, 2}};
    for (const auto& [meals, gap] : cases)
        EXPECT_EQ(MealHourGap(meals), gap) << meals;
}

TEST(MealSchedule, OfferedHours)
{
    EXPECT_EQ(FirstMealHours().front(), 3);
    EXPECT_EQ(FirstMealHours().back(), 11);
    EXPECT_EQ(LaterMealHours().front(), 5);
    EXPECT_EQ(HoursAfter(11, 4), (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23}));
    EXPECT_TRUE(HoursAfter(20, 4).empty());
    // Eight meals from 9 o'clock, each at its earliest: the eighth is at 23;
    // from 10 o'clock the eighth has no hour left.
    for (const auto& [first, eighth] : {std::pair{9, 23}, std::pair{10, 0}}) {
        int hour = first;
        for (int meal = 2; meal <= 8 && hour != 0; ++meal) {
            const std::vector<int> offered = HoursAfter(hour, MealHourGap(8));
            hour = offered.empty() ? 0 : offered.front();
        }
        EXPECT_EQ(hour, eighth) << first;
    }
}

TEST(MealSchedule, CompleteNeedsEveryOfferedMealAndTheTrainingMeal)
{
    std::array<std::optional<int>, kMaxMeals> hours{7, 11, 15};
    EXPECT_TRUE(IsMealScheduleComplete(3, hours, true));
    EXPECT_FALSE(IsMealScheduleComplete(3, hours, false));
    EXPECT_FALSE(IsMealScheduleComplete(4, hours, true));
    hours[1].reset();
    EXPECT_FALSE(IsMealScheduleComplete(3, hours, true));
}

// Only a count the screens offer is one; any other stored value is none of
// them, never the nearest, and is named as every reader of the field names
// it: its row, table and field and what belongs there.
TEST(MealSchedule, AStoredCountIsOneOfThreeToEight)
{
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    const std::pair<const char*, std::optional<int>> cases[] = {{"3", 3},
                                                                {"8", 8},
                                                                {"12", std::nullopt},
                                                                {"2", std::nullopt},
                                                                {"-5", std::nullopt},
                                                                {"4.5", std::nullopt},
                                                                {"NULL", std::nullopt}};
    for (const auto& [stored, expected] : cases) {
        db.execute(std::string(R"(UPDATE "27" SET "MFreq" = )") + stored);
        db::Recordset settings = db.openRecordset("27");
        settings.moveLast();
        std::string problem;
        EXPECT_EQ(StoredMealCount(settings, problem), expected) << stored;
        if (expected) {
            EXPECT_EQ(problem, "") << stored;
            continue;
        }
        EXPECT_NE(problem.find(R"(table "27")"), std::string::npos) << problem;
        EXPECT_NE(problem.find(R"(field "MFreq", where a whole number from 3 to 8 belongs)"), std::string::npos)
            << problem;
    }
    // A number no count field holds is refused as it is read.
    db.execute(R"(UPDATE "27" SET "MFreq" = 1e308)");
    db::Recordset settings = db.openRecordset("27");
    settings.moveLast();
    std::string problem;
    EXPECT_THROW(StoredMealCount(settings, problem), db::DbError);
}

TEST(MealSchedule, StoresIntoTheRowsTheirReadersUse)
{
    zuv::test::InstallationFolder folder;
    db::Database db = db::Database::open(folder.file("temp.mdb"));
    StoreMealHour(db, 7, 23);
    StoreMealHour(db, 0, 6);
    StoreTrainingMeal(db, 2);
    StoreScheduleMarker(db);
    trainer::MarkSetupFinished(db);

    db::Recordset rows = db.openRecordset("21");
    EXPECT_EQ(rows.field("Pecs").toDouble(), 23);
    EXPECT_EQ(rows.field("Neck").toDouble(), 6);
    EXPECT_EQ(rows.field("FCalf").toDouble(), 2);
    EXPECT_NE(rows.field("Calf").toDouble(), 19);
    rows.moveLast();
    EXPECT_EQ(rows.field("Calf").toDouble(), 19);
    db::Recordset state = db.openRecordset("sokutei");
    state.moveLast();
    EXPECT_EQ(state.field("Thigh").toString(), "AlreadyDone");
}

} // namespace
} // namespace zuv::setup
