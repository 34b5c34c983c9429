// The protocol writers every standard shares: the verdict of a utilisation,
// the labelled value row, the member title and the combination behind a
// group extreme.

#include "design/common/ProtocolBlocks.h"

#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "results/SPMember.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// The table pins the boundary. Exactly 1.0 is kept, and 1.0000001 is already exceeded. NaN and
// infinity count as exceeded, so a value that is no number never shows green.
TEST(ProtocolVerdict, KeptUpToOneExceededAboveAndForNoNumber)
{
    struct Case
    {
        double u;
        bool exceeded;
    };
    // NaN compares false with every number, so a plain u > 1.0 test would call it kept. The
    // expected true rules that out.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, false}, {0.5, false}, {1.0, false}, {1.0004, true}, {1.0000001, true}, {9000.0, true},
        {nan, true},  {inf, true},
    };
    for (const Case& c : cases)
    {
        // The three helpers must agree on every case: the exceeded flag, the colour and the choice
        // between the two texts all follow the same rule.
        EXPECT_EQ(UtilisationExceeded(c.u), c.exceeded) << c.u;
        EXPECT_STREQ(RtfVerdictColour(c.u), c.exceeded ? RtfRed : RtfGreen) << c.u;
        EXPECT_STREQ(ByVerdict(c.u, "x", "k"), c.exceeded ? "x" : "k") << c.u;
    }
    // The flag maps straight to colour-table entries, \cf1 for exceeded and \cf2 for kept. These
    // are the red and green entries of RtfHead.
    EXPECT_STREQ(RtfExceededColour(true), "\\cf1 ");
    EXPECT_STREQ(RtfExceededColour(false), "\\cf2 ");
    // 1.0 itself does not trip the check; only 1.0004 in the next list does.
    EXPECT_FALSE(AnyUtilisationExceeded({0.2, 1.0, 0.0}));
    EXPECT_TRUE(AnyUtilisationExceeded({0.2, 1.0, 1.0004}));
    EXPECT_TRUE(AnyUtilisationExceeded({0.2, nan}));
    // An empty list has nothing in it that could be exceeded, so the answer is false.
    EXPECT_FALSE(AnyUtilisationExceeded({}));
}

// Each expected text is the style, the colour, the value with three decimals, a relation and the
// limit 1.0, closed by \cf0. Kept values write their relation through the \f1 font, while exceeded
// ones get a plain " > ".
TEST(ProtocolVerdict, UtilisationEndsACheckLineWithItsLimit)
{
    struct Case
    {
        double u;
        const char* expected;
    };
    // NaN is written as printf gives it ("nan") and in red, not replaced by some other text.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0.8486, "\\f0 \\fs18\\b \\cf2 0.849  \\f1 \xC2\xA3\\f0 \\fs18\\b   1.0\\cf0 "},
        {1.0, "\\f0 \\fs18\\b \\cf2 1.000  \\f1 \xC2\xA3\\f0 \\fs18\\b   1.0\\cf0 "},
        // Just above the limit: red, although it reads 1.000.
        {1.0000001, "\\f0 \\fs18\\b \\cf1 1.000  >  1.0\\cf0 "},
        {nan, "\\f0 \\fs18\\b \\cf1 nan  >  1.0\\cf0 "},
    };
    for (const Case& c : cases)
    {
        // The starting "%s" must survive unchanged, which shows the helper appends to the text and
        // never runs it as a format.
        CString text("kept %s ");
        RtfAppendUtilisation(text, RtfArialSmallBold, c.u);
        EXPECT_EQ(text, CString("kept %s ") + c.expected) << c.u;
    }
}

// The row is tab, label in the given font, tab, symbol in its own font, tab, then the relation,
// the value and the unit. For example, 1.0 with "%7.2f" after "= " reads "=    1.00".
TEST(ProtocolValueRow, LabelSymbolValueAndUnitAtTabStops)
{
    // The lone "%" in the start text must stay as it is after the append.
    CString text("kept % text ");
    CString symbol(RtfSymbol);
    symbol += "s";
    RtfAppendValueRow(text, RtfCourier, "zul. Spannung:", symbol, "= ", "%7.2f", 1.0, CString(" m"));
    EXPECT_EQ(text, CString("kept % text \\tab \\f3 \\fs20\\b0 zul. Spannung:\\tab \\f1 \\fs20\\b0 s\\tab =    1.00 m"));

    text.Empty();
    // With a null font the label gets no font switch, only "\tab " and the text.
    // RtfAppendValueCell then adds tab, symbol, tab, the relation as given and the value, and an
    // empty unit adds nothing.
    RtfAppendRowLabel(text, nullptr, "Knicklängen");
    RtfAppendValueCell(text, CString("l"), "=\\tab ", "%.3f", -0.0625, CString());
    EXPECT_EQ(text, CString("\\tab Knicklängen\\tab l\\tab =\\tab -0.062"));
}

