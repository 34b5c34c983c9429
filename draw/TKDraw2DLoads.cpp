// The load layer: every load of one load case over the structure. Concentrated
// loads and masses are symbols of fixed size with their value beside them;
// a trapezoidal load is a diagram whose ordinate span always has the same
// length; temperature loads and distributed masses are a thick line over the
// member.

#include "draw/TKDraw2D.h"

#include "draw/GdiSelection.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "model/Geometry.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace
{
const double kPi = std::acos(-1.0);

// String resource ids of the temperature label formats. Each format must take exactly one double.
constexpr UINT IDS_TEMPERATURE_VALUE = 2920;
constexpr UINT IDS_TEMPERATURE_GRADIENT = 2921;

// The language's text of a value format; the English one when the resource
// set has none.
CString FormatFromTable(UINT id, const char* fallback, double value)
{
    CString format;
    // A missing resource leaves the string empty, which selects the fallback format.
    format.LoadString(id);
    if (format.IsEmpty())
        format = fallback;
    CString text;
    text.Format(format.GetString(), value);
    return text;
}
} // namespace

void CTKDraw2D::DrawLoads(CDC* dc, IQLoadCase* loadCase)
{
    if (!m_options.bLoads)
        return;
    IQSystem* system = loadCase->GetSystem();
    const bool selectedOnly = m_options.bSelectedOnly;
    // Without the selection filter every load passes. With it, a load passes only when its member
    // exists and is selected.
    auto memberPasses = [&](IQMember* member) { return !selectedOnly || (member && member->GetSelected()); };
    auto nodePasses = [&](const IQNode* node) {
        // A node load passes the filter only when its node belongs to some selected member.
        return !selectedOnly || (node && system && IsNodeOfSelectedMember(node->GetIndex(), system));
    };
    const COLORREF selected = m_consts.m_clrLabel.crSelected;
    // Selected loads are drawn in the selection colour in place of their own.
    auto colourOf = [&](IQSelectable* load, COLORREF colour) { return load->GetSelected() ? selected : colour; };

    // The loop order is the drawing order, so later kinds of load are painted over earlier ones.
    for (int i = 0; i < loadCase->GetTempMLCount(); ++i)
    {
        IQTempML* load = loadCase->GetTempML(i);
        if (memberPasses(load->GetMember()))
            DrawTemperatureLoad(dc, load, colourOf(load, m_consts.m_clrLoad2));
    }
    for (int i = 0; i < loadCase->GetConNLCount(); ++i)
    {
        IQConNL* load = loadCase->GetConNL(i);
        if (nodePasses(load->GetNode()))
            DrawNodeForce(dc, load, colourOf(load, m_consts.m_clrLoad.crLoad));
    }
    for (int i = 0; i < loadCase->GetGConMLCount(); ++i)
    {
        IQConML* load = loadCase->GetGConML(i);
        if (memberPasses(load->GetMember()))
            DrawGlobalMemberForce(dc, load, colourOf(load, m_consts.m_clrLoad.crLoad));
    }
    for (int i = 0; i < loadCase->GetLConMLCount(); ++i)
    {
        IQConML* load = loadCase->GetLConML(i);
        if (memberPasses(load->GetMember()))
            DrawLocalMemberForce(dc, load, colourOf(load, m_consts.m_clrLoad.crLoad));
    }
    for (int i = 0; i < loadCase->GetGTrapezMLCount(); ++i)
    {
        IQTrapezML* load = loadCase->GetGTrapezML(i);
        if (memberPasses(load->GetMember()))
            DrawGlobalTrapezLoad(dc, load, colourOf(load, m_consts.m_clrLoad3.crGlobalTrapez),
                                 colourOf(load, m_consts.m_clrLoad.crLoadMoment));
    }
    for (int i = 0; i < loadCase->GetLTrapezMLCount(); ++i)
    {
        IQTrapezML* load = loadCase->GetLTrapezML(i);
        if (memberPasses(load->GetMember()))
            DrawLocalTrapezLoad(dc, load, colourOf(load, m_consts.m_clrLoad3.crLocalTrapez),
                                colourOf(load, m_consts.m_clrLoad.crLoadMoment));
    }
    for (int i = 0; i < loadCase->GetPTrapezMLCount(); ++i)
    {
        IQTrapezML* load = loadCase->GetPTrapezML(i);
        if (memberPasses(load->GetMember()))
            DrawProjectedTrapezLoad(dc, load, colourOf(load, m_consts.m_clrLoad3.crProjectedTrapez),
                                    colourOf(load, m_consts.m_clrLoad.crLoadMoment));
    }
    for (int i = 0; i < loadCase->GetFLackMLCount(); ++i)
    {
        IQFLackML* load = loadCase->GetFLackML(i);
        if (memberPasses(load->GetMember()))
            DrawLackOfFit(dc, load, colourOf(load, m_consts.m_clrLoad.crLoad));
    }
    for (int i = 0; i < loadCase->GetSuppSettlementSLCount(); ++i)
    {
        IQSuppSettlementSL* load = loadCase->GetSuppSettlementSL(i);
        const IQSupport* support = load->GetSupport();
        // A settlement whose support is missing passes only when the selection filter is off.
        if (nodePasses(support ? support->GetNode() : nullptr))
            DrawDisplacedSupport(dc, load, colourOf(load, m_consts.m_aDiagramColours.crDeflection));
    }
    for (int i = 0; i < loadCase->GetMassNLCount(); ++i)
    {
        IQMassNL* load = loadCase->GetMassNL(i);
        if (nodePasses(load->GetNode()))
            DrawNodeMass(dc, load, colourOf(load, m_consts.m_clrLoad.crLoad));
    }
    for (int i = 0; i < loadCase->GetMassMLCount(); ++i)
    {
        IQMassML* load = loadCase->GetMassML(i);
        if (memberPasses(load->GetMember()))
            DrawDistributedMass(dc, load, colourOf(load, m_consts.m_clrLoad.crLoad));
    }
    for (int i = 0; i < loadCase->GetConMassMLCount(); ++i)
    {
        IQConMassML* load = loadCase->GetConMassML(i);
        if (memberPasses(load->GetMember()))
            DrawMemberPointMass(dc, load, colourOf(load, m_consts.m_clrLoad.crLoad));
    }
}

