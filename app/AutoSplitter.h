#pragma once
// CAutoSplitter: the 2 x 2 splitter of the graphic views of a document
// window. Every shown pane is equally large, the bars cannot be dragged, and
// one, two or four views show by hiding the second row, the second column or
// both; hiding and showing never destroy a view.
//
// Pane ids follow the framework's rule (first pane id + 16 r + c). A hidden
// row or column keeps its panes, hidden, under the ids just past the visible
// ones.

#include "platform/ui/Wnd.h"

#include <functional>

class CZoomView;

class CAutoSplitter : public CWnd
{
public:
    static constexpr int kFirstPaneId = 0xE900;
    // Border around the panes and gap between them, pixels.
    static constexpr int kBorder = 2;
    static constexpr int kGap = 7;

    CAutoSplitter();
    ~CAutoSplitter() override;

    BOOL Create(QWidget* parent);
    // Puts `view`'s pane into row `row`, column `col` (each 0 or 1).
    void SetPane(int row, int col, CZoomView* view);
    // The view that was put at (row, col) when the splitter was built.
    CZoomView* GetPaneView(int row, int col) const { return m_views[row][col]; }
    // The framework id the pane placed at (row, col) now carries.
    int GetPaneId(int row, int col) const { return m_ids[row][col]; }
    // Called whenever a pane is hidden or shown.
    void SetShowNotifier(std::function<void(CZoomView*, bool)> notify) { m_notify = std::move(notify); }

    int GetLayout() const { return m_nLayout; }
    void SetLayout(int layout);
    void ResizePanesEvenly();
    void HideColumn(int col);
    void HideRow(int row);
    void ShowColumn();
    void ShowRow();
    int GetColumnCount() const { return m_nCols; }
    int GetRowCount() const { return m_nRows; }
    int GetHiddenColumn() const { return m_nHiddenCol; }
    int GetHiddenRow() const { return m_nHiddenRow; }
    // Ideal sizes of the shown columns and rows.
    int GetColumnWidth() const { return m_nColWidth; }
    int GetRowHeight() const { return m_nRowHeight; }
    // The framework's keyboard split: does nothing and reports success.
    BOOL DoKeyboardSplit() { return TRUE; }

    void OnSize(UINT type, int cx, int cy) override;

private:
    void RecalcLayout();
    void RenumberPanes();
    bool IsPaneFocused(int row, int col) const;
    void FocusPane(int row, int col);
    void SetPaneShown(int row, int col, bool shown);

    int m_nLayout = 3;
    int m_nHiddenCol = -1;
    int m_nHiddenRow = -1;
    int m_nRows = 2;
    int m_nCols = 2;
    int m_nColWidth = 0;
    int m_nRowHeight = 0;
    CZoomView* m_views[2][2] = {};
    int m_ids[2][2] = {};
    std::function<void(CZoomView*, bool)> m_notify;
};
