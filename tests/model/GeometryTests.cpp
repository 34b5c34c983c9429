/*
 * Exercises the point, rectangle and transformation helpers: arithmetic, rounding, angles,
 * distances, orientation, segment intersection, scale steps and the world-to-device mapping. The
 * cases fix conventions that callers rely on. The y coordinate is stored before x, a rectangle's
 * border counts as inside, and line distances are signed. Projection is not clamped to the
 * segment, and halves round toward positive infinity. Further cases use values near the ends of
 * the double and int ranges to show that lengths and cross products neither overflow nor
 * underflow.
 */
#include "model/Geometry.h"
#include "model/dPTrafo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Geometry, PointStoresYBeforeXAndHasLength)
{
    const CdPoint p(3.0, 4.0);
    EXPECT_EQ(p.x, 3.0);
    EXPECT_EQ(p.y, 4.0);
    // A 3-4-5 triangle gives a length of exactly 5.
    EXPECT_EQ(VectorLength(p), 5.0);
    const double* raw = &p.y;
    EXPECT_LT(raw, &p.x);  // vertical coordinate held first
}

TEST(Geometry, PointArithmeticAndEquality)
{
    CdPoint a(1.0, 2.0);
    const CdPoint b(0.5, -1.0);
    EXPECT_EQ(a + b, CdPoint(1.5, 1.0));
    EXPECT_EQ(a - b, CdPoint(0.5, 3.0));
    EXPECT_EQ(2.0 * a, CdPoint(2.0, 4.0));
    EXPECT_EQ(a / 2.0, CdPoint(0.5, 1.0));
    const CdPoint n(std::numeric_limits<double>::quiet_NaN(), 0.0);
    // A NaN coordinate makes a point unequal even to itself.
    EXPECT_FALSE(n == n);
    // A quarter turn counterclockwise maps (1, 2) to (-2, 1).
    a.Rotate(Pi() / 2.0);
    EXPECT_NEAR(a.x, -2.0, 1e-15);
    EXPECT_NEAR(a.y, 1.0, 1e-15);
}

TEST(Geometry, RectNormalizeAndPointInside)
{
    CdRect r(5, 5, 1, 1);
    EXPECT_EQ(r.GetMin(), CdPoint(5, 5));
    EXPECT_EQ(r.GetMax(), CdPoint(1, 1));
    // Before Normalize the min corner lies above the max corner, and (3, 3) is not found inside.
    EXPECT_FALSE(IsPointInRect(CdPoint(3, 3), r));
    r.Normalize();
    EXPECT_EQ(r.GetMin(), CdPoint(1, 1));
    EXPECT_EQ(r.GetMax(), CdPoint(5, 5));
    EXPECT_TRUE(IsPointInRect(CdPoint(3, 3), r));
    EXPECT_TRUE(IsPointInRect(CdPoint(1, 5), r));  // border is inside
    EXPECT_EQ(r.GetCenter(), CdPoint(3, 3));
    // SetSize keeps the min corner (1, 1) and puts the max corner at min plus size, which gives
    // (3, 2).
    r.SetSize(CdPoint(2, 1));
    EXPECT_EQ(r.GetMax(), CdPoint(3, 2));
}

TEST(Geometry, TrafoIdentityAndMapping)
{
    CdPTrafo t;
    const CdPoint p(12.5, -3.0);
    // A default transformation maps points unchanged in both directions.
    EXPECT_EQ(t.WorldToDevice(p), p);
    EXPECT_EQ(t.DeviceToWorld(p), p);

    t.SetWorldRect(CdRect(0, 0, 10, 5));
    t.SetDeviceRect(CdRect(100, 200, 300, 100));
    // A world width of 10 onto a device width of 200 gives scale 20. A world height of 5 onto
    // device y running from 200 down to 100 gives -20, which flips the vertical axis.
    EXPECT_EQ(t.GetScaleX(), 20.0);
    EXPECT_EQ(t.GetScaleY(), -20.0);
    EXPECT_EQ(t.WorldToDevice(CdPoint(10, 5)), CdPoint(300, 100));
    EXPECT_EQ(t.DeviceToWorld(CdPoint(300, 100)), CdPoint(10, 5));

    CdPTrafo u;
    // A default transformation compares unequal to the configured one until it is assigned from
    // it.
    EXPECT_FALSE(u == t);
    u = t;
    EXPECT_TRUE(u == t);
}

TEST(Geometry, RoundingAndAngles)
{
    // Halves round toward positive infinity: -1.5 gives -1 and 2.5 gives 3.
    EXPECT_EQ(RoundToInt(-1.5), -1);
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-1.7), -2);
    // Angles are shifted by whole turns into the range 0 to 2π: -π/2 becomes 3π/2 and 5π becomes
    // π.
    EXPECT_NEAR(AngleModTwoPi(-Pi() / 2), 3 * Pi() / 2, 1e-15);
    EXPECT_NEAR(AngleModTwoPi(5 * Pi()), Pi(), 1e-14);
    EXPECT_NEAR(PointAngle(CdPoint(0, 1)), Pi() / 2, 1e-15);
    // Rotating (2, 1) a quarter turn about (1, 1) gives (1, 2).
    const CdPoint r = RotatePoint(CdPoint(2, 1), Pi() / 2, CdPoint(1, 1));
    EXPECT_NEAR(r.x, 1.0, 1e-15);
    EXPECT_NEAR(r.y, 2.0, 1e-15);
}

