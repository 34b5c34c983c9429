// The Eurocode 5 check protocol: whole documents of the worked C24 beam and
// GL24h column against reviewed golden files, the figures of those checks in
// the text, the status messages, and the rules of the single blocks (places,
// verdict colours, the printed formula, the net section's governing end, the
// serviceability groups, the combination of each record).

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "design/common/ProtocolBlocks.h"
#include "design/ec5/EC5Protocol.h"
#include "results/SPGroupR1.h"
#include "tests/design/ec5/EC5Fixture.h"
#include "tests/design/common/GoldenText.h"

using ec5test::kC24;
using ec5test::kGL24h;
using ec5test::SHand;
using ec5test::SSpan;
using dintest::SState;

namespace
{
// Find returns -1 only when the piece is absent, so a piece at position 0 still counts as
// contained.
bool Contains(const CString& text, const char* piece)
{
    return text.Find(piece) != -1;
}

// Golden documents live beside this file.
void ExpectGolden(const CString& text, const char* file)
{
    // Every golden file is looked up in the one shared directory, so tests pass the bare file name
    // only.
    goldentest::ExpectGolden(text, "tests/design/ec5/golden", file);
}

// The piece of `text` from `from` on (empty when it is missing).
CString From(const CString& text, const char* from)
{
    // Only the first occurrence counts. On a miss the empty result makes a later Contains false
    // and a later Find return -1, so chained lookups fail their own expectation rather than
    // reading the wrong part.
    const int at = text.Find(from);
    return at < 0 ? CString() : text.Mid(at);
}
} // namespace

// C24 100/200, simple span 4 m, q 2.5 kN/m, load-duration class 2, service
// class 1; characteristic combination the load case x 1.0, quasi-permanent
// x 0.6, and an ultimate group x 1.35.
struct SC24Protocol : SSpan
{
    // Set in SetUp and used by Envelope, Group and ShortGroup; it stays null until SetUp has run.
    CSPGroup* uls = nullptr;
    CEC5Protocol protocol;
    void SetUp() override
    {
        BuildC24Beam();
        // Added after the beam is built, so the group can take the beam's load case and scale it
        // by 1.35.
        uls = AddGroup("ULS", 1.35);
    }
    // Member results of member 0, asked of the load case at factor 1.0; these are the forces the
    // load-case writers print beside the design records.
    const IQMemberR1* Forces() { return lc->GetR1(1.0)->GetMemberR1(0); }
    // The ULS group's superposed member results for member 0; the group writers read the
    // combination and the place of each record from this envelope.
    const IQSPMemberR1* Envelope() { return uls->GetR1()->GetSPMemberR1(0); }
    // Each call rebuilds the whole document, so a test that changes the input or marks something
    // modified must call again to see the change.
    CString LoadCase() { return protocol.BuildLoadCaseProtocol(lc->GetName(), member, Forces(), &Result(), &Input()); }
    CString ShortLoadCase()
    {
        return protocol.BuildShortLoadCaseProtocol(lc->GetName(), member, Forces(), &Result(), &Input());
    }
    CString Group()
    {
        // The group writers pair the envelope with the group's own Eurocode 5 result and automatic
        // properties at member 0, not with the load case's Result and Input.
        return protocol.BuildGroupProtocol(*uls->GetName(), member, Envelope(), uls->GetEC5MR1(0),
                                           uls->GetEC5MPropAuto(0));
    }
    CString ShortGroup()
    {
        return protocol.BuildShortGroupProtocol(*uls->GetName(), member, Envelope(), uls->GetEC5MR1(0),
                                                uls->GetEC5MPropAuto(0));
    }
};

// GL24h 120/240, pinned column 3.5 m, N -80 kN, q 2 kN/m, load-duration
// class 3, service class 2, designed from its member results.
struct SGL24hProtocol : SSpan
{
    // Forces, result and input filled by hand rather than taken from a load case; the column
    // writers read all three from here.
    SHand hand;
    CEC5Protocol protocol;
    void SetUp() override
    {
        Build(kGL24h, "Brettschichtholz", "12/24", 3.5, 3);
        sys.SetServiceClass(2);
        // At x the lambda gives N = -80 kN, V = 2(1.75 - x) and M = x(3.5 - x); e.g. V = 3.5 kN at
        // x = 0 and M = 1.75 x 1.75 = 3.0625 kNm at midspan, which is q L^2 / 8 for q = 2 kN/m and
        // L = 3.5 m.
        hand.Fill(3.5, 10, [](double x) { return SState{-80.0, 2.0 * (1.75 - x), x * (3.5 - x), 0.0}; });
        // Design works on the states that Fill stored, so it has to follow Fill.
        hand.Design(*this);
    }
    CString LoadCase() { return protocol.BuildLoadCaseProtocol("LF 1", member, &hand.forces, &hand.result, &hand.input); }
    CString ShortLoadCase()
    {
        return protocol.BuildShortLoadCaseProtocol("LF 1", member, &hand.forces, &hand.result, &hand.input);
    }
};

TEST_F(SC24Protocol, FourWritersMatchTheirGoldenDocuments)
{
    // Asserted first: without a designed status the writers print only a status message, and the
    // golden comparison would fail with no hint of the cause.
    ASSERT_EQ(Result().GetStatus(), kEC5Designed);
    ASSERT_EQ(uls->GetEC5MR1(0)->GetStatus(), kEC5Designed);
    ExpectGolden(LoadCase(), "c24-beam-long.rtf");
    ExpectGolden(ShortLoadCase(), "c24-beam-short.rtf");
    ExpectGolden(Group(), "c24-beam-group-long.rtf");
    ExpectGolden(ShortGroup(), "c24-beam-group-short.rtf");
}

TEST_F(SGL24hProtocol, ColumnMatchesItsGoldenDocuments)
{
    ASSERT_EQ(hand.result.GetStatus(), kEC5Designed);
    ExpectGolden(LoadCase(), "gl24h-column-long.rtf");
    ExpectGolden(ShortLoadCase(), "gl24h-column-short.rtf");
}

// The same sink is reused for all four writers, so each comparison holds only if every write
// leaves the sink with that one document alone.
TEST_F(SC24Protocol, WriterHandsTheDocumentToItsReceiver)
{
    CRtfStringSink sink;
    protocol.WriteLoadCaseProtocol(lc->GetName(), member, Forces(), &Result(), &Input(), sink);
    EXPECT_EQ(sink.GetRtf(), LoadCase());
    protocol.WriteShortLoadCaseProtocol(lc->GetName(), member, Forces(), &Result(), &Input(), sink);
    EXPECT_EQ(sink.GetRtf(), ShortLoadCase());
    protocol.WriteGroupProtocol(*uls->GetName(), member, Envelope(), uls->GetEC5MR1(0), uls->GetEC5MPropAuto(0), sink);
    EXPECT_EQ(sink.GetRtf(), Group());
    protocol.WriteShortGroupProtocol(*uls->GetName(), member, Envelope(), uls->GetEC5MR1(0), uls->GetEC5MPropAuto(0),
                                     sink);
    EXPECT_EQ(sink.GetRtf(), ShortGroup());
}

