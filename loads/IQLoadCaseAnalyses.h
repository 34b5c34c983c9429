#pragma once
// The analyses that fill the results of a load case live above the loads
// (calc/). They register themselves with the structure through this
// interface; the load case's getters call it when a result is out of date.

class IQLoadCase;
class CLoadCaseR1;

class IQLoadCaseAnalyses
{
public:
    virtual ~IQLoadCaseAnalyses() = default;

    // Runs the first-order analysis of `loadCase` at `factor` into `result`,
    // leaving the load factor and a status code (0 valid … 6 other error)
    // there. Raises nothing.
    virtual void RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor) = 0;
};
