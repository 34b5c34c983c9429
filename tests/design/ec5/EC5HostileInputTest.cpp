// Values a damaged document or a careless caller can hand the Eurocode 5
// design: numbers that are no numbers, infinite ones and ones outside what
// their formulas allow. Each stops the member's design with a status and its
// text; no protocol shows "nan" or "inf".

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "design/common/FiniteResults.h"
#include "design/common/ProtocolBlocks.h"
#include "design/ec5/EC5Protocol.h"
#include "results/SPGroupR1.h"
#include "tests/design/common/NoNumberText.h"
#include "tests/design/ec5/EC5Fixture.h"

using dintest::SState;
using ec5test::SSpan;

namespace
{
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr char kNoValidForces[] = "Es gibt keine gültigen Schnittkräfte, um diesen Stab zu bemessen";

struct SHostileSpan : SSpan
{
    void TestBody() override {}
};

struct SCase
{
    const char* what;
    // Material, section, structure or loads, as a document holds them.
    std::function<void(SSpan&)> model;
    // The design input after its completion (null: as completed).
    std::function<void(CEC5MProp&)> input;
    // Internal forces instead of the analysis's (null: the analysis's).
    std::function<SState(double)> forces;
    int status;
    // The line that names the refused value (status 5).
    const char* line;
};

void Nothing(SSpan&) {}

// The worked beam's internal forces, for values that upset the analysis too
// (its stiffness): the design is asked with forces found before.
SState Beam(double x)
{
    return SState{0.0, 5.0 - 2.5 * x, 1.25 * x * (4.0 - x), 0.0};
}
} // namespace

