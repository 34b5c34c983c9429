/*
 * Checks the sorting routines on n×1 columns. QuickSort and QuickSortAbs reorder the values
 * themselves. QuickSortIndex and QuickSortIndexAbs reorder only a column of row numbers by the
 * keys those numbers point to. Each call takes an inclusive row range, so the tests call Column or
 * Identity first, then sort, then compare through Values.
 */
#include "numerics/IndexSort.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

CMatrix<double> Column(std::initializer_list<double> v)
{
    CMatrix<double> m(static_cast<UINT>(v.size()), 1);
    UINT i = 0;
    for (double x : v)
        m(i++, 0) = x;
    return m;
}

// Not an identity matrix: a column holding 0..n−1, the starting order that the index sorts
// permute.
CMatrix<unsigned int> Identity(UINT n)
{
    CMatrix<unsigned int> m(n, 1);
    for (UINT i = 0; i < n; ++i)
        m(i, 0) = i;
    return m;
}

// Copies column 0 into a vector, so that one EXPECT_EQ compares the whole order and prints it on
// failure.
template <typename T>
std::vector<T> Values(const CMatrix<T>& m)
{
    std::vector<T> out;
    for (UINT i = 0; i < m.GetRows(); ++i)
        out.push_back(m(i, 0));
    return out;
}

using D = std::vector<double>;
using U = std::vector<unsigned int>;

TEST(IndexSort, ValueSorts)
{
    CMatrix<double> a = Column({3, 1, 2});
    QuickSort(a, 0, 2);
    EXPECT_EQ(Values(a), (D{1, 2, 3}));

    CMatrix<double> b = Column({-3, 1, 2});
    QuickSortAbs(b, 0, 2);
    // Orders by magnitude but keeps the sign: |−3| is largest, so −3 ends up last.
    EXPECT_EQ(Values(b), (D{1, 2, -3}));

    CMatrix<double> c = Column({5, 4, 3, 2, 1});
    // Bounds are inclusive: (2,2) is a single row, while (3,1) and (0,−1) are empty ranges. All
    // three calls must leave the order untouched.
    QuickSort(c, 2, 2);
    QuickSort(c, 3, 1);
    QuickSort(c, 0, -1);  // an empty vector's whole range
    EXPECT_EQ(Values(c), (D{5, 4, 3, 2, 1}));
}

TEST(IndexSort, LongerInputsWithDuplicatesComeOutOrdered)
{
    CMatrix<double> a(200, 1);
    // (i·37) mod 23 − 11 gives values in −11..11 that repeat, so the 200 keys hold many
    // duplicates. For example, i = 0 gives −11 and i = 1 gives 3.
    for (UINT i = 0; i < 200; ++i)
        a(i, 0) = static_cast<double>((i * 37) % 23) - 11.0;
    CMatrix<double> sorted = a;
    QuickSort(sorted, 0, 199);
    for (UINT i = 1; i < 200; ++i)
        ASSERT_LE(sorted(i - 1, 0), sorted(i, 0));

    CMatrix<unsigned int> idx = Identity(200);
    QuickSortIndexAbs(idx, a, 0, 199);
    for (UINT i = 1; i < 200; ++i)
        ASSERT_LE(std::fabs(a(idx(i - 1, 0), 0)), std::fabs(a(idx(i, 0), 0)));
    EXPECT_EQ(a(0, 0), -11.0);  // keys stay in place
}

TEST(IndexSort, IndexSortsOrderByTheKeysTheyPointTo)
{
    const CMatrix<double> keys = Column({5, -1, 3});
    CMatrix<unsigned int> idx = Identity(3);
    QuickSortIndex(idx, keys, 0, 2);
    // Keys 5, −1, 3 sorted ascending are −1 (row 1), 3 (row 2), 5 (row 0). The magnitudes 1, 3, 5
    // give the same order.
    EXPECT_EQ(Values(idx), (U{1, 2, 0}));

    idx = Identity(3);
    QuickSortIndexAbs(idx, keys, 0, 2);
    EXPECT_EQ(Values(idx), (U{1, 2, 0}));

    idx = Identity(3);
    QuickSortIndexAbs(idx, Column({-4, 5, 1}), 0, 2);
    // Magnitudes 4, 5, 1 give the order row 2 (1), row 0 (4), row 1 (5).
    EXPECT_EQ(Values(idx), (U{2, 0, 1}));
}

TEST(IndexSort, SubRangeLeavesTheRestUntouched)
{
    const CMatrix<double> keys = Column({9, 8, 7, 6, 5});
    CMatrix<unsigned int> idx = Identity(5);
    // Only positions 1..3 are sorted: keys 8, 7, 6 put rows 3, 2, 1 there, and rows 0 and 4 stay
    // in place.
    QuickSortIndex(idx, keys, 1, 3);
    EXPECT_EQ(Values(idx), (U{0, 3, 2, 1, 4}));
}

TEST(IndexSort, TolerantKeysCountAsEqual)
{
    // 1 and 1 + 5e-11 are equal within the tolerance: they stop both scans
    // and are not exchanged, while the exact sort puts 1 first.
    const CMatrix<double> keys = Column({1.0 + 5e-11, 1.0, 0.5});
    CMatrix<unsigned int> idx = Identity(3);
    QuickSortIndexAbs(idx, keys, 0, 2);
    EXPECT_EQ(Values(idx), (U{2, 0, 1}));
    CMatrix<unsigned int> exact = Identity(3);
    QuickSortIndex(exact, keys, 0, 2);
    EXPECT_EQ(Values(exact), (U{2, 1, 0}));
}

TEST(IndexSort, RowsOutsideTheMatrixThrow)
{
    CMatrix<double> a = Column({3, 1, 2});
    // Row 3 lies past the last row, 2.
    EXPECT_THROW(QuickSort(a, 0, 3), CMatExc);
    CMatrix<unsigned int> idx = Identity(3);
    idx(0, 0) = 7;  // points past the keys
    EXPECT_THROW(QuickSortIndex(idx, a, 0, 2), CMatExc);
}

}  // namespace
