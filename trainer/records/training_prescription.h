// The prescription of each set of the day's work list: weight, repetitions
// and rest by set method at the gym, repetitions and rest in Floorly mode.
//
// These are plain functions over the values of the work list, the set-method
// row and the exercise catalogue; training_tables.h reads and writes those
// tables around them. What a screen must show while prescribing (the count
// of the day's exercises, the advice to raise a Floorly load, a row that
// could not be prescribed) goes through PrescriptionNotices, so every screen
// shows it its own way and tests can see it.
#pragma once

#include "training_arithmetic.h"

#include "trainer/common/training_words.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuv::training {

// The work-list names with a meaning of their own.
using trainer::kNoTrainName;
using trainer::kPoundUnit;

using trainer::kKilogramsPerPound;

// Why a work row was left without a prescription.
enum class NotPrescribedReason {
    InvalidWeightStep,  // the catalogue's weight step is not above 0
    InvalidPlannedLoad, // the expected one-repetition maximum is not above 0
    NotInCatalogue,     // no catalogue row carries the row's name
    NoRepetitionRow,    // the repetition table lacks the percentage of a set
};

// What the prescription tells the screen that runs it.
class PrescriptionNotices {
public:
    virtual ~PrescriptionNotices() = default;
    // The row keeps what it held; the user should learn which exercise it is.
    virtual void rowNotPrescribed(const std::string& exercise, NotPrescribedReason reason) = 0;
    // A Floorly row whose first set would take more than 30 repetitions.
    virtual void raiseLoadAdvised(const std::string& exercise) = 0;
    // The number of exercises of the day, for the guided workout's counter.
    virtual void exerciseCount(int count) = 0;
};

// The texts the screens show for the notices above.
std::string notPrescribedMessage(const std::string& exercise, NotPrescribedReason reason);
inline constexpr std::string_view kRaiseLoadTitle = "Please increase the load";
inline constexpr std::string_view kRaiseLoadText =
    "Please adjust weight(way of load) in order the reps to be under 30 reps for better muscular development.";
std::string exercisesTodayMessage(int count);

// Which screen runs the prescription: only the guided workout counts the
// day's exercises for the user.
enum class PrescribingScreen { GuidedWorkout, Other };

// The set-method parameters (table "md"): loads in percent of the
// one-repetition maximum, rests in seconds. The initial values are the ones
// the set-method settings offer as their defaults.
struct SetMethodParameters {
    double stWt = 70, stRest = 180;
    double pyWt1 = 60, pyWt2 = 70, pyWt3 = 80, pyRest1 = 180;
    double rpWt = 80, rpRest = 20;
    double dropWt1 = 80, dropWt2 = 60, dropWt3 = 40, dropRest = 5;
};

// A kilogram figure in the unit of a work row's set weights (its MeasureW),
// in single precision as the prescription works: pounds for a pound row,
// kilograms for any other.
float kilogramsInRowUnit(double kilograms, std::string_view measureW);

// What the gym prescription reads of a work row (table "11").
struct GymWorkRow {
    std::string tname;
    float weight = 0;     // expected one-repetition maximum, always in kg
    std::string measureW; // unit of the row's set weights
    std::string tmethod;  // "Straight", "Pyramid", "RestAndPose" or "Drop"
};

// What the gym prescription reads of an exercise's catalogue row ("15").
struct Apparatus {
    double weightStepKg = 0; // MiniWmeasure
    float baseWeightKg = 0;  // the number in Tool, 0 when it holds none
};

// The catalogue rows of the day's exercises, by exact name.
using ApparatusByName = std::map<std::string, Apparatus, std::less<>>;

// The three prescribed gym sets of a row, weights in the row's unit.
struct GymSets {
    static constexpr std::int16_t kCount = 3;
    std::array<float, 3> weights{};
    std::array<std::int16_t, 3> reps{};
    double rest = 0; // the method's rest, as the set-method row holds it
};

// A gym row's prescription: sets, or the reason it has none. Neither means
// the row's method is not a gym method and the row stays as it was.
struct GymRowPrescription {
    std::optional<GymSets> sets;
    std::optional<NotPrescribedReason> notPrescribed;
};

GymRowPrescription prescribeGymRow(const GymWorkRow& row, const Apparatus* apparatus,
                                   const SetMethodParameters& methods, const RepetitionTable& repetitions,
                                   WeightCut cut = WeightCut::OneDecimal);

// Prescribes the work list from its first row to its end (an empty name or
// "NoTrain"); the result holds one entry per row before the end. Rows that
// cannot be prescribed are reported; the guided workout is told the count of
// rows walked, the "NoTrain" row included.
std::vector<GymRowPrescription> prescribeGymList(const std::vector<GymWorkRow>& list, const ApparatusByName& catalogue,
                                                 const SetMethodParameters& methods, const RepetitionTable& repetitions,
                                                 PrescribingScreen screen, PrescriptionNotices& notices,
                                                 WeightCut cut = WeightCut::OneDecimal);

// What the Floorly prescription reads of a work row.
struct FloorlyWorkRow {
    std::string tname;
    float weight = 0; // working load in repetitions
    std::string tmethod;
    std::int32_t storedR1 = 0; // R1 as the row holds it before prescribing
};

struct FloorlySets {
    std::int32_t r1 = 0;
    std::int32_t r2 = 0;
    std::int32_t rest = 0;
};

// The two Floorly sets of a load: "30" (and "Pyramid") rest 30 s with set 2
// at the load over 1.2; "10" rest 10 s with set 2 at half the load. Any
// other method prescribes nothing.
std::optional<FloorlySets> prescribeFloorlyRow(float weight, std::string_view method);

// Prescribes the Floorly work list to its end; one entry per row before the
// end. Each row whose set 1 (new, or as stored when its method prescribes
// nothing) is above 30 repetitions brings the advice to raise the load. The
// guided workout is told the count, except on a no-training day.
std::vector<std::optional<FloorlySets>> prescribeFloorlyList(const std::vector<FloorlyWorkRow>& list,
                                                             PrescribingScreen screen, PrescriptionNotices& notices);

} // namespace zuv::training
