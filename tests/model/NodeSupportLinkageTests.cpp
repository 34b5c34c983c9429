/*
 * Tests nodes, supports and linkages against a fake system that counts modifications and keeps a
 * time stamp. The tests check that value setters report to the system only when a value really
 * changes, and that reference counters decide whether a node counts as used. They also check that
 * a support registers itself with its node when built and removes itself when destroyed. A linkage
 * raises the linkage counter on both of its nodes for as long as it lives.
 */
#include "FakeSystem.h"

#include "model/Linkage.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

TEST(Node, SettersNotifyOnlyOnChange)
{
    CFakeSystem sys;
    // Arguments are system, index, name, x and z, as the Scale test below confirms: x 2.0 becomes
    // 4.0 while z stays 3.0.
    CNode node(&sys, 0, "1", 2.0, 3.0);
    const CVTimeStamp before = sys.GetTimeStamp();
    // The node already has x 2.0, so nothing is counted and the time stamp stays equal.
    node.SetX(2.0);
    EXPECT_EQ(sys.GetModifiedCount(), 0);
    EXPECT_TRUE(sys.GetTimeStamp().IsEqual(before));
    node.SetX(4.0);
    EXPECT_EQ(sys.GetModifiedCount(), 1);
    EXPECT_FALSE(sys.GetTimeStamp().IsEqual(before));
    node.SetZ(std::numeric_limits<double>::quiet_NaN());
    node.SetZ(std::numeric_limits<double>::quiet_NaN());  // NaN always counts as a change
    // One modification from SetX(4.0) plus one for each NaN call gives 3.
    EXPECT_EQ(sys.GetModifiedCount(), 3);
    // Name and index changes are not reported as modifications, so the count stays at 3.
    node.SetName("K7");
    node.SetIndex(5);
    EXPECT_EQ(sys.GetModifiedCount(), 3);
    EXPECT_EQ(node.GetIndex(), 5);
}

TEST(Node, ScaleChangesOnlyWhatMoves)
{
    CFakeSystem sys;
    CNode node(&sys, 0, "1", 2.0, 3.0);
    // x moves from 2.0 to 4.0 and z is scaled by 1.0 and keeps 3.0, so exactly one modification is
    // counted.
    node.Scale(2.0, 1.0);
    EXPECT_EQ(node.GetX(), 4.0);
    EXPECT_EQ(node.GetZ(), 3.0);
    EXPECT_EQ(sys.GetModifiedCount(), 1);
}

TEST(Node, CountersAndUse)
{
    CFakeSystem sys;
    CNode node(&sys, 0, "1", 0.0, 0.0);
    // The queries are read through the IQNode interface, the view other code uses.
    const IQNode& q = node;
    EXPECT_FALSE(node.IsUsed());
    EXPECT_FALSE(node.GetSelected());
    node.AddMemberRef();
    node.AddLoadRef();
    node.AddMomentHingeRef();
    EXPECT_TRUE(q.HasMembers());
    EXPECT_TRUE(q.IsLoaded());
    EXPECT_TRUE(q.HasMomentPlasticHinges());
    EXPECT_FALSE(q.HasNormalForcePlasticHinges());
    EXPECT_EQ(q.GetMemberCount(), 1u);
    node.RemoveMemberRef();
    node.RemoveLoadRef();
    // The moment-hinge reference alone still marks the node as used.
    EXPECT_TRUE(node.IsUsed());
    node.RemoveMomentHingeRef();
    EXPECT_FALSE(node.IsUsed());
}

