// Values that are no number, infinite or outside what the formulas allow
// stop the member's design with a status, and no protocol then shows "nan"
// or "inf" or a green verdict. Values at the edges of the range, whose
// quotients and products overflow, either stop it as well or are designed
// with numbers only, never passing on a resistance that overflowed.

#include "design/din18800/CalcDin18800.h"
#include "design/din18800/Din18800Protocol.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string>

#include "DinFixture.h"
#include "calc/FirstOrderAnalyses.h"
#include "design/common/FiniteResults.h"
#include "design/common/RtfText.h"
#include "design/din18800/Din18800Design.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "results/StatusText.h"
#include "tests/design/common/NoNumberText.h"
#include "tests/design/common/SpanSystem.h"

using dintest::SMember;
using dintest::SState;

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A beam-column: compression, a sagging moment and its shear, a deflection.
SState Beam(double x)
{
    const double L = 6.0, q = 10.0;
    return SState{-150.0, q * (L / 2 - x), q * x * (L - x) / 2, -0.002 * std::sin(3.141592653589793 * x / L)};
}

struct SCase
{
    const char* what;
    std::function<void(SMember&, CDin18800MProp&)> spoil;
    int status;
    // Forces of the samples; null: the beam's.
    std::function<SState(double)> forces = nullptr;
};

// The beam with its sample at mid-span spoiled.
std::function<SState(double)> BeamWith(const std::function<void(SState&)>& spoil)
{
    return dintest::SpoiledAt(Beam, 3.0, spoil);
}

void ExpectRefusedWithoutNumbers(const SCase& c, const CDin18800MR1& r, SMember& m, CDin18800MProp& in,
                                 const CMemberR1& forces)
{
    EXPECT_EQ(r.GetStatus(), c.status) << c.what;
    CDin18800Protocol protocol;
    ExpectRefusedProtocol(c.what, protocol.BuildLoadCaseProtocol("LF 1", m.member.get(), &forces, &r, &in));
    ExpectRefusedProtocol(c.what, protocol.BuildShortLoadCaseProtocol("LF 1", m.member.get(), &r, &in, &forces));
}
} // namespace