namespace
{
// An envelope sample whose combination is scripted; it records the sample
// index it was asked with.
class CScriptedSample : public CSPSampleR1
{
public:
    // These couples are handed back for every query, whatever the other arguments say.
    std::vector<SPCOUPLE> couples;
    // This is mutable because the override is const. It lets a test check which sample index the
    // writer asked for, and how often.
    mutable std::vector<int> asked;
    // The first and third parameters are ignored; only the sample index is recorded.
    void GetCoupledLoadCases(int, int sample, int, CList<SPCOUPLE>* out) const override
    {
        asked.push_back(sample);
        for (const SPCOUPLE& c : couples)
            out->AddTail(c);
    }
};

// One group with two load cases, and an envelope of three scripted samples at x = 0, 2 and 4.
struct CombinationTest : ::testing::Test
{
    CSystem sys;
    CLCGroup* group = nullptr;
    CSPMemberR1 envelope;
    std::vector<CScriptedSample*> samples;

    void SetUp() override
    {
        // The braces in the group name let the tests see them escaped as \{G\}.
        group = sys.AddLCGroup(new CLCGroup(&sys, "Ständig {G}", 0, 0, 0, 0.7, 0.5, 0.3));
        group->AddLoadCase(new CLoadCase(&sys, group, "Eigengewicht", 1.0, false, false));
        // This name holds a "%", which must stay literal, and ends in a backslash, which must come
        // out as "\\".
        group->AddLoadCase(new CLoadCase(&sys, group, "100% Schnee \\", 1.0, false, false));
        for (int i = 0; i < 3; ++i)
        {
            auto* s = new CScriptedSample();
            s->SetX(2.0 * i);
            samples.push_back(s);
            // samples keeps the same pointers, so each test can script and inspect a sample after
            // it has been added.
            envelope.AddSample(s);
        }
        envelope.UpdateGoverning();
    }
    // A couple for this fixture's group. Load case 0 is "Eigengewicht" and 1 is "100% Schnee \".
    SPCOUPLE Couple(int loadCase, double factor) const { return SPCOUPLE{group->GetRef(), loadCase, factor}; }
};
} // namespace

// Factors are expected in %g form: 1.0 reads "1", and very small or large factors switch to
// exponent form.
TEST_F(CombinationTest, FactorsAsPercentGAndNamesEscaped)
{
    struct Case
    {
        double factor;
        const char* text;
    };
    const Case cases[] = {{1.35, "1.35"}, {1.0, "1"}, {0.000001, "1e-06"}, {-0.5, "-0.5"}, {1.5e7, "1.5e+07"}};
    for (const Case& c : cases)
    {
        samples[1]->couples = {Couple(1, c.factor)};
        CString text("x");
        // The third number, 1, selects samples[1]. The 220 is the line budget, which the break
        // test varies.
        RtfAppendCombination(text, &envelope, 0, 2, 1, 220, RtfArialSmall);
        // The style opens the text and is repeated before each factor, group name and load-case
        // name, so it stands twice before the first factor.
        const CString expected = CString("x\\f0 \\fs18\\b0 \\f0 \\fs18\\b0 ") + c.text +
                                 "*\\f0 \\fs18\\b0 Ständig \\{G\\}/\\f0 \\fs18\\b0 100% Schnee \\\\";
        EXPECT_EQ(text, expected) << c.factor;   // one term, no " + "
    }
}

TEST_F(CombinationTest, AsksAtTheGivenSampleAndJoinsTerms)
{
    // Two couples are scripted, so the terms must be joined by " + ".
    samples[2]->couples = {Couple(0, 1.35), Couple(1, 1.5)};
    CString text;
    RtfAppendCombination(text, &envelope, 7, 5, 2, 220, RtfArialSmall);
    // Exactly one query is made, with index 2; the other samples are never asked.
    EXPECT_EQ(samples[2]->asked, std::vector<int>{2});
    EXPECT_TRUE(samples[0]->asked.empty());
    // The second term follows the joiner and starts with the style, then the factor 1.5.
    EXPECT_NE(text.Find("Eigengewicht + \\f0 \\fs18\\b0 1.5*"), -1) << text.GetString();

    // No sample: the style only, and nobody asked.
    for (int missing : {kNoSample, 3, -7})
    {
        CString none;
        RtfAppendCombination(none, &envelope, 7, 5, missing, 220, RtfCourier);
        // Then only the given style is written, with no terms and no joiner.
        EXPECT_EQ(none, CString(RtfCourier)) << missing;
    }
    // The count is still one, so none of the missing indices reached a sample.
    EXPECT_EQ(samples[2]->asked.size(), 1u);
}

