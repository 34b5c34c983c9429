// The ÖNORM B 4100 check protocol: blocks written from scripted design
// results (exact RTF where the layout matters) and whole protocols.

#include "design/oenb4100/OENB4100Protocol.h"
#include "design/oenb4100/OENB4100Utility.h"

#include "OENB4100ProtocolFixture.h"
#include "design/common/ProtocolBlocks.h"
#include "design/common/RtfText.h"
#include "results/MemberR1.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "results/SPMember.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using oentest::STimberMember;

namespace
{
// Whole-text search, used where only the presence of a fragment matters and not the exact RTF
// layout around it.
bool Contains(const CString& text, const char* part)
{
    // Find reports -1 for a fragment that does not occur, so an empty result or a missing part
    // yields false.
    return text.Find(part) != -1;
}

// Counts occurrences of `part` in `text`. Overlapping hits are included, because each search
// resumes one character after the previous hit: "aaa" holds "aa" twice.
int Count(const CString& text, const char* part)
{
    int n = 0;
    for (int at = text.Find(part); at != -1; at = text.Find(part, at + 1))
        ++n;
    return n;
}

// Stands for a utilisation that is not a number. The cases below expect such a value to be judged
// as exceeded wherever it appears.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// First-order results with `count` + 1 samples over the member.
void FillSamples(CMemberR1& forces, double length, int count)
{
    // Places samples at x = length·i/count. For a length of 6.0 and a count of 4 this gives 0,
    // 1.5, 3.0, 4.5 and 6.0 m, so sample 2 is midspan. `count` must be positive, because it is the
    // divisor.
    for (int i = 0; i <= count; ++i)
        forces.AddSample(new CSampleR1(length * i / count));
    forces.FindExtremes();
}

// Shared setup for every test: the 6 m beam 8/36 of S10, default design input, the scripted beam
// result and five force samples. gtest builds a fresh fixture for each TEST_F, so setters called
// in one test do not leak into another.
class OENProtocolTest : public ::testing::Test
{
protected:
    // With b = 0.08 m and h = 0.36 m, the gross area is 0.0288 m², which is 288 cm². The
    // net-section and shear numbers below are derived from this area.
    STimberMember m{6.0, 0.08, 0.36};
    COENB4100MProp input;
    COENB4100MR1 result;
    COENB4100Protocol protocol;
    CMemberR1 forces;
    // Samples are filled before the result is scripted. Neither step reads the other, so the order
    // only fixes the state every test starts from.
    void SetUp() override
    {
        FillSamples(forces, 6.0, 4);
        oentest::ScriptBeam(result);
    }
};
} // namespace

// The Symbol font's less-or-equal sign as the protocol text holds it.
#define LE "\xC2\xA3"

// A utilisation is printed to three decimals and coloured by the unrounded value. Colour 2 and the
// less-or-equal sign mean kept; colour 1 and ">" mean exceeded. The check form and the table-cell
// form must always agree on the colour.
TEST_F(OENProtocolTest, UtilisationVerdictsAtOneAndJustAbove)
{
    struct Case
    {
        double u;
        const char* check;
        const char* cell;
    };
    const Case cases[] = {
        {0.5, "\\f0 \\fs18\\b \\cf2 0.500  \\f1 " LE "\\f0   1.0\\cf0 ", "\\tab \\f0 \\fs18\\b \\cf2 0.500\\cf0 "},
        {1.0, "\\f0 \\fs18\\b \\cf2 1.000  \\f1 " LE "\\f0   1.0\\cf0 ", "\\tab \\f0 \\fs18\\b \\cf2 1.000\\cf0 "},
        // Rounded to 1.000 but judged unrounded: exceeded.
        {1.0004, "\\f0 \\fs18\\b \\cf1 1.000  >  1.0\\cf0 ", "\\tab \\f0 \\fs18\\b \\cf1 1.000\\cf0 "},
        // No number: exceeded, never kept.
        {kNaN, "\\f0 \\fs18\\b \\cf1 nan  >  1.0\\cf0 ", "\\tab \\f0 \\fs18\\b \\cf1 nan\\cf0 "},
    };
    for (const Case& c : cases)
    {
        // The text starts non-empty, and with a '%', to show that the writer appends to existing
        // text and passes the percent sign through unchanged.
        CString check("100% ");
        protocol.WriteUtilisationCheck(check, c.u);
        EXPECT_EQ(check, CString("100% ") + c.check) << c.u;
        CString cell;
        protocol.WriteUtilisation(cell, c.u);
        EXPECT_EQ(cell, CString(c.cell)) << c.u;
    }
}

