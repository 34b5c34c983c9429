// The hinge modes of the graphic view: full hinges (mode 6), pin-jointed
// hinges at crossings of four members (mode 7) and half hinges at single
// member ends (mode 8). A click on a node toggles the hinge there, a click
// on a selected node does the same at every selected node; a half hinge is
// toggled by a click near a member end. The right button edits the linkage
// template of the next half hinges.

#include "app/TKGrView.h"
#include "dialogs/Member_PropDlg.h"
#include "dialogs/SupportDlgs.h"
#include "document/TKDoc.h"
#include "loads/HingeEdit.h"
#include "loads/PinJointedHinge.h"
#include "loads/System.h"
#include "model/Coincidence.h"
#include "model/Geometry.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/core/UiServices.h"

#include <vector>

namespace
{
// Mouse handling of the three hinge modes. One press, release and right-button routine is shared,
// parameterised by the mode and by a reference to that mode's own step counter (0 idle, 1 dragging
// a rubber band). A press starts the band and may clear the node selection. The release tells a
// box from a click: a box toggles the selection of the nodes inside it. A click changes hinges at
// the clicked node, at the selected nodes or, in the half-hinge mode, at one member end. Structure
// changes sit between BeginEdit and CheckpointUndo. New half hinges take their restraints from a
// template held in view fields, which the right button edits.
constexpr UINT IDS_HINGE_PROPERTIES_FIXED = 3480, IDS_HINGE_PROPERTIES = 3481;

// Node indices come out in the order CollectNodesInRect lists them; the click code takes the last
// one as the hit.
std::vector<int> NodesInRect(CSystem& sys, const CdRect& r)
{
    CList<UINT> list;
    CTKGrView::CollectNodesInRect(list, &sys, r);
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(static_cast<int>(list.GetNext(pos)));
    return out;
}

bool AnyNodeSelected(CSystem& sys)
{
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        if (sys.GetNodeAt(static_cast<int>(i))->GetSelected())
            return true;
    return false;
}

// The nodes coincident with node `n` (itself included), in index order.
std::vector<int> CoincidentNodes(CSystem& sys, int n)
{
    std::vector<int> out;
    const CNode* at = sys.GetNodeAt(n);
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        if (NodesCoincide(*sys.GetNodeAt(static_cast<int>(i)), *at))
            out.push_back(static_cast<int>(i));
    return out;
}

// Every node at the point of node `n` gets the inverse of n's selection.
void InvertAtPoint(CSystem& sys, int n)
{
    // The new state comes from n alone, so coincident nodes whose selection differed all end up in
    // the same state.
    const bool selected = !sys.GetNodeAt(n)->GetSelected();
    for (int c : CoincidentNodes(sys, n))
        sys.GetNodeAt(c)->SetSelected(selected);
}

bool ToggleNodes(CSystem& sys, const std::vector<int>& nodes)
{
    for (int n : nodes)
    {
        CNode* node = sys.GetNodeAt(n);
        node->SetSelected(!node->GetSelected());
    }
    // Reports whether the list was non-empty, so a box with no nodes in it causes no repaint.
    return !nodes.empty();
}

CdPoint At(const IQNode* node)
{
    // Drawing coordinates take the node's z as their second axis.
    return CdPoint(node->GetX(), node->GetZ());
}
} // namespace

// --- the structure changes ------------------------------------------------------------------------

SLinkageTemplate CTKGrView::GetLinkageTemplate() const
{
    SLinkageTemplate t;
    t.nX = m_nNewLinkageX;
    t.nZ = m_nNewLinkageZ;
    t.nPhi = m_nNewLinkagePhi;
    t.dSpringX = m_dNewLinkageSpringX;
    t.dSpringZ = m_dNewLinkageSpringZ;
    t.dSpringPhi = m_dNewLinkageSpringPhi;
    t.dAngle = m_dNewLinkageAngle;
    return t;
}

void CTKGrView::SetLinkageTemplate(const SLinkageTemplate& t)
{
    m_nNewLinkageX = t.nX;
    m_nNewLinkageZ = t.nZ;
    m_nNewLinkagePhi = t.nPhi;
    m_dNewLinkageSpringX = t.dSpringX;
    m_dNewLinkageSpringZ = t.dSpringZ;
    m_dNewLinkageSpringPhi = t.dSpringPhi;
    m_dNewLinkageAngle = t.dAngle;
}

int CTKGrView::GetHingeStep(int mode) const
{
    switch (mode)
    {
    case CTKGrView::modeFullHinges:
        return m_nFullHingeStep;
    case modePinjointedHinges:
        return m_nPinHingeStep;
    case modeHalfHinges:
        return m_nHalfHingeStep;
    default:
        return 0;
    }
}

// --- mouse ------------------------------------------------------------------------------------------