TEST_F(SC24Protocol, BeamFiguresOfTheWorkedCheck)
{
    const CString text = LoadCase();
    // The document must open with the colour-table head at position 0, with nothing in front of
    // it.
    EXPECT_EQ(text.Find(RtfHeadWithColours(180, 110)), 0);
    struct Figure
    {
        const char* text;
        const char* what;
    };
    // Each entry pairs an RTF fragment with a label that is printed when it is missing. Worked
    // figures: M = 2.5 x 4^2 / 8 = 5 kNm and W = 10 x 20^2 / 6 = 666.67 cm3 give 0.75 kN/cm2; 0.75
    // / 1.4769 = 0.508; tau = 1.5 x 5 / 200 = 0.0375, and 0.0375 / 0.1415 = 0.265; 11.36 / 13.33 =
    // 0.852 and 10.91 / 16.00 = 0.682; w_fin,char = 11.36 + 0.6 x 6.82 = 15.45 mm.
    const Figure figures[] = {
        {"Nachweise nach Eurocode EN 1995-1-1 / 01-01-2006", "title"},
        {"SLS\\cf0 \\f0 \\fs18\\b \\cf2  0.852\\cf0 ", "head: deflection governs"},
        {"Nadel \\tab C24\\par ", "material without its prefix"},
        {"ÖNorm B 1995-1-1:2014 Abschnitt 6.1.7 korrigiert", "shear strength note"},
        {" = 0.7500 kN/cm", "sigma_m,y,d 7.50 N/mm2"},
        {"f\\sub m,y,d\\nosupersub  = 1.4769 kN/cm", "f_m,y,d"},
        {"\\cf2 0.508  ", "bending verdict"},
        {" = 0.0375 kN/cm", "tau_d 0.375 N/mm2"},
        {"f\\sub v,d\\nosupersub  = 0.1415 kN/cm", "f_v,d"},
        {"\\cf2 0.265  ", "shear verdict"},
        {"NKL = 1, KLED = mittel, k\\sub mod\\nosupersub  = 0.80", "service class, KLED, k_mod"},
        {"I\\sub tor\\nosupersub \\tab =     4577.50 cm", "torsion constant"},
        {"=    6.0310 kN/cm", "sigma_m,crit 60.31 N/mm2"},
        {"= 13.33\\f3 \\fs20\\b0  mm ", "w_inst,zul L/300"},
        {"L/352 = 11.36\\f3 \\fs20\\b0  mm ", "w_inst"},
        {"\\cf2 0.852 < 1.0 ", "instantaneous verdict"},
        {"= 16.00\\f3 \\fs20\\b0  mm ", "w_net,fin,zul L/250"},
        {"= 10.91\\f3 \\fs20\\b0  mm ", "w_net,fin"},
        {"\\cf2 0.682 < 1.0 ", "final verdict"},
        {" = 15.45 mm", "w_fin,char"},
        {"Stab erfüllt die allgemeinen Spannungsnachweise!", "stress verdict"},
        {"Stab erfüllt den Stabilitätsnachweis!", "stability verdict"},
        {"Stab erfüllt den Gebrauchstauglichkeitsnachweis! ", "serviceability verdict"},
        {"Serviceability Limit States (SLS)", "load-case heading"},
    };
    // Streaming the label makes each failure name the figure it was checking.
    for (const Figure& f : figures)
        EXPECT_TRUE(Contains(text, f.text)) << f.what << ": " << f.text;
    // A non-finite value reaching the formatter would print as nan or inf; none of these may
    // appear anywhere in the document.
    for (const char* noNumber : {"nan", "= inf", "= -inf", "L/inf", "L/-inf"})
        EXPECT_FALSE(Contains(text, noNumber)) << noNumber;
    // All area and modulus ratios keep their defaults here and the beam carries no axial force, so
    // the net-section and flexural buckling blocks must both be absent.
    EXPECT_FALSE(Contains(text, "Nettoquerschnitt")) << "no net section asked for";
    EXPECT_FALSE(Contains(text, "Biegeknicknachweis")) << "no compression";
    // The shear formula without the size factor, as the design computes it.
    EXPECT_TRUE(Contains(text, "(Q/(A\\bullet k\\sub cr\\nosupersub )) = "));
}

TEST_F(SGL24hProtocol, ColumnFiguresOfTheWorkedCheck)
{
    const CString text = LoadCase();
    // Worked figures: sigma_c = 80 / (12 x 24) = 0.2778 kN/cm2, and 0.2778 / (k_c,z x 1.728) =
    // 0.4484 puts k_c,z near 0.3585. M = 306.25 kNcm over W = 1152 cm3 gives 0.2658 kN/cm2, and
    // 0.7 x 0.2658 / 1.8938 = 0.0983. The z-bending term is 0, so the sum is 0.547. For (6.19),
    // (0.2778 / 1.728)^2 + 0.2658 / 1.8938 = 0.166.
    const char* const figures[] = {
        "KNZ\\cf0 \\f0 \\fs18\\b \\cf2  0.547\\cf0 ",                  // head: buckling about z governs
        "Brettschicht \\tab GL24h",                                    // material
        "KNZ 6.24",                                                    // the formula the design took
        "/(k\\sub c,z\\nosupersub \\bullet f\\sub c,0,d\\nosupersub ) + k\\sub m\\nosupersub \\bullet ",
        "0.4484 + 0.0983 + ",                                           // terms of (6.24)
        "\\cf2 0.547  ",
        "f\\sub c,0,d\\nosupersub  = 1.7280 kN/cm",                    // 17.28 N/mm2
        "f\\sub m,y,d\\nosupersub  = 1.8938 kN/cm",                    // 18.938 N/mm2
        "NKL = 2, KLED = kurz, k\\sub mod\\nosupersub  = 0.90",
        "\\cf2 0.166  ",                                                // (6.19)
        "\\cf2 0.468  ",                                                // LTB second sum
        "\\cf2 0.320  ",                                                // LTB first sum
        "=   12.0224 kN/cm",                                           // sigma_m,crit 120.2 N/mm2
        "\\cf2 0.101  ",                                                // shear without k_h
        "f\\sub v,d\\nosupersub  = 0.1800 kN/cm",
        "Stab erfüllt den Stabilitätsnachweis!",
    };
    // A failure prints the fragment itself, since these entries carry no label.
    for (const char* f : figures)
        EXPECT_TRUE(Contains(text, f)) << f;
    // Compression with bending about y only: (sigma_c/f_c)^2 + sigma_m,y/f_m,y.
    EXPECT_TRUE(Contains(text, "(\\f1 \\fs20\\b0 s\\f3 \\fs20\\b0 \\sub c,0,d\\nosupersub /f\\sub c,0,d\\nosupersub )"
                               "\\super 2\\nosupersub  + "));
    const CString shortText = ShortLoadCase();
    // The short protocol gives each stability check its own table row, keyed by code.
    EXPECT_TRUE(Contains(shortText, "\\tab KNZ\\f3 \\fs20\\b0 \\tab \\tab "));
    EXPECT_TRUE(Contains(shortText, "\\tab BDK\\f3 \\fs20\\b0 \\tab \\tab "));
    EXPECT_FALSE(Contains(shortText, "Nachweise nach Eurocode")) << "no title in the short protocol";
    // Without serviceability groups both checks say so, and no verdict is
    // given on checks that were not made.
    EXPECT_TRUE(Contains(text, "Überlagerungsgruppe für Nachweis nicht definiert!"));
    // Both deflection checks lacked their groups, so no verdict sentence may appear.
    EXPECT_FALSE(Contains(text, "Stab erfüllt den Gebrauchstauglichkeitsnachweis"));
    EXPECT_TRUE(Contains(shortText, "Überlagerungsgruppe für SLS\\sub inst\\nosupersub  Nachweis nicht definiert"));
    EXPECT_FALSE(Contains(text, "informativ"));
}

// --- status -------------------------------------------------------------------------------------------