TEST(Din18800HostileInput, EachValueThatIsNoNumberStopsTheDesign)
{
    using M = SMember;
    using P = CDin18800MProp;
    const SCase cases[] = {
        // design input
        {"curve y NaN", [](M&, P& in) { in.SetCurveY(kNaN); }, kDinInputInvalid},
        {"curve z infinite", [](M&, P& in) { in.SetCurveZ(kInf); }, kDinInputInvalid},
        {"buckling coefficient y NaN", [](M&, P& in) { in.SetBucklingCoeffY(kNaN); }, kDinInputInvalid},
        {"buckling coefficient z infinite", [](M&, P& in) { in.SetBucklingCoeffZ(kInf); }, kDinInputInvalid},
        {"buckling coefficient LT NaN", [](M&, P& in) { in.SetBucklingCoeffLT(kNaN); }, kDinInputInvalid},
        {"buckling coefficient LT zero", [](M&, P& in) { in.SetBucklingCoeffLT(0.0); }, kDinInputInvalid},
        {"torsion coefficient P infinite", [](M&, P& in) { in.SetValueP(kInf); }, kDinInputInvalid},
        {"torsion coefficient Q NaN", [](M&, P& in) { in.SetValueQ(kNaN); }, kDinInputInvalid},
        {"net-area ratio NaN", [](M&, P& in) { in.SetValueR(kNaN); }, kDinInputInvalid},
        {"net-area ratio infinite", [](M&, P& in) { in.SetValueR(kInf); }, kDinInputInvalid},
        {"load safety infinite", [](M&, P& in) { in.SetLoadSafety(kInf); }, kDinInputInvalid},
        {"deflection limit NaN", [](M&, P& in) { in.SetDeflectionLimit(kNaN); }, kDinInputInvalid},
        {"reference length infinite", [](M&, P& in) { in.SetRefLengthRatio(kInf); }, kDinInputInvalid},
        {"load point NaN", [](M&, P& in) { in.SetLoadPoint(kNaN); }, kDinInputInvalid},
        {"transverse moment NaN", [](M&, P& in) { in.SetTransverseMoment(kNaN); }, kDinInputInvalid},
        {"transverse moment infinite", [](M&, P& in) { in.SetTransverseMoment(-kInf); }, kDinInputInvalid},
        // moment coefficients
        {"beta-M,y NaN", [](M&, P& in) { in.SetMomentCoeff1(2, kNaN); }, kDinMomentCoeffInvalid},
        {"beta-M,z infinite", [](M&, P& in) { in.SetMomentCoeff2(0, kInf); }, kDinMomentCoeffInvalid},
        {"LTB beta-M,y NaN", [](M&, P& in) { in.SetMomentCoeff3(5, kNaN); }, kDinMomentCoeffInvalid},
        {"LTB beta-M,z infinite", [](M&, P& in) { in.SetMomentCoeff4(3, kInf); }, kDinMomentCoeffInvalid},
        {"psi NaN", [](M&, P& in) { in.SetMomentCoeff5(2, kNaN); }, kDinMomentCoeffInvalid},
        {"zeta y infinite", [](M&, P& in) { in.SetMomentCoeff6(0, kInf); }, kDinMomentCoeffInvalid},
        {"zeta z NaN", [](M&, P& in) { in.SetMomentCoeff7(5, kNaN); }, kDinMomentCoeffInvalid},
        // gamma-M
        {"gamma-M NaN", [](M&, P& in) { in.SetGammaM(kNaN); }, kDinGammaMInvalid},
        {"gamma-M infinite", [](M&, P& in) { in.SetGammaM(kInf); }, kDinGammaMInvalid},
        {"gamma-M minus infinite", [](M&, P& in) { in.SetGammaM(-kInf); }, kDinGammaMInvalid},
        // section values
        {"negative area", [](M& m, P&) { m.section->SetA(-m.section->GetA()); }, kDinSectionValuesMissing},
        {"area NaN", [](M& m, P&) { m.section->SetA(kNaN); }, kDinSectionValuesMissing},
        {"area infinite", [](M& m, P&) { m.section->SetA(kInf); }, kDinSectionValuesMissing},
        {"I_y NaN", [](M& m, P&) { m.section->SetIy(kNaN); }, kDinSectionValuesMissing},
        {"I_y zero", [](M& m, P&) { m.section->SetIy(0.0); }, kDinSectionValuesMissing},
        {"I_z NaN", [](M& m, P&) { m.section->SetIz(kNaN); }, kDinSectionValuesMissing},
        {"I_z infinite", [](M& m, P&) { m.section->SetIz(kInf); }, kDinSectionValuesMissing},
        {"I_T infinite", [](M& m, P&) { m.section->SetIT(kInf); }, kDinSectionValuesMissing},
        {"I_w NaN", [](M& m, P&) { m.section->SetIw(kNaN); }, kDinSectionValuesMissing},
        {"b NaN", [](M& m, P&) { m.section->SetB(kNaN); }, kDinSectionValuesMissing},
        {"h infinite", [](M& m, P&) { m.section->SetH(kInf); }, kDinSectionValuesMissing},
        {"t_w NaN", [](M& m, P&) { m.section->SetTw(kNaN); }, kDinSectionValuesMissing},
        {"t_f infinite", [](M& m, P&) { m.section->SetTf(kInf); }, kDinSectionValuesMissing},
        {"r infinite", [](M& m, P&) { m.section->SetR(kInf); }, kDinSectionValuesMissing},
        {"W_pl,y NaN", [](M& m, P&) { m.section->SetWplY(kNaN); }, kDinSectionValuesMissing},
        {"reduced height infinite", [](M& m, P&) { m.section->SetHRed(kInf); }, kDinSectionValuesMissing},
        // material
        {"f_y NaN", [](M& m, P&) { m.material->SetFy(kNaN); }, kDinNoYieldStrength},
        {"f_y infinite", [](M& m, P&) { m.material->SetFy(kInf); }, kDinNoYieldStrength},
        {"E NaN", [](M& m, P&) { m.material->SetE(kNaN); }, kDinMaterialInvalid},
        {"E zero", [](M& m, P&) { m.material->SetE(0.0); }, kDinMaterialInvalid},
        {"G infinite", [](M& m, P&) { m.material->SetG(kInf); }, kDinMaterialInvalid},
        {"G negative", [](M& m, P&) { m.material->SetG(-8.1e7); }, kDinMaterialInvalid},
        // internal forces
        {"N NaN", [](M&, P&) {}, kDinForcesInvalid, BeamWith([](SState& s) { s.n = kNaN; })},
        {"M infinite", [](M&, P&) {}, kDinForcesInvalid, BeamWith([](SState& s) { s.m = kInf; })},
        {"Q NaN", [](M&, P&) {}, kDinForcesInvalid, BeamWith([](SState& s) { s.q = kNaN; })},
        {"w infinite", [](M&, P&) {}, kDinForcesInvalid, BeamWith([](SState& s) { s.w = -kInf; })},
        {"all forces NaN", [](M&, P&) {}, kDinForcesInvalid,
         [](double) { return SState{kNaN, kNaN, kNaN, kNaN}; }},
    };
    {
        // Unspoiled, the beam is designed with every check the table spoils.
        SMember m("IPE", " 240", 6.0);
        CDin18800MProp in;
        dintest::UniformLoadInput(in, 0.34, 0.49);
        CMemberR1 forces;
        dintest::FillForces(forces, 6.0, 8, Beam);
        CDin18800MR1 r;
        CCalcDin18800 calc(m.member.get(), &forces, &in, &r);
        ASSERT_EQ(r.GetStatus(), kDinDesigned);
        EXPECT_GT(r.GetBucklingUtil(), 0.0);
        EXPECT_GT(r.GetLtbUtil(), 0.0);
        EXPECT_FALSE(
            ShowsNoNumber(CDin18800Protocol().BuildLoadCaseProtocol("LF 1", m.member.get(), &forces, &r, &in)));
    }
    for (const SCase& c : cases)
    {
        SMember m("IPE", " 240", 6.0);
        CDin18800MProp in;
        dintest::UniformLoadInput(in, 0.34, 0.49);
        c.spoil(m, in);
        CMemberR1 forces;
        dintest::FillForces(forces, 6.0, 8, c.forces ? c.forces : Beam);
        CDin18800MR1 r;
        CCalcDin18800 calc(m.member.get(), &forces, &in, &r);
        ExpectRefusedWithoutNumbers(c, r, m, in, forces);
    }
}

