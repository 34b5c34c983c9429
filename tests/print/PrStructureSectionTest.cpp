// The structure section's share of the page model: the support, linkage,
// cross-section and material tables, the spring remark, the layout of the
// structure sketch, the structure check and the print document a document
// owns.

#include <gtest/gtest.h>

#include <algorithm>

#include "calc/FirstOrderAnalyses.h"
#include "document/TKDoc.h"
#include "model/Geometry.h"
#include "model/Support.h"
#include "results/SystemR1.h"
#include "platform/core/ScriptedUiServices.h"
#include "print/DocPrintDocument.h"
#include "print/PrDoc.h"
#include "print/PrStructureSection.h"
#include "print/PrStructureTables.h"
#include "print/PrintTexts.h"
#include "tests/print/DumpFixture.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// The UI services are scripted and scoped to the fixture, and the texts come from the print
// resources. frame supplies the structure: four nodes, two members, two supports and one linkage,
// as the check test counts them.
struct SectionFixture : ::testing::Test
{
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CPrLangTable texts{std::string(TRABECON_SOURCE_DIR) + "/resources/print"};
    DumpFrame frame;
    CRecordingPrintDC dc;
    CPrDoc doc;

    void SetUp() override
    {
        // The structure check asks the structure's first-order state.
        RegisterDefaultAnalyses();
        // A device without offsets; the page areas are set before NewPage so that the first page
        // opens with them.
        dc.offsetX = 0;
        dc.offsetY = 0;
        dc.physX = 2100;
        dc.physY = 2970;
        doc.SetupPrintDevice(&dc);
        doc.SetPageAreas(20, 10, 10, 10);
        doc.NewPage();
    }
    // The cast gives access to the restraint and spring setters of a support.
    CSupport* Support(int i) const { return dynamic_cast<CSupport*>(frame.sys.GetSupport(i)); }
    CString Text(const char* key) const { return texts.GetPrintText(CString(key)); }
    // Every text frame of every page, in order, cells of tables included.
    std::vector<CString> AllTexts() const
    {
        std::vector<CString> out;
        for (int p = 1; p <= doc.GetPageCount(); ++p)
        {
            CPrDocPg* page = doc.GetPage(static_cast<unsigned>(p));
            for (int i = 0; i < page->GetFrameCount(); ++i)
            {
                CFrame* f = page->GetFrame(i);
                // Text frames of either kind give their text directly; a table gives every cell,
                // row by row.
                if (auto* t = dynamic_cast<CTxtFrame*>(f))
                    out.push_back(t->GetText());
                else if (auto* b = dynamic_cast<CBTxtFrame*>(f))
                    out.push_back(b->m_text.GetText());
                else if (auto* table = dynamic_cast<CTableFrame*>(f))
                    for (int r = 0; r < table->GetRowCount(); ++r)
                        for (int c = 0; c < table->GetColumnCount(); ++c)
                            out.push_back(static_cast<CBTxtFrame*>(table->GetCell(r, c))->m_text.GetText());
            }
        }
        return out;
    }
    static int Count(const std::vector<CString>& all, const CString& text)
    {
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
};

// A table's width is the sum of its column widths; the support and linkage tables both come to
// 830.
int Width(const SBlockTable& table)
{
    int width = 0;
    for (const SBlockColumn& column : table.columns)
        width += column.width;
    return width;
}

// Text, alignment and inset of one cell as the layout will set it.
struct SCell
{
    CString text;
    EBlockAlign align;
    int inset;
};

// Starts from the column's alignment and inset, then lets cellAlign, when it is set, override them
// for this one cell.
SCell CellOf(const SBlockTable& table, int i, int c)
{
    SCell cell{table.cellText(i, c), table.columns[static_cast<size_t>(c)].align,
               table.columns[static_cast<size_t>(c)].inset};
    if (table.cellAlign)
        table.cellAlign(i, c, cell.align, cell.inset);
    return cell;
}
} // namespace

