/*
 * Lays out four zoom views in a fixed 2 x 2 grid whose second row, second column or both can be
 * hidden. Hiding or showing sets the hidden index and the shown count, hides or shows the pane
 * widgets through SetPaneShown, which also calls the notifier, then renumbers the pane ids,
 * recomputes the even sizes and places the widgets. ResizePanesEvenly must run before
 * RecalcLayout, since RecalcLayout reads the sizes it stores.
 */
#include "app/AutoSplitter.h"

#include "app/ZoomView.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

CAutoSplitter::CAutoSplitter()
{
    // Starting ids are first pane id + 16 r + c, so pane (1, 0) gets 0xE910.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            m_ids[r][c] = kFirstPaneId + 16 * r + c;
}

CAutoSplitter::~CAutoSplitter() = default;

BOOL CAutoSplitter::Create(QWidget* parent)
{
    return CreateChildWindow(parent, kFirstPaneId);
}

void CAutoSplitter::SetPane(int row, int col, CZoomView* view)
{
    m_views[row][col] = view;
    // Without a widget the pane is only recorded and its widget is not reparented.
    if (view && view->GetPaneWidget() && m_widget)
    {
        view->GetPaneWidget()->setParent(m_widget);
        view->GetPaneWidget()->show();
    }
    RecalcLayout();
}

void CAutoSplitter::SetLayout(int layout)
{
    // Layout 0 keeps one pane, 1 the top row, 2 the left column, 3 all four; the current layout
    // and values outside 0 to 3 are ignored.
    if (layout == m_nLayout || layout < 0 || layout > 3)
        return;
    // Everything hidden is shown again first, so each layout is built from the full grid.
    if (m_nHiddenCol >= 0)
        ShowColumn();
    if (m_nHiddenRow >= 0)
        ShowRow();
    switch (layout)
    {
    case 0:
        HideRow(1);
        HideColumn(1);
        break;
    case 1:
        HideRow(1);
        break;
    case 2:
        HideColumn(1);
        break;
    default:
        break;
    }
    m_nLayout = layout;
}

bool CAutoSplitter::IsPaneFocused(int row, int col) const
{
    const CZoomView* v = m_views[row][col];
    const QWidget* focus = QApplication::focusWidget();
    return v && focus && v->GetPaneWidget() && v->GetPaneWidget()->isAncestorOf(focus);
}

void CAutoSplitter::FocusPane(int row, int col)
{
    if (CZoomView* v = m_views[row][col])
        v->SetFocus();
}

void CAutoSplitter::SetPaneShown(int row, int col, bool shown)
{
    CZoomView* v = m_views[row][col];
    if (!v)
        return;
    if (v->GetPaneWidget())
        v->GetPaneWidget()->setVisible(shown);
    if (m_notify)
        m_notify(v, shown);
}

void CAutoSplitter::HideColumn(int col)
{
    m_nHiddenCol = col;
    // A focused pane in the column being hidden hands the focus to the next column in its row, or
    // to column 0 when col is the last.
    for (int r = 0; r < 2; ++r)
        if (IsPaneFocused(r, col))
            FocusPane(r, col + 1 < m_nCols ? col + 1 : 0);
    for (int r = 0; r < 2; ++r)
    {
        SetPaneShown(r, col, false);
    }
    // The count drops only after the panes are hidden; RenumberPanes and the sizing read it as the
    // number of shown columns.
    --m_nCols;
    RenumberPanes();
    ResizePanesEvenly();
    RecalcLayout();
}

void CAutoSplitter::HideRow(int row)
{
    m_nHiddenRow = row;
    for (int c = 0; c < 2; ++c)
        if (IsPaneFocused(row, c))
            FocusPane(row + 1 < m_nRows ? row + 1 : 0, c);
    for (int c = 0; c < 2; ++c)
    {
        // A pane of a hidden column stays hidden.
        if (c != m_nHiddenCol)
            SetPaneShown(row, c, false);
    }
    --m_nRows;
    RenumberPanes();
    ResizePanesEvenly();
    RecalcLayout();
}

