// Input helpers of the graphic view that the edit modes use: the mouse while
// a zoom mode is on, the rubber band, the design-mode display and the summary
// of a connection point.

#include "app/TKGrView.h"

#include "document/Grid.h"

#include "document/TKDoc.h"
#include "loads/SysHelper.h"
#include "loads/System.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/Node.h"
#include "platform/core/Exception.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowDC.h"

#include <algorithm>
#include <cstdlib>

// --- mouse ---------------------------------------------------------------------------------
//
// Each dispatcher hands the mouse to the zoom view while a zoom mode is on,
// to the property copy while it runs, and otherwise to the handler of the
// current edit mode. Modes without a handler of an event do nothing; a mode
// value outside the enumeration does nothing either.

void CTKGrView::OnLButtonDown(UINT flags, CPoint point)
{
    // Routes the graphic view's mouse events and supplies the input tools the edit modes share.
    // The tools are world coordinates of client points, pick and box rectangles, a rubber band and
    // a rubber line drawn by inverting pixels, the design-mode display switch, the summary of a
    // connection point and the mode cursor. Each event goes to the zoom view while a zoom mode is
    // on, then to the copy handlers while an interaction runs, and otherwise to the edit mode's
    // handler. The press and release points stored in m_ptDown and m_ptUp are what ClickOrBoxRect
    // uses to tell a click from a box.
    m_ptDown = point;
    // m_bDragged holds the largest per-axis distance in pixels that the cursor moved from this
    // press while the left button was down; each new press resets it to 0.
    m_bDragged = 0;
    const bool focused = GetWidget() && GetWidget()->hasFocus();
    // A pan press on the focused view removes the active-view mark and blocks marking until the
    // release of the pan drag allows it again.
    if (GetZoomMode() == zoomPan && focused)
    {
        UnmarkActive();
        m_bActiveMarkAllowed = false;
    }
    if (GetZoomMode() != zoomOff)
    {
        CZoomView::OnLButtonDown(flags, point);
        return;
    }
    if (m_nInteraction != interactNormal)
    {
        OnLButtonDownCopy(flags, point);
        return;
    }
    // All load and mass modes share one press handler, and the stress mode ignores the press.
    switch (m_nEditMode)
    {
    case modeSelect:
        OnLButtonDownSelect(flags, point);
        break;
    case modeNodes:
        OnLButtonDownNodes(flags, point);
        break;
    case modeNodesByCoordinates:
        OnLButtonDownNodesByCoordinates(flags, point);
        break;
    case modeMembers:
        OnLButtonDownMembers(flags, point);
        break;
    case modeMemberPolygon:
        OnLButtonDownMemberPolygon(flags, point);
        break;
    case modeSupports:
        OnLButtonDownSupports(flags, point);
        break;
    case modeFullHinges:
        OnLButtonDownFullHinges(flags, point);
        break;
    case modePinjointedHinges:
        OnLButtonDownPinjointedHinges(flags, point);
        break;
    case modeHalfHinges:
        OnLButtonDownHalfHinges(flags, point);
        break;
    case modeSplitMember:
        OnLButtonDownSplitMember(flags, point);
        break;
    case modeTimberJoints:
        OnLButtonDownTimberJoints(flags, point);
        break;
    case modeConMemberLoad:
        OnLButtonDownLoad(flags, point);
        break;
    case modeConNodeLoad:
        OnLButtonDownLoad(flags, point);
        break;
    case modeLocalDistLoad:
        OnLButtonDownLoad(flags, point);
        break;
    case modeGlobalDistLoad:
        OnLButtonDownLoad(flags, point);
        break;
    case modeProjDistLoad:
        OnLButtonDownLoad(flags, point);
        break;
    case modeTemperatureLoad:
        OnLButtonDownLoad(flags, point);
        break;
    case modeLackOfFit:
        OnLButtonDownLoad(flags, point);
        break;
    case modeSupportSettlement:
        OnLButtonDownLoad(flags, point);
        break;
    case modeNodeMass:
        OnLButtonDownLoad(flags, point);
        break;
    case modeDistMemberMass:
        OnLButtonDownLoad(flags, point);
        break;
    case modeConMemberMass:
        OnLButtonDownLoad(flags, point);
        break;
    case modeDesign:
        OnLButtonDownDesign(flags, point);
        break;
    case modeStressAnalysis:
        break;
    case modeMemberResults:
        OnLButtonDownMemberResults(flags, point);
        break;
    case modeMemberStiffness:
        OnLButtonDownMemberStiffness(flags, point);
        break;
    case modeGenerateStructure:
        OnLButtonDownGenerateStructure(flags, point);
        break;
    case modeCopyMembers:
        OnLButtonDownCopyMembers(flags, point);
        break;
    case modeLoadTrain:
        OnLButtonDownLoadTrain(flags, point);
        break;
    case modeRenameMember:
        OnLButtonDownRenameMember(flags, point);
        break;
    default:
        break;
    }
}

