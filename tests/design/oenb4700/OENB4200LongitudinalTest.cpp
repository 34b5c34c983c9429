#include "Oenb4700Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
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

TEST(OENB4200Longitudinal, EdgeStressesAndStrainsOfRegionThree)
{
    ConcreteCase c;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, 250.0, 0.0);
    EXPECT_NEAR(v.m_dSigCTop, 2.0, 1e-12);  // fcd 20000 kN/m2 in kN/cm2
    EXPECT_EQ(v.m_dSigCBottom, 0.0);
    EXPECT_NEAR(v.m_dSigSBottom, 550000 / 1.15 * 1e-4, 1e-12);
    EXPECT_LT(v.m_dEpsSTop, 0.0);
    // The strains form one plane: the layers lie on the line through the
    // edge strains.
    const double eT = v.m_dEpsCTop, eB = v.m_dEpsCBottom;
    EXPECT_NEAR(v.m_dEpsSBottom, eB + (eT - eB) * 0.05 / 0.6, 1e-9);
    EXPECT_NEAR(v.m_dEpsSTop, eB + (eT - eB) * 0.55 / 0.6, 1e-9);
}

struct LimitCase
{
    double M, N;
    double minTop, minBottom, maxTop;
};

class OENB4200Limits : public ::testing::TestWithParam<LimitCase>
{
};

// Rectangle 30/60, fyd 478.26 N/mm2: bending Act = 0.09 m2, minimum
// 0.0028 Act = 2.52 cm2; compression member 0.5 max(0.0028 A, 0.15 |N| / fyd);
// tension member 0.625 max(0.0028 A, 1.22 A / f).
TEST_P(OENB4200Limits, RuleFollowsTheState)
{
    const LimitCase lc = GetParam();
    ConcreteCase c;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, lc.M, lc.N);
    EXPECT_NEAR(v.m_dMinAsTop, lc.minTop, 0.005);
    EXPECT_NEAR(v.m_dMinAsBottom, lc.minBottom, 0.005);
    EXPECT_NEAR(v.m_dMaxAsTop, lc.maxTop, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OENB4200Limits,
    ::testing::Values(LimitCase{250.0, 0.0, 2.52, 2.52, 72.0},          // bending
                      LimitCase{0.0, -3000.0, 4.70, 4.70, 72.0},        // compression member
                      LimitCase{20.0, -3000.0, 4.70, 4.70, 72.0},       // compression member
                      LimitCase{0.0, 800.0, 3.15, 3.15, 72.0},     // tension member
                      LimitCase{10.0, 800.0, 3.15, 3.15, 72.0}));  // tension member

// The limits of a sample depend on its own state, not on the sample
// designed before it.
TEST(OENB4200Longitudinal, LimitsDoNotCarryOverBetweenSamples)
{
    ConcreteCase c;
    EngineUnderTest fresh(c);
    const COENB4200DesignValues alone = Design(fresh, 0.0, 0.0);

    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    COENB4200Engine::CPolygon work;
    double Q = 0.0;
    for (double N : {-3000.0, 800.0})
    {
        COENB4200DesignValues before, v;
        double M = 0.0;
        e.DesignSample(work, before, M, N, Q);
        M = 0.0;
        e.DesignSample(work, v, M, 0.0, Q);
        EXPECT_EQ(v.m_dMinAsTop, alone.m_dMinAsTop);
        EXPECT_EQ(v.m_dMinAsBottom, alone.m_dMinAsBottom);
        EXPECT_EQ(v.m_dMaxAsBottom, alone.m_dMaxAsBottom);
    }
}

TEST(OENB4200Longitudinal, CompressionReinforcementIsNotRaisedButCapped)
{
    ConcreteCase c;
    c.h = 0.5;
    c.fck = 25000;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, 450.0, 0.0);
    EXPECT_EQ(v.m_nStateMN, 3);
    EXPECT_TRUE(t.engine.HasCompReinf());
    EngineUnderTest big(c);
    const COENB4200DesignValues w = Design(big, 1100.0, 0.0);
    EXPECT_EQ(w.m_nStateMN, 5);  // above 0.04 A = 60 cm2
    EXPECT_GT(w.m_dAsBottom, w.m_dMaxAsBottom);
}

TEST(OENB4200Longitudinal, OneLayerBelowTheMinimumGetsItOnTheTensionFace)
{
    ConcreteCase c;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Design(t, 30.0, 0.0);
    EXPECT_EQ(v.m_nStateMN, 4);
    EXPECT_NEAR(v.m_dAsBottom, 2.52, 1e-9);
    EXPECT_EQ(v.m_dAsTop, 0.0);
    EngineUnderTest n(c);
    const COENB4200DesignValues w = Design(n, -30.0, 0.0);
    EXPECT_EQ(w.m_nStateMN, 4);
    EXPECT_NEAR(w.m_dAsTop, 2.52, 1e-9);
    EXPECT_EQ(w.m_dAsBottom, 0.0);
}

