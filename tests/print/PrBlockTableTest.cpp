// The block layout of tables: blocks side by side, rows per block, the gap,
// pages with repeated headings, empty boxed rows, and at least one row per
// page however little height is left.

#include <gtest/gtest.h>

#include "print/PrBlockTable.h"
#include "print/PrDoc.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// A4, margins 20/10/10/10 mm, one pixel per 0.1 mm, one page.
struct BlockFixture : ::testing::Test
{
    // Records the lines drawn on it in dc.lines, which the rule tests inspect after DrawPage.
    CRecordingPrintDC dc;
    CPrDoc doc;
    // The table pen has width 5 and the row pen width 0; the rule test tells thick and thin rules
    // apart by pen address.
    CPrPen tablePen{0, 5, RGB(0, 0, 0)};
    CPrPen rowPen{0, 0, RGB(0, 0, 0)};
    CPrFont titleFont{"Arial", 30, 700}, headingFont{"Arial", 25, 700}, cellFont{"Arial", 25, 400};
    SBlockTableStyle style;
    void SetUp() override
    {
        dc.offsetX = 0;
        dc.offsetY = 0;
        dc.physX = 2100;
        dc.physY = 2970;
        doc.SetupPrintDevice(&dc);
        doc.SetPageAreas(20, 10, 10, 10);
        // Opens page 1, which is where the tables below are placed.
        doc.NewPage();
        style = {&titleFont, &headingFont, &cellFont, &tablePen, &rowPen};
    }
    // The node table's shape: three columns of 150, B = 450.
    SBlockTable Nodes(int count)
    {
        SBlockTable table;
        table.title = "Knotenkoordinaten";
        table.count = count;
        table.columns = {{"Knoten", 150, EBlockAlign::Center, 0},
                         {"x [m]", 150, EBlockAlign::Right, 10},
                         {"z [m]", 150, EBlockAlign::Left, 10}};
        // Cell text "K<i+1>.<c>" shows which object and column landed in each cell.
        table.cellText = [](int i, int c) { return CString("K" + std::to_string(i + 1) + "." + std::to_string(c)); };
        return table;
    }
    // Collects the table frames of a page in frame order; rows = 1 picks the one-row headings, and
    // -1 keeps every table.
    std::vector<CTableFrame*> Tables(int page, int rows = -1)
    {
        std::vector<CTableFrame*> tables;
        CPrDocPg* p = doc.GetPage(static_cast<unsigned>(page));
        for (int i = 0; i < p->GetFrameCount(); ++i)
            if (auto* t = dynamic_cast<CTableFrame*>(p->GetFrame(i)))
                if (rows < 0 || t->GetRowCount() == rows)
                    tables.push_back(t);
        return tables;
    }
    // The cast assumes every cell is a CBTxtFrame, as PrintBlockTable makes them.
    static CString CellText(CTableFrame* table, int r, int c) { return static_cast<CBTxtFrame*>(table->GetCell(r, c))->m_text.GetText(); }
};
} // namespace

// Worked case: width 1734 holds 3 blocks of 450 (4 would need 1800), 10 objects give ceil(10/3) =
// 4 rows, and the spare 1734 - 1350 = 384 split over two gaps gives 192.
TEST(BlockLayout, BlocksRowsAndGap)
{
    struct Case
    {
        const char* name;
        int count, height, width, blockWidth;
        int blocks, rows, gap;
    };
    // In the two-node cases a single gap takes the spare width, 1100 - 900 = 200, but 1990 - 900 =
    // 1090 stops at 300. With height 2495, (2495 - 95) / 30 = 80 rows.
    const Case cases[] = {
        {"ten nodes, three blocks fit", 10, 2000, 1734, 450, 3, 4, 192},
        {"two nodes, wide page: one per block", 2, 2000, 1990, 450, 2, 1, 300},
        {"two nodes, gap under the limit", 2, 2000, 1100, 450, 2, 1, 200},
        {"one node", 1, 2000, 1734, 450, 1, 1, 0},
        {"none", 0, 2000, 1734, 450, 0, 1, 0},
        {"rows limited by the height", 250, 2495, 1734, 810, 2, 80, 114},
        {"one block across", 250, 2495, 900, 810, 1, 80, 0},
        {"block wider than the page: still one block", 5, 2000, 700, 810, 1, 5, 0},
        {"no height left: still one row", 5, 50, 1734, 450, 3, 1, 192},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const SBlockLayout layout = ComputeBlockLayout(c.count, c.height, c.width, c.blockWidth);
        EXPECT_EQ(layout.blocks, c.blocks);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.gap, c.gap);
    }
}

