/*
 * Edits hinges, which are modelled as coincident nodes joined by linkages. AddNodeAt, AddLinkage
 * and MoveMemberEnd split a member end off onto a new node at the same place. RemoveHingeAt merges
 * coincident nodes back into one, using CarryNodeLoads to copy their nodal loads first.
 * ToggleHalfHinge and RemoveFreeSelectedNodes read the point grouping of the system's CSysHelper
 * to choose a case. RemoveFreeSelectedNodes gathers indices and points before changing anything,
 * because removing nodes shifts the indices.
 */
#include "loads/HingeEdit.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/Coincidence.h"
#include "model/Geometry.h"
#include "model/Linkage.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <algorithm>

namespace
{
CString NumberName(DWORD n)
{
    CString s;
    s.Format("%d", static_cast<int>(n));
    return s;
}

bool NodeAtPoint(const IQNode& node, const CdPoint& p)
{
    return PointsCoincide(node.GetX(), node.GetZ(), p.x, p.y);
}

// A new node at the place of `at`, named one above the largest numeric node
// name and selected when `at` is.
CNode* AddNodeAt(CSystem& system, CNode& at)
{
    // The new node takes the next index, at the end of the list; with node names 1, 2 and 7 it is
    // named "8".
    auto* node = new CNode(&system, static_cast<int>(system.GetNodeCount()),
                           NumberName(system.GetMaxNodeNumber() + 1), at.GetX(), at.GetZ());
    system.AddNode(node);
    if (at.GetSelected())
        node->SetSelected(true);
    return node;
}

void AddLinkage(CSystem& system, CNode* node0, CNode* node1, const SLinkageTemplate& t)
{
    // The index is the current linkage count, so the linkage is appended; restraints, springs and
    // angle come from the template.
    system.AddLinkage(new CLinkage(&system, static_cast<int>(system.GetLinkageCount()), node0, node1, t.nX, t.nZ,
                                   t.nPhi, t.dSpringX, t.dSpringZ, t.dSpringPhi, t.dAngle));
}

// Moves the end of `member` that lies on `from` to `to`.
void MoveMemberEnd(CMember& member, const IQNode* from, CNode* to)
{
    // The start is tested first, so at most one end moves per call.
    if (member.GetStartNode() == from)
        member.SetStartNode(to);
    else if (member.GetEndNode() == from)
        member.SetEndNode(to);
}

// Copies the nodal loads and node masses of `from` onto `to` in every load
// case; the originals go when `from` is removed.
void CarryNodeLoads(CSystem& system, const CNode* from, CNode* to)
{
    // An unloaded node skips the walk over every load case.
    if (!from->IsLoaded())
        return;
    for (int g = 0; g < static_cast<int>(system.GetLCGroupCount()); ++g)
    {
        CLCGroup* group = system.GetLCGroupAt(g);
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
        {
            CLoadCase* lc = group->GetLoadCasePtr(c);
            // The count is fixed before the loop, so the copies appended below lie beyond it and
            // are not walked.
            const int forces = lc->GetConNLCount();
            for (int i = 0; i < forces; ++i)
            {
                CConNL* load = lc->GetConNLPtr(i);
                if (load->GetObject() != from)
                    continue;
                auto* copy = new CConNL(lc, lc->GetConNLCount(), *load->GetName(), to, load->GetFx(), load->GetFz(),
                                        load->GetMy());
                copy->SetSelected(load->GetSelected());
                lc->AddConNL(copy);
            }
            const int masses = lc->GetMassNLCount();
            for (int i = 0; i < masses; ++i)
            {
                CMassNL* mass = lc->GetMassNLPtr(i);
                if (mass->GetObject() != from)
                    continue;
                auto* copy = new CMassNL(lc, lc->GetMassNLCount(), *mass->GetName(), to, mass->GetMass());
                copy->SetSelected(mass->GetSelected());
                lc->AddMassNL(copy);
            }
        }
    }
}

bool IsFree(SupportRestraintKind k)
{
    return k == kRestraintFree;
}
} // namespace

int FindNodeAt(const CSystem& system, const CdPoint& point)
{
    for (int i = 0; i < static_cast<int>(system.GetNodeCount()); ++i)
        if (NodeAtPoint(*system.GetNodeAt(i), point))
            return i;
    return -1;
}

