// The drawing object: construction, entries, transform and the primitives and
// labels that every layer builds its symbols and texts from.

#include "draw/TKDraw2D.h"

#include "draw/GdiSelection.h"
#include "loads/IQLoads.h"
#include "model/Geometry.h"
#include "model/IQNode.h"
#include "model/IQMember.h"
#include "model/IQSystem.h"
#include "platform/core/NumberFormat.h"

#include <cmath>
#include <string>

namespace
{
const double kPi = std::acos(-1.0);

// Integer box of a circle, both corners converted with ToCPoint: centre (100, 100) with radius 40
// gives (60, 60, 140, 140).
CRect SquareAround(const CdPoint& centre, double radius)
{
    const CPoint a = CdPoint(centre.x - radius, centre.y - radius).ToCPoint();
    const CPoint b = CdPoint(centre.x + radius, centre.y + radius).ToCPoint();
    return CRect(a.x, a.y, b.x, b.y);
}
} // namespace

// Weighted mean of the ends: d = 0 gives a, d = length gives b, and a larger d lies beyond b. With
// a = (0, 0), b = (4, 0) and d = 1 the result is (1, 0). Coincident ends return a instead of
// dividing by zero.
void PointAtDistance(CdPoint* out, const CdPoint& a, const CdPoint& b, const double& d)
{
    const double length = PointDistance(a, b);
    if (length == 0.0)
        *out = a;
    else
        *out = (d * b + (length - d) * a) / length;
}

// Scale first, then rotate counter-clockwise in the x/y sense, then shift: p = (10, 0), scale 2,
// angle pi/2 and origin (5, 5) give (5, 25).
void ScaleRotateTranslate(CdPoint& p, const double& scale, const double& angle, const CdPoint& origin)
{
    const double x = p.x * scale;
    const double y = p.y * scale;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    p = CdPoint(x * c - y * s + origin.x, x * s + y * c + origin.y);
}

CTKDraw2D::CTKDraw2D()
{
    // Factors in force until the first entry stores the caller's.
    const double defaults[8] = {1.0, 1.0, 1.0, 1.0, 0.5, 1.0, 1.0, 1.0};
    for (int i = 0; i < 8; ++i)
        m_scale[i] = defaults[i];
    // Zig-zag template of every spring: the first tooth goes to +w.
    const int n = m_consts.m_aHinge.nSpringTeeth;
    const double w = m_consts.m_aHinge.dSpringHalfWidth;
    const double h = m_consts.m_aHinge.dSpringHalfPitch;
    // With the screen constants (6 teeth, half width 50, half pitch 20) the template has 8 points:
    // (0, 0), (50, 20), (-50, 60), and so on to (-50, 220) and (0, 240). It is built from the
    // constants as they stand at construction.
    m_springShape.Add(CdPoint(0.0, 0.0));
    for (int k = 1; k <= n; ++k)
        m_springShape.Add(CdPoint(k % 2 == 1 ? w : -w, (2 * k - 1) * h));
    m_springShape.Add(CdPoint(0.0, 2 * n * h));
}

// scale must point at eight factors, each stored divided by the zoom, so 1.0 at zoom 2 is kept as
// 0.5. A refused call returns before any assignment and leaves the previous arguments in place;
// the options are copied, so later changes by the caller do not reach the drawing.
bool CTKDraw2D::StoreCallArguments(const double* scale, const SDisplayOptions* options, double zoom,
                                   BOOL unflipped)
{
    // Every factor is divided by the zoom factor: a zero, negative or
    // non-finite one would give infinite symbols, so such a call draws nothing.
    if (!scale || !options || !std::isfinite(zoom) || zoom <= 0.0)
        return false;
    m_zoom = zoom;
    for (int i = 0; i < 8; ++i)
        m_scale[i] = scale[i] / zoom;
    m_options = *options;
    m_bUnflipped = unflipped != FALSE;
    return true;
}

void CTKDraw2D::DrawSystem(CDC* dc, IQSystem* system, const double* scale, const SDisplayOptions* options,
                           double zoom, BOOL unflipped)
{
    // The arguments are stored before the device context and object are checked, so a call with a
    // null context still replaces the stored factors and options; the other entries behave alike.
    if (!StoreCallArguments(scale, options, zoom, unflipped) || !dc || !system)
        return;
    DrawStructure(dc, system);
}

