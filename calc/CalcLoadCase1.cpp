/*
 * Runs the first-order analysis of one load case into a CLoadCaseR1. The load-case constructor
 * checks for loads and a usable system state, then Compute builds the load vector from node,
 * linkage, settlement and member loads, or on a kinematic state places unit displacements at the
 * singular modes, and Solve splits it into free displacements and reactions. FillResults then
 * stores node and support results and steps each member along its samples with field transfer
 * matrices. TakeMemberLoads caches each load's local fixed-end forces, so CalcMember subtracts
 * exactly the values that entered the load vector. Any exception during the run ends in a status
 * other than 0 or 1.
 */
#include "calc/CalcLoadCase1.h"

#include "calc/CalcExc.h"
#include "calc/CalcSystem1.h"
#include "calc/LoadCaseAssembly.h"
#include "results/SystemR1.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/CrossSection.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/MemberSprings.h"
#include "model/RequireFinite.h"
#include "numerics/Compare.h"
#include "results/LoadCaseR1.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using load_case_assembly::kTiny;
using load_case_assembly::NodeIndex;

namespace
{
// Below this |Iy| the member has no flexural stiffness.
constexpr double kNoBending = 2.220446049250313e-16;

// A failed run must not look valid: where the reason leaves a valid status
// standing, the results written so far would pass for current ones.
int FailureStatus(int mapped)
{
    // Statuses 0 and 1 would read as a valid or kinematic result, so both become
    // kLoadCase1StatusOtherError; a reason mapped to 4 stays 4.
    return mapped == 0 || mapped == 1 ? kLoadCase1StatusOtherError : mapped;
}
}  // namespace

CCalcLoadCase1::CCalcLoadCase1(IQLoadCase* loadCase, CLoadCaseR1* result, double factor)
    : m_system(loadCase->GetSystem()), m_loadCase(loadCase), m_result(result)
{
    // A load case without loads gets status 3 and its time stamp without any calculation.
    if (m_loadCase->HasNoLoads())
    {
        m_result->SetStatus(3);
        m_result->SetTimeStamp(m_loadCase->GetTimeStamp());
        return;
    }

    m_state = m_system->GetSystemR1();
    // A missing system state counts as status 2; only a valid (0) or kinematic (1) state goes on.
    const int systemStatus = m_state != nullptr ? m_state->GetStatus() : 2;
    if (systemStatus != 0 && systemStatus != 1)
    {
        // Unlike the no-loads path, this one returns without setting the time stamp.
        m_result->SetStatus(2);
        return;
    }

    // Stored before Compute because Compute and CalcMember read the factor back from the result.
    m_result->SetLoadFactor(factor);
    // The kind selects how TkInvalidExcStatus maps an exception's reason to a status.
    const TK_CALC_KIND kind = systemStatus == 0 ? TK_CALC_LOADCASE1 : TK_CALC_LOADCASE1_KINEMATIC;
    try
    {
        Compute();
        FillResults();
        // The result takes the system's status: 0 valid, 1 when the results show the mechanism.
        m_result->SetStatus(systemStatus);
    }
    catch (const CTKInvalidExc& e)
    {
        // The current status is the fallback of the mapping, and FailureStatus keeps the outcome
        // off 0 and 1.
        m_result->SetStatus(FailureStatus(TkInvalidExcStatus(kind, e.GetReason(), m_result->GetStatus())));
    }
    catch (...)
    {
        m_result->SetStatus(kLoadCase1StatusOtherError);
    }
    m_result->SetTimeStamp(m_loadCase->GetTimeStamp());
}

CCalcLoadCase1::CCalcLoadCase1(IQSystem* system, CLoadCaseR1* result) : m_system(system), m_result(result)
{
    // The error status stands until the run completes, so a missing state or any exception leaves
    // it in place.
    m_result->SetStatus(kLoadCase1StatusOtherError);
    try
    {
        m_state = m_system->GetSystemR1();
        if (m_state == nullptr)
            return;
        Compute();
        FillResults();
        m_result->SetStatus(0);
    }
    catch (...)
    {
        m_result->SetStatus(kLoadCase1StatusOtherError);
    }
}

