// The load-train mode of the graphic view: the generator's dialog runs on the
// shown load case; its buttons hand the mouse back to the view to pick the
// chain of members or the loads of the train with clicks and boxes, and a
// right click brings the dialog back.

#include "app/TKGrView.h"

#include "app/TKGrViewPick.h"

#include <cstdlib>

#include "document/TKDoc.h"
#include "loads/IQLoadCase.h"
#include "loads/IQLoads.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/Geometry.h"
#include "model/IQLinkage.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "platform/core/UiServices.h"

namespace {

// String resource id that AfxMessageBox shows when the view is not showing a load case of a
// system, both when the dialog would open and on each left press.
constexpr UINT IDS_SELECT_LOAD_CASE = 2620;
// A release counts as a drag only when it is more than this many pixels from the press on either
// axis. For example, a move of 3 pixels in x makes a box, while a move of 2 pixels in both x and y
// stays a click.
constexpr int kDragThreshold = 2;   // pixels before a press becomes a box

using grpick::Clear;
using grpick::ClearLoads;
using grpick::NodePoint;
using grpick::SegmentHit;
using grpick::Toggle;

} // namespace

// Command handler for the load-train mode. It puts the view into the mode through EnterEditMode
// and opens the generator's dialog only when the mode was just entered.
void CTKGrView::OnModeLoadTrain()
{
    // Taken before EnterEditMode runs. If the mode was already on with no zoom running, choosing
    // the command again returns without resetting the pick state or reopening the dialog.
    const bool wasOn = m_nEditMode == modeLoadTrain && GetZoomMode() == zoomOff;
    EnterEditMode(kLoadTrainCmd, modeLoadTrain);
    // Also returns when EnterEditMode left the view in another mode.
    if (wasOn || m_nEditMode != modeLoadTrain)
        return;
    m_nLoadTrainPick = pickIdle;
    RunLoadTrainDialog();
}

// Runs the generator's dialog modally and maps its result onto the edit mode and the pick state.
// It is called on entry to the mode and again from a right press while picking.
void CTKGrView::RunLoadTrainDialog()
{
    // Needs a shown load case and a system; otherwise the user is told, and the view drops back to
    // the select mode.
    if (m_nContent != contentLoadCase || !m_pSystem)
    {
        AfxMessageBox(IDS_SELECT_LOAD_CASE, MB_OK | MB_ICONINFORMATION);
        m_nEditMode = modeSelect;
        return;
    }
    // The dialog gets the system and the group and case indices now shown, so it works on the
    // current load case.
    m_loadTrainDlg.SetLoadCase(m_pSystem, m_nLCGroup, m_nLoadCase);
    switch (m_loadTrainDlg.DoModal())
    {
    case IDOK:
        // Generation sits between BeginEdit and CheckpointUndo on the document. Without a document
        // the cases are still generated, but no checkpoint and no view update follow.
        if (m_pDocument)
            m_pDocument->BeginEdit();
        m_loadTrainDlg.GenerateLoadCases(*m_pSystem);
        if (m_pDocument)
        {
            m_pDocument->CheckpointUndo(TRUE);
            m_pDocument->UpdateAllViews();
        }
        m_nEditMode = modeSelect;
        m_nLoadTrainPick = pickIdle;
        break;
    // Each selection button closes the dialog with its own id. The mode stays on, and the next
    // left press picks members or loads.
    case IDC_LT_MEMBER_SELECTION:
        m_nLoadTrainPick = pickMembers;
        break;
    case IDC_LT_LOAD_SELECTION:
        m_nLoadTrainPick = pickLoads;
        break;
    // Cancel or any other result leaves the mode and clears the pick state.
    default:
        m_nEditMode = modeSelect;
        m_nLoadTrainPick = pickIdle;
        break;
    }
}

