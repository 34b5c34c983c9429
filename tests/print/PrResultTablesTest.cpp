// The result tables of a load case in the report: which tables and rows the
// options choose, the member titles, extremes in bold italic, invalid
// results, the linearised source, and the mode tables of eigenfrequencies
// and buckling eigenvalues with their counts and pictures.

#include <algorithm>
#include <cstdint>

#include "calc/FirstOrderAnalyses.h"
#include "document/PrintOptions.h"
#include "loads/ConNL.h"
#include "loads/MassNL.h"
#include "model/CalcOptions.h"
#include "platform/core/StringTable.h"
#include "print/PrReportTable.h"
#include "print/PrResultTables.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsR2.h"
#include "results/IQResultsRS.h"
#include "tests/print/DumpFixture.h"
#include "tests/print/ReportFixture.h"

namespace
{
// A cantilever of 4 m fixed at node "1", loaded at its tip node "2".
struct Cantilever
{
    CSystem sys{"Kragarm"};
    StructureBuilder b{sys};
    CNode* n0;
    CNode* n1;
    CMember* m0;
    CLCGroup* group;
    CLoadCase* lc;

    // The defaults give a tip load of 10 in Z alone. Passing two zeros adds no load at all, which
    // the tests use for results that are not valid.
    explicit Cantilever(double fx = 0.0, double fz = 10.0)
    {
        // Registering the analyses lets the load case compute the results that the tables read.
        RegisterDefaultAnalyses();
        n0 = b.Node("1", 0, 0);
        n1 = b.Node("2", 4, 0);
        CCrossSection* cs = b.Section(0.01, 1e-4);
        m0 = b.Member("S1", n0, n1, cs, cs, b.Material());
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        group = b.LCGroup("G1");
        lc = b.LoadCase(group, "LF1");
        if (fx != 0.0 || fz != 0.0)
            lc->AddConNL(new CConNL(lc, 0, "P", n1, fx, fz, 0.0));
    }
};

// SetUp switches off member results, reactions and node displacements, so each test turns on only
// the tables it checks. With all three off, nothing is printed.
struct ResultFixture : ReportFixture
{
    CPrintOptions options;
    void SetUp() override
    {
        ReportFixture::SetUp();
        options.m_bLCMemberResults = FALSE;
        options.m_bLCReactions = FALSE;
        options.m_bLCNodeDisplacements = FALSE;
    }
    // The body rows of all blocks in reading order.
    using Row = std::pair<CTableFrame*, int>;
    // Returns the rows of every body table in the order Bodies gives them, top to bottom within
    // each table.
    std::vector<Row> BodyRows() const
    {
        std::vector<Row> rows;
        for (CTableFrame* body : Bodies())
            for (int r = 0; r < body->GetRowCount(); ++r)
                rows.emplace_back(body, r);
        return rows;
    }
    // The first body row whose first cell reads `first`.
    Row RowOf(const std::string& first) const
    {
        for (const Row& row : BodyRows())
            if (CellText(row.first, row.second, 0) == first)
                return row;
        // When no row matches, the result is {nullptr, -1}, so callers assert on the table pointer
        // before reading any cell.
        return {nullptr, -1};
    }
    static std::string Text(const Row& row, int c) { return CellText(row.first, row.second, c); }
    // Bold italic at weight 700 is how the extreme font is recognised. A cell without a font
    // counts as unmarked.
    static bool IsExtremeFont(const Row& row, int c)
    {
        const CPrFont* font = Cell(row.first, row.second, c)->m_text.GetFont();
        return font != nullptr && font->m_bItalic && font->m_nWeight == 700;
    }
};

// Packs a small integer into a POSITION so the fake member can walk sample ids without a real
// list.
POSITION Pos(int i) { return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(i)); }

