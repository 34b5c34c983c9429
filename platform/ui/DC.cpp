/*
 * Implements a GDI-style device context that keeps all drawing state (map mode, origins and
 * extents, selected pen, brush and font, colours, clip region, current position) in m_s and hands
 * each drawing call to an IQDCBackend in device pixels. When there is no backend, drawing calls
 * still update state but draw nothing. Text measurement then falls back to estimates based on the
 * font size, and device capabilities come from a fixed 96-dpi device. A memory context is made by
 * CreateCompatibleDC followed by SelectObject(CBitmap*), which builds its own QPainter and
 * CPainterBackend on the bitmap's image; such a context is what BitBlt and StretchBlt accept as a
 * source. SaveDC and RestoreDC copy the whole m_s, including the clip, and RestoreDC pushes the
 * restored clip back to the backend.
 */
#include "platform/ui/DC.h"

#include "platform/ui/PainterBackend.h"
#include "platform/ui/Resources.h"

#include <QPainter>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace
{
// Stock objects live for the whole program; the constructor and SelectStockObject store plain
// pointers to them in the state, and this code never deletes them.
CPen g_blackPen(PS_SOLID, 0, RGB(0, 0, 0));
CPen g_whitePen(PS_SOLID, 0, RGB(255, 255, 255));
CPen g_nullPen(PS_NULL, 0, RGB(0, 0, 0));
CBrush g_whiteBrush(RGB(255, 255, 255));
CBrush g_blackBrush(RGB(0, 0, 0));
// Only the style is set; FillRect skips brushes of style BS_NULL, and DeviceBrush passes the style
// on to the backend.
CBrush g_nullBrush = [] {
    CBrush b;
    LOGBRUSH lb;
    lb.lbStyle = BS_NULL;
    b.CreateBrushIndirect(&lb);
    return b;
}();
// A negative height selects character height, so DeviceFont turns this into an 11-pixel font under
// MM_TEXT.
CFont g_guiFont = [] {
    CFont f;
    f.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                 DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    return f;
}();

// A device of 96 pixels per inch and 1000 by 1000 pixels answers for a
// context without backend.
int DefaultDeviceCaps(int index)
{
    // HORZSIZE follows from the other values: 1000 pixels at 96 per inch is about 10.4 inches, or
    // 265 mm. NUMCOLORS of -1 is GDI's answer for a device with more than 256 colours.
    switch (index)
    {
    case HORZRES:
    case VERTRES:
        return 1000;
    case HORZSIZE:
    case VERTSIZE:
        return 265;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case NUMCOLORS:
        return -1;
    default:
        return 0;
    }
}

// Removes menu-style prefixes: "&F" becomes "F", "&&" becomes a single "&", and a trailing lone
// "&" is dropped. For example, "&&Save&" becomes "&Save".
QString RemovePrefixes(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i)
    {
        if (s[i] == u'&' && i + 1 < s.size())
            ++i;
        else if (s[i] == u'&')
            continue;
        out += s[i];
    }
    return out;
}
} // namespace

// Starts with a black pen, a white brush and the GUI font selected. The backend may be null;
// drawing then only updates state.
CDC::CDC(IQDCBackend* backend) : m_backend(backend)
{
    m_s.penObj = &g_blackPen;
    m_s.pen = g_blackPen.GetLogPen();
    m_s.brushObj = &g_whiteBrush;
    m_s.brush = g_whiteBrush.GetLogBrush();
    m_s.fontObj = &g_guiFont;
    m_s.font = g_guiFont.GetLogFont();
}

// Ends and releases the memory painter before the image and bitmap it paints on go away.
CDC::~CDC()
{
    DeleteDC();
}

// The argument is ignored; the call only marks the context so that SelectObject(CBitmap*) will
// accept a bitmap.
BOOL CDC::CreateCompatibleDC(CDC*)
{
    m_memory = true;
    return TRUE;
}

// On a context that is not a memory context, or with a null bitmap, this returns the current
// bitmap and changes nothing. Otherwise the old painter is ended before the new painter, backend
// and image replace it. SetBackend then reapplies the current clip to the new backend.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* old = m_bitmap;
    if (!m_memory || !bitmap)
        return old;
    if (m_memoryPainter)
        m_memoryPainter->end();
    m_bitmap = bitmap;
    m_memoryImage = bitmap->ShareImage();
    m_memoryPainter = std::make_unique<QPainter>(m_memoryImage.get());
    m_memoryBackend = std::make_unique<CPainterBackend>(m_memoryPainter.get());
    SetBackend(m_memoryBackend.get());
    return old;
}

