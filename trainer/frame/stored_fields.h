// The rule of each stored number the programs read: the range its box or
// its rule allows. One rule a field, kept here, so the trainer, the settings
// tools and the re-print tool refuse the same values in the same words
// (read them with db::numberBy and db::requiredBy).
#pragma once

#include "platform/db/checked_field.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zuv::trainer::stored {

// "27".MFreq: the meals a day the meal schedule offers.
inline constexpr db::NumberRule kMealsADay{"MFreq", 3, 8, true};

// "27".Change: the speed of change, the shortfalls an exercise may count
// before its set method turns (the analysis stores 2, 3 or 4 and presets
// "slow" for any other); compared with "15".Notice, a count of the same
// range, so no speed is below 0.
inline constexpr db::NumberRule kChangeSpeed{"Change", 0, 32767, true};

// "3".Weight: what the five-character weight box takes, stored as it is
// typed (Forward waits for 20 to 400 kg or 44 to 888 lb); 0 is a day
// stored without its weight.
inline constexpr db::NumberRule kDayWeight{"Weight", 0, 99999};
// "3".Waist: what the five-character waist box takes; 0 is a day stored
// without its waist.
inline constexpr db::NumberRule kDayWaist{"Waist", 0, 99999};

// "33": the girths and the fat ratio as their boxes take them (five
// characters for chest and arm, four for thigh and fat ratio), stored as
// typed: leaving the screen by Back saves them unchecked. The screen saves
// all four or none, so a day's row always holds each.
inline constexpr db::NumberRule kChestGirth{"Chest", 0, 99999};
inline constexpr db::NumberRule kArmGirth{"Biceps", 0, 99999};
inline constexpr db::NumberRule kThighGirth{"Thigh", 0, 9999};
inline constexpr db::NumberRule kMeasuredFatRatio{"FatRatio", 0, 9999};

// "27": the profile's body-fat ratio in whole percent, 0 when the user does
// not know it; the profile takes nothing from 80 on.
inline constexpr db::NumberRule kProfileFatRatio{"FatRatio", 0, 79, true};
// "27".BasicCal: the usual intake of the four-digit profile box; the
// profile stores only one above 999, and the shipped row holds 0.
inline constexpr db::NumberRule kStatedCalories{"BasicCal", 0, 9999, false, true};

// "bound": the day's lowest and highest calories and the most protein a
// meal, in whole numbers as the nutrition settings take them (four and two
// characters) and store them only within these.
inline constexpr db::NumberRule kLowestCalories{"MiniC", 800, 6000, true};
inline constexpr db::NumberRule kHighestCalories{"maxc", 800, 6000, true};
inline constexpr db::NumberRule kMealProtein{"MaxP", 6, 99, true};

// "md": the set methods' loads (% of the one-repetition maximum) and rests
// (seconds), each within the items its drop-down list offers; the settings
// write list items only, whole numbers kept as text.
inline constexpr db::NumberRule kStraightLoad{"StWt", 60, 80, true};
inline constexpr db::NumberRule kStraightRest{"StRest", 60, 300, true};
inline constexpr db::NumberRule kPyramidLoad1{"PyWt1", 60, 90, true};
inline constexpr db::NumberRule kPyramidLoad2{"PyWt2", 60, 90, true};
inline constexpr db::NumberRule kPyramidLoad3{"PyWt3", 60, 90, true};
inline constexpr db::NumberRule kPyramidRest{"PyRest1", 60, 300, true};
inline constexpr db::NumberRule kRestPauseLoad{"RPWt", 70, 90, true};
inline constexpr db::NumberRule kRestPauseRest{"RPRest", 10, 30, true};
inline constexpr db::NumberRule kDropLoad1{"DropWt1", 60, 90, true};
inline constexpr db::NumberRule kDropLoad2{"DropWt2", 40, 80, true};
inline constexpr db::NumberRule kDropLoad3{"DropWt3", 20, 70, true};
inline constexpr db::NumberRule kDropRest{"DropRest", 1, 10, true};

