/*
 * Checks the member-relation helpers against small hand-worked inputs: Taylor shifts and
 * polynomial arithmetic on columns, trapezoid load tables, matrix scale factors, segment-table
 * clipping and merging, coefficient rows, and the refusal of vanishing divisors. Three local
 * helpers build a column, build a row-major matrix from a flat list and compare matrices entry by
 * entry, so each expected table can be written inline.
 */
#include "numerics/MemberRelations.h"
#include "numerics/NumericsExc.h"
#include "numerics/Polynomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Builds an n×1 column from the listed values, top to bottom.
CMatrix<double> Col(std::initializer_list<double> v)
{
    CMatrix<double> c(static_cast<UINT>(v.size()), 1);
    UINT i = 0;
    for (double x : v)
        c(i++, 0) = x;
    return c;
}

// Fills a matrix row by row from a flat list: entry k goes to row k / cols, column k % cols, so
// {1, 2, 3, 4} with cols = 2 gives rows {1, 2} and {3, 4}; a list length that is not a multiple of
// cols loses its last partial row.
CMatrix<double> Rows(UINT cols, std::initializer_list<double> v)
{
    CMatrix<double> m(static_cast<UINT>(v.size()) / cols, cols);
    UINT k = 0;
    for (double x : v) {
        m(k / cols, k % cols) = x;
        ++k;
    }
    return m;
}

// Sizes must agree before any entry is compared; the ASSERTs stop the helper so that mismatched
// shapes are never indexed.
void ExpectMatrix(const CMatrix<double>& m, const CMatrix<double>& expected, double tol = 1e-13)
{
    ASSERT_EQ(m.GetRows(), expected.GetRows());
    ASSERT_EQ(m.GetCols(), expected.GetCols());
    for (UINT i = 0; i < m.GetRows(); ++i)
        for (UINT j = 0; j < m.GetCols(); ++j)
            EXPECT_NEAR(m(i, j), expected(i, j), tol) << "(" << i << ", " << j << ")";
}

}  // namespace

TEST(TrapezoidLoadTerms, Tables)
{
    CMatrix<double> tr, mo, ax;
    // With these arguments the transverse table comes out as the single row {5, 0, 0} and the
    // moment and axial tables as one zero row each.
    CalcTrapezoidLoadTerms(0, 0, 7, 0, 7, 0, 0, 5, 5, 0, 0, tr, mo, ax);
    ExpectMatrix(tr, Rows(3, {5, 0, 0}));
    ExpectMatrix(mo, Rows(3, {0, 0, 0}));
    ExpectMatrix(ax, Rows(3, {0, 0, 0}));

    CalcTrapezoidLoadTerms(1, 3, 0, 0, 10, 6, 6, 0, 0, 0, 0, tr, mo, ax);
    // The second call yields a six-row moment table of three columns.
    ExpectMatrix(mo, Rows(3, {0, 2, 1, -6, -2, 4, 6, 0, 4, -6, 0, 4, 6, 0, 4, -6, 0, 4}));
    // At x = 4 the rows add up to a drop of 6 in value and 2 in slope.
    double value = 0, slope = 0;
    // Row 0 stays out of the sum. Column 0 of rows 1 to 5 gives −6 + 6 − 6 + 6 − 6 = −6, and
    // column 1 gives −2 + 0 + 0 + 0 + 0 = −2.
    for (UINT r = 1; r < mo.GetRows(); ++r) {
        value += mo(r, 0);
        slope += mo(r, 1);
    }
    EXPECT_EQ(value, -6.0);
    EXPECT_EQ(slope, -2.0);
}