// m_backend is cleared only if it is the context's own memory backend, so a backend passed to the
// constructor is kept. Releasing the backend, then the painter, then the image frees each before
// what it draws on. A second call finds everything already reset.
void CDC::DeleteDC()
{
    if (m_memoryBackend && m_backend == m_memoryBackend.get())
        m_backend = nullptr;
    if (m_memoryPainter)
        m_memoryPainter->end();
    m_memoryBackend.reset();
    m_memoryPainter.reset();
    m_memoryImage.reset();
    m_bitmap = nullptr;
}

// Null unless a bitmap has been selected into a memory context, in which case StretchBlt fails
// with this context as source.
const QImage* CDC::SourceImage() const
{
    return m_memoryImage.get();
}

// Without stretching, the source and destination sizes are equal. The raster operation is passed
// on, but StretchBlt does not use it.
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

// The destination goes through this context's mapping and the source rectangle through the source
// context's mapping. Both are normalized, so a mapping with a flipped y axis still gives a
// positive size.
BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD)
{
    const QImage* image = source ? source->SourceImage() : nullptr;
    if (!image || !m_backend)
        return FALSE;
    const CRect to = ToDeviceRect(x, y, x + width, y + height);
    CRect from(xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight);
    source->LPtoDP(&from);
    from.NormalizeRect();
    m_backend->DrawImage(to, *image, QRect(from.left, from.top, from.Width(), from.Height()));
    return TRUE;
}

// Every backend change reapplies the current clip, so a new backend starts with the same clipping
// as the state.
void CDC::SetBackend(IQDCBackend* backend)
{
    m_backend = backend;
    ApplyClip();
}

int CDC::GetDeviceCaps(int index) const
{
    return m_backend ? m_backend->GetDeviceCaps(index) : DefaultDeviceCaps(index);
}

// For the two supported escapes, out must point to writable storage and the result is 1. Any other
// escape returns 0 and leaves out untouched.
int CDC::Escape(int escape, CPoint* out) const
{
    if (escape == GETPHYSPAGESIZE)
        *out = CPoint(GetDeviceCaps(PHYSICALWIDTH), GetDeviceCaps(PHYSICALHEIGHT));
    else if (escape == GETPRINTINGOFFSET)
        *out = CPoint(GetDeviceCaps(PHYSICALOFFSETX), GetDeviceCaps(PHYSICALOFFSETY));
    else
        return 0;
    return 1;
}

// ---- mapping -------------------------------------------------------------

