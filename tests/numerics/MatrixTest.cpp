/*
 * Checks the CMatrix template: shapes with zero rows or columns, index checking, row-major storage
 * under Resize, refusal of element counts that overflow 32 bits, copy, move and swap, arithmetic
 * with shape checks, sub-matrix reads and writes, Dot and NormalizeMaxAbs. Make, ExpectMatrix and
 * ExpectCode are shared helpers, and BlockTest gives a 4×4 matrix whose values encode their
 * positions. Failures are identified by the CMatExc code.
 */
#include "numerics/Matrix.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

// values must hold rows·cols entries in row order.
CMatrix<double> Make(UINT rows, UINT cols, std::initializer_list<double> values)
{
    CMatrix<double> m(rows, cols);
    auto it = values.begin();
    for (UINT r = 0; r < rows; ++r)
        for (UINT c = 0; c < cols; ++c)
            m(r, c) = *it++;
    return m;
}

void ExpectMatrix(const CMatrix<double>& m, UINT rows, UINT cols, std::initializer_list<double> values)
{
    // ASSERT returns from the helper on a wrong shape, so the loop never reads outside the matrix.
    ASSERT_EQ(m.GetRows(), rows);
    ASSERT_EQ(m.GetCols(), cols);
    auto it = values.begin();
    for (UINT r = 0; r < rows; ++r)
        for (UINT c = 0; c < cols; ++c)
            EXPECT_EQ(m(r, c), *it++) << "at (" << r << ", " << c << ")";
}

// Passes only if f throws a CMatExc with this code; if nothing is thrown, a failure is added.
// Other exception types are not caught here.
template <typename F>
void ExpectCode(int code, F&& f)
{
    try {
        f();
        ADD_FAILURE() << "no CMatExc thrown";
    } catch (const CMatExc& e) {
        EXPECT_EQ(e.GetCode(), code);
    }
}

// ---- core ----

TEST(Matrix, DefaultAndDegenerateShapesHaveNoElements)
{
    CMatrix<double> empty;
    EXPECT_EQ(empty.GetRows(), 0u);
    EXPECT_EQ(empty.GetCols(), 0u);
    // Fill on a matrix with no elements must not throw.
    empty.Fill(1.0);
    ExpectCode(CMatExc::INVALID_INDEX, [&] { empty(0, 0); });
    CMatrix<double> copy(empty);
    EXPECT_EQ(copy.GetRows(), 0u);

    // A 0×5 or 5×0 matrix keeps its stated dimensions but has no element to reach.
    for (auto [rows, cols] : {std::pair<UINT, UINT>{0, 5}, {5, 0}}) {
        CMatrix<double> m(rows, cols);
        EXPECT_EQ(m.GetRows(), rows);
        EXPECT_EQ(m.GetCols(), cols);
        ExpectCode(CMatExc::INVALID_INDEX, [&] { m(0, 0); });
    }

    empty.Resize(0, 7);
    EXPECT_EQ(empty.GetRows(), 0u);
    EXPECT_EQ(empty.GetCols(), 7u);
}

TEST(Matrix, AccessIsCheckedOnBothIndexes)
{
    CMatrix<double> m(3, 4);
    m.Fill(0.0);
    m(2, 3) = 7.0;
    const CMatrix<double>& cm = m;
    EXPECT_EQ(cm(2, 3), 7.0);
    ExpectCode(CMatExc::INVALID_INDEX, [&] { m(3, 0); });
    ExpectCode(CMatExc::INVALID_INDEX, [&] { m(0, 4); });
    ExpectCode(CMatExc::INVALID_INDEX, [&] { cm(static_cast<UINT>(-1), 0); });
}