void CTKDraw2D::DrawLoadCase(CDC* dc, IQLoadCase* loadCase, const double* scale, const SDisplayOptions* options,
                             double zoom, BOOL unflipped)
{
    if (!StoreCallArguments(scale, options, zoom, unflipped) || !dc || !loadCase)
        return;
    // Layers are painted in this order, so results cover the loads, and design and stresses lie on
    // top.
    DrawLoads(dc, loadCase);
    DrawFirstOrderResults(dc, loadCase);
    DrawSecondOrderResults(dc, loadCase);
    DrawLinearisedResults(dc, loadCase);
    DrawStabilityModes(dc, loadCase);
    DrawEarthquakeEnvelope(dc, loadCase);
    DrawLoadCaseDesign(dc, loadCase);
    DrawLoadCaseStresses(dc, loadCase);
}

void CTKDraw2D::DrawLoadCaseGroup(CDC* dc, IQLCGroup* group, const double* scale, const SDisplayOptions* options,
                                  double zoom, BOOL unflipped)
{
    if (!StoreCallArguments(scale, options, zoom, unflipped) || !dc || !group)
        return;
    DrawLoadCaseGroupEnvelope(dc, group);
    DrawLoadCaseGroupEnvelopeR2(dc, group);
    DrawLoadCaseGroupDesign(dc, group);
    DrawLoadCaseGroupStresses(dc, group);
}

void CTKDraw2D::DrawSuperpositionGroup(CDC* dc, IQSPGroup* group, const double* scale,
                                       const SDisplayOptions* options, double zoom, BOOL unflipped)
{
    if (!StoreCallArguments(scale, options, zoom, unflipped) || !dc || !group)
        return;
    DrawSuperpositionGroupEnvelope(dc, group);
    DrawSuperpositionGroupEnvelopeR2(dc, group);
    DrawSuperpositionGroupDesign(dc, group);
    DrawSuperpositionGroupStresses(dc, group);
}

void CTKDraw2D::DrawMechanism(CDC* dc, IQSystem* system, IQLoadCaseR1*, const double* scale,
                              const SDisplayOptions* options, double zoom, BOOL unflipped)
{
    if (!StoreCallArguments(scale, options, zoom, unflipped) || !dc || !system)
        return;
    DrawKinematicChain(dc, system);
}

// --- transform -------------------------------------------------------------------

void CTKDraw2D::SetWorldAndDeviceRects(const CdRect& world, const CdRect& device)
{
    // Every world point the layers draw goes through this transform, so both rectangles need
    // setting before an entry draws.
    m_trafo.SetWorldRect(world);
    m_trafo.SetDeviceRect(device);
}

CdPoint* CTKDraw2D::WorldToDevice(CdPoint* out, double x, double z) const
{
    *out = m_trafo.WorldToDevice(CdPoint(x, z));
    // Each conversion writes into out and returns it, so a call can stand inside an expression.
    return out;
}

CdPoint* CTKDraw2D::WorldPointToDevice(CdPoint* out, const CdPoint& world) const
{
    *out = m_trafo.WorldToDevice(world);
    return out;
}

CdPoint* CTKDraw2D::DeviceToWorld(CdPoint* out, double x, double y) const
{
    *out = m_trafo.DeviceToWorld(CdPoint(x, y));
    return out;
}

CdPoint* CTKDraw2D::DevicePointToWorld(CdPoint* out, const CdPoint& device) const
{
    *out = m_trafo.DeviceToWorld(device);
    return out;
}

bool CTKDraw2D::IsMappingUnflipped(const CDC* dc)
{
    const CSize w = dc->GetWindowExt();
    const CSize v = dc->GetViewportExt();
    // Each negative extent mirrors one axis, and two mirrorings cancel: window (1, -1) with
    // viewport (1, 1) is flipped, window (1, -1) with viewport (1, -1) is not.
    const int negatives = (w.cx < 0) + (w.cy < 0) + (v.cx < 0) + (v.cy < 0);
    return negatives % 2 == 0;
}

// --- helpers -----------------------------------------------------------------------

int CTKDraw2D::PenWidth(double width) const
{
    // Scaled and rounded: a width of 10 at a symbol scale of 0.3 gives a pen 3 units wide.
    return RoundToInt(width * SymbolScale());
}