TEST_F(CombinationTest, LongCombinationBreaksBeforeTheTermThatExceedsTheBudget)
{
    // Twelve equal terms are far longer than either budget, so breaks must occur.
    samples[0]->couples.assign(12, Couple(0, 1.35));
    for (int budget : {220, 280})
    {
        CString text("Nachweis: ");
        const int start = text.GetLength();
        RtfAppendCombination(text, &envelope, 0, 0, 0, budget, RtfArialSmall);
        const CString rest = text.Mid(start);
        // A break closes the paragraph and opens a new one with its first tab stop at 284.
        const CString breakText("\\par \\pard\\plain\\tx284\\tab ");
        // Each line, counted from the call or the last break, stays within
        // the budget; every break follows a " + ".
        int lines = 0;
        int lineStart = 0;
        // Each break is visited in turn. When at < 0 the last line is measured, and it runs to the
        // end of the text. Setting lineStart = at makes the next line include the break text
        // itself.
        for (int at = rest.Find(breakText);; at = rest.Find(breakText, at + 1))
        {
            const int end = at < 0 ? rest.GetLength() : at;
            EXPECT_LE(end - lineStart, budget) << budget << " line " << lines;
            if (at >= 0)
            {
                // " + " stands right before each break, so a break comes after a joiner and never
                // splits a term.
                EXPECT_EQ(rest.Mid(at - 3, 3), CString(" + ")) << budget;
            }
            ++lines;
            if (at < 0)
                break;
            lineStart = at;
        }
        // At least two lines prove that the budget forced a break.
        EXPECT_GE(lines, 2) << budget;
        // No line could take the term that went to the next one.
        const int term = CString("\\f0 \\fs18\\b0 1.35*\\f0 \\fs18\\b0 Ständig \\{G\\}/\\f0 \\fs18\\b0 Eigengewicht")
                             .GetLength();
        const int firstBreak = rest.Find(breakText);
        // firstBreak is the first line's length. One more term would have crossed the budget, so
        // the writer did not break earlier than it had to.
        EXPECT_GT(firstBreak + term, budget) << budget;
    }
}

TEST_F(CombinationTest, TitledSectionAndMissingGroup)
{
    samples[1]->couples = {Couple(0, 1.35)};
    CString text("x");
    // The section takes no font. It writes a bold title paragraph, then a new paragraph whose
    // Courier style comes before the combination's own styled terms.
    RtfAppendCombinationSection(text, "Biegeknicknachweis: ", &envelope, 0, 2, 1, 220);
    EXPECT_EQ(text, CString("x\\pard\\plain\\tx284\\f0 \\fs18\\b \\tab Biegeknicknachweis: \\par "
                            "\\pard\\plain\\tx284\\tab \\f3 \\fs20\\b0 \\f0 \\fs18\\b0 \\f0 \\fs18\\b0 1.35*"
                            "\\f0 \\fs18\\b0 Ständig \\{G\\}/\\f0 \\fs18\\b0 Eigengewicht"));
    text.Empty();
    // The missing-group form writes the title, then the reason in plain style on its own tab line,
    // then an empty paragraph.
    RtfAppendCombinationMissing(text, "Gebrauchstauglichkeitsnachweis", "Gruppe fehlt");
    EXPECT_EQ(text, CString("\\pard\\plain\\tx284\\f0 \\fs18\\b \\tab Gebrauchstauglichkeitsnachweis\\par "
                            "\\f0 \\fs18\\b0 \\tab Gruppe fehlt\\par \\par "));
    text.Empty();
    // The heading is pinned only at its start and by the legend line somewhere after it.
    RtfAppendCombinationsHeading(text);
    EXPECT_EQ(text.Find("\\f0 \\fs20\\b Überlagerungsvorschrift der massgebenden Schnittkräfte aller Nachweise"), 0);
    EXPECT_NE(text.Find("\\cf3 Überlagerungsvorschrift:  Faktor * Gruppenname / Lastfallname \\cf0 "), -1);
}

