// How many days ago each muscle group was last trained. A group counts as
// trained on a booked day when that day's hit tally of the group is 2 or
// more; the walk goes back from the newest booked day and stops at the first
// such day, at the seed row's -1, or at a tally without a value.
//
// A day is counted from its row's date, read as no later than today and no
// later than the date of any row stored after it: rows are appended day by
// day, so a date after those (a clock set wrong wrote it) is the user's
// history all the same, counted from the real days around it, and a group
// trained is never counted as -1 or as a negative number of days. In a
// history whose dates run in order up to today every date counts as stored.
//
// The walk takes the booked rows newest first and stops asking once every
// group is decided, so a long history is read only as far back as needed.
#pragma once

#include "analysis_log.h"
#include "exercise_catalogue.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zuv::direction {

// A date as a count of days (the database layer's date serial).
using DaySerial = std::int32_t;

// The days stored for a group that was never trained.
inline constexpr std::int32_t kNeverTrained = -1;

// The order in which the recovery states are worked out and logged.
inline constexpr std::array<MuscleGroup, kMuscleGroupCount> kRecoveryGroupOrder = {
    MuscleGroup::Traps, MuscleGroup::Neck,  MuscleGroup::Forearm,  MuscleGroup::Triceps,  MuscleGroup::Biceps,
    MuscleGroup::DeltF, MuscleGroup::DeltR, MuscleGroup::Pecs,     MuscleGroup::Obliques, MuscleGroup::Abs,
    MuscleGroup::Backs, MuscleGroup::Lat,   MuscleGroup::Erectors, MuscleGroup::Quads,    MuscleGroup::Hams,
    MuscleGroup::Adds,  MuscleGroup::Calf,  MuscleGroup::FCalf,    MuscleGroup::Glut};

// The order in which the days since training are logged: the arms' heads
// the other way round, biceps first.
inline constexpr std::array<MuscleGroup, kMuscleGroupCount> kDaysSinceTrainedLogOrder = {
    MuscleGroup::Traps, MuscleGroup::Neck,  MuscleGroup::Forearm,  MuscleGroup::Biceps,   MuscleGroup::Triceps,
    MuscleGroup::DeltF, MuscleGroup::DeltR, MuscleGroup::Pecs,     MuscleGroup::Obliques, MuscleGroup::Abs,
    MuscleGroup::Backs, MuscleGroup::Lat,   MuscleGroup::Erectors, MuscleGroup::Quads,    MuscleGroup::Hams,
    MuscleGroup::Adds,  MuscleGroup::Calf,  MuscleGroup::FCalf,    MuscleGroup::Glut};

// One row of the muscle-hit table "25"; a tally may be without a value.
struct HitTallyRow {
    DaySerial date = 0;
    PerGroup<std::optional<double>> tally{};
};

class DaysSinceTrainedWalk {
public:
    // Days are counted up to `today`, the date of the analysis run.
    explicit DaysSinceTrainedWalk(DaySerial today);

    // Offer the next older row, starting with the newest. Returns whether a
    // group is still undecided, that is whether an older row is wanted.
    bool takeOlderRow(const HitTallyRow& row);

    // The result; a group whose walk ran past the oldest row offered (a table
    // without its seed row) counts as never trained.
    PerGroup<std::int32_t> days() const;

private:
    DaySerial m_today;
    DaySerial m_latestPossible; // the latest day the row at hand can be
    PerGroup<std::optional<std::int32_t>> m_days{};
    int m_undecided = kMuscleGroupCount;
};

// The whole walk over rows held oldest first, as the table stores them.
PerGroup<std::int32_t> daysSinceTrained(std::span<const HitTallyRow> rowsOldestFirst, DaySerial today);

// The step's nineteen log lines: each group's field word with its days.
void logDaysSinceTrained(const PerGroup<std::int32_t>& days, AnalysisLog& log);

} // namespace zuv::direction
