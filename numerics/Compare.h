#pragma once
// Tolerant comparison of computed doubles. Two values are equal when they
// differ by no more than 1e-10 of the larger magnitude; there is no absolute
// part, so a comparison with 0 is exact. A NaN equals nothing. The ordered
// comparisons are built on the same tolerance, so the whole program decides
// "equal" in one way.

#include <algorithm>
#include <cmath>

// The relative tolerance of every tolerant comparison.
inline constexpr double kDblRelTolerance = 1e-10;

inline bool DblEqual(const double& a, const double& b)
{
    const double d = std::fabs(a - b);
    const double m = std::max(std::fabs(a), std::fabs(b));
    const double t = m * kDblRelTolerance;
    // Every comparison with NaN is false, so NaN never compares equal.
    return t >= d;
}

inline bool DblNotEqual(const double& a, const double& b)
{
    return !DblEqual(a, b);
}

// Strictly greater / strictly less: not tolerantly equal and ordered so.
// False when either argument is NaN. The order is tested first: most
// comparisons in the searches for extremes end there.
inline bool DblGreater(const double& a, const double& b)
{
    return a > b && DblNotEqual(a, b);
}

inline bool DblLess(const double& a, const double& b)
{
    return a < b && DblNotEqual(a, b);
}

// Greater or equal / less or equal: tolerantly equal or ordered so.
inline bool DblGreaterEqual(const double& a, const double& b)
{
    return DblEqual(a, b) || a > b;
}

inline bool DblLessEqual(const double& a, const double& b)
{
    return DblEqual(a, b) || a < b;
}