void CTKGrView::OnLButtonUp(UINT flags, CPoint point)
{
    // The release point is stored before any handler runs, because the handlers call
    // ClickOrBoxRect, which reads it.
    m_ptUp = point;
    // The zoom mode is read before dispatch, so the mark comes back after a drag that began as a
    // pan even if the release changes the zoom mode.
    const bool pan = GetZoomMode() == zoomPan;
    if (GetZoomMode() != zoomOff)
        CZoomView::OnLButtonUp(flags, point);
    else if (m_nInteraction != interactNormal)
        OnLButtonUpCopy(flags, point);
    else
    {
        switch (m_nEditMode)
        {
        case modeSelect:
            OnLButtonUpSelect(flags, point);
            break;
        case modeNodes:
            OnLButtonUpNodes(flags, point);
            break;
        case modeNodesByCoordinates:
            // Several modes act on the press alone and ignore the release.
            break;
        case modeMembers:
            OnLButtonUpMembers(flags, point);
            break;
        case modeMemberPolygon:
            OnLButtonUpMemberPolygon(flags, point);
            break;
        case modeSupports:
            OnLButtonUpSupports(flags, point);
            break;
        case modeFullHinges:
            OnLButtonUpFullHinges(flags, point);
            break;
        case modePinjointedHinges:
            OnLButtonUpPinjointedHinges(flags, point);
            break;
        case modeHalfHinges:
            OnLButtonUpHalfHinges(flags, point);
            break;
        case modeSplitMember:
            OnLButtonUpSplitMember(flags, point);
            break;
        case modeTimberJoints:
            OnLButtonUpTimberJoints(flags, point);
            break;
        case modeConMemberLoad:
            OnLButtonUpLoad(flags, point);
            break;
        case modeConNodeLoad:
            OnLButtonUpLoad(flags, point);
            break;
        case modeLocalDistLoad:
            OnLButtonUpLoad(flags, point);
            break;
        case modeGlobalDistLoad:
            OnLButtonUpLoad(flags, point);
            break;
        case modeProjDistLoad:
            OnLButtonUpLoad(flags, point);
            break;
        case modeTemperatureLoad:
            OnLButtonUpLoad(flags, point);
            break;
        case modeLackOfFit:
            OnLButtonUpLoad(flags, point);
            break;
        case modeSupportSettlement:
            OnLButtonUpLoad(flags, point);
            break;
        case modeNodeMass:
            OnLButtonUpLoad(flags, point);
            break;
        case modeDistMemberMass:
            OnLButtonUpLoad(flags, point);
            break;
        case modeConMemberMass:
            OnLButtonUpLoad(flags, point);
            break;
        case modeDesign:
            OnLButtonUpDesign(flags, point);
            break;
        case modeStressAnalysis:
            break;
        case modeMemberResults:
            break;
        case modeMemberStiffness:
            break;
        case modeGenerateStructure:
            break;
        case modeCopyMembers:
            break;
        case modeLoadTrain:
            OnLButtonUpLoadTrain(flags, point);
            break;
        case modeRenameMember:
            break;
        default:
            break;
        }
    }
    // The frame comes back at the end of every pan drag.
    if (pan && GetWidget() && GetWidget()->hasFocus())
    {
        m_bActiveMarkAllowed = true;
        MarkActive();
    }
}

