// The design of single members from closed-form internal forces: statuses,
// the order of the input checks, the turned sections, and the faults the
// design guards against (each with the fixture that showed it).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EC3Fixture.h"
#include "results/SPMember.h"
#include "results/SPSample.h"

using dintest::SState;
using ec3test::SBare;

namespace
{
// Every value a reader can ask, for the no-number test.
std::vector<double> AllValues(const IQEC3MR1& r)
{
    // Each getter is listed once, so a non-finite value fails the check by its value alone,
    // without naming the getter that produced it.
    return {r.GetMaxUtilisation(), r.GetNcUtilisation(), r.GetVUtilisation(), r.GetNetTensionUtilisation(),
            r.GetTensionUtilisation(), r.GetNmUtilisation(), r.GetMVUtilisation(), r.GetMUtilisation(),
            r.GetBucklingYUtilisation(), r.GetBucklingZUtilisation(), r.GetTorsionalUtilisation(),
            r.GetLTUtilisation(), r.GetSlsUtilisation(), r.GetMVRd(), r.GetMplyRd(), r.GetMplzRd(), r.GetMNyRd(),
            r.GetMNzRd(), r.GetLambdaY(), r.GetLambdaZ(), r.GetLambdaT(), r.GetLambdaLT(), r.GetChiY(),
            r.GetChiZ(), r.GetChiT(), r.GetChiLT(), r.GetChiLTMod(), r.GetKyy(), r.GetKzy(), r.GetNTermY(),
            r.GetNTermZ(), r.GetMyTermY(), r.GetMyTermZ(), r.GetMzTermY(), r.GetMzTermZ(), r.GetEpsilon()};
}

// Fails once for each NaN or infinite value. It runs after designs that stop at an input status or
// meet extreme shear, to show that no undefined result reaches a reader.
void ExpectAllFinite(const IQEC3MR1& r)
{
    for (double v : AllValues(r))
        EXPECT_TRUE(std::isfinite(v)) << v;
}

// A flat bar 100 x 10 mm, a solid rectangle without web thickness.
std::unique_ptr<CCrossSection> FlatBar(IQSystem* sys)
{
    // h = 0.1 m and b = 0.01 m give A = 1e-3 m² and Iy = b h³ / 12 = 8.33e-7 m⁴. No web or flange
    // thickness is set.
    const double h = 0.1, b = 0.01;
    auto cs = std::make_unique<CCrossSection>(sys, 0, h * b, b * h * h * h / 12, "FL", " 100x10", CS_KIND_RV, 0.0);
    cs->SetH(h);
    cs->SetB(b);
    // Iz = h b³ / 12 = 0.1 · 1e-6 / 12 = 8.33e-9 m⁴.
    cs->SetIz(h * b * b * b / 12);
    // The thin-rectangle torsion constant gives 0.1 · 1e-6 / 3 · (1 − 0.063) ≈ 3.12e-8 m⁴.
    cs->SetIT(h * b * b * b / 3 * (1 - 0.63 * b / h));
    // Wpl,y = b h² / 4 = 2.5e-5 m³ and, on the next line, Wpl,z = h b² / 4 = 2.5e-6 m³.
    cs->SetWplY(b * h * h / 4);
    cs->SetWplZ(h * b * b / 4);
    return cs;
}
} // namespace

TEST(CalcEC3, InactiveMemberGetsStatusOneAndNoValues)
{
    SBare m("IPE", " 200", 4.0);
    m.CompleteMcr();
    m.Forces(8, [](double) { return SState{-100.0, 0, 0, 0}; });
    // GetActive returns a reference that is assigned here. Because the member is switched off
    // after its forces are set, the status can come only from the flag, not from missing forces.
    m.member->GetActive() = false;
    const CEC3MR1& r = m.Design();
    EXPECT_EQ(r.GetStatus(), kEC3Inactive);
    // Fy stays 0, so no material strength is read for an inactive member.
    EXPECT_EQ(r.GetFy(), 0.0);
    // An inactive member is not fulfilled, while an unloaded one is (see the status-seven test).
    EXPECT_FALSE(r.IsFulfilled());
}

