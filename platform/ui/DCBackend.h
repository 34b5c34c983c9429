#pragma once
// What a device context hands to its output: every primitive already mapped to
// device pixels (integers, y down) with the attributes resolved to device
// sizes. The mapping-mode arithmetic and the text alignment live in CDC, so a
// recording backend sees exactly what a painter backend paints.

#include "platform/ui/Gdi.h"

#include <QImage>
#include <QPointF>
#include <QRegion>
#include <QString>

#include <memory>
#include <vector>

class QTextDocument;

struct SDevPen
{
    int style = PS_SOLID;       // PS_NULL draws nothing
    int width = 1;              // device pixels, at least 1
    COLORREF color = RGB(0, 0, 0);
    bool operator==(const SDevPen&) const = default;
};

struct SDevBrush
{
    int style = BS_SOLID;       // BS_NULL fills nothing
    COLORREF color = RGB(255, 255, 255);
    bool operator==(const SDevBrush&) const = default;
};

struct SDevFont
{
    LOGFONT lf;                 // as selected (logical sizes)
    double pixelSize = 12.0;    // em height in device pixels
    double angle = 0.0;         // degrees, counter-clockwise as seen
};

struct STextMetrics
{
    double width = 0.0;         // advance of the whole text, device pixels
    double ascent = 0.0;
    double descent = 0.0;
    double Height() const { return ascent + descent; }
};

class IQDCBackend
{
public:
    virtual ~IQDCBackend() = default;

    virtual void Polyline(const std::vector<CPoint>& pts, const SDevPen& pen, int rop2) = 0;
    virtual void Polygon(const std::vector<CPoint>& pts, const SDevPen& pen, const SDevBrush& brush,
                         int fillMode, int rop2) = 0;
    // Rectangles are normalised device rectangles, right and bottom exclusive.
    virtual void Rectangle(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) = 0;
    virtual void Ellipse(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) = 0;
    // Angles in degrees, counter-clockwise as seen, span > 0.
    virtual void Arc(const CRect& r, double startAngle, double spanAngle, const SDevPen& pen, int rop2) = 0;
    virtual void FillSolidRect(const CRect& r, COLORREF color) = 0;
    virtual void SetPixel(CPoint p, COLORREF color) = 0;
    // Draws text whose baseline starts at `origin`; `background` is filled
    // behind the text cell when `opaque` is set.
    virtual void Text(QPointF origin, const QString& text, const SDevFont& font, COLORREF color,
                      bool opaque, COLORREF background) = 0;
    virtual STextMetrics MeasureText(const SDevFont& font, const QString& text) = 0;
    // nullptr removes the clip.
    virtual void SetClip(const QRegion* deviceRegion) = 0;
    virtual int GetDeviceCaps(int index) const = 0;
    // Copies `source` (part `from`) into the device rectangle `to`, scaled.
    virtual void DrawImage(const CRect& to, const QImage& source, const QRect& from) = 0;
    // Draws a laid-out text document with its top left at `origin`, its
    // units (pixels at 96 per inch) scaled by `scale`.
    virtual void DrawDocument(QPointF origin, double scale, const std::shared_ptr<QTextDocument>& doc) = 0;
};
