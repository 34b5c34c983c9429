// The first-order concrete protocols (ÖNORM B 4700): the blocks as RTF text
// from scripted results, and the 30/60 member check from the design itself.

#include "OENB4200ProtocolFixture.h"
#include "Oenb4700Fixture.h"

#include "design/oenb4700/OENB4200Protocol.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "results/SPMember.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace oen47test;
using namespace oenb4200protocol;

namespace
{
// Table font: font 3 (Courier New in the head's font table), 20 half-points, bold off. Expected
// strings are spliced together from these pieces, so any change to the writer's font codes has to
// be repeated here. The trailing space ends the control word and is part of every exact match.
const std::string T = "\\f3 \\fs20\\b0 ";    // table font
// The same table font with bold on. The writers use it for table headings such as
// "Längsbewehrung".
const std::string TB = "\\f3 \\fs20\\b ";    // bold table font
// Font 0 (Arial) at 18 half-points, bold. Each chunk of the member title is wrapped in it.
const std::string H = "\\f0 \\fs18\\b ";     // heading font
// Font 0 at 20 half-points, bold. It surrounds the load case name and the norm name in titles, and
// the section headings.
const std::string S = "\\f0 \\fs20\\b ";     // section font
// Font 0 at 18 half-points, bold off. Status messages and the terms of load case combinations are
// written in it.
const std::string ST = "\\f0 \\fs18\\b0 ";   // small text
// The unit cm² with a raised 2. \nosupersub returns to the baseline so the text after it is not
// raised, and the trailing space belongs to every exact match.
const std::string CM2 = "cm\\super 2\\nosupersub ";

// Converts a CString to std::string through GetString, so the checks below can use
// std::string::find and substr.
std::string Str(const CString& s)
{
    return std::string(s.GetString());
}

// Substring test, used wherever the whole protocol is too long to compare exactly.
bool Has(const CString& text, const std::string& part)
{
    return Str(text).find(part) != std::string::npos;
}

// Counts occurrences of part. The search restarts one character past each hit, so overlapping hits
// count: "aa" occurs twice in "aaa".
int Count(const CString& text, const std::string& part)
{
    int n = 0;
    const std::string s = Str(text);
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1))
        ++n;
    return n;
}
} // namespace

// --- status -----------------------------------------------------------------------------

TEST(OENB4200Protocol, EveryStatusCodeHasItsTextAndAnswer)
{
    // One row per status code: what WriteStatusMessage returns (whether the protocol goes on) and
    // the message expected after the tab stop.
    struct Case
    {
        int status;
        bool goesOn;
        const char* message;   // null: nothing after the tab stops
    };
    // Codes 0, 8, 9 and 10 continue and write only the paragraph opening. Every other code stops.
    // Codes 12 and 99 both fall back to kNotDesignedMessage, and 13 writes kValuesOutOfRangeText.
    const Case cases[] = {
        {0, true, nullptr},
        {1, false, "Stab ist nicht aktiv!"},
        {2, false, "Keine gültigen Berechnungsergebnisse. "},
        {3, false, "Nicht alle benötigten Querschnittswerte definiert! "},
        {4, false, "Die ausgewählte Norm kann nicht bemessen werden. "},
        {5, false,
         "Anfangs- und Endquerschnitt müssen vom selben Profiltyp sein und den selben Verdrehwinkel aufweisen. "},
        {6, false, "Dieser Querschnitt kann nicht bemessen werden. "},
        {7, false, "Bemessung ist nur bei Querschnitten möglich, die um 0° oder 180° gedreht sind! "},
        {8, true, nullptr},
        {9, true, nullptr},
        {10, true, nullptr},
        {11, false, "Es wurde kein Gleichgewicht gefunden. "},
        // Never designed, and a code no list knows: a text instead of an
        // empty protocol.
        {12, false, kNotDesignedMessage},
        {13, false, kValuesOutOfRangeText},
        {99, false, kNotDesignedMessage},
    };
    // A fresh result and utility for each code, so no state carries over from one case to the
    // next.
    for (const Case& c : cases)
    {
        COENB4200MR1 r;
        r.SetStatus(c.status);
        COENB4200Utility u;
        CString text;
        EXPECT_EQ(u.WriteStatusMessage(text, &r), c.goesOn) << c.status;
        // Every code, including the continuing ones, writes at least this paragraph reset with its
        // single tab stop at 284 twips.
        std::string expected = "\\pard\\plain\\tx284";
        // Status 1 has its own layout: the colour comes before \par and no closing \par follows.
        // The other messages open with \par, then switch to colour 3 and end with \par.
        if (c.status == 1)
            expected += "\\cf3 \\par " + ST + "\\tab Stab ist nicht aktiv!\\b0 \\cf0 ";
        else if (c.message)
            expected += "\\par \\cf3 " + ST + "\\tab " + c.message + "\\b0 \\cf0 \\par ";
        EXPECT_EQ(Str(text), expected) << c.status;
    }
    // A null result stops the protocol and reports the not-designed text.
    COENB4200Utility u;
    CString none;
    EXPECT_FALSE(u.WriteStatusMessage(none, nullptr));
    EXPECT_TRUE(Has(none, kNotDesignedMessage));
}

TEST(OENB4200Protocol, DocumentHeadWithItsFontsAndColours)
{
    // Compared byte for byte. The colour table fixes the indices the other tests rely on: \cf0 is
    // black, \cf1 is (180,0,0) for failures, and \cf3 is (0,0,128) for notes. Fonts f0 and f3 are
    // the ones the constants above select.
    EXPECT_EQ(Str(Head()), "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset2 "
                           "Symbol;}{\\f2\\froman Times New Roman;}{\\f3\\fmodern Courier New;}}{\\colortbl\\red0"
                           "\\green0\\blue0;\\red180\\green0\\blue0;\\red0\\green110\\blue0;\\red0\\green0\\blue128;}");
}

