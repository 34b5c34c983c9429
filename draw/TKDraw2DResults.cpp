// Result diagrams of a load case: deflection and N, Q, M along every member
// with extreme and end values, support reactions as arrows and arcs, and the
// mechanism of a kinematic structure drawn as a first-order deflection.

#include "draw/TKDraw2D.h"

#include "platform/core/NumberFormat.h"
#include "results/SystemR1.h"
#include "draw/GdiSelection.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "model/Geometry.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/LoadCaseREQ.h"
#include "results/SPGroupR1.h"

#include <cmath>
#include <type_traits>

namespace
{
// Pi is computed as acos(-1) because the standard library offers no portable constant for it.
const double kPi = std::acos(-1.0);
// Values no larger than this are not labelled at the member ends.
const double kEndValueEps = std::ldexp(1.0, -23);
} // namespace

// Draws nothing unless bShow1 is set and at least one first-order quantity is switched on. Member
// diagrams are drawn first and support reactions after them, so the arrows lie on top. Members and
// supports are paired with their results by index.
void CTKDraw2D::DrawFirstOrderResults(CDC* dc, IQLoadCase* loadCase)
{
    const SDisplayOptions& o = m_options;
    if (!o.bShow1 || !(o.bN1 || o.bQ1 || o.bM1 || o.bDeflection1 || o.bReactions1))
        return;
    IQSystem* system = loadCase->GetSystem();
    if (!system)
        return;
    // The results are requested for the factor from ResultFactor1, so the drawn values are those
    // of the scaled load case.
    const double factor = ResultFactor1(o, loadCase->GetFactor());
    IQLoadCaseR1* results = loadCase->GetR1(factor);
    if (!results || results->GetStatus() != 0)
        return;
    const int memberCount = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < memberCount; ++i)
    {
        IQMember* member = system->GetMember(i);
        IQMemberR1* result = results->GetMemberR1(i);
        if (result && (!o.bSelectedOnly || member->GetSelected()))
            DrawResultDiagram(dc, member, result);
    }
    if (!o.bReactions1)
        return;
    const int supportCount = static_cast<int>(system->GetSupportCount());
    for (int i = 0; i < supportCount; ++i)
    {
        const IQSupport* support = system->GetSupport(i);
        const IQSupportR1* result = results->GetSupportR1(i);
        // A support is skipped when it has no result or no node. The node index is needed for the
        // selection test.
        if (!result || !support->GetNode())
            continue;
        // With bSelectedOnly set, a support is drawn only if its node belongs to a selected
        // member.
        if (!o.bSelectedOnly || IsNodeOfSelectedMember(support->GetNode()->GetIndex(), system))
            DrawSupportReactions(dc, support, result);
    }
}

// Follows the same steps as the first-order drawing, using the second-order switches and the
// factor from ResultFactor2.
void CTKDraw2D::DrawSecondOrderResults(CDC* dc, IQLoadCase* loadCase)
{
    const SDisplayOptions& o = m_options;
    if (!o.bShow2 || !(o.bN2 || o.bQ2 || o.bM2 || o.bDeflection2 || o.bReactions2))
        return;
    IQSystem* system = loadCase->GetSystem();
    if (!system)
        return;
    IQLoadCaseR2* results = loadCase->GetR2(ResultFactor2(o, loadCase->GetFactor()));
    // Results of a load above the buckling load (status 1) are drawn too.
    if (!results || (results->GetStatus() != 0 && results->GetStatus() != 1))
        return;
    const int memberCount = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < memberCount; ++i)
    {
        IQMember* member = system->GetMember(i);
        IQMemberR2* result = results->GetMemberR2(i);
        if (result && (!o.bSelectedOnly || member->GetSelected()))
            DrawResultDiagramR2(dc, member, result);
    }
    if (!o.bReactions2)
        return;
    const int supportCount = static_cast<int>(system->GetSupportCount());
    for (int i = 0; i < supportCount; ++i)
    {
        const IQSupport* support = system->GetSupport(i);
        const IQSupportR2* result = results->GetSupportR2(i);
        if (result && support->GetNode() &&
            (!o.bSelectedOnly || IsNodeOfSelectedMember(support->GetNode()->GetIndex(), system)))
            DrawSupportReactions(dc, support, result);
    }
}

