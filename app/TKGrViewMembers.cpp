// The member modes of the graphic view: members drawn from node to node as a
// chain (mode 3), polygons of members between clicked points that create
// nodes where there are none (mode 4), and members split into equal parts
// (mode 9); the right button opens the member property dialogs and the
// dialog of the number of parts. Every structure change is one undo step.

#include "app/TKGrView.h"
#include "app/ViewManager.h"
#include "dialogs/MemberEdit.h"
#include "dialogs/MemberModeDlgs.h"
#include "dialogs/Member_PropDlg.h"
#include "document/TKDoc.h"
#include "loads/MemberDraw.h"
#include "loads/System.h"
#include "model/Coincidence.h"
#include "model/Geometry.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <vector>

namespace
{
// Handles the mouse for three member edit modes of the view, each a small state machine in its own
// step field. In m_nMemberStep and m_nPolygonStep, 0 is idle, 1 a selection rubber box and 2 a
// rubber line from the last end. m_nSplitStep uses only 0 and 1. Left button down starts a box or
// line and captures the mouse, mouse move tracks it, and left button up ends the box. The right
// button cancels a box or line, or else edits or clears the selection. Every document change sits
// between BeginEdit and CheckpointUndo, which is told whether anything changed.
constexpr UINT IDS_SPLIT_VARIABLE_SECTION = 2619;

CdPoint At(const IQNode* node)
{
    // The view's plane uses a node's X as x and its Z as y.
    return CdPoint(node->GetX(), node->GetZ());
}

// Both end nodes in the rectangle or, with crossing allowed, the segment
// crossing an edge of it.
bool MemberUnder(const IQMember& m, const CdRect& r, bool crossing)
{
    const CdPoint a = At(m.GetStartNode()), b = At(m.GetEndNode());
    // Both ends inside always counts. With crossing off, a member with only one end inside is not
    // picked.
    if (IsPointInRect(a, r) && IsPointInRect(b, r))
        return true;
    return crossing && SegmentIntersectsRect(a, b, r);
}

// Stops at the first selected member; false for an empty system.
bool AnyMemberSelected(CSystem& sys)
{
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        if (sys.GetMemberAt(static_cast<int>(i))->GetSelected())
            return true;
    return false;
}

// Toggles every member under the rectangle; true when any was toggled.
bool ToggleMembersUnder(CSystem& sys, const CdRect& r, bool crossing)
{
    bool any = false;
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
    {
        CMember* m = sys.GetMemberAt(static_cast<int>(i));
        if (MemberUnder(*m, r, crossing))
        {
            // Each member is inverted on its own, so a box over a mix of selected and unselected
            // members swaps both groups.
            m->SetSelected(!m->GetSelected());
            any = true;
        }
    }
    return any;
}

// The last member, in index order, under the rectangle; -1 for none.
int LastMemberUnder(CSystem& sys, const CdRect& r, bool crossing)
{
    int hit = -1;
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        if (MemberUnder(*sys.GetMemberAt(static_cast<int>(i)), r, crossing))
            hit = static_cast<int>(i);
    return hit;
}

bool SelectedMemberUnder(CSystem& sys, const CdRect& r)
{
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
    {
        CMember* m = sys.GetMemberAt(static_cast<int>(i));
        // Always tests with crossing, so a click box that only touches a selected member counts.
        if (m->GetSelected() && MemberUnder(*m, r, true))
            return true;
    }
    return false;
}

bool PointsCoincideAt(const CdPoint& a, const CdPoint& b)
{
    return PointsCoincide(a.x, a.y, b.x, b.y);
}

std::vector<int> NodesIn(IQSystem* sys, const CdRect& r)
{
    CList<UINT> list;
    CTKGrView::CollectNodesInRect(list, sys, r);
    std::vector<int> nodes;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        nodes.push_back(static_cast<int>(list.GetNext(pos)));
    return nodes;
}

SNewMemberTemplate TemplateOf(const SMemberDefaults& d)
{
    SNewMemberTemplate t;
    t.material = d.material;
    t.startSection = d.startSection;
    t.endSection = d.endSection;
    t.parts = d.parts;
    t.cable = d.cable;
    t.bedded = d.bedded;
    for (int i = 0; i < BEDDING_COUNT; ++i)
        t.bedding[static_cast<size_t>(i)] = d.bedding[static_cast<size_t>(i)];
    return t;
}
} // namespace

