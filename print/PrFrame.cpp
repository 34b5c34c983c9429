/*
 * Draws the frames of a printed page into a print context, and records pictures for graphic
 * frames. The boxed text and the table place their parts once, on their first Draw, from their own
 * page position. After that they map each part through the page's print document and draw it, so
 * every part draws in its own coordinates. A graphic frame draws into a recorder that stores the
 * calls in a picture, and later plays that picture back between SaveDC and RestoreDC. Pens and
 * fonts selected while drawing are put back before a Draw returns.
 */
#include "print/PrFrame.h"

#include "platform/core/Exception.h"
#include "platform/core/Geometry.h"
#include "print/PrDoc.h"

namespace
{
// Maps `frame` through its page's print document; a frame on no page draws
// in the context as it stands.
void MapOnPage(IQPrintDC* dc, const CFrame* frame)
{
    // A frame with no page, or a page with no document, is drawn without remapping, in whatever
    // mapping the caller left in the context.
    if (frame->GetPage() != nullptr && frame->GetPage()->GetDoc() != nullptr)
        frame->GetPage()->GetDoc()->MapFrame(dc, frame);
}

void DrawEdge(IQPrintDC* dc, const CPrPen* pen, int x0, int y0, int x1, int y1)
{
    // A null pen leaves its edge out. The previous pen is selected again afterwards, so frames
    // drawn later keep the caller's pen.
    if (pen == nullptr)
        return;
    const CPrPen* previous = dc->SelectPen(pen);
    dc->MoveTo(x0, y0);
    dc->LineTo(x1, y1);
    dc->SelectPen(previous);
}
} // namespace

void CBorderFrame::Draw(IQPrintDC* dc)
{
    // Edges follow the frame's own box from (0, 0) to (width, height): a 300 x 50 frame gets its
    // right edge from (300, 0) to (300, 50).
    DrawEdge(dc, m_pLeft, 0, 0, 0, m_nHeight);
    DrawEdge(dc, m_pRight, m_nWidth, 0, m_nWidth, m_nHeight);
    DrawEdge(dc, m_pTop, 0, 0, m_nWidth, 0);
    DrawEdge(dc, m_pBottom, 0, m_nHeight, m_nWidth, m_nHeight);
}

void CTxtFrame::Draw(IQPrintDC* dc)
{
    // A font is selected, and later restored, only when the frame has one; with none, the
    // context's current font draws the text.
    const CPrFont* previous = nullptr;
    if (m_pFont != nullptr)
        previous = dc->SelectFont(m_pFont);
    dc->SetBkTransparent(false);
    dc->DrawText(m_strText, 0, 0, m_nWidth, m_nHeight, m_nFormat);
    if (m_pFont != nullptr)
        dc->SelectFont(previous);
}

void CBTxtFrame::Draw(IQPrintDC* dc)
{
    // Until the first Draw, the part rectangles hold insets. This turns them into page rectangles
    // once, and the flag stops a second Draw from applying the insets again. Example: a cell at
    // (100, 200), 540 x 50, whose text has inset x 10 and right inset 10, puts its text at (110,
    // 200), 520 x 50.
    if (m_bLayoutPending)
    {
        for (CFrame* part : {static_cast<CFrame*>(&m_text), static_cast<CFrame*>(&m_border)})
        {
            part->SetRect(m_nX + part->GetX(), m_nY + part->GetY(), m_nWidth - part->GetX() - part->GetWidth(),
                          m_nHeight - part->GetY() - part->GetHeight());
            // The parts take the cell's page so that MapOnPage can reach the document that maps
            // them.
            part->SetPage(m_pPage);
        }
        m_bLayoutPending = false;
    }
    // Each part is mapped on its own, because its rectangle can differ from the cell's.
    MapOnPage(dc, &m_text);
    m_text.Draw(dc);
    MapOnPage(dc, &m_border);
    m_border.Draw(dc);
}

// Negative counts become 0, giving an empty table. All cells start null. The size starts at 300
// per column and 50 per row, so a 3-row, 4-column table is 1200 wide and 150 high.
CTableFrame::CTableFrame(int rows, int columns)
    : CFrame(0, 0, 0, 0), m_nRows(rows < 0 ? 0 : rows), m_nColumns(columns < 0 ? 0 : columns),
      m_cells(static_cast<size_t>(m_nRows) * static_cast<size_t>(m_nColumns)), m_rowHeights(static_cast<size_t>(m_nRows), 50),
      m_columnWidths(static_cast<size_t>(m_nColumns), 300)
{
    m_nWidth = m_nColumns * 300;
    m_nHeight = m_nRows * 50;
}

