// The group section of the report: the selection found again by name, the
// titles, the line for an envelope that is not valid, the summary of the
// superposition rule, and the envelope tables of a beam under a permanent
// and a variable group, checked against values computed by hand.

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <string>

#include "calc/FirstOrderAnalyses.h"
#include "document/PrintOptions.h"
#include "loads/LCGEntry.h"
#include "loads/LTrapezML.h"
#include "loads/SPGEntry.h"
#include "print/PrGraphicLayout.h"
#include "print/PrGroupReport.h"
#include "print/PrReportTable.h"
#include "print/PrResultTables.h"
#include "model/Support.h"
#include "model/CalcOptions.h"
#include "platform/core/StringTable.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"
#include "tests/print/DumpFixture.h"
#include "tests/print/ReportFixture.h"

namespace
{
constexpr double kTransverse = std::numbers::pi / 2; // load across the member axis

// A simply supported beam of 6 m in ten parts: G 4 kN/m in a permanent
// group, Q 3 kN/m in a variable group, and the additive superposition
// group 1.35/1.0 G + 1.5/0 Q.
struct Beam
{
    CSystem sys{"Träger"};
    StructureBuilder b{sys};
    CMember* beam;
    CLCGroup* g;
    CLCGroup* q;
    CSPGroup* sp;