// --- helpers of the edit modes -----------------------------------------------------------------

CPoint CTKGrView::WorldToLogicalPoint(const CdPoint& world)
{
    CdPoint device;
    // The result is in the drawing's device coordinates. Polygon mode passes it through
    // LogicalToClient before TrackRubberLine.
    m_draw.WorldPointToDevice(&device, world);
    return device.ToCPoint();
}

// --- member template --------------------------------------------------------------------------

SMemberDefaults CTKGrView::GetMemberDefaults() const
{
    // Gathers the m_nNew* fields used for new members. SetMemberDefaults is its exact inverse, so
    // a Get followed by a Set leaves the view unchanged.
    SMemberDefaults d;
    d.material = m_nNewMaterial;
    d.startSection = m_nNewStartSection;
    d.endSection = m_nNewEndSection;
    d.parts = m_nNewParts;
    d.cable = m_bNewCable;
    d.bedded = m_bNewBedded;
    for (int i = 0; i < BEDDING_COUNT; ++i)
        d.bedding[static_cast<size_t>(i)] = m_dNewBedding[i];
    return d;
}

void CTKGrView::SetMemberDefaults(const SMemberDefaults& d)
{
    m_nNewMaterial = d.material;
    m_nNewStartSection = d.startSection;
    m_nNewEndSection = d.endSection;
    m_nNewParts = d.parts;
    m_bNewCable = d.cable;
    m_bNewBedded = d.bedded;
    for (int i = 0; i < BEDDING_COUNT; ++i)
        m_dNewBedding[i] = d.bedding[static_cast<size_t>(i)];
}

namespace
{
// The templates of the frame's other views, copied out so that the member
// editing can renumber them, and written back afterwards.
struct SOtherDefaults
{
    // Views of the frame other than this one, index-aligned with values.
    std::vector<CTKGrView*> views;
    std::vector<SMemberDefaults> values;
    // Each entry points into values and is handed to the apply functions, which may change the
    // templates through it.
    std::vector<SMemberDefaults*> pointers;

    explicit SOtherDefaults(CTKGrView& self)
    {
        // Without a view manager all three vectors stay empty; null views and this view are
        // skipped.
        if (CViewManager* vm = self.GetViewManager())
            for (int i = 0; i < vm->GetViewCount(); ++i)
                if (CTKGrView* v = vm->GetView(i); v && v != &self)
                {
                    views.push_back(v);
                    values.push_back(v->GetMemberDefaults());
                }
        // Built only after values has stopped growing, since a later push_back could reallocate
        // and leave earlier pointers dangling.
        for (SMemberDefaults& d : values)
            pointers.push_back(&d);
    }
    void WriteBack()
    {
        // Writes values[i] back to views[i], so changes made through pointers reach the right
        // view.
        for (size_t i = 0; i < views.size(); ++i)
            views[i]->SetMemberDefaults(values[i]);
    }
};
} // namespace

void CTKGrView::EditMemberProperties(int member)
{
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    // Out-of-range members are ignored without a message.
    if (member < 0 || static_cast<UINT>(member) >= sys.GetMemberCount())
        return;
    CMember_PropDlg dlg;
    dlg.SetRecord(ReadMemberRecord(*sys.GetMemberAt(member)));
    if (dlg.DoModal() != IDOK)
        return;
    // The undo step opens only after OK, so a cancelled dialog leaves the document untouched.
    m_pDocument->BeginEdit();
    SMemberDefaults own = GetMemberDefaults();
    SOtherDefaults others(*this);
    // ApplyMemberRecord receives this view's template and those of the other views and may change
    // them. All of them are written back before the checkpoint.
    const bool changed = ApplyMemberRecord(sys, member, dlg.GetRecord(), own, others.pointers);
    SetMemberDefaults(own);
    others.WriteBack();
    m_pDocument->CheckpointUndo(changed);
}

