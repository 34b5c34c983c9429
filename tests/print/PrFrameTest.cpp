// The general-purpose frames: edge lines, texts, boxed texts, tables and
// recorded pictures, drawn through a recording print context.

#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "print/PrDoc.h"
#include "tests/print/RecordingPrintDC.h"

namespace
{
// A document mapping one device pixel to 0.1 mm, with one empty page.
struct FrameFixture : ::testing::Test
{
    CRecordingPrintDC dc;
    CPrDoc doc;
    // The pens and the font belong to the fixture and outlive every frame on the page; the
    // recording context stores their addresses, so the tests compare pointers.
    CPrPen pen{0, 5, RGB(0, 0, 0)};
    CPrPen thin{0, 1, RGB(0, 0, 0)};
    CPrFont font{"Arial", 25, 400};
    void SetUp() override
    {
        dc.offsetX = 0;
        dc.offsetY = 0;
        doc.SetupPrintDevice(&dc);
        doc.SetPageAreas(20, 10, 10, 10);
        // A page is opened so that AddFrame has somewhere to place frames; without one AddFrame
        // does nothing.
        doc.NewPage();
    }
};
} // namespace

TEST_F(FrameFixture, BorderWithOnlyTheTopPenDrawsOneLineAcross)
{
    auto* border = new CBorderFrame();
    border->SetRect(0, 0, 400, 60);
    border->SetPens(nullptr, &pen, nullptr, nullptr);
    doc.AddFrame(border);
    doc.GetPage(1)->DrawPage(&dc);
    ASSERT_EQ(dc.lines.size(), 1u);
    const auto& l = dc.lines[0];
    // Lines are recorded in frame-local coordinates before mapping, so the top edge runs from
    // (0,0) to (400,0) although the frame sits at the print area's corner.
    EXPECT_EQ((std::vector<int>{l.x0, l.y0, l.x1, l.y1}), (std::vector<int>{0, 0, 400, 0}));
    EXPECT_EQ(l.pen, &pen);
    EXPECT_EQ(dc.CurrentPen(), nullptr); // the previous pen is selected back
}

TEST_F(FrameFixture, BorderDrawsLeftRightTopBottomInThatOrder)
{
    const CPrPen left{0, 1, 1}, top{0, 1, 2}, right{0, 1, 3}, bottom{0, 1, 4};
    CBorderFrame border;
    border.SetRect(0, 0, 70, 30);
    border.SetPens(&left, &top, &right, &bottom);
    // The frame is drawn directly, without a page or a mapping; SetPens takes left, top, right,
    // bottom, but the lines come out left, right, top, bottom, and the distinct colours 1 to 4
    // tell the pens apart.
    border.Draw(&dc);
    ASSERT_EQ(dc.lines.size(), 4u);
    struct Edge { const CPrPen* pen; int x0, y0, x1, y1; };
    const Edge expected[] = {{&left, 0, 0, 0, 30}, {&right, 70, 0, 70, 30}, {&top, 0, 0, 70, 0}, {&bottom, 0, 30, 70, 30}};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(dc.lines[i].pen, expected[i].pen);
        EXPECT_EQ((std::vector<int>{dc.lines[i].x0, dc.lines[i].y0, dc.lines[i].x1, dc.lines[i].y1}),
                  (std::vector<int>{expected[i].x0, expected[i].y0, expected[i].x1, expected[i].y1}));
    }
}

TEST_F(FrameFixture, TextDrawsOpaqueIntoItsRectangleWithItsFontAndFormat)
{
    // The second argument is the text format, passed unchanged to the context; the text fills the
    // frame's whole rectangle and is drawn opaque.
    CTxtFrame text(CString("Knoten"), 37, &font);
    text.SetRect(0, 0, 300, 50);
    text.Draw(&dc);
    ASSERT_EQ(dc.texts.size(), 1u);
    const auto& t = dc.texts[0];
    EXPECT_EQ(t.text, CString("Knoten"));
    EXPECT_EQ((std::vector<int>{t.left, t.top, t.right, t.bottom}), (std::vector<int>{0, 0, 300, 50}));
    EXPECT_EQ(t.format, 37u);
    EXPECT_EQ(t.font, &font);
    EXPECT_FALSE(t.transparent);
    EXPECT_EQ(dc.CurrentFont(), nullptr);
}