void CTKGrView::OnMouseMove(UINT flags, CPoint point)
{
    // The offset is measured from the last press. For example, a press at (100,100) followed by
    // moves to (103,95) and (101,108) leaves m_bDragged at 5 and then 8, the largest single-axis
    // offset seen.
    if (flags & MK_LBUTTON)
        m_bDragged = std::max({m_bDragged, std::abs(point.x - m_ptDown.x), std::abs(point.y - m_ptDown.y)});
    // The coordinate text is built before dispatch from the unmodified point and the grid setting.
    // After dispatch it is kept in m_strLastCoordinates and passed on when the environment
    // supplies a callback.
    const CString coordinates = CoordinateText(point);
    if (GetZoomMode() != zoomOff)
        CZoomView::OnMouseMove(flags, point);
    else if (m_nInteraction != interactNormal)
        OnMouseMoveTrackBox(flags, point);
    else
    {
        // Most load and mass modes only track a rubber box on move, while the temperature,
        // lack-of-fit and settlement modes have a move handler of their own.
        switch (m_nEditMode)
        {
        case modeSelect:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeNodes:
            OnMouseMoveNodes(flags, point);
            break;
        case modeNodesByCoordinates:
            break;
        case modeMembers:
            OnMouseMoveMembers(flags, point);
            break;
        case modeMemberPolygon:
            OnMouseMoveMemberPolygon(flags, point);
            break;
        case modeSupports:
            OnMouseMoveSupports(flags, point);
            break;
        case modeFullHinges:
            OnMouseMoveFullHinges(flags, point);
            break;
        case modePinjointedHinges:
            OnMouseMovePinjointedHinges(flags, point);
            break;
        case modeHalfHinges:
            OnMouseMoveHalfHinges(flags, point);
            break;
        case modeSplitMember:
            OnMouseMoveSplitMember(flags, point);
            break;
        case modeTimberJoints:
            OnMouseMoveTimberJoints(flags, point);
            break;
        case modeConMemberLoad:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeConNodeLoad:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeLocalDistLoad:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeGlobalDistLoad:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeProjDistLoad:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeTemperatureLoad:
            OnMouseMoveLoad(flags, point);
            break;
        case modeLackOfFit:
            OnMouseMoveLoad(flags, point);
            break;
        case modeSupportSettlement:
            OnMouseMoveLoad(flags, point);
            break;
        case modeNodeMass:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeDistMemberMass:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeConMemberMass:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeDesign:
            OnMouseMoveTrackBox(flags, point);
            break;
        case modeStressAnalysis:
            break;
        case modeMemberResults:
            break;
        case modeMemberStiffness:
            break;
        case modeGenerateStructure:
            OnMouseMoveGenerateStructure(flags, point);
            break;
        case modeCopyMembers:
            OnMouseMoveCopyMembers(flags, point);
            break;
        case modeLoadTrain:
            OnMouseMoveLoadTrain(flags, point);
            break;
        case modeRenameMember:
            break;
        default:
            break;
        }
    }
    // A mode's input state may have changed its cursor; a zoom mode keeps
    // the cursor its drag set.
    if (GetZoomMode() == zoomOff)
        OnSetCursor();
    // Stored even when the environment has no callback to show it.
    m_strLastCoordinates = coordinates;
    if (GetEnvironment().setCoordinateText)
        GetEnvironment().setCoordinateText(coordinates);
}