// Load case: the input values are checked before gamma-M.
TEST(CalcEC3, InputStatusesInTheirOrder)
{
    struct SCase
    {
        const char* what;
        std::function<void(CEC3MProp&)> edit;
        int status;
    };
    // The first case breaks both gamma-M and alpha_y and expects the general input status, so the
    // input values must be tested before gamma-M. The last case shows that a low Cmz is accepted
    // when the forces carry no Mz.
    const SCase cases[] = {
        {"gamma-M 0 and alpha_y < 0", [](CEC3MProp& in) { in.SetGammaM(0); in.SetAlphaY(-0.1); }, kEC3InputInvalid},
        {"gamma-M 0", [](CEC3MProp& in) { in.SetGammaM(0); }, kEC3GammaMInvalid},
        {"area ratio 0", [](CEC3MProp& in) { in.SetAreaRatio(0.0); }, kEC3InputInvalid},
        {"buckling coefficient 0", [](CEC3MProp& in) { in.SetBucklingCoeffZ(0.0); }, kEC3InputInvalid},
        {"buckling coefficient LT 0", [](CEC3MProp& in) { in.SetBucklingCoeffLT(0.0); }, kEC3InputInvalid},
        {"auxiliary factor < 0", [](CEC3MProp& in) { in.SetAuxFactorY(-1.0); }, kEC3InputInvalid},
        {"Cmy below 0.4", [](CEC3MProp& in) { in.SetCmy(2, 0.3); }, kEC3MomentCoeffInvalid},
        {"|psi| above 1", [](CEC3MProp& in) { in.SetPsi(5, -1.5); }, kEC3MomentCoeffInvalid},
        {"Mcr 0", [](CEC3MProp& in) { in.SetMcr(3, 0.0); }, kEC3MomentCoeffInvalid},
        {"Cmz below 0.4 without Mz", [](CEC3MProp& in) { in.SetCmz(0, 0.1); }, kEC3Designed},
    };
    // Each case builds a fresh member, so one case's edit never leaks into the next.
    for (const SCase& c : cases)
    {
        SBare m("IPE", " 200", 4.0);
        m.CompleteMcr();
        // Compression 50 with shear 10 and M = 10 x, which runs from 0 to 40 over the 4 m and
        // matches Q = dM/dx.
        m.Forces(8, [](double x) { return SState{-50.0, 10.0, 10.0 * x, 0}; });
        // The edit comes after CompleteMcr and Forces, so it overrides the completed input.
        c.edit(m.input);
        const CEC3MR1& r = m.Design();
        EXPECT_EQ(r.GetStatus(), c.status) << c.what;
        // Even a refused design must leave every value finite.
        ExpectAllFinite(r);
    }
}

TEST(CalcEC3, GroupTestsTheUnloadedMemberBeforeTheCoefficients)
{
    // The group's order: input values, unloaded member, then coefficients.
    SBare m("IPE", " 200", 4.0);
    // C1 = −1 is an invalid coefficient. The single empty sample below must still yield the
    // unloaded status, which proves the unloaded test runs before the coefficient test.
    m.input.SetC1(0, -1.0);
    CSPMemberR1 envelope;
    auto* s = new CSPSampleR1();
    s->SetX(0.0);
    envelope.AddSample(s);
    envelope.UpdateGoverning();
    // Constructing the group object is the only call. The status is read from m.result straight
    // afterwards.
    CCalcEC3Group calc(m.member.get(), &envelope, &m.input, &m.result);
    EXPECT_EQ(m.result.GetStatus(), kEC3Unloaded);
}

TEST(CalcEC3, TransverseMomentAloneIsDesigned)
{
    SBare m("IPE", " 200", 4.0);
    m.CompleteMcr();
    m.Forces(8, [](double) { return SState{0, 0, 0, 0}; });
    // The forces are zero everywhere, so only this transverse moment loads the member and must
    // raise the N-M utilisation above 0.
    m.input.SetTransverseMoment(3.0);
    const CEC3MR1& r = m.Design();
    EXPECT_EQ(r.GetStatus(), kEC3Designed);
    EXPECT_GT(r.GetNmUtilisation(), 0.0);
}