// Location wording is chosen in a fixed order: start, then end, then midspan, otherwise the
// position to two decimals. A position within 5e-11 of an end still counts as that end. On a
// zero-length member, x = 0 matches both ends, and the start wins because it is tested first.
TEST_F(OENProtocolTest, LocationTextsFirstMatchWins)
{
    struct Case
    {
        double length, x;
        const char* text;
        const char* cell;
    };
    const Case cases[] = {
        {6.0, 0.00000000005, " am Stabanfang ", "Anfang"},
        {6.0, 6.0 - 5e-11, " am Stabende ", "Ende"},
        {6.0, 3.0, " in Stabmitte ", "Mitte"},
        {6.0, 1.234, " am Ort 1.23 m", "1.23"},
        {6.0, 2.5, " am Ort 2.50 m", "2.50"},
        {0.0, 0.0, " am Stabanfang ", "Anfang"},
    };
    for (const Case& c : cases)
    {
        // A member of the case's own length is built for each case, since the end and midspan
        // tests compare x against that length. The 0.1 × 0.2 section has no effect on the location
        // text.
        STimberMember member(c.length, 0.1, 0.2);
        CString text;
        protocol.LocationText(text, member.member.get(), c.x);
        EXPECT_EQ(text, CString("\\f3 \\fs20\\b0 ") + c.text) << c.x;
        CString cell;
        protocol.WriteLocationCell(cell, member.member.get(), c.x);
        EXPECT_EQ(cell, CString("\\tab \\f3 \\fs20\\b0 ") + c.cell) << c.x;
    }
}

// The governing-check line gives a label and then the utilisation. For the slenderness codes it
// instead gives a red "> 200" note with the lambda symbols and no number. The unknown code 42 gets
// no label but still shows its utilisation. kOenCheckNone shows the label "KEIN" and no
// utilisation.
TEST_F(OENProtocolTest, GoverningCheckLabelsAndSlendernessNotes)
{
    struct Case
    {
        int code;
        double u;
        const char* text;
    };
    const Case cases[] = {
        {kOenCheckNone, 0.0, "\\f0 \\fs18\\b KEIN  \\f0 \\fs18\\b \\cf1 \\cf0 "},
        {kOenCheckBucklingZ, 1.0, "\\f0 \\fs18\\b KNZ  \\f0 \\fs18\\b \\cf1 \\cf0 \\f0 \\fs18\\b \\cf2 1.000\\cf0 "},
        {kOenCheckLateral, 1.0004, "\\f0 \\fs18\\b KIPP  \\f0 \\fs18\\b \\cf1 \\cf0 \\f0 \\fs18\\b \\cf1 1.000\\cf0 "},
        {kOenCheckSlenderY, 9000.0,
         "\\f0 \\fs18\\b \\cf1 \\f1 \\fs20\\b0 l\\f0 \\fs18\\b \\sub y\\nosupersub  > 200\\cf0 "},
        {kOenCheckSlenderYZ, 9000.0,
         "\\f0 \\fs18\\b \\cf1 \\f1 \\fs20\\b0 l\\f0 \\fs18\\b \\sub y\\nosupersub \\f0 \\fs18\\b \\f1 \\fs20\\b0  l"
         "\\f0 \\fs18\\b \\sub z\\nosupersub  > 200\\cf0 "},
        {42, 0.5, "\\f0 \\fs18\\b \\cf1 \\cf0 \\f0 \\fs18\\b \\cf2 0.500\\cf0 "},
    };
    for (const Case& c : cases)
    {
        // A fresh result per case, so only the governing pair set here can influence the text.
        COENB4100MR1 r;
        r.SetGoverning(c.u, c.code);
        CString text;
        COENB4100Utility().WriteGoverningCheck(text, &r);
        EXPECT_EQ(text, CString(c.text)) << c.code;
    }
}

// For each of these statuses, all three builders return the same whole document: the RTF head, a
// coloured bold message, and the closing brace. No check block is written.
TEST_F(OENProtocolTest, StatusMessagesReplaceTheProtocol)
{
    struct Case
    {
        int status;
        const char* message;
    };
    const Case cases[] = {
        {kOenInactive, "Stab ist nicht aktiv!"},
        {kOenSectionNotRectangular,
         "Bemessung nicht möglich, da Querschnitt nicht rechteckig, quadratisch oder voll ist!"},
        {kOenNotTimber, "Bemessung nicht möglich, da Material nicht Holz ist!"},
        {kOenSectionsDiffer,
         "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel\\par aufweisen. "},
        {kOenNoGradeClass, OENB4100StatusText(kOenNoGradeClass)},
        {kOenMaterialValuesInvalid, OENB4100StatusText(kOenMaterialValuesInvalid)},
        {kOenValuesOutOfRange,
         "Bemessung nicht möglich, da Querschnitts-, Material- oder Eingabewerte oder Schnittgrößen außerhalb des "
         "berechenbaren Bereichs liegen!"},
        // No valid analysis results and statuses this protocol does not know:
        // a message, never an empty page.
        {kOenNotDesigned, "Keine gültigen Berechnungsergebnisse."},
        {99, "Keine gültigen Berechnungsergebnisse."},
    };
    for (const Case& c : cases)
    {
        COENB4100MR1 r;
        r.SetStatus(c.status);
        // The expected document is built from the same head helper the protocol uses, with colour
        // 3 for the message and the document's closing " }".
        const CString expected = RtfHeadWithColours(180, 110) + "\\cf3 \\par \\f0 \\fs20\\b " + c.message +
                                 "\\b0 \\cf0  }";
        EXPECT_EQ(protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input), expected) << c.status;
        EXPECT_EQ(protocol.BuildShortLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input), expected)
            << c.status;
        // An empty envelope is enough here, because the status message replaces everything that
        // would read the samples.
        CSPMemberR1 envelope;
        EXPECT_EQ(protocol.BuildShortGroupProtocol("G", m.member.get(), &envelope, &r, &input), expected)
            << c.status;
    }
}

