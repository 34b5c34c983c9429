// The load-case section of the report: load cases found by name, the order
// of the blocks, the titles and their page breaks, and a block that stops
// the printout.

#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "platform/core/StringTable.h"
#include "print/PrLoadCaseSection.h"
#include "tests/print/DumpFixture.h"
#include "tests/print/ReportFixture.h"

#include <cstdlib>
#include <filesystem>

namespace
{
// Two groups each hold a load case named LF1, so a load case can only be told apart by its group,
// and pointer a is the one in G1.
struct LoadCaseSectionFixture : ReportFixture
{
    DumpFrame frame;
    CLCGroup* g1 = frame.b.LCGroup("G1");
    CLCGroup* g2 = frame.b.LCGroup("G2");
    CLoadCase* a = frame.b.LoadCase(g1, "LF1");
    CLoadCase* b = frame.b.LoadCase(g2, "LF1");
    CPrintOptions options;
    std::vector<std::string> calls;
    std::string failAt;

    SLoadCaseBlocks Blocks()
    {
        // Each block records "name:group" in calls and returns false only when that string equals
        // failAt, so a test picks the single call that fails.
        auto block = [this](const char* name) {
            return [this, name](CLoadCase* lc) {
                const std::string call = std::string(name) + ":" + lc->GetLCGroup()->GetName()->ToStdString();
                calls.push_back(call);
                return call != failAt;
            };
        };
        SLoadCaseBlocks blocks;
        blocks.loads = block("loads");
        blocks.results1 = block("r1");
        blocks.graphics1 = block("g1");
        blocks.results2 = block("r2");
        blocks.graphics2 = block("g2");
        blocks.results2Lin = block("r2lin");
        blocks.graphics2Lin = block("g2lin");
        blocks.stability = block("stab");
        blocks.dynamics = block("dyn");
        blocks.design = block("design");
        blocks.designGraphic = block("designGraphic");
        return blocks;
    }
    void Select(const char* name)
    {
        CPrintOptions::SLC_INDEX entry;
        entry.strName = name;
        entry.nLCGroup = 7; // stale: the section goes by the name
        entry.bSelected = true;
        options.m_listLC.AddTail(entry);
    }
    // Prints with the recording blocks from Blocks(), so calls shows which blocks ran, for which
    // group and in what order.
    bool Print() { return PrintLoadCaseSectionBlocks(doc, options, texts, frame.sys, Blocks()); }
    // The expected title of a load-case block: the PR_LF_T text, then the group name, then " ,
    // LF1".
    std::string LoadCaseTitle(const char* group) const { return T("PR_LF_T") + group + " , LF1"; }
};
} // namespace

TEST_F(LoadCaseSectionFixture, NothingFoundPrintsNothing)
{
    // With no selection at all the section still succeeds; neither this call nor the one with two
    // unmatched names adds a frame, runs a block or leaves the wait cursor set.
    EXPECT_TRUE(Print());
    Select("G3 / LF1");
    Select("G1 / LF2");
    EXPECT_TRUE(Print());
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ui.GetWaitCursorDepth(), 0);
}

TEST_F(LoadCaseSectionFixture, SameLoadCaseNameInTwoGroupsIsToldApartByTheGroup)
{
    Select("G2 / LF1");
    Select("G1 / LF1");
    // Found entries keep the selection order, and group is the group's index in the system, so G2
    // (added second) is 1 and G1 is 0; loadCase is the index inside its group.
    const std::vector<SSelectedLoadCase> found = FindSelectedLoadCases(options, frame.sys);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].group, 1);
    EXPECT_EQ(found[1].group, 0);
    EXPECT_EQ(found[0].loadCase, 0);

    // The section title comes once, then one load-case title per found entry in selection order.
    EXPECT_TRUE(Print());
    EXPECT_EQ(AllTexts(), (std::vector<std::string>{T("PR_SEC_LF"), LoadCaseTitle("G2"), LoadCaseTitle("G1")}));
}

TEST_F(LoadCaseSectionFixture, NamesWithABareSlashAreFoundAsWell)
{
    Select("G2/LF1");
    Select("G1 /LF1"); // neither form
    const std::vector<SSelectedLoadCase> found = FindSelectedLoadCases(options, frame.sys);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].group, 1);
    // The bare-slash form is found and its name is given back in the spaced "G2 / LF1" form.
    EXPECT_EQ(found[0].name, CString("G2 / LF1"));
}

TEST(LoadCaseSelection, ANewDocumentPrintsItsImposedLoadCaseInEveryLanguage)
{
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    // Points the resource lookup at the source tree; the empty set in the loop stands for the
    // resources already loaded, so nothing is loaded for it.
    setenv("TRABECON_RESOURCE_DIR", (std::filesystem::path(TRABECON_SOURCE_DIR) / "resources").c_str(), 1);
    for (const char* set : {"", RESOURCE_SET_GERMAN, RESOURCE_SET_ENGLISH, RESOURCE_SET_CHINESE})
    {
        std::string error;
        if (*set != '\0')
        {
            ASSERT_TRUE(LoadResourceSet(set, &error)) << error;
        }
        CTKDoc document;
        const std::vector<SSelectedLoadCase> found =
            FindSelectedLoadCases(document.GetPrintOptions(), document.GetSystem());
        ASSERT_EQ(found.size(), 1u) << set;
        EXPECT_EQ(found[0].group, 1) << set;
        EXPECT_EQ(found[0].loadCase, 0) << set;
        // A fresh document's first selected name is the one the lookup finds, whichever language
        // built it.
        EXPECT_EQ(document.GetPrintOptions().m_listLC.GetHead().strName, found[0].name) << set;
        // Unloaded at the end of each pass so the next language starts from the default set.
        UnloadResourceSet();
    }
}

