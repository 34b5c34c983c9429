// The shared parts of the load-case tables: number texts, the layout of the
// blocks, pages with repeated captions, the lines of the body cells and
// progress on a page too low for a row.

#include <cmath>
#include <limits>

#include "print/PrReportTable.h"
#include "tests/print/ReportFixture.h"

// Each case holds a value, whether the zero step applies, the lower bound of the fixed form and
// the expected text. Values from the bound up to just under 1e6 print with three decimals:
// 123456.7 gives 123456.700, while 1000000 switches to 1.000e+06. Both signs of zero print as
// 0.000.
TEST(ReportValue, FixedInsideItsRangeElseExponent)
{
    struct Case
    {
        double value;
        bool zeroStep;
        double lowerBound;
        const char* text;
    };
    const Case cases[] = {
        {0.0, false, 0.1, "0.000"},
        {-0.0, false, 0.1, "0.000"},
        {12.5, false, 0.1, "12.500"},
        {-0.1, false, 0.1, "-0.100"},
        {0.05, false, 0.1, "5.000e-02"},
        {0.05, false, 0.000001, "0.050"},   // lack-of-fit distances
        {0.005, false, 0.001, "0.005"},     // periods
        {123456.7, false, 0.1, "123456.700"},
        {1000000.0, false, 0.1, "1.000e+06"},
        {1e-8, true, 0.1, "0.000"},         // below 2^-23 with the zero step
        {-1e-8, true, 0.1, "0.000"},
        {1e-9 * 1000.0, false, 0.1, "1.000e-06"},
        {1.2e-7, true, 0.1, "1.200e-07"},   // just above 2^-23
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatReportValue(c.value, c.zeroStep, c.lowerBound).ToStdString(), c.text);
    }
    // NaN falls in no range. Only the presence of "nan" is checked, which leaves the exact
    // spelling and any sign open.
    EXPECT_NE(FormatReportValue(std::numeric_limits<double>::quiet_NaN()).Find("nan"), -1);
}

// The expected values follow from the remaining width less 60. Blocks are as many as fit, but no
// more than the count. Rows are the count over the blocks, rounded up, capped by the height and
// never below one. The gap splits the spare width over the spaces between blocks, up to 300. For
// seven loads on 1260: 1200 holds two blocks of 550, rows are ceil(7 / 2) = 4 and the gap is 1200
// - 1100 = 100.
TEST(ReportLayout, BlocksRowsAndGapOfTheFirstPage)
{
    struct Case
    {
        const char* name;
        int count, height, width, blockWidth;
        int blocks, rows, gap;
    };
    // width is the remaining width; 60 of it stay free.
    const Case cases[] = {
        {"three loads, four copies fit", 3, 2000, 2290, 550, 3, 1, 290},
        {"three loads, wide page caps the gap", 3, 2000, 3000, 550, 3, 1, 300},
        {"seven loads, two copies", 7, 2000, 1260, 550, 2, 4, 100},
        {"ten loads, three copies", 10, 2000, 1760, 550, 3, 4, (1700 - 3 * 550) / 2},
        {"hundred loads, forty rows", 100, 95 + 40 * 30, 1260, 550, 2, 40, 100},
        {"25 rows, 3 across, 20 down", 25, 95 + 20 * 30, 60 + 3 * 610 + 20, 600, 3, 9, (3 * 610 + 20 - 3 * 600) / 2},
        {"wider than the page", 4, 2000, 600, 1250, 1, 4, 0},
        {"no room for a row", 5, 50, 1260, 550, 2, 1, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SReportLayout layout = ComputeReportLayout(c.count, c.height, c.width, c.blockWidth);
        EXPECT_EQ(layout.blocks, c.blocks);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.gap, c.gap);
    }
}

namespace
{
// The column widths in Numbers add up to 550, the block width used in the layout cases. The style
// is made only after the base SetUp has prepared the print document that takes its fonts and pens.
struct ReportTableFixture : ReportFixture
{
    SReportStyle style;
    void SetUp() override
    {
        ReportFixture::SetUp();
        style = MakeReportStyle(doc);
    }
    SReportTable Numbers(int count)
    {
        SReportTable table;
        table.count = count;
        table.columns = {{"a", 100}, {"b", 150}, {"c", 150}, {"d", 150}};
        // Each cell reads "row.column" with the row counted from 1, so a cell shows where it came
        // from: row 30, column 0 reads 31.0. Rows at or past the count stay empty, which is how
        // the padding rows of a last block appear.
        table.fill = [count](int row, int column, SReportCell& cell) {
            if (row < count)
                cell.text = CString::Formatted("%d.%d", row + 1, column);
        };
        return table;
    }
};
} // namespace

