// The outside nutrition program, as the user names it.
#include "launcher/suite_programs.h"

#include "platform/system/settings_store.h"

namespace zuv::launcher {

namespace {
const QString kSection = QStringLiteral("Nutrition");
const QString kKey = QStringLiteral("Program");

sys::SettingsStore launcherSettings() { return sys::SettingsStore(QStringLiteral("launcher")); }
}  // namespace

std::filesystem::path namedNutritionProgram() {
  // Trimming keeps blanks around the entry out of the path. An empty or all-blank entry gives an
  // empty path, which the version screen treats as no program named.
  return std::filesystem::path(launcherSettings().read(kSection, kKey).trimmed().toStdString());
}

QString howToNameNutritionProgram() {
  // %1 is filled with the settings file's name and %2 and %3 with the section and key, so the
  // message shows the exact lines to add.
  return QStringLiteral(
             "No nutrition program is named. To name one, write its full path in\n%1:\n[%2]\n%3=/path/to/program")
      .arg(launcherSettings().fileName(), kSection, kKey);
}

}  // namespace zuv::launcher
