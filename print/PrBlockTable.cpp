/*
 * Prints a table of `count` objects as blocks standing side by side. ComputeBlockLayout picks the
 * blocks and rows from the space below the title. PrintBlockTable then adds, on each page, one
 * heading frame and one body frame per block, and starts a new page until every object has a cell.
 * Objects run down each block, then across, and that index is what the table's callbacks receive.
 */
#include "print/PrBlockTable.h"

#include <algorithm>

#include "print/PrDoc.h"

namespace
{
// Rounds up for positive operands: CeilDiv(10, 3) is 4.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// One row's height.
constexpr int kRowHeight = 30;
constexpr int kHeadingHeight = 50;
constexpr int kBlockGap = 10;
constexpr int kMaxGap = 300;
constexpr int kFirstBlockX = 30;
constexpr int kTitleBreak = 175;

UINT FormatOf(EBlockAlign align)
{
    switch (align)
    {
    case EBlockAlign::Right: return kBlockFormatRight;
    case EBlockAlign::Left: return kBlockFormatLeft;
    case EBlockAlign::Center: break;
    }
    return kBlockFormatCenter;
}

// x and y are the gap on the line and the offset below the line top, as CPrDoc::AddFrame reads
// them.
CTableFrame* NewBlockTable(int rows, const SBlockTable& table, int x, int y, int rowHeight)
{
    auto* frame = new CTableFrame(rows, static_cast<int>(table.columns.size()));
    for (int r = 0; r < rows; ++r)
        frame->SetRowHeight(r, rowHeight);
    for (size_t c = 0; c < table.columns.size(); ++c)
        frame->SetColumnWidth(static_cast<int>(c), table.columns[c].width);
    frame->SetX(x);
    frame->SetY(y);
    return frame;
}
} // namespace

// Example: 2000 left with headingSpace 95 gives (2000 - 95) / 30 = 63 rows.
int BlockRowsThatFit(int height, int headingSpace) { return std::max(1, (height - headingSpace) / kRowHeight); }

int BlockRowsOnNextPage(int remaining, int blocks, int fit)
{
    if (blocks <= 0)
        return 0;
    // Example: 100 objects over 3 blocks ask for 34 rows, capped at `fit`.
    return std::max(1, std::min(CeilDiv(remaining, blocks), std::max(1, fit)));
}

SBlockLayout ComputeBlockLayout(int count, int height, int width, int blockWidth, int headingSpace)
{
    SBlockLayout layout;
    // n blocks 10 apart need n * blockWidth + (n - 1) * 10 <= width; width 1800 and blockWidth 400
    // give 4.
    const int fitAcross = blockWidth + kBlockGap > 0 ? (width + kBlockGap) / (blockWidth + kBlockGap) : 1;
    const int fitDown = BlockRowsThatFit(height, headingSpace);
    if (count <= fitAcross)
    {
        layout.blocks = std::max(0, count);
        layout.rows = 1;
    }
    else
    {
        const int b = std::max(1, fitAcross);
        // If the rows fit, the blocks shrink to what they need: 10 objects with 4 across take 3
        // rows in 4 blocks, and 9 take 3 rows in 3. Otherwise the rows stop at fitDown and the
        // rest goes to later pages.
        layout.rows = CeilDiv(count, b);
        if (layout.rows > fitDown)
        {
            layout.rows = fitDown;
            layout.blocks = b;
        }
        else
            layout.blocks = CeilDiv(count, layout.rows);
    }
    if (layout.blocks > 1)
        layout.gap = std::min(kMaxGap, (width - layout.blocks * blockWidth) / (layout.blocks - 1));
    return layout;
}