void CTKDraw2D::DrawTemperatureLoad(CDC* dc, const IQTempML* load, COLORREF colour)
{
    const IQMember* member = load->GetMember();
    const CdPoint p1 = NodePoint(member->GetStartNode());
    const CdPoint p2 = NodePoint(member->GetEndNode());
    DrawLoadLine(dc, p1, p2, colour);
    if (!m_options.bLoadValues)
        return;
    // The temperature goes on one side of the member and its gradient on the other, since the two
    // alignments give opposite label offsets.
    DrawLineLabel(dc, p1, p2, FormatFromTable(IDS_TEMPERATURE_VALUE, "%.2f °C", load->GetT()), TA_CENTER | TA_BOTTOM,
                  colour);
    DrawLineLabel(dc, p1, p2, FormatFromTable(IDS_TEMPERATURE_GRADIENT, "%.2f °C/m", load->GetDTh()),
                  TA_CENTER | TA_TOP, colour);
}

void CTKDraw2D::DrawNodeForce(CDC* dc, const IQConNL* load, COLORREF colour)
{
    DrawConcentratedLoad(dc, load, NodePoint(load->GetNode()), 0.0, colour);
}

void CTKDraw2D::DrawGlobalMemberForce(CDC* dc, const IQConML* load, COLORREF colour)
{
    // Global loads are drawn unrotated. Local loads below take the member's angle.
    DrawConcentratedLoad(dc, load, MemberPoint(load->GetMember(), load->GetDist()), 0.0, colour);
}

void CTKDraw2D::DrawLocalMemberForce(CDC* dc, const IQConML* load, COLORREF colour)
{
    const IQMember* member = load->GetMember();
    DrawConcentratedLoad(dc, load, MemberPoint(member, load->GetDist()), member->GetAlphaY(), colour);
}

void CTKDraw2D::DrawMemberPointMass(CDC* dc, const IQConMassML* load, COLORREF colour)
{
    const IQMember* member = load->GetMember();
    DrawPointMass(dc, load->GetMass(), MemberPoint(member, load->GetDist()), member->GetAlphaY(), colour);
}

