// Envelope diagrams of load-case and superposition groups: per member up to
// thirty curves (the extreme and its two accompanying values for ten
// extremes) with the member's extreme values as text, and at every support
// the extreme reactions with their accompanying values.

#include "draw/TKDraw2D.h"

#include "draw/GdiSelection.h"
#include "loads/IQLCGroup.h"
#include "loads/IQSPGroup.h"
#include "model/Geometry.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "platform/core/NumberFormat.h"
#include "results/IQSPResults.h"
#include "results/SPGroupR1.h"
#include "results/SPGroupR2.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace
{
const double kPi = std::acos(-1.0);

// Extreme k of the envelope (0 max u, 1 max w, 2 max phi, 3 min u, 4 min w,
// 5 min phi, 6 max N, 7 max Q, 8 max M, 9 min N, 10 min Q, 11 min M) and the
// value j of it: the extreme itself (0) and its two accompanying values.
template <class T>
double DeflectionValue(const T& r, int k, int j)
{
    // The flat index 3k + j selects the getter, so k = 3 (minimum u) with j = 1 gives 10 and the w
    // at minimum u. The indices of k = 2 and k = 5 (6 to 8, 15 to 17) and every force extreme fall
    // to the default and yield 0.
    switch (3 * k + j)
    {
    case 0: return r.GetMaxU();
    case 1: return r.GetWAtMaxU();
    case 2: return r.GetPhiAtMaxU();
    case 3: return r.GetMaxW();
    case 4: return r.GetUAtMaxW();
    case 5: return r.GetPhiAtMaxW();
    case 9: return r.GetMinU();
    case 10: return r.GetWAtMinU();
    case 11: return r.GetPhiAtMinU();
    case 12: return r.GetMinW();
    case 13: return r.GetUAtMinW();
    case 14: return r.GetPhiAtMinW();
    default: return 0.0;
    }
}

template <class T>
double ForceValue(const T& r, int k, int j)
{
    // Only k = 6 to 11 reach a case here (indices 18 to 35). For example, k = 7 with j = 2 gives
    // 23, the moment at maximum Q. Any deflection extreme yields 0.
    switch (3 * k + j)
    {
    case 18: return r.GetMaxN();
    case 19: return r.GetQAtMaxN();
    case 20: return r.GetMAtMaxN();
    case 21: return r.GetMaxQ();
    case 22: return r.GetNAtMaxQ();
    case 23: return r.GetMAtMaxQ();
    case 24: return r.GetMaxM();
    case 25: return r.GetNAtMaxM();
    case 26: return r.GetQAtMaxM();
    case 27: return r.GetMinN();
    case 28: return r.GetQAtMinN();
    case 29: return r.GetMAtMinN();
    case 30: return r.GetMinQ();
    case 31: return r.GetNAtMinQ();
    case 32: return r.GetMAtMinQ();
    case 33: return r.GetMinM();
    case 34: return r.GetNAtMinM();
    case 35: return r.GetQAtMinM();
    default: return 0.0;
    }
}

// Templated on the result type, so that the same index scheme reads member results, their samples
// and support results of both families. Any type with these getters works.
template <class T>
double EnvelopeValue(const T& r, int k, int j)
{
    return k < 6 ? DeflectionValue(r, k, j) : ForceValue(r, k, j);
}

// The order is the index into the four pen styles of DrawEnvelopeCurves, so the styles array must
// list deflection, axial, shear and moment in this same order.
enum EQuantity { qDeflection, qAxial, qShear, qMoment };

// The quantity that curve (k, j) plots.
EQuantity CurveQuantity(int k, int j)
{
    // Every deflection extreme plots as a deflection curve, its accompanying phi value included.
    if (k < 6)
        return qDeflection;
    static const EQuantity forces[3][3] = {{qAxial, qShear, qMoment}, {qShear, qAxial, qMoment},
                                           {qMoment, qAxial, qShear}};
    // The row is the kind of extreme: 0 for N (k = 6 and 9), 1 for Q (7 and 10) and 2 for M (8 and
    // 11). The column is j. For example, k = 10 with j = 1 gives row 1, column 1, qAxial: the N at
    // minimum Q.
    return forces[(k - 6) % 3][j];
}

// The text line of curve (k, j) of the member's text block.
const char* CurveFormat(int k, int j)
{
    // Indexed like the values, k in 0 to 11 and j in 0 to 2. The rows of k = 2 and k = 5 are
    // empty, and the drawing loop never asks for them.
    static const char* const formats[12][3] = {
        {"u: %.3f mm\n", "uMax_w : %.3f mm\n", "uMax_PhiY : %.3f mrad\n"},
        {"w: %.3f mm\n", "wMax_u : %.3f mm\n", "wMax_PhiY : %.3f mrad\n"},
        {"", "", ""},
        {"u: %.3f mm\n", "uMin_w : %.3f mm\n", "uMin_PhiY : %.3f mrad\n"},
        {"w: %.3f mm\n", "wMin_u : %.3f mm\n", "wMin_PhiY : %.3f mrad\n"},
        {"", "", ""},
        {"N: %.2f kN\n", "NMax_QZ : %.2f kN\n", "NMax_MY : %.2f kNm\n"},
        {"QZ: %.2f kN\n", "QZMax_N : %.2f kN\n", "QZMax_MY : %.2f kNm\n"},
        {"MY: %.2f kNm\n", "MYMax_N : %.2f kN\n", "MYMax_QZ : %.2f kN\n"},
        {"N: %.2f kN\n", "NMin_QZ : %.2f kN\n", "NMin_MY : %.2f kNm\n"},
        {"QZ: %.2f kN\n", "QZMin_N : %.2f kN\n", "QZMin_MY : %.2f kNm\n"},
        {"MY: %.2f kNm\n", "MYMin_N : %.2f kN\n", "MYMin_QZ : %.2f kN\n"},
    };
    return formats[k][j];
}

bool IsMinimum(int k)
{
    // Minimum u, minimum w and the three force minima. These are the curves drawn dotted, and
    // their text goes into the minima block.
    return k == 3 || k == 4 || k == 9 || k == 10 || k == 11;
}
} // namespace

