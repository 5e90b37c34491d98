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

// Every row of "15" but the sentinel, in table order. Every value the
// program writes is read as it is stored: a 1RM raised by the direction or
// booked from a result (40.603004) as well as a typed one. What no writer
// stores (an availability other than 0, 1 or 3, a flag other than 0 or 1,
// a step or 1RM that is no number or outside its rule) is refused, naming
// its row, table and field.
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
// (0.45 kg shows 1), or to four where two would show a step above 0 as 0
// (0.0004 kg shows .0008); in kilograms as stored.
std::string StepText(bool inPounds, double stepKilograms);
// A step typed in the exercise's unit, in kilograms (pounds cut towards zero
// to four decimals).
double StepInKilograms(bool inPounds, double typed);
// The step box's number after the unit changes to pounds (÷ 0.45) or to
// kilograms (× 0.45).
std::string StepTextAfterUnitChange(bool toPounds, double shown);

// How many characters the user may type into the 1RM box; it shows a
// stored 1RM whole, however long.
inline constexpr int kMaximumBoxLength = 7;

// What a typed box of a gym exercise must hold before it is stored, so the
// editor opens it again as typed: a weight step that is a number the step
// rule takes in kilograms (the rounding to the step divides by it), in
// pounds at least .01 (less shows as 0 lb); a 1RM that is a number its box
// shows back in digits and a point (0, or .0001 and more).
enum class EntryProblem { None, Step, PoundStepBelowAHundredth, Maximum, MaximumInExponentForm };
EntryProblem CheckTypedStep(bool inPounds, std::string_view text);
EntryProblem CheckTypedMaximum(std::string_view text);

} // namespace zuv::setup
