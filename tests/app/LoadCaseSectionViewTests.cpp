// The load-case section as the graphic view builds it into the document's
// printout: the load cases of the print options found by name, their
// titles, loads and first-order tables after the structure section.

#include "BeamViewFixture.h"

#include "document/PrintOptions.h"
#include "loads/ConNL.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/PrintTexts.h"
#include "results/IQResultsR1.h"
#include "results/StatusText.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// Adds a recording print device of 2100 by 2970 with no offsets.
struct LoadCaseSectionViewFixture : BeamViewFixture
{
    CRecordingPrintDC dc;
    CLoadCase* lc = nullptr;

    // Drops the free node, then adds load case "G / Eigengewicht" with a point load at node 1. It
    // turns off the system data, sketch and load-case graphics, and empties all three selection
    // lists, so Select alone decides what is printed.
    void OpenWithLoadCase()
    {
        Open();
        dc.offsetX = 0;
        dc.offsetY = 0;
        dc.physX = 2100;
        dc.physY = 2970;
        sys->RemoveNode(3); // the free node F would leave the structure kinematic
        StructureBuilder b{*sys};
        lc = b.LoadCase(b.LCGroup("G"), "Eigengewicht");
        lc->AddConNL(new CConNL(lc, 0, "P", sys->GetNodeAt(1), 0.0, 20.0, 0.0));
        CPrintOptions& options = doc->GetPrintOptions();
        options.m_bSysData = 0;
        options.m_bSysSketch = 0;
        options.m_bLCGraphic = 0;
        options.m_bLCReactions = 1;
        options.m_listLC.RemoveAll();
        options.m_listLCG.RemoveAll();
        options.m_listSP.RemoveAll();
    }
    // Appends a selected load-case entry; the name has the form "group / load case".
    void Select(const char* name)
    {
        CPrintOptions::SLC_INDEX entry;
        entry.strName = name;
        entry.bSelected = true;
        doc->GetPrintOptions().m_listLC.AddTail(entry);
    }
    // Collects, page by page in frame order, the text of plain and boxed text frames; every other
    // frame is skipped.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        CPrDoc& printDoc = PrintDocumentOf(*doc);
        for (int p = 1; p <= printDoc.GetPageCount(); ++p)
        {
            CPrDocPg* page = printDoc.GetPage(static_cast<unsigned>(p));
            for (int i = 0; i < page->GetFrameCount(); ++i)
            {
                if (auto* t = dynamic_cast<CTxtFrame*>(page->GetFrame(i)))
                    texts.push_back(t->GetText().ToStdString());
                else if (auto* b = dynamic_cast<CBTxtFrame*>(page->GetFrame(i)))
                    texts.push_back(b->m_text.GetText().ToStdString());
            }
        }
        return texts;
    }
    static std::string PrintText(const char* key)
    {
        return CPrLangSingleton::GetInstance()->GetLangTable()->GetPrintText(CString(key)).ToStdString();
    }
};
} // namespace

TEST_F(LoadCaseSectionViewFixture, SelectedLoadCasePrintsItsTitleLoadsAndReactions)
{
    OpenWithLoadCase();
    Select("G / Eigengewicht");
    ASSERT_TRUE(view->BuildPrintDocument(PrintDocumentOf(*doc), &dc));
    const std::vector<std::string> expected = {
        PrintText("PR_SEC_LF"),          PrintText("PR_LF_T") + "G , Eigengewicht", PrintText("PR_LF_HDL_ANGT"),
        PrintText("PR_TBL_KL_HDL"),      PrintText("PR_LF_HDL_ERG1T"),              PrintText("PR_TBL_LFST1_ANM"),
        PrintText("PR_TBL_LFAK1_HDL")};
    const std::vector<std::string> texts = Texts();
    auto at = texts.begin();
    // Each search starts at the previous match, so the expected texts must appear in this order,
    // though other texts may lie between them.
    for (const std::string& text : expected)
    {
        at = std::find(at, texts.end(), text);
        ASSERT_NE(at, texts.end()) << text << " in " << ::testing::PrintToString(texts);
    }
}

TEST_F(LoadCaseSectionViewFixture, KinematicStructurePrintsTheStatusInsteadOfTables)
{
    OpenWithLoadCase();
    StructureBuilder b{*sys};
    // The added free node F makes the structure kinematic again, as the note on RemoveNode says.
    b.Node("F", 2, -3);
    Select("G / Eigengewicht");
    ASSERT_TRUE(view->BuildPrintDocument(PrintDocumentOf(*doc), &dc));
    const std::vector<std::string> texts = Texts();
    const auto heading = std::find(texts.begin(), texts.end(), PrintText("PR_LF_HDL_ERG1T"));
    ASSERT_NE(heading, texts.end());
    ASSERT_NE(heading + 1, texts.end());
    CString status;
    // The text right after the first-order heading must be the resource string for the status of
    // the factor-1.0 result, and no reactions table may follow.
    ASSERT_TRUE(status.LoadString(LoadCaseR1StatusTextId(lc->GetR1(1.0)->GetStatus())));
    EXPECT_EQ(*(heading + 1), status.ToStdString());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), PrintText("PR_TBL_LFAK1_HDL")), texts.end());
}

TEST_F(LoadCaseSectionViewFixture, RenamedLoadCaseIsLeftOut)
{
    OpenWithLoadCase();
    // No load case is named "G / Wind", so the whole section is left out: neither the section
    // title nor the loads heading appears.
    Select("G / Wind");
    ASSERT_TRUE(view->BuildPrintDocument(PrintDocumentOf(*doc), &dc));
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), PrintText("PR_SEC_LF")), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), PrintText("PR_LF_HDL_ANGT")), texts.end());
}
