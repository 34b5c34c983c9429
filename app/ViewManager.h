#pragma once
// CViewManager: the dispatcher of one document window for everything that
// concerns more than one graphic view. The frame offers it every command and
// update request first; it decides which view carries a command out (the
// only shown view, the active views, the first view or every view) and which
// view answers the update, switches the layouts of one, two or four views,
// hands the tree's selection to all views and keeps zoom and centre of the
// views in step with the view that has the focus.
//
// The views are not owned (their pane widgets own them); the list holds them
// in the order top-left, top-right, bottom-left, bottom-right.

#include "platform/core/Collections.h"
#include "platform/core/Geometry.h"
#include "platform/ui/Print.h"
#include "platform/ui/Wnd.h"

#include <optional>

class CChildFrame;
class CTKGrView;
class CTKTreeView;
class CSystem;
class CdRect;

class CViewManager
{
public:
    CViewManager();
    ~CViewManager();
    CViewManager(const CViewManager&) = delete;
    CViewManager& operator=(const CViewManager&) = delete;

    void AddView(CTKGrView* view);
    void SetTreeView(CTKTreeView* tree);
    void SetFrame(CChildFrame* frame);
    CTKTreeView* GetTreeView() const { return m_pTreeView; }
    int GetViewCount() const { return static_cast<int>(m_views.GetCount()); }
    // The view at `index` in list order; throws CInvalidArgException when
    // there is none.
    CTKGrView* GetView(int index) const;
    // The head of the list; throws CInvalidArgException on an empty list.
    CTKGrView* GetFirstView() const;

    // Command routing: TRUE when the manager handles the command (and ran it).
    BOOL OnCmdMsg(UINT id, int code);
    // TRUE when the manager has an update entry for the command (and filled
    // `cmdUI`).
    BOOL OnUpdateCmdUI(CCmdUI* cmdUI);
    // True for every command of the manager's map.
    static bool IsManagedCommand(UINT id);

    // Tree hand-over: each view gets the content; `nested` is inverted into
    // the permission to edit loads.
    void ShowSystem(CSystem* system, bool nested);
    void ShowLoadCaseGroup(CSystem* system, int lcGroup, bool nested);
    void ShowSPGroup(CSystem* system, int spGroup, bool nested);
    void ShowSPGEntry(CSystem* system, int spGroup, int entry, bool nested);
    void ShowLCGEntry(CSystem* system, int spGroup, int entry, bool nested);
    void ShowLoadCase(CSystem* system, int lcGroup, int loadCase, bool nested);

    // Services for the graphic views.
    void EnsureLoadCaseSelected(CSystem* system);
    void SelectSystemInTree(CSystem* system);
    void OnPrintOptions();
    // Printing started from the tree runs the first view's printing.
    BOOL OnPreparePrinting(CPrintInfo* info);
    void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    void OnPrint(CDC* dc, CPrintInfo* info);
    void OnEndPrinting(CDC* dc, CPrintInfo* info);
    int CountShownViews() const;

    // Layouts (0 one view, 1 side by side, 2 stacked, 3 four views).
    void On1View() { SetLayoutKeepingRegion(0); }
    void On2ViewsVertical() { SetLayoutKeepingRegion(1); }
    void On2ViewsHorizontal() { SetLayoutKeepingRegion(2); }
    void On4Views() { SetLayoutKeepingRegion(3); }
    void OnGrid();
    void OnAutoScale();
    void OnShowDesignSPG();

    // Zoom and keeping the views in step.
    void OnZoomAll();
    void ToggleZoomModeAll(int mode);
    void SyncViews(CTKGrView* sender, CPoint centre, double zoom);
    void SetWorldRectAll(const CdRect& rect);

    // Command ids of the manager's map.
    static constexpr UINT ID_ZOOM_IN = 32779;
    static constexpr UINT ID_ZOOM_OUT = 32780;
    static constexpr UINT ID_ZOOM_ALL = 32781;
    static constexpr UINT ID_ZOOM_IN_CENTRED = 32782;
    static constexpr UINT ID_ZOOM_LIVE = 32783;
    static constexpr UINT ID_ZOOM_PAN = 32784;
    static constexpr UINT ID_VIEW_1 = 32785;
    static constexpr UINT ID_VIEW_2_VERTICAL = 32786;
    static constexpr UINT ID_VIEW_2_HORIZONTAL = 32787;
    static constexpr UINT ID_VIEW_4 = 32788;
    static constexpr UINT ID_GRID = 32856;
    static constexpr UINT ID_AUTO_SCALE = 32881;
    static constexpr UINT ID_DESIGN = 32894;
    static constexpr UINT ID_STRESSES = 32979;
    static constexpr UINT ID_STABILITY = 32886;
    static constexpr UINT ID_DYNAMICS = 32966;
    static constexpr UINT ID_EIGENVALUE_COMBO = 32930;
    static constexpr UINT ID_EIGENVALUE_PLACEHOLDER = 32931;
    static constexpr UINT ID_SHOW_DESIGN_SPG = 33027;

    // Routing rules of the map.
    enum class Rule
    {
        none,
        shownOrActive,   // rule 1, update rule 2
        firstView,       // rule 3
        everyView,       // rule 4
        firstThenOne,    // rule 5
        layout,
        autoScale,
        designSPG,
    };
    static Rule RuleOf(UINT id);

    std::optional<double> GetLastZoom() const { return m_dLastZoom; }
    CPoint GetLastCentre() const { return m_ptLastCentre; }

private:
    void SetLayoutKeepingRegion(int layout);
    int GetLayout() const;
    bool IsSwitchOn(UINT id) const;
    CTKGrView* FirstActiveView() const;

    CChildFrame* m_pFrame = nullptr;
    std::optional<double> m_dLastZoom;
    CPoint m_ptLastCentre{0, 0};
    CList<CTKGrView*, CTKGrView*&> m_views{10};
    CTKTreeView* m_pTreeView = nullptr;
};