void CTKGrView::OnRButtonDown(UINT flags, CPoint point)
{
    if (GetZoomMode() != zoomOff)
    {
        CZoomView::OnRButtonDown(flags, point);
        return;
    }
    if (m_nInteraction != interactNormal)
    {
        OnRButtonDownCopy(flags, point);
        return;
    }
    // The result and stiffness modes share the idle right-button handler, although only the result
    // mode handles a left press.
    switch (m_nEditMode)
    {
    case modeSelect:
        OnRButtonDownSelect(flags, point);
        break;
    case modeNodes:
        OnRButtonDownNodes(flags, point);
        break;
    case modeNodesByCoordinates:
        OnRButtonDownNodesByCoordinates(flags, point);
        break;
    case modeMembers:
        OnRButtonDownMembers(flags, point);
        break;
    case modeMemberPolygon:
        OnRButtonDownMemberPolygon(flags, point);
        break;
    case modeSupports:
        OnRButtonDownSupports(flags, point);
        break;
    case modeFullHinges:
        OnRButtonDownFullHinges(flags, point);
        break;
    case modePinjointedHinges:
        OnRButtonDownPinjointedHinges(flags, point);
        break;
    case modeHalfHinges:
        OnRButtonDownHalfHinges(flags, point);
        break;
    case modeSplitMember:
        OnRButtonDownSplitMember(flags, point);
        break;
    case modeTimberJoints:
        OnRButtonDownTimberJoints(flags, point);
        break;
    case modeConMemberLoad:
        OnRButtonDownLoad(flags, point);
        break;
    case modeConNodeLoad:
        OnRButtonDownLoad(flags, point);
        break;
    case modeLocalDistLoad:
        OnRButtonDownLoad(flags, point);
        break;
    case modeGlobalDistLoad:
        OnRButtonDownLoad(flags, point);
        break;
    case modeProjDistLoad:
        OnRButtonDownLoad(flags, point);
        break;
    case modeTemperatureLoad:
        OnRButtonDownLoad(flags, point);
        break;
    case modeLackOfFit:
        OnRButtonDownLoad(flags, point);
        break;
    case modeSupportSettlement:
        OnRButtonDownLoad(flags, point);
        break;
    case modeNodeMass:
        OnRButtonDownLoad(flags, point);
        break;
    case modeDistMemberMass:
        OnRButtonDownLoad(flags, point);
        break;
    case modeConMemberMass:
        OnRButtonDownLoad(flags, point);
        break;
    case modeDesign:
        OnRButtonDownDesign(flags, point);
        break;
    case modeStressAnalysis:
        break;
    case modeMemberResults:
        OnRButtonDownIdle(flags, point);
        break;
    case modeMemberStiffness:
        OnRButtonDownIdle(flags, point);
        break;
    case modeGenerateStructure:
        OnRButtonDownGenerateStructure(flags, point);
        break;
    case modeCopyMembers:
        OnRButtonDownCopyMembers(flags, point);
        break;
    case modeLoadTrain:
        OnRButtonDownLoadTrain(flags, point);
        break;
    case modeRenameMember:
        OnRButtonDownRenameMember(flags, point);
        break;
    default:
        break;
    }
}

// --- coordinates, pick box, click or box -------------------------------------------------------

CdPoint CTKGrView::ClientToWorld(CPoint point)
{
    // The client point is first made logical, and the drawing transform then maps it from device
    // to world coordinates; the world y axis is the one shown as z.
    ClientToLogical(&point);
    CdPoint w;
    m_draw.DevicePointToWorld(&w, CdPoint(point.x, point.y));
    return w;
}

CdRect CTKGrView::PickRect(CPoint point)
{
    const int r = kPickRadius;
    // The corners lie kPickRadius pixels around the point, so the box is a square of 2·kPickRadius
    // pixels a side in world units. Normalize orders the corners whatever the mapping does to the
    // axes.
    CdRect rect(ClientToWorld(CPoint(point.x - r, point.y - r)), ClientToWorld(CPoint(point.x + r, point.y + r)));
    rect.Normalize();
    return rect;
}