TEST(Geometry, LineDistanceAndProjection)
{
    const CdPoint a(0, 0), b(4, 0);
    EXPECT_EQ(PointLineDistance(CdPoint(1, 2), a, b), 2.0);   // left of A->B
    // Points to the right of A->B get a negative distance.
    EXPECT_EQ(PointLineDistance(CdPoint(1, -3), a, b), -3.0);
    EXPECT_EQ(ProjectPointOnLine(CdPoint(6, 2), a, b), CdPoint(6, 0));  // not clamped
    // When both ends of the line are equal, the point projects onto that end.
    EXPECT_EQ(ProjectPointOnLine(CdPoint(6, 2), a, a), a);
    EXPECT_EQ(PointDistance(CdPoint(1, 1), CdPoint(4, 5)), 5.0);
}

TEST(Geometry, DistancesAtTheEdgesOfTheNumberRange)
{
    // No overflow of the squares above 1.3e154, no underflow below 1e-154.
    EXPECT_EQ(VectorLength(CdPoint(std::ldexp(3.0, 997), std::ldexp(4.0, 997))), std::ldexp(5.0, 997));
    // The difference 2e300 is finite even though its square is not.
    EXPECT_EQ(PointDistance(CdPoint(-1e300, 0.0), CdPoint(1e300, 0.0)), 2e300);
    EXPECT_EQ(VectorLength(CdPoint(std::ldexp(-3.0, -1040), std::ldexp(4.0, -1040))), std::ldexp(5.0, -1040));
    // 1e-310 is subnormal, and its square would vanish to zero.
    EXPECT_EQ(PointDistance(CdPoint(0.0, 0.0), CdPoint(0.0, 1e-310)), 1e-310);
}

TEST(Geometry, OrientationOfCollinearPoints)
{
    // The result is 1 for a left turn and -1 for a right turn.
    EXPECT_EQ(Orientation(CdPoint(0, 0), CdPoint(1, 0), CdPoint(1, 1)), 1);
    EXPECT_EQ(Orientation(CdPoint(0, 0), CdPoint(1, 0), CdPoint(1, -1)), -1);
    // p2 beyond p1: 1 when p0-p1 is shorter than p1-p2, else 0
    EXPECT_EQ(Orientation(CdPoint(0, 0), CdPoint(1, 0), CdPoint(3, 0)), 1);
    // Here p0-p1 is 2 and p1-p2 is 1, so the result is 0.
    EXPECT_EQ(Orientation(CdPoint(0, 0), CdPoint(2, 0), CdPoint(3, 0)), 0);
    // p2 back towards p0
    EXPECT_EQ(Orientation(CdPoint(0, 0), CdPoint(2, 0), CdPoint(1, 0)), -1);
}

TEST(Geometry, SegmentIntersections)
{
    EXPECT_TRUE(SegmentsIntersect(CdPoint(0, 0), CdPoint(2, 2), CdPoint(0, 2), CdPoint(2, 0)));
    // The lines y = x and y = 2 + x/2 cross at x = 4, outside both segments.
    EXPECT_FALSE(SegmentsIntersect(CdPoint(0, 0), CdPoint(1, 1), CdPoint(0, 2), CdPoint(2, 3)));
    // sharing only an end point
    EXPECT_TRUE(SegmentsIntersect(CdPoint(0, 0), CdPoint(2, 0), CdPoint(2, 0), CdPoint(2, 2)));

    const CdRect r(0, 0, 4, 4);
    // A segment crossing the left border counts as intersecting.
    EXPECT_TRUE(SegmentIntersectsRect(CdPoint(-1, 2), CdPoint(2, 2), r));
    EXPECT_FALSE(SegmentIntersectsRect(CdPoint(1, 1), CdPoint(2, 2), r));  // wholly inside
    // A segment lying wholly outside does not intersect.
    EXPECT_FALSE(SegmentIntersectsRect(CdPoint(5, 5), CdPoint(6, 7), r));
}

TEST(Geometry, NiceScaleSteps)
{
    struct Case
    {
        double n, expected;
    } cases[] = {{100, 150}, {150, 200}, {137, 150}, {800, 1000}, {300, 1000.0 / 3.0}, {10, 15}, {750, 1000}};
    for (const auto& c : cases)
        EXPECT_NEAR(1.0 / NiceScale(1.0 / c.n), c.expected, 1e-9 * c.expected) << "1:" << c.n;
}

TEST(Geometry, IntegerPointFormsRoundTheirPoints)
{
    EXPECT_EQ(CdPoint(2.4, -1.7).ToCPoint(), CPoint(2, -1));  // truncation after + 0.5
    // The 0.5 is added first, then the value is truncated toward zero: 2.5 gives 3 and -0.4 gives
    // 0.
    EXPECT_EQ(CdPoint(2.5, -0.4).ToCPoint(), CPoint(3, 0));
    // The vector (0, -3) yields -π/2 rather than 3π/2.
    EXPECT_NEAR(PointAngleInt(CPoint(0, -3)), -Pi() / 2, 1e-15);
    EXPECT_EQ(PointDistanceInt(CPoint(1, 1), CPoint(4, 5)), 5.0);
    EXPECT_EQ(VectorLengthInt(CPoint(-6, 8)), 10.0);
    // Device coordinates near the int limits must not overflow the cross product.
    EXPECT_EQ(PointLineDistanceInt(CPoint(1, 2000000000), CPoint(0, 0), CPoint(2000000000, 0)), 2000000000.0);
    EXPECT_EQ(RotateVectorInt(CPoint(10, 0), Pi() / 6), CPoint(9, 5));  // (8.66, 5.0)
    // A quarter turn of (3, 1) about (1, 1) gives (1, 3).
    EXPECT_EQ(RotatePointInt(CPoint(3, 1), Pi() / 2, CPoint(1, 1)), CPoint(1, 3));
    EXPECT_EQ(ScaleVectorInt(CPoint(3, -3), 0.5), CPoint(2, -1));  // 1.5 -> 2, -1.5 -> -1
}
