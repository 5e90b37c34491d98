// The exercise catalogue as its editor works on it: every exercise row of
// "15" (the sentinel row "End" is never shown, edited or removed), what the
// user may change of each (availability, weight unit and step, estimated
// one-repetition maximum, allowed set methods), the weight step shown in the
// exercise's unit, and the closing pass that sets each exercise's set
// method back to the first one it allows. The sentinel stays in place while
// the editor is open, so no end of the program can leave "15" without it. Names stay as they are: they are
// the column names of the exercise's history in "16" and "17".
#pragma once

#include "platform/basic/variant.h"
#include "trainer/common/training_words.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::db {
class Database;
}

namespace zuv::setup {

// The set methods an exercise may use, in the order of the screen's boxes.
enum class AllowedSet { Straight = 0, Pyramid = 1, RestAndPose = 2, Drop = 3 };
inline constexpr int kAllowedSetCount = 4;
// The flag fields "StSet", "PySet", "RPSet", "DropSet" in that order.
std::string_view AllowedSetField(AllowedSet set);

struct EditedExercise {
    int position = 0; // the row's position in "15", 0 first
    basic::Variant id;
    std::string name;
    int16_t can = 0;        // ExerciseAvailability as stored
    std::string weightUnit; // WMeasure
    double step = 0;        // MiniWmeasure, kilograms
    double maxW = 0;        // kilograms, or repetitions for a Floorly exercise
    std::array<bool, kAllowedSetCount> sets{};

    bool inPounds() const { return weightUnit == trainer::kPoundUnit; }
    bool floorly() const;
};

// Every row of "15" but the sentinel, in table order. A value the editor
// would show as another one (an availability other than 0, 1 or 3, a flag
// other than 0 or 1, a step or 1RM of a gym exercise that its box cannot
// show as an entry) is refused, naming its row, table and field.
std::vector<EditedExercise> ReadEditableExercises(db::Database& db);
// Writes what the editor changes into the exercise's row; its name and
// every other field stay.
void StoreEditedExercise(db::Database& db, const EditedExercise& exercise);

// The first method an exercise allows, Pyramid before Straight, then
// RestAndPose and Drop; none when it allows none.
std::optional<std::string_view> FirstAllowedSetMethod(const std::array<bool, kAllowedSetCount>& sets);
// The closing pass, all or nothing: Tmethod := the first allowed method, on
// every exercise that allows one; and a catalogue whose last row is not the
// sentinel (an older editor removed it while open and never put it back)
// gets it again, with only its ID and name, so walks over "15" stop there.
void CloseCatalogue(db::Database& db);

// The weight step as the step box shows it: in pounds cut to two decimals
// (0.45 kg shows 1), in kilograms as stored.
std::string StepText(bool inPounds, double stepKilograms);
// A step typed in the exercise's unit, in kilograms (pounds cut towards zero
// to four decimals).
double StepInKilograms(bool inPounds, double typed);
// The step box's number after the unit changes to pounds (÷ 0.45) or to
// kilograms (× 0.45).
std::string StepTextAfterUnitChange(bool toPounds, double shown);

// How many characters the 1RM box takes.
inline constexpr int kMaximumBoxLength = 7;

// What the boxes of a gym exercise must hold before they are stored: a
// weight step that is a number above 0 in kilograms (the rounding to the
// step divides by it) and an estimated maximum that is a number.
enum class EntryProblem { None, Step, Maximum };
EntryProblem CheckExerciseEntries(bool inPounds, std::string_view stepText, std::string_view maximumText);

} // namespace zuv::setup
