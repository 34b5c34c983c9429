/*
 * Checks the fixed-end force vectors of member loads: concentrated loads, trapezoidal loads,
 * temperature and lack of fit, in local, global or projected form. Each check uses one of three
 * measures: closed clamped-beam formulas, static equivalence of the end forces with the load, or
 * ExpectClampedAtEnd. ExpectClampedAtEnd steps the member's transfer relation from the fixed-end
 * start forces and must arrive at zero end displacement. First-order calls pass n = 0, eps = 0, f4
 * = 4 and f2 = 2. Second-order calls derive n = ±eps² E Iy / L², negative in compression, and take
 * f4 and f2 from SecondOrderCoefficients.
 */
#include "LoadFixture.h"

#include "loads/ConML.h"
#include "loads/FLackML.h"
#include "loads/TempML.h"
#include "loads/TrapezML.h"
#include "model/TKInvalidExc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Used for load angles: kPi / 2 puts a load at right angles to the member.
const double kPi = std::acos(-1.0);
// Relative tolerance, multiplied by each test's magnitude scale.
constexpr double kRel = 1e-9;

// Stepping the member's transfer relation from the start state of the
// clamped member (the fixed-end start forces, no displacement) through the
// load's cantilever and jump terms must reach the end with no displacement
// and the negated fixed-end end forces.
void ExpectClampedAtEnd(const CMember& member, const IQMemberLoad& load, double n, double eps, double f4,
                        double f2, double forceScale, double dispScale)
{
    // The vectors have six rows: rows 0 to 2 belong to the start and rows 3 to 5 to the end, each
    // as axial, transverse and moment. In the state z, rows 0 to 2 are displacements and rows 3 to
    // 5 forces.
    const double L = member.GetLength();
    const CMatrix<double> f = load.GetLocalFixedEndForces(n, eps, f4, f2);
    CMatrix<double> z = StartState(f);
    CMatrix<double> t;
    // Loads with a jump are stepped to their point a, add their jump values there, and are then
    // stepped on to L. All other loads are stepped in stretches.
    if (load.MakesJump())
    {
        const double a = load.GetDist();
        member.GetTransferMatrix(t, 0.0, a, n);
        z = t * z + load.GetJumpValues(n);
        member.GetTransferMatrix(t, a, L, n);
        z = t * z;
    }
    else
    {
        // Stretch by stretch between the load's sample positions (within
        // each the load is linear), with one more point inside the member.
        std::vector<double> xs{0.0, 0.37 * L, L};
        const CMatrix<double> p = load.GetSamplePositions();
        for (UINT i = 0; i < p.GetRows(); ++i)
            xs.push_back(p(i, 0));
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); ++i)
        {
            member.GetTransferMatrix(t, xs[i], xs[i + 1], n);
            z = t * z + load.GetCantileverForces(xs[i], xs[i + 1], eps, n);
        }
    }
    for (UINT i = 0; i < 3; ++i)
        EXPECT_NEAR(z(i, 0), 0.0, 1e-9 * dispScale) << "displacement " << i;
    for (UINT i = 0; i < 3; ++i)
        EXPECT_NEAR(z(i + 3, 0), -f(i + 3, 0), 1e-9 * forceScale) << "force " << i;
}

// Position a along the member, axial force px, transverse force pz and moment my.
struct PointCase
{
    double a, px, pz, my;
};
} // namespace

class ConcentratedLoad : public LoadFixture, public ::testing::TestWithParam<PointCase>
{
};

TEST_P(ConcentratedLoad, FirstOrderMatchesTextbookFormulasAndEquilibrium)
{
    const PointCase c = GetParam();
    auto member = Make();
    CLConML load(&loadCase, 0, "P", member.get(), c.a, c.px, c.pz, c.my);
    // The first-order call: no normal force, eps 0, and the factors 4 and 2.
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    const double a = c.a;
    const double b = L - a;
    // Sums the load's magnitudes for the tolerances; the + 1 keeps the scale above zero for an
    // all-zero case.
    const double scale = std::fabs(c.pz) * L + std::fabs(c.my) + std::fabs(c.px) + 1.0;
    // Clamped beam under a point force P at a (b = L - a) and a moment My.
    EXPECT_NEAR(f(0, 0), c.px * b / L, kRel * scale);
    EXPECT_NEAR(f(3, 0), c.px * a / L, kRel * scale);
    EXPECT_NEAR(f(1, 0), c.pz * b * b * (L + 2 * a) / (L * L * L) + 6 * a * b * c.my / (L * L * L), kRel * scale);
    EXPECT_NEAR(f(4, 0), c.pz * a * a * (L + 2 * b) / (L * L * L) - 6 * a * b * c.my / (L * L * L), kRel * scale);
    EXPECT_NEAR(f(2, 0), -c.pz * a * b * b / (L * L) - c.my * b * (2 * a - b) / (L * L), kRel * scale);
    EXPECT_NEAR(f(5, 0), c.pz * a * a * b / (L * L) - c.my * a * (2 * b - a) / (L * L), kRel * scale);
    // Statically equivalent to the load.
    EXPECT_NEAR(f(0, 0) + f(3, 0), c.px, kRel * scale);
    EXPECT_NEAR(f(1, 0) + f(4, 0), c.pz, kRel * scale);
    // Moments about the start: the end moments, less L times the end shear, equal the load's
    // moment my - a·pz.
    EXPECT_NEAR(f(2, 0) + f(5, 0) - L * f(4, 0), c.my - a * c.pz, kRel * scale);
    // Displacement tolerance scale·L²/(E Iy), the size of a deflection under such loads.
    ExpectClampedAtEnd(*member, load, 0.0, 0.0, 4.0, 2.0, scale, scale * L * L / (E * Iy));
}

