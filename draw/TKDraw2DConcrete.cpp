// The reinforcement drawing of the reinforced-concrete design results: a
// first-order and a second-order form for a load case and the pair of
// top- and bottom-governing results of a group.

#include "design/oenb4700/IQOENB4200Results.h"
#include "draw/GdiSelection.h"
#include "draw/TKDraw2D.h"
#include "model/IQMember.h"
#include "model/IQNode.h"

#include <algorithm>
#include <vector>

// What one drawing of a member's concrete results reads, gathered from the
// result(s) of its form.
struct SConcreteDrawing
{
    // One face of the drawing: the samples its diagram walks, the governing amount that gates the
    // diagram and replaces it when buckling governs, and whether its result may be drawn at all.
    struct SFace
    {
        // Not owned here: the pointers come from the result's GetSample and are only read while
        // drawing, so the result must outlive this drawing.
        std::vector<const IQOENB4200Sample*> samples;
        double amount = 0.0;    // governing reinforcement of the member
        bool buckling = false;  // the buckling design about y governs: one value along the member
        bool valid = false;     // its result's status is 0
    };
    // In the first-order form shear reads the same result and samples as top. In the second-order
    // form all three faces share the one result's samples.
    SFace top, bottom, shear;
    // In the first-order form this is set only when both the top and the bottom result failed.
    bool memberFailed = false;  // member line red
    // Set when either result failed; DrawConcreteLabels then writes nothing but "!".
    bool textFailed = false;    // texts: "!" only
    bool secondOrder = false;
    // Texts: the values written and the insufficiency tests of the buckling
    // design about z.
    double textTop = 0.0, textBottom = 0.0, textShear = 0.0;
    // Gates: the top and bottom texts are written only when the governing result's own amount for
    // that face is above zero.
    bool topGate = false, bottomGate = false;
    bool insufficientTop = false, insufficientBottom = false;
    // Pen colours chosen by form: the first-order form takes the plain diagram colours, the
    // second-order form the entries ending in 2.
    COLORREF crLongitudinal = 0, crShifted = 0, crShear = 0;
};

