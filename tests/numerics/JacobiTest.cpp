/*
 * Checks SolveJacobiGeneralized, which solves K·x = λ·M·x for a square pair. It returns the sweep
 * count and fills λ as a column, the vectors as the columns of X, and an optional converged flag.
 * Solve wraps one call. Residual checks any result against the K and M the test still holds. The
 * expected data pin down several things: the order of the eigenvalues is not sorted, the expected
 * vectors have their largest-magnitude entry at 1, and the sweep count is exact for the small
 * cases.
 */
#include "numerics/Jacobi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Fills an n×n matrix row by row from the list: entry k goes to row k/n, column k%n.
CMatrix<double> Mat(UINT n, std::initializer_list<double> v)
{
    CMatrix<double> m(n, n);
    UINT k = 0;
    for (double x : v) {
        m(k / n, k % n) = x;
        ++k;
    }
    return m;
}

CMatrix<double> Diag(std::initializer_list<double> v)
{
    const UINT n = static_cast<UINT>(v.size());
    CMatrix<double> m(n, n);
    m.Fill(0.0);
    UINT i = 0;
    for (double x : v) {
        m(i, i) = x;
        ++i;
    }
    return m;
}

struct SResult
{
    unsigned sweeps;
    bool converged;
    CMatrix<double> lambda, X;
};

// K and M are taken by value, so whatever the solver does to its arguments, the caller's matrices
// stay intact for Residual.
SResult Solve(CMatrix<double> K, CMatrix<double> M)
{
    SResult r;
    r.sweeps = SolveJacobiGeneralized(K, M, r.lambda, r.X, &r.converged);
    return r;
}

// max over the columns of |K·x − λ·M·x| relative to |K·x| + |λ·M·x|.
double Residual(const CMatrix<double>& K, const CMatrix<double>& M, const SResult& r)
{
    double worst = 0.0;
    for (UINT j = 0; j < r.X.GetCols(); ++j) {
        const CMatrix<double> x = r.X.GetSubMatrix(0, j, r.X.GetRows(), 1);
        // λ_j is paired with column j of X.
        const CMatrix<double> kx = K * x, mx = r.lambda(j, 0) * (M * x);
        double num = 0.0, den = 0.0;
        for (UINT i = 0; i < kx.GetRows(); ++i) {
            num = std::max(num, std::fabs(kx(i, 0) - mx(i, 0)));
            den = std::max(den, std::fabs(kx(i, 0)) + std::fabs(mx(i, 0)));
        }
        worst = std::max(worst, num / den);
    }
    return worst;
}

}  // namespace