CdRect CTKGrView::ClickOrBoxRect(bool& crossing, bool& click)
{
    // Both flags are outputs only. A click means both offsets between m_ptDown and m_ptUp stay
    // below kClickLimit pixels; a click returns the pick box at the release point and always sets
    // crossing.
    click = std::abs(m_ptDown.x - m_ptUp.x) < kClickLimit && std::abs(m_ptDown.y - m_ptUp.y) < kClickLimit;
    if (click)
    {
        crossing = true;
        return PickRect(m_ptUp);
    }
    // For a box, crossing is true only when the drag ran from right to left. The corners come from
    // the rubber band, so the band must have tracked the drag before this call.
    crossing = m_ptDown.x > m_ptUp.x;
    CdPoint a, b;
    m_draw.DevicePointToWorld(&a, CdPoint(m_rcRubberBox.left, m_rcRubberBox.top));
    m_draw.DevicePointToWorld(&b, CdPoint(m_rcRubberBox.right, m_rcRubberBox.bottom));
    CdRect rect(a, b);
    rect.Normalize();
    return rect;
}

CString CTKGrView::CoordinateText(CPoint point)
{
    CdPoint w = ClientToWorld(point);
    if (m_bShowGrid && m_pDocument)
        w = m_pDocument->GetGrid().SnapPoint(w);
    CString x, z;
    // Each value is printed with two decimals, giving for example "x:3.50 m  z:-1.25 m", with the
    // world y shown as z. When the grid is shown, the point is snapped first, so the text reports
    // the snapped position.
    x.Format("x:%2.2f m  ", w.x);
    z.Format("z:%2.2f m", w.y);
    return x + z;
}

// --- rubber band ---------------------------------------------------------------------------------

namespace
{
// Draws one figure of the rubber band on a client context of the view.
template <class Figure>
void DrawXor(CTKGrView& view, int penStyle, Figure figure)
{
    // Without a widget there is nothing to draw on, so every rubber-band call is a no-op then.
    if (!view.GetWidget())
        return;
    CClientDC dc(&view);
    view.OnPrepareDC(&dc);
    const int saved = dc.SaveDC();
    // The NOT-XOR mode with a black pen inverts each pixel it touches, so drawing the same figure
    // a second time restores the pixels. The band is erased this way, without a repaint.
    dc.SetROP2(R2_NOTXORPEN);
    CPen pen(penStyle, 0, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    figure(dc);
    dc.RestoreDC(saved);
}
} // namespace

void CTKGrView::BeginRubberBand(const CPoint& client)
{
    CPoint p = client;
    ClientToLogical(&p);
    // The band starts as a zero-size rectangle at the press point, in logical coordinates, and is
    // not drawn here, unlike BeginRubberLine.
    m_rcRubberBox = CRect(p.x, p.y, p.x, p.y);
}

void CTKGrView::DrawRubberBox()
{
    const CRect r = m_rcRubberBox;
    DrawXor(*this, PS_DOT, [r](CDC& dc) { dc.Rectangle(r.left, r.top, r.right, r.bottom); });
}

void CTKGrView::BeginRubberLine(const CPoint& logical)
{
    // The start point must already be logical. The zero-length line is drawn at once, so the first
    // TrackRubberLine erases it before drawing the new line.
    m_rcRubberLine = CRect(logical.x, logical.y, logical.x, logical.y);
    const CRect r = m_rcRubberLine;
    DrawXor(*this, PS_DOT, [r](CDC& dc) {
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.bottom);
    });
}

void CTKGrView::DrawRubberLine()
{
    const CRect r = m_rcRubberLine;
    DrawXor(*this, PS_DOT, [r](CDC& dc) {
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.bottom);
    });
}

void CTKGrView::TrackRubberBox(const CPoint& client)
{
    CPoint p = client;
    ClientToLogical(&p);
    // An unchanged corner skips the redraw. Otherwise the old box is erased by drawing it again,
    // the moving corner is updated and the new box is drawn, so each move leaves only the current
    // box inverted.
    if (p.x == m_rcRubberBox.right && p.y == m_rcRubberBox.bottom)
        return;
    DrawRubberBox();
    m_rcRubberBox.right = p.x;
    m_rcRubberBox.bottom = p.y;
    DrawRubberBox();
}

