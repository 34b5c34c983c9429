// Pin-jointed hinges at crossings of four members and hinge insertion at
// the selected nodes.

#include "StructureFixture.h"

#include "loads/HingeEdit.h"
#include "loads/PinJointedHinge.h"

#include <gtest/gtest.h>

namespace
{
struct PinHinge : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CMaterial* mat = b.Material();
    CCrossSection* cs = b.Section();
    CNode* hub = b.Node("1", 0, 0);

    CMember* M(const char* name, CNode* s, CNode* e) { return b.Member(name, s, e, cs, cs, mat); }
};
} // namespace

TEST_F(PinHinge, StraightCrossingPairsTheOppositeMembers)
{
    // Members leave the hub at 0, 90, 180 and 270 degrees (z points down, so
    // a node above the hub has a negative z); two of them end at the hub.
    CMember* east = M("1", hub, b.Node("2", 3, 0));
    CMember* north = M("2", b.Node("3", 0, -3), hub); // ends at the hub, leaves at 90
    CMember* west = M("3", hub, b.Node("4", -3, 0));
    CMember* south = M("4", hub, b.Node("5", 0, 3));
    hub->SetSelected(true);
    ASSERT_TRUE(MakePinJointedHinge(sys, 0));
    ASSERT_EQ(sys.GetNodeCount(), 6u);
    CNode* added = sys.GetNodeAt(5);
    EXPECT_EQ(added->GetName(), CString("6"));
    EXPECT_TRUE(added->GetSelected());
    EXPECT_EQ(east->GetStartNode(), hub);
    EXPECT_EQ(west->GetStartNode(), hub);
    EXPECT_EQ(north->GetEndNode(), added);
    EXPECT_EQ(south->GetStartNode(), added);
    ASSERT_EQ(sys.GetLinkageCount(), 1u);
    const CLinkage* l = sys.GetLinkageAt(0);
    EXPECT_EQ(l->GetNode0(), hub);
    EXPECT_EQ(l->GetNode1(), added);
    EXPECT_EQ(l->GetRestraintPhiY(), kRestraintFree);
    // The half-hinge toggle at such a point removes the whole hinge.
    EXPECT_TRUE(ToggleHalfHinge(sys, 0, 0, SLinkageTemplate()));
    EXPECT_EQ(sys.GetNodeCount(), 5u);
    EXPECT_EQ(sys.GetLinkageCount(), 0u);
    EXPECT_EQ(hub->GetMemberCount(), 4u);
}

TEST_F(PinHinge, OnlyNodesWithFourMembers)
{
    for (int count = 1; count <= 5; ++count)
    {
        CSystem s;
        StructureBuilder sb{s};
        CMaterial* m = sb.Material();
        CCrossSection* c = sb.Section();
        CNode* h = sb.Node("1", 0, 0);
        for (int k = 0; k < count; ++k)
            sb.Member("m", h, sb.Node("n", std::cos(k * 1.2), std::sin(k * 1.2)), c, c, m);
        const UINT nodes = s.GetNodeCount();
        EXPECT_EQ(MakePinJointedHinge(s, 0), count == 4) << count;
        EXPECT_EQ(s.GetNodeCount(), nodes + (count == 4 ? 1u : 0u)) << count;
    }
}

TEST_F(PinHinge, ClampedSupportBecomesPinnedAndARotationOnlySupportGoes)
{
    for (int k = 0; k < 4; ++k)
        M("m", hub, b.Node("n", k == 0 ? 1 : (k == 2 ? -1 : 0), k == 1 ? 1 : (k == 3 ? -1 : 0)));
    auto* clamp = new CSupport(&sys, 0, "A", hub, 1, 1, 1, 0, 0, 0, 0);
    sys.AddSupport(clamp);
    ASSERT_TRUE(MakePinJointedHinge(sys, 0));
    ASSERT_EQ(sys.GetSupportCount(), 1u);
    EXPECT_EQ(clamp->GetRestraintX(), kRestraintFixed);
    EXPECT_EQ(clamp->GetRestraintPhiY(), kRestraintFree);

    RemoveHingeAt(sys, CdPoint(0, 0));
    sys.RemoveSupport(0);
    sys.AddSupport(new CSupport(&sys, 0, "B", hub, 0, 0, 1, 0, 0, 0, 0));
    ASSERT_TRUE(MakePinJointedHinge(sys, 0));
    EXPECT_EQ(sys.GetSupportCount(), 0u);
}

TEST_F(PinHinge, InsertionAtSelectedNodesVisitsOnlyTheNodesThatWereThere)
{
    // A three-member node and a plain two-member joint, both selected, and an
    // unselected node with two members.
    CNode* j = b.Node("2", 5, 0);
    CNode* k = b.Node("3", 10, 0);
    M("1", hub, j);
    M("2", j, k);
    M("3", hub, b.Node("4", 0, 3));
    M("4", hub, b.Node("5", -3, 0));
    M("5", k, b.Node("6", 10, 3));
    hub->SetSelected(true);
    j->SetSelected(true);
    ASSERT_TRUE(MakeFullHingesAtSelected(sys));
    // hub: two new nodes, j: one; k untouched.
    EXPECT_EQ(sys.GetNodeCount(), 9u);
    EXPECT_EQ(sys.GetLinkageCount(), 3u);
    EXPECT_EQ(k->GetMemberCount(), 2u);
    for (UINT i = 6; i < 9; ++i)
        EXPECT_TRUE(sys.GetNodeAt(static_cast<int>(i))->GetSelected());
    // Nothing with four members: the pin-jointed variant changes nothing.
    EXPECT_FALSE(MakePinJointedHingesAtSelected(sys));
    EXPECT_EQ(sys.GetNodeCount(), 9u);
}