TEST_F(LoadCaseSectionFixture, BlocksRunInTheirOrderUnderTheirOptions)
{
    Select("G1 / LF1");
    options.m_bLCFirstOrder = TRUE;
    options.m_bLCSecondOrder = TRUE;
    options.m_bLCSecondOrderLin = TRUE;
    options.m_bLCStabGraphic = TRUE;
    options.m_bLCDynText = TRUE;
    options.m_bLCGrDesign = TRUE;
    EXPECT_TRUE(Print());
    // With every option on, each block runs once, in this fixed order, for the one selected load
    // case.
    EXPECT_EQ(calls, (std::vector<std::string>{"loads:G1", "r1:G1", "g1:G1", "r2:G1", "g2:G1", "r2lin:G1", "g2lin:G1", "stab:G1",
                                               "dyn:G1", "design:G1", "designGraphic:G1"}));

    calls.clear();
    options.m_bLCFirstOrder = FALSE;
    options.m_bLCSecondOrder = FALSE;
    options.m_bLCSecondOrderLin = FALSE;
    options.m_bLCStabGraphic = FALSE;
    options.m_bLCDynText = FALSE;
    options.m_bLCGrDesign = FALSE;
    EXPECT_TRUE(Print());
    EXPECT_EQ(calls, std::vector<std::string>{"loads:G1"}); // the loads block always runs
}

TEST_F(LoadCaseSectionFixture, FailingBlockStopsTheSection)
{
    Select("G1 / LF1");
    Select("G2 / LF1");
    options.m_bLCFirstOrder = TRUE;
    failAt = "r1:G1";
    EXPECT_FALSE(Print());
    // The failure in G1's first-order results returns false at once: the later blocks of G1 and
    // every block of G2 are skipped.
    EXPECT_EQ(calls, (std::vector<std::string>{"loads:G1", "r1:G1"}));
}

TEST_F(LoadCaseSectionFixture, WithoutTitleFlagsOnlyTheBlocksRun)
{
    Select("G1 / LF1");
    options.m_bLCData = FALSE;
    options.m_bLCMemberResults = FALSE;
    options.m_bLCReactions = FALSE;
    options.m_bLCNodeDisplacements = FALSE;
    options.m_bLCDesign = FALSE;
    options.m_bLCGraphic = FALSE;
    options.m_bLCFirstOrder = TRUE;
    EXPECT_TRUE(Print());
    // No title flag is set, so neither the section title nor the load-case title adds a frame, yet
    // the first-order blocks still run.
    EXPECT_EQ(FrameCount(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"loads:G1", "r1:G1", "g1:G1"}));
}

TEST_F(LoadCaseSectionFixture, SectionTitleBreaksBelow55mmAndKeepsNoGapOnAnEmptyPage)
{
    Select("G1 / LF1");
    struct Case
    {
        int remaining;
        int pages;
        int gap;
    };
    // 550 left is exactly 55 mm: the title stays on the page, 70 below the line top; at 549 it
    // moves to a second page and sits at the area top with no gap.
    for (const Case& c : {Case{550, 1, 70}, Case{549, 2, 0}})
    {
        SCOPED_TRACE(c.remaining);
        doc.Clear();
        doc.NewPage();
        LeaveRemaining(c.remaining);
        const int lineTop = doc.GetCurrentPage()->GetLineTop();
        EXPECT_TRUE(Print());
        EXPECT_EQ(doc.GetPageCount(), c.pages);
        // Pages count from 1; on the first page one frame precedes the title, while on a new page
        // the title is the first frame.
        CPrDocPg* page = doc.GetPage(static_cast<unsigned>(c.pages));
        auto* title = dynamic_cast<CBTxtFrame*>(page->GetFrame(c.pages == 1 ? 1 : 0));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->m_text.GetText().ToStdString(), T("PR_SEC_LF"));
        EXPECT_EQ(title->GetY() - (c.pages == 1 ? lineTop : doc.GetAreaTop()), c.gap);
        EXPECT_EQ(title->GetHeight(), 80);
    }
}

TEST_F(LoadCaseSectionFixture, LoadCaseTitleBreaksBelow29mm)
{
    Select("G1 / LF1");
    Select("G2 / LF1");
    // No recorded call matches the empty failAt, so every block succeeds.
    failAt = "";
    // After the first title and its blocks, 289 are left: the second title starts a page.
    SLoadCaseBlocks blocks = Blocks();
    // The loads block of G1's load case leaves 289, one short of 29 mm, so G2's title must open
    // page 2.
    blocks.loads = [this](CLoadCase* lc) {
        if (lc == a)
            LeaveRemaining(289);
        return true;
    };
    EXPECT_TRUE(PrintLoadCaseSectionBlocks(doc, options, texts, frame.sys, blocks));
    ASSERT_EQ(doc.GetPageCount(), 2);
    auto* title = dynamic_cast<CBTxtFrame*>(doc.GetPage(2)->GetFrame(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_text.GetText().ToStdString(), LoadCaseTitle("G2"));
}