int CDC::SetMapMode(int mode)
{
    const int old = m_s.mapMode;
    m_s.mapMode = mode;
    switch (mode)
    {
    case MM_LOMETRIC:
        // Logical units are tenths of a millimetre; the negative viewport extent makes y grow
        // upward. On the default device, 2650 logical units pair with 1000 pixels, so 100 units (1
        // cm) span about 38 pixels.
        m_s.winExt = CSize(GetDeviceCaps(HORZSIZE) * 10, GetDeviceCaps(VERTSIZE) * 10);
        m_s.vpExt = CSize(GetDeviceCaps(HORZRES), -GetDeviceCaps(VERTRES));
        break;
    case MM_ANISOTROPIC:
        // Keeps the extents of the previous mode, as GDI does.
        break;
    // Any mode other than MM_LOMETRIC and MM_ANISOTROPIC is recorded as MM_TEXT with unit extents;
    // the previous mode is still returned.
    default:
        m_s.mapMode = MM_TEXT;
        m_s.winExt = CSize(1, 1);
        m_s.vpExt = CSize(1, 1);
        break;
    }
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    const CPoint old = m_s.winOrg;
    m_s.winOrg = CPoint(x, y);
    return old;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_s.vpOrg;
    m_s.vpOrg = CPoint(x, y);
    return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    const CPoint old = m_s.vpOrg;
    m_s.vpOrg.Offset(dx, dy);
    return old;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    const CSize old = m_s.winExt;
    // Only MM_ANISOTROPIC accepts new extents. A zero component is refused because it would make
    // the scale zero and break the division in DPtoLP. The old extent is returned either way.
    if (m_s.mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        m_s.winExt = CSize(cx, cy);
    return old;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    const CSize old = m_s.vpExt;
    // Follows the same rules as SetWindowExt: the extent changes only in MM_ANISOTROPIC and only
    // when both components are non-zero.
    if (m_s.mapMode == MM_ANISOTROPIC && cx != 0 && cy != 0)
        m_s.vpExt = CSize(cx, cy);
    return old;
}

// Normalizing keeps left <= right and top <= bottom even when the mapping flips an axis, as
// MM_LOMETRIC does with y.
CRect CDC::ToDeviceRect(int l, int t, int r, int b) const
{
    CRect d(ToDevice(l, t), ToDevice(r, b));
    d.NormalizeRect();
    return d;
}

void CDC::LPtoDP(CPoint* pts, int count) const
{
    for (int i = 0; i < count; ++i)
        pts[i] = ToDevice(pts[i].x, pts[i].y);
}

// Unlike ToDeviceRect, this does not normalize, so callers such as StretchBlt do that themselves.
void CDC::LPtoDP(CRect* r) const
{
    const CPoint a = ToDevice(r->left, r->top);
    const CPoint b = ToDevice(r->right, r->bottom);
    *r = CRect(a, b);
}

void CDC::DPtoLP(CPoint* pts, int count) const
{
    for (int i = 0; i < count; ++i)
    {
        // This reverses the mapping that ToDevice applies: subtract the viewport origin, divide by
        // the scale, then add the window origin.
        const double x = (pts[i].x - m_s.vpOrg.x) / ScaleX() + m_s.winOrg.x;
        const double y = (pts[i].y - m_s.vpOrg.y) / ScaleY() + m_s.winOrg.y;
        pts[i] = CPoint(RoundToPixel(x), RoundToPixel(y));
    }
}

void CDC::DPtoLP(CRect* r) const
{
    CPoint p[2] = {r->TopLeft(), r->BottomRight()};
    DPtoLP(p, 2);
    *r = CRect(p[0], p[1]);
}

void CDC::LPtoDP(CSize* s) const
{
    // A size is a difference of two points, so only the scale applies and origins are ignored.
    s->cx = RoundToPixel(s->cx * ScaleX());
    s->cy = RoundToPixel(s->cy * ScaleY());
}

void CDC::DPtoLP(CSize* s) const
{
    s->cx = RoundToPixel(s->cx / ScaleX());
    s->cy = RoundToPixel(s->cy / ScaleY());
}

// ---- objects and attributes ---------------------------------------------

CPen* CDC::SelectObject(CPen* pen)
{
    // A null pen leaves the selection unchanged. The logical pen is copied at selection, so later
    // changes to the CPen object take effect only once it is selected again.
    CPen* old = m_s.penObj;
    if (pen)
    {
        m_s.penObj = pen;
        m_s.pen = pen->GetLogPen();
    }
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* old = m_s.brushObj;
    if (brush)
    {
        m_s.brushObj = brush;
        m_s.brush = brush->GetLogBrush();
    }
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    CFont* old = m_s.fontObj;
    if (font)
    {
        m_s.fontObj = font;
        m_s.font = font->GetLogFont();
    }
    return old;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    switch (index)
    {
    case WHITE_BRUSH: return SelectObject(&g_whiteBrush);
    case BLACK_BRUSH: return SelectObject(&g_blackBrush);
    case NULL_BRUSH: return SelectObject(&g_nullBrush);
    case WHITE_PEN: return SelectObject(&g_whitePen);
    case BLACK_PEN: return SelectObject(&g_blackPen);
    case NULL_PEN: return SelectObject(&g_nullPen);
    case DEFAULT_GUI_FONT: return SelectObject(&g_guiFont);
    default: return nullptr;
    }
}

COLORREF CDC::SetTextColor(COLORREF c)
{
    const COLORREF old = m_s.textColor;
    m_s.textColor = c;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF c)
{
    const COLORREF old = m_s.bkColor;
    m_s.bkColor = c;
    return old;
}

int CDC::SetBkMode(int mode)
{
    const int old = m_s.bkMode;
    m_s.bkMode = mode;
    return old;
}

UINT CDC::SetTextAlign(UINT align)
{
    const UINT old = m_s.textAlign;
    m_s.textAlign = align;
    return old;
}

// The ROP2 value reaches the backend only for lines and shapes; text and FillSolidRect do not
// receive it.
int CDC::SetROP2(int rop)
{
    const int old = m_s.rop2;
    m_s.rop2 = rop;
    return old;
}

int CDC::SetPolyFillMode(int mode)
{
    const int old = m_s.fillMode;
    m_s.fillMode = mode;
    return old;
}

SDevPen CDC::DevicePen() const
{
    SDevPen p;
    p.style = static_cast<int>(m_s.pen.lopnStyle);
    p.color = m_s.pen.lopnColor;
    const int w = m_s.pen.lopnWidth.x;
    // A width of 0 or less is a one-pixel cosmetic pen. Otherwise the logical width is scaled
    // along x and kept at least 1: width 5 under MM_LOMETRIC on the default device is 5 ×
    // 1000/2650, about 1.9 before rounding.
    p.width = w <= 0 ? 1 : std::max(1, RoundToPixel(std::abs(w * ScaleX())));
    return p;
}

SDevBrush CDC::DeviceBrush() const
{
    SDevBrush b;
    b.style = static_cast<int>(m_s.brush.lbStyle);
    b.color = m_s.brush.lbColor;
    return b;
}

SDevFont CDC::DeviceFont() const
{
    SDevFont f;
    f.lf = m_s.font;
    // lfEscapement is in tenths of a degree, so 900 gives an angle of 90.
    f.angle = m_s.font.lfEscapement / 10.0;
    const double h = std::abs(m_s.font.lfHeight * ScaleY());
    if (m_s.font.lfHeight < 0)
        f.pixelSize = h;
    else if (m_s.font.lfHeight > 0)
    {
        // A positive height is the cell height (ascent + descent).
        SDevFont probe = f;
        probe.pixelSize = 100.0;
        // "X" is measured at 100 pixels, and the cell height is scaled to fit. For example,
        // lfHeight 20 with a measured cell of 115 gives 20 × 100/115, about 17.4 pixels. Without a
        // backend the cell counts as 100, so the size equals h.
        const double cell = m_backend ? m_backend->MeasureText(probe, QStringLiteral("X")).Height() : 100.0;
        f.pixelSize = cell > 0 ? h * 100.0 / cell : h;
    }
    else
        f.pixelSize = 12.0;
    if (f.pixelSize < 1.0)
        f.pixelSize = 1.0;
    return f;
}

// ---- state stack and clipping -------------------------------------------

int CDC::SaveDC()
{
    // Returns the new depth; the first save returns 1.
    m_saved.push_back(m_s);
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int level)
{
    const int n = static_cast<int>(m_saved.size());
    // A negative level counts back from the latest save. With three saves, -1 restores save 3 and
    // -2 restores save 2; level 0 or a level beyond the depth returns FALSE. The chosen save and
    // every later one are discarded.
    const int target = level < 0 ? n + level + 1 : level;
    if (target < 1 || target > n)
        return FALSE;
    m_s = m_saved[static_cast<std::size_t>(target - 1)];
    m_saved.resize(static_cast<std::size_t>(target - 1));
    ApplyClip();
    return TRUE;
}

// Used as the region when no clip is set, which covers the whole device as reported by HORZRES and
// VERTRES.
QRegion CDC::DeviceBounds() const
{
    return QRegion(0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES));
}