void CTKGrView::HingeButtonDown(int& step, int mode, UINT nFlags, CPoint point)
{
    // A press while a band is already being dragged, or with no document, is ignored.
    if (step != 0 || !m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    // Without Shift or Ctrl the press may first clear the node selection. In the half-hinge mode
    // it clears only when no node lies under the pick box. In the other modes it also clears when
    // every node under the box is unselected, so a press on a selected node keeps the selection
    // for the hinge action on release.
    if (!(nFlags & (MK_SHIFT | MK_CONTROL)))
    {
        const std::vector<int> nodes = NodesInRect(sys, PickRect(point));
        bool clear = nodes.empty();
        if (mode != modeHalfHinges)
        {
            clear = true;
            for (int n : nodes)
                if (sys.GetNodeAt(n)->GetSelected())
                    clear = false;
        }
        if (clear && DeselectNodes())
            m_pDocument->UpdateAllViews();
    }
    step = 1;
    SetCapture();
    BeginRubberBand(point);
}

void CTKGrView::HingeButtonUp(int& step, int mode, UINT nFlags, CPoint point)
{
    if (step != 1 || !m_pDocument)
        return;
    ReleaseCapture();
    DrawRubberBox();
    step = 0;
    CSystem& sys = m_pDocument->GetSystem();
    bool isBox = false, crossing = true;
    bool click = true;
    // ClickOrBoxRect compares the press and release points. For a box, `crossing` is set, but
    // NodesInRect collects the nodes inside without regard to it.
    const CdRect r = ClickOrBoxRect(crossing, click);
    isBox = !click;
    if (isBox)
    {
        if (ToggleNodes(sys, NodesInRect(sys, r)))
            m_pDocument->UpdateAllViews();
        return;
    }
    const std::vector<int> picked = NodesInRect(sys, r);
    // When several nodes lie under the pick box, the last one listed is the clicked node.
    const int n = picked.empty() ? -1 : picked.back();
    if (nFlags & (MK_SHIFT | MK_CONTROL))
    {
        if (n >= 0)
        {
            // With Shift or Ctrl a click flips the selection of every node at the clicked point,
            // all to the same new state, and changes no hinge.
            InvertAtPoint(sys, n);
            m_pDocument->UpdateAllViews();
        }
        return;
    }

    if (mode == modeHalfHinges)
    {
        // In the half-hinge mode a click first only clears a node selection; a half hinge is
        // toggled only by a click made while no node is selected.
        if (DeselectNodes())
        {
            m_pDocument->UpdateAllViews();
            return;
        }
        int hit = -1;
        for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        {
            const CMember* m = sys.GetMemberAt(static_cast<int>(i));
            const CdPoint a = At(m->GetStartNode()), b = At(m->GetEndNode());
            // A member counts as hit when both of its ends lie in the pick box or its segment
            // crosses the box. The last hit member in index order is used.
            if ((IsPointInRect(a, r) && IsPointInRect(b, r)) || SegmentIntersectsRect(a, b, r))
                hit = static_cast<int>(i);
        }
        if (hit < 0)
            return;
        const CMember* member = sys.GetMemberAt(hit);
        // The click point in world coordinates becomes a ratio along the member and then a member
        // end. A point near neither end gives None, and the click does nothing.
        const HalfHingeEnd end = HalfHingeEndAt(HalfHingeRatio(*member, ClientToWorld(point)));
        if (end == HalfHingeEnd::None)
            return;
        const IQNode* node = end == HalfHingeEnd::Start ? member->GetStartNode() : member->GetEndNode();
        m_pDocument->BeginEdit();
        // The result of ToggleHalfHinge tells CheckpointUndo whether the opened edit counts as a
        // change.
        m_pDocument->CheckpointUndo(ToggleHalfHinge(sys, hit, node->GetIndex(), GetLinkageTemplate()));
        return;
    }

    if (n < 0)
    {
        if (DeselectNodes())
            m_pDocument->UpdateAllViews();
        return;
    }
    // Two or more nodes at the point mean a hinge is already there; a single node means all
    // members at that point share it.
    const std::vector<int> at = CoincidentNodes(sys, n);
    // A change is detected only by the node count or the linkage count differing after the edit.
    const UINT nodesBefore = sys.GetNodeCount(), linksBefore = sys.GetLinkageCount();
    auto changed = [&] { return sys.GetNodeCount() != nodesBefore || sys.GetLinkageCount() != linksBefore; };
    // A click on a selected node acts on every selected node. If the clicked point already carries
    // a hinge, the hinges at the selected nodes are removed; otherwise full or pin-jointed hinges
    // are made there, by mode.
    if (sys.GetNodeAt(n)->GetSelected())
    {
        m_pDocument->BeginEdit();
        if (at.size() > 1)
            RemoveHingesAtSelectedNodes(sys);
        else if (mode == modeFullHinges)
            MakeFullHingesAtSelected(sys);
        else
            MakePinJointedHingesAtSelected(sys);
        m_pDocument->CheckpointUndo(changed());
    }
    else if (AnyNodeSelected(sys))
    {
        DeselectNodes();
        m_pDocument->UpdateAllViews();
    }
    else if (at.size() >= 2)
    {
        m_pDocument->BeginEdit();
        RemoveHingeAt(sys, At(sys.GetNodeAt(at.front())));
        m_pDocument->CheckpointUndo(changed());
    }
    else if (sys.GetNodeAt(n)->GetMemberCount() > 1)
    {
        m_pDocument->BeginEdit();
        if (mode == modeFullHinges)
            MakeFullHinge(sys, n);
        else
            MakePinJointedHinge(sys, n);
        m_pDocument->CheckpointUndo(changed());
    }
}

void CTKGrView::HingeRightButton(int& step, int mode, CPoint point)
{
    // The right button during a drag cancels it; drawing the band once more erases it, and the
    // step returns to 0.
    if (step == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        step = 0;
        return;
    }
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    // A node selection is cleared first. With no selection, a right click near a node only shows a
    // message, which differs between the half-hinge mode and the other two.
    if (DeselectNodes())
    {
        m_pDocument->UpdateAllViews();
        return;
    }
    if (!NodesInRect(sys, PickRect(point)).empty())
    {
        AfxMessageBox(mode == modeHalfHinges ? IDS_HINGE_PROPERTIES : IDS_HINGE_PROPERTIES_FIXED, MB_OK);
        return;
    }
    if (mode != modeHalfHinges)
        return;
    // The dialog shows each restraint as a checkbox, with 1 for fixed, next to its spring value;
    // the angle is shown in degrees.
    SLinkageTemplate t = GetLinkageTemplate();
    CNextLinkage_PropDlg dlg;
    dlg.m_nX = t.nX == kRestraintFixed ? 1 : 0;
    dlg.m_nZ = t.nZ == kRestraintFixed ? 1 : 0;
    dlg.m_nRotation = t.nPhi == kRestraintFixed ? 1 : 0;
    dlg.m_dSpringX = t.dSpringX;
    dlg.m_dSpringZ = t.dSpringZ;
    dlg.m_dSpringPhi = t.dSpringPhi;
    dlg.m_dAngle = RadToDeg(t.dAngle);
    if (dlg.DoModal() != IDOK)
        return;
    // Checked means fixed and keeps the old spring. Unchecked stores the entered spring and sets
    // elastic when it is nonzero, free when it is zero. For example, unchecked with 5000 gives
    // elastic with spring 5000, and unchecked with 0 gives free.
    auto apply = [](int check, double entered, SupportRestraintKind& kind, double& spring) {
        if (check == 1)
        {
            kind = kRestraintFixed;
            return;
        }
        spring = entered;
        kind = entered != 0.0 ? kRestraintElastic : kRestraintFree;
    };
    apply(dlg.m_nX, dlg.m_dSpringX, t.nX, t.dSpringX);
    apply(dlg.m_nZ, dlg.m_dSpringZ, t.nZ, t.dSpringZ);
    apply(dlg.m_nRotation, dlg.m_dSpringPhi, t.nPhi, t.dSpringPhi);
    t.dAngle = DegToRad(dlg.m_dAngle);
    SetLinkageTemplate(t);
}

// Each mode's wrappers pass their own step member, so the three modes keep separate drag states
// and a move tracks the band only while that mode's step is 1.
void CTKGrView::OnLButtonDownFullHinges(UINT nFlags, CPoint point)
{
    HingeButtonDown(m_nFullHingeStep, modeFullHinges, nFlags, point);
}

void CTKGrView::OnLButtonUpFullHinges(UINT nFlags, CPoint point)
{
    HingeButtonUp(m_nFullHingeStep, modeFullHinges, nFlags, point);
}

void CTKGrView::OnMouseMoveFullHinges(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_nFullHingeStep == 1)
        TrackRubberBox(point);
}

