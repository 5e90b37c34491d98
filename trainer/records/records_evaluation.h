// The result of one exercise from the sets the user entered: the estimated
// one-repetition maximum (in kilograms) at the gym, points in Floorly mode.
//
// The guided-workout screens and the feedback pages run these on every
// change of an entry box and whenever they show another exercise. They take
// the texts the screen's boxes and labels hold and give the text for the
// result label, which the screen's binding stores in the row's MaxWResult.
// Texts rather than numbers go in because the rules compare texts: a set
// entered exactly as its labels show it counts as done as prescribed.
#pragma once

#include "training_prescription.h"

#include "trainer/frame/stored_fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::training {

// The pound factor as the screens hold it: 0.45 kept in single precision,
// so 100 lb enters the estimate as 44.9999988079071 kg, not 45.
inline constexpr double kPoundFactorOfEntries = static_cast<double>(static_cast<float>(trainer::kKilogramsPerPound));

// The gym result is booked as the exercise's working load, which is kept as
// far as the catalogue's 1RM box reaches: an estimate beyond it (a weight of
// six figures lifted 99 times) is shown and stored as that most, so the day
// books and every later reader takes it.
inline constexpr double kMostGymResult = trainer::stored::kWorkingLoad.highest;

// One gym set as the screen shows it: what the user entered and what was
// prescribed, all in the row's unit.
struct GymSetTexts {
    std::string weight;
    std::string reps;
    std::string prescribedWeight;
    std::string prescribedReps;
};

// What the gym result reads of the exercise shown.
struct GymEntryTexts {
    std::string unit; // MeasureW: "lb(pound)" converts the entered weights
    std::array<GymSetTexts, 3> sets;
    std::string expectedOneRepMax; // the row's Weight, in kilograms
};

// The text of the gym result. The first set always counts; a later set
// counts only when its estimate is strictly above every earlier one. A
// counted set entered exactly as prescribed shows the expected maximum in
// place of its own estimate, while later sets still compare with the best
// estimate. Sets without repetitions, or with more than the table knows,
// add no estimate.
std::string evaluateGymResult(const GymEntryTexts& entries, const RepetitionTable& repetitions);

// What the Floorly result reads of the exercise shown.
struct FloorlyEntryTexts {
    std::string reps1;
    std::string reps2;
    std::string prescribedReps1;
    std::string setMethod; // the row's Tmethod, compared exactly
};

struct FloorlyResult {
    std::string points;
    // Set 1 or a counted set 2 reached 30 repetitions: the screen shows
    // kFewerRepsAdvice (OK only, no title) after writing the points.
    bool adviseFewerReps = false;
};

inline constexpr std::string_view kFewerRepsAdvice = kRaiseLoadText;

// Points: the set-1 repetitions, plus a tenth of set 2 with "30" and 1.6
// tenths with "10"; set 2 counts only when set 1 reached its prescription.
FloorlyResult evaluateFloorlyResult(const FloorlyEntryTexts& entries);

// The Floorly feedback page stores no more points than this.
inline constexpr double kFloorlyPointsCap = 1200;

// The result label's own rule, run on every change of its caption: the
// number it shows cut toward zero to one decimal (72.38 shows 72.3), and
// above `cap`, where one is given, the cap. An empty caption stays empty.
std::string cutResultText(std::string_view caption, std::optional<double> cap = std::nullopt);

} // namespace zuv::training
