// The report driver and the structure section: page and print areas from
// the margins, page numbers, the page header, the print language at print
// time, the graphic constants by the printer's colours, and what the
// structure section adds for the print options.

#include "BeamViewFixture.h"

#include "document/PrintOptions.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/PrintTexts.h"
#include "print/ui/PrHdFrame.h"
#include "print/ui/TKCoordFrame.h"
#include "print/ui/TKGrFrames.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// A test of building the print document on a recording device set to A4 in units of 0.1 mm with no
// unprintable edges.
struct ReportFixture : BeamViewFixture
{
    // A4 without unprintable edges, one pixel per 0.1 mm.
    CRecordingPrintDC dc;

    void SetUp() override
    {
        BeamViewFixture::SetUp();
        dc.offsetX = 0;
        dc.offsetY = 0;
        dc.physX = 2100;
        dc.physY = 2970;
    }
    CPrintOptions& Options() { return doc->GetPrintOptions(); }
    CPrDoc& PrintDoc() { return PrintDocumentOf(*doc); }
    // Fills the shared print document from the view, measuring with the recording device.
    bool Build() { return view->BuildPrintDocument(PrintDoc(), &dc); }

    // Frames of type T from every page, in page order, with pages counted from 1.
    template <class T>
    std::vector<T*> Frames()
    {
        std::vector<T*> found;
        for (int p = 1; p <= PrintDoc().GetPageCount(); ++p)
        {
            CPrDocPg* page = PrintDoc().GetPage(static_cast<unsigned>(p));
            for (int i = 0; i < page->GetFrameCount(); ++i)
                if (auto* f = dynamic_cast<T*>(page->GetFrame(i)))
                    found.push_back(f);
        }
        return found;
    }
    // Texts of the plain text frames first, then those of the CBTxtFrame frames.
    std::vector<CString> Texts()
    {
        std::vector<CString> texts;
        for (CTxtFrame* t : Frames<CTxtFrame>())
            texts.push_back(t->GetText());
        for (CBTxtFrame* b : Frames<CBTxtFrame>())
            texts.push_back(b->m_text.GetText());
        return texts;
    }
    bool HasText(const CString& text)
    {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Looks up a key in the language table that is current, so the result follows the language the
    // last Build chose.
    static CString PrintText(const char* key)
    {
        return CPrLangSingleton::GetInstance()->GetLangTable()->GetPrintText(CString(key));
    }
    // Clears both structure switches and all three lists, so each test turns on only what it
    // checks.
    void SwitchEverythingOff()
    {
        Options().m_bSysData = 0;
        Options().m_bSysSketch = 0;
        Options().m_listLC.RemoveAll();
        Options().m_listLCG.RemoveAll();
        Options().m_listSP.RemoveAll();
    }
};
} // namespace

TEST_F(ReportFixture, PageAndPrintAreasFromTheMarginsAndNumbersFromTheFirstPage)
{
    Open();
    Options().m_nMarginLeft = 20;
    Options().m_nMarginTop = 10;
    Options().m_nMarginRight = 10;
    Options().m_nMarginBottom = 10;
    Options().m_nFirstPage = 3;
    ASSERT_TRUE(Build());
    CPrDoc& pd = PrintDoc();
    // In 0.1 mm pixels: a top of 100 is the 10 mm margin, height 2770 is 2970 less 100 at top and
    // bottom, and width 1825 is 2100 less the left edge at 175 and the 100 right margin.
    EXPECT_EQ(pd.GetFrameLeft(), 175);
    EXPECT_EQ(pd.GetFrameTop(), 100);
    EXPECT_EQ(pd.GetFrameWidth(), 1825);
    EXPECT_EQ(pd.GetFrameHeight(), 2770);
    EXPECT_EQ(pd.GetAreaLeft(), 203);
    EXPECT_EQ(pd.GetAreaTop(), 223);
    EXPECT_EQ(pd.GetAreaWidth(), 1794);
    EXPECT_EQ(pd.GetAreaHeight(), 2647);
    ASSERT_GE(pd.GetPageCount(), 1);
    // The first page carries the number set as first page, 3.
    EXPECT_EQ(pd.GetPage(1)->GetPageNumber(), 3);
    auto* header = dynamic_cast<CPrHdFrame*>(pd.GetHeaderFrame());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetDoc(), doc);
    // The header spans the frame's full width.
    EXPECT_EQ(header->GetX(), 175);
    EXPECT_EQ(header->GetWidth(), 1825);
}

