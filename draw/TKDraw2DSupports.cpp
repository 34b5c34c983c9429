// Supports (one symbol per combination of restraint kinds, turned by the
// support's angle, with its label), spring symbols of spring supports and of
// bedded members, and the support at its settled place. Every symbol is built
// in a local frame whose second axis points from the node to the ground.

#include "draw/TKDraw2D.h"

#include "draw/GdiSelection.h"
#include "loads/IQLoads.h"
#include "model/Geometry.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"

#include <cmath>
#include <vector>

namespace
{
const double kPi = std::acos(-1.0);

// Device rectangle bounding a circle, the form GDI's Arc and Ellipse take.
CRect Box(const CdPoint& centre, double radius)
{
    const CPoint a = CdPoint(centre.x - radius, centre.y - radius).ToCPoint();
    const CPoint b = CdPoint(centre.x + radius, centre.y + radius).ToCPoint();
    return CRect(a.x, a.y, b.x, b.y);
}
} // namespace

void CTKDraw2D::DrawSupport(CDC* dc, IQSupport* support)
{
    const IQNode* node = support->GetNode();
    // A support without a node draws nothing, not even a label.
    if (!node)
        return;
    const CdPoint p = NodePoint(node);
    const double a = support->GetAlphaY();
    const COLORREF colour = support->GetSelected() ? m_consts.m_clrLabel.crSelected : m_consts.m_clrSupport;
    DrawSupportSymbol(dc, support, p, a, colour);
    CString text;
    // Here the number ends with a line break, unlike the number in node labels.
    if (m_options.bSupportNumbers)
        text.AppendFormat("[ %d ]\n", node->GetIndex());
    if (m_options.bSupportNames)
    {
        text += node->GetName();
        text += "\n";
    }
    // The label keeps the support colour when the support is selected.
    if (!text.IsEmpty())
        DrawSupportLabel(dc, p, a, text, m_consts.m_clrSupport);
}

void CTKDraw2D::DrawSupportLabel(CDC* dc, const CdPoint& point, double angle, const CString& text, COLORREF colour)
{
    // The label sits dSupportLabelDistance from the node, dSupportLabelAngle beyond the support
    // angle, and its text is turned by the support angle.
    const CdPoint t = Place(m_consts.m_aSupportName.dSupportLabelDistance, 0.0,
                            -angle - m_consts.m_aSupportName.dSupportLabelAngle, point);
    DrawLabel(dc, t, -angle, text, TA_LEFT | TA_TOP, m_consts.m_fontSupportName, colour);
}

void CTKDraw2D::DrawSupportSymbol(CDC* dc, const IQSupport* support, const CdPoint& point, const double& angle,
                                  const COLORREF& colour)
{
    const SupportRestraintKind x = support->GetRestraintX();
    const SupportRestraintKind z = support->GetRestraintZ();
    const SupportRestraintKind phi = support->GetRestraintPhiY();
    // Springs for elastic restraints come first, so the fixed-restraint symbols cover them: the
    // rotation spring is turned half a turn, the X spring a quarter turn, and the Z spring follows
    // the support angle.
    if (phi == kRestraintElastic)
        DrawRotationSpring(dc, point, angle + kPi, colour);
    if (x == kRestraintElastic)
        DrawTranslationSpring(dc, point, angle + kPi / 2.0, colour);
    if (z == kRestraintElastic)
        DrawTranslationSpring(dc, point, angle, colour);

    // One bit per fixed restraint: X 1, Z 2, rotation 4; elastic or free adds nothing. Example: Z
    // and rotation fixed give 6, a sliding clamp along the support angle.
    const int k = (x == kRestraintFixed ? 1 : 0) + (z == kRestraintFixed ? 2 : 0) + (phi == kRestraintFixed ? 4 : 0);
    const CTKGrConsts::SSupport& c = m_consts.m_aSupport;
    switch (k)
    {
    case 1:
    case 2:
    {
        // A roller: the pin, its ground line and the hatching below a gap.
        const double turn = k == 1 ? angle + kPi / 2.0 : angle;
        DrawPinSupport(dc, point, turn, colour);
        DrawGroundLine(dc, point, c.dPinHeight, turn, c.dGroundHalfLength, colour);
        DrawGroundHatch(dc, point, c.dPinHeight + c.dRollerGap, turn, c.dGroundHalfLength, c.dHatchDepth, colour);
        break;
    }
    case 3:
        DrawPinSupport(dc, point, angle, colour);
        DrawGroundHatch(dc, point, c.dPinHeight, angle, c.dGroundHalfLength, c.dHatchDepth, colour);
        break;
    // Only rotation fixed draws just the text label; 0 leaves only whatever springs were drawn.
    case 4: DrawRotationLabel(dc, point, angle, colour); break;
    case 5: DrawSlidingClamp(dc, point, angle + kPi / 2.0, colour); break;
    case 6: DrawSlidingClamp(dc, point, angle, colour); break;
    case 7: DrawClampedSupport(dc, point, angle, colour); break;
    default: break;
    }
}

