// Input helpers of the graphic view that the edit modes use: the mouse while
// a zoom mode is on, the rubber band, the design-mode display and the summary
// of a connection point.

#include "app/TKGrView.h"

#include "document/TKDoc.h"
#include "loads/SysHelper.h"
#include "loads/System.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/Node.h"
#include "platform/core/Exception.h"
#include "platform/ui/WindowDC.h"

// --- mouse ---------------------------------------------------------------------------------

void CTKGrView::OnLButtonDown(UINT flags, CPoint point)
{
    m_bDragged = 0;
    m_ptDown = point;
    const bool focused = GetWidget() && GetWidget()->hasFocus();
    if (GetZoomMode() == zoomPan && focused)
    {
        UnmarkActive();
        m_bActiveMarkAllowed = false;
    }
    if (GetZoomMode() != zoomOff)
        CZoomView::OnLButtonDown(flags, point);
    else if (m_nEditMode == modeLoadTrain)
        OnLButtonDownLoadTrain(flags, point);
}

void CTKGrView::OnLButtonUp(UINT flags, CPoint point)
{
    m_ptUp = point;
    const bool pan = GetZoomMode() == zoomPan;
    if (GetZoomMode() != zoomOff)
        CZoomView::OnLButtonUp(flags, point);
    else if (m_nEditMode == modeLoadTrain)
        OnLButtonUpLoadTrain(flags, point);
    if (pan && GetWidget() && GetWidget()->hasFocus())
    {
        m_bActiveMarkAllowed = true;
        MarkActive();
    }
}

void CTKGrView::OnMouseMove(UINT flags, CPoint point)
{
    if (GetZoomMode() != zoomOff)
        CZoomView::OnMouseMove(flags, point);
    else if (m_nEditMode == modeLoadTrain)
        OnMouseMoveLoadTrain(flags, point);
}

void CTKGrView::OnRButtonDown(UINT flags, CPoint point)
{
    if (GetZoomMode() != zoomOff)
        CZoomView::OnRButtonDown(flags, point);
    else if (m_nEditMode == modeLoadTrain)
        OnRButtonDownLoadTrain(flags, point);
}

// --- rubber band ---------------------------------------------------------------------------------

namespace
{
// Draws one figure of the rubber band on a client context of the view.
template <class Figure>
void DrawXor(CTKGrView& view, int penStyle, Figure figure)
{
    if (!view.GetWidget())
        return;
    CClientDC dc(&view);
    view.OnPrepareDC(&dc);
    const int saved = dc.SaveDC();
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
    m_rcRubberBox = CRect(p.x, p.y, p.x, p.y);
}

void CTKGrView::DrawRubberBox()
{
    const CRect r = m_rcRubberBox;
    DrawXor(*this, PS_DOT, [r](CDC& dc) { dc.Rectangle(r.left, r.top, r.right, r.bottom); });
}

void CTKGrView::BeginRubberLine(const CPoint& logical)
{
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
    DrawXor(*this, PS_SOLID, [r](CDC& dc) {
        dc.MoveTo(r.left, r.top);
        dc.LineTo(r.right, r.bottom);
    });
}

void CTKGrView::TrackRubberBox(const CPoint& client)
{
    CPoint p = client;
    ClientToLogical(&p);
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
    DrawRubberLine();
    m_rcRubberLine.right = p.x;
    m_rcRubberLine.bottom = p.y;
    DrawRubberLine();
}

// --- design-mode display ---------------------------------------------------------------------------

void CTKGrView::ToggleDesignMode()
{
    SDisplayOptions& o = m_options;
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
        o.bDesign = o.bDesignValues = o.bCrossSections = false;
        o.bShow1 = o.envelope1.bShow = true;
        m_nEditMode = modeSelect;
    }
    AutoScaleResults();
    Repaint();
}

// --- connection points -------------------------------------------------------------------------------

void CTKGrView::GetPointSummary(const int& point, bool& anySelected, UINT& support, UINT& node)
{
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
    support = sys.GetSupportCount();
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