TEST(CalcEC3, UnloadedMemberGetsStatusSeven)
{
    SBare m("IPE", " 200", 4.0);
    m.CompleteMcr();
    m.Forces(8, [](double) { return SState{0, 0, 0, 0}; });
    const CEC3MR1& r = m.Design();
    EXPECT_EQ(r.GetStatus(), kEC3Unloaded);
    CString name;
    // The unloaded member reports governing utilisation 0 under the check name "kSk".
    EXPECT_EQ(r.GetGoverningCheck(name, true), 0.0);
    EXPECT_STREQ(name, "kSk");
    EXPECT_TRUE(r.IsFulfilled()) << "nothing to carry";
}

TEST(CalcEC3, ThickFlangesLowerTheStrengths)
{
    // The catalogue HE-M 1000 flange is exactly 40 mm and keeps the full strength 235000.
    SBare m("HE-M", "1000", 6.0); // t_f 40 mm: not thicker than 40 mm
    m.CompleteMcr();
    m.Forces(8, [](double) { return SState{-100.0, 0, 0, 0}; });
    EXPECT_DOUBLE_EQ(m.Design().GetFy(), 235000.0);
    SBare thick("HE-B", "1000", 6.0);
    // The flange is set to 45 mm before CompleteMcr and the design, so the thicker value is what
    // lowers fy to 215000 and fu to 340000.
    thick.section->SetTf(0.045);
    thick.CompleteMcr();
    thick.Forces(8, [](double) { return SState{-100.0, 0, 0, 0}; });
    EXPECT_DOUBLE_EQ(thick.Design().GetFy(), 215000.0);
    EXPECT_DOUBLE_EQ(thick.result.GetFu(), 340000.0);
}

TEST(CalcEC3, AnglesAreDesignedForTheAxialForceOnly)
{
    SBare equal("L gleichschenklig", "100x10", 2.0);
    equal.CompleteMcr();
    // Shear 5 and moment 5 x are present, yet the moment, shear and lateral-torsional checks stay
    // 0 for the angle.
    equal.Forces(8, [](double x) { return SState{-80.0, 5.0, 5.0 * x, 0}; });
    const CEC3MR1& r = equal.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    EXPECT_GT(r.GetBucklingYUtilisation(), 0.0);
    EXPECT_EQ(r.GetMUtilisation(), 0.0);
    EXPECT_EQ(r.GetVUtilisation(), 0.0);
    EXPECT_EQ(r.GetLTUtilisation(), 0.0);
    ExpectAllFinite(r);

    SBare unequal("L ungleichschenklig", "100x50x8", 2.0);
    unequal.CompleteMcr();
    unequal.Forces(8, [](double) { return SState{-80.0, 0, 0, 0}; });
    // An unequal angle is refused with its own status rather than designed.
    EXPECT_EQ(unequal.Design().GetStatus(), kEC3UnequalAngle);
}

TEST(CalcEC3, QuarterTurnedSectionSwapsTheMoments)
{
    // Turning the section by π/2 makes the sample moment act about the section's z axis: Mz is 10
    // and My is 0.
    SBare m("IPE", " 200", 4.0, std::numbers::pi / 2);
    m.CompleteMcr();
    m.Forces(4, [](double) { return SState{0, 0, 10.0, 0}; });
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    EXPECT_DOUBLE_EQ(r.GetNmRecord().GetMz(), 10.0);
    EXPECT_DOUBLE_EQ(r.GetNmRecord().GetMy(), 0.0);

    SBare half("IPE", " 200", 4.0, std::numbers::pi);
    half.CompleteMcr();
    half.Forces(4, [](double) { return SState{0, 0, 10.0, 0}; });
    // A half turn keeps the moment about y but flips its sign, so MEd is −10.
    EXPECT_DOUBLE_EQ(half.Design().GetMEd(), -10.0);
}

