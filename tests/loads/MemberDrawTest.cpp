// Members drawn between nodes and points, the node a click at a hinge point
// means, the duplicate test and the split rule.

#include "StructureFixture.h"

#include "loads/HingeEdit.h"
#include "loads/Loads.h"
#include "loads/MemberDraw.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts from an empty system with one material and one section; M gives every member
// that same section at both ends.
struct MemberDraw : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* mat = b.Material();
    CCrossSection* cs = b.Section(0.01, 1e-4);

    CMember* M(const char* name, CNode* s, CNode* e) { return b.Member(name, s, e, cs, cs, mat); }
    // An end given only by a point: node index -1 and no full hinge, so the end is taken from the
    // coordinates alone.
    static SMemberEnd At(double x, double z) { return {-1, false, CdPoint(x, z)}; }
};
} // namespace

// Node names 7 and A and member name 12 already exist. New nodes are therefore named on from 8 and
// new members from 13; the name A does not stop the count.
TEST_F(MemberDraw, PolygonOfBarePointsNumbersOnFromTheLargestNames)
{
    b.Node("7", -5, 0);
    b.Node("A", -6, 0);
    M("12", sys.GetNodeAt(0), sys.GetNodeAt(1));
    SNewMemberTemplate t;
    t.parts = 4;
    t.cable = true;
    t.bedded = true;
    t.bedding[0] = 1.5;
    // Slots 0 and 11 come back below as GetBeddingStartX and GetBeddingWidthEndPhi, so the first
    // and last bedding slot are both seen to be copied.
    t.bedding[11] = 2.5;

    // Four clicks on empty space: the chain reuses the node the last member ended on.
    const CdPoint pts[4] = {{0, 0}, {3, 0}, {3, -4}, {0, -4}};
    SMemberEnd start = At(pts[0].x, pts[0].y);
    for (int i = 1; i < 4; ++i)
    {
        const int m = AddMemberBetween(sys, start, At(pts[i].x, pts[i].y), t);
        ASSERT_GE(m, 0);
        // The next start is the node just made, given by index, so each corner is shared. Four
        // clicks add four nodes (indices 2 to 5) and three members, not six nodes.
        start = {static_cast<int>(sys.GetMemberAt(m)->GetEndNode()->GetIndex()), false, {}};
    }
    ASSERT_EQ(sys.GetNodeCount(), 6u);
    ASSERT_EQ(sys.GetMemberCount(), 4u);
    const char* nodeNames[] = {"8", "9", "10", "11"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sys.GetNodeAt(2 + i)->GetName(), CString(nodeNames[i]));
    const char* memberNames[] = {"13", "14", "15"};
    for (int i = 0; i < 3; ++i)
    {
        CMember* m = sys.GetMemberAt(1 + i);
        EXPECT_EQ(m->GetName(), CString(memberNames[i]));
        EXPECT_EQ(m->GetStartNode(), sys.GetNodeAt(2 + i));
        EXPECT_EQ(m->GetEndNode(), sys.GetNodeAt(3 + i));
        EXPECT_EQ(m->GetPartsNumber(), 4);
        EXPECT_TRUE(m->IsCable());
        // A new cable starts with a cable length equal to its geometric length.
        EXPECT_DOUBLE_EQ(m->GetCableLength(), m->GetLength());
        EXPECT_TRUE(m->IsOnElasticFoundation());
        EXPECT_EQ(m->GetBeddingStartX(), 1.5);
        EXPECT_EQ(m->GetBeddingWidthEndPhi(), 2.5);
        EXPECT_EQ(m->GetIyReduction(), 1.0);
        EXPECT_TRUE(m->GetActive());
    }
    // Member 2 runs from (3, 0) to (3, -4), so its length is 4.
    EXPECT_DOUBLE_EQ(sys.GetMemberAt(2)->GetLength(), 4.0);
}

// Only one material and two sections exist (cs at 0, second at 1). Material 3 or -1 and section 7
// or 99 all fall back to index 0, while a valid 1 picks second.
TEST_F(MemberDraw, StaleTemplateIndexesFallBackToTheFirstObjects)
{
    CCrossSection* second = b.Section(0.02, 2e-4);
    CNode* a = b.Node("1", 0, 0);
    CNode* c = b.Node("2", 2, 0);
    struct Case
    {
        int material, start, end;
        CCrossSection* startWanted;
        CCrossSection* endWanted;
    };
    const Case cases[] = {{0, 1, 1, second, second}, {3, 1, 0, second, cs}, {-1, 7, 2, cs, cs}, {0, 0, 99, cs, cs}};
    for (const Case& k : cases)
    {
        SNewMemberTemplate t;
        t.material = k.material;
        t.startSection = k.start;
        t.endSection = k.end;
        const int m = AddMemberBetween(sys, {a->GetIndex(), false, {}}, {c->GetIndex(), false, {}}, t);
        ASSERT_GE(m, 0);
        EXPECT_EQ(sys.GetMemberAt(m)->GetMaterial(), mat);
        EXPECT_EQ(sys.GetMemberAt(m)->GetStartCrossSection(), k.startWanted) << k.start;
        EXPECT_EQ(sys.GetMemberAt(m)->GetEndCrossSection(), k.endWanted) << k.end;
    }
}

