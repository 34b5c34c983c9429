// Joining chains of selected collinear members: geometry, loads and masses
// carried over, and the conditions under which nothing is joined.

#include "StructureFixture.h"

#include "calc/FirstOrderAnalyses.h"
#include "loads/Loads.h"
#include "loads/MemberJoin.h"
#include "model/MomentPlasticHinge.h"
#include "results/LoadCaseR1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
// acos(0) is pi/2, passed below as the load angle of the trapezoidal loads.
const double kHalfPi = std::acos(0.0);

// Members 3 m and 4 m in one line along x, both selected, the start
// clamped, with one load case.
struct Beams
{
    CSystem sys;
    StructureBuilder b{sys};
    CCrossSection* cs = b.Section();
    CMaterial* mat = b.Material();
    CNode* n0 = b.Node("1", 0, 0);
    CNode* n1 = b.Node("2", 3, 0);
    CNode* n2 = b.Node("3", 7, 0);
    // a and m2 use the section, the material and the nodes, and members are initialized in
    // declaration order, so these lines must stay after those fields.
    CMember* a = M("1", n0, n1);
    CMember* m2 = M("2", n1, n2);
    CLCGroup* group = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(group, "LC1");

    Beams()
    {
        // The support with restraints 1, 1, 1 at n0 clamps the start of the line.
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        a->SetSelected(true);
        m2->SetSelected(true);
    }
    CMember* M(const char* name, CNode* s, CNode* e) { return b.Member(name, s, e, cs, cs, mat); }
};

// Each test derives from Beams, so every test starts from its own fresh two-member line.
struct Join : ::testing::Test, Beams
{
};
} // namespace

TEST_F(Join, LoadsShiftAndDisplacementsStay)
{
    CFirstOrderAnalyses analyses;
    sys.SetAnalyses(&analyses);
    // Loads on m2 are measured from n1, which lies 3 m along a. After the join the point load at 1
    // moves to 4, the trapezoid at 0.5 moves to 3.5, and the nodal load at n1 becomes a member
    // load at 3.
    lc->AddLConML(new CLConML(lc, 0, "P", m2, 1.0, 0.0, 8.0, 0.0));
    lc->AddConNL(new CConNL(lc, 0, "F", n1, 0.0, 5.0, 0.0));
    lc->AddGTrapezML(new CGTrapezML(lc, 0, "q", m2, 0.5, 0.0, 2.0, 0.0, 3.0, 3.0, 0, 0, kHalfPi, false));
    const IQLoadCaseR1* before = lc->GetR1(1.0);
    ASSERT_EQ(before->GetStatus(), 0);
    // Results at node index 2 (n2) before the join; n1 is removed, so the same node is index 1
    // afterwards.
    const double u = before->GetNodeR1(2)->GetU(), w = before->GetNodeR1(2)->GetW(),
                 phi = before->GetNodeR1(2)->GetPhi();
    // w must be clearly nonzero, since the tolerances below are relative to it.
    ASSERT_GT(std::fabs(w), 1e-6);

    EXPECT_TRUE(JoinSelectedMembers(sys));

    ASSERT_EQ(sys.GetMemberCount(), 1u);
    ASSERT_EQ(sys.GetNodeCount(), 2u);
    EXPECT_EQ(a->GetEndNode(), n2);
    EXPECT_DOUBLE_EQ(a->GetLength(), 7.0);
    ASSERT_EQ(lc->GetLConMLCount(), 1);
    EXPECT_EQ(lc->GetLConML(0)->GetMember(), a);
    EXPECT_DOUBLE_EQ(lc->GetLConML(0)->GetDist(), 4.0);
    ASSERT_EQ(lc->GetGConMLCount(), 1);
    EXPECT_DOUBLE_EQ(lc->GetGConML(0)->GetDist(), 3.0);
    EXPECT_EQ(lc->GetGConML(0)->GetFz(), 5.0);
    EXPECT_EQ(*lc->GetGConML(0)->GetName(), CString("F"));
    EXPECT_EQ(lc->GetConNLCount(), 0);
    ASSERT_EQ(lc->GetGTrapezMLCount(), 1);
    EXPECT_DOUBLE_EQ(lc->GetGTrapezML(0)->GetDist(), 3.5);

    // The one joined member must give the same displacements at n2 as the two members did.
    const IQLoadCaseR1* after = lc->GetR1(1.0);
    ASSERT_EQ(after->GetStatus(), 0);
    const double tol = 1e-9 * std::fabs(w);
    EXPECT_NEAR(after->GetNodeR1(1)->GetU(), u, tol);
    EXPECT_NEAR(after->GetNodeR1(1)->GetW(), w, tol);
    EXPECT_NEAR(after->GetNodeR1(1)->GetPhi(), phi, 1e-9 * std::fabs(phi));
}

