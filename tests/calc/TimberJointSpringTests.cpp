// A timber joint's stiffness reaching the analysis: a cantilever of two
// timber members meeting at a moment joint, run through the structure
// container with the registered analyses and the real joint calculation.
// The joint's springs sit at the end of the first member, so the tip of the
// cantilever moves by the beam's own deflection plus what the rotational
// and transverse springs give.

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

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double L1 = 4.0, L2 = 2.0, L = L1 + L2;
constexpr double B = 0.12, H = 0.60, A = B * H, Iy = B * H * H * H / 12.0;
constexpr double E = 1.0e7;  // kN/m2
constexpr double kRel = 1e-9;

struct JointedCantilever : ::testing::Test
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CTimberJoint* joint = nullptr;
    CLoadCase* lc = nullptr;

    JointedCantilever()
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
    }
    ~JointedCantilever() override { SetTimberJointCalculation(nullptr); }

    const IQNodeR1* Tip()
    {
        const IQLoadCaseR1* r = lc->GetR1(1.0);
        EXPECT_EQ(r->GetStatus(), 0);
        return r->GetNodeR1(2);
    }
};

TEST_F(JointedCantilever, TipLoadBendsTheBeamAndTheJointSprings)
{
    const double P = 10.0, Hx = 20.0;
    lc->AddConNL(new CConNL(lc, 0, "P", sys.GetNodeAt(2), Hx, P, 0.0));
    const IQNodeR1* tip = Tip();

    const CTimberJointR1* r = joint->GetResults();
    ASSERT_EQ(r->GetErrorCode(), 0);
    const double kN = r->GetStiffnessN(), kQ = r->GetStiffnessQ(), kM = r->GetStiffnessM();
    ASSERT_GT(kN, 0.0);
    ASSERT_GT(kQ, 0.0);
    ASSERT_GT(kM, 0.0);

    // w = P L^3/(3EI) + (P L2) L2 / kM + P / kQ;  u = H L/(EA) + H / kN.
    const double w = P * L * L * L / (3.0 * E * Iy) + P * L2 * L2 / kM + P / kQ;
    const double u = Hx * L / (E * A) + Hx / kN;
    EXPECT_NEAR(std::fabs(tip->GetW()), w, kRel * w);
    EXPECT_NEAR(std::fabs(tip->GetU()), u, kRel * u);
    // The springs soften the cantilever noticeably.
    EXPECT_GT(std::fabs(tip->GetW()), 1.01 * P * L * L * L / (3.0 * E * Iy));
}

TEST_F(JointedCantilever, AJointThatFailsOrIsRemovedFeedsNoSprings)
{
    const double P = 10.0;
    lc->AddConNL(new CConNL(lc, 0, "P", sys.GetNodeAt(2), 0.0, P, 0.0));
    const double rigid = P * L * L * L / (3.0 * E * Iy);
    const double jointed = std::fabs(Tip()->GetW());
    ASSERT_GT(jointed, 1.01 * rigid);

    // An outer radius that no longer fits the sections: the joint reports
    // its error and the members are joined rigidly, not by stale springs.
    CTimberJointData data = *joint->GetJointData();
    data.SetOuterRadius(40.0);
    joint->SetJointData(data);
    EXPECT_NEAR(std::fabs(Tip()->GetW()), rigid, kRel * rigid);
    EXPECT_NE(joint->GetResults()->GetErrorCode(), 0);

    data.SetOuterRadius(20.0);
    joint->SetJointData(data);
    EXPECT_NEAR(std::fabs(Tip()->GetW()), jointed, kRel * jointed);

    sys.RemoveTimberJoint(0);
    EXPECT_NEAR(std::fabs(Tip()->GetW()), rigid, kRel * rigid);
}
}  // namespace