namespace
{
struct HostileSpan : ::testing::Test, spantest::SSpanSystem
{
    void SetUp() override
    {
        RegisterDefaultAnalyses();
        RegisterDin18800Design();
        BuildSpan("IPE", " 240", 5.0, 0.0, [](CSystem* structure) {
            auto* m = new CMaterial(structure, 0, "St 37", "St 37", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5);
            m->SetFy(240000.0);
            return m;
        });
    }
    void TearDown() override
    {
        SetDin18800Design(nullptr);
        CSystem::SetDefaultAnalyses(nullptr);
    }
};
} // namespace

TEST_F(HostileSpan, LoadsThatAreNoNumberStopTheDesignOfLoadCaseAndGroup)
{
    for (double q : {kNaN, kInf})
    {
        UniformLoad(q);
        const IQDin18800MR1* single = lc->GetDin18800MR1(0);
        const IQDin18800MR1* envelope = group->GetDin18800MR1(0);
        ASSERT_NE(single, nullptr);
        ASSERT_NE(envelope, nullptr);
        // The first order refuses loads whose values are no numbers, so the
        // design has no valid results to work on and is not made, and no
        // value that is no number reaches its protocol.
        ASSERT_NE(lc->GetR1(1.0), nullptr);
        EXPECT_EQ(lc->GetR1(1.0)->GetStatus(), kLoadCase1StatusUnstableMember) << q;
        for (const IQDin18800MR1* r : {single, envelope})
            EXPECT_EQ(r->GetStatus(), kDinNotDesigned) << q;
        CDin18800Protocol protocol;
        if (const IQMemberR1* forces = lc->GetR1(1.0)->GetStatus() == 0 ? lc->GetR1(1.0)->GetMemberR1(0) : nullptr)
        {
            const CString text = protocol.BuildLoadCaseProtocol(lc->GetName(), member, forces, single,
                                                                lc->GetDin18800MPropAuto(0));
            EXPECT_FALSE(ShowsNoNumber(text)) << text.GetString();
            EXPECT_EQ(text.Find(RtfGreen), -1);
        }
        if (IQSPGroupR1* r1 = group->GetR1())
        {
            if (IQSPMemberR1* env = r1->GetStatus() == 0 ? r1->GetSPMemberR1(0) : nullptr)
            {
                const CString text = protocol.BuildGroupProtocol(*group->GetName(), member, env, envelope,
                                                                 group->GetDin18800MPropAuto(0));
                EXPECT_FALSE(ShowsNoNumber(text)) << text.GetString();
                EXPECT_EQ(text.Find(RtfGreen), -1);
            }
        }
        lc->RemoveAllLoads();
    }
}