TEST(JacobiGeneralized, WorkedTwoByTwoProblems)
{
    // det(K − λM) = (4 − 2λ)(3 − λ) − 1 = 2λ² − 10λ + 11, which gives λ = (5 ∓ √3)/2. A diagonal
    // pair or a single row still counts two sweeps, as seen below.
    SResult r = Solve(Mat(2, {4, 1, 1, 3}), Diag({2, 1}));
    EXPECT_EQ(r.sweeps, 2u);
    EXPECT_TRUE(r.converged);
    const double s3 = std::sqrt(3.0);
    EXPECT_NEAR(r.lambda(0, 0), (5 - s3) / 2, 1e-12);
    EXPECT_NEAR(r.lambda(1, 0), (5 + s3) / 2, 1e-12);
    EXPECT_NEAR(r.X(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(r.X(1, 0), -(s3 - 1), 1e-12);
    EXPECT_NEAR(r.X(0, 1), (s3 - 1) / 2, 1e-12);
    EXPECT_NEAR(r.X(1, 1), 1.0, 1e-12);

    r = Solve(Mat(2, {2, 1, 1, 2}), Diag({1, 1}));
    EXPECT_EQ(r.sweeps, 2u);
    EXPECT_NEAR(r.lambda(0, 0), 3.0, 1e-14);
    EXPECT_NEAR(r.lambda(1, 0), 1.0, 1e-14);
    EXPECT_NEAR(r.X(0, 0), 1.0, 1e-14);
    EXPECT_NEAR(r.X(0, 1), -1.0, 1e-14);
    EXPECT_NEAR(r.X(1, 0), 1.0, 1e-14);
    EXPECT_NEAR(r.X(1, 1), 1.0, 1e-14);
}

TEST(JacobiGeneralized, ThreeByThreeUnsorted)
{
    const CMatrix<double> K = Mat(3, {6, -2, 0, -2, 4, -1, 0, -1, 2}), M = Diag({2, 1, 1});
    const SResult r = Solve(K, M);
    EXPECT_EQ(r.sweeps, 3u);
    EXPECT_NEAR(r.lambda(0, 0), 2.4608111, 1e-7);
    EXPECT_NEAR(r.lambda(1, 0), 5.2143197, 1e-7);
    EXPECT_NEAR(r.lambda(2, 0), 1.3248691, 1e-7);
    EXPECT_LT(Residual(K, M, r), 1e-10);
}

TEST(JacobiGeneralized, DiagonalAndDegenerateSizes)
{
    // Already diagonal: λ = 9/3 and 4/8 exactly, and X stays exactly the identity.
    SResult r = Solve(Diag({2, 9, 4}), Diag({1, 3, 8}));
    EXPECT_EQ(r.sweeps, 2u);
    EXPECT_EQ(r.lambda(1, 0), 3.0);
    EXPECT_EQ(r.lambda(2, 0), 0.5);
    for (UINT i = 0; i < 3; ++i)
        for (UINT j = 0; j < 3; ++j)
            EXPECT_EQ(r.X(i, j), i == j ? 1.0 : 0.0);

    r = Solve(Diag({6}), Diag({2}));
    EXPECT_EQ(r.sweeps, 2u);
    EXPECT_EQ(r.lambda(0, 0), 3.0);
    r = Solve(Diag({6}), Diag({0}));  // m = 0: estimate 0, settled at once
    EXPECT_EQ(r.sweeps, 1u);
    EXPECT_EQ(r.lambda(0, 0), 0.0);
    // An empty pair counts one sweep and gives empty outputs.
    r = Solve(CMatrix<double>(0, 0), CMatrix<double>(0, 0));
    EXPECT_EQ(r.sweeps, 1u);
    EXPECT_EQ(r.lambda.GetRows(), 0u);
    EXPECT_EQ(r.X.GetRows(), 0u);
}

// Negative estimates hold up convergence like positive ones: the change is
// measured against the estimate's magnitude.
TEST(JacobiGeneralized, NegativeEstimatesAreTested)
{
    // The negated K from the first problem gives −(5 ± √3)/2. The order is not fixed, so the test
    // compares the min and the max.
    const SResult r = Solve(Mat(2, {-4, 1, 1, -3}), Diag({2, 1}));
    EXPECT_GE(r.sweeps, 2u);
    EXPECT_TRUE(r.converged);
    const double lo = std::min(r.lambda(0, 0), r.lambda(1, 0)), hi = std::max(r.lambda(0, 0), r.lambda(1, 0));
    EXPECT_NEAR(lo, -(5 + std::sqrt(3.0)) / 2, 1e-12);
    EXPECT_NEAR(hi, -(5 - std::sqrt(3.0)) / 2, 1e-12);
}

// An indefinite M (as in the stability analysis): eigenvalues built in as
// d_K / d_M through a congruence, one of them negative.
TEST(JacobiGeneralized, IndefiniteProblemWithKnownEigenvalues)
{
    {
        // det(K − λM) = (2 − λ)(3 + λ) − 1, which leads to λ² + λ − 5 = 0 and λ = (−1 ± √21)/2.
        const CMatrix<double> K = Mat(2, {2, 1, 1, 3}), M = Diag({1, -1});
        const SResult r = Solve(K, M);
        EXPECT_TRUE(r.converged);
        std::vector<double> l = {r.lambda(0, 0), r.lambda(1, 0)};
        std::sort(l.begin(), l.end());
        EXPECT_NEAR(l[0], (-1 - std::sqrt(21.0)) / 2, 1e-10);
        EXPECT_NEAR(l[1], (-1 + std::sqrt(21.0)) / 2, 1e-10);
        EXPECT_LT(Residual(K, M, r), 1e-12);
    }
    const CMatrix<double> A = Mat(4, {2, 0.3, -0.2, 0.1, 0.1, 1.5, 0.4, -0.3, -0.2, 0.2, 1.8, 0.5, 0.3, -0.1, 0.2, 2.2});
    // Since K = AᵀD_K·A and M = AᵀD_M·A, the eigenvalues are the ratios 3/1, 8/2, 5/(−1) and 2/4,
    // that is 3, 4, −5 and 0.5.
    const CMatrix<double> K = A.Transpose() * Diag({3, 8, 5, 2}) * A;
    const CMatrix<double> M = A.Transpose() * Diag({1, 2, -1, 4}) * A;
    const SResult r = Solve(K, M);
    EXPECT_TRUE(r.converged);
    std::vector<double> l;
    for (UINT i = 0; i < 4; ++i)
        l.push_back(r.lambda(i, 0));
    std::sort(l.begin(), l.end());
    const std::vector<double> expected = {-5.0, 0.5, 3.0, 4.0};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(l[i], expected[i], 1e-9);
    EXPECT_LT(Residual(K, M, r), 1e-10);
}

TEST(JacobiGeneralized, RandomSymmetricDefiniteProblem)
{
    // A fixed seed keeps the problem the same on every run. Adding n to the diagonal of BᵀB and
    // CᵀC makes both matrices symmetric positive definite.
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    const UINT n = 12;
    CMatrix<double> B(n, n), C(n, n);
    for (UINT i = 0; i < n; ++i)
        for (UINT j = 0; j < n; ++j) {
            B(i, j) = d(gen);
            C(i, j) = d(gen);
        }
    CMatrix<double> K = B.Transpose() * B, M = C.Transpose() * C;
    for (UINT i = 0; i < n; ++i) {
        K(i, i) += n;
        M(i, i) += n;
    }
    const SResult r = Solve(K, M);
    EXPECT_TRUE(r.converged);
    EXPECT_LT(Residual(K, M, r), 1e-6);
}

// Non-convergence is reported instead of passing silently.
TEST(JacobiGeneralized, NonConvergenceIsReported)
{
    // A NaN entry keeps the estimates from settling, so the test expects the full sweep limit and
    // converged false.
    const SResult r = Solve(Mat(2, {NAN, 1, 1, 2}), Diag({1, 1}));
    EXPECT_EQ(r.sweeps, kJacobiMaxSweeps);
    EXPECT_FALSE(r.converged);
}

TEST(JacobiGeneralized, ShapesThatDoNotFitChangeNothing)
{
    CMatrix<double> lambda = Diag({7}), X = Diag({7});
    // Each case must throw INVALID_SIZE and leave the earlier 1×1 value 7 in both outputs.
    auto check = [&](CMatrix<double> K, CMatrix<double> M) {
        try {
            SolveJacobiGeneralized(K, M, lambda, X);
            ADD_FAILURE();
        } catch (const CMatExc& e) {
            EXPECT_EQ(e.GetCode(), CMatExc::INVALID_SIZE);
        }
        EXPECT_EQ(lambda.GetRows(), 1u);
        EXPECT_EQ(X(0, 0), 7.0);
    };
    CMatrix<double> k33(3, 3), m32(3, 2), k32(3, 2);
    k33.Fill(1);
    m32.Fill(1);
    k32.Fill(1);
    check(k33, m32);
    check(k32, m32);
}