TEST_F(Join, ChainOfThreeShiftsByBothLengths)
{
    CNode* n3 = b.Node("4", 9, 0);
    CMember* c = M("3", n2, n3);
    c->SetSelected(true);
    lc->AddLConML(new CLConML(lc, 0, "P", c, 0.5, 0.0, 1.0, 0.0));
    lc->AddFLackML(new CFLackML(lc, 0, "f", c, 1.5, 0.001, 0.0, 0.0));
    EXPECT_TRUE(JoinSelectedMembers(sys));
    ASSERT_EQ(sys.GetMemberCount(), 1u);
    EXPECT_EQ(a->GetEndNode(), n3);
    ASSERT_EQ(lc->GetLConMLCount(), 1);
    EXPECT_DOUBLE_EQ(lc->GetLConML(0)->GetDist(), 7.5);
    ASSERT_EQ(lc->GetFLackMLCount(), 1);
    EXPECT_DOUBLE_EQ(lc->GetFLackML(0)->GetDist(), 8.5);
}

// A whole-member load on a would cover all 7 m after the join. It becomes a partial load whose
// dist and three lengths still add up to a's 3 m.
TEST_F(Join, WholeMemberLoadOfTheFirstMemberKeepsItsLength)
{
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", a, 0, 0, 3, 0, 2, 2, 0, 0, kHalfPi, true));
    JoinSelectedMembers(sys);
    ASSERT_EQ(lc->GetLTrapezMLCount(), 1);
    const IQTrapezML* q = lc->GetLTrapezML(0);
    EXPECT_FALSE(q->IsWholeMember());
    EXPECT_DOUBLE_EQ(q->GetDist() + q->GetL0() + q->GetL1() + q->GetL2(), 3.0);
}

TEST_F(Join, MassesAreCarriedOverAndDistributedOnesMustAgree)
{
    lc->AddMassNL(new CMassNL(lc, 0, "mn", n1, 2.0));
    lc->AddConMassML(new CConMassML(lc, 0, "mc", m2, 1.5, 4.0));
    lc->AddMassML(new CMassML(lc, 0, "md", a, 0.3));
    lc->AddMassML(new CMassML(lc, 1, "md", m2, 0.3));
    EXPECT_TRUE(JoinSelectedMembers(sys));
    EXPECT_EQ(lc->GetMassNLCount(), 0);
    ASSERT_EQ(lc->GetConMassMLCount(), 2);
    // The shifted concentrated mass keeps the first place; the one converted from the nodal mass
    // is appended.
    EXPECT_DOUBLE_EQ(lc->GetConMassML(0)->GetDist(), 4.5);
    EXPECT_EQ(lc->GetConMassML(0)->GetMass(), 4.0);
    EXPECT_DOUBLE_EQ(lc->GetConMassML(1)->GetDist(), 3.0);
    EXPECT_EQ(lc->GetConMassML(1)->GetMass(), 2.0);
    ASSERT_EQ(lc->GetMassMLCount(), 1);
    EXPECT_EQ(lc->GetMassML(0)->GetMember(), a);
}