    Beam()
    {
        RegisterDefaultAnalyses();
        CNode* a = b.Node("1", 0, 0);
        CNode* e = b.Node("2", 6, 0);
        CCrossSection* cs = b.Section(53.8e-4, 8.356e-5);
        beam = b.Member("S1", a, e, cs, cs, b.Material());
        beam->SetPartsNumber(10);
        sys.AddSupport(new CSupport(&sys, 0, "A", a, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", e, 0, 1, 0, 0, 0, 0, 0));
        g = b.LCGroup("G", 0);
        CLoadCase* lg = b.LoadCase(g, "Eigengewicht");
        lg->AddLTrapezML(new CLTrapezML(lg, 0, "g", beam, 0.0, 0.0, 6.0, 0.0, 4.0, 4.0, 0.0, 0.0, kTransverse, true));
        q = b.LCGroup("Q", 1);
        CLoadCase* lq = b.LoadCase(q, "Nutzlast");
        lq->AddLTrapezML(new CLTrapezML(lq, 0, "q", beam, 0.0, 0.0, 6.0, 0.0, 3.0, 3.0, 0.0, 0.0, kTransverse, true));
        sp = b.SPGroup("G+Q");
        sp->AddLCGEntry(new CLCGEntry(sp, 1.35, 1.0, g));
        sp->AddLCGEntry(new CLCGEntry(sp, 1.5, 0.0, q));
    }
};

struct GroupReportFixture : ReportFixture
{
    CPrintOptions options;
    void SetUp() override
    {
        ReportFixture::SetUp();
        options.m_bSPRule = FALSE;
        options.m_bSPMemberResults = FALSE;
        options.m_bSPLeadN = options.m_bSPLeadQ = options.m_bSPLeadM = FALSE;
        options.m_bSPAllPoints = options.m_bSPMinMaxOnly = options.m_bSPNodeValuesOnly = FALSE;
        options.m_bSPReactions = FALSE;
        options.m_bSPNodeDisplacements = FALSE;
        options.m_bSPGraphic = FALSE;
    }
    using Row = std::pair<CTableFrame*, int>;
    std::vector<Row> BodyRows() const
    {
        std::vector<Row> rows;
        for (CTableFrame* body : Bodies())
            for (int r = 0; r < body->GetRowCount(); ++r)
                rows.emplace_back(body, r);
        return rows;
    }
    Row RowOf(const std::string& first) const
    {
        for (const Row& row : BodyRows())
            if (CellText(row.first, row.second, 0) == first)
                return row;
        return {nullptr, -1};
    }
    static std::string Text(const Row& row, int c) { return CellText(row.first, row.second, c); }
    static double Value(const Row& row, int c) { return std::stod(Text(row, c)); }
    static bool IsExtremeFont(const Row& row, int c)
    {
        const CPrFont* font = Cell(row.first, row.second, c)->m_text.GetFont();
        return font != nullptr && font->m_bItalic && font->m_nWeight == 700;
    }
    void Select(const char* name, int index, bool superposition)
    {
        if (superposition)
        {
            CPrintOptions::SSP_INDEX entry;
            entry.strName = name;
            entry.nIndex = index;
            options.m_listSP.AddTail(entry);
        }
        else
        {
            CPrintOptions::SLCG_INDEX entry;
            entry.strName = name;
            entry.nIndex = index;
            options.m_listLCG.AddTail(entry);
        }
    }
};
} // namespace

TEST_F(GroupReportFixture, BeamEnvelopeOfMomentsAtMidspan)
{
    Beam beam;
    options.m_bSPMemberResults = TRUE;
    options.m_bSPLeadM = TRUE;
    options.m_bSPAllPoints = TRUE;
    ASSERT_TRUE(PrintGroupResults1(doc, options, texts, &beam.sys, beam.sp->GetR1()));
    ASSERT_EQ(beam.sp->GetR1()->GetStatus(), 0);
    const Row mid = RowOf("3.000");
    ASSERT_NE(mid.first, nullptr);
    // min M = 1.0 * 4 * 36 / 8; max M = 1.35 * 18 + 1.5 * 3 * 36 / 8.
    EXPECT_EQ(Text(mid, 3), "18.000");
    EXPECT_EQ(Text(mid, 6), "44.550");
    // The largest and the smallest M of the member lie at midspan.
    EXPECT_TRUE(IsExtremeFont(mid, 3));
    EXPECT_TRUE(IsExtremeFont(mid, 6));
    EXPECT_FALSE(IsExtremeFont(mid, 1));
    EXPECT_TRUE(Contains(T("PR_TBL_ULST1_HDLS") + T("PR_TBL_ULST1_H_FMT")));
    EXPECT_TRUE(Contains(T("PR_TBL_ULST1_STT") + "S1"));
}

TEST_F(GroupReportFixture, BeamEnvelopeOfShearAtTheSupportInMemberAndSupportTables)
{
    Beam beam;
    options.m_bSPMemberResults = TRUE;
    options.m_bSPLeadQ = TRUE;
    options.m_bSPNodeValuesOnly = TRUE;
    options.m_bSPReactions = TRUE;
    ASSERT_TRUE(PrintGroupResults1(doc, options, texts, &beam.sys, beam.sp->GetR1()));
    const Row start = RowOf("0.000");
    ASSERT_NE(start.first, nullptr);
    std::vector<double> q = {std::fabs(Value(start, 2)), std::fabs(Value(start, 5))};
    std::sort(q.begin(), q.end());
    EXPECT_DOUBLE_EQ(q[0], 12.0);
    EXPECT_DOUBLE_EQ(q[1], 29.7);
    // The support tables: row "1", the Q table's columns 2 and 5.
    const std::vector<std::string> all = AllTexts();
    const std::string qTitle = T("PR_TBL_ULAK1_HDL") + T("PR_TBL_ULAK1_H_FQT");
    ASSERT_NE(std::find(all.begin(), all.end(), qTitle), all.end());
    bool found = false;
    for (const Row& row : BodyRows())
    {
        if (Text(row, 0) != "1" || row.first->GetColumnCount() != 7 || Text(row, 2).empty())
            continue;
        std::vector<double> r = {std::fabs(Value(row, 2)), std::fabs(Value(row, 5))};
        std::sort(r.begin(), r.end());
        if (r[0] == 12.0 && r[1] == 29.7)
            found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(GroupReportFixture, SummaryOfTheSuperpositionGroupAndItsGroups)
{
    Beam beam;
    const std::vector<SSummaryTable> tables = CollectGroupSummary({nullptr, beam.sp}, texts);
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].title.ToStdString(), T("PR_TBL_ULVS_SPGT") + "G+Q [GQ]");
    EXPECT_EQ(tables[1].title.ToStdString(), T("PR_TBL_ULVS_LCGT") + "G [G]");
    EXPECT_EQ(tables[2].title.ToStdString(), T("PR_TBL_ULVS_LCGT") + "Q [Q]");
    ASSERT_EQ(tables[0].rows.size(), 2u);
    // Where the favourable factor differs it is shown after the unfavourable one.
    EXPECT_EQ(SummaryFactorText(tables[0].rows[0]).ToStdString(), "1.350/1.000 x");
    EXPECT_EQ(SummaryFactorText(tables[0].rows[1]).ToStdString(), "1.500/0.000 x");
    EXPECT_EQ(SummaryFactorText(tables[1].rows[0]).ToStdString(), "1.000 x");
    EXPECT_EQ(tables[1].rows[0].name.ToStdString(), "G/Eigengewicht");

    options.m_bSPRule = TRUE;
    ASSERT_TRUE(PrintGroupSummary(doc, options, texts, {nullptr, beam.sp}));
    EXPECT_TRUE(Contains(T("PR_TBL_ULVS_HDL")));
    EXPECT_TRUE(Contains("1.350/1.000 x"));
    EXPECT_TRUE(Contains(T("PR_TBL_ULVS_UT")));
    // Three tables of 540 side by side on 1794: 1794 - 50 = 1744, 1744 / 550 = 3 columns.
    const std::vector<CTableFrame*> tablesLaid = Tables();
    ASSERT_EQ(tablesLaid.size(), 3u);
    EXPECT_EQ(CellText(tablesLaid[0], 0, 0), "");
    EXPECT_EQ(CellText(tablesLaid[0], 1, 0), T("PR_TBL_ULVS_UT"));
}

TEST(GroupSummaryTexts, FactorsAndConnectors)
{
    struct Case
    {
        double factor, favourable;
        bool two, alternating;
        std::string expected;
    };
    const Case cases[] = {
        {1.35, 1.35, false, false, "1.350 x"},
        {1.35, 1.0, true, true, "\xC2\xB1" "1.350/1.000 x"},
        {0.05, 0.0, false, false, "5.0e-02 x"},
        {0.0, 0.0, false, false, "0.000 x"},
        {1500.0, 0.0, false, false, "1.5e+03 x"},
    };
    for (const Case& c : cases)
    {
        SSummaryRow row;
        row.factor = c.factor;
        row.favourable = c.favourable;
        row.twoFactors = c.two;
        row.alternating = c.alternating;
        EXPECT_EQ(SummaryFactorText(row).ToStdString(), c.expected) << c.factor;
    }
    CPrLangTable texts{std::string(TRABECON_SOURCE_DIR) + "/resources/print"};
    texts.SetLanguage(CString("English"));
    EXPECT_EQ(SummaryConnector(0, texts).ToStdString(), "+");
    EXPECT_EQ(SummaryConnector(1, texts).ToStdString(), "or");
    // The square root of the sum of squares has a connector of its own.
    EXPECT_EQ(SummaryConnector(2, texts).ToStdString(), "SRSS");
}

TEST(EnvelopeNumbers, FormatsAndBoundariesPerFamily)
{
    struct Case
    {
        double value, upper;
        const char* exponent;
        std::string expected;
    };
    const Case cases[] = {
        // members: fixed from 0.1 below 100000, else "%.2e"
        {5e-08, 100000.0, "%.2e", "0.000"},
        {1e-9, 100000.0, "%.2e", "0.000"},
        {-0.0, 100000.0, "%.2e", "0.000"},
        {99999.9, 100000.0, "%.2e", "99999.900"},
        {100000.0, 100000.0, "%.2e", "1.00e+05"},
        {0.05, 100000.0, "%.2e", "5.00e-02"},
        {123456.7, 100000.0, "%.2e", "1.23e+05"},
        // positions: fixed from 0.1 below 1000, else "%.1e"
        {0.05, 1000.0, "%.1e", "5.0e-02"},
        {999.999, 1000.0, "%.1e", "999.999"},
        {1000.0, 1000.0, "%.1e", "1.0e+03"},
        // supports and nodes: fixed from 0.1 below 1000000, else "%.3e"
        {1234567.0, 1000000.0, "%.3e", "1.235e+06"},
        {0.05, 1000000.0, "%.3e", "5.000e-02"},
        {12.3456, 1000000.0, "%.3e", "12.346"},
        {12.3, 1000000.0, "%.3e", "12.300"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatEnvelopeValue(c.value, c.upper, c.exponent).ToStdString(), c.expected) << c.value;
}

TEST_F(GroupReportFixture, MemberTitleQualifiersAreAListNotATextReplacement)
{
    // A "|" inside a print text stays as it is.
    options.m_nTextRange = 1;
    options.m_bSPMinMaxOnly = TRUE;
    const std::string title = EnvelopeMemberTitle(options, texts, "ULST1", "_HDLS", "_H_FNT").ToStdString();
    EXPECT_EQ(title, T("PR_TBL_ULST1_HDLS") + T("PR_TBL_ULST1_H_FNT") + " ( " + T("PR_TBL_ULST1_H_NURT") + " " +
                         T("PR_TBL_ULST1_H_MRKT") + ", " + T("PR_TBL_ULST1_H_MAXT") + " )");
    options.m_nTextRange = 0;
    options.m_bSPMinMaxOnly = FALSE;
    EXPECT_EQ(EnvelopeMemberTitle(options, texts, "ULST1", "_HDLS", "_H_FNT").ToStdString(),
              T("PR_TBL_ULST1_HDLS") + T("PR_TBL_ULST1_H_FNT"));
}

TEST_F(GroupReportFixture, A4BlockLayoutOfTheFamilies)
{
    ASSERT_EQ(doc.GetAreaWidth(), 1794);
    ASSERT_EQ(doc.GetAreaHeight(), 2647);
    // Member and node tables: blocks 854 wide, two fit with a gap of 26.
    SReportLayout member = ComputeReportLayout(200, 2597, 1794, 854, 95);
    EXPECT_EQ(member.blocks, 2);
    EXPECT_EQ(member.rows, 83);
    EXPECT_EQ(member.gap, 26);
    // Support tables: blocks 844 wide, gap 46.
    SReportLayout support = ComputeReportLayout(50, 2597, 1794, 844, 120);
    EXPECT_EQ(support.blocks, 2);
    EXPECT_EQ(support.gap, 46);
    // No room at all: still one row per block.
    SReportLayout low = ComputeReportLayout(10, 50, 1794, 854, 95);
    EXPECT_GE(low.rows, 1);
}

TEST_F(GroupReportFixture, TwoHundredRowMemberTableFromAFreshPage)
{
    CSystem sys{"Kette"};
    StructureBuilder b{sys};
    CCrossSection* cs = b.Section();
    CMaterial* material = b.Material();
    CNode* previous = b.Node("0", 0, 0);
    for (int i = 1; i <= 200; ++i)
    {
        CNode* next = b.Node(std::to_string(i).c_str(), i, 0);
        b.Member(("S" + std::to_string(i)).c_str(), previous, next, cs, cs, material);
        previous = next;
    }
    CSPGroupR1 envelope;
    envelope.CreateResults(&sys);
    options.m_bSPMemberResults = TRUE;
    options.m_bSPLeadN = TRUE;
    // The heading fits; the table's title does not and opens a fresh page.
    LeaveRemaining(365);
    ASSERT_TRUE(PrintGroupResults1(doc, options, texts, &sys, &envelope));
    std::vector<int> rows;
    std::vector<int> xs;
    for (CTableFrame* body : Bodies())
    {
        rows.push_back(body->GetRowCount());
        xs.push_back(body->GetX());
    }
    EXPECT_EQ(rows, (std::vector<int>{83, 83, 17, 17}));
    // The second block stands 26 to the right of the first one's 854.
    EXPECT_EQ(xs[1] - xs[0], 854 + 26);
    EXPECT_EQ(doc.GetPageCount(), 3);
    // The column captions stand above every page's blocks, 75 high.
    int captions = 0;
    for (CTableFrame* t : Tables())
        if (t->GetRowCount() == 1 && t->GetRowHeight(0) == 75)
            ++captions;
    EXPECT_EQ(captions, 4);
    // The last block ends with member 200; its name carries no prefix mark.
    CTableFrame* last = Bodies().back();
    EXPECT_EQ(CellText(last, 16, 0), T("PR_TBL_ULST1_STT") + "S200");
    EXPECT_TRUE(Cell(last, 16, 0)->m_text.GetFormat() & prdt::NoPrefix);
}

TEST_F(GroupReportFixture, LowPrintAreaStillProgresses)
{
    Beam beam;
    CRecordingPrintDC low;
    low.offsetX = low.offsetY = 0;
    low.physX = 2100;
    low.physY = 500; // a print area lower than a caption row and its gaps
    CPrDoc lowDoc;
    lowDoc.SetupPrintDevice(&low);
    lowDoc.SetPageAreas(20, 10, 10, 10);
    lowDoc.NewPage();
    options.m_bSPMemberResults = TRUE;
    options.m_bSPLeadM = TRUE;
    options.m_bSPAllPoints = TRUE;
    options.m_bSPRule = TRUE;
    ASSERT_TRUE(PrintGroupSummary(lowDoc, options, texts, {nullptr, beam.sp}));
    ASSERT_TRUE(PrintGroupResults1(lowDoc, options, texts, &beam.sys, beam.sp->GetR1()));
    EXPECT_GT(lowDoc.GetPageCount(), 1);
}

TEST_F(GroupReportFixture, SectionTitlesSelectionAndInvalidEnvelope)
{
    Beam beam;
    CLCGroup* empty = beam.b.LCGroup("Leer", 2); // no load case: its envelope is not valid
    CLCGroup* twin = beam.b.LCGroup("G", 1);     // a namesake of the permanent group
    (void)twin;
    options.m_bSPMemberResults = TRUE;
    options.m_bSPLeadM = TRUE;
    // Stored index 3 bears the name "G": the namesake is printed; "Leer" at a
    // stale index is found by name; "weg" no longer exists.
    Select("G", 3, false);
    Select("Leer", 0, false);
    Select("weg", 0, false);
    Select("G+Q", 0, true);
    SGroupBlocks blocks;
    std::vector<std::string> order;
    blocks.summary = [&](const SGroupRef& g) {
        order.push_back(GroupTitle(g, texts).ToStdString());
        return true;
    };
    blocks.results1 = [&](IQSPGroupR1* r) { return PrintGroupResults1(doc, options, texts, &beam.sys, r); };
    ASSERT_TRUE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, blocks));
    EXPECT_EQ(order, (std::vector<std::string>{T("PR_UL_LCGT") + "G [Q]", T("PR_UL_LCGT") + "Leer [A]",
                                               T("PR_UL_SPGT") + "G+Q [GQ]"}));
    const std::vector<std::string> all = AllTexts();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], T("PR_SEC_UL"));
    // The group without load cases: the heading and one line with its status.
    const auto heading = std::find(all.begin(), all.end(), T("PR_TBL_ULST1_HDLS") + T("PR_TBL_ULST1_H_FMT"));
    EXPECT_NE(heading, all.end());
    const auto leer = std::find(all.begin(), all.end(), T("PR_UL_LCGT") + "Leer [A]");
    ASSERT_NE(leer, all.end());
    ASSERT_LT(leer + 2, all.end());
    EXPECT_EQ(*(leer + 1), T("PR_UL_HDL_ERG1T"));
    EXPECT_FALSE((leer + 2)->empty());
    EXPECT_NE(empty->GetR1()->GetStatus(), 0);
}

