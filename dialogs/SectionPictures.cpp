/*
 * Draws section shapes with QPainter. ShapePath gives each kind's outline in a unit square.
 * DrawSectionButtonFace scales that outline into a 16-pixel square on a 24-pixel bevelled face.
 * DrawSectionDimensionPicture scales it into the middle of a larger picture, with dimension lines
 * placed at the outline's own unit coordinates, so an outline and its dimension lines must be
 * changed together. DrawDesignSectionPicture renders the dimension picture, turns it by quarter
 * turns and scales it into the requested square. The fill colour follows IsCentimetreKind.
 */
#include "dialogs/SectionPictures.h"

#include "dialogs/SectionValues.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// The outline of a shape in a square of side 1 (y down), as a path with
// holes filled by the odd-even rule.
QPainterPath ShapePath(int kind)
{
    QPainterPath p;
    // Odd-even filling turns the inner ellipse of KH and the inner rectangle of RH into holes.
    p.setFillRule(Qt::OddEvenFill);
    switch (kind)
    {
    // I: flanges 0.14 deep spanning 0.1–0.9, web 0.43–0.57. The dimension picture relies on these
    // coordinates.
    case kKindI:
        p.addPolygon(QPolygonF({{0.1, 0.0},
                                {0.9, 0.0},
                                {0.9, 0.14},
                                {0.57, 0.14},
                                {0.57, 0.86},
                                {0.9, 0.86},
                                {0.9, 1.0},
                                {0.1, 1.0},
                                {0.1, 0.86},
                                {0.43, 0.86},
                                {0.43, 0.14},
                                {0.1, 0.14}}));
        break;
    case kKindU:
        p.addPolygon(QPolygonF({{0.2, 0.0},
                                {0.8, 0.0},
                                {0.8, 0.14},
                                {0.36, 0.14},
                                {0.36, 0.86},
                                {0.8, 0.86},
                                {0.8, 1.0},
                                {0.2, 1.0}}));
        break;
    case kKindT:
    // T and TW share one outline: a flange 0.22 deep and a web spanning 0.36–0.64.
    case kKindTW:
        p.addPolygon(QPolygonF({{0.0, 0.0},
                                {1.0, 0.0},
                                {1.0, 0.22},
                                {0.64, 0.22},
                                {0.64, 1.0},
                                {0.36, 1.0},
                                {0.36, 0.22},
                                {0.0, 0.22}}));
        break;
    case kKindL:
        // L: vertical leg 0.15–0.31, horizontal leg 0.84–1.0 along the bottom.
        p.addPolygon(
            QPolygonF({{0.15, 0.0}, {0.31, 0.0}, {0.31, 0.84}, {0.85, 0.84}, {0.85, 1.0}, {0.15, 1.0}}));
        break;
    case kKindKH:
        p.addEllipse(QRectF(0.0, 0.0, 1.0, 1.0));
        p.addEllipse(QRectF(0.16, 0.16, 0.68, 0.68));
        break;
    case kKindKV:
        p.addEllipse(QRectF(0.0, 0.0, 1.0, 1.0));
        break;
    case kKindRH:
        p.addRect(QRectF(0.2, 0.0, 0.6, 1.0));
        p.addRect(QRectF(0.33, 0.13, 0.34, 0.74));
        break;
    case kKindRV:
        p.addRect(QRectF(0.25, 0.0, 0.5, 1.0));
        break;
    default:
        // Any other kind gets a small centred square.
        p.addRect(QRectF(0.3, 0.3, 0.4, 0.4));
        break;
    }
    return p;
}

const QColor kSteel(70, 90, 120);
const QColor kConcrete(150, 150, 150);

QColor ShapeColor(int kind)
{
    return IsCentimetreKind(kind) ? kConcrete : kSteel;
}

// A dimension line from a to b with arrow ticks and its label at `labelPos`.
void DimensionLine(QPainter& p, QPointF a, QPointF b, const QString& label, QPointF labelPos)
{
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(a, b);
    // Unit direction from a to b; the 1e-9 floor keeps a zero-length line from dividing by zero.
    const QPointF dir = (b - a) / std::max(1e-9, std::hypot(b.x() - a.x(), b.y() - a.y()));
    const QPointF n(-dir.y(), dir.x());
    // Each arrowhead has its tip on an end point and its base 6 px inwards (sign −1 at b), 5 px
    // wide, so both arrows point outwards.
    for (const auto& [pt, sign] : {std::pair{a, 1.0}, std::pair{b, -1.0}})
    {
        const QPointF tip = pt;
        const QPointF base = pt + dir * 6.0 * sign;
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({tip, base + n * 2.5, base - n * 2.5}));
    }
    // The label is centred in a 60×18 box around labelPos. Callers that need another alignment
    // pass an empty label and draw their own text.
    p.drawText(QRectF(labelPos.x() - 30, labelPos.y() - 9, 60, 18), Qt::AlignCenter, label);
}
} // namespace