// Linearised second-order results use the load-case factor only when bFactored2L is set, and
// otherwise use 1.0. Status 1 is accepted here too.
void CTKDraw2D::DrawLinearisedResults(CDC* dc, IQLoadCase* loadCase)
{
    const SDisplayOptions& o = m_options;
    if (!o.bShow2L || !(o.bN2L || o.bNLin2L || o.bQ2L || o.bM2L || o.bDeflection2L || o.bReactions2L))
        return;
    IQSystem* system = loadCase->GetSystem();
    if (!system)
        return;
    IQLoadCaseR2lin* results = loadCase->GetR2lin(o.bFactored2L ? loadCase->GetFactor() : 1.0);
    if (!results || (results->GetStatus() != 0 && results->GetStatus() != 1))
        return;
    const int memberCount = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < memberCount; ++i)
    {
        IQMember* member = system->GetMember(i);
        IQMemberR2* result = results->GetMemberR2(i);
        if (result && (!o.bSelectedOnly || member->GetSelected()))
            DrawResultDiagramR2lin(dc, member, result);
    }
    if (!o.bReactions2L)
        return;
    const int supportCount = static_cast<int>(system->GetSupportCount());
    for (int i = 0; i < supportCount; ++i)
    {
        const IQSupport* support = system->GetSupport(i);
        const IQSupportR2* result = results->GetSupportR2(i);
        if (result && support->GetNode() &&
            (!o.bSelectedOnly || IsNodeOfSelectedMember(support->GetNode()->GetIndex(), system)))
            DrawSupportReactions(dc, support, result);
    }
}

// Draws the envelope of the earthquake group for the horizontal spectrum through the ordinary
// envelope drawing. Nothing is drawn when the group is missing or the earthquake results have a
// nonzero status.
void CTKDraw2D::DrawEarthquakeEnvelope(CDC* dc, IQLoadCase* loadCase)
{
    // The first-order envelope of the group the earthquake calculation made
    // for the horizontal spectrum, with the group switches; the results are
    // never computed here.
    if (!m_options.bShowEarthquake)
        return;
    IQLoadCaseREQ* results = loadCase->GetREQ();
    if (!results || results->GetStatus() != 0)
        return;
    IQLCGroup* group = results->GetEQGroupH();
    if (group)
        DrawEnvelopes(dc, loadCase->GetSystem(), group->GetR1());
}

// Bundles one theory's switches and colours so that a single template, DrawMemberDiagram, serves
// first-order, second-order and linearised results. The three callers fill it by aggregate
// initialisation, so the order of the fields here must match their initialiser order.
struct CTKDraw2D::SDiagramTheory
{
    // Each flag turns on one part: the deflection, N, the constant linearised N', Q, M, the
    // extreme-value texts, or the end labels.
    bool deflection, axial, linearisedAxial, shear, moment, extremes, endValues;
    COLORREF crDeflection, crAxial, crShear, crMoment;
    bool mechanismPen;      // a kinematic structure draws its deflection in the mechanism pen
    double endTextSign;     // end texts stand at pi/2 + sign * alpha
};

// First order is the only theory that checks for the mechanism pen, and it sets endTextSign to +1.
// It never draws the linearised N'.
void CTKDraw2D::DrawResultDiagram(CDC* dc, IQMember* member, IQMemberR1* result)
{
    const SDisplayOptions& o = m_options;
    const CTKGrConsts::SDiagramColours& c = m_consts.m_aDiagramColours;
    const SDiagramTheory theory{o.bDeflection1, o.bN1,        false,       o.bQ1,      o.bM1, o.bMinMax1,
                                o.bEndValues1,  c.crDeflection, c.crAxialForce, c.crShearForce, c.crMoment,
                                true,           1.0};
    DrawMemberDiagram(dc, member, result, theory);
}

// Second order uses its own colours and an end-text sign of -1. It has no mechanism pen and no N'.
void CTKDraw2D::DrawResultDiagramR2(CDC* dc, IQMember* member, IQMemberR2* result)
{
    const SDisplayOptions& o = m_options;
    const CTKGrConsts::SDiagramColours& c = m_consts.m_aDiagramColours;
    const SDiagramTheory theory{o.bDeflection2, o.bN2,         false,        o.bQ2,       o.bM2, o.bMinMax2,
                                o.bEndValues2,  c.crDeflection2, c.crAxialForce2, c.crShearForce2, c.crMoment2,
                                false,          -1.0};
    DrawMemberDiagram(dc, member, result, theory);
}