// The status line of an envelope that is not valid comes from the string
// table of the report's language, not of the program's: a linearised
// envelope of a load-case group without axial forces, printed in English
// under a German program and in German under an English one.
TEST_F(GroupReportFixture, StatusLineOfAnInvalidEnvelopeIsInTheReportsLanguage)
{
    setenv("TRABECON_RESOURCE_DIR", (std::string(TRABECON_SOURCE_DIR) + "/resources").c_str(), 1);
    Beam beam;
    options.m_bSPSecondOrderLin = TRUE;
    options.m_bSPMemberResults = TRUE;
    options.m_bSPLeadM = TRUE;
    Select("G", 0, false);
    ASSERT_EQ(beam.g->GetR2()->GetStatus(), 3); // no axial forces chosen for the linearisation
    struct SCase
    {
        const char* program;
        const char* report;
        std::string line;
    };
    const SCase cases[] = {
        {RESOURCE_SET_GERMAN, "English", "II':No axial forces for liniarisation selected"},
        {RESOURCE_SET_ENGLISH, "Deutsch", "II':Keine Normalkr\xc3\xa4" "fte f\xc3\xbcr die Linearisierung gew\xc3\xa4hlt"},
    };
    for (const SCase& c : cases)
    {
        std::string error;
        ASSERT_TRUE(LoadResourceSet(c.program, &error)) << error;
        texts.SetLanguage(CString(c.report));
        const size_t before = AllTexts().size();
        ASSERT_TRUE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, SGroupBlocks{}));
        const std::vector<std::string> all = AllTexts();
        const auto heading = std::find(all.begin() + static_cast<std::ptrdiff_t>(before), all.end(),
                                       T("PR_UL_HDL_ERG2LINT"));
        ASSERT_NE(heading, all.end()) << c.report;
        ASSERT_LT(heading + 1, all.end()) << c.report;
        EXPECT_EQ(*(heading + 1), c.line) << c.report;
    }
    UnloadResourceSet();
}

