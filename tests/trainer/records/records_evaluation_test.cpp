// Tests of the result evaluation: which gym set counts, when the expected
// maximum stands in for an estimate, the pound factor as the screens hold
// it, counts the repetition table has no row for, and the Floorly points
// with their advice. The repetition table is the full in-memory one, whose
// 84 % row is the only one with 10 repetitions.
#include "records_evaluation.h"
#include "repetition_tables.h"

#include <gtest/gtest.h>

namespace zuv::training {
namespace {

struct GymCase {
    const char* what;
    GymEntryTexts entries;
    std::string result;
};

// The prescribed texts default to 55 and 12, so a set only counts as prescribed when a case passes
// both texts explicitly.
GymSetTexts set(std::string weight, std::string reps, std::string prescribedWeight = "55",
                std::string prescribedReps = "12")
{
    return {std::move(weight), std::move(reps), std::move(prescribedWeight), std::move(prescribedReps)};
}

// Unfilled sets 2 and 3 have empty boxes, and the expected maximum defaults to "80".
GymEntryTexts kilograms(GymSetTexts set1, GymSetTexts set2 = set("", ""), GymSetTexts set3 = set("", ""),
                        std::string expected = "80")
{
    return {"kg(kilogram)", {std::move(set1), std::move(set2), std::move(set3)}, std::move(expected)};
}

TEST(EvaluateGymResult, CountedSetsAndPrescribedSets)
{
    // In the full table only the 84 % row has 10 repetitions, so every 10-repetition estimate is
    // weight / 0.84: 60 gives 71.43, 62.5 gives 74.40, 65 gives 77.38 and 70 gives 83.33.
    const GymCase cases[] = {
        {"all boxes empty", kilograms(set("", "")), "0"},
        {"set 1 as prescribed shows the expected maximum",
         kilograms(set("60", "10", "60", "10"), set("", ""), set("", ""), "75.5"), "75.5"},
        {"62.50 under a label of 62.5 is not as prescribed", kilograms(set("62.50", "10", "62.5", "10")),
         "74.4047619047619"},
        {"a higher set 2 replaces the expected maximum shown for set 1",
         kilograms(set("60", "10", "60", "10"), set("65", "10")), "77.3809523809524"},
        {"set 2 as prescribed but not above set 1 changes nothing",
         kilograms(set("70", "10"), set("60", "10", "60", "10")), "83.3333333333333"},
        {"set 2 without repetitions carries set 1's estimate and changes nothing",
         kilograms(set("60", "10"), set("100", "")), "71.4285714285714"},
        {"set 3 above both earlier sets counts", kilograms(set("60", "10"), set("62.5", "10"), set("65", "10")),
         "77.3809523809524"},
        {"set 3 compares with the best estimate, not the expected maximum shown",
         kilograms(set("60", "10", "60", "10"), set("", ""), set("62.5", "10"), "90"), "74.4047619047619"},
        {"more repetitions than the table knows add no estimate", kilograms(set("50", "150")), "0"},
        {"a count too long to read adds no estimate", kilograms(set("50", std::string(400, '9'))), "0"},
        // Booked as the exercise's working load, which is kept up to the
        // catalogue's seven figures.
        {"an estimate beyond the working loads kept stops there", kilograms(set("999999", "99")), "9999999"},
    };
    const RepetitionTable table = test::fullTable();
    for (const GymCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(evaluateGymResult(c.entries, table), c.result);
    }
}

// 100 kg for 10 repetitions gives 100 / 0.84 = 119.05. Only the exact text "lb(pound)" scales the
// weight first; other casings and an empty unit are treated like kilograms.
TEST(EvaluateGymResult, OnlyTheExactPoundUnitConverts)
{
    const RepetitionTable table = test::fullTable();
    const struct {
        const char* unit;
        const char* result;
    } cases[] = {
        // 44.9999988079071 kg: the factor is 0.45 as a Single.
        {"lb(pound)", "53.5714271522704"},
        {"kg(kilogram)", "119.047619047619"},
        {"LB(POUND)", "119.047619047619"},
        {"", "119.047619047619"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        GymEntryTexts entries = kilograms(set("100", "10"));
        entries.unit = c.unit;
        EXPECT_EQ(evaluateGymResult(entries, table), c.result);
    }
}

// Under rule 30, a set 1 that meets its prescription lets set 2 add a tenth of itself (10 + 0.8).
// Under rule 10 it adds 0.16 of itself (10 + 8 × 0.16 = 11.28). The advice comes from a counted
// set of 30.
TEST(EvaluateFloorlyResult, PointsAndAdvice)
{
    const struct {
        const char* what;
        FloorlyEntryTexts entries;
        const char* points;
        bool advice;
    } cases[] = {
        {"30: set 2 adds a tenth", {"10", "8", "10", "30"}, "10.8", false},
        {"30: set 1 below its prescription leaves set 2 out", {"9", "8", "10", "30"}, "9", false},
        {"10: set 2 adds 1.6 tenths", {"10", "8", "10", "10"}, "11.28", false},
        {"Pyramid counts set 1 alone", {"10", "8", "10", "Pyramid"}, "10", false},
        {"the load-change mark Y counts set 1 alone", {"10", "8", "10", "Y"}, "10", false},
        {"N counts set 1 alone", {"10", "8", "10", "N"}, "10", false},
        {"empty boxes", {"", "", "10", "30"}, "0", false},
        {"set 1 of 30 brings the advice", {"30", "", "10", "30"}, "30", true},
        {"a counted set 2 of 30 brings the advice", {"10", "30", "10", "30"}, "13", true},
        {"an uncounted set 2 of 35 does not", {"9", "35", "10", "30"}, "9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FloorlyResult result = evaluateFloorlyResult(c.entries);
        EXPECT_EQ(result.points, c.points);
        EXPECT_EQ(result.adviseFewerReps, c.advice);
    }
}

// The text is cut toward zero to one decimal, so 72.38 and -1.25 become 72.3 and -1.2. Empty stays
// empty and unreadable text shows "0". A cap limits the value (1201 becomes 1200), while no cap
// keeps 1250.
TEST(CutResultText, OneDecimalCutAndTheFloorlyCap)
{
    const struct {
        const char* caption;
        std::optional<double> cap;
        const char* shown;
    } cases[] = {
        {"72.38", std::nullopt, "72.3"}, {"72.3", std::nullopt, "72.3"}, {"13.44", std::nullopt, "13.4"},
        {"-1.25", std::nullopt, "-1.2"}, {"", std::nullopt, ""},         {"abc", std::nullopt, "0"},
        {"1200.9", 1200.0, "1200"},      {"1201", 1200.0, "1200"},       {"1199.99", 1200.0, "1199.9"},
        {"1250", std::nullopt, "1250"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutResultText(c.caption, c.cap), c.shown) << c.caption;
}

} // namespace
} // namespace zuv::training
