// The data of the statistics charts over small working copies: values, axes,
// label spacing, the walks over one or two tables, the no-data answers, and
// the start-up copy of weight and waist into the body-size table.
#include "charts/chart_data.h"
#include "tests/charts/charts_fixture.h"

#include <vector>

namespace zuv::charts::test {
namespace {

class ChartDataTest : public ChartsFixture {
 protected:
  basic::Variant bodySize(int row, std::string_view field) {
    db::Database db = database();
    db::Recordset rows = db.openRecordset("33");
    for (int i = 0; i < row; ++i) rows.moveNext();
    return rows.field(field);
  }
};

std::vector<std::string> labelsOf(const DateChartData& chart) {
  std::vector<std::string> labels;
  for (const auto& r : chart.rows) labels.push_back(r.label);
  return labels;
}

TEST(ChartRules, LabelSpacingRoundsHalvesToEven) {
  const std::pair<int, int> cases[] = {{1, 1},  {6, 1},  {7, 2},  {21, 2}, {22, 3},
                                       {34, 3}, {35, 4}, {49, 4}, {50, 5}, {63, 6}};
  for (const auto& [rows, k] : cases) EXPECT_EQ(labelSpacing(rows), k) << rows << " rows";
}

TEST(ChartRules, DateLabelsHaveNoLeadingZeros) {
  EXPECT_EQ(dateLabel(basic::DateSerial(2026, 4, 25)), "4/25");
  EXPECT_EQ(dateLabel(basic::DateSerial(2026, 12, 3)), "12/3");
  EXPECT_EQ(dateLabel(basic::DateSerial(2027, 1, 5)), "1/5");
}

TEST(ChartRules, SharesAreWholePercentRoundedDown) {
  EXPECT_EQ(wholePercent(0.347), 34);
  EXPECT_EQ(wholePercent(0.55), 55);
  // 0.29 * 100 is a hair below 29 in binary.
  EXPECT_EQ(wholePercent(0.29), 29);
  EXPECT_EQ(wholePercent(0.0), 0);
}

TEST_F(ChartDataTest, CopyMatchesBodySizeDaysAndPassesOverOthers) {
  const double weights[] = {70, 71, 72, 73, 74};
  const int days[] = {1, 2, 3, 8, 9};
  for (int i = 0; i < 5; ++i) addCondition(may(days[i]), weights[i], 80 + i);
  addBodySize(may(2), 100, 30, 50, 20);
  addBodySize(may(9), 101, 31, 51, 19);
  addBodySize(may(12), 102, 32, 52, 18);  // no condition row: keeps its values
  db::Database db = database();
  syncBodySizeFromCondition(db);
  EXPECT_EQ(bodySize(0, "Weight").toDouble(), 71);
  EXPECT_EQ(bodySize(0, "Waist").toDouble(), 81);
  EXPECT_EQ(bodySize(1, "Weight").toDouble(), 74);
  EXPECT_EQ(bodySize(1, "Waist").toDouble(), 84);
  EXPECT_EQ(bodySize(2, "Weight").toDouble(), 0);
  EXPECT_EQ(bodySize(1, "Chest").toDouble(), 101);
}

TEST_F(ChartDataTest, CopyStopsAtABodySizeDayWithoutConditionRow) {
  addCondition(may(5), 70, 80);
  addBodySize(may(2), 100, 30, 50, 20);
  addBodySize(may(5), 101, 31, 51, 19);
  db::Database db = database();
  syncBodySizeFromCondition(db);
  EXPECT_EQ(bodySize(1, "Weight").toDouble(), 0);
}

TEST_F(ChartDataTest, WeightAndWaistScalesLabelsAndRows) {
  const double weights[] = {72.4, 75.6, 73.0, 74.1, 72.9, 73.3, 74.0};
  for (int i = 0; i < 7; ++i) addCondition(may(i + 1), weights[i], 9.5 + i);
  addBodySize(may(3), 100, 30, 50, 20);
  db::Database db = database();
  const auto chart = weightAndWaistChartData(db);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->kind, ui::ChartType::Line);
  EXPECT_EQ(chart->rowCount, 7);
  EXPECT_EQ(chart->y, (AxisBounds{70, 77, 5}));
  EXPECT_EQ(chart->y2, (AxisBounds{7, 17, 5}));  // the second series has no floor
  EXPECT_EQ(chart->divisionsPerLabel, 2);
  EXPECT_EQ(labelsOf(*chart), (std::vector<std::string>{"5/1", "5/2", "5/3", "5/4", "5/5", "5/6", "5/7"}));
  EXPECT_DOUBLE_EQ(*chart->rows[1].first, 75.6);
  EXPECT_DOUBLE_EQ(*chart->rows[1].second, 10.5);
  EXPECT_EQ(bodySize(0, "Weight").toDouble(), 73.0);  // the copy ran
}

TEST_F(ChartDataTest, FirstSeriesFloorAndItsLimit) {
  addBodySize(may(1), 9, 30, 50, 20);
  addBodySize(may(8), 20, 31, 51, 19);
  addRow("33", {{"Date", may(15)}, {"Chest", 12.0}});
  db::Database db = database();
  // Waist 0 everywhere: the floor of 10 would put the minimum above the
  // maximum, so the series keeps its own range.
  const auto waist = pairChartData(db, "33", "Waist", "Chest");
  ASSERT_TRUE(waist);
  EXPECT_EQ(waist->y, (AxisBounds{-2, 2, 5}));
  EXPECT_EQ(waist->y2, (AxisBounds{7, 22, 5}));
  const auto chest = pairChartData(db, "33", "Chest", "Biceps");
  EXPECT_EQ(chest->y, (AxisBounds{8, 22, 5}));
}

TEST_F(ChartDataTest, OneRowIsABarAndALaterDatedRowEndsTheWalk) {
  addBodySize(may(5), 100, 30, 50, 20);
  db::Database db = database();
  const auto one = pairChartData(db, "33", "Weight", "Chest");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->kind, ui::ChartType::Bar);
  EXPECT_EQ(one->rows.size(), 1u);

