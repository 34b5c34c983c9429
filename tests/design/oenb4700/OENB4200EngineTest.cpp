#include "Oenb4700Fixture.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double pi = std::acos(-1.0);

// Independent reference: the parabola-rectangle law integrated over a
// rectangle b x h by many thin strips, for the top strain eT and the
// bottom strain eB. Returns the compression force (positive) and its height
// above the bottom edge.
struct StripResult
{
    double force = 0.0;
    double height = 0.0;
};
StripResult Strips(double b, double h, double fcd, double eT, double eB)
{
    const int n = 200000;
    double F = 0.0, Fz = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const double z = (i + 0.5) * h / n;
        const double eps = eB + (eT - eB) * z / h;
        if (eps >= 0.0)
            continue;
        const double e = -eps;
        const double s = e < 0.002 ? fcd * (2 * e / 0.002 - (e / 0.002) * (e / 0.002)) : fcd;
        F += s * b * h / n;
        Fz += s * b * h / n * z;
    }
    StripResult r;
    r.force = F;
    r.height = F > 0.0 ? Fz / F : 0.0;
    return r;
}

// Region 3 of a rectangle in pure bending by the reference integration:
// the concrete strain -3.5 per mille at the top, the bottom strain found so
// that the concrete force times the lever arm equals M.
struct Region3Reference
{
    double epsS, force, lever, as;
};
Region3Reference ReferenceRegion3(double b, double h, double d2, double fcd, double fyd, double M)
{
    double lo = 0.0, hi = 0.05;
    Region3Reference r{};
    for (int i = 0; i < 60; ++i)
    {
        const double eB = (lo + hi) / 2;
        const StripResult s = Strips(b, h, fcd, -0.0035, eB);
        const double lever = s.height - d2;
        if (s.force * lever > M)
            lo = eB;
        else
            hi = eB;
        r.force = s.force;
        r.lever = lever;
        r.epsS = eB + (-0.0035 - eB) * d2 / h;
    }
    r.as = r.force / fyd;
    return r;
}

COENB4200DesignValues Design(EngineUnderTest& t, double M, double N)
{
    COENB4200Engine& e = t.Ready();
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues v;
    v.m_nStateMN = 0;
    double Q = 0.0;
    e.DesignSample(work, v, M, N, Q);
    return v;
}

TEST(OENB4200Engine, RectangleInBendingAgreesWithFineIntegration)
{
    ConcreteCase c;  // 30/60 cm, fck 30000, Bst 550, d1 = d2 = 5 cm
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, 250.0, 0.0);
    const double fcd = 30000 / 1.5, fyd = 550000 / 1.15;
    const Region3Reference ref = ReferenceRegion3(0.3, 0.6, 0.05, fcd, fyd, 250.0);

    EXPECT_EQ(v.m_nStateMN, 0);
    EXPECT_NEAR(v.m_dEpsSBottom, 1000 * ref.epsS, 0.01);
    EXPECT_NEAR(v.m_dEpsSBottom, 15.49, 0.01);
    EXPECT_NEAR(t.engine.GetConcreteForce(), ref.force, 0.05);
    EXPECT_NEAR(t.engine.GetConcreteForce(), 492.3, 0.05);
    EXPECT_NEAR(v.m_dLeverArm, ref.lever, 1e-4);
    EXPECT_NEAR(v.m_dLeverArm, 0.508, 5e-4);
    EXPECT_NEAR(v.m_dAsBottom, 1e4 * ref.as, 0.01);
    EXPECT_NEAR(v.m_dAsBottom, 10.29, 0.005);
    EXPECT_EQ(v.m_dAsTop, 0.0);
    EXPECT_NEAR(v.m_dMinAsBottom, 2.52, 1e-9);
    EXPECT_NEAR(v.m_dMaxAsBottom, 72.0, 1e-9);
    EXPECT_NEAR(v.m_dEpsCTop, -3.5, 1e-12);
}

struct BendingCase
{
    double M;
    int state;
    double asTop, asBottom;
};

class OENB4200BendingTable : public ::testing::TestWithParam<BendingCase>
{
};