TEST(OENB4200Protocol, GroupReportsTheWorseOfTopAndBottom)
{
    struct Case
    {
        int top, bottom;
        bool goesOn;
        const char* message;
    };
    // Each failing side stops the group, whichever side it is on. Codes 8 and 10 are both
    // continuing codes, so the group goes on.
    const Case cases[] = {
        {0, 0, true, nullptr},
        {0, 2, false, "Keine gültigen Berechnungsergebnisse. "},
        {2, 0, false, "Keine gültigen Berechnungsergebnisse. "},
        // The top result's own failure stops the protocol too.
        {12, 0, false, kNotDesignedMessage},
        {11, 0, false, "Es wurde kein Gleichgewicht gefunden. "},
        {0, 11, false, "Es wurde kein Gleichgewicht gefunden. "},
        {8, 10, true, nullptr},
    };
    for (const Case& c : cases)
    {
        // The first result is passed as the top one and the second as the bottom one.
        COENB4200MR1 t, b;
        t.SetStatus(c.top);
        b.SetStatus(c.bottom);
        COENB4200Utility u;
        CString text;
        EXPECT_EQ(u.WriteGroupStatusMessage(text, &t, &b), c.goesOn) << c.top << "/" << c.bottom;
        // Continuing cases have no message, so only the stopped cases check the text.
        if (c.message)
        {
            EXPECT_TRUE(Has(text, c.message)) << c.top << "/" << c.bottom;
        }
    }
    // WorseStatus is not a plain maximum. (8, 2) gives 2, because the stopping code 2 beats the
    // continuing code 8. (0, 9) gives 9 and (12, 0) gives 12.
    EXPECT_EQ(COENB4200Utility::WorseStatus(0, 9), 9);
    EXPECT_EQ(COENB4200Utility::WorseStatus(12, 0), 12);
    EXPECT_EQ(COENB4200Utility::WorseStatus(8, 2), 2);
    EXPECT_EQ(COENB4200Utility::WorseStatus(0, 0), 0);
}

TEST(OENB4200Protocol, StoppedProtocolsKeepTheirFrame)
{
    SConcreteMember m;
    COENB4200MR1 r;
    // Inactive member: the long protocol still writes the norm heading, the status line and the
    // legend.
    r.SetStatus(kOenR1Inactive);
    COENB4200Utility u;
    const CString longText = u.BuildLoadCaseProtocol("LF 1", m.member.get(), &r, m.Input());
    EXPECT_TRUE(Has(longText, "Nachweise nach der ÖNORM B4700 / Stahlbetontragwerke / Juli 1995"));
    EXPECT_TRUE(Has(longText, "Stab ist nicht aktiv!"));
    EXPECT_TRUE(Has(longText, "Legende"));   // the legend follows a stop of a load case
    // "Stab" followed by two spaces opens the member title chunk (see the chunk1 check in the
    // title test), so its absence shows that the title is skipped after a stop.
    EXPECT_FALSE(Has(longText, "Stab  "));

    COENB4200MR1 t, b;
    t.SetStatus(0);
    b.SetStatus(2);
    NoBuckling(t);
    NoBuckling(b);
    // The envelope is passed as null. Status 2 on the bottom result stops the group, and a stopped
    // group protocol, unlike a stopped load case, writes no legend.
    const CString group = u.BuildGroupProtocol("G", m.member.get(), nullptr, &t, &b, m.Input());
    EXPECT_TRUE(Has(group, "Keine gültigen Berechnungsergebnisse. "));
    EXPECT_FALSE(Has(group, "Legende"));
    const CString shortText = u.BuildShortLoadCaseProtocol("LF 1", m.member.get(), &r, m.Input());
    // The short protocol still opens an RTF document even when it stops before the material data.
    EXPECT_EQ(Str(shortText).substr(0, 5), "{\\rtf");
    EXPECT_FALSE(Has(shortText, "Materialdaten"));
}

// --- title -----------------------------------------------------------------------------------

TEST(OENB4200Protocol, TitleBreaksBeforeAChunkThatWouldPassItsBudget)
{
    // Chunk 1 holds 91 characters besides the name: a name of 209 fills the
    // 300 exactly, 210 passes them.
    struct Case
    {
        int nameLength;
        bool breakFirst;
    };
    // Name lengths around the budget boundary of 209 and 210 characters, plus a long and a short
    // name.
    for (const Case c : {Case{250, true}, Case{210, true}, Case{209, false}, Case{3, false}})
    {
        const std::string name(c.nameLength, 'n');
        SConcreteMember m(4.0, name.c_str());
        // The text already holds "{", so the title writer appends to existing content. substr(1)
        // drops it before the leading-\par check.
        CString text("{");
        COENB4200Utility u;
        u.WriteMemberTitle("LF", text, m.member.get());
        const std::string s = Str(text).substr(1);
        // rfind(x, 0) == 0 is a starts-with test. A break is written first only when chunk 1 would
        // push past the 300 budget.
        EXPECT_EQ(s.rfind("\\par ", 0) == 0, c.breakFirst) << c.nameLength;
        const std::string chunk1 =
            H + "\\pard\\plain\\tx1500\\tx1700\\tx2800\\tx2800\\tx3400" + H + "Stab  " + H + name + " / ";
        // With a name of 209 characters, chunk 1 is 91 + 209 = 300 and still fits. With 210
        // characters it is 301, so a \par comes first.
        EXPECT_EQ(chunk1.size(), 91u + name.size());
        EXPECT_NE(s.find(chunk1), std::string::npos);
        // Chunk 2 follows on a new line after a long name.
        const std::string chunk2 = H + "* RV 30/60" + H + " /  " + S + "LF\\cf0  / ";
        EXPECT_NE(s.find(chunk2), std::string::npos);
        // Every name longer than 200 characters puts chunk 2 on a new line. With 209 characters,
        // chunk 1 fits without a break, but chunk 2 still gets one.
        EXPECT_EQ(s.find("\\par " + chunk2) != std::string::npos, c.nameLength > 200) << c.nameLength;
        // The fixture's 4 m member length, padded to width and printed with two decimals.
        EXPECT_NE(s.find(H + "Stablänge   4.00" + H + " m " + H), std::string::npos);
    }
}

