// Recovery codes and label colours of the muscle groups, one case per rule
// boundary, and a whole run's painting and log.
#include "log_recorder.h"
#include "recovery_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace zuv::direction {
namespace {

using Colour = PaletteColour;
constexpr std::nullopt_t none = std::nullopt;

// Each case maps days, recovery days and pain to a code and colour. Days at or above the recovery
// days count as recovered: days 3 against 2.5 gives 2, and days 2 against 2.5 gives 5. From day 9
// on, or at -1, pain alone decides the code.
TEST(RecoveryStateTest, DecidesEveryRuleBoundaryWithItsColour)
{
    const struct {
        std::optional<double> days, recoveryDays, pain;
        std::optional<RecoveryCode> code;
        std::optional<Colour> colour;
    } cases[] = {
        // recovered from day R on, by pain up to day 8
        {3, 3, 0, 2, Colour::LightCyan},
        {0, 0, 1, 3, Colour::LightBlue},
        {8, 2, 2, 4, Colour::LightYellow},
        {8, 2, 3, 4, Colour::LightYellow},
        {8, 2, 4, 4, Colour::LightRed},
        {8, 2, 5, 5, Colour::LightRed},
        {8, 2, 6, none, none},
        {5, 2, none, none, none},
        // too early, whatever the pain
        {2, 3, 0, 5, Colour::LightRed},
        {2, 3, 5, 5, Colour::LightRed},
        {2, 3, none, 5, Colour::LightRed},
        {2, 2.5, 0, 5, Colour::LightRed},
        {3, 2.5, 0, 2, Colour::LightCyan},
        {9, 10, 0, 5, Colour::LightRed},
        // trained on the direction date itself: not recovered
        {0, 2, 0, 5, Colour::LightRed},
        {0, 2, none, 5, Colour::LightRed},
        // rested long or never trained: the pain alone decides
        {9, 2, 1, 1, Colour::Grey},
        {9, 2, 2, 6, Colour::Black},
        {10, 10, 0, 1, Colour::Grey},
        {-1, 2, 0, 1, Colour::BrightWhite},
        {-1, 2, 5, 6, Colour::Black},
        {9, 2, none, 1, Colour::Grey},
        {-1, 2, none, 1, Colour::BrightWhite},
        // no recovery days: only the long-rest rule applies
        {9, none, 0, 1, Colour::Grey},
        {-1, none, 3, 6, Colour::Black},
        {5, none, 0, none, none},
        {0, none, 0, none, none},
        // no days
        {none, 2, 0, none, none},
    };
    for (const auto& c : cases) {
        const RecoveryDecision decision = decideRecoveryState(c.days, c.recoveryDays, c.pain);
        EXPECT_EQ(decision.code, c.code) << c.days.value_or(-99) << " " << c.recoveryDays.value_or(-99) << " "
                                         << c.pain.value_or(-99);
        EXPECT_EQ(decision.colour, c.colour)
            << c.days.value_or(-99) << " " << c.recoveryDays.value_or(-99) << " " << c.pain.value_or(-99);
    }
}

TEST(RecoveryStateTest, PaletteColoursAndRecoveredCodes)
{
    EXPECT_EQ(rgbValue(Colour::Grey), 0x808080u);
    EXPECT_EQ(rgbValue(Colour::LightCyan), 0x00FFFFu);
    EXPECT_EQ(rgbValue(Colour::LightBlue), 0x0000FFu);
    EXPECT_EQ(rgbValue(Colour::LightYellow), 0xFFFF00u);
    EXPECT_EQ(rgbValue(Colour::LightRed), 0xFF0000u);
    EXPECT_EQ(rgbValue(Colour::BrightWhite), 0xFFFFFFu);
    EXPECT_EQ(rgbValue(Colour::Black), 0x000000u);
    // A missing code and code 2 count as recovered. Code 3 does not.
    EXPECT_TRUE(isRecovered(std::nullopt));
    EXPECT_TRUE(isRecovered(2));
    EXPECT_FALSE(isRecovered(3));
}

// Relative luminance of a 0xRRGGBB colour, as legibility guidelines weigh it.
double luminance(std::uint32_t rgb)
{
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        // Shifts of 16, 8 and 0 pick the red, green and blue bytes in that order.
        const double c = double((rgb >> (16 - 8 * i)) & 0xFF) / 255;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

TEST(RecoveryStateTest, EveryLabelColourHasACaptionColourThatReadsOnIt)
{
    // Code 6 paints its label black: a black caption would vanish on it.
    EXPECT_EQ(decideRecoveryState(9, 2, 2).colour, Colour::Black);
    EXPECT_EQ(captionColourOn(Colour::Black), Colour::BrightWhite);
    for (const Colour colour : {Colour::Black, Colour::Grey, Colour::LightBlue, Colour::LightCyan, Colour::LightRed,
                                Colour::LightYellow, Colour::BrightWhite}) {
        const double a = luminance(rgbValue(colour));
        const double b = luminance(rgbValue(captionColourOn(colour)));
        // The contrast ratio is (lighter + 0.05) / (darker + 0.05). Black against bright white
        // gives 1.05 / 0.05 = 21, well above the 4.5 required.
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        EXPECT_GE(contrast, 4.5) << "colour " << int(colour);
    }
}

// Keeps the paint order and, per label, the last colour given. A label painted twice therefore
// shows only its later colour.
class RecordingPainter final : public RecoveryLabelPainter {
public:
    void paintRecoveryLabel(int labelIndex, std::optional<PaletteColour> colour) override
    {
        painted.push_back(labelIndex);
        finalColour[labelIndex] = colour;
    }
    std::vector<int> painted;
    std::map<int, std::optional<PaletteColour>> finalColour;
};

// Every group was trained 5 days ago, with 2 recovery days and no pain, so each decides code 2
// (LightCyan) unless a test changes it.
RecoveryInputs restedInputs()
{
    RecoveryInputs inputs;
    inputs.daysSinceTrained.fill(5.0);
    inputs.recoveryDays.fill(2.0);
    inputs.painDegree.fill(0.0);
    return inputs;
}

TEST(RecoveryStateTest, PaintsTwentyLabelsAndTheBackLabelEndsInTheLatsColour)
{
    RecoveryInputs inputs = restedInputs();
    inputs.daysSinceTrained[groupIndex(MuscleGroup::Lat)] = 1; // too early: 5
    RecordingPainter painter;
    test::LogRecorder recorder;
    const RecoveryCodes codes = computeRecoveryStates(inputs, {}, painter, recorder.log);

    // Twenty paints for nineteen groups: label 10 is painted twice. Its final colour is LightRed,
    // Lat's too-early colour, even though Backs' own code is 2.
    EXPECT_EQ(painter.painted,
              (std::vector<int>{9, 19, 6, 11, 3, 2, 18, 1, 5, 4, 10, 12, 10, 13, 7, 16, 15, 17, 8, 14}));
    EXPECT_EQ(codes[groupIndex(MuscleGroup::Backs)], 2);
    EXPECT_EQ(codes[groupIndex(MuscleGroup::Lat)], 5);
    EXPECT_EQ(painter.finalColour[10], Colour::LightRed);
    EXPECT_EQ(painter.finalColour[12], Colour::LightRed);
    EXPECT_EQ(painter.finalColour[9], Colour::LightCyan) << "hidden labels are painted too";
    EXPECT_EQ(painter.finalColour[18], Colour::LightCyan);
}

TEST(RecoveryStateTest, AGroupWithoutDecisionKeepsItsEarlierCodeAndLogsIt)
{
    RecoveryInputs inputs = restedInputs();
    inputs.recoveryDays[groupIndex(MuscleGroup::Neck)].reset();
    inputs.recoveryDays[groupIndex(MuscleGroup::Traps)].reset();
    // Value-initialised, so every earlier code starts empty.
    RecoveryCodes earlier{};
    earlier[groupIndex(MuscleGroup::Neck)] = 4; // from an earlier run on the same date
    earlier[groupIndex(MuscleGroup::Pecs)] = 6;
    RecordingPainter painter;
    test::LogRecorder recorder;
    const RecoveryCodes codes = computeRecoveryStates(inputs, earlier, painter, recorder.log);

    // Neck has no recovery days after 5 days of rest, so there is no decision and it keeps the
    // earlier 4. Traps had no earlier code, so it stays empty.
    EXPECT_EQ(codes[groupIndex(MuscleGroup::Neck)], 4);
    EXPECT_EQ(codes[groupIndex(MuscleGroup::Traps)], std::nullopt);
    EXPECT_EQ(codes[groupIndex(MuscleGroup::Pecs)], 2) << "a decided code overwrites";
    EXPECT_EQ(painter.finalColour[19], std::nullopt) << "no state: the label's default background";
    // The traps' empty field adds no entry: eighteen lines, the neck's first.
    ASSERT_EQ(recorder.entries.size(), 18u);
    EXPECT_EQ(recorder.entries[0], "Neck   4: ");
    // count is kept apart from entries: it rises once per group even when a group adds no log
    // line.
    EXPECT_EQ(recorder.count, 19) << "every group still moves the bar";
}

} // namespace
} // namespace zuv::direction