void CCalcLoadCase1::Compute()
{
    const UINT N = m_state->GetDofCount();
    m_result->ResetLoadVector(N);
    m_result->ResetDisplacementVector(N);
    // Only settlements at elastic supports write spring forces: without
    // settlements the vector stays empty (read as zeros) and a further load
    // case of a large structure takes no memory for it.
    const bool settlements = m_loadCase != nullptr && m_loadCase->GetSuppSettlementSLCount() > 0;
    m_settlementForces.Resize(settlements ? N : 0, 1);
    m_settlementForces.Fill(0.0);

    // Status 0 means a stable structure whose loads are assembled; otherwise the member loads are
    // only cached and the singular modes drive the displacements.
    if (m_state->GetStatus() == 0)
    {
        AddNodeLoads();
        AddLinkageLoads();
        AddSettlements();
        TakeMemberLoads(true);
        // Loads are assembled at unit factor and scaled once here, together with the displacement
        // vector and the settlement spring forces.
        const double factor = m_result->GetLoadFactor();
        if (DblNotEqual(factor, 1.0))
        {
            m_result->ScaleDisplacementVector();
            m_result->ScaleLoadVector();
            m_settlementForces *= factor;
        }
        // Added after the scaling, so plastic hinge forces are not multiplied by the load factor.
        if (m_system->GetMomentPlasticHingeCount() + m_system->GetNormalForcePlasticHingeCount() != 0)
            load_case_assembly::AddPlasticHingeForces(*m_system, *m_state, *m_result);
    }
    else
    {
        TakeMemberLoads(false);
        // Mask bits 1, 2 and 4 select the node's DOFs 0, 1 and 2; a mask of 5 moves X by 1 and
        // PhiY by -1.
        for (POSITION pos = m_state->GetModeHeadPosition(); pos;)
        {
            TK_SYSTEMR1_MODES mode;
            m_state->GetNextMode(&mode, pos);
            const UINT node = static_cast<UINT>(mode.node);
            if (mode.mask & 1)
                m_result->AddDisplacement(m_state->GetNodeDof(node, 0), 1.0);
            if (mode.mask & 2)
                m_result->AddDisplacement(m_state->GetNodeDof(node, 1), 1.0);
            if (mode.mask & 4)
                m_result->AddDisplacement(m_state->GetNodeDof(node, 2), -1.0);
        }
    }
    Solve();
}

void CCalcLoadCase1::AddNodeLoads()
{
    if (m_loadCase != nullptr)
        load_case_assembly::AddNodeLoads(*m_loadCase, *m_state, *m_result);
}

void CCalcLoadCase1::AddLinkageLoads()
{
    if (m_loadCase != nullptr)
        load_case_assembly::AddLinkageLoads(*m_loadCase, *m_state, *m_result);
}

void CCalcLoadCase1::AddSettlements()
{
    if (m_loadCase != nullptr)
        load_case_assembly::AddSettlements(*m_loadCase, *m_state, *m_result, m_settlementForces);
}

void CCalcLoadCase1::TakeMemberLoads(bool assemble)
{
    // Cleared first, so a run without member loads leaves m_fixedEndEnd empty, which CalcMember
    // reads as no loads.
    m_fixedEndEnd.clear();
    m_fixedEnd.clear();
    const int count = m_loadCase != nullptr ? m_loadCase->GetMemberLoadCount() : 0;
    if (count == 0)
        return;
    const UINT members = m_system->GetMemberCount();
    // Slot m + 1 counts member m's loads, so the prefix sum below turns the counts into start
    // offsets.
    m_fixedEndEnd.assign(members + 1, 0);
    // Loads on inactive members are skipped in both passes, so the counting and the filling agree.
    auto activeMember = [this](int i) -> IQMember* {
        IQMember* member = m_loadCase->GetMemberLoad(static_cast<unsigned>(i))->GetMember();
        return member->GetActive() ? member : nullptr;
    };
    // Room per member, then each load's forces in its member's part in the
    // order of the load case, which is the order of the member's load list;
    // m_fixedEndEnd[m] runs from the start of member m's part to its end.
    for (int i = 0; i < count; ++i)
        if (const IQMember* member = activeMember(i))
            ++m_fixedEndEnd[static_cast<UINT>(member->GetIndex()) + 1];
    for (UINT m = 0; m < members; ++m)
        m_fixedEndEnd[m + 1] += m_fixedEndEnd[m];
    // Six doubles per counted load; after the prefix sum the last entry is the number of loads on
    // active members.
    m_fixedEnd.resize(6 * static_cast<std::size_t>(m_fixedEndEnd[members]));
    for (int i = 0; i < count; ++i)
    {
        IQMember* member = activeMember(i);
        if (member == nullptr)
            continue;
        const IQMemberLoad* load = m_loadCase->GetMemberLoad(static_cast<unsigned>(i));
        const UINT m = static_cast<UINT>(member->GetIndex());
        // Every load is evaluated with the same arguments, and the stored forces serve both the
        // load vector and the member stepping.
        const CMatrix<double> local = load->GetLocalFixedEndForces(0.0, 0.0, 4.0, 2.0);
        double fixed[6];
        for (UINT k = 0; k < 6; ++k)
            fixed[k] = local(k, 0);
        // With 3 members and loads on members 0, 2, 2 the prefix sums are [0,1,1,3]; each write
        // bumps its member's entry, leaving [1,1,3,3], the end of each member's part.
        std::copy_n(fixed, 6, &m_fixedEnd[6 * static_cast<std::size_t>(m_fixedEndEnd[m]++)]);
        if (!assemble)
            continue;
        // The member's transformation times the local forces.
        member->GetTrafoMatrix(m_trafo, m_state->GetNodeValue(NodeIndex(member->GetStartNode())),
                               m_state->GetNodeValue(NodeIndex(member->GetEndNode())));
        double f[6];
        // f holds the load's forces in the node directions, each added at the member's DOF k.
        m_trafo.Multiply(fixed, f);
        for (UINT k = 0; k < 6; ++k)
            m_result->AddLoad(m_state->GetMemberDof(m, k), f[k]);
    }
}

