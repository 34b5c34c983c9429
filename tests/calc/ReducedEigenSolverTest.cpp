// A reduced eigenproblem whose solver does not converge leaves the
// eigenvalues of every eigenvalue analysis unconfirmed: the stability runs
// (sub-space iteration and direct solution) and the eigenfrequency runs
// (sub-space iteration and whole problem) say so in their status and keep
// an accuracy of 0. So do they when the solver's eigenvalues leave out the
// lowest one, with a status of its own.

#include "DynamicsFixture.h"
#include "StabilityFixture.h"

#include "calc/CalcLoadCaseDyn.h"
#include "calc/CalcLoadCaseSSubS.h"
#include "calc/ReducedEigenSolver.h"
#include "numerics/Jacobi.h"
#include "results/LoadCaseRS.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The Jacobi solver's results, reported as not converged.
unsigned UnsettledJacobi(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda, CMatrix<double>& X,
                         bool* converged)
{
    const unsigned sweeps = SolveJacobiGeneralized(K, M, lambda, X, converged);
    if (converged)
        *converged = false;
    return sweeps;
}

// Puts the unsettled solver in place for one scope.
struct UnsettledSolver
{
    TK_REDUCED_EIGEN_SOLVER previous = SetReducedEigenSolver(&UnsettledJacobi);
    ~UnsettledSolver() { SetReducedEigenSolver(previous); }
};

struct SolverCase
{
    const char* name;
    int members;  // a column of 1 member is solved directly, of 6 by sub-space iteration
};

class ReducedSolver : public ::testing::TestWithParam<SolverCase>
{
};

const SolverCase kSolverCases[] = {{"direct", 1}, {"sub-space", 6}};
}  // namespace

TEST_P(ReducedSolver, StabilityEigenvaluesOfAnUnsettledSolverAreUnconfirmed)
{
    const SolverCase& c = GetParam();
    stability_test::Column col(5.0, 1, 1, 0, 0, 1, 0, c.members);
    col.Options().SetAutoSubdivision(false);
    // Two factors of one member's three free DOFs make a sub-space of all
    // of them, solved directly.
    col.Options().SetNumEigenvalues(2);
    CLoadCaseRS result;
    {
        CCalcLoadCaseSSubS calc(col.lc, &result);
    }
    ASSERT_EQ(result.GetStatus(), kStabilityValid) << c.name;
    EXPECT_GT(result.GetAccuracy(), 0.0) << c.name;

    UnsettledSolver unsettled;
    {
        CCalcLoadCaseSSubS calc(col.lc, &result);
    }
    EXPECT_EQ(result.GetStatus(), kStabilityUnconfirmed) << c.name;
    EXPECT_GT(result.GetEigenValueCount(), 0) << c.name;
    EXPECT_EQ(result.GetAccuracy(), 0.0) << c.name;
}

TEST_P(ReducedSolver, EigenfrequenciesOfAnUnsettledSolverAreUnconfirmed)
{
    const SolverCase& c = GetParam();
    dyn_test::DynFrame f(1.0);
    f.Beam(6.0, c.members);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.MassOnAllMembers(0.5);
    // One member has three free DOFs: two frequencies make a sub-space of
    // all of them, solved whole.
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);
    CLoadCaseRDyn result;
    {
        CCalcLoadCaseDyn calc(f.lc, &result);
    }
    ASSERT_EQ(result.GetStatus(), TK_DYN_VALID) << c.name;
    EXPECT_GT(result.GetAccuracy(), 0.0) << c.name;

    UnsettledSolver unsettled;
    {
        CCalcLoadCaseDyn calc(f.lc, &result);
    }
    EXPECT_EQ(result.GetStatus(), TK_DYN_UNCONFIRMED) << c.name;
    EXPECT_GT(result.GetEigenValueCount(), 0) << c.name;
    EXPECT_EQ(result.GetAccuracy(), 0.0) << c.name;
}

namespace
{
// The Jacobi solver's results without the lowest eigenvalue: it is moved
// far beyond every other, as though no start vector ever reached its mode.
unsigned JacobiMissingTheLowest(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                                CMatrix<double>& X, bool* converged)
{
    const unsigned sweeps = SolveJacobiGeneralized(K, M, lambda, X, converged);
    // A direction without mass or geometric stiffness comes out as 0: it is
    // no eigenvalue the analyses take.
    const UINT none = lambda.GetRows();
    UINT lowest = none;
    for (UINT i = 0; i < lambda.GetRows(); ++i)
        if (std::fabs(lambda(i, 0)) > 1e-9 &&
            (lowest == none || std::fabs(lambda(i, 0)) < std::fabs(lambda(lowest, 0))))
            lowest = i;
    if (lowest != none)
        lambda(lowest, 0) = 1e200;
    return sweeps;
}

struct SolverMissingTheLowest
{
    TK_REDUCED_EIGEN_SOLVER previous = SetReducedEigenSolver(&JacobiMissingTheLowest);
    ~SolverMissingTheLowest() { SetReducedEigenSolver(previous); }
};
}  // namespace

