// Route decisions the start screen's tests cannot reach through a shipped
// database: logs that the programs never leave behind.
#include "trainer/frame/day_route.h"

#include <gtest/gtest.h>

using namespace zuv;
using namespace zuv::trainer;

namespace {

const basic::Date kToday = basic::DateSerial(2026, 3, 10);

TEST(RouteDecision, DirectionWithoutNutritionRowStartsANewDirection)
{
    RouteFacts facts;
    facts.directionLogEmpty = false;
    facts.setupFinished = true;
    const RouteDecision d = DecideRoute(facts, kToday, 0);
    EXPECT_EQ(d.route, DayRoute::NewDirection);
    EXPECT_EQ(d.nextScreen, "GetMedicalData");
    EXPECT_TRUE(d.showIntakePanel);
}

TEST(RouteDecision, EmptyFeedbackLogCountsAsDayZero)
{
    RouteFacts facts;
    facts.directionLogEmpty = false;
    facts.lastNutritionDirection = basic::Date{0};
    facts.feedbackComplete = true; // only a complete feedback of day 0 would match
    EXPECT_EQ(DecideRoute(facts, kToday, 0).route, DayRoute::NewDirection);
    facts.feedbackComplete = false;
    EXPECT_EQ(DecideRoute(facts, kToday, 0).route, DayRoute::FeedbackPending);
}

} // namespace
