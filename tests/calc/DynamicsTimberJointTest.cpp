// A timber joint's springs reach the eigenfrequency analysis: a cantilever of
// two timber members meeting at a moment joint carries a mass at its tip.
// With massless members the sway frequency follows from the tip's static
// flexibility, which the first-order analysis gives with the same springs.

#include "calc/FirstOrderAnalyses.h"
#include "design/oenb4100/TimberJointCalculation.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/MassNL.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/IQTimberJointCalculation.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "model/TimberJoint.h"
#include "results/LoadCaseR1.h"
#include "results/LoadCaseRDyn.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DynamicsTimberJoint, JointSpringsSoftenTheSway)
{
    // L1 places the joint between the two members; for the 12/60 section EI is 1.0e7 * 0.12 * 0.6³
    // / 12 = 21600.
    const double L1 = 4.0, L = 6.0, B = 0.12, H = 0.60, M = 2.0;
    RegisterTimberJointCalculation();
    CFirstOrderAnalyses analyses;
    CSystem sys;
    sys.SetAnalyses(&analyses);
    auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
    auto* n1 = new CNode(&sys, 1, "2", L1, 0.0);
    auto* n2 = new CNode(&sys, 2, "3", L, 0.0);
    sys.AddNode(n0);
    sys.AddNode(n1);
    sys.AddNode(n2);
    auto* cs = new CCrossSection(&sys, 0, B * H, B * H * H * H / 12.0, "*Holz", "12/60", CS_KIND_RV, 0.0);
    cs->SetB(B);
    cs->SetH(H);
    sys.AddCrossSection(cs);
    auto* wood = new CMaterial(&sys, 0, "Nadelholz", "II", "OeNORM", "B4100", 1.0e7, 5.0e5, 5.0e-6, 6.0);
    sys.AddMaterial(wood);
    auto* m1 = new CMember(&sys, 0, "1", n0, n1, cs, cs, wood, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    auto* m2 = new CMember(&sys, 1, "2", n1, n2, cs, cs, wood, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    sys.AddMember(m1);
    sys.AddMember(m2);
    // The three 1 flags hold X, Z and rotation at node "1", so the two members form a cantilever.
    sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
    auto* joint = new CTimberJoint(&sys, 0, IQTimberJoint::kMomentJoint, m1, m2);
    sys.AddTimberJoint(joint);
    // The joint data is edited as a copy and written back through SetJointData.
    CTimberJointData data = *joint->GetJointData();
    data.SetOuterRadius(20.0);
    data.SetN(10.0);
    joint->SetJointData(data);

    CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 1.0, 1.0, 1.0));
    auto* lc = new CLoadCase(&sys, g, "unit", 1.0, false, false);
    g->AddLoadCase(lc);
    // A unit force in Z at the tip, so the tip's deflection w equals its flexibility.
    lc->AddConNL(new CConNL(lc, 0, "P", n2, 0.0, 1.0, 0.0));
    lc->AddMassNL(new CMassNL(lc, 0, "M", n2, M));
    // Without self weight the members carry no mass, and the tip mass alone makes a single-degree
    // oscillator.
    sys.GetCalcOptionsObj().SetDynSelfWeight(false);
    sys.GetCalcOptionsObj().SetDynNumEigenvalues(1);

    // Node index 2 is the tip; fabs drops the sign of the deflection.
    const double flexibility = std::fabs(lc->GetR1(1.0)->GetNodeR1(2)->GetW());
    // A positive rotational stiffness shows the joint calculation ran and fed springs into the
    // analysis.
    ASSERT_GT(joint->GetResults()->GetStiffnessM(), 0.0);
    // A rigid cantilever gives L³ / (3EI) = 216 / 64800 = 1/300, so the springs must add at least
    // 1 % to that.
    const double rigidFlexibility = L * L * L / (3.0 * 1.0e7 * B * H * H * H / 12.0);
    ASSERT_GT(flexibility, 1.01 * rigidFlexibility);

    const IQLoadCaseRDyn* dyn = lc->GetRDyn();
    ASSERT_EQ(dyn->GetStatus(), TK_DYN_VALID);
    // f = sqrt(k / M) / 2π with k = 1 / flexibility; at the rigid 1/300 this would be sqrt(150) /
    // 2π ≈ 1.95 Hz.
    const double expected = std::sqrt(1.0 / (M * flexibility)) / (2.0 * std::acos(-1.0));
    EXPECT_NEAR(dyn->GetEigenValueRDyn(0)->GetFrequency(), expected, 1e-6 * expected);
    // Clears the calculation registered at the start.
    SetTimberJointCalculation(nullptr);
}
