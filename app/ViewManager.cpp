/*
 * Each command id is sorted into a routing rule by looking it up in fixed id tables, and OnCmdMsg
 * and OnUpdateCmdUI then switch on that rule to pick the view or views that run the command or
 * answer its update. Layout changes go through SetLayoutKeepingRegion, which carries the logical
 * region of the first view into the new split. SyncViews keeps the last zoom and centre it passed
 * on, and compares each new report against them.
 */
#include "app/ViewManager.h"

#include "app/AutoScaleDlg.h"
#include "app/AutoSplitter.h"
#include "app/ChildFrame.h"
#include "app/TKApp.h"
#include "app/TKGrView.h"
#include "app/TKTreeView.h"
#include "document/TKDoc.h"
#include "draw/GraphicConstants.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <array>

namespace
{
// Commands that the only shown view runs, or, when more views are shown, every view marked active.
constexpr std::array<UINT, 17> kShownOrActive = {32798, 32803, 32957, 32996, 32805, 32958, 32806, 32807, 32808,
                                                 32809, 32882, 32948, 32965, 32826, 32857, 32827, 32947};
constexpr std::array<UINT, 39> kFirstView = {
    // display switches only the first view takes
    32825, 32856, 32914, 32915,
    // structure-input modes and the generator
    32884, 32859, 32911, 32861, 32920, 32860, 32865, 32962, 32866, 32900, 32973, 32910,
    // load-input modes and load commands
    32889, 32890, 32895, 32896, 32897, 32874, 32875, 32876, 32967, 32968, 32970, 32921, 32916,
    // dialogs and files
    32955, 33007, 33002, 32918, 32993, 32871,
    // the eigenvalue selector and its placeholder button
    32930, 32931,
    // copying and renaming members
    33008, 33012};
// Holds ID_DESIGN, ID_STRESSES, ID_STABILITY and ID_DYNAMICS: the first view runs them, and
// switching one on also collapses the window to one view.
constexpr std::array<UINT, 4> kFirstThenOne = {32894, 32979, 32886, 32966};
// Holds the zoom ids, including ID_ZOOM_ALL; OnCmdMsg handles those itself and passes only the
// other ids here to each view.
constexpr std::array<UINT, 9> kEveryView = {32907, 32977, 32935, 32779, 32780, 32782, 32783, 32784, 32781};
// ID_VIEW_1 to ID_VIEW_4 are consecutive, so id - ID_VIEW_1 gives layouts 0 to 3.
constexpr std::array<UINT, 4> kLayouts = {32785, 32786, 32787, 32788};

template <std::size_t N>
bool Contains(const std::array<UINT, N>& ids, UINT id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Returns -1 for any id that is not one of the five zoom modes (ID_ZOOM_ALL included), so callers
// test mode >= 0.
int ZoomModeOf(UINT id)
{
    switch (id)
    {
    case CViewManager::ID_ZOOM_IN:
        return CZoomView::zoomIn;
    case CViewManager::ID_ZOOM_OUT:
        return CZoomView::zoomOut;
    case CViewManager::ID_ZOOM_IN_CENTRED:
        return CZoomView::zoomInCentred;
    case CViewManager::ID_ZOOM_LIVE:
        return CZoomView::zoomLive;
    case CViewManager::ID_ZOOM_PAN:
        return CZoomView::zoomPan;
    default:
        return -1;
    }
}
}  // namespace

CViewManager::CViewManager() = default;

CViewManager::~CViewManager()
{
    m_views.RemoveAll();
}

void CViewManager::AddView(CTKGrView* view)
{
    // The first view added becomes the head of the list, the view that every first-view rule
    // addresses.
    m_views.AddTail(view);
    view->SetViewManager(this);
}

void CViewManager::SetTreeView(CTKTreeView* tree)
{
    m_pTreeView = tree;
    if (tree)
        tree->SetViewManager(this);
}

void CViewManager::SetFrame(CChildFrame* frame)
{
    m_pFrame = frame;
}

CTKGrView* CViewManager::GetView(int index) const
{
    if (index < 0 || index >= m_views.GetCount())
        throw CInvalidArgException();
    // FindIndex walks the list from the head, so the cost grows with index.
    return m_views.GetAt(m_views.FindIndex(index));
}

CTKGrView* CViewManager::GetFirstView() const
{
    if (m_views.GetCount() == 0)
        throw CInvalidArgException();
    return m_views.GetHead();
}

// The tables are searched in this order, so an id listed in more than one table would get the
// earlier rule.
CViewManager::Rule CViewManager::RuleOf(UINT id)
{
    if (Contains(kShownOrActive, id))
        return Rule::shownOrActive;
    if (Contains(kFirstView, id))
        return Rule::firstView;
    if (Contains(kFirstThenOne, id))
        return Rule::firstThenOne;
    if (Contains(kEveryView, id))
        return Rule::everyView;
    if (Contains(kLayouts, id))
        return Rule::layout;
    if (id == ID_AUTO_SCALE)
        return Rule::autoScale;
    if (id == ID_SHOW_DESIGN_SPG)
        return Rule::designSPG;
    return Rule::none;
}

bool CViewManager::IsManagedCommand(UINT id)
{
    return RuleOf(id) != Rule::none;
}

int CViewManager::CountShownViews() const
{
    int n = 0;
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        if (*m_views.GetNext(pos)->GetVisiblePtr())
            ++n;
    return n;
}

// Returns nullptr when no view is marked active; OnUpdateCmdUI then disables the command.
CTKGrView* CViewManager::FirstActiveView() const
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
    {
        CTKGrView* v = m_views.GetNext(pos);
        if (v->IsActiveMarked())
            return v;
    }
    return nullptr;
}

