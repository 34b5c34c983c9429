/*
 * Provides the shared pieces of the report tables: the style of fonts and pens, the number format,
 * index lists of members, supports and nodes, and single text lines and headings. Its main piece
 * is PrintReportTable, which lays a table out as side-by-side blocks. That function gets the block
 * count and rows per block from the block layout. On each page it adds one caption row and one
 * body table per block, feeding consecutive row indexes to the caller's fill callback. It repeats
 * on new pages until every row is placed, and each table frame stays in a unique_ptr until the
 * document takes it.
 */
#include "print/PrReportTable.h"

#include <cmath>
#include <memory>

#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "results/SystemR1.h"
#include "platform/core/UiServices.h"
#include "print/PrBlockTable.h"
#include "print/PrDoc.h"
#include "print/PrintTexts.h"

namespace
{
constexpr double kZeroBelow = 1.1920928955078125e-07; // 2^-23
// Height of every body row; the caption row uses the table's own captionHeight.
constexpr int kRowHeight = 30;
// x of the first block; each later block is placed at layout.gap.
constexpr int kFirstBlockX = 30;

// Keeps the system's own indexes, skipping null objects and, with selectedOnly, unselected ones,
// so the result may have gaps. Members 0 to 3 with member 1 unselected give 0, 2, 3.
template <class Selectable>
std::vector<int> Listing(int count, bool selectedOnly, Selectable* (*at)(IQSystem*, int), IQSystem* system)
{
    std::vector<int> indexes;
    for (int i = 0; i < count; ++i)
    {
        Selectable* object = at(system, i);
        if (object == nullptr)
            continue;
        if (!selectedOnly || object->GetSelected())
            indexes.push_back(i);
    }
    return indexes;
}

// The table is the caller's until the page takes it, so a failure while its
// cells are made (an allocation, a fill callback) frees it.
std::unique_ptr<CTableFrame> NewTable(int rows, const SReportTable& table, int x, int y, int rowHeight)
{
    auto frame = std::make_unique<CTableFrame>(rows, static_cast<int>(table.columns.size()));
    for (int r = 0; r < rows; ++r)
        frame->SetRowHeight(r, rowHeight);
    for (size_t c = 0; c < table.columns.size(); ++c)
        frame->SetColumnWidth(static_cast<int>(c), table.columns[c].width);
    frame->SetX(x);
    frame->SetY(y);
    return frame;
}

// The cell frame is handed to its table through SetCell. leftInset and topInset set the text
// position, and rightInset is passed to SetWidth.
CBTxtFrame* NewCell(const SReportCell& cell)
{
    auto* frame = new CBTxtFrame();
    frame->m_border.SetPens(cell.left, cell.top, cell.right, cell.bottom);
    frame->m_text.SetText(cell.text);
    frame->m_text.SetFormat(cell.format);
    frame->m_text.SetFont(cell.font);
    frame->m_text.SetX(cell.leftInset);
    frame->m_text.SetY(cell.topInset);
    frame->m_text.SetWidth(cell.rightInset);
    return frame;
}
} // namespace

// All fonts are Arial and each is registered with the document as it is made: heading 35 bold
// italic, title 30 bold, caption 25 bold, cell 25 regular and extreme 25 bold italic. The thick
// pen has width 2 and the thin one width 0.
SReportStyle MakeReportStyle(CPrDoc& doc)
{
    SReportStyle style;
    auto font = [&doc](int height, int weight, bool italic) {
        auto* f = new CPrFont(CString("Arial"), height, weight, italic);
        doc.AddGdiObject(f);
        return f;
    };
    auto pen = [&doc](int width) {
        auto* p = new CPrPen(0, width, RGB(0, 0, 0));
        doc.AddGdiObject(p);
        return p;
    };
    style.heading = font(35, 700, true);
    style.title = font(30, 700, false);
    style.caption = font(25, 700, false);
    style.cell = font(25, 400, false);
    style.extreme = font(25, 700, true);
    style.thick = pen(2);
    style.thin = pen(0);
    return style;
}

