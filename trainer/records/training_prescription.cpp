// The set prescription at the gym and in Floorly mode; see
// training_prescription.h.
#include "training_prescription.h"

#include <cmath>
#include <cstdint>

namespace zuv::training {

namespace {

// The loads of the three sets, the rest, and whether each set takes the
// repetitions of its own weight (the pyramid) or those of set 1.
struct MethodPlan {
    std::array<double, 3> percents;
    double rest;
    bool repsPerSet;
};

std::optional<MethodPlan> planFor(std::string_view method, const SetMethodParameters& m)
{
    if (method == "Straight")
        return MethodPlan{{m.stWt, m.stWt, m.stWt}, m.stRest, false};
    if (method == "Pyramid")
        return MethodPlan{{m.pyWt1, m.pyWt2, m.pyWt3}, m.pyRest1, true};
    if (method == "RestAndPose")
        return MethodPlan{{m.rpWt, m.rpWt, m.rpWt}, m.rpRest, false};
    if (method == "Drop")
        return MethodPlan{{m.dropWt1, m.dropWt2, m.dropWt3}, m.dropRest, false};
    return std::nullopt;
}

float toSingle(double value)
{
    return static_cast<float>(value);
}

// The whole-percent share of the maximum that a set weight is, in single
// precision throughout as the stored prescriptions were always worked out.
float loadFraction(float setWeight, float oneRepMax)
{
    const float quotient = toSingle(static_cast<double>(setWeight) / oneRepMax);
    const float percent = toSingle(static_cast<double>(quotient) * 100.0);
    return toSingle(std::floor(percent) / 100.0);
}

// A bar in pounds lies off the grid of whole steps (a 20 kg bar is 44.44 lb),
// and every set counted from it would too (45.44, 46.44, ...), on no plate a
// pound user has and unlike the sheets, which count no bar. It is taken up
// to the next whole step instead (45 lb), so every set, above the bar or
// below it, is the sheets' set. A bar already on the grid (45 kg is 100 lb)
// stays where it is, whatever the last bit of the division says.
float upToWholeSteps(float base, float step)
{
    const double steps = std::ceil(static_cast<double>(base) / static_cast<double>(step) - kWholeStepTolerance);
    return toSingle(steps * static_cast<double>(step));
}

constexpr std::int32_t kMostAdvisedRepetitions = 30;

// Int() of a repetition count, kept inside the range of a whole number so a
// nonsense load cannot make the conversion undefined.
std::int32_t wholeRepetitions(double count)
{
    if (!(count > -2147483648.0))
        return count < 0 ? INT32_MIN : 0;
    if (count >= 2147483647.0)
        return INT32_MAX;
    return static_cast<std::int32_t>(std::floor(count));
}

} // namespace

float kilogramsInRowUnit(double kilograms, std::string_view measureW)
{
    return toSingle(measureW == kPoundUnit ? kilograms / kKilogramsPerPound : kilograms);
}

std::string notPrescribedMessage(const std::string& exercise, NotPrescribedReason reason)
{
    switch (reason) {
    case NotPrescribedReason::InvalidWeightStep:
        return "The weight step of \"" + exercise +
               "\" is not above 0, so its sets cannot be worked out. Please correct the weight step of this exercise.";
    case NotPrescribedReason::InvalidPlannedLoad:
        return "The planned load of \"" + exercise +
               "\" is not above 0: its field \"Weight\" in the work list (table \"11\") holds no load, so its sets "
               "cannot be worked out.";
    case NotPrescribedReason::NotInCatalogue:
        return "\"" + exercise + "\" is not in the exercise list, so its sets cannot be worked out.";
    case NotPrescribedReason::NoRepetitionRow:
        return "The repetition table has no row for a set of \"" + exercise + "\", so its sets cannot be worked out.";
    }
    return {};
}

std::string exercisesTodayMessage(int count)
{
    return "You have " + std::to_string(count) + " exercises today.";
}

GymRowPrescription prescribeGymRow(const GymWorkRow& row, const Apparatus* apparatus,
                                   const SetMethodParameters& methods, const RepetitionTable& repetitions,
                                   WeightCut cut)
{
    const std::optional<MethodPlan> plan = planFor(row.tmethod, methods);
    if (!plan)
        return {};
    if (!apparatus)
        return {std::nullopt, NotPrescribedReason::NotInCatalogue};

    // Weight is always in kg, the catalogue's step and base too; a pound row
    // works in pounds throughout, the base of the apparatus included.
    const float oneRepMax = kilogramsInRowUnit(row.weight, row.measureW);
    const float step = kilogramsInRowUnit(apparatus->weightStepKg, row.measureW);

    if (!(step > 0.0f) || !std::isfinite(step))
        return {std::nullopt, NotPrescribedReason::InvalidWeightStep};
    const float base = row.measureW == kPoundUnit
                           ? upToWholeSteps(kilogramsInRowUnit(apparatus->baseWeightKg, row.measureW), step)
                           : apparatus->baseWeightKg;
    if (!(oneRepMax > 0.0f) || !std::isfinite(oneRepMax))
        return {std::nullopt, NotPrescribedReason::InvalidPlannedLoad};

    GymSets sets;
    for (std::size_t i = 0; i < sets.weights.size(); ++i) {
        const float ratio = toSingle(plan->percents[i] / 100.0);
        const std::optional<float> weight = roundToWeightStep(base, ratio, oneRepMax, step, cut);
        if (!weight)
            return {std::nullopt, NotPrescribedReason::InvalidWeightStep};
        sets.weights[i] = *weight;
    }
    for (std::size_t i = 0; i < sets.reps.size(); ++i) {
        const float setWeight = sets.weights[plan->repsPerSet ? i : 0];
        const std::optional<std::int16_t> reps = findRepsForLoad(repetitions, loadFraction(setWeight, oneRepMax));
        if (!reps)
            return {std::nullopt, NotPrescribedReason::NoRepetitionRow};
        sets.reps[i] = *reps;
    }
    sets.rest = plan->rest;
    return {sets, std::nullopt};
}

std::vector<GymRowPrescription> prescribeGymList(const std::vector<GymWorkRow>& list, const ApparatusByName& catalogue,
                                                 const SetMethodParameters& methods, const RepetitionTable& repetitions,
                                                 PrescribingScreen screen, PrescriptionNotices& notices, WeightCut cut)
{
    std::vector<GymRowPrescription> prescriptions;
    int count = 0;
    for (const GymWorkRow& row : list) {
        if (row.tname.empty())
            break;
        ++count;
        if (row.tname == kNoTrainName)
            break;
        const auto found = catalogue.find(row.tname);
        prescriptions.push_back(
            prescribeGymRow(row, found == catalogue.end() ? nullptr : &found->second, methods, repetitions, cut));
        if (const auto& reason = prescriptions.back().notPrescribed)
            notices.rowNotPrescribed(row.tname, *reason);
    }
    if (screen == PrescribingScreen::GuidedWorkout)
        notices.exerciseCount(count);
    return prescriptions;
}

std::optional<FloorlySets> prescribeFloorlyRow(float weight, std::string_view method)
{
    const double load = weight;
    if (method == "30" || method == "Pyramid")
        return FloorlySets{wholeRepetitions(load), wholeRepetitions(load / 1.2), 30};
    if (method == "10")
        return FloorlySets{wholeRepetitions(load), wholeRepetitions(load / 2.0), 10};
    return std::nullopt;
}

std::vector<std::optional<FloorlySets>> prescribeFloorlyList(const std::vector<FloorlyWorkRow>& list,
                                                             PrescribingScreen screen, PrescriptionNotices& notices)
{
    std::vector<std::optional<FloorlySets>> prescriptions;
    int count = 0;
    for (const FloorlyWorkRow& row : list) {
        if (row.tname.empty())
            break;
        ++count;
        if (row.tname == kNoTrainName)
            return prescriptions;
        prescriptions.push_back(prescribeFloorlyRow(row.weight, row.tmethod));
        const std::int32_t firstSet = prescriptions.back() ? prescriptions.back()->r1 : row.storedR1;
        if (firstSet > kMostAdvisedRepetitions)
            notices.raiseLoadAdvised(row.tname);
    }
    if (screen == PrescribingScreen::GuidedWorkout)
        notices.exerciseCount(count);
    return prescriptions;
}

} // namespace zuv::training
