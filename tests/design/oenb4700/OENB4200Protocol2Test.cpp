// The concrete check protocol (ÖNORM B 4700) on second-order results, block
// by block from scripted design results: status texts, member line, the
// longitudinal and shear blocks, eccentricities, group blocks, governing
// combinations and the short tables.

#include "design/oenb4700/OENB4200Protocol2.h"

#include "tests/design/oenb4700/OENB4200Protocol2Fixture.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "results/SPMember.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace oen2test;

namespace
{
// Returns true when part occurs anywhere in text. It relies on CString::Find giving -1 when there
// is no match.
bool Has(const CString& text, const std::string& part)
{
    return text.Find(part.c_str()) != -1;
}

int Count(const CString& text, const std::string& part)
{
    int n = 0;
    // Each search restarts one character after the previous hit, so overlapping matches are
    // counted. For example, "aa" in "aaa" counts 2, so a part should be chosen that cannot overlap
    // itself.
    for (int at = text.Find(part.c_str()); at != -1; at = text.Find(part.c_str(), at + 1))
        ++n;
    return n;
}
} // namespace

// --- frame ----------------------------------------------------------------------------

TEST(OENB4200Protocol2, NoteFlagsStartFalse)
{
    // A freshly built utility must start with all four note flags cleared. Later tests read these
    // flags after writing, so tests that check them use a new utility.
    COENB4200UtilityR2 utility;
    EXPECT_FALSE(utility.GetNoteFlags().shearMin);
    EXPECT_FALSE(utility.GetNoteFlags().longMin);
    EXPECT_FALSE(utility.GetNoteFlags().compression);
    EXPECT_FALSE(utility.GetNoteFlags().secondRow);
}

TEST(OENB4200Protocol2, EveryStatusCode)
{
    // The paragraph prefix is expected for every status, including those with no text. The
    // expected result is therefore always the old content, then the prefix, then the case's own
    // text.
    const std::string prefix = "\\pard\\plain\\tx284";
    const std::string blue = "\\par \\cf3 \\f0 \\fs18\\b0 \\tab ";
    const std::string close = "\\b0 \\cf0 \\par ";
    // One row of the status table: the code set on the result, whether WriteStatusMessage should
    // return true (the protocol goes on), and the exact text expected after the prefix.
    struct Case
    {
        int status;
        bool goesOn;
        std::string text;
    };
    // One shared message covers code 7, code 13 and unknown codes such as 99, so any code outside
    // the table falls back to it.
    const std::string notDesigned = blue + "Für den Stab liegt keine Bemessung vor. " + close;
    // Only codes 0, 9, 10 and 11 continue, and they write nothing after the prefix. Code 2 is laid
    // out differently from all the others: its colour switch comes before the paragraph mark, and
    // no closing paragraph end follows.
    const Case cases[] = {
        {0, true, ""},
        {1, false, blue + "Keine gültigen Berechnungsergebnisse. " + close},
        {2, false, "\\cf3 \\par \\f0 \\fs18\\b0 \\tab Stab ist nicht aktiv!\\b0 \\cf0 "},
        {3, false, blue + "Nicht alle benötigten Querschnittswerte definiert! " + close},
        {4, false, blue + "Die ausgewählte Norm kann nicht bemessen werden. " + close},
        {5, false,
         blue + "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel "
                "aufweisen. " +
             close},
        {6, false, blue + "Dieser Querschnitt kann nicht bemessen werden. " + close},
        {7, false, notDesigned},
        {8, false, blue + "Bemessung ist nur bei Querschnitten möglich, die um 0° oder 180° gedreht sind! " + close},
        {9, true, ""},
        {10, true, ""},
        {11, true, ""},
        {12, false, blue + "Es wurde kein Gleichgewicht gefunden. " + close},
        {13, false, notDesigned},   // never designed
        {14, false, blue + kValuesOutOfRangeText + close},
        {99, false, notDesigned},
    };
    // Each case builds a new result and a new utility, so no status or note state leaks from one
    // code to the next.
    for (const Case& c : cases)
    {
        COENB4200MR2 r;
        r.SetStatus(c.status);
        COENB4200UtilityR2 utility;
        // The buffer starts with "x" so the comparison proves the message is appended, not written
        // over existing text.
        CString text("x");
        EXPECT_EQ(utility.WriteStatusMessage(text, &r), c.goesOn) << c.status;
        EXPECT_EQ(std::string(text.GetString()), "x" + prefix + c.text) << c.status;
    }
    COENB4200UtilityR2 utility;
    CString text;
    // A null result is treated like an undesigned member: the writer returns false and writes the
    // not-designed text.
    EXPECT_FALSE(utility.WriteStatusMessage(text, nullptr));
    EXPECT_TRUE(Has(text, notDesigned));
}