// Samples 1 … 5 at x = 0, 1, 2, 2, 4 (a jump at 2); extremes by table.
SMemberSampleAccess FakeMember(const std::vector<int>& extremes)
{
    // The array is indexed by sample id with slot 0 unused, so ids 1 to 5 lie at x 0, 1, 2, 2 and
    // 4.
    static const double xs[] = {0.0, 0.0, 1.0, 2.0, 2.0, 4.0};
    SMemberSampleAccess m;
    m.head = [] { return Pos(1); };
    m.tail = [] { return Pos(5); };
    // Returns the position it was given and moves p to the next id, or to null after id 5, as a
    // head-to-tail walk expects.
    m.next = [](POSITION& p) {
        const POSITION current = p;
        const auto i = reinterpret_cast<std::uintptr_t>(p);
        p = i >= 5 ? nullptr : Pos(static_cast<int>(i + 1));
        return current;
    };
    // Extreme k is the id stored at extremes[k], and null once k runs past the list.
    m.extreme = [extremes](int k) { return k < static_cast<int>(extremes.size()) ? Pos(extremes[static_cast<size_t>(k)]) : nullptr; };
    m.x = [](POSITION p) { return xs[reinterpret_cast<std::uintptr_t>(p)]; };
    return m;
}
} // namespace

