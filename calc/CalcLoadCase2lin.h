#pragma once
// Second-order analysis of one load case linearised about the fixed member
// axial forces of the structure's second-order state (results/SystemR2.h):
// one load vector with second-order fixed-end forces and one solve against
// the state's decomposed stiffness, then the member values stepped with the
// second-order relations for those forces. Timber-joint springs and cables
// are treated as in the state's assembly. The constructor does the whole
// job and throws nothing; it records which build of the state it used.
//
// Status: 0 valid, 1 load higher than the buckling load (the state's
// stiffness is singular or indefinite; results filled), 2 invalid
// structure, 3 no loads, 4 no axial forces selected for the linearisation,
// 5 invalid load for second order, 6 invalid member properties, 7 other,
// 8 unstable member: a member relation or a result without a finite value
// (loads or a load factor so large that values overflow).

#include "calc/CalcLoadCase2Common.h"
#include "results/LoadCaseR2lin.h"

class IQSystemR2;

class CCalcLoadCase2lin : public CCalcLoadCase2Common<CLoadCaseR2lin>
{
public:
    CCalcLoadCase2lin(IQLoadCase* loadCase, CLoadCaseR2lin* result, double factor);
    CCalcLoadCase2lin(const CCalcLoadCase2lin&) = delete;
    CCalcLoadCase2lin& operator=(const CCalcLoadCase2lin&) = delete;
    virtual ~CCalcLoadCase2lin() = default;

private:
    void Compute();
    TK_MEMBER_R2_VALUES ValuesOf(UINT j) const;

    const IQSystemR2* m_state2 = nullptr;
};
