/*
 * Checks CalcSeriesSolution on linear equations of order n with polynomial coefficients. The
 * expected values come from closed forms (constant leading coefficient, y″ − λ²y, a beam on an
 * elastic foundation) and from a Runge–Kutta integration for a varying leading coefficient, and a
 * leading coefficient that is zero at the origin must be refused. SEquation packs the coefficient
 * polynomials into the degree column and the coefficient matrix that the solver takes.
 */
#include "numerics/NumericsExc.h"
#include "numerics/SeriesSolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Equation of order n from its coefficient polynomials p_0 … p_n, each given
// by its Taylor entries (empty: identically zero).
struct SEquation
{
    CMatrix<double> deg, coef;
    explicit SEquation(const std::vector<std::vector<double>>& p)
    {
        // The width is at least 1, so an equation of only empty polynomials still gets one
        // coefficient column.
        size_t width = 1;
        for (const auto& r : p)
            width = std::max(width, r.size());
        deg.Resize(static_cast<UINT>(p.size()), 1);
        coef.Resize(static_cast<UINT>(p.size()), static_cast<UINT>(width));
        coef.Fill(0.0);
        for (UINT i = 0; i < p.size(); ++i) {
            // An empty polynomial gets degree −1; its zero-filled row is what marks a coefficient
            // as absent.
            deg(i, 0) = static_cast<double>(p[i].size()) - 1.0;
            for (UINT j = 0; j < p[i].size(); ++j)
                coef(i, j) = p[i][j];
        }
    }
};

// Computes n! as a double, giving 1 for n ≤ 1.
double Fact(int n)
{
    double f = 1;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

}  // namespace

TEST(SeriesSolution, AtTheOriginNoSeriesIsSummed)
{
    // This is the equation 2y″ + 0.5y′ − 3y = r, solved at x = 0.
    const SEquation eq({{-3.0}, {0.5}, {2.0}});
    const SSERIESSOL s = CalcSeriesSolution(2, 3, 0.0, eq.deg, eq.coef);
    const CMatrix<double> v = s.GetValues();
    ASSERT_EQ(v.GetRows(), 4u);
    for (UINT r = 0; r < 4; ++r)
        EXPECT_EQ(s.GetTermCounts()(r, 0), 0.0);
    EXPECT_EQ(v(0, 0), 1.0);
    // Row 0 starts from y = 1 and y′ = 0, so y″ = −(−3)/2 = 1.5.
    EXPECT_EQ(v(0, 2), 1.5);   // −P_00 / P_20
    EXPECT_EQ(v(1, 1), 1.0);
    EXPECT_EQ(v(1, 2), -0.25);  // −P_10 / P_20
    // Row 2 solves 2y″ = 1 from zero initial values, so y″ = 1/2. Row 3 has r = s, which is 0 at
    // the origin.
    EXPECT_EQ(v(2, 2), 0.5);
    EXPECT_EQ(v(3, 0), 0.0);
    EXPECT_EQ(v(3, 2), 0.0);
    const CMatrix<double> lhs = s.GetLhsAtX();
    // The left side of the equation at x returns each row's right-hand side: 0 for the two
    // homogeneous rows, 1 for row 2 and x = 0 for row 3.
    EXPECT_EQ(lhs(0, 0), 0.0);
    EXPECT_EQ(lhs(1, 0), 0.0);
    EXPECT_EQ(lhs(2, 0), 1.0);
    EXPECT_EQ(lhs(3, 0), 0.0);
}

TEST(SeriesSolution, ConstantLeadingCoefficientOnly)
{
    const double x = 1.7, p = 3.0;
    const SEquation eq({{}, {}, {}, {}, {p}});
    const SSERIESSOL s = CalcSeriesSolution(4, 6, x, eq.deg, eq.coef);
    const CMatrix<double> v = s.GetValues();
    for (UINT j = 0; j < v.GetRows(); ++j)
        for (UINT i = 0; i <= 4; ++i) {
            double expected = 0.0;
            // Rows below 4 are the unit solutions x^(j−i)/(j−i)!. Row j ≥ 4 solves 3y⁗ =
            // s^(j−4)/(j−4)! from zero initial values: row 5 is x⁵/(5!·3), whose 3y⁗ is s.
            if (j < 4 && j >= i)
                expected = std::pow(x, j - i) / Fact(static_cast<int>(j - i));
            if (j >= 4)
                expected = std::pow(x, j - i) / (Fact(static_cast<int>(j - i)) * p);
            EXPECT_NEAR(v(j, i), expected, 1e-14 * std::max(1.0, std::fabs(expected))) << j << "," << i;
        }
    for (UINT E = 4; E < v.GetRows(); ++E)
        EXPECT_EQ(s.GetTermCounts()(E, 0), 8.0);
}

