// Working loads, set-method succession and slot counts.
//
// Loads are worked out in double precision and handed on as a Single, the
// precision the work list stores them in.
#include "selection_prescription.h"

#include "platform/basic/conversions.h"

#include <array>
#include <utility>

namespace zuv::direction {

namespace {

// Lifts any load below the step up to the step and converts the result to a Single: with step 2.5,
// a load of 1.5 becomes 2.5 and a load of 40 stays 40.
float atLeastStep(double load, double step)
{
    return basic::CSng(load < step ? step : load);
}

} // namespace

float raisedLoad(StoredLoad load, bool floorly)
{
    if (floorly)
        return basic::CSng(load.maxW + 1);
    // At the gym each unit of step adds half a percent: with maxW 80 and step 2.5, 80 + 0.8 × 1.25
    // gives 81. The Floorly branch above adds one repetition and applies no step floor.
    return atLeastStep(load.maxW + (load.maxW / 100) * (load.weightStep / 2), load.weightStep);
}

float repeatedLoad(StoredLoad load, bool)
{
    return atLeastStep(load.maxW, load.weightStep);
}

float keptLoad(StoredLoad load, bool floorly)
{
    // A Floorly exercise may be kept at no repetitions at all.
    return floorly ? basic::CSng(load.maxW) : atLeastStep(load.maxW, load.weightStep);
}

float loweredLoad(StoredLoad load, bool floorly)
{
    // At the gym 50 with step 2.5 drops to 45; in Floorly mode maxW is kept but still floored at
    // the step, unlike keptLoad.
    return atLeastStep(floorly ? load.maxW : load.maxW * 0.9, load.weightStep);
}

std::string nextSetMethod(std::string_view present, const AllowedSetMethods& allowed, bool floorly)
{
    if (floorly) {
        if (present == "30")
            return "10";
        if (present == "10")
            return "30";
        return std::string(present);
    }

    using Candidate = std::pair<std::string_view, bool>;
    const Candidate straight{"Straight", allowed.straight};
    const Candidate pyramid{"Pyramid", allowed.pyramid};
    const Candidate restAndPose{"RestAndPose", allowed.restAndPose};
    const Candidate drop{"Drop", allowed.drop};

    std::array<Candidate, 3> successors;
    if (present == "Straight")
        successors = {pyramid, restAndPose, drop};
    else if (present == "Pyramid")
        successors = {restAndPose, drop, straight};
    else if (present == "RestAndPose")
        successors = {drop, straight, pyramid};
    else if (present == "Drop")
        successors = {straight, pyramid, restAndPose};
    else
        return std::string(present);

    std::string_view chosen = present;
    // Each allowed candidate overwrites the one before, so the list's last allowed entry wins:
    // from Straight with only Pyramid and RestAndPose allowed the result is RestAndPose, and with
    // none allowed the present method stays.
    for (const auto& [method, isAllowed] : successors)
        if (isAllowed)
            chosen = method;
    return std::string(chosen);
}

std::int16_t exerciseSlots(std::string_view muscleName)
{
    for (const std::string_view large : {"Pecs", "Lats", "Erectors", "Quads"})
        if (muscleName == large)
            return 1;
    return 2;
}

} // namespace zuv::direction
