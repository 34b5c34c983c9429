#pragma once
// The device context: GDI's drawing state (mapping mode, window and viewport
// origins and extents, selected pen, brush and font, text colour and alignment,
// background mode, raster operation, current position, clip) over an output
// backend. Logical coordinates are mapped to device pixels here, once, as GDI
// maps them:
//
//     device = (logical - windowOrg) * viewportExt / windowExt + viewportOrg
//
// rounded to the nearest pixel. A negative ratio flips the axis (MM_LOMETRIC
// has y up). Text is drawn upright on the device: the escapement turns it
// counter-clockwise as seen, whatever the mapping, as GDI's compatible
// graphics mode does; arcs run counter-clockwise as seen.

#include "platform/core/String.h"
#include "platform/ui/DCBackend.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CBitmap;
class CPainterBackend;
class QPainter;

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int GETPHYSPAGESIZE = 12;
constexpr int GETPRINTINGOFFSET = 13;

// Rounds as the layer rounds device coordinates: to the nearest integer,
// halves upwards (floor(v + 0.5)). Inline and without a library call, since
// every point of every drawing passes here; truncation corrected downwards
// is the floor for every value an int holds.
inline int RoundToPixel(double v)
{
    const double t = v + 0.5;
    const int i = static_cast<int>(t);
    return t < static_cast<double>(i) ? i - 1 : i;
}

class CDC
{
public:
    // A context without backend measures and maps but draws nothing.
    explicit CDC(IQDCBackend* backend = nullptr);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    IQDCBackend* GetBackend() const { return m_backend; }
    void SetBackend(IQDCBackend* backend);

    // Mapping.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_s.mapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(CPoint p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const { return m_s.winOrg; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint p) { return SetViewportOrg(p.x, p.y); }
    CPoint GetViewportOrg() const { return m_s.vpOrg; }
    CPoint OffsetViewportOrg(int dx, int dy);
    // Extents change only in MM_ANISOTROPIC (as in GDI); zero is refused.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(CSize s) { return SetWindowExt(s.cx, s.cy); }
    CSize GetWindowExt() const { return m_s.winExt; }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(CSize s) { return SetViewportExt(s.cx, s.cy); }
    CSize GetViewportExt() const { return m_s.vpExt; }

    void LPtoDP(CPoint* pts, int count = 1) const;
    void LPtoDP(CRect* r) const;
    void DPtoLP(CPoint* pts, int count = 1) const;
    void DPtoLP(CRect* r) const;
    void LPtoDP(CSize* s) const;
    void DPtoLP(CSize* s) const;
    // Unrounded device position of a logical point.
    QPointF MapToDevice(double x, double y) const
    {
        return QPointF((x - m_s.winOrg.x) * ScaleX() + m_s.vpOrg.x, (y - m_s.winOrg.y) * ScaleY() + m_s.vpOrg.y);
    }

    // Drawing objects. SelectObject returns the previously selected object
    // (a stock object when the program selected none).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CGdiObject* SelectStockObject(int index);
    const LOGPEN& GetCurrentPen() const { return m_s.pen; }
    const LOGBRUSH& GetCurrentBrush() const { return m_s.brush; }
    const LOGFONT& GetCurrentFont() const { return m_s.font; }

    COLORREF SetTextColor(COLORREF c);
    COLORREF GetTextColor() const { return m_s.textColor; }
    COLORREF SetBkColor(COLORREF c);
    COLORREF GetBkColor() const { return m_s.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_s.bkMode; }
    UINT SetTextAlign(UINT align);
    UINT GetTextAlign() const { return m_s.textAlign; }
    int SetROP2(int rop);
    int GetROP2() const { return m_s.rop2; }
    int SetPolyFillMode(int mode);

    // State stack. SaveDC returns the new level (1, 2, ...); RestoreDC(-1)
    // restores the last saved state, RestoreDC(n) the state saved at level n.
    int SaveDC();
    BOOL RestoreDC(int level);

