#include "platform/ui/RetainedPicture.h"

#include "platform/ui/PainterBackend.h"

#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace
{
// Room around a shape's outline for its pen: caps, joins and the rounding
// of the outline's pixels.
constexpr double kShapeMargin = 2.0;
// Largest box of a group of single pixels drawn one after the other.
constexpr int kPixelGroup = 32;
// Above this share of dirty tiles the whole image is painted: it costs no
// more and needs no clip.
constexpr double kWholeShare = 0.6;

bool SameFont(const SDevFont& a, const SDevFont& b)
{
    const LOGFONT& x = a.lf;
    const LOGFONT& y = b.lf;
    return a.pixelSize == b.pixelSize && a.angle == b.angle && x.lfHeight == y.lfHeight && x.lfWidth == y.lfWidth &&
           x.lfEscapement == y.lfEscapement && x.lfOrientation == y.lfOrientation && x.lfWeight == y.lfWeight &&
           x.lfItalic == y.lfItalic && x.lfUnderline == y.lfUnderline && x.lfStrikeOut == y.lfStrikeOut &&
           x.lfCharSet == y.lfCharSet && x.lfOutPrecision == y.lfOutPrecision &&
           x.lfClipPrecision == y.lfClipPrecision && x.lfQuality == y.lfQuality &&
           x.lfPitchAndFamily == y.lfPitchAndFamily &&
           std::strncmp(x.lfFaceName, y.lfFaceName, LF_FACESIZE) == 0;
}
} // namespace

// One primitive as the device context handed it over, with its box. Kept
// small and plain, since a drawing has tens of thousands: points, texts,
// images and documents lie in stores of the list.
struct CRetainedPicture::SPrimitive
{
    enum EKind : unsigned char { Polyline, Polygon, Rectangle, Ellipse, Arc, FillRect, Pixel, Text, Image, Document };
    EKind kind = Polyline;
    bool opaque = false;            // text: the cell's background is filled
    int rop2 = 0;
    int fillMode = 0;
    SDevPen pen;
    SDevBrush brush;
    CRect rect;
    double startAngle = 0.0;
    double spanAngle = 0.0;
    std::uint32_t first = 0;        // points: first in the point store; text, image, document: index in its store
    std::uint32_t count = 0;        // points
    COLORREF color = 0;
    int clip = -1;                  // in the list's clips; -1 none
    QRect box;                      // device pixels this primitive may touch
};

namespace
{
struct SText
{
    QPointF origin;
    QString text;
    SDevFont font;
    COLORREF background = 0;
};

struct SImage
{
    QImage image;
    QRect from;
};

struct SDocument
{
    QPointF origin;
    double scale = 1.0;
    std::shared_ptr<QTextDocument> document;
};
} // namespace

struct CRetainedPicture::SList
{
    std::vector<SPrimitive> items;
    std::vector<CPoint> points;
    std::vector<QRegion> clips;
    std::vector<SText> texts;
    std::vector<SImage> images;
    std::vector<SDocument> documents;
    QSize size;                     // device size of the window it was drawn for
    qreal ratio = 1.0;

    void Clear()
    {
        items.clear();
        points.clear();
        clips.clear();
        texts.clear();
        images.clear();
        documents.clear();
    }

