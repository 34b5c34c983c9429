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
#include "platform/ui/Geometry.h"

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

class CWnd;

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
    int m_holdNotifications = 0;
    std::map<std::pair<UINT, int>, CommandHandler> m_commands;
    std::map<std::pair<UINT, int>, NotifyHandler> m_notifies;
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
