/*
 * Shows one part of a structural system in a zoomable window: the whole structure, a load-case
 * group, a superposition group, an entry of either, or one load case. The part is kept as a
 * content kind plus indices into the system, and each show, update or paint checks them again,
 * falling back to the whole structure when they no longer fit. Fitting keeps a square world
 * rectangle around the structure and shares it with the other views through the view manager.
 * Painting hands the system to the 2D drawer and writes a status text. Model changes a paint
 * discovers, such as dividing members or falling back to the structure, are only flagged during
 * the paint and run from a zero-delay timer afterwards.
 */
#include "app/TKGrView.h"

#include "app/ViewManager.h"
#include "document/TKDoc.h"
#include "draw/IQDrawGrid.h"
#include "loads/IQLCGEntry.h"
#include "loads/IQSPGEntry.h"
#include "loads/LCGEntry.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGEntry.h"
#include "loads/SPGroup.h"
#include "loads/SysHelper.h"
#include "loads/System.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/WindowDC.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"
#include "results/StatusText.h"
#include "results/SystemR1.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace
{
// One environment for all views, made on first use; SetEnvironment replaces it as a whole.
CTKGrView::SEnvironment& Environment()
{
    static CTKGrView::SEnvironment env;
    return env;
}

// Starting values of the three distributed-load templates: 10, 10, 0, 0,
// 90 degrees, 0, 1, 0.
void InitTrapez(double* t)
{
    // Always eight values; the target array must hold at least eight doubles.
    const double values[8] = {10, 10, 0, 0, M_PI / 2, 0, 1.0, 0};
    std::copy(values, values + 8, t);
}
} // namespace

void CTKGrView::SetEnvironment(const SEnvironment& env)
{
    Environment() = env;
}

const CTKGrView::SEnvironment& CTKGrView::GetEnvironment()
{
    return Environment();
}

bool CTKGrView::IsAutoCalc()
{
    // With no callback installed, automatic calculation counts as on, so results are drawn.
    return Environment().isAutoCalc ? Environment().isAutoCalc() : true;
}

CTKGrView::CTKGrView()
{
    InitTrapez(m_lTrapez);
    InitTrapez(m_gTrapez);
    InitTrapez(m_pTrapez);
    // Every scale starts at -1; only the symbol scale gets its own value below.
    std::fill(m_dScales, m_dScales + 8, -1.0);
    // A new view draws only the members until the frame gives it its options.
    m_options.bMembersOnly = true;
    // The first result set and the first envelope start switched on, so StatusLoadCase and
    // StatusGroup have something to report once calculation runs.
    m_options.bShow1 = true;
    m_options.envelope1.bShow = true;
    const CTKGrConsts& c = m_draw.GetGrConsts();
    // The zoomable area is the drawer's logical width and height, truncated to whole units.
    SetZoomSizes(static_cast<int>(c.m_aExtent.dLogicalWidth), static_cast<int>(c.m_aExtent.dLogicalHeight),
                 CSize(100, 100), CSize(10, 10));
    m_dScales[CTKDraw2D::scaleSymbol] = 0.1;
    MapCommands();
    MapNodeAndPickCommands();
}

CTKGrView::~CTKGrView() = default;

// --- state ------------------------------------------------------------------------

void CTKGrView::SetDisplayOptions(const SDisplayOptions& options)
{
    // Replaces every option at once; the scales are kept as they are.
    m_options = options;
    Repaint();
}

bool CTKGrView::GetScales(double out[8]) const
{
    // The caller's array must hold eight values; the return value is the auto-scale switch, not a
    // success flag.
    std::copy(m_dScales, m_dScales + 8, out);
    return m_bAutoScale;
}

void CTKGrView::SetScales(bool autoScale, const double scales[8])
{
    // Stores only; nothing is repainted until the caller asks for it.
    m_bAutoScale = autoScale;
    std::copy(scales, scales + 8, m_dScales);
}

void CTKGrView::OnShowWindow(BOOL show)
{
    // Only exactly TRUE counts as shown; FitDrawing does nothing while the view is hidden.
    m_bVisible = show == TRUE;
}

void CTKGrView::Repaint(bool erase)
{
    // Before the widget exists, a repaint request is dropped.
    if (GetWidget())
        Invalidate(erase ? TRUE : FALSE);
}

// --- active-view frame ------------------------------------------------------------------

