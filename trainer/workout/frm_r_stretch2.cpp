// The cool-down stretch screen.
#include "trainer/workout/frm_r_stretch2.h"

#include "trainer/common/screen_look.h"
#include "trainer/workout/training_run.h"

#include <QPushButton>

namespace zuv::workout {

namespace {

// The navigator sits above the stretches, clear of their right column.
const StretchLayout kLayout{11100, 5970, QStringLiteral("Cool down (stretch)"), 150, 90, 120, 555, 5745, 435, 8220,
                            30,    20};

} // namespace

frmRStretch2::frmRStretch2(trainer::RunState& run) : StretchScreen(run, kLayout)
{
    connect(addButton("Command1", QStringLiteral("<<Back"), 120, 4935), &QPushButton::clicked, this,
            [this] { common::GoToScreen(*this, WorkoutScreen(run_)); });
    connect(addButton("cmdNext", QStringLiteral("End >>"), 8500, 4950), &QPushButton::clicked, this,
            [this] { EndTrainingRun(*this, run_); });
}

} // namespace zuv::workout
