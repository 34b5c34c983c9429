#include "Oenb4700Fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
ConcreteCase Column(double side, double length, double fck = 25000)
{
    ConcreteCase c;
    c.h = c.b = side;
    c.length = length;
    c.fck = fck;
    return c;
}

TEST(OENB4200Buckling, StartValuesOfASlenderColumn)
{
    EngineUnderTest t(Column(0.4, 4.0));
    COENB4200Engine& e = t.Ready();
    e.CalcWorkingSectionValues(0.4, e.GetSection().polygon);
    e.SetAxis(true);
    const double N = -1500.0, M = 30.0;
    const double nuU = std::fabs(N) / (e.GetA() * e.GetFcd());
    EXPECT_NEAR(e.GetLambdaY(), 34.64, 0.005);
    EXPECT_NEAR(nuU, 0.5625, 1e-12);
    EXPECT_NEAR(15 / std::sqrt(nuU), 20.0, 1e-12);
    EXPECT_NEAR(e.CalcImperfection(), 0.010, 1e-15);
    EXPECT_NEAR(COENB4200Engine::CalcE0(M, N), 0.020, 1e-15);
    EXPECT_NEAR(e.CalcK1(), 0.982, 0.0005);
    EXPECT_NEAR(e.CalcE2Initial(0.4), 0.0259, 5e-5);

    COENB4200Engine::CPolygon work;
    COENB4200DesignValues r;
    r.m_nStateMN = 9;
    e.DesignBucklingY(work, r, M, N);
    EXPECT_TRUE(e.IsSlender());
    EXPECT_TRUE(r.m_nStateMN == 0 || r.m_nStateMN == 4) << r.m_nStateMN;
    EXPECT_NEAR(r.m_dEa, 0.010, 1e-15);
    EXPECT_NEAR(r.m_dE0, 0.020, 1e-15);
    EXPECT_GT(r.m_dE2, 0.0);
    EXPECT_NEAR(r.m_dETot, std::max(r.m_dEa + r.m_dE0 + r.m_dE2, 0.04), 1e-12);
    EXPECT_EQ(r.m_dM, M);
    EXPECT_EQ(r.m_dN, N);
    EXPECT_NEAR(r.m_dOmegaTot,
                (r.m_dAsTop + r.m_dAsBottom) / 1e4 / 0.16 * (550000 / 1.15) / (25000 / 1.5), 1e-12);
}

TEST(OENB4200Buckling, PartSquareColumnStartValues)
{
    ConcreteCase c = Column(0.3, 5.0);
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    e.CalcWorkingSectionValues(0.3, e.GetSection().polygon);
    e.SetAxis(true);
    EXPECT_NEAR(e.GetLambdaY(), 57.7, 0.05);
    EXPECT_NEAR(e.CalcImperfection(), 0.0125, 1e-15);
    EXPECT_EQ(e.CalcK1(), 1.0);
    EXPECT_NEAR(e.CalcE2Initial(0.3), 0.0550, 5e-5);
}

TEST(OENB4200Buckling, NotSlenderUnderSmallCompression)
{
    // lambda 40 with nu_u 0.1: limit 47.4, not slender; with nu_u 0.5: slender.
    const double side = 0.4;
    const double L = 40 * side / std::sqrt(12.0);
    for (double nu : {0.1, 0.5})
    {
        EngineUnderTest t(Column(side, L));
        COENB4200Engine& e = t.Ready();
        e.SetAxis(true);
        const double N = -nu * 0.16 * 25000 / 1.5;
        COENB4200Engine::CPolygon work;
        COENB4200DesignValues r;
        e.DesignBucklingY(work, r, 0.0, N);
        EXPECT_NEAR(e.GetLambdaY(), 40.0, 1e-9);
        EXPECT_EQ(e.IsSlender(), nu > 0.3);
        if (nu < 0.3)
        {
            EXPECT_EQ(r.m_dE2, 0.0);
            EXPECT_NEAR(r.m_dETot, 0.04, 1e-15);  // h / 10 governs over ea
        }
    }
}

TEST(OENB4200Buckling, SlendernessAbove140IsNotDesigned)
{
    const double side = 0.3;
    EngineUnderTest t(Column(side, 150 * side / std::sqrt(12.0)));
    COENB4200Engine& e = t.Ready();
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues r;
    r.m_nStateMN = 9;
    e.DesignBucklingY(work, r, 10.0, -500.0);
    EXPECT_EQ(r.m_nStateMN, 8);
    EXPECT_EQ(r.m_dAsTop, 0.0);
    EngineUnderTest at(Column(side, 140 * side / std::sqrt(12.0) * (1 - 1e-12)));
    COENB4200DesignValues s;
    at.Ready().DesignBucklingY(work, s, 10.0, -500.0);
    EXPECT_NE(s.m_nStateMN, 8);
}