TEST_P(ConcentratedLoad, SecondOrderIsTheClampedBeamColumn)
{
    const PointCase c = GetParam();
    auto member = Make();
    CLConML load(&loadCase, 0, "P", member.get(), c.a, c.px, c.pz, c.my);
    const double scale = std::fabs(c.pz) * L + std::fabs(c.my) + std::fabs(c.px) + 1.0;
    for (const bool tension : {false, true})
    {
        const double eps = 1.3;
        // n = eps²·E Iy/L², negative in compression, so eps and n describe the same normal force.
        const double n = (tension ? 1.0 : -1.0) * eps * eps * E * Iy / (L * L);
        double f4 = 0.0;
        double f2 = 0.0;
        SecondOrderCoefficients(eps, tension, f4, f2);
        const CMatrix<double> f = load.GetLocalFixedEndForces(n, eps, f4, f2);
        EXPECT_NEAR(f(1, 0) + f(4, 0), c.pz, kRel * scale);
        EXPECT_NEAR(f(2, 0) + f(5, 0) - L * f(4, 0), c.my - c.a * c.pz, kRel * scale);
        ExpectClampedAtEnd(*member, load, n, eps, f4, f2, scale, scale * L * L / (E * Iy));
    }
}

// A force alone, a moment alone, and two mixed cases with negative values near either end.
INSTANTIATE_TEST_SUITE_P(Cases, ConcentratedLoad,
                         ::testing::Values(PointCase{2.0, 0.0, 10.0, 0.0}, PointCase{1.0, 0.0, 0.0, 5.0},
                                           PointCase{0.7, 3.0, -8.0, 2.5}, PointCase{3.4, -1.0, 4.0, -6.0}));

TEST(ConcentratedLoadCases, WorkedValuesFromTheTable)
{
    LoadFixture fx;
    auto member = fx.Make();
    // A moment My = 1 at a = 1 m of a 4 m member.
    CLConML moment(&fx.loadCase, 0, "M", member.get(), 1.0, 0.0, 0.0, 1.0);
    CMatrix<double> f = moment.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    // With My = 1, a = 1, b = 3 and L = 4: f(1) = 6·1·3/64 = 0.28125, f(2) = -3·(2 - 3)/16 =
    // 0.1875 and f(5) = -1·(6 - 1)/16 = -0.3125.
    EXPECT_NEAR(f(1, 0), 0.28125, 1e-12);
    EXPECT_NEAR(f(2, 0), 0.1875, 1e-12);
    EXPECT_NEAR(f(4, 0), -0.28125, 1e-12);
    EXPECT_NEAR(f(5, 0), -0.3125, 1e-12);
    // At the ends the whole load goes to the near end.
    CLConML atStart(&fx.loadCase, 1, "S", member.get(), 0.0, 1.0, 2.0, 3.0);
    f = atStart.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    // At a = 0 the whole load goes to the start rows and nothing to the end.
    const double expectStart[6] = {1.0, 2.0, 3.0, 0.0, 0.0, 0.0};
    for (UINT i = 0; i < 6; ++i)
        EXPECT_NEAR(f(i, 0), expectStart[i], 1e-12);
    CLConML atEnd(&fx.loadCase, 2, "E", member.get(), fx.L, 1.0, 2.0, 3.0);
    f = atEnd.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    const double expectEnd[6] = {0.0, 0.0, 0.0, 1.0, 2.0, 3.0};
    for (UINT i = 0; i < 6; ++i)
        EXPECT_NEAR(f(i, 0), expectEnd[i], 1e-12);
    // Jump: the negated local components.
    const CMatrix<double> j = atStart.GetJumpValues(5.0);
    EXPECT_EQ(j(3, 0), -1.0);
    EXPECT_EQ(j(4, 0), -2.0);
    EXPECT_EQ(j(5, 0), -3.0);
    // A concentrated load has no cantilever terms: an empty matrix with zero rows.
    EXPECT_EQ(atStart.GetCantileverForces(0.0, 1.0, 0.0, 0.0).GetRows(), 0u);
}