TEST(MemberRelations, TaylorShiftAndPolynomialArithmetic)
{
    // Columns hold Taylor entries f(0), f′(0), f″(0): {1, 2, 6} is 1 + 2x + 3x², and at x = 1 this
    // gives f = 6, f′ = 8 and f″ = 6.
    ExpectMatrix(TaylorShift(Col({1, 2, 6}), 1.0), Col({6, 8, 6}));
    ExpectMatrix(TaylorShift(Col({3, 2}), 1.5), Col({6, 2}));
    // A quintic shifted by −0.7 keeps its values: f(x + s) at 0.3 is f(−0.4).
    const CMatrix<double> f = Col({1, -2, 3, 0.5, -4, 2});
    // Compares the value and the first two derivatives of the shifted and unshifted polynomials at
    // matching points.
    const CMatrix<double> g = TaylorShift(f, -0.7);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(PolyEvalDerivative(g, 0.3, k), PolyEvalDerivative(f, -0.4, k), 1e-12);
    EXPECT_EQ(TaylorShift(CMatrix<double>(0, 1), 2.0).GetRows(), 0u);

    // These arithmetic helpers take plain ascending coefficients: (x − 1)³ = −1 + 3x − 3x² + x³,
    // and (1 + 2x)(3 + x²) = 3 + 6x + x² + 2x³.
    ExpectMatrix(PolyPower(Col({-1, 1}), 3), Col({-1, 3, -3, 1}));
    ExpectMatrix(PolyMultiply(Col({1, 2}), Col({3, 0, 1})), Col({3, 6, 1, 2}));
    // The shorter operand counts as padded with zeros, and 2·{1, 2} − 1·{3} gives {−1, 4}.
    ExpectMatrix(PolyAdd(Col({1, 2}), Col({3})), Col({4, 2}));
    ExpectMatrix(PolyLinearCombination(Col({1, 2}), Col({3}), 2, -1), Col({-1, 4}));
    // The expected result equals a − s²·b: 1 − 9·1 = −8 and 0 − 9·2 = −18.
    ExpectMatrix(PolyMinusSquareScaled(Col({1}), Col({1, 2}), 3), Col({-8, -18}));
    // In Taylor entries the derivative of {5, 6, 7} is {6, 7}, and adding {1} gives {7, 7}.
    ExpectMatrix(PolyAddDerivative(Col({1}), Col({5, 6, 7})), Col({7, 7}));
    // The product rule holds in entry 1 too: (1 + 2x)(3 + 4x) = 3 + 10x + 8x².
    ExpectMatrix(PolyTimesLinear(Col({1, 2}), Col({3, 4})), Col({3, 10, 16}));
    // Trailing zeros are dropped, but a zero polynomial keeps a single 0 row; only an empty column
    // raises.
    ExpectMatrix(PolyTrim(Col({1, 0, 0})), Col({1}));
    ExpectMatrix(PolyTrim(Col({0, 0})), Col({0}));
    EXPECT_THROW(PolyTrim(CMatrix<double>(0, 1)), CMatExc);
    // The term is xⁿ / n!, here 2³ / 3! = 8/6, and a negative n gives 0.
    EXPECT_EQ(TaylorTerm(2.0, 3), 8.0 / 6.0);
    EXPECT_EQ(TaylorTerm(2.0, -1), 0.0);

    // Equal values stay together, and negative values and zero sort ahead of the positives.
    CMatrix<double> s = Col({2, 2, 1});
    SortColumnAscending(s);
    ExpectMatrix(s, Col({1, 2, 2}));
    s = Col({3, -1, 2, -1, 0});
    SortColumnAscending(s);
    ExpectMatrix(s, Col({-1, -1, 0, 2, 3}));
}

TEST(MemberRelations, ScaleFactor)
{
    CMatrix<double> m(3, 3);
    m.Fill(1.0);
    EXPECT_EQ(MatrixScaleFactor(m), 1.0);
    m(0, 0) = 1e10;
    // With one entry at 1e10 among eight ones the expected factor is 1000; an all-zero matrix
    // falls back to 1.
    EXPECT_EQ(MatrixScaleFactor(m), 1000.0);
    // An entry of 0 has no logarithm: it is left out instead of making the factor infinite.
    m(1, 2) = 0.0;
    EXPECT_EQ(MatrixScaleFactor(m), 1000.0);
    m.Fill(0.0);
    EXPECT_EQ(MatrixScaleFactor(m), 1.0);
}

