// Values a damaged document or a careless caller can hand the Eurocode 5
// design: numbers that are no numbers, infinite ones and ones outside what
// their formulas allow. Each stops the member's design with a status and its
// text; no protocol shows "nan" or "inf".

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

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
        {"M 1e305", Nothing, nullptr, [](double) { return SState{-1e305, 1e305, 1e305, 0.0}; }, kEC5NotDesigned,
         nullptr},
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
