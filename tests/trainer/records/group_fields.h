// The nineteen muscle-group field words in their stored order, for tests that
// build or read a day row of the hit table.
#pragma once

#include "exercise_catalogue.h"

#include <array>
#include <string_view>

namespace zuv::training {

inline std::array<std::string_view, direction::kMuscleGroupCount> groupFields()
{
    std::array<std::string_view, direction::kMuscleGroupCount> fields;
    for (const direction::MuscleGroup group : direction::kMuscleGroupsInIdOrder)
        fields[static_cast<std::size_t>(direction::groupIndex(group))] = direction::fieldWord(group);
    return fields;
}

} // namespace zuv::training
