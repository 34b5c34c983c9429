// Hinge editing on the structure: merging coincident nodes, full and half
// hinges, and the clean-up of selected nodes left without members.

#include "StructureFixture.h"

#include "calc/FirstOrderAnalyses.h"
#include "loads/HingeEdit.h"
#include "loads/Loads.h"
#include "model/Coincidence.h"
#include "results/LoadCaseR1.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// acos(0) gives π/2 from the standard library alone; it is passed as one argument of each
// trapezoid line load in the continuous-beam test.
const double kHalfPi = std::acos(0.0);

// Each test starts from an empty structure, with one cross-section and one material shared by
// every member that M builds.
struct HingeEdit : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CCrossSection* cs = b.Section();
    CMaterial* mat = b.Material();

    // M puts the same section at both ends and uses the fixture's material, so a test only names
    // the member and its two nodes.
    CMember* M(const char* name, CNode* s, CNode* e) { return b.Member(name, s, e, cs, cs, mat); }
    int LinkagesAt(const CNode* n)
    {
        return static_cast<int>(n->GetLinkageCount());
    }
};
} // namespace

// Offsets of 1e-5 or less in each coordinate still meet, the edge value included, while 2e-5 in
// either coordinate alone parts the points; the tolerance therefore lies between the two.
TEST(Coincidence, PerCoordinateWithinTheTolerance)
{
    struct Case
    {
        double dx, dz;
        bool same;
    };
    const Case cases[] = {{0.0, 0.0, true},        {0.000009, 0.000009, true}, {1e-5, -1e-5, true},
                          {0.00002, 0.0, false},   {0.0, -0.00002, false},     {0.00002, 0.00002, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PointsCoincide(0.0, 0.0, c.dx, c.dz), c.same) << c.dx << " " << c.dz;
}

// h0 and h1 lie 0.000009 apart, within the tolerance, so the point (4, 0) finds both; h1 carries
// the support, so h1 survives and takes over h0's member and the loads that named h0.
TEST_F(HingeEdit, MergeKeepsTheSupportedNodeAndCarriesItsNeighboursLoads)
{
    CNode* a = b.Node("1", 0, 0);
    CNode* h0 = b.Node("2", 4, 0);
    CNode* h1 = b.Node("3", 4.000009, 0);
    CNode* c = b.Node("4", 8, 0);
    M("1", a, h0);
    M("2", h1, c);
    b.Linkage(h0, h1);
    b.Support("A", h1);
    CLCGroup* g1 = b.LCGroup("G1");
    CLCGroup* g2 = b.LCGroup("G2");
    CLoadCase* lc1 = b.LoadCase(g1, "LC1");
    CLoadCase* lc2 = b.LoadCase(g2, "LC2");
    lc1->AddConNL(new CConNL(lc1, 0, "F", h0, 1.0, 5.0, 2.0));
    lc2->AddMassNL(new CMassNL(lc2, 0, "m", h0, 3.0));

    EXPECT_TRUE(RemoveHingeAt(sys, CdPoint(4.0, 0.0)));

    // Four nodes less h0 leave three, and removing index 1 moves h1 from index 2 down to 1; the
    // linkage between the merged nodes has nothing left to join and is gone.
    ASSERT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetNodeAt(1), h1);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    EXPECT_EQ(h1->GetMemberCount(), 2u);
    EXPECT_TRUE(h1->HasSupport());
    ASSERT_EQ(lc1->GetConNLCount(), 1);
    EXPECT_EQ(lc1->GetConNL(0)->GetNode(), h1);
    EXPECT_EQ(lc1->GetConNL(0)->GetFz(), 5.0);
    EXPECT_EQ(lc1->GetConNL(0)->GetMy(), 2.0);
    EXPECT_EQ(*lc1->GetConNL(0)->GetName(), CString("F"));
    ASSERT_EQ(lc2->GetMassNLCount(), 1);
    EXPECT_EQ(lc2->GetMassNL(0)->GetNode(), h1);
    EXPECT_EQ(lc2->GetMassNL(0)->GetMass(), 3.0);
}

