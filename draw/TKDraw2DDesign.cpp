// The design layer and the stress layer of the drawing object: members
// recoloured and labelled by their design result for the shown load case or
// group, and the fibre stresses of the general stress analysis.
//
// The standard of a member comes from its material. The DIN 18800 /
// ÖNORM B 4300, the ÖNORM B 4100 and the Eurocode 3 results are drawn; members
// of the other standards keep the line the structure layer drew.

#include "draw/TKDraw2D.h"

#include "design/din18800/IQDin18800MR1.h"
#include "design/ec3/IQEC3MR1.h"
#include "design/ec5/IQEC5MR1.h"
#include "design/oenb4100/IQOENB4100MR1.h"
#include "draw/GdiSelection.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "model/Geometry.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQOENB4200MProp.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "platform/core/NumberFormat.h"
#include "results/GeneralDesignR1.h"

#include <algorithm>
#include <cmath>

namespace
{
// π is computed once at start-up as acos(-1).
const double kPi = std::acos(-1.0);
// Stresses of smaller magnitude are written as no end value.
constexpr double kStressEndValueEps = 1.1920928955078125e-7;

// Both DIN 18800 and ÖNORM B 4300 materials count as this standard, so both are drawn from the
// same result type. A null material matches no standard.
bool IsDin18800Material(const CMaterial* material)
{
    if (!material)
        return false;
    const CString& cls = material->GetNormClass();
    const CString& name = material->GetNormName();
    return (cls == CString("DIN") && name == CString("18800")) ||
           (cls == CString("OeNORM") && name == CString("B4300"));
}

// The six material tests check distinct class/name pairs, so a material passes at most one of
// them. Each member therefore takes at most one branch in DrawDesignOf.
bool IsOENB4100Material(const CMaterial* material)
{
    return material && material->GetNormClass() == CString("OeNORM") && material->GetNormName() == CString("B4100");
}

bool IsEC3Material(const CMaterial* material)
{
    return material && material->GetNormClass() == CString("Eurocode") && material->GetNormName() == CString("EC3");
}

bool IsEC5Material(const CMaterial* material)
{
    return material && material->GetNormClass() == CString("Eurocode") && material->GetNormName() == CString("EC5");
}

bool IsOENB4700Material(const CMaterial* material)
{
    return material && material->GetNormClass() == CString("OeNORM") && material->GetNormName() == CString("B4700");
}

// A load case draws the concrete result of the member's theory order; a
// group always its first-order pair (top- and bottom-governing).
void DrawConcreteOf(CTKDraw2D& draw, CDC* dc, IQLoadCase* loadCase, IQMember* member)
{
    // Results are keyed by the member's own index, not by its position in the system's member
    // list.
    const int i = member->GetIndex();
    const IQOENB4200MProp* input = member->GetOENB4200MProp();
    // Theory order 1 selects the second-order result. Any other order, or no concrete input at
    // all, selects the first-order result. When the chosen result is missing, nothing is drawn and
    // there is no fallback.
    if (input && input->GetTheoryOrder() == 1)
    {
        if (IQOENB4200MR2* result = loadCase->GetOENB4200MR2(i))
            draw.DrawConcreteResultR2(dc, member, result);
    }
    else if (IQOENB4200MR1* result = loadCase->GetOENB4200MR1(i))
        draw.DrawConcreteResult(dc, member, result);
}

// Group form: a group draws only when it has both the top-governing and the bottom-governing
// result. If either is missing, the member gets no concrete drawing.
template <class Group>
void DrawConcreteOf(CTKDraw2D& draw, CDC* dc, Group* group, IQMember* member)
{
    const int i = member->GetIndex();
    IQOENB4200MR1* top = group->GetOENB4200MR1(i);
    IQOENB4200MR1* bottom = group->GetOENB4200MR1B(i);
    if (top && bottom)
        draw.DrawConcreteGroupResult(dc, member, top, bottom);
}

// The design layer over the members of one owner, which asks each member's
// result (running the design when it is stale).
template <class Owner>
void DrawDesignOf(CTKDraw2D& draw, CDC* dc, Owner* owner, const SDisplayOptions& options)
{
    // Nothing is drawn when the design layer is off, or when there is no owner or no system.
    if (!options.bDesign || !owner)
        return;
    IQSystem* system = owner->GetSystem();
    if (!system)
        return;
    const int count = static_cast<int>(system->GetMemberCount());
    // The loop walks positions in the system list, while each result is fetched by the member's
    // own index.
    for (int i = 0; i < count; ++i)
    {
        IQMember* member = system->GetMember(i);
        // Null members are skipped. With bSelectedOnly set, unselected members are skipped too.
        if (!member || (options.bSelectedOnly && !member->GetSelected()))
            continue;
        // A result is fetched only for the standard the material matches. A member with no result
        // keeps the line the structure layer drew.
        if (IsDin18800Material(member->GetMaterial()))
            if (IQDin18800MR1* result = owner->GetDin18800MR1(member->GetIndex()))
                draw.DrawDin18800Result(dc, member, result);
        if (IsOENB4100Material(member->GetMaterial()))
            if (IQOENB4100MR1* result = owner->GetOENB4100MR1(member->GetIndex()))
                draw.DrawOENB4100Result(dc, member, result);
        if (IsEC3Material(member->GetMaterial()))
            if (IQEC3MR1* result = owner->GetEC3MR1(member->GetIndex()))
                draw.DrawEC3Result(dc, member, result);
        if (IsEC5Material(member->GetMaterial()))
            if (IQEC5MR1* result = owner->GetEC5MR1(member->GetIndex()))
                draw.DrawEC5Result(dc, member, result);
        // Overload resolution picks the DrawConcreteOf form: an IQLoadCase* matches the
        // non-template function, and both group types match the template.
        if (IsOENB4700Material(member->GetMaterial()))
            DrawConcreteOf(draw, dc, owner, member);
    }
}

template <class Owner>
void DrawStressesOf(CTKDraw2D& draw, CDC* dc, Owner* owner, const SDisplayOptions& options)
{
    if (!options.bStresses || !owner)
        return;
    IQSystem* system = owner->GetSystem();
    IQGeneralDesignR1* results = owner->GetGeneralDesignR1();
    // A nonzero status of the general result skips the whole layer, not single members.
    if (!system || !results || results->GetStatus() != 0)
        return;
    // Only positions present in both lists are drawn. Results here are indexed by list position,
    // unlike the design layer.
    const int count = std::min(static_cast<int>(system->GetMemberCount()), results->GetMemberCount());
    for (int i = 0; i < count; ++i)
    {
        IQMember* member = system->GetMember(i);
        if (!member || (options.bSelectedOnly && !member->GetSelected()))
            continue;
        if (IQGDMemberR1* r = results->GetGDMemberR1(i))
            draw.DrawMemberStresses(dc, member, r);
    }
}
} // namespace

