/*
 * Checks the sparse coupling block against a dense matrix given the same random additions. Every
 * entry must read back the same, and each row must hold its entries in increasing column order,
 * with one entry per nonzero position. The two products must subtract into vectors from an offset,
 * and SetZero must keep the pattern while Resize drops it.
 */
#include "numerics/CouplingMatrix.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// A block filled in random order, with repeated positions, next to the same
// additions into a full matrix.
struct Filled
{
    // Five rows by nine columns; += through operator() adds into one entry, so repeated positions
    // sum.
    CCouplingMatrix sparse{5, 9};
    CMatrix<double> dense{5, 9};

    Filled()
    {
        dense.Fill(0.0);
        // A fixed seed, so every Filled holds the same block. 40 additions over 45 positions give
        // repeats and, for this seed, leave some positions empty.
        std::mt19937 gen(7);
        std::uniform_int_distribution<UINT> row(0, 4), col(0, 8);
        std::uniform_real_distribution<double> value(-3.0, 3.0);
        for (int i = 0; i < 40; ++i)
        {
            const UINT r = row(gen), c = col(gen);
            const double v = value(gen);
            sparse(r, c) += v;
            dense(r, c) += v;
        }
    }
};

TEST(CouplingMatrix, HoldsTheSameEntriesAsAFullMatrixSortedByColumn)
{
    const Filled m;
    ASSERT_EQ(m.sparse.GetRows(), 5u);
    ASSERT_EQ(m.sparse.GetColumns(), 9u);
    const CMatrix<double> expanded = m.sparse.ToDense();
    std::size_t nonZero = 0;
    for (UINT r = 0; r < 5; ++r)
    {
        for (UINT c = 0; c < 9; ++c)
        {
            EXPECT_EQ(m.sparse.Get(r, c), m.dense(r, c)) << r << ", " << c;
            EXPECT_EQ(expanded(r, c), m.dense(r, c)) << r << ", " << c;
            nonZero += m.dense(r, c) != 0.0 ? 1 : 0;
        }
        const auto& row = m.sparse.GetRow(r);
        for (std::size_t k = 1; k < row.size(); ++k)
            EXPECT_LT(row[k - 1].column, row[k].column);
    }
    EXPECT_EQ(m.sparse.GetEntryCount(), nonZero);
    // Fewer entries than positions shows that only written positions are stored.
    EXPECT_LT(m.sparse.GetEntryCount(), 5u * 9u);
}

TEST(CouplingMatrix, ProductsEqualTheFullMatrixProductsAtAnOffset)
{
    const Filled m;
    // x and y sit behind an offset, as the restrained part of a full vector.
    const UINT off = 3;
    // x is 9 long after the offset and y is 5 long, matching the block's columns and rows.
    CMatrix<double> x(off + 9, 1), y(off + 5, 1);
    for (UINT i = 0; i < off + 9; ++i)
        x(i, 0) = 0.5 * i - 2.0;
    for (UINT i = 0; i < off + 5; ++i)
        y(i, 0) = i == off + 2 ? 0.0 : 1.0 / (i + 1.0);

    CMatrix<double> kx(off + 5, 1), kty(off + 9, 1);
    kx.Fill(1.0);
    kty.Fill(-1.0);
    // Subtracts the block times x (read from off) into kx from off, and the transpose times y into
    // kty. Entries before off are left unchanged.
    m.sparse.SubtractProduct(x, off, kx, off);
    m.sparse.SubtractTransposeProduct(y, off, kty, off);

    for (UINT r = 0; r < 5; ++r)
    {
        double v = 1.0;
        for (UINT c = 0; c < 9; ++c)
            v -= m.dense(r, c) * x(off + c, 0);
        EXPECT_DOUBLE_EQ(kx(off + r, 0), v) << r;
    }
    for (UINT c = 0; c < 9; ++c)
    {
        double v = -1.0;
        for (UINT r = 0; r < 5; ++r)
            v -= m.dense(r, c) * y(off + r, 0);
        EXPECT_DOUBLE_EQ(kty(off + c, 0), v) << c;
    }
    // The entries before the offset are left alone.
    for (UINT i = 0; i < off; ++i)
    {
        EXPECT_EQ(kx(i, 0), 1.0);
        EXPECT_EQ(kty(i, 0), -1.0);
    }
}

TEST(CouplingMatrix, SetZeroKeepsThePatternAndResizeEmptiesIt)
{
    Filled m;
    const std::size_t entries = m.sparse.GetEntryCount();
    // SetZero zeroes the values but keeps every entry, so the count stays the same; Resize then
    // leaves no entries at all.
    m.sparse.SetZero();
    EXPECT_EQ(m.sparse.GetEntryCount(), entries);
    for (UINT r = 0; r < 5; ++r)
        for (UINT c = 0; c < 9; ++c)
            EXPECT_EQ(m.sparse.Get(r, c), 0.0);
    m.sparse.Resize(2, 3);
    EXPECT_EQ(m.sparse.GetRows(), 2u);
    EXPECT_EQ(m.sparse.GetColumns(), 3u);
    EXPECT_EQ(m.sparse.GetEntryCount(), 0u);
}
}  // namespace