TEST_F(SC24Protocol, StatusWithoutADesignWritesItsMessageOnly)
{
    struct Case
    {
        int status;
        const char* message;
    };
    // The status 99 is outside every known status and must fall back to the not-designed message.
    const Case cases[] = {
        {kEC5Inactive, "Stab ist nicht aktiv!"},
        {kEC5NotDesigned, "Es gibt keine gültigen Schnittkräfte, um diesen Stab zu bemessen"},
        {kEC5NotRectangle, "Bemessung nicht möglich, da Querschnitt nicht rechteckig, quadratisch oder voll ist!"},
        {kEC5NotTimber, "Bemessung nicht möglich, da Material nicht Holz ist!"},
        {kEC5ValuesUndefined, "Folgende Werte sind nicht definiert:"},
        {kEC5SectionsDiffer, "Verdrehwinkel\\par aufweisen. "},
        {99, "Es gibt keine gültigen Schnittkräfte, um diesen Stab zu bemessen"},
    };
    // A result that was designed once keeps its records: none may show.
    CEC5MR1 result;
    // Designing fills every record first, so that hiding them below has to come from the status
    // check and not from empty records.
    CCalcEC5 calc(*lc, *member, *Forces(), Input(), result);
    ASSERT_EQ(result.GetStatus(), kEC5Designed);
    const CString head = RtfHeadWithColours(180, 110);
    for (const Case& c : cases)
    {
        // Only the status changes; the records from the design stay in the result.
        result.SetStatus(c.status);
        for (const CString& text :
             {protocol.BuildLoadCaseProtocol("LF", member, Forces(), &result, &Input()),
              protocol.BuildShortLoadCaseProtocol("LF", member, Forces(), &result, &Input()),
              protocol.BuildGroupProtocol("G", member, Envelope(), &result, &Input()),
              protocol.BuildShortGroupProtocol("G", member, Envelope(), &result, &Input())})
        {
            // Every status document starts right after the head with a colour-3 paragraph in bold,
            // before the message.
            EXPECT_EQ(text.Find(head + "\\cf3 \\par \\f0 \\fs20\\b "), 0) << c.status;
            EXPECT_TRUE(Contains(text, c.message)) << c.status;
            // The last 11 characters close bold, reset the colour and close the RTF group.
            EXPECT_EQ(text.Right(11), CString("\\b0 \\cf0  }")) << c.status;
            EXPECT_FALSE(Contains(text, "Materialdaten")) << c.status;
            // 0.852 is the governing utilisation of the designed records; seeing it would mean the
            // records leaked past the status check.
            EXPECT_FALSE(Contains(text, "0.852")) << c.status;
        }
    }
    // The whole document of a member that is not active.
    result.SetStatus(kEC5Inactive);
    // For an inactive member the whole document is the head, the message and the closing, and
    // nothing else.
    EXPECT_EQ(protocol.BuildLoadCaseProtocol("LF", member, Forces(), &result, &Input()),
              head + "\\cf3 \\par \\f0 \\fs20\\b Stab ist nicht aktiv!\\b0 \\cf0  }");
}

TEST_F(SC24Protocol, UndefinedValuesAreListed)
{
    // Zeroing the characteristic tensile strength and the 5% shear modulus leaves two values
    // undefined.
    material->SetSigZPar(0.0);
    material->SetG05(0.0);
    // The status assertion below shows that the next Result() reflects the changed material once
    // the load case is marked modified.
    lc->SetModified();
    ASSERT_EQ(Result().GetStatus(), kEC5ValuesUndefined);
    const CString text = LoadCase();
    const CString list = From(text, "Folgende Werte sind nicht definiert:\\par ");
    const int tension = list.Find("charakteristische Festigkeit Zug faserparallel ist nicht definiert\\par ");
    const int shear = list.Find("G-Modul 5% Quantil ist nicht definiert\\par ");
    // The list follows its heading, so a hit at 0 would be the heading itself; the tension line
    // must also come before the shear modulus line.
    EXPECT_GT(tension, 0);
    EXPECT_GT(shear, tension);
    // The bending strength is still set and must not be listed.
    EXPECT_FALSE(Contains(list, "Biegung ist nicht definiert"));
}

TEST_F(SC24Protocol, MissingResultMemberOrInputCountsAsNotDesigned)
{
    const char* message = "Es gibt keine gültigen Schnittkräfte, um diesen Stab zu bemessen";
    // A null result, input or member, or all four pointers null, each falls back to the
    // not-designed message rather than failing.
    EXPECT_TRUE(Contains(protocol.BuildLoadCaseProtocol("LF", member, Forces(), nullptr, &Input()), message));
    EXPECT_TRUE(Contains(protocol.BuildShortLoadCaseProtocol("LF", member, Forces(), &Result(), nullptr), message));
    EXPECT_TRUE(Contains(protocol.BuildGroupProtocol("G", nullptr, Envelope(), &Result(), &Input()), message));
    EXPECT_TRUE(Contains(protocol.BuildShortGroupProtocol("G", nullptr, nullptr, nullptr, nullptr), message));
}

// --- blocks -----------------------------------------------------------------------------------------------

TEST(EC5ProtocolBlocks, UtilisationCellAndVerdict)
{
    struct Case
    {
        double u;
        const char* cell;
        const char* verdict;
    };
    // NaN fails every comparison, so this case shows which way the writer decides when no number
    // is there.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Colour 2 marks kept and colour 1 exceeded. 1.0001 prints as 1.000 but is red, so the colour
    // is chosen from the unrounded value, while 1.0 itself stays green. Exceeded verdicts print a
    // plain ">"; kept ones use a symbol font.
    const Case cases[] = {
        {0.5081, "\\tab \\f0 \\fs18\\b \\cf2 0.508\\cf0 ", "\\f0 \\fs18\\b \\cf2 0.508  \\f1 \xC2\xA3\\f0 \\fs18\\b   1.0\\cf0 "},
        {1.0, "\\tab \\f0 \\fs18\\b \\cf2 1.000\\cf0 ", "\\f0 \\fs18\\b \\cf2 1.000  \\f1 \xC2\xA3\\f0 \\fs18\\b   1.0\\cf0 "},
        {1.0001, "\\tab \\f0 \\fs18\\b \\cf1 1.000\\cf0 ", "\\f0 \\fs18\\b \\cf1 1.000  >  1.0\\cf0 "},
        // No number is never kept.
        {nan, "\\tab \\f0 \\fs18\\b \\cf1 nan\\cf0 ", "\\f0 \\fs18\\b \\cf1 nan  >  1.0\\cf0 "},
    };
    for (const Case& c : cases)
    {
        CString cell;
        CEC5Protocol::WriteUtilisation(cell, c.u);
        EXPECT_EQ(cell, CString(c.cell)) << c.u;
        CString verdict;
        CEC5Protocol::WriteUtilisationCompare(verdict, c.u);
        EXPECT_EQ(verdict, CString(c.verdict)) << c.u;
    }
}

TEST_F(SC24Protocol, PlacesOnTheMember)
{
    struct Case
    {
        double x;
        const char* place;
        const char* label;
    };
    // 1e-10 still counts as the start, yet 1e-9 past midspan already prints as a place, so the
    // middle is matched more tightly than 1e-9. The end is matched at the member length of 4 m,
    // and any other place prints in metres with two decimals.
    const Case cases[] = {
        {0.0, " am Stabanfang ", "Anfang"},
        {1e-10, " am Stabanfang ", "Anfang"},
        {4.0, " am Stabende ", "Ende"},
        {2.0, " in Stabmitte ", "Mitte"},
        {2.0 + 1e-9, " am Ort 2.00 m", "2.00"},
        {1.25, " am Ort 1.25 m", "1.25"},
    };
    for (const Case& c : cases)
    {
        CString place;
        CEC5Protocol::FormatPlace(place, member, c.x);
        // Every place begins with the Courier font switch, and every label with a tab before it.
        EXPECT_EQ(place, CString(RtfCourier) + c.place) << c.x;
        CString label;
        CEC5Protocol::FormatPositionLabel(label, member, c.x);
        EXPECT_EQ(label, CString("\\tab ") + RtfCourier + c.label) << c.x;
    }
}