TEST_F(GroupReportFixture, NoTitlesWithoutOutputAndNothingWithoutSelection)
{
    Beam beam;
    SGroupBlocks blocks;
    int calls = 0;
    blocks.summary = [&](const SGroupRef&) { return ++calls, true; };
    ASSERT_TRUE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, blocks));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(FrameCount(), 0);
    Select("G+Q", 0, true);
    ASSERT_TRUE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, blocks));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(GroupReportFixture, BlockThatFailsStopsTheSection)
{
    Beam beam;
    Select("G", 0, false);
    Select("Q", 1, false);
    SGroupBlocks blocks;
    int calls = 0;
    blocks.summary = [&](const SGroupRef&) { return ++calls, false; };
    EXPECT_FALSE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, blocks));
    EXPECT_EQ(calls, 1);
}

TEST_F(GroupReportFixture, AmpersandInNamesIsDrawnAsItStands)
{
    Beam beam;
    beam.sp->SetName(CString("G&Q"));
    options.m_bSPRule = TRUE;
    Select("G&Q", 0, true);
    SGroupBlocks blocks;
    blocks.summary = [&](const SGroupRef& g) { return PrintGroupSummary(doc, options, texts, g); };
    ASSERT_TRUE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, blocks));
    int named = 0;
    for (int p = 1; p <= doc.GetPageCount(); ++p)
    {
        CPrDocPg* page = doc.GetPage(static_cast<unsigned>(p));
        for (int i = 0; i < page->GetFrameCount(); ++i)
            if (auto* box = dynamic_cast<CBTxtFrame*>(page->GetFrame(i)))
                if (box->m_text.GetText().ToStdString().find("G&Q") != std::string::npos)
                {
                    EXPECT_TRUE(box->m_text.GetFormat() & prdt::NoPrefix);
                    ++named;
                }
    }
    EXPECT_EQ(named, 2); // the group's title and its summary table's title
}