void CTKGrView::TrackRubberLine(const CPoint& client)
{
    CPoint p = client;
    ClientToLogical(&p);
    if (p.x == m_rcRubberLine.right && p.y == m_rcRubberLine.bottom)
        return;
    // Same erase, move and redraw sequence as the box; only the end point moves, and the start
    // stays where BeginRubberLine put it.
    DrawRubberLine();
    m_rcRubberLine.right = p.x;
    m_rcRubberLine.bottom = p.y;
    DrawRubberLine();
}

// --- design-mode display ---------------------------------------------------------------------------

void CTKGrView::ToggleDesignMode()
{
    SDisplayOptions& o = m_options;
    // Entering saves the current options in m_savedOptions and switches to the design display.
    // Design values, reinforcement and cross sections are turned on; the other result layers,
    // envelopes, stability, dynamics and stresses are turned off.
    if (m_nEditMode != modeDesign)
    {
        m_savedOptions = m_options;
        o.bDesign = o.bDesignValues = o.bLongitudinalReinforcement = o.bShearReinforcement = true;
        o.bCrossSections = true;
        o.bShow1 = o.bShow2 = o.bShow2L = false;
        o.envelope1.bShow = o.envelope2L.bShow = false;
        o.bShowStability = o.bShowDynamics = o.bStresses = false;
        m_nEditMode = modeDesign;
    }
    else
    {
        // Leaving turns the design layers and cross sections off and the first result layer and
        // its envelope on. m_savedOptions is not read here.
        o.bDesign = o.bDesignValues = o.bCrossSections = false;
        o.bShow1 = o.envelope1.bShow = true;
        m_nEditMode = modeSelect;
    }
    // Result scales are recomputed, since the set of shown layers has just changed.
    AutoScaleResults();
    Repaint();
}

// --- connection points -------------------------------------------------------------------------------

void CTKGrView::GetPointSummary(const int& point, bool& anySelected, UINT& support, UINT& node)
{
    // A missing document or helper, a point index out of range or a point with no nodes throws
    // CInvalidArgException; the outputs are assigned only after these checks pass.
    if (!m_pDocument)
        throw CInvalidArgException();
    CSystem& sys = m_pDocument->GetSystem();
    CSysHelper* helper = sys.GetSysHelper();
    if (!helper || point < 0 || point >= helper->GetPointCount())
        throw CInvalidArgException();
    const CArray<int>& nodes = helper->GetPointNodes(point);
    if (nodes.GetSize() == 0)
        throw CInvalidArgException();
    anySelected = false;
    // support starts at the support count and keeps that value when no node at the point has a
    // support. Otherwise it ends as the support index of the last supported node.
    support = sys.GetSupportCount();
    // node ends as the node with the most linkages, the earlier one on ties. For example, nodes 4,
    // 7 and 9 with 1, 3 and 3 linkages give node 7.
    node = static_cast<UINT>(nodes[0]);
    for (int i = 0; i < nodes.GetSize(); ++i)
    {
        IQNode* n = sys.GetNodeAt(nodes[i]);
        if (n->GetSelected())
            anySelected = true;
        if (n->HasSupport())
            support = static_cast<UINT>(n->GetSupport()->GetIndex());
        if (i > 0 && n->GetLinkageCount() > sys.GetNodeAt(static_cast<int>(node))->GetLinkageCount())
            node = static_cast<UINT>(nodes[i]);
    }
}

// --- cursor ------------------------------------------------------------------------------------

namespace
{
// Cursor values besides resource ids.
constexpr int kCursorNone = -1;
constexpr int kCursorArrow = 0;
constexpr int kCursorCross = 1;
} // namespace

