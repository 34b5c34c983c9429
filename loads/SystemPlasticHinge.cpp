// Insertion of plastic hinges into the working copy of the ultimate-load
// calculation: a hinge is a pair of nodes at one point, the member on one
// side ending at the hinge's main node, the rest of the structure going on
// from its second node.

#include "loads/PlasticHingeInsertExc.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "platform/core/UiServices.h"

#include <cmath>
#include <functional>

namespace
{
CString NumberName(DWORD n)
{
    CString s;
    s.Format("%d", static_cast<int>(n));
    return s;
}

// Builds the hinge from its main node (member side), its second node and
// whether it lies inside the member.
using HingeFactory = std::function<void(CNode* mainNode, CNode* node, bool inside)>;

struct Bedding
{
    double v[6];
};

Bedding StartBedding(const CMember& m)
{
    return {{m.GetBeddingStartX(), m.GetBeddingStartZ(), m.GetBeddingStartPhi(), m.GetBeddingWidthStartX(),
             m.GetBeddingWidthStartZ(), m.GetBeddingWidthStartPhi()}};
}

Bedding EndBedding(const CMember& m)
{
    return {{m.GetBeddingEndX(), m.GetBeddingEndZ(), m.GetBeddingEndPhi(), m.GetBeddingWidthEndX(),
             m.GetBeddingWidthEndZ(), m.GetBeddingWidthEndPhi()}};
}

void SetEndBedding(CMember& m, const Bedding& b)
{
    m.SetBeddingEndX(b.v[0]);
    m.SetBeddingEndZ(b.v[1]);
    m.SetBeddingEndPhi(b.v[2]);
    m.SetBeddingWidthEndX(b.v[3]);
    m.SetBeddingWidthEndZ(b.v[4]);
    m.SetBeddingWidthEndPhi(b.v[5]);
}

// Shows why the position was refused and ends the caller's run.
[[noreturn]] void RefusePosition(const char* title, int member, double length, double distance, double epsilon,
                                 const char* reason)
{
    CString text(title);
    CString part;
    part.Format("\nStab: %d ", member);
    text += part;
    part.Format("\nStabL: %f ", length);
    text += part;
    part.Format("\nDist: %f ", distance);
    text += part;
    part.Format("\nEpsilon: %f ", epsilon);
    text += part;
    text += reason;
    AfxMessageBox(text.GetString(), MB_OK);
    throw CPlasticHingeInsertExc(text.GetString());
}

void InsertHinge(CSystem& system, const IQMember& member, double distance, const char* title,
                 const HingeFactory& makeHinge)
{
    CMember* m = system.GetMemberAt(member.GetIndex());
    const double L = m->GetLength();
    const double epsilon = 1e-6 * L;
    if (distance < -epsilon)
        RefusePosition(title, m->GetIndex(), L, distance, epsilon, "\nDist < -Epsilon!");
    if (distance > L + epsilon)
        RefusePosition(title, m->GetIndex(), L, distance, epsilon, "\nDist > L + Epsilon!");

    CNode* S = system.GetNodeAt(m->GetStartNode()->GetIndex());
    CNode* E = system.GetNodeAt(m->GetEndNode()->GetIndex());
    const DWORD nodeNumber = system.GetMaxNodeNumber();

    const bool atStart = std::fabs(distance) <= epsilon;
    if (atStart || distance >= L - epsilon)
    {
        // At an end only a new node comes between the member and its old end
        // node; the member keeps its length and its loads.
        CNode* old = atStart ? S : E;
        auto* n = new CNode(&system, static_cast<int>(system.GetNodeCount()), NumberName(nodeNumber + 1),
                            old->GetX(), old->GetZ());
        system.AddNode(n);
        makeHinge(n, old, false);
        if (atStart)
            m->SetStartNode(n);
        else
            m->SetEndNode(n);
        return;
    }

    const double t = distance / L;
    const double x = S->GetX() * (1.0 - t) + E->GetX() * t;
    const double z = S->GetZ() * (1.0 - t) + E->GetZ() * t;
    auto* n1 = new CNode(&system, static_cast<int>(system.GetNodeCount()), NumberName(nodeNumber + 1), x, z);
    system.AddNode(n1);
    auto* n2 = new CNode(&system, static_cast<int>(system.GetNodeCount()), NumberName(nodeNumber + 2), x, z);
    system.AddNode(n2);
    makeHinge(n1, n2, true);

    // The bedding is linear along the member: both parts take its value at
    // the cut, as a member division does.
    const Bedding s = StartBedding(*m);
    const Bedding e = EndBedding(*m);
    Bedding cut;
    for (int i = 0; i < 6; ++i)
        cut.v[i] = s.v[i] + t * (e.v[i] - s.v[i]);

    CCrossSection* Ce = system.GetCrossSectionAt(m->GetEndCrossSection()->GetID());
    auto* r = new CMember(&system, static_cast<int>(system.GetMemberCount()),
                          NumberName(system.GetMaxMemberNumber() + 1), n2, E, Ce, Ce, m->GetMaterial(),
                          m->GetPartsNumber(), m->GetIyReduction(), m->GetStartEccentricity(),
                          m->GetEndEccentricity(), m->GetActive(), m->IsCable(), m->GetCableLength(),
                          m->IsOnElasticFoundation(), cut.v[0], cut.v[1], cut.v[2], cut.v[3], cut.v[4], cut.v[5],
                          e.v[0], e.v[1], e.v[2], e.v[3], e.v[4], e.v[5]);
    system.AddMember(r);
    system.ClearWholeMemberFlags(m->GetIndex());
    m->SetEndNode(n1);
    SetEndBedding(*m, cut);
    system.SplitMemberLoads(m, r);
    system.MarkWholeMemberLoads();
    system.UpdateLoadCases();
}
}  // namespace

void CSystem::InsertMomentPlasticHinge(const IQMember& member, double distance, double moment, double limitValue1,
                                       double limitValue2, double rotationMain, double rotationSecond)
{
    const DWORD number = GetMaxMomentPlasticHingeNumber() + 1;
    InsertHinge(*this, member, distance, "*** InsertMPlasticHinge ***", [&](CNode* mainNode, CNode* node, bool inside) {
        AddMomentPlasticHinge(new CMomentPlasticHinge(this, static_cast<int>(GetMomentPlasticHingeCount()),
                                                      NumberName(number), mainNode, node, inside, moment,
                                                      limitValue1, limitValue2, rotationMain, rotationSecond, 0.0,
                                                      0.0, 0.0, 0.0, 0.0, 0.0, 0.2));
    });
}

void CSystem::InsertNormalForcePlasticHinge(const IQMember& member, double distance, double normalForce)
{
    const DWORD number = GetMaxNormalForcePlasticHingeNumber() + 1;
    InsertHinge(*this, member, distance, "*** InsertNPlasticHinge ***", [&](CNode* mainNode, CNode* node, bool inside) {
        AddNormalForcePlasticHinge(new CNormalForcePlasticHinge(this,
                                                                static_cast<int>(GetNormalForcePlasticHingeCount()),
                                                                NumberName(number), mainNode, node, inside,
                                                                normalForce, 0.0, 0.0, 0.0, 0.0));
    });
}
