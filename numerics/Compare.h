#pragma once
// Tolerant comparison of computed doubles. Two values are equal when they
// differ by no more than 1e-10 of the larger magnitude; there is no absolute
// part, so a comparison with 0 is exact. A NaN equals nothing. The ordered
// comparisons are built on the same tolerance, so the whole program decides
// "equal" in one way.

// The relative tolerance of every tolerant comparison.
inline constexpr double kDblRelTolerance = 1e-10;

bool DblEqual(const double& a, const double& b);
bool DblNotEqual(const double& a, const double& b);

// Strictly greater / strictly less: not tolerantly equal and ordered so.
// False when either argument is NaN.
bool DblGreater(const double& a, const double& b);
bool DblLess(const double& a, const double& b);

// Greater or equal / less or equal: tolerantly equal or ordered so.
bool DblGreaterEqual(const double& a, const double& b);
bool DblLessEqual(const double& a, const double& b);
