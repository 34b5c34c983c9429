/*
 * Builds the first-order stiffness state of a structure into the CSystemR1 it is handed, with
 * status codes passed through that state. The constructor rejects a structure that has neither a
 * support nor a member on elastic foundation with status 2. Otherwise it clears the mode and
 * split-member lists and calls Run. Run numbers the degrees of freedom with NumberDofs, fills the
 * member DOF table, builds the sparsity profile of the free-free stiffness, assembles the members,
 * adds the springs and decomposes. Status 1 after the first Run triggers one more Run in which
 * NumberDofs restrains the listed modes. GetTimberJointSprings gathers the timber-joint end
 * springs of one member for the member stiffness code.
 */
#include "calc/CalcSystem1.h"

#include "calc/CalcExc.h"
#include "calc/StiffnessAssembler.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQMomentPlasticHinge.h"
#include "model/IQNormalForcePlasticHinge.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/IQTimberJoint.h"
#include "model/MemberSprings.h"

#include <algorithm>
#include <vector>

namespace
{
// All bits set: this value marks a provisional slot not yet numbered, and the counter c never
// reaches it.
constexpr UINT kUnset = 0xFFFFFFFFu;

// Direction index 0 gives the X restraint, 1 the Z restraint, and any other value the rotation
// about Y.
const SupportRestraintKind& LinkageKind(const IQLinkage& l, int d)
{
    return d == 0 ? l.GetRestraintX() : d == 1 ? l.GetRestraintZ() : l.GetRestraintPhiY();
}

// Same mapping as LinkageKind, for a support: 0 is X, 1 is Z, anything else is the rotation.
const SupportRestraintKind& SupportKind(const IQSupport& s, int d)
{
    return d == 0 ? s.GetRestraintX() : d == 1 ? s.GetRestraintZ() : s.GetRestraintPhiY();
}
}  // namespace

bool GetTimberJointSprings(IQSystem& system, const IQMember& member, MemberSprings& springs)
{
    // The reset makes the return value reflect only the joints found in this call, not springs
    // left in the caller's object.
    springs = MemberSprings();
    const UINT joints = system.GetTimberJointCount();
    // Every joint whose first member has the same index as `member` applies its springs to the
    // same record, in joint order; null joints and joints without a first member are skipped.
    for (UINT j = 0; j < joints; ++j)
    {
        IQTimberJoint* joint = system.GetTimberJoint(static_cast<int>(j));
        if (joint == nullptr || joint->GetMember1() == nullptr ||
            joint->GetMember1()->GetIndex() != member.GetIndex())
            continue;
        joint->ApplyEndSprings(springs);
    }
    // False when no joint matched, or when every matched joint left all six end values at
    // kNoJoint.
    return springs.axialStart != MemberSprings::kNoJoint || springs.axialEnd != MemberSprings::kNoJoint ||
           springs.transverseStart != MemberSprings::kNoJoint || springs.transverseEnd != MemberSprings::kNoJoint ||
           springs.rotationalStart != MemberSprings::kNoJoint || springs.rotationalEnd != MemberSprings::kNoJoint;
}

CCalcSystem1::CCalcSystem1(IQSystem* system, CSystemR1* state) : m_system(*system), m_state(*state)
{
    // Status 5 marks an unfinished build. A normal return from Run replaces it with 0 unless Run
    // left status 1 or 4.
    m_state.SetStatus(5);

    bool bedded = false;
    const UINT members = m_system.GetMemberCount();
    // The scan stops at the first member on elastic foundation, because such a member alone lets
    // the structure be built without supports.
    for (UINT m = 0; m < members && !bedded; ++m)
    {
        const IQMember* member = m_system.GetMember(static_cast<int>(m));
        bedded = member != nullptr && member->IsOnElasticFoundation();
    }
    // This return comes before the lists are cleared, so modes and split members from an earlier
    // build stay in the state alongside status 2.
    if (m_system.GetSupportCount() == 0 && !bedded)
    {
        m_state.SetStatus(2);
        m_state.SetTimeStamp(m_system.GetTimeStamp());
        return;
    }

    // With the mode list empty, the first Run restrains only the fixed support directions. The
    // modes that this run records are then held by the second Run.
    m_state.ClearModes();
    m_state.ClearSplitMembers();

    bool failed = false;
    try
    {
        Run();
    }
    catch (const CTKInvalidExc& e)
    {
        // The new status is derived from the exception's reason together with the status the build
        // had reached when it threw.
        m_state.SetStatus(TkInvalidExcStatus(TK_CALC_SYSTEM1, e.GetReason(), m_state.GetStatus()));
        failed = true;
    }
    catch (...)
    {
        m_state.SetStatus(kSystem1StatusOtherError);
        failed = true;
    }

    if (!failed)
    {
        // The modes are not cleared before the second Run, so NumberDofs restrains them. Any
        // exception from this Run is swallowed, and status 1 is written back whatever the Run
        // left.
        if (m_state.GetStatus() == 1)
        {
            // Second run with the singular DOFs held; it keeps the status.
            try
            {
                Run();
            }
            catch (...)
            {
            }
            m_state.SetStatus(1);
        }
        else if (m_state.GetStatus() != 4)
        {
            m_state.SetStatus(0);
        }
    }
    // The timestamp is written on every path after the support check, including the failure paths.
    m_state.SetTimeStamp(m_system.GetTimeStamp());
}

