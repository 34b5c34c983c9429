// Values that are no number, infinite or outside what the formulas allow:
// each stops the member's design with a status, and no protocol then shows
// "nan" or "inf" or a green verdict.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "EC3Fixture.h"
#include "design/common/RtfText.h"
#include "results/StatusText.h"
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
    // The first order refuses loads whose values are no numbers, so the
    // design has no valid results to work on and is not made.
    const IQEC3MR1* single = lc->GetEC3MR1(0);
    const IQEC3MR1* envelope = group->GetEC3MR1(0);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(lc->GetR1(1.0)->GetStatus(), kLoadCase1StatusUnstableMember);
    EXPECT_EQ(single->GetStatus(), kEC3NotDesigned);
    EXPECT_EQ(envelope->GetStatus(), kEC3NotDesigned);
    CEC3Utility protocol;
    if (lc->GetR1(1.0)->GetStatus() == 0)
        ExpectRefusedProtocol("load case", protocol.BuildLoadCaseProtocol(lc->GetName(), member,
                                                                             lc->GetR1(1.0)->GetMemberR1(0), single,
                                                                             &Input()));
    if (IQSPGroupR1* r1 = group->GetR1(); r1 && r1->GetStatus() == 0)
        ExpectRefusedProtocol("group", protocol.BuildGroupProtocol(*group->GetName(), member,
                                                                      r1->GetSPMemberR1(0), envelope,
                                                                      group->GetEC3MPropAuto(0)));
}

// Values at the edges of the range of numbers: 1e-310 (below the smallest
// normal double), 1e300 and -0.0 are finite, and most of them positive, but
// what the design works out from them need not be. A design either refuses
// with its status or holds resistances that are numbers above 0.

namespace
{
constexpr double kTiny = 1e-310, kHuge = 1e300, kMinusZero = -0.0;
constexpr double kLargest = std::numeric_limits<double>::max(), kBeyondUnit = 1e306;

// A resistance of a check that was made is a finite number above the
// tolerance below which a result reads it as none.
bool Usable(double resistance)
{
    return std::isfinite(resistance) && resistance > 1.1920928955078125e-7;
}

// The resistances of the checks a designed result made.
void ExpectUsableResistances(const char* what, const IQEC3MR1& r)
{
    struct SCheck
    {
        const char* name;
        const SEC3ForceRecord& record;
        std::vector<double> resistances;
    };
    const SCheck checks[] = {
        {"Nc,Rd", r.GetNcRecord(), {r.GetNcRd()}},
        {"Nt,Rd", r.GetTensionRecord(), {r.GetNplRd(), r.GetNuRd()}},
        {"Vpl,Rd", r.GetVRecord(), {r.GetVplRd()}},
        {"Mc,Rd", r.GetMRecord(), {r.GetMcRd()}},
        {"Nb,Rd", r.GetBucklingRecord(), {r.GetNbyRd(), r.GetNbzRd()}},
        {"Nb,T,Rd", r.GetTorsionalRecord(), {r.GetNbTRd()}},
    };
    for (const SCheck& c : checks)
        for (double resistance : c.resistances)
            EXPECT_TRUE(!c.record.HasSample() || Usable(resistance)) << what << " " << c.name << " " << resistance;
    EXPECT_TRUE(std::isfinite(r.GetMaxUtilisation())) << what;
}

// The design's status, and both protocols: no value that is no number,
// and a refused design without any verdict.
void ExpectSound(const std::string& what, IQMember* member, const IQMemberR1* forces, const IQEC3MR1& r,
                 const IQEC3MProp* input, int status)
{
    EXPECT_EQ(r.GetStatus(), status) << what;
    CEC3Utility protocol;
    const CString text = protocol.BuildLoadCaseProtocol("LF 1", member, forces, &r, input);
    const CString brief = protocol.BuildShortLoadCaseProtocol("LF 1", member, &r, input, forces);
    EXPECT_FALSE(ShowsNoNumber(text)) << what << "\n" << text.GetString();
    EXPECT_FALSE(ShowsNoNumber(brief)) << what << "\n" << brief.GetString();
    if (r.GetStatus() == kEC3Designed)
        ExpectUsableResistances(what.c_str(), r);
    else
    {
        ExpectRefusedProtocol(what.c_str(), text);
        ExpectRefusedProtocol(what.c_str(), brief);
    }
}

struct SEdgeCase
{
    const char* what;
    std::function<void(SBare&, double)> set;
    // The status for 1e-310, 1e300 and -0.0.
    int tiny, huge, minusZero;
    // The status for the largest double and for 1e306: finite in the unit
    // the design works in (m, m2, m4, kN/m2), but not in mm, cm2, cm3 or
    // cm4, the units a protocol prints section values in.
    int largest, beyondUnit;
};

void EachSituation(const std::function<void(int)>& f)
{
    for (int s : {0, 2, 3, 5})
        f(s);
}
} // namespace

