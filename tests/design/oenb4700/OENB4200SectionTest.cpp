/*
 * Checks the concrete engine's section geometry for fixture cases: the area, centroid height zs
 * and inertia of rectangles, T sections and circles, and the closed outline polygon. It also
 * covers turning a section, which swaps the edge distances and the moment's sign, the tension-zone
 * area below the centroid, bar positions on a circle and the rule that edge distances must fit the
 * height. Each test builds an EngineUnderTest and calls Ready before it reads the section.
 */
#include "Oenb4700Fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// pi is acos(-1); it serves for the circle's area and for the turn to 180 degrees.
const double pi = std::acos(-1.0);

TEST(OENB4200Section, RectangleValues)
{
    ConcreteCase c;
    c.b = 0.30;
    c.h = 0.50;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    const auto& s = e.GetSection();
    // For 0.30 x 0.50: A = 0.15, zs = h/2 = 0.25 and Is = 0.3·0.5³/12 = 0.003125.
    EXPECT_NEAR(s.A, 0.15, 1e-12);
    EXPECT_NEAR(s.zs, 0.25, 1e-12);
    EXPECT_NEAR(s.Is, 0.003125, 1e-12);
    // Here both k values equal Is/(A·zs): 0.003125/(0.15·0.25) = 0.5/6.
    EXPECT_NEAR(s.k1, 0.5 / 6, 1e-12);
    EXPECT_NEAR(s.k2, 0.5 / 6, 1e-12);
    // The polygon holds four corners plus a closing point that repeats the first, hence 5 points
    // with equal ends.
    ASSERT_EQ(s.polygon.size(), 5u);
    EXPECT_EQ(s.polygon.front().y, s.polygon.back().y);
    EXPECT_EQ(s.polygon.front().z, s.polygon.back().z);
}

TEST(OENB4200Section, TAtZeroAndPiShareAreaAndInertia)
{
    ConcreteCase c;
    c.kind = 2;
    c.b = 1.0;
    c.h = 0.5;
    c.tw = 0.3;
    c.tf = 0.15;
    EngineUnderTest t0(c);
    const auto s0 = t0.Ready().GetSection();
    c.angle = pi;
    EngineUnderTest t1(c);
    const auto s1 = t1.Ready().GetSection();

    // The flange, 1.0·0.15 = 0.15, is centred at 0.425 and the web, 0.3·0.35 = 0.105, at 0.175, so
    // zs = 0.082125/0.255 ≈ 0.3221 from the bottom.
    const double af = 1.0 * 0.15, aw = 0.3 * 0.35;
    const double zs = (af * 0.425 + aw * 0.175) / (af + aw);
    EXPECT_NEAR(s0.A, af + aw, 1e-12);
    EXPECT_NEAR(s0.zs, zs, 1e-12);
    EXPECT_NEAR(s0.zs, 0.3221, 5e-5);
    // Is must match the inertia that the fixture's MakeData computes for the same T.
    EXPECT_NEAR(s0.Is, t0.data.m_dIy, 1e-12);
    EXPECT_NEAR(s1.A, s0.A, 1e-12);
    EXPECT_NEAR(s1.Is, s0.Is, 1e-12);
    // Turning by pi mirrors the centroid to 0.5 − 0.3221 ≈ 0.1779 and leaves area and inertia
    // unchanged.
    EXPECT_NEAR(s1.zs, 0.5 - s0.zs, 1e-12);
}

TEST(OENB4200Section, CircleIsThe101GonJustBelowTheCircle)
{
    ConcreteCase c;
    c.kind = 6;
    c.h = 0.40;
    EngineUnderTest t(c);
    const auto& s = t.Ready().GetSection();
    const double r = 0.2;
    // 101 vertices plus the closing point give 102 entries.
    ASSERT_EQ(s.polygon.size(), 102u);
    // The inscribed regular polygon: n/2 r^2 sin(2 pi / n).
    const double polyArea = 101 / 2.0 * r * r * std::sin(2 * pi / 101);
    EXPECT_NEAR(s.A, polyArea, 1e-12);
    // The inscribed 101-gon lies inside the circle, so its area and inertia fall just below pi r²
    // and pi r⁴/4.
    EXPECT_LT(s.A, pi * r * r);
    EXPECT_GT(s.A, 0.999 * pi * r * r);
    EXPECT_LT(s.Is, pi * std::pow(r, 4) / 4);
    EXPECT_GT(s.Is, 0.998 * pi * std::pow(r, 4) / 4);
    EXPECT_NEAR(s.zs, 0.2, 1e-4);
}

