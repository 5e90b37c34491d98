// Checks on the shipped repetition table "14": the rules the training
// arithmetic and the setup wizard rely on, and the worked examples of the
// estimate, walked over the shipped rows the way the arithmetic walks them.
#include "general_data_support.h"

#include <gtest/gtest.h>

using namespace zuv::data_core_test;

namespace {

struct RatioRow {
    int reps;
    int ratio;
};

class RepetitionTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShippedDatabase temp(stagedFile("temp.mdb"));
        for (const Row& row : temp.rows("SELECT \"R\", \"WRatio\" FROM \"14\""))
            rows.push_back({static_cast<int>(number(row[0])), static_cast<int>(number(row[1]))});
        ASSERT_GE(rows.size(), 2u);
    }

    // The estimate's walk: from the row before the last towards the start,
    // stopping on the first row whose R is not below the count.
    const RatioRow& estimateRow(int reps) const
    {
        for (size_t i = rows.size() - 1; i-- > 0;)
            if (rows[i].reps >= reps)
                return rows[i];
        throw std::runtime_error("the walk leaves the table");
    }

    std::vector<RatioRow> rows;
};

TEST_F(RepetitionTable, LoadsRiseAndRepetitionsNeverRise)
{
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GT(rows[i].ratio, rows[i - 1].ratio) << "row " << i + 1;
        EXPECT_LE(rows[i].reps, rows[i - 1].reps) << "row " << i + 1;
    }
}

TEST_F(RepetitionTable, EveryWholePercentageHasARow)
{
    for (int percent = 0; percent <= 100; ++percent) {
        bool found = false;
        for (const RatioRow& row : rows)
            found = found || row.ratio == percent;
        EXPECT_TRUE(found) << percent << " %";
    }
}

TEST_F(RepetitionTable, EveryCountFromOneToNinetyNineFindsALoadAboveZero)
{
    for (int reps = 1; reps <= 99; ++reps)
        EXPECT_GT(estimateRow(reps).ratio, 0) << reps << " repetitions";
}

TEST_F(RepetitionTable, TenRepetitionRowNearestTheEndIsSeventyFivePercent)
{
    const RatioRow* ten = nullptr;
    for (const RatioRow& row : rows)
        if (row.reps == 10)
            ten = &row;
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->ratio, 75);
}

TEST_F(RepetitionTable, EndsWithTheUsualHeavyLoads)
{
    const std::vector<RatioRow> tail = {{6, 87}, {4, 88}, {4, 89}, {4, 90}, {3, 91}, {3, 92}, {3, 93},
                                        {2, 94}, {2, 95}, {2, 96}, {2, 97}, {1, 98}, {1, 99}, {1, 100}};
    ASSERT_GE(rows.size(), tail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        const RatioRow& row = rows[rows.size() - tail.size() + i];
        EXPECT_EQ(row.reps, tail[i].reps) << tail[i].ratio << " %";
        EXPECT_EQ(row.ratio, tail[i].ratio);
    }
}

TEST_F(RepetitionTable, WorkedEstimatesHoldOnTheShippedRows)
{
    struct Case {
        double weight;
        int reps;
        double estimate;
    };
    for (const Case& c : {Case{100, 1, 100 / 0.99}, Case{90, 3, 90 / 0.93}, Case{87, 5, 100}, Case{0, 4, 0}})
        EXPECT_NEAR(c.weight / (estimateRow(c.reps).ratio / 100.0), c.estimate, 1e-9) << c.weight << " x " << c.reps;
}

} // namespace