TEST(OENB4200Protocol, NamesAreEscapedAndNumbersAfterThemStayRight)
{
    // Braces and a backslash are RTF control characters and must be escaped. "%s" must come out
    // literally, so the name is not used as a format string.
    SConcreteMember m(4.0, "Stab {1} \\ 100%s");
    COENB4200Utility u;
    CString text;
    u.WriteShortMemberTitle("LF %d {2}", text, m.member.get());
    EXPECT_TRUE(Has(text, "Stab \\{1\\} \\\\ 100%s / "));
    // The load case name is escaped the same way, and "%d" stays literal.
    EXPECT_TRUE(Has(text, S + "LF %d \\{2\\}\\cf0  / "));
    // A material with norm name B4700 adds "ÖNORM B4700" between the two separators.
    EXPECT_TRUE(Has(text, S + " /  " + S + "ÖNORM B4700" + S + " /  "));
    EXPECT_TRUE(Has(text, "Stablänge   4.00"));

    // Another standard's material: " /  " twice in a row.
    SConcreteMember other(4.0, "S", 8, 0.3, 0.6, "B4100");
    CString t2;
    u.WriteShortMemberTitle("LF", t2, other.member.get());
    EXPECT_TRUE(Has(t2, S + " /  " + S + " /  "));
}

// --- long tables ----------------------------------------------------------------------------

TEST(OENB4200Protocol, AreasBelowTheToleranceAreZeroWithoutUnit)
{
    struct Case
    {
        double area;
        std::string cell;
        std::string strain;
    };
    // Zero, 1e-8 and a negative area all print 0.00 without a unit, and the strain next to them
    // prints 0.00 too. Only 0.5 prints with cm² and the real strain of 15.49 ‰.
    const Case cases[] = {
        {0.0, "  0.00", "  0.00"},
        {1e-8, "  0.00", "  0.00"},
        {-0.1, "  0.00", "  0.00"},
        {0.5, "  0.50 " + CM2, " 15.49 ‰"},
    };
    for (const Case& c : cases)
    {
        // Only the bottom layer varies. The top layer stays 0, and minAsTop 2.52 fills the last
        // column of the row.
        SOenTableValues v;
        v.asTop = 0.0;
        v.asBottom = c.area;
        v.epsSBottom = 15.49;
        v.epsCBottom = 1.5;
        v.minAsTop = 2.52;
        CString text;
        // Kind 8 (solid rectangle in the fixture) writes one row per layer.
        WriteLongitudinalTable(text, v, 8);
        // The second row holds the bottom area, the bottom steel strain, the bottom concrete
        // strain (1.50 ‰) and a minimum area of 2.52 cm².
        const std::string row2 = "\\tab A\\sub Su \\nosupersub \\tab =\\tab " + c.cell + "\\tab \\f1 \\fs20\\b e" + T +
                                 "\\sub Su \\nosupersub \\tab =\\tab " + c.strain + "\\tab \\f1 \\fs20\\b e" + T +
                                 "\\sub Cu \\nosupersub \\tab =\\tab   1.50 ‰\\tab \\sub min\\nosupersub A\\sub So,u"
                                 "\\nosupersub \\tab =\\tab   2.52 " +
                                 CM2;
        EXPECT_NE(Str(text).find(row2), std::string::npos) << c.area << "\n" << Str(text);

        // The single total of a circle: the top strain's zero text has one
        // blank.
        CString circle;
        // Kind 6 (solid circle) writes a single total instead of two layers.
        WriteLongitudinalTable(circle, v, 6);
        // Below kOenTolerance, only the top strain's zero text (with one blank) is checked. Above
        // it, the total of 0.50 cm² is checked.
        if (c.area < kOenTolerance)
            EXPECT_TRUE(Has(circle, "\\sub So \\nosupersub \\tab =\\tab  0.00\\tab ")) << c.area;
        else
            EXPECT_TRUE(Has(circle, "\\tab A\\sub S\\nosupersub \\tab =\\tab   0.50 " + CM2));
    }
}

TEST(OENB4200Protocol, LongitudinalTableStates)
{
    SOenTableValues v;
    // Both layers lie above their maxima: 80 > 72 on top and 75.5 > 70 at the bottom.
    v.asTop = 80.0;
    v.asBottom = 75.5;
    v.maxAsTop = 72.0;
    v.maxAsBottom = 70.0;
    // The heading, with its tab stops, is shared by every state and kind and is always written
    // first.
    const std::string head = "\\pard\\plain\\tx284\\tx708\\tx992\\tx2551\\tx2976\\tx3260\\tx4819\\tx5528\\tx5811"
                             "\\tx7229\\tx7938\\tx8221" +
                             TB + "\\tab Längsbewehrung" + T + T + "\\par ";
    struct Case
    {
        int state;
        int kind;
        std::string body;
    };
    // Each colour switch is followed by the table font again. Red (1) marks failures, blue (3)
    // marks notes, and \cf0 returns to black.
    const std::string red = "\\cf1 " + T, blue = "\\cf3 " + T, black = "\\cf0 " + T;
    // No equilibrium: only the red message, no values. Maximum exceeded on a rectangle: both
    // layers in red, each with its own maximum seven tabs on. On a circle: the single total 75.50
    // (the bottom area) against the bottom maximum of 70.00.
    const Case cases[] = {
        {kOenBendNoEquilibrium, 8, red + "\\tab Kein Gleichgewicht gefunden! Keine Bemessung möglich!" + black},
        {kOenBendMaximumExceeded, 8,
         "\\tab A\\sub So \\nosupersub \\tab =\\tab " + red + " 80.00 " + CM2 + black +
             "\\tab \\tab \\tab \\tab \\tab \\tab \\tab \\sub max\\nosupersub A\\sub So \\nosupersub \\tab =\\tab  72.00 " +
             CM2 + "\\par \\tab A\\sub Su \\nosupersub \\tab =\\tab " + red + " 75.50 " + CM2 + black +
             "\\tab \\tab \\tab \\tab \\tab \\tab \\tab \\sub max\\nosupersub A\\sub Su \\nosupersub \\tab =\\tab  70.00 " +
             CM2 + "\\par " + red + "\\tab Maximalbewehrung überschritten!" + black},
        {kOenBendMaximumExceeded, 6,
         "\\tab A\\sub S\\nosupersub \\tab =\\tab " + red + " 75.50 " + CM2 + black +
             "\\tab \\tab \\tab \\tab \\tab \\tab \\tab \\sub max\\nosupersub A\\sub S\\nosupersub \\tab =\\tab  70.00 " + CM2 +
             "\\par " + red + "\\tab Maximalbewehrung überschritten!" + black},
    };
    for (const Case& c : cases)
    {
        v.stateMN = c.state;
        CString text;
        WriteLongitudinalTable(text, v, c.kind);
        EXPECT_EQ(Str(text), head + c.body) << c.state << "/" << c.kind;
    }
    // "Minimum governs" and "compression reinforcement" append a blue note after the values. Here
    // they are checked on kind 2 (T section).
    for (int state : {kOenBendMinimumGoverns, kOenBendCompressionReinforcement})
    {
        v.stateMN = state;
        CString text;
        WriteLongitudinalTable(text, v, 2);
        const std::string note = state == kOenBendMinimumGoverns ? "Mindestbewehrung maßgebend!"
                                                                  : "Druckbewehrung erforderlich!";
        // The suffix length is the note plus the colour strings plus 10, which covers the five
        // characters of "\par " and the five of "\tab ".
        EXPECT_EQ(Str(text).substr(Str(text).size() - (note.size() + blue.size() + black.size() + 10)),
                  "\\par " + blue + "\\tab " + note + black);
    }
    // Another kind: the heading alone.
    CString other;
    // Kind 0 is neither rectangle, circle nor T: only the heading is written.
    WriteLongitudinalTable(other, v, 0);
    EXPECT_EQ(Str(other), head);
}