void CCalcSystem1::Run()
{
    NumberDofs();

    // Free DOFs are numbered 0 to F-1 and restrained DOFs F to N-1. The three blocks are sized F×F
    // (stiffness), R×R (restrained) and R×F (coupling).
    const UINT F = m_state.GetFreeDofCount();
    const UINT R = m_state.GetRestrainedDofCount();
    m_state.SetStiffnessSize(F);
    m_state.ResizeRestrainedStiffness(R);
    m_state.ResizeCouplingStiffness(R, F);

    // Member DOF matrix.
    const UINT members = m_system.GetMemberCount();
    m_state.ResizeMemberDofMatrix(members);
    // Row m holds the start node's X, Z and rotation DOF numbers in columns 0 to 2 and the end
    // node's in columns 3 to 5. Inactive members are skipped and keep whatever the resize left.
    for (UINT m = 0; m < members; ++m)
    {
        IQMember* member = m_system.GetMember(static_cast<int>(m));
        if (!member->GetActive())
            continue;
        const UINT s = static_cast<UINT>(member->GetStartNode()->GetIndex());
        const UINT e = static_cast<UINT>(member->GetEndNode()->GetIndex());
        for (UINT d = 0; d < 3; ++d)
        {
            m_state.SetMemberDof(m, d, m_state.GetNodeDof(s, d));
            m_state.SetMemberDof(m, d + 3, m_state.GetNodeDof(e, d));
        }
    }

    // Profile of K_ff from the member couplings and the spring linkages.
    std::vector<std::pair<UINT, UINT>> couplings;
    auto couple = [&](UINT a, UINT b) {
        // Only pairs of two distinct free DOFs enter the profile. Restrained numbers are at least
        // F and drop out, and rigidly coupled ends share a number, so a == b drops out too.
        if (a < F && b < F && a != b)
            couplings.emplace_back(a, b);
    };
    for (UINT m = 0; m < members; ++m)
    {
        IQMember* member = m_system.GetMember(static_cast<int>(m));
        if (!member->GetActive())
            continue;
        // Each of the 15 pairs among a member's six DOFs is listed once, with j below i.
        for (UINT i = 0; i < 6; ++i)
            for (UINT j = 0; j < i; ++j)
                couple(m_state.GetMemberDof(m, i), m_state.GetMemberDof(m, j));
    }
    const UINT linkages = m_system.GetLinkageCount();
    for (UINT l = 0; l < linkages; ++l)
    {
        const IQLinkage* link = m_system.GetLinkage(static_cast<int>(l));
        // Only elastic linkage directions add a coupling, between the same direction at the two
        // nodes. Fixed directions already share one DOF number from NumberDofs.
        for (int d = 0; d < 3; ++d)
            if (LinkageKind(*link, d) == kRestraintElastic)
                couple(m_state.GetNodeDof(static_cast<UINT>(link->GetNode0()->GetIndex()), static_cast<UINT>(d)),
                       m_state.GetNodeDof(static_cast<UINT>(link->GetNode1()->GetIndex()), static_cast<UINT>(d)));
    }
    // A structure with no free DOF gets no pattern.
    if (F != 0)
        m_state.SetStiffnessPattern(couplings);

    CStiffnessAssembler assembler(m_state.GetStiffness(), m_state.GetCoupling(), m_state.GetRestrained(), F);
    AssembleMembers(assembler);
    // With a member to divide, springs and decomposition are skipped; the constructor then keeps
    // status 4.
    if (m_state.GetStatus() == 4)
        return;
    assembler.AddSprings(m_system, m_state);
    m_state.Decompose();
}

