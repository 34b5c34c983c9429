/*
 * Implements CWnd over a QWidget held through a QPointer, so most calls first check that the
 * widget still exists and otherwise do nothing or return an empty, zero or FALSE value. Text calls
 * choose the widget's Qt class with qobject_cast and use that class's own text or title.
 * Dialog-item helpers go through GetDlgItem, which finds a child by its control-id property and
 * caches one control object per widget. Commands, notifications and user messages are looked up in
 * the maps filled by MapCommand, MapNotify and MapMessage. SendCommand and SendNotify drop them
 * while a CHoldNotifications is alive.
 */
#include "platform/ui/Wnd.h"

#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowDC.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

// The byte count is passed along, so the length comes from the string rather than from a
// terminating zero.
QString ToQString(const CString& s)
{
    return QString::fromUtf8(s.GetString(), s.GetByteCount());
}

CString FromQString(const QString& s)
{
    return CString(s.toUtf8().toStdString());
}

// findChildren searches all descendants, not only direct children. The first widget whose id
// property matches wins, so with duplicate ids the later ones are never found. A widget without
// the property never matches.
QWidget* FindControl(const QWidget* parent, int id)
{
    if (!parent)
        return nullptr;
    for (QWidget* w : parent->findChildren<QWidget*>())
    {
        const QVariant v = w->property(kControlIdProperty);
        if (v.isValid() && v.toInt() == id)
            return w;
    }
    return nullptr;
}

CWnd::~CWnd()
{
    // Timers call back into this object: they go with it.
    if (m_widget)
        for (auto& [id, timer] : m_timers)
            delete timer;
}

// The widget itself lives on; after this, IsWindow() is FALSE and every widget call on this object
// does nothing.
QWidget* CWnd::Detach()
{
    QWidget* w = m_widget;
    m_widget = nullptr;
    return w;
}

// Returns 0 without a widget, and IDC_STATIC (-1) for a widget that carries no id property.
int CWnd::GetDlgCtrlID() const
{
    if (!m_widget)
        return 0;
    const QVariant v = m_widget->property(kControlIdProperty);
    return v.isValid() ? v.toInt() : IDC_STATIC;
}

// Walks up through the parents and returns the first owner recorded there, so a sub-widget inside
// a control still resolves to its window. The stored void* is cast back without a check, so only a
// CWnd pointer may be put in that property.
CWnd* CWnd::FromWidget(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
    {
        const QVariant v = w->property(kOwnerProperty);
        if (v.isValid())
            return static_cast<CWnd*>(v.value<void*>());
    }
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    QWidget* w = FindControl(m_widget, id);
    if (!w)
        return nullptr;
    // Entries are keyed by widget pointer. An entry is rebuilt when its object no longer stands
    // for that widget (for instance after Attach on it). Repeated calls return the same object
    // until the entry is replaced or this window is destroyed.
    auto it = m_temporaries.find(w);
    if (it == m_temporaries.end() || it->second->GetWidget() != w)
        it = m_temporaries.insert_or_assign(w, MakeControlObject(w)).first;
    return it->second.get();
}

CWnd* CWnd::GetParent() const
{
    // Returns nullptr when no ancestor of the parent widget carries an owner.
    return m_widget ? FromWidget(m_widget->parentWidget()) : nullptr;
}

void CWnd::SetWindowText(const CString& text)
{
    if (!m_widget)
        return;
    const QString s = ToQString(text);
    // The Qt class decides what the text sets. A widget of none of these classes gets the text as
    // its title only when it is a top-level window; otherwise the call does nothing.
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
    {
        // An edit control shows the beginning of a new text, not its end.
        e->setText(s);
        e->setCursorPosition(0);
    }
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        p->setPlainText(s);
    else if (auto* t = qobject_cast<QTextEdit*>(m_widget))
        t->setPlainText(s);
    else if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        b->setText(s);
    else if (auto* g = qobject_cast<QGroupBox*>(m_widget))
        g->setTitle(s);
    else if (auto* l = qobject_cast<QLabel*>(m_widget))
        l->setText(s);
    else if (auto* c = qobject_cast<QComboBox*>(m_widget))
    {
        // A non-editable combo box ignores the text.
        if (c->isEditable())
            c->setEditText(s);
    }
    else if (m_widget->isWindow())
        m_widget->setWindowTitle(s);
}

CString CWnd::GetWindowText() const
{
    if (!m_widget)
        return CString();
    QString s;
    // Same dispatch as SetWindowText, but here a combo box returns its current text whether
    // editable or not. Any other widget returns its window title even when it is not top-level.
    if (auto* e = qobject_cast<QLineEdit*>(m_widget))
        s = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(m_widget))
        s = p->toPlainText();
    else if (auto* t = qobject_cast<QTextEdit*>(m_widget))
        s = t->toPlainText();
    else if (auto* b = qobject_cast<QAbstractButton*>(m_widget))
        s = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(m_widget))
        s = g->title();
    else if (auto* l = qobject_cast<QLabel*>(m_widget))
        s = l->text();
    else if (auto* c = qobject_cast<QComboBox*>(m_widget))
        s = c->currentText();
    else
        s = m_widget->windowTitle();
    return FromQString(s);
}

void CWnd::GetWindowText(CString& text) const
{
    text = GetWindowText();
}

int CWnd::GetWindowTextLength() const
{
    return GetWindowText().GetLength();
}

void CWnd::SetDlgItemText(int id, const CString& text)
{
    if (CWnd* w = GetDlgItem(id))
        w->SetWindowText(text);
}