TEST(GroupDiagrams, PicturesChosenByTheOptions)
{
    struct Case
    {
        BOOL n, nq, nm, q, qn, qm, m, mn, mq, w, h, v, r;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        // An associated picture needs its leading one.
        {0, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, {5, 7}},
        // Reactions only: picture 1 alone.
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, {1}},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}},
        {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, {8, 11}},
    };
    for (const Case& c : cases)
    {
        CPrintOptions o;
        o.m_bSPGrN = c.n, o.m_bSPGrNQ = c.nq, o.m_bSPGrNM = c.nm;
        o.m_bSPGrQ = c.q, o.m_bSPGrQN = c.qn, o.m_bSPGrQM = c.qm;
        o.m_bSPGrM = c.m, o.m_bSPGrMN = c.mn, o.m_bSPGrMQ = c.mq;
        o.m_bSPGrDeformW = c.w;
        o.m_bSPGrReactH = c.h, o.m_bSPGrReactV = c.v, o.m_bSPGrReactM = c.r;
        EXPECT_EQ(GroupDiagramPictures(o), c.expected);
    }
}

TEST(GroupDiagrams, ReactionsRideOncePerComponent)
{
    CPrintOptions o;
    o.m_bSPGrReactH = o.m_bSPGrReactV = 1;
    o.m_bSPGrReactM = 0;
    // H and V with pictures N, Q, M: H rides on N, V on Q, none on M.
    SReactionFlags flags = GroupReactionFlags(o, 3);
    EXPECT_FALSE(flags.compact);
    EXPECT_EQ(TakeReactions(flags), 2);
    EXPECT_EQ(TakeReactions(flags), 3);
    EXPECT_EQ(TakeReactions(flags), 0);
    // With N alone the one picture takes the six extremes.
    flags = GroupReactionFlags(o, 1);
    EXPECT_TRUE(flags.compact);
    EXPECT_EQ(TakeReactions(flags), 1);
    EXPECT_EQ(TakeReactions(flags), 0);

    CPrLangTable texts{std::string(TRABECON_SOURCE_DIR) + "/resources/print"};
    texts.SetLanguage(CString("English"));
    flags = GroupReactionFlags(o, 3);
    const std::string h = texts.GetPrintText(CString("PR_GR_ALFHT")).ToStdString();
    const std::string v = texts.GetPrintText(CString("PR_GR_ALFVT")).ToStdString();
    const std::string m = texts.GetPrintText(CString("PR_GR_ALFMT")).ToStdString();
    const std::string with = texts.GetPrintText(CString("PR_GR_ZGT")).ToStdString();
    EXPECT_EQ(ReactionComponentList(flags, texts).ToStdString(), h + ", " + with + " " + v + ", " + m);
    TakeReactions(flags);
    EXPECT_EQ(ReactionComponentList(flags, texts).ToStdString(), v + ", " + with + " " + h + ", " + m);
    TakeReactions(flags);
    EXPECT_TRUE(ReactionComponentList(flags, texts).IsEmpty());
}

