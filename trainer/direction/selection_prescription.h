// The arithmetic of one chosen exercise, apart from any table: the day's
// working load after progress, standstill or a new cycle, the set method an
// exercise moves on to when it stalls and the exercise slots it takes from
// the day's cap. Its cell in the direction log is written by the rule of the
// direction tables (DirectionCell).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zuv::direction {

// The load of an exercise as the catalogue keeps it: its estimated
// one-repetition maximum at the gym or its repetitions in Floorly mode, and
// its weight step, which is also the smallest load ever directed.
struct StoredLoad {
    double maxW = 0;
    double weightStep = 0;
};

// After progress: half a percent of the load per unit of the weight step at
// the gym, one repetition more in Floorly mode. The caller stores the result.
float raisedLoad(StoredLoad load, bool floorly);
// While progress is slow: the same load, never below the step.
float repeatedLoad(StoredLoad load, bool floorly);
// When the catalogue says keep: the same load; at the gym never below the step.
float keptLoad(StoredLoad load, bool floorly);
// At the start of a new cycle, for the day only: 10 % less at the gym, the
// same repetitions in Floorly mode; never below the step.
float loweredLoad(StoredLoad load, bool floorly);

// Which gym set methods the catalogue allows for an exercise.
struct AllowedSetMethods {
    bool straight = false;
    bool pyramid = false;
    bool restAndPose = false;
    bool drop = false;
};

// The set method a stalled exercise moves on to. At the gym the last allowed
// method of the present method's list of successors wins, so with all four
// allowed the methods go Straight, Drop, RestAndPose, Pyramid, Straight; in
// Floorly mode "30" and "10" take turns. Anything else stays.
std::string nextSetMethod(std::string_view present, const AllowedSetMethods& allowed, bool floorly);

// Slots an exercise takes from the day's cap, by the muscle name it was
// chosen for: the four large groups one, every other name two.
std::int16_t exerciseSlots(std::string_view muscleName);

} // namespace zuv::direction
