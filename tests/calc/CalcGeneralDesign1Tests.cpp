// Elastic stresses from the first-order results of a load case and from
// group envelopes, on a beam in the structure container.

#include "calc/CalcGeneralDesign1.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Beam length, section area, second moment, depth and shear area. Every stress expectation below
// divides by 1e4, which turns a per-m² value into a per-cm² one.
constexpr double L = 6.0, A = 5.38e-3, Iy = 8.356e-5, H = 0.3, Avz = 2.57e-3;
constexpr double Wy = 2 * Iy / H;
constexpr double kRel = 1e-9;
// acos(0) yields π/2 without writing the constant out.
const double kHalfPi = std::acos(0.0);

struct Stress : ::testing::Test
{
    CFirstOrderAnalyses analyses;
    CSystem sys;
    CCrossSection* section = nullptr;
    CMember* beam = nullptr;
    CLCGroup* group = nullptr;

    // A section that knows its depth (the load-case variant needs Iz or H)
    // and its shear area; hinged at node 0, a roller at node 1.
    Stress()
    {
        sys.SetAnalyses(&analyses);
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", L, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        section = new CCrossSection(&sys, 0, A, Iy, "IPE", "300", CS_KIND_I, 0.0);
        section->SetH(H);
        section->SetAvz(Avz);
        sys.AddCrossSection(section);
        auto* mat = new CMaterial(&sys, 0, "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(mat);
        beam = new CMember(&sys, 0, "1", n0, n1, section, section, mat, 4, 1.0, CdPoint(), CdPoint(), true, false,
                           0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(beam);
        // Support A is restrained in its first two directions and B only in its second. Clearing
        // A's first one in InvalidResultsLeaveNothingBehind makes the beam kinematic.
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n1, 0, 1, 0, 0, 0, 0, 0));
        group = sys.AddLCGroup(new CLCGroup(&sys, "G", 1, 0, 0, 0.7, 0.5, 0.3));
    }
    CLoadCase* LoadCase()
    {
        // Each call adds another load case with factor 1.0 to the same group, so a test that calls
        // it twice enlarges the group's combinations.
        auto* lc = new CLoadCase(&sys, group, "LC", 1.0, false, false);
        group->AddLoadCase(lc);
        return lc;
    }
};

void ExpectRel(double actual, double expected)
{
    // The tolerance scales with |expected|, so an expected value of exactly 0 demands exact
    // equality.
    EXPECT_NEAR(actual, expected, kRel * std::fabs(expected)) << "expected " << expected;
}

TEST_F(Stress, UniformLoadGivesBendingAndShearStresses)
{
    const double q = 10.0;
    CLoadCase* lc = LoadCase();
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", beam, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));
    CGeneralDesignR1 result;
    CCalcGeneralDesign1 calc(lc, &result);

    ASSERT_EQ(result.GetStatus(), 0);
    const IQGDMemberR1* m = result.GetGDMemberR1(0);
    ASSERT_EQ(m->GetStatus(), 0);
    // Five samples along the member; index 2 is the midspan point the tests read.
    EXPECT_EQ(m->GetSampleCount(), 5);
    // Midspan moment 10·36/8 = 45, divided by Wy ≈ 80780, then by 1e4 ≈ 8.078.
    const double sigma = q * L * L / 8 / Wy / 1e4;
    ExpectRel(std::fabs(m->GetMaxSigmaXu().value), sigma);
    ExpectRel(std::fabs(m->GetMaxSigmaXo().value), sigma);
    // Upper and lower fibres must carry opposite signs under pure bending.
    EXPECT_LT(m->GetMaxSigmaXo().value * m->GetMaxSigmaXu().value, 0.0);
    ExpectRel(std::fabs(m->GetMaxSigmaXu().My), q * L * L / 8);
    // The support shear qL/2 = 30 over Avz = 2.57e-3 gives ≈ 11673, or ≈ 1.167 after the 1e4
    // division.
    ExpectRel(std::fabs(m->GetMaxTau().value), q * L / 2 / Avz / 1e4);
    // No axial load reaches the member, so its normal force at midspan must be exactly zero.
    EXPECT_EQ(m->GetSample(2)->GetSigmaV().Nx, 0.0);
    // With a single member, the result-wide maximum must equal that member's maximum.
    ExpectRel(result.GetMaxSigmaXu().value, m->GetMaxSigmaXu().value);
}