TEST_F(SC24Protocol, ShearBlockGolden)
{
    // tau_d 312 kN/m2, f_v,d 2077 kN/m2, service class 2, short-term.
    sys.SetServiceClass(2);
    // Stresses go in as kN/m2 and are printed as kN/cm2, divided by 10000: 312 becomes 0.0312 and
    // 2077 becomes 0.2077. KLED 3 prints as "kurz", and the service class 2 set above is read from
    // the system.
    SEC5ShearRecord r;
    r.kind = kEC5ShearKind;
    r.tau = 312.0;
    r.fvd = 2077.0;
    r.utilisation = 0.150;
    r.place.kled = 3;
    r.place.kmod = 0.9;
    CString text;
    protocol.WriteShearCheck(text, member, r, false, &Input());
    EXPECT_EQ(text, CString("\\par \\pard\\plain\\tx284\\tx2114\\tab \\f3 \\fs20\\b0 \\i Schubspannung:\\i0 \\par "
                            "\\tab \\f1 \\fs20\\b0 t\\f3 \\fs20\\b0 \\sub d\\nosupersub \\f3 \\fs20\\b0  = 1.5\\bullet"
                            "(Q/(A\\bullet k\\sub cr\\nosupersub )) = 0.0312 kN/cm\\super 2\\nosupersub \\par "
                            "\\tab \\f3 \\fs20\\b0 NKL = 2, KLED = kurz, k\\sub mod\\nosupersub  = 0.90, f\\sub v,d"
                            "\\nosupersub  = 0.2077 kN/cm\\super 2\\nosupersub \\par \\tab \\f3 \\fs20\\b0 \\i "
                            "Nachweis(\\f3 \\fs20\\b TAU\\f3 \\fs20\\b0 ):\\i0 \\par \\tab \\f1 \\fs20\\b0 t\\f3 "
                            "\\fs20\\b0 \\sub d\\nosupersub /f\\sub v,d\\nosupersub \\f3 \\fs20\\b0  = \\f0 \\fs18\\b "
                            "\\cf2 0.150  \\f1 \xC2\xA3\\f0 \\fs18\\b   1.0\\cf0 "));
    // The net section names the smaller net area.
    struct Net
    {
        double compression, tension;
        const char* index;
    };
    // Field 1 is the compression ratio and field 2 the tension ratio. The smaller net area is
    // named, and a tie names the tension area. The block code becomes TAUN whenever the net flag
    // is passed.
    for (const Net& n : {Net{0.8, 0.8, "n Zug"}, Net{0.7, 0.8, "n Druck"}, Net{0.9, 0.8, "n Zug"}})
    {
        // These setters change the fixture's input for the rest of this test only.
        Input().SetAreaRatio1(n.compression);
        Input().SetAreaRatio2(n.tension);
        text.Empty();
        protocol.WriteShearCheck(text, member, r, true, &Input());
        EXPECT_TRUE(Contains(text, (CString("(Q/(A\\sub ") + n.index + "\\nosupersub \\bullet k").GetString()))
            << n.index;
        EXPECT_TRUE(Contains(text, "\\f3 \\fs20\\b TAUN\\f3 "));
    }
}

TEST_F(SC24Protocol, NormalStressBlockByKind)
{
    // Tension, gross section: sigma_N 4500 kN/m2, f_t,0,d 0.8 * 14000 / 1.3.
    SEC5NormalRecord r;
    // Kind tension with the gross section: 0.8 x 14000 / 1.3 = 8615 kN/m2 prints as 0.8615 kN/cm2,
    // and 4500 / 8615 = 0.522 is the stored utilisation that the verdict shows. KLED 2 prints as
    // "mittel".
    r.kind = kEC5Tension;
    r.n = 10.0;
    r.sigmaN = 4500.0;
    r.ft0d = 0.8 * 14000.0 / 1.3;
    r.fc0d = 0.8 * 21000.0 / 1.3;
    r.fmyd = 0.8 * 24000.0 / 1.3;
    // 1.0845 is the z height factor of the 100 mm width, as the material data test below also
    // shows.
    r.fmzd = 1.0845 * 0.8 * 24000.0 / 1.3;
    r.utilisation = 0.522;
    r.km = 0.7;
    r.place.kled = 2;
    r.place.kmod = 0.8;
    CString text;
    protocol.WriteNormalStressCheck(text, member, r, false);
    EXPECT_EQ(text,
              CString("\\par \\tab \\f3 \\fs20\\b0 \\i Normalspannung:\\i0 \\par \\tab \\f1 \\fs20\\b0 s\\f3 \\fs20\\b0 "
                      "\\sub t,0,d\\nosupersub \\f3 \\fs20\\b0  = (N/A) = 0.4500 kN/cm\\super 2\\nosupersub \\par "
                      "\\tab \\f3 \\fs20\\b0 NKL = 1, KLED = mittel, k\\sub mod\\nosupersub  = 0.80, f\\sub t,0,d"
                      "\\nosupersub  = 0.8615 kN/cm\\super 2\\nosupersub \\par \\tab \\f3 \\fs20\\b0 \\i Nachweis("
                      "\\f3 \\fs20\\b SIG\\f3 \\fs20\\b0 ):\\i0 \\par \\tab \\f1 \\fs20\\b0 s\\f3 \\fs20\\b0 \\sub "
                      "t,0,d\\nosupersub /f\\sub t,0,d\\nosupersub \\f3 \\fs20\\b0  = \\f0 \\fs18\\b \\cf2 0.522  "
                      "\\f1 \xC2\xA3\\f0 \\fs18\\b   1.0\\cf0 "));

    // Compression kinds write c,0,d wherever tension writes t,0,d; the net
    // section the net area and moduli and the code SIGN.
    r.kind = kEC5CompressionBending;
    // A y moment and a tiny z moment make both bending terms appear, so the net moduli W_yn and
    // W_zn can be checked.
    r.my = 2.0;
    r.mz = 1e-7;
    r.sigmaMy = 3000.0;
    r.sigmaMz = 500.0;
    text.Empty();
    // The net flag switches every area and modulus to its net form.
    protocol.WriteNormalStressCheck(text, member, r, true);
    EXPECT_FALSE(Contains(text, "t,0,d"));
    EXPECT_TRUE(Contains(text, "(N/A\\sub n Druck\\nosupersub ) = "));
    EXPECT_TRUE(Contains(text, "/W\\sub yn\\nosupersub ) = "));
    EXPECT_TRUE(Contains(text, "/W\\sub zn\\nosupersub ) = ")) << "1e-7 counts as a moment";
    EXPECT_TRUE(Contains(text, "\\f3 \\fs20\\b SIGN\\f3 "));
    EXPECT_TRUE(Contains(text, "\\super 2\\nosupersub  + ")) << "(sigma_c / f_c)^2";

    // Kind 10 (no stress) and kinds outside 0 to 4: the heading only.
    for (int kind : {static_cast<int>(kEC5NoStress), -1, 5})
    {
        r.kind = kind;
        text.Empty();
        protocol.WriteNormalStressCheck(text, member, r, false);
        EXPECT_EQ(text, CString("\\par \\tab \\f3 \\fs20\\b0 \\i Normalspannung:\\i0 \\par ")) << kind;
    }
}

