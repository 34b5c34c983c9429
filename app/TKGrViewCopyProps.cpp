// The property copy of the graphic view (command 33007): it takes the input
// values of one member, support, temperature load or lack of fit (by the
// edit mode) into the view's input values and applies them to the objects
// clicked or boxed afterwards, until the command or a right click while
// waiting for a source ends it. It runs as interaction states on top of the
// edit mode.

#include "app/TKGrView.h"

#include "app/TKGrViewPick.h"

#include "dialogs/MemberEdit.h"
#include "document/TKDoc.h"
#include "loads/FLackML.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "loads/TempML.h"
#include "model/CrossSection.h"
#include "model/Geometry.h"
#include "model/IQNode.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

namespace
{
using grpick::MemberHit;

// The kind of object a copy works on, chosen from the edit mode by CopyKindOf. With None, every
// copy step leaves the structure and the selection as they are.
enum class ECopyKind
{
    None,
    Members,
    Supports,
    Temperature,
    LackOfFit
};

// Index of a section or material in the structure's array; 0 when it is
// not there (never an index past the array).
template <class T, class Get>
int IndexIn(const T* object, UINT count, Get get)
{
    // The search compares pointers and returns the first match. For example, a material at
    // position 2 of three gives 2. A material missing from the array gives 0, which is the same as
    // the first entry, so the caller cannot tell the two apart.
    for (UINT i = 0; i < count; ++i)
        if (get(static_cast<int>(i)) == object)
            return static_cast<int>(i);
    return 0;
}

// Sets a value when it differs; true when it did.
template <class Value, class Set>
bool SetIfDiffers(const Value& now, const Value& wanted, Set set)
{
    // The comparison uses the value type's operator==. For pointers that means identity, and for
    // doubles exact equality, so a value that differs only by rounding still counts as different
    // and is written.
    if (now == wanted)
        return false;
    set(wanted);
    return true;
}
} // namespace

// Both member modes copy members. Temperature loads and lack of fit are copied only while a load
// case is shown, because their lists come from that load case. Every other mode, and a load mode
// without a load case, gives None.
static ECopyKind CopyKindOf(int mode, bool loadCaseShown)
{
    // The mode is compared with CTKGrView's edit-mode constants. An unknown mode falls to the
    // default and gives None.
    switch (mode)
    {
    case CTKGrView::modeMembers:
    case CTKGrView::modeMemberPolygon: return ECopyKind::Members;
    case CTKGrView::modeSupports: return ECopyKind::Supports;
    case CTKGrView::modeTemperatureLoad: return loadCaseShown ? ECopyKind::Temperature : ECopyKind::None;
    case CTKGrView::modeLackOfFit: return loadCaseShown ? ECopyKind::LackOfFit : ECopyKind::None;
    default: return ECopyKind::None;
    }
}

// The command either starts or ends the copy. If the zoom mode is on, it is switched off and a new
// copy starts. Otherwise, a copy already running (any state other than normal) ends. In every
// other case a copy starts by waiting for a source.
void CTKGrView::OnCopyProperties()
{
    // Zoom takes priority: leaving the zoom mode never ends a copy. It restarts one in the source
    // state.
    if (GetZoomMode() != zoomOff)
        SetZoomMode(zoomOff);
    else if (m_nInteraction != interactNormal)
    {
        // The command ends the copy in every copy state, including a drag in progress.
        m_nInteraction = interactNormal;
        OnSetCursor();
        return;
    }
    RestoreDesignOptions();
    // From here the next left button release in OnLButtonUpCopy takes the source.
    m_nInteraction = interactCopySource;
    OnSetCursor();
    Repaint();
}

// A press starts a rubber band only while targets are awaited. In the source state the press is
// ignored and the source is taken on the release.
void CTKGrView::OnLButtonDownCopy(UINT flags, CPoint point)
{
    (void)flags;
    if (m_nInteraction != interactCopyTargets)
        return;
    // Only the objects of the copied kind are deselected. After the drag, ApplyCopyTargets marks
    // just the targets it wrote.
    DeselectCopyKind();
    m_nInteraction = interactCopyDrag;
    // The capture holds until the release in OnLButtonUpCopy or a right button press in
    // OnRButtonDownCopy, and both release it.
    SetCapture();
    BeginRubberBand(point);
}