TEST_F(Stress, PureTension)
{
    const double N = 100.0;
    CLoadCase* lc = LoadCase();
    sys.GetSupportAt(1)->SetRestraintX(0);
    lc->AddConNL(new CConNL(lc, 0, "N", sys.GetNodeAt(1), N, 0.0, 0.0));
    section->SetAvz(0.0);
    CGeneralDesignR1 result;
    CCalcGeneralDesign1 calc(lc, &result);

    ASSERT_EQ(result.GetStatus(), 0);
    const IQGDSampleR1* s = result.GetGDMemberR1(0)->GetSample(2);
    // 100 / 5.38e-3 ≈ 18587, or ≈ 1.859; an axial force stresses the whole section evenly, so both
    // fibres and the comparison stress agree.
    ExpectRel(s->GetSigmaXo().value, N / A / 1e4);
    ExpectRel(s->GetSigmaXu().value, N / A / 1e4);
    ExpectRel(s->GetSigmaV().value, N / A / 1e4);
    EXPECT_EQ(s->GetTau().value, 0.0);
}

TEST_F(Stress, InvalidResultsLeaveNothingBehind)
{
    const double q = 10.0;
    CLoadCase* lc = LoadCase();
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", beam, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));
    CGeneralDesignR1 result;
    {
        // The inner scope ends the first calculation before the same result object is filled
        // again.
        CCalcGeneralDesign1 calc(lc, &result);
    }
    ASSERT_EQ(result.GetMemberCount(), 1);
    // Without the X restraint the beam is kinematic.
    sys.GetSupportAt(0)->SetRestraintX(0);
    CCalcGeneralDesign1 calc(lc, &result);
    EXPECT_EQ(result.GetStatus(), 1);
    // The second run on the kinematic beam must discard the member the first run stored, not just
    // set its status.
    EXPECT_EQ(result.GetMemberCount(), 0);
}

TEST_F(Stress, EnvelopeKeepsTheForcesOfEachGoverningCombination)
{
    const double q = 10.0;
    CLoadCase* lc = LoadCase();
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", beam, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));
    CGeneralDesignR1 result;
    // Passing the group instead of a load case builds the envelope over the group's combinations.
    CCalcGeneralDesign1 calc(group, &result);

    ASSERT_EQ(result.GetStatus(), 0);
    const IQGDMemberR1* m = result.GetGDMemberR1(0);
    ASSERT_EQ(m->GetStatus(), 0);
    // Variable load: the midspan point's combinations are the load case
    // (max M) and nothing (min M); the stress comes with its moment.
    const IQGDSampleR1* mid = m->GetSample(2);
    ExpectRel(std::fabs(mid->GetSigmaXu().value), q * L * L / 8 / Wy / 1e4);
    ExpectRel(std::fabs(mid->GetSigmaXu().My), q * L * L / 8);
    ExpectRel(std::fabs(mid->GetSigmaV().My), q * L * L / 8);
}

TEST_F(Stress, SectionWithoutDepthIsRejectedForALoadCaseOnly)
{
    auto* plain = new CCrossSection(&sys, 1, A, Iy, "X", "X", CS_KIND_I, 0.0);
    sys.AddCrossSection(plain);
    // Both ends are swapped, so the whole member uses the section that has neither depth nor shear
    // area.
    beam->SetStartCrossSection(plain);
    beam->SetEndCrossSection(plain);
    const double q = 10.0;
    CLoadCase* lc = LoadCase();
    lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", beam, 0.0, 0.0, L, 0.0, q, q, 0, 0, kHalfPi, true));

    CGeneralDesignR1 fromLoadCase;
    CCalcGeneralDesign1 a(lc, &fromLoadCase);
    ASSERT_EQ(fromLoadCase.GetStatus(), 0);
    // Only the member fails, with status 3; the overall result keeps status 0.
    EXPECT_EQ(fromLoadCase.GetGDMemberR1(0)->GetStatus(), 3);
    EXPECT_EQ(fromLoadCase.GetGDMemberR1(0)->GetSampleCount(), 0);

    CGeneralDesignR1 fromGroup;
    CCalcGeneralDesign1 b(group, &fromGroup);
    ASSERT_EQ(fromGroup.GetStatus(), 0);
    // The envelope path still samples a member whose section lacks a depth.
    EXPECT_EQ(fromGroup.GetGDMemberR1(0)->GetSampleCount(), 5);
}
}  // namespace
