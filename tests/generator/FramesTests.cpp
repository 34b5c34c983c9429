/*
 * Tests of the generator's wizard layouts: continuous beams from a span count or a span list, a
 * turned beam, rectangular frames built from lists of column positions and level heights, and an
 * A-frame. Each test checks the node, member, support and linkage records held in the generator,
 * and some also check what TransferToSystem places in a CSystem. Heights come out as negative y,
 * so a level 5 above the base sits at y = -5 and becomes a negative system Z.
 */
#include "generator/SystemGenerator.h"

#include "loads/System.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace
{
// Copies a brace list into a CArray in order. An empty list gives an empty array, which reaches
// the empty-input paths of the generator.
CArray<double, double> List(std::initializer_list<double> values)
{
    CArray<double, double> a;
    for (double v : values)
        a.Add(v);
    return a;
}
} // namespace

TEST(GeneratorBeam, EqualSpans)
{
    CSystemGenerator g;
    // Three spans of 10 at angle 0 give nodes at x = 0, 10, 20, 30, and member i joins node i to
    // node i + 1.
    g.GenerateContinuousBeam(3, 10.0, 0.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(g.GetNodes()[i].pt.x, 10.0 * i);
    ASSERT_EQ(g.GetMembers().GetSize(), 3);
    EXPECT_EQ(g.GetMembers()[2].nStart, 2);
    EXPECT_EQ(g.GetMembers()[2].nEnd, 3);
    ASSERT_EQ(g.GetSupports().GetSize(), 4);
    // Only the first support holds x. The three others leave x and rotation free but hold z, so
    // the beam is pinned at one end and rests on rollers elsewhere.
    EXPECT_EQ(g.GetSupports()[0].kindX, 1);
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(g.GetSupports()[i].nNode, i);
        EXPECT_EQ(g.GetSupports()[i].kindX, 0);
        EXPECT_EQ(g.GetSupports()[i].kindZ, 1);
        EXPECT_EQ(g.GetSupports()[i].kindPhiY, 0);
    }
    // A beam gets no linkages.
    EXPECT_EQ(g.GetLinkages().GetSize(), 0);
}

TEST(GeneratorBeam, SpanListAndEmptyList)
{
    CSystemGenerator g;
    // The spans add up: 8, 10, 8 give nodes at x = 0, 8, 18, 26.
    g.GenerateContinuousBeamSpans(List({8, 10, 8}), 0.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 4);
    EXPECT_DOUBLE_EQ(g.GetNodes()[1].pt.x, 8.0);
    EXPECT_DOUBLE_EQ(g.GetNodes()[2].pt.x, 18.0);
    EXPECT_DOUBLE_EQ(g.GetNodes()[3].pt.x, 26.0);

    CSystemGenerator e;
    // An empty span list is accepted and yields nothing. The frame generator instead throws on an
    // empty list.
    e.GenerateContinuousBeamSpans(List({}), 1.0);
    EXPECT_EQ(e.GetNodes().GetSize(), 0);
    EXPECT_EQ(e.GetSupports().GetSize(), 0);
}

TEST(GeneratorBeam, QuarterTurnMakesAColumnGoingUp)
{
    CSystemGenerator g;
    // At pi/2 the last node lies 2 x 3 = 6 along the turned axis, at x 0 and y -6, which is 6
    // upwards in the y-down convention.
    g.GenerateContinuousBeam(2, 3.0, std::acos(-1.0) / 2);
    EXPECT_NEAR(g.GetNodes()[2].pt.x, 0.0, 1e-12);
    EXPECT_NEAR(g.GetNodes()[2].pt.y, -6.0, 1e-12);
}

TEST(GeneratorFrame, OneBayOneStorey)
{
    CSystemGenerator g;
    // Columns at x 0 and 10 and levels 0 and 5 give nodes 0 (0,0), 1 (10,0), 2 (0,-5), 3 (10,-5).
    // The first column runs up from 0 to 2, the second runs down from 3 to 1, and the beam joins 2
    // to 3.
    g.GenerateFrame(List({0, 10}), List({0, 5}), 1, 0.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 4);
    EXPECT_EQ(g.GetNodes()[3].pt, CdPoint(10, -5));
    ASSERT_EQ(g.GetMembers().GetSize(), 3);
    EXPECT_EQ(g.GetMembers()[0].nStart, 0);
    EXPECT_EQ(g.GetMembers()[0].nEnd, 2);
    EXPECT_EQ(g.GetMembers()[1].nStart, 3);
    EXPECT_EQ(g.GetMembers()[1].nEnd, 1);
    EXPECT_EQ(g.GetMembers()[2].nStart, 2);
    EXPECT_EQ(g.GetMembers()[2].nEnd, 3);
}