TEST(EC3HostileInput, ValuesAtTheEdgesOfTheNumberRangeAreRefusedOrDesignedSoundly)
{
    constexpr int ok = kEC3Designed, section = kEC3SectionValuesMissing, gamma = kEC3GammaMInvalid;
    constexpr int fy = kEC3NoYieldStrength, input = kEC3InputInvalid, coeff = kEC3MomentCoeffInvalid;
    constexpr int material = kEC3MaterialInvalid, forces = kEC3ForcesInvalid, unloaded = kEC3Unloaded;
    const SEdgeCase cases[] = {
        // section values; W_y and W_z follow from I and h or b
        {"A", [](SBare& m, double v) { m.section->SetA(v); }, section, section, section, section, section},
        {"I_y", [](SBare& m, double v) { m.section->SetIy(v); }, section, input, section, section, section},
        {"I_z", [](SBare& m, double v) { m.section->SetIz(v); }, section, input, section, section, section},
        {"I_T", [](SBare& m, double v) { m.section->SetIT(v); }, ok, ok, section, input, input},
        {"I_w", [](SBare& m, double v) { m.section->SetIw(v); }, ok, ok, section, input, input},
        {"A_vz", [](SBare& m, double v) { m.section->SetAvz(v); }, ok, ok, section, ok, ok},
        {"W_pl,y", [](SBare& m, double v) { m.section->SetWplY(v); }, section, input, section, section, section},
        {"W_pl,z", [](SBare& m, double v) { m.section->SetWplZ(v); }, section, ok, section, section, section},
        {"h", [](SBare& m, double v) { m.section->SetH(v); }, section, section, section, section, section},
        {"b", [](SBare& m, double v) { m.section->SetB(v); }, section, section, section, section, section},
        {"t_w", [](SBare& m, double v) { m.section->SetTw(v); }, ok, ok, section, section, section},
        {"t_f", [](SBare& m, double v) { m.section->SetTf(v); }, ok, section, section, section, section},
        {"web height", [](SBare& m, double v) { m.section->SetHRed(v); }, ok, ok, section, section, section},
        {"r", [](SBare& m, double v) { m.section->SetR(v); }, ok, ok, ok, section, section},
        // strengths
        {"f_y", [](SBare& m, double v) { m.material->SetFy(v); }, fy, material, fy, material, material},
        {"f_u", [](SBare& m, double v) { m.material->SetFu(v); }, material, ok, material, ok, ok},
        {"E", [](SBare& m, double v) { m.material->SetE(v); }, material, ok, material, ok, ok},
        {"G", [](SBare& m, double v) { m.material->SetG(v); }, ok, ok, material, ok, ok},
        // partial factor
        {"gamma-M", [](SBare& m, double v) { m.input.SetGammaM(v); }, gamma, gamma, gamma, gamma, gamma},
        // imperfection and buckling coefficients
        {"alpha_y", [](SBare& m, double v) { m.input.SetAlphaY(v); }, ok, input, ok, input, input},
        {"alpha_z", [](SBare& m, double v) { m.input.SetAlphaZ(v); }, ok, input, ok, input, input},
        {"alpha_LT", [](SBare& m, double v) { m.input.SetAlphaLT(v); }, ok, input, ok, input, input},
        {"beta_y", [](SBare& m, double v) { m.input.SetBucklingCoeffY(v); }, ok, input, input, input, input},
        {"beta_z", [](SBare& m, double v) { m.input.SetBucklingCoeffZ(v); }, ok, input, input, input, input},
        {"beta_LT", [](SBare& m, double v) { m.input.SetBucklingCoeffLT(v); }, ok, input, input, input, input},
        // Mcr worked out for the new coefficient
        {"beta_LT with its Mcr",
         [](SBare& m, double v) {
             m.input.SetBucklingCoeffLT(v);
             m.CompleteMcr();
         },
         coeff, coeff, input, input, coeff},
        // other design input
        {"auxiliary factor", [](SBare& m, double v) { m.input.SetAuxFactorY(v); }, ok, ok, ok, ok, ok},
        {"area ratio", [](SBare& m, double v) { m.input.SetAreaRatio(v); }, input, ok, input, input, input},
        {"transverse moment", [](SBare& m, double v) { m.input.SetTransverseMoment(v); }, ok, ok, ok, forces, forces},
        {"camber", [](SBare& m, double v) { m.input.SetCamber(v); }, ok, ok, ok, ok, ok},
        {"reference length", [](SBare& m, double v) { m.input.SetRefLengthRatio(v); }, ok, ok, ok, input, ok},
        {"deflection limit", [](SBare& m, double v) { m.input.SetDeflectionLimit(v); }, ok, ok, ok, ok, ok},
        {"load point", [](SBare& m, double v) { m.input.SetLoadPoint(v); }, ok, ok, ok, ok, ok},
        {"C1", [](SBare& m, double v) { EachSituation([&](int s) { m.input.SetC1(s, v); }); }, ok, ok, ok, ok, ok},
        {"C_my", [](SBare& m, double v) { EachSituation([&](int s) { m.input.SetCmy(s, v); }); }, coeff, ok,
         coeff, forces, ok},
        {"C_mLT", [](SBare& m, double v) { EachSituation([&](int s) { m.input.SetCmLT(s, v); }); }, coeff, ok,
         coeff, ok, ok},
        {"Mcr", [](SBare& m, double v) { EachSituation([&](int s) { m.input.SetMcr(s, v); }); }, coeff, ok,
         coeff, ok, ok},
        {"psi", [](SBare& m, double v) { EachSituation([&](int s) { m.input.SetPsi(s, v); }); }, ok, coeff,
         ok, coeff, coeff},
        // the loads through the forces
        {"forces", [](SBare& m, double v) { m.Forces(8, [v](double x) {
             SState s = Beam(x);
             return SState{s.n * v, s.q * v, s.m * v, s.w * v};
         }); },
         unloaded, forces, unloaded, forces, forces},
    };
    for (const SEdgeCase& c : cases)
        for (auto [value, status] : {std::pair{kTiny, c.tiny}, {kHuge, c.huge}, {kMinusZero, c.minusZero},
                                     {kLargest, c.largest}, {kBeyondUnit, c.beyondUnit}})
        {
            SBare m("IPE", " 200", 4.0);
            m.CompleteMcr();
            if (std::string(c.what) != "forces")
                m.Forces(8, Beam);
            c.set(m, value);
            char shown[32];
            std::snprintf(shown, sizeof shown, " = %g", value);
            const std::string what = c.what + std::string(shown);
            ExpectSound(what, m.member.get(), &m.forces, m.Design(), &m.input, status);
        }
}