// "14": the repetitions a share of the maximum allows, and that share in
// whole percent; every percentage from 0 to 100 has its row.
inline constexpr db::NumberRule kRepetitions{"R", 1, 32767, true};
inline constexpr db::NumberRule kRepetitionLoad{"WRatio", 0, 100, true};

// The most load a number of the catalogue's 1RM box of seven characters
// can be: the exercise's working load ("15".MaxW) is typed there, and every
// load of the day is worked out from it.
inline constexpr double kMostLoad = 9999999;

// "11".Weight: the day's planned working value (an expected one-repetition
// maximum, or a Floorly repetition count). The selection alone writes it,
// from the working load: at the gym the load raised by a step, held at or
// lowered to no less than the weight step; in Floorly mode the count, one
// more when raised, and 0 where a kept exercise has none. The working loads
// are capped at every analysis start (999), so even a raise by the largest
// weight step stays far within the box's reach, and the field takes the
// working load's range. The plan cells of "16" carry it before their "/".
inline constexpr db::NumberRule kPlannedLoad{"Weight", 0, kMostLoad};

// "11".Rin1 to Rin3: the repetitions done in a set, as the feedback's and
// the workout's boxes take them (digits only) and the handheld's import
// stores them, within the 16-bit field; a set not entered holds none.
constexpr db::NumberRule doneRepetitions(std::string_view field)
{
    return {field, 0, 32767, true, true};
}

// "18".Tcal: the energy of the direction's meals, which the handheld's
// copy keeps in a 16-bit field; a direction whose meals hold no values has
// none.
inline constexpr db::NumberRule kDirectionCalories{"Tcal", 0, 32767, false, true};
// "19": what was eaten, its calories in the 16-bit field the feedback
// writes, and each nutrient's share of them.
inline constexpr db::NumberRule kEatenCalories{"Tcal", 0, 32767, true};
constexpr db::NumberRule eatenShare(std::string_view field)
{
    return {field, 0, 1};
}

// The first row of "21".FCalf: the meal before which the user trains.
inline constexpr db::NumberRule kTrainingMeal{"FCalf", 1, 8, true};

// "31".sports: the sport last chosen on the muscle selection, 0 to 19, or
// 20 for the groups ticked by hand.
inline constexpr db::NumberRule kSport{"sports", 0, 20, true};

// "31".name of the rows the muscle selection keeps after the groups' rows:
// they stand for no group, and their Order ranks nothing.
inline constexpr std::string_view kOptionRowName = "Option";

// "31".Hit: a muscle group ticked for training (1) or not (0) on the muscle
// selection, which stores one of the two on every row.
inline constexpr db::NumberRule kMuscleSelected{"Hit", 0, 1, true};

// "qOrder": a part's group number and its place in the group's list of
// parts, whole numbers that fit the 16-bit fields the shipped part order
// keeps them in; every row of the part order carries both. The part's
// switch: 0 passes the part over, any other whole number, or none, serves
// it.
inline constexpr db::NumberRule kPartGroup{"Order1st", -32768, 32767, true};
inline constexpr db::NumberRule kPartPlace{"Order2nd", -32768, 32767, true};
inline constexpr db::NumberRule kPartSwitch{"Valid", -32768, 32767, true, true};

// "22".RecoveryRate: a muscle group's recovery code, 1 to 6 as the recovery
// step decides it; none where no code was decided, which counts as
// recovered.
inline constexpr db::NumberRule kRecoveryCode{"RecoveryRate", 1, 6, true, true};

// "18".Mtime: the meals the day was split into, 3 to 8, or 0 on a day's row
// that was never split; a row without a count fills the first three meals.
inline constexpr db::NumberRule kDirectedMeals{"Mtime", 0, 8, true, true};
// "18".c1 to c8, P1 to P8, f1 to F8: a meal's carbohydrate, protein and fat
// in grams, within the 16-bit fields of the handheld's copy; a meal without
// a value holds nothing to weigh or count.
constexpr db::NumberRule mealGrams(std::string_view field)
{
    return {field, 0, 32767, false, true};
}

// "StrTable".ID: a stretch's number, one of the eighteen positions.
inline constexpr db::NumberRule kStretchNumber{"ID", 1, 18, true};