CdPoint CTKDraw2D::Place(double x, double y, double angle, const CdPoint& origin) const
{
    CdPoint p(x, y);
    ScaleRotateTranslate(p, SymbolScale(), angle, origin);
    return p;
}

CdPoint CTKDraw2D::NodePoint(const IQNode* node) const
{
    CdPoint p;
    WorldToDevice(&p, node->GetX(), node->GetZ());
    return p;
}

// distance is in world units from the start node toward the end node; the point is converted to
// the device afterwards.
CdPoint CTKDraw2D::MemberPoint(const IQMember* member, double distance) const
{
    const IQNode* a = member->GetStartNode();
    const IQNode* b = member->GetEndNode();
    CdPoint world;
    PointAtDistance(&world, CdPoint(a->GetX(), a->GetZ()), CdPoint(b->GetX(), b->GetZ()), distance);
    CdPoint device;
    WorldPointToDevice(&device, world);
    return device;
}

// --- primitives ----------------------------------------------------------------------

void CTKDraw2D::DrawArrowHead(CDC* dc, const CdPoint& tip, double angle, COLORREF colour)
{
    const double length = m_consts.m_aLoadArrow.dArrowHeadLength;
    const double halfWidth = m_consts.m_aLoadArrow.dArrowHeadHalfWidth;
    // Pen and brush share the colour, so the head is a solid triangle: the tip and two base
    // corners one head length back along -angle, half width on either side (80 by 40 at scale 1 in
    // the screen set).
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLoadArrow.dArrowPenWidth), colour);
    CSelectBrush brush(dc, colour);
    const CPoint pts[3] = {tip.ToCPoint(), Place(length, -halfWidth, -angle, tip).ToCPoint(),
                           Place(length, halfWidth, -angle, tip).ToCPoint()};
    dc->Polygon(pts, 3);
}

void CTKDraw2D::DrawForceArrow(CDC* dc, const CdPoint& tip, double angle, COLORREF colour)
{
    DrawArrowHead(dc, tip, angle, colour);
    // The head's pen and brush are released before this pen is selected. The shaft runs from the
    // tip the arrow length (400 in the screen set) toward the head's base, so the arrow ends at
    // the point.
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLoadArrow.dArrowPenWidth), colour);
    dc->MoveTo(tip.ToCPoint());
    dc->LineTo(Place(m_consts.m_aLoadArc.dForceArrowLength, 0.0, -angle, tip).ToCPoint());
}

void CTKDraw2D::DrawCross(CDC* dc, const CdPoint& point, const double& angle, const COLORREF& colour)
{
    const double h = m_consts.m_aLoadArc.dCrossHalfSize;
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLoadArrow.dArrowPenWidth), colour);
    dc->MoveTo(Place(h, -h, -angle, point).ToCPoint());
    dc->LineTo(Place(-h, h, -angle, point).ToCPoint());
    dc->MoveTo(Place(-h, -h, -angle, point).ToCPoint());
    dc->LineTo(Place(h, h, -angle, point).ToCPoint());
}

void CTKDraw2D::DrawMomentArc(CDC* dc, const CdPoint& centre, double angle, bool headAtB, COLORREF colour)
{
    const double r = m_consts.m_aLoadArc.dMomentRadius;
    const CdPoint a = Place(r, 0.0, -m_consts.m_aLoadArc.dMomentArcStart - angle, centre);
    const CdPoint b = Place(r, 0.0, -m_consts.m_aLoadArc.dMomentArcEnd - angle, centre);
    {
        // The block releases the arc pen before DrawArrowHead selects its own.
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLoadArrow.dArrowPenWidth), colour);
        const CRect box = SquareAround(centre, r * SymbolScale());
        // GDI draws arcs counter-clockwise as seen: a mirrored mapping swaps
        // the ends so that the arc stays on the same side of the centre.
        if (m_bUnflipped)
            dc->Arc(box, a.ToCPoint(), b.ToCPoint());
        else
            dc->Arc(box, b.ToCPoint(), a.ToCPoint());
    }
    // The head sits at the end b with the computed head angle, or at the start a with pi minus
    // that angle: a head angle of 64.5 degrees gives 115.5 degrees at a.
    if (headAtB)
        DrawArrowHead(dc, b, m_consts.m_aLoadArc.dMomentHeadAngle + angle, colour);
    else
        DrawArrowHead(dc, a, (kPi - m_consts.m_aLoadArc.dMomentHeadAngle) + angle, colour);
}