TEST(OENB4200Protocol2, GroupReportsTheWorseOfTopAndBottom)
{
    struct Case
    {
        int top, bottom;
        bool goesOn;
        const char* message;
    };
    // When exactly one side fails, its message is expected. With top 3 and bottom 1, code 3's text
    // is expected. Codes 11 and 9 both continue, so that pair goes on silently.
    const Case cases[] = {
        {0, 0, true, nullptr},
        {12, 0, false, "Es wurde kein Gleichgewicht gefunden. "},   // T's own failure
        {0, 1, false, "Keine gültigen Berechnungsergebnisse. "},
        {3, 1, false, "Nicht alle benötigten Querschnittswerte definiert! "},
        {11, 9, true, nullptr},
        {13, 0, false, "Für den Stab liegt keine Bemessung vor. "},
    };
    // The member is built once; only the two results are re-scripted per case. Script always
    // designs its samples, so only the status differs between top and bottom.
    SConcreteMember m;
    for (const Case& c : cases)
    {
        COENB4200MR2 t, b;
        Script(t, 3, c.top);
        Script(b, 3, c.bottom);
        COENB4200UtilityR2 utility;
        CString text;
        EXPECT_EQ(utility.CheckGroupStatus(text, &t, &b), c.goesOn) << c.top << "/" << c.bottom;
        if (c.message)
        {
            EXPECT_TRUE(Has(text, c.message)) << c.top << "/" << c.bottom;
            // A stopped group protocol ends after the message.
            const CString rtf = utility.BuildGroupProtocol("G", m.member, nullptr, &t, &b, &m.Input());
            EXPECT_TRUE(Has(rtf, c.message));
            EXPECT_FALSE(Has(rtf, "Legende"));
            EXPECT_FALSE(Has(rtf, "Materialdaten"));
            EXPECT_EQ(rtf.Right(2), CString(" }"));
        }
    }
}

// Unlike the group protocol, a stopped load-case protocol keeps its heading and legend but omits
// the member line. The short variant keeps only the status message, with no legend.
TEST(OENB4200Protocol2, StoppedLoadCaseProtocolKeepsTheLegend)
{
    SConcreteMember m;
    COENB4200MR2 r;
    Script(r, 3, kOenR2Inactive);
    COENB4200UtilityR2 utility;
    const CString rtf = utility.BuildLoadCaseProtocol("LF 1", m.member, &r, &m.Input());
    EXPECT_TRUE(Has(rtf, "Nachweise nach der ÖNORM B4700 / Stahlbetontragwerke / Juli 1995"));
    EXPECT_TRUE(Has(rtf, "Stab ist nicht aktiv!"));
    EXPECT_TRUE(Has(rtf, "Legende"));
    EXPECT_FALSE(Has(rtf, "Stab  "));
    const CString shortRtf = utility.BuildShortLoadCaseProtocol("LF 1", m.member, &r, &m.Input());
    EXPECT_TRUE(Has(shortRtf, "Stab ist nicht aktiv!"));
    EXPECT_FALSE(Has(shortRtf, "Legende"));
}

TEST(OENB4200Protocol2, MemberLineWrapsAndEscapesNames)
{
    // 209 characters stay on the line, 250 put a paragraph end before it.
    for (int length : {209, 250})
    {
        // The test pins 209 characters as staying on the line and 250 as wrapping. It does not fix
        // where in between the wrap starts.
        std::string name(static_cast<size_t>(length), 'n');
        SConcreteMember m(name.c_str());
        COENB4200UtilityR2 utility;
        COENB4200MR2 r;
        Script(r);
        const CString rtf = utility.BuildLoadCaseProtocol("LF", m.member, &r, &m.Input());
        const std::string start = "\\tx284\\f0 \\fs18\\b ";
        // Without a wrap the bold member line follows the tab stop directly. With a wrap, a
        // paragraph end is inserted between the tab stop and the font switch.
        EXPECT_EQ(Has(rtf, start), length == 209) << length;
        EXPECT_EQ(Has(rtf, "\\tx284\\par \\f0 \\fs18\\b "), length == 250) << length;
    }
    // The name mixes RTF specials with printf-like sequences. Braces and the backslash must gain a
    // leading backslash, while "%" and "%s" must pass through unchanged. This shows the name is
    // not used as a format string.
    SConcreteMember m("Stütze {A} \\ 100% %s");
    COENB4200MR2 r;
    Script(r);
    COENB4200UtilityR2 utility;
    const CString rtf = utility.BuildShortLoadCaseProtocol("LF {2} 50% %d", m.member, &r, &m.Input());
    EXPECT_TRUE(Has(rtf, "Stütze \\{A\\} \\\\ 100% %s / "));
    // The load-case name gets the same escaping. It is followed by the colour reset and " / ".
    EXPECT_TRUE(Has(rtf, "LF \\{2\\} 50% %d\\cf0  / "));
    EXPECT_TRUE(Has(rtf, "ÖNORM B4700"));
    // "4.00" is the fixture's default member length of 4 m.
    EXPECT_TRUE(Has(rtf, "Stablänge   4.00"));
}

// --- long blocks ---------------------------------------------------------------------------