TEST(ConcentratedLoadCases, SmallEpsilonSecondOrderApproachesFirstOrder)
{
    LoadFixture fx;
    auto member = fx.Make();
    CLConML load(&fx.loadCase, 0, "P", member.get(), 1.3, 0.0, 10.0, 4.0);
    const CMatrix<double> first = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    for (const bool tension : {false, true})
    {
        const double eps = 0.02;
        double f4 = 0.0;
        double f2 = 0.0;
        SecondOrderCoefficients(eps, tension, f4, f2);
        // Above the threshold the second-order formulas hold.
        fx.sys.m_options.SetEpsLoads2(0.01);
        const double n = (tension ? 1.0 : -1.0) * eps * eps * fx.E * fx.Iy / (fx.L * fx.L);
        const CMatrix<double> second = load.GetLocalFixedEndForces(n, eps, f4, f2);
        for (UINT i = 1; i < 6; ++i)
        {
            // Rows 0 and 3 are axial. With px = 0 they are zero in first order, so a relative
            // tolerance would be zero there.
            if (i != 3)
            {
                EXPECT_NEAR(second(i, 0), first(i, 0), 1e-3 * std::fabs(first(i, 0))) << i;
            }
        }
    }
}

TEST(ConcentratedLoadCases, GlobalComponentsTurnIntoTheMemberAxes)
{
    LoadFixture fx;
    // The end at (2, -2√3) gives a 4 m member, the same length as in the other tests.
    CNode raised{&fx.sys, 2, "3", 2.0, -2.0 * std::sqrt(3.0)};  // rising at 60° to the right
    auto member = fx.Make(false, false, &raised);
    const double beta = member->GetAlphaY();
    CGConML global(&fx.loadCase, 0, "G", member.get(), 1.0, 3.0, 7.0, 2.0);
    // The global components 3 and 7 are turned by beta into local ones, so both loads must give
    // the same vector.
    CLConML local(&fx.loadCase, 1, "L", member.get(), 1.0, std::cos(beta) * 3.0 - std::sin(beta) * 7.0,
                  std::sin(beta) * 3.0 + std::cos(beta) * 7.0, 2.0);
    const CMatrix<double> fg = global.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    const CMatrix<double> fl = local.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    for (UINT i = 0; i < 6; ++i)
        EXPECT_NEAR(fg(i, 0), fl(i, 0), 1e-12 * 10.0);
}

TEST(ConcentratedLoadCases, TaperedMemberKeepsEquilibriumAndReachesTheClampedEnd)
{
    LoadFixture fx;
    auto member = fx.Make(true);
    CLConML load(&fx.loadCase, 0, "P", member.get(), 1.1, 2.0, 9.0, -3.0);
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    EXPECT_NEAR(f(0, 0) + f(3, 0), 2.0, 1e-12);
    EXPECT_NEAR(f(1, 0) + f(4, 0), 9.0, 1e-12);
    EXPECT_NEAR(f(2, 0) + f(5, 0) - fx.L * f(4, 0), -3.0 - 1.1 * 9.0, 1e-11);
    // 40 bounds the forces; 16 is L², giving the displacement scale.
    ExpectClampedAtEnd(*member, load, 0.0, 0.0, 4.0, 2.0, 40.0, 40.0 * 16.0 / (fx.E * fx.Iy));
}

TEST(ConcentratedLoadCases, ElasticFoundationClampsThroughTheBeddedTransfer)
{
    LoadFixture fx;
    auto member = fx.Make(false, true);
    CLConML load(&fx.loadCase, 0, "P", member.get(), 1.5, 1.0, 10.0, 2.0);
    ExpectClampedAtEnd(*member, load, 0.0, 0.0, 4.0, 2.0, 40.0, 40.0 * 16.0 / (fx.E * fx.Iy));
    CLConML atEnd(&fx.loadCase, 1, "E", member.get(), fx.L, 1.0, 10.0, 2.0);
    // Even on the foundation and with n = -50, a load at L goes whole to the end rows.
    const CMatrix<double> f = atEnd.GetLocalFixedEndForces(-50.0, 0.0, 4.0, 2.0);
    const double expect[6] = {0.0, 0.0, 0.0, 1.0, 10.0, 2.0};
    for (UINT i = 0; i < 6; ++i)
        EXPECT_EQ(f(i, 0), expect[i]);
}

// ---- trapezoidal loads ----

