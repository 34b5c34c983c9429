// Mode 10: dowel-type timber joints between two members that meet at a node.
// A click on a member near one of its ends removes the joints whose first
// member it is at that end, a click elsewhere selects it; with one member
// selected, a click on a second member that shares a node with it opens the
// timber-joint wizard for a new joint. The right button opens the wizard of
// an existing joint. The joints added, changed and removed while the mode is
// on become one undo step when the mode is left, however it is left (its own
// command, another mode, saving, closing, undo).

#include "app/TKGrView.h"

#include "app/TKGrViewPick.h"
#include "dialogs/TimberJointPropSheet.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/TimberJoint.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "results/IQResultsR1.h"

#include <memory>

namespace
{
// Command id that switches the mode; MapTimberJointCommands maps it to OnModeTimberJoints and to
// its check-state handler.
constexpr UINT kTimberJointsCmd = 32973;
// String resource shown when the two picked members have no node in common.
constexpr UINT IDS_NO_SHARED_NODE = 4361;
// Parts of a member's length from either end within which a click means
// the joint at that end.
constexpr double kEndZone = 0.3;

using grpick::MemberHit;
using grpick::NodePoint;

// Both members' end nodes: true when they share one (the same node, or
// nodes at one connection point).
bool ShareNode(CSystem& sys, const IQMember* a, const IQMember* b)
{
    // All four pairings of end nodes are tried, and a missing node on either side skips its
    // pairings, so a member without nodes shares nothing.
    const IQNode* na[] = {a->GetStartNode(), a->GetEndNode()};
    const IQNode* nb[] = {b->GetStartNode(), b->GetEndNode()};
    for (const IQNode* p : na)
        for (const IQNode* q : nb)
            if (p && q && (p == q || sys.GetConnectionPoint(p->GetIndex()) == sys.GetConnectionPoint(q->GetIndex())))
                return true;
    return false;
}

// The place of a click along member m: the projection of P onto the line
// through the end nodes, kept within them, as a part of the length from the
// start.
double PartAlong(const IQMember* m, const CdPoint& p)
{
    const CdPoint s = NodePoint(m->GetStartNode());
    const CdPoint e = NodePoint(m->GetEndNode());
    const double dx = e.x - s.x, dz = e.y - s.y;
    const double len2 = dx * dx + dz * dz;
    // A member whose ends coincide has no direction and reports 0, which the callers read as its
    // start end.
    if (len2 <= 0.0)
        return 0.0;
    // Worked example: start (0,0), end (10,0) and click (3,4) give t = (3·10 + 4·0) / 100 = 0.3,
    // which still lies in the start zone.
    double t = ((p.x - s.x) * dx + (p.y - s.y) * dz) / len2;
    // Clamping puts a click beyond an end onto that end, so the result stays within 0 to 1.
    if (t < 0.0)
        t = 0.0;
    if (t > 1.0)
        t = 1.0;
    return t;
}
} // namespace

void CTKGrView::MapTimberJointCommands()
{
    MapCommand(kTimberJointsCmd, 0, [this] { OnModeTimberJoints(); });
    MapUpdateCommandUI(kTimberJointsCmd, [this](CCmdUI* ui) { OnUpdateModeTimberJoints(ui); });
}

void CTKGrView::OnUpdateModeTimberJoints(CCmdUI* cmdUI)
{
    // Without a language callback the environment counts as German, and the mode is offered only
    // when the language is exactly "Deutsch".
    const CString language = GetEnvironment().language ? GetEnvironment().language() : CString("Deutsch");
    cmdUI->Enable(language == CString("Deutsch") ? TRUE : FALSE);
    // The entry is checked only while the mode is on and no zoom mode lies over it.
    cmdUI->SetCheck(m_nEditMode == modeTimberJoints && GetZoomMode() == zoomOff ? 1 : 0);
}

void CTKGrView::OnModeTimberJoints()
{
    // Leaving a zoom turns the mode on, or keeps it on, without calling BeginEdit.
    if (GetZoomMode() != zoomOff)
    {
        SetZoomMode(zoomOff);
        if (m_nEditMode != modeTimberJoints)
            LeaveForOtherMode();
        RestoreDesignOptions();
        m_nEditMode = modeTimberJoints;
        OnSetCursor();
        Repaint();
        return;
    }
    if (m_nEditMode == modeTimberJoints)
    {
        // Second use of the command goes back to selection, and the changes gathered since
        // entering become one undo checkpoint.
        m_nEditMode = modeSelect;
        FinishTimberJoints();
        AutoScaleResults();
        OnSetCursor();
        Repaint();
        return;
    }
    // Entering from another mode: that mode is wound up first, then BeginEdit opens the edit that
    // FinishTimberJoints later closes with CheckpointUndo.
    LeaveForOtherMode();
    RestoreDesignOptions();
    m_nEditMode = modeTimberJoints;
    OnSetCursor();
    Repaint();
    if (m_pDocument)
        m_pDocument->BeginEdit();
}