// With zeroStep, magnitudes below 2^-23 become 0 first. Fixed "%.3f" is used for 0 and for
// lowerBound <= |v| < 1e6, else "%.3e". With lowerBound 0.1, 0.05 prints "5.000e-02", 12.5 prints
// "12.500" and 2500000 prints "2.500e+06".
CString FormatReportValue(double value, bool zeroStep, double lowerBound)
{
    if (zeroStep && std::fabs(value) < kZeroBelow)
        value = 0.0;
    const double magnitude = std::fabs(value);
    const bool fixed = value == 0.0 || (magnitude >= lowerBound && magnitude < 1000000.0);
    return CString::Formatted(fixed ? "%.3f" : "%.3e", value);
}

std::vector<int> ListMembers(IQSystem* system, bool selectedOnly)
{
    return Listing<IQMember>(static_cast<int>(system->GetMemberCount()), selectedOnly,
                             [](IQSystem* s, int i) { return s->GetMember(i); }, system);
}

std::vector<int> ListSupports(IQSystem* system, bool selectedOnly)
{
    return Listing<IQSupport>(static_cast<int>(system->GetSupportCount()), selectedOnly,
                              [](IQSystem* s, int i) { return s->GetSupport(i); }, system);
}

std::vector<int> ListNodes(IQSystem* system, bool selectedOnly)
{
    return Listing<IQNode>(static_cast<int>(system->GetNodeCount()), selectedOnly,
                           [](IQSystem* s, int i) { return s->GetNode(i); }, system);
}

// The line spans the area width less 30 on each side, with y as the gap above it, and the document
// moves to a new line after it.
void AddReportLine(CPrDoc& doc, const CString& text, int y, int height, UINT format, const CPrFont* font)
{
    auto* frame = new CTxtFrame(text, format, font);
    frame->SetRect(30, y, doc.GetAreaWidth() - 60, height);
    doc.AddFrame(frame);
    doc.NewLine();
}

// When less than pageBreak remains, the page breaks first so the heading starts where that much
// room is left.
void AddReportHeading(CPrDoc& doc, const CString& text, const SReportStyle& style, int pageBreak)
{
    if (doc.RemainingHeight() < pageBreak)
        doc.NewPage();
    AddReportLine(doc, text, 30, 35, kReportFormatLeft, style.heading);
}

void AddReportTitle(CPrDoc& doc, const CString& text, const SReportStyle& style, int pageBreak)
{
    if (doc.RemainingHeight() < pageBreak)
        doc.NewPage();
    AddReportLine(doc, text, 20, 30, kReportFormatLeft, style.title);
}

// Reads the first-order results and returns false when there are none, their status is not 0, or
// the node matrix is missing. Indexes outside the matrix's row count are ignored. A node counts
// once its value reaches 2^-23 in magnitude.
bool HasTurnedNode(IQSystem* system, const std::vector<int>& nodes)
{
    const IQSystemR1* r = system == nullptr ? nullptr : system->GetSystemR1();
    if (r == nullptr || r->GetStatus() != 0 || r->GetNodeDofMatrix() == nullptr)
        return false;
    const UINT count = r->GetNodeDofMatrix()->GetRows();
    for (int i : nodes)
        if (i >= 0 && static_cast<UINT>(i) < count && std::fabs(r->GetNodeValue(static_cast<UINT>(i))) >= 1.1920928955078125e-07)
            return true;
    return false;
}

void AddTurnedNodeRemark(CPrDoc& doc, const CPrLangTable& texts, const SReportStyle& style, IQSystem* system,
                         const std::vector<int>& nodes)
{
    if (HasTurnedNode(system, nodes))
        AddReportLine(doc, texts.GetPrintText(CString("PR_TBL_GK_ANM")), 20, 60, kReportFormatWrap, style.cell);
}

