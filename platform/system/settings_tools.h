// The settings tools and the main program's day. The main program works a
// day on its working copy of temp.mdb and copies the copy back whole when
// the day ends, so whatever a settings tool wrote into temp.mdb meanwhile
// would be lost. The two never overlap: a settings tool opens only while the
// main program is not running (it holds its lock, trainer.lock in the
// installation folder, for its whole run), and the main program starts no
// day while a settings tool holds its own lock there. Each side takes its
// own lock before it looks at the other's, so of two that start at the same
// moment at least one sees the other.
#pragma once

#include "platform/system/single_instance.h"

#include <QString>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace zuv::sys {

struct SettingsToolName {
  std::string_view program;  // the executable, and the name of its lock
  std::string_view caption;  // how the suite names it to the user
};

inline constexpr SettingsToolName kTargetPickerTool{"targetpicker", "Muscle priority"};
inline constexpr SettingsToolName kRestDaysTool{"restdays", "Ultra-Recovery"};
inline constexpr SettingsToolName kMealPlannerTool{"mealplanner", "Nutrition"};
inline constexpr SettingsToolName kLiftStylesTool{"liftstyles", "Set-Method"};
inline constexpr SettingsToolName kMoveListTool{"movelist", "Exercise"};
inline constexpr SettingsToolName kSyncFoldersTool{"syncfolders", "Palm's setting"};

inline constexpr std::array<SettingsToolName, 6> kSettingsTools = {
    kTargetPickerTool, kRestDaysTool, kMealPlannerTool, kLiftStylesTool, kMoveListTool, kSyncFoldersTool,
};

// The tool's entry in the desktop's program menu, through which the user
// starts it ("ZUV Nutrition"); the suite's messages name it so.
std::string menuEntryName(const SettingsToolName& tool);

// The main program's lock, held for its whole run.
inline constexpr std::string_view kMainProgramLock = "trainer";

// Whether the main program runs on the installation, asked without taking
// its lock. Whatever another program writes into temp.mdb meanwhile is
// undone when the day ends. Throws std::runtime_error when the lock cannot
// be read.
bool isMainProgramRunning(const std::filesystem::path& installationFolder);

// The settings tool that is open on the installation, or nullptr.
const SettingsToolName* openSettingsTool(const std::filesystem::path& installationFolder);

// A settings tool's own lock: its second-copy lock, which also keeps the
// main program from starting a day while the tool runs.
class SettingsToolLock {
 public:
  enum class Outcome { Open, SecondCopy, DayRunning };

  SettingsToolLock(std::string_view program, std::filesystem::path installationFolder);

  // Takes the tool's lock, then looks at the main program's. Open: the
  // tool holds its lock until the program ends. Otherwise the tool must not
  // open and holds nothing. Throws std::runtime_error when a lock cannot be
  // made or read.
  Outcome take();

 private:
  SingleInstance own_;
  std::filesystem::path folder_;
};

}  // namespace zuv::sys
