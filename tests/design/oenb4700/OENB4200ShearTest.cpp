/*
 * Checks the concrete engine's shear design against worked values: the lever arm, the concrete
 * resistance VRdc, the strut value beta, Av, the added longitudinal areas, the stirrup area, the
 * minimum area, the maximum spacing and the state code. Every case goes through the Shear helper,
 * which readies a fixture engine, sets the working section to the full, unturned height, applies
 * the normal force and calls DesignShear. A parameter table covers the search for beta between 0.6
 * and 1.0. Further tests cover full compression, circles, T webs in both orders and grouped
 * samples.
 */
#include "Oenb4700Fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// m_nStateQ is reset to 0 before DesignShear, so any state read back comes from DesignShear alone.
COENB4200DesignValues Shear(EngineUnderTest& t, double Q, double N = 0.0)
{
    COENB4200Engine& e = t.Ready();
    e.CalcWorkingSectionValues(e.GetSection().h, e.GetSection().polygon);
    e.SetSampleN(N);
    COENB4200DesignValues v;
    v.m_nStateQ = 0;
    e.DesignShear(Q, v);
    return v;
}

TEST(OENB4200Shear, RectangleThirtyBySixty)
{
    ConcreteCase c;  // fck 30000, fctm 2900, t0 0.6
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Shear(t, 250.0);
    // The lever arm is 0.9·(h − 0.05): 0.9·0.55 = 0.495.
    EXPECT_NEAR(t.engine.ShearLeverArm(), 0.495, 1e-12);
    EXPECT_NEAR(v.m_dVRdc, 720.66, 0.005);
    // VRdc at beta 0.6 is 0.55 times 0.3·0.495·(30000/1.5)/(1/0.6 + 0.6) = 1310.3, which gives the
    // 720.66 above.
    EXPECT_NEAR(t.engine.CalcVRdc(0.0, 0.6, true) / (0.3 * 0.495 * 20000 / (1 / 0.6 + 0.6)), 0.55,
                1e-12);
    EXPECT_EQ(v.m_dBeta, 0.6);
    // Av = z/(2·beta) = 0.495/1.2 = 0.4125.
    EXPECT_NEAR(v.m_dAv, 0.4125, 1e-12);
    EXPECT_NEAR(v.m_dShearAddAsTop, 4.36, 0.005);
    EXPECT_EQ(v.m_dShearAddAsBottom, v.m_dShearAddAsTop);
    EXPECT_NEAR(v.m_dMaxSpacing, 0.30, 1e-12);
    EXPECT_NEAR(v.m_dAsShear, 6.34, 0.005);
    // The minimum area is 15·fctm/(550000/1.15) times the width in cm: 15·2900/478261·30 ≈ 2.73.
    EXPECT_NEAR(v.m_dMinAsShear, 2.73, 0.005);
    EXPECT_EQ(v.m_nStateQ, 0);
}

// Each row holds the applied shear, then the expected beta, VRdc, Av, stirrup area, maximum
// spacing and state code.
struct ShearCase
{
    double Q;
    double beta, vrdc, av, asShear, spacing;
    int state;
};

class OENB4200ShearTable : public ::testing::TestWithParam<ShearCase>
{
};

