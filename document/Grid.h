#pragma once
// The document's snap raster: a lattice of points in the plane of the
// structure, given by an origin, a spacing along each raster direction and a
// rotation. Raster coordinates (u, v) count spacings from the origin, so
// whole numbers are the lattice points; a CdPoint carries u in x and v in y
// (the z slot). The world frame has x to the right and z downwards, and a
// positive angle turns the first raster direction from +x towards +z.
//
// The two transformations are derived from the five settings and recomputed
// by every constructor and setter. A spacing of 0 leaves the world-to-raster
// transformation undefined: WorldToGrid then gives non-finite coordinates and
// SnapPoint returns the point unchanged. The grid setup dialog refuses it.

#include "model/dPoint.h"

class CGrid
{
public:
    CGrid() : CGrid(0.0, 0.0, 1.0, 1.0, 0.0) {}
    // Origin in m, spacings in m, angle in rad.
    CGrid(double originX, double originZ, double dX, double dZ, double angle);
    virtual ~CGrid() = default;

    double GetOriginX() const { return m_dOriginX; }
    double GetOriginZ() const { return m_dOriginZ; }
    double GetDX() const { return m_dDX; }
    double GetDZ() const { return m_dDZ; }
    double GetAngle() const { return m_dAngle; }

    void SetOriginX(double x);
    void SetOriginZ(double z);
    void SetDX(double dX);
    void SetDZ(double dZ);
    void SetAngle(double angle);

    // Raster point (u in x, v in y) to world point.
    CdPoint GridToWorld(const CdPoint& grid) const;
    // World point to raster coordinates, not rounded; the inverse of GridToWorld.
    CdPoint WorldToGrid(const CdPoint& world) const;
    // The nearest lattice point as a world point; a coordinate exactly half-way
    // between two lattice lines goes to the greater one.
    CdPoint SnapPoint(const CdPoint& world) const;

private:
    void UpdateTransform();

    double m_dOriginX;
    double m_dOriginZ;
    double m_dDX;
    double m_dDZ;
    double m_dAngle;
    // Raster to world: the matrix a11 a12 / a21 a22 plus the origin.
    double m_a11 = 0.0, m_a12 = 0.0, m_a21 = 0.0, m_a22 = 0.0;
    // World to raster: u = b11 x + b12 z + b10, v = b21 x + b22 z + b20.
    double m_b10 = 0.0, m_b11 = 0.0, m_b12 = 0.0, m_b20 = 0.0, m_b21 = 0.0, m_b22 = 0.0;
};
