// The Eurocode 3 check protocol: whole documents of a scripted design
// against reviewed golden files, single writers against their exact text,
// and the display rules (status texts, verdict colours, places, the class
// found, deflection ratios, the combination asked at the record's sample).

#include "design/common/ProtocolBlocks.h"
#include "design/ec3/EC3Utility.h"
#include "tests/design/ec3/EC3ProtocolFixture.h"
#include "tests/design/common/GoldenText.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using ec3test::Record;
using ec3test::SBeam;

namespace
{
// CString::Find returns -1 when the piece is absent, so any other index, including 0, counts as
// found.
bool Contains(const CString& text, const char* piece)
{
    return text.Find(piece) != -1;
}

// Golden documents live beside this file.
void ExpectGolden(const CString& text, const char* file)
{
    // Every golden file name is resolved against this one directory, so the four reviewed
    // documents must sit under tests/design/ec3/golden.
    goldentest::ExpectGolden(text, "tests/design/ec3/golden", file);
}

// Every test gets a fresh 6 m IPE 270 beam and a freshly scripted result, so edits made in one
// test do not reach the next.
struct EC3ProtocolTest : ::testing::Test
{
    SBeam beam;
    CEC3MR1 result;
    CEC3Utility protocol;
    // Runs before each test body; tests that need a different design either edit this result or
    // script their own CEC3MR1.
    void SetUp() override { ec3test::ScriptBeam(result); }
    // The beam owns the member through a unique_ptr, so the raw pointer stays valid only for the
    // life of the fixture.
    IQMember* Member() { return beam.member.get(); }
};
} // namespace

// The long and short writers take their arguments in different orders: the short ones pass result
// and input before the forces or envelope.
TEST_F(EC3ProtocolTest, FourWritersMatchTheirGoldenDocuments)
{
    ExpectGolden(protocol.BuildLoadCaseProtocol("Eigengewicht + Nutzlast", Member(), &beam.forces, &result,
                                                &beam.input),
                 "ipe270-long.rtf");
    ExpectGolden(protocol.BuildShortLoadCaseProtocol("Eigengewicht + Nutzlast", Member(), &result,
                                                     &beam.input, &beam.forces),
                 "ipe270-short.rtf");
    ExpectGolden(protocol.BuildGroupProtocol("Gruppe 1", Member(), &beam.envelope, &result, &beam.input),
                 "ipe270-group-long.rtf");
    ExpectGolden(protocol.BuildShortGroupProtocol("Gruppe 1", Member(), &result, &beam.input, &beam.envelope),
                 "ipe270-group-short.rtf");
}

// The Write variants must stream exactly the text the Build variants return.
TEST_F(EC3ProtocolTest, SinkReceivesTheBuiltDocument)
{
    CRtfStringSink sink;
    protocol.WriteLoadCaseProtocol("LF", Member(), &beam.forces, &result, &beam.input, sink);
    EXPECT_EQ(sink.GetRtf(),
              protocol.BuildLoadCaseProtocol("LF", Member(), &beam.forces, &result, &beam.input));
    // The same sink is reused, and the assertion expects it to hold only the second document
    // rather than both appended.
    protocol.WriteShortGroupProtocol("G", Member(), &result, &beam.input, &beam.envelope, sink);
    EXPECT_EQ(sink.GetRtf(),
              protocol.BuildShortGroupProtocol("G", Member(), &result, &beam.input, &beam.envelope));
}

