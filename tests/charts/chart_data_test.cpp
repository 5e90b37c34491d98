// The data of the statistics charts over small working copies: values, axes,
// label spacing, the walks over one or two tables, the no-data answers, and
// the start-up copy of weight and waist into the body-size table.
#include "charts/chart_data.h"
#include "platform/system/clock.h"
#include "tests/charts/charts_fixture.h"

#include <functional>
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

// A day stored with weight 0 (a run past midnight between the condition and
// weight screens) keeps the weight axis from 8, where the floor of 10 puts
// it, and the 0 is left out of the drawing; the waist of that day is drawn.
TEST_F(ChartDataTest, AWeightUnderTheRaisedFloorIsLeftOutOfTheAxis) {
  addCondition(may(1), 70.4, 80);
  addCondition(may(2), 0, 81);
  addCondition(may(3), 71.6, 79.5);
  db::Database db = database();
  const auto chart = weightAndWaistChartData(db);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->y, (AxisBounds{8, 73, 5}));
  ASSERT_EQ(chart->rows.size(), 3u);
  EXPECT_FALSE(chart->rows[1].first);
  EXPECT_DOUBLE_EQ(*chart->rows[1].second, 81);
  EXPECT_DOUBLE_EQ(*chart->rows[2].first, 71.6);
}

TEST_F(ChartDataTest, OneRowIsABar) {
  addBodySize(may(5), 100, 30, 50, 20);
  db::Database db = database();
  const auto one = pairChartData(db, "33", "Weight", "Chest");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->kind, ui::ChartType::Bar);
  EXPECT_EQ(one->rows.size(), 1u);
}

// A row dated out of the table's date order, or after today (a clock set
// wrong for a day), is drawn where it stands; a row dated later than the
// table's last row ends the drawing there, and a note names it with its
// date and the rows left out, in every chart whose categories are a
// table's rows.
TEST_F(ChartDataTest, ARowDatedLaterThanTheLastEndsTheDrawingWithANote) {
  const sys::FixedToday today(may(6));
  const basic::Date late = basic::DateSerial(2030, 1, 5);
  const basic::Date early = basic::DateSerial(2020, 1, 5);
  struct Case {
    const char* name;
    int at;  // the misdated row, from 0 of six
    basic::Date date;
    std::size_t drawn;
    const char* noted;  // the note's start; nothing when every row is drawn
  };
  const Case cases[] = {
      {"first row in the future", 0, late, 0, "The first row of table \"@\" is dated 2030/01/05, later than"},
      {"middle row in the future", 2, late, 2, "Row 3 of table \"@\" is dated 2030/01/05"},
      {"middle row in the past", 3, early, 6, nullptr},
      {"last row in the past", 5, early, 0, "The first row of table \"@\" is dated 2026/05/01"},
      {"last row tomorrow", 5, may(7), 6, nullptr},
      {"an earlier day's row stored last", 5, may(4), 4, "The row before the last of table \"@\" is dated 2026/05/05"},
      {"row before the last in the future", 4, late, 4, "The row before the last of table \"@\" is dated 2030/01/05"},
  };
  struct Chart {
    const char* table;
    const char* field;
    std::function<std::pair<std::size_t, std::string>(db::Database&)> draw;
  };
  auto walk = [](const std::optional<DateChartData>& c) { return std::make_pair(c->rows.size(), c->note); };
  const Chart charts[] = {
      {"3", "Weight", [&](db::Database& d) { return walk(weightAndWaistChartData(d)); }},
      {"33", "Weight", [&](db::Database& d) { return walk(pairChartData(d, "33", "Weight", "Chest")); }},
      {"33", "Waist", [&](db::Database& d) { return walk(caloriePairChartData(d, "Waist")); }},
      {"18", "Tcal", [&](db::Database& d) { return walk(calorieComparisonData(d)); }},
      {"19", "Pratio", [](db::Database& d) {
         const auto shares = nutrientShareData(d);
         return std::make_pair(shares->rows.size(), shares->note);
       }}};
  for (const Chart& chart : charts) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(chart.table) + ", " + c.name);
      clearTable(chart.table);
      if (std::string_view(chart.table) != "19") {
        clearTable("19");
        addEaten(may(1), 2000);
      }
      for (int i = 0; i < 6; ++i) {
        addRow(chart.table, {{"Date", i == c.at ? c.date : may(1 + i)}, {chart.field, int16_t(70)}});
      }
      db::Database db = database();
      const auto [drawn, note] = chart.draw(db);
      EXPECT_EQ(drawn, c.drawn);
      if (!c.noted) {
        EXPECT_EQ(note, "");
        continue;
      }
      std::string noted = c.noted;
      noted.replace(noted.find('@'), 1, chart.table);
      EXPECT_EQ(note.rfind(noted, 0), 0u) << note;
      const std::size_t left = 6 - c.drawn;
      EXPECT_NE(note.find(": " + std::to_string(left) + (left == 1 ? " row" : " rows") + " from it to the last"),
                std::string::npos)
          << note;
      EXPECT_NE(note.find("Either date may be the wrong one. If the computer's date is behind the calendar"),
                std::string::npos)
          << note;
      EXPECT_NE(note.find("temp.mdb"), std::string::npos) << note;
    }
  }
}