TEST(EC5HostileInput, RefusedWithAStatusAndNeverShownAsNoNumber)
{
    const SCase cases[] = {
        // Loads and internal forces.
        {"load NaN", [](SSpan& s) { s.UniformLoad(kNaN); }, nullptr, nullptr, kEC5NotDesigned, nullptr},
        {"load infinite", [](SSpan& s) { s.UniformLoad(kInf); }, nullptr, nullptr, kEC5NotDesigned, nullptr},
        {"N NaN", Nothing, nullptr, [](double x) { return SState{kNaN, 5.0 - 2.5 * x, 1.25 * x * (4.0 - x), 0.0}; },
         kEC5NotDesigned, nullptr},
        {"M infinite", Nothing, nullptr, [](double x) { return SState{0.0, 5.0 - 2.5 * x, x > 1.0 ? kInf : 1.0, 0.0}; },
         kEC5NotDesigned, nullptr},
        {"V -infinite", Nothing, nullptr, [](double) { return SState{0.0, -kInf, 1.0, 0.0}; }, kEC5NotDesigned,
         nullptr},
        {"w NaN", Nothing, nullptr, [](double x) { return SState{0.0, 5.0 - 2.5 * x, 1.25 * x * (4.0 - x), kNaN}; },
         kEC5NotDesigned, nullptr},
        // Finite, but beyond what a double holds once divided by the section.
        {"M 1e305", Nothing, nullptr, [](double) { return SState{-1e305, 1e305, 1e305, 0.0}; },
         kEC5ValuesOutOfRange, nullptr},
        // Section values.
        {"b NaN", [](SSpan& s) { s.section->SetB(kNaN); }, nullptr, nullptr, kEC5ValuesUndefined,
         "Querschnittsbreite ist nicht definiert"},
        {"h infinite", [](SSpan& s) { s.section->SetH(kInf); }, nullptr, nullptr, kEC5ValuesUndefined,
         "Querschnittshöhe ist nicht definiert"},
        {"I_z NaN", [](SSpan& s) { s.section->SetIz(kNaN); }, nullptr, nullptr, kEC5ValuesUndefined,
         "Trägheitsmoment um Z-Achse ist nicht definiert"},
        {"I_z infinite", [](SSpan& s) { s.section->SetIz(kInf); }, nullptr, nullptr, kEC5ValuesUndefined,
         "Trägheitsmoment um Z-Achse ist nicht definiert"},
        {"area negative", [](SSpan& s) { s.section->SetA(-0.02); }, nullptr, nullptr, kEC5ValuesUndefined,
         "Querschnittsfläche ist nicht definiert"},
        {"I_y 0", [](SSpan& s) { s.section->SetIy(0.0); }, nullptr, Beam, kEC5ValuesUndefined,
         "Trägheitsmoment um Y-Achse ist nicht definiert"},
        // Material values.
        {"f_m,k NaN", [](SSpan& s) { s.material->SetSigB(kNaN); }, nullptr, nullptr, kEC5ValuesUndefined,
         "charakteristische Festigkeit Biegung ist nicht definiert"},
        {"E_0,05 infinite", [](SSpan& s) { s.material->SetE05(kInf); }, nullptr, nullptr, kEC5ValuesUndefined,
         "E-Modul 5% Quantil ist nicht definiert"},
        {"E_0,mean NaN", [](SSpan& s) { s.material->SetE(kNaN); }, nullptr, Beam, kEC5ValuesUndefined,
         "E-Modul faserparallel ist nicht definiert"},
        // Moduli that are numbers but not positive.
        {"E_0,mean -1e300", [](SSpan& s) { s.material->SetE(-1e300); }, nullptr, nullptr, kEC5ValuesUndefined,
         "E-Modul faserparallel ist nicht definiert"},
        {"G_mean 0", [](SSpan& s) { s.material->SetG(0.0); }, nullptr, nullptr, kEC5ValuesUndefined,
         "G-Modul ist nicht definiert"},
        {"G_05 -464200", [](SSpan& s) { s.material->SetG05(-464200.0); }, nullptr, nullptr, kEC5ValuesUndefined,
         "G-Modul 5% Quantil ist nicht definiert"},
        // The structure's service class, as a file may hold it.
        {"service class 2147483647", [](SSpan& s) { s.sys.SetServiceClass(INT_MAX); }, nullptr, nullptr,
         kEC5ValuesUndefined, "Nutzungsklasse ist nicht definiert"},
        {"service class 0", [](SSpan& s) { s.sys.SetServiceClass(0); }, nullptr, nullptr, kEC5ValuesUndefined,
         "Nutzungsklasse ist nicht definiert"},
        // The design input.
        {"gamma_M NaN", Nothing, [](CEC5MProp& in) { in.SetGammaM(kNaN); }, nullptr, kEC5ValuesUndefined,
         "Teilsicherheitsbeiwert ist nicht definiert"},
        {"gamma_M infinite", Nothing, [](CEC5MProp& in) { in.SetGammaM(kInf); }, nullptr, kEC5ValuesUndefined,
         "Teilsicherheitsbeiwert ist nicht definiert"},
        {"gamma_M 0", Nothing, [](CEC5MProp& in) { in.SetGammaM(0.0); }, nullptr, kEC5ValuesUndefined,
         "Teilsicherheitsbeiwert ist nicht definiert"},
        {"gamma_M negative", Nothing, [](CEC5MProp& in) { in.SetGammaM(-1.3); }, nullptr, kEC5ValuesUndefined,
         "Teilsicherheitsbeiwert ist nicht definiert"},
        {"k_cr 0", Nothing, [](CEC5MProp& in) { in.SetKcr(0.0); }, nullptr, kEC5ValuesUndefined,
         "Schubbeiwert für Einfluß von Rissen ist nicht definiert"},
        {"f_v,k NaN", Nothing, [](CEC5MProp& in) { in.SetShearStrength(kNaN); }, nullptr, kEC5ValuesUndefined,
         "charakteristische Festigkeit Querkraft ist nicht definiert"},
        {"beta_c 5", Nothing, [](CEC5MProp& in) { in.SetBetaC(5.0); }, nullptr, kEC5ValuesUndefined,
         "Imperfektionsbeiwert ist nicht definiert"},
        {"area ratio 0", Nothing, [](CEC5MProp& in) { in.SetAreaRatio2(0.0); }, nullptr, kEC5ValuesUndefined,
         "Flächenverhältnis Zug ist nicht definiert"},
        {"buckling coefficient NaN", Nothing, [](CEC5MProp& in) { in.SetBucklingCoeffY(kNaN); }, nullptr,
         kEC5ValuesUndefined, "Knicklängenbeiwert Y-Achse ist nicht definiert"},
        {"M_z infinite", Nothing, [](CEC5MProp& in) { in.SetTransverseMoment(kInf); }, nullptr, kEC5ValuesUndefined,
         "Moment in Querrichtung ist nicht definiert"},
        {"reference length NaN", Nothing, [](CEC5MProp& in) { in.SetRefLengthRatio(kNaN); }, nullptr,
         kEC5ValuesUndefined, "Referenzlängenbeiwert ist nicht definiert"},
        {"final limit 0", Nothing, [](CEC5MProp& in) { in.SetDeflectionLimitFin(0.0); }, nullptr,
         kEC5ValuesUndefined, "Grenzwert der Endverformung ist nicht definiert"},
        {"camber NaN", Nothing, [](CEC5MProp& in) { in.SetCamber(kNaN); }, nullptr, kEC5ValuesUndefined,
         "Überhöhung ist nicht definiert"},
        {"camber 1e306 m (beyond a double in mm)", Nothing, [](CEC5MProp& in) { in.SetCamber(1e306); }, nullptr,
         kEC5ValuesUndefined, "Überhöhung ist nicht definiert"},
    };
    CEC5Protocol protocol;
    for (const SCase& c : cases)
    {
        SHostileSpan span;
        span.BuildC24Beam();
        CSPGroup* uls = span.AddGroup("ULS", 1.35);
        c.model(span);

        // Through the owners, as the program asks: only what a document
        // holds (the owners complete their input themselves).
        std::vector<CString> texts;
        if (!c.input && !c.forces)
        {
            const IQEC5MR1* own = span.lc->GetEC5MR1(0);
            const IQEC5MR1* group = uls->GetEC5MR1(0);
            ASSERT_TRUE(own && group) << c.what;
            EXPECT_EQ(own->GetStatus(), c.status) << c.what << " (load case)";
            EXPECT_EQ(group->GetStatus(), c.status) << c.what << " (group)";
            const IQLoadCaseR1* r1 = span.lc->GetR1(1.0);
            const IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(0) : nullptr;
            IQSPGroupR1* envelopes = uls->GetR1();
            const IQSPMemberR1* envelope =
                envelopes && envelopes->GetStatus() == 0 ? envelopes->GetSPMemberR1(0) : nullptr;
            texts.push_back(protocol.BuildLoadCaseProtocol("LF 1", span.member, forces, own, &span.Input()));
            texts.push_back(protocol.BuildShortLoadCaseProtocol("LF 1", span.member, forces, own, &span.Input()));
            texts.push_back(protocol.BuildGroupProtocol("ULS", span.member, envelope, group, uls->GetEC5MPropAuto(0)));
            texts.push_back(
                protocol.BuildShortGroupProtocol("ULS", span.member, envelope, group, uls->GetEC5MPropAuto(0)));
        }

        // Through the design itself, with the input and forces of the case.
        ec5test::SHand hand;
        CEC5Completion::UpdateMPropFromSystem(hand.input, span.sys, 0);
        if (c.input)
            c.input(hand.input);
        const IQMemberR1* forces = nullptr;
        if (c.forces)
        {
            hand.Fill(4.0, 8, c.forces);
            forces = &hand.forces;
        }
        else if (const IQLoadCaseR1* r1 = span.lc->GetR1(1.0); r1 && r1->GetStatus() == 0)
            forces = r1->GetMemberR1(0);
        if (forces)
        {
            CCalcEC5 calc(*span.lc, *span.member, *forces, hand.input, hand.result);
            EXPECT_EQ(hand.result.GetStatus(), c.status) << c.what << " (design of the load case)";
            EXPECT_EQ(hand.result.GetMaxUtilisation(), 0.0) << c.what;
            texts.push_back(protocol.BuildLoadCaseProtocol("LF 1", span.member, forces, &hand.result, &hand.input));
            texts.push_back(
                protocol.BuildShortLoadCaseProtocol("LF 1", span.member, forces, &hand.result, &hand.input));
        }
        IQSPGroupR1* envelopes = uls->GetR1();
        if (!c.forces && envelopes && envelopes->GetStatus() == 0)
        {
            CEC5MR1 result;
            CCalcEC5 calc(span.sys, *uls, *span.member, *envelopes->GetSPMemberR1(0), hand.input, result);
            EXPECT_EQ(result.GetStatus(), c.status) << c.what << " (design of the group)";
            texts.push_back(protocol.BuildGroupProtocol("ULS", span.member, envelopes->GetSPMemberR1(0), &result,
                                                        &hand.input));
        }
        ASSERT_FALSE(texts.empty()) << c.what;
        for (const CString& text : texts)
        {
            EXPECT_FALSE(ShowsNoNumber(text)) << c.what << "\n" << text.ToStdString();
            if (c.status == kEC5NotDesigned)
                EXPECT_NE(text.Find(kNoValidForces), -1) << c.what;
            else if (c.status == kEC5ValuesOutOfRange)
                EXPECT_NE(text.Find(kValuesOutOfRangeText), -1) << c.what;
            else
            {
                EXPECT_NE(text.Find("Folgende Werte sind nicht definiert:"), -1) << c.what;
                EXPECT_NE(text.Find(c.line), -1) << c.what;
            }
        }
    }
}