void CAutoSplitter::ShowColumn()
{
    const int col = m_nHiddenCol;
    if (col < 0)
        return;
    // Clearing the index first lets RecalcLayout place the column again.
    m_nHiddenCol = -1;
    ++m_nCols;
    for (int r = 0; r < 2; ++r)
    {
        // A pane in a row that is still hidden stays hidden.
        if (r != m_nHiddenRow)
            SetPaneShown(r, col, true);
    }
    RenumberPanes();
    ResizePanesEvenly();
    RecalcLayout();
}

void CAutoSplitter::ShowRow()
{
    const int row = m_nHiddenRow;
    if (row < 0)
        return;
    m_nHiddenRow = -1;
    ++m_nRows;
    for (int c = 0; c < 2; ++c)
    {
        if (c != m_nHiddenCol)
            SetPaneShown(row, c, true);
    }
    RenumberPanes();
    ResizePanesEvenly();
    RecalcLayout();
}

// Shown rows and columns carry consecutive ids; a hidden one carries the id
// just past the shown ones.
void CAutoSplitter::RenumberPanes()
{
    // Example: with column 0 hidden and one shown column, index gives column 1 the value 0 and
    // column 0 the value 1, so pane (0, 1) takes the id 0xE900 and pane (0, 0) takes 0xE901.
    auto index = [](int i, int hidden, int count) {
        if (i == hidden)
            return count;
        return hidden >= 0 && i > hidden ? i - 1 : i;
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            m_ids[r][c] = kFirstPaneId + 16 * index(r, m_nHiddenRow, m_nRows) + index(c, m_nHiddenCol, m_nCols);
}

void CAutoSplitter::ResizePanesEvenly()
{
    if (!m_widget)
        return;
    const int w = m_widget->width() - 2 * kBorder;
    const int h = m_widget->height() - 2 * kBorder;
    // Example: a widget 300 wide leaves w = 296 and two columns of (296 - 7) / 2 = 144; a negative
    // result keeps the previous width.
    const int colWidth = (w - (m_nCols - 1) * kGap) / m_nCols;
    if (colWidth >= 0)
        m_nColWidth = colWidth;
    const int rowHeight = (h - (m_nRows - 1) * kGap) / m_nRows;
    if (rowHeight < 0)
        return;
    m_nRowHeight = rowHeight;
}

// Places the shown panes: every column and row at its ideal size, the
// remainder of the division to the last one.
void CAutoSplitter::RecalcLayout()
{
    if (!m_widget)
        return;
    const int w = m_widget->width() - 2 * kBorder;
    const int h = m_widget->height() - 2 * kBorder;
    int x = kBorder;
    int shownCol = 0;
    for (int c = 0; c < 2; ++c)
    {
        if (c == m_nHiddenCol)
            continue;
        const bool lastCol = shownCol == m_nCols - 1;
        // The last shown column takes what is left up to the border: continuing the example, x =
        // 153 gives 2 + 296 - 153 = 145, one more than 144.
        const int cw = lastCol ? std::max(0, kBorder + w - x) : m_nColWidth;
        int y = kBorder;
        int shownRow = 0;
        for (int r = 0; r < 2; ++r)
        {
            if (r == m_nHiddenRow)
                continue;
            const bool lastRow = shownRow == m_nRows - 1;
            // Rows work the same way; std::max keeps a widget that is too small from giving
            // negative sizes.
            const int rh = lastRow ? std::max(0, kBorder + h - y) : m_nRowHeight;
            // A pane without a view or widget still advances the position, so the grid keeps its
            // shape.
            if (CZoomView* v = m_views[r][c]; v && v->GetPaneWidget())
                v->GetPaneWidget()->setGeometry(x, y, cw, rh);
            y += rh + kGap;
            ++shownRow;
        }
        x += cw + kGap;
        ++shownCol;
    }
}

void CAutoSplitter::OnSize(UINT type, int cx, int cy)
{
    (void)type;
    // A minimised window (no size) keeps its pane sizes.
    if (cx <= 0 || cy <= 0)
        return;
    // The sizes come from the widget itself, not from cx and cy.
    ResizePanesEvenly();
    RecalcLayout();
}