void CTKDraw2D::DrawNodeMass(CDC* dc, const IQMassNL* load, COLORREF colour)
{
    DrawNodeMassSymbol(dc, load, NodePoint(load->GetNode()), 0.0, colour);
}

void CTKDraw2D::DrawNodeMassSymbol(CDC* dc, const IQMassNL* load, const CdPoint& point, double angle,
                                   COLORREF colour)
{
    DrawPointMass(dc, load->GetMass(), point, angle, colour);
}

void CTKDraw2D::DrawLackOfFit(CDC* dc, const IQFLackML* load, COLORREF colour)
{
    const IQMember* member = load->GetMember();
    DrawLackOfFitSymbol(dc, MemberPoint(member, load->GetDist()), member->GetAlphaY(), colour);
}

void CTKDraw2D::DrawLackOfFitSymbol(CDC* dc, const CdPoint& point, double angle, COLORREF colour)
{
    // Two crossing diagonals of half-size h, turned with the member.
    const double h = m_consts.m_aLoadGeometry.dLackOfFitHalfSize;
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLoadArrow.dArrowPenWidth), colour);
    dc->MoveTo(Place(h, -h, -angle, point).ToCPoint());
    dc->LineTo(Place(-h, h, -angle, point).ToCPoint());
    dc->MoveTo(Place(-h, -h, -angle, point).ToCPoint());
    dc->LineTo(Place(h, h, -angle, point).ToCPoint());
}

void CTKDraw2D::DrawDistributedMass(CDC* dc, const IQMassML* load, COLORREF colour)
{
    const IQMember* member = load->GetMember();
    const CdPoint p1 = NodePoint(member->GetStartNode());
    const CdPoint p2 = NodePoint(member->GetEndNode());
    DrawLoadLine(dc, p1, p2, colour);
    if (m_options.bLoadValues)
        DrawLineLabel(dc, p1, p2, CString::Formatted("%s t/m", FormatFixedUnsignedZero(load->GetMass(), 2).c_str()), TA_CENTER | TA_BOTTOM, colour);
}

void CTKDraw2D::DrawLoadLine(CDC* dc, const CdPoint& p1, const CdPoint& p2, COLORREF colour)
{
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aDiagramLabel.dMemberPenWidth), colour);
    dc->MoveTo(p1.ToCPoint());
    dc->LineTo(p2.ToCPoint());
}

void CTKDraw2D::DrawLineLabel(CDC* dc, const CdPoint& p1, const CdPoint& p2, const CString& text, UINT align,
                              COLORREF colour)
{
    // The angle of the line from p1 to p2. The label is rotated to follow it.
    const double phi = PointAngle(p2 - p1);
    const double w = m_consts.m_aDiagram.dMemberLabelWeight;
    CdPoint anchor;
    // The horizontal bits of the alignment choose the anchor. Centred text sits at the midpoint.
    // Right-aligned text sits the fraction w of the way from p1, and left-aligned text the same
    // fraction from p2. For example, w = 0.25 puts right-aligned text a quarter of the way along
    // from p1.
    switch (align & 6)
    {
    case TA_CENTER: anchor = (p1 + p2) / 2.0; break;
    case TA_RIGHT: anchor = (1.0 - w) * p1 + w * p2; break;
    default: anchor = w * p1 + (1.0 - w) * p2; break;
    }
    double offset = m_consts.m_aLoadGeometry.dLoadLabelOffset;
    // Bottom or baseline alignment negates the offset, placing that text on the other side of the
    // line from top-aligned text.
    if ((align & 24) != 0)
        offset = -offset;
    DrawLabel(dc, Place(0.0, offset, phi, anchor), -phi, text, align, m_consts.m_fontLoad, colour);
}

