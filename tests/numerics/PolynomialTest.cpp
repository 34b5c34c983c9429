/*
 * Tests the polynomial root finder and the polynomial tools: factorial, conversion between Taylor
 * and plain coefficients, derivative evaluation, back substitution, duplicate removal and
 * monotonic intervals. The root tests build a polynomial from chosen zeros with FromZeros, solve
 * it through Roots and pair each expected zero with the nearest unused found zero in
 * ExpectSameZeros. Other tests check the order in which zeros fill the output slots and the
 * refusals the caller can see.
 */
#include "numerics/MemberRelations.h"
#include "numerics/NumericsExc.h"
#include "numerics/Polynomial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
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

// Holds the solver's status, the degree it left behind and the zeros it reported.
struct SRoots
{
    ERootStatus status;
    int degree;
    std::vector<std::complex<double>> z;
};

// Coefficients come highest first, so the degree is their count minus one.
SRoots Roots(std::vector<double> coef)
{
    SRoots r;
    r.degree = static_cast<int>(coef.size()) - 1;
    double re[MAXDEGREE] = {}, im[MAXDEGREE] = {};
    // The solver can rewrite the degree (refusals set it to −1 or 0), so only the slots below the
    // returned degree are copied.
    r.status = FindPolynomialRoots(coef.data(), r.degree, re, im);
    for (int i = 0; i < r.degree; ++i)
        r.z.emplace_back(re[i], im[i]);
    return r;
}

// Coefficients (highest first) of the product of (x − z) over the given zeros.
std::vector<double> FromZeros(const std::vector<std::complex<double>>& zeros)
{
    // Each zero multiplies the coefficients by (x − z): n[i] += c[i] and n[i + 1] −= c[i]·z. The
    // zeros {1, 2} go {1} → {1, −1} → {1, −3, 2}.
    std::vector<std::complex<double>> c{1.0};
    for (auto z : zeros) {
        std::vector<std::complex<double>> n(c.size() + 1, 0.0);
        for (size_t i = 0; i < c.size(); ++i) {
            n[i] += c[i];
            n[i + 1] -= c[i] * z;
        }
        c = n;
    }
    // Only the real parts are kept, which yields the exact polynomial when complex zeros come in
    // conjugate pairs, as in every case here.
    std::vector<double> out;
    for (auto v : c)
        out.push_back(v.real());
    return out;
}

// Every expected zero has a found zero within tol (relative to max(1, |z|)).
void ExpectSameZeros(const std::vector<std::complex<double>>& expected,
                     const std::vector<std::complex<double>>& found, double tol)
{
    ASSERT_EQ(expected.size(), found.size());
    // Marks found zeros already paired, so each one can match only one expected zero, and a
    // repeated zero must be found twice.
    std::vector<bool> used(found.size(), false);
    for (auto e : expected) {
        size_t best = found.size();
        double bestd = 1e300;
        for (size_t i = 0; i < found.size(); ++i)
            if (!used[i] && std::abs(found[i] - e) < bestd) {
                bestd = std::abs(found[i] - e);
                best = i;
            }
        ASSERT_LT(best, found.size());
        used[best] = true;
        // The tolerance is relative for large zeros and absolute for those below 1 in size.
        EXPECT_LE(bestd, tol * std::max(1.0, std::abs(e))) << "zero " << e.real() << "+" << e.imag() << "i";
    }
}

}  // namespace

TEST(PolynomialRoots, WorkedExamplesInSlotOrder)
{
    // x³ has a triple zero at 0, and each slot must hold exactly 0.
    auto r = Roots({1, 0, 0, 0});
    ASSERT_EQ(r.degree, 3);
    for (auto z : r.z)
        EXPECT_EQ(z, std::complex<double>(0, 0));

    // For x³ − x the slots hold 0, then 1, then −1, in that order.
    r = Roots({1, 0, -1, 0});
    ASSERT_EQ(r.degree, 3);
    EXPECT_EQ(r.z[0], std::complex<double>(0, 0));
    EXPECT_NEAR(r.z[1].real(), 1.0, 1e-15);
    EXPECT_NEAR(r.z[2].real(), -1.0, 1e-15);

    r = Roots({1, -3, 2});
    EXPECT_DOUBLE_EQ(r.z[0].real(), 1.0);
    EXPECT_DOUBLE_EQ(r.z[1].real(), 2.0);

    r = Roots({1, 0, 1});
    // The pair ±i comes back exactly, with +i first.
    EXPECT_EQ(r.z[0], std::complex<double>(0, 1));
    EXPECT_EQ(r.z[1], std::complex<double>(0, -1));

    r = Roots({2, -4});
    ASSERT_EQ(r.degree, 1);
    EXPECT_EQ(r.z[0], std::complex<double>(2, 0));
}