TEST_P(OENB4200BendingTable, RectangleThirtyByFifty)
{
    const BendingCase bc = GetParam();
    ConcreteCase c;
    c.h = 0.5;
    c.fck = 25000;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, bc.M, 0.0);
    EXPECT_EQ(v.m_nStateMN, bc.state);
    EXPECT_NEAR(v.m_dAsTop, bc.asTop, 0.005);
    EXPECT_NEAR(v.m_dAsBottom, bc.asBottom, 0.005);
}

INSTANTIATE_TEST_SUITE_P(PartCases, OENB4200BendingTable,
                         ::testing::Values(BendingCase{100.0, 0, 0.0, 4.91},   // region 2
                                           BendingCase{300.0, 0, 0.0, 17.15},  // region 3
                                           BendingCase{450.0, 3, 4.36, 26.98}  // compression steel
                                           ));

TEST(OENB4200Engine, RegionTwoAtTheSteelLimit)
{
    ConcreteCase c;
    c.h = 0.5;
    c.fck = 25000;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, 100.0, 0.0);
    EXPECT_NEAR(v.m_dEpsSBottom, 20.0, 1e-9);
    EXPECT_NEAR(v.m_dEpsCTop, -3.08, 0.01);
}

TEST(OENB4200Engine, TAtZeroUnderNegativeMomentMirrorsTAtPi)
{
    ConcreteCase c;
    c.kind = 2;
    c.b = 1.0;
    c.h = 0.5;
    c.tw = 0.3;
    c.tf = 0.15;
    EngineUnderTest t0(c);
    t0.input.SetEdgeDistTop(0.04);
    t0.input.SetEdgeDistBottom(0.06);
    const COENB4200DesignValues a = Design(t0, -180.0, 0.0);
    c.angle = pi;
    EngineUnderTest t1(c);
    t1.input.SetEdgeDistTop(0.06);
    t1.input.SetEdgeDistBottom(0.04);
    const COENB4200DesignValues b = Design(t1, 180.0, 0.0);

    EXPECT_EQ(a.m_nStateMN, b.m_nStateMN);
    EXPECT_GT(a.m_dAsTop, 1.0);
    EXPECT_NEAR(a.m_dAsTop, b.m_dAsBottom, 1e-9);
    EXPECT_NEAR(a.m_dAsBottom, b.m_dAsTop, 1e-9);
    EXPECT_NEAR(a.m_dEpsCTop, b.m_dEpsCBottom, 1e-9);
    EXPECT_NEAR(a.m_dEpsCBottom, b.m_dEpsCTop, 1e-9);
    EXPECT_NEAR(a.m_dEpsSTop, b.m_dEpsSBottom, 1e-9);
    EXPECT_NEAR(a.m_dSigSTop, b.m_dSigSBottom, 1e-12);
    EXPECT_NEAR(a.m_dMinAsTop, b.m_dMinAsBottom, 1e-9);
    EXPECT_NEAR(a.m_dMaxAsBottom, b.m_dMaxAsTop, 1e-9);
    EXPECT_NEAR(a.m_dLeverArm, b.m_dLeverArm, 1e-12);
}

struct CentricCase
{
    double fyk;
    double perLayer;
    double minimum;
};

class OENB4200Centric : public ::testing::TestWithParam<CentricCase>
{
};

TEST_P(OENB4200Centric, ColumnFortyByForty)
{
    const CentricCase cc = GetParam();
    ConcreteCase c;
    c.h = c.b = 0.4;
    c.fck = 25000;
    EngineUnderTest t(c);
    t.input.SetFyk(cc.fyk);
    const COENB4200DesignValues v = Design(t, 0.0, -3500.0);
    EXPECT_NEAR(v.m_dAsTop, cc.perLayer, 0.005);
    EXPECT_NEAR(v.m_dAsBottom, cc.perLayer, 0.005);
    EXPECT_NEAR(v.m_dMinAsBottom, cc.minimum, 0.005);
    EXPECT_EQ(v.m_dXMinusH, COENB4200Engine::kUniform);
}