QPixmap DrawSectionButtonFace(int kind, ESectionFace face)
{
    QPixmap pm(24, 24);
    pm.fill(face == ESectionFace::Pressed ? QColor(200, 208, 220) : QColor(240, 240, 240));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Raised or sunken edge.
    const QColor light(255, 255, 255);
    const QColor dark(120, 120, 120);
    const bool sunken = face == ESectionFace::Pressed;
    // A raised face has light top and left edges and dark bottom and right edges. A pressed face
    // swaps them and shifts the shape 1 px right and down.
    p.setPen(sunken ? dark : light);
    p.drawLine(0, 0, 23, 0);
    p.drawLine(0, 0, 0, 23);
    p.setPen(sunken ? light : dark);
    p.drawLine(23, 0, 23, 23);
    p.drawLine(0, 23, 23, 23);
    const double offset = sunken ? 1.0 : 0.0;
    p.translate(4.0 + offset, 4.0 + offset);
    p.scale(16.0, 16.0);
    p.setPen(Qt::NoPen);
    p.setBrush(ShapeColor(kind));
    p.drawPath(ShapePath(kind));
    // Reset before the focus frame so that it is drawn in pixels rather than in scaled shape
    // units.
    p.resetTransform();
    if (face == ESectionFace::Focused)
    {
        // Antialiasing is switched off to keep the dotted 1-px focus frame crisp.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(2, 2, 19, 19);
    }
    return pm;
}

