// The select mode of the graphic view (click and rubber band, enclosing from
// left to right, also crossing from right to left), the deselection of
// everything, the Delete command of every edit mode, and the property copy
// that takes the input values of one object and applies them to others.

#include "app/TKGrView.h"

#include "app/TKGrViewPick.h"

#include "document/TKDoc.h"
#include "loads/HingeEdit.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/MemberJoin.h"
#include "loads/System.h"
#include "model/Geometry.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQTimberJoint.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <vector>

namespace
{
using namespace grpick;

// Removes, from the highest index down, the loads of one kind that qualify.
template <class Get, class Qualifies, class Remove>
bool RemoveLoads(int count, Get get, Qualifies qualifies, Remove remove)
{
    bool any = false;
    // Walking from count - 1 down to 0 means a removal at i can only disturb positions at or above
    // i, which have already been visited; with a count of 0 nothing runs and the result is false.
    for (int i = count - 1; i >= 0; --i)
        if (qualifies(get(i)))
        {
            remove(i);
            any = true;
        }
    return any;
}

// The selected loads of the ten selectable kinds, in the order of ClearLoads.
bool RemoveSelectedLoads(CLoadCase& lc)
{
    // Every kind uses the same predicate, so a load is removed exactly when its own selection flag
    // is set; the result is true if at least one kind lost an entry.
    auto sel = [](IQSelectable* s) { return s->GetSelected(); };
    bool any = false;
    any |= RemoveLoads(lc.GetConNLCount(), [&](int i) { return lc.GetConNL(i); }, sel, [&](int i) { lc.RemoveConNL(i); });
    any |= RemoveLoads(lc.GetGConMLCount(), [&](int i) { return lc.GetGConML(i); }, sel,
                       [&](int i) { lc.RemoveGConML(i); });
    any |= RemoveLoads(lc.GetLConMLCount(), [&](int i) { return lc.GetLConML(i); }, sel,
                       [&](int i) { lc.RemoveLConML(i); });
    any |= RemoveLoads(lc.GetGTrapezMLCount(), [&](int i) { return lc.GetGTrapezML(i); }, sel,
                       [&](int i) { lc.RemoveGTrapezML(i); });
    any |= RemoveLoads(lc.GetLTrapezMLCount(), [&](int i) { return lc.GetLTrapezML(i); }, sel,
                       [&](int i) { lc.RemoveLTrapezML(i); });
    any |= RemoveLoads(lc.GetPTrapezMLCount(), [&](int i) { return lc.GetPTrapezML(i); }, sel,
                       [&](int i) { lc.RemovePTrapezML(i); });
    any |= RemoveLoads(lc.GetTempMLCount(), [&](int i) { return lc.GetTempML(i); }, sel,
                       [&](int i) { lc.RemoveTempML(i); });
    any |= RemoveLoads(lc.GetFLackMLCount(), [&](int i) { return lc.GetFLackML(i); }, sel,
                       [&](int i) { lc.RemoveFLackML(i); });
    any |= RemoveLoads(lc.GetSuppSettlementSLCount(), [&](int i) { return lc.GetSuppSettlementSL(i); }, sel,
                       [&](int i) { lc.RemoveSuppSettlementSL(i); });
    any |= RemoveLoads(lc.GetConLLCount(), [&](int i) { return lc.GetConLL(i); }, sel,
                       [&](int i) { lc.RemoveConLL(i); });
    return any;
}

// Removes the selected members from the highest index down, selecting the
// end nodes of each first so that the node clean-up finds them.
bool RemoveSelectedMembers(CSystem& sys)
{
    bool any = false;
    // The cast to int before subtracting lets an empty system give -1 and skip the loop instead of
    // wrapping an unsigned count.
    for (int i = static_cast<int>(sys.GetMemberCount()) - 1; i >= 0; --i)
    {
        CMember* m = sys.GetMemberAt(i);
        if (!m->GetSelected())
            continue;
        // The end nodes are read through m while the member is still in the system; after
        // RemoveMember(i) the loop touches only lower indices.
        m->GetStartNode()->GetSelected() = true;
        m->GetEndNode()->GetSelected() = true;
        sys.RemoveMember(i);
        any = true;
    }
    return any;
}

// Member-mode Delete calls this on both sides of the removal, so the nodes marked by
// RemoveSelectedMembers are the only selected ones during clean-up and none stay selected
// afterwards.
void ClearNodeSelection(CSystem& sys)
{
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        sys.GetNodeAt(static_cast<int>(i))->GetSelected() = false;
}
} // namespace