TEST(MemberSamples, PointsChosenByTheOptionsInAscendingX)
{
    // Extreme k sits at sample extremes[k].
    const std::vector<int> extremes = {5, 4, 3, 2, 1, 5};
    auto ids = [](const std::vector<POSITION>& list) {
        std::vector<std::uintptr_t> out;
        for (POSITION p : list)
            out.push_back(reinterpret_cast<std::uintptr_t>(p));
        return out;
    };
    using V = std::vector<std::uintptr_t>;
    const std::vector<int> forces = {0, 1, 2, 3, 4, 5};
    // With all three flags set, each sample is listed once. With none set, nothing is listed. The
    // second flag alone gives the member ends, ids 1 and 5.
    EXPECT_EQ(ids(ListMemberSamples(FakeMember(extremes), true, true, true, forces)), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(ids(ListMemberSamples(FakeMember(extremes), false, false, false, forces)), V{});
    EXPECT_EQ(ids(ListMemberSamples(FakeMember(extremes), false, true, false, forces)), (V{1, 5}));
    // Extremes at samples 5, 4, 3 (x 4, 2, 2), 2, 1: equal x keep their order of arrival.
    EXPECT_EQ(ids(ListMemberSamples(FakeMember(extremes), false, false, true, forces)), (V{1, 2, 4, 3, 5}));
    // An extreme at a member end is listed once.
    EXPECT_EQ(ids(ListMemberSamples(FakeMember(extremes), false, true, true, forces)), (V{1, 2, 4, 3, 5}));
    // Two extremes at the same end sample, together with the ends, still list each id only once.
    EXPECT_EQ(ids(ListMemberSamples(FakeMember({5, 5}), false, true, true, {0, 1})), (V{1, 5}));
}

// The cases fix the rules of the title. The chosen quantities come first, joined by a connecting
// text when both are on, then the table heading. Restrictions follow inside " ( … )" after a fixed
// word and are separated by commas; range 1 adds its own mark before the other items.
TEST_F(ResultFixture, MemberTableTitleNamesQuantitiesAndRestrictions)
{
    struct Case
    {
        BOOL forces, deformations, minMax, nodeValues;
        int range;
        std::string expected;
    };
    const std::string nqm = T("PR_TBL_LFST1_H_NQMT"), uw = T("PR_TBL_LFST1_H_UWPHIT"), hdl = T("PR_TBL_LFST1_HDL");
    const std::string only = " ( " + T("PR_TBL_LFST1_H_NURT") + " ";
    const Case cases[] = {
        {1, 0, 0, 0, 0, nqm + " " + hdl},
        {0, 1, 0, 0, 0, uw + " " + hdl},
        {0, 0, 0, 0, 0, hdl},
        {1, 1, 0, 0, 0, nqm + T("PR_TBL_LFST_H_UNDT") + uw + " " + hdl},
        {1, 0, 1, 0, 0, nqm + " " + hdl + only + T("PR_TBL_LFST1_H_MAXT") + " )"},
        {1, 0, 1, 1, 1,
         nqm + " " + hdl + only + T("PR_TBL_LFST1_H_MRKT") + ", " + T("PR_TBL_LFST1_H_MAXT") + ", " + T("PR_TBL_LFST1_H_NODT") + " )"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        options.m_bLCForces = c.forces;
        options.m_bLCDeformations = c.deformations;
        options.m_bLCMinMaxOnly = c.minMax;
        options.m_bLCNodeValuesOnly = c.nodeValues;
        options.m_nTextRange = c.range;
        EXPECT_EQ(MemberTableTitle(options, texts, "LFST1").ToStdString(), c.expected);
    }
    // The joining word follows the print language.
    texts.SetLanguage(CString("Deutsch"));
    options.m_bLCForces = options.m_bLCDeformations = TRUE;
    options.m_bLCMinMaxOnly = options.m_bLCNodeValuesOnly = FALSE;
    options.m_nTextRange = 0;
    EXPECT_NE(MemberTableTitle(options, texts, "LFST1").Find(" und "), -1);
}

TEST_F(ResultFixture, FirstOrderMemberTableMarksTheExtremes)
{
    Cantilever c;
    options.m_bLCMemberResults = TRUE;
    options.m_bLCForces = TRUE;
    options.m_bLCMinMaxOnly = TRUE;
    options.m_bLCNodeValuesOnly = TRUE;
    EXPECT_TRUE(PrintLoadCaseResults1(doc, options, texts, c.lc));

    // The first text is the results heading and the second the member table title exactly as
    // MemberTableTitle builds it.
    const std::vector<std::string> all = AllTexts();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0], T("PR_LF_HDL_ERG1T"));
    EXPECT_EQ(all[1], MemberTableTitle(options, texts, "LFST1").ToStdString());
    EXPECT_TRUE(Contains(T("PR_TBL_LFST1_ANM")));

    const std::vector<Row> rows = BodyRows();
    ASSERT_GE(rows.size(), 3u);
    ASSERT_EQ(rows[0].first->GetColumnCount(), 4);
    // The first body row is a title row naming the member, left-aligned at an inset of 30 across
    // four columns.
    EXPECT_EQ(Text(rows[0], 0), T("PR_TBL_LFST1_STT") + "S1");
    EXPECT_EQ(Cell(rows[0].first, 0, 0)->m_text.GetFormat(), kReportFormatLeft);
    EXPECT_EQ(Cell(rows[0].first, 0, 0)->m_text.GetX(), 30);

    // At the root the moment is -P L, the smallest; at the tip it is 0, the largest.
    const Row root = RowOf("0.000");
    const Row tip = RowOf("4.000");
    ASSERT_NE(root.first, nullptr);
    ASSERT_NE(tip.first, nullptr);
    EXPECT_EQ(Text(root, 3), "-40.000");
    EXPECT_TRUE(IsExtremeFont(root, 3));
    EXPECT_TRUE(IsExtremeFont(tip, 3));
    EXPECT_FALSE(IsExtremeFont(root, 0)); // x is never marked
}

TEST_F(ResultFixture, InactiveMemberTitleEndsWithItsMark)
{
    Cantilever c;
    // S2 joins the same nodes with S1's section and material, and is then switched off through its
    // active flag.
    c.b.Member("S2", c.n0, c.n1, c.m0->GetStartCrossSection(), c.m0->GetStartCrossSection(), c.m0->GetMaterial());
    c.sys.GetMemberAt(1)->GetActive() = false;
    options.m_bLCMemberResults = TRUE;
    options.m_bLCAllPoints = FALSE;
    options.m_bLCMinMaxOnly = FALSE;
    options.m_bLCNodeValuesOnly = FALSE;
    EXPECT_TRUE(PrintLoadCaseResults1(doc, options, texts, c.lc));
    // The inactive member's title carries an extra mark after its name; S1's title is checked
    // without it.
    EXPECT_TRUE(Contains(T("PR_TBL_LFST1_STT") + "S2" + T("PR_TBL_LFST1_STT_I")));
    EXPECT_TRUE(Contains(T("PR_TBL_LFST1_STT") + "S1"));
}

