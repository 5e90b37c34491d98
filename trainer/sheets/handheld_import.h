// The handheld's results, read back from "PalmTemp": the table the
// handheld-database component makes from a HotSync backup, one text field
// per field of the exported table and one row per exported row. The gym
// feedback takes the sets entered on the handheld into the work list "11";
// the nutrition feedback takes the grams eaten per meal into its boxes.
//
// A file belongs to the day only when it carries the day's direction date:
// a backup left from an earlier day is reported with the date it holds and
// nothing is taken from it, and the day goes on (the user can HotSync again
// or type the results). Nothing is written unless the whole table reads.
#pragma once

#include "trainer/records/records_booking.h"
#include "trainer/records/training_arithmetic.h"
#include "trainer/sheets/day_meals.h"
#include "trainer/sheets/handheld_files.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::db {
class Database;
}

namespace zuv::sheets {

inline constexpr std::string_view kHandheldImportTable = "PalmTemp";

// Removes "PalmTemp" from the working copy; nothing when there is none.
void DropHandheldImport(db::Database& db);

struct HandheldImport {
    enum class Status {
        Imported,    // the results are taken and "PalmTemp" is removed
        NoRows,      // the file holds no row: nothing taken, "PalmTemp" kept
        DateDiffers, // the file is of another day: nothing taken, "PalmTemp" kept
        Refused,     // the file's content cannot be taken: nothing taken, "PalmTemp" kept
        Failed,      // "PalmTemp" is missing or does not read: nothing taken
    };
    Status status = Status::Failed;
    std::string foundDate;    // DateDiffers: the date the file carries
    std::string expectedDate; // DateDiffers: the day's direction date
    std::string reason;       // Refused: what is wrong and what to do; Failed: what did not read
};

// What the user is told about an import of the training or nutrition file;
// the training file's place chooses the words of a complete import.
std::string HandheldImportMessage(const HandheldImport& import, HandheldFile file,
                                  training::TrainingPlace place = training::TrainingPlace::Gym);

// The training feedback's import: row i of "PalmTemp" gives the weights and
// repetitions entered for row i of "11" (a blank entry counts as 0, a comma
// is a decimal point) and the best estimated one-repetition maximum of the
// three sets. At the gym a weight in pounds counts 0.45 kg per pound for the
// estimate; Floorly rows are estimated as their weights stand. The file's
// first row must carry the date of the last direction day ("16"). The file
// is refused unless it holds a complete record for each row of "11", each
// naming that row's exercise (name and catalogue number), and every entry
// reads as a weight or a number of repetitions; records after the day's
// last exercise are ignored. All rows of "11" are written, and "PalmTemp"
// removed, in one unit of work, or nothing is. `backup` is the HotSync
// backup "PalmTemp" was made from, which every refusal names first (also
// one of another program's database, or of ZUV's nutrition backup in its
// place), then what is wrong with it, that nothing was taken, and what to
// do.
HandheldImport ImportHandheldTraining(db::Database& db, const std::filesystem::path& backup,
                                      const training::RepetitionTable& repetitions,
                                      training::TrainingPlace place = training::TrainingPlace::Gym);

// What was eaten per meal, in whole grams as the boxes take them.
struct HandheldMealGrams {
    long protein = 0;
    long carbo = 0;
    long fat = 0;
    bool operator==(const HandheldMealGrams&) const = default;
};
using HandheldMeals = std::array<HandheldMealGrams, kMealCount>;

// The most grams a nutrition feedback box holds (three characters).
inline constexpr long kLargestBoxGrams = 999;

// The nutrition feedback's import: the grams P1in..F8in of the last
// "PalmTemp" row, each read as a decimal number (a blank entry reads 0)
// and rounded half up. The row must hold every field of the file (a
// record short of values is refused, naming the first field left without
// one) and carry the date of the last nutrition direction ("18"). An
// entry that is no number of grams, or a figure that does not fit a box,
// refuses the whole file, so no box is filled with a figure the handheld
// did not hold. "PalmTemp" is removed after a read that gives `meals`.
// Every refusal names `backup` first, as for the training file.
struct HandheldNutritionImport {
    HandheldImport outcome;
    HandheldMeals meals{};
};
HandheldNutritionImport ImportHandheldNutrition(db::Database& db, const std::filesystem::path& backup);

// The whole grams of a handheld entry: Fix(v + 0.5) of the number it
// holds, a comma read as the decimal point, blanks around it ignored; 0
// for a blank entry; nothing for an entry that is not a number as a whole,
// such as "abc" or "12abc", or a number below 0.
std::optional<double> HandheldGrams(std::string_view text);

} // namespace zuv::sheets
