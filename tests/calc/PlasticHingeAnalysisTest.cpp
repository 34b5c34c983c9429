// Plastic hinges in the static analyses: the numbering couples the two
// nodes of a hinge, and the hinge's moment or normal force acts on them as a
// pair of forces that the load factor does not scale.

#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "model/Support.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/LoadCaseR2lin.h"
#include "results/SystemR1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double E = 2.1e8, A = 5.38e-3, Iy = 8.356e-5;
constexpr double kCut = 1.5;  // a regular sample of the 4-part member of length 6

// An inclined member 1-2 of length 6, clamped at "1" (support turned by
// `angleA`) and held in Z at "2" (in X too with `pinB`), loaded by a node
// load at "2" and a transverse load on the member beyond the cut. The
// second-order iteration runs to a tight accuracy so that structures that
// differ in how they carry the same forces converge to the same state.
struct HingedFrame
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CLoadCase* lc = nullptr;
    CMember* member = nullptr;

    void Build(bool memberLoad = true, double angleA = 0.0, bool pinB = false)
    {
        sys.SetAnalyses(&analyses);
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", 4.8, -3.6);
        sys.AddNode(n0);
        sys.AddNode(n1);
        auto* cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, angleA));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, pinB ? 1 : 0, 1, 0, 0, 0, 0, 0.0));
        sys.GetCalcOptionsObj().SetAccuracyN2(1e-12);
        sys.GetCalcOptionsObj().SetMaxIter2(200);
        CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, group, "LC", 1.0, false, false);
        group->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, "F", n1, -300.0, 20.0, 0.0));
        if (memberLoad)
            lc->AddLConML(new CLConML(lc, 0, "P", member, 4.0, 0.0, 60.0, 0.0));
    }
};

struct HingedStructure : ::testing::Test, HingedFrame
{
};

// What the comparison reads of a result: the displacements of the two
// original nodes, the reactions and the forces at the member's start.
struct Snapshot
{
    std::vector<double> values;
    double cutM = 0.0, cutN = 0.0;
};

Snapshot TakeR1(const IQLoadCaseR1& r)
{
    Snapshot s;
    for (int i = 0; i < 2; ++i)
        s.values.insert(s.values.end(), {r.GetNodeR1(i)->GetU(), r.GetNodeR1(i)->GetW(), r.GetNodeR1(i)->GetPhi()});
    for (int i = 0; i < 2; ++i)
        s.values.insert(s.values.end(),
                        {r.GetSupportR1(i)->GetN(), r.GetSupportR1(i)->GetQ(), r.GetSupportR1(i)->GetM()});
    const IQSampleR1* start = r.GetMemberR1(0)->GetSample(0);
    s.values.insert(s.values.end(), {start->GetN(), start->GetQ(), start->GetM()});
    const IQMemberR1* m = r.GetMemberR1(0);
    for (int i = 0; i < m->GetSampleCount(); ++i)
        if (std::fabs(m->GetSample(i)->GetX() - kCut) < 1e-9)
        {
            s.cutM = m->GetSample(i)->GetM();
            s.cutN = m->GetSample(i)->GetN();
        }
    return s;
}

Snapshot TakeR2(const IQLoadCaseR2& r)
{
    Snapshot s;
    for (int i = 0; i < 2; ++i)
        s.values.insert(s.values.end(), {r.GetNodeR2(i)->GetU(), r.GetNodeR2(i)->GetW(), r.GetNodeR2(i)->GetPhi()});
    for (int i = 0; i < 2; ++i)
        s.values.insert(s.values.end(),
                        {r.GetSupportR2(i)->GetN(), r.GetSupportR2(i)->GetQ(), r.GetSupportR2(i)->GetM()});
    const IQSampleR2* start = r.GetMemberR2(0)->GetSample(0);
    s.values.insert(s.values.end(), {start->GetN(), start->GetQ(), start->GetM()});
    const IQMemberR2* m = r.GetMemberR2(0);
    for (int i = 0; i < m->GetSampleCount(); ++i)
        if (std::fabs(m->GetSample(i)->GetX() - kCut) < 1e-9)
        {
            s.cutM = m->GetSample(i)->GetM();
            s.cutN = m->GetSample(i)->GetN();
        }
    return s;
}
}  // namespace