TEST(Matrix, StorageIsRowMajorAndKeptWhenTheCountIsUnchanged)
{
    CMatrix<double> m(3, 4);
    m.Fill(0.0);
    m(1, 2) = 5.0;
    // The count stays at 12, so the storage is kept: element (1, 2) sits at flat position 1·4 + 2
    // = 6.
    m.Resize(12, 1);
    EXPECT_EQ(m(4 * 1 + 2, 0), 5.0);

    CMatrix<double> a = Make(2, 3, {1, 2, 3, 4, 5, 6});
    a.Resize(3, 2);
    ExpectMatrix(a, 3, 2, {1, 2, 3, 4, 5, 6});
    // The count changes from 6 to 8. The test checks only the shape and refills, so it claims
    // nothing about the contents.
    a.Resize(2, 4);
    EXPECT_EQ(a.GetRows(), 2u);
    EXPECT_EQ(a.GetCols(), 4u);
    a.Fill(1.5);
    EXPECT_EQ(a(1, 3), 1.5);
}

TEST(Matrix, DimensionsBeyondThirtyTwoBitsAreRefusedNotWrapped)
{
    // 65536 × 65537 wraps to 65536 in 32 bits; the matrix must not pretend to
    // hold that many elements on a small array.
    ExpectCode(CMatExc::NO_MEMORY, [] { CMatrix<double> m(65536, 65537); });
    // 0x10000 · 0x10000 = 2³², which wraps to 0 in 32 bits.
    ExpectCode(CMatExc::NO_MEMORY, [] { CMatrix<bool> m(0x10000, 0x10000); });

    CMatrix<double> m = Make(1, 2, {1, 2});
    ExpectCode(CMatExc::NO_MEMORY, [&] { m.Resize(65536, 65537); });
    ExpectMatrix(m, 1, 2, {1, 2});  // refused before anything changed
}

TEST(Matrix, CopiesAreIndependentAndAssignmentTakesShapeAndValues)
{
    CMatrix<double> a = Make(2, 2, {1, 2, 3, 4});
    CMatrix<double> b(a);
    b(0, 0) = 9.0;
    EXPECT_EQ(a(0, 0), 1.0);

    CMatrix<double> c(4, 1);
    c.Fill(0.0);
    c = a;
    ExpectMatrix(c, 2, 2, {1, 2, 3, 4});
    // Self-assignment must leave the values as they were.
    c = c;
    ExpectMatrix(c, 2, 2, {1, 2, 3, 4});
    a(1, 1) = -1.0;
    EXPECT_EQ(c(1, 1), 4.0);

    CMatrix<double> d;
    d = Make(1, 3, {7, 8, 9});  // move assignment
    ExpectMatrix(d, 1, 3, {7, 8, 9});
}

TEST(Matrix, SwapExchangesShapesAndValues)
{
    CMatrix<double> a = Make(2, 3, {1, 2, 3, 4, 5, 6});
    CMatrix<double> b = Make(5, 1, {10, 20, 30, 40, 50});
    a.Swap(b);
    ExpectMatrix(a, 5, 1, {10, 20, 30, 40, 50});
    ExpectMatrix(b, 2, 3, {1, 2, 3, 4, 5, 6});
}

TEST(Matrix, GetMax)
{
    CMatrix<int> col(3, 1);
    col(0, 0) = -5;
    col(1, 0) = -2;
    col(2, 0) = -9;
    // Returns −2 when every element is negative, so the result is the largest element and not
    // something compared with zero.
    EXPECT_EQ(col.GetMax(), -2);
    EXPECT_EQ(Make(1, 1, {4.5}).GetMax(), 4.5);
    ExpectCode(CMatExc::INVALID_INDEX, [] { CMatrix<int>().GetMax(); });
}

// ---- arithmetic ----