// The linearised theory is the only caller that can turn on the constant axial force N', through
// bNLin2L.
void CTKDraw2D::DrawResultDiagramR2lin(CDC* dc, IQMember* member, IQMemberR2* result)
{
    const SDisplayOptions& o = m_options;
    const CTKGrConsts::SDiagramColours& c = m_consts.m_aDiagramColours;
    const SDiagramTheory theory{o.bDeflection2L, o.bN2L,          o.bNLin2L,        o.bQ2L,       o.bM2L, o.bMinMax2L,
                                o.bEndValues2L,  c.crDeflectionLin, c.crAxialForceLin, c.crShearForceLin, c.crMomentLin,
                                false,           -1.0};
    DrawMemberDiagram(dc, member, result, theory);
}

// Draws the parts in a fixed order: deflection, N, N', M, Q. Each part appends its extremes to the
// shared maxima and minima strings, and both blocks are placed once at the end. End labels are
// drawn directly as each part is drawn.
template <class TMember>
void CTKDraw2D::DrawMemberDiagram(CDC* dc, IQMember* member, TMember* result, const SDiagramTheory& theory)
{
    const CTKGrConsts::SDiagramPens& pens = m_consts.m_aDiagramScale;
    const double alpha = member->GetAlphaY();
    const IQNode* a = member->GetStartNode();
    const IQNode* e = member->GetEndNode();
    const CdPoint worldA(a->GetX(), a->GetZ());
    const CdPoint worldE(e->GetX(), e->GetZ());
    const CdPoint dA = NodePoint(a);
    const CdPoint dE = NodePoint(e);
    // Turns a distance x along the member chord into a device point on the member axis.
    auto axisPoint = [&](double x) {
        CdPoint world;
        PointAtDistance(&world, worldA, worldE, x);
        CdPoint device;
        WorldPointToDevice(&device, world);
        return device;
    };
    // Places a value perpendicular to the axis at base. The value is scaled by factor and rotated
    // by -alpha.
    auto ordinate = [&](double v, double factor, const CdPoint& base) {
        CdPoint p(0.0, v);
        ScaleRotateTranslate(p, factor, -alpha, base);
        return p;
    };
    const int samples = result->GetSampleCount();
    const double s = SymbolScale();

    // End-value labels stand beside the ordinate built on the member end,
    // on the side of the value's sign.
    auto endLabel = [&](bool atStart, const CdPoint& endPoint, double signValue, const CString& text) {
        // Any value below the epsilon, including zero, counts as negative. Because callers skip
        // values whose magnitude is within the epsilon, in practice a positive value over 2^-23
        // gives +1 and a negative one gives -1.
        const double k = signValue < kEndValueEps ? -1.0 : 1.0;
        CdPoint anchor(0.0, k * m_consts.m_aDiagram.nLabelOffset);
        ScaleRotateTranslate(anchor, s, alpha, endPoint);
        UINT align;
        // At the start end the text is left-aligned on the negative side and right-aligned on the
        // positive side. At the end end it is bottom-aligned instead of top-aligned.
        if (atStart)
            align = k < 0.0 ? TA_LEFT | TA_TOP : TA_RIGHT | TA_TOP;
        else
            align = k < 0.0 ? TA_LEFT | TA_BOTTOM : TA_RIGHT | TA_BOTTOM;
        // The text angle is pi/2 + alpha for first order and pi/2 - alpha for second order and
        // linearised results.
        DrawLabel(dc, anchor, kPi / 2.0 + theory.endTextSign * alpha, text, align, m_consts.m_fontDiagramValue,
                  m_consts.m_clrDiagram);
    };

    CString maxima, minima;

    if (theory.deflection)
    {
        int width = PenWidth(pens.dDeflectionPenWidth);
        COLORREF colour = theory.crDeflection;
        // Only the first-order theory checks the system state. Status 1 of the system's
        // first-order state marks a kinematic structure.
        if (theory.mechanismPen)
        {
            IQSystem* system = member->GetSystem();
            const IQSystemR1* state = system ? system->GetSystemR1() : nullptr;
            if (state && state->GetStatus() == 1)
            {
                // A kinematic chain: the mechanism pattern in a heavy red pen.
                width = RoundToInt(pens.dDeflectionPenWidth * s * 3.0);
                colour = m_consts.m_aDiagramColours.crMechanism;
            }
        }
        {
            CSelectPen pen(dc, PS_SOLID, width, colour);
            // Same polyline as a mode curve, with the deformation scale. No samples means no line.
            for (int i = 0; i < samples; ++i)
            {
                const auto* sample = result->GetSample(i);
                CdPoint p(sample->GetU(), sample->GetW());
                ScaleRotateTranslate(p, m_scale[scaleDeformation], -alpha, axisPoint(sample->GetX()));
                if (i == 0)
                    dc->MoveTo(p.ToCPoint());
                else
                    dc->LineTo(p.ToCPoint());
            }
        }
        if (theory.extremes)
        {
            // Deflections are shown in mm and rotations in mrad. For example, 0.0042 m prints as
            // 4.200 mm.
            maxima.AppendFormat("u: %s mm\n", FormatFixedUnsignedZero(result->GetMaxU() * 1000.0, 3).c_str());
            maxima.AppendFormat("w: %s mm\n", FormatFixedUnsignedZero(result->GetMaxW() * 1000.0, 3).c_str());
            maxima.AppendFormat("phiy: %s mrad\n", FormatFixedUnsignedZero(result->GetMaxPhi() * 1000.0, 3).c_str());
            minima.AppendFormat("u: %s mm\n", FormatFixedUnsignedZero(result->GetMinU() * 1000.0, 3).c_str());
            minima.AppendFormat("w: %s mm\n", FormatFixedUnsignedZero(result->GetMinW() * 1000.0, 3).c_str());
            minima.AppendFormat("phiy: %s mrad\n", FormatFixedUnsignedZero(result->GetMinPhi() * 1000.0, 3).c_str());
        }
        // Labels the first and last samples. An end is skipped only when both u and w lie within
        // the epsilon. The label stands at the deflected end point, on the side given by the sign
        // of w.
        if (theory.endValues && samples > 0)
            for (int end = 0; end < 2; ++end)
            {
                const auto* sample = result->GetSample(end == 0 ? 0 : samples - 1);
                const double u = sample->GetU();
                const double w = sample->GetW();
                if (std::fabs(u) <= kEndValueEps && std::fabs(w) <= kEndValueEps)
                    continue;
                CdPoint p(u, w);
                ScaleRotateTranslate(p, m_scale[scaleDeformation], -alpha, end == 0 ? dA : dE);
                endLabel(end == 0, p, w, CString::Formatted("%s, %s", FormatFixedUnsignedZero(u, 3).c_str(), FormatFixedUnsignedZero(w, 3).c_str()));
            }
    }

    enum EQuantity { quantityN, quantityM, quantityQ };
    // Each force diagram is a closed outline: it starts on the start node, passes through the
    // scaled ordinate of every sample and returns to the end node. The switch selects the scale,
    // pen width, colour, text format and extremes for N, M or Q.
    auto forceDiagram = [&](EQuantity q) {
        double factor = 0.0, width = 0.0, maxValue = 0.0, minValue = 0.0;
        COLORREF colour = 0;
        const char* line = "";
        switch (q)
        {
        case quantityN:
            factor = m_scale[scaleAxialForce];
            width = pens.dAxialForcePenWidth;
            colour = theory.crAxial;
            line = "N: %.2f kN\n";
            maxValue = result->GetMaxN();
            minValue = result->GetMinN();
            break;
        case quantityM:
            factor = m_scale[scaleMoment];
            width = pens.dMomentPenWidth;
            colour = theory.crMoment;
            line = "M: %.2f kNm\n";
            maxValue = result->GetMaxM();
            minValue = result->GetMinM();
            break;
        case quantityQ:
            factor = m_scale[scaleShearForce];
            width = pens.dShearForcePenWidth;
            colour = theory.crShear;
            line = "Q: %.2f kN\n";
            maxValue = result->GetMaxQ();
            minValue = result->GetMinQ();
            break;
        }
        // Reads the quantity chosen for this call from a sample. Both the outline and the end
        // labels use it.
        auto value = [&](const auto* sample) {
            return q == quantityN ? sample->GetN() : q == quantityM ? sample->GetM() : sample->GetQ();
        };
        {
            CSelectPen pen(dc, PS_SOLID, PenWidth(width), colour);
            dc->MoveTo(dA.ToCPoint());
            for (int i = 0; i < samples; ++i)
            {
                const auto* sample = result->GetSample(i);
                dc->LineTo(ordinate(value(sample), factor, axisPoint(sample->GetX())).ToCPoint());
            }
            dc->LineTo(dE.ToCPoint());
        }
        if (theory.extremes)
        {
            // The extremes use the two-decimal format chosen in the switch. For example, a maximum
            // M of 12.345 prints as "M: 12.35 kNm" (rounded with %.2f).
            maxima.AppendFormat(line, maxValue);
            minima.AppendFormat(line, minValue);
        }
        if (theory.endValues && samples > 0)
            for (int end = 0; end < 2; ++end)
            {
                // An end value within the epsilon of zero gets no label. Nonzero values are
                // labelled at their ordinate tip with two decimals.
                const double v = value(result->GetSample(end == 0 ? 0 : samples - 1));
                if (std::fabs(v) <= kEndValueEps)
                    continue;
                endLabel(end == 0, ordinate(v, factor, end == 0 ? dA : dE), v, CString(FormatFixedUnsignedZero(v, 2).c_str()));
            }
    };
    if (theory.axial)
        forceDiagram(quantityN);
    // This block is compiled only for the second-order member type, because the call to
    // GetAxialForce is valid only there.
    if constexpr (std::is_same_v<TMember, IQMemberR2>)
    {
        if (theory.linearisedAxial)
        {
            // The constant axial force of the linearisation, N'.
            const double nLin = result->GetAxialForce();
            const double factor = m_scale[scaleAxialForce];
            {
                CSelectPen pen(dc, PS_SOLID, PenWidth(pens.dAxialForcePenWidth),
                               m_consts.m_aDiagramColours.crLinearisedAxialForce);
                dc->MoveTo(dA.ToCPoint());
                // N' is constant, so its outline is a rectangle. It runs from the start node up to
                // the ordinate at distance 0, along to the ordinate at the member length, and back
                // down to the end node.
                dc->LineTo(ordinate(nLin, factor, axisPoint(0.0)).ToCPoint());
                dc->LineTo(ordinate(nLin, factor, axisPoint(member->GetLength())).ToCPoint());
                dc->LineTo(dE.ToCPoint());
            }
            // N' is added only to the maxima block, because it has a single value.
            if (theory.extremes)
                maxima.AppendFormat("N': %s kN\n", FormatFixedUnsignedZero(nLin, 2).c_str());
        }
    }
    if (theory.moment)
        forceDiagram(quantityM);
    if (theory.shear)
        forceDiagram(quantityQ);

    // The leading newline is added whenever design values are on. It only shows when the extremes
    // are drawn below.
    if (m_options.bDesignValues)
        minima = CString("\n") + minima;
    // The extremes blocks are drawn once, after every part has appended its lines.
    if (theory.extremes)
    {
        DrawMemberLabel(dc, dA, dE, maxima, TA_CENTER, m_consts.m_fontDiagramValue, m_consts.m_clrDiagram);
        DrawMemberLabel(dc, dA, dE, minima, TA_CENTER | TA_BOTTOM, m_consts.m_fontDiagramValue,
                        m_consts.m_clrDiagram);
    }
}

