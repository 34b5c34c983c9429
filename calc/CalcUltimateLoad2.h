#pragma once
// The second-order ultimate-load calculation by plastic hinges: the run of
// CCalcUltimateLoad1 with every analysis of a trial factor a second-order
// analysis of the working structure's load case. A load above the buckling
// load is a failed trial while the factor is searched, and the stability
// failure of the structure when the search settles on it (state 20 at a
// P-P event, 21 for E-E, 22 for E-P). Cancel, pause, the start checks and
// the iteration limits end with the first-order codes + 3 (23 to 34), and
// the maximum iterations are those of the second order.

#include "calc/CalcUltimateLoad1.h"

class CCalcUltimateLoad2 : public CCalcUltimateLoad1
{
public:
    // Runs the calculation of `loadCase` of `system` into `result`;
    // `options` is the caller's copy, which receives the second-order
    // run-finished marker and is stored in the result at the end.
    CCalcUltimateLoad2(CLoadCase* loadCase, CSystem* system, CUltimateLoadR2* result, CUL_Prop* options);
    // Set up without running, for judging single structures and results.
    explicit CCalcUltimateLoad2(const CUL_Prop& options) : CCalcUltimateLoad1(options, true) {}
};