TEST(OENB4200Protocol2, LongitudinalBlockAreasAndStates)
{
    SConcreteMember m;
    // The RTF square-centimetre unit, used after every printed area.
    const std::string cm2 = "cm\\super 2\\nosupersub ";
    struct Case
    {
        double asTop;
        std::string text;
    };
    // A top area at or below 2^-23 prints "  0.00" for the area and the steel
    // strain, without unit.
    const Case cases[] = {{0.0, "  0.00"}, {1e-8, "  0.00"}, {-0.1, "  0.00"}, {0.5, "  0.50 " + cm2}};
    for (const Case& c : cases)
    {
        COENB4200MR2 r;
        // One sample at x = 0 with the fixed values from Designed: bottom 10.29, strains
        // -1.2/5.0/-3.5/5.5 ‰, maximum 72.00, minimum 2.45. Only the top area varies per case.
        Script(r, 1);
        r.GetSampleObj(0)->SetAsTop(c.asTop);
        COENB4200UtilityR2 utility;
        CString text;
        utility.WriteLongitudinalReinforcement(text, &r, m.member, 0);
        // The top steel strain follows the area's threshold. For 0.5, the strain prints " -1.20
        // ‰". For 1e-8, which is below 2^-23 ≈ 1.19e-7, both the area and the strain print "
        // 0.00". Negative areas take the same zero path.
        const std::string expected =
            "\\pard\\plain\\tx284\\tx708\\tx992\\tx2551\\tx2976\\tx3260\\tx4819\\tx5528\\tx5811\\tx7229\\tx7938"
            "\\tx8221\\f3 \\fs20\\b \\tab Längsbewehrung\\f3 \\fs20\\b0 \\f3 \\fs20\\b0 \\par "
            "\\tab A\\sub So \\nosupersub \\tab =\\tab " +
            c.text + "\\tab \\f1 \\fs20\\b e\\f3 \\fs20\\b0 \\sub So \\nosupersub \\tab =\\tab " +
            (c.asTop < kTol ? std::string("  0.00") : std::string(" -1.20 ‰")) +
            "\\tab \\f1 \\fs20\\b e\\f3 \\fs20\\b0 \\sub Co \\nosupersub \\tab =\\tab  -3.50 ‰"
            "\\tab \\sub max\\nosupersub A\\sub So,u\\nosupersub \\tab =\\tab  72.00 " +
            cm2 +
            "\\par \\tab A\\sub Su \\nosupersub \\tab =\\tab  10.29 " + cm2 +
            "\\tab \\f1 \\fs20\\b e\\f3 \\fs20\\b0 \\sub Su \\nosupersub \\tab =\\tab   5.00 ‰"
            "\\tab \\f1 \\fs20\\b e\\f3 \\fs20\\b0 \\sub Cu \\nosupersub \\tab =\\tab   5.50 ‰"
            "\\tab \\sub min\\nosupersub A\\sub So,u\\nosupersub \\tab =\\tab   2.45 " +
            cm2;
        EXPECT_EQ(std::string(text.GetString()), expected) << c.asTop;
    }

    COENB4200MR2 r;
    // Four samples, each given a different bending state. The last argument of
    // WriteLongitudinalReinforcement selects which sample is written.
    Script(r, 4);
    r.GetSampleObj(0)->SetStateMN(kOenBendNoEquilibrium);
    r.GetSampleObj(1)->SetStateMN(kOenBendMaximumExceeded);
    r.GetSampleObj(2)->SetStateMN(kOenBendMinimumGoverns);
    r.GetSampleObj(3)->SetStateMN(kOenBendCompressionReinforcement);
    COENB4200UtilityR2 utility;
    CString text;
    utility.WriteLongitudinalReinforcement(text, &r, m.member, 0);
    // Without equilibrium the values are replaced by a red (\cf1) failure line.
    EXPECT_TRUE(Has(text, "\\cf1 \\f3 \\fs20\\b0 \\tab Kein Gleichgewicht gefunden! Keine Bemessung möglich!\\cf0 "));
    text.Empty();
    // When the maximum is exceeded, the area is printed in red, then seven tabs skip straight to
    // the maximum column. No strain is written, so no ‰ appears anywhere.
    utility.WriteLongitudinalReinforcement(text, &r, m.member, 1);
    EXPECT_TRUE(Has(text, "\\cf1 \\f3 \\fs20\\b0  10.29 " + cm2 + "\\cf0 \\f3 \\fs20\\b0 \\tab \\tab \\tab \\tab "
                                                                    "\\tab \\tab \\tab \\sub max\\nosupersub A"));
    EXPECT_TRUE(Has(text, "\\tab Maximalbewehrung überschritten!"));
    EXPECT_FALSE(Has(text, "‰"));
    text.Empty();
    utility.WriteLongitudinalReinforcement(text, &r, m.member, 2);
    // The minimum-governs and compression-reinforcement states keep the values and add a blue
    // (\cf3) note after a paragraph end.
    EXPECT_TRUE(Has(text, "\\par \\cf3 \\f3 \\fs20\\b0 \\tab Mindestbewehrung maßgebend!\\cf0 "));
    text.Empty();
    utility.WriteLongitudinalReinforcement(text, &r, m.member, 3);
    EXPECT_TRUE(Has(text, "\\par \\cf3 \\f3 \\fs20\\b0 \\tab Druckbewehrung erforderlich!\\cf0 "));

    // A solid circle: one area, its empty top strain with one blank; an I
    // section gets the heading alone.
    SConcreteMember circle("K", 6);
    // Kind 6 with the bottom area set to 0. Its single area prints " 0.00" with one leading blank
    // rather than two, and the strain line starts after four tabs.
    COENB4200MR2 c;
    Script(c, 1);
    c.GetSampleObj(0)->SetAsBottom(0.0);
    text.Empty();
    utility.WriteLongitudinalReinforcement(text, &c, circle.member, 0);
    EXPECT_TRUE(Has(text, "\\sub So \\nosupersub \\tab =\\tab  0.00\\tab "));
    EXPECT_TRUE(Has(text, "\\par \\tab \\tab \\tab \\tab \\f1 \\fs20\\b0 e"));
    // Kind 0 writes only the heading, so the output must end with it and contain no steel area
    // subscript.
    SConcreteMember other("I", 0);
    text.Empty();
    utility.WriteLongitudinalReinforcement(text, &c, other.member, 0);
    const CString headingOnly("Längsbewehrung\\f3 \\fs20\\b0 \\f3 \\fs20\\b0 \\par ");
    EXPECT_EQ(text.Right(headingOnly.GetLength()), headingOnly);
    EXPECT_FALSE(Has(text, "\\sub S"));
}