// A page holds (height - 95) / 30 rows but at least one, even for negative heights. Later pages
// take ceil(remaining / blocks) rows capped by what fits, at least one unless there are no blocks.
TEST(BlockLayout, RowsOnFollowingPagesAreAtLeastOne)
{
    EXPECT_EQ(BlockRowsThatFit(95 + 30 * 80), 80);
    EXPECT_EQ(BlockRowsThatFit(100), 1);
    EXPECT_EQ(BlockRowsThatFit(-500), 1);
    EXPECT_EQ(BlockRowsOnNextPage(170, 1, 84), 84);
    EXPECT_EQ(BlockRowsOnNextPage(7, 3, 84), 3);
    EXPECT_EQ(BlockRowsOnNextPage(7, 3, 0), 1);
    EXPECT_EQ(BlockRowsOnNextPage(7, 0, 84), 0);
}

TEST_F(BlockFixture, TenNodesMakeThreeBlocksOfFourRowsWithTwoEmptyBoxedRows)
{
    // The usable width is the remaining width less 30 on each side, the same inset the title gets.
    ASSERT_EQ(doc.RemainingWidth() - 60, 1734);
    PrintBlockTable(doc, Nodes(10), style);
    ASSERT_EQ(doc.GetPageCount(), 1);
    CPrDocPg* page = doc.GetPage(1);
    // Title, three headings, three bodies.
    ASSERT_EQ(page->GetFrameCount(), 7);
    auto* title = dynamic_cast<CTxtFrame*>(page->GetFrame(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), CString("Knotenkoordinaten"));
    EXPECT_EQ(title->GetX(), doc.GetAreaLeft() + 30);
    EXPECT_EQ(title->GetWidth(), doc.GetAreaWidth() - 60);

    const auto headings = Tables(1, 1);
    const auto bodies = Tables(1, 4);
    ASSERT_EQ(headings.size(), 3u);
    ASSERT_EQ(bodies.size(), 3u);
    const int x0 = doc.GetAreaLeft() + 30;
    for (int j = 0; j < 3; ++j)
    {
        SCOPED_TRACE(j);
        // Blocks step right by their width plus the gap, 450 + 192 = 642.
        EXPECT_EQ(headings[j]->GetX(), x0 + j * (450 + 192));
        EXPECT_EQ(bodies[j]->GetX(), x0 + j * (450 + 192));
        EXPECT_EQ(bodies[j]->GetWidth(), 450);
        EXPECT_EQ(headings[j]->GetHeight(), 50);
        EXPECT_EQ(bodies[j]->GetHeight(), 4 * 30);
        // Headings sit 15 below the title; bodies follow right under the 50-high heading, with
        // rows of 30.
        EXPECT_EQ(headings[j]->GetY(), title->GetY() + title->GetHeight() + 15);
        EXPECT_EQ(bodies[j]->GetY(), headings[j]->GetY() + 50);
        EXPECT_EQ(CellText(headings[j], 0, 1), CString("x [m]"));
    }
    // Each block is filled from the top before the next.
    EXPECT_EQ(CellText(bodies[0], 0, 0), CString("K1.0"));
    // Objects 1 to 4 fill block 0 column by column, 5 to 8 block 1, and 9 and 10 block 2.
    EXPECT_EQ(CellText(bodies[0], 3, 2), CString("K4.2"));
    EXPECT_EQ(CellText(bodies[1], 0, 0), CString("K5.0"));
    EXPECT_EQ(CellText(bodies[2], 1, 1), CString("K10.1"));
    // Two empty rows at the end, boxed: left line, last row closed.
    for (int r = 2; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(CellText(bodies[2], r, c), CString(""));
    // Clearing first keeps only the lines of this page's drawing.
    dc.lines.clear();
    page->DrawPage(&dc);
    int lastRowBottoms = 0;
    // The bottom of the last body is its top plus 4 rows of 30.
    const int bottomY = bodies[2]->GetY() + 120;
    for (const auto& l : dc.lines)
        if (l.dy0 == bottomY && l.dy1 == bottomY && l.dx0 >= bodies[2]->GetX() && l.pen == &tablePen)
            ++lastRowBottoms;
    // The last block is closed with the thick table pen at its full height, though its last two
    // rows are empty.
    EXPECT_EQ(lastRowBottoms, 3);
}

TEST_F(BlockFixture, CellsTakeTheirColumnsAlignmentInsetAndRules)
{
    PrintBlockTable(doc, Nodes(4), style); // more nodes than blocks fit: 2 blocks of 2 rows
    const auto bodies = Tables(1);
    ASSERT_GE(bodies.size(), 2u);
    CTableFrame* body = bodies.back();
    ASSERT_EQ(body->GetRowCount(), 2);
    auto* centre = static_cast<CBTxtFrame*>(body->GetCell(0, 0));
    auto* right = static_cast<CBTxtFrame*>(body->GetCell(0, 1));
    auto* left = static_cast<CBTxtFrame*>(body->GetCell(0, 2));
    EXPECT_EQ(centre->m_text.GetFormat(), kBlockFormatCenter);
    EXPECT_EQ(right->m_text.GetFormat(), kBlockFormatRight);
    EXPECT_EQ(left->m_text.GetFormat(), kBlockFormatLeft);
    // The inset 10 of each column shows as the text width of the right-aligned cell and the x of
    // the left-aligned one.
    EXPECT_EQ(right->m_text.GetWidth(), 10);
    EXPECT_EQ(left->m_text.GetX(), 10);
    EXPECT_EQ(centre->m_text.GetFont(), &cellFont);
    EXPECT_EQ(static_cast<CBTxtFrame*>(Tables(1, 1)[0]->GetCell(0, 0))->m_text.GetFont(), &headingFont);
}

TEST_F(BlockFixture, ThinRuleUnderEverySecondRowAndThickUnderTheLast)
{
    // One block of 7 rows: a table wide enough that only one fits across.
    SBlockTable table;
    table.title = "Stäbe";
    table.count = 7;
    table.columns = {{"Stab", 1000, EBlockAlign::Right, 15}};
    table.cellText = [](int i, int) { return CString(std::to_string(i + 1)); };
    PrintBlockTable(doc, table, style);
    const auto bodies = Tables(1, 7);
    ASSERT_EQ(bodies.size(), 1u);
    dc.lines.clear();
    doc.GetPage(1)->DrawPage(&dc);
    const int top = bodies[0]->GetY();
    std::vector<std::pair<int, const CPrPen*>> rules; // horizontal lines in the body: row, pen
    for (const auto& l : dc.lines)
        if (l.dy0 == l.dy1 && l.dy0 > top && l.dy0 <= top + 7 * 30)
            rules.emplace_back((l.dy0 - top) / 30, l.pen);
    // Thin rules fall under every second row, and the last row gets the thick table rule instead.
    const std::vector<std::pair<int, const CPrPen*>> expected = {{2, &rowPen}, {4, &rowPen}, {6, &rowPen}, {7, &tablePen}};
    EXPECT_EQ(rules, expected);
}

TEST_F(BlockFixture, LongTableGoesOverPagesWithHeadingsRepeatedAndNoTitle)
{
    // One block of 810 across with 80 rows on the first page.
    SBlockTable table;
    table.title = "Stäbe";
    table.count = 250;
    table.columns = {{"Stab", 810, EBlockAlign::Right, 15}, {"L [m]", 900, EBlockAlign::Right, 10}};
    table.cellText = [](int i, int c) { return CString(c == 0 ? std::to_string(i + 1) : ""); };
    // Leave 95 + 80 × 30 + 50 below the title line on the first page.
    auto* filler = new CTxtFrame();
    // The filler leaves exactly the heading, the 95 and 80 rows of 30, so 80 rows fit on page 1.
    filler->SetRect(0, 0, 10, doc.GetAreaHeight() - (50 + 95 + 80 * 30));
    doc.AddFrame(filler);
    doc.NewLine();
    PrintBlockTable(doc, table, style);

    // A following page has the whole area for heading and rows.
    const int fitNext = (doc.GetAreaHeight() - 95) / 30;
    int printed = 0;
    for (int p = 1; p <= doc.GetPageCount(); ++p)
    {
        SCOPED_TRACE(p);
        const auto headings = Tables(p, 1);
        ASSERT_EQ(headings.size(), 1u);
        int rowsHere = 0;
        for (CTableFrame* t : Tables(p))
            if (t != headings[0])
            {
                rowsHere = t->GetRowCount();
                EXPECT_EQ(CellText(t, 0, 0), CString(std::to_string(printed + 1)));
            }
        // Page 1 holds 80 rows, and each later page holds what fits or what is left.
        EXPECT_EQ(rowsHere, p == 1 ? 80 : std::min(fitNext, 250 - printed));
        bool hasTitle = false;
        for (int i = 0; i < doc.GetPage(p)->GetFrameCount(); ++i)
            if (auto* t = dynamic_cast<CTxtFrame*>(doc.GetPage(p)->GetFrame(i)))
                hasTitle |= t->GetText() == CString("Stäbe");
        // Only page 1 carries the title; later pages repeat only the heading.
        EXPECT_EQ(hasTitle, p == 1);
        printed += rowsHere;
    }
    EXPECT_EQ(printed, 250);
    // 170 rows remain after page 1, spread with ceiling division over full pages.
    EXPECT_EQ(doc.GetPageCount(), 1 + (170 + fitNext - 1) / fitNext);
}

TEST_F(BlockFixture, LittleHeightLeftStartsANewPageFirst)
{
    auto* filler = new CTxtFrame();
    // With 174 left, the table does not start here: page 1 keeps only the filler, and the title
    // and all blocks go on page 2.
    filler->SetRect(0, 0, 10, doc.GetAreaHeight() - 174);
    doc.AddFrame(filler);
    doc.NewLine();
    PrintBlockTable(doc, Nodes(3), style);
    ASSERT_EQ(doc.GetPageCount(), 2);
    EXPECT_EQ(doc.GetPage(1)->GetFrameCount(), 1);
    // Page 2 holds three headings and three bodies.
    EXPECT_EQ(Tables(2).size(), 3u + 3u);
}

TEST_F(BlockFixture, EvenAPageTooShortForARowTakesOneRowAndEnds)
{
    // A print area too low for a heading and a row: every page still takes
    // one row per block, so the table ends after finitely many pages.
    doc.Clear();
    // 120 is too low even for the title, so page 1 stays empty.
    doc.SetAreaHeight(120);
    doc.NewPage();
    PrintBlockTable(doc, Nodes(12), style);
    int rows = 0;
    for (int p = 1; p <= doc.GetPageCount(); ++p)
        for (CTableFrame* t : Tables(p))
            if (t->GetRowCount() >= 1 && CellText(t, 0, 0) != CString("Knoten"))
                rows += t->GetRowCount();
    EXPECT_EQ(rows, 12);
    // The first page is left at once (less than a title's height), then
    // 3 blocks of one row per page.
    EXPECT_EQ(doc.GetPage(1)->GetFrameCount(), 0);
    // 12 nodes at 3 blocks of one row each take 4 pages after the empty one.
    EXPECT_EQ(doc.GetPageCount(), 1 + 4);
}

TEST_F(BlockFixture, NoObjectsPrintsTheTitleOnly)
{
    // With no objects there are no blocks, so only the title frame is placed.
    PrintBlockTable(doc, Nodes(0), style);
    ASSERT_EQ(doc.GetPageCount(), 1);
    EXPECT_EQ(doc.GetPage(1)->GetFrameCount(), 1);
    EXPECT_TRUE(Tables(1).empty());
}