TEST_F(GroupReportFixture, DiagramFramesAndMomentScaleOfTheBeam)
{
    Beam beam;
    // Two per row on A4, defined length scale 1:200.
    SPrGraphicRequest request;
    request.areaWidth = doc.GetAreaWidth();
    request.areaHeight = doc.GetAreaHeight();
    request.pictures = 2;
    request.layout = 1;
    request.textBlocks = true;
    request.lengthMode = prScaleDefined;
    request.lengthScale = 200.0;
    const SPrGraphicLayout layout = PrLayoutGraphics(request, CdRect(0.0, 0.0, 6.0, 0.0));
    EXPECT_EQ(layout.perRow, 2);
    EXPECT_EQ(layout.width, 700);
    EXPECT_EQ(layout.height, 450);
    EXPECT_EQ(layout.gap, 334);
    EXPECT_EQ(layout.x0, 30);
    EXPECT_DOUBLE_EQ(layout.ScaleDenominator(), 200.0);

    // Picture 8: the largest |M| 44.55 drawn 18 mm long.
    const double largest = EnvelopeLargestMagnitude(beam.sp->GetR1(), 1, kSlotGetMaxM, kSlotGetMinM, false);
    EXPECT_NEAR(largest, 44.55, 1e-9);
    const double automatic = PrAutomaticScale(largest, 1e-7, 0.01);
    EXPECT_NEAR(100.0 * automatic, 4.0404, 1e-4);
    EXPECT_EQ(PrScaleText(texts.GetPrintText(CString("PR_GR_SCMT")), 1.0 / automatic).ToStdString(),
              CString::Formatted(texts.GetPrintText(CString("PR_GR_SCMT")).GetString(), 24.75).ToStdString());
    EXPECT_NEAR(1.0 / PrScaleByMode(automatic, prScaleOptimum, 100, false), 25.0, 1e-9);
    // A defined scale of 0 or below (an old file) takes the automatic one.
    EXPECT_DOUBLE_EQ(PrScaleByMode(automatic, prScaleDefined, 0, true), automatic);
    EXPECT_DOUBLE_EQ(PrScaleByMode(automatic, prScaleDefined, -5, false), automatic);
    // Q associated with N: its largest value over every sample.
    EXPECT_NEAR(EnvelopeLargestMagnitude(beam.sp->GetR1(), 1, kSlotGetMaxQ, kSlotGetMinQ, false), 29.7, 1e-9);
}