TEST(EC3HostileInput, ResistancesBeyondTheNumberRangeNeverPass)
{
    // A column under 20 kN of compression: f_y/gamma-M overflows, or
    // underflows until N_c,Rd reads 0.00 kN, and every ratio would be 0 in
    // green.
    auto column = [](double) { return SState{-20.0, 0.0, 0.0, 0.0}; };
    for (double gammaM : {kTiny, kHuge})
    {
        SBare m("IPE", " 200", 4.0);
        m.CompleteMcr();
        m.Forces(8, column);
        m.input.SetGammaM(gammaM);
        ExpectSound(gammaM < 1 ? "gamma-M 1e-310" : "gamma-M 1e300", m.member.get(), &m.forces, m.Design(),
                    &m.input, kEC3GammaMInvalid);
    }
    // A flange above 40 mm lowers f_y by 20 kN/cm2: from 1e-310 to below 0,
    // which left epsilon no number and N_c,Rd negative.
    SBare thick("HE-B", "1000", 4.0);
    thick.section->SetTf(0.045);
    thick.CompleteMcr();
    thick.Forces(8, column);
    thick.material->SetFy(kTiny);
    ExpectSound("thick f_y", thick.member.get(), &thick.forces, thick.Design(), &thick.input,
                kEC3NoYieldStrength);
    // The same column in sane steel is designed, with f_y lowered.
    SBare sane("HE-B", "1000", 4.0);
    sane.section->SetTf(0.045);
    sane.CompleteMcr();
    sane.Forces(8, column);
    const CEC3MR1& r = sane.Design();
    ExpectSound("thick", sane.member.get(), &sane.forces, r, &sane.input, kEC3Designed);
    EXPECT_DOUBLE_EQ(r.GetFy(), 215000.0);
}

namespace
{
// A load, a load-case factor or a superposition factor at the edge of the
// range of numbers, on the beam of SSpan: the status of the design of the
// load case, of its group and of a superposition group of that group.
struct SEdgeLoad
{
    const char* what;
    double load, caseFactor, groupFactor;
    int loadCase, lcGroup, spGroup;
};

struct SEdgeLoadSpan : ec3test::SSpan, ::testing::WithParamInterface<SEdgeLoad>
{
};

void PrintTo(const SEdgeLoad& c, std::ostream* os)
{
    *os << c.what;
}
} // namespace