// Knows only the four switch commands of kFirstThenOne and returns false for any other id; like
// GetFirstView, it throws on an empty list.
bool CViewManager::IsSwitchOn(UINT id) const
{
    CTKGrView* first = GetFirstView();
    const SDisplayOptions* o = first->GetDisplayOptions();
    switch (id)
    {
    case ID_DESIGN:
        return *first->GetEditModePtr() == CTKGrView::modeDesign;
    case ID_STRESSES:
        return o->bStresses;
    case ID_STABILITY:
        return o->bShowStability;
    case ID_DYNAMICS:
        return o->bShowDynamics;
    default:
        return false;
    }
}

// FALSE tells the caller that the manager did not take the command, so it can be routed elsewhere.
BOOL CViewManager::OnCmdMsg(UINT id, int code)
{
    const Rule rule = RuleOf(id);
    if (rule == Rule::none)
        return FALSE;
    // Only the eigenvalue combo's selection change comes with a code.
    if (id == ID_EIGENVALUE_COMBO ? code != CBN_SELCHANGE : code != 0)
        return FALSE;
    switch (rule)
    {
    case Rule::shownOrActive:
        // With exactly one view shown, that first view runs the command whether marked or not;
        // with more, only marked views run it, and if none is marked nothing runs, yet TRUE is
        // still returned.
        if (CountShownViews() == 1)
        {
            GetFirstView()->OnCommand(id, code);
        }
        else
        {
            for (POSITION pos = m_views.GetHeadPosition(); pos;)
            {
                CTKGrView* v = m_views.GetNext(pos);
                if (v->IsActiveMarked())
                    v->OnCommand(id, code);
            }
        }
        break;
    case Rule::firstView:
        GetFirstView()->OnCommand(id, code);
        break;
    case Rule::everyView:
        // ID_ZOOM_ALL must be caught before ZoomModeOf, which gives -1 for it and would otherwise
        // send it to each view's OnCommand.
        if (id == ID_ZOOM_ALL)
        {
            OnZoomAll();
        }
        else if (const int mode = ZoomModeOf(id); mode >= 0)
        {
            ToggleZoomModeAll(mode);
        }
        else
        {
            for (POSITION pos = m_views.GetHeadPosition(); pos;)
                m_views.GetNext(pos)->OnCommand(id, code);
        }
        break;
    case Rule::firstThenOne:
    {
        // A command the view does not carry out leaves the layout alone.
        const bool wasOn = IsSwitchOn(id);
        // The state is read before the command toggles it. Only an off-to-on switch that the view
        // carried out collapses to one view: stability off, command run, so On1View follows;
        // stability on, command run, so the layout stays.
        if (GetFirstView()->OnCommand(id, code) && !wasOn)
            On1View();
        break;
    }
    case Rule::layout:
        // ID_VIEW_4 gives 32788 - 32785 = 3, the four-view layout.
        SetLayoutKeepingRegion(static_cast<int>(id - ID_VIEW_1));
        break;
    case Rule::autoScale:
        OnAutoScale();
        break;
    case Rule::designSPG:
        OnShowDesignSPG();
        break;
    case Rule::none:
        return FALSE;
    }
    return TRUE;
}

