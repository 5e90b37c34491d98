// The programs the launcher starts and lists, by the file names the suite
// uses for each other. The nutrition calculator is not part of the suite;
// the launcher only knows its file name.
#pragma once

#include <string_view>

namespace zuv::launcher {

inline constexpr std::string_view kTrainerProgram = "trainer.exe";
inline constexpr std::string_view kChartsProgram = "charts.exe";
inline constexpr std::string_view kReprintProgram = "lastsheets.exe";
inline constexpr std::string_view kNutritionProgram = "nutriguide.exe";

}  // namespace zuv::launcher
