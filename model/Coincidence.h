#pragma once
// When two points of the structure count as one point. Every lookup of
// nodes at a point (hinges, merging, topology data, picking of coincident
// nodes) uses this one test, so that a node found by one of them is found
// by all of them.

#include "model/IQNode.h"

#include <cmath>

// Largest difference, in metres, of x and of z at which points coincide.
inline constexpr double kCoincidenceTolerance = 1e-5;

inline bool PointsCoincide(double x0, double z0, double x1, double z1)
{
    return std::fabs(x0 - x1) <= kCoincidenceTolerance && std::fabs(z0 - z1) <= kCoincidenceTolerance;
}

inline bool NodesCoincide(const IQNode& a, const IQNode& b)
{
    return PointsCoincide(a.GetX(), a.GetZ(), b.GetX(), b.GetZ());
}