TEST_F(SC24Protocol, BiaxialBendingPrintsTheFormTheDesignTook)
{
    // k_m stands at the term whose form gives the larger sum, as the design
    // takes the larger sum: k_m at z when r_y >= r_z, at y otherwise.
    struct Case
    {
        double sigmaMy, sigmaMz;
        bool kmAtY;
    };
    SEC5NormalRecord r;
    // Here r_y = sigmaMy / fmyd and r_z = sigmaMz / fmzd. Case 1 has 0.406 against 0.125, so k_m
    // sits at z. Case 2 has 0.135 against 0.375, so k_m sits at y. The last case scales sigmaMz so
    // that r_z equals r_y exactly, and the tie keeps k_m at z.
    r.kind = kEC5Bending;
    r.my = 3.0;
    r.mz = 1.0;
    r.fmyd = 14769.0;
    r.fmzd = 16017.0;
    r.km = 0.7;
    r.utilisation = 0.8;
    r.place.kmod = 0.8;
    // Equal stresses: with k_h,z > 1 the z ratio is the smaller one.
    for (const Case& c : {Case{6000.0, 2000.0, false}, Case{2000.0, 6000.0, true}, Case{5000.0, 5000.0, false},
                          Case{5000.0, 5000.0 * 16017.0 / 14769.0, false}})
    {
        r.sigmaMy = c.sigmaMy;
        r.sigmaMz = c.sigmaMz;
        CString text;
        protocol.WriteNormalStressCheck(text, member, r, false);
        // Only the text after the verdict heading is searched, so the symbols printed in the
        // stress lines cannot match.
        const CString formula = From(text, "):\\i0 \\par ");
        const int kmAt = formula.Find("k\\sub m\\nosupersub \\bullet");
        const int yTerm = formula.Find("\\sub m,y,d\\nosupersub /f");
        const int zTerm = formula.Find("\\sub m,z,d\\nosupersub /f");
        // k_m must appear in the formula at all, or the position checks below prove nothing.
        ASSERT_GT(kmAt, 0);
        EXPECT_EQ(kmAt < yTerm, c.kmAtY) << c.sigmaMy << " " << c.sigmaMz;
        EXPECT_EQ(kmAt > yTerm && kmAt < zTerm, !c.kmAtY) << c.sigmaMy << " " << c.sigmaMz;
        // With k_m at y the first numeric term is 0.70 x 2000 / 14769 = 0.70 x 0.1354; otherwise
        // k_m is printed in front of the second term.
        EXPECT_TRUE(Contains(text, c.kmAtY ? "0.70\\bullet 0.1354+0." : "+0.70\\bullet 0.")) << text.GetString();
    }
}

TEST_F(SC24Protocol, NetSectionShowsTheGoverningEnd)
{
    struct Case
    {
        double startNormal, startShear, endNormal, endShear;
        bool end;
    };
    // Each end governs by the larger of its normal and shear utilisations. The end is shown when
    // its value is at least the start's and not zero, so a tie at 0.5 or 0.7 picks the end and all
    // zeros pick the start. In the fourth case the start's 0.9 beats the end's 0.4.
    const Case cases[] = {
        {0.5, 0.0, 0.5, 0.0, true},   // the end reaches 0.5 first
        {0.6, 0.0, 0.0, 0.0, false},  // only the start
        {0.0, 0.7, 0.7, 0.0, true},   // a tie keeps the end
        {0.9, 0.0, 0.4, 0.3, false},
        {0.0, 0.0, 0.0, 0.0, false},
    };
    for (const Case& c : cases)
    {
        // A fresh result for every case, so the records of one case cannot carry into the next.
        CEC5MR1 r;
        SEC5NormalRecord normal;
        normal.kind = kEC5Bending;
        SEC5ShearRecord shear;
        shear.kind = kEC5ShearKind;
        normal.utilisation = c.startNormal;
        r.UpdateNetStart(normal);
        normal.utilisation = c.endNormal;
        r.UpdateNetEnd(normal);
        shear.utilisation = c.startShear;
        r.UpdateNetShearStart(shear);
        shear.utilisation = c.endShear;
        r.UpdateNetShearEnd(shear);
        CString text;
        protocol.WriteShortNetSectionTable(text, member, &r);
        // The short table names the end only when the end governs.
        EXPECT_EQ(Contains(text, "Ende"), c.end) << c.startNormal << " " << c.endNormal;
        CString block;
        protocol.WriteNetSectionCheck(block, member, &r, &Input());
        EXPECT_TRUE(Contains(block, c.end ? " am Stabende " : " am Stabanfang")) << c.startNormal;
    }
}

TEST_F(SC24Protocol, NetShearRowShowsTheForcesOfTheEndsNormalRecord)
{
    // The normal record carries the forces, and the shear record's own v of 99 must not appear in
    // any row.
    CEC5MR1 r;
    SEC5NormalRecord normal;
    normal.kind = kEC5CompressionBending;
    normal.n = -12.5;
    normal.v = 3.25;
    normal.my = 1.5;
    normal.utilisation = 0.4;
    r.UpdateNetEnd(normal);
    SEC5ShearRecord shear;
    shear.kind = kEC5ShearKind;
    shear.v = 99.0;
    shear.utilisation = 0.45;
    r.UpdateNetShearEnd(shear);
    CString text;
    protocol.WriteShortNetSectionTable(text, member, &r);
    // Both rows print M_y, M_z, V and N from the end's normal record, each ten characters wide
    // with two decimals, and M_z shows 0.00 because it was never set. The TAUN row comes before
    // the SIGN row.
    const CString cells = "\\tab      1.50\\tab      0.00\\tab      3.25\\tab    -12.50";
    EXPECT_EQ(text, CString("\\pard\\plain\\tx284\\tx1300\\tx2210\\tx3645\\tx4835\\tx6240\\tx7800\\par \\tab "
                            "\\f3 \\fs20\\b TAUN\\f3 \\fs20\\b0 \\tab Ende") +
                        cells + "\\tab \\f0 \\fs18\\b \\cf2 0.450\\cf0 \\par \\tab \\f3 \\fs20\\b SIGN\\f3 \\fs20\\b0 "
                                "\\tab Ende" +
                        cells + "\\tab \\f0 \\fs18\\b \\cf2 0.400\\cf0 ");
}

TEST_F(SC24Protocol, NetSectionOnlyWhenAskedFor)
{
    // Net-section utilisations with all ratios 1.0 show nowhere.
    CEC5MR1 r;
    // Designed with every ratio at 1.0; the net end record with 0.3 is injected afterwards, so
    // hiding it depends on the input's ratios, not on the record's values.
    CCalcEC5 calc(*lc, *member, *Forces(), Input(), r);
    SEC5NormalRecord normal;
    normal.kind = kEC5Bending;
    normal.utilisation = 0.3;
    r.UpdateNetEnd(normal);
    const CString text = protocol.BuildLoadCaseProtocol("LF", member, Forces(), &r, &Input());
    EXPECT_FALSE(Contains(text, "Nettoquerschnittsnachweis"));
    EXPECT_FALSE(Contains(protocol.BuildShortLoadCaseProtocol("LF", member, Forces(), &r, &Input()), "SIGN"));

    // A net section asked for: the design checks both ends.
    Input().SetAreaRatio2(0.8);
    Input().SetSectionModulusRatio1(0.7);
    // Fails fast if the redesign leaves both net records at zero, which would make the block
    // checks below meaningless.
    ASSERT_GT(Result().GetNetEndRecord().utilisation + Result().GetNetShearStartRecord().utilisation, 0.0);
    const CString net = LoadCase();
    EXPECT_TRUE(Contains(net, "Nettoquerschnittsnachweis"));
    EXPECT_TRUE(Contains(net, "Nettofläche Zug:"));
    EXPECT_TRUE(Contains(net, "W\\sub yn\\nosupersub "));
    EXPECT_TRUE(Contains(ShortLoadCase(), "TAUN"));
}