    bool Same(const SList& other, const SPrimitive& a, const SPrimitive& b) const
    {
        if (a.kind != b.kind || a.rop2 != b.rop2 || a.box != b.box)
            return false;
        if ((a.clip < 0) != (b.clip < 0))
            return false;
        if (a.clip >= 0 && clips[static_cast<std::size_t>(a.clip)] != other.clips[static_cast<std::size_t>(b.clip)])
            return false;
        switch (a.kind)
        {
        case SPrimitive::Polyline:
        case SPrimitive::Polygon:
        case SPrimitive::Pixel:
            if (a.count != b.count ||
                !std::equal(points.begin() + a.first, points.begin() + a.first + a.count, other.points.begin() + b.first))
                return false;
            if (a.kind == SPrimitive::Pixel)
                return a.color == b.color;
            if (a.kind == SPrimitive::Polygon)
                return a.pen == b.pen && a.brush == b.brush && a.fillMode == b.fillMode;
            return a.pen == b.pen;
        case SPrimitive::Rectangle:
        case SPrimitive::Ellipse:
            return a.rect == b.rect && a.pen == b.pen && a.brush == b.brush;
        case SPrimitive::Arc:
            return a.rect == b.rect && a.pen == b.pen && a.startAngle == b.startAngle && a.spanAngle == b.spanAngle;
        case SPrimitive::FillRect:
            return a.rect == b.rect && a.color == b.color;
        case SPrimitive::Text:
        {
            const SText& x = texts[a.first];
            const SText& y = other.texts[b.first];
            return a.color == b.color && a.opaque == b.opaque && x.origin == y.origin &&
                   (!a.opaque || x.background == y.background) && x.text == y.text && SameFont(x.font, y.font);
        }
        case SPrimitive::Image:
        {
            const SImage& x = images[a.first];
            const SImage& y = other.images[b.first];
            return a.rect == b.rect && x.from == y.from && x.image.cacheKey() == y.image.cacheKey();
        }
        case SPrimitive::Document:
            // A laid-out document may change behind the same pointer.
            return false;
        }
        return false;
    }
};

// Collects the primitives of one paint. Text is measured and the device's
// capabilities are read on the window's own painter, as a paint straight
// onto the window does.
class CRetainedPicture::CListBackend : public IQDCBackend
{
public:
    CListBackend(SList& list, IQDCBackend& device, const QRect& bounds)
        : m_list(list), m_device(device), m_bounds(bounds)
    {
    }

