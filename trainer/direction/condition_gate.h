// The condition gate: judges the day's body condition from the daily
// condition table "3" and turns it into a score, the verdict "NG" (no
// training), "G" (reduced training) or "VG" (full training) and the day's
// exercise cap.
//
// The score starts from fever bands on today's temperature, is raised to 20
// when today's temperature or pulse stands well above the user's own average
// over the unbroken run of recent days with a temperature, and then grows by
// the points of the ticked symptoms and a short-sleep rule.
#pragma once

#include "analysis_log.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::direction {

// The fields of one row of "3" that the gate reads; any may be without a value.
struct ConditionRow {
    std::optional<double> temp;
    std::optional<double> pulse;
    std::array<std::optional<double>, 18> symptoms{}; // s1..s18
    std::optional<double> sleepTime;
    std::optional<double> sleepDegree;
};

// Sums over the recent days with a temperature, walked back from today.
// After each addition a sum is rounded to the nearest whole number, an exact
// half to the even neighbour; the sums are wide enough for any history.
class ConditionHistory {
public:
    // Offer the next older row, starting with today's. Returns false, taking
    // nothing, once a row without a temperature ends the walk.
    bool takeOlderRow(const ConditionRow& row);

    int rowsTaken() const { return m_rows; }
    std::int64_t pulseSum() const { return m_pulseSum; }
    std::int64_t temperatureSum() const { return m_temperatureSum; }

    // Whole-number averages; only defined once a row was taken.
    std::int64_t meanPulse() const;
    std::int64_t meanTemperature() const;

private:
    int m_rows = 0;
    std::int64_t m_pulseSum = 0;
    std::int64_t m_temperatureSum = 0;
};

// Where the gate's messages go (message boxes with an OK button on screen).
class ConditionMessages {
public:
    virtual ~ConditionMessages() = default;
    virtual void show(std::string_view message) = 0;
};

inline constexpr std::string_view kNoTrainingVerdict = "NG";
inline constexpr std::string_view kReducedTrainingVerdict = "G";
inline constexpr std::string_view kFullTrainingVerdict = "VG";

// Exercise slots of a reduced and of a full training day.
inline constexpr int kReducedExerciseCap = 4;
inline constexpr int kFullExerciseCap = 7;

// Scores above this one mean no training today.
inline constexpr std::int16_t kHighestTrainingScore = 12;

struct ConditionJudgement {
    std::int16_t score = 0;
    std::string result;             // "NG", "G" or "VG", for `MedicalResult`
    std::optional<int> exerciseCap; // nothing on an "NG" day: the run's cap stays
};

// The points a ticked symptom s1..s18 adds (s6 counts nothing).
int symptomPoints(int symptomNumber);

// The score the fever bands give today's temperature, or the score handed in
// when the temperature lies outside them. 50 and above is read as Fahrenheit.
std::int16_t feverBandScore(std::optional<double> temperature, std::int16_t score);

// Judges today's row with the history walked back from it (today included).
// `score` is the run's starting score. Writes the gate's 20 or 21 log lines
// and shows its messages. The average rules need five rows; with fewer, or
// none (a day's row without a temperature), they simply do not apply.
ConditionJudgement judgeBodyCondition(const ConditionRow& today, const ConditionHistory& history, std::int16_t score,
                                      AnalysisLog& log, ConditionMessages& messages);

} // namespace zuv::direction