// Combinations with moments of both signs: each face keeps the largest
// demand of all; the forces, eccentricities and state are those of the
// combination that needs the largest area on a face, whichever came first.
TEST(OENB4200Buckling, EachFaceHoldsItsLargestDemand)
{
    EngineUnderTest single(Column(0.4, 4.0));
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues a, b, c, held;
    single.Ready().DesignBucklingY(work, a, 150.0, -300.0);
    EngineUnderTest other(Column(0.4, 4.0));
    other.Ready().DesignBucklingY(work, b, -120.0, -300.0);
    EngineUnderTest third(Column(0.4, 4.0));
    third.Ready().DesignBucklingY(work, c, -200.0, -300.0);
    ASSERT_GT(a.m_dAsBottom, b.m_dAsBottom + 1.0);
    ASSERT_GT(b.m_dAsTop, a.m_dAsTop + 1.0);
    ASSERT_GT(a.m_dAsBottom, b.m_dAsTop + 1.0);
    ASSERT_GT(c.m_dAsTop, a.m_dAsBottom + 1.0);

    EngineUnderTest t(Column(0.4, 4.0));
    COENB4200Engine& e = t.Ready();
    e.DesignBucklingY(work, held, 150.0, -300.0);
    e.DesignBucklingY(work, held, -120.0, -300.0);
    EXPECT_NEAR(held.m_dAsBottom, a.m_dAsBottom, 1e-9);
    EXPECT_NEAR(held.m_dAsTop, b.m_dAsTop, 1e-9);
    // The larger bottom area of the first stands beside its own forces.
    EXPECT_EQ(held.m_dM, 150.0);
    EXPECT_NEAR(held.m_dE0, a.m_dE0, 1e-12);
    EXPECT_NEAR(held.m_dETot, a.m_dETot, 1e-12);
    EXPECT_NEAR(held.m_dEpsSBottom, a.m_dEpsSBottom, 1e-12);
    EXPECT_EQ(held.m_nStateMN, a.m_nStateMN);
    EXPECT_NEAR(held.m_dOmegaTot,
                (held.m_dAsTop + held.m_dAsBottom) / 1e4 / 0.16 * (550000 / 1.15) / (25000 / 1.5),
                1e-12);
    // A later combination needing less on both faces changes nothing.
    const COENB4200DesignValues before = held;
    e.DesignBucklingY(work, held, 20.0, -300.0);
    EXPECT_EQ(held.m_dM, before.m_dM);
    EXPECT_EQ(held.m_dAsTop, before.m_dAsTop);
    EXPECT_EQ(held.m_dAsBottom, before.m_dAsBottom);
    // A later combination needing the largest area shows its forces.
    e.DesignBucklingY(work, held, -200.0, -300.0);
    EXPECT_EQ(held.m_dM, -200.0);
    EXPECT_NEAR(held.m_dETot, c.m_dETot, 1e-12);
    EXPECT_NEAR(held.m_dAsTop, c.m_dAsTop, 1e-9);
    EXPECT_NEAR(held.m_dAsBottom, a.m_dAsBottom, 1e-9);
}

// A circle holds its demand as the total of its bars: a later combination
// needing less does not replace the held one.
TEST(OENB4200Buckling, CircleComparesTotals)
{
    ConcreteCase c;
    c.kind = 6;
    c.h = 0.5;
    c.fck = 25000;
    c.length = 5.0;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues held;
    e.DesignBucklingY(work, held, 250.0, -1200.0);
    const double first = held.m_dAsBottom;
    ASSERT_GT(first, 10.0);
    EXPECT_EQ(held.m_dAsTop, 0.0);
    e.DesignBucklingY(work, held, 60.0, -1200.0);
    EXPECT_EQ(held.m_dAsBottom, first);
    EXPECT_EQ(held.m_dM, 250.0);
    e.DesignBucklingY(work, held, -300.0, -1200.0);
    EXPECT_GT(held.m_dAsBottom, first);
    EXPECT_EQ(held.m_dM, 300.0);  // a circle is not turned: |M|
}

TEST(OENB4200Buckling, GroupResultsTakeACombinationPerFace)
{
    EngineUnderTest t(Column(0.4, 4.0));
    COENB4200Engine& e = t.Ready();
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues top, bottom;
    top.m_nStateMN = bottom.m_nStateMN = 9;
    e.DesignBucklingYGroup(work, top, bottom, 150.0, -300.0, 2);
    e.DesignBucklingYGroup(work, top, bottom, -120.0, -300.0, 5);
    EXPECT_EQ(top.m_nGoverningExtremeY, 5);
    EXPECT_EQ(bottom.m_nGoverningExtremeY, 2);
    EXPECT_EQ(top.m_dM, -120.0);
    EXPECT_EQ(bottom.m_dM, 150.0);
    EXPECT_GT(top.m_dAsTop, 1.0);
    EXPECT_GT(bottom.m_dAsBottom, top.m_dAsBottom);
}