    void Polyline(const std::vector<CPoint>& pts, const SDevPen& pen, int rop2) override
    {
        SPrimitive p;
        p.kind = SPrimitive::Polyline;
        p.pen = pen;
        p.rop2 = rop2;
        Add(p, PointsBox(pts).adjusted(-Margin(pen), -Margin(pen), Margin(pen), Margin(pen)), &pts);
    }
    void Polygon(const std::vector<CPoint>& pts, const SDevPen& pen, const SDevBrush& brush, int fillMode,
                 int rop2) override
    {
        SPrimitive p;
        p.kind = SPrimitive::Polygon;
        p.pen = pen;
        p.brush = brush;
        p.fillMode = fillMode;
        p.rop2 = rop2;
        Add(p, PointsBox(pts).adjusted(-Margin(pen), -Margin(pen), Margin(pen), Margin(pen)), &pts);
    }
    void Rectangle(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) override
    {
        Shape(SPrimitive::Rectangle, r, pen, brush, rop2);
    }
    void Ellipse(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2) override
    {
        Shape(SPrimitive::Ellipse, r, pen, brush, rop2);
    }
    void Arc(const CRect& r, double startAngle, double spanAngle, const SDevPen& pen, int rop2) override
    {
        SPrimitive p;
        p.kind = SPrimitive::Arc;
        p.rect = r;
        p.startAngle = startAngle;
        p.spanAngle = spanAngle;
        p.pen = pen;
        p.rop2 = rop2;
        Add(p, RectBox(r).adjusted(-Margin(pen), -Margin(pen), Margin(pen), Margin(pen)));
    }
    void FillSolidRect(const CRect& r, COLORREF color) override
    {
        SPrimitive p;
        p.kind = SPrimitive::FillRect;
        p.rect = r;
        p.color = color;
        Add(p, RectBox(r).adjusted(-1, -1, 1, 1));
    }
    void SetPixel(CPoint pt, COLORREF color) override
    {
        SPrimitive p;
        p.kind = SPrimitive::Pixel;
        p.color = color;
        if (!Place(p, pt.x - 1.0, pt.y - 1.0, pt.x + 1.0, pt.y + 1.0))
            return;
        // A raster of single pixels comes as long runs of them: neighbours
        // of one colour share a primitive, so long as its box stays small.
        if (!m_list.items.empty())
        {
            SPrimitive& last = m_list.items.back();
            if (last.kind == SPrimitive::Pixel && last.color == color && last.clip == p.clip &&
                last.first + last.count == m_list.points.size())
            {
                const QRect merged = last.box | p.box;
                if (merged.width() <= kPixelGroup && merged.height() <= kPixelGroup)
                {
                    last.box = merged;
                    ++last.count;
                    m_list.points.push_back(pt);
                    return;
                }
            }
        }
        p.first = static_cast<std::uint32_t>(m_list.points.size());
        p.count = 1;
        m_list.points.push_back(pt);
        m_list.items.push_back(p);
    }
    void Text(QPointF origin, const QString& text, const SDevFont& font, COLORREF color, bool opaque,
              COLORREF background) override
    {
        SPrimitive p;
        p.kind = SPrimitive::Text;
        p.color = color;
        p.opaque = opaque;
        // The glyphs may reach beyond the advance and the cell: one font
        // height around them holds every overhang.
        const STextMetrics m = Measure(font, text);
        const double e = font.pixelSize + kShapeMargin;
        QTransform t;
        t.translate(origin.x(), origin.y());
        t.rotate(-font.angle);
        p.first = static_cast<std::uint32_t>(m_list.texts.size());
        if (Add(p, t.mapRect(QRectF(-e, -m.ascent - e, m.width + 2.0 * e, m.ascent + m.descent + 2.0 * e))))
            m_list.texts.push_back(SText{origin, text, font, background});
    }
    STextMetrics MeasureText(const SDevFont& font, const QString& text) override { return Measure(font, text); }
    void SetClip(const QRegion* region) override
    {
        if (!region)
        {
            m_clip = -1;
            return;
        }
        if (m_clip >= 0 && m_list.clips[static_cast<std::size_t>(m_clip)] == *region)
            return;
        m_list.clips.push_back(*region);
        m_clip = static_cast<int>(m_list.clips.size()) - 1;
        m_clipBounds = region->boundingRect() & m_bounds;
    }
    int GetDeviceCaps(int index) const override { return m_device.GetDeviceCaps(index); }
    void DrawImage(const CRect& to, const QImage& source, const QRect& from) override
    {
        SPrimitive p;
        p.kind = SPrimitive::Image;
        p.rect = to;
        p.first = static_cast<std::uint32_t>(m_list.images.size());
        if (Add(p, RectBox(to).adjusted(-1, -1, 1, 1)))
            m_list.images.push_back(SImage{source, from});
    }
    void DrawDocument(QPointF origin, double scale, const std::shared_ptr<QTextDocument>& doc) override
    {
        SPrimitive p;
        p.kind = SPrimitive::Document;
        p.first = static_cast<std::uint32_t>(m_list.documents.size());
        if (Add(p, QRectF(m_bounds)))
            m_list.documents.push_back(SDocument{origin, scale, doc});
    }

private:
    static double Margin(const SDevPen& pen) { return pen.width + kShapeMargin; }
    static QRectF RectBox(const CRect& r)
    {
        return QRectF(QPointF(std::min(r.left, r.right), std::min(r.top, r.bottom)),
                      QPointF(std::max(r.left, r.right), std::max(r.top, r.bottom)));
    }
    static QRectF PointsBox(const std::vector<CPoint>& pts)
    {
        if (pts.empty())
            return QRectF();
        double x0 = pts.front().x, x1 = x0, y0 = pts.front().y, y1 = y0;
        for (const CPoint& q : pts)
        {
            x0 = std::min<double>(x0, q.x);
            x1 = std::max<double>(x1, q.x);
            y0 = std::min<double>(y0, q.y);
            y1 = std::max<double>(y1, q.y);
        }
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    }
    void Shape(SPrimitive::EKind kind, const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2)
    {
        SPrimitive p;
        p.kind = kind;
        p.rect = r;
        p.pen = pen;
        p.brush = brush;
        p.rop2 = rop2;
        Add(p, RectBox(r).adjusted(-Margin(pen), -Margin(pen), Margin(pen), Margin(pen)));
    }
    // The device context measures a line just before it draws it: the same
    // measurement serves the box.
    STextMetrics Measure(const SDevFont& font, const QString& text)
    {
        if (!m_measured || m_measuredText != text || !SameFont(m_measuredFont, font))
        {
            m_metrics = m_device.MeasureText(font, text);
            m_measuredText = text;
            m_measuredFont = font;
            m_measured = true;
        }
        return m_metrics;
    }
    // Keeps the primitive unless it cannot touch the window; true when kept.
    bool Add(SPrimitive& p, const QRectF& box, const std::vector<CPoint>* pts = nullptr)
    {
        if (!Place(p, box.left(), box.top(), box.right(), box.bottom()))
            return false;
        if (pts)
        {
            p.first = static_cast<std::uint32_t>(m_list.points.size());
            p.count = static_cast<std::uint32_t>(pts->size());
            m_list.points.insert(m_list.points.end(), pts->begin(), pts->end());
        }
        m_list.items.push_back(p);
        return true;
    }
    // The primitive's box: the given one grown by a pixel, within the
    // window and the clip; false when nothing is left of it.
    bool Place(SPrimitive& p, double x0, double y0, double x1, double y1) const
    {
        const QRect& limit = m_clip >= 0 ? m_clipBounds : m_bounds;
        const double left = std::max(std::floor(x0) - 1.0, static_cast<double>(limit.left()));
        const double top = std::max(std::floor(y0) - 1.0, static_cast<double>(limit.top()));
        const double right = std::min(std::ceil(x1) + 1.0, static_cast<double>(limit.right()));
        const double bottom = std::min(std::ceil(y1) + 1.0, static_cast<double>(limit.bottom()));
        if (!(left <= right && top <= bottom))
            return false;
        p.box = QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                      QPoint(static_cast<int>(right), static_cast<int>(bottom)));
        p.clip = m_clip;
        return true;
    }

    SList& m_list;
    IQDCBackend& m_device;
    QRect m_bounds;
    int m_clip = -1;
    QRect m_clipBounds;
    bool m_measured = false;
    QString m_measuredText;
    SDevFont m_measuredFont;
    STextMetrics m_metrics;
};

