// Insertion of plastic hinges into a structure: names and indices of the new
// objects, hinges at a member end and inside it, the loads and bedding of a
// cut member, and positions outside the member.

#include "StructureFixture.h"

#include "loads/Loads.h"
#include "loads/PlasticHingeInsertExc.h"
#include "model/MomentPlasticHinge.h"
#include "model/NormalForcePlasticHinge.h"
#include "platform/core/ScriptedUiServices.h"

#include <gtest/gtest.h>

namespace
{
// Member "9" from "S" (supported) to "20", length 5; a load at 4 m.
struct Insertion : ::testing::Test
{
    // Member "9" runs from (0, 0) to (3, 4), so its length is exactly 5, matching L; "20" is the
    // highest numeric node name, so new nodes are named from "21" on.
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* mat = b.Material();
    CCrossSection* cs = b.Section(0.01, 1e-4);
    CNode* S = b.Node("S", 0.0, 0.0);
    CNode* E = b.Node("20", 3.0, 4.0);
    CMember* m = b.Member("9", S, E, cs, cs, mat);
    CSupport* support = b.Support("A", S);
    CLCGroup* g = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(g, "LC");
    static constexpr double L = 5.0;
    // The end tolerance scales with the member length: 5e-6 here, so a position within eps of an
    // end counts as that end and one 2*eps beyond it counts as outside.
    static constexpr double eps = 1e-6 * L;

    // The limit values and the two current rotations are fixed so that tests can read them back
    // from the hinge unchanged.
    void InsertMoment(double d, double moment = 42.0)
    {
        sys.InsertMomentPlasticHinge(*m, d, moment, 1.5, 2.5, 0.01, 0.02);
    }
};
}  // namespace

TEST_F(Insertion, MomentHingeInsideCutsTheMember)
{
    // A concentrated load 4 m along the member, beyond the cut at 2.5 m, so it has to move to the
    // new member.
    lc->AddLConML(new CLConML(lc, 0, "F", m, 4.0, 0.0, 10.0, 0.0));
    InsertMoment(2.5);

    // A cut inside the member adds two nodes at the same point, halfway along: 2.5/5 of (3, 4)
    // gives (1.5, 2.0).
    ASSERT_EQ(sys.GetNodeCount(), 4u);
    CNode* n1 = sys.GetNodeAt(2);
    CNode* n2 = sys.GetNodeAt(3);
    EXPECT_EQ(n1->GetName(), CString("21"));
    EXPECT_EQ(n2->GetName(), CString("22"));
    EXPECT_DOUBLE_EQ(n1->GetX(), 1.5);
    EXPECT_DOUBLE_EQ(n1->GetZ(), 2.0);
    EXPECT_DOUBLE_EQ(n2->GetX(), 1.5);
    EXPECT_DOUBLE_EQ(n2->GetZ(), 2.0);

    ASSERT_EQ(sys.GetMomentPlasticHingeCount(), 1u);
    CMomentPlasticHinge* h = sys.GetMomentPlasticHingeAt(0);
    EXPECT_EQ(h->GetName(), CString("1"));
    EXPECT_EQ(h->GetNumber(), 0);
    // The main node closes the shortened original member, and the second node opens the new
    // remainder.
    EXPECT_EQ(h->GetMainNode(), n1);
    EXPECT_EQ(h->GetNode(), n2);
    EXPECT_TRUE(h->IsInsideMember());
    EXPECT_EQ(h->GetMoment(), 42.0);
    EXPECT_EQ(h->GetLimitValue1(), 1.5);
    EXPECT_EQ(h->GetLimitValue2(), 2.5);
    EXPECT_EQ(h->GetCurrentRotationMainNode(), 0.01);
    EXPECT_EQ(h->GetCurrentRotationSecondNode(), 0.02);
    EXPECT_EQ(h->GetTotalRotation(), 0.0);
    EXPECT_EQ(h->GetDissipation(), 0.0);
    EXPECT_EQ(h->GetAllowableRotation(), 0.2);

    // The remainder gets the next numeric member name after "9" and runs on to the old end node,
    // while the original keeps its name and start.
    ASSERT_EQ(sys.GetMemberCount(), 2u);
    CMember* r = sys.GetMemberAt(1);
    EXPECT_EQ(r->GetName(), CString("10"));
    EXPECT_EQ(r->GetStartNode(), n2);
    EXPECT_EQ(r->GetEndNode(), E);
    EXPECT_EQ(m->GetName(), CString("9"));
    EXPECT_EQ(m->GetStartNode(), S);
    EXPECT_EQ(m->GetEndNode(), n1);
    EXPECT_EQ(h->GetMember(), m);
    // The load beyond the cut went to the new member, 1.5 m from its start.
    ASSERT_EQ(lc->GetLConMLCount(), 1);
    EXPECT_EQ(lc->GetLConML(0)->GetMember(), r);
    // The load keeps its place on the structure: 4.0 - 2.5 = 1.5 m from the start of the
    // remainder.
    EXPECT_NEAR(lc->GetLConML(0)->GetDist(), 1.5, 1e-12);
    // The support stays where it was.
    EXPECT_EQ(support->GetNode(), S);
}