TEST(TrapezoidLoad, UniformWholeMemberLoadGivesTheClampedBeamValues)
{
    LoadFixture fx;
    auto member = fx.Make();
    const double q = 12.0;
    // q = 12 on L = 4: end shears 24 and end moments ∓16.
    CLTrapezML load(&fx.loadCase, 0, "q", member.get(), 0.0, 0.0, 0.0, 0.0, q, q, 0.0, 0.0, kPi / 2, true);
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    const double L = fx.L;
    EXPECT_NEAR(f(0, 0), 0.0, 1e-12);
    EXPECT_NEAR(f(3, 0), 0.0, 1e-12);
    EXPECT_NEAR(f(1, 0), q * L / 2, 1e-10);
    EXPECT_NEAR(f(4, 0), q * L / 2, 1e-10);
    EXPECT_NEAR(f(2, 0), -q * L * L / 12, 1e-10);
    EXPECT_NEAR(f(5, 0), q * L * L / 12, 1e-10);

    // Second order for eps = 0.05 stays within 0.01 % of the first order.
    const double eps = 0.05;
    double f4 = 0.0;
    double f2 = 0.0;
    SecondOrderCoefficients(eps, false, f4, f2);
    const double n = -eps * eps * fx.E * fx.Iy / (L * L);
    const CMatrix<double> s = load.GetLocalFixedEndForces(n, eps, f4, f2);
    // At eps = 0.05 the end moments may differ from the first-order ±16 by at most 0.01 %.
    EXPECT_NEAR(s(2, 0), -q * L * L / 12, 1e-4 * q * L * L / 12);
    EXPECT_NEAR(s(5, 0), q * L * L / 12, 1e-4 * q * L * L / 12);
}

TEST(TrapezoidLoad, TriangularLoadGivesTheTextbookEndMoments)
{
    LoadFixture fx;
    auto member = fx.Make();
    const double q = 9.0;
    const double L = fx.L;
    // Rising from 0 at the start to q at the end.
    CLTrapezML load(&fx.loadCase, 0, "tri", member.get(), 0.0, L, 0.0, 0.0, q, q, 0.0, 0.0, kPi / 2, false);
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    EXPECT_NEAR(f(2, 0), -q * L * L / 30, 1e-10);
    EXPECT_NEAR(f(5, 0), q * L * L / 20, 1e-10);
    EXPECT_NEAR(f(1, 0), 3 * q * L / 20, 1e-10);
    EXPECT_NEAR(f(4, 0), 7 * q * L / 20, 1e-10);
}

// A load at right angles to the member has no axial part, in the fixed-end
// forces as in the stepping terms: cos(pi/2) is not exactly zero in doubles.
TEST(TrapezoidLoad, ALoadAtRightAnglesHasNoAxialFixedEndForce)
{
    LoadFixture fx;
    auto member = fx.Make();
    CLTrapezML load(&fx.loadCase, 0, "q", member.get(), 0.0, 0.0, fx.L, 0.0, 10.0, 10.0, 0.0, 0.0, kPi / 2, false);
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    // Exactly zero, not just nearly.
    EXPECT_EQ(f(0, 0), 0.0);
    EXPECT_EQ(f(3, 0), 0.0);
    EXPECT_NEAR(f(1, 0) + f(4, 0), 10.0 * fx.L, 1e-10);
}

TEST(TrapezoidLoad, PartialTrapezoidEqualsTheIntegratedPointLoadFormulas)
{
    LoadFixture fx;
    auto member = fx.Make();
    const double L = fx.L;
    // Dist 0.5, rise 0.8 to 6, middle 1.2 to 10, fall 0.9; moment 0 -> 2 -> 3 -> 0.
    CLTrapezML load(&fx.loadCase, 0, "t", member.get(), 0.5, 0.8, 1.2, 0.9, 6.0, 10.0, 2.0, 3.0, kPi / 2,
                    false);
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);

    // Independent check: composite Simpson over the textbook point-load
    // end moments and shears with the load's intensities.
    double m3 = 0.0, m6 = 0.0, v2 = 0.0, v5 = 0.0, total = 0.0, moment = 0.0;
    // Composite Simpson needs an even number of steps; the weights run 1, 4, 2, …, 4, 1.
    const int steps = 4000;
    const double h = L / steps;
    for (int k = 0; k <= steps; ++k)
    {
        const double x = k * h;
        const double w = (k == 0 || k == steps) ? 1.0 : (k % 2 ? 4.0 : 2.0);
        // The second argument x + 1 lies right of x, so at a break point the intensity of the
        // interval to the right is taken.
        const double q = load.GetForceIntensity(x, x + 1.0);
        const double m = load.GetMomentIntensity(x, x + 1.0);
        const double a = x, b = L - x;
        m3 += w * (-q * a * b * b / (L * L) - m * b * (2 * a - b) / (L * L));
        m6 += w * (q * a * a * b / (L * L) - m * a * (2 * b - a) / (L * L));
        v2 += w * (q * b * b * (L + 2 * a) / (L * L * L) + 6 * a * b * m / (L * L * L));
        v5 += w * (q * a * a * (L + 2 * b) / (L * L * L) - 6 * a * b * m / (L * L * L));
        total += w * q;
        // The load's moment about the start: its own moment intensity minus x times the force.
        moment += w * (m - x * q);
    }
    const double s = h / 3.0;
    // The intensity has kinks, so Simpson converges only to about 1e-6.
    EXPECT_NEAR(f(2, 0), m3 * s, 1e-5);
    EXPECT_NEAR(f(5, 0), m6 * s, 1e-5);
    EXPECT_NEAR(f(1, 0), v2 * s, 1e-5);
    EXPECT_NEAR(f(4, 0), v5 * s, 1e-5);
    // Exact statics of the load.
    const double area = 0.8 * 6.0 / 2 + 1.2 * (6.0 + 10.0) / 2 + 0.9 * 10.0 / 2;
    EXPECT_NEAR(f(1, 0) + f(4, 0), area, 1e-10);
    EXPECT_NEAR(f(2, 0) + f(5, 0) - L * f(4, 0), moment * s, 1e-5);
    ExpectClampedAtEnd(*member, load, 0.0, 0.0, 4.0, 2.0, 50.0, 50.0 * 16.0 / (fx.E * fx.Iy));
}

