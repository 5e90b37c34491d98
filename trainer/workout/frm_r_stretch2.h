// The cool-down stretch screen frmRStretch2, opened by the workout after its
// last exercise. Back opens the workout again from its first exercise; End
// ends the run and hands back to the launcher.
#pragma once

#include "trainer/workout/stretch_screen.h"

namespace zuv::workout {

class frmRStretch2 : public StretchScreen {
    Q_OBJECT

public:
    explicit frmRStretch2(trainer::RunState& run);
};

} // namespace zuv::workout