TEST(Din18800HostileInput, ARatioThatIsNoNumberIsNeverAGreenPass)
{
    // A scripted result whose ratios are no numbers under the codes of
    // fulfilled checks (the design itself refuses such values): every
    // verdict follows its ratio, so each is red and "> 1.0".
    SMember m("IPE", " 240", 6.0);
    CDin18800MProp in;
    CMemberR1 forces;
    dintest::FillForces(forces, 6.0, 4, [](double) { return SState{0.0, 0.0, 0.0, 0.0}; });
    CDin18800MR1 r;
    r.SetStatus(kDinDesigned);
    for (int code : {9, 15, 11, 17, 19})
        r.AddMessage(code);
    r.SetSigmaRd(240000.0 / 1.1);
    r.SetTauRd(240000.0 / 1.1 / std::sqrt(3.0));
    r.SetNormalStressUtil(kNaN);
    r.SetShearStressUtil(kNaN);
    r.SetEquivStressUtil(kNaN);
    r.SetWebSlendernessLimit(40.0);
    r.SetWebSlendernessUtil(kNaN);
    r.SetFlangeSlendernessLimit(12.0);
    r.SetFlangeSlendernessUtil(0.5);

    CDin18800Protocol protocol;
    CString text;
    protocol.WriteStressChecks(text, &r, m.member.get(), &forces, &in);
    EXPECT_EQ(text.Find(RtfGreen), -1) << text.GetString();
    for (const char* check : {"\\b SIG\\b0 ", "\\b TAU\\b0 ", "\\b SIGV\\b0 "})
    {
        const int at = text.Find(check);
        ASSERT_NE(at, -1) << check << ": the check is shown, not left out";
        EXPECT_NE(text.Find("\\cf1 nan > 1.0 ", at), -1) << check;
    }
    EXPECT_NE(text.Find("Spannungsnachweise\\b  nicht!"), -1);

    text.Empty();
    protocol.WriteShortStressTable(text, &r, m.member.get(), &forces, &in);
    EXPECT_EQ(text.Find(RtfGreen), -1) << text.GetString();

    // The web's ratio is no number, the flange's is 0.5.
    text.Empty();
    protocol.WritePlateSlendernessChecks(text, &r, &forces, m.member.get());
    EXPECT_NE(text.Find("\\cf1 nan\\f3 \\fs20\\b \\cf1  > 1.0 "), -1) << text.GetString();
    EXPECT_NE(text.Find("\\cf2 0.500\\f3 \\fs20\\b \\cf2  < 1.0 "), -1) << text.GetString();
    text.Empty();
    protocol.WritePlateSlendernessTable(text, &r, &forces, m.member.get());
    EXPECT_NE(text.Find("\\cf1 \\tab \\b   nan"), -1) << text.GetString();
    EXPECT_NE(text.Find("\\cf2 \\tab \\b 0.500"), -1) << text.GetString();
}

namespace
{
// The finish of a design on a scripted result.
struct SFinish : CCalcDin18800
{
    SFinish(const IQDin18800MProp* input, CDin18800MR1* result) : CCalcDin18800(input, result) {}
    using CCalcDin18800::Finish;
};
} // namespace

TEST(Din18800HostileInput, AUtilisationThatIsNoNumberGovernsTheMember)
{
    // The member's largest utilisation, its head line and its label read
    // the governing check: one that is no number must not hide behind a
    // smaller one as a pass.
    CDin18800MProp in;
    CDin18800MR1 r;
    SFinish finish(&in, &r);
    r.SetStatus(kDinDesigned);
    r.SetNormalStressUtil(0.5);
    r.SetShearStressUtil(kNaN);
    r.SetBucklingUtil(0.7);
    finish.Finish();
    EXPECT_TRUE(std::isnan(r.GetMaxUtilisation()));
    EXPECT_TRUE(r.IsShearStressGoverning());
    EXPECT_FALSE(r.IsNormalStressGoverning());
    EXPECT_FALSE(r.IsBucklingGoverning());
    EXPECT_EQ(r.GetCheckCode(), CString("TAU  "));
}

