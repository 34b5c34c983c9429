#include "CalcFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace
{
constexpr SupportRestraintKind O = kRestraintFree;
constexpr SupportRestraintKind X = kRestraintFixed;
constexpr SupportRestraintKind S = kRestraintElastic;

// Every DOF number lies below N; free numbers fill 0 … F-1 and restrained
// ones F … N-1 without gaps.
void ExpectConsistentNumbering(const CSystemR1& state, UINT nodes)
{
    const UINT N = state.GetDofCount();
    ASSERT_EQ(state.GetFreeDofCount() + state.GetRestrainedDofCount(), N);
    std::set<UINT> used;
    for (UINT i = 0; i < nodes; ++i)
        for (UINT d = 0; d < 3; ++d)
        {
            EXPECT_LT(state.GetNodeDof(i, d), N);
            used.insert(state.GetNodeDof(i, d));
        }
    EXPECT_EQ(used.size(), N);
}

TEST(CalcSystem1, NumbersFreeDofsFirstAndSupportsFromTheTop)
{
    // Node 0 fixed in X, Z, PhiY; node 2 fixed in Z only.
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(3, 0), f.AddNode(6, 0);
    f.AddMember(0, 1), f.AddMember(1, 2);
    f.AddSupport(0, X, X, X);
    f.AddSupport(2, O, X, O);
    const CSystemR1& s = f.State();

    EXPECT_EQ(s.GetStatus(), 0);
    EXPECT_EQ(s.GetDofCount(), 9u);
    EXPECT_EQ(s.GetRestrainedDofCount(), 4u);
    EXPECT_EQ(s.GetFreeDofCount(), 5u);
    const UINT expected[3][3] = {{8, 7, 6}, {0, 1, 2}, {3, 5, 4}};
    for (UINT i = 0; i < 3; ++i)
        for (UINT d = 0; d < 3; ++d)
            EXPECT_EQ(s.GetNodeDof(i, d), expected[i][d]) << "node " << i << " direction " << d;
    EXPECT_EQ(s.GetMemberDof(1, 3), 3u);
    EXPECT_EQ(s.GetMemberDof(1, 4), 5u);
    EXPECT_TRUE(s.GetTimeStamp()->IsEqual(f.GetTimeStamp()));
}

TEST(CalcSystem1, RigidLinkageSharesDofsAndTakesTheSupportAngle)
{
    const double alpha = 0.3;
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(0, 0), f.AddNode(4, 0);
    f.AddLinkage(0, 1, X, X, O);
    f.AddMember(1, 2);
    f.AddSupport(0, X, X, X, alpha);
    f.AddSupport(2, O, X, O);
    const CSystemR1& s = f.State();

    EXPECT_EQ(s.GetStatus(), 0);
    EXPECT_EQ(s.GetDofCount(), 7u);
    EXPECT_EQ(s.GetNodeDof(0, 0), s.GetNodeDof(1, 0));
    EXPECT_EQ(s.GetNodeDof(0, 1), s.GetNodeDof(1, 1));
    EXPECT_NE(s.GetNodeDof(0, 2), s.GetNodeDof(1, 2));
    EXPECT_DOUBLE_EQ(s.GetNodeValue(0), alpha);
    EXPECT_DOUBLE_EQ(s.GetNodeValue(1), alpha);
    EXPECT_DOUBLE_EQ(s.GetNodeValue(2), 0.0);
    ExpectConsistentNumbering(s, 3);
}

TEST(CalcSystem1, LinkagesJoiningTwoNumberedGroupsMergeTheirNumbers)
{
    // A-B, C-D, then B-C rigid in X: four nodes, one X DOF.
    CTestFrame f;
    for (int i = 0; i < 4; ++i)
        f.AddNode(0, 0);
    f.AddLinkage(0, 1, X, O, O);
    f.AddLinkage(2, 3, X, O, O);
    f.AddLinkage(1, 2, X, O, O);
    f.AddSupport(0, X, X, X);
    for (int i = 1; i < 4; ++i)
        f.AddSupport(i, O, X, X);
    const CSystemR1& s = f.State();

    EXPECT_EQ(s.GetStatus(), 0);
    EXPECT_EQ(s.GetDofCount(), 9u);
    EXPECT_EQ(s.GetFreeDofCount(), 0u);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(s.GetNodeDof(static_cast<UINT>(i), 0), s.GetNodeDof(0, 0));
    ExpectConsistentNumbering(s, 4);
}

TEST(CalcSystem1, AllDofsHeldGivesAnEmptyFreeBlock)
{
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(5, 0);
    f.AddMember(0, 1);
    f.AddSupport(0, X, X, X);
    f.AddSupport(1, X, X, X);
    const CSystemR1& s = f.State();

    EXPECT_EQ(s.GetStatus(), 0);
    EXPECT_EQ(s.GetFreeDofCount(), 0u);
    EXPECT_EQ(s.GetRestrainedDofCount(), 6u);
    EXPECT_EQ(s.GetStiffnessMatrixBytes(), 0u);
    // K_rr (rows F + r, here F = 0) holds the member stiffness: EA/L on the
    // axial pair, in both triangles.
    const double ea = CTestFrame::EA / 5.0;
    const UINT a = s.GetNodeDof(0, 0), b = s.GetNodeDof(1, 0);
    EXPECT_NEAR((*s.GetRestrainedStiffnessMatrix())(a, a), ea, 1e-9 * ea);
    EXPECT_NEAR((*s.GetRestrainedStiffnessMatrix())(a, b), -ea, 1e-9 * ea);
    EXPECT_NEAR((*s.GetRestrainedStiffnessMatrix())(b, a), -ea, 1e-9 * ea);
}

TEST(CalcSystem1, StatusWithoutSupportsOrWithInvalidMembers)
{
    CTestFrame free;
    free.AddNode(0, 0), free.AddNode(5, 0);
    free.AddMember(0, 1);
    EXPECT_EQ(free.State().GetStatus(), 2);

    // A member whose nodes coincide has zero length.
    CTestFrame shortMember;
    shortMember.AddNode(0, 0), shortMember.AddNode(0, 0);
    shortMember.AddMember(0, 1);
    shortMember.AddSupport(0, X, X, X);
    EXPECT_EQ(shortMember.State().GetStatus(), 3);

    CTestFrame noArea;
    noArea.AddNode(0, 0), noArea.AddNode(5, 0);
    noArea.AddMember(0, 1, 4, noArea.AddSection(0.0, 1e-4));
    noArea.AddSupport(0, X, X, X);
    EXPECT_EQ(noArea.State().GetStatus(), 3);
    EXPECT_TRUE(noArea.State().GetTimeStamp()->IsEqual(noArea.GetTimeStamp()));
}

TEST(CalcSystem1, BeamHeldOnlyInZIsAMechanismInX)
{
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(5, 0);
    f.AddMember(0, 1);
    f.AddSupport(0, O, X, O);
    f.AddSupport(1, O, X, O);
    const CSystemR1& s = f.State();

    EXPECT_EQ(s.GetStatus(), 1);
    ASSERT_EQ(s.GetModeCount(), 1);
    TK_SYSTEMR1_MODES mode{};
    POSITION pos = s.GetModeHeadPosition();
    s.GetNextMode(&mode, pos);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(mode.mask, 1);
    EXPECT_EQ(s.GetMechanismDofCount(), 1u);
    // The repeated run holds the singular DOF: three restrained, a regular
    // free block.
    EXPECT_EQ(s.GetRestrainedDofCount(), 3u);
    EXPECT_GE(s.GetNodeDof(static_cast<UINT>(mode.node), 0), s.GetFreeDofCount());
    EXPECT_NE(s.GetDeterminant(), 0.0);
}

TEST(CalcSystem1, SpringOnAHeldDofIsAccepted)
{
    // Node 2 is rigidly coupled to the clamped node 0 and carries a spring
    // support in Z: the spring acts on a restrained DOF.
    CTestFrame f;
    f.AddNode(0, 0), f.AddNode(4, 0), f.AddNode(0, 0);
    f.AddMember(0, 1);
    f.AddSupport(0, X, X, X);
    f.AddLinkage(0, 2, X, X, X);
    f.AddSupport(2, O, S, O, 0.0, 0.0, 500.0);
    EXPECT_EQ(f.State().GetStatus(), 0);
}

TEST(CalcSystem1, InactiveMemberAddsNoStiffnessAndNoProfile)
{
    CTestFrame a, b;
    for (CTestFrame* f : {&a, &b})
    {
        f->AddNode(0, 0), f->AddNode(4, 0), f->AddNode(8, 0);
        f->AddMember(0, 1);
        f->AddSupport(0, X, X, X);
    }
    b.AddMember(0, 2);
    b.Member(1)->Deactivate();
    b.AddSupport(2, X, X, X);
    a.AddSupport(2, X, X, X);
    EXPECT_EQ(a.State().GetStiffnessMatrixBytes(), b.State().GetStiffnessMatrixBytes());
    EXPECT_DOUBLE_EQ(a.State().GetDeterminant(), b.State().GetDeterminant());
}
}  // namespace