void CDC::ApplyClip()
{
    // Passes null when no clip region is set.
    if (m_backend)
        m_backend->SetClip(m_s.clip ? &*m_s.clip : nullptr);
}

namespace
{
// Returns 1, 2 or 3, GDI's NULLREGION, SIMPLEREGION and COMPLEXREGION codes;
// SelectClipRgn(nullptr) reports 2.
int RegionKind(const QRegion& r)
{
    if (r.isEmpty())
        return 1;
    return r.rectCount() == 1 ? 2 : 3;
}
} // namespace

int CDC::IntersectClipRect(int l, int t, int r, int b)
{
    const CRect d = ToDeviceRect(l, t, r, b);
    const QRegion rect(d.left, d.top, d.Width(), d.Height());
    // With no clip yet, the rectangle itself becomes the clip; it is not intersected with the
    // device bounds.
    m_s.clip = m_s.clip ? m_s.clip->intersected(rect) : rect;
    ApplyClip();
    return RegionKind(*m_s.clip);
}

int CDC::ExcludeClipRect(int l, int t, int r, int b)
{
    const CRect d = ToDeviceRect(l, t, r, b);
    // With no clip yet, the rectangle is cut out of the whole device area.
    const QRegion base = m_s.clip ? *m_s.clip : DeviceBounds();
    m_s.clip = base.subtracted(QRegion(d.left, d.top, d.Width(), d.Height()));
    ApplyClip();
    return RegionKind(*m_s.clip);
}

