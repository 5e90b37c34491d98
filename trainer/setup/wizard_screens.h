// What the screens of the first-run setup share: their names in the order
// of the setup, the database they work on (the persistent temp.mdb, never
// the day's working copy), and the step that stands in for a screen of the
// setup not built yet, so that the setup still runs from its first screen
// to its end.
#pragma once

#include "platform/ui/screen.h"

#include <QString>

#include <filesystem>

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

// A setup step not built yet: its name, a Forward to the next step and,
// where the step has one, a Back to the previous one. It stores nothing.
class SkippedWizardStep : public ui::Screen {
    Q_OBJECT

public:
    SkippedWizardStep(const QString& name, const QString& next, const QString& back = {});
};

} // namespace zuv::setup