  addBodySize(may(20), 101, 30, 50, 20);
  addBodySize(may(9), 102, 30, 50, 20);
  const auto walked = pairChartData(db, "33", "Weight", "Chest");
  EXPECT_EQ(walked->rowCount, 3);
  EXPECT_EQ(labelsOf(*walked), (std::vector<std::string>{"5/5"}));
}

TEST_F(ChartDataTest, EmptyTablesHaveNoChart) {
  db::Database db = database();
  EXPECT_FALSE(weightAndWaistChartData(db));
  EXPECT_FALSE(pairChartData(db, "33", "Weight", "Chest"));
  addBodySize(may(1), 100, 30, 50, 20);
  EXPECT_FALSE(caloriePairChartData(db, "Weight"));  // "19" empty
  EXPECT_FALSE(calorieComparisonData(db));
  EXPECT_FALSE(nutrientShareData(db));
}

TEST_F(ChartDataTest, CaloriesPairWithBodySizeByPosition) {
  const double weights[] = {60.4, 72.8, 65};
  for (int i = 0; i < 3; ++i) addRow("33", {{"Date", may(1 + 7 * i)}, {"Weight", weights[i]}});
  addEaten(may(2), 1850);
  addEaten(may(3), 2630);
  db::Database db = database();
  const auto chart = caloriePairChartData(db, "Weight");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->rowCount, 3);
  EXPECT_EQ(chart->y, (AxisBounds{58, 74, 5}));
  EXPECT_EQ(chart->y2, (AxisBounds{1848, 2632, 5}));
  ASSERT_EQ(chart->rows.size(), 2u);  // "19" ends the walk
  EXPECT_EQ(chart->rows[1].label, "5/8");
  EXPECT_EQ(*chart->rows[1].second, 2630);

  addEaten(may(4), 0);
  EXPECT_EQ(caloriePairChartData(db, "Weight")->y2.minimum, -2);
}

TEST_F(ChartDataTest, DirectedAndEatenCaloriesShareOneRange) {
  const double directed[] = {2100, 2500, 2300};
  for (int i = 0; i < 3; ++i) addRow("18", {{"Date", may(i + 1)}, {"Tcal", directed[i]}});
  addEaten(may(1), 1600);
  addEaten(may(2), 2900);
  db::Database db = database();
  const auto chart = calorieComparisonData(db);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->y, (AxisBounds{1500, 3000, 5}));
  EXPECT_EQ(chart->y2, (AxisBounds{1500, 3000, 5}));
  EXPECT_EQ(chart->rowCount, 3);
  EXPECT_EQ(chart->rows.size(), 2u);

  addEaten(may(3), 0);
  const auto zero = calorieComparisonData(db);
  EXPECT_EQ(zero->y.minimum, -90);
  EXPECT_EQ(zero->y2.minimum, -100);
  EXPECT_EQ(zero->rows.size(), 3u);
}