// Rectangle 30/50, fck 25000, fctm 2600: z 0.405, min 2.45 cm2/m.
TEST_P(OENB4200ShearTable, RectangleThirtyByFifty)
{
    const ShearCase sc = GetParam();
    ConcreteCase c;
    c.h = 0.5;
    c.fck = 25000;
    c.fctm = 2600;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Shear(t, sc.Q);
    EXPECT_NEAR(v.m_dMinAsShear, 2.45, 0.005);
    EXPECT_NEAR(v.m_dBeta, sc.beta, 5e-5);
    EXPECT_NEAR(v.m_dVRdc, sc.vrdc, 0.02);
    EXPECT_NEAR(v.m_dAv, sc.av, 5e-5);
    EXPECT_NEAR(v.m_dAsShear, sc.asShear, 0.005);
    EXPECT_NEAR(v.m_dMaxSpacing, sc.spacing, 1e-12);
    EXPECT_EQ(v.m_nStateQ, sc.state);
    // The reported resistance belongs to the strut value reported.
    EXPECT_NEAR(v.m_dVRdc, t.engine.CalcVRdc(0.0, v.m_dBeta, true), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OENB4200ShearTable,
    ::testing::Values(ShearCase{200.0, 0.6, 513.69, 0.3375, 6.20, 0.27, 0},
                      ShearCase{-200.0, 0.6, 513.69, 0.3375, 6.20, 0.27, 0},
                      // Between VRdc(0.6) and VRdc(1.0) = 582.19: the strut value
                      // is searched; the resistance is that of the kept value.
                      ShearCase{560.0, 0.75532, 560.0, 0.2681, 21.84, 0.135, 0},
                      ShearCase{0.0, 0.6, 513.69, 0.3375, 2.45, 0.30, 2},
                      // Beyond VRdc(1.0): t = 1 and the section is too small.
                      ShearCase{600.0, 1.0, 582.19, 0.2025, 30.98, 0.135, 1}));

TEST(OENB4200Shear, CompressionBeyondTheStrutsLeavesNoResistance)
{
    ConcreteCase c;
    c.h = 0.5;
    c.fck = 25000;
    EngineUnderTest t(c);
    // full = 0.15·25000/1.5 = 2500. That much compression leaves VRdc at 0 with beta 1 and state
    // 1, while zero shear still reports state 2 with the minimum area.
    const double full = 0.15 * 25000 / 1.5;
    const COENB4200DesignValues v = Shear(t, 100.0, -full);
    EXPECT_EQ(v.m_dVRdc, 0.0);
    EXPECT_EQ(v.m_dBeta, 1.0);
    EXPECT_EQ(v.m_nStateQ, 1);
    EngineUnderTest t2(c);
    const COENB4200DesignValues w = Shear(t2, 0.0, -full);
    EXPECT_EQ(w.m_nStateQ, 2);
    EXPECT_EQ(w.m_dAsShear, w.m_dMinAsShear);
}

TEST(OENB4200Shear, CircleUsesTheSquareOfEqualArea)
{
    ConcreteCase c;
    c.kind = 6;
    c.h = 0.5;
    EngineUnderTest t(c);
    const COENB4200DesignValues v = Shear(t, 50.0);
    // The square of equal area has a side of sqrt(pi·0.5²/4) ≈ 0.4431, which sets the lever arm
    // and the width in the minimum area. The spacing uses the diameter instead: 0.8·0.45 = 0.36,
    // capped at 0.30.
    const double heq = std::sqrt(std::acos(-1.0) * 0.25 / 4);
    EXPECT_NEAR(heq, 0.4431, 5e-5);
    EXPECT_NEAR(t.engine.ShearLeverArm(), 0.9 * (heq - 0.05), 1e-12);
    EXPECT_NEAR(v.m_dMinAsShear, 15 * 2900 / (550000 / 1.15) * 100 * heq, 1e-9);
    EXPECT_NEAR(v.m_dMaxSpacing, std::min(0.30, 0.8 * 0.45), 1e-12);
}

TEST(OENB4200Shear, TBeamsUseTheWebInBothOrders)
{
    ConcreteCase c;
    c.kind = 2;
    c.b = 1.0;
    c.h = 0.5;
    c.tw = 0.3;
    c.tf = 0.15;
    for (bool second : {false, true})
    {
        EngineUnderTest t(c, second);
        const COENB4200DesignValues v = Shear(t, 100.0);
        // The T's minimum area uses the 30 cm web width, and its VRdc equals that of a 30/50
        // rectangle in both first and second order.
        EXPECT_NEAR(v.m_dMinAsShear, 15 * 2900 / (550000 / 1.15) * 30, 1e-9);
        EngineUnderTest r(ConcreteCase{8, 0.0, 0.5, 0.3, 0.0, 0.0, 30000.0, 2900.0, 4.0});
        const COENB4200DesignValues w = Shear(r, 100.0);
        EXPECT_NEAR(v.m_dVRdc, w.m_dVRdc, 1e-9);
    }
}

TEST(OENB4200Shear, GroupPointGivesBothSamplesTheSameValues)
{
    ConcreteCase c;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    e.CalcWorkingSectionValues(0.6, e.GetSection().polygon);
    COENB4200DesignValues top, bottom;
    // DesignShearGroup designs once for −250 and writes equal values to both samples, tagging them
    // with case 7 and extreme 4; the 6.34 matches the area for 250 on a single sample.
    e.DesignShearGroup(-250.0, top, bottom, 7, 4);
    EXPECT_EQ(top.m_dAsShear, bottom.m_dAsShear);
    EXPECT_EQ(top.m_dVRdc, bottom.m_dVRdc);
    EXPECT_EQ(top.m_nShearCase, 7);
    EXPECT_EQ(bottom.m_nShearExtreme, 4);
    EXPECT_NEAR(top.m_dAsShear, 6.34, 0.005);
}
}  // namespace
