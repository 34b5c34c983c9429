#pragma once
// The dialog controls in the framework's shape. Each is a stateless view of
// its Qt widget (see CWnd), so a control object may be created for a widget
// at any time. Item lists of combo and list boxes created with the SORT flag
// keep their items sorted ignoring case, as the Windows controls do.

#include "platform/ui/Wnd.h"

#include <QIcon>
#include <QList>

#include <memory>

class QTreeWidgetItem;

constexpr int CB_ERR = -1;
constexpr int LB_ERR = -1;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;
constexpr UINT BS_CHECKBOX = 2;
constexpr UINT BS_AUTOCHECKBOX = 3;
constexpr UINT BS_3STATE = 5;
constexpr UINT BS_AUTO3STATE = 6;

// The control object of the right class for a widget built by a template.
std::unique_ptr<CWnd> MakeControlObject(QWidget* widget);

class CEdit : public CWnd
{
public:
    using CWnd::CWnd;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const CString& text);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void LimitText(int maxChars = 0);
};

class CButton : public CWnd
{
public:
    using CWnd::CWnd;
    int GetCheck() const;
    void SetCheck(int check);
    // Switches a check box between two and three states at run time.
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    UINT GetButtonStyle() const;
};

class CStatic : public CWnd
{
public:
    using CWnd::CWnd;
    void SetPixmap(const QPixmap& pixmap);
    // Shows icon or bitmap `id` of the resource set, the icon drawn at the
    // control's size; GetPictureId tells which one is shown (0: none).
    BOOL SetIconId(UINT id);
    BOOL SetBitmapId(UINT id);
    UINT GetPictureId() const;
};

class CComboBox : public CWnd
{
public:
    using CWnd::CWnd;
    int AddString(const CString& text);
    int InsertString(int index, const CString& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, CString& text) const;
    CString GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // First item, after `startAfter` and wrapping round (-1: from the start),
    // that begins with `text` ignoring case; CB_ERR when none.
    int FindString(int startAfter, const CString& text) const;
    int FindStringExact(int startAfter, const CString& text) const;
    // FindString, then select what it found; returns the index or CB_ERR.
    int SelectString(int startAfter, const CString& text);
};

class CListBox : public CWnd
{
public:
    using CWnd::CWnd;
    int AddString(const CString& text);
    int InsertString(int index, const CString& text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int FindString(int startAfter, const CString& text) const;
    int FindStringExact(int startAfter, const CString& text) const;
    int SelectString(int startAfter, const CString& text);
    // Tab stops in dialog units: "\t" in an item starts the next column.
    BOOL SetTabStops(int count, const int* stops);
    // Multiple selection.
    int SetSel(int index, BOOL select = TRUE);
    int GetSel(int index) const;
    int GetSelCount() const;
};

class CSpinButtonCtrl : public CWnd
{
public:
    using CWnd::CWnd;
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    int SetPos32(int pos);
    int GetPos32() const;
    CWnd* SetBuddy(CWnd* buddy);
};

struct NMUPDOWN
{
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};

// A push button that shows bitmaps of the resource set: the face, and the
// pressed face while it is held down. Loading again at run time replaces
// both, so a button may show its pressed picture as its face while it
// stands for the current choice.
class CBitmapButton : public CButton
{
public:
    using CButton::CButton;
    BOOL LoadBitmaps(UINT face, UINT pressed = 0, UINT focus = 0, UINT disabled = 0);
    void SizeToContent();
    // The ids of the bitmaps loaded last (0 before any).
    UINT GetFaceId() const;
    UINT GetPressedId() const;
};

class CTabCtrl : public CWnd
{
public:
    using CWnd::CWnd;
    int InsertItem(int index, const CString& text);
    int GetCurSel() const;
    int SetCurSel(int index);     // no TCN_SELCHANGE, as in Windows
    int GetItemCount() const;
    BOOL DeleteAllItems();
};

class CProgressCtrl : public CWnd
{
public:
    using CWnd::CWnd;
    void SetRange32(int lower, int upper);
    int SetPos(int pos);
    int GetPos() const;
};

class CImageList
{
public:
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    int Add(const QIcon& icon);
    int GetImageCount() const { return static_cast<int>(m_icons.size()); }
    QIcon GetIcon(int index) const;

private:
    QList<QIcon> m_icons;
};

constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr UINT LVIS_FOCUSED = 1;
constexpr UINT LVIS_SELECTED = 2;
constexpr UINT LVIF_STATE = 8;
constexpr UINT LVNI_SELECTED = 2;

struct NMLISTVIEW
{
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
};

// Report-style list view.
class CListCtrl : public CWnd
{
public:
    using CWnd::CWnd;
    int InsertColumn(int col, const CString& heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL DeleteColumn(int col);
    // The number of columns and a column's heading (the header control's
    // item count and text).
    int GetColumnCount() const;
    CString GetColumnHeading(int col) const;
    BOOL SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    int InsertItem(int index, const CString& text);
    BOOL SetItemText(int index, int subItem, const CString& text);
    CString GetItemText(int index, int subItem) const;
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetItemState(int index, UINT mask) const;
    int GetNextItem(int start, UINT flags) const;
};

using HTREEITEM = QTreeWidgetItem*;
inline HTREEITEM const TVI_ROOT = nullptr;
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0xFFFE));
constexpr UINT TVE_COLLAPSE = 1;
constexpr UINT TVE_EXPAND = 2;
constexpr int TVSIL_NORMAL = 0;

struct NMTREEVIEW
{
    NMHDR hdr;
    UINT action = 0;
    HTREEITEM itemOld = nullptr;
    HTREEITEM itemNew = nullptr;
};

class CTreeCtrl : public CWnd
{
public:
    using CWnd::CWnd;
    // The image list must outlive its use by the tree (as in the framework).
    CImageList* SetImageList(CImageList* list, int which = TVSIL_NORMAL);
    HTREEITEM InsertItem(const CString& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const CString& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST)
    {
        return InsertItem(text, -1, -1, parent, after);
    }
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const CString& text);
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL EnsureVisible(HTREEITEM item);
    int GetCount() const;
};