TEST(PolynomialRoots, RefusalsAreVisibleToTheCaller)
{
    double c[12] = {0};
    // Only slot 0 gets the sentinel 7, so a refusal that writes no output leaves it there.
    double re[MAXDEGREE] = {7}, im[MAXDEGREE] = {7};
    int degree = 11;
    // Degree 11 is refused, the degree is set to −1 and the outputs stay untouched.
    EXPECT_EQ(FindPolynomialRoots(c, degree, re, im), ERootStatus::DegreeTooHigh);
    EXPECT_EQ(degree, -1);
    EXPECT_EQ(re[0], 7);

    degree = -2;
    EXPECT_EQ(FindPolynomialRoots(c, degree, re, im), ERootStatus::DegreeTooHigh);

    double lead0[3] = {0, 1, 0};
    degree = 2;
    // A zero leading coefficient is refused with the degree set to 0, and again no slot is
    // written.
    EXPECT_EQ(FindPolynomialRoots(lead0, degree, re, im), ERootStatus::LeadingZero);
    EXPECT_EQ(degree, 0);
    EXPECT_EQ(re[0], 7);

    double constant[1] = {5};
    degree = 0;
    // A constant has no zeros but is accepted.
    EXPECT_EQ(FindPolynomialRoots(constant, degree, re, im), ERootStatus::Ok);
    EXPECT_EQ(degree, 0);
}

// Polynomials of degree 3 to 10 with known zeros (real, complex pairs,
// double zeros, zeros of very different size) come back with every zero.
TEST(PolynomialRoots, RecoversKnownZerosUpToDegreeTen)
{
    using C = std::complex<double>;
    // Each case lists the zeros of one polynomial: 3, 3, 5, 6, 3, 3, 10 and 7 zeros.
    const std::vector<std::vector<C>> cases = {
        {1.0, 2.0, 3.0},
        {-1.0, C(0.5, 2.0), C(0.5, -2.0)},
        {1.0, 2.0, 3.0, 4.0, 5.0},
        {C(1, 1), C(1, -1), C(-2, 0.5), C(-2, -0.5), 3.0, -0.25},
        {0.001, 1.0, 1000.0},
        {2.0, 2.0, -1.0},
        {1, -1, 2, -2, 3, -3, 4, -4, 5, 0.5},
        {C(0, 3), C(0, -3), C(1e-3, 1), C(1e-3, -1), 7.0, -7.5, 0.1},
    };
    for (const auto& zeros : cases) {
        SRoots r = Roots(FromZeros(zeros));
        ASSERT_EQ(r.status, ERootStatus::Ok);
        // A double zero is only determined to about the square root of the precision.
        const bool doubleZero = zeros.size() == 3 && zeros[0] == zeros[1];
        ExpectSameZeros(zeros, r.z, doubleZero ? 1e-6 : 1e-8);
        for (auto z : r.z) {
            // A reported zero that is not exactly real must be clearly complex, so real zeros may
            // not carry tiny imaginary noise.
            if (z.imag() != 0.0) {
                EXPECT_GT(std::abs(z.imag()), 1e-6) << "a real zero must have imaginary part exactly 0";
            }
        }
    }
}

