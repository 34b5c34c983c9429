/*
 * Forms one member's 6 × 6 stiffness from its timber-joint springs, its cable relation or its beam
 * relation, in that order of precedence. It scatters member matrices and spring stiffnesses into
 * the three blocks of the partitioned stiffness by DOF number. DOFs below the free count index the
 * free-free skyline block. DOFs at or above it are restrained and are shifted down by that count
 * for the coupling and restrained-restrained blocks. Each symmetric pair is passed once, from the
 * lower triangle, and Add decides where its mirror is stored.
 */
#include "calc/StiffnessAssembler.h"

#include "calc/CalcSystem1.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/MemberSprings.h"
#include "results/SystemR1.h"

namespace
{
// d picks the direction: 0 is X, 1 is Z, and any other value is φY. The three helpers below use
// the same mapping.
const SupportRestraintKind& SupportKind(const IQSupport& s, int d)
{
    return d == 0 ? s.GetRestraintX() : d == 1 ? s.GetRestraintZ() : s.GetRestraintPhiY();
}

double SupportSpring(const IQSupport& s, int d)
{
    return d == 0 ? s.GetSpringX() : d == 1 ? s.GetSpringZ() : s.GetSpringPhiY();
}

const SupportRestraintKind& LinkageKind(const IQLinkage& l, int d)
{
    return d == 0 ? l.GetRestraintX() : d == 1 ? l.GetRestraintZ() : l.GetRestraintPhiY();
}

double LinkageSpring(const IQLinkage& l, int d)
{
    return d == 0 ? l.GetSpringX() : d == 1 ? l.GetSpringZ() : l.GetSpringPhiY();
}
}  // namespace

void GetMemberStiffness(IQSystem& system, const IQSystemR1& state, const IQMember& member,
                        const TK_MEMBER_STIFFNESS_VALUES& values, CMatrix<double>& k)
{
    const double as = state.GetNodeValue(static_cast<UINT>(member.GetStartNode()->GetIndex()));
    const double ae = state.GetNodeValue(static_cast<UINT>(member.GetEndNode()->GetIndex()));
    MemberSprings springs;
    // Timber-joint springs take precedence, so a cable with such springs is formed with them and
    // not from the cable relation.
    if (GetTimberJointSprings(system, member, springs))
        member.GetGlobalStiffnessWithSprings(k, springs, as, ae, values.f4, values.f2, values.f6, values.f12);
    else if (values.useCableRelation && member.IsCable())
        member.GetGlobalCableStiffness(k, as, ae, values.cableN0, values.n, values.cableElongation);
    else
        member.GetGlobalStiffness(k, as, ae, values.f4, values.f2, values.f6, values.f12, values.n);
}

CStiffnessAssembler::CStiffnessAssembler(CSkylineMatrix& kff, CCouplingMatrix& krf, CMatrix<double>& krr,
                                         UINT freeDofCount)
    : m_kff(kff), m_krf(krf), m_krr(krr), m_free(freeDofCount)
{
}

void CStiffnessAssembler::Add(UINT a, UINT b, double v, bool offDiagonalPair)
{
    // For free-free pairs a single entry is written, and a coupled pair that lands on one diagonal
    // (a == b) adds both halves, 2v. A restrained-free pair goes to m_krf(restrained - F, free)
    // whichever order it arrives in. For example, with F = 10, (12, 3) and (3, 12) both add to
    // m_krf(2, 3). The dense restrained block gets the mirror explicitly.
    const UINT F = m_free;
    if (a < F && b < F)
        m_kff(a, b) += a == b && offDiagonalPair ? 2.0 * v : v;
    else if (a < F)
        m_krf(b - F, a) += v;
    else if (b < F)
        m_krf(a - F, b) += v;
    else
    {
        m_krr(a - F, b - F) += v;
        if (offDiagonalPair)
            m_krr(b - F, a - F) += v;
    }
}

void CStiffnessAssembler::AddMember(const IQSystemR1& state, UINT member, const CMatrix<double>& k)
{
    // Only the lower triangle j ≤ i is read, 21 calls in all, so k(j, i) is never read and k is
    // taken as symmetric.
    for (UINT i = 0; i < 6; ++i)
        for (UINT j = 0; j <= i; ++j)
            Add(state.GetMemberDof(member, i), state.GetMemberDof(member, j), k(i, j), i != j);
}

void CStiffnessAssembler::AddSprings(IQSystem& system, const IQSystemR1& state)
{
    const UINT supports = system.GetSupportCount();
    for (UINT s = 0; s < supports; ++s)
    {
        const IQSupport* support = system.GetSupport(static_cast<int>(s));
        // A support with no node adds nothing.
        if (support->GetNode() == nullptr)
            continue;
        const UINT node = static_cast<UINT>(support->GetNode()->GetIndex());
        for (int d = 0; d < 3; ++d)
            if (SupportKind(*support, d) == kRestraintElastic)
            {
                const UINT dof = state.GetNodeDof(node, static_cast<UINT>(d));
                // Only elastic restraints add their spring, on the diagonal of their DOF; other
                // kinds add nothing here.
                Add(dof, dof, SupportSpring(*support, d), false);
            }
    }
    const UINT linkages = system.GetLinkageCount();
    for (UINT l = 0; l < linkages; ++l)
    {
        const IQLinkage* link = system.GetLinkage(static_cast<int>(l));
        const UINT n0 = static_cast<UINT>(link->GetNode0()->GetIndex());
        const UINT n1 = static_cast<UINT>(link->GetNode1()->GetIndex());
        for (int d = 0; d < 3; ++d)
        {
            if (LinkageKind(*link, d) != kRestraintElastic)
                continue;
            const UINT a = state.GetNodeDof(n0, static_cast<UINT>(d));
            const UINT b = state.GetNodeDof(n1, static_cast<UINT>(d));
            const double s = LinkageSpring(*link, d);
            // Adds the element [[s, -s], [-s, s]]: -s once as a pair, then s on each diagonal. If
            // both nodes share one DOF (a == b), the pair gives -2s and the two diagonals +2s, so
            // the spring cancels.
            Add(a, b, -s, true);
            Add(b, b, s, false);
            Add(a, a, s, false);
        }
    }
}
