// Version rows.
#include "launcher/program_versions.h"

#include "launcher/suite_programs.h"
#include "platform/system/program_starter.h"
#include "platform/system/settings_tools.h"

namespace zuv::launcher {

// The rows are listed in the order of their label indices. Only the nutrition row has an empty
// program, which makes rowVersionText read the name from the launcher's settings instead of
// looking in the installation folder.
const std::array<VersionRow, 9> kVersionRows = {{
    {0, "Direction generator (Main component)", kTrainerProgram},
    {1, "Nutrition guide for ZUV", {}},
    {2, "Statistics for ZUV", kChartsProgram},
    {4, sys::kMoveListTool.caption, sys::kMoveListTool.program},
    {5, sys::kTargetPickerTool.caption, sys::kTargetPickerTool.program},
    {6, sys::kMealPlannerTool.caption, sys::kMealPlannerTool.program},
    {7, sys::kLiftStylesTool.caption, sys::kLiftStylesTool.program},
    {8, sys::kRestDaysTool.caption, sys::kRestDaysTool.program},
    {9, "Re-Output (Print-PDA)", kReprintProgram},
}};

std::string versionText(const std::optional<sys::FileVersion>& version) {
  // A missing version is replaced by sys::FileVersion{}, so the text always has the same
  // three-part form.
  const sys::FileVersion v = version.value_or(sys::FileVersion{});
  // Each part is written in plain decimal with no padding. The fourth field is never read.
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

std::string rowVersionText(const VersionRow& row, const std::filesystem::path& folder) {
  // The nutrition button starts its program only by a full path; the row
  // reads the same file.
  const std::filesystem::path file =
      row.program.empty() ? namedNutritionProgram() : sys::resolveProgram(folder, row.program);
  // A blank nutrition setting gives an empty path, which is not absolute, so no file is read and
  // the row shows the missing-version text. A relative result from resolveProgram is handled the
  // same way.
  return versionText(file.is_absolute() ? sys::readFileVersion(file) : std::nullopt);
}

}  // namespace zuv::launcher
