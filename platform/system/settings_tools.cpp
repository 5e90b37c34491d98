// The settings tools' lock against the main program's day.
#include "platform/system/settings_tools.h"

namespace zuv::sys {

namespace {

// Passes the length along, since a string_view's bytes need not end in a null.
QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

std::string menuEntryName(const SettingsToolName& tool) { return "ZUV " + std::string(tool.caption); }

bool isMainProgramRunning(const std::filesystem::path& installationFolder) {
  return isLockHeldElsewhere(kMainProgramLock, installationFolder);
}

// Tools are asked in kSettingsTools order, so when two are open, the earlier one is named.
const SettingsToolName* openSettingsTool(const std::filesystem::path& installationFolder) {
  for (const SettingsToolName& tool : kSettingsTools) {
    if (isLockHeldElsewhere(tool.program, installationFolder)) return &tool;
  }
  return nullptr;
}

SettingsToolLock::SettingsToolLock(std::string_view program, std::filesystem::path installationFolder)
    : own_(qtext(program), installationFolder), folder_(std::move(installationFolder)) {}

SettingsToolLock::Outcome SettingsToolLock::take() {
  // isSecondCopy takes the tool's lock when it is free, before the main program's lock is looked
  // at.
  if (own_.isSecondCopy()) return Outcome::SecondCopy;
  if (isMainProgramRunning(folder_)) {
    // Letting go also removes the lock file, so the main program never finds this tool open.
    own_.release();
    return Outcome::DayRunning;
  }
  return Outcome::Open;
}

}  // namespace zuv::sys
