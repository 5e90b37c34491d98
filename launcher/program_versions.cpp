// Version rows.
#include "launcher/program_versions.h"

#include "launcher/suite_programs.h"
#include "platform/system/program_starter.h"

namespace zuv::launcher {

const std::array<VersionRow, 10> kVersionRows = {{
    {0, "Direction generator (Main component)", kTrainerProgram},
    {1, "Nutrition guide for ZUV", kNutritionProgram},
    {2, "Statistics for ZUV", kChartsProgram},
    {4, "Exercise", "movelist.exe"},
    {5, "Muscle priority", "targetpicker.exe"},
    {6, "Nutrition", "mealplanner.exe"},
    {7, "Set-Method", "liftstyles.exe"},
    {8, "Ultra-Recovery", "restdays.exe"},
    {9, "Re-Output (Print-PDA)", kReprintProgram},
    {10, "Palm's setting", "syncfolders.exe"},
}};

std::string versionText(const std::optional<sys::FileVersion>& version) {
  const sys::FileVersion v = version.value_or(sys::FileVersion{});
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

std::string programVersionText(const std::filesystem::path& folder, std::string_view program) {
  const std::filesystem::path file = sys::resolveProgram(folder, program);
  if (file.empty()) return versionText(std::nullopt);
  return versionText(sys::readFileVersion(file));
}

}  // namespace zuv::launcher