TEST_F(ResultFixture, ReactionsAloneGiveHeadingRemarkAndSupportTable)
{
    Cantilever c;
    options.m_bLCReactions = TRUE;
    // Reactions alone still print the results heading and the remark before the title of the
    // support table.
    EXPECT_TRUE(PrintLoadCaseResults1(doc, options, texts, c.lc));
    const std::vector<std::string> all = AllTexts();
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[0], T("PR_LF_HDL_ERG1T"));
    EXPECT_EQ(all[1], T("PR_TBL_LFST1_ANM"));
    EXPECT_EQ(all[2], T("PR_TBL_LFAK1_HDL"));
    const std::vector<CTableFrame*> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    // Node 1 is the supported node. Its row reads 0.000, 10.000 and -40.000: nothing from a
    // horizontal load, the tip load of 10, and -10 × 4 from its arm of 4.
    EXPECT_EQ(CellText(bodies[0], 0, 0), "1");
    EXPECT_EQ(CellText(bodies[0], 0, 1), "0.000");
    EXPECT_EQ(CellText(bodies[0], 0, 2), "10.000");
    EXPECT_EQ(CellText(bodies[0], 0, 3), "-40.000");
}

TEST_F(ResultFixture, SelectedRangeListsSelectedNodesAndLeavesOutAnEmptyMemberTable)
{
    Cantilever c;
    // Range 1 with node 2 selected leaves the node table with that one row. The member table has
    // nothing to list and is left out entirely, while its remark still prints.
    options.m_nTextRange = 1;
    options.m_bLCMemberResults = TRUE;
    options.m_bLCNodeDisplacements = TRUE;
    c.n1->GetSelected() = true;
    EXPECT_TRUE(PrintLoadCaseResults1(doc, options, texts, c.lc));
    EXPECT_FALSE(Contains(MemberTableTitle(options, texts, "LFST1").ToStdString()));
    EXPECT_TRUE(Contains(T("PR_TBL_LFST1_ANM")));
    EXPECT_TRUE(Contains(T("PR_TBL_LFGK1_HDL") + " ( " + T("PR_TBL_LFGK1_H_MRKT") + " )"));
    const std::vector<CTableFrame*> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->GetRowCount(), 1);
    EXPECT_EQ(CellText(bodies[0], 0, 0), "2");
    // w of the tip in mm: P L^3 / 3EI, as the results hold it.
    const double w = c.lc->GetR1(1.0)->GetNodeR1(1)->GetW();
    // The expected cell is formatted by the same FormatReportValue, so the test does not depend on
    // the exact deflection.
    EXPECT_EQ(CellText(bodies[0], 0, 2), FormatReportValue(w * 1000.0).ToStdString());
}

TEST_F(ResultFixture, InvalidResultsPrintTheHeadingAndTheirStatus)
{
    Cantilever c(0.0, 0.0); // no loads
    // A load case without loads has a nonzero status. Only the heading and one status line follow,
    // with no table.
    ASSERT_NE(c.lc->GetR1(1.0)->GetStatus(), 0);
    options.m_bLCReactions = TRUE;
    EXPECT_TRUE(PrintLoadCaseResults1(doc, options, texts, c.lc));
    const std::vector<std::string> all = AllTexts();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], T("PR_LF_HDL_ERG1T"));
    EXPECT_FALSE(all[1].empty());
    EXPECT_TRUE(Tables().empty());
}