TEST_F(MemberDraw, ZeroLengthAndMissingObjectsAreRefused)
{
    CNode* a = b.Node("1", 0, 0);
    // The end lies 0.000005 from node 1, which counts as zero length, and no node is added for it.
    EXPECT_EQ(AddMemberBetween(sys, {a->GetIndex(), false, {}}, At(0.000005, 0.0), {}), -1);
    EXPECT_EQ(sys.GetNodeCount(), 1u);
    CSystem empty;
    // The empty system has no material and no section, so even a 1 m member is refused.
    EXPECT_EQ(AddMemberBetween(empty, At(0, 0), At(1, 0), {}), -1);
    EXPECT_EQ(empty.GetNodeCount(), 0u);
}

TEST_F(MemberDraw, NewMemberAtAFullHingeGetsANodeOfItsOwn)
{
    CNode* hub = b.Node("1", 0, 0);
    M("1", hub, b.Node("2", 3, 0));
    M("2", hub, b.Node("3", 0, 3));
    M("3", hub, b.Node("4", -3, 0));
    ASSERT_TRUE(MakeFullHinge(sys, 0));
    CNode* far = b.Node("9", 0, -3);
    // Counts are taken after MakeFullHinge and the far node, so each increase checked below comes
    // from AddMemberBetween alone.
    const UINT nodes = sys.GetNodeCount(), links = sys.GetLinkageCount(), members = sys.GetMemberCount();

    const SNodePick pick = PickMainNode(sys, {0, 5, 6}, CdPoint(0, 0));
    EXPECT_EQ(pick.node, 0); // the hub: two linkages
    EXPECT_TRUE(pick.fullHinge);
    // With fullHinge set, the member does not start at the hub itself but at a new node in the
    // hub's place.
    const int m = AddMemberBetween(sys, {pick.node, pick.fullHinge, {}}, {far->GetIndex(), false, {}}, {});
    ASSERT_GE(m, 0);
    EXPECT_EQ(sys.GetNodeCount(), nodes + 1);
    EXPECT_EQ(sys.GetLinkageCount(), links + 1);
    EXPECT_EQ(sys.GetMemberCount(), members + 1);
    const IQNode* own = sys.GetMemberAt(m)->GetStartNode();
    EXPECT_NE(own, hub);
    EXPECT_EQ(own->GetX(), 0.0);
    // The new linkage is appended at the old linkage count; it couples hub and new node in x and z
    // and leaves rotation free.
    const CLinkage* l = sys.GetLinkageAt(static_cast<int>(links));
    EXPECT_EQ(l->GetNode0(), hub);
    EXPECT_EQ(l->GetNode1(), own);
    EXPECT_EQ(l->GetRestraintX(), kRestraintFixed);
    EXPECT_EQ(l->GetRestraintZ(), kRestraintFixed);
    EXPECT_EQ(l->GetRestraintPhiY(), kRestraintFree);
    // The point stays a full hinge: one member per node.
    EXPECT_TRUE(PickMainNode(sys, {0}, CdPoint(0, 0)).fullHinge);
}