void CTKGrView::LeaveForOtherMode()
{
    // Only the node mode at its second step has live editing to switch off; any other mode leaves
    // nothing to undo here.
    if (m_nEditMode == modeNodes && m_nNodeStep == 2 && m_pDocument)
        m_pDocument->SetLiveEdit(false);
}

void CTKGrView::LeaveTimberJoints()
{
    // A left-button drag still in progress is ended first, so the capture is not kept once the
    // mode is gone.
    if (m_nTimberJointsDrag == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        m_nTimberJointsDrag = 0;
    }
    FinishTimberJoints();
}

void CTKGrView::FinishTimberJoints()
{
    // If nothing changed or there is no document, no undo step is made and the results stay as
    // they are.
    if (!m_bTimberJointsChanged || !m_pDocument)
        return;
    // The flag is cleared before the checkpoint, so a second call from another exit path does
    // nothing more.
    m_bTimberJointsChanged = false;
    m_pDocument->CheckpointUndo(TRUE);
    // The joints' stiffnesses enter every analysis: all results anew.
    m_pDocument->GetSystem().SetModified();
    AutoScaleResults();
    Repaint();
}

// --- left button ----------------------------------------------------------------------------

void CTKGrView::OnLButtonDownTimberJoints(UINT flags, CPoint point)
{
    (void)flags;
    // A second press while a drag is already being tracked is ignored.
    if (m_nTimberJointsDrag == 1)
        return;
    // The flag is 1 exactly while the button is down in this mode, and the capture keeps the
    // release coming here even outside the window.
    m_nTimberJointsDrag = 1;
    SetCapture();
    BeginRubberBand(point);
}

void CTKGrView::OnMouseMoveTimberJoints(UINT flags, CPoint point)
{
    (void)flags;
    if (m_nTimberJointsDrag == 1)
        TrackRubberBox(point);
}

int CTKGrView::TimberJointMemberAt(CPoint point)
{
    CSystem* sys = EditSystem();
    if (!sys)
        return -1;
    const CdRect pick = PickRect(point);
    // Every member is tested against the pick rectangle around the point; when several are hit,
    // the one with the highest index wins, and -1 means none was hit.
    int hit = -1;
    for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        if (MemberHit(sys->GetMemberAt(static_cast<int>(i)), pick, true))
            hit = static_cast<int>(i);
    return hit;
}