BOOL CViewManager::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    const UINT id = cmdUI->m_nID;
    const Rule rule = RuleOf(id);
    // These two ids are left unanswered so that their interface state is set elsewhere.
    if (rule == Rule::none || id == ID_ZOOM_ALL || id == ID_EIGENVALUE_COMBO)
        return FALSE;
    switch (rule)
    {
    case Rule::shownOrActive:
    {
        CTKGrView* answering = CountShownViews() == 1 ? GetFirstView() : FirstActiveView();
        if (answering)
            answering->OnUpdateCommandUI(cmdUI);
        else
            cmdUI->Enable(FALSE);
        break;
    }
    case Rule::firstView:
    case Rule::firstThenOne:
        GetFirstView()->OnUpdateCommandUI(cmdUI);
        break;
    case Rule::everyView:
        if (const int mode = ZoomModeOf(id); mode >= 0)
        {
            // Zoom-mode buttons are always enabled; the check follows the first view's mode, even
            // if other views differ.
            cmdUI->Enable(TRUE);
            cmdUI->SetCheck(GetFirstView()->GetZoomMode() == mode ? 1 : 0);
        }
        else
        {
            GetFirstView()->OnUpdateCommandUI(cmdUI);
        }
        break;
    case Rule::layout:
    {
        const int layout = static_cast<int>(id - ID_VIEW_1);
        cmdUI->SetCheck(GetLayout() == layout ? 1 : 0);
        // The one-view layout stays enabled; the split layouts are disabled while the first view
        // is in design mode or shows stability or dynamics, the same states whose switching-on
        // collapses the window to one view.
        if (id != ID_VIEW_1)
        {
            CTKGrView* first = GetFirstView();
            const SDisplayOptions* o = first->GetDisplayOptions();
            const bool fills = *first->GetEditModePtr() == CTKGrView::modeDesign || o->bShowStability
                || o->bShowDynamics;
            cmdUI->Enable(!fills);
        }
        break;
    }
    case Rule::autoScale:
        cmdUI->SetCheck(GetFirstView()->IsAutoScale() ? 1 : 0);
        break;
    case Rule::designSPG:
        cmdUI->SetCheck(CTKApp::GetShowDesignSPG() ? 1 : 0);
        break;
    case Rule::none:
        return FALSE;
    }
    return TRUE;
}

void CViewManager::ShowSystem(CSystem* system, bool nested)
{
    // The same inversion of `nested` applies in every Show method below.
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        m_views.GetNext(pos)->ShowSystem(system, !nested);
}

void CViewManager::ShowLoadCaseGroup(CSystem* system, int lcGroup, bool nested)
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        m_views.GetNext(pos)->ShowLoadCaseGroup(system, lcGroup, !nested);
}

void CViewManager::ShowSPGroup(CSystem* system, int spGroup, bool nested)
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        m_views.GetNext(pos)->ShowSPGroup(system, spGroup, !nested);
}

void CViewManager::ShowSPGEntry(CSystem* system, int spGroup, int entry, bool nested)
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        m_views.GetNext(pos)->ShowSPGEntry(system, spGroup, entry, !nested);
}

