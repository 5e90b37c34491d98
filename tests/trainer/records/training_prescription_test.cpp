// Tests of the set prescription: each gym set method with the default
// set-method parameters, the pound conversion of weight, step and base, the
// rows that cannot be prescribed, the walk of the work list and its count,
// and the Floorly sets with the advice to raise the load.
#include "recorded_notices.h"
#include "repetition_tables.h"
#include "training_prescription.h"

#include <gtest/gtest.h>

namespace zuv::training {
namespace {

using test::fullTable;
using test::RecordedNotices;

std::int16_t repsAt(int percent)
{
    return static_cast<std::int16_t>(test::fullTableReps(percent));
}

const Apparatus kBareKilogramStep{1.0, 0.0f};

GymWorkRow kgRow(std::string method, float weight = 100)
{
    return {"Squat", weight, "kg(kilogram)", std::move(method)};
}

struct MethodCase {
    std::string method;
    std::array<float, 3> weights;
    std::array<std::int16_t, 3> reps;
    double rest;
};

TEST(PrescribeGymRow, EachMethodWithTheDefaultParameters)
{
    const MethodCase cases[] = {
        {"Straight", {69, 69, 69}, {repsAt(69), repsAt(69), repsAt(69)}, 180},
        {"Pyramid", {60, 69, 80}, {repsAt(60), repsAt(69), repsAt(80)}, 180},
        {"RestAndPose", {80, 80, 80}, {repsAt(80), repsAt(80), repsAt(80)}, 20},
        {"Drop", {80, 60, 40}, {repsAt(80), repsAt(80), repsAt(80)}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        const GymRowPrescription p = prescribeGymRow(kgRow(c.method), &kBareKilogramStep, {}, fullTable());
        ASSERT_TRUE(p.sets);
        EXPECT_EQ(p.sets->weights, c.weights);
        EXPECT_EQ(p.sets->reps, c.reps);
        EXPECT_EQ(p.sets->rest, c.rest);
    }
}

TEST(PrescribeGymRow, SinglePrecisionShareLosesOneStep)
{
    // 60, 75 and 80 % land on their weight; 65, 70 and 90 % one step below.
    for (const auto& [percent, weight] :
         {std::pair{60, 60.0f}, {65, 64.0f}, {70, 69.0f}, {75, 75.0f}, {80, 80.0f}, {90, 89.0f}}) {
        SCOPED_TRACE(percent);
        SetMethodParameters methods;
        methods.stWt = percent;
        const GymRowPrescription p = prescribeGymRow(kgRow("Straight"), &kBareKilogramStep, methods, fullTable());
        ASSERT_TRUE(p.sets);
        EXPECT_EQ(p.sets->weights[0], weight);
        EXPECT_EQ(p.sets->reps[0], repsAt(static_cast<int>(weight)));
    }
}

TEST(PrescribeGymRow, BaseWeightOfTheApparatus)
{
    SetMethodParameters methods;
    methods.stWt = 75;
    const Apparatus barbell{1.0, 2.5f};
    const GymRowPrescription p = prescribeGymRow(kgRow("Straight"), &barbell, methods, fullTable());
    ASSERT_TRUE(p.sets);
    EXPECT_EQ(p.sets->weights, (std::array<float, 3>{74.5f, 74.5f, 74.5f}));
    EXPECT_EQ(p.sets->reps[0], repsAt(74));
}

struct PoundCase {
    const char* what;
    float weightKg;
    Apparatus apparatus;
    double percent;
    float setWeightLb;
    int repsPercent;
};

TEST(PrescribeGymRow, PoundRowsWorkInPoundsThroughout)
{
    const PoundCase cases[] = {
        {"45 kg on a 1 lb step", 45, {0.45, 0}, 75, 75, 75},
        // A 20 kg bar weighs 44.4 lb, taken up to the whole step of 45 lb:
        // the grid runs 45, 46, ... 69, in whole pounds as on the sheet.
        {"20 kg bar", 45, {0.45, 20}, 70, 69, 69},
        // A sled of whole steps keeps to the grid of whole steps below it,
        // though no single-precision sum of 1 kg steps in pounds is exact:
        // 79 steps, 175.5 lb, the sheet's set, not the 78 of a sum a hair
        // above the target. (39 % of 444.4 lb.)
        {"119 kg sled on a 1 kg step", 200, {1.0, 119}, 40, 175.5f, 39},
        {"800 lb leg press", 360, {0.45, 0}, 80, 640, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetMethodParameters methods;
        methods.stWt = c.percent;
        const GymRowPrescription p =
            prescribeGymRow({"Leg Press", c.weightKg, "lb(pound)", "Straight"}, &c.apparatus, methods, fullTable());
        ASSERT_TRUE(p.sets);
        EXPECT_EQ(p.sets->weights[0], c.setWeightLb);
        EXPECT_EQ(p.sets->reps[0], repsAt(c.repsPercent));
    }
}

TEST(PrescribeGymRow, PoundDropSetBelowTheBarStaysOnTheGridBelowIt)
{
    // 100 lb from a 20 kg bar (44.444 lb, on the grid 45 lb): 40 % lies
    // below the bar, and the grid goes on below it in whole steps, so the
    // last set is 40 lb as on the sheet, on a 1 lb and a 2.5 lb step alike.
    const std::pair<Apparatus, std::array<float, 3>> cases[] = {{{0.45, 20}, {80, 60, 40}},
                                                                {{1.125, 20}, {80, 60, 40}}};
    for (const auto& [bar, weights] : cases) {
        SCOPED_TRACE(bar.weightStepKg);
        const GymRowPrescription p = prescribeGymRow({"Squat", 45, "lb(pound)", "Drop"}, &bar, {}, fullTable());
        ASSERT_TRUE(p.sets);
        EXPECT_EQ(p.sets->weights, weights);
    }
}

TEST(PrescribeGymRow, ASetBelowTheBareApparatusIsNeverAboveTheMaximum)
{
    // 70 % of 20 kg lies below the 20 kg bar: 12.5 kg on its 2.5 kg grid,
    // the set the sheet gives, not the bare bar at 100 %.
    const Apparatus bar{2.5, 20};
    const GymRowPrescription p = prescribeGymRow(kgRow("Straight", 20), &bar, {}, fullTable());
    ASSERT_TRUE(p.sets);
    EXPECT_EQ(p.sets->weights, (std::array<float, 3>{12.5f, 12.5f, 12.5f}));
    EXPECT_EQ(p.sets->reps[0], repsAt(62));
}

struct UnprescribableCase {
    const char* what;
    GymWorkRow row;
    std::optional<Apparatus> apparatus;
    RepetitionTable repetitions;
    NotPrescribedReason reason;
};

TEST(PrescribeGymRow, RowsThatCannotBePrescribed)
{
    const UnprescribableCase cases[] = {
        {"step 0", kgRow("Straight"), Apparatus{0.0, 0}, fullTable(), NotPrescribedReason::InvalidWeightStep},
        {"negative step", kgRow("Pyramid"), Apparatus{-1.0, 0}, fullTable(), NotPrescribedReason::InvalidWeightStep},
        {"pound step 0",
         {"Squat", 45, "lb(pound)", "Drop"},
         Apparatus{0.0, 20},
         fullTable(),
         NotPrescribedReason::InvalidWeightStep},
        {"load 0", kgRow("Straight", 0), kBareKilogramStep, fullTable(), NotPrescribedReason::InvalidPlannedLoad},
        {"negative load", kgRow("Drop", -5), kBareKilogramStep, fullTable(), NotPrescribedReason::InvalidPlannedLoad},
        {"not in the catalogue", kgRow("Straight"), std::nullopt, fullTable(), NotPrescribedReason::NotInCatalogue},
        {"table without 69 %", kgRow("Straight"), kBareKilogramStep, test::exampleTail(),
         NotPrescribedReason::NoRepetitionRow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GymRowPrescription p = prescribeGymRow(c.row, c.apparatus ? &*c.apparatus : nullptr, {}, c.repetitions);
        EXPECT_FALSE(p.sets);
        EXPECT_EQ(p.notPrescribed, c.reason);
    }
}

TEST(PrescribeGymRow, FloorlyMethodLeavesTheRowAlone)
{
    const GymRowPrescription p = prescribeGymRow(kgRow("30"), nullptr, {}, fullTable());
    EXPECT_FALSE(p.sets);
    EXPECT_FALSE(p.notPrescribed);
}

TEST(PrescribeGymList, WalksToTheEndAndCountsForTheGuidedWorkout)
{
    const ApparatusByName catalogue{{"Squat", kBareKilogramStep}, {"Bench Press(standard)", {0.0, 20}}};
    const std::vector<GymWorkRow> list{
        {"Squat", 100, "kg(kilogram)", "Straight"}, {"Bench Press(standard)", 80, "kg(kilogram)", "Pyramid"},
        {"(FL)Push-up", 12, "kg(kilogram)", "30"},  {"", 0, "", "Straight"},
        {"Squat", 100, "kg(kilogram)", "Drop"},
    };
    RecordedNotices notices;
    const auto prescriptions =
        prescribeGymList(list, catalogue, {}, fullTable(), PrescribingScreen::GuidedWorkout, notices);
    ASSERT_EQ(prescriptions.size(), 3u);
    EXPECT_TRUE(prescriptions[0].sets);
    EXPECT_FALSE(prescriptions[1].sets);
    EXPECT_FALSE(prescriptions[2].sets);
    EXPECT_EQ(notices.counts, std::vector<int>{3});
    ASSERT_EQ(notices.notPrescribed.size(), 1u);
    EXPECT_EQ(notices.notPrescribed[0].first, "Bench Press(standard)");
    EXPECT_EQ(notices.notPrescribed[0].second, NotPrescribedReason::InvalidWeightStep);
    EXPECT_NE(notPrescribedMessage("Bench Press(standard)", NotPrescribedReason::InvalidWeightStep)
                  .find("\"Bench Press(standard)\""),
              std::string::npos);
}

TEST(PrescribeGymList, NoTrainingDayOnTheFeedbackPage)
{
    RecordedNotices notices;
    const auto prescriptions = prescribeGymList({{"NoTrain", 0, "", ""}, {"Squat", 100, "", "Straight"}}, {}, {},
                                                fullTable(), PrescribingScreen::Other, notices);
    EXPECT_TRUE(prescriptions.empty());
    EXPECT_TRUE(notices.counts.empty());
    EXPECT_TRUE(notices.notPrescribed.empty());
}

TEST(PrescribeGymList, EmptyListCountsNothing)
{
    RecordedNotices notices;
    EXPECT_TRUE(prescribeGymList({}, {}, {}, fullTable(), PrescribingScreen::GuidedWorkout, notices).empty());
    EXPECT_EQ(notices.counts, std::vector<int>{0});
}

struct FloorlyCase {
    const char* method;
    float weight;
    std::int32_t r1, r2, rest;
};

TEST(PrescribeFloorlyRow, SetsByMethod)
{
    const FloorlyCase cases[] = {
        {"30", 12, 12, 10, 30},    {"30", 12.9f, 12, 10, 30},   {"10", 15, 15, 7, 10},  {"30", 6, 6, 5, 30},
        {"10", 12, 12, 6, 10},     {"Pyramid", 12, 12, 10, 30}, {"30", 18, 18, 15, 30}, {"30", 30.5f, 30, 25, 30},
        {"30", 13.2f, 13, 10, 30}, // 13.2 in single precision lies below 13.2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.weight);
        const std::optional<FloorlySets> sets = prescribeFloorlyRow(c.weight, c.method);
        ASSERT_TRUE(sets);
        EXPECT_EQ(sets->r1, c.r1);
        EXPECT_EQ(sets->r2, c.r2);
        EXPECT_EQ(sets->rest, c.rest);
    }
    EXPECT_FALSE(prescribeFloorlyRow(12, "Straight"));
    EXPECT_FALSE(prescribeFloorlyRow(12, ""));
    EXPECT_FALSE(prescribeFloorlyRow(12, "pyramid"));
}

TEST(PrescribeFloorlyList, AdviceAboveThirtyRepetitions)
{
    const std::vector<FloorlyWorkRow> list{
        {"(FL)Squat", 31, "30", 0},         {"(FL)Push-up", 30.9f, "30", 0},
        {"(FL)Sit-up", 40, "10", 0},        {"(FL)Lunge", 12, "Straight", 31}, // stored set 1 still counts
        {"(FL)Crunch", 12, "Straight", 30}, {"(FL)Dip", 12, "30", 45},         // the new set 1 replaces the stored one
    };
    RecordedNotices notices;
    const auto sets = prescribeFloorlyList(list, PrescribingScreen::Other, notices);
    ASSERT_EQ(sets.size(), 6u);
    EXPECT_EQ(sets[0]->r1, 31);
    EXPECT_FALSE(sets[3]);
    EXPECT_EQ(notices.advised, (std::vector<std::string>{"(FL)Squat", "(FL)Sit-up", "(FL)Lunge"}));
    EXPECT_TRUE(notices.counts.empty());
}

TEST(PrescribeFloorlyList, GuidedWorkoutCount)
{
    std::vector<FloorlyWorkRow> five(5, {"(FL)Squat", 12, "30", 0});
    five.push_back({"", 0, "30", 0});
    five.push_back({"(FL)Squat", 12, "30", 0});
    RecordedNotices notices;
    EXPECT_EQ(prescribeFloorlyList(five, PrescribingScreen::GuidedWorkout, notices).size(), 5u);
    EXPECT_EQ(notices.counts, std::vector<int>{5});
    EXPECT_EQ(exercisesTodayMessage(5), "You have 5 exercises today.");

    RecordedNotices emptyList;
    EXPECT_TRUE(prescribeFloorlyList({{"", 12, "30", 0}}, PrescribingScreen::GuidedWorkout, emptyList).empty());
    EXPECT_EQ(emptyList.counts, std::vector<int>{0});
    EXPECT_EQ(exercisesTodayMessage(0), "You have 0 exercises today.");

    RecordedNotices noTraining;
    EXPECT_TRUE(prescribeFloorlyList({{"NoTrain", 0, "", 0}}, PrescribingScreen::GuidedWorkout, noTraining).empty());
    EXPECT_TRUE(noTraining.counts.empty());
}

} // namespace
} // namespace zuv::training
