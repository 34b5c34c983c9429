#pragma once
// CGridCtrl: an editable grid of text cells over a QTableWidget, in the shape
// of the grid-control kit dialogs were written against. Rows and columns
// count from 0 with the fixed (header) row included: row 0 is the header row
// when the fixed row count is 1, and the rows below it are the data rows.
// The header row is drawn by the table's horizontal header, so it stays in
// place while the data rows scroll. Fixed columns are not offered.
//
// A cell holds its text, DrawText-style format flags (DT_LEFT, DT_CENTER,
// DT_RIGHT, DT_VCENTER, DT_WORDBREAK, DT_SINGLELINE, DT_END_ELLIPSIS), a
// number of its own (item data) and a type: a text cell is edited in a line
// edit, a combo cell in a drop-down combo box that offers the cell's options
// (CBS_DROPDOWN: any text may be typed as well; CBS_DROPDOWNLIST: only the
// options). When an edit ends with the text taken, the parent is told with
// GVN_ENDLABELEDIT (an NM_GRIDVIEW with the cell's row and column) after the
// cell holds its new text and after the editor has been closed, so the
// handler may refill the whole grid.
//
// Like every control of this layer the state lives in the widget: any number
// of CGridCtrl objects may stand for the same grid.

#include "platform/core/Collections.h"
#include "platform/ui/Wnd.h"

class QTableWidget;

// Notification of a finished cell edit (the kit's code).
constexpr int GVN_ENDLABELEDIT = -106;

// Cell types.
enum GRID_CELL_TYPE : int
{
    GVCT_TEXT = 0,
    GVCT_COMBO = 1
};

// Combo cell styles (the combo box styles of the same name).
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

struct NM_GRIDVIEW
{
    NMHDR hdr;
    int iRow = -1;
    int iColumn = -1;
};

class CGridCtrl : public CWnd
{
public:
    using CWnd::CWnd;
    ~CGridCtrl() override = default;

    // Removes every row and column.
    BOOL DeleteAllItems();
    // Row and column counts include the fixed row. A smaller count cuts rows
    // or columns at the end, a larger one adds empty ones.
    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int columns);
    // 0 or 1 (the header row); another count is refused.
    BOOL SetFixedRowCount(int rows);
    // Only 0 (no fixed column) is accepted.
    BOOL SetFixedColumnCount(int columns);
    int GetRowCount() const;
    int GetColumnCount() const;
    int GetFixedRowCount() const;
    int GetFixedColumnCount() const { return 0; }
    // Adds a data row before `before` (at the end when -1); its index, or -1.
    int InsertRow(const CString& heading, int before = -1);

    // Cells. A missing cell gives an empty text, format 0 and item data 0;
    // a setter on a missing cell returns FALSE and changes nothing.
    BOOL SetItemText(int row, int col, const CString& text);
    CString GetItemText(int row, int col) const;
    BOOL SetItemFormat(int row, int col, UINT format);
    UINT GetItemFormat(int row, int col) const;
    BOOL SetItemData(int row, int col, LPARAM data);
    LPARAM GetItemData(int row, int col) const;
    // Changes a data cell's type; fixed cells keep the text type (FALSE).
    BOOL SetCellType(int row, int col, int type);
    int GetCellType(int row, int col) const;
    // Options and style of a combo cell (FALSE for another cell).
    BOOL SetCellOptions(int row, int col, const CStringArray& options);
    BOOL GetCellOptions(int row, int col, CStringArray& options) const;
    BOOL SetCellComboStyle(int row, int col, DWORD style);
    DWORD GetCellComboStyle(int row, int col) const;

    // Whether data cells may be edited (default TRUE).
    void SetEditable(BOOL editable = TRUE);
    BOOL IsEditable() const;

    // Column widths in pixels; a negative width is refused and leaves the
    // column as it was.
    BOOL SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    void RedrawColumn(int col);
    // Fits every row's height (the header row's too) to its contents.
    void AutoSizeRows();
    int GetRowHeight(int row) const;

    // The table widget (nullptr when not attached to a grid).
    QTableWidget* GetTable() const;
};

// Makes the grid widget of a dialog template's GRIDCTRL line: the parent's
// GVN_ENDLABELEDIT goes to `owner` with the control id `id`.
QWidget* CreateGridWidget(QWidget* parent, CWnd* owner, int id);