TEST(OENB4200Protocol, ShearTableAndItsFailure)
{
    // The values are those of the fixture's Sample. They are rounded in print: z 0.508 becomes
    // 0.51 and a_v 0.4125 becomes 0.41.
    SOenTableValues v;
    v.asShear = 6.34;
    v.leverArm = 0.508;
    v.beta = 0.6;
    v.av = 0.4125;
    v.maxSpacing = 0.3;
    // V_rdc 200 is below V_sd 250, but the table shows no comparison line until stateQ says the
    // section is too small.
    v.vRdc = 200.0;
    v.q = 250.0;
    CString text;
    WriteShearTable(text, v, 8);
    EXPECT_EQ(Str(text), "\\pard\\plain\\tx284\\tx992\\tx2835\\tx3260\\tx4394\\tx5244\\tx6095\\tx6662\\tx7796\\tx8505" +
                             TB + "\\tab Schubbewehrung" + T + T +
                             "\\par \\tab a\\sub S,Bü\\nosupersub  =\\tab  6.34 " + CM2 +
                             "/m\\tab z =\\tab 0.51 m\\tab tan\\f1 b\\f3  =\\tab 0.60\\tab a\\sub v\\nosupersub  "
                             "=\\tab  0.41 m\\tab s\\sub max\\nosupersub  =\\tab 0.30 m");
    // Too small: a red line giving V_rdc < V_sd with both values to two decimals.
    v.stateQ = kOenShearTooSmall;
    CString failed;
    WriteShearTable(failed, v, 8);
    EXPECT_TRUE(Has(failed, "\\cf1 " + T + "\\tab V\\sub rdc\\nosupersub  =   200.00 kN < V\\sub sd\\nosupersub  =   "
                                           "250.00 kN   Querschnitt zu klein!\\cf0 " + T));
    // "Minimum governs" adds a blue note. This case is checked on a circle (kind 6).
    v.stateQ = kOenShearMinimumGoverns;
    CString minimum;
    WriteShearTable(minimum, v, 6);
    EXPECT_TRUE(Has(minimum, "\\par \\cf3 " + T + "\\tab Mindestschubbewehrung maßgebend!"));
}

// --- compression member ---------------------------------------------------------------------

TEST(OENB4200Protocol, CompressionMemberSlendernessGate)
{
    // 30/60 rectangle: i_y = 0.1732 m, i_z = 0.0866 m. L = 26 m gives λ_y
    // 150.1 at β_y 1; λ_z = β_z · 300.2.
    struct Case
    {
        double length, betaY, betaZ;
        bool designed;   // the buckling designs are performed
        const char* expected;
        const char* absent;
    };
    // i_y = 0.6/√12 = 0.1732, so L = 26 gives λ_y = 150.1 > 140 and a warning about y. β_z = 0
    // means no check about z. Without designs the member is reported as a positive normal force
    // instead. With β_z = 1, λ_z = 300.2 as well, so the plural wording appears. At 4 m, λ_y =
    // 23.1, and the z design is written.
    const Case cases[] = {
        {26.0, 1.0, 0.0, true, "Schlankheit \\f1 \\fs20\\b0 l\\f3 \\fs20\\b0 \\sub y\\nosupersub  > 140", "Nachweis um"},
        {26.0, 1.0, 0.0, false, "Keine Stabilitätsberechnung erforderlich (positive Normalkraft)!", "Schlankheit "},
        {26.0, 1.0, 1.0, true, "Schlankheiten ", "Nachweis um"},
        {4.0, 1.0, 1.0, true, "Nachweis um die z-Achse / Nachweis am Stab", "Schlankheit"},
    };
    for (const Case& c : cases)
    {
        SConcreteMember m(c.length);
        // The buckling factors go on the member's input object, which the writer reads back
        // through m.Input().
        m.InputObj().SetBucklingFactorY(c.betaY);
        m.InputObj().SetBucklingFactorZ(c.betaZ);
        COENB4200MR1 r;
        r.SetStatus(0);
        if (c.designed)
        {
            // Both axes designed under N -500 (compression). The z design has layers 3/3, against
            // 1/2 about y.
            Buckle(r.GetBuckleYObj(), 10.0, -500.0, 5.0, 1.0, 2.0);
            Buckle(r.GetBuckleZObj(), 0.0, -500.0, 0.0, 3.0, 3.0);
        }
        else
        {
            NoBuckling(r);
        }
        COENB4200Utility u;
        CString text;
        u.WriteCompressionMemberDesign(text, &r, m.member.get(), m.Input());
        EXPECT_TRUE(Has(text, c.expected)) << c.length << " " << c.betaZ << "\n" << Str(text);
        EXPECT_FALSE(Has(text, c.absent)) << c.length << " " << c.betaZ;
    }
}

TEST(OENB4200Protocol, ZAxisNoteWhenALayerNeedsMoreThanAboutY)
{
    // A z layer that exceeds the y layer by 0 or by exactly kOenTolerance gives no note. Exceeding
    // it by 2 × kOenTolerance gives the note, so the comparison is strict.
    for (double extra : {0.0, kOenTolerance, 2 * kOenTolerance})
    {
        SConcreteMember m;
        m.InputObj().SetBucklingFactorZ(1.0);
        COENB4200MR1 r;
        r.SetStatus(0);
        Buckle(r.GetBuckleYObj(), 10.0, -500.0, 5.0, 1.0, 2.0);
        Buckle(r.GetBuckleZObj(), 0.0, -500.0, 0.0, 1.0, 2.0 + extra);
        COENB4200Utility u;
        CString text;
        u.WriteCompressionMemberDesign(text, &r, m.member.get(), m.Input());
        EXPECT_EQ(Has(text, "Nachweis um z-Achse ist maßgebend!"), extra > kOenTolerance) << extra;
        // Only the design about y writes a shear table, even when z is designed too.
        EXPECT_EQ(Count(text, "Schubbewehrung"), 1);   // about y only
    }
}