TEST(OENB4200Protocol2, ShearBlock)
{
    SConcreteMember m;
    COENB4200MR2 r;
    Script(r, 3);
    r.GetSampleObj(1)->SetStateQ(kOenShearTooSmall);
    r.GetSampleObj(2)->SetStateQ(kOenShearMinimumGoverns);
    COENB4200UtilityR2 utility;
    CString text;
    // Sample 0 is designed, so the full shear line is expected: 6.34 cm²/m, lever arm 0.51 m, tan
    // β 0.60, a_v 0.41 m and s_max 0.30 m, exactly as scripted.
    utility.WriteShearReinforcement(text, &r, m.member, 0);
    EXPECT_EQ(std::string(text.GetString()),
              "\\pard\\plain\\tx284\\tx992\\tx2835\\tx3260\\tx4394\\tx5244\\tx6095\\tx6662\\tx7796\\tx8505"
              "\\f3 \\fs20\\b \\tab Schubbewehrung\\f3 \\fs20\\b0 \\f3 \\fs20\\b0 \\par "
              "\\tab a\\sub S,Bü\\nosupersub  =\\tab  6.34 cm\\super 2\\nosupersub /m\\tab z =\\tab 0.51 m"
              "\\tab tan\\f1 b\\f3  =\\tab 0.60\\tab a\\sub v\\nosupersub  =\\tab  0.41 m"
              "\\tab s\\sub max\\nosupersub  =\\tab 0.30 m");
    text.Empty();
    // The too-small state prints a red line with V_rdc 400 and V_sd 250 taken from Designed, and
    // drops the normal row. Checking for "tan" confirms the row is absent.
    utility.WriteShearReinforcement(text, &r, m.member, 1);
    EXPECT_TRUE(Has(text, "\\cf1 \\f3 \\fs20\\b0 \\tab V\\sub rdc\\nosupersub  =   400.00 kN < V\\sub sd\\nosupersub  "
                          "=   250.00 kN   Querschnitt zu klein!\\cf0 "));
    EXPECT_FALSE(Has(text, "tan"));
    text.Empty();
    // Minimum shear reinforcement governing keeps the normal row and appends a blue note right
    // after s_max.
    utility.WriteShearReinforcement(text, &r, m.member, 2);
    EXPECT_TRUE(Has(text, "0.30 m\\par \\cf3 \\f3 \\fs20\\b0 \\tab Mindestschubbewehrung maßgebend!"));
}

TEST(OENB4200Protocol2, EccentricitiesOnceOrTopAndBottom)
{
    SConcreteMember m;
    // A buckling factor about z is set so the buckling blocks are written at all.
    m.Input().SetBucklingFactorZ(1.0);
    struct Case
    {
        double omegaBottom;
        bool split;
    };
    // ω_tot differing by exactly 2^-23 splits, just below does not.
    const Case cases[] = {{0.25, false}, {0.25 + kTol, true}, {0.25 + kTol / 2, false}};
    for (const Case& c : cases)
    {
        COENB4200MR2 t, b;
        Script(t);
        Script(b);
        ScriptBuckle(t, 0.25);
        ScriptBuckle(b, c.omegaBottom);
        COENB4200UtilityR2 utility;
        const CString rtf = utility.BuildGroupProtocol("G", m.member, nullptr, &t, &b, &m.Input());
        // Split output titles the blocks "- Oben" and "- Unten". A shared block has a bare title
        // followed by the font switch.
        EXPECT_EQ(Has(rtf, "Bewehrungswert und Imperfektionen - Oben "), c.split) << c.omegaBottom;
        EXPECT_EQ(Has(rtf, "Bewehrungswert und Imperfektionen - Unten "), c.split) << c.omegaBottom;
        EXPECT_EQ(Has(rtf, "Bewehrungswert und Imperfektionen \\f3"), !c.split) << c.omegaBottom;
    }
    // Only B needed a buckling design: its block is written all the same.
    COENB4200MR2 t, b;
    // Script leaves the top buckle at NotPerformed. Only the bottom is scripted, with ω 0.3, so a
    // single bottom block appears, printing ω as "     0.300" with three decimals.
    Script(t);
    Script(b);
    ScriptBuckle(b, 0.3);
    COENB4200UtilityR2 utility;
    const CString rtf = utility.BuildGroupProtocol("G", m.member, nullptr, &t, &b, &m.Input());
    EXPECT_FALSE(Has(rtf, "- Oben "));
    EXPECT_TRUE(Has(rtf, "Bewehrungswert und Imperfektionen - Unten "));
    EXPECT_TRUE(Has(rtf, "     0.300"));

    // The block itself: ω, the three causes with the imperfection
    // underlined, the total in bold.
    CString text;
    // ω prints with three decimals in a 10-wide field. The eccentricities print with four decimals
    // in metres: e_a 0.0067 underlined, e_tot 0.0290 in bold.
    ScriptBuckle(t, 0.25);
    utility.WriteImperfections(text, &t);
    EXPECT_TRUE(Has(text, "Bewehrungswert\\tab \\f1 \\fs20\\b0 w\\f3 \\fs20\\b0 \\sub tot,z\\nosupersub \\tab =\\tab "
                          "     0.250"));
    EXPECT_TRUE(Has(text, "\\ul     0.0067 m\\ul0 "));
    EXPECT_TRUE(Has(text, "\\f3 \\fs20\\b     0.0290 m"));
    EXPECT_TRUE(Has(text, "\\f1 \\fs20\\b0 ³"));
    ScriptBuckle(t, 0.0);
    text.Empty();
    // With ω 0, the ω row is not written in the form used for nonzero values.
    utility.WriteImperfections(text, &t);
    EXPECT_FALSE(Has(text, "tot,z\\nosupersub \\tab =\\tab      0.000"));
}

