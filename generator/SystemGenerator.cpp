/*
 * Implements the record transformations and the two bridges between records and a structure.
 * CopySelectedMembers replaces the node, member and linkage records with those taken from a
 * CSystem. TransferToSystem works in two passes. The first resolves every record to an existing or
 * a new structure node and checks every reference. The second appends, in order: nodes, a default
 * section and material when the structure lacks them, own sections, members, linkages and
 * supports, and it stores each record's structure node in nSysNode. The transformations move node
 * records, except ReverseMembers, which swaps member ends, and AlignSupports, which also rewrites
 * the first two supports.
 */
#include "generator/SystemGenerator.h"

#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/Exception.h"

#include <cmath>
#include <vector>

namespace
{
// Half the side of the square in which a record merges with a node, m.
constexpr double kMergeDistance = 0.01;
// Two ends closer than this make a member of no length, m.
constexpr double kZeroLength = 1e-9;

// Falls back to the built-in text both when the id is missing from the string table and when it
// loads as an empty string.
CString LoadText(UINT id, const char* fallback)
{
    CString s;
    if (!s.LoadString(id) || s.IsEmpty())
        s = fallback;
    return s;
}
} // namespace

CSystemGenerator::CSystemGenerator()
{
    Clear();
}

CSystemGenerator::~CSystemGenerator() = default;

void CSystemGenerator::Clear()
{
    m_Nodes.RemoveAll();
    m_Members.RemoveAll();
    m_Linkages.RemoveAll();
    m_Supports.RemoveAll();
    m_CrossSections.RemoveAll();
    m_nFields = 0;
    m_layout = SPostLayout();
}

void CSystemGenerator::Rotate(double a)
{
    // Example: a = pi/2 turns (1, 0) into (0, -1), a point one metre above the reference point,
    // since z grows downwards.
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < m_Nodes.GetSize(); ++i)
    {
        CdPoint& p = m_Nodes[i].pt;
        const double x = p.x * c + p.y * s;
        const double z = p.y * c - p.x * s;
        p.x = x;
        p.y = z;
    }
}

void CSystemGenerator::Translate(const CdPoint& d)
{
    for (int i = 0; i < m_Nodes.GetSize(); ++i)
    {
        m_Nodes[i].pt.x += d.x;
        m_Nodes[i].pt.y += d.y;
    }
}

void CSystemGenerator::MirrorX()
{
    for (int i = 0; i < m_Nodes.GetSize(); ++i)
        m_Nodes[i].pt.x = -m_Nodes[i].pt.x;
}

void CSystemGenerator::MirrorZ()
{
    for (int i = 0; i < m_Nodes.GetSize(); ++i)
        m_Nodes[i].pt.y = -m_Nodes[i].pt.y;
}

void CSystemGenerator::ReverseMembers()
{
    for (int i = 0; i < m_Members.GetSize(); ++i)
    {
        SGENMEMBER& m = m_Members[i];
        std::swap(m.nStart, m.nEnd);
    }
}

void CSystemGenerator::Shear(const CdPoint& s)
{
    for (int i = 0; i < m_Nodes.GetSize(); ++i)
    {
        CdPoint& p = m_Nodes[i].pt;
        p.x += p.y * s.x;
        // Uses the x already sheared: with s = (1, 1), the point (1, 2) becomes x = 3, then z = 2
        // + 3 = 5.
        p.y += p.x * s.y;
    }
}

void CSystemGenerator::ApplyRidgeSlope(const CdPoint& s)
{
    const int count = m_Nodes.GetSize();
    // With no records there is nothing to slope; otherwise the first and last records set the span
    // L.
    if (count == 0)
        return;
    const double L = m_Nodes[count - 1].pt.x - m_Nodes[0].pt.x;
    for (int i = 0; i < count; ++i)
    {
        CdPoint& p = m_Nodes[i].pt;
        // d takes x itself as the distance from the left end: with L = 10, a record at x = 7 gets
        // d = 3 and a record at x = 5 gets d = 5.
        const double d = p.x <= 0.5 * L ? p.x : L - p.x;
        p.y += d * s.y;
    }
}