TEST_F(Insertion, HingeAtAMemberEndOnlyDetachesTheMember)
{
    struct Case
    {
        double d;
        bool atStart;
    };
    // Exact ends and positions just inside the tolerance are all snapped to the nearer end, so no
    // member is cut.
    const Case cases[] = {{0.0, true}, {eps, true}, {L - eps, false}, {L, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.d);
        CSystem s;
        StructureBuilder sb{s};
        CMaterial* mt = sb.Material();
        CCrossSection* sec = sb.Section();
        CNode* a = sb.Node("1", 0.0, 0.0);
        CNode* e = sb.Node("2", 3.0, 4.0);
        CMember* member = sb.Member("1", a, e, sec, sec, mt);
        sb.Support("A", a);
        s.InsertNormalForcePlasticHinge(*member, c.d, -75.0);

        // Only one node is added, at the coordinates of the end it replaces, and it takes that
        // end's place on the member, so the length stays 5.
        ASSERT_EQ(s.GetNodeCount(), 3u);
        EXPECT_EQ(s.GetMemberCount(), 1u);
        CNode* n = s.GetNodeAt(2);
        CNode* old = c.atStart ? a : e;
        EXPECT_EQ(n->GetName(), CString("3"));
        EXPECT_EQ(n->GetX(), old->GetX());
        EXPECT_EQ(n->GetZ(), old->GetZ());
        EXPECT_EQ(c.atStart ? member->GetStartNode() : member->GetEndNode(), n);
        EXPECT_EQ(c.atStart ? member->GetEndNode() : member->GetStartNode(), c.atStart ? e : a);
        EXPECT_DOUBLE_EQ(member->GetLength(), 5.0);

        ASSERT_EQ(s.GetNormalForcePlasticHingeCount(), 1u);
        CNormalForcePlasticHinge* h = s.GetNormalForcePlasticHingeAt(0);
        EXPECT_EQ(h->GetMainNode(), n);
        // The hinge links the new node to the node the member used to end at; the support stays on
        // the old node.
        EXPECT_EQ(h->GetNode(), old);
        EXPECT_FALSE(h->IsInsideMember());
        EXPECT_EQ(h->GetNormalForce(), -75.0);
        EXPECT_EQ(h->GetPlasticStrain(), 0.0);
        EXPECT_EQ(s.GetSupportAt(0)->GetNode(), a);
    }
}

TEST_F(Insertion, PositionOutsideTheMemberIsShownAndChangesNothing)
{
    // Messages the code shows go to the scripted services while the scope is alive, so each one
    // can be counted and its text checked.
    CScriptedUiServices ui;
    CUiServicesScope scope(ui);
    struct Case
    {
        double d;
        const char* reason;
    };
    const Case cases[] = {{-2.0 * eps, "Dist < -Epsilon!"}, {L + 2.0 * eps, "Dist > L + Epsilon!"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reason);
        const std::size_t before = ui.GetMessages().size();
        EXPECT_THROW(InsertMoment(c.d), CPlasticHingeInsertExc);
        // Each rejected position shows exactly one message: a header, the member index and length,
        // and the reason.
        ASSERT_EQ(ui.GetMessages().size(), before + 1);
        const CString& text = ui.GetMessages().back().text;
        EXPECT_EQ(text.Find("*** InsertMPlasticHinge ***"), 0);
        EXPECT_GE(text.Find("\nStab: 0 "), 0);
        EXPECT_GE(text.Find("\nStabL: 5.000000 "), 0);
        EXPECT_GE(text.Find(c.reason), 0);
        // The insertion throws before changing anything: no nodes, members or hinges are added.
        EXPECT_EQ(sys.GetNodeCount(), 2u);
        EXPECT_EQ(sys.GetMemberCount(), 1u);
        EXPECT_EQ(sys.GetMomentPlasticHingeCount(), 0u);
        EXPECT_EQ(m->GetEndNode(), E);
    }
    // A normal-force hinge at a negative position is rejected the same way, under its own header.
    EXPECT_THROW(sys.InsertNormalForcePlasticHinge(*m, -1.0, 5.0), CPlasticHingeInsertExc);
    EXPECT_EQ(ui.GetMessages().back().text.Find("*** InsertNPlasticHinge ***"), 0);
}

