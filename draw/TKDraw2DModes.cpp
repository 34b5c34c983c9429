// Buckling modes of the stability analysis with effective lengths, member
// characteristics and buckling loads, and mode shapes of the dynamic
// analysis. The mode ordinates are drawn as a deflected shape.

#include "draw/TKDraw2D.h"

#include "draw/GdiSelection.h"
#include "loads/IQLoadCase.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSystem.h"
#include "platform/core/NumberFormat.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"

// Each kind of mode is drawn only when its display switch is on and the load case reports valid
// results for it. When both are on, the buckling mode is drawn first and the mode shape is drawn
// over it in the same pass.
void CTKDraw2D::DrawStabilityModes(CDC* dc, IQLoadCase* loadCase)
{
    // Only results that are current: the drawing never starts the stability
    // or the eigenfrequency analysis.
    if (m_options.bShowStability && loadCase->IsRSValid())
        DrawBucklingModes(dc, loadCase->GetSystem(), loadCase->GetRS());
    if (m_options.bShowDynamics && loadCase->IsRDynValid())
        DrawModeShapes(dc, loadCase->GetSystem(), loadCase->GetRDyn());
}

// Draws the buckling mode picked by nStabilityEigenvalue on every member. Members and member
// results are paired by index i. The loop ends at the smaller of the system's member count and the
// mode's member count. If a mode holds fewer member results than the system has members, the
// remaining members stay undrawn.
void CTKDraw2D::DrawBucklingModes(CDC* dc, IQSystem* system, IQLoadCaseRS* results)
{
    // Status 0 is the only status drawn. A null system or results pointer draws nothing.
    if (!m_options.bShowStability || !system || !results || results->GetStatus() != 0)
        return;
    const int index = m_options.nStabilityEigenvalue;
    // The index must lie in 0..count-1. With three eigenvalues, index 3 or -1 returns before any
    // drawing.
    if (index < 0 || index >= results->GetEigenValueCount())
        return;
    const IQEigenValueRS* mode = results->GetEigenValueRS(index);
    if (!mode || results->GetStatus() != 0)
        return;
    const int count = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < count && i < mode->GetMemberCount(); ++i)
    {
        IQMember* member = system->GetMember(i);
        IQMemberRS* result = mode->GetMemberRS(i);
        // A null member result skips that member. With bSelectedOnly set, only selected members
        // are drawn.
        if (result && (!m_options.bSelectedOnly || member->GetSelected()))
            DrawBucklingMode(dc, member, result);
    }
}

// Works like DrawBucklingModes, but for the dynamic analysis. It uses nDynamicsEigenvalue and the
// dynamic member results.
void CTKDraw2D::DrawModeShapes(CDC* dc, IQSystem* system, IQLoadCaseRDyn* results)
{
    if (!m_options.bShowDynamics || !system || !results || results->GetStatus() != 0)
        return;
    const int index = m_options.nDynamicsEigenvalue;
    if (index < 0 || index >= results->GetEigenValueCount())
        return;
    const IQEigenValueRDyn* mode = results->GetEigenValueRDyn(index);
    if (!mode || results->GetStatus() != 0)
        return;
    const int count = static_cast<int>(system->GetMemberCount());
    for (int i = 0; i < count && i < mode->GetMemberCount(); ++i)
    {
        IQMember* member = system->GetMember(i);
        IQMemberRDyn* result = mode->GetMemberRDyn(i);
        if (result && (!m_options.bSelectedOnly || member->GetSelected()))
            DrawModeShape(dc, member, result);
    }
}