TEST_P(SEdgeLoadSpan, IsRefusedOrDesignedSoundly)
{
    const SEdgeLoad& c = GetParam();
    Build("IPE", " 200", 4.0);
    lc->SetFactor(c.caseFactor);
    UniformLoad(c.load);
    auto* sp = new CSPGroup(&sys, "SP", 0);
    sys.AddSPGroup(sp);
    sp->AddLCGroup(c.groupFactor, 0.0, group);
    sys.SetSLSCharacteristicSPG(0);
    CEC3Utility protocol;
    auto expect = [&](const char* owner, const IQEC3MR1* r, int status, const CString& text) {
        ASSERT_NE(r, nullptr) << owner;
        EXPECT_EQ(r->GetStatus(), status) << c.what << ", " << owner;
        EXPECT_FALSE(ShowsNoNumber(text)) << c.what << ", " << owner << "\n" << text.GetString();
        if (r->GetStatus() != kEC3Designed)
            ExpectRefusedProtocol(owner, text);
        else
            ExpectUsableResistances(owner, *r);
    };
    const IQEC3MR1* single = lc->GetEC3MR1(0);
    if (IQLoadCaseR1* r1 = lc->GetR1(1.0); r1 && r1->GetStatus() == 0)
        expect("load case", single, c.loadCase,
               protocol.BuildLoadCaseProtocol(lc->GetName(), member, r1->GetMemberR1(0), single, &Input()));
    else
        EXPECT_NE(single->GetStatus(), kEC3Designed) << c.what;
    for (auto [owner, envelope, result, input, status] :
         {std::tuple{"group", group->GetR1(), group->GetEC3MR1(0), group->GetEC3MPropAuto(0), c.lcGroup},
          std::tuple{"superposition group", sp->GetR1(), sp->GetEC3MR1(0), sp->GetEC3MPropAuto(0),
                     c.spGroup}})
    {
        if (envelope && envelope->GetStatus() == 0)
            expect(owner, result, status,
                   protocol.BuildGroupProtocol(owner, member, envelope->GetSPMemberR1(0), result, input));
        else
            EXPECT_NE(result->GetStatus(), kEC3Designed) << c.what << ", " << owner;
    }
}

constexpr int kDesigned = kEC3Designed, kForces = kEC3ForcesInvalid, kUnloaded = kEC3Unloaded;
const SEdgeLoad kEdgeLoads[] = {
    {"load of 1e300", kHuge, 1.0, 1.0, kForces, kForces, kForces},
    {"load of 1e-310", kTiny, 1.0, 1.0, kUnloaded, kUnloaded, kUnloaded},
    {"load of -0", kMinusZero, 1.0, 1.0, kUnloaded, kUnloaded, kUnloaded},
    {"load-case factor of 1e300", 5.0, kHuge, 1.0, kDesigned, kForces, kForces},
    {"load-case factor of 1e-310", 5.0, kTiny, 1.0, kDesigned, kUnloaded, kUnloaded},
    {"superposition factor of 1e300", 5.0, 1.0, kHuge, kDesigned, kDesigned, kForces},
    {"superposition factor of 1e-310", 5.0, 1.0, kTiny, kDesigned, kDesigned, kUnloaded},
};
INSTANTIATE_TEST_SUITE_P(EC3HostileInput, SEdgeLoadSpan, ::testing::ValuesIn(kEdgeLoads));

TEST_F(SHostileSpan, ServiceabilityInputAtTheEdgesOfTheNumberRange)
{
    // The deflection limit L/... and the reference length of the
    // serviceability check, with the characteristic group chosen.
    struct SCase
    {
        const char* what;
        double (CEC3MProp::*get)() const;
        void (CEC3MProp::*set)(double);
        int tiny, huge, minusZero;
    };
    const SCase cases[] = {
        {"reference length ratio", &CEC3MProp::GetRefLengthRatio, &CEC3MProp::SetRefLengthRatio,
         kEC3InputInvalid, kEC3Designed, kEC3InputInvalid},
        {"deflection limit", &CEC3MProp::GetDeflectionLimit, &CEC3MProp::SetDeflectionLimit, kEC3InputInvalid,
         kEC3InputInvalid, kEC3InputInvalid},
        {"camber", &CEC3MProp::GetCamber, &CEC3MProp::SetCamber, kEC3Designed, kEC3Designed, kEC3Designed},
    };
    Build("IPE", " 200", 4.0);
    UniformLoad(5.0);
    CharacteristicGroup();
    Input().SetSlsFromMember(false);
    ASSERT_EQ(Result().GetStatus(), kEC3Designed);
    ASSERT_TRUE(Result().IsSlsChecked());
    for (const SCase& c : cases)
        for (auto [value, status] : {std::pair{kTiny, c.tiny}, {kHuge, c.huge}, {kMinusZero, c.minusZero}})
        {
            const double saved = (Input().*c.get)();
            (Input().*c.set)(value);
            char shown[32];
            std::snprintf(shown, sizeof shown, " = %g", value);
            ExpectSound(c.what + std::string(shown), member, lc->GetR1(1.0)->GetMemberR1(0), Result(),
                        &Input(), status);
            (Input().*c.set)(saved);
        }
}
