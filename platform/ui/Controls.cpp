/*
 * Wraps Qt widgets as the framework's control classes. MakeControlObject picks a CWnd subclass
 * from the widget's control-kind property and attaches the widget. Each method casts the attached
 * widget to the Qt type it expects and does nothing, or returns the kind's error value, when the
 * cast fails. Per-item values live in a user data role, and sorting, picture ids, tab stops and
 * the tree's image list live in dynamic properties on the widgets. Lists flagged as sorted place
 * new text ignoring case, and searches wrap round the end of the list.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Resources.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/UpDownWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>
#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace
{
// Role under which every SetItemData here keeps the caller's value as a qulonglong, for combo
// boxes, list boxes, list controls and tree items alike.
constexpr int kDataRole = Qt::UserRole + 1;

// The "trabeconSorted" property decides sorted insertion; a null widget or a missing property
// counts as unsorted.
bool IsSorted(const QWidget* w)
{
    return w && w->property("trabeconSorted").toBool();
}

// Index at which `text` goes into a list sorted ignoring case: behind equal items.
template <class TextAt>
int SortedPosition(int count, const QString& text, TextAt textAt)
{
    // Linear scan that stops at the first item comparing greater, e.g. items "a", "B", "b", "c"
    // and text "B": "a", "B" and "b" all compare less or equal, so i = 3 and the new item goes
    // behind both equal ones.
    int i = 0;
    while (i < count && QString::compare(textAt(i), text, Qt::CaseInsensitive) <= 0)
        ++i;
    return i;
}

// The framework's search: starts behind `startAfter` and wraps round.
template <class TextAt>
int FindInList(int count, int startAfter, const QString& text, bool exact, TextAt textAt)
{
    if (count == 0)
        return -1;
    // E.g. count 4, startAfter 2: first = 3 and the visiting order is 3, 0, 1, 2. A negative or
    // too large startAfter starts at 0, and startAfter = count - 1 wraps to 0 through the modulo.
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int k = 0; k < count; ++k)
    {
        const int i = (first + k) % count;
        const QString item = textAt(i);
        // Exact search compares the whole text ignoring case; otherwise it is a prefix test, so an
        // empty text hits the first item visited.
        const bool hit = exact ? QString::compare(item, text, Qt::CaseInsensitive) == 0
                               : item.startsWith(text, Qt::CaseInsensitive);
        if (hit)
            return i;
    }
    return -1;
}
} // namespace

std::unique_ptr<CWnd> MakeControlObject(QWidget* w)
{
    // A missing or unknown kind falls through to a plain CWnd; push buttons, check boxes, radio
    // buttons and group boxes all share CButton.
    const QString kind = w->property(kControlKindProperty).toString();
    std::unique_ptr<CWnd> c;
    if (kind == u"edit")
        c = std::make_unique<CEdit>();
    else if (kind == u"richedit")
        c = std::make_unique<CRichEditCtrl>();
    else if (kind == u"button" || kind == u"check" || kind == u"radio" || kind == u"group")
        c = std::make_unique<CButton>();
    else if (kind == u"combo")
        c = std::make_unique<CComboBox>();
    else if (kind == u"list")
        c = std::make_unique<CListBox>();
    else if (kind == u"spin")
        c = std::make_unique<CSpinButtonCtrl>();
    else if (kind == u"progress")
        c = std::make_unique<CProgressCtrl>();
    else if (kind == u"listctrl")
        c = std::make_unique<CListCtrl>();
    else if (kind == u"tree")
        c = std::make_unique<CTreeCtrl>();
    else if (kind == u"tab")
        c = std::make_unique<CTabCtrl>();
    else if (kind == u"static")
        c = std::make_unique<CStatic>();
    else
        c = std::make_unique<CWnd>();
    // Every kind is attached, so the methods below find the widget in m_widget.
    c->Attach(w);
    return c;
}

// ---- CEdit ------------------------------------------------------------------

void CEdit::SetSel(int start, int end, BOOL)
{
    // (0, -1) selects all, a start of -1 removes the selection, and any other pair selects end -
    // start characters from start, e.g. (2, 5) selects 3 characters. Multi-line edits honour only
    // select all, and the third argument is ignored.
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
    {
        if (start == 0 && end == -1)
            e->selectAll();
        else if (start == -1)
            e->deselect();
        else
            e->setSelection(start, end - start);
    }
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        if (start == 0 && end == -1)
            p->selectAll();
    }
}

void CEdit::GetSel(int& start, int& end) const
{
    // Only single-line edits report a range; without a selection both ends equal the cursor, and
    // multi-line edits give 0, 0. E.g. "hello" with "ell" selected gives 1 and 4.
    start = end = 0;
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
    {
        if (e->hasSelectedText())
        {
            start = e->selectionStart();
            end = start + static_cast<int>(e->selectedText().size());
        }
        else
            start = end = e->cursorPosition();
    }
}

void CEdit::ReplaceSel(const CString& text)
{
    // Both widgets insert at the cursor in place of any selected text.
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->insert(ToQString(text));
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        p->insertPlainText(ToQString(text));
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->setReadOnly(readOnly != FALSE);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        p->setReadOnly(readOnly != FALSE);
    // Returns TRUE even when the widget is no edit.
    return TRUE;
}

void CEdit::LimitText(int maxChars)
{
    // A limit of 0 or less becomes 32767 characters; multi-line edits get no limit.
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        e->setMaxLength(maxChars <= 0 ? 32767 : maxChars);
}

// ---- CButton ----------------------------------------------------------------

int CButton::GetCheck() const
{
    // Check boxes report all three states; any other checkable button two, and a non-button reads
    // as unchecked.
    if (auto* c = qobject_cast<QCheckBox*>(m_widget))
        return c->checkState() == Qt::Checked ? BST_CHECKED
             : c->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE : BST_UNCHECKED;
    if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        return b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    if (auto* c = qobject_cast<QCheckBox*>(m_widget))
    {
        // Tri-state is switched on so the partial state can be shown; it stays on after later
        // calls.
        if (check == BST_INDETERMINATE)
            c->setTristate(true);
        c->setCheckState(check == BST_CHECKED ? Qt::Checked
                         : check == BST_INDETERMINATE ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    else if (auto* r = qobject_cast<QRadioButton*>(m_widget))
    {
        // An exclusive group cannot be left without a checked button; lift the
        // rule while unchecking.
        const bool exclusive = r->autoExclusive();
        // Because exclusivity is off while setChecked runs, checking one button here does not
        // uncheck its siblings; callers set each button of the group.
        r->setAutoExclusive(false);
        r->setChecked(check == BST_CHECKED);
        r->setAutoExclusive(exclusive);
    }
    else if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        b->setChecked(check == BST_CHECKED);
}

// Only check boxes react: the two 3-state styles make them tri-state, any other style makes them
// two-state. The second argument is ignored.
void CButton::SetButtonStyle(UINT style, BOOL)
{
    if (auto* c = qobject_cast<QCheckBox*>(m_widget))
        c->setTristate(style == BS_AUTO3STATE || style == BS_3STATE);
}

UINT CButton::GetButtonStyle() const
{
    if (auto* c = qobject_cast<QCheckBox*>(m_widget))
        return c->isTristate() ? BS_AUTO3STATE : BS_AUTOCHECKBOX;
    return 0;
}

void CStatic::SetPixmap(const QPixmap& pixmap)
{
    if (auto* l = qobject_cast<QLabel*>(m_widget))
    {
        l->setPixmap(pixmap);
        // A pixmap from outside has no resource id, so GetPictureId reads 0 afterwards.
        l->setProperty("trabeconPicture", 0u);
    }
}

BOOL CStatic::SetIconId(UINT id)
{
    auto* l = qobject_cast<QLabel*>(m_widget);
    const QIcon icon = LoadResourceIcon(id);
    if (!l || icon.isNull())
        return FALSE;
    // The icon is drawn as a square of the label's smaller side at the screen's pixel ratio, e.g.
    // a 32 x 20 label gets a 20 x 20 picture.
    const int side = std::min(l->width(), l->height());
    l->setPixmap(icon.pixmap(QSize(side, side), l->devicePixelRatioF()));
    // The id is kept so GetPictureId can return it.
    l->setProperty("trabeconPicture", id);
    return TRUE;
}

BOOL CStatic::SetBitmapId(UINT id)
{
    auto* l = qobject_cast<QLabel*>(m_widget);
    const QPixmap bitmap = LoadResourceBitmap(id);
    if (!l || bitmap.isNull())
        return FALSE;
    l->setPixmap(bitmap);
    l->setProperty("trabeconPicture", id);
    return TRUE;
}

UINT CStatic::GetPictureId() const
{
    return m_widget ? m_widget->property("trabeconPicture").toUInt() : 0;
}

// ---- CComboBox --------------------------------------------------------------

int CComboBox::AddString(const CString& text)
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    if (!c)
        return CB_ERR;
    const QString s = ToQString(text);
    // A sorted combo places the text by SortedPosition; otherwise it is appended. The index used
    // is returned.
    const int at = IsSorted(c) ? SortedPosition(c->count(), s, [c](int i) { return c->itemText(i); }) : c->count();
    c->insertItem(at, s);
    return at;
}

int CComboBox::InsertString(int index, const CString& text)
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    // An index beyond the count fails, any negative index appends, and the sort flag is not
    // applied here.
    if (!c || index > c->count())
        return CB_ERR;
    const int at = index < 0 ? c->count() : index;
    c->insertItem(at, ToQString(text));
    return at;
}

int CComboBox::DeleteString(int index)
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    c->removeItem(index);
    // Returns the number of items left.
    return c->count();
}

void CComboBox::ResetContent()
{
    if (auto* c = qobject_cast<QComboBox*>(m_widget))
    {
        c->clear();
        // An editable combo also has its edit field emptied.
        if (c->isEditable())
            c->setEditText(QString());
    }
}

int CComboBox::GetCount() const
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    return c ? c->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    return c ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    if (!c)
        return CB_ERR;
    // Any index out of range, -1 included, clears the selection and returns CB_ERR.
    if (index < 0 || index >= c->count())
    {
        c->setCurrentIndex(-1);
        return CB_ERR;
    }
    c->setCurrentIndex(index);
    return index;
}

int CComboBox::GetLBText(int index, CString& text) const
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    text = FromQString(c->itemText(index));
    // Returns the text's length, which is also what GetLBTextLen reports, or CB_ERR.
    return text.GetLength();
}

CString CComboBox::GetLBText(int index) const
{
    CString s;
    GetLBText(index, s);
    return s;
}

int CComboBox::GetLBTextLen(int index) const
{
    CString s;
    return GetLBText(index, s);
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // Returns 0 on success.
    c->setItemData(index, QVariant::fromValue<qulonglong>(data), kDataRole);
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    if (!c || index < 0 || index >= c->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    // An item that never got data reads as 0.
    return static_cast<DWORD_PTR>(c->itemData(index, kDataRole).toULongLong());
}

int CComboBox::FindString(int startAfter, const CString& text) const
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    return c ? FindInList(c->count(), startAfter, ToQString(text), false, [c](int i) { return c->itemText(i); })
             : CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, const CString& text) const
{
    auto* c = qobject_cast<QComboBox*>(m_widget);
    return c ? FindInList(c->count(), startAfter, ToQString(text), true, [c](int i) { return c->itemText(i); })
             : CB_ERR;
}

int CComboBox::SelectString(int startAfter, const CString& text)
{
    // Uses the prefix search; when nothing matches the current selection stays as it was.
    const int i = FindString(startAfter, text);
    if (i != CB_ERR)
        SetCurSel(i);
    return i;
}

// ---- CListBox ---------------------------------------------------------------

int CListBox::AddString(const CString& text)
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l)
        return LB_ERR;
    const QString s = ToQString(text);
    // Same placement rule as the combo box, with the list items' texts.
    const int at = IsSorted(l) ? SortedPosition(l->count(), s, [l](int i) { return l->item(i)->text(); }) : l->count();
    l->insertItem(at, s);
    return at;
}

int CListBox::InsertString(int index, const CString& text)
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l || index > l->count())
        return LB_ERR;
    const int at = index < 0 ? l->count() : index;
    l->insertItem(at, ToQString(text));
    return at;
}

int CListBox::DeleteString(int index)
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    // takeItem detaches the item and the list no longer owns it, so it is deleted here.
    delete l->takeItem(index);
    return l->count();
}

void CListBox::ResetContent()
{
    if (auto* l = qobject_cast<QListWidget*>(m_widget))
    {
        // Clearing sends no selection-change signals to the handlers.
        const QSignalBlocker quiet(l);
        l->clear();
    }
}

int CListBox::GetCount() const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    return l ? l->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l)
        return LB_ERR;
    const auto sel = l->selectedItems();
    // Gives the row of the first selected item, or LB_ERR when nothing is selected.
    return sel.isEmpty() ? LB_ERR : l->row(sel.front());
}

int CListBox::SetCurSel(int index)
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l)
        return LB_ERR;
    // A selection made by code is no selection by the user: no LBN_SELCHANGE.
    const QSignalBlocker quiet(l);
    // The selection is cleared before the range check, so an out-of-range index such as -1 leaves
    // nothing selected and returns LB_ERR.
    l->clearSelection();
    if (index < 0 || index >= l->count())
        return LB_ERR;
    // Sets both the current row and the selection of that item.
    l->setCurrentRow(index);
    l->item(index)->setSelected(true);
    return index;
}

int CListBox::GetText(int index, CString& text) const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    text = FromQString(l->item(index)->text());
    // Returns the text's length, which GetTextLen also reports, or LB_ERR.
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString s;
    return GetText(index, s);
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    l->item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l || index < 0 || index >= l->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    // An item without data reads as 0.
    return static_cast<DWORD_PTR>(l->item(index)->data(kDataRole).toULongLong());
}

int CListBox::FindString(int startAfter, const CString& text) const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    return l ? FindInList(l->count(), startAfter, ToQString(text), false, [l](int i) { return l->item(i)->text(); })
             : LB_ERR;
}

int CListBox::FindStringExact(int startAfter, const CString& text) const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    return l ? FindInList(l->count(), startAfter, ToQString(text), true, [l](int i) { return l->item(i)->text(); })
             : LB_ERR;
}

int CListBox::SelectString(int startAfter, const CString& text)
{
    const int i = FindString(startAfter, text);
    if (i != LB_ERR)
        SetCurSel(i);
    return i;
}

namespace
{
// Draws an item's "\t"-separated parts at the list's tab stops.
class CTabStopDelegate : public QStyledItemDelegate
{
public:
    // Stops are pixel offsets from each item's left edge.
    CTabStopDelegate(QObject* parent, QList<int> stops) : QStyledItemDelegate(parent), m_stops(std::move(stops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style draws background, focus and selection with the text removed; the parts are
        // then drawn by hand below.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QStringList parts = plain.text.split(u'\t');
        plain.text.clear();
        const QWidget* w = option.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, w);
        painter->save();
        // Text colour follows the selection so selected rows stay readable.
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm(option.font);
        // The first part starts 2 pixels in from the item's edge.
        int x = option.rect.left() + 2;
        for (int i = 0; i < parts.size(); ++i)
        {
            if (i > 0)
            {
                // The next stop right of the text so far, else one average character on.
                int next = x + fm.averageCharWidth();
                for (int stop : m_stops)
                    if (option.rect.left() + stop > x)
                    {
                        next = option.rect.left() + stop;
                        break;
                    }
                x = next;
            }
            painter->drawText(QRect(x, option.rect.top(), option.rect.right() - x, option.rect.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
            // x moves to the end of the part just drawn, so the next stop search starts from
            // there.
            x += fm.horizontalAdvance(parts[i]);
        }
        painter->restore();
    }

private:
    QList<int> m_stops;
};
} // namespace

// Stops come in dialog units and DialogUnitsX turns them into the pixel offsets the delegate adds
// to each item's left edge. A count of 0 gives an empty list, so each tab becomes one average
// character width.
BOOL CListBox::SetTabStops(int count, const int* stops)
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l || count < 0)
        return FALSE;
    QList<int> px;
    for (int i = 0; i < count; ++i)
        px << DialogUnitsX(stops[i]);
    l->setProperty("trabeconTabStops", QVariant::fromValue(px));
    // The delegate is parented to the list, which deletes it with itself.
    l->setItemDelegate(new CTabStopDelegate(l, px));
    return TRUE;
}

int CListBox::SetSel(int index, BOOL select)
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l)
        return LB_ERR;
    // Index -1 applies to every item. Unlike SetCurSel, signals are not blocked, so the list's
    // selection handlers run.
    if (index == -1)
    {
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(select != FALSE);
        return 0;
    }
    if (index < 0 || index >= l->count())
        return LB_ERR;
    l->item(index)->setSelected(select != FALSE);
    return 0;
}

int CListBox::GetSel(int index) const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    // Returns 1 for selected and 0 for not selected.
    return l->item(index)->isSelected() ? 1 : 0;
}

int CListBox::GetSelCount() const
{
    auto* l = qobject_cast<QListWidget*>(m_widget);
    return l ? static_cast<int>(l->selectedItems().size()) : LB_ERR;
}

// ---- CSpinButtonCtrl, CProgressCtrl -----------------------------------------

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    // After a new range the current position is passed through SetPos again so it is applied under
    // the new bounds.
    if (auto* u = dynamic_cast<CUpDownWidget*>(m_widget.data()))
    {
        u->lower = lower;
        u->upper = upper;
        u->SetPos(u->pos);
    }
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    // Both bounds read 0 when no up-down widget is attached.
    lower = upper = 0;
    if (auto* u = dynamic_cast<CUpDownWidget*>(m_widget.data()))
    {
        lower = u->lower;
        upper = u->upper;
    }
}

int CSpinButtonCtrl::SetPos32(int pos)
{
    auto* u = dynamic_cast<CUpDownWidget*>(m_widget.data());
    if (!u)
        return 0;
    // Returns the previous position.
    const int old = u->pos;
    u->SetPos(pos);
    return old;
}

int CSpinButtonCtrl::GetPos32() const
{
    auto* u = dynamic_cast<CUpDownWidget*>(m_widget.data());
    return u ? u->pos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    if (auto* u = dynamic_cast<CUpDownWidget*>(m_widget.data()))
        u->buddy = buddy ? buddy->GetWidget() : nullptr;
    // The previous buddy is never reported; the result is always null.
    return nullptr;
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    if (auto* p = qobject_cast<QProgressBar*>(m_widget))
        p->setRange(lower, upper);
}

int CProgressCtrl::SetPos(int pos)
{
    auto* p = qobject_cast<QProgressBar*>(m_widget);
    if (!p)
        return 0;
    // Returns the previous value.
    const int old = p->value();
    p->setValue(pos);
    return old;
}

int CProgressCtrl::GetPos() const
{
    auto* p = qobject_cast<QProgressBar*>(m_widget);
    return p ? p->value() : 0;
}

// ---- CImageList -------------------------------------------------------------

BOOL CImageList::Create(int, int, UINT, int, int)
{
    // Size, flags and growth arguments are ignored; Create only empties the list.
    m_icons.clear();
    return TRUE;
}

int CImageList::Add(const QIcon& icon)
{
    m_icons.append(icon);
    // Returns the new icon's index.
    return static_cast<int>(m_icons.size()) - 1;
}

QIcon CImageList::GetIcon(int index) const
{
    // An index out of range gives a null icon.
    return index >= 0 && index < m_icons.size() ? m_icons[index] : QIcon();
}

// ---- CListCtrl --------------------------------------------------------------

namespace
{
QTreeWidget* Tree(const QPointer<QWidget>& w)
{
    // List controls and tree controls are both backed by QTreeWidget.
    return qobject_cast<QTreeWidget*>(w.data());
}
} // namespace

int CListCtrl::InsertColumn(int col, const CString& heading, int format, int width)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t)
        return -1;
    const int n = t->columnCount();
    // The column index is clamped, e.g. with 3 columns col 10 appends at 3 and col -1 inserts at
    // 0.
    const int at = std::clamp(col, 0, n);
    QTreeWidgetItem* header = t->headerItem();
    t->setColumnCount(n + 1);
    // Header texts and alignments move one place right, starting from the end so nothing is
    // overwritten before it is copied. E.g. n = 3, at = 1: column 3 takes 2, then 2 takes 1. Only
    // the header moves here; row cells keep their columns.
    for (int i = n; i > at; --i)
    {
        header->setText(i, header->text(i - 1));
        header->setData(i, Qt::TextAlignmentRole, header->data(i - 1, Qt::TextAlignmentRole));
    }
    header->setText(at, ToQString(heading));
    // LVCFMT_RIGHT and LVCFMT_CENTER map to right and centre; any other format aligns left, always
    // centred vertically.
    const Qt::Alignment align = format == LVCFMT_RIGHT ? Qt::AlignRight : format == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    header->setData(at, Qt::TextAlignmentRole, static_cast<int>(align | Qt::AlignVCenter));
    // A negative width leaves the column at its default width.
    if (width >= 0)
        t->setColumnWidth(at, width);
    return at;
}

BOOL CListCtrl::DeleteColumn(int col)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || col < 0 || col >= t->columnCount())
        return FALSE;
    const int n = t->columnCount();
    // The columns behind it move one place to the left, with their widths.
    std::vector<int> widths;
    // Widths are read before the shift, since setColumnCount drops the last column.
    for (int i = col + 1; i < n; ++i)
        widths.push_back(t->columnWidth(i));
    // In the header and in every top-level row each column right of col takes the text and
    // alignment of its right neighbour, e.g. A B C D with col 1 becomes A C D before the last
    // column is dropped.
    const auto shift = [col, n](QTreeWidgetItem* item) {
        for (int i = col; i + 1 < n; ++i)
        {
            item->setText(i, item->text(i + 1));
            item->setData(i, Qt::TextAlignmentRole, item->data(i + 1, Qt::TextAlignmentRole));
        }
    };
    shift(t->headerItem());
    for (int r = 0; r < t->topLevelItemCount(); ++r)
        shift(t->topLevelItem(r));
    t->setColumnCount(n - 1);
    // Restores the saved widths at their new positions.
    for (size_t k = 0; k < widths.size(); ++k)
        t->setColumnWidth(col + static_cast<int>(k), widths[k]);
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    QTreeWidget* t = Tree(m_widget);
    return t ? t->columnCount() : 0;
}

CString CListCtrl::GetColumnHeading(int col) const
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || col < 0 || col >= t->columnCount())
        return CString();
    return FromQString(t->headerItem()->text(col));
}

BOOL CListCtrl::SetColumnWidth(int col, int width)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || col < 0 || col >= t->columnCount())
        return FALSE;
    t->setColumnWidth(col, width);
    // Width 0 hides the column, so GetColumnWidth reports 0 for it.
    t->setColumnHidden(col, width == 0);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int col) const
{
    QTreeWidget* t = Tree(m_widget);
    return t && !t->isColumnHidden(col) ? t->columnWidth(col) : 0;
}

int CListCtrl::InsertItem(int index, const CString& text)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t)
        return -1;
    const QString s = ToQString(text);
    // The index is clamped; a sorted control ignores it and places the item by first-column text.
    int at = std::clamp(index, 0, t->topLevelItemCount());
    if (IsSorted(t))
        at = SortedPosition(t->topLevelItemCount(), s, [t](int i) { return t->topLevelItem(i)->text(0); });
    auto* item = new QTreeWidgetItem();
    item->setText(0, s);
    // Each cell takes its column's header alignment, so right-aligned columns stay right-aligned
    // in new rows.
    for (int c = 0; c < t->columnCount(); ++c)
        item->setData(c, Qt::TextAlignmentRole, t->headerItem()->data(c, Qt::TextAlignmentRole));
    t->insertTopLevelItem(at, item);
    return at;
}

BOOL CListCtrl::SetItemText(int index, int subItem, const CString& text)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || index < 0 || index >= t->topLevelItemCount() || subItem < 0 || subItem >= t->columnCount())
        return FALSE;
    t->topLevelItem(index)->setText(subItem, ToQString(text));
    return TRUE;
}

CString CListCtrl::GetItemText(int index, int subItem) const
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || index < 0 || index >= t->topLevelItemCount())
        return CString();
    return FromQString(t->topLevelItem(index)->text(subItem));
}

BOOL CListCtrl::DeleteItem(int index)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || index < 0 || index >= t->topLevelItemCount())
        return FALSE;
    delete t->takeTopLevelItem(index);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    if (QTreeWidget* t = Tree(m_widget))
        t->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    QTreeWidget* t = Tree(m_widget);
    return t ? t->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || index < 0 || index >= t->topLevelItemCount())
        return FALSE;
    t->topLevelItem(index)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int index) const
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || index < 0 || index >= t->topLevelItemCount())
        return 0;
    return static_cast<DWORD_PTR>(t->topLevelItem(index)->data(0, kDataRole).toULongLong());
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || index < 0 || index >= t->topLevelItemCount())
        return FALSE;
    // Only bits present in the mask are applied. Focus can be set but is never cleared here, and
    // NoUpdate keeps setting it from touching the selection.
    if (mask & LVIS_SELECTED)
        t->topLevelItem(index)->setSelected((state & LVIS_SELECTED) != 0);
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        t->setCurrentItem(t->topLevelItem(index), 0, QItemSelectionModel::NoUpdate);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || index < 0 || index >= t->topLevelItemCount())
        return 0;
    UINT state = 0;
    if (t->topLevelItem(index)->isSelected())
        state |= LVIS_SELECTED;
    if (t->currentItem() == t->topLevelItem(index))
        state |= LVIS_FOCUSED;
    // Only the bits in the mask are returned.
    return state & mask;
}

int CListCtrl::GetNextItem(int start, UINT flags) const
{
    QTreeWidget* t = Tree(m_widget);
    if (!t)
        return -1;
    // The search begins behind start, so -1 starts at row 0. Without LVNI_SELECTED it returns the
    // next row; with it, the next selected row.
    for (int i = start + 1; i < t->topLevelItemCount(); ++i)
        if (!(flags & LVNI_SELECTED) || t->topLevelItem(i)->isSelected())
            return i;
    return -1;
}

// ---- CTreeCtrl --------------------------------------------------------------

CImageList* CTreeCtrl::SetImageList(CImageList* list, int)
{
    if (m_widget)
        m_widget->setProperty("trabeconImages", QVariant::fromValue<void*>(list));
    return nullptr;
}

HTREEITEM CTreeCtrl::InsertItem(const CString& text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t)
        return nullptr;
    auto* item = new QTreeWidgetItem();
    item->setText(0, ToQString(text));
    auto* images = static_cast<CImageList*>(m_widget->property("trabeconImages").value<void*>());
    if (images && image >= 0)
        item->setIcon(0, images->GetIcon(image));
    (void)selectedImage;
    if (parent == TVI_ROOT)
    {
        // A null or TVI_LAST sibling appends. Otherwise the item goes behind the given sibling; a
        // sibling that is not a top-level item gives index -1 + 1 = 0, the front.
        const int at = (after == TVI_LAST || !after) ? t->topLevelItemCount() : t->indexOfTopLevelItem(after) + 1;
        t->insertTopLevelItem(at, item);
    }
    else
    {
        // Same placement rule among the parent's children.
        const int at = (after == TVI_LAST || !after) ? parent->childCount() : parent->indexOfChild(after) + 1;
        parent->insertChild(at, item);
    }
    return item;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    // Deleting a tree item removes it from its tree together with its children; a null item
    // returns FALSE.
    delete item;
    return item != nullptr;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    if (QTreeWidget* t = Tree(m_widget))
        t->clear();
    return TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t)
        return FALSE;
    // A null item clears the current item.
    t->setCurrentItem(item);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    QTreeWidget* t = Tree(m_widget);
    return t ? t->currentItem() : nullptr;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    QTreeWidget* t = Tree(m_widget);
    return t && t->topLevelItemCount() ? t->topLevelItem(0) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    return item && item->childCount() ? item->child(0) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || !item)
        return nullptr;
    // Child items step through their parent, top-level items through the tree.
    if (QTreeWidgetItem* p = item->parent())
    {
        const int i = p->indexOfChild(item) + 1;
        return i < p->childCount() ? p->child(i) : nullptr;
    }
    const int i = t->indexOfTopLevelItem(item) + 1;
    return i < t->topLevelItemCount() ? t->topLevelItem(i) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item ? item->parent() : nullptr;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item ? FromQString(item->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const CString& text)
{
    if (!item)
        return FALSE;
    item->setText(0, ToQString(text));
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (!item)
        return FALSE;
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    return item ? static_cast<DWORD_PTR>(item->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    if (!item)
        return FALSE;
    // Any code other than TVE_EXPAND collapses the item.
    item->setExpanded(code == TVE_EXPAND);
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    QTreeWidget* t = Tree(m_widget);
    if (!t || !item)
        return FALSE;
    t->scrollToItem(item);
    return TRUE;
}

int CTreeCtrl::GetCount() const
{
    QTreeWidget* t = Tree(m_widget);
    if (!t)
        return 0;
    int n = 0;
    // The iterator visits items at every depth, so all items are counted, not only the top level.
    QTreeWidgetItemIterator it(t);
    while (*it)
    {
        ++n;
        ++it;
    }
    return n;
}

// ---- CBitmapButton, CTabCtrl ----------------------------------------------------

BOOL CBitmapButton::LoadBitmaps(UINT face, UINT pressed, UINT, UINT disabled)
{
    auto* b = qobject_cast<QPushButton*>(m_widget);
    if (!b)
        return FALSE;
    // The face bitmap is required. A missing pressed bitmap reuses the face, the third bitmap is
    // ignored, and a disabled bitmap is added to the icon's disabled mode.
    const QPixmap up = LoadResourceBitmap(face);
    if (up.isNull())
        return FALSE;
    const QPixmap down = pressed ? LoadResourceBitmap(pressed) : up;
    QIcon icon(up);
    if (disabled)
        icon.addPixmap(LoadResourceBitmap(disabled), QIcon::Disabled);
    b->setIcon(icon);
    // The icon size follows the face bitmap, and the caption is removed.
    b->setIconSize(up.size());
    b->setText(QString());
    b->setProperty("trabeconFace", face);
    b->setProperty("trabeconPressed", pressed);
    // One connection per button: loading again replaces the faces.
    QObject::disconnect(b, &QPushButton::pressed, nullptr, nullptr);
    // These calls drop every handler of pressed and released on the button, not only the ones set
    // here.
    QObject::disconnect(b, &QPushButton::released, nullptr, nullptr);
    // Pressing shows the pressed bitmap; releasing restores the full icon, disabled mode included.
    // Both lambdas hold their own copies of the pictures.
    QObject::connect(b, &QPushButton::pressed, b, [b, down] { b->setIcon(QIcon(down)); });
    QObject::connect(b, &QPushButton::released, b, [b, icon] { b->setIcon(icon); });
    return TRUE;
}

UINT CBitmapButton::GetFaceId() const
{
    return m_widget ? m_widget->property("trabeconFace").toUInt() : 0;
}

UINT CBitmapButton::GetPressedId() const
{
    return m_widget ? m_widget->property("trabeconPressed").toUInt() : 0;
}

void CBitmapButton::SizeToContent()
{
    // Adds 6 pixels of frame, e.g. a 32 x 32 icon gives a fixed 38 x 38 button.
    if (auto* b = qobject_cast<QPushButton*>(m_widget))
        b->setFixedSize(b->iconSize() + QSize(6, 6));
}

int CTabCtrl::InsertItem(int index, const CString& text)
{
    auto* t = qobject_cast<QTabBar*>(m_widget);
    if (!t)
        return -1;
    // Signals are blocked, so the first tab becoming current sends no change notice. The index
    // actually used is returned.
    const QSignalBlocker block(t);
    return t->insertTab(index, ToQString(text));
}

int CTabCtrl::GetCurSel() const
{
    auto* t = qobject_cast<QTabBar*>(m_widget);
    return t ? t->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    auto* t = qobject_cast<QTabBar*>(m_widget);
    if (!t || index < 0 || index >= t->count())
        return -1;
    // Returns the previous tab, and the switch itself sends no change signal.
    const int old = t->currentIndex();
    const QSignalBlocker block(t);
    t->setCurrentIndex(index);
    return old;
}

int CTabCtrl::GetItemCount() const
{
    auto* t = qobject_cast<QTabBar*>(m_widget);
    return t ? t->count() : 0;
}

BOOL CTabCtrl::DeleteAllItems()
{
    auto* t = qobject_cast<QTabBar*>(m_widget);
    if (!t)
        return FALSE;
    const QSignalBlocker block(t);
    // Tabs are removed from the front until none is left, without signals.
    while (t->count())
        t->removeTab(0);
    return TRUE;
}