TEST_F(Insertion, InnerHingeInterpolatesTheBeddingAndTakesTheEndSection)
{
    CCrossSection* end = b.Section(0.02, 2e-4);
    // Start bedding 100/200/300 with widths 0.4/0.5/0.6, end bedding 500/600/700 with widths
    // 0.8/0.9/1.0, and different start and end sections.
    auto* bedded = new CMember(&sys, sys.GetMemberCount(), "30", S, E, cs, end, mat, 4, 0.8, CdPoint(0.0, 0.1),
                               CdPoint(0.0, 0.2), true, false, 0.0, true, 100.0, 200.0, 300.0, 0.4, 0.5, 0.6,
                               500.0, 600.0, 700.0, 0.8, 0.9, 1.0);
    sys.AddMember(bedded);
    sys.InsertNormalForcePlasticHinge(*bedded, 0.25 * L, 12.0);

    ASSERT_EQ(sys.GetMemberCount(), 3u);
    CMember* r = sys.GetMemberAt(2);
    // "31" follows "30"; the count is 3 because the fixture's member "9" is still there.
    EXPECT_EQ(r->GetName(), CString("31"));
    // The remainder uses the end section at both of its ends, while the cut member keeps both of
    // its own sections.
    EXPECT_EQ(r->GetStartCrossSection(), end);
    EXPECT_EQ(r->GetEndCrossSection(), end);
    EXPECT_EQ(bedded->GetStartCrossSection(), cs);
    EXPECT_EQ(bedded->GetEndCrossSection(), end);
    EXPECT_EQ(r->GetPartsNumber(), 4);
    EXPECT_EQ(r->GetIyReduction(), 0.8);
    EXPECT_TRUE(r->IsOnElasticFoundation());
    // At a quarter of the length each value is a quarter of the way from
    // its start value to its end value, on both sides of the cut.
    EXPECT_DOUBLE_EQ(bedded->GetBeddingEndX(), 200.0);
    EXPECT_DOUBLE_EQ(bedded->GetBeddingEndZ(), 300.0);
    EXPECT_DOUBLE_EQ(bedded->GetBeddingEndPhi(), 400.0);
    EXPECT_DOUBLE_EQ(bedded->GetBeddingWidthEndX(), 0.5);
    EXPECT_DOUBLE_EQ(bedded->GetBeddingWidthEndZ(), 0.6);
    EXPECT_DOUBLE_EQ(bedded->GetBeddingWidthEndPhi(), 0.7);
    EXPECT_DOUBLE_EQ(r->GetBeddingStartX(), 200.0);
    EXPECT_DOUBLE_EQ(r->GetBeddingStartZ(), 300.0);
    EXPECT_DOUBLE_EQ(r->GetBeddingStartPhi(), 400.0);
    EXPECT_DOUBLE_EQ(r->GetBeddingWidthStartX(), 0.5);
    EXPECT_DOUBLE_EQ(r->GetBeddingWidthStartZ(), 0.6);
    EXPECT_DOUBLE_EQ(r->GetBeddingWidthStartPhi(), 0.7);
    // The far values of the remainder and the start values of the cut member are copied unchanged.
    EXPECT_EQ(r->GetBeddingEndX(), 500.0);
    EXPECT_EQ(r->GetBeddingWidthEndPhi(), 1.0);
    EXPECT_EQ(bedded->GetBeddingStartX(), 100.0);
}

TEST_F(Insertion, SecondHingeMeasuresAlongTheShortenedMember)
{
    // The first hinge shortens m to 4 m from S; the second is then placed at 1 m along this
    // shorter member.
    InsertMoment(4.0);
    InsertMoment(1.0, -7.0);
    ASSERT_EQ(sys.GetNodeCount(), 6u);
    EXPECT_EQ(sys.GetNodeAt(4)->GetName(), CString("23"));
    EXPECT_EQ(sys.GetNodeAt(5)->GetName(), CString("24"));
    // 1/5 of the way from (0, 0) toward (3, 4) is (0.6, 0.8).
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(4)->GetX(), 0.6);
    EXPECT_DOUBLE_EQ(sys.GetNodeAt(4)->GetZ(), 0.8);
    ASSERT_EQ(sys.GetMomentPlasticHingeCount(), 2u);
    EXPECT_EQ(sys.GetMomentPlasticHingeAt(1)->GetName(), CString("2"));
    EXPECT_EQ(sys.GetMomentPlasticHingeAt(1)->GetNumber(), 1);
    ASSERT_EQ(sys.GetMemberCount(), 3u);
    EXPECT_EQ(sys.GetMemberAt(2)->GetName(), CString("11"));
    // The new member "11" ends at node "21", where the first cut had left the end of m.
    EXPECT_EQ(sys.GetMemberAt(2)->GetEndNode(), sys.GetNodeAt(2));
    EXPECT_DOUBLE_EQ(m->GetLength(), 1.0);
}
