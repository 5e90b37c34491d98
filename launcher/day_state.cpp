// The day state of the menu.
#include "launcher/day_state.h"

#include "platform/db/checked_field.h"

namespace zuv::launcher {

namespace {
std::optional<basic::Date> dateOf(const db::Recordset& rows) {
  return db::checkedField(rows, "Date", "The last row").optionalDate();
}
}  // namespace

DayButtons decideDayButtons(bool anyDirection, std::optional<basic::Date> lastDirection,
                            const std::optional<LastFeedback>& lastFeedback, basic::Date today) {
  const DayButtons feedbackDue{{kTrainingButton, kNutritionButton, kFeedbackButton}, {}, false};
  if (!anyDirection) return {{kDirectionsButton}, {kReOutputButton, kStatisticsButton}, false};
  if (!lastFeedback) return feedbackDue;
  const bool sameDay = lastDirection.has_value() && lastFeedback->date == lastDirection;
  if (lastDirection != today) {
    return sameDay ? DayButtons{{kDirectionsButton}, {}, false} : feedbackDue;
  }
  if (lastFeedback->entered && sameDay) {
    // Only "Re-Output" and "Statistics" stay available.
    return {{}, {}, true};
  }
  return feedbackDue;
}

DayButtons readDayButtons(db::Database& database, basic::Date today) {
  db::Recordset directions = database.openRecordset("18");
  db::Recordset feedback = database.openRecordset("19");
  const bool anyDirection = directions.recordCount() > 0;
  std::optional<basic::Date> lastDirection;
  if (anyDirection) {
    directions.moveLast();
    lastDirection = dateOf(directions);
  }
  std::optional<LastFeedback> lastFeedback;
  if (feedback.recordCount() > 0) {
    feedback.moveLast();
    const basic::Variant done = feedback.field("Npercent");
    lastFeedback = LastFeedback{dateOf(feedback), done.isNumeric() && done.toDouble() == 1};
  }
  return decideDayButtons(anyDirection, lastDirection, lastFeedback, today);
}

}  // namespace zuv::launcher
