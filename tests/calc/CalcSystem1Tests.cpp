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

// ---- finely divided frames ----

// A portal frame (columns 3.5 m, beam 6 m, IPE 300) whose three members are
// each a chain of `parts` equal members. The inner nodes of each member are
// numbered first, member by member from its start towards its end, and the
// four corner nodes last, so that the natural order meets the corners after
// everything else, as an order of the factorisation may as well. The bases
// carry the given supports.
struct DividedPortal
{
    static constexpr double kHeight = 3.5;
    static constexpr double kSpan = 6.0;
    CTestFrame frame;
    int topLeft = 0;

    DividedPortal(int parts, SupportRestraintKind baseX, SupportRestraintKind baseZ, SupportRestraintKind basePhi,
                  bool reduceProfile = true)
    {
        frame.SetProfileReduction(reduceProfile);
        const double x[4] = {0.0, 0.0, kSpan, kSpan};
        const double z[4] = {0.0, -kHeight, -kHeight, 0.0};
        std::vector<std::vector<int>> inner(3);
        for (int m = 0; m < 3; ++m)
            for (int k = 1; k < parts; ++k)
            {
                const double t = static_cast<double>(k) / parts;
                inner[static_cast<std::size_t>(m)].push_back(
                    frame.AddNode(x[m] + t * (x[m + 1] - x[m]), z[m] + t * (z[m + 1] - z[m])));
            }
        int corner[4];
        for (int i = 0; i < 4; ++i)
            corner[i] = frame.AddNode(x[i], z[i]);
        topLeft = corner[1];
        for (int m = 0; m < 3; ++m)
        {
            int previous = corner[m];
            for (int node : inner[static_cast<std::size_t>(m)])
            {
                frame.AddMember(previous, node);
                previous = node;
            }
            frame.AddMember(previous, corner[m + 1]);
        }
        frame.AddSupport(corner[0], baseX, baseZ, basePhi);
        frame.AddSupport(corner[3], baseX, baseZ, basePhi);
    }

    // Sway of the top left corner under a horizontal load at that corner.
    double Sway(double load)
    {
        const CSystemR1& s = frame.State();
        CMatrix<double> f(s.GetFreeDofCount(), 1);
        f.Fill(0.0);
        f(s.GetNodeDof(static_cast<UINT>(topLeft), 0), 0) = load;
        const CMatrix<double> u = s.GetStiffnessMatrix()->Solve(f);
        return u(s.GetNodeDof(static_cast<UINT>(topLeft), 0), 0);
    }
};

// Dividing members finely for smooth diagrams makes the stiffness of a
// short element tower over the stiffness of the frame as a whole: the last
// pivots of a stable frame fall to about (element length / frame size)^3
// of their diagonal. Such a frame is stable, and its sway is that of the
// undivided frame.
TEST(CalcSystem1, FinelyDividedPortalFrameIsStableAndSwaysAsTheUndividedFrame)
{
    DividedPortal reference(1, X, X, X);
    ASSERT_EQ(reference.frame.State().GetStatus(), 0);
    const double sway = reference.Sway(10.0);
    // A fixed-base portal with an equally stiff beam sways less than the two
    // columns as cantilevers and more than the two columns clamped at both
    // ends.
    const double cantilevers = 10.0 * std::pow(DividedPortal::kHeight, 3) / (3.0 * CTestFrame::EI) / 2.0;
    ASSERT_LT(sway, cantilevers);
    ASSERT_GT(sway, cantilevers / 4.0);

    // The divided stiffness spans about parts^3 between an element and the
    // frame: of the sixteen digits some ten survive.
    constexpr double kRelativeTolerance = 1e-5;
    for (bool reduceProfile : {false, true})
        for (int parts : {280, 1000})
        {
            DividedPortal divided(parts, X, X, X, reduceProfile);
            const CSystemR1& s = divided.frame.State();
            EXPECT_EQ(s.GetStatus(), 0) << parts << " parts, reordered " << reduceProfile;
            EXPECT_EQ(s.GetModeCount(), 0) << parts << " parts, reordered " << reduceProfile;
            EXPECT_NEAR(divided.Sway(10.0), sway, kRelativeTolerance * sway)
                << parts << " parts, reordered " << reduceProfile;
        }
}

// A real mechanism stays a mechanism however finely the members are divided.
TEST(CalcSystem1, FinelyDividedPortalFrameOnRollersIsAMechanism)
{
    for (bool reduceProfile : {false, true})
        for (int parts : {1, 280, 1000})
        {
            DividedPortal divided(parts, O, X, O, reduceProfile);
            const CSystemR1& s = divided.frame.State();
            EXPECT_EQ(s.GetStatus(), 1) << parts << " parts, reordered " << reduceProfile;
            EXPECT_GE(s.GetModeCount(), 1) << parts << " parts, reordered " << reduceProfile;
        }
}

// A cantilever of seven nodes numbered from both ends inwards, clamped at
// x = 0, and one node that nothing holds. The factorisation order changes
// neither the mechanism report nor the deflection.
TEST(CalcSystem1, FactorisationOrderKeepsTheMechanismReportAndTheResults)
{
    const int order[] = {0, 6, 1, 5, 2, 4, 3};  // position along the beam of node i
    std::vector<const CSystemR1*> states;
    CTestFrame frames[2];
    for (int reduce = 0; reduce < 2; ++reduce)
    {
        CTestFrame& f = frames[reduce];
        f.SetProfileReduction(reduce == 1);
        int nodeAt[7];
        for (int i = 0; i < 7; ++i)
            nodeAt[order[i]] = f.AddNode(order[i] * 1.0, 0.0);
        const int loose = f.AddNode(3.0, 2.0);
        for (int p = 0; p < 6; ++p)
            f.AddMember(nodeAt[p], nodeAt[p + 1]);
        f.AddSupport(nodeAt[0], X, X, X);
        const CSystemR1& s = f.State();
        EXPECT_EQ(s.GetStiffnessMatrix()->IsReordered(), reduce == 1);
        EXPECT_EQ(s.GetStatus(), 1);
        ASSERT_EQ(s.GetModeCount(), 1);
        TK_SYSTEMR1_MODES mode{};
        POSITION pos = s.GetModeHeadPosition();
        s.GetNextMode(&mode, pos);
        EXPECT_EQ(mode.node, loose);
        EXPECT_EQ(mode.mask, 7);
        states.push_back(&s);
    }
    // Tip deflection under a tip load, against the closed form P·L³/(3·EI).
    std::vector<double> w;
    for (const CSystemR1* s : states)
    {
        CMatrix<double> load(s->GetFreeDofCount(), 1);
        load.Fill(0.0);
        const UINT dof = s->GetNodeDof(1, 1);  // node 1 is the tip at x = 6
        load(dof, 0) = 10.0;
        w.push_back(s->GetStiffnessMatrix()->Solve(load)(dof, 0));
    }
    const double closedForm = 10.0 * 216.0 / (3.0 * CTestFrame::EI);
    constexpr double kTolerance = 1e-12;
    EXPECT_NEAR(w[0], closedForm, kTolerance * closedForm);
    EXPECT_NEAR(w[1], w[0], kTolerance * closedForm);
}
}  // namespace