// Ties between coincident nodes are settled by index and by supports, and a node just outside the
// tolerance is never drawn in.
TEST_F(HingeEdit, MergeTieBreaks)
{
    // Three unsupported nodes: the lowest index stays.
    CNode* n0 = b.Node("1", 1, 1);
    CNode* n1 = b.Node("2", 1, 1);
    CNode* n2 = b.Node("3", 1, 1);
    // far lies 2e-5 away in x, outside the tolerance, so it must survive the merge at (1, 1).
    CNode* far = b.Node("4", 1.00002, 1);
    b.Linkage(n0, n1);
    b.Linkage(n1, n2);
    // n0, n1 and n2 merge into n0, leaving n0 and far at indices 0 and 1.
    RemoveHingeAt(sys, CdPoint(1, 1));
    ASSERT_EQ(sys.GetNodeCount(), 2u);
    EXPECT_EQ(sys.GetNodeAt(0), n0);
    EXPECT_EQ(sys.GetNodeAt(1), far);

    // Two supported nodes: the later one stays and the other's support goes.
    CNode* s0 = b.Node("5", 7, 0);
    CNode* s1 = b.Node("6", 7, 0);
    b.Support("A", s0);
    b.Support("B", s1);
    // s0 and s1 coincide and both are supported; s1 survives at index 2 and support A goes with
    // s0, leaving only B.
    RemoveHingeAt(sys, CdPoint(7, 0));
    ASSERT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetNodeAt(2), s1);
    ASSERT_EQ(sys.GetSupportCount(), 1u);
    EXPECT_EQ(sys.GetSupport(0)->GetName(), CString("B"));

    // No node at the point: nothing.
    EXPECT_FALSE(RemoveHingeAt(sys, CdPoint(50, 50)));
    EXPECT_EQ(sys.GetNodeCount(), 3u);
}

// Continuous beam 4 m + 6 m under q = 10 kN/m: the support moment
// q (L1^3 + L2^3) / (8 (L1 + L2)) = 35 kNm, none with a hinge there.
TEST_F(HingeEdit, FullHingeAtTheMiddleSupportAndBack)
{
    // Analyses are attached so that the load case can produce first-order results on demand.
    CFirstOrderAnalyses analyses;
    sys.SetAnalyses(&analyses);
    CNode* a = b.Node("1", 0, 0);
    CNode* m = b.Node("2", 4, 0);
    CNode* c = b.Node("3", 10, 0);
    CMember* m1 = M("1", a, m);
    CMember* m2 = M("2", m, c);
    b.Support("A", a);
    b.Support("B", m);
    b.Support("C", c);
    CLoadCase* lc = b.LoadCase(b.LCGroup("G"), "q");
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", m1, 0, 0, 4, 0, 10, 10, 0, 0, kHalfPi, true));
    lc->AddLTrapezML(new CLTrapezML(lc, 1, "q", m2, 0, 0, 6, 0, 10, 10, 0, 0, kHalfPi, true));
    // The tolerance is relative: 1e-9 of the expected 35 kNm. Check of that value: 10 (64 + 216) /
    // (8 · 10) = 35.
    const double tol = 1e-9 * 35.0;
    // Walks member 0's samples to the last one, its end at node m, the middle support, and checks
    // first that the result status is 0.
    auto supportMoment = [&]() {
        const IQLoadCaseR1* r = lc->GetR1(1.0);
        EXPECT_EQ(r->GetStatus(), 0);
        const IQMemberR1* mr = r->GetMemberR1(0);
        const IQSampleR1* end = nullptr;
        for (POSITION pos = mr->GetHeadPosition(); pos;)
            end = mr->GetNextSample(pos);
        return end->GetM();
    };

    // Only the magnitude is compared, since the sign follows the sign convention for moments.
    EXPECT_NEAR(std::fabs(supportMoment()), 35.0, tol);
    // The full hinge splits m: three nodes become four and one linkage joins the two halves, so
    // the moment at the middle support must vanish.
    EXPECT_TRUE(MakeFullHinge(sys, 1));
    EXPECT_EQ(sys.GetNodeCount(), 4u);
    EXPECT_EQ(sys.GetLinkageCount(), 1u);
    EXPECT_NEAR(supportMoment(), 0.0, tol);
    // Merging the halves back at (4, 0) brings back three nodes, no linkage, all three supports
    // and the 35 kNm moment.
    RemoveHingeAt(sys, CdPoint(4, 0));
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    EXPECT_EQ(sys.GetSupportCount(), 3u);
    EXPECT_NEAR(std::fabs(supportMoment()), 35.0, tol);
}

