/*
 * Joins member chains in three passes over a per-node STweenNodeInfo table indexed like the node
 * array. The first pass records, at each plain node, the selected member ending there and the one
 * starting there. The second marks a node as intermediate when those two members match in
 * properties and in spread loads in every load case. The third walks each chain from its first
 * member, summing lengths into offsets, and extends that member to the chain's last node. Loads
 * are then copied onto the first member, and the intermediate nodes are removed.
 */
#include "loads/MemberJoin.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/TimberJoint.h"

#include <cmath>
#include <vector>

namespace
{
// Visits every load case of every load-case group, in group order.
template <class F>
void ForEachLoadCase(CSystem& system, F f)
{
    for (int g = 0; g < static_cast<int>(system.GetLCGroupCount()); ++g)
    {
        CLCGroup* group = system.GetLCGroupAt(g);
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            f(*group->GetLoadCasePtr(c));
    }
}

// The properties a joined member would take over from its first member
// alone: they must be the same on both.
bool SameMemberProperties(CMember& a, CMember& b)
{
    // Taken together, the section tests require all four end sections to be one section: a's
    // start, a's end and b's end must each equal b's start. Eccentricities and bedding values are
    // compared exactly, without tolerance.
    return a.GetMaterial()->GetID() == b.GetMaterial()->GetID() &&
           a.GetStartCrossSection()->GetID() == b.GetStartCrossSection()->GetID() &&
           a.GetEndCrossSection()->GetID() == b.GetStartCrossSection()->GetID() &&
           b.GetEndCrossSection()->GetID() == b.GetStartCrossSection()->GetID() &&
           a.GetActive() == b.GetActive() && a.IsCable() == b.IsCable() &&
           a.GetIyReduction() == b.GetIyReduction() && a.GetStartEccentricity() == b.GetStartEccentricity() &&
           a.GetEndEccentricity() == b.GetEndEccentricity() &&
           a.IsOnElasticFoundation() == b.IsOnElasticFoundation() &&
           a.GetBeddingStartX() == b.GetBeddingStartX() && a.GetBeddingStartZ() == b.GetBeddingStartZ() &&
           a.GetBeddingStartPhi() == b.GetBeddingStartPhi() && a.GetBeddingEndX() == b.GetBeddingEndX() &&
           a.GetBeddingEndZ() == b.GetBeddingEndZ() && a.GetBeddingEndPhi() == b.GetBeddingEndPhi() &&
           a.GetBeddingWidthStartX() == b.GetBeddingWidthStartX() &&
           a.GetBeddingWidthStartZ() == b.GetBeddingWidthStartZ() &&
           a.GetBeddingWidthStartPhi() == b.GetBeddingWidthStartPhi() &&
           a.GetBeddingWidthEndX() == b.GetBeddingWidthEndX() &&
           a.GetBeddingWidthEndZ() == b.GetBeddingWidthEndZ() &&
           a.GetBeddingWidthEndPhi() == b.GetBeddingWidthEndPhi();
}

// The temperature loads of the two members, in array order, agree in count
// and values; so do their distributed masses. What lies on the absorbed
// member would otherwise be replaced by what lies on the first.
bool SameSpreadLoads(CLoadCase& lc, const CMember* a, const CMember* b)
{
    // Temperature loads are paired by their order in the load case, so equal loads listed in a
    // different order still count as different.
    std::vector<const CTempML*> ta, tb;
    for (int i = 0; i < lc.GetTempMLCount(); ++i)
    {
        const CTempML* t = lc.GetTempMLPtr(i);
        if (t->GetObject() == a)
            ta.push_back(t);
        else if (t->GetObject() == b)
            tb.push_back(t);
    }
    if (ta.size() != tb.size())
        return false;
    for (size_t i = 0; i < ta.size(); ++i)
        if (ta[i]->GetT() != tb[i]->GetT() || ta[i]->GetDTh() != tb[i]->GetDTh())
            return false;

    std::vector<double> ma, mb;
    for (int i = 0; i < lc.GetMassMLCount(); ++i)
    {
        const CMassML* m = lc.GetMassMLPtr(i);
        if (m->GetObject() == a)
            ma.push_back(m->GetMass());
        else if (m->GetObject() == b)
            mb.push_back(m->GetMass());
    }
    // The ordered mass lists must be exactly equal; two empty lists, as on members without masses,
    // count as equal.
    return ma == mb;
}

bool UsedByTimberJoint(const CSystem& system, const CMember* member)
{
    for (int i = 0; i < static_cast<int>(system.GetTimberJointCount()); ++i)
    {
        const CTimberJoint* joint = system.GetTimberJointAt(i);
        if (joint->GetMember1() == member || joint->GetMember2() == member)
            return true;
    }
    return false;
}

// A node a chain may run through: two members and nothing else that would
// be lost with it.
bool IsPlainNode(const CNode& node)
{
    return node.GetMemberCount() == 2 && !node.HasLinkages() && !node.HasSupport() &&
           !node.HasMomentPlasticHinges() && !node.HasNormalForcePlasticHinges();
}

// Copies each load whose member starts at an intermediate node onto that node's chain member,
// moved along by the node's offset. The count is read again on each pass, so the loop also reaches
// the appended copies. These sit on a chain's first member, whose start node is never
// intermediate, so they are skipped.
template <class Load, class Add, class MakeCopy>
void CopyShifted(CLoadCase& lc, int (CLoadCase::*count)() const, Load* (CLoadCase::*get)(int) const, Add add,
                 const std::vector<STweenNodeInfo>& info, CSystem& system, MakeCopy makeCopy)
{
    for (int i = 0; i < (lc.*count)(); ++i)
    {
        Load* load = (lc.*get)(i);
        // Only the start node of the load's member matters: a member that starts at an
        // intermediate node is a later member of a chain, and that node's offset is the distance
        // from the chain's start to where the member begins.
        const int start = load->GetObject()->GetStartNode()->GetIndex();
        const STweenNodeInfo& n = info[static_cast<size_t>(start)];
        if (!n.bTween)
            continue;
        CMember* chain = system.GetMemberAt(static_cast<int>(n.nChainMember));
        (lc.*add)(makeCopy(*load, (lc.*count)(), chain, n.dOffset));
    }
}

template <class T>
T* CopyConML(CLoadCase& lc, const T& l, int number, CMember* m, double offset)
{
    return new T(&lc, number, *l.GetName(), m, l.GetDist() + offset, l.GetFx(), l.GetFz(), l.GetMy());
}

template <class T>
T* CopyTrapezML(CLoadCase& lc, const T& l, int number, CMember* m, double offset)
{
    return new T(&lc, number, *l.GetName(), m, l.GetDist() + offset, l.GetL0(), l.GetL1(), l.GetL2(), l.GetF1(),
                 l.GetF2(), l.GetMy1(), l.GetMy2(), l.GetAlphaY(), false);
}

// Each member-load type of the case is copied with CopyShifted, and node loads follow. For
// example, chain members of 2 m, 3 m and 4 m give offsets of 2 and 5 at the two intermediate
// nodes, so a load 1.5 m along the third member lands 6.5 m along the joined member.
void CarryLoads(CSystem& system, CLoadCase& lc, const std::vector<STweenNodeInfo>& info)
{
    using L = CLoadCase;
    CopyShifted(lc, &L::GetLConMLCount, &L::GetLConMLPtr, &L::AddLConML, info, system,
                [&](const CLConML& l, int k, CMember* m, double d) { return CopyConML(lc, l, k, m, d); });
    CopyShifted(lc, &L::GetGConMLCount, &L::GetGConMLPtr, &L::AddGConML, info, system,
                [&](const CGConML& l, int k, CMember* m, double d) { return CopyConML(lc, l, k, m, d); });
    CopyShifted(lc, &L::GetLTrapezMLCount, &L::GetLTrapezMLPtr, &L::AddLTrapezML, info, system,
                [&](const CLTrapezML& l, int k, CMember* m, double d) { return CopyTrapezML(lc, l, k, m, d); });
    CopyShifted(lc, &L::GetGTrapezMLCount, &L::GetGTrapezMLPtr, &L::AddGTrapezML, info, system,
                [&](const CGTrapezML& l, int k, CMember* m, double d) { return CopyTrapezML(lc, l, k, m, d); });
    CopyShifted(lc, &L::GetPTrapezMLCount, &L::GetPTrapezMLPtr, &L::AddPTrapezML, info, system,
                [&](const CPTrapezML& l, int k, CMember* m, double d) { return CopyTrapezML(lc, l, k, m, d); });
    CopyShifted(lc, &L::GetFLackMLCount, &L::GetFLackMLPtr, &L::AddFLackML, info, system,
                [&](const CFLackML& l, int k, CMember* m, double d) {
                    return new CFLackML(&lc, k, *l.GetName(), m, l.GetDist() + d, l.GetDX(), l.GetDZ(),
                                        l.GetDPhi());
                });
    CopyShifted(lc, &L::GetConMassMLCount, &L::GetConMassMLPtr, &L::AddConMassML, info, system,
                [&](const CConMassML& l, int k, CMember* m, double d) {
                    return new CConMassML(&lc, k, *l.GetName(), m, l.GetDist() + d, l.GetMass());
                });

    // Forces and masses at an intermediate node become concentrated loads
    // and masses on the joined member at the node's distance.
    for (int i = 0; i < lc.GetConNLCount(); ++i)
    {
        const CConNL* l = lc.GetConNLPtr(i);
        const STweenNodeInfo& n = info[static_cast<size_t>(l->GetObject()->GetIndex())];
        if (!n.bTween)
            continue;
        // The node force keeps its name and three components and becomes a CGConML numbered by the
        // current count.
        lc.AddGConML(new CGConML(&lc, lc.GetGConMLCount(), *l->GetName(),
                                 system.GetMemberAt(static_cast<int>(n.nChainMember)), n.dOffset, l->GetFx(),
                                 l->GetFz(), l->GetMy()));
    }
    for (int i = 0; i < lc.GetMassNLCount(); ++i)
    {
        const CMassNL* l = lc.GetMassNLPtr(i);
        const STweenNodeInfo& n = info[static_cast<size_t>(l->GetObject()->GetIndex())];
        if (!n.bTween)
            continue;
        lc.AddConMassML(new CConMassML(&lc, lc.GetConMassMLCount(), *l->GetName(),
                                       system.GetMemberAt(static_cast<int>(n.nChainMember)), n.dOffset,
                                       l->GetMass()));
    }
}
} // namespace