// The reaction r, the force of the structure on its fixed supports,
// replaces the loads at the restrained DOFs.
void CCalcLoadCase1::Solve()
{
    const UINT F = m_state->GetFreeDofCount();
    const UINT R = m_state->GetRestrainedDofCount();
    CMatrix<double> uF, reaction;
    // Solves for the free displacements uF and the reactions at the restrained DOFs from the three
    // stiffness partitions.
    load_case_assembly::SolvePartitioned(*m_state->GetStiffnessMatrix(), m_state->GetCouplingStiffness(),
                                         *m_state->GetRestrainedStiffnessMatrix(), F, R, m_result->GetLoadVector(),
                                         m_result->GetDisplacementVector(), uF, reaction);
    // Free DOFs come first: uF fills rows 0 .. F-1 of the displacements and the reactions rows F
    // .. F+R-1 of the loads.
    if (F > 0)
        m_result->SetDisplacementPart(0, uF);
    if (R > 0)
        m_result->SetLoadPart(F, reaction);
    // The node and support results are read from these.
    RequireFinite(m_result->GetDisplacementVector());
    // Per the header, a non-finite value fails the run, so overflow never stands in a valid
    // result.
    RequireFinite(m_result->GetLoadVector());
    RequireFinite(m_settlementForces);
}

void CCalcLoadCase1::FillResults()
{
    // Earlier results are cleared before the new ones are announced.
    m_result->ClearResults();
    m_result->ExpectResults(m_system->GetNodeCount(), m_system->GetMemberCount());
    const CMatrix<double>& u = m_result->GetDisplacementVector();
    const CMatrix<double>& p = m_result->GetLoadVector();

    load_case_assembly::StoreNodeAndSupportResults<CNodeR1, CSupportR1>(*m_system, *m_state, u, p,
                                                                       m_settlementForces, *m_result);

    const UINT members = m_system->GetMemberCount();
    if (m_loadCase != nullptr)
        m_result->CollectMemberLoads(m_loadCase, members);
    else
        m_result->CollectMemberLoads(nullptr, members);
    m_result->SetMemberCount(static_cast<int>(members));
    // The load case's extremes are taken from each member's as it is made.
    m_result->BeginExtremes();
    for (UINT m = 0; m < members; ++m)
        CalcMember(m, m_result->GetMemberLoadList(static_cast<int>(m)));
    m_result->TrimMemberResults();
    m_result->EndExtremes();
}