TEST_F(ReportFixture, MarginsInsideTheUnprintableEdgeStartAtTheEdge)
{
    Open();
    dc.offsetX = 50;  // 5 mm unprintable on the left
    dc.offsetY = 40;  // 4 mm at the top
    dc.sizeMmX = 200; // printable 2000 of 2100
    dc.pixelsX = 2000;
    Options().m_nMarginTop = 0;
    ASSERT_TRUE(Build());
    // A top margin of 0 lies inside the 4 mm unprintable edge, so the frame starts at the edge,
    // 40.
    EXPECT_EQ(PrintDoc().GetFrameTop(), 40);
    // The left frame edge stays at 175, past the 50-pixel unprintable strip.
    EXPECT_EQ(PrintDoc().GetFrameLeft(), 175);
    EXPECT_EQ(PrintDoc().GetAreaLeft(), 203);
}

TEST_F(ReportFixture, NothingChosenGivesOnePageWithOnlyTheHeader)
{
    Open();
    SwitchEverythingOff();
    ASSERT_TRUE(Build());
    ASSERT_EQ(PrintDoc().GetPageCount(), 1);
    // The one page holds no frames; only the document's header frame exists.
    EXPECT_EQ(PrintDoc().GetPage(1)->GetFrameCount(), 0);
    EXPECT_NE(PrintDoc().GetHeaderFrame(), nullptr);
    // A second printout starts afresh.
    ASSERT_TRUE(Build());
    EXPECT_EQ(PrintDoc().GetPageCount(), 1);
}

TEST_F(ReportFixture, StructureSectionInItsOrder)
{
    Open();
    SwitchEverythingOff();
    Options().m_bSysData = 1;
    Options().m_bSysSketch = 1;
    Options().m_strLanguage = "English";
    ASSERT_TRUE(Build());
    const auto sketches = Frames<CTKSysGrFrame>();
    ASSERT_EQ(sketches.size(), 1u);
    EXPECT_EQ(Frames<CTKCoordFrame>().size(), 1u);
    EXPECT_TRUE(HasText(PrintText("PR_SEC_SYS")));
    EXPECT_TRUE(HasText(PrintText("PR_GR_SYST")));
    EXPECT_TRUE(HasText(PrintText("PR_TXT_GLOBK")));
    EXPECT_TRUE(HasText(PrintText("PR_TBL_MA_HDL")));
    EXPECT_EQ(PrintText("PR_SEC_SYS"), CString("Structure"));

    // The sketch lies centred in the print area with a 20 mm margin round
    // the structure; the scale line names its denominator.
    CTKSysGrFrame* sketch = sketches[0];
    // Centred horizontally: the offset from the area's left edge is half the width to spare.
    EXPECT_EQ(sketch->GetX() - PrintDoc().GetAreaLeft(), (PrintDoc().GetAreaWidth() - sketch->GetWidth()) / 2);
    EXPECT_DOUBLE_EQ(sketch->GetDrawingRect().GetMin().x, 200.0);
    // k is pixels per metre, because the drawing starts at 200 (20 mm) and spans the 8 m beam; one
    // metre is 10000 pixels of 0.1 mm, so the scale denominator is 10000 / k, e.g. 100 for k =
    // 100.
    const double k = (sketch->GetDrawingRect().GetMax().x - 200.0) / 8.0; // 0.1 mm per m over the 8 m beam
    CString scale;
    scale.Format(PrintText("PR_GR_SCLT").GetString(), 10000.0 / k);
    EXPECT_TRUE(HasText(scale)) << scale.GetString();
    EXPECT_TRUE(sketch->GetDisplayOptions().bOrigin);
    EXPECT_TRUE(sketch->GetDisplayOptions().bMemberLength);
    EXPECT_FALSE(sketch->GetDisplayOptions().bNodeNames);
    EXPECT_EQ(sketch->GetSystem(), sys);

    // Title, then the sketch, then the pictogram below it.
    auto* pictogram = Frames<CTKCoordFrame>()[0];
    // The pictogram starts below the sketch's last row.
    EXPECT_GT(pictogram->GetY(), sketch->GetY() + sketch->GetHeight() - 1);
}

TEST_F(ReportFixture, SketchAloneLeavesOutTheDataPart)
{
    Open();
    SwitchEverythingOff();
    Options().m_bSysSketch = 1;
    ASSERT_TRUE(Build());
    EXPECT_EQ(Frames<CTKSysGrFrame>().size(), 1u);
    EXPECT_TRUE(Frames<CTKCoordFrame>().empty());
    EXPECT_TRUE(Frames<CTableFrame>().empty());
}

TEST_F(ReportFixture, DataAloneHasTablesButNoSketch)
{
    Open();
    SwitchEverythingOff();
    Options().m_bSysData = 1;
    ASSERT_TRUE(Build());
    EXPECT_TRUE(Frames<CTKSysGrFrame>().empty());
    EXPECT_EQ(Frames<CTKCoordFrame>().size(), 1u);
    EXPECT_FALSE(Frames<CTableFrame>().empty());
}