// Both formats switch to exponent form below 0.1, at 1e6 and for zero. Springs keep four decimals
// in that form and sections three, so 0.01491 gives 1.4910e-02 and 1.491e-02.
TEST(SpringAndSectionFormats, FixedInsideTheRangeElseExponent)
{
    struct Case
    {
        double value;
        const char* spring;
        const char* section;
    };
    const Case cases[] = {
        {5000.0, "5000.000", "5000.000"}, {0.05, "5.0000e-02", "5.000e-02"}, {0.01491, "1.4910e-02", "1.491e-02"},
        {0.1, "0.100", "0.100"},          {1e6, "1.0000e+06", "1.000e+06"},  {0.0, "0.0000e+00", "0.000e+00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatSpring(c.value), CString(c.spring));
        EXPECT_EQ(FormatSectionValue(c.value), CString(c.section));
    }
}

TEST_F(SectionFixture, SupportRestraintsAsWordsCentredAndSpringsRightAligned)
{
    // A: fixed in X and Z, free in rotation; B: a 5000 kN/m spring in Z.
    Support(0)->SetRestraintPhiY(kRestraintFree);
    Support(1)->SetRestraintZ(kRestraintElastic);
    Support(1)->SetSpringZ(5000.0);
    texts.SetLanguage(CString("English"));
    const SBlockTable table = MakeSupportTable(&frame.sys, texts);
    EXPECT_EQ(table.title, Text("PR_TBL_LA_HDL"));
    EXPECT_EQ(table.count, 2);
    EXPECT_EQ(Width(table), 830);
    EXPECT_EQ(table.remark, Text("PR_TBL_LA_ANM"));

    const CString fixed = Text("PR_TBL_LA_GESP"), free = Text("PR_TBL_LA_FREI");
    struct Case
    {
        int support, column;
        CString text;
        EBlockAlign align;
        int inset;
        bool marks;
    };
    // Restraint words are centred with no inset; names and numbers are right-aligned at an inset
    // of 10. Only B's elastic Z shows a spring value and marks the remark.
    const Case cases[] = {
        {0, 0, "A", EBlockAlign::Right, 10, false},        {0, 1, "1", EBlockAlign::Right, 10, false},
        {0, 2, fixed, EBlockAlign::Center, 0, false},      {0, 3, fixed, EBlockAlign::Center, 0, false},
        {0, 4, free, EBlockAlign::Center, 0, false},       {0, 5, "0.00", EBlockAlign::Right, 10, false},
        {1, 1, "4", EBlockAlign::Right, 10, false},        {1, 2, fixed, EBlockAlign::Center, 0, false},
        {1, 3, "5000.000", EBlockAlign::Right, 10, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.support << "/" << c.column);
        const SCell cell = CellOf(table, c.support, c.column);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.align, c.align);
        EXPECT_EQ(cell.inset, c.inset);
        EXPECT_EQ(table.cellMarksRemark(c.support, c.column), c.marks);
    }
}

TEST_F(SectionFixture, RotationalSpringBelowATenthInExponentForm)
{
    Support(0)->SetRestraintPhiY(kRestraintElastic);
    Support(0)->SetSpringPhiY(0.05);
    const SBlockTable table = MakeSupportTable(&frame.sys, texts);
    // Column 4 of support A holds the rotational spring, shown as 5.0000e-02 because 0.05 is below
    // 0.1.
    EXPECT_EQ(table.cellText(0, 4), CString("5.0000e-02"));
}

TEST_F(SectionFixture, LinkageNamesItsNodePairAndItsSpring)
{
    // The fixture's one linkage joins nodes 2 and 3. Its cells alternate between restraint words
    // and the spring of 5000.
    const SBlockTable table = MakeLinkageTable(&frame.sys, texts);
    EXPECT_EQ(table.title, Text("PR_TBL_KO_HDL"));
    EXPECT_EQ(table.count, 1);
    EXPECT_EQ(Width(table), 830);
    const SCell pair = CellOf(table, 0, 0);
    EXPECT_EQ(pair.text, CString("2 - 3"));
    EXPECT_EQ(pair.align, EBlockAlign::Center);
    EXPECT_EQ(pair.inset, 10);
    EXPECT_EQ(CellOf(table, 0, 1).text, Text("PR_TBL_KO_GESP"));
    const SCell spring = CellOf(table, 0, 2);
    EXPECT_EQ(spring.text, CString("5000.000"));
    EXPECT_EQ(spring.align, EBlockAlign::Right);
    EXPECT_EQ(CellOf(table, 0, 3).text, Text("PR_TBL_KO_FREI"));
    EXPECT_EQ(table.cellText(0, 4), CString("0.00"));
}