int CDC::SelectClipRgn(std::nullptr_t)
{
    m_s.clip.reset();
    ApplyClip();
    return 2;
}

int CDC::GetClipBox(CRect* r) const
{
    // Takes the bounding box in device pixels, converts it back to logical units and normalizes
    // it, so a flipped mapping still yields top <= bottom.
    const QRegion region = m_s.clip ? *m_s.clip : DeviceBounds();
    const QRect b = region.boundingRect();
    *r = CRect(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
    DPtoLP(r);
    r->NormalizeRect();
    return RegionKind(region);
}

// ---- lines and shapes -----------------------------------------------------

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_s.curPos;
    m_s.curPos = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = m_s.curPos;
    // The current position moves even when nothing is drawn, either because there is no backend or
    // because the pen is PS_NULL.
    m_s.curPos = CPoint(x, y);
    if (m_backend && m_s.pen.lopnStyle != PS_NULL)
    {
        m_devPoints.assign({ToDevice(from.x, from.y), ToDevice(x, y)});
        m_backend->Polyline(m_devPoints, DevicePen(), m_s.rop2);
    }
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* pts, int count)
{
    // Fewer than two points fail. Polyline never moves the current position.
    if (count < 2)
        return FALSE;
    if (m_backend && m_s.pen.lopnStyle != PS_NULL)
    {
        m_devPoints.clear();
        for (int i = 0; i < count; ++i)
            m_devPoints.push_back(ToDevice(pts[i].x, pts[i].y));
        m_backend->Polyline(m_devPoints, DevicePen(), m_s.rop2);
    }
    return TRUE;
}

BOOL CDC::Polygon(const CPoint* pts, int count)
{
    if (count < 2)
        return FALSE;
    // A PS_NULL pen does not skip drawing here, since the polygon may still be filled with the
    // brush.
    if (m_backend)
    {
        m_devPoints.clear();
        for (int i = 0; i < count; ++i)
            m_devPoints.push_back(ToDevice(pts[i].x, pts[i].y));
        m_backend->Polygon(m_devPoints, DevicePen(), DeviceBrush(), m_s.fillMode, m_s.rop2);
    }
    return TRUE;
}

BOOL CDC::Rectangle(int l, int t, int r, int b)
{
    if (m_backend)
        m_backend->Rectangle(ToDeviceRect(l, t, r, b), DevicePen(), DeviceBrush(), m_s.rop2);
    return TRUE;
}

BOOL CDC::Ellipse(int l, int t, int r, int b)
{
    if (m_backend)
        m_backend->Ellipse(ToDeviceRect(l, t, r, b), DevicePen(), DeviceBrush(), m_s.rop2);
    return TRUE;
}

BOOL CDC::Arc(int l, int t, int r, int b, int xStart, int yStart, int xEnd, int yEnd)
{
    const CRect box = ToDeviceRect(l, t, r, b);
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const CPoint s = ToDevice(xStart, yStart);
    const CPoint e = ToDevice(xEnd, yEnd);
    // Angles as seen on the device (y down), counter-clockwise positive.
    const double toDeg = 180.0 / std::numbers::pi;
    // The y difference is negated so that angles grow counter-clockwise on the y-down device. For
    // example, with centre (50,50), start (100,50) gives 0 and end (50,0) gives 90, a span of 90.
    const double a0 = std::atan2(-(s.y - cy), s.x - cx) * toDeg;
    const double a1 = std::atan2(-(e.y - cy), e.x - cx) * toDeg;
    // Adding 720 keeps the fmod argument positive, since a1 - a0 lies between -360 and 360. Equal
    // start and end directions give a span of 0, which becomes a full 360-degree ellipse.
    double span = std::fmod(a1 - a0 + 720.0, 360.0);
    if (span == 0.0)
        span = 360.0;
    if (m_backend && m_s.pen.lopnStyle != PS_NULL)
        m_backend->Arc(box, a0, span, DevicePen(), m_s.rop2);
    return TRUE;
}