TEST(ProtocolDesignForces, ForcesAtTheirColumnsOnTheLineBelowTheHeading)
{
    const CString forces = "\\tab \\f3 \\fs20\\b0 \\i Bemessungsschnittgrößen:\\i0 \\par \\tab \\f3 \\fs20\\b0 M"
                           "\\sub \\f3 \\fs20\\b0 y\\nosupersub  = 7.50 kNm\\tab \\f3 \\fs20\\b0 M\\sub "
                           "\\f3 \\fs20\\b0 z\\nosupersub  = 0.00 kNm\\tab \\f3 \\fs20\\b0 Q = -5.00 kN\\tab "
                           "\\f3 \\fs20\\b0 N = -80.00 kN";
    // There are four tab stops. The first indents the heading and My, and the others hold Mz, Q
    // and N in that order.
    const CString paragraph = "\\pard\\plain\\tx284\\tx2720\\tx5100\\tx7200";
    CString text;
    // Forces are written with two decimals and keep their signs: 7.5 gives "7.50 kNm" and -80
    // gives "-80.00 kN".
    RtfAppendDesignForces(text, 7.5, 0.0, -5.0, -80.0);
    EXPECT_EQ(text, paragraph + forces);
    // After a title on the same line the heading starts a line of its own.
    text.Empty();
    // The last flag adds "\par " right after the paragraph start; the rest of the text is
    // unchanged.
    RtfAppendDesignForces(text, 7.5, 0.0, -5.0, -80.0, false, true);
    EXPECT_EQ(text, paragraph + "\\par " + forces);
}

TEST(ProtocolServiceability, DeflectionRatioAndGroupName)
{
    struct Case
    {
        double w;
        const char* expected;
    };
    // The ratio is length over deflection, written as a whole number: 4.0 / 0.01333 gives L/300.
    const Case cases[] = {
        {0.01333, "L/300 = "},
        {-0.02, "L/-200 = "},                  // upwards: the ratio keeps its sign
        {1.1920928955078125e-7, ""},           // too small to divide by
        {0.0, ""},
    };
    // When no ratio is written, the trailing " = " is dropped as well.
    for (const Case& c : cases)
    {
        CString text;
        RtfAppendDeflectionRatio(text, 4.0, c.w, " = ");
        EXPECT_EQ(text, CString(c.expected)) << c.w;
    }

    CSystem sys;
    // The braces in the name must come out escaped.
    sys.AddSPGroup(new CSPGroup(&sys, "SLS {char}", 0));
    struct Name
    {
        int index;
        const char* expected;
    };
    // A negative index and one past the last group both give the red "nicht definiert".
    for (const Name& n : {Name{0, "SLS \\{char\\}"}, Name{-1, "\\cf1 nicht definiert\\cf0 "},
                          Name{3, "\\cf1 nicht definiert\\cf0 "}})
    {
        CString text;
        RtfAppendGroupName(text, &sys, n.index);
        EXPECT_EQ(text, CString(n.expected)) << n.index;
    }
    CString text;
    // A null system gives the same red text.
    RtfAppendGroupName(text, nullptr, 0);
    EXPECT_EQ(text, CString("\\cf1 nicht definiert\\cf0 "));
}

namespace
{
// A 6 m member with an "IPE  270" start section in a whole structure.
struct STitledMember
{
    CSystem sys;
    // Type "IPE" and name " 270" are joined in the title as "IPE  270".
    CCrossSection section{&sys, 0, 45.9e-4, 5790e-8, "IPE", " 270", 0, 0.0};
    CMaterial material{&sys, 0, "S 235", "S 235", "DIN", "18800", 2.1e8, 8.1e7, 1.2e-5, 78.5};
    CNode start{&sys, 0, CString(), 0.0, 0.0};
    // The end node at x = 6 gives the title length "6.00".
    CNode end{&sys, 1, CString(), 6.0, 0.0};
    // member is declared last, so it is destroyed before the nodes, section and material it points
    // to.
    std::unique_ptr<CMember> member;