void CSystemGenerator::AlignSupports(double a, bool align)
{
    if (align)
    {
        // Record c is the second foot; with n = 4 fields it is 8·4 + 5 = 37.
        const int c = 8 * m_nFields + 5;
        // Checked access: a layout without these records raises the
        // invalid-argument exception before anything moves.
        const double z3 = m_Nodes.GetAt(3).pt.y;
        (void)m_Nodes.GetAt(c);
        // Both support records are overwritten below, so they must exist; like the checked reads,
        // this throws before any coordinate moves.
        if (m_Supports.GetSize() < 2)
            AfxThrowInvalidArgException();
        // Brings record 3 to z = 0 first, so that the shear below, which adds x·s to z, can level
        // the two feet.
        Translate(CdPoint(0.0, -z3));
        const CdPoint p3 = m_Nodes[3].pt;
        const CdPoint pc = m_Nodes[c].pt;
        // Gives the slope that cancels the feet's height difference: feet at (0, 0) and (10, 2)
        // give s = 2 / (0 - 10) = -0.2, and foot c ends at 2 + 10·(-0.2) = 0.
        const double s = (pc.y - p3.y) / (p3.x - pc.x);
        Shear(CdPoint(0.0, s));
        // Record 3 becomes a support fixed in x and z, and record c one fixed only in z; rotation
        // is free at both.
        m_Supports[0] = SGENSUPPORT{3, 1, 1, 0, 0.0};
        m_Supports[1] = SGENSUPPORT{c, 0, 1, 0, 0.0};
    }
    // Runs whether or not the feet were aligned.
    Rotate(a);
}

void CSystemGenerator::FindNodesInRect(CList<unsigned int, unsigned int>& list, CSystem& system,
                                       const CdRect& rect)
{
    // Emptied first, so the list holds only this search's hits.
    list.RemoveAll();
    CdRect r(rect);
    // Normalising lets the corners come in either order; the rectangle's y range is compared with
    // node z, and points on the edges count as inside.
    r.Normalize();
    const CdPoint lo = r.GetMin();
    const CdPoint hi = r.GetMax();
    const int count = static_cast<int>(system.GetNodeCount());
    for (int i = 0; i < count; ++i)
    {
        const CNode* node = system.GetNodeAt(i);
        const double x = node->GetX(), z = node->GetZ();
        // Hits are appended in ascending node index, so the head of the list is the
        // lowest-numbered node inside.
        if (lo.x <= x && x <= hi.x && lo.y <= z && z <= hi.y)
            list.AddTail(static_cast<unsigned int>(i));
    }
}

