#pragma once
// First-order (linear) analysis of one load case: load vector, DOF
// displacements, support reactions, node displacements and the member
// states at the samples along every member, written with a status into a
// CLoadCaseR1. The constructor does the whole job; the object keeps nothing.
//
// Status: 0 valid, 1 kinematic structure (the results show the mechanism),
// 2 invalid structure, 3 no loads, 4 invalid member properties, 5 invalid
// load, 6 other error, 7 unstable member: a member relation or a result
// without a finite value (loads or a load factor so large that values
// overflow). The results are checked as they are formed (RequireFinite),
// so inf or NaN never stands in results that pass for valid ones.
//
// On a kinematic structure no node load or settlement enters: the DOFs
// found singular get unit displacements (1 in X and Z, -1 in PhiY) and the
// rest of the structure follows; the member loads of the load case still
// enter the member diagrams.

#include "numerics/Matrix.h"
#include "numerics/SmallMatrix.h"
#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

class IQSystem;
class IQSystemR1;
class IQLoadCase;
class IQMember;
class CLoadCaseR1;
class CMemberR1;
class CMemberLoads;

class CCalcLoadCase1
{
public:
    // The analysis of a load case for a load factor, on the structure's
    // system state (IQSystem::GetSystemR1).
    CCalcLoadCase1(IQLoadCase* loadCase, CLoadCaseR1* result, double factor);
    // The mechanism picture of a kinematic structure without loads.
    CCalcLoadCase1(IQSystem* system, CLoadCaseR1* result);
    CCalcLoadCase1(const CCalcLoadCase1&) = delete;
    CCalcLoadCase1& operator=(const CCalcLoadCase1&) = delete;
    virtual ~CCalcLoadCase1() = default;

private:
    void Compute();
    void AddNodeLoads();
    void AddLinkageLoads();
    void AddSettlements();
    // Evaluates the local fixed-end forces of the member loads on active
    // members once per run, for the member stepping; with `assemble` also
    // adds them, turned into the node directions, to the load vector.
    void TakeMemberLoads(bool assemble);
    void Solve();
    void FillResults();
    CMemberR1* CalcMember(UINT index, const CMemberLoads* loads);

    IQSystem* m_system = nullptr;
    IQLoadCase* m_loadCase = nullptr;
    CLoadCaseR1* m_result = nullptr;
    IQSystemR1* m_state = nullptr;
    // Spring forces that the settlements impose at elastic support DOFs.
    CMatrix<double> m_settlementForces;
    // Scratch of the member stepping, held in place and kept from member to
    // member.
    CMatrix6 m_trafo;
    CMatrix6 m_stiffness;
    CMatrix6 m_transfer;
    // The local fixed-end forces (6 per load) of each active member's loads
    // in the order of its load list, member after member; m_fixedEndEnd[m]
    // is the number of loads of members 0 .. m (the end of member m's part),
    // empty when the run has no member loads.
    std::vector<double> m_fixedEnd;
    std::vector<UINT> m_fixedEndEnd;
};
