/*
 * Records each drawing call as one SDrawRecord stamped with the clip in force at that moment, and
 * plays the list into any backend either unchanged or scaled and moved. Records are created only
 * in Add, and that is where each one takes its copy of the clip; SetClip only changes that state
 * and records nothing. CMetaFileDC points a CDC at a shared recorder until Close or destruction,
 * and PlayMetaFile converts the target rectangle to device pixels and stretches the picture into
 * the target's backend through ReplayTransformed. GetDeviceCaps and MeasureText answer from the
 * constructor's numbers and fixed ratios, with no real device behind them.
 */
#include "platform/ui/RecordingBackend.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

CRecordingBackend::CRecordingBackend(int width, int height, int dpi, int numColors)
    : m_width(width), m_height(height), m_dpi(dpi), m_numColors(numColors)
{
}

SDrawRecord& CRecordingBackend::Add(SDrawRecord::EKind kind)
{
    // The returned reference lasts only until the next Add, so each drawing call fills its record
    // before returning.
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
    // Example: pixel size 20 and "abc" give a width of 30, an ascent of 16 and a descent of 4; the
    // length counts UTF-16 units.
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
    // Millimetres from pixels and dpi: 1000 pixels at 96 dpi is 264.58 mm, rounded to 265.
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
    // ReplayOne sets a clip for each record, so the target is left unclipped afterwards.
    target.SetClip(nullptr);
}

void CRecordingBackend::ReplayOne(const SDrawRecord& r, IQDCBackend& target)
{
    // Every record sets the clip, setting none when it has none, so one record's clip never
    // carries over to the next.
    target.SetClip(r.clip ? &*r.clip : nullptr);
    switch (r.kind)
    {
    case SDrawRecord::Polyline: target.Polyline(r.points, r.pen, r.rop2); break;
    case SDrawRecord::Polygon: target.Polygon(r.points, r.pen, r.brush, r.fillMode, r.rop2); break;
    case SDrawRecord::Rectangle: target.Rectangle(r.rect, r.pen, r.brush, r.rop2); break;
    case SDrawRecord::Ellipse: target.Ellipse(r.rect, r.pen, r.brush, r.rop2); break;
    case SDrawRecord::Arc: target.Arc(r.rect, r.startAngle, r.spanAngle, r.pen, r.rop2); break;
    case SDrawRecord::FillRect: target.FillSolidRect(r.rect, r.color); break;
    // SetPixel always stores exactly one point.
    case SDrawRecord::Pixel: target.SetPixel(r.points.front(), r.color); break;
    case SDrawRecord::Text: target.Text(r.origin, r.text, r.font, r.color, r.opaque, r.background); break;
    case SDrawRecord::Image: target.DrawImage(r.rect, r.image, r.image.rect()); break;
    case SDrawRecord::Document: target.DrawDocument(r.origin, r.scale, r.document); break;
    }
}

void CRecordingBackend::DrawDocument(QPointF origin, double scale, const std::shared_ptr<QTextDocument>& doc)
{
    SDrawRecord& r = Add(SDrawRecord::Document);
    r.origin = origin;
    r.scale = scale;
    // The document is shared rather than copied, so changes made to it after recording appear at
    // replay.
    r.document = doc;
}

void CRecordingBackend::DrawImage(const CRect& to, const QImage& source, const QRect& from)
{
    SDrawRecord& r = Add(SDrawRecord::Image);
    r.rect = to;
    // Copies only the `from` part into the record, which is why replay draws the whole stored
    // image.
    r.image = source.copy(from);
}

void CRecordingBackend::ReplayTransformed(IQDCBackend& target, double sx, double sy, double dx, double dy,
                                          const QRegion* baseClip) const
{
    // Example: a picture 1000 pixels wide played onto 500 pixels starting at x = 100 has sx 0.5
    // and dx 100, so x = 300 maps to 250.
    const auto px = [&](double x) { return RoundToPixel(x * sx + dx); };
    const auto py = [&](double y) { return RoundToPixel(y * sy + dy); };
    const auto point = [&](CPoint p) { return CPoint(px(p.x), py(p.y)); };
    const auto rect = [&](const CRect& r) {
        CRect t(px(r.left), py(r.top), px(r.right), py(r.bottom));
        // A negative scale would swap the edges, and normalizing puts them back in order.
        t.NormalizeRect();
        return t;
    };
    // Translating and then scaling maps each point to scale first and then move, the same mapping
    // as px and py, here applied to clip regions.
    QTransform transform;
    transform.translate(dx, dy);
    transform.scale(sx, sy);
    // Each record is copied, so the stored picture stays unchanged and can be replayed again.
    for (SDrawRecord r : m_records)
    {
        for (CPoint& p : r.points)
            p = point(p);
        r.rect = rect(r.rect);
        // Pen widths never drop below one pixel, even when the picture is shrunk.
        r.pen.width = std::max(1, RoundToPixel(r.pen.width * std::abs(sx)));
        r.origin = QPointF(r.origin.x() * sx + dx, r.origin.y() * sy + dy);
        // Fonts and documents scale with sy alone, so text width follows the vertical scale, not
        // sx.
        r.font.pixelSize *= std::abs(sy);
        r.scale *= std::abs(sy);
        if (r.clip)
            r.clip = transform.map(*r.clip);
        if (baseClip)
            r.clip = r.clip ? r.clip->intersected(*baseClip) : *baseClip;
        if (r.kind == SDrawRecord::Image)
        {
            target.SetClip(r.clip ? &*r.clip : nullptr);
            target.DrawImage(r.rect, r.image, r.image.rect());
            continue;
        }
        ReplayOne(r, target);
    }
    target.SetClip(nullptr);
}

CMetaFileDC::CMetaFileDC(int width, int height) : m_picture(std::make_shared<CRecordingBackend>(width, height))
{
    SetBackend(m_picture.get());
}

CMetaFileDC::~CMetaFileDC()
{
    SetBackend(nullptr);
}

std::shared_ptr<CRecordingBackend> CMetaFileDC::Close()
{
    // After Close this DC draws nowhere, while the picture stays shared between the caller and
    // this object.
    SetBackend(nullptr);
    return m_picture;
}

void PlayMetaFile(CDC& target, const CRecordingBackend& picture, const CRect& logicalRect)
{
    IQDCBackend* out = target.GetBackend();
    // An empty picture is skipped, which also avoids dividing by a zero width or height.
    if (!out || picture.Width() <= 0 || picture.Height() <= 0)
        return;
    CRect d = logicalRect;
    target.LPtoDP(&d);
    d.NormalizeRect();
    const std::optional<QRegion>& clip = target.GetDeviceClip();
    // Example: a 200 x 100 picture onto device (50, 20)-(450, 220) plays with sx = sy = 2, dx = 50
    // and dy = 20.
    picture.ReplayTransformed(*out, static_cast<double>(d.Width()) / picture.Width(),
                              static_cast<double>(d.Height()) / picture.Height(), d.left, d.top,
                              clip ? &*clip : nullptr);
    target.SetBackend(out);     // the target's own clip again
}