// Worked numbers from ScriptBeam: Q = 7.5 kN gives 1.5·7.5/0.0288 = 390.6 kN/m². That prints as
// 0.04 kN/cm² (390.6 / 10000), and divided by the allowed 900 it gives the utilisation 0.434.
TEST_F(OENProtocolTest, ShearBlockGolden)
{
    CString text;
    protocol.WriteShearCheck(text, m.member.get(), &result, 0.0);
    EXPECT_EQ(text, CString("\\par \\f3 \\fs20\\b Schubspannungsnachweis\\f3 \\fs20\\b0  am Stabanfang "
                            "\\pard\\plain\\tx284\\tx2720\\tx5100\\tx7200\\par \\tab \\f3 \\fs20\\b0 "
                            "Bemessungsschnittgrößen:\\par \\tab \\f3 \\fs20\\b0 M\\f3 \\fs20\\b0 \\sub y\\nosupersub "
                            " = 0.00 kNm\\tab \\f3 \\fs20\\b0 M\\f3 \\fs20\\b0 \\sub z\\nosupersub  = 0.00 kNm\\tab "
                            "\\f3 \\fs20\\b0 Q = 7.50 kN\\tab \\f3 \\fs20\\b0 N = 0.00 kN\\par "
                            "\\pard\\plain\\tx284\\tx2114\\tab \\f3 \\fs20\\b0 Schubspannung:\\tab \\f1 \\fs20\\b0 t"
                            "\\f3 \\fs20\\b0  = 0.04 kN/cm\\super 2\\nosupersub \\par \\tab \\f3 \\fs20\\b0 "
                            "Nachweis(\\f3 \\fs20\\b TAU\\f3 \\fs20\\b0 ):\\tab \\f3 \\fs20\\b0 1.5\\bullet(Q/A)/zul"
                            "\\f3 \\fs20\\b0 \\f1 \\fs20\\b0 t\\f3 \\fs20\\b0 \\sub Q\\nosupersub \\f3 \\fs20\\b0  = "
                            "\\f0 \\fs18\\b \\cf2 0.434  \\f1 " LE "\\f0   1.0\\cf0 "));
    // No governing sample: no place.
    text.Empty();
    // The final false argument leaves out the place words. The heading is then followed directly
    // by the tab-stop paragraph.
    protocol.WriteShearCheck(text, m.member.get(), &result, 0.0, false);
    // 17 is the length of the prefix "\par \f3 \fs20\b ", which puts the heading immediately after
    // the font switch.
    EXPECT_EQ(text.Find("Schubspannungsnachweis\\pard\\plain"), 17);
}