TEST(MatrixArithmetic, ProductOfShapesAndInPlaceSquare)
{
    const CMatrix<double> a = Make(2, 3, {1, 2, 3, 4, 5, 6});
    const CMatrix<double> b = Make(3, 2, {7, 8, 9, 10, 11, 12});
    // Entry (0, 0) is 1·7 + 2·9 + 3·11 = 58.
    ExpectMatrix(a * b, 2, 2, {58, 64, 139, 154});

    // An inner dimension of zero gives a 3×2 matrix of empty sums, all zero.
    CMatrix<double> zeros = CMatrix<double>(3, 0) * CMatrix<double>(0, 2);
    ExpectMatrix(zeros, 3, 2, {0, 0, 0, 0, 0, 0});

    CMatrix<double> s = Make(2, 2, {1, 2, 3, 4});
    // Squaring in place must use the old values: entry (0, 0) is 1·1 + 2·3 = 7.
    s *= s;
    ExpectMatrix(s, 2, 2, {7, 10, 15, 22});

    CMatrix<double> left = Make(2, 3, {1, 2, 3, 4, 5, 6});
    // A 2×3 times a 2×3 is refused, and left must be unchanged afterwards.
    ExpectCode(CMatExc::INVALID_SIZE, [&] { left *= a; });
    ExpectMatrix(left, 2, 3, {1, 2, 3, 4, 5, 6});
    ExpectCode(CMatExc::INVALID_SIZE, [&] { (void)(a * a); });
}

TEST(MatrixArithmetic, SumsDifferencesAndScaling)
{
    const CMatrix<double> a = Make(2, 2, {1, -2, 3, 4});
    ExpectMatrix(2.0 * a, 2, 2, {2, -4, 6, 8});
    ExpectMatrix(a * 2.0, 2, 2, {2, -4, 6, 8});
    ExpectMatrix(a + a, 2, 2, {2, -4, 6, 8});
    ExpectMatrix(a - a, 2, 2, {0, 0, 0, 0});
    ExpectMatrix(a, 2, 2, {1, -2, 3, 4});

    CMatrix<double> m = a;
    // Adding a matrix to itself doubles it, and subtracting it from itself then gives all zeros.
    m += m;
    ExpectMatrix(m, 2, 2, {2, -4, 6, 8});
    m -= m;
    ExpectMatrix(m, 2, 2, {0, 0, 0, 0});

    const CMatrix<double> col = Make(4, 1, {1, 2, 3, 4});
    ExpectCode(CMatExc::INVALID_SIZE, [&] { m += col; });
    ExpectCode(CMatExc::INVALID_SIZE, [&] { m -= col; });
    ExpectCode(CMatExc::INVALID_SIZE, [&] { (void)(a + col); });
    ExpectCode(CMatExc::INVALID_SIZE, [&] { (void)(a - col); });
}

TEST(MatrixArithmetic, Transpose)
{
    const CMatrix<double> a = Make(2, 3, {1, 2, 3, 4, 5, 6});
    const CMatrix<double> t = a.Transpose();
    ExpectMatrix(t, 3, 2, {1, 4, 2, 5, 3, 6});
    EXPECT_EQ(t(2, 1), a(1, 2));
}

// The fixture sets m(r, c) = 10r + c, so each value shows where it came from: 23 is row 2, column
// 3.
class BlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (UINT r = 0; r < 4; ++r)
            for (UINT c = 0; c < 4; ++c)
                m(r, c) = 10.0 * r + c;
    }
    CMatrix<double> m{4, 4};
    const CMatrix<double> block = Make(2, 2, {-1, -2, -3, -4});
};

TEST_F(BlockTest, GetSubMatrixTestsStartBeforeExtent)
{
    // The arguments are start row, start column, rows, cols. A start equal to the row count is
    // accepted with zero rows, while a start past it is refused as INVALID_INDEX before the extent
    // is checked.
    ExpectMatrix(m.GetSubMatrix(2, 2, 2, 2), 2, 2, {22, 23, 32, 33});
    ExpectCode(CMatExc::INVALID_SIZE, [&] { m.GetSubMatrix(2, 2, 3, 2); });
    ExpectCode(CMatExc::INVALID_INDEX, [&] { m.GetSubMatrix(5, 0, 0, 0); });
    ExpectCode(CMatExc::INVALID_INDEX, [&] { m.GetSubMatrix(0, 5, 9, 9); });
    const CMatrix<double> none = m.GetSubMatrix(4, 0, 0, 4);
    EXPECT_EQ(none.GetRows(), 0u);
    EXPECT_EQ(none.GetCols(), 4u);
    // An extent that would wrap around 32 bits still does not fit.
    ExpectCode(CMatExc::INVALID_SIZE, [&] { m.GetSubMatrix(1, 0, 0xFFFFFFFFu, 1); });
}

