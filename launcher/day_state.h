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

// Why "Directions" is off, which its tip tells the user.
enum class DirectionsWait {
  kNone,            // on: a new direction is due
  kFeedback,        // the last direction's feedback comes first
  kTodaysFeedback,  // today's direction is made and waits for its feedback
  kTomorrow,        // today's direction and its feedback are done
};

// The tip of "Directions" in each state of the day.
std::string directionsTip(DirectionsWait wait);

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
  DirectionsWait directionsWait = DirectionsWait::kFeedback;
};

// lastDirection: none when "18" has no rows (a row without a date counts as
// a day that is not today); lastFeedback: none when "19" has no rows.
DayButtons decideDayButtons(bool anyDirection, std::optional<basic::Date> lastDirection,
                            const std::optional<LastFeedback>& lastFeedback, basic::Date today);

DayButtons readDayButtons(db::Database& database, basic::Date today);

}  // namespace zuv::launcher
