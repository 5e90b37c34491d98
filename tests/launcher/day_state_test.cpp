// Which program buttons the menu offers for each state of the day.
#include "launcher/day_state.h"

#include "tests/launcher/launcher_fixture.h"

#include <set>
#include <string>

namespace zuv::launcher::test {
namespace {

// Each case feeds decideDayButtons the day's inputs with kToday fixed. It checks the enable and
// disable lists, the completed flag and the step together, comparing the vectors in order.
TEST(DayButtons, EachStateOfTheDay) {
  const basic::Date yesterday = kToday - 1;
  // These are the three buttons a pending feedback opens, in the order decideDayButtons must list
  // them.
  const std::vector<int> feedbackDue = {kTrainingButton, kNutritionButton, kFeedbackButton};
  using W = DayStep;
  struct Case {
    const char* what;
    // This is kept apart from direction because a direction can exist without a date: the last
    // case has nullopt here with anyDirection true, and expects kFeedback.
    bool anyDirection;
    std::optional<basic::Date> direction;
    // The second member set to false with today's date counts as feedback not entered: "today,
    // feedback not entered" expects kTodaysFeedback, not kDone.
    std::optional<LastFeedback> feedback;
    std::vector<int> enable, disable;
    bool completed;
    DayStep step;  // what the buttons' tips tell
  } cases[] = {
      {"no direction yet",
       false,
       {},
       {},
       {kDirectionsButton},
       {kReOutputButton, kStatisticsButton},
       false,
       W::kFirstDirection},
      {"direction, no feedback at all", true, yesterday, {}, feedbackDue, {}, false, W::kFeedback},
      {"today's direction, no feedback at all", true, kToday, {}, feedbackDue, {}, false, W::kTodaysFeedback},
      {"yesterday with its feedback",
       true,
       yesterday,
       LastFeedback{yesterday, true},
       {kDirectionsButton},
       {},
       false,
       W::kDirection},
      {"yesterday without feedback",
       true,
       yesterday,
       LastFeedback{yesterday - 3, true},
       feedbackDue,
       {},
       false,
       W::kFeedback},
      {"today complete", true, kToday, LastFeedback{kToday, true}, {}, {}, true, W::kDone},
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
  // c.what is streamed into every check, so a failure names its case. For example, "yesterday
  // without feedback" has its last feedback at yesterday - 3, which does not meet yesterday's
  // direction, so feedbackDue is expected.
  for (const Case& c : cases) {
    const DayButtons b = decideDayButtons(c.anyDirection, c.direction, c.feedback, kToday);
    EXPECT_EQ(b.enable, c.enable) << c.what;
    EXPECT_EQ(b.disable, c.disable) << c.what;
    EXPECT_EQ(b.completedToday, c.completed) << c.what;
    EXPECT_EQ(b.step, c.step) << c.what;
  }
}

// Each tip names its button and says something of its own: why the button
// is off and what opens it, or what it does when it is on.
TEST(DayButtons, EachButtonSaysWhyItIsOff) {
  using S = DayStep;
  // Each case is a button, a step, and a phrase that the tip for that pair must contain.
  struct Case {
    MenuButton button;
    DayStep step;
    const char* says;
  } cases[] = {
      {kDirectionsButton, S::kFirstDirection, "make today's direction"},
      {kDirectionsButton, S::kFeedback, "feedback comes first"},
      {kDirectionsButton, S::kTodaysFeedback, "today's direction is already made"},
      {kDirectionsButton, S::kDone, "opens again tomorrow"},
      {kTrainingButton, S::kFirstDirection, "there is no direction yet; make the first under Directions"},
      {kTrainingButton, S::kDirection, "feedback is entered; make today's direction under Directions first"},
      {kTrainingButton, S::kFeedback, "train by the last direction"},
      {kTrainingButton, S::kDone, "opens again with tomorrow's direction"},
      {kNutritionButton, S::kDirection, "feedback is entered; make today's direction under Directions first"},
      {kNutritionButton, S::kTodaysFeedback, "start your nutrition program"},
      {kNutritionButton, S::kDone, "opens again with tomorrow's direction"},
      {kFeedbackButton, S::kFirstDirection, "there is no direction yet; make the first under Directions"},
      {kFeedbackButton, S::kDirection, "feedback is entered; make today's direction under Directions"},
      {kFeedbackButton, S::kTodaysFeedback, "enter what you did and ate"},
      {kFeedbackButton, S::kDone, "opens again with tomorrow's direction"},
  };
  // These are indexed by the button's value, so their order must follow MenuButton:
  // kTrainingButton's tip has to begin "Action: ".
  const char* names[] = {"Re-Output", "Directions", "Action", "Nutrition", "Feedback", "Statistics"};
  std::set<std::string> tips;
  for (const Case& c : cases) {
    const std::string tip = jumpTip(c.button, c.step);
    // rfind at position 0 is a prefix test for "<name>: ".
    EXPECT_EQ(tip.rfind(std::string(names[c.button]) + ": ", 0), 0u) << tip;
    EXPECT_NE(tip.find(c.says), std::string::npos) << tip;
    tips.insert(tip);
  }
  // As many distinct tips as cases: no two pairs may share a text. Training and Nutrition under
  // kDirection share their phrase and differ only by the name before it.
  EXPECT_EQ(tips.size(), std::size(cases));
}

class DayButtonsFromTables : public LauncherFixture {};

// Before any row is added, only Directions is enabled. Of the two "18" rows the one dated today is
// read, so a "19" row dated today with Npercent null is not completed. Setting it to 1 makes it
// completed.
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