TEST_P(ReducedSolver, StabilityEigenvaluesAboveAMissedOneAreReportedAsSuch)
{
    // Every value kept is an eigenvalue, but the Sturm counts show one
    // below them; more start vectors cannot bring it back here.
    const SolverCase& c = GetParam();
    stability_test::Column col(5.0, 1, 1, 0, 0, 1, 0, c.members);
    col.Options().SetAutoSubdivision(false);
    // One member has two finite factors: ask for the one left.
    col.Options().SetNumEigenvalues(1);
    CLoadCaseRS result;
    SolverMissingTheLowest missing;
    {
        CCalcLoadCaseSSubS calc(col.lc, &result);
    }
    EXPECT_EQ(result.GetStatus(), kStabilityModesMissing) << c.name;
    ASSERT_GT(result.GetEigenValueCount(), 0) << c.name;
    EXPECT_EQ(result.GetAccuracy(), 0.0) << c.name;
    EXPECT_GE(result.GetEigenValueRS(0)->GetModeNumber(), 1) << c.name;
}

TEST_P(ReducedSolver, EigenfrequenciesAboveAMissedOneAreReportedAsSuch)
{
    const SolverCase& c = GetParam();
    dyn_test::DynFrame f(1.0);
    f.Beam(6.0, c.members);
    f.Support(f.nodes.front(), 1, 1, 0);
    f.Support(f.nodes.back(), 0, 1, 0);
    f.MassOnAllMembers(0.5);
    f.sys.GetCalcOptionsObj().SetDynNumEigenvalues(2);
    CLoadCaseRDyn result;
    SolverMissingTheLowest missing;
    {
        CCalcLoadCaseDyn calc(f.lc, &result);
    }
    EXPECT_EQ(result.GetStatus(), TK_DYN_MODES_MISSING) << c.name;
    ASSERT_GT(result.GetEigenValueCount(), 0) << c.name;
    EXPECT_EQ(result.GetAccuracy(), 0.0) << c.name;
    EXPECT_GE(result.GetEigenValueRDyn(0)->GetModeNumber(), 1) << c.name;
}

namespace
{
// The Jacobi solver's results with every negative eigenvalue moved far
// beyond the others.
unsigned JacobiMissingTheNegative(CMatrix<double>& K, CMatrix<double>& M, CMatrix<double>& lambda,
                                  CMatrix<double>& X, bool* converged)
{
    const unsigned sweeps = SolveJacobiGeneralized(K, M, lambda, X, converged);
    for (UINT i = 0; i < lambda.GetRows(); ++i)
        if (lambda(i, 0) < -1e-9)
            lambda(i, 0) = 1e200;
    return sweeps;
}
}  // namespace