// The status line of results that are not valid is in the report's
// language whatever the program's: a load case without loads, printed in
// English under a German program and in German under an English one.
TEST_F(ResultFixture, StatusLineOfInvalidResultsIsInTheReportsLanguage)
{
    // Points the resource loader at the source tree so that both resource sets can be loaded.
    setenv("TRABECON_RESOURCE_DIR", (std::string(TRABECON_SOURCE_DIR) + "/resources").c_str(), 1);
    Cantilever c(0.0, 0.0); // no loads
    ASSERT_EQ(c.lc->GetR1(1.0)->GetStatus(), 3);
    options.m_bLCReactions = TRUE;
    const std::pair<const char*, const char*> programAndReport[] = {{RESOURCE_SET_GERMAN, "English"},
                                                                    {RESOURCE_SET_ENGLISH, "Deutsch"}};
    std::vector<std::string> lines;
    for (const auto& [program, report] : programAndReport)
    {
        std::string error;
        // Each pass switches the program's resources and then sets the report language to the
        // other one.
        ASSERT_TRUE(LoadResourceSet(program, &error)) << error;
        texts.SetLanguage(CString(report));
        EXPECT_TRUE(PrintLoadCaseResults1(doc, options, texts, c.lc));
        // The document is not cleared between passes, so back() picks the status line the current
        // pass has just added.
        lines.push_back(AllTexts().back());
    }
    // Unloading keeps later tests from running under the last set loaded.
    UnloadResourceSet();
    EXPECT_EQ(lines, (std::vector<std::string>{"I:No loads on structure", "I:Keine Lasten vorhanden"}));
}

TEST_F(ResultFixture, NoTableChosenPrintsNothing)
{
    Cantilever c;
    // Even with nothing chosen the call succeeds, yet not a single frame is made, not even the
    // heading.
    EXPECT_TRUE(PrintLoadCaseResults1(doc, options, texts, c.lc));
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(ResultFixture, SecondOrderTitleRowCarriesTheAxialForceAndATColumn)
{
    // A horizontal tip force of -100 next to the load of 10 gives the member an axial force for
    // the second-order results.
    Cantilever c(-100.0, 10.0);
    IQLoadCaseR2* r2 = c.lc->GetR2(1.0);
    ASSERT_NE(r2, nullptr);
    ASSERT_EQ(r2->GetStatus(), 0);
    options.m_bLCMemberResults = TRUE;
    options.m_bLCForces = TRUE;
    EXPECT_TRUE(PrintLoadCaseResults2(doc, options, texts, c.lc));
    const std::vector<Row> rows = BodyRows();
    ASSERT_FALSE(rows.empty());
    // Second order adds a fifth column, and its title row names the member followed by its axial
    // force, formatted by the second-order title text.
    ASSERT_EQ(rows[0].first->GetColumnCount(), 5);
    const std::string axial = CString::Formatted(T("PR_TBL_LFST2_STNT").c_str(), r2->GetMemberR2(0)->GetAxialForce()).ToStdString();
    EXPECT_EQ(Text(rows[0], 0), T("PR_TBL_LFST2_STT") + "S1 " + axial);
    EXPECT_TRUE(Contains(T("PR_TBL_LFST2_TT")));
}

TEST_F(ResultFixture, LinearisedHeadingNamesTheSourceOfItsAxialForces)
{
    Cantilever c(-100.0, 10.0);
    // Kind 2 with group 0 and load case 0 names G1/LF1, which the heading appends after its two
    // texts.
    c.sys.GetCalcOptionsObj().SetLinearisedNSource(2, 0, 0, 0);
    options.m_bLCReactions = TRUE;
    EXPECT_TRUE(PrintLoadCaseResults2Lin(doc, options, texts, c.lc));
    const std::vector<std::string> all = AllTexts();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], T("PR_LF_HDL_ERG2LINT") + T("PR_LF_HDL_ERG2LINSYSLF") + "G1/LF1");
    IQLoadCaseR2lin* r = c.lc->GetR2lin(1.0);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), 0);
    EXPECT_TRUE(Contains(T("PR_TBL_LFAK2LIN_HDL")));
}