void CViewManager::ShowLCGEntry(CSystem* system, int spGroup, int entry, bool nested)
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        m_views.GetNext(pos)->ShowLCGEntry(system, spGroup, entry, !nested);
}

void CViewManager::ShowLoadCase(CSystem* system, int lcGroup, int loadCase, bool nested)
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        m_views.GetNext(pos)->ShowLoadCase(system, lcGroup, loadCase, !nested);
}

void CViewManager::EnsureLoadCaseSelected(CSystem* system)
{
    if (m_pTreeView)
        m_pTreeView->EnsureLoadCaseSelected(system);
}

void CViewManager::SelectSystemInTree(CSystem* system)
{
    if (m_pTreeView)
        m_pTreeView->SelectSystem(system);
}

void CViewManager::OnPrintOptions()
{
    if (m_pTreeView)
        m_pTreeView->OnPrintOptions();
}

// Printing from the tree runs the first view's printing, once the view
// takes part in printing.
BOOL CViewManager::OnPreparePrinting(CPrintInfo* info)
{
    // A first view that is not IQPrintable makes preparation return FALSE; the later printing
    // steps then do nothing.
    auto* printable = dynamic_cast<IQPrintable*>(GetFirstView());
    return printable ? printable->OnPreparePrinting(info) : FALSE;
}

void CViewManager::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    if (auto* printable = dynamic_cast<IQPrintable*>(GetFirstView()))
        printable->OnBeginPrinting(dc, info);
}

void CViewManager::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (auto* printable = dynamic_cast<IQPrintable*>(GetFirstView()))
        printable->OnPrint(dc, info);
}

void CViewManager::OnEndPrinting(CDC* dc, CPrintInfo* info)
{
    if (auto* printable = dynamic_cast<IQPrintable*>(GetFirstView()))
        printable->OnEndPrinting(dc, info);
}

int CViewManager::GetLayout() const
{
    // Without a frame the four-view layout is reported.
    if (!m_pFrame)
        return 3;
    return m_pFrame->GetViewSplitter().GetLayout();
}