void CTKDraw2D::DrawDot(CDC* dc, const CdPoint& centre, COLORREF colour)
{
    // A zero-width pen is one pixel wide in GDI, so the dot keeps a thin outline at every scale.
    CSelectPen pen(dc, PS_SOLID, 0, colour);
    CSelectBrush brush(dc, colour);
    dc->Ellipse(SquareAround(centre, m_consts.m_dLabelText * SymbolScale()));
}

void CTKDraw2D::DrawSquareSymbol(CDC* dc, const CdPoint& centre, COLORREF colour)
{
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLinkage.dJointPenWidth), colour);
    CSelectBrush brush(dc, m_consts.m_aLinkage.crSquareFill);
    dc->Rectangle(SquareAround(centre, m_consts.m_aLinkage.dJointRadius * SymbolScale()));
}

void CTKDraw2D::DrawMemberLine(CDC* dc, const CdPoint& p1, const CdPoint& p2, COLORREF colour, bool isCable)
{
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aDiagramLabel.dMemberPenWidth), colour);
        dc->MoveTo(p1.ToCPoint());
        dc->LineTo(p2.ToCPoint());
    }
    if (!m_options.bReferenceLine || isCable)
        return;
    const double phi = PointAngle(p2 - p1);
    const double d = m_consts.m_aDiagramLabel.dReferenceLineOffset;
    // A member no longer than twice the scaled offset gets no reference line: with offset 40 at
    // scale 1, that is any member of 80 units or less, where the inset ends would meet or cross.
    if (PointDistance(p1, p2) <= 2.0 * d * SymbolScale())
        return;
    // Width 0 because GDI draws PS_DASH only with pens at most one unit wide.
    CSelectPen pen(dc, PS_DASH, 0, colour);
    // The dashed line starts d along and d to the side of p1, and ends d before p2 on the same
    // side.
    dc->MoveTo(Place(d, d, phi, p1).ToCPoint());
    dc->LineTo(Place(-d, d, phi, p2).ToCPoint());
}

void CTKDraw2D::DrawConcentratedLoad(CDC* dc, const IQConLoad* load, const CdPoint& point, double angle,
                                     COLORREF colour)
{
    const double fx = load->GetFx();
    const double fz = load->GetFz();
    const double my = load->GetMy();
    // length is zero only when both force parts are zero.
    const double length = VectorLength(CdPoint(-fx, fz));
    if (fx != 0.0)
    {
        // atan2(0, -fx) is 0 for a negative fx and pi for a positive one; atan2(fz, 0) below is
        // pi/2 for a positive fz and -pi/2 for a negative one.
        const double phi = std::atan2(0.0, -fx) + angle;
        DrawForceArrow(dc, point, phi, colour);
        if (m_options.bLoadValues)
            DrawForceLabel(dc, point, phi, CString(FormatFixedUnsignedZero(fx, 2).c_str()), colour);
    }
    if (fz != 0.0)
    {
        const double phi = std::atan2(fz, 0.0) + angle;
        DrawForceArrow(dc, point, phi, colour);
        if (m_options.bLoadValues)
            DrawForceLabel(dc, point, phi, CString(FormatFixedUnsignedZero(fz, 2).c_str()), colour);
    }
    if (my != 0.0)
    {
        // A zero moment does not reach here, so a positive one puts the head at the arc's end b.
        const bool headAtB = my >= 0.0;
        DrawMomentArc(dc, point, 0.0, headAtB, colour);
        // A pure moment gets a cross to mark its point, since no arrow does.
        if (length == 0.0)
            DrawCross(dc, point, angle, colour);
        // The label shows the size only: -3.5 prints 3.50.
        if (m_options.bLoadValues)
            DrawMomentLabel(dc, point, 0.0, CString::Formatted("%.2f", std::fabs(my)), m_consts.m_fontLoad, headAtB,
                            colour);
    }
}

void CTKDraw2D::DrawPointMass(CDC* dc, double mass, const CdPoint& point, double angle, COLORREF colour)
{
    // A zero mass draws neither dot nor label; the label direction atan2(mass, 0) is pi/2 for a
    // positive mass.
    if (mass == 0.0)
        return;
    DrawDot(dc, point, colour);
    if (m_options.bLoadValues)
        DrawForceLabel(dc, point, std::atan2(mass, 0.0) + angle, CString(FormatFixedUnsignedZero(mass, 2).c_str()), colour);
}