// Kind -1 names nothing. Kind 0 names a group, 1 an SP group and 2 a group with its load case,
// joined by "/". Any index past its list, or a negative one, gives the no-source text instead.
TEST_F(ResultFixture, LinearisedSourceIsNamedOrReportedMissing)
{
    Cantilever c;
    CLCGroup* g2 = c.b.LCGroup("G2");
    c.b.LoadCase(g2, "LC2");
    c.b.SPGroup("SP");
    CCalcOptions& calc = c.sys.GetCalcOptionsObj();
    struct Case
    {
        LONG kind, group, sp, loadCase;
        std::string name;
    };
    const std::string none = T("PR_LF_HDL_ERG2LINNOSRC");
    const Case cases[] = {
        {-1, 0, 0, 0, ""},       {0, 1, 0, 0, "G2"},   {1, 0, 0, 0, "SP"},  {2, 1, 0, 0, "G2/LC2"},
        {0, 5, 0, 0, none},      {1, 0, 3, 0, none},   {2, 1, 0, 4, none},  {2, -1, 0, 0, none},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        calc.SetLinearisedNSource(k.kind, k.group, k.sp, k.loadCase);
        EXPECT_EQ(LinearisedSourceName(&c.sys, texts).ToStdString(), k.name);
    }
}

// --- eigenfrequencies and buckling eigenvalues ---------------------------------------

namespace
{
// A cantilever with a mass at its tip, for eigenfrequencies.
struct Oscillator : Cantilever
{
    // There is no point load, only a mass of 2 at the tip, so the load case has modes to find.
    Oscillator() : Cantilever(0.0, 0.0) { lc->AddMassNL(new CMassNL(lc, 0, "m", n1, 2.0)); }
};

// Picture() records each mode index it is asked to draw and answers with pictureResult, so tests
// can count pictures and make one fail.
struct ModeFixture : ResultFixture
{
    std::vector<int> pictures;
    bool pictureResult = true;
    ModePicture Picture()
    {
        return [this](int k) {
            pictures.push_back(k);
            return pictureResult;
        };
    }
};
} // namespace

TEST_F(ModeFixture, DynamicsModeCountChoosesHowManyArePrinted)
{
    Oscillator o;
    IQLoadCaseRDyn* r = o.lc->GetRDyn();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), 0);
    const int found = r->GetEigenValueCount();
    ASSERT_GE(found, 1);
    // Titles are built for every mode found, numbered from 1, so the printed titles can be counted
    // in each case.
    std::vector<std::string> titles;
    for (int k = 0; k < found; ++k)
        titles.push_back(CString::Formatted(T("PR_TBL_LFDYN_EWNR").c_str(), r->GetEigenValueRDyn(k)->GetModeNumber() + 1).ToStdString());

    struct Case
    {
        int modes;
        int printed;
    };
    // Zero and negative counts print no mode, 1 prints one, and asking for more than were found
    // prints them all. One picture goes with each printed mode.
    for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{1, 1}, Case{found + 3, found}})
    {
        SCOPED_TRACE(c.modes);
        // Clearing the document each round keeps the counts to the current call.
        doc.Clear();
        doc.NewPage();
        pictures.clear();
        options.m_bLCDynText = TRUE;
        options.m_bLCDynGraphic = TRUE;
        options.m_nLCDynModes = c.modes;
        EXPECT_TRUE(PrintLoadCaseResultsDyn(doc, options, texts, o.lc, Picture()));
        EXPECT_EQ(AllTexts().front(), T("PR_LF_HDL_ERGDYN"));
        int printed = 0;
        for (const std::string& t : AllTexts())
            printed += std::find(titles.begin(), titles.end(), t) != titles.end() ? 1 : 0;
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(static_cast<int>(pictures.size()), c.printed);
    }
    // After the last round, which printed all modes, the first title must be present.
    EXPECT_TRUE(Contains(titles[0]));
}