// The steel at -2 per mille carries Es * 0.002 = 400 N/mm2, but no more than
// fyd: Bst 420 yields at 365 N/mm2.
INSTANTIATE_TEST_SUITE_P(Steels, OENB4200Centric,
                         ::testing::Values(CentricCase{550000.0, 10.42, 5.49},
                                           CentricCase{420000.0, 11.41, 7.19}));

TEST(OENB4200Engine, CentricCasesWithoutSteelAndInTension)
{
    ConcreteCase c;
    c.h = 0.5;
    c.fck = 25000;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    const auto& poly = e.GetSection().polygon;
    e.CalcWorkingSectionValues(0.5, poly);
    EXPECT_TRUE(e.DesignForces(0.5, poly, 0.0, -1000.0));
    EXPECT_EQ(e.GetAsTopM2(), 0.0);
    EXPECT_EQ(e.GetAsBottomM2(), 0.0);
    EXPECT_TRUE(e.DesignForces(0.5, poly, 0.0, 500.0));
    EXPECT_NEAR(1e4 * e.GetAsTopM2(), 500.0 / (2 * 550000 / 1.15) * 1e4, 1e-9);
    EXPECT_NEAR(1e4 * e.GetAsBottomM2(), 5.23, 0.005);
}

// Regions 4 and 5 find no equilibrium under a small compression with a
// moment the concrete force alone exceeds; the sample is designed without
// steel only when the plain section carries N and M. Else the little bottom
// steel it needs works at the steel's strain limit (region 2).
TEST(OENB4200Engine, ConcreteAloneOnlyWhenThePlainSectionCarries)
{
    ConcreteCase c;  // 30/60, fcd 20000
    const double N = -300.0;
    // Plain-section capacity by the reference integration at the ultimate
    // strain -3.5 per mille with the force |N|.
    double lo = 1e-4, hi = 0.6, mcap = 0.0;
    for (int i = 0; i < 50; ++i)
    {
        const double x = (lo + hi) / 2;
        const StripResult s = Strips(0.3, 0.6, 20000, -0.0035, 0.0035 * (0.6 - x) / x);
        if (s.force > -N)
            hi = x;
        else
            lo = x;
        mcap = s.force * (s.height - 0.3);
    }
    ASSERT_GT(mcap, 80.0);
    ASSERT_LT(mcap, 84.0);

    {
        EngineUnderTest t(c);
        const COENB4200DesignValues v = Design(t, 70.0, N);
        EXPECT_TRUE(t.engine.ConcreteSuffices());
        EXPECT_EQ(v.m_nStateMN, 4);  // no steel needed: the minimum governs
        EXPECT_NEAR(v.m_dAsBottom, v.m_dMinAsBottom, 1e-12);
    }
    for (double M : {86.0, 88.0}) // the compression between the kern and the bottom edge
    {
        SCOPED_TRACE(M);
        EngineUnderTest t(c);
        const COENB4200DesignValues v = Design(t, M, N);
        EXPECT_FALSE(t.engine.ConcreteSuffices());
        EXPECT_NE(v.m_nStateMN, 1);
        EXPECT_NEAR(v.m_dEpsSBottom, 20.0, 1e-9);  // the steel at its strain limit
        EXPECT_EQ(v.m_dAsTop, 0.0);
        // Equilibrium by the reference integration of the strain state found:
        // the concrete force balances |N| and the steel force, and with them
        // the moment about the centroid.
        const double fyd = 550000 / 1.15;
        const double eT = v.m_dEpsCTop / 1000, eS = 0.02;
        const double eB = eS + (eS - eT) * 0.05 / 0.55;
        const StripResult s = Strips(0.3, 0.6, 20000, eT, eB);
        const double steel = s.force + N;
        EXPECT_GT(steel, 0.0);
        EXPECT_NEAR(s.force * (s.height - 0.3) + steel * 0.25, M, 0.05);
        EXPECT_NEAR(std::max(1e4 * steel / fyd, v.m_dMinAsBottom), v.m_dAsBottom, 0.01);
    }
}