void CTKDraw2D::DrawLoadCaseGroupEnvelope(CDC* dc, IQLCGroup* group)
{
    // Drawn only when the first-order envelope display is on. The second-order entry points test
    // envelope2L instead.
    if (m_options.envelope1.bShow)
        DrawEnvelopes(dc, group->GetSystem(), group->GetR1());
}

void CTKDraw2D::DrawSuperpositionGroupEnvelope(CDC* dc, IQSPGroup* group)
{
    if (m_options.envelope1.bShow)
        DrawEnvelopes(dc, group->GetSystem(), group->GetR1());
}

void CTKDraw2D::DrawLoadCaseGroupEnvelopeR2(CDC* dc, IQLCGroup* group)
{
    if (m_options.envelope2L.bShow)
        DrawEnvelopesR2(dc, group->GetSystem(), group->GetR2());
}

void CTKDraw2D::DrawSuperpositionGroupEnvelopeR2(CDC* dc, IQSPGroup* group)
{
    if (m_options.envelope2L.bShow)
        DrawEnvelopesR2(dc, group->GetSystem(), group->GetR2());
}

void CTKDraw2D::DrawEnvelopes(CDC* dc, IQSystem* system, IQSPGroupR1* results)
{
    // Forwards to the shared template, which picks the first-order accessors and options from the
    // result type.
    DrawEnvelopeFamily(dc, system, results);
}

void CTKDraw2D::DrawEnvelopesR2(CDC* dc, IQSystem* system, IQSPGroupR2* results)
{
    DrawEnvelopeFamily(dc, system, results);
}