TEST(OENB4200Section, TurningAtAtZeroMovesTheFlangeDownAndSwapsEdges)
{
    ConcreteCase c;
    c.kind = 2;
    c.b = 1.0;
    c.h = 0.5;
    c.tw = 0.3;
    c.tf = 0.15;
    EngineUnderTest t(c);
    t.input.SetEdgeDistTop(0.04);
    t.input.SetEdgeDistBottom(0.06);
    COENB4200Engine& e = t.Ready();
    COENB4200Engine::CPolygon work;
    e.CopySectionPolygon(e.GetSection(), work);
    double M = -100.0;
    // TurnSection flips the working polygon about height 0.5, negates M so that −100 becomes 100,
    // and swaps the edge distances 0.04 and 0.06.
    e.TurnSection(0.5, work, M);
    EXPECT_EQ(M, 100.0);
    EXPECT_TRUE(e.IsTurned());
    EXPECT_EQ(e.GetEdgeTop(), 0.06);
    EXPECT_EQ(e.GetEdgeBottom(), 0.04);
    ASSERT_FALSE(work.empty());
    // After the turn the lowest point sits at z 0 within kTol, and the polygon stays closed.
    EXPECT_LE(work.front().z, COENB4200Engine::kTol);
    EXPECT_EQ(work.front().y, work.back().y);
    EXPECT_EQ(work.front().z, work.back().z);
    // The value returned equals the unturned section's zs (≈ 0.3221), while GetZs holds the turned
    // one, 0.5 − zs.
    const double zsReported = e.CalcWorkingSectionValues(0.5, work);
    EXPECT_NEAR(zsReported, e.GetSection().zs, 1e-12);
    EXPECT_NEAR(e.GetZs(), 0.5 - e.GetSection().zs, 1e-12);
    EXPECT_NEAR(e.GetA(), e.GetSection().A, 1e-12);
}

TEST(OENB4200Section, TensionZoneAreas)
{
    ConcreteCase c;
    c.b = 0.3;
    c.h = 0.5;
    EngineUnderTest r(c);
    COENB4200Engine& er = r.Ready();
    er.CalcTensionZoneArea(er.GetSection().polygon, er.GetZs());
    // In the rectangle the zone below zs = 0.25 is half the area: 0.3·0.5/2 = 0.075.
    EXPECT_NEAR(er.GetTensionArea(), 0.3 * 0.5 / 2, 1e-12);

    ConcreteCase tc;
    tc.kind = 2;
    tc.b = 1.0;
    tc.h = 0.5;
    tc.tw = 0.3;
    tc.tf = 0.15;
    EngineUnderTest t(tc);
    COENB4200Engine& et = t.Ready();
    et.CalcTensionZoneArea(et.GetSection().polygon, et.GetZs());
    // In the T the zone below zs ≈ 0.3221 lies inside the 0.35 m web, so its area is the web width
    // times zs: 0.3·0.3221 ≈ 0.0966.
    EXPECT_NEAR(et.GetTensionArea(), 0.3 * et.GetZs(), 1e-12);
    EXPECT_NEAR(et.GetTensionArea(), 0.0966, 5e-5);
}

TEST(OENB4200Section, CircleBarsLieOnTheInnerRing)
{
    ConcreteCase c;
    c.kind = 6;
    c.h = 0.5;
    EngineUnderTest t(c);
    COENB4200Engine& e = t.Ready();
    std::vector<COENB4200Engine::SCrsCoord> bars;
    e.GetBarPositions(bars);
    // bars[0] and bars[28], half of 56, sit opposite each other on a ring of radius 0.2 about the
    // centre height 0.25, at z 0.05 and 0.45.
    ASSERT_EQ(bars.size(), 56u);
    EXPECT_NEAR(bars[0].y, 0.0, 1e-15);
    EXPECT_NEAR(bars[0].z, 0.05, 1e-15);
    EXPECT_NEAR(bars[28].z, 0.45, 1e-12);
}

TEST(OENB4200Section, EdgeDistancesMustLeaveRoom)
{
    // The edge distances must be non-negative and must sum to less than h: 0.05 + 0.05 fits in
    // 0.5, but 0.25 + 0.25 = 0.5 already fails.
    EXPECT_TRUE(COENB4200Engine::EdgeDistancesFit(0.5, 0.05, 0.05));
    EXPECT_FALSE(COENB4200Engine::EdgeDistancesFit(0.5, 0.25, 0.25));
    EXPECT_FALSE(COENB4200Engine::EdgeDistancesFit(0.5, 0.3, 0.25));
    EXPECT_FALSE(COENB4200Engine::EdgeDistancesFit(0.5, -0.01, 0.05));
}
}  // namespace