void CTKDraw2D::DrawGroundHatch(CDC* dc, const CdPoint& point, double offset, double angle, double halfLength,
                                double depth, COLORREF colour)
{
    const double w = halfLength;
    const double t = depth;
    const double b = m_consts.m_aSupport.dHatchStart;
    const double p = m_consts.m_aSupport.dHatchPitch;
    // Stroke count covering the band plus its slant. Example: w = 10, t = 5, b = 2, p = 4 gives
    // (20 + 5 - 2) / 4 = 5.75, so 6 strokes.
    const int n = static_cast<int>((2.0 * w + t - b) / p) + 1;
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aSupport.dHatchPenWidth), colour);
        for (int i = 0; i < n; ++i)
        {
            CdPoint top(b - w + i * p, 0.0);
            CdPoint bottom(b - w - t + i * p, t);
            // Strokes run at 45 degrees; an end beyond the band is moved
            // along its stroke onto the band's edge.
            if (top.x > w)
                top = CdPoint(w, top.x - w);
            if (bottom.x < -w)
                bottom = CdPoint(-w, top.x + w);
            dc->MoveTo(Place(top.x, top.y + offset, -angle, point).ToCPoint());
            dc->LineTo(Place(bottom.x, bottom.y + offset, -angle, point).ToCPoint());
        }
    }
    // The ground line is drawn after the strokes, so it covers their top ends.
    DrawGroundLine(dc, point, offset, angle, w, colour);
}

void CTKDraw2D::DrawGroundLine(CDC* dc, const CdPoint& point, double offset, double angle, double halfLength,
                               COLORREF colour)
{
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aSupport.dSupportPenWidth), colour);
    dc->MoveTo(Place(-halfLength, offset, -angle, point).ToCPoint());
    dc->LineTo(Place(halfLength, offset, -angle, point).ToCPoint());
}

void CTKDraw2D::DrawPinSupport(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    const CTKGrConsts::SSupport& c = m_consts.m_aSupport;
    const double r = c.dPinRadius;
    // gamma is the angle between the axis and the line to a base corner; the legs start where the
    // circle meets that angle on each side.
    const double gamma = std::atan2(c.dPinHalfBase, c.dPinHeight);
    auto turned = [&](double by) {
        const CdPoint v = RotateVector(CdPoint(0.0, r), by);
        return Place(v.x, v.y, -angle, point);
    };
    const CdPoint e = turned(c.dPinArcAngle);
    const CdPoint f = turned(-c.dPinArcAngle);
    const CdPoint c1 = turned(gamma);
    const CdPoint c2 = turned(-gamma);
    CSelectPen pen(dc, PS_SOLID, PenWidth(c.dPinPenWidth), colour);
    const CRect box = Box(point, r * SymbolScale());
    // GDI arcs run counter-clockwise, so the endpoints swap with the device orientation to keep
    // the arc on the same side of the circle.
    if (m_bUnflipped)
        dc->Arc(box, e.ToCPoint(), f.ToCPoint());
    else
        dc->Arc(box, f.ToCPoint(), e.ToCPoint());
    dc->MoveTo(c1.ToCPoint());
    // Each leg runs from the circle to a base corner at the pin height.
    dc->LineTo(Place(-c.dPinHalfBase, c.dPinHeight, -angle, point).ToCPoint());
    dc->MoveTo(c2.ToCPoint());
    dc->LineTo(Place(c.dPinHalfBase, c.dPinHeight, -angle, point).ToCPoint());
}