// The month ends on the last row's date: a last row dated years back (a
// clock set wrong) makes every row stored before it lie after the month.
// They are passed over, not counted, and the note says so; a month that
// ends after today is counted and noted; a row dated before the month
// stored among its rows ends the count there, noted with the rows left out.
TEST_F(ChartDataTest, MonthlyDaysNeverCountARowOutsideTheMonth) {
  const basic::Date d = basic::DateSerial(2026, 3, 31);
  const sys::FixedToday today(d);
  for (int day = 100; day > 0; --day) addRow("25", {{"Date", d - day}, {"Pecs", int16_t(1)}});
  db::Database db = database();
  const auto normal = monthlyMuscleDays(db, MonthlyCount::TrainingDays);
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->days[3], 31);  // Pecs, on d - 31 .. d - 1
  EXPECT_EQ(normal->note, "");

  addRow("25", {{"Date", basic::DateSerial(2020, 3, 31)}, {"Pecs", int16_t(1)}});
  const auto back = monthlyMuscleDays(db, MonthlyCount::TrainingDays);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->days[3], 1);
  EXPECT_EQ(back->month, "3/1 - 3/31");
  EXPECT_EQ(back->note.rfind("The row before the last of table \"25\" is dated 2026/03/30, later than the table's "
                             "last row (2020/03/31)",
                             0),
            0u)
      << back->note;
  EXPECT_NE(back->note.find(": 100 rows dated after the month are left out."), std::string::npos) << back->note;

  storeRaw("25", 101, "Date", "'2026-04-02'");  // two days ahead of today
  const auto ahead = monthlyMuscleDays(db, MonthlyCount::TrainingDays);
  EXPECT_EQ(ahead->days[3], 29);  // d - 28 .. d - 1 and d + 2
  EXPECT_EQ(ahead->note.rfind("The last row of table \"25\" is dated 2026/04/02, after today (2026/03/31)", 0), 0u)
      << ahead->note;
  EXPECT_NE(ahead->note.find(": 2 rows of the 31 days up to today are left out."), std::string::npos) << ahead->note;
  EXPECT_NE(ahead->note.find("If the computer's date is behind the calendar, that row's date is right"),
            std::string::npos)
      << ahead->note;

  storeRaw("25", 101, "Date", "'2026-03-31'");
  storeRaw("25", 95, "Date", "'2025-03-31'");  // among the month's rows
  const auto cut = monthlyMuscleDays(db, MonthlyCount::TrainingDays);
  EXPECT_EQ(cut->days[3], 6);
  EXPECT_EQ(cut->note.rfind("Row 96 of table \"25\" is dated 2025/03/31, before the month", 0), 0u) << cut->note;
  EXPECT_NE(cut->note.find(": 24 rows of the month stored before it are left out."), std::string::npos) << cut->note;
  EXPECT_NE(cut->note.find("If the dates of the rows after it are still to come by the calendar"), std::string::npos)
      << cut->note;
}

// 1e308 is a number, but none a chart's single precision holds: the chart
// names where it stands instead of failing as a bare overflow.
TEST_F(ChartDataTest, ANumberTooLargeToChartIsNamed) {
  struct Case {
    const char* table;
    const char* field;
    std::function<void(db::Database&)> draw;
  };
  const Case cases[] = {
      {"3", "Weight", [](db::Database& d) { weightAndWaistChartData(d); }},
      {"33", "Chest", [](db::Database& d) { pairChartData(d, "33", "Weight", "Chest"); }},
      {"19", "Tcal", [](db::Database& d) { caloriePairChartData(d, "Weight"); }},
      {"18", "Tcal", [](db::Database& d) { calorieComparisonData(d); }},
      {"19", "Pratio", [](db::Database& d) { nutrientShareData(d); }},
  };
  for (int day = 1; day <= 3; ++day) {
    addCondition(may(day), 70, 80);
    addBodySize(may(day), 100, 30, 50, 20);
    addRow("18", {{"Date", may(day)}, {"Tcal", 2000.0}});
    addRow("19", {{"Date", may(day)}, {"Tcal", int16_t(1900)}, {"Pratio", 0.3}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "." + c.field);
    storeRaw(c.table, 1, c.field, "1e308");
    db::Database db = database();
    try {
      c.draw(db);
      ADD_FAILURE() << "drawn";
    } catch (const db::DbError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(std::string("The row before the last of table \"") + c.table + "\"", 0), 0u) << message;
      EXPECT_NE(message.find(std::string("\"") + c.field + "\""), std::string::npos) << message;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not named: " << e.what();
    }
    storeRaw(c.table, 1, c.field, c.field == std::string_view("Pratio") ? "0.3" : "1900");
  }
}

