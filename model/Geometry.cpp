/*
 * Provides 2D helpers for double and integer points: rotation, distances, a world-to-device
 * transform, segment tests and choosing a scale. The integer forms convert to doubles, use the
 * double versions and round back with RoundToInt. CdPTrafo recomputes its per-axis scales after
 * every change of an origin or size, and WorldToDevice and DeviceToWorld only read those cached
 * scales.
 */
#include "model/Geometry.h"
#include "model/dPTrafo.h"

#include <cmath>
#include <utility>

double Pi()
{
    // Computed once, on the first call.
    static const double pi = std::acos(-1.0);
    return pi;
}

void CdPoint::Rotate(double a)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Both new coordinates are computed from the old x and y before either one is written.
    const double nx = x * c - y * s;
    const double ny = y * c + x * s;
    x = nx;
    y = ny;
}

void CdRect::Normalize()
{
    // Each axis is swapped on its own, so a rect reversed on one axis is fixed only there.
    if (m_min.x > m_max.x)
        std::swap(m_min.x, m_max.x);
    if (m_min.y > m_max.y)
        std::swap(m_min.y, m_max.y);
}

CdPTrafo::CdPTrafo()
{
    UpdateScale();
}

bool CdPTrafo::operator==(const CdPTrafo& t) const
{
    // Only origins and sizes are compared, since the scales follow from them.
    return m_deviceOrigin == t.m_deviceOrigin && m_deviceSize == t.m_deviceSize &&
           m_worldOrigin == t.m_worldOrigin && m_worldSize == t.m_worldSize;
}

void CdPTrafo::SetWorldSize(const CdPoint& size)
{
    m_worldSize = size;
    UpdateScale();
}

void CdPTrafo::SetWorldOrigin(const CdPoint& origin)
{
    m_worldOrigin = origin;
    UpdateScale();
}

void CdPTrafo::SetDeviceSize(const CdPoint& size)
{
    m_deviceSize = size;
    UpdateScale();
}

void CdPTrafo::SetDeviceOrigin(const CdPoint& origin)
{
    m_deviceOrigin = origin;
    UpdateScale();
}

void CdPTrafo::SetWorldRect(const CdRect& r)
{
    m_worldOrigin = r.GetMin();
    // Size is max minus min, so a rect that is not normalized gives a negative size and a mirrored
    // mapping.
    m_worldSize = r.GetMax() - r.GetMin();
    UpdateScale();
}

void CdPTrafo::SetDeviceRect(const CdRect& r)
{
    m_deviceOrigin = r.GetMin();
    m_deviceSize = r.GetMax() - r.GetMin();
    UpdateScale();
}

void CdPTrafo::UpdateScale()
{
    // For example, a device width of 800 over a world width of 20 gives a scale of 40; a zero
    // world size gives an infinite or NaN scale.
    m_scaleX = m_deviceSize.x / m_worldSize.x;
    m_scaleY = m_deviceSize.y / m_worldSize.y;
}

CdPoint CdPTrafo::WorldToDevice(const CdPoint& p) const
{
    // With scale 40 and both origins at 0, world x = 2.5 maps to device x = 100.
    return CdPoint(m_deviceOrigin.x + m_scaleX * (p.x - m_worldOrigin.x),
                   m_deviceOrigin.y + m_scaleY * (p.y - m_worldOrigin.y));
}

CdPoint CdPTrafo::DeviceToWorld(const CdPoint& p) const
{
    // The exact inverse of WorldToDevice, dividing by the same cached scales.
    return CdPoint(m_worldOrigin.x + (p.x - m_deviceOrigin.x) / m_scaleX,
                   m_worldOrigin.y + (p.y - m_deviceOrigin.y) / m_scaleY);
}

int RoundToInt(double v)
{
    // Halves round upward: 2.5 gives 3 and -2.5 gives -2.
    return static_cast<int>(std::floor(v + 0.5));
}

double PointAngle(const CdPoint& v)
{
    // Measured from the +x axis; the result lies between -pi and pi.
    return std::atan2(v.y, v.x);
}

double VectorLength(const CdPoint& v)
{
    return std::hypot(v.x, v.y); // no overflow or underflow of the squares
}

double PointDistance(const CdPoint& p, const CdPoint& q)
{
    return VectorLength(q - p);
}

namespace
{
double Cross(const CdPoint& d, const CdPoint& e)
{
    // The z part of the 3D cross product; it is positive when e turns counterclockwise from d.
    return d.x * e.y - d.y * e.x;
}

double Dot(const CdPoint& d, const CdPoint& e)
{
    return d.x * e.x + d.y * e.y;
}
}

double PointLineDistance(const CdPoint& p, const CdPoint& a, const CdPoint& b)
{
    // Signed: for a = (0,0), b = (2,0) and p = (1,3), the cross product is 6 and the distance is 6
    // / 2 = 3, positive on the left of a to b.
    return Cross(b - a, p - a) / VectorLength(b - a);
}

CdPoint ProjectPointOnLine(const CdPoint& p, const CdPoint& a, const CdPoint& b)
{
    const CdPoint d = b - a;
    const double len2 = Dot(d, d);
    // A zero-length line returns a itself instead of dividing by zero.
    if (len2 == 0.0)
        return a;
    // t is not clamped, so the result can lie beyond a or b on the infinite line.
    const double t = Dot(p - a, d) / len2;
    return a + d * t;
}

