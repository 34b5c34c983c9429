/*
 * Shows a fixed logical drawing area in a client widget at a variable zoom factor, with scroll
 * bars placed by hand inside a pane widget. SetZoomSizes records the unzoomed device size and the
 * page and line steps. Each zoom path changes m_dZoomFactor and the device size, then
 * UpdateScrollSteps places the bars through UpdateBars, and CenterOnLogicalPoint or
 * ScrollToPosition sets the scroll offset. OnPrepareDC builds from device size and scroll offset
 * the mapping that painting and every coordinate conversion reuse. NoteShownRegion records the
 * visible logical rectangle after a zoom or scroll so that OnSize can refit it when the pane's
 * size changes, while m_bInBarUpdate and m_bRefitting stop the resize and scroll paths from
 * re-entering one another.
 */
#include "app/ZoomView.h"

#include "platform/ui/Resources.h"
#include "platform/ui/WindowDC.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace
{
// Zooming out must never show anything beyond this square of logical units:
// the drawing's coordinates stay within what the device contexts accept.
constexpr int kZoomOutLimit = 32500;

// Places the bars and the client area whenever the pane changes its size.
// The pane owns it, so it goes with the pane.
class CPaneResizeFilter : public QObject
{
public:
    // The filter's parent is the pane, so it is destroyed with the pane; it calls through m_view,
    // which the view's destructor keeps valid by deleting the pane while the view still exists.
    CPaneResizeFilter(CZoomView* view, QObject* pane) : QObject(pane), m_view(view) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only resize events are acted on; OnSize ignores its arguments and reads the pane's size
        // itself.
        if (event->type() == QEvent::Resize)
            m_view->OnSize(SIZE_RESTORED, 0, 0);
        // The event is passed on rather than consumed, so the pane still handles its own resize.
        return QObject::eventFilter(watched, event);
    }

private:
    CZoomView* m_view;
};

// The width of a vertical bar and the height of a horizontal one come from the widget's style, so
// the room the bars take follows the current style.
int BarExtent(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}
}  // namespace

// The three mode cursors are loaded once here; OnSetCursor only switches between them.
CZoomView::CZoomView()
    : m_hZoomInCursor(LoadResourceCursor(151))
    , m_hZoomOutCursor(LoadResourceCursor(143))
    , m_hLiveZoomCursor(LoadResourceCursor(148))
{
}

CZoomView::~CZoomView()
{
    // The QPointer becomes null if the pane was already destroyed with its parent, so it is
    // deleted only while it still exists; its children, the bars and the resize filter, go with
    // it.
    if (m_pane)
        delete m_pane.data();
}

BOOL CZoomView::Create(QWidget* parent, UINT id)
{
    // The pane comes first so that the filter, the client area and the bars can be created below
    // it.
    m_pane = new QWidget(parent);
    m_pane->installEventFilter(new CPaneResizeFilter(this, m_pane));
    // On failure no bars are created; m_hBar stays null, which ScrollToPosition tests before it
    // touches the bars.
    if (!CreateChildWindow(m_pane, id))
        return FALSE;
    m_hBar = new QScrollBar(Qt::Horizontal, m_pane);
    m_vBar = new QScrollBar(Qt::Vertical, m_pane);
    // Both bars stay hidden until UpdateBars finds from the device size that they are needed.
    m_hBar->hide();
    m_vBar->hide();
    // Values written by UpdateBars and ScrollToPosition also raise valueChanged; the flag keeps
    // those writes from scrolling a second time and calling OnViewChanged. The pane as context
    // object disconnects the lambda when the pane is destroyed.
    QObject::connect(m_hBar, &QScrollBar::valueChanged, m_pane, [this](int v) {
        if (!m_bInBarUpdate)
            OnHScroll(v);
    });
    QObject::connect(m_vBar, &QScrollBar::valueChanged, m_pane, [this](int v) {
        if (!m_bInBarUpdate)
            OnVScroll(v);
    });
    // Mouse tracking delivers moves with no button held; OnMouseMove still ignores them unless a
    // press has captured the mouse.
    m_widget->setMouseTracking(true);
    m_widget->setFocusPolicy(Qt::StrongFocus);
    // Placed once now that both widgets exist; any earlier call returned at UpdateBars' guard.
    UpdateBars();
    OnSetCursor();
    return TRUE;
}

CSize CZoomView::GetTrueClientSize() const
{
    // Before Create there is no pane, and callers get an empty size.
    if (!m_pane)
        return CSize(0, 0);
    // The pane includes the bars' strips, so this is the size before any bar is subtracted.
    return CSize(m_pane->width(), m_pane->height());
}

