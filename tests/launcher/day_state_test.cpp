// Which program buttons the menu offers for each state of the day.
#include "launcher/day_state.h"

#include "tests/launcher/launcher_fixture.h"

namespace zuv::launcher::test {
namespace {

TEST(DayButtons, EachStateOfTheDay) {
  const basic::Date yesterday = kToday - 1;
  const std::vector<int> feedbackDue = {kTrainingButton, kNutritionButton, kFeedbackButton};
  struct Case {
    const char* what;
    bool anyDirection;
    std::optional<basic::Date> direction;
    std::optional<LastFeedback> feedback;
    std::vector<int> enable, disable;
    bool completed;
  } cases[] = {
      {"no direction yet", false, {}, {}, {kDirectionsButton}, {kReOutputButton, kStatisticsButton}, false},
      {"direction, no feedback at all", true, yesterday, {}, feedbackDue, {}, false},
      {"yesterday with its feedback", true, yesterday, LastFeedback{yesterday, true}, {kDirectionsButton}, {}, false},
      {"yesterday without feedback", true, yesterday, LastFeedback{yesterday - 3, true}, feedbackDue, {}, false},
      {"today complete", true, kToday, LastFeedback{kToday, true}, {}, {}, true},
      {"today, feedback not entered", true, kToday, LastFeedback{kToday, false}, feedbackDue, {}, false},
      {"today, older feedback", true, kToday, LastFeedback{yesterday, true}, feedbackDue, {}, false},
      {"undated direction", true, std::nullopt, LastFeedback{std::nullopt, true}, feedbackDue, {}, false},
  };
  for (const Case& c : cases) {
    const DayButtons b = decideDayButtons(c.anyDirection, c.direction, c.feedback, kToday);
    EXPECT_EQ(b.enable, c.enable) << c.what;
    EXPECT_EQ(b.disable, c.disable) << c.what;
    EXPECT_EQ(b.completedToday, c.completed) << c.what;
  }
}

class DayButtonsFromTables : public LauncherFixture {};

TEST_F(DayButtonsFromTables, ReadsTheLastDirectionAndFeedbackRows) {
  db::Database db = database();
  EXPECT_EQ(readDayButtons(db, kToday).enable, std::vector<int>{kDirectionsButton});
  addRow("18", {{"Date", kToday - 5}});
  addRow("18", {{"Date", kToday}});
  addRow("19", {{"Date", kToday}, {"Npercent", basic::Variant::null()}});
  EXPECT_FALSE(readDayButtons(db, kToday).completedToday) << "an empty Npercent is not 1";
  setFirstRow("19", "Npercent", int16_t{1});
  EXPECT_TRUE(readDayButtons(db, kToday).completedToday);
}

}  // namespace
}  // namespace zuv::launcher::test