TEST_F(ChartDataTest, NutrientSharesPerFeedbackDay) {
  addRow("19", {{"Date", may(1)}, {"Pratio", 0.25}, {"Cratio", 0.55}, {"Fratio", 0.2}});
  db::Database db = database();
  const auto one = nutrientShareData(db);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->kind, ui::ChartType::Bar);
  ASSERT_EQ(one->rows.size(), 1u);
  EXPECT_EQ(one->rows[0].protein, 25);
  EXPECT_EQ(one->rows[0].carbohydrate, 55);
  EXPECT_EQ(one->rows[0].fat, 20);
  addRow("19", {{"Date", may(2)}, {"Pratio", 0.347}, {"Cratio", 0.3}, {"Fratio", 0.29}});
  const auto two = nutrientShareData(db);
  EXPECT_EQ(two->kind, ui::ChartType::Line);
  EXPECT_EQ(two->rows[1].protein, 34);
  EXPECT_EQ(two->rows[1].fat, 29);
  EXPECT_EQ(two->rows[1].label, "5/2");
}

TEST_F(ChartDataTest, MonthlyPainDaysCountTheMonthEndingOnTheLastRow) {
  db::Database db = database();
  EXPECT_FALSE(monthlyMuscleDays(db, MonthlyCount::PainDays));
  const basic::Date d = basic::DateSerial(2026, 3, 31);
  addRow("26", {{"Date", d - 31}, {"Neck", int16_t(3)}});
  addRow("26", {{"Date", d - 30}, {"Neck", int16_t(1)}, {"Pecs", int16_t(2)}});
  addRow("26", {{"Date", d}, {"Pecs", int16_t(2)}, {"DeltR", int16_t(5)}, {"Calf", int16_t(1)}});
  addRow("26", {{"Date", d}, {"Pecs", int16_t(2)}, {"Forearm", int16_t(4)}, {"FCalf", int16_t(4)}});
  const auto days = monthlyMuscleDays(db, MonthlyCount::PainDays);
  ASSERT_TRUE(days);
  const std::array<int, 15> expected{1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(days->days, expected);
  EXPECT_EQ(days->month, "3/1 - 3/31");
}

TEST_F(ChartDataTest, MonthlyDaysReadOnlyTheMonthEndingOnTheLastRow) {
  // A row from before the month, even one without its date, is not read:
  // the month's chart still draws.
  db::Database db = database();
  const basic::Date d = basic::DateSerial(2026, 3, 31);
  addRow("26", {{"Neck", int16_t(2)}});
  addRow("26", {{"Date", d - 40}, {"Neck", int16_t(2)}});
  addRow("26", {{"Date", d - 5}, {"Pecs", int16_t(1)}});
  addRow("26", {{"Date", d}, {"Pecs", int16_t(3)}});
  const auto days = monthlyMuscleDays(db, MonthlyCount::PainDays);
  ASSERT_TRUE(days);
  EXPECT_EQ(days->days[0], 0);  // Neck
  EXPECT_EQ(days->days[3], 2);  // Pecs
  EXPECT_EQ(days->month, "3/1 - 3/31");
}

TEST_F(ChartDataTest, MonthlyTrainingDaysNeedARowBesideTheSeed) {
  db::Database db = database();
  EXPECT_FALSE(monthlyMuscleDays(db, MonthlyCount::TrainingDays));
  addRow("25", {{"Date", may(10)}, {"Quads", int16_t(2)}, {"Backs", int16_t(1)}});
  const auto days = monthlyMuscleDays(db, MonthlyCount::TrainingDays);
  ASSERT_TRUE(days);
  EXPECT_EQ(days->days[11], 1);  // Quads
  EXPECT_EQ(days->month, "4/10 - 5/10");
  int total = 0;
  for (int n : days->days) total += n;
  EXPECT_EQ(total, 1);
  // Without even its seed row the table has no training day, and no crash.
  clearTable("25");
  EXPECT_FALSE(monthlyMuscleDays(db, MonthlyCount::TrainingDays));
}

}  // namespace
}  // namespace zuv::charts::test