CMemberR1* CCalcLoadCase1::CalcMember(UINT index, const CMemberLoads* loads)
{
    // Stored at once, so that a failure further on leaks nothing.
    CMemberR1* result = m_result->NewMemberResult(static_cast<int>(index));
    IQMember* member = m_system->GetMember(static_cast<int>(index));
    // An inactive member keeps an empty result with its extremes and adds none to the load case's
    // extremes.
    if (!member->GetActive())
    {
        result->FindExtremes();
        return result;
    }

    const double factor = m_result->GetLoadFactor();
    const double L = member->GetLength();
    // A member without parts is sampled at both ends.
    const int parts = member->GetPartsNumber() < 1 ? 1 : member->GetPartsNumber();

    // First order: the load terms without axial force and epsilon.
    load_case_assembly::PlaceSamples<CSampleR1>(*result, *loads, L, parts, factor, 0.0, 0.0);

    // End displacements and forces in member axes.
    const UINT startNode = NodeIndex(member->GetStartNode());
    const UINT endNode = NodeIndex(member->GetEndNode());
    CMatrix6& t = m_trafo;
    // The same transformation as in TakeMemberLoads, built from the node values at both ends.
    member->GetTrafoMatrix(t, m_state->GetNodeValue(startNode), m_state->GetNodeValue(endNode));
    double d[6];
    const CNodeR1* ns = m_result->GetNodeObject(static_cast<int>(startNode));
    const CNodeR1* ne = m_result->GetNodeObject(static_cast<int>(endNode));
    // Node displacements in global directions, U, W and Phi, start node first.
    d[0] = ns->GetU();
    d[1] = ns->GetW();
    d[2] = ns->GetPhi();
    d[3] = ne->GetU();
    d[4] = ne->GetW();
    d[5] = ne->GetPhi();
    double v[6];
    load_case_assembly::ToMemberAxes(t, d, v);

    MemberSprings springs;
    CMatrix6& stiffness = m_stiffness;
    // Timber joint springs replace the plain local stiffness with one that includes the end
    // springs.
    if (GetTimberJointSprings(*m_system, *member, springs))
    {
        CMatrix<double> withSprings;
        member->GetLocalStiffnessWithSprings(withSprings, springs, 4.0, 2.0, 6.0, 12.0);
        stiffness.CopyFrom(withSprings);
    }
    else
        member->GetLocalStiffness(stiffness, 4.0, 2.0, 6.0, 12.0, 0.0);
    double f[6];
    // f = k v: the member's end forces from its end displacements, before the loads' share.
    stiffness.Multiply(v, f);

    load_case_assembly::TakeSpringShare(springs, f, v);

    const CCrossSection* section = member->GetStartCrossSection();
    // Without flexural stiffness both end rotations take the chord rotation; w 0.01 and 0 over L 2
    // gives 0.005. A zero-length member keeps its rotations.
    if (std::fabs(section->GetIy() * member->GetIyReduction()) < kNoBending && std::fabs(L) >= kTiny)
        v[2] = v[5] = (v[1] - v[4]) / L;

    // The loads' fixed-end forces, taken with the load vector, in the order
    // of the member's load list.
    const std::size_t first = index == 0 || m_fixedEndEnd.empty() ? 0 : m_fixedEndEnd[index - 1];
    const std::size_t end = m_fixedEndEnd.empty() ? 0 : m_fixedEndEnd[index];
    // The fixed-end forces are matched to the load list by order, so a count mismatch throws and
    // the run ends in an error status.
    if (end - first != static_cast<std::size_t>(loads->GetCount()))
        AfxThrowInvalidArgException();
    for (std::size_t j = first; j < end; ++j)
        for (UINT i = 0; i < 6; ++i)
            f[i] -= factor * m_fixedEnd[6 * j + i];

    // Step along the samples with the field transfer of each segment.
    double s[6] = {v[0], v[1], v[2], -f[0], -f[1], -f[2]};
    const bool bedded = member->IsOnElasticFoundation();
    const CMatrix<double> bedding = load_case_assembly::RotationalBeddingCoefficients(*member);

    CMatrix6& transfer = m_transfer;
    POSITION sp = result->GetHeadPosition();
    CSampleR1* sample = result->GetNext(sp);
    double xPrev = sample->GetX();
    // On an elastic foundation the shear also takes the bedding polynomial at x times phi; every
    // stored value must be finite.
    auto store = [&](CSampleR1* target, const double* state) {
        target->SetU(state[0]);
        target->SetW(state[1]);
        target->SetPhi(state[2]);
        target->SetN(state[3]);
        target->SetQ(state[4]);
        target->SetM(state[5]);
        if (bedded)
            target->AddQ(load_case_assembly::Polynomial(bedding, target->GetX()) * state[2]);
        for (double v : {target->GetU(), target->GetW(), target->GetPhi(), target->GetN(), target->GetQ(),
                         target->GetM()})
            RequireFinite(v);
    };
    store(sample, s);
    while (sp)
    {
        sample = result->GetNext(sp);
        const double x = sample->GetX();
        // Samples at the same x skip the transfer, so a jump at a point is added without stepping.
        if (DblGreater(x - xPrev, 0.0))
        {
            member->GetTransferMatrix(transfer, xPrev, x, 0.0);
            double next[6];
            transfer.Multiply(s, next);
            for (int i = 0; i < 6; ++i)
                s[i] = next[i];
        }
        // Before this store each sample holds the load terms from PlaceSamples, which add to the
        // transferred state.
        const double stored[6] = {sample->GetU(), sample->GetW(), sample->GetPhi(),
                                  sample->GetN(), sample->GetQ(), sample->GetM()};
        for (int i = 0; i < 6; ++i)
            s[i] += stored[i];
        store(sample, s);
        xPrev = x;
    }
    double extremes[TK_EXTREME_COUNT];
    result->FindExtremes(extremes);
    m_result->TakeExtremes(static_cast<int>(index), extremes);
    return result;
}