namespace
{
// Values at the edges of the range: a subnormal one whose quotients
// overflow, one whose products overflow, a zero with a sign, the largest
// double, and one that is a number in the model's units (m, m2, m4) but
// overflows in the units the protocol prints it in (cm2 = 1e4 m2, cm3,
// cm4 = 1e8 m4).
constexpr double kEdges[] = {1e-310, 1e300, -0.0, 1.7976931348623157e308, 1e305};
constexpr int kEdgeCount = 5;

// A beam-column that holds with sane input and has every check: moderate
// compression, a sagging moment with its shear, a deflection.
SState LightBeam(double x)
{
    const double L = 6.0, q = 4.0;
    return SState{-40.0, q * (L / 2 - x), q * x * (L - x) / 2, -0.002 * std::sin(3.141592653589793 * x / L)};
}

// An angle under compression alone.
SState Strut(double)
{
    return SState{-40.0, 0.0, 0.0, 0.0};
}

// A tie whose ends are weakened by holes: tension alone.
SState Tie(double)
{
    return SState{40.0, 0.0, 0.0, 0.0};
}

// A member of 6 m with one value at an edge; the forces are the closed
// form's times `loadFactor`, which is how the factors of load cases and
// superpositions reach the design.
struct SEdgeBeam
{
    SMember m;
    CDin18800MProp in;
    double loadFactor = 1.0;
    SEdgeBeam(const char* klasse, const char* name) : m(klasse, name, 6.0)
    {
        dintest::UniformLoadInput(in, 0.34, 0.49);
    }
};

struct SEdgeCase
{
    const char* what;
    std::function<void(SEdgeBeam&, double)> set;
    int status[kEdgeCount]; // for each of kEdges
};

// Which checks a member of the table must have made when it is designed.
enum class EMade
{
    kBuckling,                 // a strut
    kBucklingLateralTorsional, // a beam-column
    kNetSection,               // a tie
};

// A design that ran shows no value that is not a number, every resistance
// and divisor it holds is a finite number above 0 (so no ratio is 0 from
// one that overflowed), and none of its checks was left out.
void ExpectDesignedWithNumbers(const char* what, const CDin18800MR1& r, EMade made)
{
    if (r.IsUnloaded())
        return;
    EXPECT_TRUE(std::isfinite(r.GetMaxUtilisation())) << what;
    EXPECT_TRUE(AllPositiveFinite({r.GetSigmaRd(), r.GetTauRd(), r.GetSlsAllowedDeflection(),
                                   r.GetWebSlendernessLimit(), r.GetFlangeSlendernessLimit()}))
        << what;
    if (made == EMade::kNetSection)
    {
        EXPECT_TRUE(r.HasMessage(5) || r.HasMessage(6)) << what << ": the net section is not left out";
        return;
    }
    EXPECT_GT(r.GetBucklingUtil(), 0.0) << what << ": the buckling check is not left out";
    EXPECT_TRUE(AllPositiveFinite({r.GetNplD(), r.GetKappaY(), r.GetKappaZ()})) << what;
    if (made == EMade::kBucklingLateralTorsional)
    {
        EXPECT_GT(r.GetLtbUtil(), 0.0) << what << ": the lateral-torsional check is not left out";
        EXPECT_TRUE(
            AllPositiveFinite({r.GetMplYD(), r.GetLtbMplYD(), r.GetLtbKappa(), r.GetKappaMY(), r.GetMkiY()}))
            << what;
        // The shear-reduced moment is a number above 0, or 0 where the
        // shear used it up and the check is exceeded.
        EXPECT_TRUE(r.GetMplYVD() > 0 || (r.GetMplYVD() == 0 && r.GetBucklingUtil() > 1)) << what;
    }
}

// Designs the member for each edge of each case, for a load case and for a
// group whose envelope holds the same forces. A refused design shows its
// status and no value or verdict, whichever protocol shows it.
void ExpectEdgeDesigns(const char* klasse, const char* name, const std::function<SState(double)>& at,
                       std::initializer_list<SEdgeCase> cases, EMade made)
{
    for (const SEdgeCase& c : cases)
        for (int i = 0; i < kEdgeCount; ++i)
        {
            char what[80];
            std::snprintf(what, sizeof what, "%s = %.17g", c.what, kEdges[i]);
            SEdgeBeam b(klasse, name);
            c.set(b, kEdges[i]);
            const double factor = b.loadFactor;
            const auto scaled = [&at, factor](double x) {
                const SState s = at(x);
                return SState{s.n * factor, s.q * factor, s.m * factor, s.w * factor};
            };
            CMemberR1 forces;
            dintest::FillForces(forces, 6.0, 8, scaled);
            CSPMemberR1 envelope;
            dintest::FillEnvelope(envelope, 6.0, 8, scaled);
            CDin18800MR1 r, group;
            CCalcDin18800 calc(b.m.member.get(), &forces, &b.in, &r);
            CCalcDin18800Group calcGroup(b.m.member.get(), &envelope, &b.in, &group);
            EXPECT_EQ(r.GetStatus(), c.status[i]) << what;
            CDin18800Protocol protocol;
            const CString texts[] = {
                protocol.BuildLoadCaseProtocol("LF 1", b.m.member.get(), &forces, &r, &b.in),
                protocol.BuildShortLoadCaseProtocol("LF 1", b.m.member.get(), &r, &b.in, &forces),
                protocol.BuildGroupProtocol("G 1", b.m.member.get(), &envelope, &group, &b.in),
                protocol.BuildShortGroupProtocol("G 1", b.m.member.get(), &group, &b.in, &envelope),
            };
            for (int t = 0; t < 4; ++t)
            {
                const CDin18800MR1& result = t < 2 ? r : group;
                if (result.GetStatus() != kDinDesigned)
                    ExpectRefusedProtocol(what, texts[t]);
                else
                    EXPECT_FALSE(ShowsNoNumber(texts[t])) << what << " " << t << "\n" << texts[t].GetString();
            }
            for (const CDin18800MR1* result : {&r, &group})
                if (result->GetStatus() == kDinDesigned)
                    ExpectDesignedWithNumbers(what, *result, made);
        }
}
} // namespace