void CTKGrView::OnRButtonDownFullHinges(UINT nFlags, CPoint point)
{
    (void)nFlags;
    HingeRightButton(m_nFullHingeStep, modeFullHinges, point);
}

void CTKGrView::OnLButtonDownPinjointedHinges(UINT nFlags, CPoint point)
{
    HingeButtonDown(m_nPinHingeStep, modePinjointedHinges, nFlags, point);
}

void CTKGrView::OnLButtonUpPinjointedHinges(UINT nFlags, CPoint point)
{
    HingeButtonUp(m_nPinHingeStep, modePinjointedHinges, nFlags, point);
}

void CTKGrView::OnMouseMovePinjointedHinges(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_nPinHingeStep == 1)
        TrackRubberBox(point);
}

void CTKGrView::OnRButtonDownPinjointedHinges(UINT nFlags, CPoint point)
{
    (void)nFlags;
    HingeRightButton(m_nPinHingeStep, modePinjointedHinges, point);
}

void CTKGrView::OnLButtonDownHalfHinges(UINT nFlags, CPoint point)
{
    HingeButtonDown(m_nHalfHingeStep, modeHalfHinges, nFlags, point);
}

void CTKGrView::OnLButtonUpHalfHinges(UINT nFlags, CPoint point)
{
    HingeButtonUp(m_nHalfHingeStep, modeHalfHinges, nFlags, point);
}

void CTKGrView::OnMouseMoveHalfHinges(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_nHalfHingeStep == 1)
        TrackRubberBox(point);
}

void CTKGrView::OnRButtonDownHalfHinges(UINT nFlags, CPoint point)
{
    (void)nFlags;
    HingeRightButton(m_nHalfHingeStep, modeHalfHinges, point);
}