// Always returns false, so callers can return its result to stop the printout.
bool ReportOutOfMemory(const CPrLangTable& texts)
{
    AfxMessageBox(texts.GetPrintText(CString("PR_ERR_MEM")).GetString(), MB_ICONINFORMATION);
    return false;
}

// Takes 60 from the width before the block layout, the same as the 30 margin on each side of a
// report line.
SReportLayout ComputeReportLayout(int count, int remainingHeight, int remainingWidth, int blockWidth, int headingSpace)
{
    const SBlockLayout layout = ComputeBlockLayout(count, remainingHeight, remainingWidth - 60, blockWidth, headingSpace);
    return {layout.blocks, layout.rows, layout.gap};
}

// Returns without output when there are no rows, no columns or no block that fits. Rows fill the
// blocks in turn. With 25 rows, 2 blocks and 10 rows per block, the first page holds rows 0 to 9
// and 10 to 19, then a new page takes the last 5 with rows from BlockRowsOnNextPage.
void PrintReportTable(CPrDoc& doc, const SReportTable& table, const SReportStyle& style)
{
    const int n = table.count;
    const int columns = static_cast<int>(table.columns.size());
    if (n <= 0 || columns == 0)
        return;
    int blockWidth = 0;
    for (const SReportColumn& column : table.columns)
        blockWidth += column.width;
    const SReportLayout layout =
        ComputeReportLayout(n, doc.RemainingHeight(), doc.RemainingWidth(), blockWidth, table.headingSpace);
    if (layout.blocks <= 0)
        return;

    int rows = layout.rows;
    int next = 0;
    while (true)
    {
        for (int block = 0; block < layout.blocks; ++block)
        {
            std::unique_ptr<CTableFrame> head =
                NewTable(1, table, block == 0 ? kFirstBlockX : layout.gap, 15, table.captionHeight);
            for (int c = 0; c < columns; ++c)
            {
                SReportCell cell;
                cell.text = table.columns[static_cast<size_t>(c)].caption;
                cell.format = table.captionFormat;
                cell.topInset = table.captionTopInset;
                cell.font = style.caption;
                // Every caption cell has thick left, top and bottom lines, and only the last has a
                // right one, so each column boundary is drawn once.
                cell.left = cell.top = cell.bottom = style.thick;
                cell.right = c == columns - 1 ? style.thick : nullptr;
                head->SetCell(0, c, NewCell(cell));
            }
            doc.AddFrame(head.release());
        }
        doc.NewLine();

        for (int block = 0; block < layout.blocks; ++block)
        {
            std::unique_ptr<CTableFrame> body =
                NewTable(rows, table, block == 0 ? kFirstBlockX : layout.gap, 0, kRowHeight);
            // next keeps counting past n in the last blocks, so fill also receives the indexes of
            // padding rows and must handle them.
            for (int r = 0; r < rows; ++r, ++next)
            {
                for (int c = 0; c < columns; ++c)
                {
                    SReportCell cell;
                    cell.font = style.cell;
                    cell.left = style.thick;
                    cell.right = c == columns - 1 ? style.thick : nullptr;
                    // Defaults before fill: thick outer lines, a thin line under every second row
                    // and a thick one under the last row. fill may change any of them.
                    cell.bottom = r == rows - 1 ? style.thick : (r % 2 == 1 ? style.thin : nullptr);
                    if (table.fill)
                        table.fill(next, c, cell);
                    body->SetCell(r, c, NewCell(cell));
                }
            }
            doc.AddFrame(body.release());
        }
        doc.NewLine();

        // The block count stays fixed across pages; only the rows per block are worked out again
        // for the rows that remain.
        if (next >= n)
            break;
        doc.NewPage();
        rows = BlockRowsOnNextPage(n - next, layout.blocks, BlockRowsThatFit(doc.RemainingHeight(), table.headingSpace));
    }
}