TEST(Din18800HostileInput, ValuesAtTheEdgesOfTheRangeNeverPassOnAResistanceThatOverflowed)
{
    {
        // With sane values the beam holds, its checks all made.
        SEdgeBeam b("IPE", " 240");
        CMemberR1 forces;
        dintest::FillForces(forces, 6.0, 8, LightBeam);
        CDin18800MR1 r;
        CCalcDin18800 calc(b.m.member.get(), &forces, &b.in, &r);
        ASSERT_EQ(r.GetStatus(), kDinDesigned);
        EXPECT_GT(r.GetBucklingUtil(), 0.0);
        EXPECT_GT(r.GetLtbUtil(), 0.0);
        EXPECT_LE(r.GetMaxUtilisation(), 1.0);
    }
    using B = SEdgeBeam;
    constexpr int D = kDinDesigned, G = kDinGammaMInvalid, S = kDinSectionValuesMissing, Y = kDinNoYieldStrength,
                  M = kDinMaterialInvalid, I = kDinInputInvalid, C = kDinMomentCoeffInvalid,
                  R = kDinValuesOutOfRange, F = kDinForcesInvalid;
    auto coeff = [](void (CDin18800MProp::*set)(int, double)) {
        return [set](B& b, double v) {
            for (int k : {0, 2, 3, 5})
                (b.in.*set)(k, v);
        };
    };
    ExpectEdgeDesigns(
        "IPE", " 240", LightBeam,
        {
            // partial factor
            {"gamma-M", [](B& b, double v) { b.in.SetGammaM(v); }, {G, D, G, R, D}},
            // section values
            {"A", [](B& b, double v) { b.m.section->SetA(v); }, {R, R, S, R, R}},
            {"I_y", [](B& b, double v) { b.m.section->SetIy(v); }, {R, R, S, S, R}},
            {"I_z", [](B& b, double v) { b.m.section->SetIz(v); }, {R, R, S, S, R}},
            {"I_T", [](B& b, double v) { b.m.section->SetIT(v); }, {D, R, S, R, R}},
            {"I_w", [](B& b, double v) { b.m.section->SetIw(v); }, {D, R, S, R, R}},
            {"W_pl,y", [](B& b, double v) { b.m.section->SetWplY(v); }, {D, D, S, R, R}},
            {"W_pl,z", [](B& b, double v) { b.m.section->SetWplZ(v); }, {D, D, S, R, R}},
            {"A_vz", [](B& b, double v) { b.m.section->SetAvz(v); }, {D, D, S, D, D}},
            {"reduced height", [](B& b, double v) { b.m.section->SetHRed(v); }, {D, R, S, R, D}},
            {"h", [](B& b, double v) { b.m.section->SetH(v); }, {R, R, S, R, R}},
            {"b", [](B& b, double v) { b.m.section->SetB(v); }, {R, D, S, R, D}},
            {"t_w", [](B& b, double v) { b.m.section->SetTw(v); }, {R, D, S, R, D}},
            {"t_f", [](B& b, double v) { b.m.section->SetTf(v); }, {R, D, S, R, D}},
            {"r", [](B& b, double v) { b.m.section->SetR(v); }, {D, D, D, R, D}},
            // strengths
            {"f_y", [](B& b, double v) { b.m.material->SetFy(v); }, {R, R, Y, R, R}},
            {"E", [](B& b, double v) { b.m.material->SetE(v); }, {R, D, M, R, R}},
            {"G", [](B& b, double v) { b.m.material->SetG(v); }, {R, D, M, R, R}},
            // loads and the factors of load cases and superpositions
            {"load factor", [](B& b, double v) { b.loadFactor = v; }, {D, R, D, F, R}},
            // design input
            {"curve y", [](B& b, double v) { b.in.SetCurveY(v); }, {D, R, D, R, R}},
            {"curve z", [](B& b, double v) { b.in.SetCurveZ(v); }, {D, R, D, R, R}},
            {"buckling coefficient y", [](B& b, double v) { b.in.SetBucklingCoeffY(v); }, {D, R, D, I, R}},
            {"buckling coefficient z", [](B& b, double v) { b.in.SetBucklingCoeffZ(v); }, {D, R, D, I, R}},
            {"buckling coefficient LT", [](B& b, double v) { b.in.SetBucklingCoeffLT(v); }, {R, R, I, I, R}},
            {"torsion value P", [](B& b, double v) { b.in.SetValueP(v); }, {R, D, I, D, D}},
            {"torsion value Q", [](B& b, double v) { b.in.SetValueQ(v); }, {R, R, R, R, R}},
            {"net-area ratio", [](B& b, double v) { b.in.SetValueR(v); }, {D, D, D, D, D}},
            {"load safety", [](B& b, double v) { b.in.SetLoadSafety(v); }, {R, D, I, D, D}},
            {"deflection limit", [](B& b, double v) { b.in.SetDeflectionLimit(v); }, {I, D, I, D, D}},
            {"reference length", [](B& b, double v) { b.in.SetRefLengthRatio(v); }, {R, D, I, I, D}},
            {"load point", [](B& b, double v) { b.in.SetLoadPoint(v); }, {D, R, D, R, R}},
            {"transverse moment", [](B& b, double v) { b.in.SetTransverseMoment(v); }, {D, D, D, R, R}},
            {"beta-M,y", coeff(&CDin18800MProp::SetMomentCoeff1), {D, D, D, D, D}},
            {"beta-M,z", coeff(&CDin18800MProp::SetMomentCoeff2), {D, D, D, D, D}},
            {"LTB beta-M,y", coeff(&CDin18800MProp::SetMomentCoeff3), {D, D, D, D, D}},
            {"LTB beta-M,z", coeff(&CDin18800MProp::SetMomentCoeff4), {D, D, D, D, D}},
            {"psi", coeff(&CDin18800MProp::SetMomentCoeff5), {D, C, D, C, C}},
            {"zeta y", coeff(&CDin18800MProp::SetMomentCoeff6), {R, R, R, R, R}},
            {"zeta z", coeff(&CDin18800MProp::SetMomentCoeff7), {R, D, R, R, D}},
        },
        EMade::kBucklingLateralTorsional);
    // The optional section values of an angle.
    ExpectEdgeDesigns("L gleichschenklig", "100x10", Strut,
                      {
                          {"gamma-M", [](B& b, double v) { b.in.SetGammaM(v); }, {G, D, G, R, D}},
                          {"A", [](B& b, double v) { b.m.section->SetA(v); }, {R, R, S, R, R}},
                          {"i_eta", [](B& b, double v) { b.m.section->SetIEta(v); }, {R, R, S, R, R}},
                          {"i_zeta", [](B& b, double v) { b.m.section->SetIZeta(v); }, {R, R, S, R, R}},
                          {"y_s", [](B& b, double v) { b.m.section->SetYs(v); }, {D, R, S, R, R}},
                          {"t", [](B& b, double v) { b.m.section->SetTw(v); }, {R, R, S, R, R}},
                          {"I_T", [](B& b, double v) { b.m.section->SetIT(v); }, {R, D, S, R, R}},
                          {"f_y", [](B& b, double v) { b.m.material->SetFy(v); }, {R, R, Y, R, R}},
                          {"load factor", [](B& b, double v) { b.loadFactor = v; }, {D, D, D, F, R}},
                      },
                      EMade::kBuckling);
    // An angle tie with a net section at its ends, whose area the protocol
    // prints in cm2.
    auto tie = [](const std::function<void(B&, double)>& set) {
        return [set](B& b, double v) {
            b.in.SetValueR(0.8);
            set(b, v);
        };
    };
    ExpectEdgeDesigns("L gleichschenklig", "100x10", Tie,
                      {
                          {"A", tie([](B& b, double v) { b.m.section->SetA(v); }), {R, D, S, R, R}},
                          {"net-area ratio", tie([](B& b, double v) { b.in.SetValueR(v); }), {D, D, D, R, D}},
                          {"f_y", tie([](B& b, double v) { b.m.material->SetFy(v); }), {R, D, Y, D, D}},
                          {"load factor", tie([](B& b, double v) { b.loadFactor = v; }), {D, D, D, F, R}},
                      },
                      EMade::kNetSection);
}