void CTKGrView::EditSelectedMembersProperties()
{
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    std::vector<int> members;
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        if (sys.GetMemberAt(static_cast<int>(i))->GetSelected())
            members.push_back(static_cast<int>(i));
    // Collected in ascending index order. With nothing selected, no dialog opens.
    if (members.empty())
        return;
    CMember_MultiPropDlg dlg;
    dlg.SetRecord(ReadMembers(sys, members));
    if (dlg.DoModal() != IDOK)
        return;
    m_pDocument->BeginEdit();
    SMemberDefaults own = GetMemberDefaults();
    SOtherDefaults others(*this);
    const bool changed = ApplyToMembers(sys, members, dlg.GetRecord(), own, others.pointers);
    SetMemberDefaults(own);
    others.WriteBack();
    m_pDocument->CheckpointUndo(changed);
}

// --- mode 3: members from node to node ----------------------------------------------------------

namespace
{
// Makes the member from `start` to `end` as one undo step; false when it
// would have length zero or repeat a member.
bool MakeMember(CTKDoc& doc, const SMemberEnd& start, const SMemberEnd& end, const SMemberDefaults& defaults)
{
    CSystem& sys = doc.GetSystem();
    // An end is an existing node when node >= 0, otherwise a free world point.
    const CdPoint a = start.node >= 0 ? At(sys.GetNodeAt(start.node)) : start.point;
    const CdPoint b = end.node >= 0 ? At(sys.GetNodeAt(end.node)) : end.point;
    // Checked before BeginEdit, so a rejected member opens no undo step.
    if (PointsCoincideAt(a, b) || IsDuplicateMember(sys, a, b))
        return false;
    doc.BeginEdit();
    // A negative index from AddMemberBetween means no member was made, and the checkpoint is told
    // so.
    const bool made = AddMemberBetween(sys, start, end, TemplateOf(defaults)) >= 0;
    doc.CheckpointUndo(made);
    return made;
}
} // namespace

void CTKGrView::OnLButtonDownMembers(UINT nFlags, CPoint point)
{
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    const CdRect pick = PickRect(point);
    // A node of -1 means no node was found in the pick box.
    const SNodePick found = PickMainNode(sys, NodesIn(&sys, pick), ClientToWorld(point));
    if (m_nMemberStep == 0)
    {
        // In the idle step, a click on a node starts a chain (step 2); a click anywhere else
        // starts a selection box (step 1).
        if (found.node >= 0)
        {
            m_nMemberPick1 = found.node;
            m_bMemberPick1 = found.fullHinge;
            SetCapture();
            BeginRubberLine(WorldToLogicalPoint(At(sys.GetNodeAt(found.node))));
            TrackRubberLine(point);
            m_nMemberStep = 2;
            return;
        }
        m_nMemberStep = 1;
        // Without Shift or Ctrl, and unless the click touches a selected member, the selection is
        // cleared first. Views redraw only when DeselectMembers reports a change.
        if (!(nFlags & (MK_SHIFT | MK_CONTROL)) && !SelectedMemberUnder(sys, pick) && DeselectMembers())
            m_pDocument->UpdateAllViews();
        SetCapture();
        BeginRubberBand(point);
        return;
    }
    // In step 1 another press is ignored. In step 2 a click off any node leaves the rubber line
    // tracking.
    if (m_nMemberStep != 2 || found.node < 0)
        return;
    m_nMemberPick2 = found.node;
    m_bMemberPick2 = found.fullHinge;
    const SMemberEnd start{m_nMemberPick1, m_bMemberPick1, {}};
    const SMemberEnd end{m_nMemberPick2, m_bMemberPick2, {}};
    const CdPoint a = At(sys.GetNodeAt(m_nMemberPick1)), b = At(sys.GetNodeAt(m_nMemberPick2));
    // A zero-length or duplicate segment is refused while capture and rubber line stay, so the
    // user can pick another node.
    if (PointsCoincideAt(a, b) || IsDuplicateMember(sys, a, b))
        return;
    // Capture and rubber line are ended before the document changes.
    ReleaseCapture();
    DrawRubberLine();
    MakeMember(*m_pDocument, start, end, GetMemberDefaults());
    // The end node becomes the next start, so clicking nodes A, B, C gives members A–B and B–C.
    // This also happens when MakeMember reports failure.
    m_nMemberPick1 = m_nMemberPick2;
    m_bMemberPick1 = m_bMemberPick2;
    SetCapture();
    BeginRubberLine(WorldToLogicalPoint(At(sys.GetNodeAt(m_nMemberPick1))));
    TrackRubberLine(point);
}