// A tie with a transverse moment is checked for bending, never for buckling
// under a compression it does not carry.
TEST(CalcEC3, TieWithTransverseMomentHasNoBucklingTerms)
{
    SBare m("IPE", " 200", 4.0);
    m.CompleteMcr();
    // N = +100 is tension throughout, so no buckling term may appear.
    m.Forces(8, [](double) { return SState{100.0, 0, 0, 0}; });
    m.input.SetTransverseMoment(2.0);
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    EXPECT_EQ(r.GetBucklingYUtilisation(), 0.0);
    EXPECT_EQ(r.GetBucklingZUtilisation(), 0.0);
    EXPECT_EQ(r.GetTorsionalUtilisation(), 0.0);
    EXPECT_EQ(r.GetNTermY(), 0.0);
    EXPECT_EQ(r.GetNTermZ(), 0.0);
    ASSERT_GT(r.GetLTUtilisation(), 0.0);
    // Mz,Rk is the plastic z modulus times 235000.
    const double mzRk = m.section->GetWplZRaw() * 235000.0;
    // With no My, the lateral-torsional value reduces to the larger of kyz and kzz times the
    // transverse moment 2.0 over Mz,Rk.
    EXPECT_NEAR(r.GetLTUtilisation(), std::max(r.GetKyz(), r.GetKzz()) * 2.0 / mzRk, 1e-12);
    EXPECT_DOUBLE_EQ(r.GetKzz(), m.input.GetCmz(0)) << "no compression, no amplification";
}

// The web of an IPE 600 under compression is class 4: every sample is
// skipped, and the member is not fully checked rather than passed.
TEST(CalcEC3, AllSamplesClassFourIsNotFulfilled)
{
    SBare m("IPE", " 600", 4.0);
    m.CompleteMcr();
    // Forces(8) gives 9 samples, and every one is class 4 under compression 500, hence the count
    // of 9.
    m.Forces(8, [](double) { return SState{-500.0, 0, 0, 0}; });
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    EXPECT_EQ(r.GetClass4Count(), 9);
    EXPECT_FALSE(r.IsFullyChecked());
    EXPECT_FALSE(r.IsFulfilled());
    // Skipped samples contribute nothing, so the compression utilisation stays 0 while the member
    // still fails.
    EXPECT_EQ(r.GetNcUtilisation(), 0.0);
    CString name;
    r.GetGoverningCheck(name, true);
    EXPECT_STREQ(name, " !");
    // Sample 8 is the last one, at x = 4.0, the member length.
    EXPECT_DOUBLE_EQ(r.GetClass4Sample(8).x, 4.0);
    EXPECT_DOUBLE_EQ(r.GetClass4Sample(8).n, -500.0);
    EXPECT_EQ(r.GetClass4Sample(8).sample, 8);

    // "genau" takes the minimum class as the class: the member is designed.
    SBare exact("IPE", " 600", 4.0);
    // Mode 3 and option 1 are set on the member's design properties before CompleteMcr, so the
    // completed input is already built in the "genau" mode.
    auto& d = exact.member->GetDesignMPropObj();
    d.SetMode(3);
    d.SetOption1(true);
    exact.CompleteMcr();
    exact.Forces(8, [](double) { return SState{-500.0, 0, 0, 0}; });
    EXPECT_EQ(exact.Design().GetClass4Count(), 0);
    EXPECT_GT(exact.result.GetNcUtilisation(), 0.0);
    EXPECT_TRUE(exact.result.IsFulfilled());
}