// "15".MiniWmeasure: an exercise's weight step in kilograms (1, or 0.45 for
// one pound), above 0 and as far as the editor's five-character box
// reaches; the day's load never falls below it.
inline constexpr db::NumberRule kWeightStep{"MiniWmeasure", 0.0001, 99999};
// "15".Tool: the weight in kilograms an exercise's weight grid starts from
// (its bar), a text the catalogue ships ("20", "0") and read as the number
// it begins with, so a text or nothing without one is a base of 0. No
// apparatus weighs less than nothing, nor more than the heaviest load a day
// can plan.
inline constexpr db::NumberRule kBaseWeight{"Tool", 0, kMostLoad, false, true};
// "15".Growth: an exercise's progress, the last result as a percentage of
// its plan (above 0, stored in single precision; 100 or more raises the
// load), or a code of the set-method cycle (-9, -99) or of a kept load
// (-999). The range holds them all; a value between them is no progress.
inline constexpr db::NumberRule kProgress{"Growth", -999, 3.4028234663852886e38};
// "15".Tmethod: the exercise's set method, one of the gym's four or a
// Floorly one ("30", "10"); the set-method rotation and the exercise
// editor write no other, and anything else is refused.
inline constexpr std::array<std::string_view, 6> kSetMethods = {"Straight", "Pyramid", "RestAndPose",
                                                                "Drop",     "30",      "10"};
// "11".Tmethod also holds the marks the Floorly guided workout's load-change
// box writes into its exercise's row: "Y" for a changed way of load, "N"
// for the box cleared again. They are booked into the history after the
// result like a method, and count set 1 alone.
inline constexpr std::array<std::string_view, 2> kLoadChangeMarks = {"Y", "N"};

// The set method a row holds, refused where it is none of `allowed`.
template <std::size_t N>
std::string methodAmong(const db::Recordset& rs, const std::array<std::string_view, N>& allowed,
                        std::string_view expected)
{
    const basic::Variant method = rs.field("Tmethod");
    const std::string text = method.isNullOrEmpty() ? std::string() : method.toString();
    if (std::find(allowed.begin(), allowed.end(), text) == allowed.end())
        db::refuseValue(rs, "Tmethod", method, expected);
    return text;
}

inline std::string catalogueSetMethod(const db::Recordset& catalogue)
{
    return methodAmong(catalogue, kSetMethods,
                       "the set method of the exercise (Straight, Pyramid, RestAndPose, Drop, 30 or 10)");
}

// The set method of a work-list row; a Floorly exercise's row may carry a
// load-change mark instead.
inline std::string workListSetMethod(const db::Recordset& workList, bool floorlyExercise)
{
    if (!floorlyExercise)
        return catalogueSetMethod(workList);
    constexpr auto kFloorlyRowMethods = [] {
        std::array<std::string_view, kSetMethods.size() + kLoadChangeMarks.size()> all{};
        std::copy(kLoadChangeMarks.begin(), kLoadChangeMarks.end(),
                  std::copy(kSetMethods.begin(), kSetMethods.end(), all.begin()));
        return all;
    }();
    return methodAmong(workList, kFloorlyRowMethods,
                       "the set method of the exercise (Straight, Pyramid, RestAndPose, Drop, 30 or 10) or the "
                       "mark of a changed way of load (Y or N)");
}

// "15".Wtimes: an exercise's ten-repetition maximum as a share of the bench
// press's or the squat's; none is ten times theirs. An empty factor gives
// the exercise no start weight.
inline constexpr db::NumberRule kStartFactor{"Wtimes", 0, 10, false, true};

// "15".Notice: the bookings that fell short since the count was last reset;
// an exercise whose shortfalls were never counted has none.
inline constexpr db::NumberRule kShortfalls{"Notice", 0, 32767, true, true};
// "15".Prime: 1 keeps the exercise's load after a shortfall, any other whole
// number (or none) leaves it to the count of shortfalls.
inline constexpr db::NumberRule kHoldsLoad{"Prime", -32768, 32767, true, true};

// "15".ID: the exercise's number, 1 to 159, or 160 for the closing row; the
// part queries list their exercises by it and its picture is named by it.
inline constexpr db::NumberRule kExerciseNumber{"ID", 1, 160, true};