// --- the structure edited ----------------------------------------------------------------

CSystem* CTKGrView::EditSystem() const
{
    // A view bound to a document edits the document's structure; otherwise it falls back to
    // m_pSystem, which may be null, so every caller checks the result.
    return m_pDocument ? &m_pDocument->GetSystem() : m_pSystem;
}

CLoadCase* CTKGrView::EditableLoadCase() const
{
    // Loads are editable only when the view shows a load case and m_bLoadsEditable is set; the
    // dynamic_cast then yields null if the shown case is not a CLoadCase, and callers treat null
    // as no editable loads.
    if (m_nContent != contentLoadCase || !m_bLoadsEditable)
        return nullptr;
    return dynamic_cast<CLoadCase*>(ContentLoadCase());
}

void CTKGrView::SelectionChanged()
{
    // With a document, every view of it is updated so all of them show the new selection; a
    // standalone view only repaints itself.
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
    else
        Repaint();
}

// --- select mode ---------------------------------------------------------------------------

void CTKGrView::OnLButtonDownSelect(UINT flags, CPoint point)
{
    // Only the first press starts a band; while m_nSelectStep is 1, further presses are ignored
    // until the button-up handler sets it back to 0.
    if (m_nSelectStep != 0)
        return;
    // Shift or Control extend the current selection, while a plain press clears it first, so the
    // release then toggles hits starting from an empty selection.
    if (!(flags & (MK_SHIFT | MK_CONTROL)))
        DeselectAll();
    // Capturing the mouse keeps the button-up and move messages coming to this view even if the
    // pointer leaves it, so the band is always finished here.
    SetCapture();
    BeginRubberBand(point);
    m_nSelectStep = 1;
}