// Each status that stops the design must yield only its message, whichever of the four writers is
// used.
TEST_F(EC3ProtocolTest, StatusThatLeavesNothingToReportWritesItsMessageOnly)
{
    struct Case
    {
        int status;
        const char* message;
    };
    const Case cases[] = {
        {1, "Stab ist nicht aktiv und wurde nicht bemessen. "},
        {2, "Stab wurde noch nicht bemessen. "},
        {3, "Nicht alle benötigten Querschnittswerte definiert! "},
        {4, " ist außerhalb des Gültigkeitsbereiches!"},
        {7, "Stab ist unbelastet. "},
        {8, "Fließgrenze wurde nicht definiert. "},
        {9, "Bemessungsangaben sind außerhalb des Gültigkeitsbereiches! "},
        {10, "Momentenbeiwerte sind außerhalb des Gültigkeitsbereiches! "},
        {11, "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein"},
        {12, "Unsymmetrische L-Profile werden nicht bemessen."},
        {kEC3MaterialInvalid, "Elastizitätsmodul, Schubmodul oder Zugfestigkeit ist außerhalb des Gültigkeitsbereiches! "},
        {kEC3ForcesInvalid, "Schnittgrößen oder Verformungen sind keine gültigen Zahlen! "},
        {99, "Keine Bemessung (Status 99). "},
    };
    for (const Case& c : cases)
    {
        // A member switched off keeps the values of its last design: none
        // of them may show.
        result.SetStatus(c.status);
        // The scripted values stay in the result while the status changes. The checks below prove
        // none of them leak: 0.849 is the lateral-torsional utilisation 54 / 63.64 = 0.8485
        // rounded.
        for (const CString& text :
             {protocol.BuildLoadCaseProtocol("LF", Member(), &beam.forces, &result, &beam.input),
              protocol.BuildGroupProtocol("G", Member(), &beam.envelope, &result, &beam.input),
              protocol.BuildShortLoadCaseProtocol("LF", Member(), &result, &beam.input, &beam.forces),
              protocol.BuildShortGroupProtocol("G", Member(), &result, &beam.input, &beam.envelope)})
        {
            EXPECT_TRUE(Contains(text, c.message)) << c.status;
            EXPECT_TRUE(Contains(text, RtfBlue)) << c.status;
            EXPECT_FALSE(Contains(text, "Materialdaten")) << c.status;
            EXPECT_FALSE(Contains(text, "0.849")) << c.status;
            // Every document, however short, must still close with " }".
            EXPECT_EQ(text.Right(2), CString(" }")) << c.status;
        }
    }
    // No result at all counts as not designed.
    const CString none = protocol.BuildLoadCaseProtocol("LF", Member(), &beam.forces, nullptr, &beam.input);
    EXPECT_TRUE(Contains(none, "Stab wurde noch nicht bemessen. "));
    // The loop left status 99. Resetting to 0 makes the null input, and then the null member, the
    // only cause of the not-designed message.
    result.SetStatus(0);
    const CString noInput =
        protocol.BuildShortLoadCaseProtocol("LF", Member(), &result, nullptr, &beam.forces);
    EXPECT_TRUE(Contains(noInput, "Stab wurde noch nicht bemessen. "));
    const CString noMember = protocol.BuildGroupProtocol("G", nullptr, &beam.envelope, &result, &beam.input);
    EXPECT_TRUE(Contains(noMember, "Stab wurde noch nicht bemessen. "));
}

// With status 7 the whole document is the RTF head, the standard title and the message, with no
// other block.
TEST_F(EC3ProtocolTest, UnloadedMemberIsTitleMessageAndEnd)
{
    result.SetStatus(7);
    const CString text = protocol.BuildLoadCaseProtocol("LF", Member(), &beam.forces, &result, &beam.input);
    EXPECT_EQ(
        text,
        CString(RtfHead) +
            "\\f0 \\fs20\\b Nachweise nach Eurocode 3, EN 1993-1-1, 2005-11-01 + AC:2006\\b0 \\par "
            "\\pard\\plain\\tx284\\par \\cf3 \\tab \\f0 \\fs18\\b Stab ist unbelastet. \\b0 \\cf0 \\par  }");
}

// The text is seeded with "kept %s " to show the writer appends to what is there and never uses
// the text as a format.
TEST_F(EC3ProtocolTest, DesignForcesGolden)
{
    CString text("kept %s ");
    protocol.WriteDesignForces(text, 54.0, 0.0, -36.0, -600.5, false);
    EXPECT_EQ(
        text,
        CString("kept %s \\pard\\plain\\tx284\\tx2720\\tx5100\\tx7200\\tab \\f3 \\fs20\\b0 \\i "
                "Bemessungsschnittgrößen:\\i0 \\par \\tab \\f3 \\fs20\\b0 M\\sub \\f3 \\fs20\\b0 y"
                "\\nosupersub  = 54.00 kNm\\tab \\f3 \\fs20\\b0 M\\sub \\f3 \\fs20\\b0 z\\nosupersub  = "
                "0.00 kNm\\tab \\f3 \\fs20\\b0 Q = -36.00 kN\\tab \\f3 \\fs20\\b0 N = -600.50 kN"));
    text.Empty();
    // With the last flag set, My and Q print as a dash while N keeps its value.
    protocol.WriteDesignForces(text, 54.0, 1.0, -36.0, -600.5, true);
    EXPECT_TRUE(Contains(text, "y\\nosupersub  = -\\tab "));
    EXPECT_TRUE(Contains(text, "Q = -\\tab "));
    EXPECT_TRUE(Contains(text, "N = -600.50 kN"));
}