double AngleModTwoPi(double a)
{
    const double twoPi = 2.0 * Pi();
    // The result lies in [0, 2pi); for example, -pi/2 gives 3pi/2.
    return a - std::floor(a / twoPi) * twoPi;
}

CdPoint RotateVector(const CdPoint& v, double a)
{
    // Goes through polar form; a zero vector has length 0, so the result is (0,0).
    const double length = VectorLength(v);
    const double angle = std::atan2(v.y, v.x);
    return CdPoint(std::cos(angle + a) * length, std::sin(angle + a) * length);
}

CdPoint RotatePoint(const CdPoint& p, double a, const CdPoint& centre)
{
    return centre + RotateVector(p - centre, a);
}

namespace
{
// Integer coordinates are exact in doubles, so the integer forms share the
// double arithmetic and cannot overflow in the cross products.
CdPoint ToDouble(const CPoint& p)
{
    return CdPoint(p.x, p.y);
}
} // namespace

double PointAngleInt(const CPoint& v)
{
    return PointAngle(ToDouble(v));
}

double PointDistanceInt(const CPoint& p, const CPoint& q)
{
    return PointDistance(ToDouble(p), ToDouble(q));
}

double VectorLengthInt(const CPoint& v)
{
    return VectorLength(ToDouble(v));
}

double PointLineDistanceInt(const CPoint& p, const CPoint& a, const CPoint& b)
{
    return PointLineDistance(ToDouble(p), ToDouble(a), ToDouble(b));
}

CPoint RotateVectorInt(const CPoint& v, double a)
{
    const CdPoint r = RotateVector(ToDouble(v), a);
    return CPoint(RoundToInt(r.x), RoundToInt(r.y));
}

CPoint RotatePointInt(const CPoint& p, double a, const CPoint& centre)
{
    // Shifts the point to the centre, rotates it with rounding, then shifts it back, all in
    // integer coordinates.
    const CPoint r = RotateVectorInt(CPoint(p.x - centre.x, p.y - centre.y), a);
    return CPoint(centre.x + r.x, centre.y + r.y);
}

CPoint ScaleVectorInt(const CPoint& v, double f)
{
    return CPoint(RoundToInt(v.x * f), RoundToInt(v.y * f));
}

int Orientation(const CdPoint& p0, const CdPoint& p1, const CdPoint& p2)
{
    // The sign of cross(d1, d2) gives the turn, since it equals cross(p1 - p0, p2 - p0).
    const CdPoint d1 = p1 - p0;
    const CdPoint d2 = p2 - p1;
    if (d1.x * d2.y > d1.y * d2.x)
        return 1;
    if (d1.y * d2.x > d1.x * d2.y)
        return -1;
    // Collinear cases: for p0 = (0,0) and p1 = (1,0), p2 = (-1,0) gives -1, p2 = (3,0) gives 1,
    // and p2 = (1.5,0) or p2 = p1 gives 0.
    if (d1.x * d2.x < 0.0 || d1.y * d2.y < 0.0)
        return -1;
    if (Dot(d1, d1) < Dot(d2, d2))
        return 1;
    return 0;
}

bool SegmentsIntersect(const CdPoint& p1, const CdPoint& p2, const CdPoint& p3, const CdPoint& p4)
{
    // A positive product means both codes are equal and nonzero, which rejects the pair; zero or
    // mixed codes on both lines count as an intersection.
    if (Orientation(p1, p2, p3) * Orientation(p1, p2, p4) > 0)
        return false;
    return Orientation(p3, p4, p1) * Orientation(p3, p4, p2) <= 0;
}

bool IsPointInRect(const CdPoint& p, const CdRect& r)
{
    // Inclusive on all edges; with min above max on an axis, no point satisfies the test.
    return r.GetMin().x <= p.x && p.x <= r.GetMax().x && r.GetMin().y <= p.y && p.y <= r.GetMax().y;
}

bool SegmentIntersectsRect(const CdPoint& p, const CdPoint& q, const CdRect& r)
{
    const CdPoint& lo = r.GetMin();
    const CdPoint& hi = r.GetMax();
    // c1 and c2 are the two remaining corners, so the four calls test the four edges; a segment
    // lying wholly inside crosses none of them.
    const CdPoint c1(hi.x, lo.y);
    const CdPoint c2(lo.x, hi.y);
    return SegmentsIntersect(p, q, lo, c1) || SegmentsIntersect(p, q, lo, c2) ||
           SegmentsIntersect(p, q, hi, c1) || SegmentsIntersect(p, q, hi, c2);
}

double NiceScale(double s)
{
    // s must be positive; for example, s = 0.004 gives n = 250, b = 100 and m = 2.5.
    const double n = 1.0 / s;
    const double b = std::pow(10.0, std::floor(std::log10(n)));
    const double m = n / b;
    static const double steps[] = {1.5, 2.0, 2.5, 3.0, 10.0 / 3.0, 5.0, 7.5};
    double step = 10.0;
    for (double candidate : steps)
    {
        // Takes the first step strictly above m, so with m = 2.5 the step is 3.0 and the result is
        // 1/300; b * step always exceeds n, so the result is always below s.
        if (candidate > m)
        {
            step = candidate;
            break;
        }
    }
    return 1.0 / (b * step);
}