void CTKGrView::OnLButtonUpSelect(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    // A release counts only after a matching press in select mode; otherwise m_nSelectStep is 0
    // and nothing happens.
    if (m_nSelectStep != 1)
        return;
    ReleaseCapture();
    DrawRubberBox();
    m_nSelectStep = 0;
    bool crossing = true, click = true;
    // Both flags start true and are handed to ClickOrBoxRect together with the band; crossing is
    // then passed to every segment and member test below.
    const CdRect r = ClickOrBoxRect(crossing, click);
    CSystem* sys = EditSystem();
    // Without a structure the band has still been closed and the step reset above, so the mode is
    // ready for the next press.
    if (!sys)
        return;
    bool changed = false;
    // Loads are hit-tested only when the shown load case is editable; otherwise only structure
    // elements can be toggled.
    if (CLoadCase* lc = EditableLoadCase())
    {
        // A node load is tested by its node's screen point, so it counts only when that node lies
        // inside r.
        for (int i = 0; i < lc->GetConNLCount(); ++i)
            if (IsPointInRect(NodePoint(lc->GetConNL(i)->GetNode()), r))
                changed |= Toggle(*lc->GetConNL(i));
        // Global and local concentrated member loads share one test: the point at GetDist along
        // the member must lie in r.
        auto con = [&](IQConML* l) {
            if (IsPointInRect(MemberPoint(l->GetMember(), l->GetDist()), r))
                changed |= Toggle(*l);
        };
        for (int i = 0; i < lc->GetGConMLCount(); ++i)
            con(lc->GetGConML(i));
        for (int i = 0; i < lc->GetLConMLCount(); ++i)
            con(lc->GetLConML(i));
        // A distributed load covers the stretch from GetDist to GetDist + GetLength on its member,
        // e.g. dist 1 and length 2 give the segment from 1 to 3, which is tested with the crossing
        // flag.
        auto trapez = [&](IQTrapezML* l) {
            const IQMember* m = l->GetMember();
            if (SegmentHit(MemberPoint(m, l->GetDist()), MemberPoint(m, l->GetDist() + l->GetLength()), r, crossing))
                changed |= Toggle(*l);
        };
        for (int i = 0; i < lc->GetGTrapezMLCount(); ++i)
            trapez(lc->GetGTrapezML(i));
        for (int i = 0; i < lc->GetLTrapezMLCount(); ++i)
            trapez(lc->GetLTrapezML(i));
        for (int i = 0; i < lc->GetPTrapezMLCount(); ++i)
            trapez(lc->GetPTrapezML(i));
        // A temperature load is hit exactly like its whole member.
        for (int i = 0; i < lc->GetTempMLCount(); ++i)
            if (MemberHit(lc->GetTempML(i)->GetMember(), r, crossing))
                changed |= Toggle(*lc->GetTempML(i));
        for (int i = 0; i < lc->GetFLackMLCount(); ++i)
        {
            IQFLackML* l = lc->GetFLackML(i);
            if (IsPointInRect(MemberPoint(l->GetMember(), l->GetDist()), r))
                changed |= Toggle(*l);
        }
        // A settlement is tested at the node of the support it belongs to.
        for (int i = 0; i < lc->GetSuppSettlementSLCount(); ++i)
            if (IsPointInRect(NodePoint(lc->GetSuppSettlementSL(i)->GetSupport()->GetNode()), r))
                changed |= Toggle(*lc->GetSuppSettlementSL(i));
        // A linkage load is tested on the segment between the two nodes of its linkage.
        for (int i = 0; i < lc->GetConLLCount(); ++i)
        {
            const IQLinkage* k = lc->GetConLL(i)->GetLinkage();
            if (SegmentHit(NodePoint(k->GetNode0()), NodePoint(k->GetNode1()), r, crossing))
                changed |= Toggle(*lc->GetConLL(i));
        }
    }
    // Structure elements are tested after the loads whether or not a load case is editable, with
    // the same point and segment rules as above.
    for (UINT i = 0; i < sys->GetNodeCount(); ++i)
    {
        CNode* n = sys->GetNodeAt(static_cast<int>(i));
        if (IsPointInRect(NodePoint(n), r))
            changed |= Toggle(*n);
    }
    for (UINT i = 0; i < sys->GetMemberCount(); ++i)
    {
        CMember* m = sys->GetMemberAt(static_cast<int>(i));
        if (MemberHit(m, r, crossing))
            changed |= Toggle(*m);
    }
    for (UINT i = 0; i < sys->GetSupportCount(); ++i)
    {
        IQSupport* s = sys->GetSupport(static_cast<int>(i));
        if (IsPointInRect(NodePoint(s->GetNode()), r))
            changed |= Toggle(*s);
    }
    for (UINT i = 0; i < sys->GetLinkageCount(); ++i)
    {
        IQLinkage* k = sys->GetLinkage(static_cast<int>(i));
        if (SegmentHit(NodePoint(k->GetNode0()), NodePoint(k->GetNode1()), r, crossing))
            changed |= Toggle(*k);
    }
    // Views are updated once for the whole release, and only when some Toggle call reported a
    // change.
    if (changed)
        SelectionChanged();
}

