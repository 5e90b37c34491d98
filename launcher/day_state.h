// Which of the menu's program buttons fit the state of the day: a new
// direction, the feedback of the last one, or nothing more today. The state
// comes from the last nutrition direction ("18") and the last nutrition
// feedback ("19").
#pragma once

#include "platform/basic/dates.h"
#include "platform/db/database.h"

#include <optional>
#include <string>
#include <vector>

namespace zuv::launcher {

// The menu's program buttons, by their index in the button array.
enum MenuButton {
  kReOutputButton = 0,
  kDirectionsButton = 1,
  kTrainingButton = 2,
  kNutritionButton = 3,
  kFeedbackButton = 4,
  kStatisticsButton = 5,
};

// The step the day is at, which decides the program buttons and what their
// tips say: why a button is off and what opens it, or what it does.
enum class DayStep {
  kFirstDirection,  // no direction yet: the first is due
  kDirection,       // the last direction has its feedback: a new direction is due
  kFeedback,        // the last direction's feedback is due
  kTodaysFeedback,  // today's direction is made and waits for its feedback
  kDone,            // today's direction and its feedback are done
};

// The tip of a program button of the day (Directions, Action, the
// nutrition button with a program named, Feedback) at a step of the day.
std::string jumpTip(MenuButton button, DayStep step);

struct LastFeedback {
  std::optional<basic::Date> date;
  bool entered = false;  // Npercent is 1
};

// The buttons to change from their design state (0 and 5 on, 1 to 4 off),
// and whether the day is complete ("Both direction and feedback have been
// completed today.").
struct DayButtons {
  std::vector<int> enable;
  std::vector<int> disable;
  bool completedToday = false;
  DayStep step = DayStep::kFeedback;
};

// lastDirection: none when "18" has no rows (a row without a date counts as
// a day that is not today); lastFeedback: none when "19" has no rows.
DayButtons decideDayButtons(bool anyDirection, std::optional<basic::Date> lastDirection,
                            const std::optional<LastFeedback>& lastFeedback, basic::Date today);

DayButtons readDayButtons(db::Database& database, basic::Date today);

}  // namespace zuv::launcher
