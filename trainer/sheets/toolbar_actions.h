// What the main window's toolbar does: Print prints the training or
// nutrition sheet that is up as one portrait page, hiding its buttons while
// it prints; "ZUV to Palm" and "Palm to ZUV" make sure both handheld folders
// are set, through their choosers where they are not, and open the export
// or import dialog.
#pragma once

#include <QString>

namespace zuv::trainer {
class frmParent;
struct RunState;
} // namespace zuv::trainer

namespace zuv::sheets {

void RunToolbarButton(trainer::frmParent& frame, trainer::RunState& run, const QString& caption);

} // namespace zuv::sheets
