#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

// The Windows runtime's rand() gives 41, 18467, 6334, 26500, 19169, … after
// seed 1, its state at start.
TEST(TkRand, SequenceOfTheWindowsRuntime)
{
    TkSrand(1);
    const std::vector<int> expected{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    std::vector<int> got;
    for (size_t i = 0; i < expected.size(); ++i)
        got.push_back(TkRand());
    EXPECT_EQ(got, expected);

    // Seeding restarts the sequence; seed 0 differs from seed 1.
    TkSrand(1);
    EXPECT_EQ(TkRand(), 41);
    TkSrand(0);
    EXPECT_EQ(TkRand(), 38);
}

TEST(TkRand, StaysWithinFifteenBitsAndReachesBothEnds)
{
    TkSrand(12345);
    int low = TK_RAND_MAX, high = 0;
    for (int i = 0; i < 200000; ++i)
    {
        const int r = TkRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, TK_RAND_MAX);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, TK_RAND_MAX);
}

TEST(TkRand, OwnGeneratorGivesTheSameSequenceAndLeavesTheSharedOneAlone)
{
    TkSrand(1);
    const int first = TkRand();
    CTkRandom own(1);
    EXPECT_EQ(own.Next(), 41);
    EXPECT_EQ(own.Next(), 18467);
    EXPECT_EQ(first, 41);
    // The shared sequence goes on where it was.
    EXPECT_EQ(TkRand(), 18467);
    CTkRandom zero(0);
    EXPECT_EQ(zero.Next(), 38);
}
