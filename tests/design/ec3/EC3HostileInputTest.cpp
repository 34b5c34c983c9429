// Values that are no number, infinite or outside what the formulas allow:
// each stops the member's design with a status, and no protocol then shows
// "nan" or "inf" or a green verdict.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EC3Fixture.h"
#include "design/common/RtfText.h"
#include "results/SPMember.h"
#include "results/SPSample.h"
#include "tests/design/common/NoNumberText.h"

using dintest::SState;
using ec3test::SBare;

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A beam-column in tension at one end and compression at the other, with a
// sagging moment and its shear: every check of the design runs.
SState Beam(double x)
{
    const double L = 4.0, q = 10.0;
    return SState{-60.0 + 30.0 * x, q * (L / 2 - x), q * x * (L - x) / 2, 0.0};
}

// The beam with its sample at mid-span spoiled.
std::function<SState(double)> BeamWith(const std::function<void(SState&)>& spoil)
{
    return dintest::SpoiledAt(Beam, 2.0, spoil);
}

struct SCase
{
    const char* what;
    std::function<void(SBare&)> spoil;
    int status;
    std::function<SState(double)> forces = nullptr;
};

} // namespace

TEST(EC3HostileInput, EachValueThatIsNoNumberStopsTheDesign)
{
    const SCase cases[] = {
        // design input
        {"alpha_y NaN", [](SBare& m) { m.input.SetAlphaY(kNaN); }, kEC3InputInvalid},
        {"alpha_z infinite", [](SBare& m) { m.input.SetAlphaZ(kInf); }, kEC3InputInvalid},
        {"alpha_LT NaN", [](SBare& m) { m.input.SetAlphaLT(kNaN); }, kEC3InputInvalid},
        {"alpha_LT negative", [](SBare& m) { m.input.SetAlphaLT(-0.2); }, kEC3InputInvalid},
        {"buckling coefficient y infinite", [](SBare& m) { m.input.SetBucklingCoeffY(kInf); }, kEC3InputInvalid},
        {"buckling coefficient LT NaN", [](SBare& m) { m.input.SetBucklingCoeffLT(kNaN); }, kEC3InputInvalid},
        {"auxiliary factor infinite", [](SBare& m) { m.input.SetAuxFactorZ(kInf); }, kEC3InputInvalid},
        {"area ratio infinite", [](SBare& m) { m.input.SetAreaRatio(kInf); }, kEC3InputInvalid},
        {"transverse moment NaN", [](SBare& m) { m.input.SetTransverseMoment(kNaN); }, kEC3InputInvalid},
        {"transverse moment infinite", [](SBare& m) { m.input.SetTransverseMoment(kInf); }, kEC3InputInvalid},
        {"camber NaN", [](SBare& m) { m.input.SetCamber(kNaN); }, kEC3InputInvalid},
        {"reference length infinite", [](SBare& m) { m.input.SetRefLengthRatio(kInf); }, kEC3InputInvalid},
        {"deflection limit NaN", [](SBare& m) { m.input.SetDeflectionLimit(kNaN); }, kEC3InputInvalid},
        {"load point NaN", [](SBare& m) { m.input.SetLoadPoint(kNaN); }, kEC3InputInvalid},
        // moment coefficients
        {"C1 infinite", [](SBare& m) { m.input.SetC1(2, kInf); }, kEC3MomentCoeffInvalid},
        {"C2 NaN", [](SBare& m) { m.input.SetC2(0, kNaN); }, kEC3MomentCoeffInvalid},
        {"C3 infinite", [](SBare& m) { m.input.SetC3(5, kInf); }, kEC3MomentCoeffInvalid},
        {"psi NaN", [](SBare& m) { m.input.SetPsi(3, kNaN); }, kEC3MomentCoeffInvalid},
        {"Cmy infinite", [](SBare& m) { m.input.SetCmy(2, kInf); }, kEC3MomentCoeffInvalid},
        {"Cmz infinite without Mz", [](SBare& m) { m.input.SetCmz(0, kInf); }, kEC3MomentCoeffInvalid},
        {"CmLT NaN", [](SBare& m) { m.input.SetCmLT(5, kNaN); }, kEC3MomentCoeffInvalid},
        {"Mcr infinite", [](SBare& m) { m.input.SetMcr(3, kInf); }, kEC3MomentCoeffInvalid},
        // gamma-M
        {"gamma-M NaN", [](SBare& m) { m.input.SetGammaM(kNaN); }, kEC3GammaMInvalid},
        {"gamma-M infinite", [](SBare& m) { m.input.SetGammaM(kInf); }, kEC3GammaMInvalid},
        // section values
        {"negative area", [](SBare& m) { m.section->SetA(-m.section->GetA()); }, kEC3SectionValuesMissing},
        {"area infinite", [](SBare& m) { m.section->SetA(kInf); }, kEC3SectionValuesMissing},
        {"I_y infinite", [](SBare& m) { m.section->SetIy(kInf); }, kEC3SectionValuesMissing},
        {"I_z infinite", [](SBare& m) { m.section->SetIz(kInf); }, kEC3SectionValuesMissing},
        {"I_T infinite", [](SBare& m) { m.section->SetIT(kInf); }, kEC3SectionValuesMissing},
        {"I_w infinite", [](SBare& m) { m.section->SetIw(kInf); }, kEC3SectionValuesMissing},
        {"b infinite", [](SBare& m) { m.section->SetB(kInf); }, kEC3SectionValuesMissing},
        {"h NaN", [](SBare& m) { m.section->SetH(kNaN); }, kEC3SectionValuesMissing},
        {"t_f infinite", [](SBare& m) { m.section->SetTf(kInf); }, kEC3SectionValuesMissing},
        {"r infinite", [](SBare& m) { m.section->SetR(kInf); }, kEC3SectionValuesMissing},
        {"W_pl,z infinite", [](SBare& m) { m.section->SetWplZ(kInf); }, kEC3SectionValuesMissing},
        {"reduced height infinite", [](SBare& m) { m.section->SetHRed(kInf); }, kEC3SectionValuesMissing},
        // material
        {"f_y infinite", [](SBare& m) { m.material->SetFy(kInf); }, kEC3NoYieldStrength},
        {"f_u NaN", [](SBare& m) { m.material->SetFu(kNaN); }, kEC3MaterialInvalid},
        {"f_u zero under tension", [](SBare& m) { m.material->SetFu(0.0); }, kEC3MaterialInvalid},
        {"E NaN", [](SBare& m) { m.material->SetE(kNaN); }, kEC3MaterialInvalid},
        {"E infinite", [](SBare& m) { m.material->SetE(kInf); }, kEC3MaterialInvalid},
        {"G zero", [](SBare& m) { m.material->SetG(0.0); }, kEC3MaterialInvalid},
        // internal forces
        {"N NaN", [](SBare&) {}, kEC3ForcesInvalid, BeamWith([](SState& s) { s.n = kNaN; })},
        {"Q infinite", [](SBare&) {}, kEC3ForcesInvalid, BeamWith([](SState& s) { s.q = -kInf; })},
        {"M NaN", [](SBare&) {}, kEC3ForcesInvalid, BeamWith([](SState& s) { s.m = kNaN; })},
        {"w infinite", [](SBare&) {}, kEC3ForcesInvalid, BeamWith([](SState& s) { s.w = kInf; })},
        {"all forces NaN", [](SBare&) {}, kEC3ForcesInvalid, [](double) { return SState{kNaN, kNaN, kNaN, kNaN}; }},
    };
    {
        // Unspoiled, the beam is designed with every check: tension (the net
        // section), compression (buckling) and bending.
        SBare m("IPE", " 200", 4.0);
        m.CompleteMcr();
        m.Forces(8, Beam);
        const CEC3MR1& r = m.Design();
        ASSERT_EQ(r.GetStatus(), kEC3Designed);
        EXPECT_GT(r.GetNetTensionUtilisation(), 0.0);
        EXPECT_GT(r.GetBucklingYUtilisation(), 0.0);
        EXPECT_GT(r.GetLTUtilisation(), 0.0);
        EXPECT_FALSE(
            ShowsNoNumber(CEC3Utility().BuildLoadCaseProtocol("LF 1", m.member.get(), &m.forces, &r, &m.input)));
        // f_u is not needed without tension.
        SBare pressed("IPE", " 200", 4.0);
        pressed.CompleteMcr();
        pressed.Forces(8, [](double x) { return SState{-60.0, 10.0 * (2.0 - x), 10.0 * x * (4.0 - x) / 2, 0.0}; });
        pressed.material->SetFu(0.0);
        EXPECT_EQ(pressed.Design().GetStatus(), kEC3Designed);
    }
    for (const SCase& c : cases)
    {
        SBare m("IPE", " 200", 4.0);
        m.CompleteMcr();
        m.Forces(8, c.forces ? c.forces : Beam);
        c.spoil(m);
        const CEC3MR1& r = m.Design();
        EXPECT_EQ(r.GetStatus(), c.status) << c.what;
        CEC3Utility protocol;
        ExpectRefusedProtocol(c.what, protocol.BuildLoadCaseProtocol("LF 1", m.member.get(), &m.forces, &r, &m.input));
        ExpectRefusedProtocol(c.what,
                                protocol.BuildShortLoadCaseProtocol("LF 1", m.member.get(), &r, &m.input, &m.forces));
    }
}