void CTKGrView::OnMouseMoveTrackBox(UINT flags, CPoint point)
{
    (void)flags;
    // A state of 1 means a band is being dragged in the current interaction or mode; any other
    // value leaves the move without effect.
    int state = 0;
    // During a special interaction only the copy drag tracks a band, and the edit mode is not
    // consulted.
    if (m_nInteraction != interactNormal)
        state = m_nInteraction == interactCopyDrag ? 1 : 0;
    else
    {
        switch (m_nEditMode)
        {
        case modeSelect: state = m_nSelectStep; break;
        // m_bDesignDrag converts to 0 or 1, so a design drag tracks like step 1 of the other
        // modes.
        case modeDesign: state = m_bDesignDrag; break;
        case modeConMemberLoad: state = m_nConMLStep; break;
        case modeConNodeLoad: state = m_nConNLStep; break;
        case modeLocalDistLoad: state = m_nLTrapezStep; break;
        case modeGlobalDistLoad: state = m_nGTrapezStep; break;
        case modeProjDistLoad: state = m_nPTrapezStep; break;
        case modeNodeMass: state = m_nNodeMassStep; break;
        case modeDistMemberMass: state = m_nMemberMassStep; break;
        case modeConMemberMass: state = m_nConMassStep; break;
        // Modes not listed here never track a band.
        default: return;
        }
        // This range check relies on the order of the mode constants from modeConMemberLoad to
        // modeConMemberMass; in those modes the band is followed only while the shown load case is
        // editable.
        const bool loadMode = m_nEditMode >= modeConMemberLoad && m_nEditMode <= modeConMemberMass;
        if (loadMode && !EditableLoadCase())
            return;
    }
    if (state == 1)
        TrackRubberBox(point);
}

void CTKGrView::DeselectAll()
{
    // Clears nodes, members, supports and linkages of the edited structure and the loads of every
    // load case in every group, not only the case being shown.
    CSystem* sys = EditSystem();
    if (!sys)
        return;
    bool changed = false;
    for (UINT i = 0; i < sys->GetNodeCount(); ++i)
        changed |= Clear(*sys->GetNodeAt(static_cast<int>(i)));
    for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        changed |= Clear(*sys->GetMemberAt(static_cast<int>(i)));
    for (UINT i = 0; i < sys->GetSupportCount(); ++i)
        changed |= Clear(*sys->GetSupport(static_cast<int>(i)));
    for (UINT i = 0; i < sys->GetLinkageCount(); ++i)
        changed |= Clear(*sys->GetLinkage(static_cast<int>(i)));
    for (UINT g = 0; g < sys->GetLCGroupCount(); ++g)
    {
        const CLCGroup* group = sys->GetLCGroupAt(static_cast<int>(g));
        for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            changed |= ClearLoads(*group->GetLoadCasePtr(c));
    }
    if (changed)
        SelectionChanged();
}

// --- Delete ----------------------------------------------------------------------------------

void CTKGrView::DeleteSelection()
{
    CSystem* sys = EditSystem();
    // Delete needs a document for its undo step, so a view that has only m_pSystem does nothing.
    if (!sys || !m_pDocument)
        return;
    // All removals below are bracketed by one BeginEdit and one CheckpointUndo, which is told
    // whether anything was removed.
    m_pDocument->BeginEdit();
    // Members go first, because RemoveSelectedMembers marks their end nodes and the node removal
    // that follows must see those nodes as selected.
    bool changed = RemoveSelectedMembers(*sys);
    changed |= RemoveFreeSelectedNodes(*sys);
    changed |= RemoveFreeSelectedNodes(*sys);
    // Supports and linkages are removed from the highest index down, so each removal leaves the
    // indices still to be checked unchanged.
    for (int i = static_cast<int>(sys->GetSupportCount()) - 1; i >= 0; --i)
        if (sys->GetSupportAt(i)->GetSelected())
        {
            sys->RemoveSupport(i);
            changed = true;
        }
    for (int i = static_cast<int>(sys->GetLinkageCount()) - 1; i >= 0; --i)
        if (sys->GetLinkageAt(i)->GetSelected())
        {
            sys->RemoveLinkage(i);
            changed = true;
        }
    // Only the selected loads of the shown load case are removed, and only when that case is
    // editable.
    if (CLoadCase* lc = EditableLoadCase())
        changed |= RemoveSelectedLoads(*lc);
    m_pDocument->CheckpointUndo(changed ? TRUE : FALSE);
}