// The header's tab stops and column titles must match exactly, because the rows below are aligned
// to them.
TEST_F(EC3ProtocolTest, ShortTableHeaderAndRowGolden)
{
    CString text;
    protocol.WriteShortTableHeader(text);
    EXPECT_EQ(text,
              CString("\\pard\\plain\\tx284\\tx1276\\tx2409\\tx3327\\tx4745\\tx6162\\tx7296\\tx8430"
                      "\\f3 \\fs20\\b0 \\b \\tab NW\\tab Ort[m]\\tab QKl\\tab My[kNm]\\tab Mz[kNm]\\tab Q[kN]"
                      "\\tab N[kN]\\tab Ausnutzung\\tab \\b0 \\par "));
    // The row of the bending check; 1.0 is kept, just above is exceeded.
    for (double u : {1.0, 1.0000001})
    {
        result.Values().mEd = 113.74 * u;
        result.Values().mcRd = 113.74;
        // A result with only the bending check, so the table has exactly one row after the header.
        CEC3MR1 only;
        only.Reset();
        only.SetStatus(0);
        only.Values().mcRd = 113.74;
        only.Values().mEd = 113.74 * u;
        only.Values().mRecord = Record(3.0, 0.0, 113.74 * u, 0.0, 0.0, 1, 2);
        text.Empty();
        // The return value reports whether a header was written; a table with at least one check
        // must report true.
        const bool header = protocol.WriteShortResultTable(text, &only, Member());
        EXPECT_TRUE(header);
        // The header ends with "\b0 \par ", nine characters long, so the row starts nine
        // characters after where it is found.
        const CString row = text.Mid(text.Find("\\b0 \\par ") + 9);
        // x = 3.0 on the 6 m member reads "Mitte", class 1, My = 113.74 kNm. The expected colour
        // is \cf1 above 1.0 and \cf2 otherwise.
        EXPECT_EQ(
            row,
            CString("\\f3 \\fs20\\b0 \\b \\tab My\\f3 \\fs20\\b0 \\tab Mitte\\tab 1\\tab 113.74\\tab 0.00"
                    "\\tab 0.00\\tab 0.00\\tab ") +
                (u > 1.0 ? "\\cf1 " : "\\cf2 ") + "\\f3 \\fs20\\b 1.00\\f3 \\fs20\\b0 \\cf0 \\par ")
            << u;
    }
}

// Without any check made, neither the table nor the stability rows may write anything, not even a
// header.
TEST_F(EC3ProtocolTest, NoCheckMadeWritesNoTableHeader)
{
    CEC3MR1 empty;
    empty.Reset();
    empty.SetStatus(0);
    CString text;
    EXPECT_FALSE(protocol.WriteShortResultTable(text, &empty, Member()));
    protocol.WriteShortStabilityRows(text, &empty, Member(), false);
    EXPECT_TRUE(text.IsEmpty()) << text.GetString();
}

TEST_F(EC3ProtocolTest, PlacesAndClasses)
{
    struct Case
    {
        double x;
        const char* label;
        const char* place;
    };
    // -1e-8 still reads "Anfang", so the start is matched with a tolerance; 1.5 m, not an end or
    // the middle, prints as a number.
    const Case cases[] = {
        {0.0, "Anfang", "am Stabanfang"}, {-1e-8, "Anfang", nullptr},     {3.0, "Mitte", "in Stabmitte"},
        {6.0, "Ende", "am Stabende"},     {1.5, "1.50", "am Ort 1.50 m"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CEC3Utility::FormatPositionLabel(c.x, Member()), CString(c.label)) << c.x;
        if (c.place)
        {
            // A place is prefixed by the Courier font switch, and the labelled ends read as words
            // rather than metres.
            EXPECT_EQ(CEC3Utility::FormatPlace(c.x, Member()), CString(RtfCourier) + c.place) << c.x;
        }
    }
    EXPECT_EQ(CEC3Utility::FormatSectionClass(2), CString("Querschnittsklasse 2"));
    // Class 0 means no class was found, so nothing is written.
    EXPECT_TRUE(CEC3Utility::FormatSectionClass(0).IsEmpty());
}

