// The words the exercise catalogue and the muscle bookkeeping share: the
// nineteen muscle groups with their stored field words, the sixty-one muscle
// parts and the group each belongs to, how strongly an exercise loads a part,
// and the marker values stored in the catalogue's rows.
//
// Everything here is plain data and small rules over it, so the recovery
// steps, the exercise selection and the booking of results all read the same
// tables instead of spelling the words out again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zuv::direction {

// The nineteen muscle groups, numbered as everywhere they are listed in order
// (the rows of "22" and "31", the muscle flags of the exercise selection).
enum class MuscleGroup : std::uint8_t {
    Neck = 1,
    Traps,
    DeltF,
    DeltR,
    Lat,
    Backs,
    Erectors,
    Pecs,
    Biceps,
    Triceps,
    Forearm,
    Abs,
    Obliques,
    Glut,
    Quads,
    Hams,
    Adds,
    Calf,
    FCalf
};

inline constexpr int kMuscleGroupCount = 19;

// Groups in ID order, for walks that follow the stored row order.
inline constexpr std::array<MuscleGroup, kMuscleGroupCount> kMuscleGroupsInIdOrder = {
    MuscleGroup::Neck,    MuscleGroup::Traps,    MuscleGroup::DeltF,    MuscleGroup::DeltR,  MuscleGroup::Lat,
    MuscleGroup::Backs,   MuscleGroup::Erectors, MuscleGroup::Pecs,     MuscleGroup::Biceps, MuscleGroup::Triceps,
    MuscleGroup::Forearm, MuscleGroup::Abs,      MuscleGroup::Obliques, MuscleGroup::Glut,   MuscleGroup::Quads,
    MuscleGroup::Hams,    MuscleGroup::Adds,     MuscleGroup::Calf,     MuscleGroup::FCalf};

// Zero-based position of a group in arrays indexed by group.
constexpr int groupIndex(MuscleGroup group)
{
    return static_cast<int>(group) - 1;
}

// The group's column name in "21", "23", "24", "25", "26" and its row name in "22".
std::string_view fieldWord(MuscleGroup group);

// The group whose field word is exactly `word` (letter case included).
std::optional<MuscleGroup> groupFromFieldWord(std::string_view word);

// One value per muscle group, indexed by groupIndex().
template <typename T>
using PerGroup = std::array<T, kMuscleGroupCount>;

// A part column m1..m61 of the catalogue.
inline constexpr int kMusclePartCount = 61;

// The group that muscle part `part` (1..61) belongs to; nothing outside 1..61.
std::optional<MuscleGroup> groupOfPart(int part);

// m28 belongs to the pectoral group but only lists pectoral exercises: the
// hit tally, the candidate marking and the recovery test leave it out.
inline constexpr int kPectoralListOnlyPart = 28;

// How strongly an exercise loads a part (the value of its m column).
enum class PartInvolvement : std::int16_t { None = 0, WorksAlong = 1, PrimeMover = 4 };

// The hit tally one done exercise adds to each group: 1 when one of the
// group's parts works along, 4 when one is a prime mover, both when both occur.
PerGroup<int> groupHitTally(const std::array<std::int16_t, kMusclePartCount>& partValues);

// Availability `Can` of a catalogue row.
enum class ExerciseAvailability : std::int16_t { NotPossible = 0, Candidate = 1, PossibleNotChosen = 3 };

// Progress codes stored in `Growth` besides the percentage of the last result.
namespace growth_code {
inline constexpr double kRaiseLoad = 100;         // this or more: the plan was met, raise the load
inline constexpr double kNotDoneMatched = 99;     // not done: repeat the load
inline constexpr double kSetMethodChanged = -9;   // stalled: wait for the part's new cycle
inline constexpr double kPartListRestarted = -99; // a new cycle: lower the load for the day
inline constexpr double kKeepLoad = -999;         // keep the stored load (also once it was raised)
} // namespace growth_code

// The catalogue's last row, not an exercise.
inline constexpr std::string_view kSentinelName = "End";
inline constexpr std::int16_t kSentinelId = 160;

// A Floorly exercise's name begins with exactly these four characters.
inline constexpr std::string_view kFloorlyPrefix = "(FL)";
bool isFloorlyExercise(std::string_view exerciseName);

// Working loads are held to this ceiling at every analysis start.
inline constexpr double kWorkingLoadCeiling = 999;
double cappedWorkingLoad(double maxW);

} // namespace zuv::direction