TEST_F(SectionFixture, CrossSectionAndMaterialRows)
{
    // A second section is added so that row 1 shows the section format: 0.01491 and 8.356e-5 both
    // fall below 0.1 and go to exponent form.
    frame.b.Section(0.01491, 8.356e-5);
    const SBlockTable sections = MakeCrossSectionTable(&frame.sys, texts);
    EXPECT_EQ(sections.count, 2);
    EXPECT_EQ(Width(sections), 930);
    EXPECT_EQ(sections.cellText(1, 0), CString("2"));
    EXPECT_EQ(sections.cellText(1, 1), CString("1.491e-02"));
    EXPECT_EQ(sections.cellText(1, 2), CString("8.356e-05"));
    EXPECT_EQ(sections.cellText(1, 3), CString("0"));
    EXPECT_EQ(sections.cellText(1, 4), CString("IPE300"));
    EXPECT_EQ(sections.columns[4].align, EBlockAlign::Left);

    const SBlockTable materials = MakeMaterialTable(&frame.sys, texts);
    EXPECT_EQ(materials.count, 1);
    EXPECT_EQ(Width(materials), 1600);
    const std::vector<CString> row = {materials.cellText(0, 0), materials.cellText(0, 1), materials.cellText(0, 2),
                                      materials.cellText(0, 3), materials.cellText(0, 4), materials.cellText(0, 5),
                                      materials.cellText(0, 6)};
    // Every material value, even 2.1e8, prints in the section's exponent form, followed by two
    // text columns.
    EXPECT_EQ(row, (std::vector<CString>{"1", "2.100e+08", "8.100e+07", "1.200e-05", "7.850e+01", "DIN 18800",
                                         "S235 S235"}));
}

TEST_F(SectionFixture, RemarkFollowsOnlyTheTableWithASpring)
{
    // The fixture's springs are in the linkage alone.
    PrintStructureTables(doc, &frame.sys, texts, SBlockTableStyle{});
    const std::vector<CString> all = AllTexts();
    EXPECT_EQ(Count(all, Text("PR_TBL_LA_ANM")), 0);
    ASSERT_EQ(Count(all, Text("PR_TBL_KO_ANM")), 1);
    const auto remark = std::find(all.begin(), all.end(), Text("PR_TBL_KO_ANM"));
    const auto linkageTitle = std::find(all.begin(), all.end(), Text("PR_TBL_KO_HDL"));
    const auto sectionTitle = std::find(all.begin(), all.end(), Text("PR_TBL_QU_HDL"));
    // The remark lies after the linkage title and before the cross-section title.
    EXPECT_LT(linkageTitle, remark);
    EXPECT_LT(remark, sectionTitle);
    // The six titles in order.
    std::vector<CString> titles;
    for (const char* key : {"PR_TBL_KK_HDL", "PR_TBL_SE_HDL", "PR_TBL_LA_HDL", "PR_TBL_KO_HDL", "PR_TBL_QU_HDL",
                            "PR_TBL_MA_HDL"})
        titles.push_back(Text(key));
    // Titles and the remark are plain text frames; headings sit in tables.
    std::vector<CString> found;
    for (int p = 1; p <= doc.GetPageCount(); ++p)
        for (int i = 0; i < doc.GetPage(static_cast<unsigned>(p))->GetFrameCount(); ++i)
            if (auto* t = dynamic_cast<CTxtFrame*>(doc.GetPage(static_cast<unsigned>(p))->GetFrame(i)))
                found.push_back(t->GetText());
    // The remark is the fifth plain text, so it is inserted between the linkage and cross-section
    // titles in the expected order.
    titles.insert(titles.begin() + 4, Text("PR_TBL_KO_ANM"));
    EXPECT_EQ(found, titles);
}

TEST_F(SectionFixture, NoSupportsPrintsTheTitleAloneWithoutRemark)
{
    CSystem empty{"leer"};
    // An empty system still prints the table title, but no remark and no table cells.
    PrintBlockTable(doc, MakeSupportTable(&empty, texts), SBlockTableStyle{});
    EXPECT_EQ(AllTexts(), (std::vector<CString>{Text("PR_TBL_LA_HDL")}));
}