void CDC::FillSolidRect(const CRect& r, COLORREF color)
{
    if (m_backend)
        m_backend->FillSolidRect(ToDeviceRect(r.left, r.top, r.right, r.bottom), color);
}

void CDC::FillRect(const CRect& r, CBrush* brush)
{
    // Only the brush colour is used, so any style other than BS_NULL fills solid. A null brush
    // pointer or a BS_NULL brush draws nothing.
    if (brush && brush->GetLogBrush().lbStyle != BS_NULL)
        FillSolidRect(r, brush->GetLogBrush().lbColor);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (m_backend)
        m_backend->SetPixel(ToDevice(x, y), color);
    // Returns the requested colour, not a colour read back from the device.
    return color;
}

// ---- text -----------------------------------------------------------------

STextMetrics CDC::Measure(const QString& text) const
{
    if (m_backend)
        return m_backend->MeasureText(DeviceFont(), text);
    // Without a backend, each character is estimated at half the pixel size wide, with ascent 0.8
    // and descent 0.2 of it. For an 11-pixel font, "abc" measures 16.5 wide, with ascent 8.8 and
    // descent 2.2.
    const double px = DeviceFont().pixelSize;
    return STextMetrics{0.5 * px * text.size(), 0.8 * px, 0.2 * px};
}

CSize CDC::GetTextExtent(const CString& text) const
{
    const STextMetrics m = Measure(QString::fromUtf8(text.GetString(), text.GetByteCount()));
    // Converts back to logical units, and the absolute values keep the size positive when an axis
    // is flipped.
    return CSize(RoundToPixel(std::abs(m.width / ScaleX())), RoundToPixel(std::abs(m.Height() / ScaleY())));
}