TEST(SegmentTables, ClipNineColumns)
{
    // In the expected results, column 8 acts as the position and each value in columns 0, 2, 4 and
    // 6 is followed by its slope.
    const CMatrix<double> row = Rows(9, {1, 0.5, 0, 0, -2, 1, 3, 0, 2});
    // For [3, 5] the row moves from 2 to 3, and each value advances by its slope over that 1: 1 +
    // 0.5 = 1.5 and −2 + 1 = −1. The values with slope 0 stay as they are.
    ExpectMatrix(ClipSegmentTable(row, 3, 5), Rows(9, {1.5, 0.5, 0, 0, -1, 1, 3, 0, 3}));
    // For [1, 2] the row sits at the range's end: every value is zeroed and the position becomes
    // 1.
    ExpectMatrix(ClipSegmentTable(row, 1, 2), Rows(9, {0, 0, 0, 0, 0, 0, 0, 0, 1}));
    ExpectMatrix(ClipSegmentTable(row, 2, 4), row);
}

TEST(SegmentTables, ClipTwoColumnsAndOtherWidths)
{
    const CMatrix<double> row = Rows(2, {4, 1});
    // A two-column row at position 1 before the range [2, 3] gets value 0 and position 2. At the
    // end of [0, 1] it gets value 0 and position 0, and inside [1, 3] it is unchanged.
    ExpectMatrix(ClipSegmentTable(row, 2, 3), Rows(2, {0, 2}));
    ExpectMatrix(ClipSegmentTable(row, 0, 1), Rows(2, {0, 0}));
    ExpectMatrix(ClipSegmentTable(row, 1, 3), row);
    const CMatrix<double> four = Rows(4, {1, 2, 3, 4});
    // A four-column table is returned unchanged even for a range far from its data, and an empty
    // table gives an empty result.
    ExpectMatrix(ClipSegmentTable(four, 10, 20), four);
    EXPECT_EQ(ClipSegmentTable(CMatrix<double>(0, 3), 0, 1).GetRows(), 0u);
}

TEST(SegmentTables, Identity)
{
    CMatrix<double> m(3, 5);
    m.Fill(7.0);
    // SetIdentity overwrites every earlier entry (here 7). It accepts wide and empty matrices but
    // raises for more rows than columns.
    SetIdentity(m);
    for (UINT i = 0; i < 3; ++i)
        for (UINT j = 0; j < 5; ++j)
            EXPECT_EQ(m(i, j), i == j ? 1.0 : 0.0);
    CMatrix<double> tall(5, 3);
    EXPECT_THROW(SetIdentity(tall), CMatExc);
    CMatrix<double> empty;
    SetIdentity(empty);
    EXPECT_EQ(empty.GetRows(), 0u);
}