// --- long data sections -----------------------------------------------------------------------

TEST(OENB4200Protocol, DataSections)
{
    SConcreteMember m;
    // Edge distances of 0.04 on top and 0.06 at the bottom. The braces in the steel name check
    // escaping in the material block.
    m.InputObj().SetEdgeDistTop(0.04);
    m.InputObj().SetEdgeDistBottom(0.06);
    m.InputObj().SetSteelName("Bst {550}");
    COENB4200Utility u;
    CString text;
    u.WriteMaterialData(text, m.member.get(), m.Input());
    EXPECT_TRUE(Has(text, "\\tab " + H + "Beton\\tab B 30\\par "));
    // f_ck of 30000 from the fixture prints as 3.00 kN/cm², that is 30000 / 10000.
    EXPECT_TRUE(Has(text, "\\tab " + T + "Char. Dauerstandsfestigkeit\\tab " + T + "f" + T +
                              "\\sub c,k\\nosupersub \\tab " + T + " =\\tab         3.00 kN/cm\\super 2\\nosupersub \\par "));
    EXPECT_TRUE(Has(text, "\\tab " + H + "Stahl\\tab Bst \\{550\\}\\par "));
    // γ_s is written with symbol font "g". No fixture value sets the 1.15.
    EXPECT_TRUE(Has(text, "\\f1 \\fs20\\b0 g" + T + "\\sub s\\nosupersub \\tab " + T + " =\\tab         1.15\\par "));

    CString edges;
    u.WriteEdgeDistances(edges, m.member.get());
    const std::string e = Str(edges);
    // The bottom distance is printed before the top one.
    EXPECT_LT(e.find("\\sub u \\nosupersub \\tab " + T + " =\\tab       0.0600 m"),
              e.find("\\sub o \\nosupersub \\tab " + T + " =\\tab       0.0400 m"));

    COENB4200MR1 r;
    r.SetCentroidDist(0.3);
    CString section;
    u.WriteCrossSectionData(section, m.member.get(), &r);
    // A = 0.3 × 0.6 = 0.18 m². I_y = 0.3 × 0.6³ / 12 = 0.0054 m⁴, printed with eight decimals. The
    // centroid distance is the 0.30 set on the result.
    EXPECT_TRUE(Has(section, "Fläche\\tab " + T + "A\\tab " + T + " =\\tab       0.1800 m\\super 2\\nosupersub \\par "));
    EXPECT_TRUE(Has(section, "\\tab   0.00540000 m\\super 4\\nosupersub \\par "));
    EXPECT_TRUE(Has(section, "\\tab         0.30 m\\par "));

    CString legend;
    u.WriteLegend(legend);
    EXPECT_TRUE(Has(legend, "innerer Hebelsarm"));
    EXPECT_TRUE(Has(legend, "Gesamtschubbewehrung/m"));
    // The legend does not end with a paragraph mark.
    EXPECT_NE(Str(legend).substr(Str(legend).size() - 5), "\\par ");
}

TEST(OENB4200Protocol, BucklingDataAndWarnings)
{
    struct Case
    {
        double length;
        double betaZ;
        const char* warning;   // null: none
    };
    // λ_y = L / 0.1732; λ_z = β_z L / 0.0866. L = 24.2487 gives λ_y 140.0.
    const Case cases[] = {
        {26.0, 0.0, "Schlankheit "},
        {24.2487, 0.0, nullptr},
        {26.0, 1.0, "Schlankheiten "},
    };
    for (const Case& c : cases)
    {
        SConcreteMember m(c.length);
        m.InputObj().SetBucklingFactorZ(c.betaZ);
        COENB4200MR1 r;
        // Both axes are designed, so the data block is filled.
        Buckle(r.GetBuckleYObj(), 1.0, -100.0, 1.0, 1.0, 1.0);
        Buckle(r.GetBuckleZObj(), 0.0, -100.0, 0.0, 1.0, 1.0);
        COENB4200Utility u;
        CString text;
        // Unlike the other writers, this one takes the input before the member.
        u.WriteGeneralBucklingData(text, m.Input(), m.member.get(), &r);
        EXPECT_TRUE(Has(text, "Allgemeine Knickdaten "));
        if (c.warning)
            EXPECT_TRUE(Has(text, std::string("\\par \\cf1 \\tab ") + T + c.warning)) << c.length;
        else
            EXPECT_FALSE(Has(text, "Schlankheit ")) << c.length;
    }
    // Neither axis designed: the grid alone.
    SConcreteMember m;
    COENB4200MR1 none;
    NoBuckling(none);
    COENB4200Utility u;
    CString grid;
    u.WriteGeneralBucklingData(grid, m.Input(), m.member.get(), &none);
    // Neither axis designed: only the tab-stop paragraph opening is written.
    EXPECT_EQ(Str(grid), "\\pard\\plain\\tx284\\tx2835\\tx3402\\tx3685\\tx5670\\tx6237\\tx6520");
    CString imperfections;
    u.WriteImperfectionData(imperfections, &none);
    // The imperfection block writes exactly the same opening when nothing is designed.
    EXPECT_EQ(imperfections, grid);
}

// --- the 30/60 member check --------------------------------------------------------------------

