#pragma once
// CMainFrame: the program's main window. It holds the area of the document
// windows, six toolbars and a status bar, keeps the bars' arrangement
// between runs (profile section "ToolBars"), offers the View menu's toggle
// for each bar, and routes every command first to the active document
// window (whose view manager sees it first), then handles the program's own
// commands. Menus and toolbars are resources of the language set:
// menus/<id>.rc in the resource-script form (POPUP, MENUITEM, SEPARATOR,
// END) and toolbars/<id>.txt with the command ids of the buttons, 0 for a
// separator. Tooltips and status prompts are the string-table texts of the
// command ids ("prompt\ntooltip").

#include "model/VTimeStamp.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Wnd.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class CChildFrame;
class CTKDoc;
class QLabel;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

// The results toolbar: it hosts the eigenvalue combo in place of the hidden
// placeholder button 32931; the graphic views fill the combo and react to it.
class CEditBar
{
public:
    static constexpr UINT ID_PLACEHOLDER = 32931;
    static constexpr UINT ID_COMBO = 32930;

    QToolBar* m_pBar = nullptr;
    CComboBox m_wndEigenvalueCombo;
    CVTimeStamp m_stampCombo;
};

class CMainFrame : public CWnd
{
public:
    // Bar ids, toolbar resources and toggle commands, in creation order.
    struct SBarInfo
    {
        UINT barId;
        UINT resource;
        UINT toggle;
    };
    static constexpr SBarInfo kBars[6] = {
        {130, 128, 59392}, {131, 144, 32922}, {132, 156, 32926},
        {133, 158, 32925}, {134, 173, 32924}, {135, 177, 32923},
    };
    // The bars from the left: General, Results, Zoom, Display, Structure, Load.
    static constexpr UINT kDockOrder[6] = {130, 132, 131, 133, 134, 135};
    // Size of the button pictures in pixels and the room a bar takes beside
    // its neighbour (handle and gap) besides its own width.
    static constexpr int kToolBarIconSize = 20;
    static constexpr int kToolBarSpacing = 8;
    // Version of the stored bar arrangement; one stored under another
    // version is not applied.
    static constexpr int kBarStateVersion = 1;
    static constexpr UINT ID_VIEW_STATUS_BAR = 59393;
    static constexpr const char* kBarStateKey = "Software\\Kelvaro\\Trabecon\\ToolBars";
    static constexpr const char* kRecentKey = "Software\\Kelvaro\\Trabecon\\Recent File List";
    static constexpr int kRecentCount = 4;

    CMainFrame();
    ~CMainFrame() override;

    // Builds the window with its menus, bars and status bar; false when a
    // bar or the status bar cannot be built.
    BOOL LoadFrame(UINT resourceId);
    QMainWindow* GetMainWindow() const;
    QMdiArea* GetMdiArea() const { return m_mdi; }

    // Document windows.
    void AddChildFrame(CChildFrame* frame);
    void RemoveChildFrame(CChildFrame* frame);
    void ActivateChildFrame(CChildFrame* frame);
    CChildFrame* GetActiveChildFrame() const;
    // Titles follow the framework's rules: a document window shows its
    // document's title (the file name, or the default name of the language
    // set with a running number while the document has no file), with ":n"
    // when the document has more than one window; the main window shows the
    // program's name, followed by " - " and the active document window's
    // title unless that window is maximised (its title then shows as
    // " - [title]", added by the window system).
    void UpdateTitles();
    QString GetDocumentTitle(CTKDoc* doc);
    QString GetFrameTitle(CChildFrame* frame) const;
    // The default name of an unnamed document: the document name of the
    // language set's document string, followed by `number`.
    static QString DefaultDocumentTitle(int number);
    // The window menu's list of the open document windows, numbered from 1,
    // the active one checked; choosing one activates it.
    QList<QAction*> GetWindowListActions() const { return m_windowList; }
    // Window arrangement: cascade at a size that shows the drawing, tiles
    // stacked (horizontal) or side by side (vertical).
    void CascadeWindows();
    void TileWindows(bool horizontal);

    // Routing: the active document window first, then the frame's own
    // commands.
    BOOL OnCommand(UINT id, int code) override;
    BOOL OnUpdateCommandUI(CCmdUI* cmdUI) override;
    BOOL HasCommand(UINT id) const override;
    // The idle update of every menu item and button.
    void UpdateCommands();

    // Status bar: pane 0 prompts, 1 status of the results, 2 position.
    void SetPaneText(int pane, const CString& text);
    CString GetPaneText(int pane) const;

    void SaveBarState();
    void LoadBarState();
    // Breaks the bars into rows for the window's width while the program
    // still arranges them (see m_bUserArrangedBars).
    void ArrangeBarRows();
    void OnMainWindowResized();
    bool IsBarArrangementFixed() const { return m_bUserArrangedBars; }
    QToolBar* GetToolBar(UINT barId) const;
    QAction* GetAction(UINT id) const;

    void AddRecentFile(const QString& path);
    QStringList GetRecentFiles() const;

    // Opens the language's help file in the desktop's browser.
    void OnHelp();
    // Closing the main window: stores the bars, asks to save every modified
    // document; false when the user cancelled.
    bool OnClose();

    CEditBar m_wndEditBar;

private:
    bool BuildMenus();
    QMenu* LoadMenu(UINT id, QMenuBar* bar);
    bool CreateToolBar(const SBarInfo& info);
    void PlaceCombo();
    QAction* MakeAction(UINT id, const QString& text);
    void RebuildMenuBar();
    void OnFileOpen();
    void OnAbout();
    void RefreshRecentMenu();
    void RefreshWindowList();
    QRect NormalWindowRect(int index) const;
    // Empties the eigenvalue selector and makes its stamp stale, so that
    // the views of the active document window fill it afresh.
    void ResetEigenvalueSelector();
    QList<QMdiSubWindow*> ArrangeableWindows() const;

    QMdiArea* m_mdi = nullptr;
    std::map<UINT, QToolBar*> m_bars;
    std::map<UINT, QAction*> m_actions;
    std::vector<QLabel*> m_panes;
    std::unique_ptr<CCommandBinder> m_binder;
    QTimer* m_idle = nullptr;
    std::map<CChildFrame*, QMdiSubWindow*> m_children;
    // The document window whose views the eigenvalue selector serves.
    CChildFrame* m_pSelectorFrame = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowList;
    std::map<CTKDoc*, QString> m_untitled;
    int m_nUntitledCount = 0;
    bool m_bHasDocMenu = false;
    // True once the user has pressed on a bar or a stored arrangement was
    // restored: from then on the bars stay where they are.
    bool m_bUserArrangedBars = false;
    QObject* m_barWatcher = nullptr;
};
