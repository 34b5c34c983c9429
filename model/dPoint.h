#pragma once
// A point or vector of the plane in doubles. Where the model stores a vector
// of the structure (x to the right, z downwards) in a CdPoint, z goes into y.
// The vertical coordinate is held before x; every constructor and accessor
// takes and gives (x, y) in the usual order.

#include "platform/core/Geometry.h"

class CdPoint
{
public:
    CdPoint() = default;
    CdPoint(double x_, double y_) : y(y_), x(x_) {}
    CdPoint(const CdPoint&) = default;
    CdPoint& operator=(const CdPoint&) = default;
    virtual ~CdPoint() = default;

    // Exact comparison; a NaN coordinate makes the points unequal.
    bool operator==(const CdPoint& p) const { return x == p.x && y == p.y; }
    bool operator!=(const CdPoint& p) const { return !(*this == p); }

    // Adds 0.5 and truncates toward zero, so -1.7 gives -1 (unlike RoundToInt).
    CPoint ToCPoint() const { return CPoint(static_cast<int>(x + 0.5), static_cast<int>(y + 0.5)); }

    CdPoint& operator+=(const CdPoint& p)
    {
        x += p.x;
        y += p.y;
        return *this;
    }
    CdPoint& operator-=(const CdPoint& p)
    {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    CdPoint& operator*=(double f)
    {
        x *= f;
        y *= f;
        return *this;
    }
    CdPoint& operator/=(double f)
    {
        x /= f;
        y /= f;
        return *this;
    }

    // Rotates in place by the angle a [rad], counter-clockwise in a y-up frame.
    void Rotate(double a);

    double y = 0.0;
    double x = 0.0;
};

inline CdPoint operator+(CdPoint a, const CdPoint& b) { return a += b; }
inline CdPoint operator-(CdPoint a, const CdPoint& b) { return a -= b; }
inline CdPoint operator*(CdPoint a, double f) { return a *= f; }
inline CdPoint operator*(double f, CdPoint a) { return a *= f; }
inline CdPoint operator/(CdPoint a, double f) { return a /= f; }