// NaN compares false with <= 1.0, so an undefined utilisation shows red, like 1.0000001; exactly
// 1.0 stays green.
TEST_F(EC3ProtocolTest, VerdictColourKeepsOneGreen)
{
    for (double u : {0.0, 1.0, 1.0000001, std::numeric_limits<double>::quiet_NaN()})
    {
        CString text;
        CEC3Utility::AppendUtilisationColour(text, u);
        EXPECT_EQ(text, CString(u <= 1.0 ? RtfGreen : RtfRed)) << u;
    }
}

TEST_F(EC3ProtocolTest, DeflectionRatiosUseTheReferenceLengthAndSkipZero)
{
    // A reference length ratio of 2 doubles the 6 m member, so both figures relate to 12 m: 12 /
    // 0.04 = 300 and 12 / 0.024 = 500.
    beam.input.SetRefLengthRatio(2.0);
    CString text;
    protocol.WriteDeflectionLines(text, CString(), &beam.input, Member(), 0.024, 0.04);
    // Both figures relate to r * L = 12 m.
    EXPECT_TRUE(Contains(text, "L/300 = 0.0400")) << text.GetString();
    EXPECT_TRUE(Contains(text, "L/500 = 0.0240")) << text.GetString();

    // No ratio for a deflection of (about) zero, and nothing infinite.
    for (double w : {0.0, 1e-9, -1e-9})
    {
        text.Empty();
        protocol.WriteDeflectionLines(text, CString(), &beam.input, Member(), w, 0.04);
        EXPECT_FALSE(Contains(text, "inf")) << w;
        EXPECT_FALSE(Contains(text, "nan")) << w;
        // Only the allowed deflection has a ratio.
        const int first = text.Find("L/");
        EXPECT_NE(first, -1) << w;
        EXPECT_EQ(text.Find("L/", first + 1), -1) << w;
        text.Empty();
        // The short line gets the same near-zero value for both figures, so neither may show a
        // ratio.
        protocol.WriteShortSlsLine(text, CString(), w, w, Member(), &beam.input);
        EXPECT_FALSE(Contains(text, "L/")) << w;
        EXPECT_FALSE(Contains(text, "inf")) << w;
    }
}

// A system without the characteristic serviceability group must say the group is missing, without
// a pass or fail verdict.
TEST_F(EC3ProtocolTest, WithoutServiceabilityGroupTheCheckIsNotMadeNorFailed)
{
    SBeam bare("IPE", " 270", 6.0, 0.0, false);
    // The design stores combination 0 when no group exists; the protocol must read that as "not
    // made".
    result.Values().slsCombination = 0; // what the design stores without a group
    const CString text =
        protocol.BuildLoadCaseProtocol("LF", bare.member.get(), &bare.forces, &result, &bare.input);
    EXPECT_TRUE(Contains(text, "Überlagerungsgruppe für Nachweis nicht definiert!"));
    EXPECT_FALSE(Contains(text, "Gebrauchstauglichkeitsnachweis nicht! "));
    EXPECT_FALSE(Contains(text, "Stab erfüllt den Gebrauchstauglichkeitsnachweis! "));
    const CString shortText =
        protocol.BuildShortLoadCaseProtocol("LF", bare.member.get(), &result, &bare.input, &bare.forces);
    EXPECT_TRUE(Contains(shortText, "Überlagerungsgruppe für SLS Nachweis nicht definiert"));

    // With the group: the stored utilisation and the kept verdict.
    result.Values().slsCombination = 1;
    const CString with = protocol.BuildLoadCaseProtocol("LF", Member(), &beam.forces, &result, &beam.input);
    EXPECT_TRUE(Contains(with, "\\cf2 0.833 < 1.0 "));
    EXPECT_TRUE(Contains(with, "Stab erfüllt den Gebrauchstauglichkeitsnachweis! "));
}