TEST(Support, AttachesToNodeAndDetachesOnDestruction)
{
    CFakeSystem sys;
    CNode node(&sys, 0, "1", 0.0, 0.0);
    // The three ints are restraint kinds, the third read back as PhiY. The third double is read
    // back as the PhiY spring.
    auto support = std::make_unique<CSupport>(&sys, 0, "A", &node, 1, 1, 2, 0.0, 0.0, 500.0, 0.0);
    EXPECT_TRUE(node.HasSupport());
    EXPECT_EQ(node.GetSupport(), static_cast<IQSupport*>(support.get()));
    EXPECT_EQ(support->GetNode(), static_cast<IQNode*>(&node));
    EXPECT_EQ(support->GetRestraintPhiY(), 2);
    EXPECT_EQ(support->GetSpringPhiY(), 500.0);
    EXPECT_TRUE(node.IsUsed());
    // Destroying the support detaches it, and with no other reference the node is no longer used.
    support.reset();
    EXPECT_FALSE(node.HasSupport());
    EXPECT_FALSE(node.IsUsed());
}

TEST(Support, SecondSupportAtANodeIsRefused)
{
    CFakeSystem sys;
    CNode node(&sys, 0, "1", 0.0, 0.0);
    CSupport first(&sys, 0, "A", &node, 1, 1, 1, 0.0, 0.0, 0.0, 0.0);
    // A second support at the same node throws, and the first stays attached.
    EXPECT_THROW(CSupport(&sys, 1, "B", &node, 1, 1, 0, 0.0, 0.0, 0.0, 0.0), CInvalidArgException);
    EXPECT_EQ(node.GetSupportObj(), &first);
}

TEST(Support, InvalidRestraintKindIsRefused)
{
    CFakeSystem sys;
    CNode node(&sys, 0, "1", 0.0, 0.0);
    // Restraint kind 3 is refused, while 0, 1 and 2 are accepted in this file. A failed
    // construction leaves no support on the node.
    EXPECT_THROW(CSupport(&sys, 0, "A", &node, 3, 1, 1, 0.0, 0.0, 0.0, 0.0), CInvalidArgException);
    EXPECT_FALSE(node.HasSupport());
    CSupport s(&sys, 0, "A", &node, 1, 1, 1, 0.0, 0.0, 0.0, 0.0);
    const int before = sys.GetModifiedCount();
    // A refused value leaves the old restraint in place.
    EXPECT_THROW(s.SetRestraintX(-1), CInvalidArgException);
    EXPECT_EQ(s.GetRestraintX(), 1);
    s.SetRestraintX(1);
    EXPECT_EQ(sys.GetModifiedCount(), before);
    // Together with SetAlphaY these are two real changes, so the count rises by exactly 2.
    s.SetRestraintX(0);
    s.SetAlphaY(0.5);
    EXPECT_EQ(sys.GetModifiedCount(), before + 2);
    // A load reference makes the support both loaded and used.
    s.AddLoadRef();
    EXPECT_TRUE(s.IsLoaded());
    EXPECT_TRUE(s.IsUsed());
}

TEST(Linkage, CountsOnBothNodes)
{
    CFakeSystem sys;
    CNode a(&sys, 0, "1", 0.0, 0.0);
    CNode b(&sys, 1, "2", 0.0, 0.0);
    {
        // GetNode1 returns the second node argument.
        CLinkage hinge(&sys, 0, &a, &b, 1, 1, 0, 0.0, 0.0, 0.0, 0.0);
        EXPECT_EQ(a.GetLinkageCount(), 1u);
        EXPECT_EQ(b.GetLinkageCount(), 1u);
        EXPECT_EQ(hinge.GetNode1(), static_cast<IQNode*>(&b));
        EXPECT_FALSE(hinge.GetSelected());
        // A linkage from a to a raises a's counter once for each end, so a now counts 3.
        CLinkage self(&sys, 1, &a, &a, 1, 1, 1, 0.0, 0.0, 0.0, 0.0);
        EXPECT_EQ(a.GetLinkageCount(), 3u);  // same node counted twice
        hinge.SetSpringPhiY(100.0);
        // The repeated equal value is not a change, so only one modification is counted.
        hinge.SetSpringPhiY(100.0);
        EXPECT_EQ(sys.GetModifiedCount(), 1);
    }
    // Leaving the scope destroys both linkages, and each node drops back to zero.
    EXPECT_EQ(a.GetLinkageCount(), 0u);
    EXPECT_EQ(b.GetLinkageCount(), 0u);
}