// Returns the text's length. A missing control gives an empty text and 0.
int CWnd::GetDlgItemText(int id, CString& text) const
{
    const CWnd* w = GetDlgItem(id);
    text = w ? w->GetWindowText() : CString();
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    // With isSigned the value is printed as the int it stands for, so 0xFFFFFFFF shows as -1.
    SetDlgItemText(id, isSigned ? CString(std::to_string(static_cast<int>(value)))
                                : CString(std::to_string(value)));
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString text;
    GetDlgItemText(id, text);
    bool ok = false;
    // Surrounding whitespace is dropped and the rest must be wholly a number, so "12a" fails. For
    // example, " -5 " with isSigned parses to -5, is returned as UINT 0xFFFFFFFB, and *translated
    // is TRUE.
    const QString s = ToQString(text).trimmed();
    UINT value = 0;
    if (isSigned)
        value = static_cast<UINT>(s.toInt(&ok));
    else
        value = s.toUInt(&ok);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    // On failure the result is 0 and *translated is FALSE.
    return ok ? value : 0;
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    // Does nothing when the id is missing or its control object is not a CButton.
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id)))
        b->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id)))
        return static_cast<UINT>(b->GetCheck());
    return 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Ids in the range without a button are skipped. With firstId greater than lastId nothing
    // changes.
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? 1 : 0);
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_widget)
        return FALSE;
    // isEnabled is also false when an ancestor is disabled, so the returned previous state
    // reflects that as well.
    const BOOL wasDisabled = !m_widget->isEnabled();
    m_widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

BOOL CWnd::ShowWindow(int cmdShow)
{
    if (!m_widget)
        return FALSE;
    // isHidden tests only this widget's own flag, so a control under a hidden parent still counts
    // as visible; IsWindowVisible uses the same test.
    const BOOL wasVisible = !m_widget->isHidden();
    m_widget->setVisible(cmdShow != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_widget && !m_widget->isHidden();
}

// The previously focused window is never reported.
CWnd* CWnd::SetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    return nullptr;
}

void CWnd::SetRedraw(BOOL redraw)
{
    // While updates are off Qt skips the widget's paints; turning them back on schedules a
    // repaint.
    if (m_widget)
        m_widget->setUpdatesEnabled(redraw != FALSE);
}

void CWnd::Invalidate(BOOL)
{
    // Plain drawing of client contexts goes with the next repaint; the
    // raster-operation overlay stays (see WindowDC.h).
    if (auto* w = dynamic_cast<CWndWidget*>(m_widget.data()))
        w->transient.clear();
    if (m_widget)
        m_widget->update();
}

void CWnd::UpdateWindow()
{
    // repaint() paints at once, whereas Invalidate's update() only schedules a paint.
    if (m_widget)
        m_widget->repaint();
}

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = m_widget ? CRect(0, 0, m_widget->width(), m_widget->height()) : CRect();
}

void CWnd::GetWindowRect(CRect* rect) const
{
    if (!m_widget)
    {
        *rect = CRect();
        return;
    }
    // Top-left in screen coordinates; the size is the widget's own, without any window frame.
    const QPoint tl = m_widget->mapToGlobal(QPoint(0, 0));
    *rect = CRect(tl.x(), tl.y(), tl.x() + m_widget->width(), tl.y() + m_widget->height());
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    // The position is relative to the parent, as setGeometry takes it. The repaint flag is
    // ignored.
    if (m_widget)
        m_widget->setGeometry(x, y, width, height);
}

int CWnd::MessageBox(const CString& text, const CString& caption, UINT type)
{
    // The window is not passed to the UI services.
    return GetUiServices().MessageBox(text, caption, type, 0);
}

void CWnd::SetControlTextColor(COLORREF color)
{
    if (!m_widget)
        return;
    // Labels, edits and buttons take their text from different palette roles, so all three are set
    // to the same colour.
    QPalette p = m_widget->palette();
    const QColor c(GetRValue(color), GetGValue(color), GetBValue(color));
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    m_widget->setPalette(p);
}

void CWnd::MapCommand(UINT id, int code, CommandHandler handler)
{
    // A later mapping for the same id and code replaces the earlier one.
    m_commands[{id, code}] = std::move(handler);
}

void CWnd::MapNotify(UINT id, int code, NotifyHandler handler)
{
    m_notifies[{id, code}] = std::move(handler);
}

void CWnd::MapMessage(UINT message, MessageHandler handler)
{
    m_messages[message] = std::move(handler);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto it = m_messages.find(message);
    return it == m_messages.end() ? 0 : it->second(wParam, lParam);
}

BOOL CWnd::OnCommand(UINT id, int code)
{
    const auto it = m_commands.find({id, code});
    if (it == m_commands.end())
        return FALSE;
    it->second();
    return TRUE;
}

// header must not be null, since its code forms the lookup key.
BOOL CWnd::OnNotify(UINT id, NMHDR* header, LRESULT* result)
{
    const auto it = m_notifies.find({id, header->code});
    if (it == m_notifies.end())
        return FALSE;
    it->second(header, result);
    return TRUE;
}

// Held notifications are dropped, not queued, so nothing arrives after the hold ends.
void CWnd::SendCommand(UINT id, int code)
{
    if (!AreNotificationsHeld())
        OnCommand(id, code);
}

LRESULT CWnd::SendNotify(UINT id, int code, NMHDR* header)
{
    LRESULT result = 0;
    if (AreNotificationsHeld())
        return result;
    // The id and code are written into the caller's header before dispatch, so handlers read them
    // from it. The result stays 0 when no handler is mapped or the handler leaves it unchanged.
    header->idFrom = id;
    header->code = code;
    OnNotify(id, header, &result);
    return result;
}
