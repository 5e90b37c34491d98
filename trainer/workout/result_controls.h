// The result evaluation on a screen's own controls, shared by the guided
// workouts and the training feedback pages: each names the boxes and labels
// of the exercise (or page row) it shows, and these read them, work out the
// result and write it into the result label, whose own change rule then
// cuts it to one decimal. The screens call them from the change handlers of
// their entry boxes and of the labels the result depends on.
#pragma once

#include "trainer/records/training_arithmetic.h"

#include <array>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace zuv::ui {
class Label;
class MessageBoxes;
} // namespace zuv::ui

namespace zuv::workout {

// A label's caption as the rules read it.
std::string textOf(const QLabel* label);

// The controls of one gym exercise.
struct GymResultControls {
    const QLabel* unit;                      // MeasureW: "lb(pound)" converts the weights
    std::array<const QLineEdit*, 3> weights; // entered, sets 1..3
    std::array<const QLineEdit*, 3> reps;    // entered, sets 1..3
    std::array<const QLabel*, 3> prescribedWeights;
    std::array<const QLabel*, 3> prescribedReps;
    const QLabel* expectedMax; // the row's Weight
    ui::Label* result;         // MaxWResult
};

// The controls of one Floorly exercise.
struct FloorlyResultControls {
    const QLineEdit* reps1;
    const QLineEdit* reps2;
    const QLabel* prescribedReps1;
    const QLabel* setMethod; // the row's Tmethod, compared exactly
    ui::Label* result;
};

void EvaluateGymResultOn(const GymResultControls& controls, const training::RepetitionTable& repetitions);

// Writes the points, then advises fewer repetitions (OK only, no title)
// while a counted set has 30 or more.
void EvaluateFloorlyResultOn(const FloorlyResultControls& controls, ui::MessageBoxes& messages);

// Makes the result label keep its own rule: every change of its caption is
// cut to one decimal, and held to `cap` where one is given.
void KeepResultCut(ui::Label* result, std::optional<double> cap = std::nullopt);

} // namespace zuv::workout