TEST(OENB4200Protocol2, GroupDesignTableOneBlockOrTopAndBottom)
{
    SConcreteMember m;
    COENB4200MR2 t, b;
    Script(t, 2);
    Script(b, 2);
    // Only sample 1 differs between top and bottom, in M = -80. The expected output has one shared
    // heading plus one top and one bottom heading, two location lines with 2.00 underlined, and
    // three shear headings.
    b.GetSampleObj(1)->SetM(-80.0);
    COENB4200UtilityR2 utility;
    CString text;
    utility.WriteGroupDesignTable(text, &t, &b, m.member);
    EXPECT_EQ(Count(text, "Maßgebende Bewehrung:"), 1);
    EXPECT_EQ(Count(text, "Hauptzugbewehrung / Oben:"), 1);
    EXPECT_EQ(Count(text, "Hauptzugbewehrung / Unten:"), 1);
    EXPECT_EQ(Count(text, "Ort  "), 2);
    EXPECT_TRUE(Has(text, "\\ul   2.00\\f0 \\fs18\\b  m"));
    EXPECT_TRUE(Has(text, "   -80.00"));
    EXPECT_EQ(Count(text, "Schubbewehrung"), 3);
}

namespace
{
// An envelope sample whose combination is scripted; it records the sample
// index it is asked with.
class CScriptedSampleR2 : public CSPSampleR2
{
public:
    std::vector<SPCOUPLE> couples;
    // This member is mutable because the const override has to record calls.
    mutable std::vector<int> asked;
    // Records the sample index it is asked for, then appends the scripted couples in order. The
    // other arguments are ignored.
    void GetCoupledLoadCases(int, int sample, int, CList<SPCOUPLE>* out) const override
    {
        asked.push_back(sample);
        for (const SPCOUPLE& c : couples)
            out->AddTail(c);
    }
};

// Combination fixture. It holds an envelope of three scripted samples at x = 0, 2 and 4 m, and two
// results whose governing cases are set after scripting. Top uses bending 2/2 and shear 1/1;
// bottom uses bending 1/5 and shear 1/4.
struct OENB4200Protocol2Combinations : ::testing::Test
{
    SConcreteMember m;
    CLCGroup* group = nullptr;
    CSPMemberR2 envelope;
    std::vector<CScriptedSampleR2*> samples;
    COENB4200MR2 top, bottom;

    void SetUp() override
    {
        // The group name contains braces, and the second load-case name contains "%" and a
        // trailing backslash, so escaping shows up in combination lines.
        group = m.sys.AddLCGroup(new CLCGroup(&m.sys, "Ständig {G}", 0, 0, 0, 1.0, 1.0, 1.0));
        group->AddLoadCase(new CLoadCase(&m.sys, group, "Eigengewicht", 1.0, false, false));
        group->AddLoadCase(new CLoadCase(&m.sys, group, "100% Schnee \\", 1.0, false, false));
        for (int i = 0; i < 3; ++i)
        {
            auto* s = new CScriptedSampleR2();
            s->SetX(2.0 * i);
            // Each sample couples the group at factor 1.35, with load case index i % 2. Samples 0
            // and 2 therefore name "Eigengewicht" and sample 1 names the snow case, as the later
            // expectations show.
            s->couples = {SPCOUPLE{group->GetRef(), i % 2, 1.35}};
            samples.push_back(s);
            envelope.AddSample(s);
        }
        // UpdateGoverning runs once all three samples are in the envelope.
        envelope.UpdateGoverning();
        Script(top);
        Script(bottom);
        top.SetBendingCase(2);
        top.SetBendingExtreme(2);
        top.SetShearCase(1);
        top.SetShearExtreme(1);
        bottom.SetBendingCase(1);
        bottom.SetBendingExtreme(5);
        bottom.SetShearCase(1);
        bottom.SetShearExtreme(4);
    }
    CString Write()
    {
        COENB4200UtilityR2 utility;
        CString text;
        utility.WriteGoverningCombinations(text, &top, &bottom, &m.Input(), &envelope, 7);
        return text;
    }
};
} // namespace

TEST_F(OENB4200Protocol2Combinations, AskedAtTheGoverningSampleOwnIndex)
{
    const CString text = Write();
    // T's bending case 2 must be looked up at sample 2 and its shear case 1 at sample 1. Sample 0
    // is never asked, because bottom's results repeat top's.
    EXPECT_EQ(samples[2]->asked, std::vector<int>{2});   // T's longitudinal
    EXPECT_EQ(samples[1]->asked, std::vector<int>{1});   // T's shear
    EXPECT_TRUE(samples[0]->asked.empty());
    EXPECT_TRUE(Has(text, "Allgemeine Querschnittsbemessung:"));
    EXPECT_TRUE(Has(text, "\\cf3 \\tab \\f0 \\fs18\\b0 Längsbewehrung:\\cf0 \\f0 \\fs18\\b0 \\f0 \\fs18\\b0 1.35*"
                          "\\f0 \\fs18\\b0 Ständig \\{G\\}/\\f0 \\fs18\\b0 Eigengewicht"));
    // All samples carry the same forces: one heading, T's two lines.
    EXPECT_TRUE(Has(text, "Massgebende Lastfallkombination am Stab:"));
    // Top and bottom samples are identical, so a single heading is expected with no bottom section
    // and no compression-member part.
    EXPECT_FALSE(Has(text, "/ Unten:"));
    EXPECT_FALSE(Has(text, "Druckglied"));
}

TEST_F(OENB4200Protocol2Combinations, BottomGetsItsLongitudinalAndShearLines)
{
    // Changing one bottom shear force makes the results differ. This splits the headings, and each
    // of the two lines then appears twice.
    bottom.GetSampleObj(1)->SetQ(-40.0);
    const CString text = Write();
    EXPECT_TRUE(Has(text, "Massgebende Lastfallkombination am Stab / Oben:"));
    EXPECT_TRUE(Has(text, "Massgebende Lastfallkombination am Stab / Unten:"));
    EXPECT_EQ(Count(text, "Längsbewehrung:"), 2);
    EXPECT_EQ(Count(text, "Schubbewehrung:"), 2);
    // The trailing backslash of the load-case name must be doubled in the output.
    EXPECT_TRUE(Has(text, "100% Schnee \\\\"));
}

