#pragma once
// CChildFrame: the window of one open document. Its client area is always
// the tree of the structure in a left pane, 250 pixels wide, and to its
// right the 2 x 2 splitter of the four graphic views, of which one, two or
// four show. The frame owns the view manager, registers the tree and the
// views with it, gives each view its own starting display options, and lets
// the manager see every command before its own routing. A one-shot timer
// fits the drawing into the views once the window has its final size.

#include "app/AutoSplitter.h"
#include "app/TKGrView.h"
#include "app/TKTreeView.h"
#include "app/ViewManager.h"
#include "platform/ui/Wnd.h"

#include <array>
#include <memory>

class CDocDrawGrid;
class CTKDoc;
class QSplitter;

class CChildFrame : public CWnd
{
public:
    // Timer id of the one-shot "Zoom all" (the command's id).
    static constexpr UINT kZoomAllTimer = 32781;
    static constexpr int kTreeWidth = 250;

    explicit CChildFrame(CTKDoc* doc);
    ~CChildFrame() override;

    // Builds the window below `parent` (the MDI area's sub-window, or none in
    // tests) with its panes, then starts the zoom-all timer.
    BOOL Create(QWidget* parent);
    // The views' and the tree's first update, after the frame is built.
    void InitialUpdateFrame();

    // Command routing: the view manager first, then the active view, then
    // the frame's own commands.
    BOOL OnCmdMsg(UINT id, int code);
    BOOL OnCmdUpdate(CCmdUI* cmdUI);
    BOOL OnCommand(UINT id, int code) override { return OnCmdMsg(id, code); }
    BOOL OnUpdateCommandUI(CCmdUI* cmdUI) override { return OnCmdUpdate(cmdUI); }

    void OnTimer(UINT_PTR id) override;
    // The document must be shown again (after an undo checkpoint, undo, redo).
    void OnDocumentUpdate();
    // Edits the views keep for an undo step of their own (the timber joints
    // of mode 10) become that step now: before saving, closing, undo, redo.
    void FinishViewEdits();

    CTKDoc* GetDocument() const { return m_pDoc; }
    CViewManager& GetViewManager() { return m_viewManager; }
    CAutoSplitter& GetViewSplitter() { return m_wndViewSplitter; }
    CTKTreeView& GetTreeView() { return *m_pTree; }
    CTKGrView& GetGrView(int index) { return *m_views[index]; }
    QSplitter* GetOuterSplitter() const { return m_outer; }
    bool IsZoomAllPending() const { return m_bZoomAllPending; }
    // The graphic view or the tree that had the focus last; the first view
    // until one had it.
    CWnd* GetActiveView() const;

    // Selects the first load case of the tree that is not a self weight
    // and switches on the first-order bending moments of the first view
    // (the run command's first picture). False when there is no such load case.
    bool ShowFirstLoadCaseMoments();

    // The design-relevant superposition groups of the document; after OK the
    // tree follows the dialog's switch of the program's setting.
    void OnDesignSPG();
    // "Resize Structure": the scaling dialog on the structure's extent; after
    // OK the nodes are scaled, one undo step and the views follow.
    void OnResizeStructure();

    // Display options a view starts with (index 0 top-left … 3 bottom-right).
    static void ApplyStartOptions(int index, SDisplayOptions& o);

private:
    BOOL OnCreateClient();

    CTKDoc* m_pDoc;
    // The document's raster for the views' grid drawing; outlives the views.
    std::unique_ptr<CDocDrawGrid> m_pDrawGrid;
    CViewManager m_viewManager;
    CAutoSplitter m_wndViewSplitter;
    std::unique_ptr<CTKTreeView> m_pTree;
    std::array<std::unique_ptr<CTKGrView>, 4> m_views;
    QSplitter* m_outer = nullptr;
    bool m_bZoomAllPending = false;
    mutable CWnd* m_pLastActive = nullptr;
};
