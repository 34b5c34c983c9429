/*
 * Build derives lookup tables from an IQSystem: the member directions at each node, the bounding
 * box of the nodes, and the connection points. A connection point is a group of nodes joined by
 * linkages whose two nodes coincide. FindComponents turns that node adjacency into point numbers.
 * For each point, Build then gathers its linkages and its nodes, and sets flags from how those
 * linkages restrain it.
 */
#include "loads/SysHelper.h"

#include "model/Coincidence.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
bool Coincide(const IQNode& a, const IQNode& b)
{
    return NodesCoincide(a, b);
}

bool IsKind(const SupportRestraintKind& k, int value)
{
    return static_cast<int>(k) == value;
}
} // namespace

void CSysHelper::GetExtent(double& minX, double& maxX, double& minZ, double& maxZ) const
{
    // The order is min X, max X, min Z, max Z; all four are 0.0 for a system without nodes.
    minX = m_extent[0];
    maxX = m_extent[1];
    minZ = m_extent[2];
    maxZ = m_extent[3];
}

// Labels connected components with an explicit stack instead of recursion, numbering them in the
// order of their lowest vertex. Example: three vertices with the only edge 0–2 give labels 0, 1, 0
// and count 2; a vertex without edges forms a component of its own.
void CSysHelper::FindComponents(const CArray<CArray<int>>& adjacency, CArray<int>& labels, int& count)
{
    const int n = adjacency.GetSize();
    labels.SetSize(n);
    for (int i = 0; i < n; ++i)
        labels[i] = -1;
    count = 0;
    CArray<int> work;
    for (int j = 0; j < n; ++j)
    {
        if (labels[j] != -1)
            continue;
        work.Add(j);
        while (!work.IsEmpty())
        {
            const int v = work[work.GetUpperBound()];
            work.RemoveAt(work.GetUpperBound());
            labels[v] = count;
            const CArray<int>& next = adjacency[v];
            for (int k = 0; k < next.GetSize(); ++k)
            {
                const int w = next[k];
                // A vertex is labelled when it is pushed, so it is never pushed twice.
                if (labels[w] == -1)
                {
                    labels[w] = count;
                    work.Add(w);
                }
            }
        }
        ++count;
    }
}

void CSysHelper::Build(IQSystem& system)
{
    const int nodeCount = static_cast<int>(system.GetNodeCount());
    const double pi = std::acos(-1.0);

    m_nodeAngles.RemoveAll();
    m_nodeAngles.SetSize(nodeCount);
    for (int i = 0; i < static_cast<int>(system.GetMemberCount()); ++i)
    {
        const IQMember* member = system.GetMember(i);
        const double a = member->GetAlphaY();
        m_nodeAngles[member->GetStartNode()->GetIndex()].Add(a);
        // The same member seen from its end node gets the opposite direction, a − π.
        m_nodeAngles[member->GetEndNode()->GetIndex()].Add(a - pi);
    }

    for (double& e : m_extent)
        e = 0.0;
    if (nodeCount > 0)
    {
        m_extent[0] = m_extent[1] = system.GetNode(0)->GetX();
        m_extent[2] = m_extent[3] = system.GetNode(0)->GetZ();
        for (int i = 1; i < nodeCount; ++i)
        {
            const IQNode* node = system.GetNode(i);
            m_extent[0] = std::min(m_extent[0], node->GetX());
            m_extent[1] = std::max(m_extent[1], node->GetX());
            m_extent[2] = std::min(m_extent[2], node->GetZ());
            m_extent[3] = std::max(m_extent[3], node->GetZ());
        }
    }

    const int linkageCount = static_cast<int>(system.GetLinkageCount());
    m_linkedNodes.RemoveAll();
    m_linkedNodes.SetSize(nodeCount);
    for (int i = 0; i < linkageCount; ++i)
    {
        const IQLinkage* linkage = system.GetLinkage(i);
        const IQNode* n0 = linkage->GetNode0();
        const IQNode* n1 = linkage->GetNode1();
        // Only linkages whose nodes Coincide accepts join nodes into a point; the same test skips
        // the others in the loop below.
        if (!Coincide(*n0, *n1))
            continue;
        m_linkedNodes[n0->GetIndex()].Add(n1->GetIndex());
        m_linkedNodes[n1->GetIndex()].Add(n0->GetIndex());
    }

    int pointCount = 0;
    FindComponents(m_linkedNodes, m_nodePoint, pointCount);

    m_pointLinkages.RemoveAll();
    m_pointNodes.RemoveAll();
    m_pointInfo.RemoveAll();
    m_pointLinkages.SetSize(pointCount);
    m_pointNodes.SetSize(pointCount);
    m_pointInfo.SetSize(pointCount);

    for (int i = 0; i < linkageCount; ++i)
    {
        const IQLinkage* linkage = system.GetLinkage(i);
        const IQNode* n0 = linkage->GetNode0();
        const IQNode* n1 = linkage->GetNode1();
        if (!Coincide(*n0, *n1))
            continue;
        // Both nodes have the same point, since this linkage joined them above.
        const int point = m_nodePoint[n0->GetIndex()];
        m_pointLinkages[point].Add(i);
        SPGInfo& info = m_pointInfo[point];
        // Flags are only cleared here, so one failing linkage clears its point's flag. momentHinge
        // needs X and Z of kind 1, PhiY of kind 0 and at most one member at each node.
        // continuousHinge needs X and Z of kind 1 and exactly two members at each node.
        const bool xz = IsKind(linkage->GetRestraintX(), 1) && IsKind(linkage->GetRestraintZ(), 1);
        const UINT m0 = n0->GetMemberCount();
        const UINT m1 = n1->GetMemberCount();
        if (!(xz && IsKind(linkage->GetRestraintPhiY(), 0) && m0 <= 1 && m1 <= 1))
            info.momentHinge = false;
        if (!xz)
            info.rigidXZ = false;
        if (!IsKind(linkage->GetRestraintPhiY(), 1))
            info.rigidPhi = false;
        if (!(xz && m0 == 2 && m1 == 2))
            info.continuousHinge = false;
    }

    for (int i = 0; i < nodeCount; ++i)
    {
        const int point = m_nodePoint[i];
        m_pointNodes[point].Add(i);
        // A point with any node that has no linkages is never a moment hinge; each point lists its
        // nodes in ascending index.
        if (!system.GetNode(i)->HasLinkages())
            m_pointInfo[point].momentHinge = false;
    }
}