// A flat bar over half its plastic shear resistance: the bending resistance
// is reduced once, stays finite, and a resistance used up by shear fails.
TEST(CalcEC3, FlatBarUnderHighShear)
{
    struct SCase
    {
        double vOverVpl;
        bool usedUp;
    };
    // For 0.95, rho = (2 · 0.95 − 1)² = 0.81. For 1.2, rho = 1.4² = 1.96, above 1, so the reduced
    // resistance is used up.
    for (const SCase c : {SCase{0.95, false}, SCase{1.2, true}})
    {
        // The system is declared before the member, so it is destroyed after the section that
        // points to it.
        dintest::CBareSystem sys;
        SBare m(FlatBar(&sys), 1.0);
        m.CompleteMcr();
        const double fy = 215000.0; // 100 mm high: reduced strength
        // Vpl = A fy / √3 = 1e-3 · 215000 / 1.732 ≈ 124.1.
        const double vpl = m.section->GetARaw() * fy / std::sqrt(3.0);
        const double v = c.vOverVpl * vpl;
        // The moment starts at 0.5 and grows only by v x / 1000, so a nonzero moment exists at
        // every sample while shear dominates.
        m.Forces(4, [v](double x) { return SState{0, v, 0.5 + v * x * 1e-3, 0}; });
        const CEC3MR1& r = m.Design();
        ASSERT_EQ(r.GetStatus(), kEC3Designed);
        ExpectAllFinite(r);
        const double rho = (2 * c.vOverVpl - 1) * (2 * c.vOverVpl - 1);
        EXPECT_NEAR(r.GetRho(), rho, 1e-9);
        const double mc = r.GetMcRd();
        if (c.usedUp)
        {
            // A used-up resistance is 0, and its utilisation is pinned above 1 as 1 + |M| / Mc
            // rather than divided by zero.
            EXPECT_EQ(r.GetMVRd(), 0.0);
            EXPECT_NEAR(r.GetMVUtilisation(), 1.0 + std::fabs(r.GetMVMEd()) / mc, 1e-9);
        }
        else
        {
            // For 0.95 this gives (1 − 0.81) · 2.5e-5 · 215000 ≈ 1.02, capped by McRd.
            EXPECT_NEAR(r.GetMVRd(), std::min((1 - rho) * m.section->GetWplYRaw() * fy, mc), 1e-9);
            EXPECT_NEAR(r.GetReducedFy(), (1 - rho) * fy, 1e-6);
        }
        EXPECT_GT(r.GetMVUtilisation(), 0.0);
        // Fulfilled only if the resistance is not used up and no utilisation exceeds 1.
        EXPECT_EQ(r.IsFulfilled(), !c.usedUp && r.GetMaxUtilisation() <= 1.0) << c.vOverVpl;
    }
}

TEST(CalcEC3, HighShearWithAxialForceFailsVisibly)
{
    dintest::CBareSystem sys;
    SBare m(FlatBar(&sys), 1.0);
    m.CompleteMcr();
    const double vpl = m.section->GetARaw() * 215000.0 / std::sqrt(3.0);
    // A shear of 1.1 Vpl with compression 10 must show failure as an N-M utilisation above 1.
    m.Forces(4, [vpl](double) { return SState{-10.0, 1.1 * vpl, 1.0, 0}; });
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    ExpectAllFinite(r);
    EXPECT_GT(r.GetNmUtilisation(), 1.0);
}

TEST(CalcEC3, SolidRectangleWithoutIzIsRefused)
{
    dintest::CBareSystem sys;
    // Iz is never set on this section, and the design must refuse it instead of dividing by it.
    auto cs = std::make_unique<CCrossSection>(&sys, 0, 1e-3, 8.3e-7, "FL", " x", CS_KIND_RV, 0.0);
    cs->SetH(0.1);
    cs->SetB(0.01);
    cs->SetIT(3e-8);
    cs->SetWplY(2.5e-5);
    cs->SetWplZ(2.5e-6);
    SBare m(std::move(cs), 1.0);
    // Mcr is entered directly at the same four indices that UniformLoadInput fills, since
    // CompleteMcr is not called.
    for (int s : {0, 2, 3, 5})
        m.input.SetMcr(s, 10.0);
    m.Forces(4, [](double) { return SState{-10.0, 0, 0, 0}; });
    EXPECT_EQ(m.Design().GetStatus(), kEC3SectionValuesMissing);
}