namespace
{
// The design of the 30/60 section for M 250 kNm and Q 250 kN, as the engine
// gives it, in one sample result.
COENB4200SampleR1* DesignedSample()
{
    // Two separate engines on the same case: one designs bending, the other shear.
    ConcreteCase c;
    EngineUnderTest bending(c);
    COENB4200Engine& e = bending.Ready();
    COENB4200Engine::CPolygon work;
    COENB4200DesignValues v;
    // The bending state is reset to 0 before the design.
    v.m_nStateMN = 0;
    double m = 250.0, q = 0.0;
    // M = 250 kNm and N = 0. In the expected protocol text this gives 10.29 cm² at the bottom.
    e.DesignSample(work, v, m, 0.0, q);

    EngineUnderTest shear(c);
    COENB4200Engine& s = shear.Ready();
    // Before DesignShear, the shear engine needs the working section values from the section's
    // height and polygon, and the sample normal force set to 0.
    s.CalcWorkingSectionValues(s.GetSection().h, s.GetSection().polygon);
    s.SetSampleN(0.0);
    COENB4200DesignValues w;
    w.m_nStateQ = 0;
    s.DesignShear(250.0, w);

    auto* sample = new COENB4200SampleR1();
    // The bending values are assigned wholesale, the shear fields one by one. The position and
    // forces are set last, so the sample sits at x = 2 like ScriptBeam's middle sample.
    sample->Values() = v;
    sample->SetStateQ(w.m_nStateQ);
    sample->SetAsShear(w.m_dAsShear);
    sample->SetBeta(w.m_dBeta);
    sample->SetAv(w.m_dAv);
    sample->SetMaxSpacing(w.m_dMaxSpacing);
    sample->SetVRdc(w.m_dVRdc);
    sample->SetX(2.0);
    sample->SetM(250.0);
    sample->SetN(0.0);
    sample->SetQ(250.0);
    return sample;
}
} // namespace

TEST(OENB4200Protocol, ThirtyBySixtyMemberCheckInTheLongAndShortProtocols)
{
    SConcreteMember m;
    // A buckling factor of 0 about y removes the buckling data and the compression member parts
    // from the protocol.
    m.InputObj().SetBucklingFactorY(0.0);
    COENB4200MR1 r;
    r.SetStatus(0);
    r.SetCentroidDist(0.3);
    NoBuckling(r);
    r.AddSample(DesignedSample());
    COENB4200Utility u;
    const CString text = u.BuildLoadCaseProtocol("LF 1", m.member.get(), &r, m.Input());
    // The expected values are those the engine gives: bottom 10.29, top 0.00, shear 6.34, z 0.51,
    // tan β 0.60, a_v 0.41, s_max 0.30.
    EXPECT_TRUE(Has(text, "\\tab A\\sub Su \\nosupersub \\tab =\\tab  10.29 " + CM2)) << Str(text);
    EXPECT_TRUE(Has(text, "\\tab A\\sub So \\nosupersub \\tab =\\tab   0.00\\tab "));
    EXPECT_TRUE(Has(text, "\\tab  6.34 " + CM2 + "/m"));
    EXPECT_TRUE(Has(text, "\\tab z =\\tab 0.51 m"));
    EXPECT_TRUE(Has(text, "\\tab tan\\f1 b\\f3  =\\tab 0.60"));
    EXPECT_TRUE(Has(text, "\\nosupersub  =\\tab  0.41 m"));
    EXPECT_TRUE(Has(text, "\\sub max\\nosupersub  =\\tab 0.30 m"));
    EXPECT_TRUE(Has(text, "Ort  2.00"));
    EXPECT_TRUE(Has(text, "   250.00" + T + " kNm"));
    // No buckling factor: no buckling data, no compression member.
    EXPECT_FALSE(Has(text, "Allgemeine Knickdaten"));
    EXPECT_FALSE(Has(text, "Druckglied"));
    // The long protocol ends by closing the RTF group with " }".
    EXPECT_EQ(Str(text).substr(Str(text).size() - 2), " }");

    const CString shortText = u.BuildShortLoadCaseProtocol("LF 1", m.member.get(), &r, m.Input());
    // The row header has no distributed load column (kN/m).
    EXPECT_TRUE(Has(shortText, "\\tab Ort[m]\\tab M[kNm]\\tab N[kN]\\tab Q[kN]"));
    EXPECT_FALSE(Has(shortText, "kN/m]"));
    // One row per sample: position, M, N, Q, top area, bottom area, shear reinforcement.
    EXPECT_TRUE(Has(shortText, " 2.00\\tab     250.00\\tab       0.00\\tab     250.00\\tab   0.00\\tab  10.29\\tab  6.34"))
        << Str(shortText);
    EXPECT_FALSE(Has(shortText, "Stablänge / Knicklängen"));
}

// --- short protocols ------------------------------------------------------------------------------

TEST(OENB4200Protocol, ShortRowsMarksAndNotes)
{
    SConcreteMember m;
    COENB4200MR1 r;
    ScriptBeam(r);
    // A different failing or noting state for each scripted sample. Sample 0: shear too small.
    // Sample 1: compression reinforcement and minimum shear. Sample 2: no equilibrium.
    r.GetSampleObj(0)->SetStateQ(kOenShearTooSmall);
    r.GetSampleObj(1)->SetStateMN(kOenBendCompressionReinforcement);
    r.GetSampleObj(1)->SetStateQ(kOenShearMinimumGoverns);
    r.GetSampleObj(2)->SetStateMN(kOenBendNoEquilibrium);
    COENB4200Utility u;
    CString text;
    u.WriteShortSectionDesign(text, &r, m.member.get());
    // The short mark states the failure as the long table does.
    EXPECT_TRUE(Has(text, "\\cf1 " + T + "    V\\sub rdc\\nosupersub  < V\\sub sd\\nosupersub \\cf0 " + T));
    // The short mark only ever states V_rdc < V_sd.
    EXPECT_FALSE(Has(text, " > V"));
    // Sample 1's shear value and its DBW mark are both blue.
    EXPECT_TRUE(Has(text, "\\tab \\cf3 " + T + " 6.34\\cf0 " + T + "\\cf3 " + T + " DBW\\cf0 " + T));
    EXPECT_TRUE(Has(text, "\\tab \\cf1 " + T + "Kein Gleichgewicht gefunden!\\cf0 " + T));
    EXPECT_FALSE(Has(text, "Gleichgwicht"));
    // Notes below the table appear only for states some sample has. No sample has "minimum
    // longitudinal reinforcement governs", so that note is absent.
    EXPECT_TRUE(Has(text, "DBW            ... Druckbewehrung erforderlich!"));
    EXPECT_TRUE(Has(text, "Schubbewehrung ... Mindestbewehrung maßgebend!"));
    EXPECT_FALSE(Has(text, "Längsbewehrung ... Mindestbewehrung"));
    // The note flags stay on the utility after writing. Sample 1 set the compression flag.
    EXPECT_TRUE(u.GetNoteFlags().compression);

    // A circle: one reinforcement column, the shear value two tabs on, no
    // compression mark.
    SConcreteMember circle(4.0, "K", 6, 0.5, 0.5);
    CString c;
    u.WriteShortSectionDesign(c, &r, circle.member.get());
    EXPECT_TRUE(Has(c, "\\tab \\sub  \\nosupersub A\\sub S \\nosupersub [" + CM2 + "]\\tab \\tab a"));
    EXPECT_FALSE(Has(c, " DBW"));
    // On the circle the too-small mark sits further right, after the single reinforcement column.
    EXPECT_TRUE(Has(c, "\\tab \\cf1 " + T + "          V\\sub rdc"));
}