TEST_F(HingeEdit, FullHingeFreesAClampedSupportAndDropsAnEmptyOne)
{
    CNode* hub = b.Node("7", 0, 0);
    M("1", b.Node("1", -1, 0), hub);
    M("2", hub, b.Node("2", 1, 0));
    M("3", hub, b.Node("3", 0, 1));
    // The hub has three members and a support that restrains it in rotation as well.
    auto* s = new CSupport(&sys, 0, "A", hub, 1, 1, 1, 0, 0, 0, 0);
    sys.AddSupport(s);
    hub->SetSelected(true);
    // After the hinge the support stays, with its rotation about y freed.
    EXPECT_TRUE(MakeFullHinge(sys, 0));
    ASSERT_EQ(sys.GetSupportCount(), 1u);
    EXPECT_EQ(sys.GetSupportAt(0)->GetRestraintPhiY(), kRestraintFree);
    // The member with the highest index stays on the hub; new nodes are
    // named on from the largest number and selected like the hub.
    EXPECT_EQ(hub->GetMemberCount(), 1u);
    EXPECT_EQ(sys.GetMemberAt(2)->GetStartNode(), hub);
    // Two of the three members move to new nodes, so four nodes become six; the new ones are named
    // 8 and 9, after the largest name, 7.
    ASSERT_EQ(sys.GetNodeCount(), 6u);
    EXPECT_EQ(sys.GetNodeAt(4)->GetName(), CString("8"));
    EXPECT_EQ(sys.GetNodeAt(5)->GetName(), CString("9"));
    EXPECT_TRUE(sys.GetNodeAt(5)->GetSelected());
    // The helper's point information at the hub's point now reports a moment hinge.
    EXPECT_TRUE(sys.GetSysHelper()->GetPointInfo(sys.GetSysHelper()->GetNodePoint(0)).momentHinge);

    CNode* n = b.Node("20", 5, 0);
    M("4", b.Node("21", 4, 0), n);
    M("5", n, b.Node("22", 6, 0));
    // B restrains only a rotation, so once the hinge frees it nothing is left and the support is
    // dropped; only A remains.
    sys.AddSupport(new CSupport(&sys, 1, "B", n, 0, 0, 1, 0, 0, 0, 0));
    MakeFullHinge(sys, n->GetIndex());
    EXPECT_EQ(sys.GetSupportCount(), 1u);
    EXPECT_FALSE(n->HasSupport());
    // Node 1 ends just one member, so a full hinge there is refused.
    EXPECT_FALSE(MakeFullHinge(sys, sys.GetNodeAt(1)->GetIndex())); // one member only
}