void CTKGrView::OnLButtonUpTimberJoints(UINT flags, CPoint point)
{
    (void)flags;
    // A release with no matching press in this mode, for example after the right button cancelled
    // the drag, is ignored.
    if (m_nTimberJointsDrag != 1)
        return;
    ReleaseCapture();
    DrawRubberBox();
    m_nTimberJointsDrag = 0;
    CSystem* sys = EditSystem();
    if (!sys)
        return;

    // More than 2 pixels of travel on either axis makes a box: a press at (10,10) and release at
    // (12,13) is a box because dy = 3, while a release at (12,12) is a click.
    const bool box = std::abs(m_ptDown.x - point.x) > 2 || std::abs(m_ptDown.y - point.y) > 2;
    if (box)
    {
        bool crossing = false, click = false;
        m_ptUp = point;
        const CdRect r = ClickOrBoxRect(crossing, click);
        // The crossing flag passed to MemberHit is true when the box was drawn from right to left.
        crossing = m_ptDown.x > point.x;
        bool changed = false;
        // A box only toggles selection; it never adds or removes joints.
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        {
            CMember* m = sys->GetMemberAt(static_cast<int>(i));
            if (MemberHit(m, r, crossing))
                changed |= grpick::Toggle(*m);
        }
        if (changed)
            SelectionChanged();
        return;
    }

    const int hit = TimberJointMemberAt(point);
    // Counts the selected members and keeps the index of the last one, which is the selected
    // member whenever the count is 1.
    int selected = 0;
    int selectedMember = -1;
    for (UINT i = 0; i < sys->GetMemberCount(); ++i)
        if (sys->GetMemberAt(static_cast<int>(i))->GetSelected())
        {
            ++selected;
            selectedMember = static_cast<int>(i);
        }
    // A click on empty space clears the selection of every member.
    if (hit < 0)
    {
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
            grpick::Clear(*sys->GetMemberAt(static_cast<int>(i)));
        SelectionChanged();
        return;
    }
    CMember* m = sys->GetMemberAt(hit);
    // With nothing selected, a click in an end zone removes joints: r = 0.2 picks the start node,
    // r = 0.75 (at least 0.7) the end node, and r = 0.5 neither, so the member is toggled instead.
    if (selected == 0)
    {
        const double r = PartAlong(m, ClientToWorld(point));
        IQNode* node = r <= kEndZone ? m->GetStartNode() : r >= 1.0 - kEndZone ? m->GetEndNode() : nullptr;
        bool removed = false;
        if (node)
        {
            // Runs backwards so that removing index i leaves the indexes still to be visited
            // unchanged.
            for (int i = static_cast<int>(sys->GetTimberJointCount()) - 1; i >= 0; --i)
            {
                CTimberJoint* j = sys->GetTimberJointAt(i);
                // Only joints whose first member is the clicked one at that node are removed; a
                // joint that holds it as second member stays.
                if (j->GetMember1() == m && j->GetJointNode() == node)
                {
                    sys->RemoveTimberJoint(i);
                    m_bTimberJointsChanged = true;
                    removed = true;
                    SelectionChanged();
                }
            }
        }
        // If the end zone held no such joint, the click selects just as a click in the middle
        // would.
        if (!removed)
        {
            grpick::Toggle(*m);
            SelectionChanged();
        }
        return;
    }
    // With two or more members selected, the click starts the selection again with the hit member
    // alone.
    if (selected >= 2)
    {
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
            grpick::Clear(*sys->GetMemberAt(static_cast<int>(i)));
        m->SetSelected(true);
        SelectionChanged();
        return;
    }
    // Clicking the one selected member again deselects it.
    if (selectedMember == hit)
    {
        m->SetSelected(false);
        SelectionChanged();
        return;
    }
    // Exactly one other member is selected here: it becomes the joint's first member and the
    // clicked one the second.
    CMember* s = sys->GetMemberAt(selectedMember);
    if (!ShareNode(*sys, s, m))
    {
        // Members that do not meet would give a joint that joins nothing.
        AfxMessageBox(IDS_NO_SHARED_NODE, MB_OK | MB_ICONINFORMATION);
        return;
    }
    RunTimberJointWizard(nullptr, s, m);
}

// --- right button ---------------------------------------------------------------------------

void CTKGrView::OnRButtonDownTimberJoints(UINT flags, CPoint point)
{
    (void)flags;
    // The right button cancels a running box drag and does nothing else.
    if (m_nTimberJointsDrag == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        m_nTimberJointsDrag = 0;
        return;
    }
    CSystem* sys = EditSystem();
    if (!sys)
        return;
    const int hit = TimberJointMemberAt(point);
    // A right click on empty space clears the selection of both members and joints.
    if (hit < 0)
    {
        for (UINT i = 0; i < sys->GetMemberCount(); ++i)
            grpick::Clear(*sys->GetMemberAt(static_cast<int>(i)));
        for (UINT i = 0; i < sys->GetTimberJointCount(); ++i)
            grpick::Clear(*sys->GetTimberJointAt(static_cast<int>(i)));
        SelectionChanged();
        return;
    }
    CMember* m = sys->GetMemberAt(hit);
    const double r = PartAlong(m, ClientToWorld(point));
    // The same end zones as for the left button decide which node's joint is opened.
    IQNode* node = r <= kEndZone ? m->GetStartNode() : r >= 1.0 - kEndZone ? m->GetEndNode() : nullptr;
    CTimberJoint* found = nullptr;
    if (node)
        for (UINT i = 0; i < sys->GetTimberJointCount(); ++i)
        {
            CTimberJoint* j = sys->GetTimberJointAt(static_cast<int>(i));
            // If several joints match, the last one in the list is the one opened.
            if (j->GetMember1() == m && j->GetJointNode() == node)
                found = j;
        }
    if (found)
    {
        RunTimberJointWizard(found, m, nullptr);
        return;
    }
    // When there is no joint at that end, the member's selection is toggled.
    grpick::Toggle(*m);
    SelectionChanged();
}

// --- the wizard -----------------------------------------------------------------------------