TEST(OENB4200Buckling, AboutZUsesTheTurnedRectangle)
{
    ConcreteCase c;
    c.h = 0.6;
    c.b = 0.3;
    c.fck = 25000;
    c.length = 4.0;
    EngineUnderTest t(c);
    t.input.SetBucklingFactorZ(1.0);
    COENB4200Engine& e = t.Ready();
    const double symmetricBefore = e.IsSymmetric();
    COENB4200DesignValues r;
    r.m_nStateMN = 9;
    e.DesignBucklingZ(r, -1500.0);
    EXPECT_NEAR(e.GetLambdaZ(), 4.0 / std::sqrt(0.3 * 0.3 / 12), 1e-9);
    EXPECT_NE(r.m_nStateMN, 1);
    EXPECT_NEAR(r.m_dAsTop, r.m_dAsBottom, 1e-9);  // symmetric for the duration
    EXPECT_EQ(e.IsSymmetric(), symmetricBefore);
    EXPECT_EQ(r.m_dE0, 0.0);
    EXPECT_GE(r.m_dETot, 0.03 - 1e-15);  // b / 10
    EXPECT_EQ(r.m_dM, 0.0);
    EXPECT_EQ(r.m_dN, -1500.0);
}

TEST(OENB4200Buckling, ShearOnTheBucklingResult)
{
    EngineUnderTest t(Column(0.4, 4.0));
    COENB4200Engine& e = t.Ready();
    e.CalcWorkingSectionValues(0.4, e.GetSection().polygon);
    COENB4200DesignValues r;
    r.m_dN = -1500.0;
    e.DesignBuckleShear(80.0, r);
    const double z = 0.9 * 0.35;
    EXPECT_NEAR(r.m_dAsShear, std::max(80.0 * 0.6 / (z * 550000 / 1.15) * 1e4, r.m_dMinAsShear),
                1e-9);
    // The compression reduces the strut resistance.
    EXPECT_LT(r.m_dVRdc, e.CalcVRdc(0.0, 0.6, false));
}

// A 30/30 column of C25/30, 4 m: the slightly compressed combination needs
// the largest area on a face and is the one shown, the heavily compressed
// one leaves the strut resistance of the shear check at a third. The shear
// check of the buckling result holds the most compressive axial force of the
// combinations designed, whichever is shown and in whichever order they
// came: the section is too small for 150 kN either way, in a load case and
// in both results of a group.
TEST(OENB4200Buckling, ShearOfTheBucklingResultTakesTheMostCompressiveCombination)
{
    struct SCombination
    {
        double M, N;
    };
    const SCombination light{70.0, -100.0}, heavy{-30.0, -1200.0};
    const double Q = 150.0;
    for (bool heavyFirst : {false, true})
    {
        SCOPED_TRACE(heavyFirst ? "heavy first" : "light first");
        EngineUnderTest t(Column(0.3, 4.0));
        COENB4200Engine& e = t.Ready();
        COENB4200Engine::CPolygon work;
        COENB4200DesignValues held;
        held.m_nStateMN = 9;
        const SCombination order[2] = {heavyFirst ? heavy : light, heavyFirst ? light : heavy};
        for (const SCombination& c : order)
        {
            work.clear();
            e.DesignBucklingY(work, held, c.M, c.N);
        }
        ASSERT_EQ(held.m_dN, light.N) << "the combination needing the largest area shows";
        ASSERT_GT(held.m_dAsBottom, held.m_dAsTop + 1.0);
        held.m_dQ = Q;
        e.DesignBuckleShear(Q, held);
        const double strut = e.CalcVRdc(0.0, t.input.GetTanTheta(), false);
        const double reduced = 1.67 * (1 - 1200.0 / (0.09 * e.GetFcd())) * strut;
        ASSERT_LT(reduced, Q);
        ASSERT_GT(strut, Q);
        EXPECT_NEAR(held.m_dVRdc, e.CalcVRdc(heavy.N, held.m_dBeta, false), 1e-9);
        EXPECT_LT(held.m_dVRdc, Q);
        EXPECT_EQ(held.m_nStateQ, 1) << "section too small";

        // The group's bottom result shows the slightly compressed
        // combination, its top result the heavily compressed one: both
        // check shear with the latter.
        EngineUnderTest g(Column(0.3, 4.0));
        COENB4200Engine& ge = g.Ready();
        COENB4200DesignValues top, bottom;
        top.m_nStateMN = bottom.m_nStateMN = 9;
        for (const SCombination& c : order)
        {
            work.clear();
            ge.DesignBucklingYGroup(work, top, bottom, c.M, c.N, c.N == light.N ? 2 : 5);
        }
        ASSERT_EQ(bottom.m_dN, light.N);
        ASSERT_EQ(top.m_dN, heavy.N);
        ge.DesignBuckleShearPair(Q, top, bottom, 1);
        for (const COENB4200DesignValues* r : {&top, &bottom})
        {
            EXPECT_NEAR(r->m_dVRdc, ge.CalcVRdc(heavy.N, r->m_dBeta, false), 1e-9);
            EXPECT_EQ(r->m_nStateQ, 1) << (r == &top ? "top" : "bottom");
        }
    }
}
}  // namespace