TEST(PolynomialRoots, RandomPolynomialsAndScaling)
{
    // The fixed seed makes all 200 trials repeatable. The degree cycles through 3 to 10, and every
    // third trial draws conjugate pairs, filling an odd last slot with a real zero.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> dist(-5.0, 5.0);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 3 + trial % 8;
        std::vector<std::complex<double>> zeros;
        while (static_cast<int>(zeros.size()) < n) {
            if (n - static_cast<int>(zeros.size()) >= 2 && trial % 3 == 0) {
                const std::complex<double> z(dist(gen), dist(gen));
                zeros.push_back(z);
                zeros.push_back(std::conj(z));
            } else {
                zeros.emplace_back(dist(gen), 0.0);
            }
        }
        std::vector<double> coef = FromZeros(zeros);
        SRoots r = Roots(coef);
        ASSERT_EQ(r.status, ERootStatus::Ok) << "trial " << trial;
        // Random zeros may lie close together; their condition limits the accuracy.
        ExpectSameZeros(zeros, r.z, 1e-5);

        // Scaling every coefficient by 1e200 leaves the zeros where they were, so the same zeros
        // must come back from coefficients near the top of the double range.
        for (double& c : coef)
            c *= 1e200;
        SRoots big = Roots(coef);
        ASSERT_EQ(big.status, ERootStatus::Ok);
        ExpectSameZeros(zeros, big.z, 1e-5);
    }
}

TEST(PolynomialTools, FactorialRefusesWhatDoesNotFit)
{
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(1), 1);
    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(12), 479001600);
    // 12! is the largest value expected; 13! = 6227020800 is beyond a 32-bit int and raises, as
    // does a negative argument.
    EXPECT_THROW(Factorial(13), CNumericsExc);
    EXPECT_THROW(Factorial(-1), CNumericsExc);
    // The tools form i! themselves, so long columns still scale.
    CMatrix<double> v(15, 1);
    v.Fill(1.0);
    TaylorToPlain(v);
    // Entry 14 is divided by 14! = 87178291200, far above what Factorial accepts.
    EXPECT_DOUBLE_EQ(v(14, 0), 1.0 / 87178291200.0);
    PlainToTaylor(v);
    EXPECT_DOUBLE_EQ(v(14, 0), 1.0);
}

TEST(PolynomialTools, FactorialScalingAndEvaluation)
{
    CMatrix<double> v(4, 2);
    v.Fill(9.0);
    v(0, 0) = 1;
    v(1, 0) = 2;
    v(2, 0) = 6;
    v(3, 0) = 24;
    // Row i of column 0 is divided by i!: 6 / 2! = 3 and 24 / 3! = 4, while column 1 keeps its 9s.
    TaylorToPlain(v);
    EXPECT_EQ(v(2, 0), 3.0);
    EXPECT_EQ(v(3, 0), 4.0);
    EXPECT_EQ(v(3, 1), 9.0);
    PlainToTaylor(v);
    EXPECT_EQ(v(3, 0), 24.0);

    const CMatrix<double> f = Col({1, 2, 6});  // 1 + 2x + 3x²
    // The Taylor column {1, 2, 6} is 1 + 2x + 3x². At x = 2 this gives 17, f′ = 2 + 6x = 14 and f″
    // = 6, and derivatives past the degree give 0, as does an empty column.
    EXPECT_DOUBLE_EQ(PolyEvalDerivative(f, 2.0, 0), 17.0);
    EXPECT_DOUBLE_EQ(PolyEvalDerivative(f, 2.0, 1), 14.0);
    EXPECT_DOUBLE_EQ(PolyEvalDerivative(f, 2.0, 2), 6.0);
    EXPECT_DOUBLE_EQ(PolyEvalDerivative(f, 2.0, 3), 0.0);
    EXPECT_EQ(PolyEvalDerivative(CMatrix<double>(0, 1), 3.0, 0), 0.0);
}

