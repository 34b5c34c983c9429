// The timber design's utility: the refresh of the input from the member,
// the utilisation verdicts, and the summary, material, serviceability and
// stability blocks written from scripted member results.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "design/oenb4100/OENB4100MR1.h"
#include "design/oenb4100/OENB4100Utility.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/OENB4100MProp.h"

namespace
{
using U = COENB4100Utility;

// Reports whether `piece` occurs anywhere in `text`; CString::Find gives -1 when it is absent, so
// any index from 0 up counts as a hit.
bool Contains(const CString& text, const char* piece)
{
    return text.Find(piece) >= 0;
}

// Counts the places where `piece` starts in `text`. The next search begins one character after the
// last hit rather than after the whole piece, so overlapping hits each count: "aa" occurs twice in
// "aaa".
int Count(const CString& text, const char* piece)
{
    int n = 0;
    for (int at = text.Find(piece); at >= 0; at = text.Find(piece, at + 1))
        ++n;
    return n;
}

// One member of length `length` of a rectangle and a timber material.
struct SMember : ::testing::Test
{
    // Holds the nodes, cross-section, material and member that Build adds.
    CSystem sys;
    // Points to the one member Build creates; every Write call and the refresh test take it, or
    // its index 0 in `sys`.
    CMember* member = nullptr;
    // Kept so a test can change the quality after Build and rewrite the same member with a
    // different timber grade.
    CMaterial* mat = nullptr;

