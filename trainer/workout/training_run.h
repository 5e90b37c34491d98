// The moves of the training-only run between its screens: the workout of
// the training place, the confirmations on the way, and the end of the run,
// which hands back to the launcher.
#pragma once

#include <QString>

namespace zuv::ui {
class Screen;
}
namespace zuv::trainer {
struct RunState;
}

namespace zuv::workout {

inline const QString kWarmUpScreen = QStringLiteral("frmRStretch");
inline const QString kCoolDownScreen = QStringLiteral("frmRStretch2");
inline const QString kGymWorkoutScreen = QStringLiteral("ShowWorkout3");
inline const QString kFloorlyWorkoutScreen = QStringLiteral("ShowWorkoutFloorly");

// The guided workout of the run's training place.
QString WorkoutScreen(const trainer::RunState& run);

// A confirmation question (common::Confirm) on the screen's boxes, No the
// default; true for Yes.
bool ConfirmYesNo(const ui::Screen& screen, const QString& prompt);

// Opens a screen over the one asking, which stays loaded beneath it; a
// screen that cannot open is reported and the asking screen stays.
void OpenOver(const ui::Screen& from, const QString& next);

// Ends the run: the main window and every screen in it are unloaded (the
// workout's entries are written), the launcher is started and the program
// ends. A launcher that cannot be started changes nothing: the run is over.
void EndTrainingRun(ui::Screen& from, const trainer::RunState& run);

} // namespace zuv::workout
