#include "platform/ui/RecordingBackend.h"

#include <cmath>

CRecordingBackend::CRecordingBackend(int width, int height, int dpi, int numColors)
    : m_width(width), m_height(height), m_dpi(dpi), m_numColors(numColors)
{
}

SDrawRecord& CRecordingBackend::Add(SDrawRecord::EKind kind)
{
    SDrawRecord& r = m_records.emplace_back();
    r.kind = kind;
    r.clip = m_clip;
    return r;
}

void CRecordingBackend::Polyline(const std::vector<CPoint>& pts, const SDevPen& pen, int rop2)
{
    SDrawRecord& r = Add(SDrawRecord::Polyline);
    r.points = pts;
    r.pen = pen;
    r.rop2 = rop2;
}

void CRecordingBackend::Polygon(const std::vector<CPoint>& pts, const SDevPen& pen, const SDevBrush& brush,
                                int fillMode, int rop2)
{
    SDrawRecord& r = Add(SDrawRecord::Polygon);
    r.points = pts;
    r.pen = pen;
    r.brush = brush;
    r.fillMode = fillMode;
    r.rop2 = rop2;
}

void CRecordingBackend::Rectangle(const CRect& rect, const SDevPen& pen, const SDevBrush& brush, int rop2)
{
    SDrawRecord& r = Add(SDrawRecord::Rectangle);
    r.rect = rect;
    r.pen = pen;
    r.brush = brush;
    r.rop2 = rop2;
}

void CRecordingBackend::Ellipse(const CRect& rect, const SDevPen& pen, const SDevBrush& brush, int rop2)
{
    SDrawRecord& r = Add(SDrawRecord::Ellipse);
    r.rect = rect;
    r.pen = pen;
    r.brush = brush;
    r.rop2 = rop2;
}

void CRecordingBackend::Arc(const CRect& rect, double startAngle, double spanAngle, const SDevPen& pen, int rop2)
{
    SDrawRecord& r = Add(SDrawRecord::Arc);
    r.rect = rect;
    r.startAngle = startAngle;
    r.spanAngle = spanAngle;
    r.pen = pen;
    r.rop2 = rop2;
}

void CRecordingBackend::FillSolidRect(const CRect& rect, COLORREF color)
{
    SDrawRecord& r = Add(SDrawRecord::FillRect);
    r.rect = rect;
    r.color = color;
}

void CRecordingBackend::SetPixel(CPoint p, COLORREF color)
{
    SDrawRecord& r = Add(SDrawRecord::Pixel);
    r.points = {p};
    r.color = color;
}

void CRecordingBackend::Text(QPointF origin, const QString& text, const SDevFont& font, COLORREF color,
                             bool opaque, COLORREF background)
{
    SDrawRecord& r = Add(SDrawRecord::Text);
    r.origin = origin;
    r.text = text;
    r.font = font;
    r.color = color;
    r.opaque = opaque;
    r.background = background;
}

STextMetrics CRecordingBackend::MeasureText(const SDevFont& font, const QString& text)
{
    return STextMetrics{0.5 * font.pixelSize * static_cast<double>(text.size()), 0.8 * font.pixelSize,
                        0.2 * font.pixelSize};
}

void CRecordingBackend::SetClip(const QRegion* deviceRegion)
{
    if (deviceRegion)
        m_clip = *deviceRegion;
    else
        m_clip.reset();
}

int CRecordingBackend::GetDeviceCaps(int index) const
{
    switch (index)
    {
    case HORZRES: return m_width;
    case VERTRES: return m_height;
    case HORZSIZE: return static_cast<int>(std::lround(m_width * 25.4 / m_dpi));
    case VERTSIZE: return static_cast<int>(std::lround(m_height * 25.4 / m_dpi));
    case LOGPIXELSX:
    case LOGPIXELSY: return m_dpi;
    case NUMCOLORS: return m_numColors;
    case PHYSICALWIDTH: return m_width;
    case PHYSICALHEIGHT: return m_height;
    default: return 0;
    }
}

void CRecordingBackend::Replay(IQDCBackend& target) const
{
    for (const SDrawRecord& r : m_records)
        ReplayOne(r, target);
    target.SetClip(nullptr);
}

void CRecordingBackend::ReplayOne(const SDrawRecord& r, IQDCBackend& target)
{
    target.SetClip(r.clip ? &*r.clip : nullptr);
    switch (r.kind)
    {
    case SDrawRecord::Polyline: target.Polyline(r.points, r.pen, r.rop2); break;
    case SDrawRecord::Polygon: target.Polygon(r.points, r.pen, r.brush, r.fillMode, r.rop2); break;
    case SDrawRecord::Rectangle: target.Rectangle(r.rect, r.pen, r.brush, r.rop2); break;
    case SDrawRecord::Ellipse: target.Ellipse(r.rect, r.pen, r.brush, r.rop2); break;
    case SDrawRecord::Arc: target.Arc(r.rect, r.startAngle, r.spanAngle, r.pen, r.rop2); break;
    case SDrawRecord::FillRect: target.FillSolidRect(r.rect, r.color); break;
    case SDrawRecord::Pixel: target.SetPixel(r.points.front(), r.color); break;
    case SDrawRecord::Text: target.Text(r.origin, r.text, r.font, r.color, r.opaque, r.background); break;
    case SDrawRecord::Image: target.DrawImage(r.rect, r.image, r.image.rect()); break;
    }
}

void CRecordingBackend::DrawImage(const CRect& to, const QImage& source, const QRect& from)
{
    SDrawRecord& r = Add(SDrawRecord::Image);
    r.rect = to;
    r.image = source.copy(from);
}
