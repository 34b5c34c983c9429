#pragma once
// Angles as the dialogs show them: the model keeps radians, the user reads
// and types degrees.

#include <cmath>

inline double RadToDeg(double rad)
{
    return rad * 180.0 / std::acos(-1.0);
}