TEST_F(OENB4200Protocol2Combinations, CombinationsAboutZForEachResultWithABucklingDesign)
{
    // Only the bottom result has a buckling design, so only the bottom z-axis combination and the
    // compression heading appear.
    ScriptBuckle(bottom, 0.2);   // T needed none
    const CString text = Write();
    EXPECT_TRUE(Has(text, "Allgemeine Querschnittsbemessung  / Druckglied:"));
    EXPECT_FALSE(Has(text, "Z - ACHSE / Oben:"));
    EXPECT_TRUE(Has(text, "Massgebende Lastfallkombination um die Z - ACHSE / Unten:"));
    ScriptBuckle(top, 0.2);
    const CString both = Write();
    EXPECT_TRUE(Has(both, "Z - ACHSE / Oben:"));
    EXPECT_TRUE(Has(both, "Z - ACHSE / Unten:"));
    // The extreme of the whole member is asked at its own sample.
    EXPECT_FALSE(samples[0]->asked.empty());
}

// The factor prints in general format without trailing zeros: 1.35 as "1.35*", 1.0 as "1*", and
// 1e-6 in exponent form "1e-06*".
TEST_F(OENB4200Protocol2Combinations, FactorsAndTheWrapAt280)
{
    struct Case
    {
        double factor;
        const char* text;
    };
    const Case cases[] = {{1.35, "1.35*"}, {1.0, "1*"}, {1e-6, "1e-06*"}};
    for (const Case& c : cases)
    {
        samples[2]->couples = {SPCOUPLE{group->GetRef(), 0, c.factor}};
        COENB4200UtilityR2 utility;
        CString text;
        utility.WriteCombination(text, &envelope, 7, 2, 2);
        EXPECT_TRUE(Has(text, std::string("\\f0 \\fs18\\b0 ") + c.text)) << c.factor;
    }
    // Ten identical terms are far longer than one line, which forces a wrap.
    samples[2]->couples.assign(10, SPCOUPLE{group->GetRef(), 0, 1.35});
    COENB4200UtilityR2 utility;
    CString text("Längsbewehrung:");
    const int start = text.GetLength();
    utility.WriteCombination(text, &envelope, 7, 2, 2);
    // Length is measured only over the appended part, which starts after the existing
    // "Längsbewehrung:".
    const CString rest = text.Mid(start);
    const CString wrap("\\par \\pard\\plain\\tx284\\tab ");
    const int first = rest.Find(wrap);
    ASSERT_NE(first, -1);
    EXPECT_LE(first, 280);
    const int term = CString("\\f0 \\fs18\\b0 1.35*\\f0 \\fs18\\b0 Ständig \\{G\\}/\\f0 \\fs18\\b0 Eigengewicht")
                         .GetLength();
    // The wrap must come before the term that would cross 280 characters, not inside it. So it
    // lies at or before 280, the next whole term would pass 280, and " + " directly precedes the
    // wrap.
    EXPECT_GT(first + term, 280);
    EXPECT_EQ(rest.Mid(first - 3, 3), CString(" + "));
}

// --- z check ------------------------------------------------------------------------------

TEST(OENB4200Protocol2, CheckAboutZ)
{
    SConcreteMember m;
    m.Input().SetBucklingFactorZ(1.0);
    COENB4200MR2 r;
    Script(r);
    ScriptBuckle(r, 0.25);
    COENB4200UtilityR2 utility;
    CString text;
    // With the buckle designed at N = -1200, the z check writes the compression heading and the
    // longitudinal block. It omits the shear block.
    utility.WriteZCheck(text, &r, m.member, &m.Input());
    EXPECT_TRUE(Has(text, "Allgemeine Querschnittsbemessung / Druckglied\\par \\f0 \\fs18\\b \\cf0 Nachweis um die "
                          "z-Achse / Nachweis am Stab"));
    EXPECT_TRUE(Has(text, " -1200.00"));
    EXPECT_TRUE(Has(text, "Längsbewehrung"));
    EXPECT_FALSE(Has(text, "Schubbewehrung"));

    r.GetBuckleObj().SetStateMN(kOenBendNotPerformed);
    text.Empty();
    // The NotPerformed state prints the note that no stability analysis is needed.
    utility.WriteZCheck(text, &r, m.member, &m.Input());
    EXPECT_TRUE(Has(text, "Keine Stabilitätsberechnung erforderlich (positive Normalkraft)!"));

    // λz = factor · 4 m / sqrt(Iz/A) with b = 0.3: factor 3.1 gives 143.2,
    // above the limit whatever the state; factor 3 gives 138.6.
    m.Input().SetBucklingFactorZ(3.1);
    text.Empty();
    utility.WriteZCheck(text, &r, m.member, &m.Input());
    // With b = 0.3, i = 0.3/√12 ≈ 0.0866 m, so each unit of factor gives λ ≈ 46.19 for 4 m. The
    // limit lies between 138.6 and 143.2. Above it, only the slenderness line is written, with no
    // z check.
    EXPECT_TRUE(Has(text, "Schlankheit "));
    EXPECT_FALSE(Has(text, "Nachweis um die z-Achse"));
    m.Input().SetBucklingFactorZ(3.0);
    text.Empty();
    utility.WriteZCheck(text, &r, m.member, &m.Input());
    EXPECT_FALSE(Has(text, "Schlankheit "));

    // Group: top without forces shows the bottom data.
    m.Input().SetBucklingFactorZ(1.0);
    COENB4200MR2 t, b;
    Script(t);
    Script(b);
    ScriptBuckle(t, 0.2);
    ScriptBuckle(b, 0.2);
    // Top has N 0 and bottom N -700, so the shared heading shows the bottom values. Once top gets
    // -900 the two differ, and separate top and bottom blocks are expected.
    t.GetBuckleObj().SetN(0.0);
    b.GetBuckleObj().SetN(-700.0);
    text.Empty();
    utility.WriteGroupZCheck(text, &t, &b, m.member, &m.Input());
    EXPECT_TRUE(Has(text, "Maßgebende Bewehrung:"));
    EXPECT_TRUE(Has(text, "  -700.00"));
    t.GetBuckleObj().SetN(-900.0);
    text.Empty();
    utility.WriteGroupZCheck(text, &t, &b, m.member, &m.Input());
    EXPECT_TRUE(Has(text, "Hauptzugbewehrung / Oben:"));
    EXPECT_TRUE(Has(text, "Hauptzugbewehrung / Unten:"));
}

