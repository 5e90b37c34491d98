// The warm-up stretch screen.
#include "trainer/workout/frm_r_stretch.h"

#include "platform/ui/screen_host.h"
#include "platform/ui/services.h"
#include "trainer/workout/training_run.h"

#include <QPushButton>

namespace zuv::workout {

namespace {

const StretchLayout kLayout{11100, 5250, QStringLiteral("Warm up (stretch)"), 150, 150, 120, 705, 5895, 585, 8220,
                            165,   22};

} // namespace

// Both buttons share the top of 3945 twips, with Back placed to the left of Forward.
frmRStretch::frmRStretch(trainer::RunState& run) : StretchScreen(run, kLayout)
{
    connect(addButton("cmdNext", QStringLiteral("Forward >>"), 8600, 3945), &QPushButton::clicked, this,
            [this] { forwardClicked(); });
    // The run's way out before any training: back to the launcher's menu.
    connect(addButton("Command1", QStringLiteral("<<Back"), 6600, 3945), &QPushButton::clicked, this,
            [this] { EndTrainingRun(*this, run_); });
}

void frmRStretch::forwardClicked()
{
    // A "No" keeps the user on this screen with a reminder to stretch, and the workout opens only
    // after a "Yes".
    if (!ConfirmYesNo(*this, QStringLiteral("Have you done every stretch?"))) {
        services().messages.inform(QStringLiteral("Please do stretch to reduce risk of injury by weight-training."));
        return;
    }
    // The workout opens over this screen rather than in its place, so this screen keeps its state
    // underneath while the workout runs.
    OpenOver(*this, WorkoutScreen(run_));
}

} // namespace zuv::workout