QPixmap DrawSectionDimensionPicture(int kind, QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setItalic(true);
    p.setFont(font);

    // The shape in a square with room for the dimensions around it.
    const double side = std::min(size.width() - 84.0, size.height() - 60.0);
    const QPointF o((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    // `at` maps the outline's unit coordinates to pixels, so dimension lines are drawn unscaled
    // and keep their 1-px pen and 12-px text.
    auto at = [&](double x, double y) { return QPointF(o.x() + x * side, o.y() + y * side); };

    p.save();
    p.translate(o);
    p.scale(side, side);
    // 1.5/side gives a 1.5-px outline once the path is scaled by side.
    p.setPen(QPen(Qt::black, 1.5 / side));
    p.setBrush(QBrush(ShapeColor(kind).lighter(150)));
    p.drawPath(ShapePath(kind));
    p.restore();

    // 16 px expressed in unit coordinates; the label offsets below are divided by side for the
    // same reason.
    const double gap = 16.0 / side;
    switch (kind)
    {
    case kKindI:
    case kKindU:
    {
        // Flange and web edges match ShapePath; the U's web is its left strip, 0.2–0.36.
        const double left = kind == kKindI ? 0.1 : 0.2;
        const double right = kind == kKindI ? 0.9 : 0.8;
        const double webLeft = kind == kKindI ? 0.43 : 0.2;
        const double webRight = kind == kKindI ? 0.57 : 0.36;
        DimensionLine(p, at(left, -gap), at(right, -gap), "b", at((left + right) / 2, -gap - 10.0 / side));
        DimensionLine(p, at(right + gap, 0.0), at(right + gap, 1.0), "h", at(right + gap + 14.0 / side, 0.5));
        // tf spans the top flange from 0 to 0.14, and its label is drawn right-aligned to the left
        // of the line.
        DimensionLine(p, at(left - gap, 0.0), at(left - gap, 0.14), "", at(0, 0));
        p.drawText(QRectF(at(left - gap - 34.0 / side, 0.0), QSizeF(30, 18)), Qt::AlignRight, "tf");
        DimensionLine(p, at(webLeft, 0.5), at(webRight, 0.5), "", at(0, 0));
        p.drawText(QRectF(at(webRight + 4.0 / side, 0.5 - 20.0 / side), QSizeF(30, 18)), Qt::AlignLeft, "tw");
        break;
    }
    case kKindT:
    case kKindTW:
        DimensionLine(p, at(0.0, -gap), at(1.0, -gap), "bo", at(0.5, -gap - 10.0 / side));
        DimensionLine(p, at(0.36, 1.0 + gap), at(0.64, 1.0 + gap), "bu", at(0.5, 1.0 + gap + 11.0 / side));
        DimensionLine(p, at(1.0 + gap, 0.0), at(1.0 + gap, 0.22), "ho", at(1.0 + gap + 16.0 / side, 0.11));
        DimensionLine(p, at(1.0 + gap, 0.22), at(1.0 + gap, 1.0), "hu", at(1.0 + gap + 16.0 / side, 0.61));
        break;
    case kKindL:
        DimensionLine(p, at(0.15, 1.0 + gap), at(0.85, 1.0 + gap), "b", at(0.5, 1.0 + gap + 11.0 / side));
        DimensionLine(p, at(0.15 - gap, 0.0), at(0.15 - gap, 1.0), "h", at(0.15 - gap - 12.0 / side, 0.5));
        // Both L legs are labelled t: the horizontal leg 0.84–1.0 on the right, the vertical leg
        // 0.15–0.31 above the top.
        DimensionLine(p, at(0.85 + gap, 0.84), at(0.85 + gap, 1.0), "", at(0, 0));
        p.drawText(QRectF(at(0.85 + gap + 4.0 / side, 0.84), QSizeF(20, 18)), Qt::AlignLeft, "t");
        DimensionLine(p, at(0.15, -gap), at(0.31, -gap), "", at(0, 0));
        p.drawText(QRectF(at(0.31 + 4.0 / side, -gap - 9.0 / side), QSizeF(20, 18)), Qt::AlignLeft, "t");
        break;
    case kKindKH:
    case kKindKV:
        DimensionLine(p, at(0.0, 1.0 + gap), at(1.0, 1.0 + gap), "D", at(0.5, 1.0 + gap + 11.0 / side));
        if (kind == kKindKH)
        {
            DimensionLine(p, at(0.84, 0.5), at(1.0, 0.5), "", at(0, 0));
            p.drawText(QRectF(at(1.0 + 4.0 / side, 0.5 - 9.0 / side), QSizeF(20, 18)), Qt::AlignLeft, "t");
        }
        break;
    case kKindRH:
    case kKindRV:
        // RH and RV differ only in width: 0.2–0.8 against 0.25–0.75.
        DimensionLine(p, at(kind == kKindRH ? 0.2 : 0.25, 1.0 + gap),
                      at(kind == kKindRH ? 0.8 : 0.75, 1.0 + gap), "b", at(0.5, 1.0 + gap + 11.0 / side));
        DimensionLine(p, at((kind == kKindRH ? 0.8 : 0.75) + gap, 0.0),
                      at((kind == kKindRH ? 0.8 : 0.75) + gap, 1.0), "h",
                      at((kind == kKindRH ? 0.8 : 0.75) + gap + 12.0 / side, 0.5));
        if (kind == kKindRH)
        {
            // RH: the top wall (0–0.13) and the side wall (0.2–0.33) are both labelled t.
            DimensionLine(p, at(0.2 - gap, 0.0), at(0.2 - gap, 0.13), "", at(0, 0));
            p.drawText(QRectF(at(0.2 - gap - 24.0 / side, 0.0), QSizeF(20, 18)), Qt::AlignRight, "t");
            DimensionLine(p, at(0.2, 0.5), at(0.33, 0.5), "", at(0, 0));
            p.drawText(QRectF(at(0.33 + 4.0 / side, 0.5 - 9.0 / side), QSizeF(20, 18)), Qt::AlignLeft, "t");
        }
        break;
    default:
        break;
    }
    return pm;
}

// The smallest square the dimension picture is drawn in before scaling.
constexpr int kMinDimensionCanvas = 120;

QPixmap DrawDesignSectionPicture(int kind, double angle, int side)
{
    side = std::max(1, side);
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    int quarter = -1;
    // quarter is the q whose q·π/2 matches angle within 2.220446049250313e-16, and it stays -1
    // otherwise; for example, angle 2π gives -1.
    for (int q = 0; q < 4; ++q)
        if (std::fabs(angle - q * std::numbers::pi / 2) <= 2.220446049250313e-16)
            quarter = q;
    // Round shapes look the same at every angle.
    const bool round = kind == 5 || kind == 6;
    const bool known = kind >= 0 && kind <= 8;
    // An unmatched angle on a known, non-round kind returns the transparent square.
    if (quarter < 0 && !round && known)
        return pixmap;
    // The dimension picture keeps fixed margins for its labels, so a small
    // box gets it drawn at a readable size and scaled down.
    const int canvas = std::max(side, kMinDimensionCanvas);
    // Kinds outside 0–8 are drawn as kind 9 and are never rotated.
    QPixmap shape = DrawSectionDimensionPicture(known ? kind : 9, QSize(canvas, canvas));
    if (quarter > 0 && !round && known)
        shape = shape.transformed(QTransform().rotate(90.0 * quarter));
    QPainter painter(&pixmap);
    // KeepAspectRatio with a square source and target fills the whole square. A side below 120 is
    // reached by shrinking the 120-px canvas.
    painter.drawPixmap(0, 0, shape.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Only kind 0 at quarter 0 gets '-' at the top right and '+' at the bottom right, each in a
    // 16-px box.
    if (kind == 0 && quarter == 0)
    {
        painter.setPen(Qt::black);
        painter.drawText(QRect(side - 16, 0, 16, 16), Qt::AlignCenter, QStringLiteral("-"));
        painter.drawText(QRect(side - 16, side - 16, 16, 16), Qt::AlignCenter, QStringLiteral("+"));
    }
    return pixmap;
}