TEST_F(SectionFixture, StructureCheckCountsWhatItFinds)
{
    texts.SetLanguage(CString("English"));
    const CString valid = StructureCheckText(&frame.sys, texts);
    // 4 nodes, 2 members, 2 supports, 1 linkage: 3 independent nodes.
    CString expected;
    IQSystemR1* r1 = frame.sys.GetSystemR1();
    ASSERT_NE(r1, nullptr);
    ASSERT_EQ(r1->GetStatus(), 0);
    // The valid template is filled with 3 independent nodes, 4 nodes, 2 members, 2 supports, 1
    // linkage and the degree-of-freedom counts from the first-order results; the closing text
    // follows.
    expected.Format(Text("PR_TXT_SYSBEST_VALID").GetString(), 3, 4, 2, 2, 1, static_cast<int>(r1->GetDofCount()),
                    static_cast<int>(r1->GetRestrainedDofCount()), static_cast<int>(r1->GetFreeDofCount()));
    EXPECT_EQ(valid, expected + Text("PR_TXT_SYSBEST1"));
    EXPECT_NE(valid.Find("3 independent nodes (4 nodes), 2 members, 2 supports, 1 linkages"), -1);

    // Without supports the structure moves freely and cannot be calculated.
    CSystem loose{"lose"};
    StructureBuilder b{loose};
    CCrossSection* cs = b.Section();
    b.Member("S1", b.Node("1", 0, 0), b.Node("2", 4, 0), cs, cs, b.Material());
    CString novalid;
    // The not-valid template takes 2 independent nodes of 2, one member, and no supports or
    // linkages.
    novalid.Format(Text("PR_TXT_SYSBEST_NOVALID").GetString(), 2, 2, 1, 0, 0);
    EXPECT_EQ(StructureCheckText(&loose, texts), novalid + Text("PR_TXT_SYSBEST1"));
}