TEST_F(HingeEdit, HalfHingeOnAndOffAndOverToTheOtherMember)
{
    CNode* a = b.Node("1", 0, 0);
    CNode* n = b.Node("12", 4, 0);
    CNode* c = b.Node("3", 10, 0);
    CMember* ma = M("1", a, n);
    CMember* mb = M("2", n, c);
    const SLinkageTemplate t;

    // Detaching member 0 at node 1 moves its end to a new node named 13, after 12, and the default
    // template gives a linkage fixed in x and z and free in rotation.
    EXPECT_TRUE(ToggleHalfHinge(sys, 0, 1, t));
    ASSERT_EQ(sys.GetNodeCount(), 4u);
    CNode* added = sys.GetNodeAt(3);
    EXPECT_EQ(added->GetName(), CString("13"));
    EXPECT_EQ(ma->GetEndNode(), added);
    ASSERT_EQ(sys.GetLinkageCount(), 1u);
    const IQLinkage* l = sys.GetLinkage(0);
    EXPECT_EQ(l->GetNode0(), n);
    EXPECT_EQ(l->GetNode1(), added);
    EXPECT_EQ(l->GetRestraintX(), kRestraintFixed);
    EXPECT_EQ(l->GetRestraintZ(), kRestraintFixed);
    EXPECT_EQ(l->GetRestraintPhiY(), kRestraintFree);

    // Again on A: back where it came from.
    EXPECT_TRUE(ToggleHalfHinge(sys, 0, 3, t));
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    EXPECT_EQ(ma->GetEndNode(), n);

    // A detached, then B toggled: B joins A on the new node, B's node goes.
    ToggleHalfHinge(sys, 0, 1, t);
    added = sys.GetNodeAt(3);
    EXPECT_TRUE(ToggleHalfHinge(sys, 1, 1, t));
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    EXPECT_EQ(mb->GetStartNode(), added);
    EXPECT_EQ(ma->GetEndNode(), added);
}

TEST_F(HingeEdit, PinJointedHingeOfTwoTwoMemberNodesMerges)
{
    CNode* n0 = b.Node("1", 0, 0);
    CNode* n1 = b.Node("2", 0, 0);
    M("1", b.Node("3", -1, 0), n0);
    M("2", n0, b.Node("4", 1, 0));
    M("3", b.Node("5", 0, -1), n1);
    M("4", n1, b.Node("6", 0, 1));
    b.Linkage(n0, n1);
    for (int member = 0; member < 4; ++member)
    {
        // Each pass works on a fresh copy of the original, so every member is tried from the same
        // start; members 0 and 1 end at node 0, members 2 and 3 at node 1.
        CSystem copy(static_cast<const IQSystem&>(sys));
        EXPECT_TRUE(ToggleHalfHinge(copy, member, member < 2 ? 0 : 1, SLinkageTemplate()));
        // Any half-hinge toggle merges the pair: six nodes become five and node 0 holds all four
        // members.
        EXPECT_EQ(copy.GetNodeCount(), 5u);
        EXPECT_EQ(copy.GetNodeAt(0)->GetMemberCount(), 4u);
        EXPECT_EQ(copy.GetLinkageCount(), 0u);
    }
}

TEST_F(HingeEdit, HalfHingeRefusals)
{
    // One member and a support: nothing.
    CNode* s = b.Node("1", 0, 0);
    M("1", s, b.Node("2", 3, 0));
    b.Support("A", s);
    // The supported node holds only one member, so there is nothing to detach and the call
    // refuses.
    EXPECT_FALSE(ToggleHalfHinge(sys, 0, 0, SLinkageTemplate()));
    // A member that does not end at the node: nothing.
    CNode* lone = b.Node("3", 9, 9);
    // The lone node at (9, 9) is not an end of member 0, so nothing changes.
    EXPECT_FALSE(ToggleHalfHinge(sys, 0, lone->GetIndex(), SLinkageTemplate()));
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    // A lone member end tied by a linkage to a distant node stays where it is.
    CNode* end = sys.GetNodeAt(1);
    b.Linkage(end, lone);
    // A refused toggle leaves member 0's end, the node count and the linkage as they were.
    EXPECT_FALSE(ToggleHalfHinge(sys, 0, 1, SLinkageTemplate()));
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetMemberAt(0)->GetEndNode(), end);
}