    // Clipping, in logical coordinates. Returns a region kind: 1 null, 2 simple, 3 complex.
    int IntersectClipRect(int l, int t, int r, int b);
    int IntersectClipRect(const CRect& r) { return IntersectClipRect(r.left, r.top, r.right, r.bottom); }
    int ExcludeClipRect(int l, int t, int r, int b);
    int SelectClipRgn(std::nullptr_t);
    int GetClipBox(CRect* r) const;
    // The clip in device pixels; empty optional when there is none.
    const std::optional<QRegion>& GetDeviceClip() const { return m_s.clip; }

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_s.curPos; }
    BOOL Polyline(const CPoint* pts, int count);
    BOOL Polygon(const CPoint* pts, int count);
    BOOL Rectangle(int l, int t, int r, int b);
    BOOL Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    BOOL Ellipse(int l, int t, int r, int b);
    BOOL Ellipse(const CRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    // Counter-clockwise as seen from the radial through `start` to the radial
    // through `end`; equal radials draw the whole ellipse.
    BOOL Arc(int l, int t, int r, int b, int xStart, int yStart, int xEnd, int yEnd);
    BOOL Arc(const CRect& r, CPoint start, CPoint end)
    {
        return Arc(r.left, r.top, r.right, r.bottom, start.x, start.y, end.x, end.y);
    }
    void FillSolidRect(const CRect& r, COLORREF color);
    void FillRect(const CRect& r, CBrush* brush);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(CPoint p, COLORREF color) { return SetPixel(p.x, p.y, color); }

    // Text (UTF-8).
    BOOL TextOut(int x, int y, const CString& text);
    // Returns the height of the text in logical units; DT_CALCRECT only
    // measures and widens or heightens `rect`.
    int DrawText(const CString& text, CRect* rect, UINT format);
    int DrawText(const CString& text, int count, CRect* rect, UINT format);
    // Size of the text in logical units (height = the font's cell height).
    CSize GetTextExtent(const CString& text) const;
    int GetDeviceCaps(int index) const;
    // The printer escapes GETPHYSPAGESIZE and GETPRINTINGOFFSET: `out`
    // receives the physical page size or the printable area's offset in
    // device pixels; returns 1, or 0 for another escape.
    int Escape(int escape, CPoint* out) const;

    // Memory contexts: CreateCompatibleDC, then SelectObject(CBitmap*) of a
    // bitmap made by CBitmap::CreateCompatibleBitmap; drawing then goes into
    // the bitmap's image, and BitBlt copies it to another context.
    BOOL CreateCompatibleDC(CDC* reference);
    CBitmap* SelectObject(CBitmap* bitmap);
    void DeleteDC();
    // The image behind this context, if it draws into one.
    virtual const QImage* SourceImage() const;
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop = SRCCOPY);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop = SRCCOPY);

    // Device sizes of the current objects.
    SDevPen DevicePen() const;
    SDevBrush DeviceBrush() const;
    SDevFont DeviceFont() const;

private:
    struct SState
    {
        int mapMode = MM_TEXT;
        CPoint winOrg{0, 0};
        CPoint vpOrg{0, 0};
        CSize winExt{1, 1};
        CSize vpExt{1, 1};
        LOGPEN pen;
        LOGBRUSH brush;
        LOGFONT font;
        CPen* penObj = nullptr;
        CBrush* brushObj = nullptr;
        CFont* fontObj = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        UINT textAlign = TA_LEFT | TA_TOP;
        int rop2 = R2_COPYPEN;
        int fillMode = ALTERNATE;
        CPoint curPos{0, 0};
        std::optional<QRegion> clip;    // device pixels
    };

    CPoint ToDevice(int x, int y) const
    {
        const QPointF p = MapToDevice(x, y);
        return CPoint(RoundToPixel(p.x()), RoundToPixel(p.y()));
    }
    CRect ToDeviceRect(int l, int t, int r, int b) const;
    double ScaleX() const { return static_cast<double>(m_s.vpExt.cx) / m_s.winExt.cx; }
    double ScaleY() const { return static_cast<double>(m_s.vpExt.cy) / m_s.winExt.cy; }
    void ApplyClip();
    QRegion DeviceBounds() const;
    void DrawTextLine(QPointF devRef, const QString& line, UINT align);
    STextMetrics Measure(const QString& text) const;

    IQDCBackend* m_backend = nullptr;
    SState m_s;
    bool m_memory = false;
    CBitmap* m_bitmap = nullptr;
    std::shared_ptr<QImage> m_memoryImage;
    std::unique_ptr<QPainter> m_memoryPainter;
    std::unique_ptr<CPainterBackend> m_memoryBackend;
    std::vector<SState> m_saved;
    // The device points of the shape being handed to the backend, kept so
    // that drawing many lines allocates nothing.
    std::vector<CPoint> m_devPoints;
};