void CTKDraw2D::DrawGlobalTrapezLoad(CDC* dc, const IQTrapezML* load, COLORREF forceColour, COLORREF momentColour)
{
    const IQMember* member = load->GetMember();
    const double d = load->GetDist();
    const double l0 = load->GetL0(), l1 = load->GetL1(), l2 = load->GetL2();
    // The points lie at the load's start, after the first part l0, after l0 + l1, and at its end.
    // The force ordinate rises from zero to F1, runs linearly to F2, and falls back to zero.
    const CdPoint p[4] = {MemberPoint(member, d), MemberPoint(member, d + l0), MemberPoint(member, d + l0 + l1),
                          MemberPoint(member, d + l0 + l1 + l2)};
    const double thetaM = AngleModTwoPi(member->GetAlphaY());
    const double alpha = load->GetAlphaY();
    const double tol = m_consts.m_aLoadGeometry.dParallelTolerance;
    const double thetaL = AngleModTwoPi(alpha);
    const double thetaL2 = AngleModTwoPi(alpha + kPi);
    // A load along the member would hide its base line in the member: it is
    // moved sideways instead.
    const bool parallel = std::fabs(AngleModTwoPi(kPi + thetaL - thetaM) - kPi) < tol ||
                          std::fabs(AngleModTwoPi(kPi + thetaL2 - thetaM) - kPi) < tol;
    // A parallel load's base line is moved perpendicular to the member. Any other load's base line
    // moves along the load's own direction.
    const double omega = parallel ? thetaM + kPi / 2.0 : thetaL;
    const double offset = m_consts.m_aLoadGeometry.dGlobalTrapezOffset;
    CdPoint v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = Place(offset, 0.0, -omega, p[i]);
    DrawTrapezForces(dc, v[0], v[1], v[2], v[3], load->GetF1(), load->GetF2(), alpha, forceColour);
    // Moments are drawn on the member itself, with ordinates perpendicular to it.
    DrawTrapezMoments(dc, p[0], p[1], p[2], p[3], load->GetMy1(), load->GetMy2(), kPi / 2.0 + thetaM, momentColour);
}

void CTKDraw2D::DrawLocalTrapezLoad(CDC* dc, const IQTrapezML* load, COLORREF forceColour, COLORREF momentColour)
{
    const IQMember* member = load->GetMember();
    const double d = load->GetDist();
    const double l0 = load->GetL0(), l1 = load->GetL1(), l2 = load->GetL2();
    const CdPoint p[4] = {MemberPoint(member, d), MemberPoint(member, d + l0), MemberPoint(member, d + l0 + l1),
                          MemberPoint(member, d + l0 + l1 + l2)};
    const double thetaM = AngleModTwoPi(member->GetAlphaY());
    // A local load's angle is relative to the member, so its absolute direction is the member
    // angle plus the load angle.
    const double alpha = member->GetAlphaY() + load->GetAlphaY();
    const double tol = m_consts.m_aLoadGeometry.dParallelTolerance;
    const double thetaL = AngleModTwoPi(alpha);
    const double thetaL2 = AngleModTwoPi(alpha + kPi);
    const bool parallel = std::fabs(AngleModTwoPi(kPi + thetaL - thetaM) - kPi) < tol ||
                          std::fabs(AngleModTwoPi(kPi + thetaL2 - thetaM) - kPi) < tol;
    const double omega = parallel ? thetaM + kPi / 2.0 : thetaL;
    const double offset = m_consts.m_aLoadGeometry.dLocalTrapezOffset;
    CdPoint v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = Place(offset, 0.0, -omega, p[i]);
    DrawTrapezForces(dc, v[0], v[1], v[2], v[3], load->GetF1(), load->GetF2(), alpha, forceColour);
    DrawTrapezMoments(dc, p[0], p[1], p[2], p[3], load->GetMy1(), load->GetMy2(), kPi / 2.0 + thetaM, momentColour);
}

