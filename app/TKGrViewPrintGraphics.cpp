// The report's picture blocks of a load case: result graphics of the three
// theories and the mode shapes of dynamics and stability.

#include <algorithm>
#include <cmath>

#include "app/TKGrView.h"
#include "app/TKGrViewPrintCommon.h"
#include "document/PrintOptions.h"
#include "document/TKDoc.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsR1.h"
#include "results/IQResultsR2.h"
#include "results/IQResultsRS.h"

using namespace trabecon_report;

namespace
{
// Picks which results are read, which display switches are set and when the load picture is drawn;
// SwitchesOf treats any value other than the last two as the first theory.
enum ETheory
{
    theoryFirst,
    theorySecond,
    theoryLinearised
};

// Extremes of the results of one theory; false when they are not valid.
struct SExtremes
{
    // d is the largest absolute U or W ordinate, including support settlements; n, q and m are the
    // largest absolute axial force, shear force and moment. All start at zero so that maxima can
    // accumulate.
    double d = 0.0, n = 0.0, q = 0.0, m = 0.0;
};

// Leaves e untouched when r is null or its status is not 0. d is merged with the value already in
// e, so a settlement of 0.02 outweighs a result maximum of 0.015. n, q and m are simply
// overwritten.
template <class R>
bool ReadExtremes(const R* r, SExtremes& e)
{
    if (!r || r->GetStatus() != 0)
        return false;
    e.d = std::max({e.d, std::fabs(r->GetMaxU()), std::fabs(r->GetMaxW()), std::fabs(r->GetMinU()),
                    std::fabs(r->GetMinW())});
    e.n = std::max(std::fabs(r->GetMaxN()), std::fabs(r->GetMinN()));
    e.q = std::max(std::fabs(r->GetMaxQ()), std::fabs(r->GetMinQ()));
    e.m = std::max(std::fabs(r->GetMaxM()), std::fabs(r->GetMinM()));
    return true;
}

// The switches of one theory's results in the display options.
struct STheorySwitches
{
    // Pointers to members, so one code path can switch on the matching theory's flags through
    // expressions such as d.*(t.show).
    bool SDisplayOptions::*show, SDisplayOptions::*deflection, SDisplayOptions::*n, SDisplayOptions::*q,
        SDisplayOptions::*m, SDisplayOptions::*minMax, SDisplayOptions::*endValues, SDisplayOptions::*reactions;
};

// The first theory is the default, so an unexpected value still yields a complete set of switches.
STheorySwitches SwitchesOf(ETheory theory)
{
    switch (theory)
    {
    case theorySecond:
        return {&SDisplayOptions::bShow2,   &SDisplayOptions::bDeflection2, &SDisplayOptions::bN2,
                &SDisplayOptions::bQ2,      &SDisplayOptions::bM2,          &SDisplayOptions::bMinMax2,
                &SDisplayOptions::bEndValues2, &SDisplayOptions::bReactions2};
    case theoryLinearised:
        return {&SDisplayOptions::bShow2L,   &SDisplayOptions::bDeflection2L, &SDisplayOptions::bN2L,
                &SDisplayOptions::bQ2L,      &SDisplayOptions::bM2L,          &SDisplayOptions::bMinMax2L,
                &SDisplayOptions::bEndValues2L, &SDisplayOptions::bReactions2L};
    default:
        return {&SDisplayOptions::bShow1,   &SDisplayOptions::bDeflection1, &SDisplayOptions::bN1,
                &SDisplayOptions::bQ1,      &SDisplayOptions::bM1,          &SDisplayOptions::bMinMax1,
                &SDisplayOptions::bEndValues1, &SDisplayOptions::bReactions1};
    }
}

// Selected members limit every picture of the "selected members" area.
SDisplayOptions BaseOptions(const CPrintOptions& o, bool names)
{
    // Names on adds the origin, node and member names (both following m_bLCGrNumbers) and the
    // reference line; mode shapes pass false and get none of these.
    SDisplayOptions d;
    if (names)
    {
        d.bOrigin = true;
        d.bNodeNames = o.m_bLCGrNumbers != 0;
        d.bMemberNames = o.m_bLCGrNumbers != 0;
        d.bReferenceLine = o.m_bLCGrRefLine != 0;
    }
    // Only graphic range 1 restricts the drawing to selected members.
    d.bSelectedOnly = o.m_nGraphicRange == 1;
    return d;
}

// The caption combines the key's text, the reactions note, the area, and the marker and zoom
// texts.
CString AreaCaption(const char* key, const CString& reactions, int area)
{
    return PrGraphicCaption(PrintText(key), reactions, area, PrintText("PR_GR_MARKT"), PrintText("PR_GR_ZOOMT"));
}
} // namespace