void CTKDraw2D::DrawClampedSupport(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    const CTKGrConsts::SSupport& c = m_consts.m_aSupport;
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(c.dSupportPenWidth), colour);
        // The clamp line crosses the axis through the node; the hatch is then built at the node
        // itself with offset 0.
        dc->MoveTo(Place(0.0, c.dClampHalfLength, -angle, point).ToCPoint());
        dc->LineTo(Place(0.0, -c.dClampHalfLength, -angle, point).ToCPoint());
    }
    DrawGroundHatch(dc, point, 0.0, angle, c.dGroundHalfLength, c.dHatchDepth, colour);
}

void CTKDraw2D::DrawSlidingClamp(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    const CTKGrConsts::SSupport& c = m_consts.m_aSupport;
    const double u = c.dBlockHalfWidth;
    const double v = c.dBlockHeight;
    {
        CSelectPen pen(dc, PS_NULL, 0, colour);
        // The block is filled in the support colour with no outline.
        CSelectBrush brush(dc, colour);
        const CPoint block[4] = {Place(-u, 0.0, -angle, point).ToCPoint(), Place(u, 0.0, -angle, point).ToCPoint(),
                                 Place(u, v, -angle, point).ToCPoint(), Place(-u, v, -angle, point).ToCPoint()};
        dc->Polygon(block, 4);
    }
    DrawGroundLine(dc, point, v, angle, c.dGroundHalfLength, colour);
    // The hatch sits one roller gap below the ground line, leaving a visible gap.
    DrawGroundHatch(dc, point, c.dRollerGap + v, angle, c.dGroundHalfLength, c.dHatchDepth, colour);
}

void CTKDraw2D::DrawRotationLabel(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    LOGFONT lf;
    // The spring label font is scaled by SymbolScale and turned by the support angle.
    ScaleFont(&lf, m_consts.m_fontSpringLabel, SymbolScale(), angle);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc->SelectObject(&font);
    const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    const COLORREF oldColour = dc->SetTextColor(colour);
    const double q = m_consts.m_aSpringLabel.dRotationLabelOffset;
    const CPoint at = Place(q, q, -angle, point).ToCPoint();
    // Colour, alignment and font are restored in reverse order before the local CFont is
    // destroyed, so the DC is not left holding that font.
    dc->TextOut(at.x, at.y, "phi");
    dc->SetTextColor(oldColour);
    dc->SetTextAlign(oldAlign);
    dc->SelectObject(oldFont);
}

void CTKDraw2D::DrawSpringZigzag(CDC* dc, const CdPoint& point, double offset, double angle, COLORREF colour)
{
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aHinge.dSpringPenWidth), colour);
    // Shape points are shifted by offset along the axis; the DC's current position ends at the
    // last point.
    for (int i = 0; i < m_springShape.GetSize(); ++i)
    {
        const CPoint p = Place(m_springShape[i].x, m_springShape[i].y + offset, -angle, point).ToCPoint();
        if (i == 0)
            dc->MoveTo(p);
        else
            dc->LineTo(p);
    }
}