TEST_F(ReportFixture, PrintLanguageIsTheDocumentsAndUnknownNamesPrintGerman)
{
    Open();
    SwitchEverythingOff();
    Options().m_bSysData = 1;
    struct Case
    {
        const char* language;
        const char* expected;
    };
    // Both unknown names fall back to Deutsch; setting English before each build shows that the
    // language comes from Build.
    for (const Case& c : {Case{"English", "English"}, Case{"Chinese", "Deutsch"}, Case{"Klingon", "Deutsch"},
                          Case{"Deutsch", "Deutsch"}})
    {
        SCOPED_TRACE(c.language);
        CPrLangSingleton::GetInstance()->GetLangTable()->SetLanguage(CString("English"));
        Options().m_strLanguage = c.language;
        ASSERT_TRUE(Build());
        EXPECT_EQ(CPrLangSingleton::GetInstance()->GetLangTable()->GetLanguage(), CString(c.expected));
        EXPECT_TRUE(HasText(PrintText("PR_SEC_SYS")));
        // No text prints the table's default, which stands for a missing key.
        EXPECT_FALSE(HasText(CString(CPrLangTable::kDefaultText)));
    }
}

TEST_F(ReportFixture, PrintersColoursChooseTheGraphicConstants)
{
    Open();
    SwitchEverythingOff();
    Options().m_bSysSketch = 1;
    struct Case
    {
        int colours;
        bool monochrome;
    };
    // Colour counts 2 and 0 are expected to give monochrome constants, 3 and -1 colour ones.
    for (const Case& c : {Case{2, true}, Case{0, true}, Case{3, false}, Case{-1, false}})
    {
        SCOPED_TRACE(c.colours);
        dc.colours = c.colours;
        ASSERT_TRUE(Build());
        const auto sketches = Frames<CTKSysGrFrame>();
        ASSERT_EQ(sketches.size(), 1u);
        CTKGrConsts expected;
        // The sketch's support colour must match the defaults for this colour count and differ
        // from the other scheme.
        expected.SetPrintDefaultsForColours(c.colours);
        EXPECT_EQ(sketches[0]->GetGrConsts().m_clrSupport, expected.m_clrSupport);
        CTKGrConsts other;
        if (c.monochrome)
            other.SetPrintColour();
        else
            other.SetPrintMonochrome();
        EXPECT_NE(sketches[0]->GetGrConsts().m_clrSupport, other.m_clrSupport);
    }
}

TEST_F(ReportFixture, SketchGoesToAFreshPageWhenOnlyThereItFits)
{
    Open();
    SwitchEverythingOff();
    Options().m_bSysSketch = 1;
    // Print area 620 high: after the title (80) less than the sketch's
    // reserve of 585 is left, on a fresh page more.
    dc.sizeMmY = 94;
    dc.pixelsY = 940;
    dc.physY = 943;
    ASSERT_TRUE(Build());
    ASSERT_EQ(PrintDoc().GetAreaHeight(), 620);
    const auto sketches = Frames<CTKSysGrFrame>();
    ASSERT_EQ(sketches.size(), 1u);
    // The sketch went to page 2 and still got more than 400 in height.
    EXPECT_EQ(sketches[0]->GetPage(), PrintDoc().GetPage(2));
    EXPECT_GT(sketches[0]->GetHeight(), 400);

    // A sheet too short for any sketch prints none, and no empty page.
    dc.sizeMmY = 80;
    dc.pixelsY = 800;
    dc.physY = 800;
    ASSERT_TRUE(Build());
    EXPECT_TRUE(Frames<CTKSysGrFrame>().empty());
    // A sheet too short prints no sketch and adds no page.
    EXPECT_EQ(PrintDoc().GetPageCount(), 1);
}

TEST_F(ReportFixture, PrintSettingCommandOpensTheSheet)
{
    Open();
    CCmdUI update(32933);
    view->OnUpdateCommandUI(&update);
    // The print-settings command is enabled in the view.
    EXPECT_TRUE(update.m_enabled);
    const int before = Options().m_nFirstPage;
    CUiScript script;
    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(4);
        d.Type(1158, "7");
        d.Click(IDCANCEL);
    });
    // Cancelling the sheet keeps the first page number and leaves the document unmodified.
    view->OnCommand(32933, 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_EQ(Options().m_nFirstPage, before);
    EXPECT_FALSE(doc->IsModified());

    script.OnDialog([&](CDialogDriver& d) {
        d.SelectTab(4);
        d.Type(1158, "7");
        d.Click(IDOK);
    });
    // OK takes the typed first page, 7, and marks the document modified.
    view->OnCommand(32933, 0);
    EXPECT_TRUE(script.Problems().isEmpty()) << script.Problems().join("\n").toStdString();
    EXPECT_EQ(Options().m_nFirstPage, 7);
    EXPECT_TRUE(doc->IsModified());
}