template <class TGroup>
void CTKDraw2D::DrawEnvelopeFamily(CDC* dc, IQSystem* system, TGroup* results)
{
    // Decided at compile time from the result type. It selects the R2 accessors and the envelope2L
    // options throughout.
    constexpr bool second = std::is_same_v<TGroup, IQSPGroupR2>;
    // A missing system, missing results or any nonzero status draws nothing at all, neither member
    // curves nor reactions.
    if (!system || !results || results->GetStatus() != 0)
        return;
    const bool selectedOnly = m_options.bSelectedOnly;
    const int memberCount = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < memberCount; ++i)
    {
        IQMember* member = system->GetMember(i);
        // With the selection filter on, only selected members get curves. A member whose result is
        // null is skipped silently.
        if (selectedOnly && !member->GetSelected())
            continue;
        if constexpr (second)
        {
            if (IQSPMemberR2* result = results->GetSPMemberR2(i))
                DrawEnvelopeDiagramR2(dc, member, result);
        }
        else
        {
            if (IQSPMemberR1* result = results->GetSPMemberR1(i))
                DrawEnvelopeDiagram(dc, member, result);
        }
    }
    // Reactions come after all member curves and only when the reaction option of this family is
    // set.
    if (!(second ? m_options.envelope2L.bReactions : m_options.envelope1.bReactions))
        return;
    const int supportCount = static_cast<int>(system->GetSupportCount());
    for (int i = 0; i < supportCount; ++i)
    {
        const IQSupport* support = system->GetSupport(i);
        // A support without a node has no place to draw at.
        if (!support->GetNode())
            continue;
        // With the selection filter on, a support is drawn only at a node of some selected member.
        if (selectedOnly && !IsNodeOfSelectedMember(support->GetNode()->GetIndex(), system))
            continue;
        if constexpr (second)
        {
            if (const IQSPSupportR2* result = results->GetSPSupportR2(i))
                DrawSupportEnvelopeR2(dc, support, result);
        }
        else
        {
            if (const IQSPSupportR1* result = results->GetSPSupportR1(i))
                DrawSupportEnvelope(dc, support, result);
        }
    }
}

void CTKDraw2D::DrawEnvelopeDiagram(CDC* dc, IQMember* member, IQSPMemberR1* result)
{
    DrawEnvelopeCurves(dc, member, result);
}

void CTKDraw2D::DrawEnvelopeDiagramR2(CDC* dc, IQMember* member, IQSPMemberR2* result)
{
    DrawEnvelopeCurves(dc, member, result);
}