namespace
{
// Prints one block of result pictures for a load case under the given theory: a load picture, then
// deflection, N, Q and M, each only when its print option is on. It returns true whenever there is
// nothing to print (no report document, graphics off, no load case, no picture selected, no room
// in a row). On a failed font or table allocation it returns whatever ReportMemoryError gives, and
// the remaining pictures are not printed.
bool PrintResultGraphics(CTKGrView& view, CTKGrConsts* consts, IQLoadCase* loadCase, ETheory theory)
{
    CWaitCursor wait;
    CPrDoc* doc = ReportDocument(view);
    if (!doc)
        return true;
    SGraphicFonts fonts;
    if (!MakeGraphicFonts(*doc, fonts))
        return ReportMemoryError();
    const CPrintOptions& o = view.GetDocument()->GetPrintOptions();
    if (!o.m_bLCGraphic || !loadCase)
        return true;

    // For second order, the load picture is drawn only when neither first order nor linearised
    // second order is printed. For linearised second order, it is drawn only when neither first
    // nor second order is printed.
    bool loadPicture = o.m_bLCGrLoads != 0;
    if (theory == theorySecond)
        loadPicture = loadPicture && !o.m_bLCFirstOrder && !o.m_bLCSecondOrderLin;
    if (theory == theoryLinearised)
        loadPicture = loadPicture && !o.m_bLCFirstOrder && !o.m_bLCSecondOrder;
    // The layout needs the number of pictures up front; for example, loads, N and M switched on
    // give 3. This sum must match the pictures requested below.
    const int count = (loadPicture ? 1 : 0) + (o.m_bLCGrDeflection ? 1 : 0) + (o.m_bLCGrN ? 1 : 0) +
                      (o.m_bLCGrQ ? 1 : 0) + (o.m_bLCGrM ? 1 : 0);
    if (count == 0)
        return true;

    IQSystem* system = &view.GetDocument()->GetSystem();
    const SPrGraphicLayout layout =
        PrLayoutGraphics(GraphicRequest(view, *doc, count), DisplayExtent(view, system, o.m_nGraphicRange));
    // No picture fits in a row, so nothing is printed.
    if (layout.perRow == 0)
        return true;

    // Maxima: settlements, then the results of the theory when valid.
    SExtremes e;
    // Settlements go into d first, so a case whose only displacement is a settlement still gets a
    // deflection scale.
    for (int i = 0; i < loadCase->GetSuppSettlementSLCount(); ++i)
        if (const IQSuppSettlementSL* s = loadCase->GetSuppSettlementSL(i))
            e.d = std::max({e.d, std::fabs(s->GetDX()), std::fabs(s->GetDZ())});
    // Results are read at factor 1.0. If they are invalid, d keeps the settlement maximum and the
    // force maxima stay 0.
    if (theory == theoryFirst)
        ReadExtremes(loadCase->GetR1(1.0), e);
    else if (theory == theorySecond)
        ReadExtremes(loadCase->GetR2(1.0), e);
    else
        ReadExtremes(loadCase->GetR2lin(1.0), e);

    const auto& eps = consts->m_aAutoScaleMin;
    // Each scale is computed automatically from its maximum with the constants' minimum and a
    // fallback, then passed through the chosen scale mode. The last argument is true for axial
    // force only under the second-order theories.
    const double deform = PrScaleByMode(PrAutomaticScale(e.d, eps.dEpsDeflection, 1e-4), o.m_nScaleModeDeform,
                                        o.m_nScaleDeform, true);
    const double axial = PrScaleByMode(PrAutomaticScale(e.n, eps.dEpsAxialForce, 0.01), o.m_nScaleModeN,
                                       o.m_nScaleN, theory != theoryFirst);
    const double shear = PrScaleByMode(PrAutomaticScale(e.q, eps.dEpsShearForce, 0.01), o.m_nScaleModeQ,
                                       o.m_nScaleQ, true);
    const double moment =
        PrScaleByMode(PrAutomaticScale(e.m, eps.dEpsMoment, 0.01), o.m_nScaleModeM, o.m_nScaleM, false);
    // Scales are stored multiplied by 10000 or 100, and the scale lines divide the same factor
    // back out. For example, deform 0.5 gives scales[0] = 5000, and the line shows 10000 / 5000 =
    // 2.
    const double scales[8] = {deform * 10000.0, axial * 100.0, shear * 100.0, moment * 100.0, 0.2, -1.0, -1.0, -1.0};

    const STheorySwitches t = SwitchesOf(theory);
    const CString lengthLine = PrScaleText(PrintText("PR_GR_SCLT"), layout.ScaleDenominator());
    // Reactions, and the alternative caption text, go only to the first picture printed; the
    // lambda clears this flag after building that caption.
    bool reactionsPending = o.m_bLCGrReactions != 0;
    int k = 0;

    // One picture: caption, the second scale line, its own switches.
    auto picture = [&](const char* captionKey, const CString& secondLine, bool SDisplayOptions::*own,
                       bool withLabels, bool load) -> bool {
        // k numbers the pictures from 1 and places each one in its slot of the layout.
        ++k;
        SDisplayOptions d = BaseOptions(o, true);
        d.*(t.show) = true;
        if (load)
        {
            d.bLoads = true;
            d.bLoadValues = true;
            // The load picture shows the theory's results only while reactions are still pending.
            d.*(t.show) = reactionsPending;
        }
        // The load picture passes a null pointer and so switches on no result type of its own.
        if (own)
            d.*own = true;
        if (withLabels)
        {
            d.*(t.minMax) = o.m_bLCGrMinMaxLabels != 0;
            d.*(t.endValues) = o.m_bLCGrNodeLabels != 0;
        }
        d.*(t.reactions) = reactionsPending;
        const CString caption =
            AreaCaption(captionKey, reactionsPending ? PrintText("PR_GR_ALT") : CString(), o.m_nGraphicRange);
        reactionsPending = false;
        const std::vector<SGraphicRow> rows = {{SGraphicRow::Caption, caption},
                                               {SGraphicRow::Scale, lengthLine},
                                               {SGraphicRow::Scale, secondLine},
                                               {SGraphicRow::Picture, CString()}};
        // A null table means allocation failed; the caller stops and reports it.
        CTableFrame* table = BuildGraphicTable(rows, layout, k, fonts, scales, d, consts, loadCase);
        if (!table)
            return ReportMemoryError();
        PlaceGraphicTable(*doc, table, layout, k);
        return true;
    };

    // Pictures follow a fixed order (load, deflection, N, Q, M), and each one raises k.
    if (loadPicture && !picture("PR_GR_LFT", CString(), nullptr, false, true))
        return false;
    if (o.m_bLCGrDeflection &&
        !picture("PR_GR_BLT", PrScaleText(PrintText("PR_GR_SCDT"), 10000.0 / scales[0]), t.deflection, true, false))
        return false;
    if (o.m_bLCGrN && !picture("PR_GR_NT", PrScaleText(PrintText("PR_GR_SCNT"), 100.0 / scales[1]), t.n, true, false))
        return false;
    if (o.m_bLCGrQ && !picture("PR_GR_QT", PrScaleText(PrintText("PR_GR_SCQT"), 100.0 / scales[2]), t.q, true, false))
        return false;
    if (o.m_bLCGrM && !picture("PR_GR_MT", PrScaleText(PrintText("PR_GR_SCMT"), 100.0 / scales[3]), t.m, true, false))
        return false;
    // Ends the block so that following report content starts on a new line.
    doc->NewLine();
    return true;
}

// Prints a single picture of one dynamics or stability mode shape, with only a deflection scale.
// It returns true when graphics for that kind are off, there is no load case or report document,
// or no room is available.
bool PrintModeShape(CTKGrView& view, CTKGrConsts* consts, IQLoadCase* loadCase, int mode, bool stability)
{
    CWaitCursor wait;
    CPrDoc* doc = ReportDocument(view);
    if (!doc)
        return true;
    SGraphicFonts fonts;
    if (!MakeGraphicFonts(*doc, fonts))
        return ReportMemoryError();
    const CPrintOptions& o = view.GetDocument()->GetPrintOptions();
    if (!(stability ? o.m_bLCStabGraphic : o.m_bLCDynGraphic) || !loadCase)
        return true;

    // Always one picture per row, centred.
    SPrGraphicRequest request = GraphicRequest(view, *doc, 1);
    request.layout = 0;
    IQSystem* system = &view.GetDocument()->GetSystem();
    const SPrGraphicLayout layout = PrLayoutGraphics(request, DisplayExtent(view, system, o.m_nGraphicRange));
    if (layout.perRow == 0)
        return true;

    // The mode's largest ordinate; a mode the results do not hold has none.
    double d = 0.0;
    // The mode index is checked against the eigenvalue count; an index out of range, or invalid
    // results, leave d at 0 for the automatic scale.
    if (stability)
    {
        const IQLoadCaseRS* rs = loadCase->GetRS();
        if (rs && rs->GetStatus() == 0 && mode >= 0 && mode < rs->GetEigenValueCount())
            if (const IQEigenValueRS* ev = rs->GetEigenValueRS(mode))
                d = std::max({std::fabs(ev->GetMaxU()), std::fabs(ev->GetMaxW()), std::fabs(ev->GetMinU()),
                              std::fabs(ev->GetMinW())});
    }
    else
    {
        const IQLoadCaseRDyn* rd = loadCase->GetRDyn();
        if (rd && rd->GetStatus() == 0 && mode >= 0 && mode < rd->GetEigenValueCount())
            if (const IQEigenValueRDyn* ev = rd->GetEigenValueRDyn(mode))
                d = std::max({std::fabs(ev->GetMaxU()), std::fabs(ev->GetMaxW()), std::fabs(ev->GetMinU()),
                              std::fabs(ev->GetMinW())});
    }
    const double deform = PrScaleByMode(PrAutomaticScale(d, consts->m_aAutoScaleMin.dEpsDeflection, 1e-4),
                                        o.m_nScaleModeDeform, o.m_nScaleDeform, true);
    // Only the deflection scale varies here; the force entries are fixed at 1.0.
    const double scales[8] = {deform * 10000.0, 1.0, 1.0, 1.0, 0.2, -1.0, -1.0, -1.0};

    // No names or reference line are drawn; only the selected-members restriction is taken from
    // the options.
    SDisplayOptions opts = BaseOptions(o, false);
    if (stability)
    {
        opts.bShowStability = true;
        opts.bEffectiveLength = true;
        // The same mode index selects both the ordinate maximum above and the drawn shape.
        opts.nStabilityEigenvalue = mode;
    }
    else
    {
        opts.bShowDynamics = true;
        opts.nDynamicsEigenvalue = mode;
    }
    // The rows match the layout of the result pictures: caption, length scale, deflection scale,
    // picture.
    const std::vector<SGraphicRow> rows = {
        {SGraphicRow::Caption, AreaCaption("PR_GR_LFT", CString(), o.m_nGraphicRange)},
        {SGraphicRow::Scale, PrScaleText(PrintText("PR_GR_SCLT"), layout.ScaleDenominator())},
        {SGraphicRow::Scale, PrScaleText(PrintText("PR_GR_SCDT"), 10000.0 / scales[0])},
        {SGraphicRow::Picture, CString()}};
    // The table is built and placed as picture 1 of its layout.
    CTableFrame* table = BuildGraphicTable(rows, layout, 1, fonts, scales, opts, consts, loadCase);
    if (!table)
        return ReportMemoryError();
    PlaceGraphicTable(*doc, table, layout, 1);
    doc->NewLine();
    return true;
}
} // namespace

// PrintGraphics1, PrintGraphics2 and PrintGraphics2Lin differ only in the theory they pass to
// PrintResultGraphics.
bool CTKGrView::PrintGraphics1(CTKGrConsts* consts, IQLoadCase* loadCase)
{
    return PrintResultGraphics(*this, consts, loadCase, theoryFirst);
}

bool CTKGrView::PrintGraphics2(CTKGrConsts* consts, IQLoadCase* loadCase)
{
    return PrintResultGraphics(*this, consts, loadCase, theorySecond);
}

bool CTKGrView::PrintGraphics2Lin(CTKGrConsts* consts, IQLoadCase* loadCase)
{
    return PrintResultGraphics(*this, consts, loadCase, theoryLinearised);
}

// Dynamics and stability mode shapes share PrintModeShape and differ only in the stability flag.
bool CTKGrView::PrintModeShapesDyn(CTKGrConsts* consts, IQLoadCase* loadCase, int mode)
{
    return PrintModeShape(*this, consts, loadCase, mode, false);
}

bool CTKGrView::PrintModeShapesStab(CTKGrConsts* consts, IQLoadCase* loadCase, int mode)
{
    return PrintModeShape(*this, consts, loadCase, mode, true);
}
