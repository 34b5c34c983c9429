// Second order on structures whose stiffness is more than plain beams: a
// timber joint's end springs, and a cable hanging under its own weight.

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/TimberJointCalculation.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/IQTimberJointCalculation.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "model/TimberJoint.h"
#include "results/LoadCaseR1.h"
#include "results/LoadCaseR2.h"
#include "results/LoadCaseR2lin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double L1 = 4.0, L2 = 2.0, L = L1 + L2;
constexpr double B = 0.12, H = 0.60, A = B * H, Iy = B * H * H * H / 12.0;
constexpr double E = 1.0e7;  // kN/m2

// A cantilever of two timber members meeting at a moment joint whose
// springs sit at the end of the first member.
struct JointedCantileverR2 : ::testing::Test
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CTimberJoint* joint = nullptr;
    CLoadCase* lc = nullptr;

    JointedCantileverR2()
    {
        RegisterTimberJointCalculation();
        sys.SetAnalyses(&analyses);
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", L1, 0.0);
        auto* n2 = new CNode(&sys, 2, "3", L, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        sys.AddNode(n2);
        auto* cs = new CCrossSection(&sys, 0, A, Iy, "*Holz", "12/60", CS_KIND_RV, 0.0);
        cs->SetB(B);
        cs->SetH(H);
        sys.AddCrossSection(cs);
        auto* wood = new CMaterial(&sys, 0, "Nadelholz", "II", "OeNORM", "B4100", E, 5.0e5, 5.0e-6, 6.0);
        sys.AddMaterial(wood);
        auto* m1 = new CMember(&sys, 0, "1", n0, n1, cs, cs, wood, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                               false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        auto* m2 = new CMember(&sys, 1, "2", n1, n2, cs, cs, wood, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                               false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m1);
        sys.AddMember(m2);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        joint = new CTimberJoint(&sys, 0, IQTimberJoint::kMomentJoint, m1, m2);
        sys.AddTimberJoint(joint);
        CTimberJointData data = *joint->GetJointData();
        data.SetOuterRadius(20.0);
        data.SetN(10.0);
        joint->SetJointData(data);
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(&sys, g, "tip", 1.0, false, false);
        g->AddLoadCase(lc);
        sys.GetCalcOptionsObj().SetLinearisedNSource(2, 0, 0, 0);
    }
    ~JointedCantileverR2() override { SetTimberJointCalculation(nullptr); }
};
}  // namespace

TEST_F(JointedCantileverR2, WithoutAxialForceBothSecondOrderAnalysesKeepTheJointSprings)
{
    lc->AddConNL(new CConNL(lc, 0, "P", sys.GetNodeAt(2), 0.0, 10.0, 0.0));
    const IQLoadCaseR1* r1 = lc->GetR1(1.0);
    ASSERT_EQ(r1->GetStatus(), 0);
    const double w1 = r1->GetNodeR1(2)->GetW();
    // The springs soften the tip noticeably, so leaving them out shows.
    ASSERT_GT(std::fabs(w1), 1.01 * 10.0 * L * L * L / (3.0 * E * Iy));

    const IQLoadCaseR2* r2 = lc->GetR2(1.0);
    ASSERT_EQ(r2->GetStatus(), 0);
    EXPECT_NEAR(r2->GetNodeR2(2)->GetW(), w1, 1e-10 * std::fabs(w1));
    const IQLoadCaseR2lin* lin = lc->GetR2lin(1.0);
    ASSERT_EQ(lin->GetStatus(), 0);
    EXPECT_NEAR(lin->GetNodeR2(2)->GetW(), w1, 1e-10 * std::fabs(w1));
    // The member values step from the same spring-reduced end values: the
    // moment at the joint end of the first member is P L2 in both.
    const IQMemberR2* m = lin->GetMemberR2(0);
    EXPECT_NEAR(std::fabs(m->GetSample(m->GetSampleCount() - 1)->GetM()), 10.0 * L2, 1e-8);
}

TEST_F(JointedCantileverR2, CompressionAmplifiesTheJointedCantileverAlike)
{
    lc->AddConNL(new CConNL(lc, 0, "P", sys.GetNodeAt(2), -200.0, 10.0, 0.0));
    const IQLoadCaseR2* r2 = lc->GetR2(1.0);
    const IQLoadCaseR2lin* lin = lc->GetR2lin(1.0);
    ASSERT_EQ(r2->GetStatus(), 0);
    ASSERT_EQ(lin->GetStatus(), 0);
    const double w = r2->GetNodeR2(2)->GetW();
    EXPECT_GT(std::fabs(w), 1.02 * std::fabs(lc->GetR1(1.0)->GetNodeR1(2)->GetW()));
    // The axial force is statically fixed, so linearising about it is exact.
    EXPECT_NEAR(lin->GetNodeR2(2)->GetW(), w, 1e-8 * std::fabs(w));
}

// A steel cable between two pins, as long as its chord, under its own
// weight q: its force H solves H³ + EA (1 - l / Lc) H² = EA q² l³ / (24 Lc)
// with l = Lc = L, so H = (EA q² L² / 24)^(1/3), and the pins take H.
TEST(SecondOrderCable, ACableSagsUnderItsOwnWeight)
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    sys.SetAnalyses(&analyses);
    const double span = 20.0, area = 1.0e-4, e = 1.6e8, gamma = 78.5;
    auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
    auto* n1 = new CNode(&sys, 1, "2", span, 0.0);
    sys.AddNode(n0);
    sys.AddNode(n1);
    auto* cs = new CCrossSection(&sys, 0, area, 1.0e-9, "Seil", "12", CS_KIND_I, 0.0);
    sys.AddCrossSection(cs);
    auto* steel = new CMaterial(&sys, 0, "Seil", "1570", "DIN", "18800", e, 6.0e7, 1.2e-5, gamma);
    sys.AddMaterial(steel);
    sys.AddMember(new CMember(&sys, 0, "1", n0, n1, cs, cs, steel, 4, 1.0, CdPoint(), CdPoint(), true, true, span,
                              false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
    sys.AddSupport(new CSupport(&sys, 1, "B", n1, 1, 1, 0, 0, 0, 0, 0));
    CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
    auto* lc = new CLoadCase(&sys, g, "weight", 1.0, false, false);
    g->AddLoadCase(lc);

    const IQLoadCaseR2* r = lc->GetR2(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    const double q = area * gamma, ea = e * area;
    const double h = std::cbrt(ea * q * q * span * span / 24.0);
    EXPECT_NEAR(r->GetMemberR2(0)->GetAxialForce(), h, 1e-6 * h);
    EXPECT_NEAR(std::fabs(r->GetSupportR2(0)->GetN()), h, 1e-6 * h);
    EXPECT_NEAR(std::fabs(r->GetSupportR2(1)->GetN()), h, 1e-6 * h);
}