TEST(EC3HostileInput, GroupEnvelopeThatIsNoNumberStopsTheDesign)
{
    SBare m("IPE", " 200", 4.0);
    m.CompleteMcr();
    CSPMemberR1 envelope;
    for (int i = 0; i <= 4; ++i)
    {
        auto* s = new CSPSampleR1();
        s->SetX(i == 2 ? kNaN : i * 1.0);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();
    CCalcEC3Group calc(m.member.get(), &envelope, &m.input, &m.result);
    EXPECT_EQ(m.result.GetStatus(), kEC3ForcesInvalid);
}

namespace
{
struct SHostileSpan : ec3test::SSpan
{
};
} // namespace

TEST_F(SHostileSpan, ServiceabilityDeflectionThatIsNoNumberStopsTheDesign)
{
    Build("IPE", " 200", 4.0);
    UniformLoad(5.0);
    // A second load case of the serviceability group whose load is no
    // number: the group's deflections are none either, while the forces of
    // the designed load case are.
    auto* other = new CLoadCase(&sys, group, "LF 2", 1.0, false, false);
    group->AddLoadCase(other);
    UniformLoad(other, kNaN);
    CharacteristicGroup();
    const IQEC3MR1& r = Result();
    EXPECT_EQ(r.GetStatus(), kEC3ForcesInvalid);
    const CString text = CEC3Utility().BuildLoadCaseProtocol(lc->GetName(), member, lc->GetR1(1.0)->GetMemberR1(0),
                                                             &r, &Input());
    ExpectRefusedProtocol("serviceability", text);
}

TEST(EC3HostileInput, AUtilisationThatIsNoNumberGovernsAndFails)
{
    // A scripted result (the design itself refuses values that are no
    // numbers): a check whose utilisation is none must not hide behind a
    // smaller one as a pass, in the member's verdict nor in its head line.
    for (int which = 0; which < 2; ++which)
    {
        SBare m("IPE", " 200", 4.0);
        CEC3MR1& r = m.result;
        r.SetStatus(kEC3Designed);
        SEC3Values& v = r.Values();
        v.ncEd = -100.0;
        v.ncRd = 200.0; // 0.5
        if (which == 0)
            v.mvUtilisation = kNaN;
        else
        {
            v.ntEd = 50.0;
            v.nplRd = 400.0;
            v.nuRd = kNaN; // a resistance that is no number
        }
        EXPECT_TRUE(std::isnan(r.GetMaxUtilisation())) << which;
        EXPECT_FALSE(r.IsFulfilled()) << which;
        CString text;
        CEC3Utility().WriteMemberHead("LF 1", text, &r, m.member.get());
        EXPECT_EQ(text.Find(RtfGreen), -1) << which << text.GetString();
        EXPECT_NE(text.Find(RtfRed), -1) << which << text.GetString();
    }
}

TEST_F(SHostileSpan, LoadsThatAreNoNumberStopTheDesignOfLoadCaseAndGroup)
{
    Build("IPE", " 200", 4.0);
    UniformLoad(kNaN);
    // The moment coefficients and Mcr the input derives from the forces are
    // no numbers either; the status names the forces.
    const IQEC3MR1* single = lc->GetEC3MR1(0);
    const IQEC3MR1* envelope = group->GetEC3MR1(0);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(single->GetStatus(), kEC3ForcesInvalid);
    EXPECT_EQ(envelope->GetStatus(), kEC3ForcesInvalid);
    CEC3Utility protocol;
    ExpectRefusedProtocol("load case", protocol.BuildLoadCaseProtocol(lc->GetName(), member,
                                                                         lc->GetR1(1.0)->GetMemberR1(0), single,
                                                                         &Input()));
    if (IQSPGroupR1* r1 = group->GetR1(); r1 && r1->GetStatus() == 0)
        ExpectRefusedProtocol("group", protocol.BuildGroupProtocol(*group->GetName(), member,
                                                                      r1->GetSPMemberR1(0), envelope,
                                                                      group->GetEC3MPropAuto(0)));
}