void PrintBlockTable(CPrDoc& doc, const SBlockTable& table, const SBlockTableStyle& style)
{
    // Less than 175 left starts a new page, so the title is not left alone at the foot of a page.
    if (doc.RemainingHeight() < kTitleBreak)
        doc.NewPage();
    auto* title = new CTxtFrame(table.title, kBlockFormatTitle, style.titleFont);
    title->SetRect(30, 20, doc.GetAreaWidth() - 60, 30);
    doc.AddFrame(title);
    doc.NewLine();

    const int n = table.count;
    const int columns = static_cast<int>(table.columns.size());
    int blockWidth = 0;
    for (const SBlockColumn& column : table.columns)
        blockWidth += column.width;
    const SBlockLayout layout = ComputeBlockLayout(n, doc.RemainingHeight(), doc.RemainingWidth() - 60, blockWidth);
    // An empty table prints only its title.
    if (layout.blocks <= 0 || columns == 0)
        return;

    int rows = layout.rows;
    // `i` is the next object and keeps counting across blocks and pages.
    int i = 0;
    bool remarkMarked = false;
    while (true)
    {
        for (int block = 0; block < layout.blocks; ++block)
        {
            CTableFrame* heading = NewBlockTable(1, table, block == 0 ? kFirstBlockX : layout.gap, 15, kHeadingHeight);
            for (int c = 0; c < columns; ++c)
            {
                auto* cell = new CBTxtFrame();
                cell->m_border.SetPens(style.tablePen, style.tablePen, c == columns - 1 ? style.tablePen : nullptr, style.tablePen);
                cell->m_text.SetText(table.columns[static_cast<size_t>(c)].heading);
                cell->m_text.SetFormat(kBlockFormatCenter);
                cell->m_text.SetFont(style.headingFont);
                heading->SetCell(0, c, cell);
            }
            doc.AddFrame(heading);
        }
        doc.NewLine();

        for (int block = 0; block < layout.blocks; ++block)
        {
            CTableFrame* body = NewBlockTable(rows, table, block == 0 ? kFirstBlockX : layout.gap, 0, kRowHeight);
            for (int r = 0; r < rows; ++r, ++i)
            {
                // Rows with odd r get rowPen; the block's last row gets tablePen instead.
                const CPrPen* bottom = r == rows - 1 ? style.tablePen : (r % 2 == 1 ? style.rowPen : nullptr);
                for (int c = 0; c < columns; ++c)
                {
                    const SBlockColumn& column = table.columns[static_cast<size_t>(c)];
                    EBlockAlign align = column.align;
                    int inset = column.inset;
                    auto* cell = new CBTxtFrame();
                    cell->m_border.SetPens(style.tablePen, nullptr, c == columns - 1 ? style.tablePen : nullptr, bottom);
                    // Slots past the last object still get borders but no text, so a short final
                    // block keeps its shape.
                    if (i < n)
                    {
                        if (table.cellText)
                            cell->m_text.SetText(table.cellText(i, c));
                        if (table.cellAlign)
                            table.cellAlign(i, c, align, inset);
                        if (table.cellMarksRemark && table.cellMarksRemark(i, c))
                            remarkMarked = true;
                    }
                    cell->m_text.SetFormat(FormatOf(align));
                    cell->m_text.SetFont(style.cellFont);
                    // A left inset for left-aligned cells, else a right inset
                    // (centred cells keep a gap on the right when given one).
                    if (align == EBlockAlign::Left)
                        cell->m_text.SetX(inset);
                    else
                        cell->m_text.SetWidth(inset);
                    body->SetCell(r, c, cell);
                }
            }
            doc.AddFrame(body);
        }
        doc.NewLine();

        if (i >= n)
            break;
        doc.NewPage();
        // The blocks and gap stay as on the first page; only the rows are recomputed. Example: 200
        // objects in 3 blocks of 40 leave 80, giving 27 rows per block on the next page if 27 fit.
        rows = BlockRowsOnNextPage(n - i, layout.blocks, BlockRowsThatFit(doc.RemainingHeight()));
    }

    // Printed once, below the last page, if any cell on any page asked for it.
    if (remarkMarked)
    {
        auto* remark = new CTxtFrame(table.remark, kBlockFormatRemark, style.cellFont);
        remark->SetRect(30, 20, doc.GetAreaWidth() - 60, 60);
        doc.AddFrame(remark);
        doc.NewLine();
    }
}
