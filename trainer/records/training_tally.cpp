// The muscle-hit tally; see training_tally.h. Which group a part belongs to
// and how a tally adds up is the catalogue's vocabulary; this side only reads
// the stored values, where an empty field loads nothing.
#include "training_tally.h"

#include <cstdint>

namespace zuv::training {

std::array<int, kMuscleGroupCount> muscleHitIncrements(const MusclePartValues& parts)
{
    std::array<std::int16_t, kMusclePartCount> involvement{};
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const std::optional<double>& value = parts[part];
        if (value && (*value == 1 || *value == 4))
            involvement[part] = static_cast<std::int16_t>(*value);
    }
    return direction::groupHitTally(involvement);
}

void addMuscleHits(MuscleGroupCounts& day, const MusclePartValues& parts)
{
    const std::array<int, kMuscleGroupCount> increments = muscleHitIncrements(parts);
    for (std::size_t g = 0; g < day.size(); ++g) {
        if (day[g])
            *day[g] += increments[g];
    }
}

} // namespace zuv::training
