#pragma once
// CZoomView: a scrolling view that shows a fixed logical drawing area at a
// variable zoom factor, with five mouse modes (box zoom, zoom-out click, pan,
// centred box zoom, live zoom). It maps logical units to client pixels in
// OnPrepareDC, keeps a drawing smaller than the window centred, and calls
// OnViewChanged after every change of zoom factor or scroll position. It
// draws nothing itself.
//
// The window is two widgets: the pane (GetPaneWidget) that a splitter holds,
// with the scroll bars, and inside it the client area (GetWidget), which
// receives the mouse and paint events. The bars are placed by hand so that
// the client size is known at once after a change, not only after Qt's next
// layout pass.
//
// Invariant: the device size is (int)(m_szOrigTotalDev * m_dZoomFactor) per
// axis, except right after ZoomFull, which sets the device size first and
// derives the factor from its width.

#include "platform/ui/DC.h"
#include "platform/ui/Print.h"
#include "platform/ui/Wnd.h"

#include <QCursor>
#include <QPointer>

class QScrollBar;
class QWidget;

class CZoomView : public CWnd
{
public:
    enum ZoomMode
    {
        zoomOff = 0,
        zoomIn = 1,
        zoomOut = 2,
        zoomPan = 3,
        zoomInCentred = 4,
        zoomLive = 5,
    };

    CZoomView();
    ~CZoomView() override;

    // Creates the pane with its scroll bars and the client area below
    // `parent`; `id` is the client area's control id.
    BOOL Create(QWidget* parent, UINT id);
    QWidget* GetPaneWidget() const { return m_pane; }

    void SetZoomSizes(int cx, int cy, CSize page, CSize line);
    void SetZoomMode(int mode);
    int GetZoomMode() const { return m_nZoomMode; }
    double GetZoomFactor() const { return m_dZoomFactor; }
    CSize GetTotalLogSize() const { return m_totalLog; }
    CSize GetTotalDevSize() const { return m_totalDev; }
    CPoint GetScrollPosition() const { return m_scrollPos; }
    // Scrolls to `pos` (pixels of the zoomed drawing), kept within the range.
    void ScrollToPosition(CPoint pos);
    bool HasHorzBar() const { return m_bHorzBar; }
    bool HasVertBar() const { return m_bVertBar; }
    CSize GetPageStep() const { return m_szPageDev; }
    CSize GetLineStep() const { return m_szLineDev; }

    // Mapping of a device context: anisotropic, window extent the logical
    // size; on paper the drawing keeps its aspect and fills the page in one
    // direction.
    virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
    virtual void OnDraw(CDC* dc) { (void)dc; }
    // Called after every change of zoom factor or scroll position.
    virtual void OnViewChanged() {}

    void ClientToLogical(CPoint* pts, int count = 1);
    void ClientToLogical(CRect* rect);
    void LogicalToClient(CPoint* pts, int count = 1);
    void LogicalToClient(CRect* rect);
    CPoint GetLogicalCenterPoint();

    BOOL ZoomFull();
    void ZoomToRect(CRect rect);
    void DoZoomIn(const CPoint* point, double factor);
    void DoZoomOut(const CPoint* point, double factor);
    void CenterOnLogicalPoint(CPoint p);
    void SetLogicalCenter(CPoint p);
    void SetZoomAndCentre(CPoint p, double zoom);
    BOOL ZoomFullAndNotify();
    BOOL ZoomToRectAndNotify(CRect rect);
    void UpdateScrollSteps();
    static void KeepAspect(CSize logical, CSize& device, CSize* removed = nullptr);
    void DrawZoomBox(CDC* dc, const CRect& r, bool dottedXor);

    // Window events; a derived view passes them here while a zoom mode is on.
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    // Sets the cursor of the current mode on the client area.
    virtual BOOL OnSetCursor();
    void OnHScroll(int pos);
    void OnVScroll(int pos);

    // The client size as it would be without scroll bars.
    CSize GetTrueClientSize() const;
    // The part of the drawing area (logical units) shown after the last zoom
    // or scroll; a change of the pane's size shows it again, fitted.
    CRect GetShownRegion() const;
    bool ShowsWholeArea(const CRect& region) const;

protected:
    CPoint m_ptLiveStart{0, 0};
    CPoint m_ptLiveStartLog{0, 0};
    int m_nZoomMode = zoomOff;
    bool m_bCapture = false;
    CRect m_rcZoom{0, 0, 0, 0};
    CSize m_szOrigTotalDev{0, 0};
    CSize m_szPageLog{0, 0};
    CSize m_szLineLog{0, 0};
    double m_dZoomFactor = 1.0;
    double m_dLiveZoomStep = 0.01;
    QCursor m_hZoomInCursor;
    QCursor m_hZoomOutCursor;
    QCursor m_hLiveZoomCursor;
    bool m_bCenter = true;

private:
    void SetScrollSizes(CSize totalLog, CSize totalDev);
    CSize BarsNeeded(CSize device) const;
    void NoteShownRegion();
    void UpdateBars();
    void LiveZoomStep(CPoint point);
    bool FitsZoomOutSquare(CPoint centre, double factor);
    void SetDeviceSizeFromZoom();

    QPointer<QWidget> m_pane;
    QScrollBar* m_hBar = nullptr;
    QScrollBar* m_vBar = nullptr;
    CSize m_totalLog{0, 0};
    CSize m_totalDev{0, 0};
    CSize m_szPageDev{0, 0};
    CSize m_szLineDev{0, 0};
    CPoint m_scrollPos{0, 0};
    bool m_bHorzBar = false;
    bool m_bVertBar = false;
    bool m_bInBarUpdate = false;
    CPoint m_ptLast{0, 0};
    CRect m_rcShown{0, 0, 0, 0};
    CSize m_szShownPane{0, 0};
    bool m_bRefitting = false;
};