TEST_F(ModeFixture, DynamicsSummaryAndPictureWithoutNodeTable)
{
    Oscillator o;
    IQLoadCaseRDyn* r = o.lc->GetRDyn();
    ASSERT_EQ(r->GetStatus(), 0);
    const IQEigenValueRDyn* e = r->GetEigenValueRDyn(0);
    // Only the graphic is switched on here, so no node table follows and the one table is the
    // summary grid.
    options.m_bLCDynGraphic = TRUE;
    options.m_nLCDynModes = 1;
    EXPECT_TRUE(PrintLoadCaseResultsDyn(doc, options, texts, o.lc, Picture()));
    EXPECT_EQ(pictures, std::vector<int>{0});
    EXPECT_FALSE(Contains(T("PR_TBL_LFGKDYN_HDL")));
    const std::vector<CTableFrame*> tables = Tables();
    ASSERT_EQ(tables.size(), 1u); // the summary grid alone
    CTableFrame* summary = tables[0];
    ASSERT_EQ(summary->GetRowCount(), 4);
    EXPECT_EQ(CellText(summary, 1, 0), T("PR_TBL_LFDYN_FREQ"));
    // Frequency, period and participation all go through FormatReportValue. The period uses the
    // 0.001 lower bound, and the participation is scaled by 100.
    EXPECT_EQ(CellText(summary, 1, 1), FormatReportValue(e->GetFrequency()).ToStdString());
    EXPECT_EQ(CellText(summary, 3, 1), FormatReportValue(e->GetPeriod(), false, 0.001).ToStdString());
    EXPECT_EQ(CellText(summary, 2, 3), FormatReportValue(e->GetParticipationU() * 100.0).ToStdString());

    // A failing picture ends the block with false.
    pictureResult = false;
    options.m_bLCDynText = TRUE;
    // A picture callback answering false makes the whole call return false.
    EXPECT_FALSE(PrintLoadCaseResultsDyn(doc, options, texts, o.lc, Picture()));
}

TEST_F(ModeFixture, StabilityModeCountAndMemberTable)
{
    // A horizontal tip force of -100 with no transverse load is the case whose buckling
    // eigenvalues are printed.
    Cantilever c(-100.0, 0.0);
    IQLoadCaseRS* r = c.lc->GetRS();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->GetStatus(), 0);
    ASSERT_GE(r->GetEigenValueCount(), 1);
    const IQEigenValueRS* e = r->GetEigenValueRS(0);
    const std::string title =
        CString::Formatted(T("PR_TBL_LFSTS_EWT").c_str(), e->GetModeNumber() + 1, e->GetEigenValue(), e->GetMaxEpsilon()).ToStdString();

    options.m_bLCStabText = TRUE;
    // Zero and negative mode counts leave only the heading.
    for (int modes : {0, -2})
    {
        doc.Clear();
        doc.NewPage();
        options.m_nLCStabModes = modes;
        EXPECT_TRUE(PrintLoadCaseResultsStab(doc, options, texts, c.lc, Picture()));
        EXPECT_EQ(AllTexts(), std::vector<std::string>{T("PR_LF_HDL_ERGST")}) << modes;
    }

    doc.Clear();
    doc.NewPage();
    options.m_nLCStabModes = 1;
    EXPECT_TRUE(PrintLoadCaseResultsStab(doc, options, texts, c.lc, Picture()));
    EXPECT_TRUE(Contains(title));
    EXPECT_TRUE(pictures.empty()); // the picture only with its option
    const std::vector<CTableFrame*> bodies = Bodies();
    ASSERT_GE(bodies.size(), 2u); // members, then the blocks of the nodes
    EXPECT_EQ(bodies[0]->GetColumnCount(), 5);
    EXPECT_EQ(CellText(bodies[0], 0, 0), "S1");
    const IQMemberRS* m = e->GetMemberRS(0);
    EXPECT_EQ(CellText(bodies[0], 0, 2), FormatReportValue(m->GetBucklingLength()).ToStdString());
    // Column 3 is the buckling length over the member's length of 4.
    EXPECT_EQ(CellText(bodies[0], 0, 3), FormatReportValue(m->GetBucklingLength() / 4.0).ToStdString());
    EXPECT_TRUE(Contains(T("PR_TBL_LFGKS_HDL")));
}