namespace
{
// Plays one primitive of `list` into a backend.
template <class TList>
void Play(const CRetainedPicture::SPrimitive& p, const TList& list, std::vector<CPoint>& pts, IQDCBackend& target)
{
    using P = CRetainedPicture::SPrimitive;
    switch (p.kind)
    {
    case P::Polyline:
    case P::Polygon:
    {
        pts.assign(list.points.begin() + p.first, list.points.begin() + p.first + p.count);
        if (p.kind == P::Polyline)
            target.Polyline(pts, p.pen, p.rop2);
        else
            target.Polygon(pts, p.pen, p.brush, p.fillMode, p.rop2);
        break;
    }
    case P::Rectangle: target.Rectangle(p.rect, p.pen, p.brush, p.rop2); break;
    case P::Ellipse: target.Ellipse(p.rect, p.pen, p.brush, p.rop2); break;
    case P::Arc: target.Arc(p.rect, p.startAngle, p.spanAngle, p.pen, p.rop2); break;
    case P::FillRect: target.FillSolidRect(p.rect, p.color); break;
    case P::Pixel:
        for (std::uint32_t k = 0; k < p.count; ++k)
            target.SetPixel(list.points[p.first + k], p.color);
        break;
    case P::Text:
    {
        const SText& t = list.texts[p.first];
        target.Text(t.origin, t.text, t.font, p.color, p.opaque, t.background);
        break;
    }
    case P::Image:
    {
        const SImage& i = list.images[p.first];
        target.DrawImage(p.rect, i.image, i.from);
        break;
    }
    case P::Document:
    {
        const SDocument& d = list.documents[p.first];
        target.DrawDocument(d.origin, d.scale, d.document);
        break;
    }
    }
}
} // namespace

CRetainedPicture::CRetainedPicture(int tile) : m_tile(std::max(1, tile)), m_previous(std::make_unique<SList>()), m_current(std::make_unique<SList>())
{
}

CRetainedPicture::~CRetainedPicture() = default;

void CRetainedPicture::Invalidate()
{
    m_valid = false;
}

void CRetainedPicture::MarkTiles(std::vector<unsigned char>& tiles, int columns, int rows, const QRect& box) const
{
    const int c0 = std::clamp(box.left() / m_tile, 0, columns - 1);
    const int c1 = std::clamp(box.right() / m_tile, 0, columns - 1);
    const int r0 = std::clamp(box.top() / m_tile, 0, rows - 1);
    const int r1 = std::clamp(box.bottom() / m_tile, 0, rows - 1);
    for (int r = r0; r <= r1; ++r)
        std::fill(tiles.begin() + r * columns + c0, tiles.begin() + r * columns + c1 + 1, 1);
}