// The values of the worked beam pass: the test above refuses for the value
// it changes, not for the beam.
TEST(EC5HostileInput, TheWorkedBeamItselfIsDesigned)
{
    SHostileSpan span;
    span.BuildC24Beam();
    EXPECT_EQ(span.Result().GetStatus(), kEC5Designed);
    CString list;
    EXPECT_TRUE(EC5WriteInvalidValues(*span.member, span.Input(), list));
    EXPECT_TRUE(list.IsEmpty());
    CEC5Protocol protocol;
    const IQMemberR1* forces = span.lc->GetR1(1.0)->GetMemberR1(0);
    EXPECT_FALSE(ShowsNoNumber(protocol.BuildLoadCaseProtocol("LF 1", span.member, forces, &span.Result(),
                                                              &span.Input())));
}

// A second load case of the serviceability groups whose load is no number:
// the first order refuses it, so the groups' deflections cannot be formed,
// and the design stops rather than pass without its serviceability checks.
TEST(EC5HostileInput, ServiceabilityGroupWithoutResultsStopsTheDesign)
{
    SHostileSpan span;
    span.BuildC24Beam();
    auto* other = new CLoadCase(&span.sys, span.group, "LF 2", 1.0, false, false);
    span.group->AddLoadCase(other);
    span.UniformLoad(other, kNaN);
    EXPECT_EQ(span.Result().GetStatus(), kEC5NotDesigned);
}