namespace
{
// Copies a result's sample pointers in index order. A null result yields an empty vector, and
// Diagram then adds no sample points for it.
template <class MR> std::vector<const IQOENB4200Sample*> SamplesOf(const MR* r)
{
    std::vector<const IQOENB4200Sample*> samples;
    for (int i = 0; r && i < r->GetSampleCount(); ++i)
        samples.push_back(r->GetSample(i));
    return samples;
}

// The buckling design about z needs more on a face than the governing value.
bool Insufficient(double zTop, double zBottom, double top, double bottom)
{
    // Example: a zTop of 5.0 against a top of 4.0 gives true whatever the bottom values are. A NaN
    // on either side compares false, so it never marks a face.
    return zTop > top || zBottom > bottom;
}

// Builds the first-order drawing from a top-governing and a bottom-governing result, which are the
// same object for a single load case. The top and shear faces come from top and the bottom face
// from bottom. Each text takes the larger amount of the two results, so a group shows the worse of
// both.
SConcreteDrawing FromR1(IQOENB4200MR1* top, IQOENB4200MR1* bottom, const CTKGrConsts& consts)
{
    SConcreteDrawing d;
    const bool tOk = top->GetStatus() == 0, bOk = bottom->GetStatus() == 0;
    d.top = {SamplesOf(top), top->GetMaxAsTop(), top->IsBucklingGoverning(), tOk};
    d.bottom = {SamplesOf(bottom), bottom->GetMaxAsBottom(), bottom->IsBucklingGoverning(), bOk};
    d.shear = {SamplesOf(top), top->GetMaxAsShear(), top->IsBucklingGoverning(), tOk};
    // The member line turns red only when both results failed. A single failure still reduces the
    // texts to "!".
    d.memberFailed = !tOk && !bOk;
    d.textFailed = !tOk || !bOk;
    // Example: top reports 3.2 and bottom reports 4.1 for the top face, so the top text is 4.1.
    d.textTop = std::max(top->GetMaxAsTop(), bottom->GetMaxAsTop());
    d.textBottom = std::max(bottom->GetMaxAsBottom(), top->GetMaxAsBottom());
    d.textShear = top->GetMaxAsShear();
    // The gates test the governing result's own amount, not the larger text value.
    d.topGate = top->GetMaxAsTop() > 0.0;
    d.bottomGate = bottom->GetMaxAsBottom() > 0.0;
    // Each face's test compares its own result's buckling-about-z amounts with that same result's
    // top and bottom amounts.
    d.insufficientTop =
        Insufficient(top->GetBuckleZAsLeft(), top->GetBuckleZAsRight(), top->GetMaxAsTop(), top->GetMaxAsBottom());
    d.insufficientBottom = Insufficient(bottom->GetBuckleZAsLeft(), bottom->GetBuckleZAsRight(),
                                        bottom->GetMaxAsTop(), bottom->GetMaxAsBottom());
    const CTKGrConsts::SDiagramColours& c = consts.m_aDiagramColours;
    d.crLongitudinal = c.crReinforcement;
    d.crShifted = c.crShiftedReinforcement;
    d.crShear = c.crShearReinforcement;
    return d;
}

// Builds the second-order drawing from one result. All faces share its samples and status.
// Buckling never governs, so the diagrams always follow the samples, and a single insufficiency
// test marks both faces.
SConcreteDrawing FromR2(IQOENB4200MR2* r, const CTKGrConsts& consts)
{
    SConcreteDrawing d;
    const bool ok = r->GetStatus() == 0;
    d.top = {SamplesOf(r), r->GetMaxAsTop(), false, ok};
    d.bottom = {SamplesOf(r), r->GetMaxAsBottom(), false, ok};
    d.shear = {SamplesOf(r), r->GetMaxAsShear(), false, ok};
    // With one result, a red member line and "!" texts always go together.
    d.memberFailed = d.textFailed = !ok;
    // Makes DrawConcreteLabels write its texts regardless of the two reinforcement switches.
    d.secondOrder = true;
    d.textTop = r->GetMaxAsTop();
    d.textBottom = r->GetMaxAsBottom();
    d.textShear = r->GetMaxAsShear();
    d.topGate = d.textTop > 0.0;
    d.bottomGate = d.textBottom > 0.0;
    d.insufficientTop = d.insufficientBottom =
        Insufficient(r->GetBuckleAsLeft(), r->GetBuckleAsRight(), r->GetMaxAsTop(), r->GetMaxAsBottom());
    const CTKGrConsts::SDiagramColours& c = consts.m_aDiagramColours;
    d.crLongitudinal = c.crReinforcement2;
    d.crShifted = c.crShiftedReinforcement2;
    d.crShear = c.crShearReinforcement2;
    return d;
}

// Formats one value with CString::Format, so the format must take exactly one double, as every
// call here does.
CString Amount(const char* format, double v)
{
    CString text;
    text.Format(format, v);
    return text;
}
} // namespace

// ---- entries -----------------------------------------------------------------

void CTKDraw2D::DrawConcreteResult(CDC* dc, IQMember* member, IQOENB4200MR1* result)
{
    // A single load case passes its result as both top and bottom, so each text maximum reduces to
    // that result's own value.
    DrawConcrete(dc, member, FromR1(result, result, m_consts));
}

void CTKDraw2D::DrawConcreteResultR2(CDC* dc, IQMember* member, IQOENB4200MR2* result)
{
    DrawConcrete(dc, member, FromR2(result, m_consts));
}

void CTKDraw2D::DrawConcreteGroupResult(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom)
{
    DrawConcrete(dc, member, FromR1(top, bottom, m_consts));
}