// --- labels ------------------------------------------------------------------------------

void CTKDraw2D::DrawForceLabel(CDC* dc, const CdPoint& tip, double angle, const CString& text, COLORREF colour)
{
    // The label is placed from the arrow's tail, which lies the arrow length back from the tip.
    // The text stands the label offset beyond the tail, at the label angle added to the arrow's
    // (50 units at 90 degrees in the screen set).
    const CdPoint tail = Place(m_consts.m_aLoadArc.dForceArrowLength, 0.0, -angle, tip);
    const CdPoint q =
        Place(m_consts.m_aLoadArc.dForceLabelOffset, 0.0, -(m_consts.m_aLoadArc.dForceLabelAngle + angle), tail);
    DrawLabel(dc, q, angle, text, TA_RIGHT | TA_BOTTOM, m_consts.m_fontLoad, colour);
}

void CTKDraw2D::DrawMomentLabel(CDC* dc, const CdPoint& centre, double angle, const CString& text,
                                const LOGFONT& font, bool headAtB, COLORREF colour)
{
    const double r = m_consts.m_aLoadArc.dMomentRadius;
    const double arcEnd = m_consts.m_aLoadArc.dMomentArcEnd;
    const double offset = m_consts.m_aLoadArc.dMomentLabelOffset;
    const double labelAngle = m_consts.m_aLoadArc.dMomentLabelAngle;
    CdPoint q;
    UINT align;
    // The label sits beside the arc end that carries the head. At b it is right-aligned; at a the
    // angles are mirrored through pi and the text is left-aligned, so it extends the other way.
    if (headAtB)
    {
        const CdPoint p = Place(r, 0.0, -arcEnd - angle, centre);
        q = Place(offset, 0.0, -labelAngle - angle, p);
        align = TA_RIGHT | TA_BOTTOM;
    }
    else
    {
        const CdPoint p = Place(r, 0.0, arcEnd - kPi - angle, centre);
        q = Place(offset, 0.0, labelAngle - kPi - angle, p);
        align = TA_LEFT | TA_BOTTOM;
    }
    DrawLabel(dc, q, angle, text, align, font, colour);
}

void CTKDraw2D::DrawMemberLabel(CDC* dc, const CdPoint& p1, const CdPoint& p2, const CString& text, UINT align,
                                const LOGFONT& font, COLORREF colour)
{
    // Most members carry no label: nothing to place.
    if (text.IsEmpty())
        return;
    const double phi = PointAngle(p2 - p1);
    const double w = m_consts.m_aDiagram.dMemberLabelWeight;
    CdPoint anchor;
    // align & 6 is the horizontal part (TA_LEFT 0, TA_RIGHT 2, TA_CENTER 6). With weight 0.75, a
    // right-aligned label is anchored three quarters of the way to p2 and a left-aligned one a
    // quarter of the way from p1.
    switch (align & 6)
    {
    case TA_CENTER: anchor = (p1 + p2) / 2.0; break;
    case TA_RIGHT: anchor = (1.0 - w) * p1 + w * p2; break;
    default: anchor = w * p1 + (1.0 - w) * p2; break;
    }
    double k = m_consts.m_aDiagram.nLabelOffset;
    // Bottom or baseline alignment (align & 24 non-zero) puts the label on the other side of the
    // member, at nLabelOffset (30 in the screen set) scaled.
    if ((align & 24) != 0)
        k = -k;
    DrawLabel(dc, Place(0.0, k, phi, anchor), -phi, text, align, font, colour);
}

void CTKDraw2D::DrawLeaderLabel(CDC* dc, const CdPoint& anchor, double angle, const CString& text, UINT align,
                                COLORREF colour)
{
    // Without a text there is nothing to point at: no leader either.
    if (text.IsEmpty())
        return;
    const double length = m_consts.m_aLabelFrame.dLeaderLength;
    const double gap = m_consts.m_aLabelFrame.dLeaderGap;
    double delta = m_consts.m_aLabelFrame.dLeaderAngle;
    // The leader angle (-45 degrees in the screen set) becomes pi minus it for right-aligned texts
    // and is negated for bottom or baseline ones. The text anchor lies the gap beyond the leader's
    // end: 100 + 30 = 130 units from the anchor at scale 1.
    if ((align & 6) == TA_RIGHT)
        delta = kPi - delta;
    if ((align & 24) != 0)
        delta = -delta;
    const CdPoint e = Place(length, 0.0, -delta - angle, anchor);
    const CdPoint t = Place(length + gap, 0.0, -delta - angle, anchor);
    {
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aLabelFrame.dLeaderPenWidth), colour);
        dc->MoveTo(anchor.ToCPoint());
        dc->LineTo(e.ToCPoint());
    }
    DrawLabel(dc, t, angle, text, align, m_consts.m_fontLabel, colour);
}