TEST_F(ReportTableFixture, StyleFontsAndPensBelongToThePrintDocument)
{
    EXPECT_EQ(doc.GetGdiObjectCount(), 7);
    EXPECT_TRUE(style.heading->m_bItalic);
    EXPECT_EQ(style.heading->m_nWeight, 700);
    EXPECT_TRUE(style.extreme->m_bItalic);
    EXPECT_FALSE(style.cell->m_bItalic);
    EXPECT_EQ(style.cell->m_nWeight, 400);
    EXPECT_EQ(style.thick->m_nWidth, 2);
    EXPECT_EQ(style.thin->m_nWidth, 0);
}

TEST_F(ReportTableFixture, HundredRowsRunOnWithTheCaptionsRepeated)
{
    // Three blocks of 550 across the print area (1794 wide); 30 rows left on
    // the first page.
    LeaveRemaining(95 + 30 * 30);
    PrintReportTable(doc, Numbers(100), style);
    ASSERT_EQ(doc.GetPageCount(), 2);
    const std::vector<CTableFrame*> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 6u);
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(bodies[static_cast<size_t>(b)]->GetRowCount(), 30) << b;
    // The second block opens with row 31, so rows fill one block downwards before the next block
    // across starts.
    EXPECT_EQ(CellText(bodies[1], 0, 0), "31.0");
    // The ten left spread over the three blocks: 4, 4 and 2 with two empty rows.
    for (int b = 3; b < 6; ++b)
        EXPECT_EQ(bodies[static_cast<size_t>(b)]->GetRowCount(), 4) << b;
    // Page 2 takes up after 3 × 30 = 90 rows, so its first block starts at 91.
    EXPECT_EQ(CellText(bodies[3], 0, 0), "91.0");
    EXPECT_EQ(CellText(bodies[5], 1, 0), "100.0");
    EXPECT_EQ(CellText(bodies[5], 2, 0), "");
    // Page 2 starts with the three caption rows again.
    CPrDocPg* second = doc.GetPage(2);
    // Frame 0 of the second page is the caption table, repeated with the column names before any
    // body.
    auto* caption = dynamic_cast<CTableFrame*>(second->GetFrame(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetRowHeight(0), 50);
    EXPECT_EQ(CellText(caption, 0, 1), "b");
}

TEST_F(ReportTableFixture, BodyLinesRuleEverySecondRowAndCloseTheBlock)
{
    PrintReportTable(doc, Numbers(7), style);
    const std::vector<CTableFrame*> bodies = Bodies();
    ASSERT_FALSE(bodies.empty());
    CTableFrame* body = bodies[0];
    // At least three rows are needed so that row 1 and the last row are different rows from row 0.
    ASSERT_GE(body->GetRowCount(), 3);
    const int last = body->GetRowCount() - 1;
    // Drawing the cell shows which pens it holds.
    CRecordingPrintDC rec;
    // Collects the pens of the lines one cell draws, in drawing order. The recording is cleared
    // first so each call sees only its own cell.
    auto pensOf = [&](int r, int c) {
        rec.lines.clear();
        CBTxtFrame* cell = Cell(body, r, c);
        // A fixed rectangle lets the cell draw its lines whatever place the layout gave it.
        cell->SetRect(0, 0, 100, 30);
        cell->Draw(&rec);
        std::vector<const CPrPen*> pens;
        for (const auto& line : rec.lines)
            pens.push_back(line.pen);
        return pens;
    };
    // Row 0 draws one thick line and row 1 adds a thin one. The last cell of the last row draws
    // three thick lines, closing the block.
    EXPECT_EQ(pensOf(0, 0), (std::vector<const CPrPen*>{style.thick}));
    EXPECT_EQ(pensOf(1, 0), (std::vector<const CPrPen*>{style.thick, style.thin}));
    EXPECT_EQ(pensOf(last, 3), (std::vector<const CPrPen*>{style.thick, style.thick, style.thick}));
}

TEST_F(ReportTableFixture, APageTooLowForARowStillTakesOneRowPerPage)
{
    // An area of 100 is lower than the 95 taken before rows plus one row of 30, so every page is
    // too low for a row. Clear and NewPage start the document again with this area.
    doc.SetAreaHeight(100);
    doc.Clear();
    doc.NewPage();
    // The style is made again for the cleared document.
    style = MakeReportStyle(doc);
    PrintReportTable(doc, Numbers(5), style);
    int rows = 0;
    for (CTableFrame* body : Bodies())
    {
        EXPECT_GE(body->GetRowCount(), 1);
        rows += body->GetRowCount();
    }
    // Padding rows can push the sum above five. Because each page still takes at least one row,
    // five loads need at most five pages.
    EXPECT_GE(rows, 5);
    EXPECT_LE(doc.GetPageCount(), 5);
}