TEST_F(SC24Protocol, StabilityRowsNameTheFormulaTheDesignTook)
{
    struct Case
    {
        int formula;
        double term2, term3;
        const char* code;
    };
    // The code follows the formula, not the comparison of the two terms.
    for (const Case& c : {Case{kEC5Formula623, 0.1, 0.3, "KNY"}, Case{kEC5Formula624, 0.3, 0.1, "KNZ"}})
    {
        CEC5MR1 r;
        SEC5BucklingRecord b;
        b.formula = c.formula;
        b.term2 = c.term2;
        b.term3 = c.term3;
        b.utilisation = 0.5;
        b.my = -12.5;
        b.n = -80.0;
        r.UpdateBuckling(b);
        CString text;
        protocol.WriteStabilityRows(text, &r);
        // A row prints the code, a blank cell, M_y, M_z as 0.00, a blank cell, N and the
        // utilisation.
        EXPECT_EQ(text, CString("\\pard\\plain\\tx284\\tx1300\\tx2210\\tx3645\\tx4835\\tx6240\\tx7800\\par "
                                "\\f3 \\fs20\\b \\tab ") +
                            c.code + "\\f3 \\fs20\\b0 \\tab \\tab    -12.50\\tab      0.00\\tab \\tab    -80.00\\tab "
                                     "\\f0 \\fs18\\b \\cf2 0.500\\cf0 ");
        CString block;
        protocol.WriteBucklingCheck(block, member, &Input(), &r);
        EXPECT_TRUE(Contains(block, (CString(c.code) + (c.formula == kEC5Formula623 ? " 6.23" : " 6.24")).GetString()));
        // The record's shear force is never set, so the block prints it as 0.00 kN.
        EXPECT_TRUE(Contains(block, "Q = 0.00 kN"));
    }
    // Lateral-torsional buckling alone: the paragraph and its row.
    CEC5MR1 r;
    SEC5LTBRecord l;
    l.formula = kEC5Formula635;
    l.sumY = 0.2;
    l.sumZ = 0.3;
    r.UpdateLTB(l);
    CString text;
    protocol.WriteStabilityRows(text, &r);
    // With no buckling record the BDK paragraph must follow the tab-stop definition directly, with
    // no KNY or KNZ row in between.
    EXPECT_EQ(text.Find("\\par \\f3 \\fs20\\b \\tab BDK"), CString("\\pard\\plain\\tx284\\tx1300\\tx2210\\tx3645\\tx4835"
                                                                    "\\tx6240\\tx7800").GetLength());
    // The row shows 0.300, the larger of the two sums, which here is also sumZ.
    EXPECT_TRUE(Contains(text, "\\cf2 0.300\\cf0 "));
    EXPECT_FALSE(Contains(text, "KN"));
    CString block;
    protocol.WriteLTBCheck(block, member, &Input(), &r);
    EXPECT_TRUE(Contains(block, "\\cf2 0.300  ")) << "second sum";
    EXPECT_TRUE(Contains(block, "\\cf2 0.200  ")) << "first sum, with its own verdict";
}

TEST_F(SC24Protocol, StabilityDataShowOnlyWhatWasChecked)
{
    CEC5MR1 r;
    CString text;
    // An empty result has no LTB or buckling record, so only the lengths appear, and these default
    // to the member length of 4.00 m.
    protocol.WriteStabilityData(text, member, &Input(), &r);
    EXPECT_TRUE(Contains(text, "Stablänge\\tab l\\tab =    4.00 m"));
    EXPECT_TRUE(Contains(text, "Kipphalterungen\\tab s\\tab =    4.00 m"));
    EXPECT_TRUE(Contains(text, "l\\sub k,z\\nosupersub \\tab =    4.00 m"));
    // The slenderness label ends the block with no values after it, since nothing was checked.
    EXPECT_TRUE(text.Right(CString("Schlankheitsgrade").GetLength()) == CString("Schlankheitsgrade"))
        << "the bare label closes the block";
    EXPECT_FALSE(Contains(text, "kritische Biegespannung"));
}

TEST_F(SC24Protocol, MaterialAndSectionData)
{
    CString text;
    protocol.WriteMaterialData(text, member, &Input());
    // 200 mm high: k_h,y = 1, no raised y strength; 100 mm wide: raised z.
    EXPECT_FALSE(Contains(text, "Biegung Y-Achse"));
    // 24 N/mm2 x 1.0845 = 26.03 N/mm2, printed as 2.60 kN/cm2.
    EXPECT_TRUE(Contains(text, "erhöhte charakt. Festigkeit Biegung Z-Achse:\\tab f\\sub mz,k\\nosupersub \\tab =    "
                               "2.60 kN/cm"));
    EXPECT_TRUE(Contains(text, "\\tab \\f3 \\fs20\\b0 Teilsicherheitsbeiwert:\\tab \\f1 g\\f3 \\fs20\\b0 \\sub m"
                               "\\nosupersub \\tab =    1.30"));
    EXPECT_TRUE(Contains(text, "k\\sub h,z\\nosupersub \\tab =    1.0845"));
    // Any other timber keeps the material's shear strength and gets no note.
    material->SetName("Holz: Laub");
    lc->SetModified();
    text.Empty();
    protocol.WriteMaterialData(text, member, &Input());
    // The part of the name after the prefix is printed in the material line.
    EXPECT_TRUE(Contains(text, "Laub \\tab C24"));
    EXPECT_FALSE(Contains(text, "korrigiert"));

    text.Empty();
    protocol.WriteSectionData(text, member, &Input(), &Result(), false);
    // For 10/20: A = 200 cm2 and I_z = 20 x 10^3 / 12 = 1666.67 cm4. Every ratio is 1 and the net
    // flag is false, so no net values appear.
    EXPECT_TRUE(Contains(text, "\\par \\tab \\f3 \\fs20\\b0 Fläche:\\tab A\\tab =      200.00 cm\\super 2"));
    EXPECT_TRUE(Contains(text, "\\par \\tab \\tab I\\sub z\\nosupersub \\tab =     1666.67 cm\\super 4"));
    EXPECT_FALSE(Contains(text, "Netto"));
    text.Empty();
    protocol.WriteShortSectionData(text, member);
    // The short row holds A, I_y = 10 x 20^3 / 12, I_z, W_y = 666.67 and W_z = 20 x 10^2 / 6, in
    // that order.
    EXPECT_TRUE(Contains(text, "\\f3 \\fs20\\b0 200.00\\tab 6666.67\\tab 1666.67\\tab 666.67\\tab 333.33"));
}

// --- serviceability ----------------------------------------------------------------------------------------

TEST_F(SC24Protocol, ServiceabilityAtTheLimitIsKept)
{
    CEC5MR1 r;
    SEC5SlsRecord& sls = r.Sls();
    sls.instChecked = sls.finChecked = sls.netFinChecked = true;
    // The deflections equal their limits: L/300 and L/250 of the 4 m span, in metres.
    sls.wInst = sls.wInstLimit = 4.0 / 300.0;
    sls.wNetFin = sls.wNetFinLimit = 4.0 / 250.0;
    sls.kdef = 0.6;
    r.SetInstUtilisation(1.0);
    r.SetNetFinUtilisation(1.0);
    CString text;
    protocol.WriteSLSCheck(text, &r, &Input(), member);
    // Exactly 1.0 counts as kept: green, and still printed with "<".
    EXPECT_TRUE(Contains(text, "\\cf2 1.000 < 1.0 \\cf0 "));
    EXPECT_TRUE(Contains(text, "Stab erfüllt den Gebrauchstauglichkeitsnachweis! "));
    CString shortText;
    protocol.WriteShortSLSCheck(shortText, &r, member, &Input());
    // The short table prints four decimals; only the part from the net final row on is searched,
    // so the instantaneous row cannot match.
    EXPECT_TRUE(Contains(From(shortText, "net,fin"), "\\cf2 \\tab \\b 1.0000\\cf0 \\b0 "))
        << "the net final row at exactly 1.0 is green";
    EXPECT_FALSE(Contains(shortText, "\\cf1 "));

    // Just above: red and not fulfilled.
    r.SetNetFinUtilisation(1.0001);
    // The result setter and the record field both get the new value, so the verdict sees 1.0001
    // whichever it reads.
    r.Sls().netFinUtilisation = 1.0001;
    text.Empty();
    protocol.WriteSLSCheck(text, &r, &Input(), member);
    EXPECT_TRUE(Contains(text, "\\cf1 1.000 > 1.0 \\cf0 "));
    EXPECT_TRUE(Contains(text, "Stab erfüllt den Gebrauchstauglichkeitsnachweis nicht! "));
}