void CTKDraw2D::DrawLabel(CDC* dc, const CdPoint& pos, const double& angle, const CString& text, const UINT& align,
                          const LOGFONT& font, const COLORREF& colour)
{
    if (text.IsEmpty())
        return;
    // A text that would stand upside down is turned half round and its
    // alignment mirrored, so that it reads from the same anchor.
    const double beta = angle - 2.0 * kPi * std::floor(angle / (2.0 * kPi));
    double turned = angle;
    UINT g = align;
    // beta is angle reduced to [0, 2pi). Angle 2.5 lies in (pi/2, 3pi/2], so the text turns to 2.5
    // + pi and TA_LEFT | TA_TOP becomes TA_RIGHT | TA_BOTTOM; angle -pi/2 gives beta 3pi/2 and is
    // turned too.
    if (beta > kPi / 2.0 && beta <= 3.0 * kPi / 2.0)
    {
        turned = angle + kPi;
        UINT vertical;
        switch (align & 24)
        {
        case TA_TOP: vertical = TA_BOTTOM; break;
        case TA_BOTTOM: vertical = TA_TOP; break;
        case TA_BASELINE: vertical = TA_BASELINE; break;
        // A vertical value outside top, bottom and baseline ends as TA_TOP.
        default: vertical = TA_TOP; break;
        }
        UINT horizontal = align & 6;
        if (horizontal == TA_LEFT)
            horizontal = TA_RIGHT;
        else if (horizontal == TA_RIGHT)
            horizontal = TA_LEFT;
        g = horizontal | vertical;
    }
    LOGFONT scaled;
    ScaleFont(&scaled, font, SymbolScale(), turned);
    // Each further line moves one scaled font height across the text direction; the step is
    // reversed for bottom or baseline alignment.
    CdPoint step(0.0, (g & 24) != 0 ? -static_cast<double>(scaled.lfHeight) : static_cast<double>(scaled.lfHeight));
    step.Rotate(-turned);

    CFont fontObject;
    fontObject.CreateFontIndirect(&scaled);
    CFont* oldFont = dc->SelectObject(&fontObject);
    const COLORREF oldColour = dc->SetTextColor(colour);
    const UINT oldAlign = dc->SetTextAlign(g);

    // Lines are split at '\n'. An empty line prints nothing but still moves the next one on, so
    // "a\n\nb" leaves a blank line; each position is rounded half up to whole device units.
    const std::string all = text.GetString();
    CdPoint p = pos;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = all.find('\n', start);
        const std::string piece = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!piece.empty())
            dc->TextOut(static_cast<int>(std::floor(p.x + 0.5)), static_cast<int>(std::floor(p.y + 0.5)),
                        CString(piece));
        if (end == std::string::npos)
            break;
        p += step;
        start = end + 1;
    }

    // Alignment, colour and font are put back before fontObject is destroyed, so the device
    // context is not left holding a deleted font.
    dc->SetTextAlign(oldAlign);
    dc->SetTextColor(oldColour);
    dc->SelectObject(oldFont);
}

void CTKDraw2D::ScaleFont(LOGFONT* out, const LOGFONT& in, double scale, double angle)
{
    *out = in;
    out->lfHeight = static_cast<LONG>(std::floor(in.lfHeight * scale + 0.5));
    out->lfWidth = static_cast<LONG>(std::floor(in.lfWidth * scale + 0.5));
    // Escapement and orientation are in tenths of a degree, so pi/4 gives 450; setting both turns
    // the characters with the line.
    const LONG tenths = static_cast<LONG>(std::floor(angle * 180.0 / kPi * 10.0 + 0.5));
    out->lfEscapement = tenths;
    out->lfOrientation = tenths;
}
