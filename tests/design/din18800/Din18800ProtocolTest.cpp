// The DIN 18800 check protocol: sections written from scripted design
// results (exact RTF where the layout matters), and whole protocols of a
// real design.

#include "design/din18800/Din18800Protocol.h"

#include "design/common/RtfText.h"
#include "design/din18800/CalcDin18800.h"
#include "DinFixture.h"
#include "results/MemberR1.h"
#include "loads/IQLCGroup.h"
#include "results/SPMember.h"

#include <string>

using dintest::SMember;
using dintest::SState;

namespace
{
// CString::Find returns -1 when the part is absent.
bool Contains(const CString& text, const char* part)
{
    return text.Find(part) != -1;
}

// A designed, loaded result with the given messages.
CDin18800MR1 Designed(std::initializer_list<int> messages)
{
    // Sets status designed, the given message numbers, and strengths for fy = 240000 and γM = 1.1:
    // σR,d ≈ 218182 and τR,d = σR,d / √3 ≈ 125966.
    CDin18800MR1 r;
    r.SetStatus(kDinDesigned);
    for (int m : messages)
        r.AddMessage(m);
    r.SetSigmaRd(240000.0 / 1.1);
    r.SetTauRd(240000.0 / 1.1 / std::sqrt(3.0));
    return r;
}

// Each test gets a 6 m IPE 240 member, empty design input and internal forces that are zero
// everywhere.
class ProtocolTest : public ::testing::Test
{
protected:
    SMember m{"IPE", " 240", 6.0};
    CDin18800MProp input;
    CDin18800Protocol protocol;
    CMemberR1 forces;
    void SetUp() override
    {
        dintest::FillForces(forces, 6.0, 4, [](double) { return SState{0.0, 0.0, 0.0, 0.0}; });
    }
};
} // namespace

TEST_F(ProtocolTest, StatusMessagesReplaceTheProtocol)
{
    struct Case
    {
        int status;
        const char* message;
    };
    const Case cases[] = {
        {kDinSectionValuesMissing, "Nicht alle benötigten Querschnittswerte definiert! "},
        {kDinInputInvalid, "Bemessungsangaben sind außerhalb des Gültigkeitsbereiches! "},
        {kDinMomentCoeffInvalid, "Momentenbeiwerte sind außerhalb des Gültigkeitsbereiches! "},
        {kDinNoYieldStrength, "Fließgrenze wurde nicht definiert. "},
        {kDinUnequalAngle, "Unsymmetrische L-Profile werden nicht bemessen."},
        {kDinMaterialInvalid, "Elastizitätsmodul oder Schubmodul ist außerhalb des Gültigkeitsbereiches! "},
        {kDinForcesInvalid, "Schnittgrößen oder Verformungen sind keine gültigen Zahlen! "},
        {kDinValuesOutOfRange, "Bemessung nicht möglich, da Querschnitts-, Material- oder Eingabewerte oder "
                               "Schnittgrößen außerhalb des berechenbaren Bereichs liegen!"},
        // Not active and not designed: a message, never reset values with a green verdict.
        {kDinInactive, "Stab ist nicht aktiv und wurde nicht bemessen. "},
        {kDinNotDesigned, "Stab wurde noch nicht bemessen. "},
    };
    // Each status that is not designed must make WriteStatusMessage return false and write only
    // its message inside the same paragraph frame.
    for (const Case& c : cases)
    {
        CDin18800MR1 r;
        r.SetStatus(c.status);
        CString text;
        EXPECT_FALSE(protocol.WriteStatusMessage(text, &r)) << c.status;
        const CString expected = CString("\\pard\\plain\\tx284\\par \\cf3 \\f0 \\fs20\\b \\tab ") + c.message +
                                 "\\b0 \\cf0 \\par ";
        EXPECT_EQ(text, expected) << c.status;

        // The short protocol is head, message and end; the long one adds its title.
        const CString shortText = protocol.BuildShortLoadCaseProtocol("LF 1", m.member.get(), &r, &input, &forces);
        EXPECT_EQ(shortText, CString(RtfHead) + expected + RtfEnd);
        const CString longText = protocol.BuildLoadCaseProtocol("LF 1", m.member.get(), &forces, &r, &input);
        // The long protocol puts the DIN title in front of the message, and no checks follow it.
        EXPECT_EQ(longText, CString(RtfHead) + "\\f0 \\fs20\\b Nachweise nach DIN 18800 / November 1990, Verfahren E-E "
                                               "\\b0 \\par " + expected + RtfEnd);
    }
}

TEST_F(ProtocolTest, GammaStatusAndUnloadedMemberAndDesignedMember)
{
    CDin18800MR1 r;
    // The γM message uses the same frame, but switches to the symbol font for γ and writes M as a
    // subscript.
    r.SetStatus(kDinGammaMInvalid);
    CString text;
    EXPECT_FALSE(protocol.WriteStatusMessage(text, &r));
    EXPECT_EQ(text, CString("\\pard\\plain\\tx284\\par \\cf3 \\tab \\f0 \\fs20\\b Teilsicherheitsbeiwert \\f1 \\fs20\\b g"
                            "\\f0 \\fs18\\b \\sub M \\nosupersub \\f0 \\fs20\\b  ist außerhalb des "
                            "Gültigkeitsbereiches!\\b0 \\cf0 \\par "));

    CDin18800MR1 designed = Designed({});
    text.Empty();
    // A designed status returns true and writes only the paragraph reset, which lets the checks
    // follow.
    EXPECT_TRUE(protocol.WriteStatusMessage(text, &designed));
    EXPECT_EQ(text, CString("\\pard\\plain\\tx284"));

    // Forces all zero: the design marks the member unloaded.
    CDin18800MR1 unloaded;
    // Constructing the calculation runs the design; with all forces zero it marks the result
    // unloaded, and the protocol then writes a note instead of checks.
    CCalcDin18800 calc(m.member.get(), &forces, &input, &unloaded);
    ASSERT_TRUE(unloaded.IsUnloaded());
    text.Empty();
    EXPECT_FALSE(protocol.WriteStatusMessage(text, &unloaded));
    EXPECT_EQ(text, CString("\\pard\\plain\\tx284\\par \\cf3 \\tab \\f0 \\fs18\\b Stab ist unbelastet. \\b0 \\cf0 \\par "));
}