// The variant of the normal-stress formula depends on the stress case and on which moments are
// present. Each case must produce exactly one "Nachweis(" line.
TEST_F(OENProtocolTest, NormalStressVariantsByCaseAndMoments)
{
    struct Case
    {
        int stressCase;
        double my, mz;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // The ratio terms match the scripted stresses over the material's allowable values: 1200/7000
    // = 0.171 (tension), 1200/8500 = 0.141 (compression), 4880/10000 = 0.488 and 2500/10000 =
    // 0.250 (bending).
    const Case cases[] = {
        // Tension with bending about y only: variant a with two ratio terms.
        {kOenTensionBending, 12.5, 0.0, {"\\sub Z||\\nosupersub ", "+(M\\sub y", " = 0.171+0.488 = "}, {"\\sub Bz"}},
        // Both moments: only variant c with three ratio terms.
        {kOenCompressionBending, 12.5, 2.0, {"\\sub D||", " = 0.141+0.488+0.250 = "}, {" = 0.141+0.488 = "}},
        // Bending only about z: one term, no ratio.
        {kOenBending, 0.0, 2.0, {"(M\\sub z\\nosupersub /W\\sub z\\nosupersub )/zul"}, {"+(M", "\\sub Z||"}},
        // A moment of exactly 1e-7 is absent, as in the design.
        {kOenBending, 12.5, 1e-7, {"(M\\sub y"}, {"\\sub Bz"}},
    };
    for (const Case& c : cases)
    {
        COENB4100MR1 r;
        // The same scripted stresses are used in every case. Only the moments and the stress case
        // vary, so any difference in the text comes from those two inputs.
        r.UpdateStress(0.9, 9000.0, 1200.0, 4880.0, 2500.0, 12.0, 0.0, c.my, c.mz, 1, c.stressCase, 0);
        CString text;
        protocol.WriteNormalStressCheck(text, m.member.get(), &r, 1.5);
        for (const char* part : c.present)
            EXPECT_TRUE(Contains(text, part)) << c.stressCase << " " << part << "\n" << text.GetString();
        for (const char* part : c.absent)
            EXPECT_FALSE(Contains(text, part)) << c.stressCase << " " << part;
        // Guards against two variants being written one after another.
        EXPECT_EQ(Count(text, "Nachweis("), 1) << c.stressCase;
    }
    // No internal force: the block ends after "Normalspannung:".
    COENB4100MR1 r;
    // kOenNoForce with all values zero is the empty case: the heading and the "Normalspannung:"
    // line remain, with no formula after them.
    r.UpdateStress(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1, kOenNoForce, 0);
    CString text;
    protocol.WriteNormalStressCheck(text, m.member.get(), &r, 1.5);
    const CString tail("Normalspannung:\\par ");
    EXPECT_EQ(text.Right(tail.GetLength()), tail);
}

// Net-section block: the governing end, the reduced area, and which checks are listed. With
// AreaRatio2 = 0.8, the tension net area is 288 · 0.8 = 230.4 cm².
TEST_F(OENProtocolTest, NetSectionEndAndArea)
{
    input.SetAreaRatio2(0.8);
    // Equal utilisations at both ends: the end is written.
    COENB4100MR1 r;
    // Start and end shear are both 0.8. On a tie the end is reported, as the expectation below
    // shows.
    r.UpdateStartShear(0.8, 100.0, kOenShear, 1);
    r.UpdateEndShear(0.8, 100.0, kOenShear, 4);
    CString text;
    protocol.WriteNetSectionCheck(text, m.member.get(), &r, &input);
    EXPECT_TRUE(Contains(text, " am Stabende "));
    EXPECT_TRUE(Contains(text, "TAUN"));
    EXPECT_FALSE(Contains(text, "Normalspannung:"));   // only the shear is positive
    EXPECT_TRUE(Contains(text, "(Q/A\\sub nZug")) << "the tension area is the smaller one";
    EXPECT_TRUE(Contains(text, "=      230.40 cm\\super 2"));   // A_nZug = 288 * 0.8
    // A compression ratio of 0.7 now makes the compression area (201.6 cm²) the smaller one, so
    // the shear uses it. When the ratios are equal, the tension area is used.
    input.SetAreaRatio1(0.7);
    text.Empty();
    protocol.WriteNetSectionCheck(text, m.member.get(), &r, &input);
    EXPECT_TRUE(Contains(text, "(Q/A\\sub nDruck")) << "the compression area is the smaller one";
    input.SetAreaRatio1(0.8);
    text.Empty();
    protocol.WriteNetSectionCheck(text, m.member.get(), &r, &input);
    EXPECT_TRUE(Contains(text, "(Q/A\\sub nZug")) << "equal ratios";

    // Short rows: start shear 0.8, start stress 0.5, end shear 0.8: one end row.
    COENB4100MR1 s;
    // The start stress of 0.5 loses to the shear of 0.8, and the start and end shears tie. So only
    // one row is written, TAUN at the end, with its unscripted forces printed as zeros.
    s.UpdateStartShear(0.8, 100.0, kOenShear, 1);
    s.UpdateStartStress(0.5, 1.0, 1.0, 0.0, 0.0, 10.0, 1.0, -12.5, 0.0, kOenTensionBending, 0);
    s.UpdateEndShear(0.8, 100.0, kOenShear, 4);
    CString rows;
    protocol.WriteShortNetSectionRows(rows, m.member.get(), &s);
    EXPECT_EQ(rows, CString("\\pard\\plain\\tx284\\tx1300\\tx2210\\tx3645\\tx4835\\tx6240\\tx7800\\par \\tab "
                            "\\f3 \\fs20\\b TAUN\\f3 \\fs20\\b0 \\tab Ende\\tab      0.00\\tab      0.00\\tab      "
                            "0.00\\tab      0.00\\tab \\f0 \\fs18\\b \\cf2 0.800\\cf0 "));
    // The start governs: its rows with its forces, a negative moment in nine characters.
    s.UpdateStartStress(0.9, 1.0, 1.0, 0.0, 0.0, 10.0, 1.0, -12.5, 0.0, kOenTensionBending, 0);
    rows.Empty();
    protocol.WriteShortNetSectionRows(rows, m.member.get(), &s);
    EXPECT_TRUE(Contains(rows, "TAUN\\f3 \\fs20\\b0 \\tab Anfang\\tab    -12.50"));
    EXPECT_TRUE(Contains(rows, "SIGN"));
    EXPECT_FALSE(Contains(rows, "Ende"));
    // Nothing positive: the tab stops only.
    COENB4100MR1 none;
    rows.Empty();
    protocol.WriteShortNetSectionRows(rows, m.member.get(), &none);
    EXPECT_EQ(rows, CString("\\pard\\plain\\tx284\\tx1300\\tx2210\\tx3645\\tx4835\\tx6240\\tx7800"));
}

// Each stability kind produces one short row. Only the code differs between cases; the moment,
// normal force and utilisation columns are the same. Plain buckling reports KNY while ly ≥ lz,
// including the tie at 80/80, and KNZ once lz is larger.
TEST_F(OENProtocolTest, StabilityRowsByKind)
{
    struct Case
    {
        int kind;
        double ly, lz;
        const char* code;
    };
    const Case cases[] = {
        {kOenStabilityBuckling, 80.0, 80.0, "KNY"},
        {kOenStabilityBuckling, 80.0, 81.0, "KNZ"},
        {kOenStabilityLateral, 0.0, 0.0, "KIPP"},
        {kOenStabilityBucklingBending, 50.0, 90.0, "BDK"},
    };
    for (const Case& c : cases)
    {
        COENB4100MR1 r;
        r.UpdateStability(-60.0, -12.5, 0.0, 0.697, 1.0, c.ly, c.lz, 3.07, c.kind, 0.6, 0.1, 0.0, 0);
        CString text;
        protocol.WriteShortStabilityRow(text, &r);
        EXPECT_EQ(text, CString("\\par \\pard\\plain\\tx284\\tx1300\\tx2210\\tx3645\\tx4835\\tx6240\\tx7800\\tab "
                                "\\f3 \\fs20\\b ") +
                            c.code +
                            "\\tab \\tab \\f3 \\fs20\\b0    -12.50\\tab      0.00\\tab \\tab    -60.00\\tab \\f0 \\fs18\\b "
                            "\\cf2 0.697\\cf0 ")
            << c.kind;
    }
    // Slenderness above 200: the code by the moments and the red note.
    struct Slender
    {
        double m, mz, ly, lz;
        const char* start;
    };
    // When slenderness exceeds the limit, the code is chosen from the moment: KNZ with no moment
    // and BDK with one. The red note then replaces the number.
    const Slender slender[] = {
        {0.0, 0.0, 150.0, 210.0, "\\par \\tab \\f3 \\fs20\\b KNZ\\tab "},
        {5.0, 0.0, 150.0, 210.0, "\\par \\tab \\f3 \\fs20\\b BDK\\tab "},
    };
    for (const Slender& c : slender)
    {
        COENB4100MR1 r;
        r.UpdateStability(-10.0, c.m, c.mz, 9000.0, 0.0, c.ly, c.lz, 0.0, kOenStabilitySlender, 0.0, 0.0, 0.0, 0);
        CString text;
        protocol.WriteShortSlendernessRow(text, &r);
        EXPECT_EQ(text, CString(c.start) + "\\f0 \\fs18\\b \\cf1 Grenzschlankheit von 200 wurde überschritten!\\cf0 ");
    }
}

// A result whose stability kind was reset to 0 by Init must never claim the stability check is
// met, in either the long or the short form.
TEST_F(OENProtocolTest, StabilityThatDidNotRunIsNeverFulfilled)
{
    COENB4100MR1 r;
    oentest::ScriptBeam(r);
    r.Init();
    r.UpdateShear(0.2, 100.0, 0.0, 1.0, 0.0, 0.0, 0, kOenShear, 0);
    r.SetGoverning(0.2, kOenCheckShear);   // stability kind 0: no check ran
    const CString text = protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input);
    EXPECT_TRUE(Contains(text, "\\cf1 \\tab Stabilitätsnachweis wurde nicht geführt!"));
    EXPECT_FALSE(Contains(text, "Stab erfüllt den Stabilitätsnachweis!"));
    const CString shortText = protocol.BuildShortLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input);
    EXPECT_TRUE(Contains(shortText, "\\cf1 Stabilitätsnachweis wurde nicht geführt!"));

    // Kind 11: no stability section and no row; kind 12: always the red verdict.
    r.UpdateStability(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, kOenStabilityNotNeeded, 0.0, 0.0, 0.0, 0);
    // kOenStabilityNotNeeded removes the whole stability section and its row.
    EXPECT_FALSE(Contains(protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input),
                          "Stabilitätsnachweis"));
    EXPECT_FALSE(Contains(protocol.BuildShortLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input),
                          "Stabilitätsnachweis"));
    // kOenStabilitySlender always gives the red "not fulfilled" verdict, together with the
    // slenderness note.
    r.UpdateStability(-5.0, 0.0, 0.0, 9000.0, 0.0, 120.0, 230.0, 0.0, kOenStabilitySlender, 0.0, 0.0, 0.0, 0);
    const CString slender = protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input);
    EXPECT_TRUE(Contains(slender, "Grenzschlankheit von 200 wurde überschritten!"));
    EXPECT_TRUE(Contains(slender, "\\cf1 \\tab Stab erfüllt den Stabilitätsnachweis nicht!"));
}