// Both sizes are stored and the bars placed at once, so the scroll range matches the new device
// size before any centring uses it.
void CZoomView::SetScrollSizes(CSize totalLog, CSize totalDev)
{
    m_totalLog = totalLog;
    m_totalDev = totalDev;
    UpdateBars();
}

// Places the bars the device size needs and the client area beside them.
void CZoomView::UpdateBars()
{
    if (!m_pane || !m_widget)
        return;
    const CSize full = GetTrueClientSize();
    const int ext = BarExtent(m_pane);
    const CSize bars = BarsNeeded(m_totalDev);
    // BarsNeeded returns the room crosswise: cy is the horizontal bar's height, cx the vertical
    // bar's width.
    const bool needH = bars.cy != 0;
    const bool needV = bars.cx != 0;
    m_bHorzBar = needH;
    m_bVertBar = needV;
    // Example: pane 500×400, extent 16, device 800×300: only the horizontal bar is needed (300 is
    // not above 400−16), so the client is 500×384.
    const int cw = std::max(0, full.cx - (needV ? ext : 0));
    const int ch = std::max(0, full.cy - (needH ? ext : 0));
    // The client area's resize event comes back to OnSize at once; it must
    // not place the bars again (or refit) in the middle of this placement.
    m_bInBarUpdate = true;
    // The client area sits at the pane's top-left and the bars take the right and bottom strips;
    // with both bars the corner square stays empty.
    m_widget->setGeometry(0, 0, cw, ch);

    // The range is the part of the device size beyond the client, e.g. device 800 in a 500-pixel
    // client gives 0–300; an axis without a bar is held at 0, where the drawing fits or is
    // centred.
    const int maxX = needH ? std::max(0, m_totalDev.cx - cw) : 0;
    const int maxY = needV ? std::max(0, m_totalDev.cy - ch) : 0;
    // Clamping keeps an old position inside a range that a zoom out or a larger pane has shrunk.
    m_scrollPos.x = std::clamp(m_scrollPos.x, 0, maxX);
    m_scrollPos.y = std::clamp(m_scrollPos.y, 0, maxY);
    m_hBar->setVisible(needH);
    m_vBar->setVisible(needV);
    m_hBar->setGeometry(0, ch, cw, ext);
    m_vBar->setGeometry(cw, 0, ext, ch);
    m_hBar->setRange(0, maxX);
    m_vBar->setRange(0, maxY);
    // A page is one client width or height, kept at least 1 when the client has no area.
    m_hBar->setPageStep(std::max(1, cw));
    m_vBar->setPageStep(std::max(1, ch));
    // Line steps are the device values from UpdateScrollSteps, at least one pixel.
    m_hBar->setSingleStep(std::max(1, m_szLineDev.cx));
    m_vBar->setSingleStep(std::max(1, m_szLineDev.cy));
    // These writes raise valueChanged; the flag is still set, so the lambdas in Create ignore
    // them.
    m_hBar->setValue(m_scrollPos.x);
    m_vBar->setValue(m_scrollPos.y);
    m_bInBarUpdate = false;
}

// The framework's scroll-view rule: a bar shows when the drawing is larger
// than the client area that is left beside the other bar. Returns the room
// the bars take: width of the vertical bar, height of the horizontal one.
CSize CZoomView::BarsNeeded(CSize device) const
{
    if (!m_pane)
        return CSize(0, 0);
    const CSize full = GetTrueClientSize();
    const int ext = BarExtent(m_pane);
    // Each axis is first checked against the full pane; a bar on one axis then takes room from the
    // other, which is checked again against the reduced size. Example: pane 500×400, extent 16,
    // device 490×410: vertical needed (410 > 400), then horizontal too, since 490 > 484.
    bool needH = device.cx > full.cx;
    bool needV = device.cy > full.cy;
    if (needH && !needV)
        needV = device.cy > full.cy - ext;
    if (needV && !needH)
        needH = device.cx > full.cx - ext;
    return CSize(needV ? ext : 0, needH ? ext : 0);
}

