#pragma once
// The checks of the wizard's truss pages, kept beside the generator so that
// what the pages admit is exactly what the truss generators can build.

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

// Reads a list of lengths separated by blanks ("8 10 8", "8,5  10"): each
// value's magnitude, zeros dropped. False when a value is not followed by a
// blank (a semicolon, a letter). An empty text gives an empty list.
bool ReadLengthList(const CString& text, std::vector<double>& lengths);

// The dimensions of the three truss shapes as the shape page holds them.
struct STrussShape
{
    int shape = 0;                            // 0 parallel chords, 1 trapezoidal, 2 saddle shaped
    double h = 1.0, L = 10.0;                 // parallel
    double h1 = 1.0, h2 = 2.0, L1 = 10.0;     // trapezoidal: left and right height
    double ridge = 2.0, end = 1.0, L2 = 10.0; // saddle: middle and end height

    // The span and the two heights handed to the generator (parallel: h, h;
    // trapezoidal: h1, h2; saddle: ridge, end).
    void GetDimensions(double& span, double& first, double& second) const;
};

// The shape page's check: 0 when the dimensions pass, else the message id;
// `focus` gets the control id of the value to correct.
UINT CheckTrussShape(const STrussShape& s, UINT* focus);

// The infill page's check of the number of fields against pattern and shape:
// 0 when it passes, else the message id.
UINT CheckTrussInfill(const STrussShape& s, int pattern, UINT n, bool mirror);