TEST_F(HingeEdit, HalfHingeTakesTheTemplate)
{
    CNode* n = b.Node("1", 4, 0);
    M("1", b.Node("2", 0, 0), n);
    M("2", n, b.Node("3", 8, 0));
    SLinkageTemplate t;
    // An elastic rotation spring of 5000 and an angle of 0.25 set in the template must appear on
    // the new linkage unchanged.
    t.nPhi = kRestraintElastic;
    t.dSpringPhi = 5000.0;
    t.dAngle = 0.25;
    ToggleHalfHinge(sys, 1, 0, t);
    ASSERT_EQ(sys.GetLinkageCount(), 1u);
    EXPECT_EQ(sys.GetLinkage(0)->GetRestraintPhiY(), kRestraintElastic);
    EXPECT_EQ(sys.GetLinkage(0)->GetSpringPhiY(), 5000.0);
    EXPECT_EQ(sys.GetLinkage(0)->GetAlphaY(), 0.25);
    // Member 1 is detached at its start, so its start moves to the new node, index 3.
    EXPECT_EQ(sys.GetMemberAt(1)->GetStartNode(), sys.GetNodeAt(3));
}

TEST_F(HingeEdit, RemovingHingesAtSelectedNodes)
{
    CNode* n0 = b.Node("1", 4, 0);
    CNode* n1 = b.Node("2", 4, 0);
    M("1", b.Node("3", 0, 0), n0);
    M("2", n1, b.Node("4", 8, 0));
    b.Linkage(n0, n1);
    n0->SetSelected(true);
    n1->SetSelected(true);
    // Both selected nodes coincide and are linked; they merge into n0, which then holds both
    // members, and the linkage goes.
    RemoveHingesAtSelectedNodes(sys);
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    EXPECT_EQ(n0->GetMemberCount(), 2u);
}

TEST(HalfHingePick, EndByRatio)
{
    struct Case
    {
        double r;
        HalfHingeEnd end;
    };
    // Cases on each side of the limits show ratios up to 0.3 pick the start and from 0.7 on pick
    // the end, both limits included; ratios between pick no end.
    const Case cases[] = {{0.0, HalfHingeEnd::Start}, {0.29, HalfHingeEnd::Start}, {0.3, HalfHingeEnd::Start},
                          {0.31, HalfHingeEnd::None}, {0.5, HalfHingeEnd::None},   {0.69, HalfHingeEnd::None},
                          {0.7, HalfHingeEnd::End},   {0.71, HalfHingeEnd::End},   {1.0, HalfHingeEnd::End}};
    for (const Case& c : cases)
        EXPECT_EQ(HalfHingeEndAt(c.r), c.end) << c.r;
}

TEST_F(HingeEdit, ClickRatioAlongTheMember)
{
    M("1", b.Node("1", 2, 1), b.Node("2", 2, 11)); // vertical, 10 m
    const IQMember& m = *sys.GetMember(0);
    // The ratio is the click's projection onto the member axis over its length: (3.9 − 1) / 10 =
    // 0.29, (6 − 1) / 10 = 0.5 and (8.1 − 1) / 10 = 0.71, whatever the sideways offset.
    EXPECT_NEAR(HalfHingeRatio(m, CdPoint(2.4, 3.9)), 0.29, 1e-12);
    EXPECT_NEAR(HalfHingeRatio(m, CdPoint(1.5, 6.0)), 0.5, 1e-12);
    EXPECT_NEAR(HalfHingeRatio(m, CdPoint(2.0, 8.1)), 0.71, 1e-12);
    // Projections beyond the ends are clamped: (−4 − 1) / 10 = −0.5 gives 0 and (15 − 1) / 10 =
    // 1.4 gives 1.
    EXPECT_EQ(HalfHingeRatio(m, CdPoint(2.3, -4.0)), 0.0);
    EXPECT_EQ(HalfHingeRatio(m, CdPoint(1.0, 15.0)), 1.0);
}

// ---- clean-up of selected nodes without members ----------------------------