void CZoomView::ScrollToPosition(CPoint pos)
{
    CRect client;
    GetClientRect(&client);
    // The range comes from the client rect, which UpdateBars has already shrunk by the bars, and
    // from the current bar flags, so it matches the range the bars were given.
    const int maxX = m_bHorzBar ? std::max(0, m_totalDev.cx - client.Width()) : 0;
    const int maxY = m_bVertBar ? std::max(0, m_totalDev.cy - client.Height()) : 0;
    const CPoint clamped(std::clamp(pos.x, 0, maxX), std::clamp(pos.y, 0, maxY));
    // An unchanged position skips the bar writes, the repaint and the note of the shown region.
    if (clamped.x == m_scrollPos.x && clamped.y == m_scrollPos.y)
        return;
    m_scrollPos = clamped;
    if (m_hBar)
    {
        // With the flag set, the bars' valueChanged does not re-enter OnHScroll or OnVScroll.
        m_bInBarUpdate = true;
        m_hBar->setValue(m_scrollPos.x);
        m_vBar->setValue(m_scrollPos.y);
        m_bInBarUpdate = false;
    }
    // The whole client is repainted, since OnPrepareDC's origin moved with the offset; the newly
    // visible part is then recorded for a later refit.
    Invalidate(TRUE);
    NoteShownRegion();
}

// Remembers the part of the drawing area the client area shows now, and the
// pane size it is shown in; a later change of the pane's size shows that
// part again.
void CZoomView::NoteShownRegion()
{
    // During a refit the stored region is left as it was, so each new pane size fits the region
    // from before the resize; OnSize updates only the pane size afterwards.
    if (m_bRefitting || !m_widget)
        return;
    const CSize pane = GetTrueClientSize();
    // A pane without area gives no region worth keeping.
    if (pane.cx <= 0 || pane.cy <= 0)
        return;
    CRect client;
    GetClientRect(&client);
    // The client's corners go through the same mapping painting uses, including the scroll offset
    // and centring.
    CPoint corners[2] = {CPoint(client.left, client.top), CPoint(client.right, client.bottom)};
    ClientToLogical(corners, 2);
    CRect r(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    // Normalised so that left is below right and top below bottom whatever order the conversion
    // yields.
    r.NormalizeRect();
    // Clipped to the drawing area: a centred drawing smaller than the client maps the client
    // beyond it, e.g. (-100,-50)-(1100,850) for an area of 1000×800, and the clip turns that into
    // the whole area, which ShowsWholeArea recognises.
    const CRect shown(std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, m_totalLog.cx),
                      std::min(r.bottom, m_totalLog.cy));
    // When no part of the drawing is visible the last region is kept.
    if (shown.Width() <= 0 || shown.Height() <= 0)
        return;
    m_rcShown = shown;
    m_szShownPane = pane;
}

CRect CZoomView::GetShownRegion() const
{
    return m_rcShown;
}

bool CZoomView::ShowsWholeArea(const CRect& region) const
{
    // Only an exact match counts; a region one unit short of an edge is refitted through
    // ZoomToRect, not ZoomFull.
    return region == CRect(0, 0, m_totalLog.cx, m_totalLog.cy);
}

void CZoomView::SetZoomSizes(int cx, int cy, CSize page, CSize line)
{
    // A screen context with default extents leaves the sizes unchanged, so
    // the device size at zoom 1.0 equals the logical size.
    m_szOrigTotalDev = CSize(cx, cy);
    // UpdateScrollSteps derives the device steps from these, falling back to tenths of the device
    // size where a value is zero.
    m_szPageLog = page;
    m_szLineLog = line;
    SetScrollSizes(CSize(cx, cy), m_szOrigTotalDev);
    UpdateScrollSteps();
    // Observers are told of the new sizes even though neither zoom nor scroll position changed.
    OnViewChanged();
}

void CZoomView::SetZoomMode(int mode)
{
    if (mode == m_nZoomMode)
        return;
    m_nZoomMode = mode;
    // The cursor changes at once rather than at the next mouse move.
    OnSetCursor();
}

