// The signs of every first- and second-order result on the simplest
// structure that shows them: a horizontal cantilever clamped at its left end
// under a downward tip load (z points downwards). The closed forms are those
// of the Euler-Bernoulli cantilever. The structure is built as a library
// user builds it: without registering analyses of its own.

#include "calc/FirstOrderAnalyses.h"
#include "loads/ConNL.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kRel = 1e-9;
constexpr double L = 4.0, P = 10.0;
constexpr double E = 2.1e8, A = 5.38e-3, Iy = 8.356e-5, EI = E * Iy;

void ExpectRel(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, kRel * std::fabs(expected)) << "expected " << expected;
}

struct Cantilever : ::testing::Test
{
    CSystem sys;
    CLoadCase* lc = nullptr;

    Cantilever()
    {
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", L, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        auto* cs = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(cs);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", E, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        sys.AddMember(new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false,
                                  0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        CLCGroup* g = sys.AddLCGroup(new CLCGroup(&sys, "G", 0, 0, 0, 0.7, 0.5, 0.3));
        lc = new CLoadCase(&sys, g, "P", 1.0, false, false);
        g->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, "P", n1, 0.0, P, 0.0)); // Fz = +P: downwards
    }
    ~Cantilever() override { CSystem::SetDefaultAnalyses(nullptr); }
};
} // namespace

TEST_F(Cantilever, WithoutAnyAnalysesTheResultIsNotValid)
{
    CSystem::SetDefaultAnalyses(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lc->GetR1(1.0)->GetStatus(), 6);
    EXPECT_EQ(lc->GetR2(1.0)->GetStatus(), 7);
    // The missing registration is named once, not at every request.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(CSystem::MissingAnalysesMessage()) + "\n");
}

TEST_F(Cantilever, TheDefaultAnalysesServeAStructureWithoutItsOwn)
{
    RegisterDefaultAnalyses();
    RegisterDefaultAnalyses(); // a second call changes nothing
    ASSERT_EQ(sys.GetAnalyses(), CSystem::GetDefaultAnalyses());
    const IQLoadCaseR1* r = lc->GetR1(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    ExpectRel(r->GetNodeR1(1)->GetW(), P * L * L * L / (3.0 * EI));

    // Analyses of the structure's own take precedence over the default.
    CFirstOrderAnalyses own;
    sys.SetAnalyses(&own);
    EXPECT_EQ(sys.GetAnalyses(), &own);
}

TEST_F(Cantilever, FirstOrderSigns)
{
    RegisterDefaultAnalyses();
    const IQLoadCaseR1* r = lc->GetR1(1.0);
    ASSERT_EQ(r->GetStatus(), 0);

    // The tip moves down (+w) and turns clockwise as seen with x to the right
    // and z downwards: the node rotation about y is negative.
    const IQNodeR1* tip = r->GetNodeR1(1);
    ExpectRel(tip->GetW(), P * L * L * L / (3.0 * EI));
    ExpectRel(tip->GetPhi(), -P * L * L / (2.0 * EI));
    EXPECT_EQ(tip->GetU(), 0.0);

    // The support results are the forces of the structure on the support:
    // the beam pushes it down (+P in Z) and turns it with -P L about y. The
    // reactions acting on the beam are their negatives.
    const IQSupportR1* support = r->GetSupportR1(0);
    ExpectRel(support->GetQ(), P);
    ExpectRel(support->GetM(), -P * L);
    EXPECT_NEAR(support->GetN(), 0.0, kRel * P);

    // Member values in member axes: hogging moment negative (tension at the
    // top, the side of negative z), shear Q = dM/dx = +P, w positive along a
    // member bending downwards; phi is the rotation about y as at the nodes,
    // the negative of the slope dw/dx.
    const IQMemberR1* m = r->GetMemberR1(0);
    const IQSampleR1* root = m->GetSample(0);
    const IQSampleR1* end = m->GetSample(m->GetSampleCount() - 1);
    ASSERT_EQ(root->GetX(), 0.0);
    ExpectRel(end->GetX(), L);
    ExpectRel(root->GetM(), -P * L);
    EXPECT_NEAR(end->GetM(), 0.0, kRel * P * L);
    ExpectRel(root->GetQ(), P);
    ExpectRel(end->GetQ(), P);
    ExpectRel(end->GetW(), P * L * L * L / (3.0 * EI));
    ExpectRel(end->GetPhi(), -P * L * L / (2.0 * EI));
    ExpectRel(end->GetPhi(), tip->GetPhi());
    EXPECT_NEAR(m->GetMinM(), -P * L, kRel * P * L);
}

TEST_F(Cantilever, SecondOrderSignsMatchTheFirstOrderOnes)
{
    // Without an axial force the second-order results equal the first-order
    // ones, signs included.
    RegisterDefaultAnalyses();
    const IQLoadCaseR2* r = lc->GetR2(1.0);
    ASSERT_EQ(r->GetStatus(), 0);
    const IQSupportR2* support = r->GetSupportR2(0);
    ExpectRel(support->GetQ(), P);
    ExpectRel(support->GetM(), -P * L);
    ExpectRel(r->GetNodeR2(1)->GetW(), P * L * L * L / (3.0 * EI));
    ExpectRel(r->GetNodeR2(1)->GetPhi(), -P * L * L / (2.0 * EI));
    const IQMemberR2* m = r->GetMemberR2(0);
    ExpectRel(m->GetSample(0)->GetM(), -P * L);
    ExpectRel(m->GetSample(0)->GetQ(), P);
    ExpectRel(m->GetSample(m->GetSampleCount() - 1)->GetPhi(), -P * L * L / (2.0 * EI));
}