TEST(GeneratorFrame, SupportKinds)
{
    struct SCase
    {
        int kind;
        int first[3], other[3];
    };
    // Each case pairs a support kind with the (x, z, phiY) restraints of the first foot and of the
    // other feet. Kind 0 pins the first foot and puts the others on rollers, kind 1 pins all feet,
    // kind 2 fixes all feet, and the out-of-range kind 7 holds only x at the first foot.
    for (const SCase& c : {SCase{0, {1, 1, 0}, {0, 1, 0}}, SCase{1, {1, 1, 0}, {1, 1, 0}},
                           SCase{2, {1, 1, 1}, {1, 1, 1}}, SCase{7, {1, 0, 0}, {0, 0, 0}}})
    {
        CSystemGenerator g;
        g.GenerateFrame(List({0, 4, 8}), List({0, 3}), c.kind, 0.0);
        ASSERT_EQ(g.GetSupports().GetSize(), 3);
        const auto& s0 = g.GetSupports()[0];
        const auto& s2 = g.GetSupports()[2];
        // Comparing std::array values reports all three restraints of a failing case at once. The
        // streamed kind tells which case failed.
        EXPECT_EQ((std::array<int, 3>{s0.kindX, s0.kindZ, s0.kindPhiY}),
                  (std::array<int, 3>{c.first[0], c.first[1], c.first[2]}))
            << c.kind;
        EXPECT_EQ((std::array<int, 3>{s2.kindX, s2.kindZ, s2.kindPhiY}),
                  (std::array<int, 3>{c.other[0], c.other[1], c.other[2]}))
            << c.kind;
    }
}

TEST(GeneratorFrame, SingleColumnAndSingleLevel)
{
    CSystemGenerator g;
    // One column over three levels gives two members, each numbered from its upper node down to
    // its lower one.
    g.GenerateFrame(List({0}), List({0, 3, 6}), 2, 0.0);
    ASSERT_EQ(g.GetMembers().GetSize(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_GT(g.GetMembers()[i].nStart, g.GetMembers()[i].nEnd) << "runs downwards";

    CSystemGenerator l;
    // With a single level there are no members, but each foot still gets a support.
    l.GenerateFrame(List({0, 5}), List({0}), 1, 0.0);
    EXPECT_EQ(l.GetNodes().GetSize(), 2);
    EXPECT_EQ(l.GetMembers().GetSize(), 0);
    EXPECT_EQ(l.GetSupports().GetSize(), 2);
}

TEST(GeneratorFrame, EmptyListsAreRefused)
{
    CSystemGenerator g;
    // The beam is built first, so the test shows that both refused calls leave its one member
    // untouched.
    g.GenerateContinuousBeam(1, 4.0, 0.0);
    EXPECT_THROW(g.GenerateFrame(List({}), List({0, 3}), 1, 0.0), CInvalidArgException);
    EXPECT_THROW(g.GenerateFrame(List({0, 3}), List({}), 1, 0.0), CInvalidArgException);
    EXPECT_EQ(g.GetMembers().GetSize(), 1);
}

TEST(GeneratorFrame, BaysAndStoreysFromListsPlaced)
{
    // Bays 6 and 4.5, storeys 3.5 and 3, fixed feet.
    CSystemGenerator g;
    // Three columns and three levels give 9 nodes. There are 3 x 2 column members and 2 x 2 beams
    // on the upper levels, 10 members in all, and 3 fixed feet.
    g.GenerateFrame(List({0, 6, 10.5}), List({0, 3.5, 6.5}), 2, 0.0);
    CSystem system;
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(0, 0), false));
    ASSERT_EQ(system.GetNodeCount(), 9u);
    ASSERT_EQ(system.GetMemberCount(), 10u);
    // System member 2 runs from node 5 down to node 2. Node 8, the top of the last column, lies at
    // Z = -6.5, the sum of the storeys 3.5 and 3.
    const CMember* m = system.GetMemberAt(2);
    EXPECT_EQ(m->GetStartNode()->GetIndex(), 5);
    EXPECT_EQ(m->GetEndNode()->GetIndex(), 2);
    EXPECT_DOUBLE_EQ(system.GetNodeAt(8)->GetZ(), -6.5);
    EXPECT_EQ(system.GetSupportCount(), 3u);
}

TEST(GeneratorAFrame, PageDefaults)
{
    CSystemGenerator g;
    // Nodes 1 and 5 both lie at (2.25, -3), and nodes 3 and 6 both lie at (6.75, -3). Member 4
    // joins the second records 5 and 6, and linkage 1 ties record 6 to record 3 at the same point.
    g.GenerateAFrame(9.0, 6.0, 4.5, 3.0, 0.0);
    ASSERT_EQ(g.GetNodes().GetSize(), 7);
    EXPECT_EQ(g.GetNodes()[1].pt, CdPoint(2.25, -3));
    EXPECT_EQ(g.GetNodes()[5].pt, CdPoint(2.25, -3));
    EXPECT_EQ(g.GetNodes()[3].pt, CdPoint(6.75, -3));
    EXPECT_EQ(g.GetNodes()[6].pt, CdPoint(6.75, -3));
    EXPECT_EQ(g.GetNodes()[2].pt, CdPoint(4.5, -6));
    ASSERT_EQ(g.GetMembers().GetSize(), 5);
    EXPECT_EQ(g.GetMembers()[4].nStart, 5);
    EXPECT_EQ(g.GetMembers()[4].nEnd, 6);
    ASSERT_EQ(g.GetLinkages().GetSize(), 2);
    EXPECT_EQ(g.GetLinkages()[1].nNode0, 6);
    EXPECT_EQ(g.GetLinkages()[1].nNode1, 3);
    EXPECT_EQ(g.GetLinkages()[0].kindPhiY, 0);
    EXPECT_EQ(g.GetSupports()[1].nNode, 4);
    EXPECT_EQ(g.GetSupports()[1].kindX, 1);

    // With linkages the A-frame never merges with nodes it is placed on.
    CSystem system;
    // All seven records become system nodes, so the two coincident pairs stay apart.
    ASSERT_TRUE(g.TransferToSystem(system, CdPoint(0, 0), true));
    EXPECT_EQ(system.GetNodeCount(), 7u);
}
