#pragma once
// CWnd: the framework's window shape over a QWidget. A CWnd does not own the
// widget's state; controls keep everything in their Qt widget, so any number
// of CWnd objects may stand for the same widget (GetDlgItem's temporary
// object and a dialog member attached by DDX_Control see the same control).
//
// Messages are not re-created: commands and notifications of child controls
// arrive in OnCommand(id, code) and OnNotify(id, NMHDR*, LRESULT*), which look
// the handler up in the window's maps. A window fills its maps in its
// constructor, in place of the framework's message-map macros:
//
//     MapCommand(IDC_BUTTON_ADD, BN_CLICKED, [this] { OnAdd(); });
//     MapNotify(IDC_SPIN, UDN_DELTAPOS, [this](NMHDR* h, LRESULT* r) { OnDeltaPos(h, r); });
//
// A control's Qt signals and focus events are turned into these calls in one
// place (DialogTemplate.cpp), and not while the window is filling its
// controls (UpdateData(FALSE)), so that change handlers see only the user's
// input.

#include "platform/core/String.h"
#include "platform/core/Geometry.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;

class CWnd;
class QPainter;
class QTimer;

struct NMHDR
{
    CWnd* hwndFrom = nullptr;
    UINT idFrom = 0;
    int code = 0;
};

// Ids and notification codes with their Windows values.
constexpr int IDC_STATIC = -1;
constexpr int IDHELP = 9;
constexpr int BN_CLICKED = 0;
constexpr int BN_DOUBLECLICKED = 5;
constexpr int EN_SETFOCUS = 0x0100;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_CHANGE = 0x0300;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_SETFOCUS = 3;
constexpr int CBN_KILLFOCUS = 4;
constexpr int CBN_EDITCHANGE = 5;
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int LBN_SETFOCUS = 4;
constexpr int LBN_KILLFOCUS = 5;
constexpr int NM_CLICK = -2;
constexpr int NM_DBLCLK = -3;
constexpr int NM_RCLICK = -5;
constexpr int NM_SETFOCUS = -7;
constexpr int NM_KILLFOCUS = -8;
constexpr int LVN_ITEMCHANGED = -101;
constexpr int TVN_SELCHANGED = -402;
constexpr int UDN_DELTAPOS = -722;
constexpr int TCN_SELCHANGE = -551;

// Mouse flags, virtual keys and command update.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_PRIOR = 0x21;
constexpr UINT VK_NEXT = 0x22;
constexpr UINT VK_END = 0x23;
constexpr UINT VK_HOME = 0x24;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_INSERT = 0x2D;
constexpr UINT VK_DELETE = 0x2E;
constexpr UINT VK_F1 = 0x70;
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT WM_USER = 0x0400;

// The framework's command-update object: an update handler enables,
// checks or renames the menu item or button of a command.
class CCmdUI
{
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}
    void Enable(BOOL on = TRUE) { m_enabled = on != FALSE; }
    void SetCheck(int check = 1) { m_check = check; }
    void SetText(const CString& text) { m_text = text; m_textSet = true; }
    UINT m_nID;
    bool m_enabled = true;
    int m_check = 0;
    CString m_text;
    bool m_textSet = false;
};

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

class CWnd
{
public:
    CWnd() = default;
    explicit CWnd(QWidget* widget) : m_widget(widget) {}
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    QWidget* GetWidget() const { return m_widget; }
    // Stands for `widget` from now on (the framework's SubclassWindow).
    void Attach(QWidget* widget) { m_widget = widget; }
    QWidget* Detach();
    // Non-null while the window exists.
    void* GetSafeHwnd() const { return m_widget.data(); }
    BOOL IsWindow() const { return m_widget != nullptr; }

    // Control id (IDC_STATIC when the widget has none).
    int GetDlgCtrlID() const;
    // The child control with this id, as a temporary object of the control's
    // class owned by this window; nullptr when there is none.
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;