// --- design layer ---------------------------------------------------------------------------------

void CTKDraw2D::DrawLoadCaseDesign(CDC* dc, IQLoadCase* loadCase)
{
    // The same template serves the load case and both group types. Each owner type must supply
    // every getter the template calls.
    DrawDesignOf(*this, dc, loadCase, m_options);
}

void CTKDraw2D::DrawLoadCaseGroupDesign(CDC* dc, IQLCGroup* group)
{
    DrawDesignOf(*this, dc, group, m_options);
}

void CTKDraw2D::DrawSuperpositionGroupDesign(CDC* dc, IQSPGroup* group)
{
    DrawDesignOf(*this, dc, group, m_options);
}

// Three-way state: an inactive member is not applicable, any other status besides designed fails,
// and a designed member holds only when its maximum utilisation is at most 1.0.
CTKDraw2D::EDesignState CTKDraw2D::Din18800State(const IQDin18800MR1& result)
{
    const int status = result.GetStatus();
    // An inactive member carries nothing to design: it neither holds nor fails.
    if (status == kDinInactive)
        return designNotApplicable;
    if (status != kDinDesigned)
        return designFailed;
    // Exactly 1.0 holds; a utilisation that is not a number never does.
    return result.GetMaxUtilisation() <= 1.0 ? designHolds : designFailed;
}