TEST(ReducedSolverMissingOneSign, StabilityFactorsOfOneSignAloneAreReportedAsMissingTheOthers)
{
    // A column held at both ends and pushed at mid-length: one half in
    // compression, the other in tension, so that it buckles under the load
    // and under the reversed load alike. A solver that never yields the
    // factors under the reversed load leaves factors of one sign that are
    // each confirmed on their own; the counts of the other sign below them
    // show what is missing.
    stability_test::Frame f;
    f.Options().SetAutoSubdivision(false);
    CNode* a = f.Node(0.0, 0.0);
    CNode* m = f.Node(5.0, 0.0);
    CNode* b = f.Node(10.0, 0.0);
    f.Member(a, m);
    f.Member(m, b);
    f.Support(a, 1, 1, 0);
    f.Support(m, 0, 1, 0);
    f.Support(b, 1, 1, 0);
    f.NodeLoad(m, -1.0, 0.0);
    f.sys.DivideMember(1, 8);
    f.sys.DivideMember(0, 8);
    f.Options().SetNumEigenvalues(3);
    CLoadCaseRS result;
    {
        CCalcLoadCaseSSubS calc(f.lc, &result);
    }
    ASSERT_EQ(result.GetStatus(), kStabilityValid);
    ASSERT_EQ(result.GetEigenValueCount(), 3);
    // The lowest pair: the same factor under the load and reversed.
    EXPECT_NEAR(result.GetEigenValueRS(0)->GetEigenValue(), -result.GetEigenValueRS(1)->GetEigenValue(),
                1e-6 * std::fabs(result.GetEigenValueRS(0)->GetEigenValue()));

    const TK_REDUCED_EIGEN_SOLVER previous = SetReducedEigenSolver(&JacobiMissingTheNegative);
    {
        CCalcLoadCaseSSubS calc(f.lc, &result);
    }
    SetReducedEigenSolver(previous);
    EXPECT_EQ(result.GetStatus(), kStabilityModesMissing);
    ASSERT_GT(result.GetEigenValueCount(), 0);
    EXPECT_EQ(result.GetAccuracy(), 0.0);
    for (int i = 0; i < result.GetEigenValueCount(); ++i)
        EXPECT_GT(result.GetEigenValueRS(i)->GetEigenValue(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(DirectAndSubspace, ReducedSolver, ::testing::ValuesIn(kSolverCases),
                         [](const auto& info) { return info.param.members == 1 ? "Direct" : "Subspace"; });

namespace
{
// Iterates `a`, `b` and a square matrix of modes `g` with distinct entries
// of different sizes, so that any sum taken in another order shows.
void FillProductOperands(CMatrix<double>& a, CMatrix<double>& b, CMatrix<double>& g)
{
    for (UINT i = 0; i < a.GetRows(); ++i)
        for (UINT j = 0; j < a.GetCols(); ++j)
        {
            a(i, j) = std::sin(0.3 * i + 1.7 * j) * (1.0 + i);
            b(i, j) = std::cos(0.11 * i * j + 0.5) / (1.0 + j);
        }
    for (UINT i = 0; i < g.GetRows(); ++i)
        for (UINT j = 0; j < g.GetCols(); ++j)
            g(i, j) = std::sin(1.0 + i + 2.0 * j);
}
} // namespace

TEST(SubspaceProducts, EqualTheMatrixProductsEntryForEntry)
{
    // Long iterates of a sub-space iteration and a small matrix of modes:
    // the products in one pass give the same sums as the matrix product
    // with the transpose, bit for bit.
    constexpr UINT kRows = 57, kCols = 6;
    CMatrix<double> a(kRows, kCols), b(kRows, kCols), g(kCols, kCols);
    FillProductOperands(a, b, g);
    const CMatrix<double> atb = TransposeProduct(a, b);
    const CMatrix<double> expected = a.Transpose() * b;
    ASSERT_EQ(atb.GetRows(), kCols);
    ASSERT_EQ(atb.GetCols(), kCols);
    for (UINT i = 0; i < kCols; ++i)
        for (UINT j = 0; j < kCols; ++j)
            EXPECT_EQ(atb(i, j), expected(i, j)) << i << ", " << j;
    const CMatrix<double> ag = Product(a, g);
    const CMatrix<double> expectedAg = a * g;
    ASSERT_EQ(ag.GetRows(), kRows);
    ASSERT_EQ(ag.GetCols(), kCols);
    for (UINT i = 0; i < kRows; ++i)
        for (UINT j = 0; j < kCols; ++j)
            EXPECT_EQ(ag(i, j), expectedAg(i, j)) << i << ", " << j;

    EXPECT_THROW(TransposeProduct(a, CMatrix<double>(kRows + 1, kCols)), CMatExc);
    EXPECT_THROW(Product(a, CMatrix<double>(kCols + 1, kCols)), CMatExc);
}

TEST(SubspaceProducts, EveryWidthAndShapeGivesTheMatrixProducts)
{
    // The widths the kernels keep in registers (up to 24) and wider ones,
    // with row counts that do and do not fill the kernels' blocks of rows:
    // the same sums as the matrix product, bit for bit; the product into a
    // given matrix reuses it.
    for (UINT cols : {1u, 2u, 3u, 5u, 7u, 8u, 13u, 18u, 24u, 25u, 31u})
        for (UINT rows : {1u, 6u, 41u})
        {
            CMatrix<double> a(rows, cols), b(rows, cols), g(cols, cols);
            FillProductOperands(a, b, g);
            const CMatrix<double> atb = TransposeProduct(a, b);
            const CMatrix<double> expected = a.Transpose() * b;
            for (UINT i = 0; i < cols; ++i)
                for (UINT j = 0; j < cols; ++j)
                    ASSERT_EQ(atb(i, j), expected(i, j)) << rows << " x " << cols << ": " << i << ", " << j;
            const CMatrix<double> expectedAg = a * g;
            CMatrix<double> into(rows, cols);
            const double* storage = &into(0, 0);
            Product(a, g, into);
            EXPECT_EQ(&into(0, 0), storage);
            const CMatrix<double> ag = Product(a, g);
            for (UINT i = 0; i < rows; ++i)
                for (UINT j = 0; j < cols; ++j)
                {
                    ASSERT_EQ(ag(i, j), expectedAg(i, j)) << rows << " x " << cols << ": " << i << ", " << j;
                    ASSERT_EQ(into(i, j), expectedAg(i, j)) << rows << " x " << cols << ": " << i << ", " << j;
                }
        }
    CMatrix<double> a(4, 2), g(2, 2);
    a.Fill(1.0);
    g.Fill(1.0);
    EXPECT_THROW(Product(a, g, a), CMatExc);
}