TEST_F(GroupReportFixture, LinearisedEnvelopeTablesNameTheirSourceAndAxialForce)
{
    Beam beam;
    beam.sys.GetCalcOptionsObj().SetLinearisedNSource(0, 0, 0, 0);
    IQSPGroupR2* r2 = beam.sp->GetR2();
    ASSERT_NE(r2, nullptr);
    ASSERT_EQ(r2->GetStatus(), 0);
    options.m_bSPMemberResults = TRUE;
    options.m_bSPLeadM = TRUE;
    options.m_bSPAllPoints = TRUE;
    options.m_bSPNodeDisplacements = TRUE;
    options.m_bSPLeadW = TRUE;
    ASSERT_TRUE(PrintGroupResults2(doc, options, texts, &beam.sys, r2));
    const std::vector<std::string> all = AllTexts();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], T("PR_UL_HDL_ERG2LINT") + T("PR_UL_HDL_ERG2LINSYSLF") + "G");
    EXPECT_TRUE(Contains(T("PR_TBL_ULST2_HDLS") + T("PR_TBL_ULST2_H_FMT")));
    EXPECT_TRUE(Contains(T("PR_TBL_ULGK2_HDL") + T("PR_TBL_ULGK2_H_FWT")));
    const std::string axial =
        CString::Formatted(T("PR_TBL_ULST2_STNT").c_str(), r2->GetSPMemberR2(0)->GetAxialForce()).ToStdString();
    EXPECT_TRUE(Contains(T("PR_TBL_ULST2_STT") + "S1 " + axial));
    // Without axial force the linearised moments are those of first order.
    const Row mid = RowOf("3.000");
    ASSERT_NE(mid.first, nullptr);
    EXPECT_EQ(Text(mid, 3), "18.000");
    EXPECT_EQ(Text(mid, 6), "44.550");
}

