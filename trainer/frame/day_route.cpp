// The day's route decision.
#include "trainer/frame/day_route.h"

#include "platform/db/database.h"
#include "trainer/frame/direction_tables.h"
#include "trainer/frame/settings_rows.h"

namespace zuv::trainer {

// Reads the facts in a fixed order: "16" first, then the setup and "NoTrain" flags, which are read
// even when "16" is empty. An empty "16" returns at once, so the direction date stays empty and
// the feedback date stays day 0.
RouteFacts ReadRouteFacts(db::Database& working)
{
    RouteFacts facts;
    db::Recordset directionLog = working.openRecordset("16");
    facts.directionLogEmpty = directionLog.recordCount() == 0;
    facts.setupFinished = IsSetupFinished(working);
    facts.lastDayWithoutTraining = IsNoTrainingDay(working);
    if (facts.directionLogEmpty)
        return facts; // the rest decides nothing without a direction

    db::Recordset nutrition = working.openRecordset("18");
    facts.lastNutritionDirection = LastRowDate(nutrition);

    db::Recordset feedback = working.openRecordset("19");
    if (feedback.recordCount() > 0) {
        feedback.moveLast();
        const basic::Variant date = feedback.field("Date");
        // A null or empty Date on the last "19" row leaves the feedback at day 0. Day 0 differs
        // from any direction date, so DecideRoute then routes to the feedback.
        if (!date.isNullOrEmpty())
            facts.lastNutritionFeedback = date.toDate();
        const basic::Variant done = feedback.field("Npercent");
        // Only a numeric value of exactly 1 counts as complete. A value of 0.5, text or null
        // leaves the feedback pending.
        facts.feedbackComplete = done.isNumeric() && done.toDouble() == 1;
    }
    return facts;
}

// The checks run in this order: empty log, missing nutrition direction, today already complete,
// feedback pending, and finally a new direction. For example, if d18 and d19 are both yesterday
// and the feedback is complete, none of the earlier checks match and a new direction starts.
RouteDecision DecideRoute(const RouteFacts& facts, basic::Date today, int16_t floorlyMode)
{
    const RouteDecision newDirection{DayRoute::NewDirection, "Direction-generating process starts.",
                                     std::string(kFirstIntakeScreen), true};
    if (facts.directionLogEmpty) {
        if (facts.setupFinished)
            return newDirection;
        return {DayRoute::FirstRunSetup,
                "You need to adjust setting for this program.\r\nPlease answer the questions from next screens.",
                std::string(kFirstSetupScreen), false};
    }
    // Without a nutrition direction there is no direction to give feedback
    // on: the day starts a new one.
    if (!facts.lastNutritionDirection)
        return newDirection;

    const basic::Date d18 = *facts.lastNutritionDirection;
    const basic::Date d19 = facts.lastNutritionFeedback;
    // All three conditions must hold. If d18 is today but Npercent is 0.5, the day is not
    // complete: it falls into the next branch with the "today" message.
    if (today == d18 && d18 == d19 && facts.feedbackComplete) {
        return {DayRoute::AlreadyCompleted,
                "The direction and feedback process has been completed already for today.",
                {},
                false};
    }
    // Example: d18 is three days ago, d19 is four days ago, so the dates differ. The route is then
    // pending, with the "previous activity record" message.
    if (d18 != d19 || !facts.feedbackComplete) {
        RouteDecision pending{DayRoute::FeedbackPending,
                              today == d18 ? "Please enter your actual activity record today."
                                           : "Before starting generating today's direction, please enter "
                                             "your previous activity record.",
                              {},
                              false};
        // If the last day had no training, the training feedback is skipped and only the nutrition
        // feedback is asked for. Otherwise any nonzero floorlyMode picks the floorly screen.
        if (facts.lastDayWithoutTraining)
            pending.nextScreen = kNutritionFeedbackScreen;
        else
            pending.nextScreen = floorlyMode != 0 ? kFloorlyFeedbackScreen : kGymFeedbackScreen;
        return pending;
    }
    return newDirection;
}

// Only dates strictly later than today count; a date equal to today is not ahead. A "19" with no
// rows leaves the feedback at day 0, which never lies ahead.
std::string ClockBehindTheLogsQuestion(const RouteFacts& facts, basic::Date today)
{
    if (facts.directionLogEmpty)
        return {};
    std::string ahead;
    if (facts.lastNutritionDirection && *facts.lastNutritionDirection > today)
        ahead = "the last nutrition direction is dated " + basic::ShortDateText(*facts.lastNutritionDirection);
    // If both dates lie ahead, they are joined into one clause. If only the feedback lies ahead,
    // the clause names the feedback alone.
    if (facts.lastNutritionFeedback > today)
        ahead += (ahead.empty() ? "the last nutrition feedback is dated " : " and the last nutrition feedback ") +
                 basic::ShortDateText(facts.lastNutritionFeedback);
    if (ahead.empty())
        return {};
    return "The computer's date is " + basic::ShortDateText(today) + ", but " + ahead +
           ". The computer's clock may be wrong now, or it was wrong on that day.\n\nPlease check the "
           "computer's date before you go on: today's records are stored under it.\n\nGo on with today's "
           "session all the same? Yes takes the day's route as on any other day. No ends ZUV and changes "
           "nothing.";
}

RouteDecision DecideDayRoute(db::Database& working, basic::Date today, int16_t gFloorlyMode)
{
    return DecideRoute(ReadRouteFacts(working), today, gFloorlyMode);
}

} // namespace zuv::trainer
