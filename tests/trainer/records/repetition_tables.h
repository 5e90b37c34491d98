// In-memory repetition tables for the training tests: the worked tail of the
// shipped table, and a full table built around that tail with a row for
// every whole percentage, as the shipped one has.
#pragma once

#include "training_arithmetic.h"

namespace zuv::training::test {

// The last rows of the shipped table, 87 % to 100 %.
inline RepetitionTable exampleTail()
{
    return {{6, 87}, {4, 88}, {4, 89}, {4, 90}, {3, 91}, {3, 92}, {3, 93},
            {2, 94}, {2, 95}, {2, 96}, {2, 97}, {1, 98}, {1, 99}, {1, 100}};
}

// R of the full table at a whole percentage: 120 at 0 %, then from 99 at
// 1 % falling to 7 at 86 %, then the tail.
inline int fullTableReps(int percent)
{
    if (percent == 0)
        return 120;
    if (percent <= 86)
        return 99 - (percent - 1) * 92 / 85;
    return exampleTail()[static_cast<std::size_t>(percent - 87)].r;
}

inline RepetitionTable fullTable()
{
    RepetitionTable table;
    for (int percent = 0; percent <= 100; ++percent)
        table.push_back({fullTableReps(percent), percent});
    return table;
}

} // namespace zuv::training::test