void CTKGrView::TakeJointForces(CTimberJointData& data, CMember* member1, bool atStart)
{
    // Forces are taken only when a single load case is shown; any other content leaves the
    // wizard's N, Q and M as they were.
    switch (m_nContent)
    {
    case contentLoadCase:
    {
        IQLoadCase* lc = ContentLoadCase();
        if (!lc)
            return;
        CWaitCursor wait;
        // Results are taken at factor 1.0; a status other than 0, or no result for the member,
        // leaves the data untouched.
        const IQLoadCaseR1* r = lc->GetR1(1.0);
        const IQMemberR1* mr = r && r->GetStatus() == 0 ? r->GetMemberR1(member1->GetIndex()) : nullptr;
        // The start of the member reads sample 0 and its end reads the sample at the tail
        // position.
        const IQSampleR1* sample =
            !mr ? nullptr : atStart ? mr->GetSample(0) : mr->GetSampleAt(mr->GetTailPosition());
        if (!sample)
            return;
        data.SetN(sample->GetN());
        data.SetQ(sample->GetQ());
        data.SetM(sample->GetM());
        return;
    }
    case contentLCGroup:
    case contentSPGroup:
    case contentSPGEntry:
    case contentLCGEntry:
    {
        // The group's envelope is brought up to date, but a group writes no
        // forces: the joint keeps those it has.
        CWaitCursor wait;
        if (IQSPGroup* g = ContentSPGroup())
            g->GetR1();
        else if (IQLCGroup* g = ContentLCGroup())
            g->GetR1();
        return;
    }
    default:
        return;
    }
}

void CTKGrView::RunTimberJointWizard(CTimberJoint* existing, CMember* member1, CMember* member2)
{
    CSystem* sys = EditSystem();
    if (!sys)
        return;
    // A new joint is owned here until the wizard finishes; on any other outcome the unique_ptr
    // destroys it and it never enters the structure.
    std::unique_ptr<CTimberJoint> created;
    CTimberJoint* joint = existing;
    if (!joint)
    {
        // The new joint gets the next index, which is the current joint count, and the kind
        // kNormalForceJoint.
        created = std::make_unique<CTimberJoint>(sys, static_cast<int>(sys->GetTimberJointCount()),
                                                 IQTimberJoint::kNormalForceJoint, member1, member2);
        joint = created.get();
    }
    CTimberJointWizard wizard(*joint, existing != nullptr, this);
    CTimberJointData& data = wizard.GetData();
    const STimberJointInput& last = m_timberJointInput;
    // Only a new joint starts from the inputs of the last finished wizard; an existing joint keeps
    // its own.
    if (!existing)
    {
        data.SetDiameter(last.diameter);
        data.SetPieces1(last.pieces1);
        data.SetPieces2(last.pieces2);
        data.SetColumns(last.columns);
        data.SetRows(last.rows);
        data.SetOuterCount(last.outerCount);
        data.SetInnerCount(last.innerCount);
        data.SetOuterRadius(last.outerRadius);
        data.SetInnerRadius(last.innerRadius);
        data.SetEvenSpacing1(last.evenSpacing1 == 1);
        data.SetEvenSpacing2(last.evenSpacing2 == 1);
    }
    // Decides which end's forces are read: any joint node other than member1's start is taken as
    // its end.
    const bool atStart = joint->GetJointNode() == member1->GetStartNode();
    TakeJointForces(data, member1, atStart);

    if (wizard.Run() == ID_WIZFINISH)
    {
        // A new joint enters the structure only at this point; an existing joint is already there.
        if (created)
            sys->AddTimberJoint(created.release());
        m_bTimberJointsChanged = true;
        // The finished inputs become the starting values for the next new joint, with the
        // even-spacing flags stored as 1 or 0.
        STimberJointInput& keep = m_timberJointInput;
        keep.diameter = data.GetDiameter();
        keep.pieces1 = data.GetPieces1();
        keep.pieces2 = data.GetPieces2();
        keep.columns = data.GetColumns();
        keep.rows = data.GetRows();
        keep.outerCount = data.GetOuterCount();
        keep.innerCount = data.GetInnerCount();
        keep.outerRadius = data.GetOuterRadius();
        keep.innerRadius = data.GetInnerRadius();
        keep.evenSpacing1 = data.IsEvenSpacing1() ? 1 : 0;
        keep.evenSpacing2 = data.IsEvenSpacing2() ? 1 : 0;
    }
    // Views are refreshed whether or not the wizard was finished.
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
    else
        Repaint();
}