    explicit STitledMember(const std::string& name)
    {
        member = std::make_unique<CMember>(&sys, 0, CString(name.c_str()), &start, &end, &section, &section,
                                           &material, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false,
                                           0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    }
};

// The three pieces of the common title (Arial 10 pt bold, profile in blue,
// the standard "DIN 18800").
const std::string kBold = "\\f0 \\fs20\\b ";
// This piece holds the paragraph with its tab stops, "Stab  ", the name, the separator and the
// \cf3 switch to blue. The profile piece closes that blue with \cf0.
std::string TitleMemberPiece(const std::string& member)
{
    return kBold + "\\pard\\plain\\tx1500\\tx1700\\tx2800\\tx2800\\tx3400" + kBold + "Stab  " + kBold +
           member + " / \\cf3 ";
}
std::string TitleProfilePiece(const std::string& design)
{
    return kBold + "IPE  270\\cf0 " + kBold + " /  " + kBold + "DIN 18800" + kBold + " /  " + kBold + design +
           "\\cf0  / ";
}
// This piece has a fixed 59 characters, since the length is always 6.00 here.
const std::string kTitleLengthPiece = kBold + "Stablänge   6.00" + kBold + " m " + kBold + " /  ";
const std::string kPar = "\\par ";
} // namespace

TEST(ProtocolTitle, BreaksWherePiecesExceedTheirBudgets)
{
    // The member piece has 96 characters and the member's name, the profile
    // piece 98 and the design's name, the length piece 59.
    struct Case
    {
        size_t memberChars, designChars;
        bool breakAfterLength;
        // These are the indices of the pieces that get "\par " before them. Piece 3 is empty, so a
        // break there ends the title.
        std::vector<int> breaksBefore; // piece 0 … 2, 3 after the length piece
    };
    // With "S1" the member piece has 98 characters, so d design letters give 196 + d for the first
    // two pieces. At d = 104 that is exactly 300, and 105 forces the break before the profile.
    const Case cases[] = {
        {2, 50, true, {}},
        {2, 86, true, {}},  // 282 + 59 + 59 = 400
        {2, 87, true, {3}}, // 401 counted twice
        {2, 87, false, {}},
        {2, 104, true, {3}},       // 300 in two pieces
        {2, 105, true, {1, 3}},    // 301
        {204, 4, true, {1, 2, 3}}, // 300 in the member piece alone
        {205, 4, true, {0, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        // A two-character case uses "S1"; every other length is a run of 'm'.
        const std::string memberName = c.memberChars == 2 ? "S1" : std::string(c.memberChars, 'm');
        const std::string design(c.designChars, 'd');
        STitledMember m(memberName);
        SMemberTitleStyle style;
        style.standard = "DIN 18800";
        style.breakAfterLength = c.breakAfterLength;
        CString text;
        RtfAppendMemberTitle(text, m.member.get(), CString(design.c_str()), style);

        const std::string pieces[] = {TitleMemberPiece(memberName), TitleProfilePiece(design),
                                      kTitleLengthPiece, ""};
        std::string expected;
        // The expected text is built by putting kPar before each listed piece and then adding the
        // piece itself.
        for (int i = 0; i < 4; ++i)
        {
            if (std::find(c.breaksBefore.begin(), c.breaksBefore.end(), i) != c.breaksBefore.end())
                expected += kPar;
            expected += pieces[i];
        }
        EXPECT_EQ(std::string(text.GetString()), expected) << c.memberChars << "/" << c.designChars;
    }
}

TEST(ProtocolTitle, StyleChoosesFontsColoursAndTheStandardsField)
{
    STitledMember m("S {1}");
    SMemberTitleStyle style;
    // Name, profile and length use the small bold style. The design name uses designFont, which
    // the expected text shows as kBold.
    style.font = RtfArialSmallBold;
    style.designFont = RtfArialBold;
    // Without blue, the profile gets neither \cf3 nor its closing \cf0; the design name keeps its
    // own \cf0.
    style.profileInBlue = false;
    // Without the standard's field, that piece and one of its " /  " separators disappear.
    style.standardField = false;
    CString text;
    RtfAppendMemberTitle(text, m.member.get(), "LF 1", style);
    const std::string small = "\\f0 \\fs18\\b ";
    EXPECT_EQ(std::string(text.GetString()), small + "\\pard\\plain\\tx1500\\tx1700\\tx2800\\tx2800\\tx3400" +
                                                 small + "Stab  " + small + "S \\{1\\} / " + small +
                                                 "IPE  270" + small + " /  " + kBold + "LF 1\\cf0  / " +
                                                 small + "Stablänge   6.00" + small + " m " + small + " /  ");

    // A standard's field without a name keeps both separators; no member:
    // no name, no profile, length 0.
    SMemberTitleStyle empty;
    empty.noSection = " ";
    text.Empty();
    RtfAppendMemberTitle(text, nullptr, "G", empty);
    EXPECT_EQ(std::string(text.GetString()), kBold + "\\pard\\plain\\tx1500\\tx1700\\tx2800\\tx2800\\tx3400" +
                                                 kBold + "Stab  " + kBold + " / \\cf3 " + kBold + " \\cf0 " +
                                                 kBold + " /  " + kBold + " /  " + kBold + "G\\cf0  / " +
                                                 kBold + "Stablänge   0.00" + kBold + " m " + kBold + " /  ");
}
