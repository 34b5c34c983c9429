#pragma once
// The device-context backend that paints with a QPainter: on a widget, an
// image (PNG), a PDF writer, an SVG generator or a printer. Lines, shapes and
// fills are painted without antialiasing, so that pixels sit where GDI puts
// them and the raster operations (XOR, not-XOR) on an image undo themselves
// when a shape is drawn twice. Raster operations need a raster device (image
// or widget); on PDF, SVG and printers they paint as copy.

#include "platform/ui/DC.h"

#include <QImage>
#include <QPainter>

#include <memory>

QColor ToQColor(COLORREF c);
COLORREF FromQColor(const QColor& c);
// The font of a LOGFONT at a pixel size: Arial, Times New Roman and Courier
// New become their metric-compatible Liberation fonts.
QFont ToQFont(const SDevFont& font, const QPaintDevice* device);

class CPainterBackend : public IQDCBackend
{
public:
    explicit CPainterBackend(QPainter* painter);

    void Polyline(const std::vector<CPoint>& pts, const SDevPen& pen, int rop2) override;
    void Polygon(const std::vector<CPoint>& pts, const SDevPen& pen, const SDevBrush& brush, int fillMode,
                 int rop2) override;
    void Rectangle(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) override;
    void Ellipse(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) override;
    void Arc(const CRect& r, double startAngle, double spanAngle, const SDevPen& pen, int rop2) override;
    void FillSolidRect(const CRect& r, COLORREF color) override;
    void SetPixel(CPoint p, COLORREF color) override;
    void Text(QPointF origin, const QString& text, const SDevFont& font, COLORREF color, bool opaque,
              COLORREF background) override;
    STextMetrics MeasureText(const SDevFont& font, const QString& text) override;
    void SetClip(const QRegion* deviceRegion) override;
    int GetDeviceCaps(int index) const override;
    void DrawImage(const CRect& to, const QImage& source, const QRect& from) override;
    void DrawDocument(QPointF origin, double scale, const std::shared_ptr<QTextDocument>& doc) override;

    // The painter itself, for pictures that paint as vectors (scalable
    // drawings) rather than through the primitives above.
    QPainter* GetPainter() const { return m_painter; }

private:
    void Prepare(const SDevPen& pen, const SDevBrush* brush, int rop2);
    QPainter* m_painter;
};

// A device context that paints on any paint device for its lifetime.
class CPainterDC : public CDC
{
public:
    explicit CPainterDC(QPaintDevice* device);
    explicit CPainterDC(QPainter* painter);   // painter owned by the caller
    ~CPainterDC() override;
    QPainter* GetPainter() const { return m_painter; }
    // Ends painting; the device (a PDF writer, say) can then be closed.
    void End();

private:
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter;
    std::unique_ptr<CPainterBackend> m_painterBackend;
};

// A device context on a white image of the given size in pixels, at a given
// resolution, that can be saved as PNG.
class CImageDC : public CDC
{
public:
    CImageDC(int width, int height, int dpi = 96);
    ~CImageDC() override;
    const QImage& GetImage();
    bool SavePng(const QString& path);
    const QImage* SourceImage() const override { return &m_image; }

private:
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<CPainterBackend> m_painterBackend;
};
