#pragma once
// Exact section properties of a plane region bounded by straight edges and
// circular arcs (the root and toe radii of rolled sections, the corners of
// hollow sections). The region is given by closed loops: the outline counter-
// clockwise, holes clockwise. Area integrals are turned into boundary integrals
// (Green's theorem, all of the form "integral of F(x, y) dy"); over a straight
// edge the integrand is a polynomial and over an arc of at most 90 degrees a
// smooth trigonometric one, so 20-point Gauss-Legendre quadrature gives them to
// the last digit of a double.
//
// Coordinates: x horizontal, y vertical, in mm. The catalogue's Iy (bending
// about the strong, horizontal axis) is built from Iyy here, its Iz from Ixx.

#include <vector>

class CSectionGeometry
{
public:
    // Sums of the area integrals over the region (or its part above a line).
    struct SMoments
    {
        double A = 0;   // area
        double Sx = 0;  // integral of x dA
        double Sy = 0;  // integral of y dA
        double Ixx = 0; // integral of x^2 dA
        double Iyy = 0; // integral of y^2 dA
        double Ixy = 0; // integral of x y dA
    };

    // Starts a new loop at (x, y).
    void MoveTo(double x, double y);
    // Straight edge from the current point.
    void LineTo(double x, double y);
    // Arc around (cx, cy) with radius r from angle a0 to a1 (degrees; a1 < a0
    // runs clockwise). A straight edge joins the current point to the arc's
    // start when they differ.
    void ArcTo(double cx, double cy, double r, double a0Deg, double a1Deg);
    // Closes the current loop with a straight edge to its start.
    void Close();
    // Adds a whole circle as a loop (counter-clockwise, or clockwise for a hole).
    void AddCircle(double cx, double cy, double r, bool hole);

    // Integrals over the whole region.
    SMoments Moments() const;
    // Integrals over the part of the region with y >= c.
    SMoments MomentsAbove(double c) const;
    // Lowest and highest x and y of the region.
    void Bounds(double& xMin, double& xMax, double& yMin, double& yMax) const;
    // The region turned by -90 degrees: (x, y) -> (y, -x), orientation kept.
    CSectionGeometry Rotated() const;
    // Plastic section modulus for bending about a horizontal axis: the first
    // moments of the two halves of the area about the line that halves it.
    double PlasticModulusHorizontal() const;

private:
    struct SPiece
    {
        bool bArc = false;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // straight edge
        double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0; // arc, radians
    };
    void Point(const SPiece& p, double t, double& x, double& y, double& dy) const;
    void Integrate(const SPiece& p, double t0, double t1, SMoments& m) const;
    void IntegrateAbove(const SPiece& p, double c, SMoments& m) const;

    std::vector<SPiece> m_pieces;
    double m_startX = 0, m_startY = 0, m_curX = 0, m_curY = 0;
};