void CTKGrView::OnLButtonUpMembers(UINT /*nFlags*/, CPoint /*point*/)
{
    // Only a selection box ends on release. In step 2 the chain continues across releases.
    if (m_nMemberStep != 1 || !m_pDocument)
        return;
    ReleaseCapture();
    DrawRubberBox();
    m_nMemberStep = 0;
    bool crossing = true;
    bool click = true;
    // ClickOrBoxRect sets crossing and click through its reference parameters; only crossing is
    // used here.
    const CdRect r = ClickOrBoxRect(crossing, click);
    if (ToggleMembersUnder(m_pDocument->GetSystem(), r, crossing))
        m_pDocument->UpdateAllViews();
}

void CTKGrView::OnMouseMoveMembers(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_nMemberStep == 1)
        TrackRubberBox(point);
    else if (m_nMemberStep == 2)
        TrackRubberLine(point);
}

void CTKGrView::OnRButtonDownMembers(UINT nFlags, CPoint point)
{
    (void)nFlags;
    MemberRightButton(m_nMemberStep, point);
}

// Shared by modes 3 and 4, so it resets whichever step field the caller passes.
void CTKGrView::MemberRightButton(int& step, CPoint point)
{
    // While a box or line is under way, the right button only cancels it.
    if (step == 2 || step == 1)
    {
        ReleaseCapture();
        if (step == 2)
            DrawRubberLine();
        else
            DrawRubberBox();
        step = 0;
        return;
    }
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    const int hit = LastMemberCrossing(PickRect(point));
    // Order matters: a hit on a selected member edits the whole selection, and a click elsewhere
    // while anything is selected only clears it. A single unselected member is edited only when
    // nothing is selected.
    if (hit >= 0 && sys.GetMemberAt(hit)->GetSelected())
        EditSelectedMembersProperties();
    else if (AnyMemberSelected(sys))
    {
        DeselectMembers();
        m_pDocument->UpdateAllViews();
    }
    else if (hit >= 0)
        EditMemberProperties(hit);
}

// --- mode 4: member polygon ---------------------------------------------------------------------

CdPoint CTKGrView::SnappedWorldPoint(CPoint client)
{
    const CdPoint p = ClientToWorld(client);
    // Snaps only while the grid is shown.
    return m_bShowGrid && m_pDocument ? m_pDocument->GetGrid().SnapPoint(p) : p;
}