// Serviceability is fulfilled only when every check was made and held; a
// check made that failed fails it whatever the other; when the checks made
// held but one could not be made for want of its group there is no verdict,
// as with no group at all, and no green one at the head either.
TEST_F(SC24Protocol, ServiceabilityFulfilledOnlyWhenEveryCheckWasMade)
{
    struct SCase
    {
        const char* what;
        bool inst, netFin;
        double instU, netFinU;
        const char* verdict;  // null: none
        int notices;
    };
    const char* holds = "\\cf2 \\f0 \\fs18\\b \\tab Stab erfüllt den Gebrauchstauglichkeitsnachweis! ";
    const char* fails = "\\cf1 \\f0 \\fs18\\b \\tab Stab erfüllt den Gebrauchstauglichkeitsnachweis nicht! ";
    // A single check that is kept gives no verdict; a single check that fails is enough to fail.
    // The notice count is the number of deflection checks left without a group.
    const SCase cases[] = {
        {"no group", false, false, 0.0, 0.0, nullptr, 2},
        {"characteristic only, kept", true, false, 0.5, 0.0, nullptr, 1},
        {"characteristic only, exceeded", true, false, 1.2, 0.0, fails, 1},
        {"quasi-permanent only, kept", false, true, 0.0, 0.7, nullptr, 1},
        {"quasi-permanent only, exceeded", false, true, 0.0, 1.1, fails, 1},
        {"both kept", true, true, 0.5, 0.7, holds, 0},
        {"both, one exceeded", true, true, 0.5, 1.1, fails, 0},
    };
    for (const SCase& c : cases)
    {
        CEC5MR1 r;
        SEC5SlsRecord& sls = r.Sls();
        sls.instChecked = c.inst;
        sls.netFinChecked = c.netFin;
        // The final check is marked made only when both groups exist, as the fixture's design
        // would have it.
        sls.finChecked = c.inst && c.netFin;
        sls.wInstLimit = 4.0 / 300.0;
        sls.wNetFinLimit = 4.0 / 250.0;
        // The deflections are derived from the utilisations times the limits, so the printed lines
        // agree with the ratios, e.g. 0.5 x 4/300 m = 6.67 mm.
        sls.wInst = c.instU * sls.wInstLimit;
        sls.wNetFin = c.netFinU * sls.wNetFinLimit;
        sls.kdef = 0.6;
        r.SetInstUtilisation(c.instU);
        r.SetNetFinUtilisation(c.netFinU);
        CString text;
        protocol.WriteSLSCheck(text, &r, &Input(), member);
        if (c.verdict)
            EXPECT_TRUE(Contains(text, c.verdict)) << c.what;
        else
            EXPECT_FALSE(Contains(text, "Gebrauchstauglichkeitsnachweis!")) << c.what;
        // The "not fulfilled" sentence appears exactly when the case expects the failing verdict.
        EXPECT_EQ(c.verdict != fails, !Contains(text, "Gebrauchstauglichkeitsnachweis nicht!")) << c.what;
        int notices = 0;
        // Each search starts one character past the last hit, so every notice is counted once.
        for (int at = text.Find("Überlagerungsgruppe für Nachweis nicht definiert!"); at >= 0;
             at = text.Find("Überlagerungsgruppe für Nachweis nicht definiert!", at + 1))
            ++notices;
        EXPECT_EQ(notices, c.notices) << c.what;
        // The head, governed by serviceability here, colours as the verdict.
        CString head;
        protocol.WriteGoverningCheck(head, &r);
        // Serviceability governs as soon as one deflection check was made; with none, no check
        // governs.
        ASSERT_EQ(r.GetGoverningCheck(), c.inst || c.netFin ? kEC5CheckSls : kEC5CheckNone) << c.what;
        if (c.inst || c.netFin)
        {
            // Green only when the verdict holds, red only when it fails; a missing verdict leaves
            // the head in neither colour.
            EXPECT_EQ(Contains(head, "\\cf2 "), c.verdict == holds) << c.what << ": " << head.GetString();
            EXPECT_EQ(Contains(head, "\\cf1 "), c.verdict == fails) << c.what << ": " << head.GetString();
        }
    }

    // Through the design: a lightly loaded beam with only the characteristic
    // group, which holds. The final deflection was not checked: no verdict,
    // and the head, governed by the instantaneous deflection, is not green.
    sys.SetSLSQuasiPermanentSPG(-1);
    lc->SetModified();
    ASSERT_EQ(Result().GetGoverningCheck(), kEC5CheckSls);
    for (const CString& document : {LoadCase(), ShortLoadCase()})
    {
        const int body = document.Find("Materialdaten");
        ASSERT_GT(body, 0);
        // Only the head, which lies in front of the material data, is searched; colour 0 there
        // means neither green nor red.
        EXPECT_TRUE(Contains(document.Left(body), "SLS\\cf0 \\f0 \\fs18\\b \\cf0  0.852"))
            << document.Left(body).GetString();
    }
    const CString text = From(LoadCase(), "Gebrauchstauglichkeit / Serviceability");
    EXPECT_TRUE(Contains(text, "\\cf2 0.852 < 1.0 ")) << "the check made shows its own ratio";
    EXPECT_TRUE(Contains(text, "Überlagerungsgruppe für Nachweis nicht definiert!"));
    EXPECT_FALSE(Contains(text, "Gebrauchstauglichkeitsnachweis!"));
    EXPECT_FALSE(Contains(text, "Gebrauchstauglichkeitsnachweis nicht!"));
    // Both groups again: fulfilled, green at the head.
    sys.SetSLSQuasiPermanentSPG(1);
    lc->SetModified();
    EXPECT_TRUE(Contains(LoadCase(), holds));
    EXPECT_TRUE(Contains(LoadCase(), "SLS\\cf0 \\f0 \\fs18\\b \\cf2  0.852"));
}

// A camber between w_net,fin / 2 and w_net,fin: the final-deflection block
// shows the governing quasi-permanent deflection, not the envelope's 0, and
// the informative line the final deflection built on it.
TEST_F(SC24Protocol, FinalDeflectionBlockWithACamber)
{
    // The camber is 8 mm, between 10.91 / 2 and 10.91 mm.
    Input().SetCamber(0.008);
    const CString text = From(LoadCase(), "Gebrauchstauglichkeitsnachweis (SLS) Endverformung");
    // The quasi-permanent deflection is 0.6 x 11.36 = 6.82 mm, and (1 + 0.60) x 6.82 = 10.91 mm;
    // 4000 / 10.91 = 366.6 prints as L/367.
    for (const char* figure : {
             "w\\sub c\\nosupersub  = 8.00 mm",
             "(1 + 0.60)\\bullet 6.82 = 10.91 mm",
             "L/367 = 10.91",
             // (10.91 - 8.00) / 16.00
             "\\cf2 0.182 < 1.0 ",
             "Stab erfüllt den Gebrauchstauglichkeitsnachweis! ",
             "= 15.45 mm",
         })
        EXPECT_TRUE(Contains(text, figure)) << figure;
    EXPECT_FALSE(Contains(text, "= 0.00 mm"));
}