void CViewManager::SetLayoutKeepingRegion(int layout)
{
    if (!m_pFrame || GetLayout() == layout)
        return;
    CTKGrView* first = GetFirstView();
    CRect client;
    first->GetClientRect(&client);
    // The client corners are turned into logical coordinates; NormalizeRect then orders them
    // whatever the direction of the logical axes.
    CPoint corners[2] = {CPoint(client.left, client.top), CPoint(client.right, client.bottom)};
    first->ClientToLogical(corners, 2);
    CRect region(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    region.NormalizeRect();
    // Only the part of the drawing area that the view shows is kept: the
    // margin beside a drawing smaller than the window holds nothing, and
    // keeping it would shrink the drawing at every switch between layouts
    // of different shapes.
    const CSize area = first->GetTotalLogSize();
    // Example: area 1000×800 and region (-200,-100,1200,900) clip to (0,0,1000,800), which equals
    // the whole area, so each view fits fully. A region wholly outside the area clips to an empty
    // rectangle and is kept unclipped.
    const CRect shown(std::max(region.left, 0), std::max(region.top, 0), std::min(region.right, area.cx),
                      std::min(region.bottom, area.cy));
    if (shown.Width() > 0 && shown.Height() > 0)
        region = shown;
    if (layout == 0)
    {
        // The one view may not be asked to show beyond what its coordinates hold.
        region.left = std::max(region.left, -30000);
        region.top = std::max(region.top, -30000);
        region.right = std::min(region.right, 30000);
        region.bottom = std::min(region.bottom, 30000);
    }
    // A view that shows the whole drawing area shows it again, fitted.
    const bool whole = region == CRect(0, 0, area.cx, area.cy);
    // The splitter changes first; then every view, not only the first, is given the kept region.
    m_pFrame->GetViewSplitter().SetLayout(layout);
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
    {
        CTKGrView* view = m_views.GetNext(pos);
        if (whole)
            view->ZoomFullAndNotify();
        else
            view->ZoomToRectAndNotify(region);
    }
}

void CViewManager::OnGrid()
{
    GetFirstView()->OnCommand(ID_GRID, 0);
}

// The dialog shows the factors as pixels per unit: each factor divided by
// its reference length of the screen's graphic constants.
void CViewManager::OnAutoScale()
{
    // Only scales 0 to 3 pass through the dialog; scales 4 to 7 go back to SetScales as GetScales
    // returned them. Example: a deflection reference of 50 and scale 100 show 2 in the dialog, and
    // an entry of 3 stores 150.
    const CTKGrConsts consts;
    const double deform = consts.m_aAutoScale.dDeflection;
    const double force = consts.m_aAutoScale.dForce;
    CTKGrView* first = GetFirstView();
    double scales[8];
    const bool autoScale = first->GetScales(scales);

    CAutoScaleDlg dlg;
    dlg.m_dDeformedShape = scales[0] / deform;
    dlg.m_dNormalForce = scales[1] / force;
    dlg.m_dShearForce = scales[2] / force;
    dlg.m_dBendingMoment = scales[3] / force;
    dlg.m_bAutoScale = autoScale ? TRUE : FALSE;
    // Cancelling leaves every view's scales unchanged.
    if (dlg.DoModal() != IDOK)
        return;
    scales[0] = dlg.m_dDeformedShape * deform;
    scales[1] = dlg.m_dNormalForce * force;
    scales[2] = dlg.m_dShearForce * force;
    scales[3] = dlg.m_dBendingMoment * force;
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
    {
        CTKGrView* v = m_views.GetNext(pos);
        v->SetScales(dlg.m_bAutoScale != FALSE, scales);
        if (dlg.m_bAutoScale)
            v->AutoScaleResults();
        v->Invalidate(TRUE);
    }
}

void CViewManager::OnShowDesignSPG()
{
    // The flag is application-wide; when the first view has no document, it is toggled without a
    // redraw.
    CTKApp::SetShowDesignSPG(!CTKApp::GetShowDesignSPG());
    if (CTKDoc* doc = GetFirstView()->GetDocument())
        doc->UpdateAllViews();
}

void CViewManager::OnZoomAll()
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
    {
        CTKGrView* v = m_views.GetNext(pos);
        // InitialFit runs before the full zoom on each view.
        v->InitialFit();
        v->ZoomFullAndNotify();
    }
}

void CViewManager::ToggleZoomModeAll(int mode)
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
    {
        CTKGrView* v = m_views.GetNext(pos);
        // Toggles each view on its own: views already in `mode` go off and all others switch to
        // it, so views in mixed modes stay mixed.
        v->SetZoomMode(v->GetZoomMode() == mode ? CZoomView::zoomOff : mode);
    }
}

void CViewManager::SyncViews(CTKGrView* sender, CPoint centre, double zoom)
{
    // The first call, with no zoom stored, takes the full path below. An unchanged zoom and centre
    // return at once, so a repeated report does nothing; an unchanged zoom with a new centre only
    // recentres the other views.
    if (m_dLastZoom && *m_dLastZoom == zoom)
    {
        if (centre.x == m_ptLastCentre.x && centre.y == m_ptLastCentre.y)
            return;
        m_ptLastCentre = centre;
        for (POSITION pos = m_views.GetHeadPosition(); pos;)
        {
            CTKGrView* v = m_views.GetNext(pos);
            if (v != sender)
                v->SetLogicalCenter(centre);
        }
        return;
    }
    // A new zoom stores zoom and centre and sets both on every view except the sender.
    m_dLastZoom = zoom;
    m_ptLastCentre = centre;
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
    {
        CTKGrView* v = m_views.GetNext(pos);
        if (v != sender)
            v->SetZoomAndCentre(centre, zoom);
    }
}

void CViewManager::SetWorldRectAll(const CdRect& rect)
{
    for (POSITION pos = m_views.GetHeadPosition(); pos;)
        m_views.GetNext(pos)->SetWorldRect(rect);
}
