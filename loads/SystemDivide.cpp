// Member division of the structure: a member replaced by a chain of parts
// that cover the same line, with the loads of every load case carried along
// the chain.

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/core/Exception.h"

namespace
{
// Node and member names are decimal numbers; the value is formatted through an int cast.
CString NumberName(DWORD n)
{
    CString s;
    s.Format("%d", static_cast<int>(n));
    return s;
}

// A member whose start and end section are one section and whose six start
// bedding values equal the end values exactly.
bool IsUniform(CMember& m)
{
    // Sections are compared by ID, not by pointer, and the six bedding pairs must match exactly.
    // Values that differ only by rounding make the member count as non-uniform, so DivideMember
    // then adds interpolated sections.
    return m.GetStartCrossSection()->GetID() == m.GetEndCrossSection()->GetID() &&
           m.GetBeddingStartX() == m.GetBeddingEndX() && m.GetBeddingStartZ() == m.GetBeddingEndZ() &&
           m.GetBeddingStartPhi() == m.GetBeddingEndPhi() &&
           m.GetBeddingWidthStartX() == m.GetBeddingWidthEndX() &&
           m.GetBeddingWidthStartZ() == m.GetBeddingWidthEndZ() &&
           m.GetBeddingWidthStartPhi() == m.GetBeddingWidthEndPhi();
}

struct Bedding
{
    // The six values are kept in the order X, Z, Phi, width X, width Z, width Phi. StartBedding,
    // EndBedding, Interpolate and NewPart all rely on this one order.
    double v[6];
};

Bedding StartBedding(CMember& m)
{
    return {{m.GetBeddingStartX(), m.GetBeddingStartZ(), m.GetBeddingStartPhi(), m.GetBeddingWidthStartX(),
             m.GetBeddingWidthStartZ(), m.GetBeddingWidthStartPhi()}};
}

Bedding EndBedding(CMember& m)
{
    return {{m.GetBeddingEndX(), m.GetBeddingEndZ(), m.GetBeddingEndPhi(), m.GetBeddingWidthEndX(),
             m.GetBeddingWidthEndZ(), m.GetBeddingWidthEndPhi()}};
}

// Gives the value at fraction k/n of the way from s to e. For example, s=10, e=20, k=1 and n=4
// give 12.5; k=0 returns s and k=n returns e.
Bedding Interpolate(const Bedding& s, const Bedding& e, double k, double n)
{
    Bedding b;
    for (int i = 0; i < 6; ++i)
        b.v[i] = s.v[i] + k * (e.v[i] - s.v[i]) / n;
    return b;
}

// A part of `m` from `start` to `end` with the given sections and bedding;
// everything else as `m` has it.
CMember* NewPart(CSystem* system, int index, const CString& name, CMember& m, CNode* start, CNode* end,
                 CCrossSection* startSection, CCrossSection* endSection, const Bedding& s, const Bedding& e)
{
    // Material, parts number, Iy reduction, eccentricities, active flag, cable data and foundation
    // flag are taken from m unchanged. Only the nodes, the sections and the bedding differ from m.
    return new CMember(system, index, name, start, end, startSection, endSection, m.GetMaterial(),
                       m.GetPartsNumber(), m.GetIyReduction(), m.GetStartEccentricity(), m.GetEndEccentricity(),
                       m.GetActive(), m.IsCable(), m.GetCableLength(), m.IsOnElasticFoundation(), s.v[0], s.v[1],
                       s.v[2], s.v[3], s.v[4], s.v[5], e.v[0], e.v[1], e.v[2], e.v[3], e.v[4], e.v[5]);
}
} // namespace

CCrossSection* CSystem::AddInterpolatedSection(double a, double iy)
{
    // The new section's index is the section count before AddCrossSection, so it is appended at
    // the end of the list. The literal arguments are passed as they stand.
    auto* section = new CCrossSection(this, static_cast<int>(GetCrossSectionCount()), a, iy, "*", "", 9, 0.0);
    AddCrossSection(section);
    return section;
}