TEST(TrapezoidLoad, AxialComponentOfAnInclinedLoad)
{
    LoadFixture fx;
    auto member = fx.Make();
    // AlphaY = 0: the load points in -x, a pure axial load -q.
    CLTrapezML load(&fx.loadCase, 0, "ax", member.get(), 1.0, 0.0, 2.0, 0.0, 5.0, 5.0, 0.0, 0.0, 0.0, false);
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    // -5 kN/m over [1, 3]: resultant -10 at midspan, half to each end.
    EXPECT_NEAR(f(0, 0), -5.0, 1e-10);
    EXPECT_NEAR(f(3, 0), -5.0, 1e-10);
    EXPECT_NEAR(f(1, 0), 0.0, 1e-10);
    ExpectClampedAtEnd(*member, load, 0.0, 0.0, 4.0, 2.0, 20.0, 20.0 * 16.0 / (fx.E * fx.Iy));
}

TEST(TrapezoidLoad, SecondOrderWholeMemberReachesTheClampedEnd)
{
    LoadFixture fx;
    auto member = fx.Make();
    CLTrapezML load(&fx.loadCase, 0, "t", member.get(), 0.0, 0.0, fx.L, 0.0, 4.0, 11.0, 0.0, 0.0, kPi / 2, false);
    for (const bool tension : {false, true})
    {
        const double eps = 1.7;
        double f4 = 0.0;
        double f2 = 0.0;
        SecondOrderCoefficients(eps, tension, f4, f2);
        const double n = (tension ? 1.0 : -1.0) * eps * eps * fx.E * fx.Iy / (fx.L * fx.L);
        ExpectClampedAtEnd(*member, load, n, eps, f4, f2, 50.0, 50.0 * 16.0 / (fx.E * fx.Iy));
    }
}

TEST(TrapezoidLoad, SecondOrderRefusesAPartialLoadExceptOnElasticFoundation)
{
    LoadFixture fx;
    auto member = fx.Make();
    CLTrapezML load(&fx.loadCase, 0, "t", member.get(), 1.0, 0.0, 2.0, 0.0, 5.0, 5.0, 0.0, 0.0, kPi / 2, false);
    double f4 = 0.0;
    double f2 = 0.0;
    SecondOrderCoefficients(0.8, false, f4, f2);
    try
    {
        load.GetLocalFixedEndForces(-100.0, 0.8, f4, f2);
        FAIL() << "a partial load must be refused in second order";
    }
    catch (const CTKInvalidExc& e)
    {
        // Reason 2 is what the thrown CTKInvalidExc reports for the refused partial load.
        EXPECT_EQ(e.GetReason(), 2);
    }
    EXPECT_THROW(load.GetCantileverForces(0.0, 1.0, 0.8, -100.0), CTKInvalidExc);

    auto bedded = fx.Make(false, true);
    CLTrapezML onFoundation(&fx.loadCase, 1, "b", bedded.get(), 1.0, 0.0, 2.0, 0.0, 5.0, 5.0, 0.0, 0.0, kPi / 2,
                            false);
    // On the bedded member the same partial second-order load is accepted.
    EXPECT_NO_THROW(onFoundation.GetLocalFixedEndForces(-100.0, 0.8, f4, f2));
    ExpectClampedAtEnd(*bedded, onFoundation, 0.0, 0.0, 4.0, 2.0, 20.0, 20.0 * 16.0 / (fx.E * fx.Iy));
}