TEST_F(ProtocolTest, MaterialDataShowsGammaWithSignBlankAndStrengthsInKNPerCm2)
{
    // fy = 235000 kN/m² prints as 23.5 kN/cm² (÷ 1e4); σR,d = 235000 / 1.1 ≈ 213636 prints as
    // 21.4, and τR,d = 213636 / √3 ≈ 123344 as 12.3.
    m.material->SetFy(235000.0);
    input.SetGammaM(1.1);
    CDin18800MR1 r = Designed({});
    r.SetSigmaRd(235000.0 / 1.1);
    r.SetTauRd(235000.0 / 1.1 / std::sqrt(3.0));
    CString text;
    protocol.WriteMaterialData(text, m.material.get(), &input, &r);
    // γM is written as "=  1.10": the extra blank stands where a sign would go.
    EXPECT_EQ(text, CString("\\f0 \\fs18\\b Materialdaten\\par "
                            "\\tab \\f3 \\fs20\\b0 St 37:\\tab St 37\\par "
                            "\\tab Teilsicherheitsbeiwert:\\tab \\f1 \\fs20\\b0 g\\f3 \\fs20\\b0 \\sub M\\nosupersub \\tab =  1.10\\par "
                            "\\tab \\f3 \\fs20\\b0 Streckgrenze:\\tab f\\f3 \\fs20\\b0 \\sub y,k\\nosupersub \\tab = 23.5kN/cm\\super 2\\nosupersub \\par "
                            "\\tab \\f3 \\fs20\\b0 Grenznormalspannung:\\tab \\f1 \\fs20\\b0 s\\f3 \\fs20\\b0 \\sub R,d\\nosupersub \\tab = 21.4kN/cm\\super 2\\nosupersub \\par "
                            "\\tab \\f3 \\fs20\\b0 Grenzschubspannung:\\tab \\f1 \\fs20\\b0 t\\f3 \\fs20\\b0 \\sub R,d\\nosupersub \\tab = 12.3kN/cm\\super 2\\nosupersub "));

    // The short table writes 1.10 without the blank.
    text.Empty();
    protocol.WriteShortMaterialAndSection(text, &r, m.member.get(), &input);
    EXPECT_TRUE(Contains(text, "\\tab 1.10\\tab     23.5\\tab      21.4\\tab      12.3\\par ")) << text.GetString();
    EXPECT_FALSE(Contains(text, "Knicklängen"));   // no buckling check made
}

TEST_F(ProtocolTest, PlaceTexts)
{
    struct Case
    {
        double x;
        const char* longText;
        const char* shortText;
    };
    // 1e-10 still counts as the start while 2e-10 already gets a numbered place printed as 0.00,
    // so the tolerance for the start lies between the two; 3.0 of 6.0 is the middle.
    const Case cases[] = {
        {0.0, "am Stabanfang ", "Anfang"},     {1e-10, "am Stabanfang ", "Anfang"},
        {6.0, "am Stabende ", "Ende"},         {3.0, "in Stabmitte ", "Mitte"},
        {1.5, "am Ort 1.50 m", "1.50"},        {2e-10, "am Ort 0.00 m", "0.00"},
    };
    for (const Case& c : cases)
    {
        CString text;
        CDin18800Protocol::WritePlace(text, m.member.get(), c.x);
        // The long text ends with a paragraph mark; the short one has a second Courier switch in
        // front and no paragraph mark.
        EXPECT_EQ(text, CString(RtfCourier) + c.longText + RtfPar) << c.x;
        text.Empty();
        CDin18800Protocol::WriteShortPlace(text, m.member.get(), c.x);
        EXPECT_EQ(text, CString(RtfCourier) + RtfCourier + c.shortText) << c.x;
    }
}