void CSystem::DivideMember(int index, unsigned int parts)
{
    CMember* m = GetMemberAt(index);
    // The member is fetched before the part count is checked. One part, or zero parts, is refused.
    if (parts < 2)
        AfxThrowInvalidArgException();
    const unsigned n = parts;
    const double dn = static_cast<double>(n);
    // Nodes and sections are looked up again through this system's own lists, by index and ID, so
    // that the parts refer to this system's objects.
    CNode* S = GetNodeAt(m->GetStartNode()->GetIndex());
    CNode* E = GetNodeAt(m->GetEndNode()->GetIndex());
    CCrossSection* Cs = GetCrossSectionAt(m->GetStartCrossSection()->GetID());
    CCrossSection* Ce = GetCrossSectionAt(m->GetEndCrossSection()->GetID());
    const bool uniform = IsUniform(*m);
    const Bedding s = StartBedding(*m);
    const Bedding e = EndBedding(*m);
    // The end values are read before any section is added to the list.
    const double As = Cs->GetA(), Iys = Cs->GetIy(), Ae = Ce->GetA(), Iye = Ce->GetIy();

    CCrossSection* section0 = nullptr;
    CCrossSection* section1 = nullptr;
    if (!uniform)
    {
        // Because m's own start section gets replaced, section0 is a copy of the start values.
        // section1 holds the values at 1/n of the length: As=10, Ae=20, n=4 give A=12.5.
        section0 = AddInterpolatedSection(As, Iys);
        section1 = AddInterpolatedSection(As + (Ae - As) / dn, Iys + (Iye - Iys) / dn);
    }

    // The maxima are read before anything is added. New nodes are then named N0+1..N0+n-1 and new
    // members M0+1..M0+n-1.
    const DWORD N0 = GetMaxNodeNumber();
    const DWORD M0 = GetMaxMemberNumber();
    // cN is the index that the first new node will get.
    const int cN = static_cast<int>(GetNodeCount());
    const double xs = S->GetX(), zs = S->GetZ(), xe = E->GetX(), ze = E->GetZ();
    for (unsigned i = 1; i < n; ++i)
    {
        // Nodes lie at t=i/n on the straight line from S to E. A member from x=0 to x=8 with n=4
        // gets nodes at x=2, 4 and 6.
        const double t = static_cast<double>(i) / dn;
        AddNode(new CNode(this, static_cast<int>(GetNodeCount()), NumberName(N0 + i), xs * (1.0 - t) + xe * t,
                          zs * (1.0 - t) + ze * t));
    }

    // The flags are cleared while m still has its full length. MarkWholeMemberLoads runs only
    // after every load has been split.
    ClearWholeMemberFlags(index);
    // The original member becomes the first part, ending at the first new node. Its start node and
    // start bedding stay as they were.
    m->SetEndNode(GetNodeAt(cN));
    if (!uniform)
    {
        m->SetStartCrossSection(section0);
        m->SetEndCrossSection(section1);
        const Bedding b = Interpolate(s, e, 1.0, dn);
        m->SetBeddingEndX(b.v[0]);
        m->SetBeddingEndZ(b.v[1]);
        m->SetBeddingEndPhi(b.v[2]);
        m->SetBeddingWidthEndX(b.v[3]);
        m->SetBeddingWidthEndZ(b.v[4]);
        m->SetBeddingWidthEndPhi(b.v[5]);
    }

    // cM is the index the second part will get. Part k lands at index cM+k-2.
    const int cM = static_cast<int>(GetMemberCount());
    // Each part's end section becomes the next part's start section, so neighbouring parts share
    // one section object. This is only used on the non-uniform path.
    CCrossSection* previousEnd = section1;
    for (unsigned k = 2; k <= n; ++k)
    {
        CNode* start = GetNodeAt(cN + static_cast<int>(k) - 2);
        // Part k runs from node cN+k-2 to node cN+k-1, and the last part ends at E. With n=3, part
        // 2 runs from cN to cN+1 and part 3 from cN+1 to E.
        CNode* end = k < n ? GetNodeAt(cN + static_cast<int>(k) - 1) : E;
        CMember* part;
        const CString name = NumberName(M0 + k - 1);
        const int partIndex = cM + static_cast<int>(k) - 2;
        if (uniform)
            part = NewPart(this, partIndex, name, *m, start, end, Cs, Cs, s, e);
        else
        {
            CCrossSection* endSection = Ce;
            // The last part ends in the original end section and the original end bedding, so no
            // section is created for the end node.
            if (k < n)
                endSection = AddInterpolatedSection(As + k * (Ae - As) / dn, Iys + k * (Iye - Iys) / dn);
            const Bedding bs = Interpolate(s, e, k - 1.0, dn);
            const Bedding be = k < n ? Interpolate(s, e, static_cast<double>(k), dn) : e;
            part = NewPart(this, partIndex, name, *m, start, end, previousEnd, endSection, bs, be);
            previousEnd = endSection;
        }
        AddMember(part);
        // A selected member passes its selection on to every new part.
        if (m->GetSelected())
            part->SetSelected(true);
    }

    // Loads are split pairwise down the chain in order: first m with part 2, then part k with part
    // k+1.
    SplitMemberLoads(m, GetMemberAt(cM));
    for (unsigned k = 2; k < n; ++k)
        SplitMemberLoads(GetMemberAt(cM + static_cast<int>(k) - 2), GetMemberAt(cM + static_cast<int>(k) - 1));
    MarkWholeMemberLoads();
    UpdateLoadCases();
}

