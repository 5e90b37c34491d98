// The condition gate: fever bands, the averages over recent days with their
// rounding, symptom points, the sleep rule, the verdict and the exercise cap.
#include "condition_gate.h"
#include "log_recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuv::direction {
namespace {

// Tests the condition gate. It covers feverBandScore, ConditionHistory's rounded running sums and
// integer means, symptomPoints, the sleep rule, the verdict with its exercise cap, and the
// messages shown to the user. judge hands judgeBodyCondition the last row as today together with a
// history walked from today back to the oldest row. It collects the shown messages and, through
// LogRecorder, every log entry even after the text is cleared, so tests can check each
// intermediate score the gate logs.
class RecordedMessages final : public ConditionMessages {
public:
    void show(std::string_view message) override { shown.emplace_back(message); }
    std::vector<std::string> shown;
};

// Sets only temperature and pulse; pulse defaults to 70, and a nullopt temperature leaves the
// field empty.
ConditionRow day(std::optional<double> temp, std::optional<double> pulse = 70)
{
    ConditionRow row;
    row.temp = temp;
    row.pulse = pulse;
    return row;
}

ConditionRow withSymptoms(ConditionRow row, std::initializer_list<int> ticked)
{
    // All eighteen flags are written as 0 first, so the row carries explicit zeros; the listed
    // symptoms, numbered from 1, are then set to 1.
    for (int symptom = 1; symptom <= 18; ++symptom)
        row.symptoms[symptom - 1] = 0;
    for (const int symptom : ticked)
        row.symptoms[symptom - 1] = 1;
    return row;
}

// Rows oldest first, today last, as "3" holds them.
ConditionHistory walkBack(const std::vector<ConditionRow>& rows)
{
    ConditionHistory history;
    // Rows are fed newest first, today included. takeOlderRow returning false ends the walk, so a
    // row it refuses also hides every older row.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (!history.takeOlderRow(*row))
            break;
    return history;
}

// What one gate run produced: the judgement, the user messages in order and the log entries in
// order.
struct GateRun {
    ConditionJudgement judgement;
    std::vector<std::string> messages;
    std::vector<std::string> log;
};

GateRun judge(const std::vector<ConditionRow>& rows)
{
    test::LogRecorder recorder;
    RecordedMessages messages;
    GateRun run;
    // rows.back() is today; the same row is also the first one walked into the history.
    run.judgement = judgeBodyCondition(rows.back(), walkBack(rows), 0, recorder.log, messages);
    run.messages = messages.shown;
    run.log = recorder.entries;
    return run;
}

const std::string kHighTemperature = "Your body temp. is more than 5% higher than your average so far.";
const std::string kHighPulse = "Your pulse is more than 30% higher than your average so far.";
const std::string kReduced =
    "You had better not train today according to your condition. ZUV reduces intensity of training today.";
const std::string kCancelled =
    "You should not train today according to your condition. ZUV does not make direction for training today.";
const std::string kObjection =
    "If you have objection to this judgement, please press [Re-try] on the end screen and then re-enter your "
    "body condition.";

TEST(ConditionGateTest, FeverBandsInCelsiusAndFahrenheit)
{
    const struct {
        double temperature;
        int score;
    } cases[] = {
        {37.19, 0}, {37.2, 10}, {37.6, 10}, {37.61, 20}, {49.9, 20},
        {50, 0},    {98.6, 0},  {98.9, 10}, {99.7, 10},  {99.8, 20},
    };
    // The bands, read from the cases: 37.2 to 37.6 and 98.9 to 99.7 score 10, and above 37.6 to
    // below 50 and from 99.8 score 20. Values from 50 to 98.6 fall between the two scales and
    // score nothing.
    for (const auto& c : cases)
        EXPECT_EQ(feverBandScore(c.temperature, 0), c.score) << c.temperature;
    EXPECT_EQ(feverBandScore(36.5, 3), 3) << "outside the bands the score handed in stays";
    EXPECT_EQ(feverBandScore(37.3, 3), 10) << "the band sets the score, it does not add";
    EXPECT_EQ(feverBandScore(std::nullopt, 3), 3);
}

TEST(ConditionGateTest, RoundsEachRunningSumHalfToEven)
{
    ConditionHistory history;
    const struct {
        double temperature;
        std::int64_t sum;
    } steps[] = {{37.5, 38}, {36.5, 74}, {36.5, 110}, {36.5, 146}, {36.5, 182}};
    // Each addition is rounded to a whole number, half to even: 37.5 gives 38, then 38 + 36.5 =
    // 74.5 gives 74, and so on to 182, whose five-row mean is 36.
    for (const auto& step : steps) {
        ASSERT_TRUE(history.takeOlderRow(day(step.temperature)));
        EXPECT_EQ(history.temperatureSum(), step.sum);
    }
    EXPECT_EQ(history.meanTemperature(), 36);

    // Order matters: 36.5 rounds down to 36, 72.5 down to 72, and 72 + 37.5 = 109.5 up to 110.
    ConditionHistory other;
    const std::int64_t sums[] = {36, 72, 110};
    const double temperatures[] = {36.5, 36.5, 37.5};
    for (int i = 0; i < 3; ++i) {
        other.takeOlderRow(day(temperatures[i]));
        EXPECT_EQ(other.temperatureSum(), sums[i]);
    }
}

TEST(ConditionGateTest, TodayAboveTheFiveDayTemperatureAverageScores20)
{
    // The 37.5 band score of 10 is logged first, then the average rule logs 20. The run ends NG,
    // with the temperature message ahead of the cancel and objection messages.
    const GateRun run = judge({day(36.5), day(36.5), day(36.5), day(36.5), day(37.5)});
    EXPECT_EQ(run.judgement.score, 20);
    EXPECT_EQ(run.judgement.result, "NG");
    EXPECT_EQ(run.messages, (std::vector<std::string>{kHighTemperature, kCancelled, kObjection}));
    EXPECT_EQ(run.log.front(), "Border condition    10: ") << "the band gave 10 first";
    EXPECT_EQ(run.log[1], "Border condition    20: ");
}

TEST(ConditionGateTest, PulseRuleComparesWithThirtyPercentAboveTheAverage)
{
    const struct {
        double todaysPulse;
        int score;
    } cases[] = {{97, 0}, {98, 20}};
    // With four earlier days at pulse 70, today's 97 leaves the pulse rule silent and 98 sets 20;
    // the two values sit on either side of its threshold.
    for (const auto& c : cases) {
        const GateRun run = judge({day(36.5), day(36.5), day(36.5), day(36.5), day(36.5, c.todaysPulse)});
        EXPECT_EQ(run.judgement.score, c.score) << c.todaysPulse;
    }
}

TEST(ConditionGateTest, AveragesNeedFiveRowsTakenWithoutAGap)
{
    const struct {
        std::vector<ConditionRow> rows;
        int taken;
        std::size_t logLines;
        int score;
    } cases[] = {
        {{day(36.5), day(36.5), day(36.5), day(37.5)}, 4, 20, 10},
        {{day(36.5), day(36.5), day(36.5), day(36.5), day(37.5)}, 5, 21, 20},
        {{day(36.5), day(36.5), day(0), day(36.5), day(36.5), day(37.5)}, 3, 20, 10},
        {{day(36.5), day(36.5), day(std::nullopt), day(36.5), day(36.5), day(37.5)}, 3, 20, 10},
    };
    // Four rows, or a walk stopped by a 0 or empty temperature, leave fewer than five rows taken.
    // Then the average rules add no log line and the band's 10 stands, while five unbroken rows
    // add one line and score 20.
    for (const auto& c : cases) {
        EXPECT_EQ(walkBack(c.rows).rowsTaken(), c.taken);
        const GateRun run = judge(c.rows);
        EXPECT_EQ(run.log.size(), c.logLines);
        EXPECT_EQ(run.judgement.score, c.score);
    }
}

TEST(ConditionGateTest, AMildFeverWithAHighPulseScores20Not30)
{
    // The band gives 10 for 37.3 and the pulse rule 20, and the score ends at 20, so the two are
    // not summed.
    const GateRun run = judge({day(36.5), day(36.5), day(36.5), day(36.5), day(37.3, 120)});
    EXPECT_EQ(run.judgement.score, 20);
}

TEST(ConditionGateTest, TodayWithoutTemperatureJudgesWithoutAverages)
{
    // A day's row appended after midnight has no temperature: nothing to
    // average, so the average rules do not apply and nothing divides by zero.
    for (const std::optional<double> temperature : {std::optional<double>(0), std::optional<double>()}) {
        const std::vector<ConditionRow> rows = {day(36.5), day(36.5), day(36.5),
                                                day(36.5), day(36.5), withSymptoms(day(temperature, 0), {1, 7})};
        // Today's empty or zero temperature is refused at the first step, so not even today's row
        // is taken.
        EXPECT_EQ(walkBack(rows).rowsTaken(), 0);
        const GateRun run = judge(rows);
        // Symptoms 1 and 7 give 3 + 3 = 6, a G day, and the 20 log lines hold no average line.
        EXPECT_EQ(run.judgement.score, 6);
        EXPECT_EQ(run.judgement.result, "G");
        EXPECT_EQ(run.log.size(), 20u);
    }
}

TEST(ConditionGateTest, LongHistoriesDoNotOverflowTheSums)
{
    // A thousand days of 98.6 F: every addition rounds up, so the sums grow by
    // 99 a day, far past what sixteen bits hold, and the averages stay right.
    std::vector<ConditionRow> rows(1000, day(98.6, 70));
    const ConditionHistory history = walkBack(rows);
    EXPECT_EQ(history.rowsTaken(), 1000);
    EXPECT_EQ(history.temperatureSum(), 99000);
    EXPECT_EQ(history.meanTemperature(), 99);
    EXPECT_EQ(history.pulseSum(), 70000);
    EXPECT_EQ(history.meanPulse(), 70);
    const GateRun run = judge(rows);
    // Today matches the averages, so no rule fires and the day is VG.
    EXPECT_EQ(run.judgement.score, 0);
    EXPECT_EQ(run.judgement.result, "VG");
}

TEST(ConditionGateTest, SymptomPointsDecideTheVerdict)
{
    const struct {
        std::initializer_list<int> ticked;
        int score;
        const char* result;
        std::optional<int> cap;
    } cases[] = {
        {{}, 0, "VG", 7},
        {{6}, 0, "VG", 7},
        {{1, 7}, 6, "G", 4},
        {{1, 7, 9, 10}, 8, "G", 4},
        {{12, 18}, 12, "G", 4},
        {{12, 18, 13}, 13, "NG", std::nullopt},
        {{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 48, "NG", std::nullopt},
    };
    // The score is the sum of symptomPoints. 0 is VG with a cap of 7; 6, 8 and 12 are G with a cap
    // of 4; 13 and 48 are NG with no cap. Symptom 6 is worth 0, so ticking it alone still gives
    // VG.
    for (const auto& c : cases) {
        const GateRun run = judge({withSymptoms(day(36.5), c.ticked)});
        EXPECT_EQ(run.judgement.score, c.score);
        EXPECT_EQ(run.judgement.result, c.result);
        EXPECT_EQ(run.judgement.exerciseCap, c.cap);
    }
    const int points[] = {3, 3, 3, 3, 2, 0, 3, 3, 1, 1, 5, 8, 1, 2, 2, 2, 2, 4};
    for (int symptom = 1; symptom <= 18; ++symptom)
        EXPECT_EQ(symptomPoints(symptom), points[symptom - 1]) << symptom;
}

TEST(ConditionGateTest, LogsTheScoreAfterEverySymptomAndEndsWithTheCheckLine)
{
    // Symptom 1 lifts the score to 3 and symptom 18 adds 4 for 7; the sleep rule leaves it there,
    // and the CHECK line closes the run.
    const GateRun run = judge({withSymptoms(day(36.5), {1, 18})});
    ASSERT_EQ(run.log.size(), 20u);
    EXPECT_EQ(run.log[0], "Border condition    0: ");
    EXPECT_EQ(run.log[1], "Border condition    3: ") << "after s1";
    EXPECT_EQ(run.log[16], "Border condition    3: ") << "after s17";
    EXPECT_EQ(run.log[17], "Border condition    7: ") << "after s18";
    EXPECT_EQ(run.log[18], "Border condition    7: ") << "after the sleep rule";
    EXPECT_EQ(run.log[19], "Border CHECK  No Consideration: ");
}

TEST(ConditionGateTest, ReducedAndCancelledDaysTellTheUser)
{
    // A G day shows the reduced-training message and an NG day the cancel message, each followed
    // by the objection note; a plain VG day shows nothing.
    EXPECT_EQ(judge({withSymptoms(day(36.5), {12, 18})}).messages, (std::vector<std::string>{kReduced, kObjection}));
    EXPECT_EQ(judge({withSymptoms(day(36.5), {12, 18, 9})}).messages,
              (std::vector<std::string>{kCancelled, kObjection}));
    EXPECT_TRUE(judge({day(36.5)}).messages.empty());
}

TEST(ConditionGateTest, ShortSleepAddsTwoPoints)
{
    const struct {
        std::optional<double> time;
        std::optional<double> degree;
        int score;
    } cases[] = {
        {2, 2, 2}, {3, 2, 0}, {0, 0, 2}, {std::nullopt, 1, 0}, {1, std::nullopt, 0},
    };
    // Sleep times of 2 and 0 add 2 points and 3 adds none, at the degrees tried; if either the
    // time or the degree is empty, nothing is added.
    for (const auto& c : cases) {
        ConditionRow today = day(36.5);
        today.sleepTime = c.time;
        today.sleepDegree = c.degree;
        EXPECT_EQ(judge({today}).judgement.score, c.score);
    }
}

} // namespace
} // namespace zuv::direction
