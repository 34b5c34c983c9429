#pragma once
// The calculation options as the analyses read them.

#include "platform/core/Types.h"

// Where the linearised second-order calculation takes its axial forces from.
struct LINEARISED_N_SOURCE
{
    // -1 none; 0 a load-case group; 1 a superposition group; 2 one load case
    // inside a load-case group.
    LONG kind = -1;
    LONG lcGroupIndex = 0;   // kinds 0 and 2
    LONG spGroupIndex = 0;   // kind 1
    LONG loadCaseIndex = 0;  // kind 2, within the group
};

class IQCalcOptions
{
public:
    virtual ~IQCalcOptions() = default;

    virtual double GetAccuracyN2() const = 0;
    virtual double GetEpsStiffness2() const = 0;
    virtual double GetEpsLoads2() const = 0;
    virtual int GetMaxIter2() const = 0;
    virtual int GetNumEigenvalues() const = 0;
    virtual double GetSturmRange() const = 0;
    // 0 subspace iteration, 1 increasing load factor, 2 inverse iteration.
    virtual int GetStabilityMethod() const = 0;
    virtual int GetSubspaceMaxIter() const = 0;
    virtual double GetSubspaceAccuracy() const = 0;
    virtual double GetLoadIncEps() const = 0;
    virtual bool GetDampingN() const = 0;
    virtual bool GetIterationNII() const = 0;
    virtual double GetLoadIncAccuracyN() const = 0;
    virtual int GetLoadIncMaxIter() const = 0;
    virtual double GetStartLoadFactor() const = 0;
    virtual double GetMaxLoadFactorStep() const = 0;
    // 1 positive, -1 negative eigenvalues.
    virtual int GetEigenvalueSign() const = 0;
    virtual LINEARISED_N_SOURCE GetLinearisedNSource() const = 0;
    // 0 min N, 1 max N, 2 (min N + max N) / 2.
    virtual int GetLinearisedNChoice() const = 0;
    virtual int GetDynNumEigenvalues() const = 0;
    virtual double GetDynSturmRange() const = 0;
    virtual int GetDynMaxIter() const = 0;
    virtual double GetDynAccuracy() const = 0;
    virtual bool GetDynSelfWeight() const = 0;
    virtual bool GetAutoSubdivision() const = 0;
};