void CTableFrame::CheckIndex(int row, int column) const
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nColumns)
        AfxThrowInvalidArgException();
}

void CTableFrame::SetCell(int row, int column, CFrame* cell)
{
    CheckIndex(row, column);
    // The table takes ownership: reset deletes any cell already in the slot, and a null cell
    // empties it.
    m_cells[static_cast<size_t>(row * m_nColumns + column)].reset(cell);
}

CFrame* CTableFrame::GetCell(int row, int column) const
{
    CheckIndex(row, column);
    return m_cells[static_cast<size_t>(row * m_nColumns + column)].get();
}

void CTableFrame::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= m_nRows)
        AfxThrowInvalidArgException();
    int& entry = m_rowHeights[static_cast<size_t>(row)];
    // Keeps the height equal to the sum of the row heights: setting row 0 from 50 to 30 in a 3-row
    // table turns 150 into 130. The index is checked first, so a bad row changes nothing.
    m_nHeight += height - entry;
    entry = height;
}

void CTableFrame::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= m_nColumns)
        AfxThrowInvalidArgException();
    int& entry = m_columnWidths[static_cast<size_t>(column)];
    // Keeps the width equal to the sum of the column widths, in the same way as SetRowHeight.
    m_nWidth += width - entry;
    entry = width;
}

int CTableFrame::GetRowHeight(int row) const
{
    if (row < 0 || row >= m_nRows)
        AfxThrowInvalidArgException();
    return m_rowHeights[static_cast<size_t>(row)];
}

int CTableFrame::GetColumnWidth(int column) const
{
    if (column < 0 || column >= m_nColumns)
        AfxThrowInvalidArgException();
    return m_columnWidths[static_cast<size_t>(column)];
}

void CTableFrame::Draw(IQPrintDC* dc)
{
    // Layout runs once. It walks the columns from the left and the rows from the top, and gives
    // each cell the running x and y from the table's own page position. Empty cells still take
    // their row's and column's space. With widths 70 and 100 at table x 30, the columns start at
    // 30 and 100.
    if (m_bLayoutPending)
    {
        int x = m_nX;
        for (int c = 0; c < m_nColumns; ++c)
        {
            int y = m_nY;
            for (int r = 0; r < m_nRows; ++r)
            {
                if (CFrame* cell = m_cells[static_cast<size_t>(r * m_nColumns + c)].get())
                {
                    cell->SetRect(x, y, m_columnWidths[static_cast<size_t>(c)], m_rowHeights[static_cast<size_t>(r)]);
                    cell->SetPage(m_pPage);
                }
                y += m_rowHeights[static_cast<size_t>(r)];
            }
            x += m_columnWidths[static_cast<size_t>(c)];
        }
        m_bLayoutPending = false;
    }
    // Each non-null cell is mapped through its page and drawn, column by column.
    for (int c = 0; c < m_nColumns; ++c)
        for (int r = 0; r < m_nRows; ++r)
            if (CFrame* cell = m_cells[static_cast<size_t>(r * m_nColumns + c)].get())
            {
                MapOnPage(dc, cell);
                cell->Draw(dc);
            }
}

// --- pictures -------------------------------------------------------------------

namespace
{
// Operands left out stay 0, and object stays -1, which means no pen or font.
CPrPicture::SOp Op(CPrPicture::SOp::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0)
{
    CPrPicture::SOp op;
    op.kind = kind;
    op.a = a;
    op.b = b;
    op.c = c;
    op.d = d;
    return op;
}

// Records the drawing calls into a picture.
class CPictureRecorder : public IQPrintDC
{
public:
    // The picture is held by reference, so it must outlive the recorder.
    explicit CPictureRecorder(CPrPicture& picture) : m_picture(picture) {}