TEST(CalcEC3, TensionOnlyTouchesTheTensionBlock)
{
    SBare m("IPE", " 200", 4.0);
    m.CompleteMcr();
    m.input.SetAreaRatio(0.8);
    m.Forces(4, [](double) { return SState{100.0, 0, 0, 0}; });
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    const double a = m.section->GetARaw();
    // The gross check is N / (A fy).
    EXPECT_NEAR(r.GetTensionUtilisation(), 100.0 / (a * 235000.0), 1e-12);
    // The net check is N / (0.9 · A · 0.8 · fu / γ), with fu 360000 and γ 1.25.
    EXPECT_NEAR(r.GetNetTensionUtilisation(), 100.0 / (0.9 * a * 0.8 * 360000.0 / 1.25), 1e-12);
    EXPECT_EQ(r.GetNcUtilisation(), 0.0);
    EXPECT_EQ(r.GetLambdaY(), 0.0) << "a tie has no stability call";
    EXPECT_EQ(r.GetNmUtilisation(), 0.0);
}

// A T strut: the torsional slenderness 6.5 h / t_w is geometric and is made
// relative by lambda_1.
TEST(CalcEC3, TeeStrutTorsionalSlendernessIsRelative)
{
    SBare m("IPET", " 100", 0.8);
    m.CompleteMcr();
    m.Forces(4, [](double) { return SState{-20.0, 0, 0, 0}; });
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    // The geometric torsional slenderness is 6.5 h / t_w.
    const double geometric = 6.5 * m.section->GetHRaw() / m.section->GetTwRaw();
    const double lambdaZ = r.GetLambdaZ() * r.GetLambda1();
    // A precondition: the absolute flexural slenderness about z must not exceed the geometric
    // value, so the torsional value is the one the assertion tests.
    ASSERT_GE(geometric, lambdaZ);
    EXPECT_NEAR(r.GetLambdaT(), geometric / r.GetLambda1(), 1e-12);
    EXPECT_GT(r.GetChiT(), 0.5);
}

// A channel: the flexural-torsional slenderness squares (c^2 + i_0^2) under
// the inner root.
TEST(CalcEC3, ChannelFlexuralTorsionalSlenderness)
{
    SBare m("UPN", " 200", 3.0);
    m.CompleteMcr();
    m.Forces(4, [](double) { return SState{-100.0, 0, 0, 0}; });
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    const CCrossSection& cs = *m.section;
    const double iy2 = cs.GetIyRaw() / cs.GetARaw(), iz2 = cs.GetIzRaw() / cs.GetARaw();
    const double ip2 = iy2 + iz2, i02 = ip2 + cs.GetYsRaw() * cs.GetYsRaw();
    // 9.0 is L² for the 3.0 m member.
    const double c2 = 0.039 * 9.0 * cs.GetITRaw() / cs.GetIzRaw() + cs.GetIwRaw() / cs.GetIzRaw();
    const double sum = c2 + i02;
    // lambda_T scales lambda_Z by √((c² + i0²) / (2c²) · (1 + √(1 − 4c² ip² / (c² + i0²)²))).
    const double expected = r.GetLambdaZ() * std::sqrt(sum / (2 * c2) * (1 + std::sqrt(1 - 4 * c2 * ip2 / (sum * sum))));
    EXPECT_NEAR(r.GetLambdaT(), expected, 1e-12);
    EXPECT_GT(r.GetLambdaT(), r.GetLambdaZ());
}

TEST(CalcEC3, EqualUtilisationAtALaterSampleKeepsTheFirst)
{
    SBare m("IPE", " 200", 4.0);
    m.CompleteMcr();
    // Constant compression makes every sample equal, so the record must keep sample 0 at x = 0.
    m.Forces(4, [](double) { return SState{-100.0, 0, 0, 0}; });
    const CEC3MR1& r = m.Design();
    EXPECT_DOUBLE_EQ(r.GetNcRecord().GetX(), 0.0);
    EXPECT_EQ(r.GetNcRecord().GetSample(), 0);
    EXPECT_EQ(r.GetBucklingSituation(), 0) << "the first situation of equal ones";
}