// "15".m1 to m61: how strongly the exercise loads the part, 0, 1 or 4; an
// empty part counts as not loaded.
constexpr db::NumberRule partInvolvement(std::string_view column)
{
    return {column, 0, 4, true, true};
}
// "31".Order: a group's place in the priority list, smaller first; the
// sport presets and the list store whole numbers, and a group without one
// comes after every ranked group.
inline constexpr db::NumberRule kPriorityPlace{"Order", -32768, 32767, true, true};
// "MuscleOrder".ID: the number of the group its row's word names, 1 to 19;
// the selection finds a group's flag by the word and its picker by the
// number.
inline constexpr db::NumberRule kOrderedGroup{"ID", 1, 19, true};
// The balanced muscle order's place of a group ("Balanced" of the table
// under "q64" and "q65"): the order walks the nineteen groups by it.
inline constexpr db::NumberRule kBalancedPlace{"Balanced", 1, 19, true};
// "28".m1 to m61: the sum of the involvements of the exercises chosen so
// far; the selection sets every part to 0 before it adds any.
constexpr db::NumberRule partLoad(std::string_view column)
{
    return {column, 0, 32767, true};
}

// "25": a booked day's hit tally of a muscle group: each exercise done adds
// 1 or 4 (or both) to the 16-bit field; -1 marks the seed row that ends
// every walk back. A field without a value ends the walk as well.
constexpr db::NumberRule muscleHits(std::string_view field)
{
    return {field, -1, 32767, true, true};
}
// "24": the days from a group's last training day to the run, -1 for never
// trained, in the 16-bit field; the run writes all nineteen in one save.
constexpr db::NumberRule daysSinceTrained(std::string_view field)
{
    return {field, -1, 32767, true};
}
// "23": a group's recovery code, 1 to 6; empty until a code is decided.
constexpr db::NumberRule recoveryCode(std::string_view field)
{
    return {field, 1, 6, true, true};
}
// "21", the row before the last: a group's minimum recovery days, one
// figure (or "." for 0) in its box, a shipped value may have a fraction;
// an empty value lets the days decide alone.
constexpr db::NumberRule recoveryDays(std::string_view field)
{
    return {field, 0, 9, false, true};
}
// The first row of "21".Glut: whether more than four meals a day are
// possible. The analysis screen stores 0 ("Not Possible") or 1; any other
// whole number of the 16-bit option, or none, reads as possible.
inline constexpr db::NumberRule kMoreMealsPossible{"Glut", -32768, 32767, true, true};
inline bool moreMealsPossible(const db::Recordset& mealSchedule)
{
    const std::optional<double> option = db::numberBy(mealSchedule, kMoreMealsPossible);
    return !option || *option != 0;
}
// "3".SleepTime and SleepDegree, which no screen writes: a new row leaves
// them empty, which adds nothing to the day's score. A stored value must be
// one a night can have: up to 24 hours slept, a degree up to 100 (percent
// of sound sleep); a negative one would turn the short-sleep rule round.
inline constexpr db::NumberRule kSleepTime{"SleepTime", 0, 24, false, true};
inline constexpr db::NumberRule kSleepDegree{"SleepDegree", 0, 100, false, true};
// "15".MaxW: an exercise's working load (kilograms, or a Floorly
// repetition count) as far as the catalogue's 1RM box of seven characters
// reaches; the closing row and an exercise without a start factor have none.
inline constexpr db::NumberRule kWorkingLoad{"MaxW", 0, kMostLoad, false, true};

// "26": a muscle group's pain degree on the day, one of the six the pain
// screen offers; the day's row is added with every degree 0.
constexpr db::NumberRule painDegree(std::string_view field)
{
    return {field, 0, 5, true};
}
// "3".s1 to s18 (symptoms) and ShoulderJ, ArmJ, GJ, KneeJ (joint pain): a
// box ticked (1) or not (0); the day's row is added with every one 0.
constexpr db::NumberRule tick(std::string_view field)
{
    return {field, 0, 1, true};
}

} // namespace zuv::trainer::stored
