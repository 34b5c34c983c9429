/*
 * Analyses one load case to second order about the fixed member axial forces of the structure's
 * second-order state. The constructor checks the loads and the state, then Compute builds one load
 * vector with second-order fixed-end forces, scales it and solves against the state's decomposed
 * stiffness. CreateResults then steps each member with the same values that ValuesOf gave the load
 * terms.
 */
#include "calc/CalcLoadCase2lin.h"

#include "calc/CalcExc.h"
#include "results/SystemR2.h"

namespace
{
// A thrown failure must never report as valid or buckling, so a mapped 0 or 1 becomes 7.
int FailureStatus(int mapped)
{
    return mapped == 0 || mapped == 1 ? 7 : mapped;
}
}  // namespace

CCalcLoadCase2lin::CCalcLoadCase2lin(IQLoadCase* loadCase, CLoadCaseR2lin* result, double factor)
    : CCalcLoadCase2Common<CLoadCaseR2lin>(loadCase, result)
{
    m_result->SetStatus(7);
    if (m_loadCase->HasNoLoads())
    {
        m_result->SetStatus(3);
        m_result->SetTimeStamp(m_loadCase->GetTimeStamp());
        return;
    }
    m_state2 = m_system->GetSystemR2();
    // A missing state counts as an invalid structure.
    const int s = m_state2 != nullptr ? m_state2->GetStatus() : 2;
    if (s != 0 && s != 1)
    {
        // The state's status 3 becomes 4 here; any other failed state becomes 2.
        m_result->SetStatus(s == 3 ? 4 : 2);
        return;
    }
    m_result->SetSystemBuild(*m_state2->GetBuildStamp());
    m_state1 = m_system->GetSystemR1();
    try
    {
        m_result->SetLoadFactor(factor);
        Compute();
        CreateResults([this](UINT j) { return ValuesOf(j); });
        // A state with status 1 keeps its filled results but passes the buckling flag on.
        m_result->SetStatus(s == 1 ? 1 : 0);
    }
    catch (const CTKInvalidExc& e)
    {
        m_result->SetStatus(FailureStatus(TkInvalidExcStatus(TK_CALC_LOADCASE2LIN, e.GetReason(), 7)));
    }
    catch (...)
    {
        m_result->SetStatus(7);
    }
    m_result->SetTimeStamp(m_loadCase->GetTimeStamp());
}

TK_MEMBER_R2_VALUES CCalcLoadCase2lin::ValuesOf(UINT j) const
{
    TK_MEMBER_R2_VALUES v;
    v.n = m_state2->GetAxialForce(j);
    v.epsilon = m_state2->GetEpsilon(j);
    v.f4 = m_state2->GetStiffnessFactor4(j);
    v.f2 = m_state2->GetStiffnessFactor2(j);
    v.f6 = m_state2->GetStiffnessFactor6(j);
    v.f12 = m_state2->GetStiffnessFactor12(j);
    v.cable = m_system->GetMember(static_cast<int>(j))->IsCable();
    if (v.cable && v.n < 0.0)
        v.n = 0.0;  // a cable in compression is slack, as in the assembly
    return v;
}

void CCalcLoadCase2lin::Compute()
{
    const UINT n = m_state1->GetDofCount();
    m_result->ResetLoadVector(n);
    m_result->ResetDisplacementVector(n);
    ResetSettlementForces(n);

    AddNodeLoads();
    AddLinkageLoads();
    AddSettlements();
    const UINT M = m_system->GetMemberCount();
    // Only n, epsilon, f4 and f2 enter the fixed-end forces.
    CMatrix<double> parameters(M, 4);
    for (UINT j = 0; j < M; ++j)
    {
        const TK_MEMBER_R2_VALUES v = ValuesOf(j);
        parameters(j, 0) = v.n;
        parameters(j, 1) = v.epsilon;
        parameters(j, 2) = v.f4;
        parameters(j, 3) = v.f2;
    }
    AddMemberLoads(parameters);
    const double factor = m_result->GetLoadFactor();
    if (DblNotEqual(factor, 1.0))
    {
        m_result->ScaleLoadVector();
        m_result->ScaleDisplacementVector();
        // The settlement spring forces are scaled with the loads, so the support results match the
        // scaled displacements.
        m_settlementForces *= factor;
    }
    AddPlasticHingeForces();
    Solve(*m_state2->GetStiffnessMatrix(), m_state2->GetCouplingStiffness(),
          *m_state2->GetRestrainedStiffnessMatrix());
}