TEST(CalcEC3, ReductionFactorsOfLateralTorsionalBucklingAreCapped)
{
    double phi;
    // 0.15 lies on the plateau, so chi_LT is 1 and phi is left at 0.
    EXPECT_DOUBLE_EQ(CCalcEC3::ReductionFactorLT(0.15, 0.34, phi), 1.0);
    EXPECT_EQ(phi, 0.0);
    // Curve a at 1.5: 1 / (Phi + root) = 0.471 exceeds 1 / 1.5^2.
    EXPECT_DOUBLE_EQ(CCalcEC3::ReductionFactorLT(1.5, 0.21, phi), 1.0 / 2.25);
    // phi = 0.5 (1 + 0.34 · 0.8 + 1) = 1.136 and chi = 1 / (1.136 + √(1.136² − 1)) ≈ 0.597.
    EXPECT_NEAR(CCalcEC3::ReductionFactor(1.0, 0.34, phi), 0.5970, 5e-5);
}

TEST(CalcEC3, ClassificationLimits)
{
    // eps = √(235 / 355) ≈ 0.814.
    const double eps = std::sqrt(235000.0 / 355000.0);
    double limit, a, b;
    // Web in pure bending at 80 epsilon: class 2 with 83 epsilon.
    EXPECT_EQ(CCalcEC3::ClassifyInternal(-1000, 1000, 80 * eps, 1.0, eps, limit, a, b), 2);
    EXPECT_DOUBLE_EQ(limit, 83 * eps);
    EXPECT_EQ(a, SEC3ForceRecord::kNotApplicable);
    EXPECT_EQ(b, SEC3ForceRecord::kNotApplicable);
    // A web in tension: class 0.
    EXPECT_EQ(CCalcEC3::ClassifyInternal(1000, 2000, 80 * eps, 1.0, eps, limit, a, b), 0);
    // A compressed outstand at 9.5 epsilon: class 2, limit 10 epsilon.
    EXPECT_EQ(CCalcEC3::ClassifyOutstand(-1000, -1000, 9.5 * eps, 1.0, eps, limit, a, b), 2);
    EXPECT_DOUBLE_EQ(limit, 10 * eps);
    // Bending and compression: alpha 0.75, class 1 limit 396 eps / (13 alpha - 1).
    EXPECT_EQ(CCalcEC3::ClassifyInternal(-3000, 1000, 30 * eps, 1.0, eps, limit, a, b), 1);
    EXPECT_DOUBLE_EQ(a, 0.75);
    EXPECT_NEAR(limit, 396 * eps / (13 * 0.75 - 1), 1e-12);
    // With end stresses −1000 and 0, psi = 0 and the factor is 0.578 / (0 + 0.34) ≈ 1.70.
    EXPECT_NEAR(CCalcEC3::OutstandBucklingFactor(-1000, 0.0), 0.578 / 0.34, 1e-12);
}

TEST(CalcEC3, CircularHollowSectionClassFour)
{
    dintest::CBareSystem sys;
    auto cs = std::make_unique<CCrossSection>(&sys, 0, 1.0e-3, 1.0e-6, "RO", " x", CS_KIND_KH, 0.0);
    cs->SetH(0.12);
    cs->SetB(0.12);
    cs->SetTw(0.002);
    cs->SetIT(2.0e-6);
    cs->SetIz(1.0e-6);
    cs->SetWplY(2.2e-5);
    cs->SetWplZ(2.2e-5);
    SBare m(std::move(cs), 2.0);
    // fy 355000 is set before the design, which lowers eps² to 235 / 355 ≈ 0.662.
    m.material->SetFy(355000.0);
    m.CompleteMcr();
    // Forces(2) gives 3 samples, and all of them are class 4 since d/t = 0.12 / 0.002 = 60.
    m.Forces(2, [](double) { return SState{-10.0, 0, 0, 0}; });
    const CEC3MR1& r = m.Design();
    ASSERT_EQ(r.GetStatus(), kEC3Designed);
    EXPECT_EQ(r.GetClass4Count(), 3) << "d/t 60 > 90 epsilon^2 = 59.6";
}

TEST(CalcEC3, SolidBarIsClassThree)
{
    dintest::CBareSystem sys;
    SBare m(FlatBar(&sys), 1.0);
    m.CompleteMcr();
    m.Forces(2, [](double) { return SState{-10.0, 0, 0, 0}; });
    // The flat bar has no plates to classify, and the design places it in class 3.
    EXPECT_EQ(m.Design().GetClassRecord().GetClass(), 3);
}