void CTKGrView::OnDelete()
{
    CSystem* sys = EditSystem();
    if (!sys || !m_pDocument)
        return;
    CTKDoc& doc = *m_pDocument;
    // Each edit mode deletes only its own kind of element; select mode removes the whole selection
    // through DeleteSelection.
    switch (m_nEditMode)
    {
    case modeSelect:
        DeleteSelection();
        break;
    case modeNodes:
    {
        // Node mode detects a change by comparing the structure's time stamp before and after, and
        // keeps the undo step only if the stamp moved.
        CVTimeStamp before;
        before = sys->GetTimeStamp();
        doc.BeginEdit();
        RemoveFreeSelectedNodes(*sys);
        doc.CheckpointUndo(before.IsEqual(sys->GetTimeStamp()) ? FALSE : TRUE);
        break;
    }
    case modeMembers:
    case modeMemberPolygon:
    {
        // Member mode judges the change by the member count alone, e.g. 5 members before and 3
        // after keep the undo step.
        const UINT members = sys->GetMemberCount();
        doc.BeginEdit();
        // Clearing first means the only selected nodes during clean-up are the end nodes marked by
        // RemoveSelectedMembers; clearing again afterwards leaves no node selected.
        ClearNodeSelection(*sys);
        RemoveSelectedMembers(*sys);
        RemoveFreeSelectedNodes(*sys);
        RemoveFreeSelectedNodes(*sys);
        ClearNodeSelection(*sys);
        doc.CheckpointUndo(members != sys->GetMemberCount() ? TRUE : FALSE);
        break;
    }
    case modeSupports:
    {
        // Indices are collected first and removed back to front, so each removal leaves the
        // smaller indices still to be removed unchanged; with none selected, no edit is begun.
        std::vector<int> selected;
        for (UINT i = 0; i < sys->GetSupportCount(); ++i)
            if (sys->GetSupportAt(static_cast<int>(i))->GetSelected())
                selected.push_back(static_cast<int>(i));
        if (selected.empty())
            break;
        doc.BeginEdit();
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            sys->RemoveSupport(*it);
        doc.CheckpointUndo(TRUE);
        break;
    }
    case modeFullHinges:
    case modePinjointedHinges:
    case modeHalfHinges:
    {
        doc.BeginEdit();
        // The hinge modes, like split mode below, keep the undo step only when the node count
        // changed.
        const UINT nodes = sys->GetNodeCount();
        RemoveHingesAtSelectedNodes(*sys);
        doc.CheckpointUndo(nodes != sys->GetNodeCount() ? TRUE : FALSE);
        break;
    }
    case modeSplitMember:
    {
        doc.BeginEdit();
        const UINT nodes = sys->GetNodeCount();
        JoinSelectedMembers(*sys);
        doc.CheckpointUndo(nodes != sys->GetNodeCount() ? TRUE : FALSE);
        break;
    }
    case modeTimberJoints:
    {
        // Timber joints follow the same collect-then-remove-backwards pattern as supports.
        std::vector<int> selected;
        for (UINT i = 0; i < sys->GetTimberJointCount(); ++i)
            if (sys->GetTimberJoint(static_cast<int>(i))->GetSelected())
                selected.push_back(static_cast<int>(i));
        if (selected.empty())
            break;
        doc.BeginEdit();
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            sys->RemoveTimberJoint(*it);
        doc.CheckpointUndo(TRUE);
        break;
    }
    default:
        // The load and mass modes from modeConMemberLoad to modeConMemberMass share one handler;
        // other modes ignore Delete.
        if (m_nEditMode >= modeConMemberLoad && m_nEditMode <= modeConMemberMass)
            DeleteSelectedLoadsOfMode();
        break;
    }
}

