// Which program buttons the menu offers for each state of the day.
#include "launcher/day_state.h"

#include "tests/launcher/launcher_fixture.h"

#include <set>
#include <string>

namespace zuv::launcher::test {
namespace {

TEST(DayButtons, EachStateOfTheDay) {
  const basic::Date yesterday = kToday - 1;
  const std::vector<int> feedbackDue = {kTrainingButton, kNutritionButton, kFeedbackButton};
  using W = DirectionsWait;
  struct Case {
    const char* what;
    bool anyDirection;
    std::optional<basic::Date> direction;
    std::optional<LastFeedback> feedback;
    std::vector<int> enable, disable;
    bool completed;
    DirectionsWait wait;  // why "Directions" is off, if it is
  } cases[] = {
      {"no direction yet", false, {}, {}, {kDirectionsButton}, {kReOutputButton, kStatisticsButton}, false, W::kNone},
      {"direction, no feedback at all", true, yesterday, {}, feedbackDue, {}, false, W::kFeedback},
      {"today's direction, no feedback at all", true, kToday, {}, feedbackDue, {}, false, W::kTodaysFeedback},
      {"yesterday with its feedback",
       true,
       yesterday,
       LastFeedback{yesterday, true},
       {kDirectionsButton},
       {},
       false,
       W::kNone},
      {"yesterday without feedback",
       true,
       yesterday,
       LastFeedback{yesterday - 3, true},
       feedbackDue,
       {},
       false,
       W::kFeedback},
      {"today complete", true, kToday, LastFeedback{kToday, true}, {}, {}, true, W::kTomorrow},
      {"today, feedback not entered",
       true,
       kToday,
       LastFeedback{kToday, false},
       feedbackDue,
       {},
       false,
       W::kTodaysFeedback},
      {"today, older feedback",
       true,
       kToday,
       LastFeedback{yesterday, true},
       feedbackDue,
       {},
       false,
       W::kTodaysFeedback},
      {"undated direction", true, std::nullopt, LastFeedback{std::nullopt, true}, feedbackDue, {}, false, W::kFeedback},
  };
  for (const Case& c : cases) {
    const DayButtons b = decideDayButtons(c.anyDirection, c.direction, c.feedback, kToday);
    EXPECT_EQ(b.enable, c.enable) << c.what;
    EXPECT_EQ(b.disable, c.disable) << c.what;
    EXPECT_EQ(b.completedToday, c.completed) << c.what;
    EXPECT_EQ(b.directionsWait, c.wait) << c.what;
  }
}

// Each tip names the button and says something of its own: why it is off
// and what opens it, or what it does when it is on.
TEST(DayButtons, DirectionsSaysWhyItIsOff) {
  struct Case {
    DirectionsWait wait;
    const char* says;
  } cases[] = {
      {DirectionsWait::kNone, "make today's direction"},
      {DirectionsWait::kFeedback, "feedback comes first"},
      {DirectionsWait::kTodaysFeedback, "today's direction is already made"},
      {DirectionsWait::kTomorrow, "opens again tomorrow"},
  };
  std::set<std::string> tips;
  for (const Case& c : cases) {
    const std::string tip = directionsTip(c.wait);
    EXPECT_EQ(tip.rfind("Directions: ", 0), 0u) << tip;
    EXPECT_NE(tip.find(c.says), std::string::npos) << tip;
    tips.insert(tip);
  }
  EXPECT_EQ(tips.size(), std::size(cases));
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