void CTKDraw2D::DrawDin18800Result(CDC* dc, IQMember* member, IQDin18800MR1* result)
{
    // An inactive member is left untouched. Every other status is drawn, and a failed status shows
    // "!".
    const EDesignState state = Din18800State(*result);
    if (state == designNotApplicable)
        return;
    CString label("!");
    if (result->GetStatus() == kDinDesigned)
    {
        // Designed members show the check code followed by the utilisation to three decimals.
        label = result->GetCheckCode();
        label.AppendFormat(" %s", FormatFixedUnsignedZero(result->GetMaxUtilisation(), 3).c_str());
    }
    DrawDesignedMember(dc, member, state == designFailed, label);
}

CTKDraw2D::EDesignState CTKDraw2D::OENB4100State(const IQOENB4100MR1& result)
{
    const int status = result.GetStatus();
    // As for steel: an inactive member carries nothing to design.
    if (status == kOenInactive)
        return designNotApplicable;
    if (status != kOenDesigned)
        return designFailed;
    // A governing slenderness check fails the member whatever its utilisation.
    const int check = result.GetGoverningCheck();
    if (check == kOenCheckSlenderY || check == kOenCheckSlenderZ || check == kOenCheckSlenderYZ)
        return designFailed;
    // Exactly 1.0 holds; a utilisation that is not a number never does.
    return result.GetMaxUtilisation() <= 1.0 ? designHolds : designFailed;
}

// The label is chosen in order: "!" unless designed, then fixed texts for no check and for the
// three slenderness checks, then a name from 1 to 9 with the utilisation, and "!" for any other
// check value.
CString CTKDraw2D::OENB4100Label(const IQOENB4100MR1& result)
{
    if (result.GetStatus() != kOenDesigned)
        return CString("!");
    // Indexed by the governing check. Entry 0 is never read, because of the range test below.
    static const char* const kNames[] = {"", "TAU", "SIG", "TAUN", "SIGN", "KNY", "KNZ", "KIPP", "SLS", "BDK"};
    const int check = result.GetGoverningCheck();
    switch (check)
    {
    case kOenCheckNone:
        return CString("kSK");
    case kOenCheckSlenderY:
        return CString("lambda_y > 200");
    case kOenCheckSlenderZ:
        return CString("lambda_z > 200");
    case kOenCheckSlenderYZ:
        return CString("lambda_y, lambda_z > 200");
    default:
        break;
    }
    // Keeps the index inside the ten-entry table.
    if (check < 1 || check > 9)
        return CString("!");
    CString label(kNames[check]);
    label.AppendFormat(" %s", FormatFixedUnsignedZero(result.GetMaxUtilisation(), 3).c_str());
    return label;
}

void CTKDraw2D::DrawOENB4100Result(CDC* dc, IQMember* member, IQOENB4100MR1* result)
{
    const EDesignState state = OENB4100State(*result);
    if (state == designNotApplicable)
        return;
    DrawDesignedMember(dc, member, state == designFailed, OENB4100Label(*result));
}

CTKDraw2D::EDesignState CTKDraw2D::EC3State(const IQEC3MR1& result)
{
    // Every status other than inactive is drawn. Only a designed result whose check is fulfilled
    // holds.
    if (result.GetStatus() == kEC3Inactive)
        return designNotApplicable;
    // A member without internal forces is labelled "kSk" but drawn as failed:
    // nothing was checked.
    return result.GetStatus() == kEC3Designed && result.IsFulfilled() ? designHolds : designFailed;
}

