/*
 * Checks the fixed-size CSmallMatrix, mostly as the 6×6 CMatrix6, against the heap-based CMatrix.
 * Rounding builds one shared matrix whose values make summation order visible. The tests use it to
 * demand exact equality of matrix–vector products, of copies in both directions and of the values
 * kept after a rejected copy. Further tests cover zero initialisation, a 2×3 shape, range-checked
 * access through const and non-const references, and IsFinite.
 */
#include "numerics/SmallMatrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Values whose products and sums round, so that a different order of
// summation shows in the last bits.
CMatrix6 Rounding()
{
    // Column j is scaled by 10^(j%4 − 2): columns 0 and 4 by 0.01, columns 1 and 5 by 0.1, column
    // 2 by 1 and column 3 by 10. Each product therefore mixes magnitudes and rounds.
    CMatrix6 a;
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            a(i, j) = std::sin(1.0 + 7.0 * i + j) * std::pow(10.0, static_cast<double>(j % 4) - 2.0);
    return a;
}

TEST(SmallMatrix, StartsAtZero)
{
    const CMatrix6 a;
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            EXPECT_EQ(a(i, j), 0.0);
}

// The calculations rely on the products giving the bits of CMatrix's
// product (and its transpose's) on the same values.
TEST(SmallMatrix, ProductsAgreeBitForBitWithTheHeapMatrix)
{
    const CMatrix6 a = Rounding();
    const double x[6] = {0.1, -2.7e-3, 3.3e4, 1.0 / 3.0, -7.1, 1e-9};
    CMatrix<double> heap, column(6, 1);
    a.CopyTo(heap);
    for (UINT k = 0; k < 6; ++k)
        column(k, 0) = x[k];

    double y[6];
    a.Multiply(x, y);
    // The heap product multiplies the 6×6 matrix by a 6×1 column. EXPECT_EQ on doubles then
    // demands identical bits, so Multiply must sum in the same order as CMatrix does.
    CMatrix<double> expected = heap;
    expected *= column;
    for (UINT i = 0; i < 6; ++i)
        EXPECT_EQ(y[i], expected(i, 0)) << i;

    a.MultiplyTransposed(x, y);
    // MultiplyTransposed is compared with an explicitly transposed heap matrix times the same
    // column, again bit for bit.
    CMatrix<double> transposed = heap.Transpose();
    transposed *= column;
    for (UINT i = 0; i < 6; ++i)
        EXPECT_EQ(y[i], transposed(i, 0)) << i;
}

TEST(SmallMatrix, NonSquareShapesMultiplyByTheirOwnDimensions)
{
    CSmallMatrix<2, 3> a;
    a(0, 0) = 1.0, a(0, 1) = 2.0, a(0, 2) = 3.0;
    a(1, 0) = -1.0, a(1, 1) = 0.5, a(1, 2) = 4.0;
    const double x3[3] = {1.0, 2.0, 3.0};
    double y2[2];
    // y = A·x, so 1·1 + 2·2 + 3·3 = 14 and −1·1 + 0.5·2 + 4·3 = 12.
    a.Multiply(x3, y2);
    EXPECT_EQ(y2[0], 14.0);
    EXPECT_EQ(y2[1], 12.0);
    const double x2[2] = {2.0, 1.0};
    double y3[3];
    // Aᵀ·x2 takes two inputs and fills three outputs: 2·1 + 1·(−1) = 1, 2·2 + 1·0.5 = 4.5 and 2·3
    // + 1·4 = 10.
    a.MultiplyTransposed(x2, y3);
    EXPECT_EQ(y3[0], 1.0);
    EXPECT_EQ(y3[1], 4.5);
    EXPECT_EQ(y3[2], 10.0);
}

TEST(SmallMatrix, CopiesToAndFromTheHeapMatrix)
{
    const CMatrix6 a = Rounding();
    CMatrix<double> heap(2, 9);  // another shape of the same element count
    // CopyTo must reshape the target to 6×6 rather than keep the target's 2×9 layout.
    a.CopyTo(heap);
    ASSERT_EQ(heap.GetRows(), 6u);
    ASSERT_EQ(heap.GetCols(), 6u);
    CMatrix6 b;
    b.CopyFrom(heap);
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
        {
            EXPECT_EQ(heap(i, j), a(i, j));
            EXPECT_EQ(b(i, j), a(i, j));
        }
}

TEST(SmallMatrix, CopyFromAnotherShapeThrowsAndKeepsTheValues)
{
    CMatrix6 a = Rounding();
    CMatrix<double> wrong(6, 5);
    wrong.Fill(1.0);
    try
    {
        // The 6×5 source differs only in its column count. The throw has to come before any
        // element of a is overwritten by the 1.0 fill.
        a.CopyFrom(wrong);
        FAIL() << "no exception";
    }
    catch (const CMatExc& e)
    {
        EXPECT_EQ(e.GetCode(), CMatExc::INVALID_SIZE);
    }
    const CMatrix6 original = Rounding();
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j < 6; ++j)
            EXPECT_EQ(a(i, j), original(i, j));
}

TEST(SmallMatrix, AccessOutsideTheShapeThrows)
{
    CSmallMatrix<2, 3> a;
    const auto& c = a;
    // (2,0) is one row past the end, (0,3) is one column past the end, and (5,5) is past both.
    for (auto [row, col] : {std::pair<UINT, UINT>{2, 0}, {0, 3}, {5, 5}})
    {
        try
        {
            a(row, col) = 1.0;
            FAIL() << row << "," << col;
        }
        catch (const CMatExc& e)
        {
            EXPECT_EQ(e.GetCode(), CMatExc::INVALID_INDEX);
        }
        EXPECT_THROW(static_cast<void>(c(row, col)), CMatExc);
    }
}

// Every element counts, the last one too.
TEST(SmallMatrix, IsFiniteFindsInfinityAndNaNAnywhere)
{
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    EXPECT_TRUE(Rounding().IsFinite());
    for (double v : bad)
        for (auto [row, col] : {std::pair<UINT, UINT>{0, 0}, {2, 4}, {5, 5}})
        {
            // Each non-finite value goes on a fresh copy, so exactly one element is bad at a time.
            CMatrix6 a = Rounding();
            a(row, col) = v;
            EXPECT_FALSE(a.IsFinite()) << v << " at " << row << "," << col;
        }
}

}  // namespace