// Both overloads pass N, Q and M to DrawReactions. They differ only in the result type they read.
void CTKDraw2D::DrawSupportReactions(CDC* dc, const IQSupport* support, const IQSupportR1* result)
{
    DrawReactions(dc, support, result->GetN(), result->GetQ(), result->GetM());
}

void CTKDraw2D::DrawSupportReactions(CDC* dc, const IQSupport* support, const IQSupportR2* result)
{
    DrawReactions(dc, support, result->GetN(), result->GetQ(), result->GetM());
}

// Builds everything in device space, in the support's local axes rotated by -beta. The N arrow
// starts at an offset along local x and the Q arrow at an offset along local z. Both shafts have
// the same length, and labels sit beyond the shaft tips at a fixed angle. A component is drawn
// only when its magnitude exceeds its autoscale epsilon. Labels show the absolute value, so the
// arrow direction carries the sign.
void CTKDraw2D::DrawReactions(CDC* dc, const IQSupport* support, double n, double q, double m)
{
    const CTKGrConsts::SReaction& c = m_consts.m_aDiagramValue;
    const COLORREF colour = m_consts.m_clrDiagramValue;
    const double beta = support->GetAlphaY();
    const CdPoint k = NodePoint(support->GetNode());
    const CdPoint cN = Place(c.dReactionOffsetX, 0.0, -beta, k);
    const CdPoint cQ = Place(0.0, c.dReactionOffsetZ, -beta, k);
    const CdPoint eN = Place(c.dReactionArrowLength, 0.0, -beta, cN);
    const CdPoint eQ = Place(0.0, c.dReactionArrowLength, -beta, cQ);
    const CdPoint lN = Place(c.dReactionLabelOffset, 0.0, -beta - c.dReactionLabelAngle, eN);
    const CdPoint lQ = Place(0.0, c.dReactionLabelOffset, c.dReactionLabelAngle - beta, eQ);
    const int width = PenWidth(c.dReactionPenWidth);

    if (std::fabs(n) > m_consts.m_aAutoScaleMin.dEpsAxialForce)
    {
        {
            CSelectPen pen(dc, PS_SOLID, width, colour);
            dc->MoveTo(cN.ToCPoint());
            dc->LineTo(eN.ToCPoint());
        }
        // For n >= 0 the arrow head sits at the shaft start. For negative n it sits at the far
        // end, turned by pi.
        if (n >= 0.0)
            DrawArrowHead(dc, cN, beta, colour);
        else
            DrawArrowHead(dc, eN, beta - kPi, colour);
        DrawLabel(dc, lN, beta, CString::Formatted("%.2f", std::fabs(n)), TA_LEFT | TA_BOTTOM,
                  m_consts.m_fontDiagramValue, colour);
    }
    if (std::fabs(q) > m_consts.m_aAutoScaleMin.dEpsShearForce)
    {
        {
            CSelectPen pen(dc, PS_SOLID, width, colour);
            dc->MoveTo(cQ.ToCPoint());
            dc->LineTo(eQ.ToCPoint());
        }
        // Q follows the same rule, with the heads turned by -pi/2 and -3pi/2 to lie along local z.
        if (q >= 0.0)
            DrawArrowHead(dc, cQ, beta - kPi / 2.0, colour);
        else
            DrawArrowHead(dc, eQ, beta - 3.0 * kPi / 2.0, colour);
        DrawLabel(dc, lQ, beta, CString::Formatted("%.2f", std::fabs(q)), TA_LEFT | TA_TOP,
                  m_consts.m_fontDiagramValue, colour);
    }
    if (std::fabs(m) > m_consts.m_aAutoScaleMin.dEpsMoment)
    {
        // The moment arc is centred on the Q arrow's start point. Its direction follows the sign
        // of m, and it uses the load font instead of the diagram font.
        DrawMomentArc(dc, cQ, kPi + beta, m < 0.0, colour);
        DrawMomentLabel(dc, cQ, beta, CString::Formatted("%.2f", std::fabs(m)), m_consts.m_fontLoad, m < 0.0, colour);
    }
}

