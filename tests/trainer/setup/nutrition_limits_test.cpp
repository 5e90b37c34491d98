// The nutrition limits check at its borders, in the order its messages go.
#include "trainer/setup/nutrition_limits.h"

#include <gtest/gtest.h>

namespace zuv::setup {
namespace {

TEST(NutritionLimits, CheckBorders)
{
    struct Case {
        double minimum, maximum, protein;
        LimitsProblem expected;
    };
    const Case cases[] = {
        {800, 6000, 50, LimitsProblem::None},
        {1200, 4000, 6, LimitsProblem::None},
        {1200, 4000, 99, LimitsProblem::None},
        {799, 4000, 50, LimitsProblem::MinimumEnergy},
        {0, 4000, 50, LimitsProblem::MinimumEnergy},
        {1200, 6001, 50, LimitsProblem::MaximumEnergy},
        {2000, 2000, 50, LimitsProblem::MaximumEnergy}, // equal: the highest-energy message
        {1200, 4000, 5, LimitsProblem::Protein},
        {1200, 4000, 0, LimitsProblem::Protein},
        {1200, 4000, 100, LimitsProblem::Protein},
        {700, 7000, 0, LimitsProblem::MaximumEnergy}, // the first rule broken wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNutritionLimits(c.minimum, c.maximum, c.protein), c.expected)
            << c.minimum << " " << c.maximum << " " << c.protein;
}

} // namespace
} // namespace zuv::setup