void CTKDraw2D::DrawTranslationSpring(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    const CTKGrConsts::SSprings& c = m_consts.m_aHinge;
    const double e = c.dSpringStem;
    // Axis distance to the spring's foot. Example: 3 teeth, half pitch 1, stem 2, foot 1 give 6 +
    // 2 + 1 = 9.
    const double end = 2.0 * c.nSpringTeeth * c.dSpringHalfPitch + e + c.dSpringFoot;
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(c.dSpringPenWidth), colour);
        dc->MoveTo(point.ToCPoint());
        dc->LineTo(Place(0.0, e, -angle, point).ToCPoint());
    }
    DrawSpringZigzag(dc, point, e, angle, colour);
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(c.dSpringPenWidth), colour);
        // LineTo continues from where the zigzag ended, since the DC keeps its current position
        // across pen changes.
        dc->LineTo(Place(0.0, end, -angle, point).ToCPoint());
    }
    DrawGroundHatch(dc, point, end, angle, c.dSpringGroundHalfLength, c.dSpringHatchDepth, colour);
}

void CTKDraw2D::DrawBeddingSpring(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    // Bedding springs reuse the translation spring unchanged.
    DrawTranslationSpring(dc, point, angle, colour);
}

void CTKDraw2D::DrawRotationSpring(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    // Quarter circles about four centres around the node, radii growing by
    // one step per quarter: each quarter ends where the next begins, and the
    // last one of turn n ends at (4 n r, 0).
    const CTKGrConsts::SSprings& c = m_consts.m_aHinge;
    const double r = c.dSpiralStep;
    const int turns = c.nSpiralTurns;
    const CdPoint centres[4] = {CdPoint(-r, 0.0), CdPoint(-r, -r), CdPoint(0.0, -r), CdPoint(0.0, 0.0)};
    const CdPoint directions[5] = {CdPoint(1, 0), CdPoint(0, 1), CdPoint(-1, 0), CdPoint(0, -1), CdPoint(1, 0)};
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(c.dSpringPenWidth), colour);
        for (int i = 0; i < turns; ++i)
            for (int k = 0; k < 4; ++k)
            {
                // Example for turn 0: quarter 0 runs from (0, 0) to (-r, r) with radius r; quarter
                // 1, centred at (-r, -r) with radius 2r, starts at (-r, r), where quarter 0 ended.
                const double radius = (4 * i + k + 1) * r;
                const CdPoint& m = centres[k];
                const CdPoint start = m + directions[k] * radius;
                const CdPoint end = m + directions[k + 1] * radius;
                const CdPoint mc = Place(m.x, m.y, -angle, point);
                const CPoint ps = Place(start.x, start.y, -angle, point).ToCPoint();
                const CPoint pe = Place(end.x, end.y, -angle, point).ToCPoint();
                const CRect box = Box(mc, radius * SymbolScale());
                // The local quarters turn clockwise as seen on an unmirrored
                // device; GDI's arcs turn counter-clockwise.
                if (m_bUnflipped)
                    dc->Arc(box, pe, ps);
                else
                    dc->Arc(box, ps, pe);
            }
        // The stem starts where the last quarter ends and runs dSpiralStem along the axis.
        const double x = 4.0 * turns * r;
        dc->MoveTo(Place(x, 0.0, -angle, point).ToCPoint());
        dc->LineTo(Place(x, c.dSpiralStem, -angle, point).ToCPoint());
    }
    // The hatch is built around the stem's end, so its own offset is 0.
    const CdPoint foot = Place(4.0 * turns * r, c.dSpiralStem, -angle, point);
    DrawGroundHatch(dc, foot, 0.0, angle, c.dSpringGroundHalfLength, c.dSpringHatchDepth, colour);
}

void CTKDraw2D::DrawDisplacedSupport(CDC* dc, const IQSuppSettlementSL* load, COLORREF colour)
{
    const IQSupport* support = load->GetSupport();
    if (!support || !support->GetNode())
        return;
    const CdPoint p0 = NodePoint(support->GetNode());
    // The settlement dX, dZ is scaled by the deformation factor and added to the node's drawn
    // point; the settlement rotation adds to the support angle.
    const CdPoint p = p0 + CdPoint(load->GetDX(), load->GetDZ()) * m_scale[scaleDeformation];
    DrawSupportSymbol(dc, support, p, support->GetAlphaY() + load->GetDPhi(), colour);
}