// The worked example of the calorie pair charts, paired by date, so a
// calorie value stays under its own day: weights from 60.4 to 72.8 give a
// weight axis from 58 to 74, and the calories drawn (1850 and 2630, eaten
// on the body-size days) a calorie axis from 1848 to 2632. A body-size day
// without feedback has no calorie point; a feedback day without body size
// is no category and leaves the calorie axis alone.
TEST_F(ChartDataTest, CaloriesStandUnderTheirOwnDay) {
  const double weights[] = {60.4, 72.8, 65};
  for (int i = 0; i < 3; ++i) addRow("33", {{"Date", may(1 + 7 * i)}, {"Weight", weights[i]}});
  addEaten(may(1), 1850);
  addEaten(may(2), 3100);
  addEaten(may(3), 1200);
  addEaten(may(8), 2630);
  db::Database db = database();
  const auto chart = caloriePairChartData(db, "Weight");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->rowCount, 3);
  EXPECT_EQ(chart->y, (AxisBounds{58, 74, 5}));
  EXPECT_EQ(chart->y2, (AxisBounds{1848, 2632, 5}));
  ASSERT_EQ(chart->rows.size(), 3u);
  EXPECT_EQ(labelsOf(*chart), (std::vector<std::string>{"5/1", "5/8", "5/15"}));
  EXPECT_EQ(*chart->rows[0].second, 1850);
  EXPECT_EQ(*chart->rows[1].second, 2630);
  EXPECT_FALSE(chart->rows[2].second);  // no feedback of 5/15 yet
  EXPECT_DOUBLE_EQ(*chart->rows[2].first, 65);

  // One body-size row: its own day's calories, not the first eaten.
  clearTable("33");
  addRow("33", {{"Date", may(8)}, {"Weight", 70.0}});
  const auto one = caloriePairChartData(db, "Weight");
  ASSERT_EQ(one->rows.size(), 1u);
  EXPECT_EQ(one->kind, ui::ChartType::Bar);
  EXPECT_EQ(*one->rows[0].second, 2630);

  addEaten(may(8), 0);  // the later row of a date counts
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
  ASSERT_EQ(chart->rows.size(), 3u);
  EXPECT_FALSE(chart->rows[2].second);  // the last direction awaits its feedback

  addEaten(may(3), 0);
  const auto zero = calorieComparisonData(db);
  EXPECT_EQ(zero->y.minimum, -90);
  EXPECT_EQ(zero->y2.minimum, -100);
  EXPECT_EQ(*zero->rows[2].second, 0);
}

// Pairs by date, so a calorie value stays under its own day: a rest day
// without a direction, or a feedback row of a day the directions do not
// reach, is no category and no point.
TEST_F(ChartDataTest, EatenCaloriesStandUnderTheirDirectedDay) {
  addRow("18", {{"Date", may(1)}, {"Tcal", 2100.0}});
  addRow("18", {{"Date", may(3)}, {"Tcal", 2300.0}});
  addEaten(may(2), 1870);
  addEaten(may(3), 2602);
  db::Database db = database();
  const auto chart = calorieComparisonData(db);
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->rows.size(), 2u);
  EXPECT_FALSE(chart->rows[0].second);
  EXPECT_EQ(*chart->rows[1].second, 2602);
  EXPECT_EQ(chart->rows[1].label, "5/3");
  EXPECT_EQ(chart->y, (AxisBounds{2000, 2702, 5}));
}

// A chart over a table without rows, or over two tables of which one has
// none, has nothing to draw. Directions without any feedback yet (rows in
// "18", none in "19") have no calorie comparison either.
TEST_F(ChartDataTest, EmptyTablesHaveNoChart) {
  db::Database db = database();
  EXPECT_FALSE(weightAndWaistChartData(db));
  EXPECT_FALSE(pairChartData(db, "33", "Weight", "Chest"));
  EXPECT_FALSE(calorieComparisonData(db));
  EXPECT_FALSE(nutrientShareData(db));
  addBodySize(may(1), 100, 30, 50, 20);
  EXPECT_FALSE(caloriePairChartData(db, "Weight"));  // "19" empty
  for (int day = 1; day <= 3; ++day) addRow("18", {{"Date", may(day)}, {"Tcal", 2000.0 + day}});
  EXPECT_FALSE(calorieComparisonData(db));
  clearTable("18");
  addEaten(may(1), 1900);
  EXPECT_FALSE(calorieComparisonData(db));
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
  // A share the row does not hold is no point, not 0.
  storeRaw("19", 1, "Pratio", "NULL");
  const auto missing = nutrientShareData(db);
  EXPECT_EQ(missing->rows[1].protein, std::nullopt);
  EXPECT_EQ(missing->rows[1].carbohydrate, 30);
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
  // Each row counts, two of one date too: Pecs on d - 30 and twice on d.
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