void CTKDraw2D::DrawEC3Result(CDC* dc, IQMember* member, IQEC3MR1* result)
{
    const EDesignState state = EC3State(*result);
    if (state == designNotApplicable)
        return;
    CString label("!");
    const int status = result->GetStatus();
    // An unloaded member still gets its check name and utilisation, although EC3State draws it as
    // failed.
    if (status == kEC3Designed || status == kEC3Unloaded)
    {
        CString name;
        // GetGoverningCheck fills in the name and returns the utilisation written after it.
        const double u = result->GetGoverningCheck(name, true);
        label = name;
        label.AppendFormat(" %s", FormatFixedUnsignedZero(u, 3).c_str());
    }
    DrawDesignedMember(dc, member, state == designFailed, label);
}

CTKDraw2D::EDesignState CTKDraw2D::EC5State(const IQEC5MR1& result)
{
    // As for steel: an inactive member carries nothing to design.
    if (result.GetStatus() == kEC5Inactive)
        return designNotApplicable;
    // Exactly 1.0 holds; a utilisation that is not a number never does.
    return result.GetStatus() == kEC5Designed && result.GetMaxUtilisation() <= 1.0 ? designHolds : designFailed;
}

CString CTKDraw2D::EC5Label(const IQEC5MR1& result)
{
    // Any status other than designed is labelled "!", inactive included. DrawEC5Result skips
    // inactive members before asking for a label.
    if (result.GetStatus() != kEC5Designed)
        return CString("!");
    CString label = result.GetGoverningCheckCode();
    label.AppendFormat(" %s", FormatFixedUnsignedZero(result.GetMaxUtilisation(), 3).c_str());
    return label;
}

void CTKDraw2D::DrawEC5Result(CDC* dc, IQMember* member, IQEC5MR1* result)
{
    const EDesignState state = EC5State(*result);
    if (state == designNotApplicable)
        return;
    DrawDesignedMember(dc, member, state == designFailed, EC5Label(*result));
}

void CTKDraw2D::DrawDesignedMember(CDC* dc, IQMember* member, bool failed, const CString& label)
{
    // Selection overrides the ok or failed colour. The label uses the same colour as the line and
    // is drawn only with design values on.
    COLORREF colour = failed ? m_consts.m_clrDesign.crDesignFailed : m_consts.m_clrDesign.crDesignOk;
    if (member->GetSelected())
        colour = m_consts.m_clrLabel.crSelected;
    const CdPoint p1 = NodePoint(member->GetStartNode());
    const CdPoint p2 = NodePoint(member->GetEndNode());
    DrawMemberLine(dc, p1, p2, colour, member->IsCable());
    if (m_options.bDesignValues)
        DrawMemberLabel(dc, p1, p2, label, TA_CENTER | TA_BOTTOM, m_consts.m_fontDesign, colour);
}

// --- stress layer -----------------------------------------------------------------------------------

void CTKDraw2D::DrawLoadCaseStresses(CDC* dc, IQLoadCase* loadCase)
{
    DrawStressesOf(*this, dc, loadCase, m_options);
}

void CTKDraw2D::DrawLoadCaseGroupStresses(CDC* dc, IQLCGroup* group)
{
    DrawStressesOf(*this, dc, group, m_options);
}

void CTKDraw2D::DrawSuperpositionGroupStresses(CDC* dc, IQSPGroup* group)
{
    DrawStressesOf(*this, dc, group, m_options);
}

