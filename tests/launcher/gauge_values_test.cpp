// The gauges' values: the latest result of each column walking back through
// the training history, kilograms or pounds, and the tick of the needle.
#include "launcher/gauge_values.h"

#include "tests/launcher/launcher_fixture.h"

namespace zuv::launcher::test {
namespace {

// Each case pins a value and its tick. 62.5 reads as 62. A bare "225" still gives its number, and
// "End" gives 0. A negative value keeps its sign, but its tick stops at 0. Both 300 and 30000 stop
// the tick at 40, so the needle stays on the scale.
TEST(GaugeValues, ValueAndTickOfAResult) {
  struct Case {
    const char* result;
    bool pounds;
    double value;
    int tick;
  } cases[] = {
      {"60/Straight", false, 60, 10},   {"80/Pyramid", false, 80, 14},
      {"62.5/Straight", false, 62, 11}, {"90/Straight", true, 200, 35},
      {"45/Straight", false, 45, 8},    {"300/Drop", false, 300, 40},
      {"225", false, 225, 40},          {"End", false, 0, 0},
      {"-5/Straight", false, -5, 0},    {"30000/Straight", false, 30000, 40},
  };
  for (const Case& c : cases) {
    // In pounds the kilogram figure is multiplied and cut to whole pounds: 90 × 2.23 = 200.7 gives
    // 200, and its tick is 35.
    const double value = gaugeValue(c.result, c.pounds);
    EXPECT_EQ(value, c.value) << c.result;
    EXPECT_EQ(gaugeTick(value), c.tick) << c.result;
  }
  // A value beyond the scale is written with all its figures.
  EXPECT_EQ(gaugeValueText(30000), "30000");
}

class GaugeHistory : public LauncherFixture {};

// Rows are appended oldest first. The reader walks back from the newest row and, for each column
// on its own, skips a "0", an empty string or a null. So bench stops at 60 in the second row and
// squat at 110 in the third.
TEST_F(GaugeHistory, EachGaugeTakesItsOwnNewestResultAndSkipsEmptyDays) {
  addRow("17", {{"Bench Press(standard)", "0"}, {"Squat", "0"}});
  addRow("17", {{"Bench Press(standard)", "60/Straight"}, {"Squat", "100/Pyramid"}});
  addRow("17", {{"Bench Press(standard)", "0"}, {"Squat", "110/Pyramid"}});
  addRow("17", {{"Bench Press(standard)", ""}, {"Squat", basic::Variant::null()}});

  db::Database db = database();
  std::optional<GaugeReadings> readings = readGaugeReadings(db);
  ASSERT_TRUE(readings);
  EXPECT_FALSE(readings->pounds);
  EXPECT_EQ(readings->bench, 60);
  EXPECT_EQ(readings->squat, 110);

  // The unit comes from the first row of table "15". Switching it to pounds converts the same
  // kilogram results.
  setFirstRow("15", "WMeasure", "lb(pound)");
  readings = readGaugeReadings(db);
  EXPECT_TRUE(readings->pounds);
  EXPECT_EQ(readings->bench, 133) << "60 x 2.23 = 133.8";
  EXPECT_EQ(readings->squat, 245) << "110 x 2.23 = 245.3";
}

// The table as the fixture supplies it yields readings of 0; only a table with no rows at all
// gives no reading.
TEST_F(GaugeHistory, OnlyTheStartRowGivesZeroAndAnEmptyHistoryNothing) {
  db::Database db = database();
  std::optional<GaugeReadings> readings = readGaugeReadings(db);
  ASSERT_TRUE(readings);
  EXPECT_EQ(readings->bench, 0);
  db.execute("DELETE FROM \"17\"");
  EXPECT_FALSE(readGaugeReadings(db));
}

}  // namespace
}  // namespace zuv::launcher::test