TEST_F(HingedStructure, HingeNodesShareTheirCoupledDofs)
{
    Build();
    sys.InsertMomentPlasticHinge(*member, kCut, 10.0, 0, 0, 0, 0);
    const IQSystemR1* state = sys.GetSystemR1();
    ASSERT_EQ(state->GetStatus(), 0);
    // Four nodes, one moment hinge: 12 - 2 unknowns.
    EXPECT_EQ(state->GetDofCount(), 10u);
    const IQMomentPlasticHinge* h = sys.GetMomentPlasticHinge(0);
    const UINT a = static_cast<UINT>(h->GetMainNode()->GetIndex());
    const UINT b = static_cast<UINT>(h->GetNode()->GetIndex());
    EXPECT_EQ(state->GetNodeDof(a, 0), state->GetNodeDof(b, 0));
    EXPECT_EQ(state->GetNodeDof(a, 1), state->GetNodeDof(b, 1));
    EXPECT_NE(state->GetNodeDof(a, 2), state->GetNodeDof(b, 2));
}

TEST_F(HingedStructure, NormalForceHingeTurnsItsNodesButASupportWins)
{
    // A normal-force hinge at the member's start, where the clamping support
    // (turned by 0.3) stays at the old start node.
    Build(true, 0.3);
    sys.InsertNormalForcePlasticHinge(*member, 0.0, -50.0);
    const IQSystemR1* state = sys.GetSystemR1();
    ASSERT_EQ(state->GetStatus(), 0);
    EXPECT_EQ(state->GetDofCount(), 7u);
    const IQNormalForcePlasticHinge* h = sys.GetNormalForcePlasticHinge(0);
    const UINT a = static_cast<UINT>(h->GetMainNode()->GetIndex());
    const UINT b = static_cast<UINT>(h->GetNode()->GetIndex());
    EXPECT_DOUBLE_EQ(state->GetNodeValue(a), member->GetAlphaY());
    EXPECT_DOUBLE_EQ(state->GetNodeValue(b), 0.3);
    EXPECT_NE(state->GetNodeDof(a, 0), state->GetNodeDof(b, 0));
    EXPECT_EQ(state->GetNodeDof(a, 1), state->GetNodeDof(b, 1));
    EXPECT_EQ(state->GetNodeDof(a, 2), state->GetNodeDof(b, 2));
}

TEST_F(HingedStructure, HingeChainsWithARigidLinkage)
{
    Build();
    sys.InsertMomentPlasticHinge(*member, kCut, 10.0, 0, 0, 0, 0);
    // A third node tied rigidly in X to the hinge's second node, which the
    // hinge ties to its main node: one X unknown for all three.
    auto* extra = new CNode(&sys, static_cast<int>(sys.GetNodeCount()), "9", 1.2, -0.9);
    sys.AddNode(extra);
    const IQMomentPlasticHinge* h = sys.GetMomentPlasticHinge(0);
    sys.AddLinkage(new CLinkage(&sys, 0, extra, sys.GetNodeAt(h->GetNode()->GetIndex()), 1, 0, 0, 0, 0, 0, 0));
    sys.AddLinkage(new CLinkage(&sys, 1, sys.GetNodeAt(h->GetMainNode()->GetIndex()), extra, 0, 1, 0, 0, 0, 0, 0));
    const IQSystemR1* state = sys.GetSystemR1();
    ASSERT_LE(state->GetStatus(), 1);
    // 5 nodes, 2 hinge couplings, X and Z of the extra node tied once each.
    EXPECT_EQ(state->GetDofCount(), 15u - 2u - 2u);
    const UINT a = static_cast<UINT>(h->GetMainNode()->GetIndex());
    const UINT b = static_cast<UINT>(h->GetNode()->GetIndex());
    const UINT c = static_cast<UINT>(extra->GetIndex());
    for (UINT d = 0; d < 2; ++d)
    {
        EXPECT_EQ(state->GetNodeDof(c, d), state->GetNodeDof(a, d));
        EXPECT_EQ(state->GetNodeDof(c, d), state->GetNodeDof(b, d));
    }
    for (UINT node = 0; node < 5; ++node)
        for (UINT d = 0; d < 3; ++d)
            EXPECT_LT(state->GetNodeDof(node, d), state->GetDofCount());
}