TEST_F(ProtocolTest, HeadBreaksBeforeALongNameAndEscapesNames)
{
    // 250 characters are enough to make the head begin with a paragraph break.
    const std::string longName(250, 'a');
    CMember named(&m.sys, 1, longName.c_str(), m.start.get(), m.end.get(), m.section.get(), m.section.get(),
                  m.material.get(), 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0,
                  0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    CDin18800MR1 r = Designed({});
    r.SetMaxUtilisation(0.5);
    CString text;
    // The load case name is escaped for RTF, with a backslash put before {, } and the backslash
    // itself, while %s and % are copied unchanged, so the name is not read as a format string.
    protocol.WriteMemberHead("LF {1}\\ %s 100%", text, &r, &named);
    EXPECT_EQ(text.Find("\\par \\f0 \\fs20\\b \\pard\\plain\\tx1500\\tx1700\\tx2800\\tx2800\\tx3400\\f0 \\fs20\\b Stab  "), 0)
        << text.GetString();
    EXPECT_TRUE(Contains(text, "LF \\{1\\}\\\\ %s 100%"));
    EXPECT_TRUE(Contains(text, "Stablänge   6.00"));

    // A short name needs no break.
    text.Empty();
    // A short name starts the head directly with the font switch and the paragraph reset.
    protocol.WriteMemberHead("LF 1", text, &r, m.member.get());
    EXPECT_EQ(text.Find("\\f0 \\fs20\\b \\pard\\plain"), 0);
    EXPECT_TRUE(Contains(text, "\\cf3 \\f0 \\fs20\\b IPE  240\\cf0 \\f0 \\fs20\\b  /  \\f0 \\fs20\\b DIN 18800"));
}

TEST_F(ProtocolTest, VerdictsAtOneAreFulfilledAndJustAboveAreExceeded)
{
    // 1.0004 still prints as 1.000, so the verdict has to come from the unrounded value: 1.0 is
    // fulfilled in colour 2, and 1.0004 is exceeded in colour 1.
    for (double ratio : {1.0, 1.0004})
    {
        const bool exceeded = ratio > 1.0;
        // Message 26 goes with the exceeded case and 27 with the fulfilled one, so that the note
        // agrees with the number.
        CDin18800MR1 r = Designed({exceeded ? 26 : 27, 30});
        r.SetBucklingN(-100.0);
        r.SetBucklingUtil(ratio);
        r.SetBucklingUtilY(0.5);
        r.SetBucklingUtilZ(ratio);
        r.SetMaxUtilisation(ratio);
        CString text;
        protocol.WriteFlexuralBucklingCheck(text, &r, &input, m.member.get());
        const char* colour = exceeded ? "\\cf1 " : "\\cf2 ";
        EXPECT_TRUE(Contains(text, (CString(colour) + "\\f3 \\fs20\\b 1.000" + (exceeded ? " > 1.0" : " < 1.0")).GetString()))
            << text.GetString();
        EXPECT_EQ(Contains(text, "Stab erfüllt den Knicknachweis\\b  nicht!"), exceeded);
        EXPECT_EQ(Contains(text, "Stab erfüllt den Knicknachweis!"), !exceeded);

        // The member head shows the maximum utilisation in the same colour as the check.
        CString head;
        protocol.WriteMemberHead("LF 1", head, &r, m.member.get());
        EXPECT_TRUE(Contains(head, (CString(colour) + "1.000").GetString())) << head.GetString();
    }
}

TEST_F(ProtocolTest, FlexuralBucklingNotesFollowTheListOrder)
{
    // With messages 23 and 24 the section is its heading followed by one note line only, the note
    // for a tension member.
    CDin18800MR1 r = Designed({23, 24});
    CString text;
    protocol.WriteFlexuralBucklingCheck(text, &r, &input, m.member.get());
    EXPECT_EQ(text, CString("\\f0 \\fs18\\b Biegeknicknachweis\\par \\par \\pard\\plain\\tx284\\tx2800\\tx6200"
                            "\\f3 \\fs20\\b0 \\tab Biegeknicknachweis ist nicht erforderlich(Zugstab)!\\par "));
    // Without messages, the lateral-torsional section is just its heading and its tab frame.
    CDin18800MR1 empty = Designed({});
    text.Empty();
    protocol.WriteLateralTorsionalBuckling(text, &empty, &input, m.member.get());
    EXPECT_EQ(text, CString("\\f0 \\fs18\\b Biegedrillknicknachweis\\par \\par \\pard\\plain\\tx284\\tx2800\\tx6200"));
    CDin18800MR1 tension = Designed({23});
    text.Empty();
    protocol.WriteLateralTorsionalBuckling(text, &tension, &input, m.member.get());
    EXPECT_TRUE(Contains(text, "Biegedrillknicknachweis ist nicht erforderlich(Zugstab)!"));
}

TEST_F(ProtocolTest, NormalStressFormulaJoinsSignedTerms)
{
    // Stresses in kN/m² print in kN/cm²: 12000 → 1.20, -34000 → -3.40, 8000 → 0.80, and their sum
    // -14000 → -1.40; each term's own sign joins it to the one before.
    CDin18800MR1 r = Designed({9});
    r.SetNormalStressUtil(0.5);
    // Sample 2 lies at the member's middle, which gives "in Stabmitte".
    r.SetNormalStressPos(2);
    r.SetSigmaN(12000.0);
    r.SetSigmaMy(-34000.0);
    r.SetSigmaMz(8000.0);
    r.SetNormalStress(-14000.0);
    CString text;
    protocol.WriteStressChecks(text, &r, m.member.get(), &forces, &input);
    EXPECT_TRUE(Contains(text, "in Stabmitte "));
    EXPECT_TRUE(Contains(text, "N/A+M\\sub y\\nosupersub /W\\sub y\\nosupersub +M\\sub z\\nosupersub /W\\sub z\\nosupersub  = "
                               "1.20-3.40\\f3 \\fs20\\b0 +0.80\\f3 \\fs20\\b0  = -1.40 kN/cm"))
        << text.GetString();
    EXPECT_TRUE(Contains(text, "\\cf2 0.500 < 1.0 \\f3 \\fs20\\b0 \\cf0   Element(747) und Gleichung(33)\\par "));
    EXPECT_TRUE(Contains(text, "Stab erfüllt die allgemeinen Spannungsnachweise! "));

    // A check without a governing sample writes no place.
    r.SetNormalStressPos(kNoSample);
    text.Empty();
    protocol.WriteStressChecks(text, &r, m.member.get(), &forces, &input);
    EXPECT_TRUE(Contains(text, "Normalspannungsnachweis \\par "));
}

TEST(Din18800ProtocolAngle, NetAreaIsTheGrossAreaTimesTheRatio)
{
    // An equal-leg angle takes the net-area path, where the printed area is the gross area times
    // the ratio R = 0.8.
    SMember m{"L gleichschenklig", "100x10", 3.0};
    ASSERT_EQ(m.section->GetKind(), CS_KIND_L);
    CMemberR1 forces;
    dintest::FillForces(forces, 3.0, 2, [](double) { return SState{0.0, 0.0, 0.0, 0.0}; });
    CDin18800MProp input;
    input.SetValueR(0.8);
    CDin18800MR1 r = Designed({46, 6});
    r.SetNetN(0.0);   // no axial force: the area must not come from N / sigma
    r.SetNetNormalStressUtil(0.0);
    r.SetNetPos(0);
    CString text;
    CDin18800Protocol().WriteStressChecks(text, &r, m.member.get(), &forces, &input);
    CString expectedArea("/");
    // A · 0.8 · 1e4 converts m² to cm² with two decimals.
    RtfAppendNumber(expectedArea, "%.2f", m.section->GetA() * 0.8 * 1e4);
    EXPECT_TRUE(Contains(text, expectedArea.GetString())) << text.GetString();
    // With N = 0, an area taken from N / σ would be 0/0, so the text must contain no nan.
    EXPECT_FALSE(Contains(text, "nan"));
}

TEST_F(ProtocolTest, ServiceabilityNotMadeIsNotGreenAndOneRuleAtOne)
{
    CDin18800MR1 r = Designed({});
    // A reference-length ratio of 0 means the check was not made: a note is written, and no colour
    // 2 verdict appears although the deflection equals its limit.
    r.SetSlsDeflection(1e6);
    r.SetSlsAllowedDeflection(1e6);
    input.SetRefLengthRatio(0.0);
    CString text;
    protocol.WriteDeflectionCheck(text, &r, &input, m.member.get());
    EXPECT_TRUE(Contains(text, "Gebrauchstauglichkeitsnachweis wurde nicht geführt! "));
    EXPECT_FALSE(Contains(text, "\\cf2 "));
    text.Empty();
    protocol.WriteShortServiceability(text, &r, m.member.get(), &input);
    // The short serviceability line is then just its paragraph frame.
    EXPECT_EQ(text, CString("\\f3 \\fs20\\b0 \\pard\\plain\\tx284\\tx6379\\par "));

    // beta_L 1.5, L 6 m, w_adm 0.03 m: L_ref 9 m, n_adm 300; ratio exactly 1.0 is fulfilled.
    CDin18800MR1 at1 = Designed({2});
    input.SetRefLengthRatio(1.5);
    at1.SetSlsAllowedDeflection(0.03);
    at1.SetSlsDeflection(0.03);
    at1.SetSlsUtil(1.0);
    text.Empty();
    protocol.WriteDeflectionCheck(text, &at1, &input, m.member.get());
    EXPECT_TRUE(Contains(text, "L/300 = 0.0300"));
    // A utilisation of exactly 1.0 counts as fulfilled and is written in colour 2.
    EXPECT_TRUE(Contains(text, "\\cf2 1.000 < 1.0 "));
    EXPECT_TRUE(Contains(text, "Stab erfüllt den Gebrauchstauglichkeitsnachweis! "));
    text.Empty();
    protocol.WriteShortServiceability(text, &at1, m.member.get(), &input);
    EXPECT_TRUE(Contains(text, "zul. d = L/300 [m]"));
    EXPECT_TRUE(Contains(text, "\\cf2 \\tab \\b 1.0000"));

    // No deflection: no denominator.
    at1.SetSlsDeflection(0.0);
    text.Empty();
    protocol.WriteDeflectionCheck(text, &at1, &input, m.member.get());
    // With zero deflection the denominator L/d would divide by zero, so the text writes "..." and
    // 0.0000 instead.
    EXPECT_TRUE(Contains(text, "vorh.d = \\f3 \\fs20\\b0 L/\\f3 \\fs20\\b0  ...  = 0.0000"));
}

TEST_F(ProtocolTest, PlateChecksShowAFailedFlangeAfterAWebWithoutCompression)
{
    // The web limit is 1e6, and the text must report no compression for the web; the flange's 15 /
    // 12 = 1.25 is written in colour 1 with "> 1.0".
    CDin18800MR1 r = Designed({20, 18});
    r.SetWebSlendernessLimit(1e6);
    r.SetFlangeSlenderness(15.0);
    r.SetFlangeSlendernessLimit(12.0);
    r.SetFlangeSlendernessUtil(1.25);
    r.SetFlangeSlendernessPos(0);
    CString text;
    protocol.WritePlateSlendernessChecks(text, &r, &forces, m.member.get());
    EXPECT_TRUE(Contains(text, "keine Druckspannungen vorhanden"));
    EXPECT_TRUE(Contains(text, "\\cf1 1.250\\f3 \\fs20\\b \\cf1  > 1.0 \\par "));
    EXPECT_TRUE(Contains(text, "Gurt erfüllt den Nachweis der Querschnittsschlankheit nicht! "));
    text.Empty();
    // The table repeats the flange with the same 1.250 in colour 1.
    protocol.WritePlateSlendernessTable(text, &r, &forces, m.member.get());
    EXPECT_TRUE(Contains(text, "btG")) << text.GetString();
    EXPECT_TRUE(Contains(text, "\\cf1 \\tab \\b 1.250"));
}

namespace
{
// IPE 240, St 37, simply supported, L = 5 m, q = 14 kN/m, designed for real.
struct Ipe240Design
{
    static constexpr double L = 5.0, q = 14.0;
    SMember m{"IPE", " 240", L};
    CMemberR1 forces;
    CDin18800MProp input;
    CDin18800MR1 result;
    Ipe240Design()
    {
        // EI uses the fixture's E and the catalogue Iy, so the deflection matches the section that
        // is designed.
        const double EI = SMember::E * m.section->GetIy();
        // The values follow a simply supported span under q: shear q(L/2 − x), moment qx(L − x)/2
        // with 43.75 kNm at midspan, and a deflection that reaches 5qL⁴/(384EI) there.
        dintest::FillForces(forces, L, 20, [EI](double x) {
            return SState{0.0, q * (L / 2 - x), q * x * (L - x) / 2,
                          q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI)};
        });
        dintest::UniformLoadInput(input, 0.34, 0.49);
        // Constructing the calculation designs the member and writes into result.
        CCalcDin18800 calc(m.member.get(), &forces, &input, &result);
    }
};
} // namespace

