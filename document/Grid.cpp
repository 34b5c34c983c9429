/*
 * Converts between raster and world coordinates with a rotation scaled per axis. Each constructor
 * and setter stores one setting and then calls UpdateTransform, which caches both directions as
 * coefficients. GridToWorld, WorldToGrid and SnapPoint only read those cached coefficients.
 */
#include "document/Grid.h"

#include <cmath>

CGrid::CGrid(double originX, double originZ, double dX, double dZ, double angle)
    : m_dOriginX(originX), m_dOriginZ(originZ), m_dDX(dX), m_dDZ(dZ), m_dAngle(angle)
{
    UpdateTransform();
}

void CGrid::SetOriginX(double x)
{
    m_dOriginX = x;
    UpdateTransform();
}

void CGrid::SetOriginZ(double z)
{
    m_dOriginZ = z;
    UpdateTransform();
}

void CGrid::SetDX(double dX)
{
    m_dDX = dX;
    UpdateTransform();
}

void CGrid::SetDZ(double dZ)
{
    m_dDZ = dZ;
    UpdateTransform();
}

void CGrid::SetAngle(double angle)
{
    m_dAngle = angle;
    UpdateTransform();
}

// The rotation's determinant h is 1 up to rounding; dividing by it keeps the
// inverse exact for the rounded sine and cosine.
void CGrid::UpdateTransform()
{
    const double c = std::cos(m_dAngle);
    const double s = std::sin(m_dAngle);
    const double h = c * c + s * s;
    // The columns are the raster directions scaled by their spacings. With angle 0, dX 2, dZ 3 and
    // origin (1, 1), raster (1, 1) maps to world (3, 4), and WorldToGrid maps (3, 4) back to (1,
    // 1).
    m_a11 = m_dDX * c;
    m_a12 = -m_dDZ * s;
    m_a21 = m_dDX * s;
    m_a22 = m_dDZ * c;
    m_b11 = c / m_dDX / h;
    m_b12 = s / m_dDX / h;
    // The offsets are minus the inverse matrix applied to the origin, so the world origin maps to
    // raster (0, 0).
    m_b10 = -(m_dOriginX * c + m_dOriginZ * s) / m_dDX / h;
    m_b21 = -s / m_dDZ / h;
    m_b22 = c / m_dDZ / h;
    m_b20 = (m_dOriginX * s - m_dOriginZ * c) / m_dDZ / h;
}

CdPoint CGrid::GridToWorld(const CdPoint& grid) const
{
    return CdPoint(m_a11 * grid.x + m_a12 * grid.y + m_dOriginX,
                   m_a21 * grid.x + m_a22 * grid.y + m_dOriginZ);
}

CdPoint CGrid::WorldToGrid(const CdPoint& world) const
{
    return CdPoint(m_b11 * world.x + m_b12 * world.y + m_b10, m_b21 * world.x + m_b22 * world.y + m_b20);
}

CdPoint CGrid::SnapPoint(const CdPoint& world) const
{
    const CdPoint r = WorldToGrid(world);
    // A zero spacing makes the cached inverse infinite or NaN, so the input point is kept.
    if (!std::isfinite(r.x) || !std::isfinite(r.y))
        return world;
    // floor(r + 0.5) rounds -2.5 to -2 and 1.5 to 2.
    return GridToWorld(CdPoint(std::floor(r.x + 0.5), std::floor(r.y + 0.5)));
}