// An eccentric tension acting between the layers needs steel in both: the
// one-layer forms with a compressed top cannot balance it.
TEST(OENB4200Longitudinal, TensionBetweenTheLayersNeedsBothFaces)
{
    ConcreteCase c;
    const double fyd = 550000 / 1.15, N = 800.0;
    for (double M : {10.0, 100.0, 150.0})
    {
        EngineUnderTest t(c);
        const COENB4200DesignValues v = Design(t, M, N);
        const double top = (0.25 * N - M) / (0.5 * fyd);
        EXPECT_EQ(v.m_nStateMN, 0);
        EXPECT_NEAR(v.m_dAsTop, 1e4 * top, 1e-9) << M;
        EXPECT_NEAR(v.m_dAsBottom, 1e4 * (N / fyd - top), 1e-9) << M;
        EXPECT_GT(v.m_dEpsCTop, 0.0);
    }
}

// A group point offered one combination holds the load case's design in
// both governing samples.
TEST(OENB4200Longitudinal, GroupOfOneCombinationEqualsTheLoadCase)
{
    ConcreteCase c;
    c.kind = 2;
    c.b = 1.0;
    c.h = 0.5;
    c.tw = 0.3;
    c.tf = 0.15;
    for (double M : {180.0, -180.0})
    {
        EngineUnderTest lc(c);
        const COENB4200DesignValues ref = Design(lc, M, -50.0);
        EngineUnderTest g(c);
        COENB4200Engine& e = g.Ready();
        COENB4200Engine::CPolygon work;
        COENB4200DesignValues top, bottom;
        e.DesignSampleGroup(work, top, bottom, M, -50.0, 3, 2);
        for (const COENB4200DesignValues* s : {&top, &bottom})
        {
            EXPECT_EQ(s->m_nStateMN, ref.m_nStateMN);
            EXPECT_NEAR(s->m_dAsTop, ref.m_dAsTop, 1e-12);
            EXPECT_NEAR(s->m_dAsBottom, ref.m_dAsBottom, 1e-12);
            EXPECT_NEAR(s->m_dEpsCTop, ref.m_dEpsCTop, 1e-12);
            EXPECT_EQ(s->m_dM, M);
            EXPECT_EQ(s->m_nBendingCase, 3);
            EXPECT_EQ(s->m_nBendingExtreme, 2);
        }
        EXPECT_EQ(e.GetEdgeTop(), 0.05);  // restored after a turned design
    }
}

TEST(OENB4200Longitudinal, GroupSamplesTakeTheirOwnFace)
{
    ConcreteCase c;
    EngineUnderTest g(c);
    COENB4200Engine& e = g.Ready();
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues top, bottom;
    e.DesignSampleGroup(work, top, bottom, 250.0, 0.0, 0, 2);
    e.DesignSampleGroup(work, top, bottom, -150.0, 0.0, 1, 5);
    EXPECT_EQ(bottom.m_nBendingExtreme, 2);
    EXPECT_EQ(top.m_nBendingExtreme, 5);
    EXPECT_NEAR(bottom.m_dAsBottom, 10.29, 0.005);
    EXPECT_GT(top.m_dAsTop, 5.0);
    EXPECT_EQ(top.m_dM, -150.0);
}

TEST(OENB4200Longitudinal, NoEquilibriumInAGroupStopsThePoint)
{
    ConcreteCase c;
    EngineUnderTest g(c);
    COENB4200Engine& e = g.Ready();
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues top, bottom;
    // A compression far beyond what the section can take.
    e.DesignSampleGroup(work, top, bottom, 10.0, -12000.0, 0, 2);
    EXPECT_EQ(top.m_nStateMN, 1);
    EXPECT_EQ(bottom.m_nStateMN, 1);
    EXPECT_TRUE(e.IsStopGroup());
}

// In eccentric tension a circle may need the no-compression state: its bars
// then balance the axial force and the moment about the centroid.
TEST(OENB4200Longitudinal, CircleInTensionIsInEquilibrium)
{
    ConcreteCase c;
    c.kind = 6;
    c.h = 0.5;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    const auto& poly = e.GetSection().polygon;
    e.CalcWorkingSectionValues(0.5, poly);
    e.ResetDesignFlags();
    const double N = 600.0, M = 20.0;
    ASSERT_TRUE(e.SolveRegion1(0.5, poly, M, N));
    std::vector<COENB4200Engine::SCrsCoord> bars;
    e.GetBarPositions(bars);
    const double eT = e.GetEpsTop(), eB = e.GetEpsBottom();
    ASSERT_GT(std::min(eT, eB), 0.0);
    double force = 0.0, moment = 0.0;
    for (const auto& b : bars)
    {
        const double s = e.CalcSteelStress(eB + (eT - eB) * b.z / 0.5) * e.GetAsBottomM2();
        force += s;
        moment += s * (e.GetZs() - b.z);
    }
    EXPECT_NEAR(force, N, 0.02);
    EXPECT_NEAR(moment, M, 0.02);
}
}  // namespace