TEST(TrapezoidLoad, TaperedMember)
{
    LoadFixture fx;
    auto member = fx.Make(true);
    // Angle pi/3: the transverse part is sin(pi/3) of the load and the axial part is -cos(pi/3).
    CLTrapezML load(&fx.loadCase, 0, "t", member.get(), 0.5, 1.0, 1.5, 0.5, 6.0, 3.0, 0.0, 0.0, kPi / 3, false);
    const CMatrix<double> f = load.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    // Rise 1.0·6/2 = 3, middle 1.5·(6 + 3)/2 = 6.75, fall 0.5·3/2 = 0.75; together 10.5.
    const double area = (1.0 * 6.0 / 2 + 1.5 * 9.0 / 2 + 0.5 * 3.0 / 2);
    EXPECT_NEAR(f(1, 0) + f(4, 0), std::sin(kPi / 3) * area, 1e-10);
    EXPECT_NEAR(f(0, 0) + f(3, 0), -std::cos(kPi / 3) * area, 1e-10);
    ExpectClampedAtEnd(*member, load, 0.0, 0.0, 4.0, 2.0, 30.0, 30.0 * 16.0 / (fx.E * fx.Iy));

    CLTrapezML withMoment(&fx.loadCase, 1, "m", member.get(), 0.0, 0.0, fx.L, 0.0, 0.0, 0.0, 1.0, 1.0, kPi / 2,
                          false);
    // On the tapered member a distributed moment makes GetCantileverForces throw.
    EXPECT_THROW(withMoment.GetCantileverForces(0.0, 1.0, 0.0, 0.0), CTKInvalidExc);
}

TEST(TrapezoidLoad, ProjectedLoadOnAnInclinedMember)
{
    LoadFixture fx;
    // The end lies 4 m away at 30° to the horizontal. A projected 5 per horizontal length is
    // 5·cos(30°) per member length, which is what the global load gives.
    CNode raised{&fx.sys, 2, "3", 4.0 * std::cos(kPi / 6), -4.0 * std::sin(kPi / 6)};
    auto member = fx.Make(false, false, &raised);
    CPTrapezML projected(&fx.loadCase, 0, "p", member.get(), 0.0, 0.0, 0.0, 0.0, 5.0, 5.0, 0.0, 0.0, kPi / 2,
                         true);
    CGTrapezML global(&fx.loadCase, 1, "g", member.get(), 0.0, 0.0, 0.0, 0.0, 5.0 * std::cos(kPi / 6),
                      5.0 * std::cos(kPi / 6), 0.0, 0.0, kPi / 2, true);
    const CMatrix<double> fp = projected.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    const CMatrix<double> fg = global.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    for (UINT i = 0; i < 6; ++i)
        EXPECT_NEAR(fp(i, 0), fg(i, 0), 1e-10);
}

