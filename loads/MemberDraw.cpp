/*
 * Helpers behind drawing and dividing members on a CSystem: the choice of the node a click means,
 * the duplicate test, building a member from a template, and the split rule. New nodes and members
 * are appended at the end of the structure's arrays and named one past the largest number in use.
 * AddMemberBetween makes all its refusals before it creates any node, so a refused member leaves
 * the structure unchanged.
 */
#include "loads/MemberDraw.h"

#include "loads/SysHelper.h"
#include "loads/System.h"
#include "model/Coincidence.h"
#include "model/CrossSection.h"
#include "model/Geometry.h"
#include "model/Linkage.h"
#include "model/Member.h"
#include "model/Node.h"

namespace
{
CString NumberName(DWORD n)
{
    CString s;
    s.Format("%d", static_cast<int>(n));
    return s;
}

CdPoint At(const IQNode& node)
{
    return CdPoint(node.GetX(), node.GetZ());
}

CNode* AddNode(CSystem& system, const CdPoint& p)
{
    // The new node takes the next free index and a name one above the largest node number; for
    // example, nodes 1 to 7 with 5 deleted give the name "8".
    auto* node = new CNode(&system, static_cast<int>(system.GetNodeCount()),
                           NumberName(system.GetMaxNodeNumber() + 1), p.x, p.y);
    system.AddNode(node);
    return node;
}

// The node a new member end sits on.
CNode* EndNode(CSystem& system, const SMemberEnd& end)
{
    // A bare point gets a fresh node at its position, and no linkage is added.
    if (end.node < 0)
        return AddNode(system, end.point);
    CNode* node = system.GetNodeAt(end.node);
    if (!end.fullHinge)
        return node;
    // A full hinge keeps one member per node: the new end gets a node of
    // its own, pinned to the point's node.
    CNode* own = AddNode(system, At(*node));
    // The linkage joins the point's node to the new one, fixed in the first two restraints and
    // free in the third, with all four values zero.
    system.AddLinkage(new CLinkage(&system, static_cast<int>(system.GetLinkageCount()), node, own, kRestraintFixed,
                                   kRestraintFixed, kRestraintFree, 0.0, 0.0, 0.0, 0.0));
    return own;
}

// Any index outside 0..count-1 falls back to 0: index 5 with count 3 gives 0, and so does -1. The
// caller must make sure count is not zero.
int ValidIndex(int index, UINT count)
{
    return index >= 0 && static_cast<UINT>(index) < count ? index : 0;
}

// Reads an end's position without creating a node, so the coincidence test can run before anything
// is added.
CdPoint EndPoint(CSystem& system, const SMemberEnd& end)
{
    return end.node < 0 ? end.point : At(*system.GetNodeAt(end.node));
}
} // namespace

SNodePick PickMainNode(CSystem& system, const std::vector<int>& candidates, const CdPoint& reference)
{
    SNodePick pick;
    if (candidates.empty())
        return pick;
    // Only a strictly smaller distance replaces the nearest node, so the earliest candidate wins a
    // tie.
    int nearest = candidates.front();
    double best = PointDistance(At(*system.GetNodeAt(nearest)), reference);
    for (int n : candidates)
    {
        const double d = PointDistance(At(*system.GetNodeAt(n)), reference);
        if (d < best)
        {
            best = d;
            nearest = n;
        }
    }

    CSysHelper* helper = system.GetSysHelper();
    const int point = helper->GetNodePoint(nearest);
    pick.fullHinge = helper->GetPointInfo(point).momentHinge;
    const CArray<int>& nodes = helper->GetPointNodes(point);
    int main = nearest;
    UINT links = system.GetNodeAt(nearest)->GetLinkageCount();
    // Among the nodes of the same connection point, each one with strictly more linkages than the
    // best so far becomes the main node.
    for (int i = 0; i < nodes.GetSize(); ++i)
    {
        const UINT m = system.GetNodeAt(nodes[i])->GetLinkageCount();
        if (m > links)
        {
            links = m;
            main = nodes[i];
        }
    }
    // A supported node with the top linkage count overrides that choice, and the last such node
    // wins. For example, with nodes A (1 linkage), B (2) and supported C (2), the first pass picks
    // B and this pass picks C.
    for (int i = 0; i < nodes.GetSize(); ++i)
    {
        const CNode* n = system.GetNodeAt(nodes[i]);
        if (n->HasSupport() && n->GetLinkageCount() == links)
            main = nodes[i];
    }
    pick.node = main;
    return pick;
}

bool IsDuplicateMember(const CSystem& system, const CdPoint& a, const CdPoint& b)
{
    // Compares coordinates, not node identity, so a member between distinct but coincident nodes
    // still counts as a duplicate.
    auto same = [](const IQNode* n, const CdPoint& p) { return PointsCoincide(n->GetX(), n->GetZ(), p.x, p.y); };
    for (UINT i = 0; i < system.GetMemberCount(); ++i)
    {
        const CMember* m = system.GetMemberAt(static_cast<int>(i));
        const IQNode* s = m->GetStartNode();
        const IQNode* e = m->GetEndNode();
        if ((same(s, a) && same(e, b)) || (same(s, b) && same(e, a)))
            return true;
    }
    return false;
}

int AddMemberBetween(CSystem& system, const SMemberEnd& start, const SMemberEnd& end,
                     const SNewMemberTemplate& t)
{
    if (system.GetMaterialCount() == 0 || system.GetCrossSectionCount() == 0)
        return -1;
    const CdPoint a = EndPoint(system, start);
    const CdPoint b = EndPoint(system, end);
    if (PointsCoincide(a.x, a.y, b.x, b.y))
        return -1;
    CNode* s = EndNode(system, start);
    CNode* e = EndNode(system, end);
    CCrossSection* startSection =
        system.GetCrossSectionAt(ValidIndex(t.startSection, system.GetCrossSectionCount()));
    CCrossSection* endSection = system.GetCrossSectionAt(ValidIndex(t.endSection, system.GetCrossSectionCount()));
    CMaterial* material = system.GetMaterialAt(ValidIndex(t.material, system.GetMaterialCount()));
    const int index = static_cast<int>(system.GetMemberCount());
    const std::array<double, 12>& k = t.bedding;
    // A part count below 1 becomes 1, so a template with 0 parts gives a single-part member.
    auto* member = new CMember(&system, index, NumberName(system.GetMaxMemberNumber() + 1), s, e, startSection,
                               endSection, material, t.parts > 0 ? t.parts : 1, 1.0, CdPoint(0, 0), CdPoint(0, 0),
                               true, t.cable, 0.0, t.bedded, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8],
                               k[9], k[10], k[11]);
    member->SetCableLength(member->GetLength());
    system.AddMember(member);
    system.UpdateLoadCases();
    return index;
}

SplitOutcome SplitMember(CSystem& system, int index, unsigned parts)
{
    CMember* m = system.GetMemberAt(index);
    if (m->GetStartCrossSection()->GetID() != m->GetEndCrossSection()->GetID())
        return SplitOutcome::VariableSection;
    // The parts < 2 test runs first, so the division never sees zero. For example, a 0.05 m member
    // cut into 10 parts gives 0.005 m per part, which is below 0.01, so the result is Left.
    if (parts < 2 || m->GetLength() / parts < 0.01)
        return SplitOutcome::Left;
    system.DivideMember(index, parts);
    return SplitOutcome::Divided;
}