TEST_F(FrameFixture, BoxedTextInsetsItsTextInsideItsLines)
{
    // Text part x = 10 and width 10: 1 mm inside the left and the right line.
    auto* cell = new CBTxtFrame();
    cell->SetRect(0, 0, 200, 30);
    cell->m_border.SetPens(&pen, nullptr, &pen, nullptr);
    cell->m_text.SetText(CString("12.500"));
    // A y and height of 0 put the text's top level with the lines' top, as checked below.
    cell->m_text.SetRect(10, 0, 10, 0);
    doc.AddFrame(cell);
    doc.GetPage(1)->DrawPage(&dc);
    ASSERT_EQ(dc.texts.size(), 1u);
    ASSERT_EQ(dc.lines.size(), 2u);
    // dx0 and dleft are device coordinates after mapping, so the lines and the text are compared
    // in the same space.
    const int leftLine = dc.lines[0].dx0;
    const int rightLine = dc.lines[1].dx0;
    EXPECT_EQ(rightLine - leftLine, 200);
    EXPECT_EQ(dc.texts[0].dleft - leftLine, 10);
    EXPECT_EQ(rightLine - dc.texts[0].dright, 10);
    EXPECT_EQ(dc.texts[0].dtop, dc.lines[0].dy0);
    // The layout is fixed at the first draw: moving the cell later moves nothing.
    cell->SetX(cell->GetX() + 500);
    dc.texts.clear();
    doc.GetPage(1)->DrawPage(&dc);
    EXPECT_EQ(dc.texts[0].dleft - leftLine, 10);
}

TEST(TableFrame, SizesFollowRowsAndColumns)
{
    // The arguments are rows, then columns; rows default to 50 high and columns to 300 wide: 2 ×
    // 300 = 600 and 3 × 50 = 150, then 50 + 80 + 50 = 180 and 100 + 300 = 400.
    CTableFrame table(3, 2);
    EXPECT_EQ(table.GetWidth(), 600);
    EXPECT_EQ(table.GetHeight(), 150);
    table.SetRowHeight(1, 80);
    EXPECT_EQ(table.GetHeight(), 180);
    table.SetColumnWidth(0, 100);
    EXPECT_EQ(table.GetWidth(), 400);
    EXPECT_EQ(table.GetRowHeight(1), 80);
    EXPECT_EQ(table.GetColumnWidth(0), 100);
}

TEST(TableFrame, IndexesOutsideTheTableThrowAndChangeNothing)
{
    CTableFrame table(2, 2);
    struct Case { int row, column; };
    for (const Case c : {Case{-1, 0}, Case{2, 0}, Case{0, -1}, Case{0, 2}})
    {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        auto* cell = new CTxtFrame();
        // A rejected SetCell leaves the cell with the caller, which deletes it here.
        EXPECT_THROW(table.SetCell(c.row, c.column, cell), CInvalidArgException);
        delete cell;
        EXPECT_THROW(table.GetCell(c.row, c.column), CInvalidArgException);
    }
    EXPECT_THROW(table.SetRowHeight(2, 10), CInvalidArgException);
    EXPECT_THROW(table.SetColumnWidth(-1, 10), CInvalidArgException);
    // After the failed calls the sizes are still the defaults, 2 × 300 wide and 2 × 50 high.
    EXPECT_EQ(table.GetWidth(), 600);
    EXPECT_EQ(table.GetHeight(), 100);
}