void CCalcSystem1::NumberDofs()
{
    const UINT n = m_system.GetNodeCount();
    const UINT linkages = m_system.GetLinkageCount();
    const UINT supports = m_system.GetSupportCount();

    // Node angles go per node; every linkage, hinge and support below may set one, and a later
    // setter replaces an earlier one.
    m_state.ResizeNodeAngles(n);

    // Provisional numbers: rigid couplings share one number.
    std::vector<UINT> prov(static_cast<std::size_t>(n) * 3, kUnset);
    // Three provisional slots per node at index node*3 + d, where d is 0 for X, 1 for Z and 2 for
    // rotation.
    auto at = [&](UINT node, int d) -> UINT& { return prov[static_cast<std::size_t>(node) * 3 + d]; };
    auto nodeIndex = [](const IQNode* node) { return static_cast<UINT>(node->GetIndex()); };

    for (UINT l = 0; l < linkages; ++l)
    {
        const IQLinkage* link = m_system.GetLinkage(static_cast<int>(l));
        // A linkage that is free in both X and Z sets no angle. Otherwise both nodes get the same
        // angle.
        if (link->GetRestraintX() == kRestraintFree && link->GetRestraintZ() == kRestraintFree)
            continue;
        const IQNode* n0 = link->GetNode0();
        const IQNode* n1 = link->GetNode1();
        // The support angle of a supported end wins, the second node's last.
        double angle = link->GetAlphaY();
        if (n0->HasSupport() && n0->GetSupport() != nullptr)
            angle = n0->GetSupport()->GetAlphaY();
        if (n1->HasSupport() && n1->GetSupport() != nullptr)
            angle = n1->GetSupport()->GetAlphaY();
        m_state.SetNodeAngle(nodeIndex(n0), angle);
        m_state.SetNodeAngle(nodeIndex(n1), angle);
    }

    // c counts the provisional numbers handed out so far. merged records whether any number was
    // folded into another, leaving a gap.
    UINT c = 0;
    bool merged = false;
    // Two nodes held together in direction d share one number.
    auto couple = [&](UINT a, UINT b, int d) {
        UINT& pa = at(a, d);
        UINT& pb = at(b, d);
        // Example: with both slots unset and c = 7, both become 7 and c becomes 8. With one slot
        // at 3 and the other unset, the unset slot takes 3.
        if (pa == kUnset && pb == kUnset)
            pa = pb = c++;
        else if (pa == kUnset)
            pa = pb;
        else if (pb == kUnset)
            pb = pa;
        else if (pa != pb)
        {
            // Both ends numbered through other couplings: the two
            // numbers name one DOF from now on.
            const UINT keep = std::min(pa, pb), drop = std::max(pa, pb);
            // The whole table is rewritten so that every slot already joined to the dropped number
            // follows. Example: pa = 2 and pb = 5 turn every 5 into 2, leaving 5 unused.
            for (UINT& p : prov)
                if (p == drop)
                    p = keep;
            merged = true;
        }
    };
    for (UINT l = 0; l < linkages; ++l)
    {
        const IQLinkage* link = m_system.GetLinkage(static_cast<int>(l));
        const UINT a = nodeIndex(link->GetNode0());
        const UINT b = nodeIndex(link->GetNode1());
        for (int d = 0; d < 3; ++d)
            if (LinkageKind(*link, d) == kRestraintFixed)
                couple(a, b, d);
    }
    // A moment hinge lets its nodes turn apart but not move apart; a
    // normal-force hinge lets them move apart along the member only, so both
    // nodes take the member's direction as their X axis.
    const UINT momentHinges = m_system.GetMomentPlasticHingeCount();
    for (UINT h = 0; h < momentHinges; ++h)
    {
        const IQMomentPlasticHinge* hinge = m_system.GetMomentPlasticHinge(static_cast<int>(h));
        if (hinge == nullptr || hinge->GetMainNode() == nullptr || hinge->GetNode() == nullptr)
            continue;
        const UINT a = nodeIndex(hinge->GetMainNode());
        const UINT b = nodeIndex(hinge->GetNode());
        // X and Z (d = 0 and 1) are shared, while the two rotations stay separate.
        couple(a, b, 0);
        couple(a, b, 1);
    }
    const UINT normalForceHinges = m_system.GetNormalForcePlasticHingeCount();
    for (UINT h = 0; h < normalForceHinges; ++h)
    {
        const IQNormalForcePlasticHinge* hinge = m_system.GetNormalForcePlasticHinge(static_cast<int>(h));
        if (hinge == nullptr || hinge->GetMainNode() == nullptr || hinge->GetNode() == nullptr)
            continue;
        const UINT a = nodeIndex(hinge->GetMainNode());
        const UINT b = nodeIndex(hinge->GetNode());
        const double angle = hinge->GetMemberAngle();
        // The member angle replaces any linkage angle set earlier for these nodes; a support at
        // either node replaces it again further down. Z and rotation (d = 1 and 2) are shared, and
        // X stays separate.
        m_state.SetNodeAngle(a, angle);
        m_state.SetNodeAngle(b, angle);
        couple(a, b, 1);
        couple(a, b, 2);
    }
    // Every slot still unset gets its own number, in order of node and then direction.
    for (UINT& p : prov)
        if (p == kUnset)
            p = c++;

    // Close the gaps that merging left, keeping the order of the numbers.
    UINT N = c;
    if (merged)
    {
        // map is indexed by provisional number. Used numbers are first marked 0 and then
        // renumbered in ascending order. Example: c = 4 with 2 dropped gives map 0→0, 1→1, 3→2 and
        // N = 3.
        std::vector<UINT> map(c, kUnset);
        for (UINT p : prov)
            map[p] = 0;
        N = 0;
        for (UINT& m : map)
            if (m != kUnset)
                m = N++;
        for (UINT& p : prov)
            p = map[p];
    }

    // Final numbers: restrained DOFs from N-1 downwards, first the singular
    // DOFs of the previous run, then the fixed support directions.
    std::vector<UINT> perm(N, N);
    // perm[p] == N means not yet placed. Restrained DOFs take N-1, N-2 and so on, so each of them
    // ends up at F or above.
    UINT k = N - 1;
    UINT R = 0;
    auto restrain = [&](UINT p) {
        // A provisional DOF restrained twice (by a mode and a support, or through two coupled
        // nodes) is counted once.
        if (perm[p] == N)
        {
            perm[p] = k--;
            ++R;
        }
    };
    for (POSITION pos = m_state.GetModeHeadPosition(); pos;)
    {
        TK_SYSTEMR1_MODES mode;
        m_state.GetNextMode(&mode, pos);
        // Bit d of mode.mask flags direction d of mode.node as singular in the previous run.
        for (int d = 0; d < 3; ++d)
            if (mode.mask & (1 << d))
                restrain(at(static_cast<UINT>(mode.node), d));
    }
    for (UINT s = 0; s < supports; ++s)
    {
        const IQSupport* support = m_system.GetSupport(static_cast<int>(s));
        const IQNode* node = support->GetNode();
        if (node == nullptr)
            continue;
        const UINT i = nodeIndex(node);
        // The support angle replaces any angle that a linkage or normal-force hinge gave this
        // node.
        m_state.SetNodeAngle(i, support->GetAlphaY());
        for (int d = 0; d < 3; ++d)
            if (SupportKind(*support, d) == kRestraintFixed)
                restrain(at(i, d));
    }

    m_state.ResizeNodeDofMatrix(n, N);
    UINT f = 0;
    for (UINT node = 0; node < n; ++node)
        for (int d = 0; d < 3; ++d)
        {
            // Free numbers are given in order of first appearance by node and then direction.
            // Coupled nodes share a perm entry, so they get the same final number. Example: N = 5
            // with two restrained DOFs gives 4 and 3 to those, and 0, 1 and 2 to the free ones.
            UINT& target = perm[at(node, d)];
            if (target == N)
                target = f++;
            m_state.SetNodeDof(node, static_cast<UINT>(d), target);
        }

    m_state.SetDofCount(N);
    m_state.SetRestrainedDofCount(R);
    m_state.SetFreeDofCount(N - R);
}

void CCalcSystem1::AssembleMembers(CStiffnessAssembler& assembler)
{
    const UINT members = m_system.GetMemberCount();
    // Default stiffness values are the first-order case. The 6×6 matrix k is reused for every
    // member.
    const TK_MEMBER_STIFFNESS_VALUES firstOrder;
    CMatrix<double> k(6, 6);
    for (UINT m = 0; m < members; ++m)
    {
        IQMember* member = m_system.GetMember(static_cast<int>(m));
        if (!member->GetActive())
            continue;
        try
        {
            GetMemberStiffness(m_system, m_state, *member, firstOrder, k);
        }
        catch (const CTKSplitMemberExc& e)
        {
            // The loop continues after a split, so one pass lists every member that must be
            // divided. The remaining members are still assembled, but Run then stops before the
            // springs.
            m_state.AddSplitMember(e.GetMemberIndex(), e.GetValue());
            m_state.SetStatus(4);
            continue;
        }
        assembler.AddMember(m_state, m, k);
    }
}