namespace
{
constexpr double kLargest = std::numeric_limits<double>::max();
// The values at the edges of the number range every input is tried with.
constexpr double kExtremes[] = {1e-310, 1e300, -0.0, kLargest};
constexpr const char* kExtremeNames[] = {"1e-310", "1e300", "-0.0", "1.7976931348623157e308"};
constexpr int kExtremeCount = 4;

using ModelChange = std::function<void(SSpan&, double)>;
using InputChange = std::function<void(CEC5MProp&, double)>;

// What a finite extreme is put into: the model as a document holds it
// (section, material, loads and factors), or the design input after its
// completion.
struct SExtreme
{
    const char* what;
    ModelChange model;
    InputChange input;
    // The status for each of kExtremes in that order.
    int status[kExtremeCount];
    // The group's where it differs (-1: the same).
    int groupStatus[kExtremeCount] = {-1, -1, -1, -1};
};

// A designed result whose every resistance, strength and divisor is a
// positive finite number, and which made every check its forces call for:
// buckling under compression, lateral-torsional buckling under bending, the
// deflections of each chosen group.
void ExpectSoundDesign(const std::string& what, const IQEC5MR1& r)
{
    const SEC5NormalRecord& normal = r.GetNormalRecord();
    const SEC5ShearRecord& shear = r.GetShearRecord();
    EXPECT_TRUE(AllPositiveFinite({normal.ft0d, normal.fc0d, normal.fmyd, normal.fmzd, shear.fvd})) << what;
    const SEC5BucklingRecord& b = r.GetBucklingRecord();
    if (normal.n < -1e-7)
    {
        EXPECT_NE(b.formula, kEC5NotChecked) << what << ": compressed, so buckling is checked";
        EXPECT_TRUE(AllPositiveFinite({b.kcY, b.kcZ, b.ky, b.kz, b.fc0d, b.fmyd, b.fmzd})) << what;
    }
    const SEC5LTBRecord& l = r.GetLTBRecord();
    if (std::fabs(normal.my) > 1e-7)
    {
        EXPECT_EQ(l.formula, kEC5Formula635) << what << ": bent, so lateral-torsional buckling is checked";
        EXPECT_TRUE(AllPositiveFinite({l.sigmaMCrit, l.kcrit, l.kcZ, l.kz, l.fc0d, l.fmyd, l.fmzd})) << what;
    }
    const SEC5SlsRecord& sls = r.GetSlsRecord();
    EXPECT_TRUE(sls.instChecked && sls.netFinChecked) << what << ": both serviceability groups are chosen";
    EXPECT_TRUE(AllPositiveFinite({sls.wInstLimit, sls.wNetFinLimit, 1.0 + sls.kdef})) << what;
}
// The compressed worked beam with one value changed, designed through its
// load case and a ULS group (x 1.35) with their long and short protocols:
// the status as given; a refused design says why and shows nothing of its
// checks, a designed one holds resistances that are numbers, made every
// check that applies, and no text shows a value that is no number.
void ExpectExtreme(const std::string& what, const ModelChange& model, const InputChange& input, double value,
                   int caseStatus, int groupStatus)
{
    CEC5Protocol protocol;
    SHostileSpan span;
    span.BuildC24Beam();
    span.EndForce(-20.0);
    CSPGroup* uls = span.AddGroup("ULS", 1.35);
    if (model)
        model(span, value);

    // The load case's and the group's design with their protocols.
    struct SDesign
    {
        const IQEC5MR1* result;
        const IQEC5MProp* input;
        const IQMemberR1* forces;
        const IQSPMemberR1* envelope;
    };
    std::vector<SDesign> designs;
    const IQLoadCaseR1* r1 = span.lc->GetR1(1.0);
    const IQMemberR1* forces = r1 && r1->GetStatus() == 0 ? r1->GetMemberR1(0) : nullptr;
    IQSPGroupR1* envelopes = uls->GetR1();
    const IQSPMemberR1* envelope = envelopes && envelopes->GetStatus() == 0 ? envelopes->GetSPMemberR1(0) : nullptr;
    ec5test::SHand caseHand, groupHand;
    if (!input)
    {
        designs.push_back({span.lc->GetEC5MR1(0), span.lc->GetEC5MPropAuto(0), forces, nullptr});
        designs.push_back({uls->GetEC5MR1(0), uls->GetEC5MPropAuto(0), nullptr, envelope});
    }
    else
    {
        ASSERT_TRUE(forces && envelope) << what;
        for (ec5test::SHand* hand : {&caseHand, &groupHand})
        {
            CEC5Completion::UpdateMPropFromSystem(hand->input, span.sys, 0);
            input(hand->input, value);
        }
        CCalcEC5 caseCalc(*span.lc, *span.member, *forces, caseHand.input, caseHand.result);
        CCalcEC5 groupCalc(span.sys, *uls, *span.member, *envelope, groupHand.input, groupHand.result);
        designs.push_back({&caseHand.result, &caseHand.input, forces, nullptr});
        designs.push_back({&groupHand.result, &groupHand.input, nullptr, envelope});
    }
    for (const SDesign& d : designs)
    {
        ASSERT_NE(d.result, nullptr) << what;
        const bool group = d.forces == nullptr;
        const std::string where = what + (group ? " (group)" : " (load case)");
        EXPECT_EQ(d.result->GetStatus(), group && groupStatus >= 0 ? groupStatus : caseStatus) << where;
        const CString texts[] = {
            group ? protocol.BuildGroupProtocol("ULS", span.member, d.envelope, d.result, d.input)
                  : protocol.BuildLoadCaseProtocol("LF 1", span.member, d.forces, d.result, d.input),
            group ? protocol.BuildShortGroupProtocol("ULS", span.member, d.envelope, d.result, d.input)
                  : protocol.BuildShortLoadCaseProtocol("LF 1", span.member, d.forces, d.result, d.input),
        };
        for (const CString& text : texts)
        {
            if (d.result->GetStatus() != kEC5Designed)
                ExpectRefusedProtocol(where.c_str(), text);
            // Input that is all numbers is not told it lacks forces.
            if (d.result->GetStatus() == kEC5ValuesOutOfRange)
                EXPECT_NE(text.Find(kValuesOutOfRangeText), -1) << where;
            else
                EXPECT_FALSE(ShowsNoNumber(text)) << where << "\n" << text.ToStdString();
        }
        if (d.result->GetStatus() != kEC5Designed)
            continue;
        ExpectSoundDesign(where, *d.result);
        // Every check made has its block in the long protocol.
        const bool stability = d.result->GetBucklingRecord().formula != kEC5NotChecked ||
                               d.result->GetLTBRecord().formula != kEC5NotChecked;
        EXPECT_EQ(texts[0].Find("Stabilitätsnachweis nach EN 1995-1-1") != -1, stability) << where;
    }
}

ModelChange Model(void (*set)(SSpan&, double))
{
    return ModelChange(set);
}

InputChange In(void (*set)(CEC5MProp&, double))
{
    return InputChange(set);
}
} // namespace