void CTKDraw2D::DrawProjectedTrapezLoad(CDC* dc, const IQTrapezML* load, COLORREF forceColour,
                                        COLORREF momentColour)
{
    const IQMember* member = load->GetMember();
    const double d = load->GetDist();
    const double l0 = load->GetL0(), l1 = load->GetL1(), l2 = load->GetL2();
    const CdPoint p[4] = {MemberPoint(member, d), MemberPoint(member, d + l0), MemberPoint(member, d + l0 + l1),
                          MemberPoint(member, d + l0 + l1 + l2)};
    const double alpha = load->GetAlphaY();
    const double delta = AngleModTwoPi(alpha - member->GetAlphaY());
    // The projection line is hung from the start node when the load points back against the member
    // (delta in [π/2, 3π/2)), otherwise from the end node.
    const CdPoint root = (delta >= kPi / 2.0 && delta < 3.0 * kPi / 2.0) ? NodePoint(member->GetStartNode())
                                                                          : NodePoint(member->GetEndNode());
    const double offset = m_consts.m_aLoadGeometry.dProjectionOffset;
    const CdPoint e = Place(offset, 0.0, -alpha, root);
    // The line from e to j runs through e perpendicular to the load direction. Each load point is
    // projected onto it and offset once more along the load to give the diagram's base.
    const CdPoint j = Place(0.0, -offset, -alpha, e);
    CdPoint l[4], v[4];
    for (int i = 0; i < 4; ++i)
    {
        l[i] = ProjectPointOnLine(p[i], e, j);
        v[i] = Place(offset, 0.0, -alpha, l[i]);
    }
    {
        // Thin dotted lines tie each point on the member to its projected base point.
        CSelectPen pen(dc, PS_DOT, 1, forceColour);
        for (int i = 0; i < 4; ++i)
        {
            dc->MoveTo(p[i].ToCPoint());
            dc->LineTo(v[i].ToCPoint());
        }
    }
    DrawTrapezForces(dc, v[0], v[1], v[2], v[3], load->GetF1(), load->GetF2(), alpha, forceColour);
    // The moments are drawn on the projection line, not on the member.
    DrawTrapezMoments(dc, l[0], l[1], l[2], l[3], load->GetMy1(), load->GetMy2(), alpha, momentColour);
}

void CTKDraw2D::DrawTrapezForces(CDC* dc, const CdPoint& v0, const CdPoint& v1, const CdPoint& v2,
                                 const CdPoint& v3, const double& f1, const double& f2, const double& alpha,
                                 COLORREF colour)
{
    // With both values zero the span below would be zero and the scale k would divide by zero.
    if (f1 == 0.0 && f2 == 0.0)
        return;
    // The ordinate span of every trapezoidal load is the same length,
    // whatever its magnitude; loads of one sign keep their zero line on the
    // base line.
    const double top = std::max({0.0, f1, f2});
    const double bottom = std::min({0.0, f1, f2});
    // For example, F1 = 2, F2 = −1 and height 30 give k = 10. The zero line sits at 10, F1 at 30
    // and F2 at 0. With F1 = 4 and F2 = 2, k = 7.5, the zero line is at 0 and the ordinates at 30
    // and 15.
    const double k = m_consts.m_aLoadGeometry.dTrapezHeight / (top - bottom);
    const double o0 = -k * bottom;
    const double o1 = (f1 - bottom) * k;
    const double o2 = (f2 - bottom) * k;
    const CdPoint z0 = Place(o0, 0.0, -alpha, v0);
    const CdPoint b = Place(o1, 0.0, -alpha, v1);
    const CdPoint z1 = Place(o0, 0.0, -alpha, v1);
    const CdPoint dd = Place(o2, 0.0, -alpha, v2);
    const CdPoint z2 = Place(o0, 0.0, -alpha, v2);
    const CdPoint z3 = Place(o0, 0.0, -alpha, v3);
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLoadArrow.dArrowPenWidth), colour);
        const CPoint outline[5] = {z0.ToCPoint(), b.ToCPoint(), dd.ToCPoint(), z3.ToCPoint(), z0.ToCPoint()};
        dc->Polyline(outline, 5);
        // The edges at the second and third points, from the zero line to the ordinate, split the
        // polygon into its ramp and middle parts.
        dc->MoveTo(z1.ToCPoint());
        dc->LineTo(b.ToCPoint());
        dc->MoveTo(dd.ToCPoint());
        dc->LineTo(z2.ToCPoint());
    }
    const double head = m_consts.m_aLoadArrow.dArrowHeadLength;
    // An arrowhead is drawn only when the ordinate lies more than one head length from the zero
    // line. It sits on the zero line and is reversed for negative values.
    if (std::fabs(f1) > 0.0 && std::fabs(o0 - o1) > head)
        DrawArrowHead(dc, z1, f1 > 0.0 ? alpha : alpha + kPi, colour);
    if (std::fabs(f2) > 0.0 && std::fabs(o0 - o2) > head)
        DrawArrowHead(dc, z2, f2 > 0.0 ? alpha : alpha + kPi, colour);
    if (!m_options.bLoadValues)
        return;
    const double phi = PointAngle(v3 - v0);
    const double ox = m_consts.m_aLoadGeometry.dTrapezLabelOffsetX;
    const double oz = m_consts.m_aLoadGeometry.dTrapezLabelOffsetZ;
    // Labels print magnitudes only. The sign shows in the arrow direction and in the side of the
    // zero line.
    if (std::fabs(f1) > 0.0)
        DrawLabel(dc, Place(ox, -oz, phi, v1), alpha - kPi / 2.0, CString::Formatted("%.2f", std::fabs(f1)),
                  TA_LEFT | TA_BOTTOM, m_consts.m_fontLoad, colour);
    if (std::fabs(f2) > 0.0)
        DrawLabel(dc, Place(-ox, -oz, phi, v2), alpha - kPi / 2.0, CString::Formatted("%.2f", std::fabs(f2)),
                  TA_RIGHT | TA_BOTTOM, m_consts.m_fontLoad, colour);
}

