/*
 * Decides equality of doubles with a relative tolerance of kDblRelTolerance times the larger
 * magnitude. Each ordered comparison combines that equality test with the exact order.
 */
#include "numerics/Compare.h"

#include <algorithm>
#include <cmath>

bool DblEqual(const double& a, const double& b)
{
    const double d = std::fabs(a - b);
    const double m = std::max(std::fabs(a), std::fabs(b));
    // For 1 and 1 + 5e-11: d = 5e-11 and t ≈ 1e-10, so the two count as equal.
    const double t = m * kDblRelTolerance;
    // Every comparison with NaN is false, so NaN never compares equal.
    return t >= d;
}

bool DblNotEqual(const double& a, const double& b)
{
    return !DblEqual(a, b);
}

bool DblGreater(const double& a, const double& b)
{
    return DblNotEqual(a, b) && a > b;
}

bool DblLess(const double& a, const double& b)
{
    return DblNotEqual(a, b) && a < b;
}

bool DblGreaterEqual(const double& a, const double& b)
{
    return DblEqual(a, b) || a > b;
}

bool DblLessEqual(const double& a, const double& b)
{
    return DblEqual(a, b) || a < b;
}
