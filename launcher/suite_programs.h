// The programs the launcher starts and lists, by the file names the suite
// uses for each other. The nutrition calculator is not part of the suite:
// the user names it by its full path in the launcher's settings file,
//
//   [Nutrition]
//   Program=/usr/local/bin/nutrition-calculator
//
// and the version screen reads the version of that same file.
#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace zuv::launcher {

inline constexpr std::string_view kTrainerProgram = "trainer.exe";
inline constexpr std::string_view kChartsProgram = "charts.exe";
inline constexpr std::string_view kReprintProgram = "lastsheets.exe";

// The nutrition calculator the user named; empty while none is named.
std::filesystem::path namedNutritionProgram();
// How to name one, with the settings file's place.
QString howToNameNutritionProgram();

}  // namespace zuv::launcher