    // Adds two nodes at x = 0 and x = `length`, so the member is exactly `length` long. One
    // rectangle section is used at both ends, and the timber material has fixed strengths in
    // kN/m². The text blocks show these divided by 10⁴ as kN/cm²: 100000 → 10.00, 7000 → 0.70,
    // 8500 → 0.85, 900 → 0.09.
    void Build(double length, const char* quality = "S10")
    {
        auto* n0 = new CNode(&sys, 0, "1", 0.0, 0.0);
        auto* n1 = new CNode(&sys, 1, "2", length, 0.0);
        sys.AddNode(n0);
        sys.AddNode(n1);
        auto* cs = new CCrossSection(&sys, 0, 0.02, 6.667e-5, "Benutzer", "10/20", CS_KIND_RV, 0.0);
        sys.AddCrossSection(cs);
        mat = new CMaterial(&sys, 0, "Holz: Nadel", quality, "OeNORM", "B4100", 1e7, 5e5, 5e-6, 6.0);
        mat->SetSigB(100000.0);
        mat->SetSigZPar(7000.0);
        mat->SetSigDPar(8500.0);
        mat->SetTauQ(900.0);
        sys.AddMaterial(mat);
        member = new CMember(&sys, 0, "1", n0, n1, cs, cs, mat, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0,
                             false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(member);
    }
};

// Each from-member flag controls one group of values. With all three off, the refresh leaves the
// input as it was, stamp included. Turning the restraint flag on copies only the restraint
// distance. The buckling coefficient changes only once its own flag is set.
TEST_F(SMember, RefreshFollowsTheFlags)
{
    Build(6.0);
    CDesignMProp& general = member->GetDesignMPropObj();
    general.SetRestraintRatio(0.5);
    general.SetBucklingCoeffY(2.0);

    COENB4100MProp in;
    in.SetSlsFromMember(false);
    in.SetBucklingFromMember(false);
    in.SetRestraintFromMember(false);
    // The stamp is read first so the test can show that a refresh with every flag off does not
    // mark the input as changed.
    const DWORD stamp = in.GetStamp().GetNumber();
    U().UpdateMPropFromMember(&in, &sys, 0);
    EXPECT_EQ(in.GetStamp().GetNumber(), stamp);
    EXPECT_EQ(in.GetRestraintDistance(), 1.0);
    EXPECT_EQ(in.GetBucklingCoeffY(), 1.0);

    in.SetRestraintFromMember(true);
    U().UpdateMPropFromMember(&in, &sys, 0);
    // 3.0 matches the member's ratio 0.5 times its length 6.0.
    EXPECT_EQ(in.GetRestraintDistance(), 3.0);
    EXPECT_EQ(in.GetBucklingCoeffY(), 1.0);

    in.SetBucklingFromMember(true);
    U().UpdateMPropFromMember(&in, &sys, 0);
    EXPECT_EQ(in.GetBucklingCoeffY(), 2.0);
}

// The value is printed to three decimals, but the colour and the sign are chosen from the
// unrounded value. 1.0004 prints as 1.000 yet fails with cf1 and ">". Exactly 1.0 passes with cf2
// and the symbol-font sign. NaN fails the comparison, so it is shown as failing.
TEST(OENB4100Utility, VerdictsAtTheLimit)
{
    const struct
    {
        double u;
        const char* withTab;
        const char* check;
    } cases[] = {
        {1.0, "\\tab \\f0 \\fs18\\b \\cf2 1.000\\cf0 ", "\\f0 \\fs18\\b \\cf2 1.000  \\f1 \xC2\xA3\\f0   1.0\\cf0 "},
        {1.0004, "\\tab \\f0 \\fs18\\b \\cf1 1.000\\cf0 ", "\\f0 \\fs18\\b \\cf1 1.000  >  1.0\\cf0 "},
        {0.2, "\\tab \\f0 \\fs18\\b \\cf2 0.200\\cf0 ", "\\f0 \\fs18\\b \\cf2 0.200  \\f1 \xC2\xA3\\f0   1.0\\cf0 "},
        {std::numeric_limits<double>::quiet_NaN(), "\\tab \\f0 \\fs18\\b \\cf1 nan\\cf0 ",
         "\\f0 \\fs18\\b \\cf1 nan  >  1.0\\cf0 "},
    };
    for (const auto& c : cases)
    {
        // The seeds hold format specifiers so the test proves both writers append to the text
        // rather than use it as a format string.
        CString a("x%s"), b("y%d");
        U().WriteUtilisation(a, c.u);
        U().WriteUtilisationCheck(b, c.u);
        EXPECT_EQ(std::string(a.GetString()), std::string("x%s") + c.withTab) << c.u;
        EXPECT_EQ(std::string(b.GetString()), std::string("y%d") + c.check) << c.u;
    }
}

// The result's code picks the label: 6 KNZ, 7 KIPP, 8 SLS, 0 KEIN. Code 0 writes no number. Codes
// 11 and 12 write a slenderness-above-200 note in place of the number. An unknown code such as 42
// writes no label but still writes the number.
TEST(OENB4100Utility, GoverningCheckLabelsAndNotes)
{
    const std::string h9(U::StyleHeading9), sym(U::StyleSymbol);
    const struct
    {
        int code;
        double u;
        std::string expected;
    } cases[] = {
        {6, 0.697, h9 + "KNZ  " + h9 + "\\cf1 \\cf0 " + h9 + "\\cf2 0.697\\cf0 "},
        {7, 1.2, h9 + "KIPP  " + h9 + "\\cf1 \\cf0 " + h9 + "\\cf1 1.200\\cf0 "},
        {8, 1.0, h9 + "SLS  " + h9 + "\\cf1 \\cf0 " + h9 + "\\cf2 1.000\\cf0 "},
        {0, 0.0, h9 + "KEIN  " + h9 + "\\cf1 \\cf0 "},
        {11, 9000.0, h9 + "\\cf1 " + sym + "l" + h9 + "\\sub z\\nosupersub  > 200\\cf0 "},
        {12, 9000.0,
         h9 + "\\cf1 " + sym + "l" + h9 + "\\sub y\\nosupersub " + h9 + sym + " l" + h9 +
             "\\sub z\\nosupersub  > 200\\cf0 "},
        {42, 0.5, h9 + "\\cf1 \\cf0 " + h9 + "\\cf2 0.500\\cf0 "}, // no label, the number still
    };
    for (const auto& c : cases)
    {
        COENB4100MR1 r;
        r.SetGoverning(c.u, c.code);
        CString text;
        U().WriteGoverningCheck(text, &r);
        EXPECT_EQ(std::string(text.GetString()), c.expected) << c.code;
    }
}

TEST_F(SMember, MaterialDataLongAndShort)
{
    // The quality holds the characters {, } and \, which the expected text shows escaped as \{, \}
    // and \\.
    Build(5.0, "S10 {50%}\\");
    CString text;
    U().WriteMaterialData(text, member);
    EXPECT_TRUE(Contains(text, "\\tab \\f3 \\fs20\\b0 Vollholz:\\tab S10 \\{50%\\}\\\\\\par "));
    EXPECT_FALSE(Contains(text, "Brettschichtholz"));
    EXPECT_TRUE(Contains(text, "\\tab =   10.00 kN/cm\\super 2\\nosupersub \\par ")); // sigma B, 7 wide
    EXPECT_TRUE(Contains(text, "Schubmodul:\\tab G\\f3 \\fs20\\b0 \\tab =   50.00 kN/cm\\super 2\\nosupersub "));
    // The long block must not end on a paragraph mark.
    EXPECT_FALSE(text.Right(5) == CString("\\par "));

    CString brief;
    U().WriteShortMaterialData(brief, member);
    EXPECT_TRUE(Contains(brief, "\\tab S10 \\{50%\\}\\\\\\tab 10.00\\tab 0.70\\tab 0.85\\tab 0.09"));
    // The short block writes four strengths, each with its own unit in brackets.
    EXPECT_EQ(Count(brief, "[kN/cm\\super 2\\nosupersub ]"), 4);

    // The BS17 quality moves the grade to the Brettschichtholz line. With C24 neither timber label
    // is written, only the grade under the heading.
    mat->SetQuality("BS17");
    CString both;
    U().WriteMaterialData(both, member);
    EXPECT_TRUE(Contains(both, "Vollholz:\\tab \\f3 \\fs20\\b0 Brettschichtholz:\\tab BS17\\par "));
    mat->SetQuality("C24");
    CString none;
    U().WriteMaterialData(none, member);
    EXPECT_TRUE(Contains(none, "Materialdaten\\par \\tab C24\\par "));
}

// With a default input the reference length is the member length, 5.00 m, and the load safety
// factor is 1.00.
TEST_F(SMember, ServiceabilityGeneralData)
{
    Build(5.0);
    COENB4100MProp in;
    COENB4100MR1 r;
    CString text;
    U().WriteSlsGeneralData(text, &r, &in, member);
    EXPECT_TRUE(Contains(text, "Gebrauchstauglichkeitsnachweis \\par "));
    EXPECT_TRUE(Contains(text, "Referenzlänge\\tab \\f3 \\fs20\\b0 L\\tab =    5.00 m\\par "));
    EXPECT_TRUE(Contains(text, "\\nosupersub \\tab =    1.00\\par "));
    EXPECT_TRUE(Contains(text, "Lastsicherheit\\tab \\f1 \\fs20\\b0 g\\f3 \\fs20\\b0 \\tab =    1.00\\par "));
}

// Scripted stability results.
COENB4100MR1 Stability(int kind, double lambdaY, double lambdaZ, double my, double mz)
{
    // The tests below read these arguments back: -50 as N = -50.00 kN, `my` as the y moment, 2.5
    // as the divisor of the buckling stress, and 0.4 and 0.35 as the two terms of the torsional
    // sum.
    COENB4100MR1 r;
    r.UpdateStability(-50.0, my, mz, 0.75, 0.81, lambdaY, lambdaZ, 2.5, kind, 0.4, 0.35, 1.0, 0);
    return r;
}

TEST_F(SMember, BucklingBlock)
{
    Build(4.0);
    COENB4100MProp in;
    in.SetBucklingCoeffZ(0.5);
    const COENB4100MR1 equal = Stability(kOenStabilityBuckling, 150.0, 150.0, 0.0, 0.0);
    CString text;
    U().WriteBucklingCheck(text, member, &in, &equal);
    EXPECT_TRUE(Contains(text, "Allgemeine Knickdaten\\b0 \\par "));
    EXPECT_TRUE(Contains(text, "\\sub k,y\\nosupersub \\tab =    4.00 m"));
    EXPECT_TRUE(Contains(text, "\\sub k,z\\nosupersub \\tab =    2.00 m"));
    EXPECT_FALSE(Contains(text, "einteiligen"));
    EXPECT_TRUE(Contains(text, "w\\f3 \\fs20\\b0 \\sub y\\nosupersub "));
    EXPECT_TRUE(Contains(text, "Nachweis(\\f3 \\fs20\\b KNY\\f3 \\fs20\\b0 ):"));
    EXPECT_TRUE(Contains(text, "N = -50.00 kN"));
    // zul sigma K = 8500 / 2.5 / 10000
    EXPECT_TRUE(Contains(text, "\\sub K\\nosupersub \\tab =    0.34 kN/cm"));
    // The block closes with the verdict, whose limit 1.0 lies in its last characters.
    EXPECT_TRUE(text.Right(20).Find("1.0\\cf0 ") >= 0);

    const COENB4100MR1 slender = Stability(kOenStabilityBuckling, 150.0, 150.01, 0.0, 0.0);
    CString note;
    U().WriteBucklingCheck(note, member, &in, &slender);
    EXPECT_TRUE(Contains(note, "Bei einteiligen Druckstäben"));
    EXPECT_TRUE(Contains(note, "Nachweis(\\f3 \\fs20\\b KNZ"));
    EXPECT_TRUE(Contains(note, "w\\f3 \\fs20\\b0 \\sub z\\nosupersub "));
}

TEST_F(SMember, LateralBucklingBlockTermsByMoments)
{
    Build(4.0, "BS14");
    COENB4100MProp in;
    const COENB4100MR1 none = Stability(kOenStabilityLateral, 0.0, 0.0, 0.0, 0.0);
    CString text;
    U().WriteLateralBucklingCheck(text, member, &in, &none);
    // G T of glued laminated timber is G itself: 5e5 kN/m2 = 50.00 kN/cm2.
    EXPECT_TRUE(Contains(text, "\\sub T\\nosupersub \\tab =   50.00 kN/cm"));
    EXPECT_EQ(Count(text, "\\f3 \\fs20\\b0 (M\\sub "), 2);
    EXPECT_FALSE(Contains(text, "((M"));

    const COENB4100MR1 both = Stability(kOenStabilityLateral, 0.0, 0.0, 5.0, 1e-7);
    CString combined;
    U().WriteLateralBucklingCheck(combined, member, &in, &both);
    EXPECT_EQ(Count(combined, "((M"), 1);
    EXPECT_TRUE(Contains(combined, "\\sub z\\nosupersub ))/(1.1\\bullet"));
    EXPECT_EQ(Count(combined, "\\f3 \\fs20\\b0 (M\\sub "), 0);

    mat->SetQuality("S10");
    CString solid;
    U().WriteLateralBucklingCheck(solid, member, &in, &none);
    EXPECT_TRUE(Contains(solid, "\\sub T\\nosupersub \\tab =   33.33 kN/cm"));
}

// Equal slenderness 80/80 writes the y index. With my = 5 the y moment term and its value 5.00 kNm
// appear.
TEST_F(SMember, TorsionalBucklingBlockWritesTheTerms)
{
    Build(4.0);
    COENB4100MProp in;
    const COENB4100MR1 r = Stability(kOenStabilityBucklingBending, 80.0, 80.0, 5.0, 0.0);
    CString text;
    U().WriteTorsionalBucklingCheck(text, member, &in, &r);
    EXPECT_TRUE(Contains(text, "Allgemeine Biegedrillknickdaten"));
    EXPECT_TRUE(Contains(text, "Nachweis(\\f3 \\fs20\\b BDK"));
    EXPECT_TRUE(Contains(text, "w\\f3 \\fs20\\b0 \\sub y\\nosupersub ")); // equal: indexed y
    EXPECT_TRUE(Contains(text, "+(M\\sub y\\nosupersub "));
    EXPECT_TRUE(Contains(text, " = 0.400+0.350 = "));
    EXPECT_TRUE(Contains(text, "M\\f3 \\fs20\\b0 \\sub y\\nosupersub  = 5.00 kNm"));
}
} // namespace