TEST_F(HingeEdit, CleanUpRemovesFreeNodesAndKeepsNodesWithMembers)
{
    CNode* free = b.Node("1", 0, 0);
    CNode* used = b.Node("2", 1, 0);
    M("1", used, b.Node("3", 2, 0));
    free->SetSelected(true);
    used->SetSelected(true);
    // Only the selected node without members is removed; the call returns true when it removed
    // something, and a second call has nothing left to remove.
    EXPECT_TRUE(RemoveFreeSelectedNodes(sys));
    EXPECT_EQ(sys.GetNodeCount(), 2u);
    EXPECT_EQ(sys.GetNodeAt(0), used);
    EXPECT_FALSE(RemoveFreeSelectedNodes(sys));
}

TEST_F(HingeEdit, CleanUpRemovesTheEmptySideOfAHalfHinge)
{
    CNode* n = b.Node("1", 4, 0);
    M("1", b.Node("2", 0, 0), n);
    M("2", n, b.Node("3", 8, 0));
    // The half hinge moves member 1's start to a new node at index 3; removing member 1 then
    // leaves that node empty.
    ToggleHalfHinge(sys, 1, 0, SLinkageTemplate());
    sys.RemoveMember(1);
    CNode* side = sys.GetNodeAt(3);
    side->SetSelected(true);
    // Removing the empty side also removes its linkage, leaving three nodes.
    EXPECT_TRUE(RemoveFreeSelectedNodes(sys));
    EXPECT_EQ(sys.GetNodeCount(), 3u);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
}

TEST_F(HingeEdit, CleanUpRemakesAFullHingeWhenItsHubLosesItsMember)
{
    CNode* hub = b.Node("1", 0, 0);
    M("1", b.Node("2", -1, 0), hub);
    M("2", hub, b.Node("3", 1, 0));
    M("3", hub, b.Node("4", 0, 1));
    // The full hinge leaves only member 2 on the hub and spreads the other two members over new
    // nodes, six nodes in all.
    MakeFullHinge(sys, 0);
    ASSERT_EQ(sys.GetNodeCount(), 6u);
    ASSERT_EQ(hub->GetMemberCount(), 1u);
    // Delete the member on the hub, selecting its nodes, as Delete does.
    hub->SetSelected(true);
    sys.GetNodeAt(3)->SetSelected(true);
    sys.RemoveMember(2);
    // The far node and the emptied hub both go, but the two remaining members are linked again at
    // (0, 0), so four nodes and one linkage remain.
    EXPECT_TRUE(RemoveFreeSelectedNodes(sys)); // the member's far node, now free
    EXPECT_FALSE(RemoveFreeSelectedNodes(sys));
    ASSERT_EQ(sys.GetNodeCount(), 4u);
    EXPECT_EQ(sys.GetLinkageCount(), 1u);
    const int at = FindNodeAt(sys, CdPoint(0, 0));
    ASSERT_GE(at, 0);
    CSysHelper* h = sys.GetSysHelper();
    // Two nodes share the point and it still reports a moment hinge; the loop then checks that
    // each remaining member's ends hold exactly one member each.
    EXPECT_EQ(h->GetPointNodes(h->GetNodePoint(at)).GetSize(), 2);
    EXPECT_TRUE(h->GetPointInfo(h->GetNodePoint(at)).momentHinge);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(sys.GetMemberAt(i)->GetStartNode()->GetMemberCount() +
                      sys.GetMemberAt(i)->GetEndNode()->GetMemberCount(),
                  2u);
}

TEST_F(HingeEdit, CleanUpKeepsASupportedNodeAndDissolvesItsHinge)
{
    CNode* s = b.Node("1", 4, 0);
    CNode* n = b.Node("2", 4, 0);
    M("1", b.Node("3", 0, 0), n);
    b.Linkage(s, n);
    b.Support("A", s);
    s->SetSelected(true);
    // The selected supported node s has no members, yet it is kept; the call reports false, while
    // n's member moves to s and both n and the linkage go.
    EXPECT_FALSE(RemoveFreeSelectedNodes(sys));
    ASSERT_EQ(sys.GetNodeCount(), 2u);
    EXPECT_EQ(sys.GetNodeAt(0), s);
    EXPECT_EQ(s->GetMemberCount(), 1u);
    EXPECT_TRUE(s->HasSupport());
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
}