void CTKDraw2D::DrawMemberStresses(CDC* dc, IQMember* member, IQGDMemberR1* result)
{
    // A nonzero member status draws nothing for that member, not even the min/max texts.
    if (result->GetStatus() != 0)
        return;
    const double alpha = member->GetAlphaY();
    const IQNode* a = member->GetStartNode();
    const IQNode* e = member->GetEndNode();
    // The world points locate samples along the member; s and end are the device node points each
    // diagram starts and ends on.
    const CdPoint worldS(a->GetX(), a->GetZ());
    const CdPoint worldE(e->GetX(), e->GetZ());
    const CdPoint s = NodePoint(a);
    const CdPoint end = NodePoint(e);
    const double factor = m_scale[scaleStress];
    // Places a stress like the concrete ordinates: the offset (0, sigma) with the stress scale and
    // -alpha, moved onto the given axis point.
    auto ordinate = [&](double sigma, const CdPoint& base) {
        CdPoint p(0.0, sigma);
        ScaleRotateTranslate(p, factor, -alpha, base);
        return p;
    };
    const int samples = result->GetSampleCount();
    const int width = PenWidth(m_consts.m_aDiagramScale.dStressPenWidth);

    // One fibre's diagram: from the start node along the ordinates back to
    // the axis at the end node, not filled.
    auto fibre = [&](int style, COLORREF colour, bool top) {
        CSelectPen pen(dc, style, width, colour);
        dc->MoveTo(s.ToCPoint());
        for (int j = 0; j < samples; ++j)
        {
            const IQGDSampleR1* sample = result->GetSample(j);
            // A null sample is skipped, and the line continues from the previous point.
            if (!sample)
                continue;
            CdPoint world;
            PointAtDistance(&world, worldS, worldE, sample->GetX());
            CdPoint axis;
            WorldPointToDevice(&axis, world);
            const double sigma = top ? sample->GetSigmaXo().value : sample->GetSigmaXu().value;
            dc->LineTo(ordinate(sigma, axis).ToCPoint());
        }
        dc->LineTo(end.ToCPoint());
    };
    // The top fibre is drawn solid and the bottom fibre dashed, each with its own pen and its own
    // pass over the samples.
    fibre(PS_SOLID, m_consts.m_clrStress.crStressTop, true);
    fibre(PS_DASH, m_consts.m_clrStress.crStressBottom, false);

    // End values need at least one sample. With exactly one, the first and last samples are the
    // same, so both ends write its values.
    if (m_options.bEndValueStresses && samples > 0)
    {
        const double offset = m_consts.m_aDiagram.nLabelOffset;
        auto endValue = [&](double sigma, const CdPoint& node, bool atStart) {
            if (std::fabs(sigma) <= kStressEndValueEps)
                return;
            // A positive stress is right-aligned and pushed out by +offset; a negative one is
            // left-aligned and pushed by -offset.
            const bool positive = sigma > 0.0;
            UINT align = positive ? TA_RIGHT : TA_LEFT;
            // At the end node TA_BOTTOM is added. At the start the vertical alignment stays
            // TA_TOP, which is 0 in GDI.
            if (!atStart)
                align |= TA_BOTTOM;
            const CdPoint anchor = Place(0.0, positive ? offset : -offset, alpha, ordinate(sigma, node));
            // The text is rotated by π/2 plus the member angle and written to two decimals in the
            // diagram value font.
            DrawLabel(dc, anchor, kPi / 2.0 + alpha, CString(FormatFixedUnsignedZero(sigma, 2).c_str()), align,
                      m_consts.m_fontDiagramValue, m_consts.m_clrDiagram);
        };
        const IQGDSampleR1* first = result->GetSample(0);
        const IQGDSampleR1* last = result->GetSample(samples - 1);
        if (first)
        {
            endValue(first->GetSigmaXo().value, s, true);
            endValue(first->GetSigmaXu().value, s, true);
        }
        if (last)
        {
            endValue(last->GetSigmaXo().value, end, false);
            endValue(last->GetSigmaXu().value, end, false);
        }
    }

    // The top fibre's maximum is anchored with TA_BOTTOM above the member. The bottom text has no
    // vertical flag, so it takes TA_TOP and sits below.
    if (m_options.bMinMaxStresses)
    {
        CString top, bottom;
        top.Format("Sig o: %s kN/cm2\n", FormatFixedUnsignedZero(result->GetMaxSigmaXo().value, 2).c_str());
        bottom.Format("Sig u: %s kN/cm2\n", FormatFixedUnsignedZero(result->GetMaxSigmaXu().value, 2).c_str());
        DrawMemberLabel(dc, s, end, top, TA_CENTER | TA_BOTTOM, m_consts.m_fontDiagramValue, m_consts.m_clrDiagram);
        DrawMemberLabel(dc, s, end, bottom, TA_CENTER, m_consts.m_fontDiagramValue, m_consts.m_clrDiagram);
    }
}