// The general stress verdict counts the net-section end stress too. It is kept at exactly 1.0 and
// failed just above 1.0 or when the value is not a number. SectionModulusRatio1 is set so that the
// net-section block is written.
TEST_F(OENProtocolTest, StressVerdictCountsEveryCheckAtOneAndJustAbove)
{
    struct Case
    {
        double end;
        bool failed;
    };
    for (const Case& c : {Case{1.0, false}, Case{1.0000001, true}, Case{kNaN, true}})
    {
        input.SetSectionModulusRatio1(0.9);
        COENB4100MR1 r;
        oentest::ScriptBeam(r);
        r.UpdateEndStress(c.end, 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, kOenBending, 0);
        const CString text = protocol.BuildLoadCaseProtocol("LF", m.member.get(), &forces, &r, &input);
        EXPECT_EQ(Contains(text, "\\cf1 \\tab Stab erfüllt die allgemeinen Spannungsnachweise nicht!"), c.failed)
            << c.end;
        EXPECT_EQ(Contains(text, "\\cf2 \\tab Stab erfüllt die allgemeinen Spannungsnachweise!"), !c.failed) << c.end;
        EXPECT_TRUE(Contains(text, "Nettoquerschnittsnachweis")) << c.end;
    }
}

TEST_F(OENProtocolTest, DeflectionAgainstTheReferenceLengthInBothForms)
{
    // The reference length is 0.8 of the member, 4.8 m. The "L/n" divisor shown for the actual
    // deflection is 4.8 / 0.012 = 400.
    input.SetRefLengthRatio(0.8);
    COENB4100MR1 r;
    oentest::ScriptBeam(r);
    // Reference length 4.8 m, limit 300: allowed 0.016 m; d = 0.012 m.
    r.SetAllowedDeflection(0.016);
    r.SetDeflection(0.012);
    r.SetDeflectionUtilisation(0.75);
    CString text;
    protocol.WriteSlsCheck(text, &r, &input, m.member.get());
    EXPECT_TRUE(Contains(text, "zul.d = \\f3 \\fs20\\b0 L/300 = 0.0160"));
    EXPECT_TRUE(Contains(text, "vorh.d = \\f3 \\fs20\\b0 L/400 = 0.0120"));
    CString table;
    protocol.WriteShortSlsCheck(table, &r, m.member.get(), &input);
    EXPECT_TRUE(Contains(table, "zul. d = L/300 [m]\\tab vorh. d = L/400 [m]"));

    struct Case
    {
        double d, u;
        const char* check;
        const char* present;
    };
    // Case 2: 4.8 / 0.016004 ≈ 299.9, which is still printed as L/300, but the unrounded
    // utilisation 1.00025 is exceeded. Case 3: zero deflection gives a fixed infinity text, never
    // "inf".
    const Case cases[] = {
        {0.016, 1.0, "\\cf2 1.000 \\f1 " LE "\\f3  1.0 \\par \\par \\cf2 ", "L/300 = 0.0160"},
        {0.016004, 1.00025, "\\cf1 1.000 > 1.0 \\par \\par \\cf1 ", "L/300 = 0.0160"},
        // An undeflected member: a fixed text, not the platform's infinity.
        {0.0, 0.0, "\\cf2 0.000 \\f1 " LE "\\f3  1.0 ", "L/\\u8734? = 0.0000"},
    };
    for (const Case& c : cases)
    {
        r.SetDeflection(c.d);
        r.SetDeflectionUtilisation(c.u);
        text.Empty();
        protocol.WriteSlsCheck(text, &r, &input, m.member.get());
        EXPECT_TRUE(Contains(text, c.check)) << c.d << "\n" << text.GetString();
        EXPECT_TRUE(Contains(text, c.present)) << c.d;
        EXPECT_FALSE(Contains(text, "inf")) << c.d;
        table.Empty();
        protocol.WriteShortSlsCheck(table, &r, m.member.get(), &input);
        // The table's colour must follow the same exceed rule as the verdict function that the
        // test calls directly.
        EXPECT_TRUE(Contains(table, UtilisationExceeded(c.u) ? "\\cf1 \\tab \\b " : "\\cf2 \\tab \\b ")) << c.d;
    }
}