TEST_F(BlockTest, SetSubMatrixWritesAllOrNothing)
{
    const CMatrix<double> before = m;
    // A 2×2 block at (3, 3) overruns the 4×4 matrix. Both refusals must leave every element as it
    // was.
    ExpectCode(CMatExc::INVALID_SIZE, [&] { m.SetSubMatrix(block, 3, 3); });
    ExpectCode(CMatExc::INVALID_INDEX, [&] { m.SetSubMatrix(block, 5, 0); });
    ExpectMatrix(m - before, 4, 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    m.SetSubMatrix(block, 2, 2);
    // Setting the same block twice overwrites rather than adds, and entry (1, 1) outside the block
    // keeps 11.
    m.SetSubMatrix(block, 2, 2);
    ExpectMatrix(m.GetSubMatrix(2, 2, 2, 2), 2, 2, {-1, -2, -3, -4});
    EXPECT_EQ(m(1, 1), 11.0);
}

TEST_F(BlockTest, AddSubMatrixAccumulates)
{
    // Two adds at (0, 1) give 1 − 2 = −1, 2 − 4 = −2, 11 − 6 = 5 and 12 − 8 = 4.
    m.AddSubMatrix(block, 0, 1);
    m.AddSubMatrix(block, 0, 1);
    ExpectMatrix(m.GetSubMatrix(0, 0, 2, 4), 2, 4, {0, -1, -2, 3, 10, 5, 4, 13});
    ExpectCode(CMatExc::INVALID_SIZE, [&] { m.AddSubMatrix(block, 0, 3); });
}

TEST(MatrixArithmetic, Dot)
{
    // 1·4 + 2·5 + 3·6 = 32. An empty pair gives 0, and both operands must be columns of equal
    // length.
    EXPECT_EQ(Make(3, 1, {1, 2, 3}).Dot(Make(3, 1, {4, 5, 6})), 32.0);
    EXPECT_EQ(CMatrix<double>(0, 1).Dot(CMatrix<double>(0, 1)), 0.0);
    ExpectCode(CMatExc::INVALID_SIZE, [] { Make(3, 1, {1, 2, 3}).Dot(Make(3, 2, {1, 2, 3, 4, 5, 6})); });
    ExpectCode(CMatExc::INVALID_SIZE, [] { Make(3, 1, {1, 2, 3}).Dot(Make(2, 1, {1, 2})); });
}

TEST(MatrixArithmetic, NormalizeMaxAbs)
{
    CMatrix<double> v = Make(3, 1, {-4, 2, 1});
    // Divides by the largest magnitude: −4 becomes −1, not 1.
    v.NormalizeMaxAbs();
    ExpectMatrix(v, 3, 1, {-1, 0.5, 0.25});
    CMatrix<double> w = Make(2, 1, {3, -3});
    w.NormalizeMaxAbs();
    ExpectMatrix(w, 2, 1, {1, -1});
    CMatrix<double> z = Make(2, 1, {0, 0});
    // A zero vector is left unchanged rather than divided by zero, and only columns are accepted.
    z.NormalizeMaxAbs();
    ExpectMatrix(z, 2, 1, {0, 0});
    CMatrix<double> none(0, 1);
    none.NormalizeMaxAbs();
    EXPECT_EQ(none.GetRows(), 0u);
    ExpectCode(CMatExc::INVALID_SIZE, [] { Make(2, 2, {1, 2, 3, 4}).NormalizeMaxAbs(); });
}

}  // namespace

// Every element type the program uses must instantiate completely.
template class CMatrix<double>;
template class CMatrix<unsigned int>;
template class CMatrix<bool>;
template class CMatrix<int>;
template class CMatrix<long>;
