// The day state of the menu.
#include "launcher/day_state.h"

#include "platform/db/checked_field.h"

namespace zuv::launcher {

DayButtons decideDayButtons(bool anyDirection, std::optional<basic::Date> lastDirection,
                            const std::optional<LastFeedback>& lastFeedback, basic::Date today) {
  if (!anyDirection) return {{kDirectionsButton}, {kReOutputButton, kStatisticsButton}, false, DirectionsWait::kNone};
  const bool directedToday = lastDirection == today;
  const DayButtons feedbackDue{{kTrainingButton, kNutritionButton, kFeedbackButton},
                               {},
                               false,
                               directedToday ? DirectionsWait::kTodaysFeedback : DirectionsWait::kFeedback};
  if (!lastFeedback) return feedbackDue;
  const bool sameDay = lastDirection.has_value() && lastFeedback->date == lastDirection;
  if (!directedToday) return sameDay ? DayButtons{{kDirectionsButton}, {}, false, DirectionsWait::kNone} : feedbackDue;
  if (lastFeedback->entered && sameDay) {
    // Only "Re-Output" and "Statistics" stay available.
    return {{}, {}, true, DirectionsWait::kTomorrow};
  }
  return feedbackDue;
}

std::string directionsTip(DirectionsWait wait) {
  switch (wait) {
    case DirectionsWait::kNone:
      return "Directions: make today's direction for training and nutrition";
    case DirectionsWait::kFeedback:
      return "Directions: the last direction's feedback comes first; enter it under Feedback";
    case DirectionsWait::kTodaysFeedback:
      return "Directions: today's direction is already made; enter its feedback under Feedback. "
             "Directions opens again tomorrow";
    case DirectionsWait::kTomorrow:
      return "Directions: today's direction and its feedback are done; Directions opens again tomorrow";
  }
  return {};
}

DayButtons readDayButtons(db::Database& database, basic::Date today) {
  db::Recordset directions = database.openRecordset("18");
  db::Recordset feedback = database.openRecordset("19");
  const bool anyDirection = directions.recordCount() > 0;
  std::optional<basic::Date> lastDirection;
  if (anyDirection) {
    directions.moveLast();
    lastDirection = db::requiredDate(directions, "Date");
  }
  std::optional<LastFeedback> lastFeedback;
  if (feedback.recordCount() > 0) {
    feedback.moveLast();
    const basic::Variant done = feedback.field("Npercent");
    lastFeedback = LastFeedback{feedback.field("Date").optionalDate(), done.isNumeric() && done.toDouble() == 1};
  }
  return decideDayButtons(anyDirection, lastDirection, lastFeedback, today);
}

}  // namespace zuv::launcher
