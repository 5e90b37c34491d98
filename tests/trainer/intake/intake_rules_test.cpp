// The intake rules without screens: ranges by unit, when the body size is
// due, the stored fat ratio, the pulse clock, and the pain degrees' colours,
// captions and frame placement.
#include "trainer/intake/intake_rules.h"
#include "trainer/intake/muscle_groups.h"

#include <gtest/gtest.h>

namespace zuv::intake {
namespace {

using basic::DateSerial;
using basic::Variant;

// For "g" the bounds 20 and 400 are both inside, and 19.9 and 400.1 fall out. For "ounce" the
// bounds are 44 and 888, so 30 fails there though it would pass for "g". A null unit fails even at
// 30.
TEST(WeightRange, DependsOnTheWeightUnit)
{
    const struct {
        const char* unit;
        double weight;
        bool inRange;
    } cases[] = {
        {"g", 20, true},
        {"g", 400, true},
        {"g", 19.9, false},
        {"g", 400.1, false},
        {"g", 150, true},
        {"g", 1500, false},
        {"ounce", 44, true},
        {"ounce", 888, true},
        {"ounce", 43.9, false},
        {"ounce", 888.1, false},
        {"ounce", 30, false},
        // Only exactly "g" means kilograms.
        {"G", 30, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWeightInRange(Variant(c.unit), c.weight), c.inRange) << c.unit << " " << c.weight;
    EXPECT_FALSE(IsWeightInRange(Variant::null(), 30));
}

// Sizes run chest, arm, thigh, fat, as the failure message prints them. In cm, chest 20 and 300
// pass while 19.9 and 300.1 fail. Arm 2 and thigh 4 fail in cm but pass in inch. Fat 80 passes,
// 80.1 fails, and 0 passes.
TEST(BodySizeRanges, FirstFailingBoxByLengthUnit)
{
    using B = BodySizeBox;
    const struct {
        const char* unit;
        BodySizes sizes;
        std::optional<B> failing;
    } cases[] = {
        {"cm", {20, 30, 55, 18}, std::nullopt},
        {"cm", {300, 30, 55, 18}, std::nullopt},
        {"cm", {19.9, 30, 55, 18}, B::Chest},
        {"cm", {300.1, 30, 55, 18}, B::Chest},
        {"inch", {10, 30, 55, 18}, std::nullopt},
        {"inch", {200, 30, 55, 18}, std::nullopt},
        {"cm", {98, 2, 55, 18}, B::Arm},
        {"inch", {40, 2, 55, 18}, std::nullopt},
        {"cm", {98, 30, 4, 18}, B::Thigh},
        {"inch", {40, 15, 4, 18}, std::nullopt},
        {"cm", {98, 30, 150, 18}, std::nullopt},
        {"inch", {40, 15, 150, 18}, std::nullopt},
        {"cm", {98, 30, 55, 80}, std::nullopt},
        {"cm", {98, 30, 55, 80.1}, B::Fat},
        {"cm", {98, 30, 55, 0}, std::nullopt},
        // Checks stop at the first failure.
        {"cm", {10, 200, 1, 99}, B::Chest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstBodySizeOutOfRange(Variant(c.unit), c.sizes), c.failing)
            << c.unit << " " << c.sizes.chest << " " << c.sizes.arm << " " << c.sizes.thigh << " " << c.sizes.fat;
    }
}

// Due means the last row is 7 or more days old, dated today, missing, or after today. Only 1 to 6
// days back is not due: today-6 gives false, today-7 gives true.
TEST(BodySizeDue, WeeklyOrTodayOrNeverMeasuredOrDatedAfterToday)
{
    const basic::Date today = DateSerial(2026, 3, 16);
    EXPECT_FALSE(IsBodySizeDue(today - 6, today));
    EXPECT_TRUE(IsBodySizeDue(today - 7, today));
    EXPECT_TRUE(IsBodySizeDue(today - 40, today));
    EXPECT_TRUE(IsBodySizeDue(today, today));
    EXPECT_TRUE(IsBodySizeDue(std::nullopt, today));
    EXPECT_FALSE(IsBodySizeDue(today - 1, today));
    // A last row a clock set wrong dated after today never stops the step.
    EXPECT_TRUE(IsBodySizeDue(today + 1, today));
    EXPECT_TRUE(IsBodySizeDue(today + 365, today));
}

// A lone "." reads as 0 and a trailing dot is dropped ("72." gives 72). StoredFatRatio turns a fat
// of 0 into the int16 20 and keeps any other ratio as a double.
TEST(BoxNumbers, ReadTheLeadingNumber)
{
    EXPECT_EQ(BoxNumber(""), 0);
    EXPECT_EQ(BoxNumber("."), 0);
    EXPECT_EQ(BoxNumber("72."), 72);
    EXPECT_EQ(BoxNumber("36.5"), 36.5);
    EXPECT_EQ(StoredFatRatio(0), Variant(int16_t{20}));
    EXPECT_EQ(StoredFatRatio(18.5), Variant(18.5));
}

// start() sets value 5 in phase 0. The fifth tick says "START!" with sound and moves to phase 1 at
// value 1.
TEST(PulseClock, CountsDownFiveThenUpToFiftyNineAndStops)
{
    PulseClock clock;
    clock.start();
    EXPECT_EQ(clock.value(), 5);
    const char* countdown[] = {"4", "3", "2", "1"};
    for (const char* text : countdown) {
        const PulseClock::Tick tick = clock.tick();
        EXPECT_EQ(tick.text, text);
        EXPECT_FALSE(tick.playSound);
    }
    PulseClock::Tick start = clock.tick();
    EXPECT_EQ(start.text, "START!");
    EXPECT_TRUE(start.playSound);
    EXPECT_EQ(clock.phase(), 1);
    EXPECT_EQ(clock.value(), 1);

    // From 1 up to 59 takes 58 ticks. The last tick alone is flagged timeUp with sound, and
    // running() turns false after it.
    int ticks = 0;
    PulseClock::Tick last;
    while (clock.running()) {
        last = clock.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 58);
    EXPECT_TRUE(last.timeUp);
    EXPECT_TRUE(last.playSound);
    EXPECT_EQ(clock.value(), 59);
    // A late tick finds the clock stopped and leaves the count in range.
    EXPECT_FALSE(clock.tick().timeUp);
    EXPECT_EQ(clock.value(), 59);

    // Starting a stopped clock rewinds both the count and the phase.
    clock.start();
    EXPECT_EQ(clock.value(), 5);
    EXPECT_EQ(clock.phase(), 0);
}

TEST(PainDegrees, ColoursFromWhiteToDarkRed)
{
    // One entry per degree, six in all. The loop indexes it up to kMaxPainDegree, so the array
    // must grow if the maximum does.
    const int expected[] = {15, 10, 14, 6, 12, 4};
    for (int degree = 0; degree <= kMaxPainDegree; ++degree)
        EXPECT_EQ(PainDegreeColour(degree), expected[degree]) << degree;
}

TEST(PainDegrees, FrameOpensBesideTheLabelUpwardBelow3060)
{
    // The frame's x is the label's left plus its width (6450 + 600 = 7050). A top up to 3060 is
    // kept. A higher top moves up by 1710 (7305 − 1710 = 5595; 3061 − 1710 = 1351).
    EXPECT_EQ(DegreeFramePosition(6450, 7305, 600), (TwipsPoint{7050, 5595})); // calf
    EXPECT_EQ(DegreeFramePosition(6825, 2865, 900), (TwipsPoint{7725, 2865})); // triceps
    EXPECT_EQ(DegreeFramePosition(6120, 3150, 600), (TwipsPoint{6720, 1440})); // lats
    EXPECT_EQ(DegreeFramePosition(100, 3060, 10), (TwipsPoint{110, 3060}));
    EXPECT_EQ(DegreeFramePosition(100, 3061, 10), (TwipsPoint{110, 1351}));
}

TEST(MuscleGroups, PainCaptionsNameTheirFields)
{
    const std::pair<const char*, const char*> cases[] = {
        {"delts", "DeltF"},     {"back", "Backs"},     {"lats", "Lat"},           {"gluts", "Glut"},
        {"hamstrings", "Hams"}, {"adductors", "Adds"}, {"frontal calf", "FCalf"}, {"neck", "Neck"}};
    // Each caption must resolve to a group whose fieldWord is the stored field.
    for (const auto& [caption, field] : cases) {
        const MuscleGroup* group = GroupOfPainCaption(caption);
        ASSERT_NE(group, nullptr) << caption;
        EXPECT_EQ(group->fieldWord, field);
    }
    // Matching is exact: a caption with a parenthetical or a capital letter finds no group.
    // EnglishPainCaption maps a Japanese caption to its English one and passes an English caption
    // through unchanged.
    EXPECT_EQ(GroupOfPainCaption("delts(front,side)"), nullptr);
    EXPECT_EQ(GroupOfPainCaption("Hamstrings"), nullptr);
    EXPECT_EQ(EnglishPainCaption("ハムストリングス"), "hamstrings");
    EXPECT_EQ(EnglishPainCaption("calf"), "calf");
}

} // namespace
} // namespace zuv::intake