TEST(OENB4200Protocol, ShortBucklingChecks)
{
    SConcreteMember m;
    m.InputObj().SetBucklingFactorZ(1.0);
    COENB4200MR1 r;
    ScriptBeam(r);
    // With buckling governing, the cross-section table is left out of the short protocol.
    r.SetBucklingGoverning(true);
    Buckle(r.GetBuckleYObj(), 10.0, -500.0, 5.0, 1.0, 2.0);
    Buckle(r.GetBuckleZObj(), 7.0, -500.0, 0.0, 3.0, 0.5);
    // The z design's "minimum governs" state brings in the longitudinal minimum note.
    r.GetBuckleZObj().SetStateMN(kOenBendMinimumGoverns);
    COENB4200Utility u;
    const CString text = u.BuildShortLoadCaseProtocol("LF", m.member.get(), &r, m.Input());
    // Buckling governs: no cross-section table and no blank lines before the
    // heading.
    EXPECT_FALSE(Has(text, "Ort[m]"));
    EXPECT_TRUE(Has(text, "\\par \\f0 \\fs20\\b Allgemeine Querschnittsbemessung / Druckglied\\par \\par "));
    EXPECT_TRUE(Has(text, "Stablänge / Knicklängen"));
    EXPECT_TRUE(Has(text, "Nachweis um die y-Achse"));
    EXPECT_TRUE(Has(text, "\\tab A\\sub Sli \\nosupersub [" + CM2 + "]"));
    // The moment cell about z is always 0.00; the z design needs more on top.
    EXPECT_TRUE(Has(text, "\\tab       0.00\\tab    -500.00\\tab       0.00\\cf3 " + T + "\\tab   3.00\\tab   0.50"));
    EXPECT_TRUE(Has(text, "Nachweis um z-Achse ist maßgebend!"));
    EXPECT_TRUE(Has(text, "Längsbewehrung ... Mindestbewehrung maßgebend!"));

    // A T section gets no check about z.
    SConcreteMember tee(4.0, "T", 2);
    tee.InputObj().SetBucklingFactorZ(1.0);
    const CString t = u.BuildShortLoadCaseProtocol("LF", tee.member.get(), &r, tee.Input());
    EXPECT_FALSE(Has(t, "Nachweis um die z-Achse"));
}

// --- group protocols ---------------------------------------------------------------------------

namespace
{
// Sample stub that records each sample index it is asked for and hands back its scripted couples.
class CScriptedSample : public CSPSampleR1
{
public:
    std::vector<SPCOUPLE> couples;
    // Mutable because GetCoupledLoadCases is const.
    mutable std::vector<int> asked;
    void GetCoupledLoadCases(int, int sample, int, CList<SPCOUPLE>* out) const override
    {
        asked.push_back(sample);
        for (const SPCOUPLE& c : couples)
            out->AddTail(c);
    }
};

// One group with two load cases, an envelope of three stub samples at x = 0, 2 and 4, and scripted
// top and bottom beams.
struct GroupTest : ::testing::Test
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CSPMemberR1 envelope;
    std::vector<CScriptedSample*> samples;
    SConcreteMember m;
    COENB4200MR1 top, bottom;

    void SetUp() override
    {
        group = sys.AddLCGroup(new CLCGroup(&sys, "Ständig", 0, 0, 0, 0.7, 0.5, 0.3));
        group->AddLoadCase(new CLoadCase(&sys, group, "Eigengewicht", 1.0, false, false));
        // The braces in this load case name check escaping in the combination text.
        group->AddLoadCase(new CLoadCase(&sys, group, "Schnee {1}", 1.0, false, false));
        for (int i = 0; i < 3; ++i)
        {
            auto* s = new CScriptedSample();
            s->SetX(2.0 * i);
            // The test keeps its own pointers so it can script the couples after the samples are
            // added to the envelope.
            samples.push_back(s);
            envelope.AddSample(s);
        }
        // Called after all three samples are added.
        envelope.UpdateGoverning();
        ScriptBeam(top);
        ScriptBeam(bottom);
        m.InputObj().SetBucklingFactorY(0.0);
    }
    // A couple from the group's reference, a load case index and a factor.
    SPCOUPLE Couple(int loadCase, double factor) const { return SPCOUPLE{group->GetRef(), loadCase, factor}; }
};
} // namespace

TEST_F(GroupTest, RowsOneWhereTheResultsAgreeOtherwiseObenAndUnten)
{
    // Only sample 1 differs (Q 251, bottom 11.0). Samples 0 and 2 agree and get one row each.
    // Sample 1 splits into an "oben" row and an "unten" row.
    bottom.GetSampleObj(1)->SetQ(251.0);   // differs in Q only
    bottom.GetSampleObj(1)->SetAsBottom(11.0);
    COENB4200Utility u;
    CString text;
    u.WriteShortGroupSectionDesign(text, &top, &bottom, m.member.get());
    EXPECT_EQ(Count(text, "oben"), 1);
    EXPECT_EQ(Count(text, "unten"), 1);
    // The second row leaves its position empty.
    EXPECT_TRUE(Has(text, "\\f0 \\fs14\\b \\cf0 unten" + T + "\\pard\\plain\\tx567\\tx1278\\tx2556\\tx3834\\tx5538"
                          "\\tx6532\\tx7952\\tx8804" + T + "\\tab \\tab     250.00\\tab       0.00\\tab     251.00"));
    EXPECT_TRUE(Has(text, "\\tab M[kNm]"));

    CString longText;
    // In the long sample designs only sample 1 splits, giving two "governing reinforcement"
    // blocks.
    u.WriteGroupSampleDesigns(longText, &top, &bottom, m.member.get());
    EXPECT_EQ(Count(longText, "Maßgebende Bewehrung:"), 2);
    EXPECT_EQ(Count(longText, "Hauptzugbewehrung / Oben:"), 1);
    EXPECT_EQ(Count(longText, "Hauptzugbewehrung / Unten:"), 1);
}