void CZoomView::OnPrepareDC(CDC* dc, CPrintInfo* info)
{
    // Anisotropic mapping scales the two axes independently; the window extent is always the whole
    // logical size, so the viewport extent alone sets the scale.
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(m_totalLog);
    if (info)
    {
        CSize device(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
        CSize removed(0, 0);
        // On paper the page is shrunk along one axis to the drawing's aspect and the origin moved
        // by the whole removed amount; example: logical 2000×1000 on a 3000×3000 page gives a
        // 3000×1500 viewport with origin y 1500.
        KeepAspect(m_totalLog, device, &removed);
        dc->SetViewportExt(device);
        dc->SetViewportOrg(removed.cx, removed.cy);
        return;
    }
    // On screen the viewport is the zoomed device size, shifted left and up by the scroll offset.
    dc->SetViewportExt(m_totalDev);
    CPoint org(-m_scrollPos.x, -m_scrollPos.y);
    // An axis where the drawing is narrower than the client is centred instead of scrolled; client
    // width 600 and device width 400 give origin x 100.
    if (m_bCenter)
    {
        CRect client;
        GetClientRect(&client);
        if (m_totalDev.cx < client.Width())
            org.x = (client.Width() - m_totalDev.cx) / 2;
        if (m_totalDev.cy < client.Height())
            org.y = (client.Height() - m_totalDev.cy) / 2;
    }
    dc->SetViewportOrg(org);
}

void CZoomView::ClientToLogical(CPoint* pts, int count)
{
    // A context built here only carries the mapping; it is rebuilt on each call from the current
    // sizes and offset, so conversions always agree with what painting shows.
    CDC dc;
    OnPrepareDC(&dc);
    dc.DPtoLP(pts, count);
}

void CZoomView::ClientToLogical(CRect* rect)
{
    CDC dc;
    OnPrepareDC(&dc);
    dc.DPtoLP(rect);
}

void CZoomView::LogicalToClient(CPoint* pts, int count)
{
    // The inverse of ClientToLogical, using the same freshly built mapping.
    CDC dc;
    OnPrepareDC(&dc);
    dc.LPtoDP(pts, count);
}

void CZoomView::LogicalToClient(CRect* rect)
{
    CDC dc;
    OnPrepareDC(&dc);
    dc.LPtoDP(rect);
}

CPoint CZoomView::GetLogicalCenterPoint()
{
    CRect client;
    GetClientRect(&client);
    // The client's middle in pixels, halved with integer division, then taken to logical units.
    CPoint p((client.right - client.left) / 2, (client.bottom - client.top) / 2);
    ClientToLogical(&p);
    return p;
}

void CZoomView::KeepAspect(CSize logical, CSize& device, CSize* removed)
{
    CSize rem(0, 0);
    // A zero height on either side leaves the device size unchanged and reports nothing removed.
    if (logical.cy != 0 && device.cy != 0)
    {
        const double r = static_cast<double>(logical.cx) / logical.cy;
        const double d = static_cast<double>(device.cx) / device.cy;
        // A drawing wider than the device keeps the full width and loses height; logical 400×200
        // on device 300×300 gives r=2, d=1, height 150 and 150 removed in y.
        if (r > d)
        {
            const int h = static_cast<int>(device.cx / r);
            rem = CSize(0, device.cy - h);
            device.cy = h;
        }
        else if (r < d)
        {
            // A taller drawing keeps the full height and loses width; truncation to int rounds the
            // kept width down. Equal ratios change nothing.
            const int w = static_cast<int>(device.cy * r);
            rem = CSize(device.cx - w, 0);
            device.cx = w;
        }
    }
    if (removed)
        *removed = rem;
}

BOOL CZoomView::ZoomFull()
{
    // The fit starts from the whole pane; the fitted size never exceeds it on either axis, so
    // BarsNeeded then finds no bar.
    CSize device = GetTrueClientSize();
    // A window without area has nothing to fit into; a zoom factor of 0
    // could never be zoomed out of again.
    if (device.cx <= 0 || device.cy <= 0)
        return TRUE;
    KeepAspect(m_totalLog, device);
    // The factor is taken from the width only; the height follows from the same aspect. Example:
    // original width 1000 fitted to 640 gives 0.64.
    if (m_szOrigTotalDev.cx != 0)
        m_dZoomFactor = static_cast<double>(device.cx) / m_szOrigTotalDev.cx;
    // The device size is set directly instead of through SetDeviceSizeFromZoom, so the fit is
    // exact to the pixel.
    SetScrollSizes(m_totalLog, device);
    Invalidate(TRUE);
    NoteShownRegion();
    return TRUE;
}

void CZoomView::SetDeviceSizeFromZoom()
{
    // Truncated toward zero per axis; 1000×700 at 1.25 gives 1250×875.
    m_totalDev = CSize(static_cast<int>(m_szOrigTotalDev.cx * m_dZoomFactor),
                       static_cast<int>(m_szOrigTotalDev.cy * m_dZoomFactor));
}

void CZoomView::ZoomToRect(CRect rect)
{
    // A box dragged up or to the left arrives with its corners swapped.
    rect.NormalizeRect();
    // The centre is taken in logical units before the zoom changes the mapping.
    const CPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    CRect dev = rect;
    LogicalToClient(&dev);
    dev.NormalizeRect();
    // A box under 10 pixels in both directions counts as a click: the view zooms in by 1.25 around
    // its centre instead of fitting the tiny box.
    if (std::max(dev.Width(), dev.Height()) < 10)
    {
        DoZoomIn(&centre, 1.25);
        return;
    }
    // The factor is measured on the area without scroll bars: bars that the
    // previous zoom needed must not make the region smaller. Only when the
    // new zoom needs bars itself do they take their room.
    const CSize full = GetTrueClientSize();
    if (full.cx <= 0 || full.cy <= 0 || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // The factor, relative to the unzoomed device size, at which the rectangle fills the client in
    // its tighter direction; client 800×600 and rect 400×200 give min(801/400, 601/200) = 2.0025.
    auto fit = [&](CSize client) {
        return std::min((client.cx + 1) / static_cast<double>(rect.Width()),
                        (client.cy + 1) / static_cast<double>(rect.Height()));
    };
    double s = fit(full);
    {
        // The trial factor is checked against the bar rule; if that size would need bars, the fit
        // is redone on the room left beside them.
        const CSize bars = BarsNeeded(CSize(static_cast<int>(m_szOrigTotalDev.cx * s),
                                            static_cast<int>(m_szOrigTotalDev.cy * s)));
        if (bars.cx != 0 || bars.cy != 0)
            s = fit(CSize(full.cx - bars.cx, full.cy - bars.cy));
    }
    // The device size may not exceed the logical size on either axis; within that cap the fitted
    // factor is used.
    if (m_totalLog.cx >= m_szOrigTotalDev.cx * s && m_totalLog.cy >= m_szOrigTotalDev.cy * s)
    {
        m_dZoomFactor = s;
    }
    else
    {
        // Past the cap, the factor comes from the larger of the two logical-to-original ratios.
        s = std::max(static_cast<double>(m_totalLog.cx) / m_szOrigTotalDev.cx,
                     static_cast<double>(m_totalLog.cy) / m_szOrigTotalDev.cy);
        // If that factor gives the device size already shown, nothing changes and no centring
        // happens.
        if (static_cast<int>(m_szOrigTotalDev.cx * s) == m_totalDev.cx
            && static_cast<int>(m_szOrigTotalDev.cy * s) == m_totalDev.cy)
            return;
        m_dZoomFactor = s;
    }
    SetDeviceSizeFromZoom();
    UpdateScrollSteps();
    CenterOnLogicalPoint(centre);
    NoteShownRegion();
}

void CZoomView::DoZoomIn(const CPoint* point, double factor)
{
    // Without a point the zoom keeps the current logical centre.
    const CPoint p = point ? *point : GetLogicalCenterPoint();
    // A zoom past the cap is dropped, not clamped. A factor of 1.0 passes whenever the current
    // factor is within the cap and just reapplies it, which SetZoomAndCentre relies on.
    if (m_totalLog.cx >= m_szOrigTotalDev.cx * m_dZoomFactor * factor
        && m_totalLog.cy >= m_szOrigTotalDev.cy * m_dZoomFactor * factor)
    {
        m_dZoomFactor *= factor;
        SetDeviceSizeFromZoom();
        UpdateScrollSteps();
        CenterOnLogicalPoint(p);
        NoteShownRegion();
    }
}

bool CZoomView::FitsZoomOutSquare(CPoint centre, double factor)
{
    CRect client;
    GetClientRect(&client);
    // The client in logical units is the span shown at the current zoom; zooming out by the factor
    // widens it by that factor.
    CRect logClient = client;
    ClientToLogical(&logClient);
    CRect r(centre.x, centre.y, centre.x, centre.y);
    // Half spans around the centre; a visible span of 2000×1500 with factor 1.25 about (1000,750)
    // gives dx 1250, dy 937 and the rect (-250,-187)-(2250,1687), inside the limit.
    const int dx = static_cast<int>(std::abs(logClient.Width()) * factor * 0.5);
    const int dy = static_cast<int>(std::abs(logClient.Height()) * factor * 0.5);
    r.InflateRect(dx, dy);
    r.NormalizeRect();
    return r.left >= -kZoomOutLimit && r.top >= -kZoomOutLimit && r.right <= kZoomOutLimit
        && r.bottom <= kZoomOutLimit;
}

void CZoomView::DoZoomOut(const CPoint* point, double factor)
{
    const CPoint p = point ? *point : GetLogicalCenterPoint();
    // A zoom out that would show beyond the limit square is dropped and the factor stays as it
    // was.
    if (!FitsZoomOutSquare(p, factor))
        return;
    m_dZoomFactor /= factor;
    SetDeviceSizeFromZoom();
    UpdateScrollSteps();
    CenterOnLogicalPoint(p);
    NoteShownRegion();
}

void CZoomView::CenterOnLogicalPoint(CPoint p)
{
    // Both the target point and the current centre are taken to pixels of the whole zoomed drawing
    // by adding back the scroll offset; their difference is the scroll needed.
    CPoint a = p;
    LogicalToClient(&a);
    a.x += m_scrollPos.x;
    a.y += m_scrollPos.y;
    CPoint c = GetLogicalCenterPoint();
    LogicalToClient(&c);
    c.x += m_scrollPos.x;
    c.y += m_scrollPos.y;
    CPoint target = m_scrollPos;
    // Only an axis with a bar can scroll; on the others the drawing fits or OnPrepareDC centres
    // it.
    if (m_bHorzBar)
        target.x += a.x - c.x;
    if (m_bVertBar)
        target.y += a.y - c.y;
    // ScrollToPosition clamps, so a point near an edge ends as close to the centre as the range
    // allows.
    ScrollToPosition(target);
}

void CZoomView::SetLogicalCenter(CPoint p)
{
    const CPoint c = GetLogicalCenterPoint();
    // Already centred: no scroll, repaint or note.
    if (c.x == p.x && c.y == p.y)
        return;
    CenterOnLogicalPoint(p);
}

void CZoomView::SetZoomAndCentre(CPoint p, double zoom)
{
    // The same factor only moves the centre.
    if (zoom == m_dZoomFactor)
    {
        SetLogicalCenter(p);
        return;
    }
    m_dZoomFactor = zoom;
    // The factor is stored first and DoZoomIn with 1.0 applies it: cap check, device size, steps
    // and bars, keeping the current centre; the requested point is centred afterwards at the new
    // scale.
    DoZoomIn(nullptr, 1.0);
    Invalidate(TRUE);
    SetLogicalCenter(p);
    OnViewChanged();
}

BOOL CZoomView::ZoomFullAndNotify()
{
    // The notifying variants add OnViewChanged, which ZoomFull and ZoomToRect leave to their
    // callers.
    ZoomFull();
    OnViewChanged();
    return TRUE;
}

BOOL CZoomView::ZoomToRectAndNotify(CRect rect)
{
    ZoomToRect(rect);
    OnViewChanged();
    return TRUE;
}

void CZoomView::UpdateScrollSteps()
{
    CSize page = m_szPageLog;
    CSize line = m_szLineLog;
    // Only the heights are made positive; widths are used as given.
    page.cy = std::abs(page.cy);
    line.cy = std::abs(line.cy);
    if (page.cx == 0)
        page.cx = m_totalDev.cx / 10;
    if (page.cy == 0)
        page.cy = m_totalDev.cy / 10;
    if (line.cx == 0)
        line.cx = page.cx / 10;
    if (line.cy == 0)
        line.cy = page.cy / 10;
    // Non-zero steps are used unchanged as device pixels at every zoom.
    m_szPageDev = page;
    m_szLineDev = line;
    // Before Create only the values are stored.
    if (m_widget)
    {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CZoomView::DrawZoomBox(CDC* dc, const CRect& r, bool dottedXor)
{
    // The context's state is saved so that the pen and raster mode do not remain in the caller's
    // context.
    dc->SaveDC();
    CPen pen(dottedXor ? PS_DOT : PS_SOLID, 0, RGB(0, 0, 0));
    // With NOT-XOR, drawing the same box twice restores the pixels beneath, which is how a drag
    // erases the previous box.
    if (dottedXor)
        dc->SetROP2(R2_NOTXORPEN);
    dc->SelectObject(&pen);
    // The four sides are drawn in logical units; the prepared mapping turns them into pixels.
    dc->MoveTo(r.left, r.top);
    dc->LineTo(r.right, r.top);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
    dc->LineTo(r.left, r.top);
    dc->RestoreDC(-1);
}

void CZoomView::OnPaint()
{
    CPaintDC dc(this);
    // The mapping is set before OnDraw, so a derived view draws in logical units.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CZoomView::OnSize(UINT type, int cx, int cy)
{
    (void)type;
    (void)cx;
    (void)cy;
    // The client's own resize during UpdateBars comes back here and is ignored.
    if (m_bInBarUpdate)
        return;
    UpdateBars();
    // A new pane size (a resized, tiled or cascaded window, a layout switch)
    // shows the part of the drawing that was shown before, fitted to the new
    // size; a drawing that was shown whole is fitted whole.
    const CSize pane = GetTrueClientSize();
    // A refit happens only when the pane size differs from the one the region was noted in, and
    // never during a refit, since the zooms below resize the client again.
    if (m_bRefitting || pane.cx <= 0 || pane.cy <= 0 || pane == m_szShownPane)
        return;
    // With no region noted yet, only the bars are placed.
    if (m_szShownPane.cx <= 0 || m_rcShown.Width() <= 0 || m_rcShown.Height() <= 0)
        return;
    m_bRefitting = true;
    // A whole area refits with ZoomFull so it fills the new pane exactly; a partial region goes
    // through ZoomToRect, which fits it and centres on it.
    if (ShowsWholeArea(m_rcShown))
        ZoomFull();
    else
        ZoomToRect(m_rcShown);
    m_bRefitting = false;
    // The region stays as before; only the pane size is updated, so returning to the old size
    // refits once more.
    m_szShownPane = pane;
}

void CZoomView::OnHScroll(int pos)
{
    // The bar's value is in device pixels, the same unit as the scroll offset.
    ScrollToPosition(CPoint(pos, m_scrollPos.y));
    OnViewChanged();
}

void CZoomView::OnVScroll(int pos)
{
    ScrollToPosition(CPoint(m_scrollPos.x, pos));
    OnViewChanged();
}

BOOL CZoomView::OnSetCursor()
{
    if (!m_widget)
        return FALSE;
    switch (m_nZoomMode)
    {
    // Both box modes share the zoom-in cursor.
    case zoomIn:
    case zoomInCentred:
        m_widget->setCursor(m_hZoomInCursor);
        break;
    case zoomOut:
        m_widget->setCursor(m_hZoomOutCursor);
        break;
    case zoomPan:
        m_widget->setCursor(LoadStandardCursor(IDC_SIZEALL));
        break;
    case zoomLive:
        m_widget->setCursor(m_hLiveZoomCursor);
        break;
    default:
        // Outside the zoom modes the plain arrow is shown.
        m_widget->setCursor(LoadStandardCursor(IDC_ARROW));
        break;
    }
    return TRUE;
}

void CZoomView::OnLButtonDown(UINT flags, CPoint point)
{
    (void)flags;
    switch (m_nZoomMode)
    {
    case zoomIn:
    case zoomInCentred:
    {
        // Capture keeps moves and the release coming here even when the mouse leaves the client
        // area.
        SetCapture();
        m_bCapture = true;
        CPoint p = point;
        ClientToLogical(&p);
        // The box starts empty at the press point, in logical units, so it stays on the drawing
        // while the view is unchanged.
        m_rcZoom = CRect(p.x, p.y, p.x, p.y);
        // Only the corner-drag mode shows a cross; the centred mode keeps its cursor.
        if (m_nZoomMode == zoomIn && m_widget)
            m_widget->setCursor(LoadStandardCursor(IDC_CROSS));
        break;
    }
    case zoomPan:
        SetCapture();
        m_bCapture = true;
        // Pan reuses m_rcZoom: left and top hold the last mouse position in client pixels, right
        // and bottom the scroll offset at the press.
        m_rcZoom = CRect(point.x, point.y, m_scrollPos.x, m_scrollPos.y);
        break;
    case zoomLive:
    {
        SetCapture();
        m_bCapture = true;
        // Live zoom reuses it too: left and top hold the press point in pixels, right and bottom
        // the logical centre at the press, which stays the zoom centre for the whole drag.
        const CPoint centre = GetLogicalCenterPoint();
        m_rcZoom = CRect(point.x, point.y, centre.x, centre.y);
        CPoint p = point;
        ClientToLogical(&p);
        // The press point is kept in both units so each step can put the same logical point back
        // under the same pixel.
        m_ptLiveStartLog = p;
        m_ptLiveStart = point;
        break;
    }
    default:
        break;
    }
}

void CZoomView::OnMouseMove(UINT flags, CPoint point)
{
    (void)flags;
    // Moves do something only after a press in a mode that took the capture.
    if (!m_bCapture)
        return;
    switch (m_nZoomMode)
    {
    case zoomIn:
    case zoomInCentred:
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        // The previous box is erased by drawing it again in NOT-XOR before the new one is drawn.
        DrawZoomBox(&dc, m_rcZoom, true);
        CPoint p = point;
        dc.DPtoLP(&p);
        // In corner mode the press point stays one corner and the mouse is the other.
        if (m_nZoomMode == zoomIn)
        {
            m_rcZoom.right = p.x;
            m_rcZoom.bottom = p.y;
        }
        else
        {
            // In centred mode the box keeps the previous box's midpoint and mirrors the mouse
            // around it; centre (100,100) and mouse (130,120) give (70,80)-(130,120).
            const CPoint c(m_rcZoom.left + (m_rcZoom.right - m_rcZoom.left) / 2,
                           m_rcZoom.top + (m_rcZoom.bottom - m_rcZoom.top) / 2);
            m_rcZoom = CRect(2 * c.x - p.x, 2 * c.y - p.y, p.x, p.y);
        }
        DrawZoomBox(&dc, m_rcZoom, true);
        break;
    }
    case zoomPan:
    {
        // Dragging right moves the drawing right, so the offset falls by the mouse travel: last x
        // 200, now 230, scrolls 30 pixels back.
        CPoint target = m_scrollPos;
        if (m_bHorzBar)
            target.x += m_rcZoom.left - point.x;
        if (m_bVertBar)
            target.y += m_rcZoom.top - point.y;
        ScrollToPosition(target);
        // The last position advances so each move scrolls by its own travel only.
        m_rcZoom.left = point.x;
        m_rcZoom.top = point.y;
        OnViewChanged();
        break;
    }
    case zoomLive:
        LiveZoomStep(point);
        break;
    default:
        break;
    }
}

void CZoomView::LiveZoomStep(CPoint point)
{
    // Upward travel since the last step gives a positive d; 20 pixels up at step 0.01 zooms in by
    // 1.2, 20 down zooms out by 1.2.
    const double d = (m_rcZoom.top - point.y) * m_dLiveZoomStep;
    if (d == 0)
        return;
    const CPoint centre(m_rcZoom.right, m_rcZoom.bottom);
    bool zoomed = false;
    if (d > 0)
    {
        const double f = 1 + d;
        // The same cap test as DoZoomIn, made here so that painting is held off only when the zoom
        // will happen.
        if (m_totalLog.cx >= m_szOrigTotalDev.cx * m_dZoomFactor * f
            && m_totalLog.cy >= m_szOrigTotalDev.cy * m_dZoomFactor * f)
        {
            // Painting is held off while the zoom scrolls and resumes before the final recentring.
            SetRedraw(FALSE);
            DoZoomIn(&centre, f);
            zoomed = true;
        }
    }
    else
    {
        const double f = 1 - d;
        // The limit is tested around the current centre, while the zoom itself is about the press
        // centre.
        if (FitsZoomOutSquare(GetLogicalCenterPoint(), f))
        {
            SetRedraw(FALSE);
            DoZoomOut(&centre, f);
            zoomed = true;
        }
    }
    if (zoomed)
    {
        // After the zoom the press pixel is mapped back to logical units, and the view is shifted
        // by the difference so the logical point first pressed lies under that pixel again.
        CPoint q = m_ptLiveStart;
        ClientToLogical(&q);
        const CPoint c = GetLogicalCenterPoint();
        SetRedraw(TRUE);
        Invalidate(TRUE);
        SetLogicalCenter(CPoint(c.x - q.x + m_ptLiveStartLog.x, c.y - q.y + m_ptLiveStartLog.y));
    }
    // The baseline moves even when the zoom was refused, so each step counts only the travel since
    // the last one.
    m_rcZoom.top = point.y;
    OnViewChanged();
}

void CZoomView::OnLButtonUp(UINT flags, CPoint point)
{
    (void)flags;
    switch (m_nZoomMode)
    {
    case zoomIn:
    case zoomInCentred:
        // A release with no capture, e.g. after a right click cancelled the drag, does nothing.
        if (m_bCapture)
        {
            m_bCapture = false;
            ReleaseCapture();
            if (m_nZoomMode == zoomIn && m_widget)
                m_widget->setCursor(m_hZoomInCursor);
            {
                CClientDC dc(this);
                OnPrepareDC(&dc);
                // A last NOT-XOR draw erases the box before the zoom repaints.
                DrawZoomBox(&dc, m_rcZoom, true);
            }
            // m_rcZoom is already logical, as ZoomToRect expects; a box under 10 pixels becomes a
            // 1.25 zoom in.
            ZoomToRect(m_rcZoom);
            OnViewChanged();
        }
        break;
    case zoomOut:
    {
        CPoint p = point;
        // Zoom out is a single click: on release, by 1.25 about the clicked point, unless the
        // limit square refuses it.
        ClientToLogical(&p);
        DoZoomOut(&p, 1.25);
        OnViewChanged();
        break;
    }
    case zoomPan:
    case zoomLive:
        // Pan and live zoom acted during the moves; the release only ends the capture.
        if (m_bCapture)
        {
            m_bCapture = false;
            ReleaseCapture();
        }
        break;
    default:
        break;
    }
}

void CZoomView::OnRButtonDown(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    // During a drag the right button cancels it: the box is erased and no zoom happens.
    if (m_bCapture)
    {
        m_bCapture = false;
        ReleaseCapture();
        if (m_nZoomMode == zoomIn || m_nZoomMode == zoomInCentred)
        {
            CClientDC dc(this);
            OnPrepareDC(&dc);
            DrawZoomBox(&dc, m_rcZoom, true);
        }
        return;
    }
    // Without a drag it leaves zoom mode altogether.
    m_nZoomMode = zoomOff;
    OnSetCursor();
    OnViewChanged();
}