    // Nothing is printed while recording, so device queries report nothing.
    int GetDeviceCaps(int) const override { return 0; }
    bool GetPrintingOffset(int&, int&) const override { return false; }
    bool GetPhysPageSize(int&, int&) const override { return false; }
    void SetWindowOrg(int x, int y) override { Add(Op(CPrPicture::SOp::WindowOrg, x, y)); }
    void SetWindowExt(int cx, int cy) override { Add(Op(CPrPicture::SOp::WindowExt, cx, cy)); }
    // The viewport is the player's: a picture only carries its window.
    void SetViewportOrg(int, int) override {}
    void SetViewportExt(int, int) override {}
    void SetBkTransparent(bool) override {}
    // No context state exists while recording; SaveDC returns a dummy level and RestoreDC ignores
    // it.
    int SaveDC() override { return 1; }
    void RestoreDC(int) override {}
    // Each selection copies the pen into the picture and records its index. A pen that the drawing
    // code frees afterwards, such as DrawGraphic's local pen, still plays back. A null pen records
    // index -1. The returned previous pen is the recorder's own last selection, so restoring it
    // records one more selection.
    const CPrPen* SelectPen(const CPrPen* pen) override
    {
        CPrPicture::SOp op = Op(CPrPicture::SOp::SelectPen);
        if (pen != nullptr)
        {
            m_picture.m_pens.push_back(*pen);
            op.object = static_cast<int>(m_picture.m_pens.size()) - 1;
        }
        Add(op);
        const CPrPen* previous = m_pen;
        m_pen = pen;
        return previous;
    }
    const CPrFont* SelectFont(const CPrFont* font) override
    {
        CPrPicture::SOp op = Op(CPrPicture::SOp::SelectFont);
        if (font != nullptr)
        {
            m_picture.m_fonts.push_back(*font);
            op.object = static_cast<int>(m_picture.m_fonts.size()) - 1;
        }
        Add(op);
        const CPrFont* previous = m_font;
        m_font = font;
        return previous;
    }
    void MoveTo(int x, int y) override { Add(Op(CPrPicture::SOp::MoveTo, x, y)); }
    void LineTo(int x, int y) override { Add(Op(CPrPicture::SOp::LineTo, x, y)); }
    // The text, its rectangle and its format are stored by value in the operation.
    void DrawText(const CString& text, int left, int top, int right, int bottom, UINT format) override
    {
        CPrPicture::SOp op = Op(CPrPicture::SOp::Text, left, top, right, bottom);
        op.format = format;
        op.text = text;
        Add(op);
    }

private:
    void Add(const CPrPicture::SOp& op) { m_picture.m_ops.push_back(op); }

    CPrPicture& m_picture;
    const CPrPen* m_pen = nullptr;
    const CPrFont* m_font = nullptr;
};
} // namespace

// Operations replay in recorded order. Selections pass pointers into the picture's own pen and
// font vectors, and index -1 selects null.
void CPrPicture::Play(IQPrintDC* dc) const
{
    for (const SOp& op : m_ops)
    {
        switch (op.kind)
        {
        case SOp::WindowOrg: dc->SetWindowOrg(op.a, op.b); break;
        case SOp::WindowExt: dc->SetWindowExt(op.a, op.b); break;
        case SOp::SelectPen: dc->SelectPen(op.object < 0 ? nullptr : &m_pens[static_cast<size_t>(op.object)]); break;
        case SOp::SelectFont: dc->SelectFont(op.object < 0 ? nullptr : &m_fonts[static_cast<size_t>(op.object)]); break;
        case SOp::MoveTo: dc->MoveTo(op.a, op.b); break;
        case SOp::LineTo: dc->LineTo(op.a, op.b); break;
        case SOp::Text: dc->DrawText(op.text, op.a, op.b, op.c, op.d, op.format); break;
        }
    }
}

// The first two operations set the window to the frame's size at recording time, so a player
// mapping onto another rectangle stretches the picture. The member is assigned only after
// DrawGraphic returns, so if drawing throws, the previous picture stays.
void CGrFrame::RecordMetaFile()
{
    auto picture = std::make_unique<CPrPicture>();
    CPictureRecorder recorder(*picture);
    recorder.SetWindowOrg(0, 0);
    recorder.SetWindowExt(m_nWidth, m_nHeight);
    DrawGraphic(&recorder);
    m_picture = std::move(picture);
}

void CGrFrame::DrawGraphic(IQPrintDC* dc)
{
    // A local pen is enough here, because the recorder copies every pen it selects.
    const CPrPen red(0, 0, RGB(255, 0, 0));
    const CPrPen* previous = dc->SelectPen(&red);
    dc->MoveTo(0, 0);
    // The corners stop at width - 1 and height - 1. A 100 x 50 frame draws (0,0), (99,49), (99,0),
    // (0,49) and back to (0,0).
    dc->LineTo(m_nWidth - 1, m_nHeight - 1);
    dc->LineTo(m_nWidth - 1, 0);
    dc->LineTo(0, m_nHeight - 1);
    dc->LineTo(0, 0);
    dc->SelectPen(previous);
}

void CGrFrame::Draw(IQPrintDC* dc)
{
    // A frame that was never recorded draws nothing.
    if (!m_picture)
        return;
    // Playback changes the window and selects objects; restoring the saved state keeps those
    // changes away from frames drawn later.
    const int saved = dc->SaveDC();
    m_picture->Play(dc);
    dc->RestoreDC(saved);
}