template <class TMember>
void CTKDraw2D::DrawEnvelopeCurves(CDC* dc, IQMember* member, TMember* result)
{
    constexpr bool second = std::is_same_v<TMember, IQSPMemberR2>;
    const SEnvelopeDisplay& o = second ? m_options.envelope2L : m_options.envelope1;
    const CTKGrConsts::SEnvelopeColours& colours = m_consts.m_clrEnvelope;
    const CTKGrConsts::SDiagramPens& pens = m_consts.m_aDiagramScale;
    // The member's angle. It is negated when rotating the ordinates, as with every other rotation
    // in this drawing code.
    const double alpha = member->GetAlphaY();
    const IQNode* a = member->GetStartNode();
    const IQNode* e = member->GetEndNode();
    const CdPoint worldA(a->GetX(), a->GetZ());
    const CdPoint worldE(e->GetX(), e->GetZ());
    // Each curve starts at the start node's device point and ends at the end node's, so the
    // diagram closes against the member axis.
    const CdPoint dA = NodePoint(a);
    const CdPoint dE = NodePoint(e);

    struct SStyle
    {
        double width;
        COLORREF colour;
        double factor;
    };
    // Indexed by EQuantity. The second-order family uses its own set of colours with the same
    // widths and scales.
    const SStyle styles[4] = {
        {pens.dDeflectionPenWidth, second ? colours.crEnvelopeDeflection2 : colours.crEnvelopeDeflection,
         m_scale[scaleDeformation]},
        {pens.dAxialForcePenWidth, second ? colours.crEnvelopeAxialForce2 : colours.crEnvelopeAxialForce,
         m_scale[scaleAxialForce]},
        {pens.dShearForcePenWidth, second ? colours.crEnvelopeShearForce2 : colours.crEnvelopeShearForce,
         m_scale[scaleShearForce]},
        {pens.dMomentPenWidth, second ? colours.crEnvelopeMoment2 : colours.crEnvelopeMoment, m_scale[scaleMoment]},
    };

    // The member's maximum and minimum lines are collected separately and drawn as two text blocks
    // at the end.
    CString maxima, minima;
    const int samples = result->GetSampleCount();
    // The order of k decides which curves are drawn over others and the order of the lines within
    // each text block. Extremes 2 and 5 (phi) are never drawn as extremes of their own.
    for (int k : {3, 4, 0, 1, 9, 10, 11, 6, 7, 8})
    {
        if constexpr (second)
        {
            // The fixed axial force N' of the linearisation stands between
            // the maximum-w and the minimum-N curves.
            if (k == 9 && o.bNLin)
            {
                // One constant N' for the whole member, drawn as a straight ordinate line parallel
                // to the member.
                const double nLin = result->GetAxialForce();
                const double factor = m_scale[scaleAxialForce];
                auto at = [&](double x) {
                    CdPoint world;
                    PointAtDistance(&world, worldA, worldE, x);
                    CdPoint base;
                    WorldPointToDevice(&base, world);
                    CdPoint p(0.0, nLin);
                    ScaleRotateTranslate(p, factor, -alpha, base);
                    return p;
                };
                {
                    CSelectPen pen(dc, PS_SOLID, PenWidth(pens.dAxialForcePenWidth),
                                   colours.crEnvelopeLinearisedAxialForce);
                    // The path goes from the start node out to the N' ordinate, along the member,
                    // and back to the end node.
                    dc->MoveTo(dA.ToCPoint());
                    dc->LineTo(at(0.0).ToCPoint());
                    dc->LineTo(at(member->GetLength()).ToCPoint());
                    dc->LineTo(dE.ToCPoint());
                }
                // The N' line lands in the maxima block after the maximum-w lines and before the
                // maximum-N lines.
                if (o.bMinMax)
                    maxima.AppendFormat("N': %s kN\n", FormatFixedUnsignedZero(nLin, 2).c_str());
            }
        }
        for (int j = 0; j < 3; ++j)
        {
            // The display flags use the same flat index as the values: k = 4, j = 0 tests flag 12.
            if (!o.abMember[3 * k + j])
                continue;
            // Every curve, u and phi included, is an ordinate diagram
            // perpendicular to the member; minima dotted, maxima solid.
            const SStyle& style = styles[CurveQuantity(k, j)];
            {
                // Minima get a dotted cosmetic pen of width 0. Maxima use the quantity's width.
                CSelectPen pen(dc, IsMinimum(k) ? PS_DOT : PS_SOLID, IsMinimum(k) ? 0 : PenWidth(style.width),
                               style.colour);
                dc->MoveTo(dA.ToCPoint());
                // A polyline runs from the start node through the ordinate at every sample to the
                // end node. With no samples it degenerates to the member's own line.
                for (int i = 0; i < samples; ++i)
                {
                    const auto* sample = result->GetSample(i);
                    CdPoint world;
                    PointAtDistance(&world, worldA, worldE, sample->GetX());
                    CdPoint base;
                    WorldPointToDevice(&base, world);
                    // The ordinate lies on the local axis perpendicular to the member. It is
                    // scaled by the quantity's factor, turned by the member's angle and placed at
                    // the sample's point on the member.
                    CdPoint p(0.0, EnvelopeValue(*sample, k, j));
                    ScaleRotateTranslate(p, style.factor, -alpha, base);
                    dc->LineTo(p.ToCPoint());
                }
                dc->LineTo(dE.ToCPoint());
            }
            if (o.bMinMax)
            {
                // The text shows the member's overall extreme from the result, not a sample value.
                double value = EnvelopeValue(*result, k, j);
                // Deflections are multiplied by 1000 for the mm and mrad formats, so 0.0042 prints
                // as 4.200.
                if (k < 6)
                    value *= 1000.0;
                (IsMinimum(k) ? minima : maxima).AppendFormat(CurveFormat(k, j), value);
            }
        }
    }
    // With design values shown, the minima block starts with an empty line, moving its text one
    // line.
    if (m_options.bDesignValues)
        minima = CString("\n") + minima;
    if (o.bMinMax)
    {
        // Both blocks are centred between the member's ends. The maxima use top alignment and the
        // minima bottom alignment, so they sit on opposite sides of one anchor.
        DrawMemberLabel(dc, dA, dE, maxima, TA_CENTER, m_consts.m_fontDiagramValue, m_consts.m_clrDiagram);
        DrawMemberLabel(dc, dA, dE, minima, TA_CENTER | TA_BOTTOM, m_consts.m_fontDiagramValue,
                        m_consts.m_clrDiagram);
    }
}

