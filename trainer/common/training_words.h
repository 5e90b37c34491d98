// Words and figures that several programs and areas of the suite store or
// read with one meaning: the work list's day-without-training name, the
// route word that sends the main program into the day's training run, the
// exercises' weight units, the pound factor of every weight conversion and the day's exercise cap.
// Each is kept here once, so a reader and a writer cannot drift apart.
#pragma once

#include <cstdint>
#include <string_view>

namespace zuv::trainer {

// The name of the only work-list row of a day without training ("11".Tname,
// "111".TName).
inline constexpr std::string_view kNoTrainName = "NoTrain";

// The route word of the settings row's `Data` that starts the training run.
inline constexpr std::string_view kTrainingRunWord = "GoTR";

// An exercise's weight unit ("15".WMeasure, "11".MeasureW).
inline constexpr std::string_view kPoundUnit = "lb(pound)";
inline constexpr std::string_view kKilogramUnit = "kg(kilogram)";

// One pound counts as 0.45 kg in every conversion of the suite.
inline constexpr double kKilogramsPerPound = 0.45;

// The characters a weight entry box of the guided workout and of the
// feedback page takes: a set's weight ("11".Sin1 to Sin3) shows there
// whole only within them.
inline constexpr int kWeightEntryLength = 6;

// The most exercises a direction run gives a day, until the condition gate
// lowers or raises it.
inline constexpr std::int16_t kDayExerciseCap = 6;

} // namespace zuv::trainer