void CDC::DrawTextLine(QPointF ref, const QString& line, UINT align)
{
    const SDevFont font = DeviceFont();
    // Callers must check m_backend first; TextOut does.
    const STextMetrics m = m_backend->MeasureText(font, line);
    double ox = 0.0;
    // TA_CENTER contains the TA_RIGHT bit, so the full mask is tested first; TA_BASELINE contains
    // TA_BOTTOM in the same way.
    if ((align & TA_CENTER) == TA_CENTER)
        ox = -m.width / 2.0;
    else if (align & TA_RIGHT)
        ox = -m.width;
    double oy = m.ascent;                        // TA_TOP: the reference is the cell's top
    if ((align & TA_BASELINE) == TA_BASELINE)
        oy = 0.0;
    else if (align & TA_BOTTOM)
        oy = -m.descent;
    const double a = font.angle * std::numbers::pi / 180.0;
    // Along the text and "down" across it, as seen on a y-down device.
    const QPointF u(std::cos(a), -std::sin(a));
    const QPointF v(std::sin(a), std::cos(a));
    // The alignment offsets are applied along the rotated axes. At 90 degrees, u points up the
    // device and v points right, so the baseline shift moves sideways.
    const QPointF origin = ref + ox * u + oy * v;
    m_backend->Text(origin, line, font, m_s.textColor, m_s.bkMode == OPAQUE, m_s.bkColor);
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    const QString s = QString::fromUtf8(text.GetString(), text.GetByteCount());
    const bool updateCp = (m_s.textAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP, x and y are ignored and the text starts at the current position.
    const CPoint at = updateCp ? m_s.curPos : CPoint(x, y);
    if (m_backend)
        DrawTextLine(MapToDevice(at.x, at.y), s, m_s.textAlign);
    if (updateCp)
        m_s.curPos.x += RoundToPixel(Measure(s).width / ScaleX());
    return TRUE;
}

int CDC::DrawText(const CString& text, CRect* rect, UINT format)
{
    return DrawText(text, -1, rect, format);
}

int CDC::DrawText(const CString& text, int count, CRect* rect, UINT format)
{
    QString s = QString::fromUtf8(text.GetString(), text.GetByteCount());
    // A negative count means the whole text. The count is in UTF-16 units of the decoded string,
    // not bytes.
    if (count >= 0 && count < s.size())
        s.truncate(count);
    if (!(format & DT_NOPREFIX))
        s = RemovePrefixes(s);
    // Removing CR lets CRLF and LF both split lines on LF alone.
    s.remove(u'\r');

    SDevFont font = DeviceFont();
    // DrawText always lays text out horizontally, whatever the font's escapement.
    font.angle = 0.0;
    const auto measure = [&](const QString& t) {
        return m_backend ? m_backend->MeasureText(font, t)
                         : STextMetrics{0.5 * font.pixelSize * t.size(), 0.8 * font.pixelSize, 0.2 * font.pixelSize};
    };
    const CRect dev = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);

    QStringList lines;
    if (format & DT_SINGLELINE)
        lines << QString(s).replace(u'\n', u' ');
    else
    {
        for (const QString& para : s.split(u'\n'))
        {
            if (!(format & DT_WORDBREAK))
            {
                lines << para;
                continue;
            }
            // Break between words so that each line fits the rectangle's width;
            // a single word wider than the rectangle stays whole.
            QString current;
            // Words are split on single spaces, so runs of spaces produce empty words that are
            // kept in the line.
            for (const QString& word : para.split(u' '))
            {
                const QString trial = current.isEmpty() ? word : current + u' ' + word;
                if (!current.isEmpty() && measure(trial).width > dev.Width())
                {
                    lines << current;
                    current = word;
                }
                else
                    current = trial;
            }
            lines << current;
        }
    }

    // Every line gets the height of "X", and its ascent places each baseline.
    const STextMetrics lineMetrics = measure(QStringLiteral("X"));
    const double lineHeight = lineMetrics.Height();
    const double total = lineHeight * lines.size();
    double maxWidth = 0.0;
    for (const QString& l : lines)
        maxWidth = std::max(maxWidth, measure(l).width);

    // DT_CALCRECT draws nothing. The width grows to the widest line unless word breaking kept
    // every line within the rectangle. The bottom is set from the total height, and that height is
    // returned in logical units.
    if (format & DT_CALCRECT)
    {
        const double sx = ScaleX();
        const double sy = ScaleY();
        if (!(format & DT_WORDBREAK) || maxWidth > dev.Width())
            rect->right = rect->left + RoundToPixel(maxWidth / sx);
        rect->bottom = rect->top + RoundToPixel(total / sy);
        return RoundToPixel(std::abs(total / sy));
    }

    double top = dev.top;
    // Vertical centring and bottom alignment apply only to single-line text; multi-line text
    // starts at the top.
    if (format & DT_SINGLELINE)
    {
        if (format & DT_VCENTER)
            top = dev.top + (dev.Height() - lineHeight) / 2.0;
        else if (format & DT_BOTTOM)
            top = dev.bottom - lineHeight;
    }

    if (m_backend)
    {
        // The rectangle clips the text only during this call; the caller's clip is saved and
        // restored afterwards.
        const std::optional<QRegion> savedClip = m_s.clip;
        if (!(format & DT_NOCLIP))
        {
            const QRegion r(dev.left, dev.top, dev.Width(), dev.Height());
            m_s.clip = m_s.clip ? m_s.clip->intersected(r) : r;
            ApplyClip();
        }
        for (int i = 0; i < lines.size(); ++i)
        {
            const double w = measure(lines[i]).width;
            double x = dev.left;
            if (format & DT_CENTER)
                x = dev.left + (dev.Width() - w) / 2.0;
            else if (format & DT_RIGHT)
                x = dev.right - w;
            const QPointF origin(x, top + i * lineHeight + lineMetrics.ascent);
            m_backend->Text(origin, lines[i], font, m_s.textColor, m_s.bkMode == OPAQUE, m_s.bkColor);
        }
        if (!(format & DT_NOCLIP))
        {
            m_s.clip = savedClip;
            ApplyClip();
        }
    }
    // The height is returned even when there is no backend and nothing was drawn.
    return RoundToPixel(std::abs(total / ScaleY()));
}