// Finite values at the edges of the number range, in every input of a
// compressed beam: each either designs with resistances that are numbers,
// every check that applies made, or stops with its status; no text shows a
// value that is no number, and no verdict is green where a resistance
// overflowed.
TEST(EC5HostileInput, FiniteExtremesNeverPassAnOverflowedDesign)
{
    constexpr int ok = kEC5Designed;
    constexpr int two = kEC5NotDesigned;
    constexpr int five = kEC5ValuesUndefined;
    constexpr int seven = kEC5ValuesOutOfRange;
    auto model = Model;
    auto in = In;
    const SExtreme cases[] = {
        // Section values.
        {"A", model([](SSpan& s, double v) { s.section->SetA(v); }), nullptr, {two, seven, two, two}},
        {"I_y", model([](SSpan& s, double v) { s.section->SetIy(v); }), nullptr, {seven, ok, two, two}},
        {"I_z", model([](SSpan& s, double v) { s.section->SetIz(v); }), nullptr, {five, seven, five, five}},
        {"h", model([](SSpan& s, double v) { s.section->SetH(v); }), nullptr, {five, seven, five, seven}},
        {"b", model([](SSpan& s, double v) { s.section->SetB(v); }), nullptr, {five, ok, five, seven}},
        // Material values.
        {"f_m,k", model([](SSpan& s, double v) { s.material->SetSigB(v); }), nullptr, {five, ok, five, seven}},
        {"f_t,0,k", model([](SSpan& s, double v) { s.material->SetSigZPar(v); }), nullptr, {five, ok, five, ok}},
        {"f_c,0,k", model([](SSpan& s, double v) { s.material->SetSigDPar(v); }), nullptr, {five, seven, five, seven}},
        {"f_v,k", model([](SSpan& s, double v) { s.material->SetTauQ(v); }), nullptr, {five, ok, five, ok}},
        {"E_0,05", model([](SSpan& s, double v) { s.material->SetE05(v); }), nullptr, {five, ok, five, seven}},
        {"G_05", model([](SSpan& s, double v) { s.material->SetG05(v); }), nullptr, {five, ok, five, seven}},
        {"E_0,mean", model([](SSpan& s, double v) { s.material->SetE(v); }), nullptr, {two, ok, two, ok}},
        {"G_mean", model([](SSpan& s, double v) { s.material->SetG(v); }), nullptr, {ok, ok, five, ok}},
        // Loads and their factors.
        {"load", model([](SSpan& s, double v) { s.UniformLoad(v); }), nullptr, {ok, seven, ok, two}},
        {"end force", model([](SSpan& s, double v) { s.EndForce(-v); }), nullptr, {ok, seven, ok, seven},
         {-1, -1, -1, two}},
        // The load case's own results do not carry its factor; the group's do,
        // and their squared bending term overflows. At the largest double the
        // serviceability groups' envelopes overflow and are not valid, which
        // stops the design of the load case too.
        {"load-case factor", model([](SSpan& s, double v) { s.lc->SetFactor(v); }), nullptr, {ok, ok, ok, two},
         {ok, seven, ok, two}},
        {"group factor", model([](SSpan& s, double v) { s.AddGroup("ULS x", v); }), nullptr, {ok, ok, ok, ok}},
        {"characteristic group factor",
         model([](SSpan& s, double v) {
             s.AddGroup("SLS char x", v);
             s.sys.SetSLSCharacteristicSPG(static_cast<int>(s.sys.GetSPGroupCount()) - 1);
         }),
         nullptr,
         {ok, ok, ok, two}},
        // The design input.
        {"gamma_M", nullptr, in([](CEC5MProp& p, double v) { p.SetGammaM(v); }), {seven, seven, five, seven}},
        {"k_m", nullptr, in([](CEC5MProp& p, double v) { p.SetKm(v); }), {ok, ok, ok, ok}},
        {"k_h,y", nullptr, in([](CEC5MProp& p, double v) { p.SetKhY(v); }), {seven, ok, five, seven}},
        {"k_h,z", nullptr, in([](CEC5MProp& p, double v) { p.SetKhZ(v); }), {ok, ok, five, seven}},
        {"k_cr", nullptr, in([](CEC5MProp& p, double v) { p.SetKcr(v); }), {seven, ok, five, ok}},
        {"beta_c", nullptr, in([](CEC5MProp& p, double v) { p.SetBetaC(v); }), {ok, five, ok, five}},
        {"f_v,k of the input", nullptr, in([](CEC5MProp& p, double v) { p.SetShearStrength(v); }),
         {seven, ok, five, ok}},
        {"area ratio tension", nullptr, in([](CEC5MProp& p, double v) { p.SetAreaRatio2(v); }), {seven, ok, five, ok}},
        {"area ratio compression", nullptr, in([](CEC5MProp& p, double v) { p.SetAreaRatio1(v); }),
         {seven, ok, five, ok}},
        {"modulus ratio y", nullptr, in([](CEC5MProp& p, double v) { p.SetSectionModulusRatio1(v); }),
         {ok, ok, five, ok}},
        {"modulus ratio z", nullptr, in([](CEC5MProp& p, double v) { p.SetSectionModulusRatio2(v); }),
         {ok, ok, five, ok}},
        {"buckling coefficient y", nullptr, in([](CEC5MProp& p, double v) { p.SetBucklingCoeffY(v); }),
         {ok, seven, ok, seven}},
        {"buckling coefficient z", nullptr, in([](CEC5MProp& p, double v) { p.SetBucklingCoeffZ(v); }),
         {ok, seven, ok, seven}},
        {"restraint distance", nullptr, in([](CEC5MProp& p, double v) { p.SetRestraintRatio(v); }),
         {seven, seven, seven, seven}},
        {"M_z", nullptr, in([](CEC5MProp& p, double v) { p.SetTransverseMoment(v); }), {ok, seven, ok, seven}},
        {"reference length", nullptr, in([](CEC5MProp& p, double v) { p.SetRefLengthRatio(v); }),
         {seven, ok, five, seven}},
        {"instantaneous limit", nullptr, in([](CEC5MProp& p, double v) { p.SetDeflectionLimitInst(v); }),
         {seven, ok, five, ok}},
        {"final limit", nullptr, in([](CEC5MProp& p, double v) { p.SetDeflectionLimitFin(v); }), {seven, ok, five, ok}},
        {"camber", nullptr, in([](CEC5MProp& p, double v) { p.SetCamber(v); }), {ok, ok, ok, five}},
    };
    for (const SExtreme& c : cases)
    {
        for (int k = 0; k < kExtremeCount; ++k)
        {
            const int groupStatus = c.groupStatus[k];
            ExpectExtreme(std::string(c.what) + " " + kExtremeNames[k], c.model, c.input, kExtremes[k], c.status[k],
                          groupStatus);
        }
    }
}