void CTKGrView::OnLButtonUpCopy(UINT flags, CPoint point)
{
    (void)flags;
    // A release in the source state picks the source around the point. A release in the drag state
    // applies the values to the box or click.
    if (m_nInteraction == interactCopySource)
    {
        // The state moves on before the source is taken. If the pick hits nothing, the view still
        // waits for targets and keeps the values taken earlier.
        m_nInteraction = interactCopyTargets;
        OnSetCursor();
        TakeCopySource(PickRect(point));
    }
    else if (m_nInteraction == interactCopyDrag)
    {
        ReleaseCapture();
        DrawRubberBox();
        m_nInteraction = interactCopyTargets;
        // Both flags are handed to ClickOrBoxRect with the rectangle. ApplyCopyTargets then passes
        // crossing to MemberHit, and click decides whether each target gets its own undo step.
        bool crossing = true, click = true;
        const CdRect r = ClickOrBoxRect(crossing, click);
        ApplyCopyTargets(r, crossing, click);
    }
}

// The right button steps back one state. Waiting for targets returns to waiting for a source. A
// drag is cancelled without applying anything. Waiting for a source ends the copy.
void CTKGrView::OnRButtonDownCopy(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    switch (m_nInteraction)
    {
    case interactCopyTargets:
        m_nInteraction = interactCopySource;
        break;
    case interactCopyDrag:
        // The capture taken in OnLButtonDownCopy is released on this path too, since no left
        // release will come.
        ReleaseCapture();
        DrawRubberBox();
        m_nInteraction = interactCopyTargets;
        break;
    case interactCopySource:
        m_nInteraction = interactNormal;
        break;
    default:
        break;
    }
    OnSetCursor();
}

// Only the Selected flags of the current kind are cleared. The flags of other kinds stay, and
// SelectionChanged is not called here.
void CTKGrView::DeselectCopyKind()
{
    CSystem* sys = EditSystem();
    if (!sys)
        return;
    // lc stays null unless the view shows a load case. CopyKindOf then gives None for both load
    // modes, so the load-case branches below never run with a null lc.
    CLoadCase* lc = m_nContent == contentLoadCase ? dynamic_cast<CLoadCase*>(ContentLoadCase()) : nullptr;
    switch (CopyKindOf(m_nEditMode, lc != nullptr))
    {
    case ECopyKind::Members:
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
            sys->GetMemberAt(static_cast<int>(i))->GetSelected() = false;
        break;
    case ECopyKind::Supports:
        for (UINT i = 0; i < sys->GetSupportCount(); ++i)
            sys->GetSupportAt(static_cast<int>(i))->GetSelected() = false;
        break;
    case ECopyKind::Temperature:
        for (int i = 0; i < lc->GetTempMLCount(); ++i)
            lc->GetTempML(i)->GetSelected() = false;
        break;
    case ECopyKind::LackOfFit:
        for (int i = 0; i < lc->GetFLackMLCount(); ++i)
            lc->GetFLackML(i)->GetSelected() = false;
        break;
    case ECopyKind::None: break;
    }
}