TEST(Din18800ProtocolDesign, LongAndShortProtocolOfABeamInOrder)
{
    Ipe240Design d;
    ASSERT_EQ(d.result.GetStatus(), kDinDesigned);
    CDin18800Protocol protocol;
    CRtfStringSink sink;
    protocol.WriteLoadCaseProtocol("Eigengewicht", d.m.member.get(), &d.forces, &d.result, &d.input, sink);
    const CString text = sink.GetRtf();
    const char* order[] = {"Nachweise nach DIN 18800 / November 1990",
                           "Stab  ",
                           "Materialdaten",
                           "Querschnittsdaten",
                           "Querschnittsnachweis nach DIN 18800 / Teil1",
                           "Nachweis der Querschnittsschlankheiten",
                           "Allgemeiner Spannungsnachweis",
                           "Stabilitätsnachweise nach DIN 18800 / Teil2",
                           "Allgemeine Knickdaten ",
                           "Biegeknicknachweis",
                           "Biegedrillknicknachweis",
                           "Gebrauchstauglichkeit / Serviceability Limit States (SLS)",
                           "Gebrauchstauglichkeitsnachweis (SLS) "};
    // Each heading is searched from where the previous one was found, so they must appear in this
    // order; a missing heading fails its EXPECT and leaves the start unchanged, so the rest are
    // still checked.
    int at = 0;
    for (const char* part : order)
    {
        const int found = text.Find(part, at);
        EXPECT_GE(found, at) << part;
        at = found < 0 ? at : found;
    }
    EXPECT_TRUE(Contains(text, "0.618"));   // normal stress
    EXPECT_TRUE(Contains(text, "BDK"));
    // The RTF document closes with " }".
    EXPECT_EQ(text.Right(2), CString(" }"));

    CString shortText = protocol.BuildShortLoadCaseProtocol("Eigengewicht", d.m.member.get(), &d.result, &d.input,
                                                            &d.forces);
    EXPECT_TRUE(Contains(shortText, "Nachweise"));
    EXPECT_TRUE(Contains(shortText, "Knicklängen"));
    EXPECT_TRUE(Contains(shortText, "\\b SIG\\b0 "));
    EXPECT_TRUE(Contains(shortText, "\\b BDK\\b0 "));
    // The short protocol carries check codes and buckling lengths, but not the full DIN title.
    EXPECT_FALSE(Contains(shortText, "Nachweise nach DIN"));
}