TEST_F(MemberDraw, PickTakesTheNearestNodeThenItsPointsMainNode)
{
    CNode* a = b.Node("1", 0, 0);
    CNode* a2 = b.Node("2", 0, 0);
    CNode* c = b.Node("3", 0.5, 0);
    CNode* d = b.Node("4", 0.25, 0);
    M("1", a, b.Node("5", -2, 0));
    M("2", a2, b.Node("6", 2, 0));
    b.Linkage(a, a2, 1, 1, 1); // a rigid joint: no full hinge
    // With no candidate nodes the pick reports -1.
    EXPECT_EQ(PickMainNode(sys, {}, CdPoint(0, 0)).node, -1);
    // Equal distance: the earlier node stays.
    EXPECT_EQ(PickMainNode(sys, {c->GetIndex(), d->GetIndex()}, CdPoint(0.375, 0)).node, c->GetIndex());
    // At 0.37, d is 0.12 away and c 0.13, so d is nearer.
    EXPECT_EQ(PickMainNode(sys, {c->GetIndex(), d->GetIndex()}, CdPoint(0.37, 0)).node, d->GetIndex());
    // Equal linkages: the nearest node, unless a node of the point with as many linkages is supported.
    SNodePick p = PickMainNode(sys, {a2->GetIndex()}, CdPoint(0, 0));
    EXPECT_EQ(p.node, a2->GetIndex());
    EXPECT_FALSE(p.fullHinge);
    b.Support("S", a);
    // Once a is supported, the point's main node becomes a, though only a2 was offered.
    EXPECT_EQ(PickMainNode(sys, {a2->GetIndex()}, CdPoint(0, 0)).node, a->GetIndex());
    // c has no linkage at all, so it cannot be a full hinge.
    EXPECT_FALSE(PickMainNode(sys, {c->GetIndex()}, CdPoint(0, 0)).fullHinge);
}

// A duplicate has the same two end points in either order. 0.000009 off still matches, 0.00002 off
// does not, and a half or a continuation is no duplicate.
TEST_F(MemberDraw, DuplicatesInEitherDirection)
{
    M("1", b.Node("1", 0, 0), b.Node("2", 4, 0));
    struct Case
    {
        CdPoint a, b;
        bool duplicate;
    };
    const Case cases[] = {{{0, 0}, {4, 0}, true},       {{4, 0}, {0, 0}, true},      {{0.000009, 0}, {4, 0}, true},
                          {{0, 0}, {4.00002, 0}, false}, {{0, 0}, {2, 0}, false},     {{4, 0}, {8, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDuplicateMember(sys, c.a, c.b), c.duplicate) << c.a.x << " " << c.b.x;
}

// 9 m in 3 gives three 3 m parts. 7.5 m in 1000 would give 7.5 mm parts and stays whole, while 10
// m in 1000 (10 mm parts) is divided. One part leaves the member as it is, and different start and
// end sections give VariableSection with no split.
TEST_F(MemberDraw, SplitRuleTable)
{
    struct Case
    {
        double length;
        unsigned parts;
        bool graded;
        SplitOutcome outcome;
        unsigned members;
    };
    const Case cases[] = {{9.0, 3, false, SplitOutcome::Divided, 3},       {7.5, 1000, false, SplitOutcome::Left, 1},
                          {10.0, 1000, false, SplitOutcome::Divided, 1000}, {6.0, 1, false, SplitOutcome::Left, 1},
                          {6.0, 3, true, SplitOutcome::VariableSection, 1}};
    for (const Case& c : cases)
    {
        CSystem s;
        StructureBuilder sb{s};
        CMaterial* m = sb.Material();
        CCrossSection* s0 = sb.Section();
        CCrossSection* s1 = c.graded ? sb.Section(0.02, 2e-4) : s0;
        sb.Member("1", sb.Node("1", 0, 0), sb.Node("2", c.length, 0), s0, s1, m);
        EXPECT_EQ(SplitMember(s, 0, c.parts), c.outcome) << c.length << " / " << c.parts;
        ASSERT_EQ(s.GetMemberCount(), c.members);
        for (UINT i = 0; i < s.GetMemberCount(); ++i)
            EXPECT_NEAR(s.GetMemberAt(static_cast<int>(i))->GetLength(), c.length / c.members, 1e-12);
    }
}

// The point load at 4.0 on the 9 m member lies in the second 3 m part, from 3 to 6. It moves there
// at distance 4 - 3 = 1 with its force unchanged.
TEST_F(MemberDraw, SplitCarriesAPointLoadOntoThePartItLiesOn)
{
    CMember* m = M("1", b.Node("1", 0, 0), b.Node("2", 9, 0));
    CLoadCase* lc = b.LoadCase(b.LCGroup("G"), "LC");
    lc->AddLConML(new CLConML(lc, 0, "F", m, 4.0, 0.0, 10.0, 0.0));
    ASSERT_EQ(SplitMember(sys, 0, 3), SplitOutcome::Divided);
    ASSERT_EQ(sys.GetMemberCount(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(sys.GetMemberAt(i)->GetLength(), 3.0, 1e-12);
    ASSERT_EQ(lc->GetLConMLCount(), 1);
    EXPECT_EQ(lc->GetLConML(0)->GetMember(), sys.GetMemberAt(1));
    EXPECT_NEAR(lc->GetLConML(0)->GetDist(), 1.0, 1e-12);
    EXPECT_EQ(lc->GetLConML(0)->GetFz(), 10.0);
}
