// The warm-up stretch screen frmRStretch: the first screen of the
// training-only run. Forward asks whether every stretch was done and opens
// the workout of the training place over it; the screen stays loaded beneath
// the workout until the run ends, so Back from the first exercise finds it as
// it was left. Back leaves the run for the launcher.
#pragma once

#include "trainer/workout/stretch_screen.h"

namespace zuv::workout {

class frmRStretch : public StretchScreen {
    Q_OBJECT

public:
    explicit frmRStretch(trainer::RunState& run);

private:
    void forwardClicked();
};

} // namespace zuv::workout