void CSystem::SplitMemberAt(int index, double distance)
{
    CMember* m = GetMemberAt(index);
    const double L = m->GetLength();
    // The cut must lie strictly inside the member. Zero, L and a NaN distance are all refused.
    if (!(distance > 0.0 && distance < L))
        AfxThrowInvalidArgException();
    const DWORD N0 = GetMaxNodeNumber();
    const DWORD M0 = GetMaxMemberNumber();
    CNode* S = GetNodeAt(m->GetStartNode()->GetIndex());
    CNode* E = GetNodeAt(m->GetEndNode()->GetIndex());
    CCrossSection* Cs = GetCrossSectionAt(m->GetStartCrossSection()->GetID());
    const double t = distance / L;
    CNode* node = new CNode(this, static_cast<int>(GetNodeCount()), NumberName(N0 + 1),
                            S->GetX() * (1.0 - t) + E->GetX() * t, S->GetZ() * (1.0 - t) + E->GetZ() * t);
    AddNode(node);
    // The new piece runs from the cut node to the old end node. It takes the start section for
    // both ends and the whole member's start and end bedding. m keeps its sections and its
    // bedding.
    CMember* r = NewPart(this, static_cast<int>(GetMemberCount()), NumberName(M0 + 1), *m, node, E, Cs, Cs,
                         StartBedding(*m), EndBedding(*m));
    AddMember(r);
    // The same order as in DivideMember: clear the flags, shorten the member, split the loads,
    // re-mark, update.
    ClearWholeMemberFlags(index);
    m->SetEndNode(node);
    SplitMemberLoads(m, r);
    MarkWholeMemberLoads();
    UpdateLoadCases();
}

void CSystem::SplitMemberLoads(CMember* first, CMember* second)
{
    // Every load case in every load case group splits its loads for the pair.
    for (int g = 0; g < m_lcGroups.GetSize(); ++g)
        for (int c = 0; c < m_lcGroups[g]->GetLoadCaseCount(); ++c)
            m_lcGroups[g]->GetLoadCasePtr(c)->SplitMemberLoads(*first, *second);
}

void CSystem::NotifyMemberChanged(CMember* member)
{
    // Every load case in every group clips its loads against the member's current state.
    for (int g = 0; g < m_lcGroups.GetSize(); ++g)
        for (int c = 0; c < m_lcGroups[g]->GetLoadCaseCount(); ++c)
            m_lcGroups[g]->GetLoadCasePtr(c)->ClipMemberLoads(*member);
}