TEST_F(OENProtocolTest, LongNameWithRtfCharactersAndPercentSurvives)
{
    // A 250-character member name that holds an RTF backslash, both braces, and a printf-style
    // "%d" at offset 10.
    std::string name(250, 'x');
    name.replace(10, 5, "\\{}%d");
    STimberMember member(6.0, 0.08, 0.36, "S10", name.c_str());
    const CString text =
        protocol.BuildLoadCaseProtocol("LF 100% {1}", member.member.get(), &forces, &result, &input);
    std::string escaped = name;
    // In the protocol, the backslash is doubled and each brace gets a leading backslash, while
    // "%d" stays literal. This escaping applies both to the name and to the load-case name.
    escaped.replace(10, 5, "\\\\\\{\\}%d");
    EXPECT_TRUE(Contains(text, (" /  Stab " + escaped + "\\f0 \\fs18\\b  /  Profil").c_str()));
    EXPECT_TRUE(Contains(text, "\\f0 \\fs18\\b LF 100% \\{1\\}\\f0 "));
    EXPECT_TRUE(Contains(text, "Stablänge 6.00"));
}

// Expected order of the main parts of the fixture beam's long protocol. "L/442" comes from 6 /
// 0.01356 ≈ 442.5, written as 442.
TEST_F(OENProtocolTest, LongAndShortProtocolsInOrder)
{
    const CString text = protocol.BuildLoadCaseProtocol("LF 1", m.member.get(), &forces, &result, &input);
    const char* order[] = {"Nachweise nach ÖNORM B 4100-2 / 1.Dezember 1997", "KIPP  ", "Materialdaten", "Vollholz:",
                           "Querschnittsdaten", "Allgemeiner Spannungsnachweis", "Schubspannungsnachweis",
                           "Normalspannungsnachweis\\f3 \\fs20\\b0  in Stabmitte ",
                           "Stab erfüllt die allgemeinen Spannungsnachweise!", "Allgemeine Kippdaten",
                           "Stab erfüllt den Stabilitätsnachweis!",
                           "Gebrauchstauglichkeit / Serviceability Limit States (SLS)", "L/442",
                           "Stab erfüllt den Gebrauchstauglichkeitsnachweis! "};
    int at = 0;
    for (const char* part : order)
    {
        // Each part is searched only from where the previous one was found, so a part that appears
        // too early counts as missing.
        const int found = text.Find(part, at);
        EXPECT_GE(found, at) << part;
        // A missing part fails the expectation without resetting the position, so the later parts
        // are still checked in order.
        at = found < 0 ? at : found;
    }
    EXPECT_TRUE(text.Right(2) == CString(" }"));
    // Superposition rules belong to the group form and never appear in a load-case protocol.
    EXPECT_FALSE(Contains(text, "Überlagerungsvorschrift"));

    const CString shortText = protocol.BuildShortLoadCaseProtocol("LF 1", m.member.get(), &forces, &result, &input);
    // In the short form, the load-case title starts immediately after the RTF head.
    EXPECT_EQ(shortText.Find("\\f0 \\fs18\\b LF 1"), RtfHeadWithColours(180, 110).GetLength());
    EXPECT_TRUE(Contains(shortText, "TAU\\tab \\f3 \\fs20\\b0 Anfang"));
    // The midspan moment 11.25 kNm equals q·L²/8 = 2.5·36/8 for the scripted beam.
    EXPECT_TRUE(Contains(shortText, "SIG\\tab \\f3 \\fs20\\b0 Mitte\\tab     11.25"));
    EXPECT_TRUE(Contains(shortText, "KIPP\\tab \\tab "));
    // The load-case form has the paragraph after the rows, the group form not.
    CSPMemberR1 envelope;
    // Envelope samples at the same five positions as the forces, 0 to 6 m in steps of 1.5.
    for (int i = 0; i <= 4; ++i)
    {
        auto* s = new CSPSampleR1();
        s->SetX(1.5 * i);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();
    const CString groupText = protocol.BuildShortGroupProtocol("LF 1", m.member.get(), &envelope, &result, &input);
    // The only difference between the two short forms is the single "\par " written after the rows
    // of the load-case form.
    EXPECT_EQ(shortText.GetLength(), groupText.GetLength() + CString("\\par ").GetLength());
}

namespace
{
// An envelope sample whose combination is scripted; it records the sample
// index and extreme it was asked with.
class CScriptedSample : public CSPSampleR1
{
public:
    // Returned unchanged for every query, whatever sample or extreme is asked for.
    std::vector<SPCOUPLE> couples;
    // Mutable because the override is const. Each call records the (sample, extreme) pair it
    // received.
    mutable std::vector<std::pair<int, int>> asked;
    void GetCoupledLoadCases(int, int sample, int extreme, CList<SPCOUPLE>* out) const override
    {
        asked.emplace_back(sample, extreme);
        for (const SPCOUPLE& c : couples)
            out->AddTail(c);
    }
};
} // namespace

// Each check's combination must be requested at that check's own sample, with that check's own
// extreme index. A combination too long for one line must wrap after a " + ".
TEST_F(OENProtocolTest, SuperpositionRulesAskAtEachChecksOwnSample)
{
    CSystem sys;
    CLCGroup* group = sys.AddLCGroup(new CLCGroup(&sys, "Ständig", 0, 0, 0, 0.7, 0.5, 0.3));
    group->AddLoadCase(new CLoadCase(&sys, group, "Eigengewicht", 1.0, false, false));
    CSPMemberR1 envelope;
    std::vector<CScriptedSample*> samples;
    for (int i = 0; i <= 4; ++i)
    {
        auto* s = new CScriptedSample();
        s->SetX(1.5 * i);
        // Sample 2 returns twelve couples with factor 1.35, enough to force a line break. Every
        // other sample returns one couple with factor 1.0.
        s->couples.assign(i == 2 ? 12 : 1, SPCOUPLE{group->GetRef(), 0, i == 2 ? 1.35 : 1.0});
        samples.push_back(s);
        envelope.AddSample(s);
    }
    envelope.UpdateGoverning();

    input.SetAreaRatio1(0.9);
    COENB4100MR1 r;
    oentest::ScriptBeam(r);
    // Extremes are chosen so that each query can be told apart: normal stress 5 at sample 2, shear
    // 1 at sample 0, net-section end stress 2, deflection 7.
    r.UpdateStress(0.651, 6510.0, 0.0, 6510.0, 0.0, 0.0, 0.0, 11.25, 0.0, 2, kOenBending, 5);
    r.UpdateShear(0.434, 390.6, 0.0, 7.5, 0.0, 0.0, 0, kOenShear, 1);
    r.UpdateEndStress(0.3, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, kOenBending, 2);
    r.SetDeflectionExtreme(7);
    CString text;
    protocol.WriteSuperpositionRules(text, &r, &input, &envelope, 0);

    EXPECT_TRUE(Contains(text, "\\f0 \\fs20\\b Überlagerungsvorschrift der massgebenden Schnittkräfte aller "
                               "Nachweise\\b0 \\par \\par "));
    EXPECT_TRUE(Contains(text, "\\cf3 Überlagerungsvorschrift:  Faktor * Gruppenname / Lastfallname \\cf0 "));
    // Normal stress at its own sample 2 with its extreme 5; shear at sample 0.
    EXPECT_EQ(samples[2]->asked.front(), std::make_pair(2, 5));
    EXPECT_EQ(samples[0]->asked.front(), std::make_pair(0, 1));
    // The net section's end: the last sample.
    EXPECT_EQ(samples[4]->asked.front(), std::make_pair(4, 2));
    EXPECT_TRUE(Contains(text, "Nettoquerschnittsnachweis- Normalspannung: "));
    // The scripted result has no net-section shear, only the end stress, so the shear entry is
    // left out.
    EXPECT_FALSE(Contains(text, "Nettoquerschnittsnachweis- Schubspannung: "));
    EXPECT_TRUE(Contains(text, "Kippnachweis: "));
    EXPECT_TRUE(Contains(text, "Gebrauchstauglichkeitsnachweis:"));
    // The rules block closes with a paragraph break and not with the document brace.
    EXPECT_EQ(text.Right(5), CString("\\par "));
    // The long combination at sample 2 breaks within 220 characters.
    const CString breakText("\\par \\pard\\plain\\tx284\\tab ");
    const int first = text.Find("1.35*");
    ASSERT_GT(first, 0);
    // Finds the start of the text of the line holding the first "1.35*" term. Searching from 40
    // characters earlier skips the previous line's tab.
    const int lineStart = text.Find("\\tab \\f3 \\fs20\\b0 ", first - 40);
    const int wrap = text.Find(breakText, first);
    ASSERT_GT(wrap, first);
    // Characters from the start of the line text up to the break must not exceed 220.
    EXPECT_LE(wrap - (lineStart + CString("\\tab \\f3 \\fs20\\b0 ").GetLength()), 220);
    EXPECT_EQ(text.Mid(wrap - 3, 3), CString(" + "));

    // Stability kind 0 (no check ran): no stability entry; deflection always.
    COENB4100MR1 k0;
    k0.SetDeflectionExtreme(10);
    text.Empty();
    protocol.WriteSuperpositionRules(text, &k0, &input, &envelope, 0);
    // No check entry of the "…nachweis: " form may be followed directly by a paragraph break, so
    // no entry appears with an empty combination.
    EXPECT_FALSE(Contains(text, "nachweis: \\par "));
    EXPECT_TRUE(Contains(text, "Gebrauchstauglichkeitsnachweis:"));
}

TEST_F(OENProtocolTest, ShortDeflectionTableAndSlendernessBlockGolden)
{
    CString table;
    protocol.WriteShortSlsCheck(table, &result, m.member.get(), &input);
    // The fixture's deflection values 0.02, 0.01356 and 0.678 appear as 0.0200, 0.0136 and 0.6780.
    // The allowed value is written in plain weight and the utilisation in bold colour 2.
    EXPECT_EQ(table, CString("\\par \\pard\\plain\\tx284\\tx1276\\tx3700\\tx4500\\tx7796\\f3 \\fs20\\b0 \\b \\tab NW"
                             "\\tab zul. d = L/300 [m]\\tab vorh. d = L/442 [m]\\tab Ausnutzung\\tab \\b0 \\par "
                             "\\pard\\plain\\tx284\\tx1276\\tx3700\\tx4500\\tx7796\\f3 \\tab \\f3 \\fs20\\b SLS"
                             "\\f3 \\fs20\\b0 \\tab 0.0200\\tab \\tab \\f3 \\fs20\\b0 0.0136\\cf2 \\tab \\b 0.6780"
                             "\\cf0 \\b0 \\par "));

    COENB4100MR1 r;
    r.UpdateStability(-5.0, 0.0, 0.0, 9000.0, 0.0, 150.0, 519.6, 0.0, kOenStabilitySlender, 0.0, 0.0, 0.0, 0);
    // With a z coefficient of 0.7, the z buckling length is 0.7 · 6 = 4.20 m, while y keeps 6.00
    // m. The slenderness values 150 and 519.6 are printed as scripted, not recomputed from the
    // lengths.
    input.SetBucklingCoeffZ(0.7);
    CString text;
    protocol.WriteSlendernessCheck(text, m.member.get(), &input, &r);
    EXPECT_EQ(text, CString("\\par \\pard\\plain\\tx284\\tx2900\\tx3820\\tx5600\\tx6520\\par \\tab \\f3 \\fs20\\b0 "
                            "Stablänge\\tab l\\tab =    6.00 m\\par \\tab \\f3 \\fs20\\b0 Knicklängen\\tab l\\sub k,y"
                            "\\nosupersub \\tab =    6.00 m\\tab l\\sub k,z\\nosupersub \\tab =    4.20 m\\par \\tab "
                            "\\f3 \\fs20\\b0 Schlankheitsgrade\\tab \\f1 \\fs20\\b0 l\\f3 \\fs20\\b0 \\sub y"
                            "\\nosupersub \\tab =  150.00\\tab \\f1 \\fs20\\b0 l\\f3 \\fs20\\b0 \\sub z\\nosupersub "
                            "\\tab =  519.60\\par \\par \\tab \\f3 \\fs20\\b0 Grenzschlankheit von 200 wurde "
                            "überschritten!"));
}
