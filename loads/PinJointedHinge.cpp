/*
 * Inserts hinges at nodes of the structure: a pin-jointed hinge moves two of a node's four members
 * onto a coincident node tied by a rotation-free linkage, and the selected-node walks apply it or
 * the full hinge node by node.
 */
#include "loads/PinJointedHinge.h"

#include "loads/HingeEdit.h"
#include "loads/System.h"
#include "model/Linkage.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
CString NumberName(DWORD n)
{
    CString s;
    s.Format("%d", static_cast<int>(n));
    return s;
}

// The direction in which the member leaves `node`, in [0, 2 pi].
double LeavingAngle(const CMember& member, const IQNode* node)
{
    const double pi = std::acos(-1.0);
    const double alpha = member.GetAlphaY();
    if (member.GetStartNode() == node)
        return alpha < 0.0 ? alpha + 2.0 * pi : alpha;
    return pi + alpha;
}

// The walk starts from the node count taken before any insertion, so nodes appended on the way lie
// above it and are never visited.
template <class Insert>
bool AtSelected(CSystem& system, Insert insert)
{
    bool changed = false;
    for (int i = static_cast<int>(system.GetNodeCount()) - 1; i >= 0; --i)
    {
        CNode* node = system.GetNodeAt(i);
        if (node->GetSelected() && node->GetMemberCount() > 1)
            changed |= insert(system, i);
    }
    return changed;
}
} // namespace

bool MakePinJointedHinge(CSystem& system, int index)
{
    CNode* node = system.GetNodeAt(index);
    if (node->GetMemberCount() != 4)
        return false;
    // Once rotation is freed, a support that is also free in X and Z holds nothing and is removed.
    if (CSupport* support = node->GetSupportObj(); support && support->GetRestraintPhiY() != kRestraintFree)
    {
        support->SetRestraintPhiY(kRestraintFree);
        if (support->GetRestraintX() == kRestraintFree && support->GetRestraintZ() == kRestraintFree)
            system.RemoveSupport(support->GetIndex());
    }

    struct Leaving
    {
        CMember* member;
        double angle;
    };
    std::vector<Leaving> members;
    for (UINT i = 0; i < system.GetMemberCount(); ++i)
    {
        CMember* m = system.GetMemberAt(static_cast<int>(i));
        if (m->GetStartNode() == node || m->GetEndNode() == node)
            members.push_back({m, LeavingAngle(*m, node)});
    }
    // The stable sort keeps members with equal angles in member index order. Example: a cross
    // leaving at 0, pi/2, pi and 3 pi/2 moves the members at pi/2 and 3 pi/2, so each straight
    // pair shares one node and the pairs turn freely against each other.
    std::stable_sort(members.begin(), members.end(),
                     [](const Leaving& a, const Leaving& b) { return a.angle < b.angle; });

    // The new node takes the next index and the highest node number plus one, at the same
    // coordinates.
    auto* added = new CNode(&system, static_cast<int>(system.GetNodeCount()),
                            NumberName(system.GetMaxNodeNumber() + 1), node->GetX(), node->GetZ());
    system.AddNode(added);
    if (node->GetSelected())
        added->SetSelected(true);
    system.AddLinkage(new CLinkage(&system, static_cast<int>(system.GetLinkageCount()), node, added, kRestraintFixed,
                                   kRestraintFixed, kRestraintFree, 0.0, 0.0, 0.0, 0.0));
    for (int k : {1, 3})
    {
        CMember* m = members[static_cast<size_t>(k)].member;
        if (m->GetStartNode() == node)
            m->SetStartNode(added);
        else
            m->SetEndNode(added);
    }
    return true;
}

bool MakeFullHingesAtSelected(CSystem& system)
{
    return AtSelected(system, MakeFullHinge);
}

bool MakePinJointedHingesAtSelected(CSystem& system)
{
    return AtSelected(system, MakePinJointedHinge);
}