TEST_F(GroupReportFixture, LinearisedSourceIndexOutsideTheStructureIsNoSource)
{
    Beam beam;
    beam.sys.GetCalcOptionsObj().SetLinearisedNSource(1, 0, 7, 0);
    CSPGroupR2 empty;
    options.m_bSPReactions = TRUE;
    ASSERT_TRUE(PrintGroupResults2(doc, options, texts, &beam.sys, &empty));
    const std::vector<std::string> all = AllTexts();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], T("PR_UL_HDL_ERG2LINT") + T("PR_UL_HDL_ERG2LINSYSLF") + T("PR_LF_HDL_ERG2LINNOSRC"));
}

namespace
{
// An envelope whose support values cannot be read for want of memory.
class CExhaustedEnvelope : public CSPGroupR1
{
public:
    IQSPSupportR1* GetSPSupportR1(int) const override { throw std::bad_alloc(); }
};
// A superposition group whose entries cannot be read for want of memory.
class CExhaustedSPGroup : public CSPGroup
{
public:
    using CSPGroup::CSPGroup;
    IQLCGEntry* GetLCGEntry(int) const override { throw std::bad_alloc(); }
};
} // namespace

TEST_F(GroupReportFixture, OutOfMemoryIsReportedOnceAndStopsTheReport)
{
    Beam beam;
    CExhaustedEnvelope envelope;
    envelope.CreateResults(&beam.sys);
    options.m_bSPReactions = TRUE;
    EXPECT_FALSE(PrintGroupResults1(doc, options, texts, &beam.sys, &envelope));
    ASSERT_EQ(ui.GetMessages().size(), 1u);
    EXPECT_EQ(ui.GetMessages()[0].text.ToStdString(), T("PR_ERR_MEM"));

    // The summary no longer swallows its failure: the section stops.
    auto* exhausted = new CExhaustedSPGroup(&beam.sys, "leer", 0);
    beam.sys.AddSPGroup(exhausted);
    exhausted->AddLCGEntry(new CLCGEntry(exhausted, 1.0, 1.0, beam.g));
    options.m_bSPRule = TRUE;
    Select("leer", 1, true);
    Select("G+Q", 0, true);
    SGroupBlocks blocks;
    int summaries = 0;
    blocks.summary = [&](const SGroupRef& g) { return ++summaries, PrintGroupSummary(doc, options, texts, g); };
    EXPECT_FALSE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, blocks));
    EXPECT_EQ(summaries, 1);
    EXPECT_EQ(ui.GetMessages().size(), 2u);
    EXPECT_EQ(ui.GetWaitCursorDepth(), 0);
}

// Node values are printed in the analysis's node directions; a turned support
// turns them away from the global axes, and the load-case and envelope tables
// alike say so under the table, only when a listed node is turned.
TEST_F(GroupReportFixture, NodeTablesSayWhenANodeIsTurned)
{
    const std::string remark = T("PR_TBL_GK_ANM");
    ASSERT_FALSE(remark.empty());
    auto printed = [&] {
        const std::vector<std::string> all = AllTexts();
        return std::count(all.begin(), all.end(), remark);
    };
    for (const double angle : {0.0, std::numbers::pi / 6})
    {
        Beam beam;
        beam.sys.GetSupportAt(1)->SetAlphaY(angle);
        options.m_bSPNodeDisplacements = TRUE;
        options.m_bSPLeadU = options.m_bSPLeadW = TRUE;
        options.m_bSPLeadPhi = FALSE;
        options.m_bLCMemberResults = options.m_bLCReactions = FALSE;
        options.m_bLCNodeDisplacements = TRUE;
        ASSERT_TRUE(PrintGroupResults1(doc, options, texts, &beam.sys, beam.sp->GetR1()));
        EXPECT_EQ(printed(), angle == 0.0 ? 0 : 1) << "envelope tables, angle " << angle;
        ASSERT_TRUE(PrintLoadCaseResults1(doc, options, texts, beam.g->GetLoadCase(0)));
        EXPECT_EQ(printed(), angle == 0.0 ? 0 : 2) << "load-case table, angle " << angle;
    }
}