// Draws the first-order pattern only when the system's first-order state has status 1. Because
// DrawResultDiagram reads m_options, the switches are changed for the call and restored
// afterwards. The first-order theory then picks the mechanism pen for every member.
void CTKDraw2D::DrawKinematicChain(CDC* dc, IQSystem* system)
{
    const IQSystemR1* state = system->GetSystemR1();
    if (!state || state->GetStatus() != 1)
        return;
    IQLoadCaseR1* pattern = system->GetLoadCaseR1();
    if (!pattern)
        return;
    // Only the deflection of the first-order switches is drawn; the user's
    // choice of extreme and end values is kept. The copy of the options is
    // restored afterwards.
    const SDisplayOptions saved = m_options;
    // Forcing bShow1 and the deflection on, and the forces and reactions off, leaves only the
    // deflection line, plus any extreme and end values the user had chosen.
    m_options.bShow1 = true;
    m_options.bDeflection1 = true;
    m_options.bN1 = false;
    m_options.bQ1 = false;
    m_options.bM1 = false;
    m_options.bReactions1 = false;
    const int count = static_cast<int>(system->GetMemberCount());
    // Unlike the normal drawing, this ignores bSelectedOnly. Every member with a pattern result is
    // drawn.
    for (int i = 0; i < count; ++i)
        if (IQMemberR1* result = pattern->GetMemberR1(i))
            DrawResultDiagram(dc, system->GetMember(i), result);
    // Restores the user's options in full, so the next drawing uses the user's switches again.
    m_options = saved;
}