void CTKGrView::MarkActive()
{
    // The flag keeps the frame from being drawn twice, because a second XOR draw would erase it
    // again.
    if (m_bActiveMarkAllowed && !m_bActiveMarked)
    {
        GetClientRect(&m_rcActiveFrame);
        DrawActiveFrame();
        m_bActiveMarked = true;
    }
}

void CTKGrView::UnmarkActive()
{
    // Drawing the same rectangle a second time restores the pixels under the frame.
    if (m_bActiveMarkAllowed && m_bActiveMarked)
    {
        DrawActiveFrame();
        m_bActiveMarked = false;
    }
}

// Draws the frame at the remembered rectangle; drawing it a second time
// erases it. Client pixels, not the zoomed mapping: the frame belongs to the
// window, and only the identical shape cancels in XOR.
void CTKGrView::DrawActiveFrame()
{
    if (!GetWidget())
        return;
    CClientDC dc(this);
    const int saved = dc.SaveDC();
    // With NOT-XOR, a black pen inverts the pixels, so a second identical draw undoes the first.
    dc.SetROP2(R2_NOTXORPEN);
    CPen pen(PS_DOT, 0, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    // A null brush draws only the outline and leaves the drawing inside unchanged.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(m_rcActiveFrame);
    // Restoring the saved state keeps the pen, brush and raster mode from leaking into later
    // drawing on this DC.
    dc.RestoreDC(saved);
}

void CTKGrView::OnSize(UINT type, int cx, int cy)
{
    CZoomView::OnSize(type, cx, cy);
    // Only a marked frame has to follow the new size.
    if (!IsActiveMarked())
        return;
    CRect client;
    GetClientRect(&client);
    if (client == m_rcActiveFrame)
        return;
    // Erase at the old rectangle first; once m_rcActiveFrame changes, the old frame could no
    // longer be cancelled.
    DrawActiveFrame();
    m_rcActiveFrame = client;
    DrawActiveFrame();
}

void CTKGrView::OnKillFocus(CWnd* newWnd)
{
    CZoomView::OnKillFocus(newWnd);
    UnmarkActive();
}

void CTKGrView::OnSetFocus(CWnd* oldWnd)
{
    CZoomView::OnSetFocus(oldWnd);
    MarkActive();
}

// --- content -------------------------------------------------------------------------------

void CTKGrView::StoreContent(CSystem* system, int content, bool editable)
{
    // Sets only the kind and the system; the callers set the indices next, and AfterShow checks
    // them.
    m_pSystem = system;
    m_nContent = content;
    m_bLoadsEditable = editable;
}

void CTKGrView::AfterShow()
{
    // Validating first makes fitting and scaling work on content that exists, or on the whole
    // structure if it does not.
    ValidateContent();
    FitDrawing();
    AutoScaleResults();
    Repaint();
}

void CTKGrView::ShowSystem(CSystem* system, bool editable)
{
    StoreContent(system, contentSystem, editable);
    AfterShow();
}

void CTKGrView::ShowLoadCaseGroup(CSystem* system, int lcGroup, bool editable)
{
    StoreContent(system, contentLCGroup, editable);
    // Indices from an earlier content stay stored; each kind reads only its own.
    m_nLCGroup = lcGroup;
    AfterShow();
}

void CTKGrView::ShowSPGroup(CSystem* system, int spGroup, bool editable)
{
    StoreContent(system, contentSPGroup, editable);
    m_nSPGroup = spGroup;
    AfterShow();
}

void CTKGrView::ShowSPGEntry(CSystem* system, int spGroup, int entry, bool editable)
{
    StoreContent(system, contentSPGEntry, editable);
    m_nSPGroup = spGroup;
    m_nSPGEntry = entry;
    AfterShow();
}

void CTKGrView::ShowLCGEntry(CSystem* system, int spGroup, int entry, bool editable)
{
    StoreContent(system, contentLCGEntry, editable);
    m_nSPGroup = spGroup;
    m_nLCGEntry = entry;
    AfterShow();
}

void CTKGrView::ShowLoadCase(CSystem* system, int lcGroup, int loadCase, bool editable)
{
    StoreContent(system, contentLoadCase, editable);
    m_nLCGroup = lcGroup;
    m_nLoadCase = loadCase;
    // The loads of a self-weight load case are never edited in the view.
    if (IQLoadCase* lc = ContentLoadCase(); lc && lc->IsSelfWeight())
        m_bLoadsEditable = false;
    AfterShow();
}

IQLCGroup* CTKGrView::ContentLCGroup() const
{
    if (!m_pSystem)
        return nullptr;
    const int count = static_cast<int>(m_pSystem->GetLCGroupCount());
    // Group and load-case contents index the system's groups directly. Example: with 3 groups,
    // m_nLCGroup 3 gives null.
    if (m_nContent == contentLCGroup || m_nContent == contentLoadCase)
        return m_nLCGroup >= 0 && m_nLCGroup < count ? m_pSystem->GetLCGroupAt(m_nLCGroup) : nullptr;
    if (m_nContent == contentLCGEntry)
    {
        if (m_nSPGroup < 0 || m_nSPGroup >= static_cast<int>(m_pSystem->GetSPGroupCount()))
            return nullptr;
        CSPGroup* sp = m_pSystem->GetSPGroupAt(m_nSPGroup);
        if (m_nLCGEntry < 0 || m_nLCGEntry >= sp->GetLCGEntryCount())
            return nullptr;
        // For an entry, the group is the one the entry inside the chosen superposition group
        // refers to.
        return sp->GetLCGEntryPtr(m_nLCGEntry)->GetLCGroup();
    }
    return nullptr;
}

IQSPGroup* CTKGrView::ContentSPGroup() const
{
    if (!m_pSystem || m_nSPGroup < 0 || m_nSPGroup >= static_cast<int>(m_pSystem->GetSPGroupCount()))
        return nullptr;
    CSPGroup* sp = m_pSystem->GetSPGroupAt(m_nSPGroup);
    // Any index out of range gives null, which makes ValidateContent fall back to the structure.
    if (m_nContent == contentSPGroup)
        return sp;
    if (m_nContent == contentSPGEntry)
    {
        if (m_nSPGEntry < 0 || m_nSPGEntry >= sp->GetSPGEntryCount())
            return nullptr;
        // The superposition group of an entry is the one that entry refers to, not the enclosing
        // m_nSPGroup.
        return sp->GetSPGEntryPtr(m_nSPGEntry)->GetSPGroup();
    }
    return nullptr;
}

IQLoadCase* CTKGrView::ContentLoadCase() const
{
    if (m_nContent != contentLoadCase)
        return nullptr;
    IQLCGroup* group = ContentLCGroup();
    if (!group || m_nLoadCase < 0 || m_nLoadCase >= group->GetLoadCaseCount())
        return nullptr;
    // The count was checked through the interface; the load case is then fetched from the concrete
    // group at the same index.
    return static_cast<CLCGroup*>(m_pSystem->GetLCGroupAt(m_nLCGroup))->GetLoadCasePtr(m_nLoadCase);
}

bool CTKGrView::ValidateContent()
{
    // False tells the caller the content fell back to the whole structure; an unknown kind also
    // falls back.
    bool valid = true;
    switch (m_nContent)
    {
    case contentSystem:
        return true;
    case contentLCGroup:
    case contentLCGEntry:
        valid = ContentLCGroup() != nullptr;
        break;
    case contentSPGroup:
    case contentSPGEntry:
        valid = ContentSPGroup() != nullptr;
        break;
    case contentLoadCase:
        valid = ContentLoadCase() != nullptr;
        break;
    default:
        valid = false;
        break;
    }
    if (!valid)
        m_nContent = contentSystem;
    return valid;
}

// --- fitting ---------------------------------------------------------------------------------

CdRect CTKGrView::ComputeWorldSquare(IQSystem* system, const CTKGrConsts& consts)
{
    const auto& e = consts.m_aExtent;
    const double defWidth = e.dWorldMaxX - e.dWorldMinX;
    const double defHeight = e.dWorldMaxZ - e.dWorldMinZ;
    double minX = e.dWorldMinX, maxX = e.dWorldMaxX, minZ = e.dWorldMinZ, maxZ = e.dWorldMaxZ;
    if (system && system->GetNodeCount() > 0 && system->GetSysHelper())
        system->GetSysHelper()->GetExtent(minX, maxX, minZ, maxZ);
    // The side is the largest of the default extent and the structure's extent. Example: default
    // 0..10 by 0..10, structure x 2..22, z 0..4 gives side 20.
    const double side = std::max({defWidth, defHeight, maxX - minX, maxZ - minZ});
    // Centred on the structure; in the example, centre (12, 2) and square x 2..22, z -8..12.
    const CdPoint centre((minX + maxX) / 2.0, (minZ + maxZ) / 2.0);
    const CdPoint min(centre.x - side / 2.0, centre.y - side / 2.0);
    return CdRect(min, CdPoint(min.x + side, min.y + side));
}

CdRect CTKGrView::DeviceRect() const
{
    // Device rectangle from the drawer's constants: left and top plus width and height.
    const auto& e = const_cast<CTKDraw2D&>(m_draw).GetGrConsts().m_aExtent;
    return CdRect(e.dDeviceLeft, e.dDeviceTop, e.dDeviceLeft + e.dDeviceWidth, e.dDeviceTop + e.dDeviceHeight);
}

void CTKGrView::InitialFit()
{
    // Without a system the view stays unfitted, so the next FitDrawing tries again.
    if (!m_pSystem)
        return;
    const CdRect world = ComputeWorldSquare(m_pSystem, m_draw.GetGrConsts());
    m_draw.SetWorldAndDeviceRects(world, DeviceRect());
    m_worldRect = world;
    if (m_pViewManager)
        m_pViewManager->SetWorldRectAll(world);
    m_bFitted = true;
}

void CTKGrView::SetWorldRect(const CdRect& world)
{
    // Unlike InitialFit, this does not pass the rectangle on to the view manager.
    if (world == m_worldRect)
        return;
    m_draw.SetWorldAndDeviceRects(world, DeviceRect());
    m_worldRect = world;
}

void CTKGrView::FitDrawing()
{
    if (!m_bVisible)
        return;
    // The first fit of a visible view is the plain InitialFit; the following logic runs only after
    // it.
    if (!m_bFitted)
    {
        InitialFit();
        return;
    }
    if (!m_pSystem)
        return;
    CRect client;
    GetClientRect(&client);
    // A window without area shows no region to keep in view.
    if (!GetWidget() || client.Width() <= 0 || client.Height() <= 0)
        return;
    // Client corners become logical coordinates, then world coordinates: the part of the structure
    // now visible.
    CPoint corners[2] = {client.TopLeft(), client.BottomRight()};
    ClientToLogical(corners, 2);
    CdPoint w1, w2;
    m_draw.DeviceToWorld(&w1, corners[0].x, corners[0].y);
    m_draw.DeviceToWorld(&w2, corners[1].x, corners[1].y);
    const CdRect visible(w1, w2);
    const CdRect square = ComputeWorldSquare(m_pSystem, m_draw.GetGrConsts());
    // An unchanged square means the structure's extent did not change and there is nothing to
    // follow.
    if (!(square != m_worldRect))
        return;
    CdRect v = visible, s = square;
    v.Normalize();
    s.Normalize();
    // Only while the user has zoomed into the drawing does the window follow
    // the structure; a view showing the whole drawing keeps its window.
    if (!(s.GetMin().x < v.GetMin().x && s.GetMin().y < v.GetMin().y && v.GetMax().x < s.GetMax().x &&
          v.GetMax().y < s.GetMax().y))
        return;
    // The new square becomes the mapping, then the earlier visible world region is mapped back to
    // device points and zoomed to, so the same part stays in view.
    m_draw.SetWorldAndDeviceRects(square, DeviceRect());
    CdPoint d1, d2;
    m_draw.WorldPointToDevice(&d1, visible.GetMin());
    m_draw.WorldPointToDevice(&d2, visible.GetMax());
    // Adding 0.5 before truncation rounds non-negative device coordinates to the nearest pixel.
    const CRect zoomRect(static_cast<int>(d1.x + 0.5), static_cast<int>(d1.y + 0.5), static_cast<int>(d2.x + 0.5),
                         static_cast<int>(d2.y + 0.5));
    ZoomToRectAndNotify(zoomRect);
    m_worldRect = square;
    if (m_pViewManager)
        m_pViewManager->SetWorldRectAll(square);
}

// --- framework virtuals ---------------------------------------------------------------------------

void CTKGrView::OnInitialUpdate()
{
    // A first display fits the square and shows it whole.
    InitialFit();
    ZoomFullAndNotify();
}

void CTKGrView::OnUpdate()
{
    // Unlike AfterShow, nothing is repainted here.
    ValidateContent();
    FitDrawing();
    AutoScaleResults();
}

void CTKGrView::OnDraw(CDC* dc)
{
    DrawContents(dc);
}

void CTKGrView::OnPaint()
{
    QPainter* painter = GetPaintPainter();
    QWidget* widget = GetWidget();
    // Without retention, a painter or a widget, the base class paints as usual.
    if (!m_bRetainPicture || !painter || !widget)
    {
        CZoomView::OnPaint();
        return;
    }
    // The picture paints on the palette's base colour and calls back into OnPrepareDC and OnDraw,
    // so the mapping is set before drawing.
    m_picture.Paint(*painter, *widget, widget->palette().base().color(), [this](CDC& dc) {
        OnPrepareDC(&dc);
        OnDraw(&dc);
    });
}

void CTKGrView::SetRetainedPainting(bool on)
{
    m_bRetainPicture = on;
    // Invalidating on every switch keeps an old picture from showing after the mode changes.
    m_picture.Invalidate();
    Repaint();
}

void CTKGrView::OnViewChanged()
{
    // Only the focused view passes on its centre and zoom, so changes the sync makes in other
    // views do not echo back.
    if (!m_pViewManager || !GetWidget() || !GetWidget()->hasFocus())
        return;
    m_pViewManager->SyncViews(this, GetLogicalCenterPoint(), GetZoomFactor());
}

// --- picking -------------------------------------------------------------------------------------

void CTKGrView::CollectNodesInRect(CList<UINT>& out, IQSystem* system, const CdRect& world)
{
    // The list is emptied first, so a null system yields an empty list.
    out.RemoveAll();
    if (!system)
        return;
    CdRect r = world;
    r.Normalize();
    for (UINT i = 0; i < system->GetNodeCount(); ++i)
    {
        const IQNode* node = system->GetNode(static_cast<int>(i));
        // Bounds are inclusive; the world y axis holds the node's Z. The list holds node indices.
        if (node->GetX() >= r.GetMin().x && node->GetX() <= r.GetMax().x && node->GetZ() >= r.GetMin().y &&
            node->GetZ() <= r.GetMax().y)
            out.AddTail(i);
    }
}

void CTKGrView::CollectSupportsInRect(CList<UINT>& out, IQSystem* system, const CdRect& world)
{
    out.RemoveAll();
    if (!system)
        return;
    CdRect r = world;
    r.Normalize();
    for (UINT i = 0; i < system->GetSupportCount(); ++i)
    {
        const IQNode* node = system->GetSupport(static_cast<int>(i))->GetNode();
        // Supports without a node are skipped; the list holds support indices, not node indices.
        if (node && node->GetX() >= r.GetMin().x && node->GetX() <= r.GetMax().x && node->GetZ() >= r.GetMin().y &&
            node->GetZ() <= r.GetMax().y)
            out.AddTail(i);
    }
}

// --- drawing -------------------------------------------------------------------------------------

void CTKGrView::SetStatus(const CString& text)
{
    // The text is remembered even when no status callback is installed.
    m_strLastStatus = text;
    if (Environment().setStatusText)
        Environment().setStatusText(text);
}

namespace
{
CString Res(UINT id)
{
    return LoadResString(id);
}

} // namespace

CString CTKGrView::StatusGroup(IQSPGroup* spGroup, IQLCGroup* lcGroup)
{
    const int content = static_cast<int>(m_nContent);
    CString text;
    if (m_options.envelope1.bShow)
    {
        // With spGroup null the load-case group is read, so the caller must pass at least one
        // non-null group.
        IQSPGroupR1* r = spGroup ? spGroup->GetR1() : lcGroup->GetR1();
        if (r)
            if (const UINT id = GroupR1StatusTextId(r->GetStatus(), content))
                text = Res(id);
    }
    // The result is envelope-1 text, a space, then envelope-2L text; a zero text id adds nothing.
    text += " ";
    if (m_options.envelope2L.bShow)
    {
        IQSPGroupR2* r = spGroup ? spGroup->GetR2() : lcGroup->GetR2();
        if (r)
            if (const UINT id = GroupR2linStatusTextId(r->GetStatus(), content))
                text += Res(id);
    }
    return text;
}

CString CTKGrView::StatusLoadCase(IQLoadCase* lc)
{
    CString text;
    if (m_options.bShow1)
    {
        // The first result set is read at the factor the options choose for this load case.
        const double factor = ResultFactor1(m_options, lc->GetFactor());
        if (const UINT id = LoadCaseR1StatusTextId(lc->GetR1(factor)->GetStatus()))
            text = Res(id);
    }
    text += " ";
    if (m_options.bShow2)
        if (IQLoadCaseR2* r = lc->GetR2(ResultFactor2(m_options, lc->GetFactor())))
            if (const UINT id = LoadCaseR2StatusTextId(r->GetStatus()))
                text += Res(id);
    text += " ";
    if (m_options.bShow2L)
        if (IQLoadCaseR2lin* r = lc->GetR2lin(m_options.bFactored2L ? lc->GetFactor() : 1.0))
            if (const UINT id = LoadCaseR2linStatusTextId(r->GetStatus()))
                text += Res(id);
    // Stability and dynamics results are read only when current, so a paint
    // never starts an eigenvalue run.
    if (m_options.bShowStability)
    {
        // The stability and dynamics texts replace what was built before; with both on, the
        // dynamics text wins.
        if (!lc->IsRSValid())
            text = Res(2596);
        else if (const UINT id = StabilityStatusTextId(lc->GetRS()->GetStatus()))
            text = Res(id);
    }
    if (m_options.bShowDynamics)
    {
        if (!lc->IsRDynValid())
            text = Res(2604);
        else if (const UINT id = DynamicStatusTextId(lc->GetRDyn()->GetStatus()))
            text = Res(id);
    }
    return text;
}

void CTKGrView::DrawContents(CDC* dc)
{
    // Results asked for below may be computed now, and a long calculation
    // keeps the window alive by processing events: a paint arriving then is
    // not drawn into the unfinished one.
    if (m_bPainting)
        return;
    // Set before any work; the guard below clears it on every return.
    m_bPainting = true;
    struct SPaintGuard
    {
        bool& flag;
        ~SPaintGuard() { flag = false; }
    } guard{m_bPainting};
    if (GetWidget())
    {
        CRect client;
        GetClientRect(&client);
        CPoint corners[2] = {client.TopLeft(), client.BottomRight()};
        ClientToLogical(corners, 2);
        CdPoint w1, w2;
        m_draw.DevicePointToWorld(&w1, CdPoint(corners[0].x, corners[0].y));
        m_draw.DevicePointToWorld(&w2, CdPoint(corners[1].x, corners[1].y));
        // The visible world rectangle is taken even when there is no system to draw.
        m_visibleRect = CdRect(w1, w2);
    }
    if (!m_pSystem)
        return;
    // While nodes are dragged the structure is not checked at every step:
    // its drawing follows the mouse, its status and mechanism wait for the
    // end of the drag.
    const bool live = m_pDocument && m_pDocument->IsLiveEdit();
    const BOOL unflipped = CTKDraw2D::IsMappingUnflipped(dc) ? TRUE : FALSE;
    const SDisplayOptions kept = m_options;
    // Without automatic calculation, every result switch is turned off for this paint only.
    const bool autoCalc = IsAutoCalc();
    if (!autoCalc)
    {
        m_options.bShow1 = m_options.bShow2 = m_options.bShow2L = m_options.bShowStability = false;
        m_options.envelope1.bShow = m_options.envelope2L.bShow = false;
    }
    // Declared after kept, so the reference stays valid; every return restores the user's options
    // and clears m_bFeedbackShown.
    struct SRestore
    {
        CTKGrView* view;
        const SDisplayOptions& kept;
        ~SRestore()
        {
            view->m_bFeedbackShown = false;
            view->m_options = kept;
        }
    } restore{this, kept};

    if (m_bShowGrid && m_pGrid)
        m_draw.DrawGrid(dc, m_pGrid);

    // Members to divide: the division is model work and runs after the
    // paint; this paint draws nothing more.
    if (autoCalc && !live && m_pSystem->GetSystemR1() && m_pSystem->GetSystemR1()->GetStatus() == 4)
    {
        // Nothing else is drawn; RunDeferredWork checks the status again before dividing.
        m_bSplitPending = true;
        QueueDeferredWork();
        return;
    }
    // Validation during the paint can switch the view to the whole structure.
    ValidateContent();

    const double zoom = GetZoomFactor();
    CString text;
    IQLCGroup* lcGroup = nullptr;
    IQSPGroup* spGroup = nullptr;
    IQLoadCase* loadCase = nullptr;
    switch (m_nContent)
    {
    case contentSystem:
    {
        m_draw.DrawSystem(dc, m_pSystem, m_dScales, &m_options, zoom, unflipped);
        // During a drag the status text is not touched and keeps its last value.
        if (live)
            return;
        if (autoCalc)
        {
            const int status = m_pSystem->GetSystemR1()->GetStatus();
            // Status 1 draws the mechanism over the structure.
            if (status == 1)
                m_draw.DrawMechanism(dc, m_pSystem, m_pSystem->GetLoadCaseR1(), m_dScales, &m_options, zoom,
                                     unflipped);
            if (const UINT id = SystemR1StatusTextId(status))
                text = Res(id);
        }
        SetStatus(text);
        return;
    }
    case contentLCGroup:
    case contentLCGEntry:
        lcGroup = ContentLCGroup();
        break;
    case contentSPGroup:
    case contentSPGEntry:
        spGroup = ContentSPGroup();
        break;
    case contentLoadCase:
        loadCase = ContentLoadCase();
        break;
    default:
        SetStatus(CString());
        return;
    }

    m_draw.DrawSystem(dc, m_pSystem, m_dScales, &m_options, zoom, unflipped);
    {
        // The wait cursor covers the drawing of loads and results, which may compute results
        // first.
        CWaitCursor wait;
        if (lcGroup)
            m_draw.DrawLoadCaseGroup(dc, lcGroup, m_dScales, &m_options, zoom, unflipped);
        else if (spGroup)
            m_draw.DrawSuperpositionGroup(dc, spGroup, m_dScales, &m_options, zoom, unflipped);
        else if (loadCase)
            m_draw.DrawLoadCase(dc, loadCase, m_dScales, &m_options, zoom, unflipped);
        if (autoCalc)
        {
            // A kinematic structure has nothing to show but its mechanism: the
            // tree is switched to the structure after this paint.
            if (m_pSystem->GetSystemR1()->GetStatus() == 1)
            {
                m_bFallbackPending = true;
                QueueDeferredWork();
                return;
            }
            // A load case builds its own text; otherwise the group text is built from whichever
            // group is set.
            text = loadCase ? StatusLoadCase(loadCase) : StatusGroup(spGroup, lcGroup);
        }
    }
    SetStatus(text);
}

void CTKGrView::QueueDeferredWork()
{
    // At most one run is queued; without a widget the flags stay set for a later call.
    if (m_bDeferredQueued || !GetWidget())
        return;
    m_bDeferredQueued = true;
    // The widget is the timer's context, so the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, GetWidget(), [this] { RunDeferredWork(); });
}

void CTKGrView::RunDeferredWork()
{
    // Cleared first, so a paint caused by this work can queue again.
    m_bDeferredQueued = false;
    if (m_bSplitPending)
    {
        m_bSplitPending = false;
        // Checked again, since the model or the switch may have changed between the paint and the
        // timer.
        IQSystemR1* r1 = m_pSystem && IsAutoCalc() ? m_pSystem->GetSystemR1() : nullptr;
        if (r1 && r1->GetStatus() == 4)
        {
            if (m_pDocument)
                m_pDocument->BeginEdit();
            // Copy the list first: dividing renews the system state.
            CArray<TK_SYSTEMR1_SPLIT_MEMBER> splits;
            POSITION pos = r1->GetSplitMemberHeadPosition();
            while (pos)
            {
                TK_SYSTEMR1_SPLIT_MEMBER s;
                r1->GetNextSplitMember(&s, pos);
                splits.Add(s);
            }
            for (int i = 0; i < splits.GetSize(); ++i)
                m_pSystem->DivideMember(splits[i].member, static_cast<unsigned>(splits[i].parts));
            // Both the division and the update below go through the document when there is one.
            m_pSystem->SetModified();
            // With a document, the change becomes an undo step; without one, the view updates
            // itself.
            if (m_pDocument)
                m_pDocument->CheckpointUndo(TRUE);
            else
                OnUpdate();
            Repaint();
        }
    }
    if (m_bFallbackPending)
    {
        m_bFallbackPending = false;
        // The tree hands the structure to every view on the update; a view
        // without a frame falls back on its own.
        if (m_pViewManager && m_pDocument)
        {
            // Selecting the structure in the tree and updating every view moves all views, not
            // just this one.
            m_pViewManager->SelectSystemInTree(m_pSystem);
            m_pDocument->UpdateAllViews();
        }
        else
            ShowSystem(m_pSystem, m_bLoadsEditable);
    }
}
