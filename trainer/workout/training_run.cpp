// The training-only run's moves; see training_run.h.
#include "trainer/workout/training_run.h"

#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "trainer/common/question_help.h"
#include "trainer/frame/main_window.h"
#include "trainer/frame/run_state.h"

namespace zuv::workout {

// Any nonzero gFloorlyMode picks the Floorly workout screen, and zero picks the gym workout
// screen.
QString WorkoutScreen(const trainer::RunState& run)
{
    return run.gFloorlyMode != 0 ? kFloorlyWorkoutScreen : kGymWorkoutScreen;
}

bool ConfirmYesNo(const ui::Screen& screen, const QString& prompt)
{
    return common::Confirm(screen.services().messages, prompt);
}

void OpenOver(const ui::Screen& from, const QString& next)
{
    // The host is taken from the asking screen, and the new screen is loaded on it. Nothing is
    // unloaded here, which is why the asking screen stays beneath.
    ui::ScreenHost& host = from.host();
    try {
        host.load(next);
    } catch (const std::exception& e) {
        // A failed load is only reported, and control returns to the asking screen unchanged.
        host.services().messages.inform(QStringLiteral("The next screen could not be opened.\n\n") +
                                            QString::fromUtf8(e.what()),
                                        {}, ui::BoxIcon::Critical);
    }
}

void EndTrainingRun(ui::Screen& from, const trainer::RunState& run)
{
    ui::ScreenHost& host = from.host();
    try {
        // The main window is unloaded first so the workout's entries are written before the
        // launcher starts. A failure here is reported, but the run still goes on to the launcher
        // and the end.
        host.unload(QString::fromUtf8(trainer::kMainWindowName));
    } catch (const std::exception& e) {
        host.services().messages.inform(QStringLiteral("The entries of this workout could not all be saved.\n\n") +
                                            QString::fromUtf8(e.what()),
                                        {}, ui::BoxIcon::Critical);
    }
    // The result of startIn is not checked, so end() runs whatever the launcher does.
    host.services().starter.startIn(run.installationFolder, trainer::kLauncherProgram, {});
    host.services().end.end();
}

} // namespace zuv::workout
