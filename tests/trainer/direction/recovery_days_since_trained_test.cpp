// Days since each muscle group was last trained, over the seed row and
// booked days with tallies of 1, 2 and 5.
#include "log_recorder.h"
#include "recovery_days_since_trained.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuv::direction {
namespace {

constexpr DaySerial kSeedDate = 25339; // 1969-05-16
constexpr DaySerial kToday = 46000;

// Every tally is -1, the value the seed row holds. The seed row always goes first in the row
// vectors as the oldest row.
HitTallyRow seedRow()
{
    HitTallyRow row{kSeedDate, {}};
    row.tally.fill(-1.0);
    return row;
}

// Every group starts at 0, so any group not named counts as untrained on that day.
HitTallyRow bookedDay(DaySerial date, std::initializer_list<std::pair<MuscleGroup, double>> tallies)
{
    HitTallyRow row{date, {}};
    row.tally.fill(0.0);
    for (const auto& [group, tally] : tallies)
        row.tally[groupIndex(group)] = tally;
    return row;
}

TEST(DaysSinceTrainedTest, OnlyTheSeedRowMeansNeverTrained)
{
    const std::vector<HitTallyRow> rows = {seedRow()};
    const auto days = daysSinceTrained(rows, kToday);
    for (const std::int32_t d : days)
        EXPECT_EQ(d, kNeverTrained);
}

// Rows are oldest first and are walked from the newest. For example, Biceps passes tallies of 1 at
// -1 and -4 and stops at 5 at -10, giving 10. Pecs only ever reaches 1 and so walks into the seed.
TEST(DaysSinceTrainedTest, CountsFromTheNewestDayWithATallyOfTwoOrMore)
{
    using G = MuscleGroup;
    const std::vector<HitTallyRow> rows = {
        seedRow(),
        bookedDay(kToday - 30, {{G::Quads, 5}}),
        bookedDay(kToday - 10, {{G::Biceps, 5}, {G::Pecs, 1}, {G::Calf, 2}}),
        bookedDay(kToday - 4, {{G::Biceps, 1}, {G::Pecs, 1}, {G::Glut, 4}}),
        bookedDay(kToday - 1, {{G::Biceps, 1}, {G::Pecs, 1}, {G::Traps, 5}}),
    };
    const struct {
        MuscleGroup group;
        std::int32_t days;
    } cases[] = {
        {G::Biceps, 10},          // walked past two newer rows of 1
        {G::Pecs, kNeverTrained}, // only ever 1
        {G::Calf, 10},            // exactly 2 counts
        {G::Glut, 4},
        {G::Traps, 1}, // trained yesterday
        {G::Quads, 30},
        {G::Neck, kNeverTrained},
    };
    const auto days = daysSinceTrained(rows, kToday);
    for (const auto& c : cases)
        EXPECT_EQ(days[groupIndex(c.group)], c.days) << fieldWord(c.group);
}

// The newest row's Abs tally has no value, so the walk stops there and never reaches the 5 at -9.
TEST(DaysSinceTrainedTest, ATallyWithoutValueEndsTheWalk)
{
    HitTallyRow gap = bookedDay(kToday - 2, {});
    gap.tally[groupIndex(MuscleGroup::Abs)].reset();
    const std::vector<HitTallyRow> rows = {seedRow(), bookedDay(kToday - 9, {{MuscleGroup::Abs, 5}}), gap};
    const auto days = daysSinceTrained(rows, kToday);
    EXPECT_EQ(days[groupIndex(MuscleGroup::Abs)], kNeverTrained);
}

// With no seed row and only a tally of 1, the walk runs past the first row, which also gives
// kNeverTrained.
TEST(DaysSinceTrainedTest, AWalkPastTheFirstRowWithoutSeedCountsAsNeverTrained)
{
    const std::vector<HitTallyRow> rows = {bookedDay(kToday - 3, {{MuscleGroup::Lat, 1}})};
    EXPECT_EQ(daysSinceTrained(rows, kToday)[groupIndex(MuscleGroup::Lat)], kNeverTrained);
}

// Rows are fed newest first, and takeOlderRow returns whether any group is still undecided.
TEST(DaysSinceTrainedTest, StopsAskingForRowsOnceEveryGroupIsDecided)
{
    DaysSinceTrainedWalk walk(kToday);
    HitTallyRow allTrained = bookedDay(kToday - 2, {});
    // All groups but Adds are decided at 2 days by this row. Adds' tally of 1 keeps the walk open
    // until the row at -5 brings 2.
    allTrained.tally.fill(4.0);
    allTrained.tally[groupIndex(MuscleGroup::Adds)] = 1;
    EXPECT_TRUE(walk.takeOlderRow(allTrained)) << "the adductors are still open";
    EXPECT_FALSE(walk.takeOlderRow(bookedDay(kToday - 5, {{MuscleGroup::Adds, 2}})));
    EXPECT_EQ(walk.days()[groupIndex(MuscleGroup::Adds)], 5);
    EXPECT_EQ(walk.days()[groupIndex(MuscleGroup::Neck)], 2);
}

// Booked days a clock set wrong dated: after today, or before the day
// stored ahead of them. Each counts from the real days around it, never as
// -1 or a negative number; an ordered history counts as stored.
struct ClockCase {
    const char* name;
    std::vector<DaySerial> bookedDates; // oldest stored first; each trains Quads, the last also Pecs
    std::int32_t quads;                 // days since the newest row
    std::int32_t pecs;
    std::int32_t oldestQuadsRowAlone; // with only the oldest booked row trained
};

TEST(DaysSinceTrainedTest, ADateAClockSetWrongWroteCountsFromTheDaysAroundIt)
{
    // For example, in TheLastDayBookedTomorrow a row dated today+1 yields 0 rather than -1. In
    // ADayAYearAheadThenToday the year-ahead row alone also yields 0.
    const ClockCase cases[] = {
        {"InOrder", {kToday - 9, kToday - 2}, 2, 2, 9},
        {"TheLastDayBookedTomorrow", {kToday - 9, kToday + 1}, 0, 0, 9},
        {"ADayAYearAheadThenToday", {kToday + 365, kToday}, 0, 0, 0},
        {"ADayAYearAheadThenYesterday", {kToday - 5, kToday + 365, kToday - 1}, 1, 1, 5},
        {"YesterdaysRowStoredAfterTodays", {kToday, kToday - 1}, 1, 1, 1},
        {"TwoDaysUnderOneDate", {kToday - 3, kToday - 3}, 3, 3, 3},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HitTallyRow> rows = {seedRow()};
        for (const DaySerial date : c.bookedDates)
            rows.push_back(bookedDay(date, {{MuscleGroup::Quads, 4}}));
        // Pecs is set only on the newest row, so its expected days track the newest row's, just as
        // Quads does.
        rows.back().tally[groupIndex(MuscleGroup::Pecs)] = 5;
        auto days = daysSinceTrained(rows, kToday);
        EXPECT_EQ(days[groupIndex(MuscleGroup::Quads)], c.quads);
        EXPECT_EQ(days[groupIndex(MuscleGroup::Pecs)], c.pecs);
        EXPECT_EQ(days[groupIndex(MuscleGroup::Neck)], kNeverTrained);

        // Index 0 is the seed and index 1 is the oldest booked row, which keeps its Quads 4. Every
        // newer row is cleared.
        for (std::size_t i = 2; i < rows.size(); ++i)
            rows[i].tally.fill(0.0);
        days = daysSinceTrained(rows, kToday);
        EXPECT_EQ(days[groupIndex(MuscleGroup::Quads)], c.oldestQuadsRowAlone);
    }
}

// The log follows its own group order, not the index order: Traps, then Neck, with Biceps at 3,
// Triceps at 4 and Glut last at 18. Each entry is the name, spaces, the days and ": ".
TEST(DaysSinceTrainedTest, LogsEveryGroupInItsOwnOrderBicepsBeforeTriceps)
{
    PerGroup<std::int32_t> days{};
    days.fill(kNeverTrained);
    days[groupIndex(MuscleGroup::Neck)] = 3;
    test::LogRecorder recorder;
    logDaysSinceTrained(days, recorder.log);
    ASSERT_EQ(recorder.entries.size(), 19u);
    EXPECT_EQ(recorder.entries[0], "Traps  -1: ");
    EXPECT_EQ(recorder.entries[1], "Neck   3: ");
    EXPECT_EQ(recorder.entries[3], "Biceps  -1: ");
    EXPECT_EQ(recorder.entries[4], "Triceps  -1: ");
    EXPECT_EQ(recorder.entries[18], "Glut  -1: ");
}

} // namespace
} // namespace zuv::direction