// Takes the input values from the object under the pick rectangle into the view's m_nNew…,
// m_dNew…, m_dTemp… and m_dLack… fields. ApplyCopyTargets later writes those same fields.
void CTKGrView::TakeCopySource(const CdRect& pick)
{
    CSystem* sys = EditSystem();
    if (!sys)
        return;
    CLoadCase* lc = m_nContent == contentLoadCase ? dynamic_cast<CLoadCase*>(ContentLoadCase()) : nullptr;
    bool changed = false;
    switch (CopyKindOf(m_nEditMode, lc != nullptr))
    {
    case ECopyKind::Members:
    {
        // The loop does not stop at the first hit, so among overlapping members the one with the
        // highest index becomes the source.
        int source = -1;
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
            if (MemberHit(sys->GetMemberAt(static_cast<int>(i)), pick, true))
                source = static_cast<int>(i);
        // With no hit, the selection and the values taken earlier stay.
        if (source < 0)
            break;
        // The source becomes the only selected member. changed records whether any flag actually
        // flipped, so SelectionChanged runs only then.
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        {
            CMember* m = sys->GetMemberAt(static_cast<int>(i));
            if (static_cast<int>(i) != source)
            {
                if (m->GetSelected())
                {
                    m->GetSelected() = false;
                    changed = true;
                }
                continue;
            }
            if (!m->GetSelected())
            {
                m->GetSelected() = true;
                changed = true;
            }
            // The member's objects by their place in the structure's arrays.
            m_nNewMaterial = IndexIn(m->GetMaterial(), sys->GetMaterialCount(),
                                     [sys](int k) { return sys->GetMaterialAt(k); });
            m_nNewStartSection = IndexIn(m->GetStartCrossSection(), sys->GetCrossSectionCount(),
                                         [sys](int k) { return sys->GetCrossSectionAt(k); });
            m_nNewEndSection = IndexIn(m->GetEndCrossSection(), sys->GetCrossSectionCount(),
                                       [sys](int k) { return sys->GetCrossSectionAt(k); });
            // The section and material are kept as array indexes, and ApplyCopyTargets checks
            // their range again.
            m_nNewParts = m->GetPartsNumber();
            m_bNewCable = m->IsCable();
            // The twelve bedding values go into m_dNewBedding in this order: start X, Z and Phi,
            // the start widths, then the same for the end. ApplyCopyTargets compares them slot by
            // slot with GetMemberBedding(k).
            const double bedding[12] = {m->GetBeddingStartX(),      m->GetBeddingStartZ(),
                                        m->GetBeddingStartPhi(),    m->GetBeddingWidthStartX(),
                                        m->GetBeddingWidthStartZ(), m->GetBeddingWidthStartPhi(),
                                        m->GetBeddingEndX(),        m->GetBeddingEndZ(),
                                        m->GetBeddingEndPhi(),      m->GetBeddingWidthEndX(),
                                        m->GetBeddingWidthEndZ(),   m->GetBeddingWidthEndPhi()};
            std::copy(bedding, bedding + 12, m_dNewBedding);
        }
        break;
    }
    case ECopyKind::Supports:
    {
        // Supports are found through the nodes in the pick rectangle. Every supported node found
        // is selected, and its values overwrite the fields in turn, so the last one in the list is
        // the source. Supports selected before stay selected.
        CList<UINT> nodes;
        CollectNodesInRect(nodes, sys, pick);
        for (POSITION pos = nodes.GetHeadPosition(); pos;)
        {
            CNode* n = sys->GetNodeAt(static_cast<int>(nodes.GetNext(pos)));
            if (!n->HasSupport())
                continue;
            CSupport* s = sys->GetSupportAt(n->GetSupport()->GetIndex());
            s->GetSelected() = true;
            m_nNewSupportX = s->GetRestraintX();
            m_nNewSupportZ = s->GetRestraintZ();
            m_nNewSupportPhi = s->GetRestraintPhiY();
            m_dNewSupportSpringX = s->GetSpringX();
            m_dNewSupportSpringZ = s->GetSpringZ();
            m_dNewSupportSpringPhi = s->GetSpringPhiY();
            m_dNewSupportAngle = s->GetAlphaY();
        }
        // changed depends only on nodes being found, so a rectangle holding only unsupported nodes
        // still reports a selection change.
        changed = !nodes.IsEmpty();
        break;
    }
    case ECopyKind::Temperature:
    case ECopyKind::LackOfFit:
    {
        // Calling CopyKindOf with true tells the two load kinds apart by the mode alone. lc is
        // known to be non-null in this branch.
        const bool temperature = CopyKindOf(m_nEditMode, true) == ECopyKind::Temperature;
        const int count = temperature ? lc->GetTempMLCount() : lc->GetFLackMLCount();
        // Both lists are reached through IQMemberLoad, so one search and one selection loop serve
        // both. The kind-specific values are read afterwards.
        auto load = [&](int i) -> IQMemberLoad* {
            return temperature ? static_cast<IQMemberLoad*>(lc->GetTempML(i)) : lc->GetFLackML(i);
        };
        int source = -1;
        // As with members, the last load whose member is hit becomes the source.
        for (int i = 0; i < count; ++i)
            if (MemberHit(load(i)->GetMember(), pick, true))
                source = i;
        if (source < 0)
            break;
        // The source load becomes the only selected load of its list.
        for (int i = 0; i < count; ++i)
        {
            bool& selected = load(i)->GetSelected();
            const bool wanted = i == source;
            if (selected != wanted)
            {
                selected = wanted;
                changed = true;
            }
        }
        if (temperature)
        {
            m_dTempT = lc->GetTempML(source)->GetT();
            m_dTempDT = lc->GetTempML(source)->GetDTh();
        }
        else
        {
            m_dLackDX = lc->GetFLackML(source)->GetDX();
            m_dLackDZ = lc->GetFLackML(source)->GetDZ();
            m_dLackDPhi = lc->GetFLackML(source)->GetDPhi();
        }
        break;
    }
    case ECopyKind::None: break;
    }
    // Nothing is signalled when the pick missed or every flag already had its new value.
    if (changed)
        SelectionChanged();
}