TEST(TrapezoidLoad, WholeMemberFlagFollowsTheMember)
{
    LoadFixture fx;
    auto member = fx.Make();
    CLTrapezML load(&fx.loadCase, 0, "t", member.get(), 1.0, 0.5, 1.0, 0.5, 2.0, 2.0, 0.0, 0.0, kPi / 2, false);
    // L0 + L1 + L2 = 0.5 + 1 + 0.5 = 2.
    EXPECT_DOUBLE_EQ(load.GetLength(), 2.0);

    bool off = false;
    load.SetWholeMember(off);  // already off: nothing changes
    // m_count of the load case stays at 0 while the flag is unchanged and rises by one with each
    // real change.
    EXPECT_EQ(fx.loadCase.m_count, 0);
    EXPECT_DOUBLE_EQ(load.GetDist(), 1.0);

    bool on = true;
    load.SetWholeMember(on);
    EXPECT_EQ(fx.loadCase.m_count, 1);
    // As a whole-member load, rise and fall have zero length: 0, 0, L, L.
    const CMatrix<double> p = load.GetSamplePositions();
    EXPECT_DOUBLE_EQ(p(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(p(1, 0), 0.0);
    EXPECT_DOUBLE_EQ(p(2, 0), fx.L);
    EXPECT_DOUBLE_EQ(p(3, 0), fx.L);

    // Moving the member end to x = 6 lengthens the load with it while the flag is on.
    fx.end.SetX(6.0);
    EXPECT_DOUBLE_EQ(load.GetL1(), 6.0);
    EXPECT_DOUBLE_EQ(load.GetLength(), 6.0);

    // Switching the flag off keeps the last extent: dist 0, L0 0, L1 6.
    load.SetWholeMember(off);
    EXPECT_EQ(fx.loadCase.m_count, 2);
    EXPECT_DOUBLE_EQ(load.GetDist(), 0.0);
    EXPECT_DOUBLE_EQ(load.GetL0(), 0.0);
    EXPECT_DOUBLE_EQ(load.GetL1(), 6.0);
}

TEST(TrapezoidLoad, IntensityAtBreakPointsIsTakenFromTheIntervalsSide)
{
    LoadFixture fx;
    auto member = fx.Make();
    // A block from 1 to 3 without rise or fall: the intensity jumps at both ends.
    CLTrapezML load(&fx.loadCase, 0, "b", member.get(), 1.0, 0.0, 2.0, 0.0, 4.0, 4.0, 0.0, 0.0, kPi / 2, false);
    // At a break point, a second argument below the first gives the left interval and one above
    // gives the right interval.
    EXPECT_DOUBLE_EQ(load.GetForceIntensity(1.0, 0.0), 0.0);  // interval to the left
    EXPECT_DOUBLE_EQ(load.GetForceIntensity(1.0, 2.0), 4.0);  // interval to the right
    EXPECT_DOUBLE_EQ(load.GetForceIntensity(3.0, 2.0), 4.0);
    EXPECT_DOUBLE_EQ(load.GetForceIntensity(3.0, 4.0), 0.0);
    // A stretch of zero length yields all-zero cantilever terms.
    const CMatrix<double> z = load.GetCantileverForces(2.0, 2.0, 0.0, 0.0);
    for (UINT i = 0; i < 6; ++i)
        EXPECT_EQ(z(i, 0), 0.0);
}

// ---- temperature ----

TEST(TemperatureLoad, UniformChangeAndGradientOnAUniformMember)
{
    LoadFixture fx;
    auto member = fx.Make();
    const double T = 30.0, dth = 50.0;
    CTempML heat(&fx.loadCase, 0, "T", member.get(), T, 0.0);
    CTempML gradient(&fx.loadCase, 1, "dT", member.get(), 0.0, dth);
    // Forces of the fully restrained member: nT = E A AlphaT T axially and mT = E Iy AlphaT dth in
    // bending.
    const double nT = fx.E * fx.A * fx.AlphaT * T;
    const double mT = fx.E * fx.Iy * fx.AlphaT * dth;
    double f4 = 0.0, f2 = 0.0;
    SecondOrderCoefficients(1.2, false, f4, f2);
    for (const double n : {0.0, -300.0})
    {
        // The first pass is first order and the second has n = -300 with eps 1.2; both must give
        // the same restraint forces.
        const double eps = n == 0.0 ? 0.0 : 1.2;
        CMatrix<double> f = heat.GetLocalFixedEndForces(n, eps, n == 0.0 ? 4.0 : f4, n == 0.0 ? 2.0 : f2);
        const double expectHeat[6] = {-nT, 0.0, 0.0, nT, 0.0, 0.0};
        for (UINT i = 0; i < 6; ++i)
            EXPECT_NEAR(f(i, 0), expectHeat[i], 1e-9 * nT);
        f = gradient.GetLocalFixedEndForces(n, eps, f4, f2);
        const double expectGradient[6] = {0.0, 0.0, -mT, 0.0, 0.0, mT};
        for (UINT i = 0; i < 6; ++i)
            EXPECT_NEAR(f(i, 0), expectGradient[i], 1e-9 * mT);
    }
    // The displacement scale is the free elongation AlphaT·T·L.
    ExpectClampedAtEnd(*member, heat, 0.0, 0.0, 4.0, 2.0, nT, fx.AlphaT * T * fx.L);
    ExpectClampedAtEnd(*member, gradient, 0.0, 0.0, 4.0, 2.0, mT, fx.AlphaT * dth * fx.L * fx.L);
}

TEST(TemperatureLoad, SecondOrderCantileverStepsAndTaperedMember)
{
    LoadFixture fx;
    auto member = fx.Make();
    CTempML gradient(&fx.loadCase, 0, "dT", member.get(), 10.0, 40.0);
    const double mT = fx.E * fx.Iy * fx.AlphaT * 40.0;
    for (const bool tension : {false, true})
    {
        const double eps = 1.1;
        double f4 = 0.0, f2 = 0.0;
        SecondOrderCoefficients(eps, tension, f4, f2);
        const double n = (tension ? 1.0 : -1.0) * eps * eps * fx.E * fx.Iy / (fx.L * fx.L);
        // The clamped member under a gradient has no deflection whatever N.
        ExpectClampedAtEnd(*member, gradient, n, eps, f4, f2, mT, fx.AlphaT * 40.0 * fx.L * fx.L);
    }

    auto tapered = fx.Make(true);
    CTempML onTapered(&fx.loadCase, 1, "dT", tapered.get(), 10.0, 40.0);
    const CMatrix<double> f = onTapered.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    EXPECT_NEAR(f(0, 0) + f(3, 0), 0.0, 1e-9);
    EXPECT_NEAR(f(1, 0) + f(4, 0), 0.0, 1e-9);
    // On the tapered member the forces still add up to nothing: a gradient is self-equilibrated.
    EXPECT_NEAR(f(2, 0) + f(5, 0) - fx.L * f(4, 0), 0.0, 1e-9 * mT);
    ExpectClampedAtEnd(*tapered, onTapered, 0.0, 0.0, 4.0, 2.0, 3 * mT, fx.AlphaT * 40.0 * fx.L * fx.L);
    // Second-order cantilever terms are refused on the tapered member.
    EXPECT_THROW(onTapered.GetCantileverForces(0.0, 1.0, 0.5, -10.0), CTKInvalidExc);
}

// ---- lack of fit ----

TEST(LackOfFit, KinkAndOffsetOnAUniformMember)
{
    LoadFixture fx;
    auto member = fx.Make();
    const double ei = fx.E * fx.Iy;
    CFLackML kink(&fx.loadCase, 0, "k", member.get(), fx.L / 4, 0.0, 0.0, 1e-3);
    CMatrix<double> f = kink.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    // A kink of 1e-3 at L/4 = 1 m gives end moments of -0.625 and -0.125 times 1e-3·E Iy.
    EXPECT_NEAR(f(2, 0), -0.625 * 1e-3 * ei, 1e-9 * ei * 1e-3);
    EXPECT_NEAR(f(5, 0), -0.125 * 1e-3 * ei, 1e-9 * ei * 1e-3);

    CFLackML offset(&fx.loadCase, 1, "o", member.get(), 1.7, 0.0, 2e-3, 0.0);
    f = offset.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    const double L = fx.L;
    // An offset Δ = 2e-3 gives 6 E Iy Δ/L² at both ends, which is 7.5e-4·E Iy with L = 4. The
    // start shear is -12 E Iy Δ/L³.
    EXPECT_NEAR(f(2, 0), 6 * ei * 2e-3 / (L * L), 1e-9 * ei * 1e-3);
    EXPECT_NEAR(f(5, 0), 6 * ei * 2e-3 / (L * L), 1e-9 * ei * 1e-3);
    EXPECT_NEAR(f(1, 0), -12 * ei * 2e-3 / (L * L * L), 1e-9 * ei * 1e-3);

    CFLackML all(&fx.loadCase, 2, "a", member.get(), 1.3, 1e-3, 2e-3, 3e-3);
    const CMatrix<double> j = all.GetJumpValues(0.0);
    // The jump values are the misfit components themselves in rows 0 to 2 and no forces; the point
    // load instead gives negated forces in rows 3 to 5.
    const double expectJump[6] = {1e-3, 2e-3, 3e-3, 0.0, 0.0, 0.0};
    for (UINT i = 0; i < 6; ++i)
        EXPECT_EQ(j(i, 0), expectJump[i]);
    f = all.GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
    EXPECT_NEAR(f(0, 0) + f(3, 0), 0.0, 1e-9);
    EXPECT_NEAR(f(1, 0) + f(4, 0), 0.0, 1e-9);
    EXPECT_NEAR(f(2, 0) + f(5, 0) - L * f(4, 0), 0.0, 1e-9);
    // The displacement scale 1e-2 matches the size of the misfits.
    ExpectClampedAtEnd(*member, all, 0.0, 0.0, 4.0, 2.0, ei * 1e-2, 1e-2);
}

TEST(LackOfFit, SecondOrderTaperedAndFoundation)
{
    LoadFixture fx;
    auto member = fx.Make();
    CFLackML all(&fx.loadCase, 0, "a", member.get(), 1.3, 1e-3, 2e-3, 3e-3);
    for (const bool tension : {false, true})
    {
        const double eps = 1.4;
        double f4 = 0.0, f2 = 0.0;
        SecondOrderCoefficients(eps, tension, f4, f2);
        const double n = (tension ? 1.0 : -1.0) * eps * eps * fx.E * fx.Iy / (fx.L * fx.L);
        SCOPED_TRACE(tension ? "tension" : "compression");
        ExpectClampedAtEnd(*member, all, n, eps, f4, f2, fx.E * fx.Iy * 1e-2, 1e-2);
    }
    auto tapered = fx.Make(true);
    CFLackML onTapered(&fx.loadCase, 1, "t", tapered.get(), 1.3, 1e-3, 2e-3, 3e-3);
    ExpectClampedAtEnd(*tapered, onTapered, 0.0, 0.0, 4.0, 2.0, fx.E * fx.Iy * 3e-2, 1e-2);
    // A second-order call on the tapered member throws.
    EXPECT_THROW(onTapered.GetLocalFixedEndForces(-100.0, 0.5, 3.9, 2.0), CTKInvalidExc);

    auto bedded = fx.Make(false, true);
    CFLackML onFoundation(&fx.loadCase, 2, "b", bedded.get(), 1.3, 1e-3, 2e-3, 3e-3);
    ExpectClampedAtEnd(*bedded, onFoundation, 0.0, 0.0, 4.0, 2.0, fx.E * fx.Iy * 1e-2, 1e-2);
}