BOOL CSystemGenerator::CopySelectedMembers(CSystem& system, const CdPoint& base, double a)
{
    const int memberCount = static_cast<int>(system.GetMemberCount());
    const int nodeCount = static_cast<int>(system.GetNodeCount());
    // Counted first so that m_Members can be sized once before the filling pass.
    int selected = 0;
    for (int i = 0; i < memberCount; ++i)
        if (system.GetMemberAt(i)->GetSelected())
            ++selected;
    m_Members.SetSize(selected);

    // Maps a structure node index to its record; -1 marks nodes that no selected member touches.
    std::vector<int> record(static_cast<size_t>(nodeCount), -1);
    int nextRecord = 0;
    // Numbers records in the order member ends are first met: selected members 5→2 and then 2→7
    // give nodes 5, 2 and 7 the records 0, 1 and 2, and a node shared by two members gets one
    // record.
    auto map = [&](int node)
    {
        int& r = record[static_cast<size_t>(node)];
        if (r < 0)
            r = nextRecord++;
        return r;
    };
    int next = 0;
    for (int i = 0; i < memberCount; ++i)
    {
        CMember* member = system.GetMemberAt(i);
        if (!member->GetSelected())
            continue;
        SGENMEMBER& m = m_Members[next++];
        m.nStart = map(member->GetStartNode()->GetIndex());
        m.nEnd = map(member->GetEndNode()->GetIndex());
        // The section and material fields take the ids of the structure objects unchanged.
        m.nStartCS = member->GetStartCrossSection()->GetID();
        m.nEndCS = member->GetEndCrossSection()->GetID();
        m.nMaterial = member->GetMaterial()->GetID();
    }

    m_Nodes.SetSize(nextRecord);
    for (int i = 0; i < nodeCount; ++i)
    {
        const int r = record[static_cast<size_t>(i)];
        if (r < 0)
            continue;
        const CNode* node = system.GetNodeAt(i);
        // Positions are stored relative to base, and the structure's z goes into the record's y.
        m_Nodes[r].pt = CdPoint(node->GetX() - base.x, node->GetZ() - base.y);
    }

    std::vector<int> linkages;
    const int linkageCount = static_cast<int>(system.GetLinkageCount());
    for (int i = 0; i < linkageCount; ++i)
    {
        const CLinkage* l = system.GetLinkageAt(i);
        // A linkage is kept only when both of its nodes are among the records.
        if (record[static_cast<size_t>(l->GetNode0()->GetIndex())] >= 0 &&
            record[static_cast<size_t>(l->GetNode1()->GetIndex())] >= 0)
            linkages.push_back(i);
    }
    m_Linkages.SetSize(static_cast<int>(linkages.size()));
    for (int j = 0; j < static_cast<int>(linkages.size()); ++j)
    {
        const CLinkage* l = system.GetLinkageAt(linkages[static_cast<size_t>(j)]);
        SGENLINKAGE& g = m_Linkages[j];
        g.nNode0 = record[static_cast<size_t>(l->GetNode0()->GetIndex())];
        g.nNode1 = record[static_cast<size_t>(l->GetNode1()->GetIndex())];
        g.kindX = l->GetRestraintX();
        g.kindZ = l->GetRestraintZ();
        g.kindPhiY = l->GetRestraintPhiY();
        g.springX = l->GetSpringX();
        g.springZ = l->GetSpringZ();
        g.springPhiY = l->GetSpringPhiY();
        g.alphaY = l->GetAlphaY();
    }
    // The turn comes after the shift, so it turns about base. The result is TRUE on every return.
    Rotate(a);
    return TRUE;
}