// Strengths are stored in kN/m²: 215000 prints as 21.5 kN/cm² and 340000 as 34.0. The material's
// own 235000 (23.5) must not appear.
TEST_F(EC3ProtocolTest, MaterialShowsTheStrengthsTheDesignUsed)
{
    // Elements thicker than 40 mm: the design took f_y and f_u 20 kN/cm2
    // below the material's.
    result.Values().fy = 215000.0;
    result.Values().fu = 340000.0;
    CString text;
    protocol.WriteMaterialData(text, Member(), &result, &beam.input);
    EXPECT_TRUE(Contains(text, "21.5 kN/cm")) << text.GetString();
    EXPECT_TRUE(Contains(text, "34.0 kN/cm")) << text.GetString();
    EXPECT_FALSE(Contains(text, "23.5 kN/cm"));
}

TEST_F(EC3ProtocolTest, AngleSlendernessUsesThePrincipalRadii)
{
    // An equal-leg angle is kind 4; its slenderness must use the principal radii, so iZeta must be
    // non-zero for the division below.
    SBeam angle("L gleichschenklig", "100x10", 3.0);
    const IQCrossSection* cs = angle.member->GetStartCrossSection();
    ASSERT_EQ(cs->GetKind(), 4);
    ASSERT_GT(cs->GetIZeta(), 0.0);
    angle.input.SetBucklingCoeffY(1.0);
    angle.input.SetBucklingCoeffZ(1.0);
    result.Values().bucklingRecord = Record(0.0, -50.0, 0.0, 0.0, 0.0, 3, 0);
    result.Values().bucklingNEd = -50.0;
    result.Values().nbyRd = 300.0;
    result.Values().nbzRd = 200.0;
    CString text;
    protocol.WriteStabilityChecks(text, &result, angle.member.get(), &angle.input);
    CString expected;
    // With buckling coefficients 1.0 on the 3 m angle, each slenderness is 3.0 divided by the
    // radius, formatted the way the writer formats it.
    RtfAppendNumber(expected, " = %6.2f", 3.0 / cs->GetIEta());
    EXPECT_TRUE(Contains(text, expected.GetString())) << text.GetString();
    expected.Empty();
    RtfAppendNumber(expected, " = %6.2f", 3.0 / cs->GetIZeta());
    EXPECT_TRUE(Contains(text, expected.GetString())) << text.GetString();
    // The axes are eta and zeta.
    EXPECT_TRUE(Contains(text, "Biegeknicken \\f1 h\\f3 "));
}

// The written limit formula depends on the class found and on which of alpha and psi are given;
// DBL_MAX marks a value as not given.
TEST_F(EC3ProtocolTest, ClassificationShowsTheFormulaOfTheClassFound)
{
    struct Case
    {
        int cls;
        double alpha;
        double psi;
        double limit;
        const char* formula;
    };
    // With S 235 the scripted epsilon is 1, so class 1 at alpha 0.4 reads 36 / 0.4 = 90.00 and
    // class 2 reads 41.5 / 0.4 = 103.75.
    const Case cases[] = {
        {1, 0.4, DBL_MAX, 90.0, "36\\bullet \\f1 e\\f3 /\\f1 a\\f3  = 90.00"},
        {2, 0.4, DBL_MAX, 103.75, "41.5\\bullet \\f1 e\\f3 /\\f1 a\\f3  = 103.75"},
        {1, 0.6, DBL_MAX, 57.39, "396\\bullet \\f1 e\\f3 /(13\\bullet \\f1 a\\f3 -1)"},
        {2, 0.6, DBL_MAX, 66.09, "456\\bullet \\f1 e\\f3 /(13\\bullet \\f1 a\\f3 -1)"},
        {3, 0.6, -0.5, 83.17, "42\\bullet \\f1 e\\f3 /(0.67+0.33\\bullet \\f1 y\\f3 )"},
        {1, DBL_MAX, DBL_MAX, 33.0, "d/t\\sub grenz\\nosupersub  = 33\\bullet \\f1 e\\f3 "},
        {2, DBL_MAX, DBL_MAX, 83.0, "d/t\\sub grenz\\nosupersub  = 83\\bullet \\f1 e\\f3 "},
    };
    for (const Case& c : cases)
    {
        CEC3MR1 r;
        ec3test::ScriptBeam(r);
        SEC3ForceRecord rec;
        rec.Init(3.0, -100.0, 54.0, 0.0, 0.0, 0, 2);
        // Only part A is replaced; part B keeps the scripted flange record from ScriptBeam.
        rec.SetPartA(c.cls, 40.0, c.limit, c.alpha, c.psi, 3.0, -100.0, 54.0, 0.0, 0.0, 0, 2);
        r.Values().classRecord.CopyPartA(rec, 0, 2);
        CString text;
        protocol.WriteClassification(text, &r, Member());
        EXPECT_TRUE(Contains(text, c.formula)) << c.cls << " " << c.alpha << "\n" << text.GetString();
        EXPECT_TRUE(Contains(text, CEC3Utility::FormatSectionClass(c.cls).GetString()));
    }
}