void CTKGrView::OnLButtonDownMemberPolygon(UINT nFlags, CPoint point)
{
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    if (m_nPolygonStep == 0)
    {
        // Step 0 always starts a box. Release decides whether it was a click that starts the
        // polygon or a box that selects.
        m_nPolygonStep = 1;
        if (!(nFlags & (MK_SHIFT | MK_CONTROL)) && !SelectedMemberUnder(sys, PickRect(point)) &&
            DeselectMembers())
            m_pDocument->UpdateAllViews();
        SetCapture();
        BeginRubberBand(point);
        return;
    }
    if (m_nPolygonStep != 2)
        return;
    ReleaseCapture();
    DrawRubberLine();
    // The second corner is snapped like the mouse-move preview, so the member ends where the line
    // was drawn.
    m_ptPolygon2 = SnappedWorldPoint(point);
    // The node at each end: with the grid, one within the coincidence
    // tolerance of the grid point; else one in the pick box.
    auto search = [&](CdPoint& p) {
        CdRect r;
        // With the grid, only a node within kCoincidenceTolerance of the snapped point counts.
        // Without it, the normal pick box around the point's screen position is used.
        if (m_bShowGrid)
            r = CdRect(p.x - kCoincidenceTolerance, p.y - kCoincidenceTolerance, p.x + kCoincidenceTolerance,
                       p.y + kCoincidenceTolerance);
        else
        {
            CPoint client = WorldToLogicalPoint(p);
            LogicalToClient(&client);
            r = PickRect(client);
        }
        const SNodePick found = PickMainNode(sys, NodesIn(&sys, r), p);
        // Moves the end onto the found node, so the member meets an existing node exactly rather
        // than at a point near it.
        if (found.node >= 0)
            p = At(sys.GetNodeAt(found.node));
        return found;
    };
    // The start is searched again on each click.
    const SNodePick s = search(m_ptPolygon1);
    const SNodePick e = search(m_ptPolygon2);
    // A refused segment leaves m_ptPolygon1 unchanged, so the next click again draws from the same
    // start.
    if (!PointsCoincideAt(m_ptPolygon1, m_ptPolygon2) && !IsDuplicateMember(sys, m_ptPolygon1, m_ptPolygon2))
    {
        const SMemberEnd start{s.node, s.fullHinge, m_ptPolygon1};
        const SMemberEnd end{e.node, e.fullHinge, m_ptPolygon2};
        MakeMember(*m_pDocument, start, end, GetMemberDefaults());
        m_ptPolygon1 = m_ptPolygon2;
    }
    m_nMemberPick1 = e.node;
    m_bMemberPick1 = e.fullHinge;
    SetCapture();
    BeginRubberLine(WorldToLogicalPoint(m_ptPolygon1));
    // Tracks to the snapped end in client coordinates, not to the raw mouse point.
    CPoint to = WorldToLogicalPoint(m_ptPolygon2);
    LogicalToClient(&to);
    TrackRubberLine(to);
}

void CTKGrView::OnLButtonUpMemberPolygon(UINT nFlags, CPoint point)
{
    if (m_nPolygonStep != 1 || !m_pDocument)
        return;
    ReleaseCapture();
    DrawRubberBox();
    bool crossing = true;
    bool click = true;
    const CdRect r = ClickOrBoxRect(crossing, click);
    // A drag, or a click with Shift or Ctrl, toggles members and returns to idle. Only a plain
    // click starts a polygon.
    if (!click || (nFlags & (MK_SHIFT | MK_CONTROL)))
    {
        m_nPolygonStep = 0;
        if (ToggleMembersUnder(m_pDocument->GetSystem(), r, crossing))
            m_pDocument->UpdateAllViews();
        return;
    }
    m_ptPolygon1 = SnappedWorldPoint(point);
    m_nPolygonStep = 2;
    SetCapture();
    BeginRubberLine(WorldToLogicalPoint(m_ptPolygon1));
    // The rubber line starts with zero length at the first point.
    CPoint to = WorldToLogicalPoint(m_ptPolygon1);
    LogicalToClient(&to);
    TrackRubberLine(to);
}

void CTKGrView::OnMouseMoveMemberPolygon(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_nPolygonStep == 1)
        TrackRubberBox(point);
    else if (m_nPolygonStep == 2)
    {
        // In step 2 the line follows the snapped point, so with the grid shown it jumps between
        // grid points.
        CPoint to = WorldToLogicalPoint(SnappedWorldPoint(point));
        LogicalToClient(&to);
        TrackRubberLine(to);
    }
}

void CTKGrView::OnRButtonDownMemberPolygon(UINT nFlags, CPoint point)
{
    (void)nFlags;
    MemberRightButton(m_nPolygonStep, point);
}

// --- mode 9: split members ----------------------------------------------------------------------