// Builds one polyline per member. Each sample's X is a distance along the chord from start node to
// end node in world coordinates, converted to a device base point. The sample's (U, W) ordinate is
// scaled by the deformation scale, rotated by -alpha and added to that base point. The first
// sample moves the pen and later samples draw to it, so a mode with no samples draws nothing.
template <class TMode>
void CTKDraw2D::DrawModeCurve(CDC* dc, IQMember* member, TMode* mode, const CString& maxima, const CString& minima,
                              bool texts)
{
    const double alpha = member->GetAlphaY();
    const IQNode* a = member->GetStartNode();
    const IQNode* e = member->GetEndNode();
    const CdPoint worldA(a->GetX(), a->GetZ());
    const CdPoint worldE(e->GetX(), e->GetZ());
    {
        // The pen is scoped to this block, so it is released before the labels are drawn.
        CSelectPen pen(dc, PS_SOLID, PenWidth(m_consts.m_aDiagramScale.dDeflectionPenWidth),
                       m_consts.m_aDiagramColours.crModeShape);
        for (int i = 0; i < mode->GetSampleCount(); ++i)
        {
            const auto* sample = mode->GetSample(i);
            CdPoint world;
            PointAtDistance(&world, worldA, worldE, sample->GetX());
            CdPoint base;
            WorldPointToDevice(&base, world);
            CdPoint p(sample->GetU(), sample->GetW());
            ScaleRotateTranslate(p, m_scale[scaleDeformation], -alpha, base);
            if (i == 0)
                dc->MoveTo(p.ToCPoint());
            else
                dc->LineTo(p.ToCPoint());
        }
    }
    // With texts false, only the curve is drawn and the label strings are ignored.
    if (!texts)
        return;
    // With design values on, the minima get a leading empty line, matching the minima of the
    // result diagrams.
    const CString below = m_options.bDesignValues ? CString("\n") + minima : minima;
    const CdPoint dA = NodePoint(a);
    const CdPoint dE = NodePoint(e);
    // Maxima are centred on the member. Minima use bottom alignment, so the two blocks stand on
    // opposite sides of the anchor.
    DrawMemberLabel(dc, dA, dE, maxima, TA_CENTER, m_consts.m_fontDiagramValue, m_consts.m_clrDiagram);
    DrawMemberLabel(dc, dA, dE, below, TA_CENTER | TA_BOTTOM, m_consts.m_fontDiagramValue, m_consts.m_clrDiagram);
}

namespace
{
// The extreme ordinates of a mode, times 1000 as the report prints them.
// A mode is normalised, so its ordinates carry no unit.
template <class TMode>
void AppendExtremes(const TMode& mode, CString& maxima, CString& minima)
{
    // An ordinate of 0.0125 becomes 12.5 and is printed with three decimals. The maxima and minima
    // each get three lines: u, w and phiy.
    maxima.AppendFormat("u: %s\n", FormatFixedUnsignedZero(mode.GetMaxU() * 1000.0, 3).c_str());
    maxima.AppendFormat("w: %s\n", FormatFixedUnsignedZero(mode.GetMaxW() * 1000.0, 3).c_str());
    maxima.AppendFormat("phiy: %s\n", FormatFixedUnsignedZero(mode.GetMaxPhi() * 1000.0, 3).c_str());
    minima.AppendFormat("u: %s\n", FormatFixedUnsignedZero(mode.GetMinU() * 1000.0, 3).c_str());
    minima.AppendFormat("w: %s\n", FormatFixedUnsignedZero(mode.GetMinW() * 1000.0, 3).c_str());
    minima.AppendFormat("phiy: %s\n", FormatFixedUnsignedZero(mode.GetMinPhi() * 1000.0, 3).c_str());
}
} // namespace

// Gathers the maxima and minima texts from three independent switches, in a fixed order: effective
// length, buckling load, extremes. The curve is always drawn. The texts are drawn only when at
// least one switch is on.
void CTKDraw2D::DrawBucklingMode(CDC* dc, IQMember* member, IQMemberRS* mode)
{
    CString maxima, minima;
    if (m_options.bEffectiveLength)
    {
        maxima.AppendFormat("Lk = %.3f m\n", mode->GetBucklingLength());
        // Gives the ratio of effective length to member length. For example, Lk = 6 m on a 4 m
        // member prints Lk/L = 1.500.
        minima.AppendFormat("Lk/L = %.3f\n", mode->GetBucklingLength() / member->GetLength());
    }
    if (m_options.bBucklingLoad)
    {
        maxima.AppendFormat("Eps = %s\n", FormatFixedUnsignedZero(mode->GetEpsilon(), 3).c_str());
        minima.AppendFormat("Nki = %s kN\n", FormatFixedUnsignedZero(mode->GetBucklingLoad(), 3).c_str());
    }
    if (m_options.bMinMaxStability)
        AppendExtremes(*mode, maxima, minima);
    DrawModeCurve(dc, member, mode, maxima, minima,
                  m_options.bMinMaxStability || m_options.bEffectiveLength || m_options.bBucklingLoad);
}

// A mode shape carries only extreme ordinates. Its texts follow the single bMinMaxDynamics switch.
void CTKDraw2D::DrawModeShape(CDC* dc, IQMember* member, IQMemberRDyn* mode)
{
    CString maxima, minima;
    if (m_options.bMinMaxDynamics)
        AppendExtremes(*mode, maxima, minima);
    DrawModeCurve(dc, member, mode, maxima, minima, m_options.bMinMaxDynamics);
}