TEST_F(HostileSpan, EdgeValuesStopTheDesignsOfLoadCaseAndGroup)
{
    // The load-case design and the group's design from its envelope, each
    // with its own input; the load case's factor reaches the group only.
    UniformLoad(4.0);
    auto inputs = [this] {
        return std::array<CDin18800MProp*, 2>{dynamic_cast<CDin18800MProp*>(lc->GetDin18800MPropAuto(0)),
                                              dynamic_cast<CDin18800MProp*>(group->GetDin18800MPropAuto(0))};
    };
    struct SCase
    {
        const char* what;
        std::function<void(double)> set;
        double value, sane;
        int single, envelope;
    };
    const SCase cases[] = {
        {"gamma-M",
         [&](double v) {
             for (CDin18800MProp* in : inputs())
             {
                 in->SetGammaMFromStandard(false);
                 in->SetGammaMFromMember(false);
                 in->SetGammaM(v);
             }
         },
         1e-310, 1.1, kDinGammaMInvalid, kDinGammaMInvalid},
        {"load-case factor", [&](double v) { lc->SetFactor(v); }, 1e300, 1.0, kDinDesigned, kDinValuesOutOfRange},
        {"f_y", [&](double v) { material->SetFy(v); }, 1e-310, 240000.0, kDinValuesOutOfRange,
         kDinValuesOutOfRange},
        {"load point",
         [&](double v) {
             for (CDin18800MProp* in : inputs())
             {
                 in->SetLoadPointFromMember(false);
                 in->SetLoadPoint(v);
             }
         },
         1e300, 0.0, kDinValuesOutOfRange, kDinValuesOutOfRange},
    };
    for (const SCase& c : cases)
    {
        c.set(c.value);
        const IQDin18800MR1* single = lc->GetDin18800MR1(0);
        const IQDin18800MR1* envelope = group->GetDin18800MR1(0);
        ASSERT_NE(single, nullptr);
        ASSERT_NE(envelope, nullptr);
        EXPECT_EQ(single->GetStatus(), c.single) << c.what;
        EXPECT_EQ(envelope->GetStatus(), c.envelope) << c.what;
        CDin18800Protocol protocol;
        const IQMemberR1* forces = lc->GetR1(1.0)->GetMemberR1(0);
        const IQSPMemberR1* env = group->GetR1()->GetSPMemberR1(0);
        const CString texts[] = {
            protocol.BuildLoadCaseProtocol(lc->GetName(), member, forces, single, lc->GetDin18800MPropAuto(0)),
            protocol.BuildShortLoadCaseProtocol(lc->GetName(), member, single, lc->GetDin18800MPropAuto(0), forces),
            protocol.BuildGroupProtocol(*group->GetName(), member, env, envelope, group->GetDin18800MPropAuto(0)),
            protocol.BuildShortGroupProtocol(*group->GetName(), member, envelope, group->GetDin18800MPropAuto(0),
                                             env),
        };
        for (int i = 0; i < 4; ++i)
        {
            const int status = i < 2 ? c.single : c.envelope;
            if (status == kDinDesigned)
                EXPECT_FALSE(ShowsNoNumber(texts[i])) << c.what << "\n" << texts[i].GetString();
            else
                ExpectRefusedProtocol(c.what, texts[i]);
        }
        c.set(c.sane);
        EXPECT_EQ(lc->GetDin18800MR1(0)->GetStatus(), kDinDesigned) << c.what;
        EXPECT_EQ(group->GetDin18800MR1(0)->GetStatus(), kDinDesigned) << c.what;
    }
}