TEST_F(GroupTest, ImperfectionBlocksSplitAtTheTolerance)
{
    m.InputObj().SetBucklingFactorY(1.0);
    // The difference in ω_tot is exactly kOenTolerance, and then 0.99 of it. Only the first splits
    // the blocks into top and bottom, so the split happens at a difference ≥ tolerance.
    for (const double delta : {kOenTolerance, kOenTolerance * 0.99})
    {
        COENB4200MR1 t, b;
        for (COENB4200MR1* r : {&t, &b})
        {
            ScriptBeam(*r);
            Buckle(r->GetBuckleYObj(), 10.0, -500.0, 5.0, 1.0, 2.0);
            // Only the y axis is designed.
            r->GetBuckleZObj().SetStateMN(kOenBendNotPerformed);
        }
        b.GetBuckleYObj().SetOmegaTot(0.125 + delta);
        // Only the bottom result's buckling design governs: its block is
        // written all the same.
        b.SetBucklingGoverning(true);
        COENB4200Utility u;
        const CString text = u.BuildGroupProtocol("G", m.member.get(), &envelope, &t, &b, m.Input());
        const bool split = delta >= kOenTolerance;
        EXPECT_EQ(Has(text, "Bewehrungswert und Imperfektionen - Oben "), split) << delta;
        EXPECT_EQ(Has(text, "Bewehrungswert und Imperfektionen - Unten "), split) << delta;
        EXPECT_EQ(Has(text, "Bewehrungswert und Imperfektionen " + T), !split) << delta;
        // The top result's design points still govern its face.
        EXPECT_TRUE(Has(text, "Allgemeine Querschnittsbemessung\\par ")) << delta;
    }
}

TEST_F(GroupTest, CombinationsAskTheGoverningSampleAndWrapAt280)
{
    // Sample 1 gets three terms, including the factor 1e-6 printed as "1e-06". Sample 2 gets
    // fourteen identical terms to force a line break.
    samples[1]->couples = {Couple(0, 1.35), Couple(1, 1.0), Couple(1, 1e-6)};
    samples[2]->couples.assign(14, Couple(1, 1.5));
    for (COENB4200MR1* r : {&top, &bottom})
    {
        for (int i = 0; i < 3; ++i)
            r->GetSampleObj(i)->SetBendingCase(i);
        // Both results share this bending case and shear case 2. The bottom one is then moved to
        // bending case 2, so their governing points differ.
        r->SetBendingCase(1);   // the longitudinal reinforcement governs at sample 1
        r->SetBendingExtreme(2);
        r->SetShearCase(2);
        r->SetShearExtreme(4);
    }
    bottom.SetBendingCase(2);
    bottom.SetBendingExtreme(5);
    COENB4200Utility u;
    CString text;
    u.WriteGoverningCombinations(text, &top, &bottom, &envelope, 0);
    // Asked with the governing sample's own index.
    EXPECT_EQ(samples[1]->asked, std::vector<int>{1});
    // Factors print as 1.35, 1 and 1e-06. Each term is group/load case with the name escaped, and
    // terms are joined by " + ".
    EXPECT_TRUE(Has(text, ST + ST + "1.35*" + ST + "Ständig/" + ST + "Eigengewicht + " + ST + "1*" + ST +
                              "Ständig/" + ST + "Schnee \\{1\\} + " + ST + "1e-06*"));
    // The governing points differ: "Oben" and "Unten", and the bottom result
    // has its shear line too.
    EXPECT_TRUE(Has(text, "Massgebende Lastfallkombination am Stab / Oben:"));
    EXPECT_TRUE(Has(text, "Massgebende Lastfallkombination am Stab / Unten:"));
    EXPECT_EQ(Count(text, "Schubbewehrung:"), 2);
    EXPECT_EQ(Count(text, "Längsbewehrung:"), 2);
    // Fourteen terms do not fit in 280 characters of one line.
    const std::string breakText = "\\par \\pard\\plain\\tx284\\tab ";
    EXPECT_GE(Count(text, breakText), 1);
    const std::string s = Str(text);
    const size_t firstBreak = s.find(breakText);
    ASSERT_NE(firstBreak, std::string::npos);
    // A break falls only after a complete " + " separator.
    EXPECT_EQ(s.substr(firstBreak - 3, 3), " + ");
    // Each continued line, break included, holds at most 280 characters.
    const std::string rest = s.substr(firstBreak);
    // The continued line runs from the break up to the next \par.
    const size_t lineEnd = rest.find("\\par ", breakText.size());
    const CString line(rest.substr(0, lineEnd).c_str());
    EXPECT_LE(line.GetLength(), kCombinationBudget);
    // The lines are filled close to the budget: more than 70 characters short of it would fail.
    EXPECT_GT(line.GetLength(), kCombinationBudget - 70);
    // No buckling design: no compression-member combinations.
    EXPECT_FALSE(Has(text, "Druckglied"));
}

TEST_F(GroupTest, BucklingCombinationsOfBothResults)
{
    for (COENB4200MR1* r : {&top, &bottom})
    {
        Buckle(r->GetBuckleYObj(), 10.0, -500.0, 5.0, 1.0, 2.0);
        r->GetBuckleZObj().SetStateMN(kOenBendNotPerformed);
        r->SetBucklingGoverning(true);
    }
    // A different governing extreme on the bottom result splits the y-axis lines into "Oben" and
    // "Unten".
    bottom.GetBuckleYObj().SetGoverningExtremeY(3);
    COENB4200Utility u;
    CString text;
    u.WriteGoverningCombinations(text, &top, &bottom, &envelope, 0);
    // Both results govern by buckling: no design-point combinations.
    EXPECT_FALSE(Has(text, "Allgemeine Querschnittsbemessung:"));
    EXPECT_TRUE(Has(text, "Allgemeine Querschnittsbemessung  / Druckglied:"));
    EXPECT_TRUE(Has(text, "um die Y - ACHSE / Oben:"));
    EXPECT_TRUE(Has(text, "um die Y - ACHSE / Unten:"));
    // No z design on either result, so no z-axis lines.
    EXPECT_FALSE(Has(text, "Z - ACHSE"));
}