// y'' − λ²·y = r: rows 0 … 3 are cosh, sinh/λ and the particular solutions
// for 1 and s, each with two derivatives; negative x too.
TEST(SeriesSolution, HyperbolicClosedForms)
{
    for (double lambda : {1.7, 2.0})
        for (double x : {1.3, -0.7, 3.0}) {
            const SEquation eq({{-lambda * lambda}, {}, {1.0}});
            const SSERIESSOL s = CalcSeriesSolution(2, 3, x, eq.deg, eq.coef);
            const CMatrix<double> v = s.GetValues();
            // The rows are the homogeneous pair and the particular solutions for r = 1 and r = s;
            // for example (cosh λx − 1)/λ² has y″ − λ²y = 1 and starts from zero.
            const double l = lambda, c = std::cosh(l * x), sh = std::sinh(l * x);
            const double expected[4][3] = {
                {c, l * sh, l * l * c},
                {sh / l, c, l * sh},
                {(c - 1) / (l * l), sh / l, c},
                {(sh / l - x) / (l * l), (c - 1) / (l * l), sh / l},
            };
            for (UINT r = 0; r < 4; ++r)
                for (UINT i = 0; i < 3; ++i)
                    EXPECT_NEAR(v(r, i), expected[r][i], 1e-12 * std::max(1.0, std::fabs(expected[r][i])))
                        << "lambda " << l << " x " << x << " row " << r << " col " << i;
            const CMatrix<double> lhs = s.GetLhsAtX();
            EXPECT_NEAR(lhs(0, 0), 0.0, 1e-10 * c);
            EXPECT_NEAR(lhs(2, 0), 1.0, 1e-10);
            EXPECT_NEAR(lhs(3, 0), x, 1e-10);
        }
}

TEST(SeriesSolution, BeamOnWinklerFoundation)
{
    const double EI = 2.0, k = 50.0, x = 1.1;
    // With β⁴ = k/(4EI), the solution cosh βx·cos βx has y = 1 and zero first three derivatives at
    // 0, and satisfies EI·y⁗ + k·y = 0.
    const double beta = std::pow(k / (4 * EI), 0.25);
    const SEquation eq({{k}, {}, {}, {}, {EI}});
    const SSERIESSOL s = CalcSeriesSolution(4, 6, x, eq.deg, eq.coef);
    EXPECT_EQ(s.GetValues().GetRows(), 8u);  // R = 7, as w_0 = 4
    EXPECT_NEAR(s.GetValues()(0, 0), std::cosh(beta * x) * std::cos(beta * x), 1e-12);
    EXPECT_NEAR(s.GetLhsAtX()(4, 0), 1.0, 1e-10);
}

// (1 + s)·y'' + y = 0 against a fine Runge–Kutta integration; beyond the
// zero of the leading coefficient at s = −1 (|x| > 1) the series cannot
// converge and runs to its term limit.
TEST(SeriesSolution, VariableLeadingCoefficient)
{
    const SEquation eq({{1.0}, {}, {1.0, 1.0}});
    const double X = 0.8;
    const SSERIESSOL s = CalcSeriesSolution(2, 3, X, eq.deg, eq.coef);
    for (UINT row = 0; row < 2; ++row) {
        // Row 0 starts from y = 1, y′ = 0 and row 1 from y = 0, y′ = 1, matching the series rows.
        double y = row == 0 ? 1.0 : 0.0, yp = row == 0 ? 0.0 : 1.0;
        const int steps = 20000;
        const double h = X / steps;
        // The equation is rewritten as the first-order system y′ = y₁, y₁′ = −y/(1 + x).
        auto f = [](double x, double y0, double y1, double& d0, double& d1) {
            d0 = y1;
            d1 = -y0 / (1 + x);
        };
        for (int i = 0; i < steps; ++i) {
            const double x = i * h;
            double k1a, k1b, k2a, k2b, k3a, k3b, k4a, k4b;
            f(x, y, yp, k1a, k1b);
            f(x + h / 2, y + h / 2 * k1a, yp + h / 2 * k1b, k2a, k2b);
            f(x + h / 2, y + h / 2 * k2a, yp + h / 2 * k2b, k3a, k3b);
            f(x + h, y + h * k3a, yp + h * k3b, k4a, k4b);
            y += h / 6 * (k1a + 2 * k2a + 2 * k3a + k4a);
            yp += h / 6 * (k1b + 2 * k2b + 2 * k3b + k4b);
        }
        EXPECT_NEAR(s.GetValues()(row, 0), y, 1e-11);
        EXPECT_NEAR(s.GetValues()(row, 1), yp, 1e-11);
    }
    const SSERIESSOL far = CalcSeriesSolution(2, 3, 1.5, eq.deg, eq.coef);
    // The loop starts at row 2, so only the particular rows are required to hit kSeriesMaxTerms.
    for (UINT E = 2; E < far.GetTermCounts().GetRows(); ++E)
        EXPECT_EQ(far.GetTermCounts()(E, 0), kSeriesMaxTerms);
}

// Every term is divided by the leading coefficient at s = 0: a zero there is
// refused instead of filling the result with infinity.
TEST(SeriesSolution, VanishingLeadingCoefficientIsRefused)
{
    // Here p₂ = s is zero at the origin; an empty p₂ (degree −1) is refused too.
    const SEquation zeroAtOrigin({{1.0}, {}, {0.0, 1.0}});
    EXPECT_THROW(CalcSeriesSolution(2, 3, 0.5, zeroAtOrigin.deg, zeroAtOrigin.coef), CNumericsExc);
    const SEquation absent({{1.0}, {}, {}});
    EXPECT_THROW(CalcSeriesSolution(2, 3, 0.5, absent.deg, absent.coef), CNumericsExc);
    try {
        // With order 0 the same equation raises CMatExc with INVALID_INDEX instead of
        // CNumericsExc.
        CalcSeriesSolution(0, 3, 0.5, absent.deg, absent.coef);
        FAIL();
    } catch (const CMatExc& e) {
        EXPECT_EQ(e.GetCode(), CMatExc::INVALID_INDEX);
    }
}