// --- short tables -----------------------------------------------------------------------

TEST(OENB4200Protocol2, ShortTableHeadRowsAndNotes)
{
    SConcreteMember m;
    COENB4200MR2 r;
    // Samples 1 and 2 have minimum-governs bending, sample 2 also has too-small shear, and sample
    // 3 has no equilibrium. This covers every note path in one table.
    Script(r, 4);
    r.GetSampleObj(1)->SetStateMN(kOenBendMinimumGoverns);
    r.GetSampleObj(2)->SetStateMN(kOenBendMinimumGoverns);
    r.GetSampleObj(2)->SetStateQ(kOenShearTooSmall);
    r.GetSampleObj(3)->SetStateMN(kOenBendNoEquilibrium);
    COENB4200UtilityR2 utility;
    CString text;
    utility.WriteShortTable(text, &r, m.member);
    EXPECT_TRUE(Has(text, "\\tab Ort[m]\\tab M[kNm]\\tab N[kN]\\tab Q[kN]"));
    EXPECT_FALSE(Has(text, "M[kN/m]"));
    // The member of the load-case check: bottom 10.29, top "  0.00", 6.34.
    EXPECT_TRUE(Has(text, "\\pard\\plain\\tx284\\tx992\\tx2268\\tx3543\\tx5244\\tx6378\\tx7938\\tx8788"
                          "\\f3 \\fs20\\b0 \\tab  0.00\\tab     250.00\\tab       0.00\\tab     250.00"
                          "\\tab   0.00\\tab  10.29\\tab  6.34"));
    // The too-small row prints a red "V_rdc < V_sd" marker with no values. The opposite comparison
    // must not appear.
    EXPECT_TRUE(Has(text, "\\cf1 \\f3 \\fs20\\b0     V\\sub rdc\\nosupersub  < V\\sub sd\\nosupersub "));
    EXPECT_FALSE(Has(text, " > V"));
    EXPECT_TRUE(Has(text, "\\cf1 \\f3 \\fs20\\b0 Kein Gleichgewicht gefunden!"));
    // Two samples have minimum reinforcement governing, yet the note is written once, and the
    // longMin flag stays set. No shear note line is written.
    EXPECT_EQ(Count(text, "Längsbewehrung ... Mindestbewehrung maßgebend!"), 1);
    EXPECT_FALSE(Has(text, "Schubbewehrung ..."));
    EXPECT_TRUE(utility.GetNoteFlags().longMin);

    // No samples: head, one paragraph end, the tab stop, no note.
    COENB4200MR2 empty;
    // With zero samples, only a paragraph end and the tab stop are expected. A fresh utility keeps
    // flags from the previous table out of this check.
    Script(empty, 0);
    COENB4200UtilityR2 fresh;
    text.Empty();
    fresh.WriteShortTableRows(text, &empty, m.member);
    EXPECT_EQ(text, CString("\\par \\pard\\plain\\tx284"));
}

TEST(OENB4200Protocol2, ShortGroupRowsObenUnten)
{
    SConcreteMember m;
    COENB4200MR2 t, b;
    Script(t, 3);
    Script(b, 3);
    // Sample 1 differs only in Q, which yields one oben/unten pair. In sample 2 the bottom has no
    // M or N, so only the top row (x 4.00, M 111) is written.
    b.GetSampleObj(1)->SetQ(-20.0);   // differs in Q only
    b.GetSampleObj(2)->SetM(0.0);     // B without forces: T alone
    b.GetSampleObj(2)->SetN(0.0);
    t.GetSampleObj(2)->SetM(111.0);
    COENB4200UtilityR2 utility;
    CString text;
    utility.WriteShortGroupTable(text, &t, &b, m.member);
    EXPECT_EQ(Count(text, "\\f0 \\fs14\\b \\cf0 oben"), 1);
    EXPECT_EQ(Count(text, "\\f0 \\fs14\\b \\cf0 unten"), 1);
    // The second row of a pair has no location.
    EXPECT_TRUE(Has(text, "unten\\f3 \\fs20\\b0 \\pard\\plain\\tx567\\tx1278\\tx2556\\tx3834\\tx5538\\tx6532\\tx7952"
                          "\\tx8804\\f3 \\fs20\\b0 \\tab \\tab     250.00\\tab       0.00\\tab     -20.00"));
    // The secondRow note flag must stay false even though a pair of rows was written.
    EXPECT_TRUE(Has(text, "\\tab  4.00\\tab     111.00"));
    EXPECT_FALSE(utility.GetNoteFlags().secondRow);
}

