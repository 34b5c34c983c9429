/*
 * Checks the tolerant double comparisons. Equality is relative to the size of the values, so
 * numbers a few parts in 1e11 apart are equal while tiny values are not equal to zero. NaN
 * compares equal to nothing and orders against nothing. The strict orderings exclude the tolerance
 * band, and the non-strict ones include it.
 */
#include "numerics/Compare.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Quiet NaN, for the cases where every comparison must come out false.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct EqualCase
{
    double a;
    double b;
    bool equal;
};

class DblEqualTable : public ::testing::TestWithParam<EqualCase>
{
};

// Each row is checked in both argument orders, and DblNotEqual must give exactly the opposite of
// DblEqual, NaN included.
TEST_P(DblEqualTable, IsSymmetricAndNotEqualIsItsNegation)
{
    const EqualCase& c = GetParam();
    EXPECT_EQ(DblEqual(c.a, c.b), c.equal);
    EXPECT_EQ(DblEqual(c.b, c.a), c.equal);
    EXPECT_EQ(DblNotEqual(c.a, c.b), !c.equal);
    EXPECT_EQ(DblNotEqual(c.b, c.a), !c.equal);
}

// 1e-20 and 2e-20 are unequal although their difference is tiny, so the tolerance is relative, not
// absolute. 1e6 against 1e6 + 1e-5 is 1e-11 relative and counts as equal; 1e6 + 1e-3 is 1e-9
// relative and does not.
INSTANTIATE_TEST_SUITE_P(Values, DblEqualTable,
                         ::testing::Values(EqualCase{0.0, 0.0, true}, EqualCase{0.0, -0.0, true},
                                           EqualCase{1e-300, 0.0, false}, EqualCase{-3.5, 0.0, false},
                                           EqualCase{1e-20, 2e-20, false}, EqualCase{1.0, 1.0 + 5e-11, true},
                                           EqualCase{1.0, 1.0 + 2e-10, false},
                                           EqualCase{1000000.0, 1000000.00001, true},
                                           EqualCase{1000000.0, 1000000.001, false}, EqualCase{-1.0, 1.0, false},
                                           EqualCase{kNaN, kNaN, false}, EqualCase{kNaN, 1.0, false},
                                           EqualCase{kNaN, 0.0, false}));

TEST(DblEqual, IsNotTransitive)
{
    // Each step is within the tolerance of its neighbour; the ends are not.
    double a = 1.0;
    // a to c is about 1.8e-10 relative, close to the 2e-10 table case that is not equal.
    double b = a * (1.0 + 0.9e-10);
    double c = b * (1.0 + 0.9e-10);
    EXPECT_TRUE(DblEqual(a, b));
    EXPECT_TRUE(DblEqual(b, c));
    EXPECT_FALSE(DblEqual(a, c));
}

TEST(DblOrdered, StrictComparisonsExcludeTolerantEquality)
{
    EXPECT_TRUE(DblGreater(2.0, 1.0));
    // Values 5e-11 apart count as equal, so neither Greater nor Less holds for them.
    EXPECT_FALSE(DblGreater(1.0 + 5e-11, 1.0));
    EXPECT_FALSE(DblGreater(1.0, 2.0));
    EXPECT_TRUE(DblLess(1.0, 2.0));
    EXPECT_FALSE(DblLess(1.0, 1.0 + 5e-11));
    EXPECT_FALSE(DblLess(2.0, 1.0));
    // Against zero the strict tests are exact.
    EXPECT_TRUE(DblGreater(1e-300, 0.0));
    EXPECT_TRUE(DblLess(-1e-300, 0.0));
    EXPECT_FALSE(DblGreater(0.0, 0.0));
    // NaN on either side makes every strict comparison false.
    for (double x : {0.0, 1.0, -1.0}) {
        EXPECT_FALSE(DblGreater(kNaN, x));
        EXPECT_FALSE(DblGreater(x, kNaN));
        EXPECT_FALSE(DblLess(kNaN, x));
        EXPECT_FALSE(DblLess(x, kNaN));
    }
}

TEST(DblOrdered, NonStrictComparisonsIncludeTolerantEquality)
{
    EXPECT_TRUE(DblGreaterEqual(1.0, 1.0 + 5e-11));
    EXPECT_TRUE(DblLessEqual(1.0 + 5e-11, 1.0));
    EXPECT_FALSE(DblGreaterEqual(1.0, 2.0));
    EXPECT_FALSE(DblLessEqual(2.0, 1.0));
    // GreaterEqual is false for NaN against itself, matching DblEqual.
    EXPECT_FALSE(DblGreaterEqual(kNaN, kNaN));
}

}  // namespace
