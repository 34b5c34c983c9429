/*
 * Translates GDI-style drawing calls (pens, brushes, raster operations, LOGFONT text, device
 * capabilities) into QPainter calls on any paint device. Every outlined or filled shape goes
 * through Prepare, which sets pen, brush and composition mode. After drawing, the shape resets
 * composition to SourceOver, so fills, pixels and text that follow are never XORed. Fonts pass
 * through FaceName and ToQFont, and symbol-charset text through SymbolToUnicode, identically for
 * painting and measuring. CPainterDC and CImageDC hand the base DC a CPainterBackend bound to a
 * painter they own or borrow, so that painter must stay alive and active while the DC draws.
 */
#include "platform/ui/PainterBackend.h"

#include "platform/ui/SymbolFont.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPolygon>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>
#include <cstring>

QColor ToQColor(COLORREF c)
{
    // Only the three colour bytes are read, so the result is always fully opaque.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF FromQColor(const QColor& c)
{
    // Alpha is dropped; FromQColor(ToQColor(c)) gives back the colour bytes of c.
    return RGB(c.red(), c.green(), c.blue());
}

namespace
{
QString FaceName(const LOGFONT& lf)
{
    // The length is bounded by LF_FACESIZE because a face name may fill the whole buffer without a
    // terminator.
    const QString face = QString::fromLatin1(lf.lfFaceName, static_cast<qsizetype>(strnlen(lf.lfFaceName, LF_FACESIZE)));
    // Comparisons ignore case, so "ARIAL" maps too; an empty face name also gets the sans-serif
    // default.
    if (face.compare(u"Arial", Qt::CaseInsensitive) == 0 || face.isEmpty())
        return QStringLiteral("Liberation Sans");
    if (face.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (face.compare(u"Courier New", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    // Symbol gets a plain serif face because its characters are remapped to Unicode by
    // SymbolToUnicode before drawing.
    if (face.compare(u"Symbol", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return face;
}

bool IsSymbolFont(const LOGFONT& lf)
{
    // Unlike FaceName, the face check here is case-sensitive.
    return lf.lfCharSet == SYMBOL_CHARSET || std::strncmp(lf.lfFaceName, "Symbol", LF_FACESIZE) == 0;
}

QPainter::CompositionMode ModeOf(int rop2)
{
    // Every other mode, including plain copy, draws as SourceOver; R2_BLACK and R2_WHITE are
    // handled through the pen colour in Prepare.
    switch (rop2)
    {
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

bool IsRaster(const QPainter* p)
{
    // Raster-op composition modes are only honoured by the raster engine; a painter with no engine
    // counts as not raster.
    return p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster;
}

QRect Outline(const CRect& r)
{
    // GDI's outline covers [left, right-1] x [top, bottom-1].
    return QRect(r.left, r.top, std::max(0, r.Width() - 1), std::max(0, r.Height() - 1));
}
} // namespace

QFont ToQFont(const SDevFont& f, const QPaintDevice* device)
{
    QFont font(FaceName(f.lf));
    // Without a device, 96 dpi is assumed. Example: pixelSize 16 at 96 dpi gives 16*72/96 = 12
    // points.
    const int dpi = device ? device->logicalDpiY() : 96;
    font.setPointSizeF(f.pixelSize * 72.0 / dpi);
    // FW_DONTCARE becomes normal weight; other values are clamped into 100..900, the range
    // QFont::Weight uses.
    const int weight = f.lf.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp<int>(f.lf.lfWeight, 100, 900);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(f.lf.lfItalic != 0);
    font.setUnderline(f.lf.lfUnderline != 0);
    font.setStrikeOut(f.lf.lfStrikeOut != 0);
    // Kerning is off so a string's advance does not depend on neighbouring glyphs.
    font.setKerning(false);
    return font;
}

CPainterBackend::CPainterBackend(QPainter* painter) : m_painter(painter)
{
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
}

void CPainterBackend::Prepare(const SDevPen& pen, const SDevBrush* brush, int rop2)
{
    COLORREF color = pen.color;
    // Black and white raster ops are drawn as ordinary copies in a fixed colour; ModeOf maps them
    // to SourceOver.
    if (rop2 == R2_BLACK)
        color = RGB(0, 0, 0);
    else if (rop2 == R2_WHITE)
        color = RGB(255, 255, 255);
    if (pen.style == PS_NULL)
        m_painter->setPen(Qt::NoPen);
    else
    {
        QPen qp(ToQColor(color));
        qp.setWidth(pen.width);
        // Widths 0 and 1 become cosmetic, one device pixel wide whatever the painter's transform.
        qp.setCosmetic(pen.width <= 1);
        qp.setCapStyle(pen.width <= 1 || pen.style != PS_SOLID ? Qt::FlatCap : Qt::RoundCap);
        qp.setJoinStyle(pen.width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
        // Styled pens stay styled at every width (GDI would draw wide ones solid).
        if (pen.style == PS_DASH)
            qp.setDashPattern(pen.width <= 1 ? QList<qreal>{18, 6} : QList<qreal>{3, 1});
        else if (pen.style == PS_DOT)
            qp.setDashPattern(pen.width <= 1 ? QList<qreal>{3, 3} : QList<qreal>{1, 1});
        else if (pen.style == PS_DASHDOT)
            qp.setDashPattern(pen.width <= 1 ? QList<qreal>{9, 6, 3, 6} : QList<qreal>{3, 1, 1, 1});
        m_painter->setPen(qp);
    }
    // Line-only callers pass no brush, which leaves the shape unfilled.
    if (brush && brush->style != BS_NULL)
        m_painter->setBrush(ToQColor(brush->color));
    else
        m_painter->setBrush(Qt::NoBrush);
    // On PDF, SVG and printer engines every raster op falls back to copy.
    m_painter->setCompositionMode(IsRaster(m_painter) ? ModeOf(rop2) : QPainter::CompositionMode_SourceOver);
}

void CPainterBackend::Polyline(const std::vector<CPoint>& pts, const SDevPen& pen, int rop2)
{
    if (pen.style == PS_NULL)
        return;
    Prepare(pen, nullptr, rop2);
    QPolygon poly;
    for (const CPoint& p : pts)
        poly << QPoint(p.x, p.y);
    m_painter->drawPolyline(poly);
    // Reset so that a later FillSolidRect, SetPixel or Text is not drawn with this call's raster
    // op.
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CPainterBackend::Polygon(const std::vector<CPoint>& pts, const SDevPen& pen, const SDevBrush& brush,
                              int fillMode, int rop2)
{
    Prepare(pen, &brush, rop2);
    QPolygon poly;
    for (const CPoint& p : pts)
        poly << QPoint(p.x, p.y);
    // Any fill mode other than WINDING is treated as alternate (odd-even).
    m_painter->drawPolygon(poly, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CPainterBackend::Rectangle(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2)
{
    Prepare(pen, &brush, rop2);
    m_painter->drawRect(Outline(r));
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CPainterBackend::Ellipse(const CRect& r, const SDevPen& pen, const SDevBrush& brush, int rop2)
{
    Prepare(pen, &brush, rop2);
    m_painter->drawEllipse(Outline(r));
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CPainterBackend::Arc(const CRect& r, double startAngle, double spanAngle, const SDevPen& pen, int rop2)
{
    if (pen.style == PS_NULL)
        return;
    Prepare(pen, nullptr, rop2);
    // Qt takes angles in sixteenths of a degree: 90.0 becomes 1440.
    m_painter->drawArc(Outline(r), static_cast<int>(std::lround(startAngle * 16)),
                       static_cast<int>(std::lround(spanAngle * 16)));
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CPainterBackend::FillSolidRect(const CRect& r, COLORREF color)
{
    // Unlike Outline, the full size is filled: CRect(0,0,10,10) covers 10 by 10 pixels.
    m_painter->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), ToQColor(color));
}

void CPainterBackend::SetPixel(CPoint p, COLORREF color)
{
    m_painter->fillRect(QRect(p.x, p.y, 1, 1), ToQColor(color));
}

void CPainterBackend::Text(QPointF origin, const QString& text, const SDevFont& font, COLORREF color, bool opaque,
                           COLORREF background)
{
    const QString shown = IsSymbolFont(font.lf) ? SymbolToUnicode(text) : text;
    const QFont qf = ToQFont(font, m_painter->device());
    m_painter->save();
    m_painter->setFont(qf);
    // Translate before rotating so the text turns about its own origin; Qt rotates clockwise on a
    // y-down device, hence the negated angle.
    m_painter->translate(origin);
    m_painter->rotate(-font.angle);
    if (opaque)
    {
        // The background box runs from ascent above the baseline to descent below it, as wide as
        // the string's advance, in the rotated frame.
        const QFontMetricsF fm(qf, m_painter->device());
        m_painter->fillRect(QRectF(0, -fm.ascent(), fm.horizontalAdvance(shown), fm.ascent() + fm.descent()),
                            ToQColor(background));
    }
    m_painter->setPen(ToQColor(color));
    // Drawing at the origin puts the baseline there.
    m_painter->drawText(QPointF(0, 0), shown);
    // Restores font, transform and pen, so later calls do not inherit the rotation.
    m_painter->restore();
}

STextMetrics CPainterBackend::MeasureText(const SDevFont& font, const QString& text)
{
    const QString shown = IsSymbolFont(font.lf) ? SymbolToUnicode(text) : text;
    // Uses the same symbol mapping and font as Text so that measured widths match painted ones.
    const QFontMetricsF fm(ToQFont(font, m_painter->device()), m_painter->device());
    return STextMetrics{fm.horizontalAdvance(shown), fm.ascent(), fm.descent()};
}

void CPainterBackend::SetClip(const QRegion* deviceRegion)
{
    if (deviceRegion)
        m_painter->setClipRegion(*deviceRegion);
    else
        // Dropped, not merely switched off: a painter that keeps a region
        // while clipping is off passes it on with its state, and the print
        // preview starts each new page from that state and clips by the
        // region again, hiding the top of the page up to the first clip
        // that replaces it.
        m_painter->setClipRegion(QRegion(), Qt::NoClip);
}

int CPainterBackend::GetDeviceCaps(int index) const
{
    // Without a device every capability reads as 0.
    const QPaintDevice* d = m_painter->device();
    if (!d)
        return 0;
    // A paged device (printer, PDF) knows its physical page and margins.
    QRect full(0, 0, d->width(), d->height());
    QRect printable = full;
    // For non-paged devices full and printable are the same rectangle, so both offsets are 0.
    if (auto* paged = dynamic_cast<const QPagedPaintDevice*>(d))
    {
        const QPageLayout layout = paged->pageLayout();
        const int dpi = d->logicalDpiX();
        full = layout.fullRectPixels(dpi);
        printable = layout.paintRectPixels(dpi);
    }
    switch (index)
    {
    case HORZRES: return d->width();
    case VERTRES: return d->height();
    case HORZSIZE: return d->widthMM();
    case VERTSIZE: return d->heightMM();
    case LOGPIXELSX: return d->logicalDpiX();
    case LOGPIXELSY: return d->logicalDpiY();
    case NUMCOLORS:
        // A grayscale printer and a device of depth 1 report 2 colours; anything else reports -1.
        if (auto* printer = dynamic_cast<const QPrinter*>(d); printer && printer->colorMode() == QPrinter::GrayScale)
            return 2;
        return d->depth() <= 1 ? 2 : -1;
    case PHYSICALWIDTH: return full.width();
    case PHYSICALHEIGHT: return full.height();
    case PHYSICALOFFSETX: return printable.left() - full.left();
    case PHYSICALOFFSETY: return printable.top() - full.top();
    // Unhandled indices read as 0.
    default: return 0;
    }
}

void CPainterBackend::DrawImage(const CRect& to, const QImage& source, const QRect& from)
{
    // The source rectangle is scaled to fill the destination's full width and height.
    m_painter->drawImage(QRect(to.left, to.top, to.Width(), to.Height()), source, from);
}

void CPainterBackend::DrawDocument(QPointF origin, double scale, const std::shared_ptr<QTextDocument>& doc)
{
    if (!doc)
        return;
    m_painter->save();
    m_painter->translate(origin);
    m_painter->scale(scale, scale);
    // Antialiasing is switched on only for the document; restore turns it back off for the
    // primitives.
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    doc->drawContents(m_painter);
    m_painter->restore();
}

// Initialisers run in declaration order (m_ownPainter, m_painter, m_painterBackend), so each one
// sees the members before it. Constructing the QPainter on the device begins painting.
CPainterDC::CPainterDC(QPaintDevice* device)
    : m_ownPainter(std::make_unique<QPainter>(device)), m_painter(m_ownPainter.get()),
      m_painterBackend(std::make_unique<CPainterBackend>(m_painter))
{
    SetBackend(m_painterBackend.get());
}

// The borrowed painter is never ended by this DC.
CPainterDC::CPainterDC(QPainter* painter)
    : m_painter(painter), m_painterBackend(std::make_unique<CPainterBackend>(m_painter))
{
    SetBackend(m_painterBackend.get());
}

CPainterDC::~CPainterDC()
{
    End();
}

void CPainterDC::End()
{
    // The isActive check makes End safe to call twice: an explicit End followed by the destructor
    // does nothing extra.
    if (m_ownPainter && m_ownPainter->isActive())
        m_ownPainter->end();
}

CImageDC::CImageDC(int width, int height, int dpi) : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
    // Example: 96 dpi gives round(96 / 0.0254) = 3780 dots per metre. The image derives its
    // logical dpi from this, and ToQFont uses that dpi.
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    m_image.setDotsPerMeterX(dpm);
    m_image.setDotsPerMeterY(dpm);
    // The painter is created after the fill and resolution are set, so its device reports the
    // requested dpi.
    m_painter = std::make_unique<QPainter>(&m_image);
    m_painterBackend = std::make_unique<CPainterBackend>(m_painter.get());
    SetBackend(m_painterBackend.get());
}

CImageDC::~CImageDC()
{
    // The base stops using the backend before the painter ends and the members are destroyed.
    SetBackend(nullptr);
    m_painter->end();
}

const QImage& CImageDC::GetImage()
{
    return m_image;
}

bool CImageDC::SavePng(const QString& path)
{
    // Returns false when the file cannot be written.
    return m_image.save(path, "PNG");
}