TEST(SegmentTables, MergedTables)
{
    // Transverse rows at 0 and 2, moments at 2 and 3 (more rows): the moment
    // positions lead, a row at 0 goes in front, the transverse row at 0
    // finds it and the one at 2 its match; the moment row at 3 too.
    const CMatrix<double> q = Rows(3, {1, 0.1, 0, 2, 0.2, 2});
    const CMatrix<double> m = Rows(3, {5, 0.5, 2, 6, 0.6, 3, 7, 0.7, 3});
    CMatrix<double> U;
    // In the merged table, row 0 carries 0.25 in column 4 and the two given values in columns 6
    // and 7, and column 8 holds each row's position.
    MergeJumpTables(q, m, 0.25, Col({8, 9}), U);
    ExpectMatrix(U, Rows(9, {1, 0.1, 0, 0, 0.25, 0, 8, 9, 0,      //
                             2, 0.2, 5, 0.5, 0, 0, 0, 0, 2,       //
                             0, 0, 6, 0.6, 0, 0, 0, 0, 3,         //
                             0, 0, 7, 0.7, 0, 0, 0, 0, 3}));

    CMatrix<double> A;
    // Nonzero initial values add a front row at position 0 with them in columns 2 and 3. With both
    // zero only the table row remains, widened to five columns with its position last.
    MergeInitialValues(Rows(3, {4, 1, 2}), Col({0.5, 0}), A);
    ExpectMatrix(A, Rows(5, {0, 0, 0.5, 0, 0, 4, 1, 0, 0, 2}));
    MergeInitialValues(Rows(3, {4, 1, 2}), Col({0, 0}), A);
    ExpectMatrix(A, Rows(5, {4, 1, 0, 0, 2}));

    // Only the last row survives: the first has both leading entries zero, and the second has 5,
    // the given bound, as its third entry.
    ExpectMatrix(FilterLoadTermRows(Rows(3, {0, 0, 1, 2, 0, 5, 3, 0, 2}), 5), Rows(3, {3, 0, 2}));
}

TEST(MemberRelations, CoefficientRows)
{
    // Axial: −k, EA′, EA.
    CMatrix<double> R, deg;
    BuildAxialCoefficientRows(Col({3}), Col({10, 2}), R, deg);
    // With k = 3 and EA = 10 + 2s the rows are −k = {−3, 0}, EA′ = {2, 0} and EA = {10, 2}, and
    // only the last row has degree 1.
    ExpectMatrix(R, Rows(2, {-3, 0, 2, 0, 10, 2}));
    ExpectMatrix(deg, Col({0, 0, 1}));
    // Bending with q = 0, r = 1, p = 0: k, −S′, EI″ − S, 2·EI′, EI.
    BuildBendingCoefficientRows(Col({4}), Col({5, 1}), Col({0}), Col({20, 3}), 0, 0, 1, R, deg);
    // Here −S′ = {−1, 0}, EI″ − S = {0 − 5, 0 − 1} = {−5, −1} and 2·EI′ = {6, 0}.
    ExpectMatrix(R, Rows(2, {4, 0, -1, 0, -5, -1, 6, 0, 20, 3}));
    ExpectMatrix(deg, Col({0, 0, 1, 0, 1}));
}

// Divisions by a vanishing quantity raise instead of returning infinity.
TEST(MemberRelations, VanishingDivisorsRaise)
{
    // With both factors 0 the quotient is 1/(1 − 0) = 1, while a product of 1 makes the divisor
    // zero and raises.
    EXPECT_EQ(OneOverOneMinusProduct(0.0, Col({1}), 0.0), 1.0);
    EXPECT_THROW(OneOverOneMinusProduct(1.0, Col({1}), 1.0), CNumericsExc);
    EXPECT_THROW(ReciprocalOnePlusPolyProduct(Col({1}), -1.0, 3.0), CNumericsExc);
    CMatrix<double> out;
    EXPECT_THROW(ParabolaSlopeTerms(1, 2, 0, out), CNumericsExc);
    // A zero third argument raises, and 2 gives the pair {4, −2}.
    ParabolaSlopeTerms(1, 2, 2, out);
    ExpectMatrix(out, Col({4, -2}));
    CMatrix<double> M(4, 2);
    M.Fill(1.0);
    // A 4×2 matrix of ones with these columns raises CNumericsExc instead of returning a relation.
    EXPECT_THROW(BuildAxialRelation3x3(1.0, M, Col({0, 1}), Col({0}), Col({0}), out), CNumericsExc);
    // The 12 in row 3 lies outside the range, so the maximum is the 9 in row 1.
    EXPECT_EQ(ColumnMaxInRange(Col({1, 9, 3, 12}), 0, 2), 9.0);
}
