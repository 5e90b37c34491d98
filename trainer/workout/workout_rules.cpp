// The guided workouts' rules; see workout_rules.h.
#include "trainer/workout/workout_rules.h"

#include "platform/basic/conversions.h"
#include "platform/basic/errors.h"
#include "platform/db/database.h"
#include "trainer/records/training_tables.h"

#include <algorithm>

namespace zuv::workout {

namespace {

// A result box's number as a whole count: the boxes take at most three
// digits, and anything beyond a count reads as 0 rather than stopping the
// workout at a keystroke.
int16_t WholeCount(std::string_view text)
{
    // Val reads the text, and CInt turns it into a 16-bit count. Only an OverflowError from CInt
    // is turned into 0; any other exception leaves the function.
    try {
        return basic::CInt(basic::Val(text));
    } catch (const basic::OverflowError&) {
        return 0;
    }
}

} // namespace

int PositionAfterMove(NavigatorMove move, int position, int count)
{
    // With no exercises, every move gives 0.
    if (count <= 0)
        return 0;
    switch (move) {
    case NavigatorMove::First:
        return 0;
    case NavigatorMove::Previous:
        // The clamp keeps the counter on an exercise. At position 0, Previous gives clamp(-1, 0,
        // count-1) = 0. With count 5 at position 4, Next gives 4.
        return std::clamp(position - 1, 0, count - 1);
    case NavigatorMove::Next:
        return std::clamp(position + 1, 0, count - 1);
    case NavigatorMove::Last:
        return count - 1;
    }
    // This is reached only for a value outside the four enumerators, and the position is then
    // kept.
    return position;
}

bool IsRestDay(int rows, std::string_view lastRowName)
{
    // A nonpositive row count is a rest day whatever the last row's name is.
    return rows <= 0 || lastRowName == training::kNoTrainName;
}

std::vector<training::GymRowPrescription> PrescribeGuidedGymWorkout(db::Database& database,
                                                                    const training::RepetitionTable& repetitions,
                                                                    training::PrescriptionNotices& notices)
{
    // All three recordsets are opened before prescribing and are handed over together. They are
    // read on the guided-workout screen's rules with the apparatus base counted.
    db::Recordset workList = database.openRecordset("11");
    db::Recordset catalogue = database.openRecordset("15");
    db::Recordset setMethods = database.openRecordset("md");
    return training::prescribeGymSets(workList, catalogue, setMethods, repetitions,
                                      training::PrescribingScreen::GuidedWorkout, notices,
                                      training::ApparatusBase::Counted);
}

std::string ExpectedCaption(double value)
{
    // This cuts down to one decimal. For 80.46, value * 10 is 804.6, Int gives 804, and dividing
    // by 10 gives 80.4.
    return basic::ShortestNumberText(basic::Int(value * 10) / 10);
}

std::string WarmUpWeightCaption(double shownExpected, std::string_view measureW)
{
    // The shown maximum is converted to the row's unit, halved, then cut to a whole number. For
    // example, a converted 101 halves to 50.5 and shows 50.
    return basic::ShortestNumberText(basic::Int(training::kilogramsInRowUnit(shownExpected, measureW) / 2.0));
}

void RememberFloorlyReps(trainer::RunState& run, int32_t exerciseId, std::string_view set1, std::string_view set2)
{
    // Each box is converted on its own, so a box out of range stores 0 beside its partner. Any
    // earlier entry for the same exercise is overwritten.
    run.gFloorlyRepsCache[exerciseId] = {WholeCount(set1), WholeCount(set2)};
}

std::optional<FloorlyReps> RecallFloorlyReps(const trainer::RunState& run, int32_t exerciseId)
{
    const auto found = run.gFloorlyRepsCache.find(exerciseId);
    // An exercise never remembered in this run gives no value rather than zeros.
    if (found == run.gFloorlyRepsCache.end())
        return std::nullopt;
    return found->second;
}

} // namespace zuv::workout