TEST_F(FrameFixture, TableCellsArePlacedColumnByColumnAndNullCellsStayEmpty)
{
    auto* table = new CTableFrame(2, 3);
    table->SetColumnWidth(0, 100);
    table->SetColumnWidth(1, 150);
    table->SetRowHeight(1, 30);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            if (!(r == 1 && c == 1))
                table->SetCell(r, c, new CTxtFrame(CString(std::to_string(r) + std::to_string(c)), 0, nullptr));
    doc.AddFrame(table);
    doc.GetPage(1)->DrawPage(&dc);
    ASSERT_EQ(dc.texts.size(), 5u);
    // Cells are drawn column by column, top to bottom within each column; the null cell at row 1,
    // column 1 draws nothing, which leaves five texts.
    const std::vector<std::string> order = {"00", "10", "01", "02", "12"};
    const int x0 = doc.GetAreaLeft();
    const int y0 = doc.GetAreaTop();
    struct Rect { int l, t, r, b; };
    // Column edges 0, 100, 250 and 550 come from the widths 100 and 150 and the default 300; row
    // edges 0, 50 and 80 come from the default 50 and the set 30.
    const Rect rects[] = {{x0, y0, x0 + 100, y0 + 50},
                          {x0, y0 + 50, x0 + 100, y0 + 80},
                          {x0 + 100, y0, x0 + 250, y0 + 50},
                          {x0 + 250, y0, x0 + 550, y0 + 50},
                          {x0 + 250, y0 + 50, x0 + 550, y0 + 80}};
    for (size_t i = 0; i < order.size(); ++i)
    {
        SCOPED_TRACE(order[i]);
        const auto& t = dc.texts[i];
        EXPECT_EQ(t.text, CString(order[i]));
        EXPECT_EQ((std::vector<int>{t.dleft, t.dtop, t.dright, t.dbottom}),
                  (std::vector<int>{rects[i].l, rects[i].t, rects[i].r, rects[i].b}));
    }
}

TEST_F(FrameFixture, DefaultPictureIsTheRedPlaceholder)
{
    auto* graphic = new CGrFrame(0, 0, 200, 100);
    EXPECT_FALSE(graphic->HasPicture());
    // Recording with no drawing of its own stores a placeholder picture, after which the frame has
    // a picture.
    graphic->RecordMetaFile();
    ASSERT_TRUE(graphic->HasPicture());
    doc.AddFrame(graphic);
    doc.GetPage(1)->DrawPage(&dc);
    ASSERT_EQ(dc.lines.size(), 4u);
    // Four red lines of width 0 over the 200 × 100 picture, whose last pixel is (199, 99): one
    // diagonal, the right edge, the other diagonal, then the left edge.
    const std::vector<std::vector<int>> expected = {{0, 0, 199, 99}, {199, 99, 199, 0}, {199, 0, 0, 99}, {0, 99, 0, 0}};
    for (size_t i = 0; i < 4; ++i)
    {
        const auto& l = dc.lines[i];
        EXPECT_EQ((std::vector<int>{l.x0, l.y0, l.x1, l.y1}), expected[i]);
        ASSERT_NE(l.pen, nullptr);
        EXPECT_EQ(l.pen->m_color, RGB(255, 0, 0));
        EXPECT_EQ(l.pen->m_nWidth, 0);
    }
    // Playback is wrapped in exactly one save and one restore of the context state.
    EXPECT_EQ(dc.saves, 1);
    EXPECT_EQ(dc.restores, 1);
}

TEST_F(FrameFixture, PictureIsFixedWhenRecordedAndStretchedOntoTheFrame)
{
    auto* graphic = new CGrFrame(0, 0, 200, 100);
    graphic->RecordMetaFile();
    graphic->SetWidth(400); // later size changes stretch the same picture
    graphic->SetHeight(300);
    doc.AddFrame(graphic);
    doc.GetPage(1)->DrawPage(&dc);
    ASSERT_EQ(dc.lines.size(), 4u);
    const int x0 = doc.GetAreaLeft();
    const int y0 = doc.GetAreaTop();
    // Picture (199, 99) lands at 2 × 199, 3 × 99 inside the frame.
    EXPECT_EQ(dc.lines[0].dx1, x0 + 398);
    EXPECT_EQ(dc.lines[0].dy1, y0 + 297);
}

TEST(GrFrame, WithoutAPictureDrawsNothing)
{
    CRecordingPrintDC dc;
    CGrFrame graphic;
    // A default graphic frame is 1 × 1 and has no picture, so Draw neither draws nor saves the
    // context.
    EXPECT_EQ(graphic.GetWidth(), 1);
    EXPECT_EQ(graphic.GetHeight(), 1);
    graphic.Draw(&dc);
    EXPECT_TRUE(dc.lines.empty());
    EXPECT_EQ(dc.saves, 0);
}