namespace
{
// The split rule with its message for a member of variable section.
SplitOutcome SplitWithMessage(CSystem& sys, int member, unsigned parts)
{
    // Only a variable-section refusal shows a message, naming the member. Other outcomes are
    // returned silently.
    const SplitOutcome outcome = SplitMember(sys, member, parts);
    if (outcome == SplitOutcome::VariableSection)
    {
        CString text;
        text.Format(LoadResString(IDS_SPLIT_VARIABLE_SECTION).GetString(),
                    sys.GetMemberAt(member)->GetName().GetString());
        AfxMessageBox(text.GetString(), MB_OK | MB_ICONERROR);
    }
    return outcome;
}
} // namespace

void CTKGrView::OnLButtonDownSplitMember(UINT nFlags, CPoint point)
{
    // Unlike modes 3 and 4, a press always starts a box here; there is no line step.
    if (m_nSplitStep != 0 || !m_pDocument)
        return;
    m_nSplitStep = 1;
    SetCapture();
    BeginRubberBand(point);
    CSystem& sys = m_pDocument->GetSystem();
    // The selection is cleared only when the press is on no member and without Shift or Ctrl.
    if (!(nFlags & (MK_SHIFT | MK_CONTROL)) && LastMemberUnder(sys, PickRect(point), true) < 0 &&
        DeselectMembers())
        m_pDocument->UpdateAllViews();
}

void CTKGrView::OnMouseMoveSplitMember(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_nSplitStep == 1)
        TrackRubberBox(point);
}

void CTKGrView::OnLButtonUpSplitMember(UINT nFlags, CPoint /*point*/)
{
    if (m_nSplitStep != 1 || !m_pDocument)
        return;
    ReleaseCapture();
    DrawRubberBox();
    m_nSplitStep = 0;
    CSystem& sys = m_pDocument->GetSystem();
    bool crossing = true;
    bool click = true;
    const CdRect r = ClickOrBoxRect(crossing, click);
    // A drag toggles members under the box without splitting.
    if (!click)
    {
        if (ToggleMembersUnder(sys, r, crossing))
            m_pDocument->UpdateAllViews();
        return;
    }
    const int hit = LastMemberUnder(sys, r, true);
    // A zero or negative part count is used as 1.
    const unsigned parts = m_nSplitParts > 0 ? static_cast<unsigned>(m_nSplitParts) : 1u;
    if (hit < 0)
    {
        if (DeselectMembers())
            m_pDocument->UpdateAllViews();
    }
    else if (nFlags & (MK_SHIFT | MK_CONTROL))
    {
        CMember* m = sys.GetMemberAt(hit);
        m->SetSelected(!m->GetSelected());
        m_pDocument->UpdateAllViews();
    }
    else if (sys.GetMemberAt(hit)->GetSelected())
    {
        m_pDocument->BeginEdit();
        const UINT count = sys.GetMemberCount();
        // Runs from the last index down, with the count taken before any split, so members a split
        // adds at the end are not visited by this loop.
        for (int i = static_cast<int>(count) - 1; i >= 0; --i)
            if (sys.GetMemberAt(i)->GetSelected())
                SplitWithMessage(sys, i, parts);
        // The step counts as a change only when the member count changed; refusals alone do not
        // mark it.
        m_pDocument->CheckpointUndo(sys.GetMemberCount() != count);
    }
    else if (AnyMemberSelected(sys))
    {
        DeselectMembers();
        m_pDocument->UpdateAllViews();
    }
    else
    {
        m_pDocument->BeginEdit();
        // With nothing selected, only the clicked member is split. The undo step is marked only on
        // SplitOutcome::Divided.
        m_pDocument->CheckpointUndo(SplitWithMessage(sys, hit, parts) == SplitOutcome::Divided);
    }
}

void CTKGrView::OnRButtonDownSplitMember(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
    // A running box is cancelled; otherwise the part-count dialog opens.
    if (m_nSplitStep == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        m_nSplitStep = 0;
        return;
    }
    CMemberSplit_PropDlg dlg;
    dlg.m_nSubdivisions = m_nSplitParts;
    // The value is kept only on OK and used by the next split.
    if (dlg.DoModal() == IDOK)
        m_nSplitParts = dlg.m_nSubdivisions;
}