bool RemoveHingeAt(CSystem& system, const CdPoint& point)
{
    CNode* first = nullptr;
    CNode* supported = nullptr;
    for (int i = 0; i < static_cast<int>(system.GetNodeCount()); ++i)
    {
        CNode* node = system.GetNodeAt(i);
        if (!NodeAtPoint(*node, point))
            continue;
        if (!first)
            first = node;
        if (node->HasSupport())
            supported = node;
    }
    if (!first)
        return false;
    // Example: nodes 4, 9 and 12 at the point, where 9 and 12 have supports, so 12 stays; with no
    // support, 4 stays.
    CNode* kept = supported ? supported : first;

    // Member ends are moved onto the kept node before any node goes, so no member is left on a
    // removed node.
    for (int i = 0; i < static_cast<int>(system.GetMemberCount()); ++i)
    {
        CMember* member = system.GetMemberAt(i);
        const IQNode* start = member->GetStartNode();
        const IQNode* end = member->GetEndNode();
        if (start != kept && NodesCoincide(*start, *kept))
            member->SetStartNode(kept);
        if (end != kept && NodesCoincide(*end, *kept))
            member->SetEndNode(kept);
    }

    bool removed = false;
    // Walking backwards keeps the indices still to visit valid while nodes are removed.
    for (int i = static_cast<int>(system.GetNodeCount()) - 1; i >= 0; --i)
    {
        CNode* node = system.GetNodeAt(i);
        if (node == kept || !NodesCoincide(*node, *kept))
            continue;
        // The loads are carried over first, since they go with the node when it is removed.
        CarryNodeLoads(system, node, kept);
        system.RemoveNode(i);
        removed = true;
    }
    return removed;
}

void RemoveHingesAtSelectedNodes(CSystem& system)
{
    // The count is read anew on each pass, because RemoveHingeAt removes nodes.
    for (int i = 0; i < static_cast<int>(system.GetNodeCount()); ++i)
    {
        CNode* node = system.GetNodeAt(i);
        if (node->GetSelected())
            RemoveHingeAt(system, CdPoint(node->GetX(), node->GetZ()));
    }
}

bool ToggleHalfHinge(CSystem& system, int memberIndex, int nodeIndex, const SLinkageTemplate& linkage)
{
    CMember* member = system.GetMemberAt(memberIndex);
    CNode* node = system.GetNodeAt(nodeIndex);
    if (member->GetStartNode() != node && member->GetEndNode() != node)
        return false;

    CSysHelper* helper = system.GetSysHelper();
    const int point = helper->GetNodePoint(nodeIndex);
    const CSysHelper::SPGInfo& info = helper->GetPointInfo(point);
    const CArray<int>& links = helper->GetPointLinkages(point);
    // The dissolve case: exactly two nodes at the point, with a linkage, held rigidly in X and Z
    // and no moment hinge.
    if (!info.momentHinge && info.rigidXZ && helper->GetPointNodes(point).GetSize() == 2 && !links.IsEmpty())
    {
        const IQLinkage* first = system.GetLinkage(links[0]);
        if (first->GetNode0()->GetMemberCount() == 2 && first->GetNode1()->GetMemberCount() == 2)
        {
            RemoveHingeAt(system, CdPoint(node->GetX(), node->GetZ()));
            return true;
        }
    }

    // Detach: the member moves to a new coincident node tied to this one by a linkage built from
    // the template.
    if (node->GetMemberCount() >= 2)
    {
        CNode* added = AddNodeAt(system, *node);
        AddLinkage(system, node, added, linkage);
        MoveMemberEnd(*member, node, added);
        return true;
    }

    // The member sits alone on a node of its own: back onto the node it was
    // detached from, which must lie at the same point.
    int linkCount = 0;
    CLinkage* last = nullptr;
    for (int i = 0; i < static_cast<int>(system.GetLinkageCount()); ++i)
    {
        CLinkage* l = system.GetLinkageAt(i);
        if (l->GetNode0Obj() == node || l->GetNode1Obj() == node)
        {
            ++linkCount;
            last = l;
        }
    }
    // The undo needs exactly one linkage at the node and no support on it; otherwise nothing
    // changes.
    if (linkCount != 1 || node->HasSupport())
        return false;
    CNode* other = last->GetNode0Obj() == node ? last->GetNode1Obj() : last->GetNode0Obj();
    if (!NodesCoincide(*other, *node))
        return false;
    // The member moves first and the loads are carried over, then the emptied node is removed by
    // its own index.
    MoveMemberEnd(*member, node, other);
    CarryNodeLoads(system, node, other);
    system.RemoveNode(node->GetIndex());
    return true;
}

