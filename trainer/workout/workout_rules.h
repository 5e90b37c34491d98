// The rules of the guided workouts that need no widgets: where the exercise
// counter stands after a move of the navigator, whether the work list gives
// a workout at all, the gym workout's prescription, the expected maximum as
// shown, the warm-up weight and the repetition memory of the Floorly workout.
#pragma once

#include "trainer/frame/run_state.h"
#include "trainer/records/training_prescription.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {
class Database;
}

namespace zuv::workout {

enum class NavigatorMove { First, Previous, Next, Last };

// The shown exercise's place among `count` exercises (counted from 0) after
// a move: the navigator never passes the first or the last exercise, so the
// counter always names the exercise on screen.
int PositionAfterMove(NavigatorMove move, int position, int count);

// The work list gives no workout on a day without training (its last row
// is "NoTrain") and when it holds no exercise at all.
bool IsRestDay(int rows, std::string_view lastRowName);

// The gym workout's sets: every row of the work list "11" prescribed on the
// grid of its apparatus, counted from the apparatus's base weight (the bar),
// and the day's exercises counted for the screen's counter. Below the bar
// the grid goes on in the same steps, so wherever the bar lies on the grid
// of whole steps the sets are the sheet's.
std::vector<training::GymRowPrescription> PrescribeGuidedGymWorkout(db::Database& database,
                                                                    const training::RepetitionTable& repetitions,
                                                                    training::PrescriptionNotices& notices);

// The expected value as shown: cut down to one decimal (80.46 shows 80.4).
std::string ExpectedCaption(double value);
// The warm-up set's weight: half the expected one-repetition maximum as
// shown (always in kilograms), rounded down to a whole number, in the unit
// of the sets beside it (`measureW`, the row's MeasureW).
std::string WarmUpWeightCaption(double shownExpected, std::string_view measureW);

// The repetitions of a Floorly exercise as last typed in this run.
using FloorlyReps = std::array<int16_t, 2>;

// Keeps the two result boxes' numbers for the exercise shown.
void RememberFloorlyReps(trainer::RunState& run, int32_t exerciseId, std::string_view set1, std::string_view set2);
// What was typed for the exercise earlier in this run; nothing when it was
// not shown yet.
std::optional<FloorlyReps> RecallFloorlyReps(const trainer::RunState& run, int32_t exerciseId);

} // namespace zuv::workout
