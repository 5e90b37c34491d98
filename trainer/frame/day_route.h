// The day's route: what the main program does with the day after START.
// It is read from the last rows of the direction and feedback logs of the
// working copy: the first-run setup, the end because today is complete
// already, the feedback on the last direction, or a new direction. The
// training-only run is chosen earlier, by the launcher's route word.
#pragma once

#include "platform/basic/dates.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::db {
class Database;
}

namespace zuv::trainer {

enum class DayRoute { TrainingRun, FirstRunSetup, AlreadyCompleted, FeedbackPending, NewDirection };

// What the route depends on, as read from the working copy.
struct RouteFacts {
    bool directionLogEmpty = true;                     // "16" has no row
    bool setupFinished = false;                        // "sokutei".Thigh, first row
    std::optional<basic::Date> lastNutritionDirection; // last "18".Date
    basic::Date lastNutritionFeedback{};               // last "19".Date; day 0 when "19" is empty
    bool feedbackComplete = false;                     // last "19".Npercent = 1
    bool lastDayWithoutTraining = false;               // last "11".Tname = "NoTrain"
};

struct RouteDecision {
    DayRoute route = DayRoute::NewDirection;
    std::string message;          // the OK box shown before the route is taken
    std::string nextScreen;       // the screen to load; empty when the program ends
    bool showIntakePanel = false; // the main window's intake panel goes up first
};

// Screen names the route asks for.
inline constexpr std::string_view kTrainingRunScreen = "frmRStretch";
inline constexpr std::string_view kFirstSetupScreen = "RegistName";
inline constexpr std::string_view kGymFeedbackScreen = "frmPrint2";
inline constexpr std::string_view kFloorlyFeedbackScreen = "frmPrint2Floorly";
inline constexpr std::string_view kNutritionFeedbackScreen = "frmPrint4";
inline constexpr std::string_view kFirstIntakeScreen = "GetMedicalData";

RouteFacts ReadRouteFacts(db::Database& working);

// The route for the facts on the given day with the run's training place.
RouteDecision DecideRoute(const RouteFacts& facts, basic::Date today, int16_t floorlyMode);

// When the computer's date lies before the last nutrition direction's or
// the last nutrition feedback's date, the question START asks before it
// writes anything: the dates, that the clock may be wrong, and what each
// answer does (Yes goes on with the day's route). Empty when no stored date
// lies ahead of today.
std::string ClockBehindTheLogsQuestion(const RouteFacts& facts, basic::Date today);

// Reads the working copy and decides.
RouteDecision DecideDayRoute(db::Database& working, basic::Date today, int16_t gFloorlyMode);

} // namespace zuv::trainer