void CTKDraw2D::DrawTrapezMoments(CDC* dc, const CdPoint& p0, const CdPoint& p1, const CdPoint& p2,
                                  const CdPoint& p3, const double& m1, const double& m2, const double& beta,
                                  COLORREF colour)
{
    if (m1 == 0.0 && m2 == 0.0)
        return;
    // The larger magnitude maps to the full moment height, and the sign is kept. For example, M1 =
    // 3, M2 = −6 and height 20 give ordinates 10 and −20, on opposite sides of the base.
    const double f = m_consts.m_aLoadGeometry.dTrapezMomentHeight / std::max(std::fabs(m1), std::fabs(m2));
    const CdPoint q1 = Place(m1 * f, 0.0, -beta, p1);
    const CdPoint q2 = Place(m2 * f, 0.0, -beta, p2);
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLoadArrow.dArrowPenWidth), colour);
        const CPoint outline[5] = {p0.ToCPoint(), q1.ToCPoint(), q2.ToCPoint(), p3.ToCPoint(), p0.ToCPoint()};
        dc->Polyline(outline, 5);
    }
    // The arcs of a distributed moment are drawn at half size.
    const double symbol = m_scale[scaleSymbol];
    // The shared symbol scale is halved for the two arcs and restored right after, before any
    // other drawing reads it. Any return in between would leave it halved.
    m_scale[scaleSymbol] = symbol / 2.0;
    if (std::fabs(m1) > 0.0)
        DrawMomentArc(dc, p1, beta, m1 > 0.0, colour);
    if (std::fabs(m2) > 0.0)
        DrawMomentArc(dc, p2, beta, m2 > 0.0, colour);
    m_scale[scaleSymbol] = symbol;
    if (!m_options.bLoadValues)
        return;
    const double phi = PointAngle(p3 - p0);
    const double ox = m_consts.m_aLoadGeometry.dTrapezMomentLabelOffsetX;
    const double oz = m_consts.m_aLoadGeometry.dTrapezMomentLabelOffsetZ;
    // Negative moments put their label on the offset side with top alignment, and positive ones on
    // the other side with bottom alignment.
    if (std::fabs(m1) > 0.0)
        DrawLabel(dc, Place(ox, m1 < 0.0 ? oz : -oz, phi, p1), beta - kPi / 2.0,
                  CString::Formatted("%.2f", std::fabs(m1)), m1 < 0.0 ? TA_LEFT | TA_TOP : TA_LEFT | TA_BOTTOM,
                  m_consts.m_fontLoad, colour);
    if (std::fabs(m2) > 0.0)
        DrawLabel(dc, Place(-ox, m2 < 0.0 ? oz : -oz, phi, p2), beta - kPi / 2.0,
                  CString::Formatted("%.2f", std::fabs(m2)), m2 < 0.0 ? TA_RIGHT | TA_TOP : TA_RIGHT | TA_BOTTOM,
                  m_consts.m_fontLoad, colour);
}