// Returns a resource id, kCursorArrow, kCursorCross, or kCursorNone when the current state has no
// cursor of its own.
int CTKGrView::GetModeCursorId() const
{
    // While a copy interaction runs, its two cursors take precedence over every edit mode.
    if (m_nInteraction != interactNormal)
        return m_nInteraction == interactCopySource ? 566 : 567;
    switch (m_nEditMode)
    {
    case modeSelect: return kCursorArrow;
    // In the node modes the cursor follows the input step. A step outside the listed values gives
    // kCursorNone, which leaves the current cursor in place.
    case modeNodes: return m_nNodeStep >= 0 && m_nNodeStep <= 2 ? 187 : m_nNodeStep == 3 ? 207 : kCursorNone;
    case modeNodesByCoordinates: return m_nNodeCoordStep == 0 ? 187 : m_nNodeCoordStep == 1 ? 207 : kCursorNone;
    case modeMembers:
    case modeRenameMember: return 184;
    case modeMemberPolygon: return 208;
    case modeSupports: return 183;
    case modeFullHinges: return 185;
    case modePinjointedHinges: return 211;
    case modeHalfHinges: return 186;
    case modeSplitMember: return 205;
    case modeTimberJoints: return 528;
    case modeConMemberLoad:
    case modeConNodeLoad: return 202;
    case modeLocalDistLoad:
    case modeGlobalDistLoad:
    case modeProjDistLoad: return 204;
    case modeTemperatureLoad: return 190;
    case modeLackOfFit: return 195;
    case modeSupportSettlement: return 200;
    case modeNodeMass: return 514;
    case modeDistMemberMass: return 517;
    case modeConMemberMass: return 525;
    case modeDesign: return 203;
    case modeStressAnalysis: return 550;
    case modeMemberResults:
    case modeMemberStiffness: return 206;
    // The generator and copy modes pick their cursor from their own state flags, so it changes as
    // those steps advance.
    case modeGenerateStructure: return m_bGeneratorActive ? kCursorCross : kCursorArrow;
    case modeCopyMembers: return m_bCopyState1 ? kCursorCross : m_bCopyState2 ? 207 : kCursorArrow;
    case modeLoadTrain:
        switch (m_nLoadTrainPick)
        {
        case pickIdle: return kCursorArrow;
        case pickMembers:
        case pickMembersBox: return 209;
        case pickLoads:
        case pickLoadsBox: return 210;
        default: return kCursorNone;
        }
    default: return kCursorNone;
    }
}

BOOL CTKGrView::OnSetCursor()
{
    if (!GetWidget())
        return FALSE;
    if (GetZoomMode() != zoomOff)
    {
        // Resetting the applied id forces the mode cursor to be set again once the zoom mode ends,
        // since the zoom view may have changed the cursor meanwhile.
        m_nAppliedCursor = kCursorNone;
        return CZoomView::OnSetCursor();
    }
    const int id = GetModeCursorId();
    // Reading the picture once per change is enough; moves ask again.
    if (id == kCursorNone || id == m_nAppliedCursor)
        return TRUE;
    m_nAppliedCursor = id;
    // The two small values map to standard cursors, and any other id is loaded as a cursor
    // resource.
    if (id == kCursorArrow)
        GetWidget()->setCursor(LoadStandardCursor(IDC_ARROW));
    else if (id == kCursorCross)
        GetWidget()->setCursor(LoadStandardCursor(IDC_CROSS));
    else
        GetWidget()->setCursor(LoadResourceCursor(static_cast<UINT>(id)));
    return TRUE;
}

// --- mode commands -------------------------------------------------------------------------------

void CTKGrView::OnModeSelect()
{
    // The timber-joint mode is left through its own exit before the mode value changes.
    if (m_nEditMode == modeTimberJoints)
        LeaveTimberJoints();
    if (GetZoomMode() != zoomOff)
        SetZoomMode(zoomOff);
    // Design display options are restored whatever the previous mode was, before the view switches
    // to select and repaints.
    RestoreDesignOptions();
    m_nEditMode = modeSelect;
    OnSetCursor();
    Repaint();
}