void CTKGrView::DeleteSelectedLoadsOfMode()
{
    // Repeats the checks of EditableLoadCase and also needs a document for the undo step.
    if (!m_bLoadsEditable || !m_pDocument || m_nContent != contentLoadCase)
        return;
    CLoadCase* lcp = dynamic_cast<CLoadCase*>(ContentLoadCase());
    if (!lcp)
        return;
    CLoadCase& lc = *lcp;
    m_pDocument->BeginEdit();
    auto sel = [](IQSelectable* s) { return s->GetSelected(); };
    // memberSel picks loads by the selection of the member they sit on; temperature loads use it
    // instead of their own flag.
    auto memberSel = [](IQMemberLoad* l) { return l->GetMember()->GetSelected(); };
    bool any = false;
    switch (m_nEditMode)
    {
    // Concentrated member load mode covers both the local and the global kind, so selected entries
    // are removed from both lists.
    case modeConMemberLoad:
        any |= RemoveLoads(lc.GetLConMLCount(), [&](int i) { return lc.GetLConML(i); }, sel,
                           [&](int i) { lc.RemoveLConML(i); });
        any |= RemoveLoads(lc.GetGConMLCount(), [&](int i) { return lc.GetGConML(i); }, sel,
                           [&](int i) { lc.RemoveGConML(i); });
        break;
    case modeConNodeLoad:
        any = RemoveLoads(lc.GetConNLCount(), [&](int i) { return lc.GetConNL(i); }, sel,
                          [&](int i) { lc.RemoveConNL(i); });
        break;
    case modeLocalDistLoad:
        any = RemoveLoads(lc.GetLTrapezMLCount(), [&](int i) { return lc.GetLTrapezML(i); }, sel,
                          [&](int i) { lc.RemoveLTrapezML(i); });
        break;
    case modeGlobalDistLoad:
        any = RemoveLoads(lc.GetGTrapezMLCount(), [&](int i) { return lc.GetGTrapezML(i); }, sel,
                          [&](int i) { lc.RemoveGTrapezML(i); });
        break;
    case modeProjDistLoad:
        any = RemoveLoads(lc.GetPTrapezMLCount(), [&](int i) { return lc.GetPTrapezML(i); }, sel,
                          [&](int i) { lc.RemovePTrapezML(i); });
        break;
    case modeTemperatureLoad:
        any = RemoveLoads(lc.GetTempMLCount(), [&](int i) { return lc.GetTempML(i); }, memberSel,
                          [&](int i) { lc.RemoveTempML(i); });
        break;
    case modeLackOfFit:
        any = RemoveLoads(lc.GetFLackMLCount(), [&](int i) { return lc.GetFLackML(i); }, sel,
                          [&](int i) { lc.RemoveFLackML(i); });
        break;
    case modeSupportSettlement:
        any = RemoveLoads(lc.GetSuppSettlementSLCount(), [&](int i) { return lc.GetSuppSettlementSL(i); }, sel,
                          [&](int i) { lc.RemoveSuppSettlementSL(i); });
        break;
    case modeNodeMass:
        any = RemoveLoads(lc.GetMassNLCount(), [&](int i) { return lc.GetMassNL(i); }, sel,
                          [&](int i) { lc.RemoveMassNL(i); });
        break;
    // Distributed masses, like temperature loads, follow the selection of their member.
    case modeDistMemberMass:
        any = RemoveLoads(lc.GetMassMLCount(), [&](int i) { return lc.GetMassML(i); },
                          [](IQMassML* l) { return l->GetMember()->GetSelected(); },
                          [&](int i) { lc.RemoveMassML(i); });
        break;
    case modeConMemberMass:
        any = RemoveLoads(lc.GetConMassMLCount(), [&](int i) { return lc.GetConMassML(i); }, sel,
                          [&](int i) { lc.RemoveConMassML(i); });
        break;
    default:
        break;
    }
    // CheckpointUndo runs even when nothing was removed, with FALSE, closing the BeginEdit above.
    m_pDocument->CheckpointUndo(any ? TRUE : FALSE);
}
