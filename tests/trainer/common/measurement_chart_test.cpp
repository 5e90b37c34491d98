// Value axes and date-label spacing of the measurement charts.
#include "trainer/common/measurement_chart.h"

#include <gtest/gtest.h>

namespace zuv::common {
namespace {

// The four rule fields are positional; the cases below show the first as the margin added beyond
// the values and the last as the major division, with kPulse's nullopt giving one division across
// the whole axis.
const ValueAxisRule kTemp{1, true, true, 10};
const ValueAxisRule kPulse{1, false, true, std::nullopt};
const ValueAxisRule kWeight{2, true, true, 5};
// Differs from kWeight only in its third flag: waists 80.5 to 82 get minimum 78, and the
// smallest-value raising seen for weights is not claimed for them.
const ValueAxisRule kWaist{2, true, false, 5};

// One table row: the range of values, the lowest value actually drawn, the rule, and the scale
// ValueAxisFor must return.
struct AxisCase {
    const char* what;
    float smallest;
    float largest;
    float lowestPlotted;
    ValueAxisRule rule;
    ValueAxisScale expected;
};

TEST(ValueAxis, FollowsTheValuesOfEachChart)
{
    // Worked example: pulses 55 to 70 with margin 1 give 54 to 71, and with no division in kPulse
    // the division is 71 - 54 = 17.
    const AxisCase cases[] = {
        {"temperatures 36.2 to 36.8", 36.2f, 36.8f, 36.2f, kTemp, {35, 37, 10}},
        {"pulses 55 to 70", 55, 70, 55, kPulse, {54, 71, 17}},
        {"pulses 45 to 150", 45, 150, 45, kPulse, {44, 151, 107}},
        {"an unmeasured day's pulse of 0 among them counts as 10", 0, 70, 55, kPulse, {9, 71, 62}},
        {"weights 70.4 to 72.9", 70.4f, 72.9f, 70.4f, kWeight, {68, 74, 5}},
        {"waists 80.5 to 82, not raised", 80.5f, 82, 80.5f, kWaist, {78, 84, 5}},
        {"smallest weight 8 counts as 10", 8, 72, 8, kWeight, {8, 74, 5}},
        {"chest 95 to 98.6", 95, 98.6f, 95, kWeight, {93, 100, 5}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SCOPED_TRACE names the failing row, since all rows share this one assertion.
        EXPECT_EQ(ValueAxisFor(c.smallest, c.largest, c.lowestPlotted, c.rule), c.expected);
    }
}

// lowestPlotted bounds the minimum: a smallest value of 0 raised to 10 gives 9 only when 0 is not
// drawn, otherwise the minimum is -1.
TEST(ValueAxis, NeverLeavesAPlottedValueBelowIt)
{
    const AxisCase cases[] = {
        {"a pulse of 0 plotted", 0, 70, 0, kPulse, {-1, 71, 72}},
        {"a pulse of 0 plotted beside the fastest a box takes", 0, 999, 0, kPulse, {-1, 1000, 1001}},
        {"a weight of 5 plotted", 5, 72, 5, kWeight, {3, 74, 5}},
        {"a temperature of 3.6 plotted", 3.6f, 36.8f, 3.6f, kTemp, {2, 37, 10}},
        {"a weight of 9.5 stays above the raised minimum", 9.5f, 72, 9.5f, kWeight, {8, 74, 5}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ValueAxisScale axis = ValueAxisFor(c.smallest, c.largest, c.lowestPlotted, c.rule);
        EXPECT_EQ(axis, c.expected);
        EXPECT_LE(axis.minimum, c.lowestPlotted);
    }
}

// Raising to 10 applies only while the result stays below the maximum: one weight of 8 gives 10 -
// 2 = 8 under 8 + 2 = 10.
TEST(ValueAxis, AllSmallValuesStillGiveAMinimumBelowTheMaximum)
{
    // Raised to 10, these would put the minimum above the maximum.
    const AxisCase cases[] = {
        {"temperatures 2 to 5", 2, 5, 2, kTemp, {1, 6, 10}},
        {"pulses 3 to 5", 3, 5, 3, kPulse, {2, 6, 4}},
        {"weights 5 to 6", 5, 6, 5, kWeight, {3, 8, 5}},
        {"one weight of 8 keeps the raised minimum", 8, 8, 8, kWeight, {8, 10, 5}},
        {"everything 0", 0, 0, 0, kTemp, {-1, 1, 10}},
        {"a pulse of 0 only", 0, 0, 0, kPulse, {-1, 1, 2}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ValueAxisScale axis = ValueAxisFor(c.smallest, c.largest, c.lowestPlotted, c.rule);
        EXPECT_EQ(axis, c.expected);
        EXPECT_LT(axis.minimum, axis.maximum);
        EXPECT_GE(axis.majorDivision, 1);
    }
}

TEST(CategoryDivisions, LabelsGoOnEveryKthRow)
{
    // Pairs of row count and label step, taken at each step's first and last row count.
    const std::pair<int, int> cases[] = {{1, 1},  {6, 1},  {7, 2},  {21, 2}, {22, 3}, {34, 3},
                                         {35, 4}, {49, 4}, {50, 5}, {62, 5}, {63, 6}, {77, 6}};
    for (const auto& [rows, every] : cases)
        EXPECT_EQ(CategoryDivisions(rows), every) << rows << " rows";
}

TEST(MonthDayLabel, HasNoLeadingZeros)
{
    // Month and day appear without padding and without the year.
    EXPECT_EQ(MonthDayLabel(basic::DateSerial(2026, 7, 4)), "7/4");
    EXPECT_EQ(MonthDayLabel(basic::DateSerial(2026, 12, 31)), "12/31");
}

} // namespace
} // namespace zuv::common