// Draws the member line first. With design values on, it then draws the diagrams picked by the two
// reinforcement switches. The texts are drawn last and always.
void CTKDraw2D::DrawConcrete(CDC* dc, IQMember* member, const SConcreteDrawing& d)
{
    // Selection overrides both the failed and the normal colour.
    COLORREF colour = d.memberFailed ? m_consts.m_clrDesign.crDesignFailed : m_consts.m_clrDiagram;
    if (member->GetSelected())
        colour = m_consts.m_clrLabel.crSelected;
    DrawMemberLine(dc, NodePoint(member->GetStartNode()), NodePoint(member->GetEndNode()), colour, member->IsCable());
    if (m_options.bDesignValues)
    {
        if (m_options.bLongitudinalReinforcement)
        {
            // The dotted shifted line goes first, so the solid longitudinal diagram paints over it
            // where the two coincide.
            DrawConcreteShifted(dc, member, d);
            DrawConcreteLongitudinal(dc, member, d);
        }
        if (m_options.bShearReinforcement)
            DrawConcreteShear(dc, member, d);
    }
    // Texts are drawn even when bDesignValues is off.
    DrawConcreteLabels(dc, member, d);
}

// ---- the four pieces of each form ------------------------------------------------

void CTKDraw2D::DrawReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* result)
{
    // Each wrapper builds the whole drawing again just to draw one piece. Drawing several pieces
    // of one member rebuilds it on every call.
    DrawConcreteLongitudinal(dc, member, FromR1(result, result, m_consts));
}
void CTKDraw2D::DrawReinforcement(CDC* dc, IQMember* member, IQOENB4200MR2* result)
{
    DrawConcreteLongitudinal(dc, member, FromR2(result, m_consts));
}
void CTKDraw2D::DrawReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom)
{
    DrawConcreteLongitudinal(dc, member, FromR1(top, bottom, m_consts));
}
void CTKDraw2D::DrawShiftedReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* result)
{
    DrawConcreteShifted(dc, member, FromR1(result, result, m_consts));
}
void CTKDraw2D::DrawShiftedReinforcement(CDC* dc, IQMember* member, IQOENB4200MR2* result)
{
    DrawConcreteShifted(dc, member, FromR2(result, m_consts));
}
void CTKDraw2D::DrawShiftedReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom)
{
    DrawConcreteShifted(dc, member, FromR1(top, bottom, m_consts));
}
void CTKDraw2D::DrawShearReinforcement(CDC* dc, IQMember* member, IQOENB4200MR1* result)
{
    DrawConcreteShear(dc, member, FromR1(result, result, m_consts));
}
void CTKDraw2D::DrawShearReinforcement(CDC* dc, IQMember* member, IQOENB4200MR2* result)
{
    DrawConcreteShear(dc, member, FromR2(result, m_consts));
}
void CTKDraw2D::DrawReinforcementLabels(CDC* dc, IQMember* member, IQOENB4200MR1* result)
{
    DrawConcreteLabels(dc, member, FromR1(result, result, m_consts));
}
void CTKDraw2D::DrawReinforcementLabels(CDC* dc, IQMember* member, IQOENB4200MR2* result)
{
    DrawConcreteLabels(dc, member, FromR2(result, m_consts));
}
void CTKDraw2D::DrawReinforcementLabels(CDC* dc, IQMember* member, IQOENB4200MR1* top, IQOENB4200MR1* bottom)
{
    DrawConcreteLabels(dc, member, FromR1(top, bottom, m_consts));
}

namespace
{
// The member axis and the ordinates of values along it, in device units.
struct SMemberAxis
{
    // worldA and worldE are in model X/Z coordinates; start and end are their device points.
    CdPoint worldA, worldE, start, end;
    double alpha = 0.0, length = 0.0;