TEST_F(SC24Protocol, DeflectionLinesRelateToTheReferenceLength)
{
    // beta_L 2: the limit keeps its ratio, its value in mm doubles.
    Input().SetSlsFromMember(false);
    Input().SetRefLengthRatio(2.0);
    CString text;
    protocol.WriteDesignDeflections(text, "inst", &Input(), member, 0.01, 8.0 / 300.0);
    EXPECT_EQ(text, CString("\\tab \\f3 \\fs20\\b0 w\\sub inst,zul\\nosupersub  = \\f3 \\fs20\\b0 L/300 = 26.67\\f3 "
                            "\\fs20\\b0  mm \\tab \\f3 \\fs20\\b0 w\\sub inst,vorh\\nosupersub  = \\f3 \\fs20\\b0 "
                            "L/800 = 10.00\\f3 \\fs20\\b0  mm \\par "));
    // Upwards: a negative ratio as computed; none for no deflection.
    text.Empty();
    // -0.02 m is -20 mm, and 8000 / -20 gives L/-400.
    protocol.WriteDesignDeflections(text, "fin", &Input(), member, -0.02, 8.0 / 250.0);
    EXPECT_TRUE(Contains(text, "L/-400 = -20.00"));
    text.Empty();
    // A zero deflection prints as 0.00 mm, with no L/ ratio.
    protocol.WriteSLSTableRow(text, "inst", 8.0 / 300.0, 0.0, member, &Input());
    EXPECT_TRUE(Contains(text, "\\tab \\f3 \\fs20\\b0         0.00 [mm]"));
}

// --- combination rules ---------------------------------------------------------------------------------------

TEST_F(SC24Protocol, GroupProtocolNamesTheCombinationOfEveryCheck)
{
    // Every later search is limited to the combination section, so the same labels in the check
    // blocks above cannot match.
    const CString rules = From(Group(), "Überlagerungsvorschrift der massgebenden Schnittkräfte aller Nachweise");
    ASSERT_FALSE(rules.IsEmpty());
    const char* term = "1.35*\\f0 \\fs18\\b0 G/\\f0 \\fs18\\b0 LF 1";
    for (const char* title : {"Normalspannungsnachweis: ", "Schubspannungsnachweis: ", "Biegedrillknicknachweis: "})
    {
        const CString section = From(rules, title);
        ASSERT_FALSE(section.IsEmpty()) << title;
        // 13 characters make up the font switch in front of 1.35*, so the load-case term has to
        // begin right at that first 1.35* of each section.
        EXPECT_EQ(section.Find(term), section.Find("\\f0 \\fs18\\b0 1.35*") + 13) << title;
    }
    // The beam carries no compression, so no flexural buckling combination is listed.
    EXPECT_FALSE(Contains(rules, "Biegeknicknachweis: "));
    EXPECT_TRUE(Contains(rules, "Charakteristische Kombination:"));
    EXPECT_TRUE(Contains(From(rules, "Quasi-Ständige Kombination:"), "0.6*\\f0 \\fs18\\b0 G/"));
    EXPECT_TRUE(Contains(Group(), "Serviceability Limit State (SLS)"));

    // Without the quasi-permanent group its lines say so.
    sys.SetSLSQuasiPermanentSPG(-1);
    // The ULS group is marked modified so that its results are built again without the
    // quasi-permanent group.
    uls->SetModified();
    const CString without = Group();
    EXPECT_TRUE(Contains(without, "Überlagerungsgruppe für die quasi-ständige Kombination nicht definiert"));
    EXPECT_TRUE(Contains(without, "Gruppe für quasi-ständige Komb.\\tab =    \\cf1 nicht definiert\\cf0 "));
}

// Two ULS groups A (x1.35) and B (x1.5) as entries of the total Eurocode 5
// superposition "T".
struct STotalProtocol : SSpan
{
    CSPGroup* total = nullptr;
    void SetUp() override
    {
        Build(kC24, "Kantholz", "10/20", 4.0, 2);
        UniformLoad(2.5);
        CSPGroup* a = AddGroup("A", 1.35);
        CSPGroup* b = AddGroup("B", 1.5);
        // T is built from A and B at factor 1.0 each, so each entry keeps its own factor of 1.35
        // or 1.5.
        total = new CSPGroup(&sys, "T", 0);
        sys.AddSPGroup(total);
        total->AddSPGroup(1.0, a);
        total->AddSPGroup(1.0, b);
        sys.SetULSEC5TotalSPG(2);
    }
};

TEST_F(STotalProtocol, EachRecordNamesTheCombinationOfItsEntry)
{
    const IQEC5MR1* r = total->GetEC5MR1(0);
    ASSERT_EQ(r->GetStatus(), kEC5Designed);
    // Entry 1 is B, whose factor of 1.5 makes the larger normal stress.
    ASSERT_EQ(r->GetNormalRecord().place.entry, 1);
    CEC5Protocol protocol;
    const CString text = protocol.BuildGroupProtocol(*total->GetName(), member, total->GetR1()->GetSPMemberR1(0), r,
                                                     total->GetEC5MPropAuto(0));
    const CString section = From(text, "Normalspannungsnachweis: ");
    EXPECT_TRUE(Contains(section, "\\f0 \\fs18\\b0 1.5*\\f0 \\fs18\\b0 G/\\f0 \\fs18\\b0 LF 1")) << "entry B's load case";
    // Only the normal-stress section up to the shear title is searched; A's factor must not show
    // there.
    EXPECT_FALSE(Contains(section.Left(section.Find("Schubspannungsnachweis: ")), "1.35*"));
    // For a simple span under uniform load the moment peaks at midspan, taken from entry B's
    // envelope.
    EXPECT_TRUE(Contains(text, "Normalspannungsnachweis\\f3 \\fs20\\b0  in Stabmitte ")) << "x from the entry's envelope";
}

// A clamped beam: permanent g (class 0) and short-term q (class 3); the
// nested group "outer" holds "inner" = 1.35 g + 1.5 q.
struct SNestedProtocol : SSpan
{
    CSPGroup* outer = nullptr;
    void SetUp() override
    {
        Build(kC24, "Kantholz", "10/20", 4.0, 0, true);
        UniformLoad(1.0);
        auto* variable = sys.AddLCGroup(new CLCGroup(&sys, "Q", 1, 0, 3, 0.7, 0.5, 0.3));
        auto* q = new CLoadCase(&sys, variable, "LF 2", 1.0, false, false);
        variable->AddLoadCase(q);
        UniformLoad(q, 3.0);
        auto* inner = new CSPGroup(&sys, "inner", 0);
        sys.AddSPGroup(inner);
        // g enters inner at 1.35 and q at 1.5, so inner's records depend on which combination
        // governs at each sample.
        inner->AddLCGroup(1.35, 1.0, group);
        inner->AddLCGroup(1.5, 0.0, variable);
        outer = new CSPGroup(&sys, "outer", 0);
        sys.AddSPGroup(outer);
        outer->AddSPGroup(1.0, inner);
    }
};

TEST_F(SNestedProtocol, CombinationIsAskedAtTheRecordsOwnSample)
{
    const IQEC5MR1* r = outer->GetEC5MR1(0);
    ASSERT_EQ(r->GetStatus(), kEC5Designed);
    const IQSPMemberR1* env = outer->GetR1()->GetSPMemberR1(0);
    CEC5Protocol protocol;
    const CString text = protocol.BuildGroupProtocol(*outer->GetName(), member, env, r, outer->GetEC5MPropAuto(0));
    for (const auto& [title, place] : {std::pair{"Normalspannungsnachweis: ", r->GetNormalRecord().place},
                                       std::pair{"Schubspannungsnachweis: ", r->GetShearRecord().place}})
    {
        CString expected;
        // The combination is built at the record's own extreme and sample, and it must appear
        // under the record's title.
        RtfAppendCombination(expected, env, 0, place.extreme, place.sample, 220, RtfArialSmall);
        // The expected text must hold more than its font prefix, or an empty combination would
        // match trivially.
        ASSERT_GT(expected.GetLength(), CString(RtfArialSmall).GetLength()) << title;
        EXPECT_TRUE(Contains(From(text, title), expected.GetString())) << title;
        // The record's class is the one of the combination it names.
        EXPECT_EQ(place.kled, CEC5LoadDuration::GetCombinationKLED(*env, 0, place.extreme, place.sample)) << title;
    }
}
