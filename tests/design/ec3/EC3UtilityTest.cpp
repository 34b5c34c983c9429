// The completion of the input: coefficient tables, Cm shapes, buckling curves
// and the switches.

#include <gtest/gtest.h>

#include "EC3Fixture.h"

using dintest::SState;
using ec3test::SBare;
using ec3test::SSpan;

// At -0.6 c1 lies 0.4 of the way from 2.591 to 2.852. The other calls check that psi 1.0 gives c1
// 1.0 and that the second argument changes c3 as the expected values show.
TEST(EC3Utility, EndMomentTableInterpolates)
{
    double c1, c3;
    CEC3Utility::EndMomentC1C3(-0.6, 0.0, c1, c3);
    EXPECT_NEAR(c1, 2.591 + (2.852 - 2.591) * 0.4, 1e-12);
    EXPECT_DOUBLE_EQ(c3, 1.0);
    CEC3Utility::EndMomentC1C3(1.0, 0.0, c1, c3);
    EXPECT_DOUBLE_EQ(c1, 1.0);
    CEC3Utility::EndMomentC1C3(-3.0, 1.0, c1, c3);
    EXPECT_DOUBLE_EQ(c1, 2.733);
    EXPECT_DOUBLE_EQ(c3, -1.0);
    CEC3Utility::EndMomentC1C3(-0.5, 1.0, c1, c3);
    EXPECT_NEAR(c3, 0.1, 1e-12);
}

TEST(EC3Utility, MomentShapeCmCases)
{
    struct SCase
    {
        double mh, psi, ms;
        bool distributed, concentrated;
        double cm;
    };
    // Each row gives the end moment, psi and span moment, the kind of span load and the expected
    // Cm. For example, mh 2 and ms 10 give the alpha_h of 2 / 10 = 0.2.
    const SCase cases[] = {
        {0.0, 0.5, 3.0, true, false, 0.6},       // no end moment
        {10.0, 0.0, 0.0, false, false, 1.0},     // psi 0 without span load
        {10.0, 0.5, 0.0, false, false, 0.8},     // linear
        {10.0, -1.0, 0.0, false, false, 0.4},    // at least 0.4
        {10.0, 0.5, 5.0, true, false, 0.6},      // alpha_s 0.5
        {10.0, 0.5, -5.0, true, false, 0.5},     // alpha_s -0.5, psi >= 0
        {10.0, -0.5, -5.0, false, true, 0.5},    // concentrated, psi < 0
        {2.0, 0.5, 10.0, true, false, 0.96},     // alpha_h 0.2
        {-2.0, -0.5, 10.0, false, true, 0.9},    // alpha_h < 0, psi -0.5
    };
    for (const SCase& c : cases)
        EXPECT_NEAR(CEC3Utility::MomentShapeCm(c.mh, c.psi, c.ms, c.distributed, c.concentrated), c.cm, 1e-12)
            << c.mh << " " << c.psi << " " << c.ms;
}

// Curves depend on the section and the flags: a 90 mm flange on HE-M keeps the same curves, and
// setting the first flag moves the hollow section from 0.49 to 0.21.
TEST(EC3Utility, BucklingCurvesBySection)
{
    SBare heb("HE-B", " 300", 4.0);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaY(*heb.section, false, true), 0.34);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaZ(*heb.section, false, true), 0.49);
    SBare hem("HE-M", "1000", 4.0);
    hem.section->SetTf(0.09);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaY(*hem.section, false, true), 0.34);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaZ(*hem.section, false, true), 0.49);
    SBare rh("Rechteckrohr warmgefertigt", "100x50x5", 4.0);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaY(*rh.section, false, false), 0.49);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaZ(*rh.section, false, false), 0.49);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaLT(*rh.section, false), 0.76);
    EXPECT_DOUBLE_EQ(CEC3Utility::CurveAlphaY(*rh.section, true, false), 0.21);
}

// A constant 20 kNm moment gives end moment ratio 1 and unit coefficients. An unloaded member
// still gets Cmy 0.6, unit C1 to C3 and a positive Mcr.
TEST(EC3Utility, ConstantMomentAndUnloadedMember)
{
    SBare m("IPE", " 200", 4.0);
    m.Forces(12, [](double) { return SState{0, 0, 20.0, 0}; });
    SEC3MomentCoefficients c = CEC3Utility::MomentCoefficients(*m.member, m.forces, m.input);
    EXPECT_DOUBLE_EQ(c.c1, 1.0);
    EXPECT_DOUBLE_EQ(c.c3, 1.0);
    EXPECT_DOUBLE_EQ(c.cmy, 1.0);
    EXPECT_DOUBLE_EQ(CEC3Utility::EndMomentRatio(m.forces), 1.0);

    SBare none("IPE", " 200", 4.0);
    none.Forces(12, [](double) { return SState{0, 0, 0, 0}; });
    c = CEC3Utility::MomentCoefficients(*none.member, none.forces, none.input);
    EXPECT_DOUBLE_EQ(c.cmy, 0.6);
    EXPECT_DOUBLE_EQ(c.c1, 1.0);
    EXPECT_DOUBLE_EQ(c.c2, 1.0);
    EXPECT_DOUBLE_EQ(c.c3, 1.0);
    EXPECT_GT(c.mcr, 0.0);
}

// Each test starts from a 6 m IPE 270 under a uniform 12.0 load.
struct SCompletion : SSpan
{
    void SetUp() override
    {
        Build("IPE", " 270", 6.0);
        UniformLoad(12.0);
    }
};

// Input() returns the input completed from the member's design properties: gamma-M, minimum class,
// deflection limit and the rolled and hot-finished switches.
TEST_F(SCompletion, GammaMByTheStandardAndValuesFromTheMember)
{
    auto& d = member->GetDesignMPropObj();
    d.SetMode(2);
    d.SetDeflectionLimit1(250.0);
    const CEC3MProp& in = Input();
    EXPECT_DOUBLE_EQ(in.GetGammaM(), 1.0);
    EXPECT_EQ(in.GetMinSectionClass(), 2);
    EXPECT_DOUBLE_EQ(in.GetDeflectionLimit(), 250.0);
    EXPECT_TRUE(in.IsRolled());
    EXPECT_FALSE(in.IsHotFinished());
}

// Cmz follows the transverse moment only while the coefficients are
// generated: a value typed by hand (which clears the switch) stays, for a
// load case as for a group.
TEST_F(SCompletion, TypedCmzIsKeptByLoadCaseAndGroup)
{
    // Owner 0 takes the load case's input, owner 1 the group's; both must keep the typed Cmz.
    for (int owner = 0; owner < 2; ++owner)
    {
        CEC3MProp& in = owner == 0 ? *lc->GetEC3MPropAuto(0) : *group->GetEC3MPropAuto(0);
        in.SetTransverseMoment(2.0);
        in.SetMomentCoeffAuto(false);
        in.SetCmz(0, 0.77);
        // An edit of the load case outdates the input; the next request
        // completes it again.
        lc->SetModified();
        const IQEC3MProp* again = owner == 0 ? lc->GetEC3MPropAuto(0) : group->GetEC3MPropAuto(0);
        EXPECT_DOUBLE_EQ(again->GetCmz(0), 0.77) << owner;
        EXPECT_GT(again->GetMcr(0), 0.0) << owner;
    }
}