    void SetWindowText(const CString& text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, const CString& text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    // Checks `checkId` and unchecks the other buttons first..last.
    void CheckRadioButton(int firstId, int lastId, int checkId);

    BOOL EnableWindow(BOOL enable = TRUE);   // returns TRUE when it was disabled
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int cmdShow);            // returns TRUE when it was visible
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();
    void SetRedraw(BOOL redraw = TRUE);
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    void GetClientRect(CRect* rect) const;
    void GetWindowRect(CRect* rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const CRect& r, BOOL repaint = TRUE) { MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint); }
    // The framework's MessageBox of a window (through the UI services).
    int MessageBox(const CString& text, const CString& caption = CString(), UINT type = 0);
    // Text colour of a control (what a WM_CTLCOLOR handler sets).
    void SetControlTextColor(COLORREF color);

    // A child window of its own (a view, a drawing area): its Qt events come
    // to the handlers below.
    BOOL CreateChildWindow(QWidget* parent, UINT id);
    virtual void OnPaint();
    virtual void OnLButtonDown(UINT flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnLButtonUp(UINT flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnLButtonDblClk(UINT flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnRButtonDown(UINT flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnRButtonUp(UINT flags, CPoint point) { (void)flags; (void)point; }
    virtual void OnMouseMove(UINT flags, CPoint point) { (void)flags; (void)point; }
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point) { (void)flags; (void)delta; (void)point; return FALSE; }
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags) { (void)key; (void)repeat; (void)flags; }
    virtual void OnKeyUp(UINT key, UINT repeat, UINT flags) { (void)key; (void)repeat; (void)flags; }
    virtual void OnChar(UINT ch, UINT repeat, UINT flags) { (void)ch; (void)repeat; (void)flags; }
    virtual void OnSize(UINT type, int cx, int cy) { (void)type; (void)cx; (void)cy; }
    virtual void OnSetFocus(CWnd* oldWnd) { (void)oldWnd; }
    virtual void OnKillFocus(CWnd* newWnd) { (void)newWnd; }
    virtual void OnTimer(UINT_PTR id) { (void)id; }
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);
    CWnd* SetCapture();
    static void ReleaseCapture();
    BOOL HasCapture() const;
    // Painter of the paint under way (for CPaintDC); nullptr outside OnPaint.
    QPainter* GetPaintPainter() const { return m_paintPainter; }

    // Command update: the handler of a command id, if any, fills `cmdUI`.
    void MapUpdateCommandUI(UINT id, std::function<void(CCmdUI*)> handler);
    virtual BOOL OnUpdateCommandUI(CCmdUI* cmdUI);
    // True when a handler for the command (code 0) is mapped.
    virtual BOOL HasCommand(UINT id) const { return m_commands.count({id, 0}) ? TRUE : FALSE; }

    // Message routing (see the class comment).
    using CommandHandler = std::function<void()>;
    using NotifyHandler = std::function<void(NMHDR*, LRESULT*)>;
    void MapCommand(UINT id, int code, CommandHandler handler);
    void MapNotify(UINT id, int code, NotifyHandler handler);
    // A command from a control or menu; TRUE when handled.
    virtual BOOL OnCommand(UINT id, int code);
    virtual BOOL OnNotify(UINT id, NMHDR* header, LRESULT* result);
    // Called by the controls' signal bridge; does nothing while notifications
    // are held back.
    void SendCommand(UINT id, int code);
    LRESULT SendNotify(UINT id, int code, NMHDR* header);
    // Window messages of the program's own (WM_USER + n) that a control sends
    // to its parent: the handler's result, 0 when none is mapped.
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    void MapMessage(UINT message, MessageHandler handler);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    bool AreNotificationsHeld() const { return m_holdNotifications > 0; }

    // Holds back control notifications for its lifetime.
    class CHoldNotifications
    {
    public:
        explicit CHoldNotifications(CWnd& wnd) : m_wnd(wnd) { ++m_wnd.m_holdNotifications; }
        ~CHoldNotifications() { --m_wnd.m_holdNotifications; }
        CHoldNotifications(const CHoldNotifications&) = delete;
        CHoldNotifications& operator=(const CHoldNotifications&) = delete;

    private:
        CWnd& m_wnd;
    };

    // The CWnd a control widget reports to (set when a template builds it).
    static CWnd* FromWidget(QWidget* widget);

protected:
    QPointer<QWidget> m_widget;

private:
    friend class CWndWidget;
    QPainter* m_paintPainter = nullptr;
    std::map<UINT_PTR, QTimer*> m_timers;
    std::map<UINT, std::function<void(CCmdUI*)>> m_updates;
    int m_holdNotifications = 0;
    std::map<std::pair<UINT, int>, CommandHandler> m_commands;
    std::map<std::pair<UINT, int>, NotifyHandler> m_notifies;
    std::map<UINT, MessageHandler> m_messages;
    mutable std::map<QWidget*, std::unique_ptr<CWnd>> m_temporaries;
};

// Property names the layer keeps on widgets.
inline constexpr const char* kControlIdProperty = "trabeconCtrlId";
inline constexpr const char* kControlKindProperty = "trabeconCtrlKind";
inline constexpr const char* kOwnerProperty = "trabeconOwner";

QString ToQString(const CString& s);
CString FromQString(const QString& s);
// The widget with a control id among the children of `parent`; nullptr when none.
QWidget* FindControl(const QWidget* parent, int id);
