// The condition gate's score, verdict and exercise cap.
#include "condition_gate.h"

#include <cmath>

namespace zuv::direction {

namespace {

constexpr std::string_view kScoreItem = "Border condition ";
constexpr std::string_view kCheckItem = "Border CHECK";
constexpr std::string_view kCheckValue = "No Consideration";

constexpr std::string_view kHighTemperatureMessage = "Your body temp. is more than 5% higher than your average so far.";
constexpr std::string_view kHighPulseMessage = "Your pulse is more than 30% higher than your average so far.";
constexpr std::string_view kNoTrainingMessage =
    "You should not train today according to your condition. ZUV does not make direction for training today.";
constexpr std::string_view kReducedTrainingMessage =
    "You had better not train today according to your condition. ZUV reduces intensity of training today.";
constexpr std::string_view kObjectionMessage =
    "If you have objection to this judgement, please press [Re-try] on the end screen and then re-enter your "
    "body condition.";

// Rows needed before today is compared with the averages.
constexpr int kRowsForAverages = 5;
// A temperature in the mild band sets the score to 10. Above the band, or when an average rule
// fires, the score is set to 20.
constexpr std::int16_t kMildFever = 10;
constexpr std::int16_t kHighScore = 20;
constexpr double kFahrenheitFrom = 50;
// Today's pulse counts as high from 1.3 times the average pulse.
constexpr double kPulseFactor = 1.3;
// Compared with sleep time multiplied by sleep degree; a product below 6 adds 2 points.
constexpr double kShortSleep = 6;
constexpr std::int16_t kShortSleepPoints = 2;

// Indexed by symptom number minus one.
constexpr int kSymptomPoints[18] = {3, 3, 3, 3, 2, 0, 3, 3, 1, 1, 5, 8, 1, 2, 2, 2, 2, 4};
constexpr int kUncountedSymptom = 6;

// Nearest whole number, an exact half to the even neighbour.
std::int64_t roundHalfEven(double value)
{
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 because its
    // floor, -3, is odd.
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2) != 0))
        return static_cast<std::int64_t>(down) + 1;
    return static_cast<std::int64_t>(down);
}

std::int64_t floorDivide(std::int64_t sum, int count)
{
    // Integer division truncates toward zero, so a remainder with mixed signs steps the quotient
    // down. For example, -7 over 2 truncates to -3 and ends as -4, while 7 over 2 stays 3.
    std::int64_t quotient = sum / count;
    if ((sum % count != 0) && ((sum < 0) != (count < 0)))
        --quotient;
    return quotient;
}

} // namespace

bool ConditionHistory::takeOlderRow(const ConditionRow& row)
{
    // A zero temperature counts as none and ends the walk, just like a missing one.
    if (!row.temp || *row.temp == 0)
        return false;
    // A row with a temperature but no pulse adds nothing to the pulse sum.
    m_pulseSum = roundHalfEven(static_cast<double>(m_pulseSum) + row.pulse.value_or(0));
    // Both sums are rounded after every row, so adding 36.6 to 0 stores 37.
    m_temperatureSum = roundHalfEven(static_cast<double>(m_temperatureSum) + *row.temp);
    ++m_rows;
    return true;
}

std::int64_t ConditionHistory::meanPulse() const
{
    return floorDivide(m_pulseSum, m_rows);
}

std::int64_t ConditionHistory::meanTemperature() const
{
    return floorDivide(m_temperatureSum, m_rows);
}

int symptomPoints(int symptomNumber)
{
    if (symptomNumber < 1 || symptomNumber > 18)
        return 0;
    return kSymptomPoints[symptomNumber - 1];
}

std::int16_t feverBandScore(std::optional<double> temperature, std::int16_t score)
{
    if (!temperature)
        return score;
    const double t = *temperature;
    // The unit follows from the value: 37.4 falls in the Celsius band 37.2 to 37.6, and 99.0 in
    // the Fahrenheit band 98.9 to 99.7.
    const bool fahrenheit = t >= kFahrenheitFrom;
    const double mildFrom = fahrenheit ? 98.9 : 37.2;
    const double mildTo = fahrenheit ? 99.7 : 37.6;
    if (t >= mildFrom && t <= mildTo)
        return kMildFever;
    if (t > mildTo)
        return kHighScore;
    return score;
}

ConditionJudgement judgeBodyCondition(const ConditionRow& today, const ConditionHistory& history, std::int16_t score,
                                      AnalysisLog& log, ConditionMessages& messages)
{
    // The fever band replaces the starting score rather than adding to it.
    score = feverBandScore(today.temp, score);
    log.log(kScoreItem, static_cast<double>(score));

    if (history.rowsTaken() >= kRowsForAverages) {
        // The mean is a whole number, so with a mean of 36, any temperature of 37.0 or more sets
        // the score to 20. Both rules may fire, each showing its own message.
        if (today.temp && *today.temp >= static_cast<double>(history.meanTemperature()) + 1) {
            messages.show(kHighTemperatureMessage);
            score = kHighScore;
        }
        if (today.pulse && *today.pulse >= kPulseFactor * static_cast<double>(history.meanPulse())) {
            messages.show(kHighPulseMessage);
            score = kHighScore;
        }
        log.log(kScoreItem, static_cast<double>(score));
    }

    // Symptom 6 is skipped before its log line, so this loop writes 17 lines.
    for (int symptom = 1; symptom <= 18; ++symptom) {
        if (symptom == kUncountedSymptom)
            continue;
        // Only a value of exactly 1 counts as ticked; nothing, or any other value, adds no points.
        if (today.symptoms[symptom - 1] == 1.0)
            score = static_cast<std::int16_t>(score + symptomPoints(symptom));
        log.log(kScoreItem, static_cast<double>(score));
    }

    // Both values are needed: 7 hours at degree 0.8 gives 5.6 and adds 2 points.
    if (today.sleepTime && today.sleepDegree && *today.sleepTime * *today.sleepDegree < kShortSleep)
        score = static_cast<std::int16_t>(score + kShortSleepPoints);
    log.log(kScoreItem, static_cast<double>(score));

    ConditionJudgement judgement;
    judgement.score = score;
    // Scores from 6 to 12 reduce training, and scores below 6 allow full training. For example, a
    // mild fever of 10 plus symptom 11's 5 points gives 15, which means no training.
    if (score > kHighestTrainingScore) {
        judgement.result = kNoTrainingVerdict;
        messages.show(kNoTrainingMessage);
        messages.show(kObjectionMessage);
    } else if (score >= 6) {
        judgement.result = kReducedTrainingVerdict;
        judgement.exerciseCap = kReducedExerciseCap;
        messages.show(kReducedTrainingMessage);
        messages.show(kObjectionMessage);
    } else {
        judgement.result = kFullTrainingVerdict;
        judgement.exerciseCap = kFullExerciseCap;
    }
    // The check line is logged whatever the verdict.
    log.log(kCheckItem, std::string(kCheckValue));
    return judgement;
}

} // namespace zuv::direction
