// What the screens of the first-run setup share: their names in the order
// of the setup, the database they work on (the persistent temp.mdb, never
// the day's working copy), and where a settings screen runs: inside the
// main window, or alone as a window of its own for a settings tool.
#pragma once

#include "platform/ui/screen.h"

#include <QString>

#include <filesystem>
#include <functional>

class QLabel;
class QMenuBar;

namespace zuv::trainer {
struct RunState;
}

namespace zuv::setup {

inline const QString kStartWeightsScreen = QStringLiteral("RegistName");
inline const QString kEquipmentScreen = QStringLiteral("frmAUTO");
inline const QString kSetMethodScreen = QStringLiteral("frmTMethod");
inline const QString kCatalogueScreen = QStringLiteral("frmEditExercise");
inline const QString kRecoveryScreen = QStringLiteral("frmSetRecovery");
inline const QString kSportScreen = QStringLiteral("FrmSSports");
inline const QString kPriorityScreen = QStringLiteral("frmOption");
inline const QString kNutritionLimitsScreen = QStringLiteral("frmSetNutri");
inline const QString kMealScheduleScreen = QStringLiteral("frmLaunWizard2");

// The persistent database every setup screen opens.
std::filesystem::path SetupDatabasePath(const trainer::RunState& run);

// What a settings screen says when it cannot read what it shows: what could
// not be read, from which file (where a damaged value named in the reason is
// to be corrected), what follows from it ("this screen changes nothing"),
// then the reason.
QString UnreadableMessage(const QString& what, const std::filesystem::path& database, const QString& consequence,
                          const QString& reason);

// A picture of the installation folder at its own size, its top left corner
// at (leftTwips, topTwips); the label stays empty when the file is missing.
QLabel* MakeSetupPicture(QWidget* parent, const QString& name, const std::filesystem::path& file, int leftTwips,
                         int topTwips);

// Where a settings screen runs. Inside the main window it is a step of the
// setup (or of the analysis step, which may open it) on the installation's
// temp.mdb, and goes on by Forward. Alone it is a window of its own on the
// database file a settings tool chose, without the main window's panels
// and instruction line, and is ended by its menu item "END".
class ScreenSeat {
public:
    static ScreenSeat InMainWindow(trainer::RunState& run);
    static ScreenSeat Alone(std::filesystem::path database);

    const std::filesystem::path& database() const { return database_; }
    bool alone() const { return run_ == nullptr; }
    // The analysis step opened the screen; never so when alone.
    bool returnsToAnalysis() const;
    // The run's state; nullptr when alone.
    trainer::RunState* run() const { return run_; }

private:
    ScreenSeat(std::filesystem::path database, trainer::RunState* run) : database_(std::move(database)), run_(run) {}

    std::filesystem::path database_;
    trainer::RunState* run_;
};

// Makes a screen that runs alone a window of its own: a fixed border with
// a close box but no minimise or maximise button, the given caption, placed
// at the centre of the screen or at its top left corner whenever it shows.
enum class AlonePlace { Centre, TopLeft };
void SeatAloneWindow(ui::Screen& screen, const QString& caption, AlonePlace place = AlonePlace::Centre);

// The menu bar of a screen that runs alone, with its one item "END"
// (mnuEnd). The screen's controls move down below the bar. END unloads the
// screen, which stores as every unload does, and ends the program; a screen
// may first hold the user back (mayEnd answers false, having said why).
QMenuBar* AddEndMenu(ui::Screen& screen, std::function<bool()> mayEnd = {});

} // namespace zuv::setup