// Walks both lists in drawing order and pairs equal primitives, in order in
// both: a primitive that has no partner was removed, added or changed, and
// marks its tiles. Where the two drawings part, the pairing looks a few
// primitives ahead in each for the place where they meet again (a primitive
// left out or added in between); where they do not meet, the two are taken as
// one primitive changed. Returns the number of primitives removed, added or
// changed (the larger of the unpaired ones in either drawing), or -1
// when so many tiles are marked that the whole image is to be painted.
int CRetainedPicture::Compare(const SList& old, const SList& now, std::vector<unsigned char>& tiles, int columns,
                              int rows) const
{
    constexpr std::size_t kLookAhead = 12;
    const std::size_t n = old.items.size(), m = now.items.size();
    const std::size_t limit = static_cast<std::size_t>(kWholeShare * static_cast<double>(tiles.size()));
    std::size_t marked = 0;
    std::size_t unpaired[2] = {0, 0};   // of the old drawing, of the new one
    auto mark = [&](const SPrimitive& p, int side) {
        MarkTiles(tiles, columns, rows, p.box);
        ++unpaired[side];
        // Counting tiles exactly would cost a scan per mark: the area of the
        // boxes in tiles is an upper bound, checked against the image.
        marked += static_cast<std::size_t>((p.box.width() / m_tile + 2) * (p.box.height() / m_tile + 2));
    };
    std::size_t i = 0, j = 0;
    while (i < n && j < m)
    {
        if (now.Same(old, now.items[j], old.items[i]))
        {
            ++i;
            ++j;
            continue;
        }
        if (marked > limit)
        {
            marked = static_cast<std::size_t>(std::count(tiles.begin(), tiles.end(), 1));
            if (marked > limit)
                return -1;
        }
        std::size_t skipOld = 0, skipNew = 0;
        for (std::size_t d = 1; d <= kLookAhead && !skipOld && !skipNew; ++d)
        {
            if (i + d < n && now.Same(old, now.items[j], old.items[i + d]))
                skipOld = d;
            else if (j + d < m && now.Same(old, now.items[j + d], old.items[i]))
                skipNew = d;
        }
        if (!skipOld && !skipNew)
            skipOld = skipNew = 1;
        for (std::size_t k = 0; k < skipOld; ++k)
            mark(old.items[i + k], 0);
        for (std::size_t k = 0; k < skipNew; ++k)
            mark(now.items[j + k], 1);
        i += skipOld;
        j += skipNew;
    }
    for (; i < n; ++i)
        mark(old.items[i], 0);
    for (; j < m; ++j)
        mark(now.items[j], 1);
    return static_cast<int>(std::max(unpaired[0], unpaired[1]));
}

