// Which samples of a member judge its utilisation: the zones next to moment
// hinges are left out (a sample at exactly 0.75 h counts), a member at a
// normal-force hinge never governs, a structure where nothing was judged
// answers -1, and the end section of a member at a joint already released
// by a hinge counts only while something else holds the joint.

#include "UltimateLoadFixture.h"

#include "calc/CalcUltimateLoad1.h"
#include "model/Linkage.h"
#include "model/MomentPlasticHinge.h"
#include "model/NormalForcePlasticHinge.h"
#include "results/LoadCaseR1.h"
#include "results/MemberR1.h"

#include <gtest/gtest.h>

namespace
{
struct Scan : ::testing::Test
{
    ul::Beam b{3.0};
    CLoadCaseR1 r;
    CNode* spare = nullptr;

    Scan()
    {
        spare = new CNode(&b.sys, 2, "3", 0.0, 0.0);
        b.sys.AddNode(spare);
        r.SetMemberCount(1);
    }
    // Samples at x with moment M (no N, no Q).
    void Samples(std::initializer_list<std::pair<double, double>> xm)
    {
        auto* mr = new CMemberR1;
        for (const auto& [x, m] : xm)
            mr->AddNewSample(x)->SetM(m);
        r.SetMemberResult(0, mr);
    }
    void MomentHingeAtStart()
    {
        b.sys.AddMomentPlasticHinge(new CMomentPlasticHinge(&b.sys, 0, "1", b.sys.GetNodeAt(0), spare, false, 50.0,
                                                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1));
    }
    double Max() const
    {
        const CCalcUltimateLoad1 calc(ul::PlasticOptions());
        return calc.GetMaxUtilisation(r, b.sys);
    }
};
} // namespace

TEST_F(Scan, EveryEndAndInnerSampleCountsWithoutHinges)
{
    Samples({{0.0, 90.0}, {1.5, 10.0}, {3.0, 20.0}});
    EXPECT_NEAR(Max(), 90.0 / ul::Mpl(), 1e-9);
}

TEST_F(Scan, TheZoneNextToAMomentHingeIsLeftOutUpToThreeQuartersOfTheHeight)
{
    const double edge = 0.75 * ul::kH;
    MomentHingeAtStart();
    Samples({{0.0, 90.0}, {edge * 0.99, 80.0}, {edge, 30.0}, {1.5, 10.0}, {3.0, 20.0}});
    EXPECT_NEAR(Max(), 30.0 / ul::Mpl(), 1e-9);
}

TEST_F(Scan, AMemberAtANormalForceHingeNeverGoverns)
{
    b.sys.AddNormalForcePlasticHinge(
        new CNormalForcePlasticHinge(&b.sys, 0, "1", b.sys.GetNodeAt(1), spare, false, 80.0, 0, 0, 0, 0));
    Samples({{0.0, 90.0}, {1.5, 10.0}, {3.0, 20.0}});
    EXPECT_EQ(Max(), -1.0);
}

namespace
{
// A corner: member 0 along x from "1" to "2", member 1 down from "2" to
// "3", and a hinge at the end of member 0, which now ends at a new node with
// "2" as the hinge's second node. The corner section of member 1 carries the
// largest moment.
struct Corner : ::testing::Test
{
    ul::Beam b{3.0};
    CLoadCaseR1 r;

    Corner()
    {
        AddMember(1, AddNode(3.0, 3.0));
        r.SetMemberCount(3);
        Samples(0, {{0.0, 10.0}, {3.0, 90.0}});
        Samples(1, {{0.0, 90.0}, {1.5, 20.0}, {3.0, 5.0}});
        b.sys.InsertMomentPlasticHinge(*b.sys.GetMemberAt(0), 3.0, 90.0, 0.0, 0.0, 0.0, 0.0);
    }
    int AddNode(double x, double z)
    {
        const int i = static_cast<int>(b.sys.GetNodeCount());
        b.sys.AddNode(new CNode(&b.sys, i, CString(std::to_string(i + 10).c_str()), x, z));
        return i;
    }
    void AddMember(int from, int to)
    {
        const int i = static_cast<int>(b.sys.GetMemberCount());
        b.sys.AddMember(new CMember(&b.sys, i, CString(std::to_string(i + 1).c_str()), b.sys.GetNodeAt(from),
                                    b.sys.GetNodeAt(to), b.section, b.section, b.steel, 4, 1.0, CdPoint(),
                                    CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    }
    void Samples(int member, std::initializer_list<std::pair<double, double>> xm)
    {
        auto* mr = new CMemberR1;
        for (const auto& [x, m] : xm)
            mr->AddNewSample(x)->SetM(m);
        r.SetMemberResult(member, mr);
    }
    double Max() const
    {
        const CCalcUltimateLoad1 calc(ul::PlasticOptions());
        return calc.GetMaxUtilisation(r, b.sys);
    }
};
} // namespace

// A joint of two members is released by its first hinge: the other member's
// end section there is the same section and no longer counts; a second hinge
// there would leave the node free to turn.
TEST_F(Corner, TheOtherMemberOfATwoMemberJointNoLongerCounts)
{
    EXPECT_NEAR(Max(), 20.0 / ul::Mpl(), 1e-9);
    // A support that leaves the rotation free holds nothing.
    b.Support(1, 1, 1, 0);
    EXPECT_NEAR(Max(), 20.0 / ul::Mpl(), 1e-9);
}

TEST_F(Corner, AJointThatKeepsAnotherMemberStillCounts)
{
    const int far = AddNode(6.0, 0.0);
    AddMember(1, far);
    Samples(2, {{0.0, 1.0}, {3.0, 1.0}});
    EXPECT_NEAR(Max(), 90.0 / ul::Mpl(), 1e-9);
    // Not when that member is switched off.
    b.sys.GetMemberAt(2)->GetActive() = false;
    EXPECT_NEAR(Max(), 20.0 / ul::Mpl(), 1e-9);
}

TEST_F(Corner, AJointHeldInRotationByASupportStillCounts)
{
    b.Support(1, 0, 0, 1);
    EXPECT_NEAR(Max(), 90.0 / ul::Mpl(), 1e-9);
}

TEST_F(Corner, AJointHeldInRotationByALinkageStillCounts)
{
    const int other = AddNode(3.0, 0.0);
    b.sys.AddLinkage(
        new CLinkage(&b.sys, 0, b.sys.GetNodeAt(1), b.sys.GetNodeAt(other), 0, 0, 2, 0.0, 0.0, 1e4, 0.0));
    EXPECT_NEAR(Max(), 90.0 / ul::Mpl(), 1e-9);
}

TEST(UltimateLoadHinges, MomentConvergenceIsTheChangeOfMagnitude)
{
    EXPECT_TRUE(CCalcUltimateLoad1::IsHingeMomentConverged(-50.0, 50.009));
    EXPECT_FALSE(CCalcUltimateLoad1::IsHingeMomentConverged(50.0, 50.011));
}
