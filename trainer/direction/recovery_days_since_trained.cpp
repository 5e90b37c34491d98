// Days since each muscle group was last trained, walked back over the hit
// tallies of the booked days.
#include "recovery_days_since_trained.h"

#include <algorithm>

namespace zuv::direction {

namespace {

// A tally this high means the group was trained that day.
constexpr double kTrainedTally = 2;
// The seed row's tally; the walk ends on it.
constexpr double kSeedTally = -1;

} // namespace

DaysSinceTrainedWalk::DaysSinceTrainedWalk(DaySerial today) : m_today(today), m_latestPossible(today)
{}

bool DaysSinceTrainedWalk::takeOlderRow(const HitTallyRow& row)
{
    // Rows are appended day by day: a row dated after today, or after a row
    // stored after it, was dated by a clock set wrong, and its day lies no
    // later than the days around it.
    m_latestPossible = std::min(m_latestPossible, row.date);
    for (int group = 0; group < kMuscleGroupCount; ++group) {
        if (m_days[group])
            continue;
        const std::optional<double>& tally = row.tally[group];
        if (!tally || *tally == kSeedTally)
            m_days[group] = kNeverTrained;
        else if (*tally >= kTrainedTally)
            m_days[group] = m_today - m_latestPossible;
        else
            continue;
        --m_undecided;
    }
    return m_undecided > 0;
}

PerGroup<std::int32_t> DaysSinceTrainedWalk::days() const
{
    PerGroup<std::int32_t> result{};
    for (int group = 0; group < kMuscleGroupCount; ++group)
        result[group] = m_days[group].value_or(kNeverTrained);
    return result;
}

PerGroup<std::int32_t> daysSinceTrained(std::span<const HitTallyRow> rowsOldestFirst, DaySerial today)
{
    DaysSinceTrainedWalk walk(today);
    for (auto row = rowsOldestFirst.rbegin(); row != rowsOldestFirst.rend(); ++row)
        if (!walk.takeOlderRow(*row))
            break;
    return walk.days();
}

void logDaysSinceTrained(const PerGroup<std::int32_t>& days, AnalysisLog& log)
{
    for (const MuscleGroup group : kDaysSinceTrainedLogOrder)
        log.log(fieldWord(group), static_cast<double>(days[groupIndex(group)]));
}

} // namespace zuv::direction