// Values that are finite where they are checked but not where they are
// printed (a deflection, limit or camber in mm, from one in m), and moduli
// that are not positive: each stops the design with its status, never a
// protocol with "inf" or a green verdict on a value that overflowed.
TEST(EC5HostileInput, ValuesBeyondTheirPrintedUnitAndModuliNotPositiveAreRefused)
{
    constexpr int five = kEC5ValuesUndefined;
    constexpr int seven = kEC5ValuesOutOfRange;
    struct SValue
    {
        const char* what;
        ModelChange model;
        InputChange input;
        double value;
        int status;
    };
    auto quasiPermanentFactor = [](SSpan& s, double v) {
        s.AddGroup("SLS qp x", v);
        s.sys.SetSLSQuasiPermanentSPG(static_cast<int>(s.sys.GetSPGroupCount()) - 1);
    };
    const SValue cases[] = {
        // Finite in m, beyond a double in mm.
        {"reference length 2e307 (the limits in mm)", nullptr,
         In([](CEC5MProp& p, double v) { p.SetRefLengthRatio(v); }), 2e307, seven},
        {"instantaneous limit L/1e-305", nullptr, In([](CEC5MProp& p, double v) { p.SetDeflectionLimitInst(v); }),
         1e-305, seven},
        {"final limit L/1e-305", nullptr, In([](CEC5MProp& p, double v) { p.SetDeflectionLimitFin(v); }), 1e-305,
         seven},
        // A factor that would carry w beyond a double in mm carries the
        // group's moments beyond it first: the envelope is not valid.
        {"quasi-permanent group factor 1e308 (the envelope overflows)", quasiPermanentFactor, nullptr, 1e308, kEC5NotDesigned},
        // The reference length is printed whether a serviceability group is
        // chosen or not.
        {"reference length 1.7976931348623157e308, no serviceability group",
         Model([](SSpan& s, double) {
             s.sys.SetSLSCharacteristicSPG(-1);
             s.sys.SetSLSQuasiPermanentSPG(-1);
         }),
         In([](CEC5MProp& p, double v) { p.SetRefLengthRatio(v); }), kLargest, seven},
        // A torsion constant finite in m4, beyond a double in cm4.
        {"h and b 2e75 (I_tor in cm4)", Model([](SSpan& s, double v) {
             s.section->SetH(v);
             s.section->SetB(v);
         }),
         nullptr, 2e75, seven},
        {"camber 1e306 m", nullptr, In([](CEC5MProp& p, double v) { p.SetCamber(v); }), 1e306, five},
        {"camber -1e306 m", nullptr, In([](CEC5MProp& p, double v) { p.SetCamber(v); }), -1e306, five},
        // A bending strength that overflows once multiplied by k_h,z > 1.
        {"f_m,k 1.7e308", Model([](SSpan& s, double v) { s.material->SetSigB(v); }), nullptr, 1.7e308, seven},
        // Moduli that are not positive.
        {"E_0,mean -1e300", Model([](SSpan& s, double v) { s.material->SetE(v); }), nullptr, -1e300, five},
        {"E_0,mean -1.35", Model([](SSpan& s, double v) { s.material->SetE(v); }), nullptr, -1.35, five},
        {"E_0,mean -11000000", Model([](SSpan& s, double v) { s.material->SetE(v); }), nullptr, -11.0e6, five},
        {"G_mean -690000", Model([](SSpan& s, double v) { s.material->SetG(v); }), nullptr, -690000.0, five},
        {"G_mean -1e300", Model([](SSpan& s, double v) { s.material->SetG(v); }), nullptr, -1e300, five},
        {"G_mean 0", Model([](SSpan& s, double v) { s.material->SetG(v); }), nullptr, 0.0, five},
        {"E_0,05 -7400000", Model([](SSpan& s, double v) { s.material->SetE05(v); }), nullptr, -7.4e6, five},
        {"G_05 -464200", Model([](SSpan& s, double v) { s.material->SetG05(v); }), nullptr, -464200.0, five},
    };
    for (const SValue& c : cases)
        ExpectExtreme(c.what, c.model, c.input, c.value, c.status, -1);
}