// The angle-leg limit for class 3 is written with the (b+h)/2 form and the stored 11.5.
TEST_F(EC3ProtocolTest, AngleLegsLimitReadsElevenAndAHalf)
{
    SBeam angle("L gleichschenklig", "100x10", 3.0);
    CEC3MR1 r;
    ec3test::ScriptBeam(r);
    SEC3ForceRecord rec;
    rec.Init(0.0, -100.0, 0.0, 0.0, 0.0, 0, 0);
    rec.SetPartB(3, 20.0, 11.5, DBL_MAX, DBL_MAX, 0.0, -100.0, 0.0, 0.0, 0.0, 0, 0);
    r.Values().classRecord.CopyPartB(rec, 0, 0);
    CString text;
    protocol.WriteClassification(text, &r, angle.member.get());
    EXPECT_TRUE(Contains(text, "(b+h)/2\\bullet t\\sub grenz\\nosupersub  = 11.5\\bullet "))
        << text.GetString();
}

// Round and flat bars, kinds 6 and 8, are not classified; their zero widths and limits must not
// print as "0.00/0.00".
TEST_F(EC3ProtocolTest, SolidSectionsNeedNoClassification)
{
    struct Solid
    {
        const char* klasse;
        const char* name;
    };
    for (const Solid& s : {Solid{"Rundstahl", " 20"}, Solid{"Flachstahl", "100x10"}})
    {
        SBeam solid(s.klasse, s.name, 2.0);
        const int kind = solid.member->GetStartCrossSection()->GetKind();
        ASSERT_TRUE(kind == 6 || kind == 8) << s.klasse << " kind " << kind;
        const char* klasse = s.klasse;
        CEC3MR1 r;
        ec3test::ScriptBeam(r);
        SEC3ForceRecord rec;
        rec.Init(0.0, -100.0, 0.0, 0.0, 0.0, 0, 0);
        rec.SetPartA(3, 0.0, 0.0, 0.0, 0.0, 0.0, -100.0, 0.0, 0.0, 0.0, 0, 0);
        r.Values().classRecord.CopyPartA(rec, 0, 0);
        CString text;
        protocol.WriteClassification(text, &r, solid.member.get());
        EXPECT_TRUE(Contains(text, "keine Querschnittsklassifizierung erforderlich")) << klasse;
        EXPECT_FALSE(Contains(text, "0.00/0.00")) << klasse;
        text.Empty();
        protocol.WriteShortClassification(text, &r, solid.member.get());
        EXPECT_TRUE(Contains(text, "keine Querschnittsklassifizierung erforderlich")) << klasse;
    }
}