TEST(PolynomialTools, BackSubstitution)
{
    CMatrix<double> U(2, 2);
    U(0, 0) = 2;
    U(0, 1) = 1;
    U(1, 0) = 1e9;  // below the diagonal: ignored
    U(1, 1) = 4;
    // Back substitution gives x₁ = 8 / 4 = 2, then x₀ = (3 − 1·2) / 2 = 0.5.
    const CMatrix<double> x = SolveUpperTriangular(U, Col({3, 8}));
    EXPECT_DOUBLE_EQ(x(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(x(1, 0), 2.0);

    // A pivot of 1e−17 raises, while 2⁻⁵² is still accepted.
    U(1, 1) = 1e-17;
    EXPECT_THROW(SolveUpperTriangular(U, Col({3, 8})), CMatExc);
    U(1, 1) = std::ldexp(1.0, -52);
    EXPECT_NO_THROW(SolveUpperTriangular(U, Col({3, 8})));
    try {
        // A right-hand side with more rows than the matrix raises with INVALID_SIZE.
        SolveUpperTriangular(U, Col({1, 2, 3}));
        FAIL();
    } catch (const CMatExc& e) {
        EXPECT_EQ(e.GetCode(), CMatExc::INVALID_SIZE);
    }
    // Fewer rows than the right-hand side would leave entries uncomputed.
    CMatrix<double> wide(1, 2);
    wide.Fill(1.0);
    EXPECT_THROW(wide.BackSubstitute(Col({1, 2})), CMatExc);
}

TEST(PolynomialTools, RemoveDuplicates)
{
    // Runs of equal neighbours collapse to one entry, {1, 1, 2, 3, 3, 3} → {1, 2, 3}; a single
    // entry and an empty column pass through unchanged.
    const CMatrix<double> r = RemoveDuplicates(Col({1, 1, 2, 3, 3, 3}));
    ASSERT_EQ(r.GetRows(), 3u);
    EXPECT_EQ(r(0, 0), 1);
    EXPECT_EQ(r(2, 0), 3);
    EXPECT_EQ(RemoveDuplicates(Col({4})).GetRows(), 1u);
    EXPECT_EQ(RemoveDuplicates(CMatrix<double>(0, 1)).GetRows(), 0u);
}

namespace {
// Holds a Taylor column, the interval bounds a and b, and the expected rows {start, end, sign}. In
// the expected rows, 1 marks a stretch where f does not rise, −1 one where it rises, and a
// constant gets 1.
struct SIntervalCase
{
    std::vector<double> taylor;
    double a, b;
    std::vector<std::vector<double>> rows;
};
}  // namespace

TEST(PolynomialTools, MonotonicIntervals)
{
    // For 4 − 4x + x² the slope −4 + 2x vanishes at 2, which splits [0, 5] into a falling and a
    // rising part. x³ − 3x (Taylor {0, −3, 0, 6}) turns at ±1, while 1 + x² never vanishes. A
    // reversed interval comes back as one row.
    const std::vector<SIntervalCase> cases = {
        {{5}, 0, 4, {{0, 4, 1}}},
        {{0, 0, 0}, 1, 2, {{1, 2, 1}}},
        {{1, 3}, 0, 2, {{0, 2, -1}}},
        {{1, -3}, 0, 2, {{0, 2, 1}}},
        {{4, -4, 2}, 0, 5, {{0, 2, 1}, {2, 5, -1}}},
        {{4, -4, 2}, 2, 5, {{2, 5, -1}}},
        {{4, -4, 2}, 3, 5, {{3, 5, -1}}},
        {{0, -3, 0, 6}, -2, 2, {{-2, -1, -1}, {-1, 1, 1}, {1, 2, -1}}},
        {{0, 1, 0, 2}, -3, 3, {{-3, 3, -1}}},
        {{4, -4, 2}, 5, 0, {{5, 0, -1}}},
    };
    for (const auto& c : cases) {
        CMatrix<double> t(static_cast<UINT>(c.taylor.size()), 1);
        for (UINT i = 0; i < t.GetRows(); ++i)
            t(i, 0) = c.taylor[i];
        const CMatrix<double> r = FindMonotonicIntervals(t, c.a, c.b);
        ASSERT_EQ(r.GetRows(), c.rows.size());
        for (UINT i = 0; i < r.GetRows(); ++i)
            for (UINT j = 0; j < 3; ++j)
                EXPECT_NEAR(r(i, j), c.rows[i][j], 1e-12) << "row " << i << " col " << j;
    }
    CMatrix<double> t = Col({1, 3, 0, 0});
    // The argument is trimmed in place: {1, 3, 0, 0} is left with its two leading rows.
    FindMonotonicIntervals(t, 0, 2);
    EXPECT_EQ(t.GetRows(), 2u);

    CMatrix<double> empty(0, 1);
    EXPECT_THROW(FindMonotonicIntervals(empty, 0, 1), CMatExc);
    CMatrix<double> tooLong(13, 1);
    tooLong.Fill(1.0);
    try {
        // A column of 13 entries raises with INVALID_SIZE.
        FindMonotonicIntervals(tooLong, 0, 1);
        FAIL();
    } catch (const CMatExc& e) {
        EXPECT_EQ(e.GetCode(), CMatExc::INVALID_SIZE);
    }
}
