// Which samples of a member judge its utilisation: the zones next to moment
// hinges are left out (a sample at exactly 0.75 h counts), a member at a
// normal-force hinge never governs, and a structure where nothing was
// judged answers -1.

#include "UltimateLoadFixture.h"

#include "calc/CalcUltimateLoad1.h"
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

TEST(UltimateLoadHinges, MomentConvergenceIsTheChangeOfMagnitude)
{
    EXPECT_TRUE(CCalcUltimateLoad1::IsHingeMomentConverged(-50.0, 50.009));
    EXPECT_FALSE(CCalcUltimateLoad1::IsHingeMomentConverged(50.0, 50.011));
}
