// The day state of the menu.
#include "launcher/day_state.h"

#include "platform/db/checked_field.h"

namespace zuv::launcher {

// Starts from the buttons' design state (0 and 5 on, 1 to 4 off) and returns only the changes,
// plus the step that the tips read. The checks run in order: no direction at all, no feedback yet,
// a last direction from an earlier day, and then today's direction.
DayButtons decideDayButtons(bool anyDirection, std::optional<basic::Date> lastDirection,
                            const std::optional<LastFeedback>& lastFeedback, basic::Date today) {
  // With no direction there is nothing to re-print or chart yet, so even Re-Output and Statistics
  // are turned off and only Directions is on.
  if (!anyDirection)
    return {{kDirectionsButton}, {kReOutputButton, kStatisticsButton}, false, DayStep::kFirstDirection};
  // A missing date never equals today, so a dated-less last direction counts as an earlier day.
  const bool directedToday = lastDirection == today;
  const DayButtons feedbackDue{{kTrainingButton, kNutritionButton, kFeedbackButton},
                               {},
                               false,
                               directedToday ? DayStep::kTodaysFeedback : DayStep::kFeedback};
  // No feedback row at all: the last direction's feedback is due, whatever that direction's date.
  if (!lastFeedback) return feedbackDue;
  // A feedback without a date, or a direction without one, is never the same day.
  const bool sameDay = lastDirection.has_value() && lastFeedback->date == lastDirection;
  // Example: direction and feedback both dated yesterday give Directions on at kDirection; a
  // feedback dated two days ago gives the feedback buttons at kFeedback.
  if (!directedToday) return sameDay ? DayButtons{{kDirectionsButton}, {}, false, DayStep::kDirection} : feedbackDue;
  // Today's feedback row without Npercent 1 still leaves the feedback due, at kTodaysFeedback.
  if (lastFeedback->entered && sameDay) {
    // Only "Re-Output" and "Statistics" stay available.
    return {{}, {}, true, DayStep::kDone};
  }
  // Reached when today's direction has a feedback row dated another day, or one not yet entered.
  return feedbackDue;
}

namespace {
// What the buttons that follow a direction (Action, the nutrition button,
// Feedback) say while no direction waits for its feedback.
std::string noDirectionToFollow(const std::string& name, DayStep step) {
  // Only reached for steps without a direction to follow; the two feedback steps give an empty
  // text.
  switch (step) {
    case DayStep::kFirstDirection:
      return name + ": there is no direction yet; make the first under Directions";
    case DayStep::kDirection:
      return name + ": the last direction's feedback is entered; make today's direction under Directions first";
    case DayStep::kDone:
      return name + ": today's direction and its feedback are done; " + name + " opens again with tomorrow's direction";
    case DayStep::kFeedback:
    case DayStep::kTodaysFeedback:
      break;
  }
  return {};
}

bool followsADirection(DayStep step) { return step == DayStep::kFeedback || step == DayStep::kTodaysFeedback; }
}  // namespace

// Re-Output and Statistics have no tip of the day and get an empty string.
std::string jumpTip(MenuButton button, DayStep step) {
  switch (button) {
    case kDirectionsButton:
      switch (step) {
        case DayStep::kFirstDirection:
        case DayStep::kDirection:
          return "Directions: make today's direction for training and nutrition";
        case DayStep::kFeedback:
          return "Directions: the last direction's feedback comes first; enter it under Feedback";
        case DayStep::kTodaysFeedback:
          return "Directions: today's direction is already made; enter its feedback under Feedback. "
                 "Directions opens again tomorrow";
        case DayStep::kDone:
          return "Directions: today's direction and its feedback are done; Directions opens again tomorrow";
      }
      break;
    case kTrainingButton:
      return followsADirection(step) ? "Action: train by the last direction on the screen"
                                     : noDirectionToFollow("Action", step);
    case kNutritionButton:
      return followsADirection(step) ? "Nutrition: start your nutrition program"
                                     : noDirectionToFollow("Nutrition", step);
    case kFeedbackButton:
      return followsADirection(step) ? "Feedback: enter what you did and ate by the last direction"
                                     : noDirectionToFollow("Feedback", step);
    case kReOutputButton:
    case kStatisticsButton:
      break;
  }
  return {};
}

DayButtons readDayButtons(db::Database& database, basic::Date today) {
  // The last record of each recordset is taken as the latest direction and feedback.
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
    // A feedback counts as entered only when Npercent is numeric and exactly 1; a null or text
    // value counts as not entered.
    lastFeedback = LastFeedback{feedback.field("Date").optionalDate(), done.isNumeric() && done.toDouble() == 1};
  }
  return decideDayButtons(anyDirection, lastDirection, lastFeedback, today);
}

}  // namespace zuv::launcher