bool MakeFullHinge(CSystem& system, int nodeIndex)
{
    CNode* node = system.GetNodeAt(nodeIndex);
    if (node->GetMemberCount() < 2)
        return false;
    // A support that holds the rotation is freed in rotation; if X and Z are then free too, it is
    // removed.
    if (CSupport* support = node->GetSupportObj(); support && !IsFree(support->GetRestraintPhiY()))
    {
        support->SetRestraintPhiY(kRestraintFree);
        if (IsFree(support->GetRestraintX()) && IsFree(support->GetRestraintZ()))
            system.RemoveSupport(support->GetIndex());
    }
    const SLinkageTemplate hinge;
    // Each match moves one member off the node, and the loop stops when one is left. With members
    // 2, 5 and 8 at the node, 2 and 5 are detached and 8 stays.
    for (int i = 0; i < static_cast<int>(system.GetMemberCount()) && node->GetMemberCount() > 1; ++i)
    {
        CMember* member = system.GetMemberAt(i);
        if (member->GetStartNode() != node && member->GetEndNode() != node)
            continue;
        CNode* added = AddNodeAt(system, *node);
        AddLinkage(system, node, added, hinge);
        MoveMemberEnd(*member, node, added);
    }
    return true;
}

bool RemoveFreeSelectedNodes(CSystem& system)
{
    CArray<int> doomed;
    CArray<CdPoint> hingePoints;
    CArray<CdPoint> fullHingePoints;
    // An exact-equality check keeps each point listed once.
    auto addPoint = [](CArray<CdPoint>& list, const CdPoint& p) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (list[i] == p)
                return;
        list.Add(p);
    };

    CSysHelper* helper = system.GetSysHelper();
    // The backwards walk leaves the doomed indices in descending order, so removing them in list
    // order never shifts one still to come.
    for (int i = static_cast<int>(system.GetNodeCount()) - 1; i >= 0; --i)
    {
        CNode* node = system.GetNodeAt(i);
        if (!node->GetSelected() || node->HasMembers())
            continue;
        const UINT links = node->GetLinkageCount();
        // A node with no linkage, or one linkage and no support, belongs to no hinge and is
        // removed outright.
        if (links == 0 || (links == 1 && !node->HasSupport()))
        {
            doomed.Add(i);
            continue;
        }
        const CdPoint p(node->GetX(), node->GetZ());
        addPoint(hingePoints, p);
        // Whether the point was a full hinge is read now, before merging changes the grouping.
        if (helper->GetPointInfo(helper->GetNodePoint(i)).momentHinge)
            addPoint(fullHingePoints, p);
    }

    for (int i = 0; i < doomed.GetSize(); ++i)
        system.RemoveNode(doomed[i]);
    for (int i = 0; i < hingePoints.GetSize(); ++i)
        RemoveHingeAt(system, hingePoints[i]);
    for (int i = 0; i < fullHingePoints.GetSize(); ++i)
    {
        // The node is looked up by its place, since removals and merges have changed the indices.
        const int node = FindNodeAt(system, fullHingePoints[i]);
        if (node >= 0)
            MakeFullHinge(system, node);
    }
    // Merges and remade hinges do not count toward the result.
    return !doomed.IsEmpty();
}

double HalfHingeRatio(const IQMember& member, const CdPoint& click)
{
    const IQNode* s = member.GetStartNode();
    const IQNode* e = member.GetEndNode();
    const CdPoint a(s->GetX(), s->GetZ());
    const CdPoint b(e->GetX(), e->GetZ());
    CdPoint foot = ProjectPointOnLine(click, a, b);
    // The foot point lies on the segment exactly when it lies within the bounding box of the two
    // end nodes.
    const bool inside = foot.x >= std::min(a.x, b.x) && foot.x <= std::max(a.x, b.x) &&
                        foot.y >= std::min(a.y, b.y) && foot.y <= std::max(a.y, b.y);
    if (!inside)
        foot = PointDistance(foot, a) <= PointDistance(foot, b) ? a : b;
    // Example: a member from (0,0) to (10,0) and a click at (2,5) give the foot point (2,0), so
    // the ratio is 0.2.
    return PointDistance(a, foot) / member.GetLength();
}

HalfHingeEnd HalfHingeEndAt(double ratio)
{
    // Example: 0.2 gives Start, 0.5 gives None and 0.75 gives End.
    if (ratio <= 0.3)
        return HalfHingeEnd::Start;
    if (ratio >= 0.7)
        return HalfHingeEnd::End;
    return HalfHingeEnd::None;
}