TEST(Din18800ProtocolDesign, GroupProtocolEndsWithTheGoverningCombinations)
{
    Ipe240Design d;
    CSPMemberR1 envelope;
    // 21 samples, every 0.25 m along the 5 m, with no scripted combinations; UpdateGoverning is
    // called once all samples are in.
    for (int i = 0; i <= 20; ++i)
    {
        auto* s = new CSPSampleR1();
        s->SetX(d.L * i / 20);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();
    const CString text =
        CDin18800Protocol().BuildGroupProtocol("Gruppe 1", d.m.member.get(), &envelope, &d.result, &d.input);
    EXPECT_TRUE(Contains(text, "Gebrauchstauglichkeit / Serviceability Limit State (SLS)"));
    const int summary = text.Find("Überlagerungsvorschrift der massgebenden Nachweise / ");
    ASSERT_GT(summary, 0);
    // The summary opens with the legend of its terms, followed by one block per check.
    EXPECT_GT(text.Find("Faktor * Gruppenname / Lastfallname", summary), summary);
    EXPECT_GT(text.Find("Normalspannungsnachweis: ", summary), summary);
    EXPECT_GT(text.Find("Biegedrillknicknachweis:", summary), summary);
}

TEST_F(ProtocolTest, SectionDataOfAnISectionAndAnAngle)
{
    CString text;
    protocol.WriteSectionData(text, m.member.get());
    // The area in m² times 1e4 gives cm², formatted in 11 places with 2 decimals.
    CString expected("\\par \\f0 \\fs18\\b Querschnittsdaten\\par \\tab \\f3 \\fs20\\b0 Fläche:\\tab A\\f3 \\fs20\\b0 \\tab = ");
    RtfAppendNumber(expected, "%11.2f ", m.section->GetA() * 1e4);
    EXPECT_EQ(text.Find(expected.GetString()), 0) << text.GetString();
    EXPECT_TRUE(Contains(text, "W\\f3 \\fs20\\b0 \\sub y\\nosupersub \\tab = "));
    EXPECT_TRUE(Contains(text, "W\\f3 \\fs20\\b0 \\sub z\\nosupersub \\tab = "));
    EXPECT_FALSE(Contains(text, "y,o"));
    // Both sections end with two paragraph marks.
    EXPECT_EQ(text.Right(10), CString("\\par \\par "));

    SMember angle{"L gleichschenklig", "100x10", 2.0};
    text.Empty();
    protocol.WriteSectionData(text, angle.member.get());
    const double a = angle.section->GetA();
    CString eta;
    // For the angle, the η moment of inertia is A times GetIEta squared, times 1e8 to go from m⁴
    // to cm⁴.
    RtfAppendNumber(eta, "%11.2f ", a * angle.section->GetIEta() * angle.section->GetIEta() * 1e8);
    EXPECT_TRUE(Contains(text, (CString("I\\f1 \\fs20\\b0 \\sub h\\nosupersub \\f3 \\fs20\\b0 \\tab = ") + eta).GetString()))
        << text.GetString();
    // The angle's section data has no block of section moduli.
    EXPECT_FALSE(Contains(text, "Widerstandsmomente"));
    EXPECT_EQ(text.Right(10), CString("\\par \\par "));
}

TEST_F(ProtocolTest, GeneralBucklingDataDependsOnCompression)
{
    // 0.34 prints as curve letter b, while 0.35 matches no curve and prints nothing.
    input.SetCurveY(0.34);
    input.SetCurveZ(0.35);   // no curve letter
    CDin18800MR1 r = Designed({});
    // Without compression in either buckling check no slenderness lines are written, so λy = 260
    // raises no warning.
    r.SetBucklingN(0.0);
    r.SetLtbN(0.0);
    r.SetSlendernessY(260.0);
    CString text;
    protocol.WriteGeneralBucklingData(text, &r, &input, m.member.get());
    EXPECT_FALSE(Contains(text, "Schlankheitsgrade"));
    EXPECT_FALSE(Contains(text, "> 250"));
    EXPECT_TRUE(Contains(text, "Knickspannungslinien\\tab \\tab \\tab       b\\par "));
    EXPECT_EQ(text.Right(10), CString("\\par \\par "));

    // Compression in the lateral-torsional check alone is enough; z is 0.
    r.SetLtbN(-1.0);
    // 250.01 lies just above 250 and triggers the slenderness warning; λz = 0 is left out.
    r.SetSlendernessY(250.01);
    r.SetSlendernessZ(0.0);
    r.SetRelSlendernessY(2.5);
    text.Empty();
    protocol.WriteGeneralBucklingData(text, &r, &input, m.member.get());
    EXPECT_TRUE(Contains(text, "Schlankheitsgrade\\tab \\f1 \\fs20\\b0 l\\f3 \\fs20\\b0 \\sub y\\nosupersub \\tab \\f3 \\fs20\\b0 = \\tab     250.01\\par "))
        << text.GetString();
    EXPECT_TRUE(Contains(text, "\\cf3 \\f0 \\fs18\\b \\tab Schlankheit des Stabes > 250 ! \\par \\cf0 "));
    EXPECT_TRUE(Contains(text, "bez. Schlankheitsgrade"));
    EXPECT_FALSE(Contains(text, "z,bez"));
}

TEST_F(ProtocolTest, LoadPointLineOnlyForISectionsAtTheirRotation)
{
    CDin18800MR1 r = Designed({29, 42});
    r.SetLtbUtil(0.5);
    // z_p is -0.5 times the section height H, written with two decimals in 12 places.
    input.SetLoadPoint(-0.5);
    CString text;
    protocol.WriteLateralTorsionalBuckling(text, &r, &input, m.member.get());
    CString zp("\\sub p\\nosupersub \\tab =\\tab ");
    RtfAppendNumber(zp, "%12.2f", -0.5 * m.section->GetH());
    EXPECT_TRUE(Contains(text, zp.GetString())) << text.GetString();
    EXPECT_TRUE(Contains(text, "Stab erfüllt den Biegedrillknicknachweis!"));

    SMember turned{"IPE", " 240", 6.0, std::acos(-1.0) * 0.5};
    text.Empty();
    protocol.WriteLateralTorsionalBuckling(text, &r, &input, turned.member.get());
    EXPECT_FALSE(Contains(text, "\\sub p\\nosupersub"));
}

TEST_F(ProtocolTest, ShortBucklingRowsMarkTheGoverningForceOfAGroup)
{
    // A group result with buckling governing in situation 5 and lateral-torsional buckling in
    // situation 3.
    CDin18800MR1 r = Designed({27, 31, 29, 40});
    r.SetBucklingMy(12.5);
    r.SetBucklingN(-30.0);
    r.SetBucklingSituation(5);
    r.SetBucklingUtil(0.6);
    r.SetBucklingUtilY(0.6);
    r.SetBucklingUtilZ(0.4);
    r.SetLtbMy(12.5);
    r.SetLtbMz(0.0);
    r.SetLtbN(-30.0);
    r.SetLtbSituation(3);
    r.SetLtbUtil(1.2);
    CString group;
    protocol.WriteShortGroupBucklingTable(group, &r, m.member.get());
    EXPECT_TRUE(Contains(group, "\\b BKY\\b0 "));
    EXPECT_TRUE(Contains(group, "\\b BKZ\\b0 "));
    EXPECT_TRUE(Contains(group, "\\f3 \\fs20\\b \\cf3      12.50\\b0 \\cf0 ")) << group.GetString();   // min M: blue
    EXPECT_TRUE(Contains(group, "\\f3 \\fs20\\b \\cf3     -30.00\\b0 \\cf0 "));                        // BDK, min N
    // 1.2 exceeds 1 and is written in colour 1.
    EXPECT_TRUE(Contains(group, "\\cf1 \\f3 \\fs20\\b 1.200"));
    CString loadCase;
    protocol.WriteShortBucklingTable(loadCase, &r, m.member.get());
    // The load-case table never marks a force in colour 3.
    EXPECT_FALSE(Contains(loadCase, "\\cf3 "));
}

namespace
{
// A minimal load-case group that supplies only its name and a reference; every other query returns
// zero, false, empty or null.
class CNamedGroup : public IQLCGroup
{
public:
    explicit CNamedGroup(const char* name) : m_name(name) {}
    const CString* GetName() const override { return &m_name; }
    const CVTimeStamp& GetTimeStamp() const override { return m_stamp; }
    int GetLoadCaseCount() const override { return 0; }
    IQLoadCase* GetLoadCase(int) const override { return nullptr; }
    const int& GetType() const override { return m_zero; }
    const int& GetSuperpositionRule() const override { return m_zero; }
    const int& GetKLED() const override { return m_zero; }
    double GetPsi0() const override { return 0.0; }
    double GetPsi1() const override { return 0.0; }
    double GetPsi2() const override { return 0.0; }
    IQSystem* GetSystem() const override { return nullptr; }
    IQSPGroupR1* GetR1() override { return nullptr; }
    IQGeneralDesignR1* GetGeneralDesignR1() override { return nullptr; }
    CLCGroupRef GetRef() const override { return m_anchor.GetRef(); }
    bool HasDin18800MProp(int) const override { return false; }
    IQDin18800MProp* GetDin18800MPropAuto(int) override { return nullptr; }
    void CopyDesignMProps(CLCGroup&) const override {}
    bool GetCombinations(CCombinationList&) const override { return false; }

private:
    CString m_name;
    CVTimeStamp m_stamp;
    int m_zero = 0;
    // The anchor is built from this object and hands out the reference that the combination
    // couples point to; as the last member it is constructed after the others.
    CLCGroupAnchor m_anchor{this};
};

// An envelope sample whose combination is scripted.
class CScriptedSample : public CSPSampleR1
{
public:
    std::vector<SPCOUPLE> couples;
    mutable std::vector<int> asked;   // sample indices the query was given
    // Records the sample index the protocol asks with and returns the scripted couples, whatever
    // the other arguments are.
    void GetCoupledLoadCases(int, int sample, int, CList<SPCOUPLE>* out) const override
    {
        asked.push_back(sample);
        for (const SPCOUPLE& c : couples)
            out->AddTail(c);
    }
};
} // namespace

TEST_F(ProtocolTest, CombinationsWrapLongLinesAndAskAtTheGoverningSample)
{
    // A 60-character group name repeated six times makes the combination longer than one line.
    const std::string longName(60, 'G');
    CNamedGroup g1("Ständig"), g2(longName.c_str());
    CSPMemberR1 envelope;
    std::vector<CScriptedSample*> samples;
    for (int i = 0; i < 3; ++i)
    {
        auto* s = new CScriptedSample();
        s->SetX(3.0 * i);
        samples.push_back(s);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();
    // a joins g1 with factor 1.0 and b joins g2 with 1.35; g1 returns no load case for any index,
    // so its load case name is written as "?".
    SPCOUPLE a{g1.GetRef(), 0, 1.0};
    SPCOUPLE b{g2.GetRef(), 1, 1.35};
    samples[2]->couples = {a, b, b, b, b, b, b};

    CString text;
    // The query must reach only the sample given as governing, index 2, and only once.
    protocol.WriteCombination(text, &envelope, 0, 2, 2);
    ASSERT_EQ(samples[2]->asked.size(), 1u);
    EXPECT_EQ(samples[2]->asked[0], 2);
    EXPECT_EQ(text.Find("\\f0 \\fs18\\b0 \\f0 \\fs18\\b0 1*\\f0 \\fs18\\b0 Ständig/\\f0 \\fs18\\b0 ?"), 0) << text.GetString();
    EXPECT_TRUE(Contains(text, "1.35*"));
    // Every line stays within 280 characters of the text (control words included).
    int lines = 0;
    int start = 0;
    // Walks the text from one paragraph mark to the next, with the last piece ending at the end of
    // the text, and measures each line.
    for (int at = text.Find("\\par ", 0);; at = text.Find("\\par ", at + 1))
    {
        const int end = at < 0 ? text.GetLength() : at;
        EXPECT_LE(end - start, 280 + 40) << lines;   // the break sits in front of the term that does not fit
        ++lines;
        if (at < 0)
            break;
        start = at;
    }
    EXPECT_GE(lines, 2);
    // Continuation lines start a new paragraph indented by a tab.
    EXPECT_TRUE(Contains(text, "\\par \\pard\\plain\\tx284\\tab "));

    // The normal-stress block of the summary asks at its own governing sample.
    CDin18800MR1 r = Designed({9});
    r.SetNormalStressUtil(0.5);
    r.SetNormalStressPos(2);
    r.SetNormalStressSituation(2);
    samples[2]->asked.clear();
    text.Empty();
    // Normal stress governs at sample 2 in situation 2, so only that sample is asked.
    protocol.WriteGoverningCombinations(text, &r, &input, &envelope, 0);
    EXPECT_TRUE(Contains(text, "\\ul Normalspannungsnachweis: \\ul0 "));
    EXPECT_EQ(samples[2]->asked, std::vector<int>{2});
    EXPECT_FALSE(Contains(text, "Gebrauchstauglichkeitsnachweis:"));   // not made
}

TEST(Din18800ProtocolStandard, TitlesFollowTheMaterialsStandard)
{
    Ipe240Design d;
    CDin18800Protocol protocol;
    CSPMemberR1 envelope;
    for (int i = 0; i <= 20; ++i)
    {
        auto* s = new CSPSampleR1();
        s->SetX(d.L * i / 20);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();

    // An OeNORM material switches each title to ÖNORM B 4300, while the stability title still
    // refers to DIN 18800 / Teil2.
    auto oenormMaterial = std::make_unique<CMaterial>(&d.m.sys, 1, "S 235", "S 235", "OeNORM", "B4300", SMember::E,
                                                      SMember::G, 1.2e-5, 78.5);
    CMember oenorm(&d.m.sys, 1, "B1", d.m.start.get(), d.m.end.get(), d.m.section.get(), d.m.section.get(),
                   oenormMaterial.get(), 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0,
                   0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    const CString lc = protocol.BuildLoadCaseProtocol("LF 1", &oenorm, &d.forces, &d.result, &d.input);
    EXPECT_TRUE(Contains(lc, "Nachweise nach ÖNORM B 4300 / März 1994, Verfahren E-E "));
    EXPECT_TRUE(Contains(lc, "Querschnittsnachweis nach ÖNORM B 4300/1"));
    EXPECT_TRUE(Contains(lc, "Stabilitätsnachweise nach ÖNORM B 4300/2 / Anwendung der DIN 18800 / Teil2"));
    EXPECT_TRUE(Contains(lc, "ÖN B4300"));
    EXPECT_TRUE(Contains(lc, "  Abschnitt 5.1.3"));
    const CString group = protocol.BuildGroupProtocol("G 1", &oenorm, &envelope, &d.result, &d.input);
    EXPECT_TRUE(Contains(group, "Stabilitätsnachweise nach ÖNORM B 4300/2 / Anwendung von DIN 18800 / Teil2"));

    // Neither standard: no titles, the sections still written.
    auto otherMaterial = std::make_unique<CMaterial>(&d.m.sys, 2, "X", "X", "EN", "1993", SMember::E, SMember::G,
                                                     1.2e-5, 78.5);
    CMember other(&d.m.sys, 2, "B2", d.m.start.get(), d.m.end.get(), d.m.section.get(), d.m.section.get(),
                  otherMaterial.get(), 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0.0, 0.0, 0.0, 0.0, 0.0,
                  0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    const CString none = protocol.BuildLoadCaseProtocol("LF 1", &other, &d.forces, &d.result, &d.input);
    EXPECT_FALSE(Contains(none, "Nachweise nach"));
    EXPECT_FALSE(Contains(none, "Element(747)"));
    EXPECT_TRUE(Contains(none, "Allgemeiner Spannungsnachweis"));
    EXPECT_TRUE(Contains(none, "Gebrauchstauglichkeit / Serviceability Limit States (SLS)"));
}

TEST_F(ProtocolTest, ShortStressTableRowGolden)
{
    for (double ratio : {1.0, 1.0004})
    {
        const bool exceeded = ratio > 1.0;
        CDin18800MR1 r = Designed({exceeded ? 8 : 9});
        r.SetNormalStressUtil(ratio);
        r.SetNormalStressPos(2);   // x = 3 m of 6 m
        r.SetNormalStressM(12.5);
        r.SetNormalStressQ(-3.25);
        r.SetNormalStressN(0.0);
        CString text;
        protocol.WriteShortStressTable(text, &r, m.member.get(), &forces, &input);
        // The place prints as "Mitte", Mz and N print as 0.00, and only the colour of 1.000
        // differs between the two ratios.
        const CString expected =
            CString("\\pard\\plain\\tx284\\tx1276\\tx2409\\tx3827\\tx5245\\tx6662\\tx7796\\f3 \\fs20\\b0 \\b "
                    "\\tab NW\\tab Ort[m]\\tab  My[kNm]\\tab  Mz[kNm]\\tab  Q[kN]\\tab  N[kN]\\tab Ausnutzung\\tab \\b0 \\par "
                    "\\pard\\plain\\tx284\\tx1276\\tx2126\\tx3544\\tx4820\\tx6096\\tx7796\\tx8788"
                    "\\pard\\plain\\tx284\\tx1276\\tx2126\\tx3544\\tx4820\\tx6096\\tx7796\\tx8788"
                    "\\tab \\f3 \\fs20\\b SIG\\b0 \\tab \\f3 \\fs20\\b0 \\f3 \\fs20\\b0 \\f3 \\fs20\\b0 Mitte\\f3 \\fs20\\b0 "
                    "\\tab \\f3 \\fs20\\b0      12.50\\tab \\f3 \\fs20\\b0       0.00\\tab \\f3 \\fs20\\b0     -3.25"
                    "\\tab \\f3 \\fs20\\b0       0.00\\tab ") +
            (exceeded ? "\\cf1 " : "\\cf2 ") + "\\f3 \\fs20\\b0 \\b 1.000\\cf0 \\b0 \\par ";
        EXPECT_EQ(text, expected);
    }
}

TEST_F(ProtocolTest, StressVerdictAtOneAndJustAbove)
{
    for (double ratio : {1.0, 1.0004})
    {
        const bool exceeded = ratio > 1.0;
        // Messages 14 and 15 choose the exceeded or the fulfilled verdict text.
        CDin18800MR1 r = Designed({exceeded ? 14 : 15});
        r.SetShearStressUtil(ratio);
        r.SetShearStressPos(0);
        // The stored utilisation is printed, not τ / τR,d: 125000 / 125966 would give about 0.992,
        // yet 1.000 is expected; 125000 kN/m² prints as 12.50 kN/cm².
        r.SetShearStress(125000.0);
        CString text;
        protocol.WriteStressChecks(text, &r, m.member.get(), &forces, &input);
        const CString expected =
            CString("\\f3 \\fs20\\b0 \\pard\\plain\\tx284\\tx1800\\tx5100\\f3 \\fs20\\b Schubspannungsnachweis "
                    "\\pard\\plain\\tx284\\tx1100\\tx1800\\f3 \\fs20\\b0 am Stabanfang \\par "
                    "\\f3 \\fs20\\b0 \\tab Bemessungsschnittgrößen:\\par \\f3 \\fs20\\b0 \\pard\\plain\\tx284\\tx2693\\tx5100\\tx7229"
                    "\\f3 \\fs20\\b0 \\tab M\\sub y\\nosupersub  = 0.00\\f3 \\fs20\\b0  kNm "
                    "\\f3 \\fs20\\b0 \\tab M\\sub z\\nosupersub  = 0.00\\f3 \\fs20\\b0  kNm "
                    "\\f3 \\fs20\\b0 \\tab Q = 0.00\\f3 \\fs20\\b0  kN \\f3 \\fs20\\b0 \\tab N = 0.00\\f3 \\fs20\\b0  kN \\par "
                    "\\f3 \\fs20\\b0 \\pard\\plain\\tx284\\tx708\\tx2835\\tx3685\\f3 \\fs20\\b0 \\tab Schubspannung:"
                    "\\tab \\f1 \\fs20\\b0 t\\f3 \\fs20\\b0 \\sub \\nosupersub \\tab = 12.50kN/cm\\super 2\\nosupersub \\par "
                    "\\tab Nachweis (\\b TAU\\b0 ):\\tab \\f1 \\fs20\\b t\\f3 \\fs20\\b0 \\sub \\nosupersub /\\f1 \\fs20\\b t"
                    "\\f3 \\fs20\\b0 \\sub R,d\\nosupersub \\tab = \\f3 \\fs20\\b ") +
            (exceeded ? "\\cf1 1.000 > 1.0 " : "\\cf2 1.000 < 1.0 ") +
            "\\f3 \\fs20\\b0 \\cf0   Element(747) und Gleichung(34)\\par ";
        // Find is used rather than equality, because more text surrounds the shear check.
        EXPECT_NE(text.Find(expected.GetString()), -1) << text.GetString();
        EXPECT_EQ(Contains(text, "Spannungsnachweise\\b  nicht!"), exceeded);
    }
}

TEST_F(ProtocolTest, ShortProtocolSlendernessNoteAboveTwoHundredFifty)
{
    // 250.0 gives no note while 250.0001 does, printed rounded as 250.00.
    for (double lambda : {250.0, 250.0001})
    {
        CDin18800MR1 r = Designed({27, 30});
        r.SetMaxUtilisation(0.5);
        r.SetBucklingN(-10.0);
        r.SetSlendernessZ(lambda);
        const CString text = protocol.BuildShortLoadCaseProtocol("LF", m.member.get(), &r, &input, &forces);
        EXPECT_EQ(Contains(text, "Schlankheit des Stabes > 250  /  "), lambda > 250.0) << lambda;
        if (lambda > 250.0)
        {
            // Only the z value, without the separator, with a Latin index.
            EXPECT_TRUE(Contains(text, "\\f1 \\fs20\\b l\\f0 \\fs18\\b \\sub z\\nosupersub  = 250.00\\cf0 \\par "))
                << text.GetString();
            EXPECT_FALSE(Contains(text, "  ,  "));
        }
    }
}