// A hinge that carries exactly what the section carried changes nothing:
// first and second order, moment and normal-force hinge.
TEST_F(HingedStructure, HingeWithTheSectionsOwnForceChangesNothing)
{
    struct Case
    {
        bool secondOrder;
        bool moment;
    };
    const Case cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "second order " << c.secondOrder << ", moment " << c.moment);
        HingedFrame t;
        t.Build();
        auto take = [&]() {
            if (c.secondOrder)
            {
                const IQLoadCaseR2* r = t.lc->GetR2(1.0);
                EXPECT_EQ(r->GetStatus(), 0);
                return TakeR2(*r);
            }
            const IQLoadCaseR1* r = t.lc->GetR1(1.0);
            EXPECT_EQ(r->GetStatus(), 0);
            return TakeR1(*r);
        };
        const Snapshot before = take();
        ASSERT_GT(std::fabs(before.cutM), 1.0);
        ASSERT_GT(std::fabs(before.cutN), 1.0);
        if (c.moment)
            t.sys.InsertMomentPlasticHinge(*t.member, kCut, before.cutM, 0, 0, 0, 0);
        else
            t.sys.InsertNormalForcePlasticHinge(*t.member, kCut, before.cutN);
        const Snapshot after = take();
        ASSERT_EQ(after.values.size(), before.values.size());
        for (std::size_t i = 0; i < before.values.size(); ++i)
            EXPECT_NEAR(after.values[i], before.values[i], 1e-9 * (1.0 + std::fabs(before.values[i]))) << i;
        // The wrong sign would show as twice the section's value.
        EXPECT_NEAR(after.cutM, before.cutM, 1e-9 * std::fabs(before.cutM));
        EXPECT_NEAR(after.cutN, before.cutN, 1e-9 * std::fabs(before.cutN));
    }
}

// Factor 2 doubles the loads, but a hinge keeps its force.
TEST_F(HingedStructure, LoadFactorDoesNotScaleHingeForces)
{
    Build(false, 0.0, true);
    sys.InsertMomentPlasticHinge(*member, kCut, 25.0, 0, 0, 0, 0);
    sys.InsertNormalForcePlasticHinge(*member, 0.5 * kCut, -40.0);
    CNode* loaded = sys.GetNodeAt(sys.GetMomentPlasticHinge(0)->GetMainNode()->GetIndex());
    lc->AddConNL(new CConNL(lc, 1, "H", loaded, -300.0, 20.0, 0.0));
    const IQSystemR1* state = sys.GetSystemR1();
    ASSERT_EQ(state->GetStatus(), 0);
    const IQMomentPlasticHinge* hm = sys.GetMomentPlasticHinge(0);
    const IQNormalForcePlasticHinge* hn = sys.GetNormalForcePlasticHinge(0);
    const UINT mainPhi = state->GetNodeDof(static_cast<UINT>(hm->GetMainNode()->GetIndex()), 2);
    const UINT otherPhi = state->GetNodeDof(static_cast<UINT>(hm->GetNode()->GetIndex()), 2);
    const UINT mainX = state->GetNodeDof(static_cast<UINT>(hn->GetMainNode()->GetIndex()), 0);
    const UINT otherX = state->GetNodeDof(static_cast<UINT>(hn->GetNode()->GetIndex()), 0);
    const UINT loadX = state->GetNodeDof(static_cast<UINT>(loaded->GetIndex()), 0);
    ASSERT_LT(loadX, state->GetFreeDofCount());

    sys.GetCalcOptionsObj().SetLinearisedNSource(2, 0, 0, 0);
    sys.GetCalcOptionsObj().SetLinearisedNChoice(0);
    for (double factor : {1.0, 2.0})
    {
        SCOPED_TRACE(factor);
        std::vector<const CMatrix<double>*> vectors;
        const IQLoadCaseR1* r1 = lc->GetR1(factor);
        ASSERT_EQ(r1->GetStatus(), 0);
        vectors.push_back(&r1->GetLoadVector());
        const IQLoadCaseR2* r2 = lc->GetR2(factor);
        ASSERT_EQ(r2->GetStatus(), 0);
        vectors.push_back(&r2->GetLoadVector());
        const auto* r2lin = dynamic_cast<const CLoadCaseR2lin*>(lc->GetR2lin(factor));
        ASSERT_NE(r2lin, nullptr);
        ASSERT_EQ(r2lin->GetStatus(), 0);
        vectors.push_back(&r2lin->GetLoadVector());
        for (const CMatrix<double>* p : vectors)
        {
            EXPECT_DOUBLE_EQ((*p)(mainPhi, 0), 25.0);
            EXPECT_DOUBLE_EQ((*p)(otherPhi, 0), -25.0);
            EXPECT_DOUBLE_EQ((*p)(mainX, 0), -40.0);
            EXPECT_DOUBLE_EQ((*p)(otherX, 0), 40.0);
            // The hinge's node carries the node load in its own (unturned) axes.
            EXPECT_DOUBLE_EQ((*p)(loadX, 0), -300.0 * factor);
        }
    }
}
