#pragma once
// How the calculations turn the exceptions of the model classes and of the
// matrix library into the status codes of their result containers.
//
// CTKInvalidExc (model/TKInvalidExc.h) carries a reason code: 0 member of
// zero length, 1 member without axial stiffness, 2 load not supported under
// an axial force, 3 varying cross-section not supported, 4 load terms that
// cannot be formed, 5 iteration limit, 6 end springs on a varying section,
// 7 no memory for a result, 8 unstable member (a member relation without a
// finite value). CTKSplitMemberExc (model/TKSplitMemberExc.h) is
// handled only by the system stiffness; anywhere else it counts like any
// other exception. Each calculation catches CTKInvalidExc by value first,
// then everything else, and never lets either escape.

#include "model/TKInvalidExc.h"
#include "model/TKSplitMemberExc.h"
#include "results/StatusText.h"

// The calculations that map the reason of a CTKInvalidExc to a status.
enum TK_CALC_KIND
{
    TK_CALC_SYSTEM1 = 0,            // first-order system stiffness
    TK_CALC_LOADCASE1,              // first-order load case, valid structure
    TK_CALC_LOADCASE1_KINEMATIC,    // first-order load case, kinematic structure
    TK_CALC_SYSTEM2,                // second-order system stiffness
    TK_CALC_LOADCASE2,              // second-order analysis
    TK_CALC_LOADCASE2LIN,           // linearised second-order analysis
    TK_CALC_STABILITY_SUBSPACE,     // stability by sub-space or inverse iteration
    TK_CALC_STABILITY_LOADFACTOR,   // stability by increasing load factor
    TK_CALC_DYNAMIC,                // eigenfrequencies
    TK_CALC_EARTHQUAKE,             // earthquake response spectrum
    TK_CALC_GROUP1,                 // envelope of a group, first order
    TK_CALC_GROUP2,                 // envelope of a group, second order
    TK_CALC_KIND_COUNT
};

// The status that `calc` sets for a CTKInvalidExc with `reason`; `current`
// (the status as it stood before the catch) for a reason the calculation
// does not map, a negative one included.
int TkInvalidExcStatus(TK_CALC_KIND calc, int reason, int current);

// Status of the first-order calculations for any exception other than
// CTKInvalidExc (a CMatExc, for instance).
inline constexpr int kSystem1StatusOtherError = 5;
inline constexpr int kLoadCase1StatusOtherError = 6;
