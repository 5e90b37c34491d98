// Working loads, set-method succession and slot counts of a chosen exercise.
#include "selection_prescription.h"

#include <gtest/gtest.h>

namespace zuv::direction {
namespace {

// One value per load function, so a single table of cases can drive all four through loadFor.
enum class Procedure { Raise, Repeat, Keep, Lower };

// The floorly flag picks the home rules (whole repetitions), and maxW with step form the
// StoredLoad passed in.
struct LoadCase {
    Procedure procedure;
    bool floorly;
    double maxW;
    double step;
    float expected;
};

float loadFor(const LoadCase& c)
{
    const StoredLoad load{c.maxW, c.step};
    switch (c.procedure) {
    case Procedure::Raise:
        return raisedLoad(load, c.floorly);
    case Procedure::Repeat:
        return repeatedLoad(load, c.floorly);
    case Procedure::Keep:
        return keptLoad(load, c.floorly);
    case Procedure::Lower:
        return loweredLoad(load, c.floorly);
    }
    // Reached only for a value outside the enum; -1 matches no expected load, so such a case would
    // fail.
    return -1;
}

TEST(SelectionPrescriptionTest, WorkingLoads)
{
    // Worked raises: 60 with step 1 gives 60 * (1 + 0.005) = 60.3; with step 0.45, 60 * (1 + 0.005
    // * 0.45) = 60.135. The floorly raise adds one whole repetition (12 to 13), and the floorly
    // lower keeps 12.
    const LoadCase cases[] = {
        {Procedure::Raise, false, 60, 1, 60.3F}, // half a percent per unit of the step
        {Procedure::Raise, false, 60, 0.45, 60.135F},
        {Procedure::Raise, false, 0.4, 1, 1.0F}, // never below the step
        {Procedure::Raise, true, 12, 1, 13.0F},  // one repetition more
        {Procedure::Lower, false, 50, 1, 45.0F},
        {Procedure::Lower, false, 1, 1, 1.0F},
        {Procedure::Lower, true, 12, 1, 12.0F},
        {Procedure::Repeat, false, 0.5, 1, 1.0F},
        {Procedure::Repeat, true, 0, 1, 1.0F},
        {Procedure::Keep, true, 0, 1, 0.0F}, // Floorly keeps even no repetitions
        {Procedure::Keep, false, 0, 1, 1.0F},
        {Procedure::Keep, true, 12, 1, 12.0F},
    };
    for (const LoadCase& c : cases)
        EXPECT_FLOAT_EQ(loadFor(c), c.expected)
            << "procedure " << static_cast<int>(c.procedure) << " floorly " << c.floorly << " MaxW " << c.maxW;
}

TEST(SelectionPrescriptionTest, NextSetMethodTakesTheLastAllowedSuccessor)
{
    const AllowedSetMethods all{true, true, true, true};
    const AllowedSetMethods pyramidAndDrop{false, true, false, true};
    const AllowedSetMethods onlyPyramid{false, true, false, false};
    // The cases trace the gym cycle Straight, Drop, RestAndPose, Pyramid, Straight when all
    // methods are allowed. With none allowed, Straight stays. Home mode swaps "30" and "10"
    // whatever is allowed, and keeps Pyramid. "30" is not a gym method, so it stays in gym mode.
    struct Case {
        const char* present;
        AllowedSetMethods allowed;
        bool floorly;
        const char* expected;
    } const cases[] = {
        {"Straight", pyramidAndDrop, false, "Drop"},
        {"Straight", onlyPyramid, false, "Pyramid"},
        {"Straight", {}, false, "Straight"},
        {"Straight", all, false, "Drop"},
        {"Drop", all, false, "RestAndPose"},
        {"RestAndPose", all, false, "Pyramid"},
        {"Pyramid", all, false, "Straight"},
        {"30", all, false, "30"}, // not a gym method: stays
        {"30", {}, true, "10"},
        {"10", {}, true, "30"},
        {"Pyramid", all, true, "Pyramid"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextSetMethod(c.present, c.allowed, c.floorly), c.expected) << c.present;
}

TEST(SelectionPrescriptionTest, ExerciseSlotsByMuscleName)
{
    // Only these four exact names take one slot; the match is case-sensitive, so "pecs" and "Lat"
    // fall to the default of two.
    for (const char* large : {"Pecs", "Lats", "Erectors", "Quads"})
        EXPECT_EQ(exerciseSlots(large), 1) << large;
    for (const char* other : {"Neck", "Delt(rear)", "Delts(front,side)", "Gluts", "Frontal Calf", "Lat", "pecs"})
        EXPECT_EQ(exerciseSlots(other), 2) << other;
}

} // namespace
} // namespace zuv::direction