void CRetainedPicture::Paint(QPainter& target, const QWidget& widget, const QColor& background,
                             const std::function<void(CDC&)>& draw)
{
    const QSize size = widget.size();
    const qreal ratio = widget.devicePixelRatioF();
    CPainterBackend device(&target);
    // A paint that comes while this one runs (a calculation keeping the
    // window alive) paints as if nothing were kept, and keeps nothing.
    if (m_painting || size.isEmpty())
    {
        CDC dc(&device);
        draw(dc);
        m_valid = false;
        return;
    }
    m_painting = true;
    struct SReset
    {
        bool& flag;
        ~SReset() { flag = false; }
    } reset{m_painting};

    SList& list = *m_current;
    list.Clear();
    list.items.reserve(m_previous->items.size() + 64);
    list.points.reserve(m_previous->points.size() + 256);
    list.size = size;
    list.ratio = ratio;
    {
        CListBackend recorder(list, device, QRect(QPoint(0, 0), size));
        CDC dc(&recorder);
        draw(dc);
        dc.SetBackend(nullptr);
    }

    m_stats = SStats();
    m_stats.primitives = static_cast<int>(list.items.size());
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    const bool fresh = !m_valid || m_image.size() != pixels || m_image.devicePixelRatio() != ratio ||
                       background != m_background || m_previous->size != size;
    if (fresh)
    {
        m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_image.setDevicePixelRatio(ratio);
        // Fonts take their size from the device's resolution: the image has
        // the window's.
        m_image.setDotsPerMeterX(static_cast<int>(std::lround(widget.logicalDpiX() / 0.0254)));
        m_image.setDotsPerMeterY(static_cast<int>(std::lround(widget.logicalDpiY() / 0.0254)));
        m_background = background;
    }

    const int columns = (size.width() + m_tile - 1) / m_tile;
    const int rows = (size.height() + m_tile - 1) / m_tile;
    std::vector<unsigned char> tiles(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    bool whole = fresh;
    if (!whole)
    {
        const SList& old = *m_previous;
        const int changed = Compare(old, list, tiles, columns, rows);
        m_stats.changed = changed < 0 ? m_stats.primitives : changed;
        whole = changed < 0 ||
                static_cast<double>(std::count(tiles.begin(), tiles.end(), 1)) >
                    kWholeShare * static_cast<double>(tiles.size());
    }

    {
        QPainter painter(&m_image);
        if (whole)
            PaintWhole(painter, list);
        else if (std::find(tiles.begin(), tiles.end(), 1) != tiles.end())
            PaintDirty(painter, list, tiles, columns, rows);
    }
    m_valid = true;
    std::swap(m_previous, m_current);
    target.drawImage(QPointF(0.0, 0.0), m_image);
}

void CRetainedPicture::PaintWhole(QPainter& painter, const SList& list)
{
    m_stats.whole = true;
    m_stats.dirtyBounds = QRect(QPoint(0, 0), list.size);
    painter.fillRect(QRect(QPoint(0, 0), list.size), m_background);
    CPainterBackend backend(&painter);
    std::vector<CPoint> pts;
    int clip = -1;
    for (const SPrimitive& p : list.items)
    {
        if (p.clip != clip)
        {
            clip = p.clip;
            backend.SetClip(clip >= 0 ? &list.clips[static_cast<std::size_t>(clip)] : nullptr);
        }
        Play(p, list, pts, backend);
        ++m_stats.played;
    }
    backend.SetClip(nullptr);
}

void CRetainedPicture::PaintDirty(QPainter& painter, const SList& list, const std::vector<unsigned char>& tiles,
                                  int columns, int rows)
{
    // The dirty tiles as one region, a rectangle per run of a row.
    QRegion dirty;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns;)
        {
            if (!tiles[static_cast<std::size_t>(r * columns + c)])
            {
                ++c;
                continue;
            }
            const int start = c;
            while (c < columns && tiles[static_cast<std::size_t>(r * columns + c)])
                ++c;
            dirty += QRect(start * m_tile, r * m_tile, (c - start) * m_tile, m_tile);
        }
    dirty &= QRect(QPoint(0, 0), list.size);
    m_stats.dirtyBounds = dirty.boundingRect();

    CPainterBackend backend(&painter);
    backend.SetClip(&dirty);
    painter.fillRect(QRect(QPoint(0, 0), list.size), m_background);
    auto reaches = [&](const QRect& box) {
        const int c0 = std::clamp(box.left() / m_tile, 0, columns - 1);
        const int c1 = std::clamp(box.right() / m_tile, 0, columns - 1);
        const int r0 = std::clamp(box.top() / m_tile, 0, rows - 1);
        const int r1 = std::clamp(box.bottom() / m_tile, 0, rows - 1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                if (tiles[static_cast<std::size_t>(r * columns + c)])
                    return true;
        return false;
    };
    std::vector<CPoint> pts;
    int clip = -1;
    std::optional<QRegion> clipped;
    for (const SPrimitive& p : list.items)
    {
        if (!reaches(p.box))
            continue;
        if (p.clip != clip)
        {
            clip = p.clip;
            if (clip >= 0)
            {
                clipped = list.clips[static_cast<std::size_t>(clip)].intersected(dirty);
                backend.SetClip(&*clipped);
            }
            else
                backend.SetClip(&dirty);
        }
        Play(p, list, pts, backend);
        ++m_stats.played;
    }
    backend.SetClip(nullptr);
}