    // Finds the point at distance x along the world line and converts it to device units. x uses
    // the same units as the sample positions and the member length.
    CdPoint At(const CTKDraw2D& draw, double x) const
    {
        CdPoint world, device;
        PointAtDistance(&world, worldA, worldE, x);
        draw.WorldPointToDevice(&device, world);
        return device;
    }
    // Places the value as the offset (0, v) and passes it with the factor and -alpha to
    // ScaleRotateTranslate about the axis point at x. This makes the ordinate turn with the
    // member.
    CdPoint Ordinate(const CTKDraw2D& draw, double v, double factor, double x) const
    {
        CdPoint p(0.0, v);
        ScaleRotateTranslate(p, factor, -alpha, At(draw, x));
        return p;
    }
};

// Takes the member's X and Z node coordinates, its alpha and its length. Every diagram of one
// member is drawn from this same axis.
SMemberAxis AxisOf(const CTKDraw2D& draw, IQMember* member)
{
    SMemberAxis a;
    const IQNode* s = member->GetStartNode();
    const IQNode* e = member->GetEndNode();
    a.worldA = CdPoint(s->GetX(), s->GetZ());
    a.worldE = CdPoint(e->GetX(), e->GetZ());
    draw.WorldPointToDevice(&a.start, a.worldA);
    draw.WorldPointToDevice(&a.end, a.worldE);
    a.alpha = member->GetAlphaY();
    a.length = member->GetLength();
    return a;
}

// One diagram: from the start point along the samples (or, when one value
// governs the whole member, a rectangle) back to the end point. sign -1
// draws on the side of the top reinforcement, +1 on the bottom side.
template <class Value>
void Diagram(CDC* dc, const CTKDraw2D& draw, const SMemberAxis& axis, const SConcreteDrawing::SFace& face,
             double sign, double factor, Value value)
{
    // Moves to the start even when nothing follows, so the current position is always the member
    // start.
    dc->MoveTo(axis.start.ToCPoint());
    // The test is written negated so that a NaN amount also counts as nothing to draw.
    if (!(face.amount > 0.0))
        return;
    // When buckling governs, one value holds along the whole member. The outline runs from the
    // start to the ordinate at 0, across to the ordinate at the member length, then down to the
    // end.
    if (face.buckling)
    {
        dc->LineTo(axis.Ordinate(draw, sign * face.amount, factor, 0.0).ToCPoint());
        dc->LineTo(axis.Ordinate(draw, sign * face.amount, factor, axis.length).ToCPoint());
    }
    else
        for (const IQOENB4200Sample* s : face.samples)
            dc->LineTo(axis.Ordinate(draw, sign * value(*s), factor, s->GetX()).ToCPoint());
    // Ending on the axis at the member end joins the last ordinate back to the member line. The
    // outline is drawn open and not filled.
    dc->LineTo(axis.end.ToCPoint());
}

// The tension line shifted by the samples' shift lengths, from the head
// sample's own position to the tail sample's.
template <class Value, class ShiftOf>
void ShiftedLine(CDC* dc, const CTKDraw2D& draw, const SMemberAxis& axis, const SConcreteDrawing::SFace& face,
                 double sign, double factor, Value value, ShiftOf shift)
{
    dc->MoveTo(axis.start.ToCPoint());
    // A buckling-governed face has no shifted line. An empty sample list returns here too, because
    // front and back below need at least one sample.
    if (!(face.amount > 0.0) || face.buckling || face.samples.empty())
        return;
    const IQOENB4200Sample& head = *face.samples.front();
    const IQOENB4200Sample& tail = *face.samples.back();
    // Example: samples at x 0, 2 and 4 with shift 0.5 give points at 0, then 0.5, 2.5 and 4.5,
    // then back at 4, then the axis end.
    dc->LineTo(axis.Ordinate(draw, sign * value(head), factor, head.GetX()).ToCPoint());
    for (const IQOENB4200Sample* s : face.samples)
        dc->LineTo(axis.Ordinate(draw, sign * value(*s), factor, s->GetX() + shift(*s)).ToCPoint());
    dc->LineTo(axis.Ordinate(draw, sign * value(tail), factor, tail.GetX()).ToCPoint());
    dc->LineTo(axis.end.ToCPoint());
}
} // namespace

// The top diagram goes on the negative side and the bottom diagram on the positive side. Both use
// the reinforcement scale and a solid pen, and each is skipped unless its result's status is 0.
void CTKDraw2D::DrawConcreteLongitudinal(CDC* dc, IQMember* member, const SConcreteDrawing& d)
{
    const SMemberAxis axis = AxisOf(*this, member);
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aDiagramScale.dReinforcementPenWidth), d.crLongitudinal);
    const double f = m_scale[scaleReinforcement];
    if (d.top.valid)
        Diagram(dc, *this, axis, d.top, -1.0, f, [](const IQOENB4200Sample& s) { return s.GetAsTop(); });
    if (d.bottom.valid)
        Diagram(dc, *this, axis, d.bottom, 1.0, f, [](const IQOENB4200Sample& s) { return s.GetAsBottom(); });
}

