/*
 * Checks how the system's helper groups nodes into points: coincident nodes tied by linkages share
 * one point, which lists its nodes and linkages and carries four hinge flags. Each test builds a
 * small structure through StructureBuilder on the fixture's system and then reads the helper from
 * sys.GetSysHelper(). The helper reports point counts, node-to-point indexes, per-node member
 * angles and the extent. The last test expects a helper fetched after an edit to reflect that
 * edit, so each test fetches it only after building.
 */
#include "StructureFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// One section and one material serve every member; the section is passed for both member ends.
struct HingePoint : ::testing::Test
{
    CSystem sys;
    StructureBuilder b{sys};
    CCrossSection* s = b.Section();
    CMaterial* m = b.Material();
};
} // namespace

TEST_F(HingePoint, HingeBetweenTwoMemberEndsIsOnePointWithHingeFlags)
{
    CNode* left = b.Node("1", 0, 0);
    CNode* a = b.Node("2", 5, 0);
    CNode* bb = b.Node("3", 5, 0);
    CNode* right = b.Node("4", 10, 0);
    b.Member("1", left, a, s, s, m);
    b.Member("2", bb, right, s, s, m);
    // With these three trailing arguments the shared point is expected to report momentHinge and
    // rigidXZ but not rigidPhi.
    b.Linkage(a, bb, 1, 1, 0);

    CSysHelper* h = sys.GetSysHelper();
    // Nodes 1 and 2 both sit at (5,0) and are linked, so four nodes make three points: node 0, the
    // pair, and node 3.
    ASSERT_EQ(h->GetPointCount(), 3);
    const int p = h->GetNodePoint(1);
    EXPECT_EQ(h->GetNodePoint(2), p);
    // The point's node list here holds node index 1 before node 2.
    ASSERT_EQ(h->GetPointNodes(p).GetSize(), 2);
    EXPECT_EQ(h->GetPointNodes(p)[0], 1);
    EXPECT_EQ(h->GetPointNodes(p)[1], 2);
    EXPECT_EQ(h->GetPointLinkages(p).GetSize(), 1);
    const auto& info = h->GetPointInfo(p);
    EXPECT_TRUE(info.momentHinge);
    EXPECT_FALSE(info.continuousHinge);
    EXPECT_TRUE(info.rigidXZ);
    EXPECT_FALSE(info.rigidPhi);
    // A node without linkages: flag 0 false, flags 1 to 3 true.
    const auto& single = h->GetPointInfo(h->GetNodePoint(0));
    EXPECT_FALSE(single.momentHinge);
    EXPECT_TRUE(single.continuousHinge && single.rigidXZ && single.rigidPhi);
}

// Each coincident node joins two members, so the shared point reports a continuous hinge rather
// than a moment hinge, although the linkage has the same arguments as in the first test.
TEST_F(HingePoint, NodesWithTwoMembersGiveContinuousHingeFlag)
{
    CNode* a = b.Node("1", 5, 0);
    CNode* bb = b.Node("2", 5, 0);
    CNode* n1 = b.Node("3", 0, 0);
    CNode* n2 = b.Node("4", 5, 5);
    CNode* n3 = b.Node("5", 10, 0);
    CNode* n4 = b.Node("6", 5, -5);
    b.Member("1", n1, a, s, s, m);
    b.Member("2", a, n2, s, s, m);
    b.Member("3", bb, n3, s, s, m);
    b.Member("4", n4, bb, s, s, m);
    b.Linkage(a, bb, 1, 1, 0);
    const auto& info = sys.GetSysHelper()->GetPointInfo(sys.GetSysHelper()->GetNodePoint(0));
    EXPECT_FALSE(info.momentHinge);
    EXPECT_TRUE(info.continuousHinge);
}

TEST_F(HingePoint, LinkageBetweenDistantNodesJoinsNoPoint)
{
    CNode* a = b.Node("1", 0, 0);
    CNode* c = b.Node("2", 0.02, 0);
    // The nodes are 0.02 apart, so the linkage does not merge them and neither point lists it.
    b.Linkage(a, c);
    CSysHelper* h = sys.GetSysHelper();
    EXPECT_EQ(h->GetPointCount(), 2);
    EXPECT_EQ(h->GetPointLinkages(0).GetSize(), 0);
    EXPECT_EQ(h->GetPointLinkages(1).GetSize(), 0);
    // A single node whose linkages all lead away keeps every flag.
    const auto& info = h->GetPointInfo(0);
    EXPECT_TRUE(info.momentHinge && info.continuousHinge && info.rigidXZ && info.rigidPhi);
}

TEST_F(HingePoint, ChainOfThreeCoincidentNodesIsOnePoint)
{
    CNode* a = b.Node("1", 1, 1);
    CNode* c = b.Node("2", 1, 1);
    CNode* d = b.Node("3", 1, 1);
    // The links a-c and c-d join transitively, so all three nodes end up in one point.
    b.Linkage(a, c);
    b.Linkage(c, d);
    CSysHelper* h = sys.GetSysHelper();
    EXPECT_EQ(h->GetPointCount(), 1);
    EXPECT_EQ(h->GetPointNodes(0).GetSize(), 3);
}

TEST_F(HingePoint, EmptyStructureAndExtentAndAngles)
{
    double x0, x1, z0, z1;
    sys.GetSysHelper()->GetExtent(x0, x1, z0, z1);
    EXPECT_EQ(sys.GetSysHelper()->GetPointCount(), 0);
    EXPECT_EQ(x0, 0.0);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(z0, 0.0);
    EXPECT_EQ(z1, 0.0);

    // The extent spans every node, including node 2, which has no member: x runs from -1 to 6 and
    // z from -1 to 3.
    CNode* a = b.Node("1", 2, -1);
    CNode* c = b.Node("2", 6, 3);
    b.Node("3", -1, 0);
    b.Member("1", a, c, s, s, m);
    CSysHelper* h = sys.GetSysHelper();
    h->GetExtent(x0, x1, z0, z1);
    EXPECT_EQ(x0, -1.0);
    EXPECT_EQ(x1, 6.0);
    EXPECT_EQ(z0, -1.0);
    EXPECT_EQ(z1, 3.0);
    const double alpha = sys.GetMemberAt(0)->GetAlphaY();
    ASSERT_EQ(h->GetNodeAngles(0).GetSize(), 1);
    EXPECT_NEAR(h->GetNodeAngles(0)[0], alpha, 1e-12);
    // At its end node the same member points the other way, so the angle there is alpha minus pi,
    // with pi taken as acos(-1).
    EXPECT_NEAR(h->GetNodeAngles(1)[0], alpha - std::acos(-1.0), 1e-12);
    EXPECT_EQ(h->GetNodeAngles(2).GetSize(), 0);
    // Only three nodes exist, so index 3 is out of range and throws.
    EXPECT_THROW(h->GetNodePoint(3), CInvalidArgException);
}

TEST_F(HingePoint, HelperIsRebuiltAfterAChangeOnly)
{
    CNode* a = b.Node("1", 0, 0);
    b.Node("2", 0, 0);
    EXPECT_EQ(sys.GetSysHelper()->GetPointCount(), 2);
    // The link must show in the next GetSysHelper call: the two coincident nodes become point 0,
    // and sys.GetConnectionPoint reports point 0 for node 1 as well.
    b.Linkage(a, sys.GetNodeAt(1));
    EXPECT_EQ(sys.GetSysHelper()->GetPointCount(), 1);
    EXPECT_EQ(sys.GetConnectionPoint(1), 0);
}