TEST(OENB4200Protocol2, ShortCheckAboutZ)
{
    SConcreteMember m;
    m.Input().SetBucklingFactorZ(1.0);
    COENB4200MR2 r;
    Script(r);
    ScriptBuckle(r, 0.2);
    // The buckle is designed with minimum governing. Its row shows M 0, N -1200 and Q 10, then a
    // blue note follows.
    r.GetBuckleObj().SetStateMN(kOenBendMinimumGoverns);
    COENB4200UtilityR2 utility;
    CString text;
    utility.WriteShortZCheck(text, &r, m.member, &m.Input());
    EXPECT_TRUE(Has(text, "Nachweis um die z-Achse\\f0 \\fs20\\b0  / Nachweis am Stab"));
    EXPECT_TRUE(Has(text, "A\\sub Sli \\nosupersub "));
    EXPECT_TRUE(Has(text, "\\tab M[kNm]"));
    EXPECT_TRUE(Has(text, "\\tab       0.00\\tab   -1200.00\\tab      10.00\\cf3 "));
    EXPECT_TRUE(Has(text, "Längsbewehrung ... Mindestbewehrung maßgebend!"));

    // Failure rows: 0.00 in the moment column after one tab.
    for (int state : {kOenBendNoEquilibrium, kOenBendMaximumExceeded})
    {
        // Both failure states print the row starting with 0.00 as the moment after a single tab.
        r.GetBuckleObj().SetStateMN(state);
        text.Empty();
        utility.WriteShortZCheck(text, &r, m.member, &m.Input());
        EXPECT_TRUE(Has(text, "\\tx8788\\f3 \\fs20\\b0 \\tab       0.00\\tab   -1200.00")) << state;
    }
    // A T section gets no check about z, only the tab stop.
    SConcreteMember tee("T", 2);
    // Kind 2 writes no z check at all, even with a buckling factor set.
    tee.Input().SetBucklingFactorZ(1.0);
    text.Empty();
    utility.WriteShortZCheck(text, &r, tee.member, &tee.Input());
    EXPECT_FALSE(Has(text, "Nachweis"));
    // Too slender: the red line and no notes.
    m.Input().SetBucklingFactorZ(3.1);
    // With factor 3.1 the member is above the slenderness limit. A red slenderness line replaces
    // the row, and the minimum note is suppressed even though its state is set.
    r.GetBuckleObj().SetStateMN(kOenBendMinimumGoverns);
    text.Empty();
    utility.WriteShortZCheck(text, &r, m.member, &m.Input());
    EXPECT_TRUE(Has(text, "\\cf1 \\tab \\f3 \\fs20\\b0 Schlankheit "));
    EXPECT_FALSE(Has(text, "Mindestbewehrung"));
}

// --- whole protocols -----------------------------------------------------------------------

TEST(OENB4200Protocol2, WholeProtocolsOfTheBeam)
{
    SConcreteMember m;
    COENB4200MR2 r;
    Script(r, 3);
    COENB4200UtilityR2 utility;
    const CString lc = utility.BuildLoadCaseProtocol("LF 1", m.member, &r, &m.Input());
    // Every listed fragment must appear in the load-case protocol without buckling. The numbers
    // come from the samples scripted by Designed, and the protocol must close with " }".
    for (const char* part : {"Anmerkung: Berechnung nach Theorie 2. Ordnung, \\f0 \\fs18\\b Berechnung der "
                             "Durchbiegung erfolgt im Zustand \\f3 \\fs20\\b I",
                             "Materialdaten", "Bst 550", "  55.00 kN/cm", "20000.00", "Randabstände",
                             "Querschnittsdaten", "Querschnittsbemessung nach ÖNORM B4700", "Ort  0.00",
                             "  10.29 cm", "  0.00", " 6.34 cm", "0.60", " 0.41 m", "0.30 m", "0.51 m", "Legende"})
        EXPECT_TRUE(Has(lc, part)) << part;
    EXPECT_FALSE(Has(lc, "Druckglied"));
    EXPECT_FALSE(Has(lc, "Bewehrungswert"));
    EXPECT_FALSE(Has(lc, "Allgemeine Knickdaten"));
    EXPECT_EQ(lc.Right(2), CString(" }"));

    // The short protocol omits the standard heading but keeps the general section design.
    const CString sh = utility.BuildShortLoadCaseProtocol("LF 1", m.member, &r, &m.Input());
    EXPECT_FALSE(Has(sh, "Nachweise nach der"));
    EXPECT_TRUE(Has(sh, "Allgemeine Querschnittsbemessung"));
    EXPECT_FALSE(Has(sh, "Druckglied"));

    // With a buckling design about z.
    m.Input().SetBucklingFactorZ(1.0);
    // A buckling factor and a designed buckle add the buckling data, the imperfection block and
    // the z check. The short protocol then lists member and buckling lengths, with the fixture's 4
    // m.
    ScriptBuckle(r, 0.25);
    const CString buckling = utility.BuildLoadCaseProtocol("LF 1", m.member, &r, &m.Input());
    EXPECT_TRUE(Has(buckling, "Allgemeine Knickdaten"));
    EXPECT_TRUE(Has(buckling, "Bewehrungswert und Imperfektionen "));
    EXPECT_TRUE(Has(buckling, "Nachweis um die z-Achse"));
    const CString shortBuckling = utility.BuildShortLoadCaseProtocol("LF 1", m.member, &r, &m.Input());
    EXPECT_TRUE(Has(shortBuckling, "Stablänge / Knicklängen"));
    EXPECT_TRUE(Has(shortBuckling, "   4.00 m"));
    EXPECT_TRUE(Has(shortBuckling, "Allgemeine Querschnittsbemessung / Druckglied"));
}