TEST_F(Join, EqualTemperatureJoinsAndTheFirstMembersLoadStays)
{
    CLoadCase* lc2 = b.LoadCase(b.LCGroup("G2"), "LC2");
    // Equal temperature loads on both members allow the join; the one kept belongs to a.
    lc2->AddTempML(new CTempML(lc2, 0, "T", a, 20.0, 5.0));
    lc2->AddTempML(new CTempML(lc2, 1, "T", m2, 20.0, 5.0));
    EXPECT_TRUE(JoinSelectedMembers(sys));
    ASSERT_EQ(lc2->GetTempMLCount(), 1);
    EXPECT_EQ(lc2->GetTempML(0)->GetMember(), a);
}

TEST_F(Join, SelfWeightCasesGetNoCopiesButAreRebuilt)
{
    CLoadCase* sw = b.LoadCase(b.LCGroup("Eigen"), "g", true);
    sys.UpdateLoadCases();
    ASSERT_GT(sw->GetMemberLoadCount(), 0);
    // Both members are alike and carry the same number of self-weight loads. After the join the
    // rebuilt case holds one member's worth, all on a.
    const int perMember = sw->GetMemberLoadCount() / 2;
    EXPECT_TRUE(JoinSelectedMembers(sys));
    EXPECT_EQ(sw->GetMemberLoadCount(), perMember);
    for (int i = 0; i < sw->GetMemberLoadCount(); ++i)
        EXPECT_EQ(sw->GetMemberLoad(static_cast<unsigned>(i))->GetMember(), a);
}

// Each case breaks one condition of the join. JoinSelectedMembers must then return false and leave
// node and member counts as they were.
TEST_F(Join, NothingJoinedWhereSomethingWouldBeLost)
{
    struct Case
    {
        const char* what;
        std::function<void(Beams&)> spoil;
    };
    const Case cases[] = {
        {"only one selected", [](Beams& j) { j.m2->SetSelected(false); }},
        {"opposite directions", [](Beams& j) { j.m2->SetStartNode(j.n2), j.m2->SetEndNode(j.n1); }},
        {"kinked",
         [](Beams& j) {
             // Lifting the far end by 0.1 mm is already enough to count as a kink.
             j.n2->SetZ(0.0001);
         }},
        {"support at the middle", [](Beams& j) { j.b.Support("S", j.n1); }},
        {"linkage at the middle", [](Beams& j) { j.b.Linkage(j.n1, j.b.Node("9", 3, 0)); }},
        {"third member", [](Beams& j) { j.M("3", j.n1, j.b.Node("9", 3, 2)); }},
        {"equal values, other section", [](Beams& j) {
             // A new section with the same default values is still another object, and that alone
             // blocks the join.
             CCrossSection* other = j.b.Section();
             j.m2->SetStartCrossSection(other);
             j.m2->SetEndCrossSection(other);
         }},
        {"temperature on the first only",
         [](Beams& j) { j.lc->AddTempML(new CTempML(j.lc, 0, "T", j.a, 20.0, 0.0)); }},
        {"other distributed mass",
         [](Beams& j) {
             j.lc->AddMassML(new CMassML(j.lc, 0, "m", j.a, 0.3));
             j.lc->AddMassML(new CMassML(j.lc, 1, "m", j.m2, 0.4));
         }},
        {"plastic hinge at the middle",
         [](Beams& j) {
             j.sys.AddMomentPlasticHinge(new CMomentPlasticHinge(&j.sys, 0, "P", j.n1, j.n0, true, 50.0, 1, 2, 3,
                                                                 4, 5, 6, 7, 8, 9, 10, 0.2));
         }},
        {"eccentricity differs", [](Beams& j) { j.m2->SetEndEccentricity(CdPoint(0.0, 0.1)); }},
    };
    for (const Case& c : cases)
    {
        // A fresh Beams for each case, so one case's change never carries into the next.
        Beams j;
        c.spoil(j);
        const UINT nodes = j.sys.GetNodeCount(), members = j.sys.GetMemberCount();
        EXPECT_FALSE(JoinSelectedMembers(j.sys)) << c.what;
        EXPECT_EQ(j.sys.GetNodeCount(), nodes) << c.what;
        EXPECT_EQ(j.sys.GetMemberCount(), members) << c.what;
    }
}