bool CSystemGenerator::TransferToSystem(CSystem& system, const CdPoint& origin, bool bMergeNodes,
                                        CString* error)
{
    const int nodeCount = m_Nodes.GetSize();
    const int memberCount = m_Members.GetSize();
    const int linkageCount = m_Linkages.GetSize();
    const int supportCount = m_Supports.GetSize();
    const int csCount = m_CrossSections.GetSize();
    // Linkage records join coinciding records that must stay apart, as in trusses, so any linkage
    // turns merging off.
    const bool merge = bMergeNodes && linkageCount == 0;

    auto refuse = [&](UINT id, const char* fallback, int index)
    {
        // Messages show the member number 1-based; a null error only drops the text, and the
        // transfer is still refused.
        if (error)
            error->Format(LoadText(id, fallback).GetString(), index + 1);
        return false;
    };

    // Where every record goes: an existing node (merged) or a new one. Found
    // first, so that a refused transfer leaves the structure untouched.
    const int existing = static_cast<int>(system.GetNodeCount());
    // target[i] is the structure index the record will have: an existing node, or existing + j for
    // the j-th new point. That is the index AddNode gives it, because new nodes are appended in
    // this order.
    std::vector<int> target(static_cast<size_t>(nodeCount));
    std::vector<CdPoint> newPoints;
    std::vector<int> newRecords;
    CList<unsigned int, unsigned int> found;
    for (int i = 0; i < nodeCount; ++i)
    {
        const CdPoint p(m_Nodes[i].pt.x + origin.x, m_Nodes[i].pt.y + origin.y);
        int hit = -1;
        if (merge)
        {
            FindNodesInRect(found, system,
                            CdRect(p.x - kMergeDistance, p.y - kMergeDistance, p.x + kMergeDistance,
                                   p.y + kMergeDistance));
            // The lowest-numbered structure node within 0.01 m in both x and z wins.
            if (found.GetCount() > 0)
                hit = static_cast<int>(found.GetHead());
            // Failing that, the record joins an earlier new point in the same square. With 10
            // existing nodes and records at (0, 0), (0.005, 0) and (5, 0), the targets are 10, 10
            // and 11.
            for (int j = 0; hit < 0 && j < static_cast<int>(newPoints.size()); ++j)
            {
                const CdPoint& q = newPoints[static_cast<size_t>(j)];
                if (std::fabs(q.x - p.x) <= kMergeDistance && std::fabs(q.y - p.y) <= kMergeDistance)
                    hit = existing + j;
            }
        }
        if (hit < 0)
        {
            hit = existing + static_cast<int>(newPoints.size());
            newPoints.push_back(p);
            newRecords.push_back(i);
        }
        target[static_cast<size_t>(i)] = hit;
    }
    auto positionOf = [&](int node)
    {
        if (node < existing)
        {
            const CNode* n = system.GetNodeAt(node);
            return CdPoint(n->GetX(), n->GetZ());
        }
        return newPoints[static_cast<size_t>(node - existing)];
    };

    // A default section is added below when there is none, so at least one section will exist and
    // own sections start at index max(1, count).
    const int sectionsAfterDefault = std::max(1, static_cast<int>(system.GetCrossSectionCount()));
    // Without own section records, member section indices address the structure's sections
    // directly. Example: 3 sections and 2 own records give base 3 and total 5, so nStartCS 1 means
    // section 4. An empty structure without records allows only 0, the default section.
    const int csBase = csCount > 0 ? sectionsAfterDefault : 0;
    const int sectionTotal = sectionsAfterDefault + csCount;
    // max(1, …) for the same reason: a default material is added when there is none.
    const int materialTotal = std::max(1, static_cast<int>(system.GetMaterialCount()));
    for (int i = 0; i < memberCount; ++i)
    {
        const SGENMEMBER& m = m_Members[i];
        // Node indices out of range throw; bad section, material or geometry refuse with a message
        // instead.
        if (m.nStart < 0 || m.nStart >= nodeCount || m.nEnd < 0 || m.nEnd >= nodeCount)
            AfxThrowInvalidArgException();
        if (m.nStartCS < 0 || m.nEndCS < 0 || m.nStartCS + csBase >= sectionTotal ||
            m.nEndCS + csBase >= sectionTotal)
            return refuse(3470, "Member %d names a cross-section that does not exist.", i);
        if (m.nMaterial < 0 || m.nMaterial >= materialTotal)
            return refuse(3471, "Member %d names a material that does not exist.", i);
        const int s = target[static_cast<size_t>(m.nStart)];
        const int e = target[static_cast<size_t>(m.nEnd)];
        const CdPoint ps = positionOf(s), pe = positionOf(e);
        // Ends that merged into one node, or whose points lie within 1e-9 m of each other, would
        // make a member of no length.
        if (s == e || std::hypot(pe.x - ps.x, pe.y - ps.y) < kZeroLength)
            return refuse(3472, "Member %d would begin and end at the same point.", i);
    }
    for (int i = 0; i < linkageCount; ++i)
    {
        const SGENLINKAGE& l = m_Linkages[i];
        if (l.nNode0 < 0 || l.nNode0 >= nodeCount || l.nNode1 < 0 || l.nNode1 >= nodeCount)
            AfxThrowInvalidArgException();
    }
    for (int i = 0; i < supportCount; ++i)
        if (m_Supports[i].nNode < 0 || m_Supports[i].nNode >= nodeCount)
            AfxThrowInvalidArgException();

    // 1, 2: nodes.
    const DWORD nodeBase = system.GetMaxNodeNumber();
    // Names continue above the highest node number by record index, so merged records leave gaps.
    // With highest number 20, records 0 and 2 new and record 1 merged, the names are 21 and 23.
    for (size_t j = 0; j < newRecords.size(); ++j)
    {
        const int i = newRecords[j];
        CString name;
        name.Format("%d", static_cast<int>(nodeBase + 1 + static_cast<DWORD>(i)));
        const int index = static_cast<int>(system.GetNodeCount());
        system.AddNode(new CNode(&system, index, name, newPoints[j].x, newPoints[j].y));
    }
    // Set for every record, merged or new; the member, linkage and support steps find their nodes
    // through it.
    for (int i = 0; i < nodeCount; ++i)
        m_Nodes[i].nSysNode = target[static_cast<size_t>(i)];

    // 4 - 7: sections.
    if (system.GetCrossSectionCount() == 0)
    {
        // Added only to an empty section list, so index 0 exists and matches the csBase computed
        // above.
        auto* section = new CCrossSection(&system, 0, 0.01491, 0.0002517, "HE-B", " 300", 0, 0.0);
        section->SetIz(8.563e-5);
        section->SetAvz(0.004743);
        section->SetIT(1.85e-6);
        section->SetWplY(0.001869);
        section->SetWplZ(0.0008701);
        section->SetIw(1.688e-6);
        section->SetHRed(0.208);
        section->SetH(0.3);
        section->SetB(0.3);
        section->SetR(0.027);
        section->SetTw(0.011);
        section->SetTf(0.019);
        system.AddCrossSection(section);
    }
    for (int i = 0; i < csCount; ++i)
    {
        // Each own section takes the next id, so a member index plus csBase lands on it.
        const int id = static_cast<int>(system.GetCrossSectionCount());
        system.AddCrossSection(new CCrossSection(&system, id, m_CrossSections[i].A, m_CrossSections[i].Iy,
                                                 "EigenDef", "EigenDef", 9, 0.0));
    }

    // 8: material.
    if (system.GetMaterialCount() == 0)
    {
        // Made only when the structure has no material, so material index 0 has something to point
        // at.
        auto* material = new CMaterial(&system, 0, "Stahl", "ST360", "OeNORM", "B4300", 210000000.0,
                                       80700000.0, 1.2e-5, 78.5);
        material->SetFy(240000.0);
        system.AddMaterial(material);
    }

    // 9: members.
    const DWORD memberBase = system.GetMaxMemberNumber();
    for (int i = 0; i < memberCount; ++i)
    {
        const SGENMEMBER& m = m_Members[i];
        CString name;
        // Member names continue above the highest member number, in record order.
        name.Format("%d", static_cast<int>(memberBase + 1 + static_cast<DWORD>(i)));
        const int index = static_cast<int>(system.GetMemberCount());
        system.AddMember(new CMember(
            &system, index, name, system.GetNodeAt(m_Nodes[m.nStart].nSysNode),
            system.GetNodeAt(m_Nodes[m.nEnd].nSysNode), system.GetCrossSectionAt(m.nStartCS + csBase),
            system.GetCrossSectionAt(m.nEndCS + csBase), system.GetMaterialAt(m.nMaterial), 10, 1.0,
            CdPoint(0, 0), CdPoint(0, 0), true, false, 1.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    }

    // 10: linkages.
    for (int i = 0; i < linkageCount; ++i)
    {
        const SGENLINKAGE& l = m_Linkages[i];
        const int index = static_cast<int>(system.GetLinkageCount());
        // Linkages get no names. Merging is off whenever linkages exist, so each of their records
        // maps to a node of its own.
        system.AddLinkage(new CLinkage(&system, index, system.GetNodeAt(m_Nodes[l.nNode0].nSysNode),
                                       system.GetNodeAt(m_Nodes[l.nNode1].nSysNode), l.kindX, l.kindZ,
                                       l.kindPhiY, l.springX, l.springZ, l.springPhiY, l.alphaY));
    }

    // 11: supports.
    const DWORD supportBase = system.GetMaxSupportNumber();
    for (int i = 0; i < supportCount; ++i)
    {
        const SGENSUPPORT& s = m_Supports[i];
        CString name;
        // Support names continue above the highest support number, in record order.
        name.Format("%d", static_cast<int>(supportBase + 1 + static_cast<DWORD>(i)));
        const int index = static_cast<int>(system.GetSupportCount());
        system.AddSupport(new CSupport(&system, index, name, system.GetNodeAt(m_Nodes[s.nNode].nSysNode),
                                       s.kindX, s.kindZ, s.kindPhiY, 0.0, 0.0, 0.0, s.alphaY));
    }
    return true;
}