// A square hollow section, kind 7, writes the share of the flange area through the web thickness
// t_w in the bending-with-axial-force check.
TEST_F(EC3ProtocolTest, RectangularHollowWritesTheFlangeShareWithTheWebThickness)
{
    CEC3MR1 r;
    ec3test::ScriptBeam(r);
    r.Values().nmRecord = Record(0.0, -300.0, 20.0, 0.0, 0.0, 1, 0);
    r.Values().nmMyEd = 20.0;
    r.Values().nmNEd = -300.0;
    r.Values().nmMNyRd = 40.0;
    r.Values().nmMNzRd = 35.0;
    r.Values().nmUtilisation = 0.5;
    SBeam tube("Quadratrohr warmgefertigt", "100x5", 4.0);
    ASSERT_EQ(tube.member->GetStartCrossSection()->GetKind(), 7);
    CString text;
    protocol.WriteCrossSectionChecks(text, &r, tube.member.get(), &tube.input);
    EXPECT_TRUE(Contains(text, "(A-2ht\\sub w\\nosupersub )/A")) << text.GetString();
}

namespace
{
// A sample that remembers at which sample index it was asked.
class CAskedSample : public CSPSampleR1
{
public:
    mutable std::vector<int> asked;
    void GetCoupledLoadCases(int, int sample, int, CList<SPCOUPLE>*) const override
    {
        asked.push_back(sample);
    }
};
} // namespace