// The one-layer form of region 2 cannot use a steel force below zero.
TEST(OENB4200Engine, RegionTwoOneLayerRefusesACompressedTensionLayer)
{
    ConcreteCase c;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    const auto& poly = e.GetSection().polygon;
    e.CalcWorkingSectionValues(0.6, poly);
    e.ResetDesignFlags();
    // A moment that region 2 balances with a small concrete force, under a
    // compression larger than that force.
    EXPECT_FALSE(e.SolveRegion2(0.6, poly, 30.0, -400.0));
    EXPECT_EQ(e.GetAsBottomM2(), 0.0);
    EXPECT_TRUE(e.HasNegativeAs());
    e.ResetDesignFlags();
    EXPECT_TRUE(e.SolveRegion2(0.6, poly, 30.0, 0.0));
    EXPECT_GT(e.GetAsBottomM2(), 0.0);
}

TEST(OENB4200Engine, LargeSectionConvergesWithinThePassLimit)
{
    ConcreteCase c;
    c.b = 1.5;
    c.h = 3.0;
    c.fck = 30000;
    // From little bending up to the moment of the balanced state (about
    // 37000 kNm here), where region 3 ends with the steel just yielding.
    for (double M : {2000.0, 10000.0, 20000.0, 30000.0, 36000.0})
    {
        EngineUnderTest t(c);
        const COENB4200DesignValues v = Design(t, M, 0.0);
        EXPECT_TRUE(v.m_nStateMN == 0 || v.m_nStateMN == 4) << M;
        EXPECT_LE(t.engine.GetLastPasses(), COENB4200Engine::kMaxPasses) << M;
        EXPECT_GT(v.m_dAsBottom, M / 2000.0) << M;
    }
}

TEST(OENB4200Engine, NoForcesGivesStateTwoThenTheMinimum)
{
    ConcreteCase c;
    c.h = 0.5;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    COENB4200Engine::CPolygon work;
    // A preceding tension design leaves a uniform strain state behind; the
    // limits of the force-free sample do not depend on it.
    COENB4200DesignValues before;
    double M = 0.0, Q = 0.0;
    e.DesignSample(work, before, M, 500.0, Q);
    COENB4200DesignValues v;
    M = 0.0;
    e.DesignSample(work, v, M, 0.0, Q);
    EXPECT_EQ(v.m_nStateMN, 4);
    const double f = 550000 / 1.15 * 0.001;
    const double act = 0.15 / 2;
    const double expected = 1e4 * std::max(0.0028 * act, 1.22 * act / f);
    EXPECT_NEAR(v.m_dAsTop, expected, 1e-9);
    EXPECT_NEAR(v.m_dAsBottom, expected, 1e-9);
}

TEST(OENB4200Engine, CircleAreasAreTotalsOfTheBars)
{
    ConcreteCase c;
    c.kind = 6;
    c.h = 0.5;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, 150.0, -500.0);
    EXPECT_EQ(v.m_dAsTop, 0.0);
    EXPECT_NEAR(v.m_dAsBottom, 1e4 * 56 * t.engine.GetAsBottomM2(), 1e-9);
    EXPECT_GT(v.m_dAsBottom, 0.0);
    EXPECT_EQ(v.m_dMinAsTop, 0.0);
}
}  // namespace

namespace
{
// The ultimate concrete strain of the solvers is fixed at -3.5 per mille;
// the input's eps_cu is kept with the member but not read.
TEST(OENB4200Engine, EpsCuOfTheInputIsNotRead)
{
    ConcreteCase c;
    EngineUnderTest a(c);
    const COENB4200DesignValues va = Design(a, 250.0, 0.0);
    EngineUnderTest b(c);
    b.input.SetEpsCu(-0.005);
    const COENB4200DesignValues vb = Design(b, 250.0, 0.0);
    EXPECT_EQ(va.m_dAsBottom, vb.m_dAsBottom);
    EXPECT_EQ(vb.m_dEpsCTop, -3.5);
}

TEST(OENB4200Engine, DesignWithoutASectionRaises)
{
    ConcreteCase c;
    EngineUnderTest t(c);
    t.engine.Prepare(t.data, t.input);
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues v;
    double M = 10.0, Q = 0.0;
    EXPECT_THROW(t.engine.DesignSample(work, v, M, 0.0, Q), CInvalidArgException);
    EXPECT_THROW(t.engine.CalcSectionValues(), CInvalidArgException);
}
}  // namespace