bool JoinSelectedMembers(CSystem& system)
{
    // The member count doubles as the "none" marker in the table, so any stored value >= none
    // means no member.
    const unsigned none = system.GetMemberCount();
    const size_t nodeCount = system.GetNodeCount();
    std::vector<STweenNodeInfo> info(nodeCount);
    for (STweenNodeInfo& n : info)
        n.nEndingMember = n.nStartingMember = n.nChainMember = none;

    for (unsigned i = 0; i < none; ++i)
    {
        CMember* m = system.GetMemberAt(static_cast<int>(i));
        if (!m->GetSelected())
            continue;
        const CNode& s = *system.GetNodeAt(m->GetStartNode()->GetIndex());
        const CNode& e = *system.GetNodeAt(m->GetEndNode()->GetIndex());
        if (IsPlainNode(s))
            info[static_cast<size_t>(s.GetIndex())].nStartingMember = i;
        if (IsPlainNode(e))
            info[static_cast<size_t>(e.GetIndex())].nEndingMember = i;
    }

    for (STweenNodeInfo& n : info)
    {
        // A node joins only when one selected member ends there and another starts there, so the
        // chain must run one way; two members that both start at the node are not joined.
        if (n.nEndingMember >= none || n.nStartingMember >= none)
            continue;
        CMember* a = system.GetMemberAt(static_cast<int>(n.nEndingMember));
        CMember* b = system.GetMemberAt(static_cast<int>(n.nStartingMember));
        // The GetAlphaY values must agree to within 1e-5. Only the member starting at the node is
        // checked against timber joints, so the chain's first member may keep one.
        if (!SameMemberProperties(*a, *b) || std::fabs(b->GetAlphaY() - a->GetAlphaY()) >= 1e-5 ||
            UsedByTimberJoint(system, b))
            continue;
        bool same = true;
        // Every load case must agree, self-weight cases included; a single mismatch keeps the
        // node.
        ForEachLoadCase(system, [&](CLoadCase& lc) { same = same && SameSpreadLoads(lc, a, b); });
        n.bTween = same;
    }

    bool any = false;
    for (unsigned i = 0; i < none; ++i)
    {
        CMember* m = system.GetMemberAt(static_cast<int>(i));
        // A chain starts at a member whose start node is not intermediate and whose end node is.
        if (info[static_cast<size_t>(m->GetStartNode()->GetIndex())].bTween)
            continue;
        int k = m->GetEndNode()->GetIndex();
        if (!info[static_cast<size_t>(k)].bTween)
            continue;
        double offset = 0.0;
        // Offsets are sums of the original lengths, taken before this member is extended. The step
        // bound stops the walk after as many steps as there are nodes.
        for (size_t steps = 0; info[static_cast<size_t>(k)].bTween && steps < nodeCount; ++steps)
        {
            STweenNodeInfo& n = info[static_cast<size_t>(k)];
            offset += system.GetMemberAt(static_cast<int>(n.nEndingMember))->GetLength();
            n.dOffset = offset;
            n.nChainMember = i;
            // Moves on to the far end of the member starting here; the first node reached that is
            // not intermediate becomes the new end.
            k = system.GetMemberAt(static_cast<int>(n.nStartingMember))->GetEndNode()->GetIndex();
        }
        // The whole-member flags of the first member are cleared before it is stretched to the
        // chain's last node.
        system.ClearWholeMemberFlags(static_cast<int>(i));
        m->SetEndNode(system.GetNodeAt(k));
        any = true;
    }
    if (!any)
        return false;
    // A node no chain reached (only a closed ring could leave one) stays.
    for (STweenNodeInfo& n : info)
        if (n.nChainMember >= none)
            n.bTween = false;

    // Self-weight load cases get no copies. The other cases receive the carried loads while every
    // intermediate node and absorbed member still exists, since the copies read the loads'
    // members.
    ForEachLoadCase(system, [&](CLoadCase& lc) {
        if (!lc.IsSelfWeight())
            CarryLoads(system, lc, info);
    });

    // Nodes are removed from the highest index down, so each removal leaves the indexes still to
    // be removed unchanged.
    for (int i = static_cast<int>(nodeCount) - 1; i >= 0; --i)
        if (info[static_cast<size_t>(i)].bTween)
            system.RemoveNode(i);
    system.UpdateLoadCases();
    return true;
}