void CTKDraw2D::DrawSupportEnvelope(CDC* dc, const IQSupport* support, const IQSPSupportR1* result)
{
    DrawSupportValues(dc, support, result);
}

void CTKDraw2D::DrawSupportEnvelopeR2(CDC* dc, const IQSupport* support, const IQSPSupportR2* result)
{
    DrawSupportValues(dc, support, result);
}

template <class TSupport>
void CTKDraw2D::DrawSupportValues(CDC* dc, const IQSupport* support, const TSupport* result)
{
    constexpr bool second = std::is_same_v<TSupport, IQSPSupportR2>;
    const SEnvelopeDisplay& o = second ? m_options.envelope2L : m_options.envelope1;
    const CTKGrConsts::SReaction& c = m_consts.m_aDiagramValue;
    const COLORREF colour = m_consts.m_clrDiagramValue;
    // One threshold, the axial-force auto-scale minimum, serves all three quantities. Values whose
    // magnitude is at most eps count as zero.
    const double eps = m_consts.m_aAutoScaleMin.dEpsAxialForce;
    const double beta = support->GetAlphaY();
    const CdPoint k = NodePoint(support->GetNode());
    // The N arrow starts one x offset from the node along the support's axis, the Q arrow one z
    // offset across it. Each arrow ends one arrow length further on, and the Q label sits beyond
    // the Q arrow's end at the label angle.
    const CdPoint cN = Place(c.dReactionOffsetX, 0.0, -beta, k);
    const CdPoint cQ = Place(0.0, c.dReactionOffsetZ, -beta, k);
    const CdPoint eN = Place(c.dReactionArrowLength, 0.0, -beta, cN);
    const CdPoint eQ = Place(0.0, c.dReactionArrowLength, -beta, cQ);
    const CdPoint lQ = Place(0.0, c.dReactionLabelOffset, c.dReactionLabelAngle - beta, eQ);
    // Restraint per extreme q: X for N, Z for Q and PhiY for M.
    const SupportRestraintKind restraints[3] = {support->GetRestraintX(), support->GetRestraintZ(),
                                                support->GetRestraintPhiY()};
    for (int q = 0; q < 3; ++q)
        for (int j = 0; j < 3; ++j)
        {
            // The support values of extreme q (0 N, 1 Q, 2 M) are those of the
            // envelope's extremes 6 + q (maximum) and 9 + q (minimum).
            const double maxV = ForceValue(*result, 6 + q, j);
            const double minV = ForceValue(*result, 9 + q, j);
            // The first nine support flags are the maxima (3q + j) and the next nine the minima.
            // For example, q = 1 with j = 2 tests flags 5 and 14.
            const bool maxF = o.abSupport[3 * q + j];
            const bool minF = o.abSupport[9 + 3 * q + j];
            // A slot is drawn only when an enabled maximum or minimum exceeds the threshold.
            if (!((std::fabs(maxV) > eps && maxF) || (std::fabs(minV) > eps && minF)))
                continue;
            // At a free restraint, only the extreme itself is shown, never its accompanying
            // values.
            if (j > 0 && restraints[q] == kRestraintFree)
                continue;
            CString text;
            // With both enabled, the text has the maximum on the first line and the minimum on the
            // second, each with two decimals.
            if (maxF && minF)
                text.Format("%s\n%s", FormatFixedUnsignedZero(maxV, 2).c_str(), FormatFixedUnsignedZero(minV, 2).c_str());
            else if (maxF)
                text = FormatFixedUnsignedZero(maxV, 2).c_str();
            else
                text = FormatFixedUnsignedZero(minV, 2).c_str();
            // The extreme itself uses the extreme font. Accompanying values use the value font.
            const LOGFONT& font = j == 0 ? m_consts.m_fontDiagramExtreme : m_consts.m_fontDiagramValue;
            // The symbol depends on the quantity of value j, not on q. For example, q = 2, j = 1
            // is the N at the M extremes, drawn on the N arrow. So up to three texts share the N
            // arrow's position.
            const EQuantity shown = CurveQuantity(6 + q, j);
            if (shown == qAxial)
            {
                {
                    CSelectPen pen(dc, PS_SOLID, PenWidth(c.dReactionPenWidth), colour);
                    dc->MoveTo(cN.ToCPoint());
                    dc->LineTo(eN.ToCPoint());
                }
                // The second-order family turns the N arrows of the values at
                // the Q and M extremes round.
                if (second && j == 1 && q > 0)
                    DrawArrowHead(dc, eN, beta - kPi, colour);
                else
                    DrawArrowHead(dc, cN, beta, colour);
                // Shifted along the support axis by the estimated width of the
                // longer line.
                const std::string all = text.GetString();
                // The shift uses the character count of the longer of at most two lines. For
                // example, "12.50\n-3.00" gives n = 5.
                const std::size_t cut = all.find('\n');
                const int n = cut == std::string::npos
                                  ? CString(all).GetLength()
                                  : std::max(CString(all.substr(0, cut)).GetLength(),
                                             CString(all.substr(cut + 1)).GetLength());
                // The count is scaled by the value font's lfHeight and m_dDiagramValueAt. The
                // label is then moved by that amount along the support's x axis from the N arrow's
                // end.
                const double shift = n * m_consts.m_fontDiagramValue.lfHeight * m_consts.m_dDiagramValueAt;
                DrawLabel(dc, Place(shift, 0.0, -beta, eN), beta, text, TA_RIGHT | TA_BOTTOM, font, colour);
            }
            else if (shown == qShear)
            {
                {
                    CSelectPen pen(dc, PS_SOLID, PenWidth(c.dReactionPenWidth), colour);
                    dc->MoveTo(cQ.ToCPoint());
                    dc->LineTo(eQ.ToCPoint());
                }
                // The Q arrowhead sits at the arrow's start, turned a quarter turn against the
                // support's angle.
                DrawArrowHead(dc, cQ, beta - kPi / 2.0, colour);
                DrawLabel(dc, lQ, beta, text, TA_RIGHT | TA_TOP, font, colour);
            }
            else
            {
                // Moment values get an arc and label around the Q arrow's start point instead of
                // an arrow.
                DrawMomentArc(dc, cQ, kPi + beta, false, colour);
                DrawMomentLabel(dc, cQ, beta, text, font, true, colour);
            }
        }
}