TEST_F(EC3ProtocolTest, CombinationRuleIsAskedAtTheRecordsOwnSample)
{
    // Five samples at 0, 1.5, 3, 4.5 and 6 m, the same positions as the fixture's envelope.
    CSPMemberR1 envelope;
    std::vector<CAskedSample*> samples;
    for (int i = 0; i <= 4; ++i)
    {
        auto* s = new CAskedSample();
        s->SetX(1.5 * i);
        samples.push_back(s);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();
    // The bending record governs at sample 2, shear at 0, bending with shear
    // at 1, lateral-torsional buckling at 2; the member-wide extremes are not
    // asked.
    const CString text = protocol.BuildGroupProtocol("G", Member(), &envelope, &result, &beam.input);
    EXPECT_TRUE(Contains(text, "Biegebeanspruchung: "));
    // The scripted result has no tension check, so its block must not appear.
    EXPECT_FALSE(Contains(text, "Zugbeanspruchung: ")); // not made
    EXPECT_EQ(samples[0]->asked, std::vector<int>{0});
    EXPECT_EQ(samples[1]->asked, std::vector<int>{1});
    EXPECT_EQ(samples[2]->asked, (std::vector<int>{2, 2}));
    EXPECT_TRUE(samples[3]->asked.empty());
}

// The head names the governing check and its utilisation in the verdict colour: 0.849 green, then
// 1.2 red.
TEST_F(EC3ProtocolTest, HeadNamesTheGoverningCheckInItsVerdictColour)
{
    CString text;
    protocol.WriteMemberHead("LF 1", text, &result, Member());
    EXPECT_TRUE(Contains(text, "BDK\\cf2  0.849")) << text.GetString();
    // The family "IPE" joined with the catalogue name " 270" gives the double space.
    EXPECT_TRUE(Contains(text, "IPE  270")) << text.GetString(); // the catalogue name " 270"

    result.Values().ltUtilisation = 1.2;
    text.Empty();
    protocol.WriteMemberHead("LF 1", text, &result, Member());
    EXPECT_TRUE(Contains(text, "BDK\\cf1  1.200")) << text.GetString();
}

// A 280-character member name cannot share a line with the section, so the head breaks before
// "IPE".
TEST_F(EC3ProtocolTest, LongMemberNameWrapsTheHead)
{
    SBeam named("IPE", " 270", 6.0, 0.0, true, std::string(280, 'n').c_str());
    CString text;
    protocol.WriteMemberHead("LF {1}", text, &result, named.member.get());
    // Braces in the title are RTF control characters and must be escaped.
    EXPECT_TRUE(Contains(text, "LF \\{1\\}"));
    // The second piece did not fit on the line of the first.
    EXPECT_NE(text.Find("\\cf3 \\par \\f0 \\fs20\\b IPE"), -1) << text.GetString();
}

TEST_F(EC3ProtocolTest, RotatedSectionsGetTheirNote)
{
    const double pi = std::acos(-1.0);
    struct Case
    {
        double angle;
        const char* note;
    };
    // Only quarter turns that swap the axes, 90° and 270°, get a red note; 0 and pi leave the text
    // empty.
    const Case cases[] = {
        {0.0, nullptr}, {pi / 2, "um 90° gedreht"}, {pi, nullptr}, {3 * pi / 2, "um 270° gedreht"}};
    for (const Case& c : cases)
    {
        SBeam rotated("IPE", " 270", 6.0, c.angle);
        CString text;
        protocol.WriteRotationNote(text, rotated.member.get());
        if (c.note)
        {
            EXPECT_TRUE(Contains(text, c.note)) << c.angle;
            EXPECT_TRUE(Contains(text, RtfRed)) << c.angle;
        }
        else
            EXPECT_TRUE(text.IsEmpty()) << c.angle;
    }
}

// nmUtilisation 2.0 exceeds every scripted utilisation, the largest being 0.849, so the bending
// with axial force check governs and gets its long name.
TEST_F(EC3ProtocolTest, CheckFiveHasItsOwnLongName)
{
    CEC3MR1 r;
    ec3test::ScriptBeam(r);
    r.Values().nmUtilisation = 2.0;
    CString name;
    r.GetGoverningCheck(name, false);
    EXPECT_EQ(name, CString("Biegung + Normalkraft"));
}

TEST_F(EC3ProtocolTest, SkippedClassFourSamplesLeaveTheMemberNotFullyChecked)
{
    // Two skipped class 4 samples with the same forces at 3.0 m and 4.5 m; the first prints as
    // "Mitte", the second as "4.50".
    SEC3Class4Sample skipped;
    skipped.x = 3.0;
    skipped.my = 12.5;
    skipped.mz = 0.0;
    skipped.vz = 3.1;
    skipped.n = -40.0;
    result.AddClass4Sample(skipped);
    skipped.x = 4.5;
    result.AddClass4Sample(skipped);

    const CString text = protocol.BuildLoadCaseProtocol("LF", Member(), &beam.forces, &result, &beam.input);
    // The head is red although every check made is kept.
    EXPECT_TRUE(Contains(text, "BDK !\\cf1  0.849")) << text.GetString();
    EXPECT_TRUE(Contains(text, "Folgende Teilungspunkte wurden nicht berücksichtigt"));
    EXPECT_TRUE(Contains(text, "Ort Mitte, M\\sub y\\nosupersub  = 12.50 [kNm], M\\sub z\\nosupersub  = 0.00 "
                               "[kNm], Q = 3.10 [kN], N = -40.00 [kN] \\par "));
    EXPECT_TRUE(Contains(text, "Ort 4.50, "));
    EXPECT_TRUE(Contains(text, "Stab erfüllt den Querschnittsnachweis nicht!"));

    const CString shortText =
        protocol.BuildShortLoadCaseProtocol("LF", Member(), &result, &beam.input, &beam.forces);
    // In the short table the skipped sample shows "!", its place, class 4 and its forces instead
    // of a utilisation.
    EXPECT_TRUE(Contains(shortText,
                         "\\tab !\\tab Mitte\\tab 4\\tab 12.50\\tab 0.00\\tab 3.10\\tab -40.00\\tab "
                         "wurde nicht berücksichtigt!\\par "))
        << shortText.GetString();
}

// A default result only set to status 0 must print zeros, never NaN or infinity, and must not
// claim the cross-section check failed.
TEST_F(EC3ProtocolTest, NoNumberAnywhereForAFreshResult)
{
    // A result that was never designed but is shown as designed (the
    // writers are asked directly): zeros, never a NaN or an infinity.
    CEC3MR1 fresh;
    fresh.SetStatus(0);
    for (const CString& text :
         {protocol.BuildLoadCaseProtocol("LF", Member(), &beam.forces, &fresh, &beam.input),
          protocol.BuildGroupProtocol("G", Member(), &beam.envelope, &fresh, &beam.input),
          protocol.BuildShortLoadCaseProtocol("LF", Member(), &fresh, &beam.input, &beam.forces),
          protocol.BuildShortGroupProtocol("G", Member(), &fresh, &beam.input, &beam.envelope)})
    {
        EXPECT_FALSE(Contains(text, "nan")) << text.GetString();
        EXPECT_FALSE(Contains(text, "inf")) << text.GetString();
        EXPECT_FALSE(Contains(text, "Stab erfüllt den Querschnittsnachweis nicht!"));
    }
}