// Same layout as the longitudinal diagram, but with a dotted pen and the positions moved by each
// sample's shift length.
void CTKDraw2D::DrawConcreteShifted(CDC* dc, IQMember* member, const SConcreteDrawing& d)
{
    const SMemberAxis axis = AxisOf(*this, member);
    CSelectPen pen(dc, PS_DOT, PenWidth(m_consts.m_aDiagramScale.dShiftedReinforcementPenWidth), d.crShifted);
    const double f = m_scale[scaleReinforcement];
    if (d.top.valid)
        ShiftedLine(
            dc, *this, axis, d.top, -1.0, f, [](const IQOENB4200Sample& s) { return s.GetAsTop(); },
            [](const IQOENB4200Sample& s) { return s.GetShiftTop(); });
    if (d.bottom.valid)
        ShiftedLine(
            dc, *this, axis, d.bottom, 1.0, f, [](const IQOENB4200Sample& s) { return s.GetAsBottom(); },
            [](const IQOENB4200Sample& s) { return s.GetShiftBottom(); });
}

// Validity is checked before building the axis. The shear diagram always lies on the top side,
// uses its own scale, and follows the top result's samples in the first-order form.
void CTKDraw2D::DrawConcreteShear(CDC* dc, IQMember* member, const SConcreteDrawing& d)
{
    if (!d.shear.valid)
        return;
    const SMemberAxis axis = AxisOf(*this, member);
    CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aDiagramScale.dReinforcementPenWidth), d.crShear);
    Diagram(dc, *this, axis, d.shear, -1.0, m_scale[scaleShearReinforcement],
            [](const IQOENB4200Sample& s) { return s.GetAsShear(); });
}

void CTKDraw2D::DrawConcreteLabels(CDC* dc, IQMember* member, const SConcreteDrawing& d)
{
    const CdPoint s = NodePoint(member->GetStartNode());
    const CdPoint e = NodePoint(member->GetEndNode());
    const LOGFONT& font = m_consts.m_fontDesign;
    const COLORREF failed = m_consts.m_clrDesign.crDesignFailed;
    // a colours the longitudinal texts and b the shear text.
    COLORREF a = d.crLongitudinal, b = d.crShear;
    // The failed colour is set first and selection overrides it. The insufficiency tests below
    // override both.
    if (d.textFailed)
        a = b = failed;
    if (member->GetSelected())
        a = b = m_consts.m_clrLabel.crSelected;
    // When either result failed, only a centred "!" is written above the member.
    if (d.textFailed)
    {
        DrawMemberLabel(dc, s, e, "!", TA_CENTER | TA_BOTTOM, font, a);
        return;
    }
    // The second-order form writes its texts whatever the two switches say.
    const bool longitudinal = d.secondOrder || m_options.bLongitudinalReinforcement;
    const bool shear = d.secondOrder || m_options.bShearReinforcement;
    // With the top gate open, the shear text rides under the top text through its "\n " prefix.
    // Otherwise it is written on its own. Both are anchored with TA_BOTTOM above the member.
    if (d.topGate)
    {
        if (d.insufficientTop)
            a = b = failed;
        if (longitudinal)
            DrawMemberLabel(dc, s, e, Amount("%6.2f cm2", d.textTop), TA_CENTER | TA_BOTTOM, font, a);
        if (shear)
            DrawMemberLabel(dc, s, e, Amount("\n %6.2f cm2/m", d.textShear), TA_CENTER | TA_BOTTOM, font, b);
    }
    else if (shear)
        DrawMemberLabel(dc, s, e, Amount("%6.2f cm2/m", d.textShear), TA_CENTER | TA_BOTTOM, font, b);
    if (d.bottomGate)
    {
        // Only a changes here. If the top test already set a to the failed colour, the bottom text
        // is also drawn in the failed colour.
        if (d.insufficientBottom)
            a = failed;
        if (longitudinal)
            DrawMemberLabel(dc, s, e, Amount("%6.2f cm2", d.textBottom), TA_CENTER | TA_TOP, font, a);
    }
}