// Writes the values held by the view into every object the rectangle hits and selects each target.
// It returns without effect when no structure or document is there.
void CTKGrView::ApplyCopyTargets(const CdRect& rect, bool crossing, bool click)
{
    CSystem* sys = EditSystem();
    if (!sys || !m_pDocument)
        return;
    CTKDoc& doc = *m_pDocument;
    CLoadCase* lc = m_nContent == contentLoadCase ? dynamic_cast<CLoadCase*>(ContentLoadCase()) : nullptr;
    // hit drives SelectionChanged. changed is what each undo checkpoint reports.
    bool hit = false;
    bool changed = false;
    // A click makes one undo step per target, a box one for all of them.
    auto begin = [&] {
        // changed is reset here, so with a click each checkpoint reports only the changes of its
        // own target.
        changed = false;
        doc.BeginEdit();
    };
    // Every BeginEdit made through begin is closed by exactly one checkpoint: per target on a
    // click, once at the end for a box.
    auto checkpoint = [&] { doc.CheckpointUndo(changed ? TRUE : FALSE); };
    const ECopyKind kind = CopyKindOf(m_nEditMode, lc != nullptr);
    // A box opens its single edit before any target is written, even if the box then hits nothing.
    if (!click && kind != ECopyKind::None)
        begin();
    switch (kind)
    {
    case ECopyKind::Members:
    {
        // Stale indexes (after an undo or deletions) fall back to index 0.
        auto section = [sys](int i) {
            const int n = static_cast<int>(sys->GetCrossSectionCount());
            return n == 0 ? nullptr : sys->GetCrossSectionAt(i >= 0 && i < n ? i : 0);
        };
        // When the material index is out of range, the first material is used, just as section
        // does for sections. With no materials, the material is left unchanged.
        const int materials = static_cast<int>(sys->GetMaterialCount());
        CMaterial* material =
            materials == 0 ? nullptr
                           : sys->GetMaterialAt(m_nNewMaterial >= 0 && m_nNewMaterial < materials ? m_nNewMaterial : 0);
        CCrossSection* start = section(m_nNewStartSection);
        CCrossSection* end = section(m_nNewEndSection);
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        {
            CMember* m = sys->GetMemberAt(static_cast<int>(i));
            // crossing decides how a member has to meet the rectangle to count as hit.
            if (!MemberHit(m, rect, crossing))
                continue;
            hit = true;
            if (click)
                begin();
            // A null section means the structure has no sections, and the member keeps its own.
            if (start)
                changed |= SetIfDiffers(m->GetStartCrossSection(), start, [m](CCrossSection* s) { m->SetStartCrossSection(s); });
            if (end)
                changed |= SetIfDiffers(m->GetEndCrossSection(), end, [m](CCrossSection* s) { m->SetEndCrossSection(s); });
            if (material)
                changed |= SetIfDiffers(m->GetMaterial(), material, [m](CMaterial* s) { m->SetMaterial(s); });
            changed |= SetIfDiffers(m->GetPartsNumber(), m_nNewParts, [m](int v) { m->SetPartsNumber(v); });
            // The bedding is written only for a click, so a box copies sections, material and
            // parts but leaves the bedding.
            if (click)
            {
                const double* b = m_dNewBedding;
                // For example, with bedding slot 3 holding 0 on the target and 5 in
                // m_dNewBedding[3], only that slot is written and changed becomes true.
                for (int k = 0; k < BEDDING_COUNT; ++k)
                    changed |= SetIfDiffers(GetMemberBedding(*m, k), b[k], [m, k](double v) { SetMemberBedding(*m, k, v); });
                checkpoint();
            }
            // The selection is set after the write. Together with the deselection in
            // OnLButtonDownCopy, the selection then marks exactly the targets.
            m->GetSelected() = true;
        }
        break;
    }
    case ECopyKind::Supports:
    {
        CList<UINT> nodes;
        CollectNodesInRect(nodes, sys, rect);
        // For supports, a click also takes one edit for all supports in its rectangle, since the
        // nodes come as a list from CollectNodesInRect.
        if (click)
            begin();
        for (POSITION pos = nodes.GetHeadPosition(); pos;)
        {
            CNode* n = sys->GetNodeAt(static_cast<int>(nodes.GetNext(pos)));
            if (!n->HasSupport())
                continue;
            hit = true;
            CSupport* s = sys->GetSupportAt(n->GetSupport()->GetIndex());
            // The restraints were stored as int when taken and are cast back to
            // SupportRestraintKind before the comparison.
            auto kind = [](int v) { return static_cast<SupportRestraintKind>(v); };
            changed |= SetIfDiffers(s->GetRestraintX(), kind(m_nNewSupportX), [s](SupportRestraintKind k) { s->SetRestraintX(k); });
            changed |= SetIfDiffers(s->GetRestraintZ(), kind(m_nNewSupportZ), [s](SupportRestraintKind k) { s->SetRestraintZ(k); });
            changed |= SetIfDiffers(s->GetRestraintPhiY(), kind(m_nNewSupportPhi), [s](SupportRestraintKind k) { s->SetRestraintPhiY(k); });
            changed |= SetIfDiffers(s->GetSpringX(), m_dNewSupportSpringX, [s](double v) { s->SetSpringX(v); });
            changed |= SetIfDiffers(s->GetSpringZ(), m_dNewSupportSpringZ, [s](double v) { s->SetSpringZ(v); });
            changed |= SetIfDiffers(s->GetSpringPhiY(), m_dNewSupportSpringPhi, [s](double v) { s->SetSpringPhiY(v); });
            changed |= SetIfDiffers(s->GetAlphaY(), m_dNewSupportAngle, [s](double v) { s->SetAlphaY(v); });
            s->GetSelected() = true;
        }
        // The click edit is closed even when no node had a support, and then reports no change.
        if (click)
            checkpoint();
        break;
    }
    case ECopyKind::Temperature:
        for (int i = 0; i < lc->GetTempMLCount(); ++i)
        {
            // The loads are reached through GetTempMLPtr and GetFLackMLPtr here, while
            // TakeCopySource used GetTempML and GetFLackML.
            CTempML* l = lc->GetTempMLPtr(i);
            if (!MemberHit(l->GetMember(), rect, crossing))
                continue;
            hit = true;
            if (click)
                begin();
            // Only the two temperature values are copied, each written only where it differs.
            changed |= SetIfDiffers(l->GetT(), m_dTempT, [l](double v) { l->SetT(v); });
            changed |= SetIfDiffers(l->GetDTh(), m_dTempDT, [l](double v) { l->SetDTh(v); });
            if (click)
                checkpoint();
            l->GetSelected() = true;
        }
        break;
    case ECopyKind::LackOfFit:
        for (int i = 0; i < lc->GetFLackMLCount(); ++i)
        {
            CFLackML* l = lc->GetFLackMLPtr(i);
            if (!MemberHit(l->GetMember(), rect, crossing))
                continue;
            hit = true;
            if (click)
                begin();
            // The three lack-of-fit values are copied in the same way as the temperature values.
            changed |= SetIfDiffers(l->GetDX(), m_dLackDX, [l](double v) { l->SetDX(v); });
            changed |= SetIfDiffers(l->GetDZ(), m_dLackDZ, [l](double v) { l->SetDZ(v); });
            changed |= SetIfDiffers(l->GetDPhi(), m_dLackDPhi, [l](double v) { l->SetDPhi(v); });
            if (click)
                checkpoint();
            l->GetSelected() = true;
        }
        break;
    case ECopyKind::None: break;
    }
    // This closes the single step that the box opened before the switch.
    if (!click && kind != ECopyKind::None)
        checkpoint();
    // The view is told of the selection only when at least one target was hit, whether or not any
    // value changed.
    if (hit)
        SelectionChanged();
}