TEST(SketchLayout, DegenerateExtentsAreWidenedToOneMetre)
{
    struct Case
    {
        CdRect extent;
        CdRect widened;
    };
    // A zero width or height grows to 1 m, centred on the line or point. Extents with both sides
    // nonzero stay as given.
    const Case cases[] = {
        {CdRect(2, 0, 2, 5), CdRect(1.5, 0, 2.5, 5)},       // nodes on one vertical line
        {CdRect(0, 3, 6, 3), CdRect(0, 2.5, 6, 3.5)},       // on one horizontal line
        {CdRect(1, 1, 1, 1), CdRect(0.5, 0.5, 1.5, 1.5)},   // a single node
        {CdRect(0, 0, 12, 4), CdRect(0, 0, 12, 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WidenSketchExtent(c.extent), c.widened);
}

TEST(SketchLayout, FitsTheGoverningDirection)
{
    // 12 m x 4 m into 1500 x 1000 (after the reserve): the width governs,
    // k = 1500 / 12 = 125 (0.1 mm per m), scale 1 : 80.
    const SSketchLayout wide = ComputeSketchLayout(CdRect(0, 0, 12, 4), 1000 + 585, 1500 + 460, 0, 100);
    ASSERT_TRUE(wide.fits);
    EXPECT_DOUBLE_EQ(wide.Denominator(), 80.0);
    EXPECT_EQ(wide.width, 1500 + 400);
    EXPECT_EQ(wide.height, 500 + 400);
    // 4 m x 12 m: the height governs, k = 1000 / 12.
    const SSketchLayout tall = ComputeSketchLayout(CdRect(0, 0, 4, 12), 1000 + 585, 1500 + 460, 0, 100);
    ASSERT_TRUE(tall.fits);
    // Here 1e4 / (1000 / 12) = 120, and the width is 4 × 1000 / 12 + 400, about 733.
    EXPECT_NEAR(tall.Denominator(), 120.0, 1e-9);
    EXPECT_EQ(tall.height, 1000 + 400);
    EXPECT_EQ(tall.width, static_cast<int>(4 * 1000.0 / 12.0 + 400));
}

TEST(SketchLayout, OptimumScaleIsTheNextStandardScale)
{
    // A 10 m wide structure on 800 or 1000 of width fits at 1 : 125 or
    // 1 : 100; both print at 1 : 150.
    for (int width : {800, 1000})
    {
        const SSketchLayout fitting = ComputeSketchLayout(CdRect(0, 0, 10, 1), 585 + 2000, 460 + width, 0, 100);
        // Mode 1 starts from the fitting scale, 1 : 125 or 1 : 100, and moves to 1 : 150 in both
        // cases, so even an exact 1 : 100 is not kept. The width is 10 × 1e4 / 150 + 400 = 1066.
        const SSketchLayout layout = ComputeSketchLayout(CdRect(0, 0, 10, 1), 585 + 2000, 460 + width, 1, 100);
        ASSERT_TRUE(layout.fits);
        EXPECT_NEAR(fitting.Denominator(), 1e5 / width, 1e-9);
        EXPECT_NEAR(layout.Denominator(), 150.0, 1e-9) << width;
        EXPECT_EQ(layout.width, static_cast<int>(10 * 1e4 / 150.0 + 400));
    }
}

TEST(SketchLayout, DefinedScaleCropsTheCentreToWhatFits)
{
    // 40 m x 10 m into 1000 x 1000 needs 1 : 400; at 1 : 50 only 5 m x 5 m fit.
    const SSketchLayout layout = ComputeSketchLayout(CdRect(0, 0, 40, 10), 585 + 1000, 460 + 1000, 2, 50);
    // Fitting needs k = 1000 / 40 = 25, which is 1 : 400. At 1 : 50, k = 200, so 1000 / 200 = 5 m
    // fit each way around the centre (20, 5): 17.5 to 22.5 across and 2.5 to 7.5 down.
    ASSERT_TRUE(layout.fits);
    EXPECT_DOUBLE_EQ(layout.Denominator(), 50.0);
    EXPECT_EQ(layout.extent, CdRect(17.5, 2.5, 22.5, 7.5));
    EXPECT_EQ(layout.width, 1000 + 400);
    EXPECT_EQ(layout.height, 1000 + 400);
    // A coarser defined scale than the fitting one is drawn uncropped.
    const SSketchLayout coarse = ComputeSketchLayout(CdRect(0, 0, 40, 10), 585 + 1000, 460 + 1000, 2, 1000);
    EXPECT_EQ(coarse.extent, CdRect(0, 0, 40, 10));
    EXPECT_DOUBLE_EQ(coarse.Denominator(), 1000.0);
}

TEST(SketchLayout, NoRoomLeavesNoPositiveScale)
{
    // Each case leaves nothing once the reserve is taken: a height of just 585, a width of 400
    // below the 460, and a width of exactly 460.
    EXPECT_FALSE(ComputeSketchLayout(CdRect(0, 0, 12, 4), 585, 2000, 0, 100).fits);
    EXPECT_FALSE(ComputeSketchLayout(CdRect(0, 0, 12, 4), 2000, 400, 1, 100).fits);
    EXPECT_FALSE(ComputeSketchLayout(CdRect(0, 0, 12, 4), 2000, 460, 2, 50).fits);
}

TEST(DocumentPrintDocument, MadeOnceAndOwnedByTheDocument)
{
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CTKDoc document;
    // No print document exists until PrintDocumentOf is first called. Later calls return the same
    // one, which the document keeps.
    EXPECT_EQ(document.GetPrintDocument(), nullptr);
    CPrDoc& first = PrintDocumentOf(document);
    EXPECT_EQ(&PrintDocumentOf(document), &first);
    EXPECT_EQ(document.GetPrintDocument(), &first);
}

TEST_F(SectionFixture, StyleHandsTenObjectsToTheDocument)
{
    // The print document receives ten objects, among them fonts of height 40 in bold, 25 plain and
    // 20, and pens of width 0 and 2.
    const SStructureSectionStyle style = CreateStructureSectionStyle(doc);
    EXPECT_EQ(doc.GetGdiObjectCount(), 10);
    EXPECT_EQ(style.titleFont->m_nHeight, 40);
    EXPECT_EQ(style.titleFont->m_nWeight, 700);
    EXPECT_EQ(style.tables.cellFont->m_nHeight, 25);
    EXPECT_EQ(style.tables.cellFont->m_nWeight, 400);
    EXPECT_EQ(style.tables.rowPen->m_nWidth, 0);
    EXPECT_EQ(style.tables.tablePen->m_nWidth, 2);
    EXPECT_EQ(style.scaleFont->m_nHeight, 20);
}