// Starts a pick box from either pick state. Without Shift or Ctrl it first clears the earlier
// marks; it then captures the mouse and moves to the matching box state, which the release
// completes.
void CTKGrView::OnLButtonDownLoadTrain(UINT flags, CPoint point)
{
    if (m_nContent != contentLoadCase || !m_pSystem)
    {
        AfxMessageBox(IDS_SELECT_LOAD_CASE, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Shift or Ctrl keeps the earlier marks, so the new box acts on top of them.
    const bool keep = (flags & (MK_SHIFT | MK_CONTROL)) != 0;
    bool changed = false;
    if (m_nLoadTrainPick == pickMembers)
    {
        // A fresh member pick clears the marks on every node, member, support and linkage, and the
        // load marks in every case of every group, not only in the shown case.
        if (!keep)
        {
            for (UINT i = 0; i < m_pSystem->GetNodeCount(); ++i)
                changed |= Clear(*m_pSystem->GetNode(static_cast<int>(i)));
            for (UINT i = 0; i < m_pSystem->GetMemberCount(); ++i)
                changed |= Clear(*m_pSystem->GetMember(static_cast<int>(i)));
            for (UINT i = 0; i < m_pSystem->GetSupportCount(); ++i)
                changed |= Clear(*m_pSystem->GetSupport(static_cast<int>(i)));
            for (UINT i = 0; i < m_pSystem->GetLinkageCount(); ++i)
                changed |= Clear(*m_pSystem->GetLinkage(static_cast<int>(i)));
            for (UINT g = 0; g < m_pSystem->GetLCGroupCount(); ++g)
            {
                const CLCGroup* group = m_pSystem->GetLCGroupAt(static_cast<int>(g));
                for (int c = 0; c < group->GetLoadCaseCount(); ++c)
                    changed |= ClearLoads(*group->GetLoadCasePtr(c));
            }
        }
        // The box state is what lets mouse moves and the release act. The release turns it back to
        // pickMembers.
        m_nLoadTrainPick = pickMembersBox;
    }
    else if (m_nLoadTrainPick == pickLoads)
    {
        // A fresh load pick clears only the loads of the shown case.
        if (!keep)
            changed |= ClearLoads(*m_pSystem->GetLCGroupAt(m_nLCGroup)->GetLoadCasePtr(m_nLoadCase));
        m_nLoadTrainPick = pickLoadsBox;
    }
    else
    {
        // When idle, a press does nothing and no capture starts.
        return;
    }
    // Views are repainted only when a clear actually changed a mark.
    if (changed && m_pDocument)
        m_pDocument->UpdateAllViews();
    // Capture keeps the release coming to this view even when it happens outside the window.
    SetCapture();
    BeginRubberBand(point);
}

void CTKGrView::OnMouseMoveLoadTrain(UINT flags, CPoint point)
{
    (void)flags;
    // Only the two box states track the mouse; moves while idle or between picks draw nothing.
    if (m_nContent == contentLoadCase && (m_nLoadTrainPick == pickMembersBox || m_nLoadTrainPick == pickLoadsBox))
        TrackRubberBox(point);
}

// Finishes a box. It builds a world rectangle from the press and release points, passes each
// member or load it hits to Toggle, and returns to the non-box pick state so the next press starts
// a new box.
void CTKGrView::OnLButtonUpLoadTrain(UINT flags, CPoint point)
{
    (void)flags;
    if (m_nLoadTrainPick != pickMembersBox && m_nLoadTrainPick != pickLoadsBox)
        return;
    ReleaseCapture();
    DrawRubberBox();
    // A drag is a box (crossing counts only when drawn from right to left);
    // a click is a small box around the release point with crossing.
    CPoint corners[2];
    bool crossing = true;
    // Example: a press at (100,50) and a release at (40,60) give dx = 60, so this is a drag, and
    // because 100 > 40 the box is crossing. A release at (101,51) is a click.
    if (std::abs(m_ptDown.x - point.x) > kDragThreshold || std::abs(m_ptDown.y - point.y) > kDragThreshold)
    {
        corners[0] = m_ptDown;
        corners[1] = point;
        crossing = m_ptDown.x > point.x;
    }
    else
    {
        // A click's box reaches kPickRadius pixels on every side of the release point and keeps
        // crossing true.
        corners[0] = CPoint(point.x - kPickRadius, point.y - kPickRadius);
        corners[1] = CPoint(point.x + kPickRadius, point.y + kPickRadius);
    }
    // LoadWorldBox converts both corners to world coordinates and normalizes them, so the order of
    // the corners does not matter to the hit tests.
    const CdRect box = LoadWorldBox(corners[0], corners[1]);

    bool changed = false;
    if (m_nLoadTrainPick == pickMembersBox)
    {
        // Each member is tested as the segment between its start and end nodes, using the same box
        // and crossing rule.
        for (UINT i = 0; i < m_pSystem->GetMemberCount(); ++i)
        {
            IQMember* m = m_pSystem->GetMember(static_cast<int>(i));
            if (SegmentHit(NodePoint(m->GetStartNode()), NodePoint(m->GetEndNode()), box, crossing))
                changed |= Toggle(*m);
        }
        m_nLoadTrainPick = pickMembers;
    }
    else
    {
        if (m_nContent == contentLoadCase)
        {
            // Only the loads of the shown case are tested.
            const IQLoadCase& lc = *m_pSystem->GetLCGroupAt(m_nLCGroup)->GetLoadCasePtr(m_nLoadCase);
            // Maps a distance along a load's member to the world point at that distance on the
            // segment from the member's start node to its end node.
            auto at = [](const IQMemberLoad* load, double d) {
                const IQMember* m = load->GetMember();
                CdPoint p;
                PointAtDistance(&p, NodePoint(m->GetStartNode()), NodePoint(m->GetEndNode()), d);
                return p;
            };
            // A point load is hit only when its point lies inside the box; crossing plays no part.
            auto con = [&](IQConML* load) {
                if (IsPointInRect(at(load, load->GetDist()), box))
                    changed |= Toggle(*load);
            };
            // A distributed load is tested as the stretch of its member from dist to dist plus
            // length, with the same crossing rule as members.
            auto trapez = [&](IQTrapezML* load) {
                if (SegmentHit(at(load, load->GetDist()), at(load, load->GetDist() + load->GetLength()), box, crossing))
                    changed |= Toggle(*load);
            };
            // The case keeps a separate list for each kind: global and local point loads, then
            // global, local and projected distributed loads, walked in that order.
            for (int i = 0; i < lc.GetGConMLCount(); ++i)
                con(lc.GetGConML(i));
            for (int i = 0; i < lc.GetLConMLCount(); ++i)
                con(lc.GetLConML(i));
            for (int i = 0; i < lc.GetGTrapezMLCount(); ++i)
                trapez(lc.GetGTrapezML(i));
            for (int i = 0; i < lc.GetLTrapezMLCount(); ++i)
                trapez(lc.GetLTrapezML(i));
            for (int i = 0; i < lc.GetPTrapezMLCount(); ++i)
                trapez(lc.GetPTrapezML(i));
        }
        m_nLoadTrainPick = pickLoads;
    }
    if (changed && m_pDocument)
        m_pDocument->UpdateAllViews();
}

// A right press brings the dialog back. During a box it first abandons the box.
void CTKGrView::OnRButtonDownLoadTrain(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    switch (m_nLoadTrainPick)
    {
    case pickMembersBox:
    case pickLoadsBox:
        // Abandoning releases capture, removes the rubber box and returns to the matching non-box
        // state before the dialog runs, so the marks made by earlier boxes stay.
        ReleaseCapture();
        DrawRubberBox();
        m_nLoadTrainPick = m_nLoadTrainPick == pickMembersBox ? pickMembers : pickLoads;
        RunLoadTrainDialog();
        break;
    case pickMembers:
    case pickLoads:
        RunLoadTrainDialog();
        break;
    // While idle, a right press is ignored.
    default:
        break;
    }
}
