// Node input of the graphic view: the mouse mode that creates, selects,
// drags, moves, removes and edits nodes, and the entry of nodes by their
// coordinates in the node dialog, which reopens after every node.
//
// Every change of the structure is one undo step; a drag of selected nodes
// is one step from the press to the release. Changes of the selection alone
// take none.

#include "app/TKGrView.h"
#include "app/TKGrViewPick.h"

#include "document/TKDoc.h"
#include "loads/System.h"
#include "model/Coincidence.h"
#include "model/CrossSection.h"
#include "model/Geometry.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Command id under which EnterEditMode records the coordinate-entry mode.
constexpr UINT kNodesByCoordinatesCmd = 32911;
// Members shorter than this are refused.
constexpr double kShortestMember = 1e-6;
// A point closer than this to a member end does not split the member.
constexpr double kSplitEndDistance = 0.01;

// The _PICK ids word the messages after a reference pick, the plain ones after a right-click edit,
// and the _ENTRY ones in coordinate entry.
constexpr UINT IDS_NODE_OCCUPIED_PICK = 3760;   // "Node exists on defined point!"
constexpr UINT IDS_NODE_NAME_USED_PICK = 3761;  // "Nodename already exists !"
constexpr UINT IDS_SPLIT_MEMBER_HERE = 3762;    // "Subdivide member here? ..."
constexpr UINT IDS_VARIABLE_SECTION = 3763;     // "Member has variable cross-section ..."
constexpr UINT IDS_ZERO_LENGTH_MOVE = 3764;     // "Moving this node(s) results members with zero length! ..."
constexpr UINT IDS_NODE_OCCUPIED = 3765;        // "Node exists on defined point!"
constexpr UINT IDS_NODE_NAME_USED = 2616;       // "Node name already exists !"
constexpr UINT IDS_SPLIT_MEMBER_HERE_ENTRY = 2634;
constexpr UINT IDS_NODE_OCCUPIED_ENTRY = 2635;
constexpr UINT IDS_NODE_NAME_USED_ENTRY = 2636;
constexpr UINT IDS_NODE_PROPERTIES = 2695;      // "Node properties"
constexpr UINT IDS_ADD_NEW_NODE = 2696;         // "Add new node"

CString NextNodeName(CSystem& sys)
{
    // The highest node number is widened to unsigned long before adding 1. For example, a highest
    // number of 12 gives the name "13".
    return CString::Formatted("%lu", static_cast<unsigned long>(sys.GetMaxNodeNumber()) + 1UL);
}

using grpick::NodePoint;

bool NameTaken(const CSystem& sys, const CString& name)
{
    // Names are compared exactly. The scan includes any node being edited, so callers only act on
    // it when the name actually changed.
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        if (sys.GetNodeAt(static_cast<int>(i))->GetName() == name)
            return true;
    return false;
}

// Whether a node other than those at `except` lies on `point`.
bool PointTaken(const CSystem& sys, const CdPoint& point, const CdPoint* except = nullptr)
{
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
    {
        const CdPoint p = NodePoint(sys.GetNodeAt(static_cast<int>(i)));
        // Every node lying on `except` is skipped, not just one, so nodes stacked on the edited
        // node's old point do not count as occupying.
        if (except && PointsCoincide(p.x, p.y, except->x, except->y))
            continue;
        if (PointsCoincide(p.x, p.y, point.x, point.y))
            return true;
    }
    return false;
}

bool AnyMemberTooShort(const CSystem& sys)
{
    // A single member below kShortestMember makes the whole structure count as invalid.
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        if (sys.GetMemberAt(static_cast<int>(i))->GetLength() < kShortestMember)
            return true;
    return false;
}

void NotifyAllMembers(CSystem& sys)
{
    // Used after coordinates change: every member is notified, then the load cases are updated.
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        sys.NotifyMemberChanged(sys.GetMemberAt(static_cast<int>(i)));
    sys.UpdateLoadCases();
}

CNode* AddNamedNode(CSystem& sys, const CString& name, const CdPoint& p)
{
    // The index is the current node count, so the new node is appended at the end of the list.
    auto* node = new CNode(&sys, static_cast<int>(sys.GetNodeCount()), name, p.x, p.y);
    sys.AddNode(node);
    return node;
}

// The foot of the perpendicular from `p` on the member, kept between its
// ends: outside the rectangle the ends span it becomes the nearer end (the
// start when both are equally far).
CdPoint FootOnMember(const CMember* m, const CdPoint& p)
{
    // Example: a=(0,0), b=(10,0), p=(12,3). The projection (12,0) lies outside the span, and b is
    // 2 away against 12 for a, so b is returned.
    const CdPoint a = NodePoint(m->GetStartNode());
    const CdPoint b = NodePoint(m->GetEndNode());
    CdPoint f = ProjectPointOnLine(p, a, b);
    const bool inside = std::min(a.x, b.x) <= f.x && f.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= f.y &&
                        f.y <= std::max(a.y, b.y);
    if (!inside)
        f = PointDistance(f, a) <= PointDistance(f, b) ? a : b;
    return f;
}
} // namespace

// --- shared helpers of the node and picking modes ------------------------------------------

CdPoint CTKGrView::SnapToShownGrid(const CdPoint& world) const
{
    // Snapping applies only while the grid is shown and a document exists; otherwise the point
    // passes through unchanged.
    if (m_bShowGrid && m_pDocument)
        return m_pDocument->GetGrid().SnapPoint(world);
    return world;
}

CdRect CTKGrView::PickBoxAtWorld(const CdPoint& world)
{
    // The world point is mapped to the screen so that the pick tolerance is the same number of
    // pixels at any zoom.
    CdPoint device;
    m_draw.WorldToDevice(&device, world.x, world.y);
    CPoint client(RoundToInt(device.x), RoundToInt(device.y));
    LogicalToClient(&client);
    return PickRect(client);
}

int CTKGrView::LastNodeIn(const CdRect& box, bool selectedOnly) const
{
    if (!m_pSystem)
        return -1;
    // The scan runs backwards, so among overlapping nodes the one added last is found. The result
    // is -1 when none is found or there is no system.
    for (int i = static_cast<int>(m_pSystem->GetNodeCount()) - 1; i >= 0; --i)
    {
        CNode* node = m_pSystem->GetNodeAt(i);
        if ((!selectedOnly || node->GetSelected()) && IsPointInRect(NodePoint(node), box))
            return i;
    }
    return -1;
}

int CTKGrView::LastMemberCrossing(const CdRect& box) const
{
    if (!m_pSystem)
        return -1;
    // Like LastNodeIn, the newest member under the box wins.
    for (int i = static_cast<int>(m_pSystem->GetMemberCount()) - 1; i >= 0; --i)
    {
        const CMember* m = m_pSystem->GetMemberAt(i);
        if (SegmentIntersectsRect(NodePoint(m->GetStartNode()),
                                  NodePoint(m->GetEndNode()), box))
            return i;
    }
    return -1;
}

bool CTKGrView::DeselectNodes()
{
    // Returns whether anything was selected, so callers redraw only when the selection really
    // changed.
    bool any = false;
    if (m_pSystem)
        for (UINT i = 0; i < m_pSystem->GetNodeCount(); ++i)
        {
            bool& s = m_pSystem->GetNodeAt(static_cast<int>(i))->GetSelected();
            any |= s;
            s = false;
        }
    return any;
}

bool CTKGrView::DeselectMembers()
{
    bool any = false;
    if (m_pSystem)
        for (UINT i = 0; i < m_pSystem->GetMemberCount(); ++i)
        {
            bool& s = m_pSystem->GetMemberAt(static_cast<int>(i))->GetSelected();
            any |= s;
            s = false;
        }
    return any;
}

// --- node operations ------------------------------------------------------------------------------

bool CTKGrView::ShiftSelectedNodes(double dx, double dz)
{
    // Assumes m_pSystem is set. This is used for live dragging: it neither begins an undo step nor
    // notifies members. A shift that would make a member too short is subtracted again, and the
    // call returns false.
    CSystem& sys = *m_pSystem;
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
    {
        CNode* node = sys.GetNodeAt(static_cast<int>(i));
        if (node->GetSelected())
        {
            node->SetX(node->GetX() + dx);
            node->SetZ(node->GetZ() + dz);
        }
    }
    if (!AnyMemberTooShort(sys))
        return true;
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
    {
        CNode* node = sys.GetNodeAt(static_cast<int>(i));
        if (node->GetSelected())
        {
            node->SetX(node->GetX() - dx);
            node->SetZ(node->GetZ() - dz);
        }
    }
    return false;
}

bool CTKGrView::MoveSelectedNodes(double dx, double dz)
{
    // A zero shift returns false before any undo step is opened.
    if (!m_pDocument || !m_pSystem || (dx == 0.0 && dz == 0.0))
        return false;
    // BeginEdit marks the state that RestoreCurrentSnapshot brings back if a member gets too
    // short. On success the checkpoint turns the whole move into one undo step.
    m_pDocument->BeginEdit();
    CSystem& sys = *m_pSystem;
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
    {
        CNode* node = sys.GetNodeAt(static_cast<int>(i));
        if (node->GetSelected())
        {
            node->SetX(node->GetX() + dx);
            node->SetZ(node->GetZ() + dz);
        }
    }
    if (AnyMemberTooShort(sys))
    {
        AfxMessageBox(IDS_ZERO_LENGTH_MOVE, MB_OK);
        m_pDocument->RestoreCurrentSnapshot();
        return false;
    }
    NotifyAllMembers(sys);
    m_pDocument->CheckpointUndo(TRUE);
    return true;
}

bool CTKGrView::ApplyNodeEdit(int index, const CString& name, const CdPoint& point, UINT occupiedMsg, UINT nameMsg)
{
    if (!m_pDocument || !m_pSystem || index < 0 || index >= static_cast<int>(m_pSystem->GetNodeCount()))
        return false;
    CSystem& sys = *m_pSystem;
    CNode* node = sys.GetNodeAt(index);
    const CdPoint old = NodePoint(node);
    // Coordinates are compared exactly, so any change in the dialog counts as a move.
    const bool pointChanged = point.x != old.x || point.y != old.y;
    const bool nameChanged = name != node->GetName();
    // The nodes on the node's own point move with it and do not block it.
    const bool occupied = PointTaken(sys, point, &old);
    const bool nameUsed = NameTaken(sys, name);
    // Each clash gets its own message, and the other part of the edit still goes ahead. For
    // example, a free point with a taken name moves the node but does not rename it.
    if (pointChanged && occupied)
        AfxMessageBox(occupiedMsg, MB_OK);
    if (nameChanged && nameUsed)
        AfxMessageBox(nameMsg, MB_OK);
    // Each part is made only where it is free: two nodes never end up on one
    // point or with one name.
    const bool move = pointChanged && !occupied;
    const bool rename = nameChanged && !nameUsed;
    if (!move && !rename)
        return false;

    m_pDocument->BeginEdit();
    if (move)
        for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        {
            CNode* n = sys.GetNodeAt(static_cast<int>(i));
            // All nodes on the old point move together, so coincident nodes stay coincident.
            if (PointsCoincide(n->GetX(), n->GetZ(), old.x, old.y))
            {
                n->SetX(point.x);
                n->SetZ(point.y);
            }
        }
    // A move that shortens a member below the limit reverts the whole edit, including any rename,
    // since the rename has not been applied yet.
    if (move && AnyMemberTooShort(sys))
    {
        AfxMessageBox(IDS_ZERO_LENGTH_MOVE, MB_OK);
        m_pDocument->RestoreCurrentSnapshot();
        return false;
    }
    if (rename)
        node->SetName(name);
    NotifyAllMembers(sys);
    m_pDocument->CheckpointUndo(TRUE);
    return true;
}

// A new node at `point` named `name`, or a split of the member it lies on.
// Mouse input (mode 1): nothing when a node lies in the pick box of the
// point; a member under the point is split after asking, with its own
// messages. Coordinate entry (mode 2): the member is looked for only while
// the document snaps, and a point near a member end or on a graded member
// creates nothing silently. The caller checkpoints; true when the structure
// changed.
bool CTKGrView::InsertNodeAt(const CdPoint& point, const CString& name, bool coordinateEntry)
{
    // Assumes m_pSystem is set, and for coordinate entry m_pDocument as well. The caller opens and
    // checkpoints the edit.
    CSystem& sys = *m_pSystem;
    const CdRect box = PickBoxAtWorld(point);
    if (!coordinateEntry && LastNodeIn(box, false) >= 0)
        return false;
    // Coordinate entry only looks for a member to split while the document snaps; otherwise the
    // node is always added free.
    const int member = coordinateEntry && !m_pDocument->IsSnapOn() ? -1 : LastMemberCrossing(box);
    if (member < 0)
    {
        AddNamedNode(sys, name, point);
        return true;
    }
    CMember* m = sys.GetMemberAt(member);
    const CdPoint start = NodePoint(m->GetStartNode());
    const CdPoint end = NodePoint(m->GetEndNode());
    const CdPoint foot = FootOnMember(m, point);
    // For example, a foot 0.005 from the start node is too close to split, so nothing is created.
    if (PointDistance(foot, start) < kSplitEndDistance || PointDistance(foot, end) < kSplitEndDistance)
        return false;
    if (m->GetStartCrossSection() != m->GetEndCrossSection())
    {
        if (!coordinateEntry)
            AfxMessageBox(IDS_VARIABLE_SECTION, MB_ICONERROR);
        return false;
    }
    const UINT question = coordinateEntry ? IDS_SPLIT_MEMBER_HERE_ENTRY : IDS_SPLIT_MEMBER_HERE;
    // Yes splits the member at the foot's distance from its start node, without using `name`. No
    // adds an unconnected node under `name`. Cancel changes nothing.
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONQUESTION))
    {
    case IDYES:
        sys.SplitMemberAt(member, PointDistance(start, foot));
        return true;
    case IDNO:
        AddNamedNode(sys, name, point);
        return true;
    default:
        return false;
    }
}

// --- mode 1 ----------------------------------------------------------------------------------------

void CTKGrView::OnLButtonDownNodes(UINT flags, CPoint point)
{
    if (!m_pSystem)
        return;
    // Step values used here: 0 idle, 1 rubber band, 2 dragging selected nodes, 3 waiting for the
    // reference pick of the node dialog.
    if (m_nNodeStep == 3)
    {
        const int ref = LastNodeIn(PickRect(point), false);
        const int edited = m_dlgNode.m_nNodeIndex;
        if (ref < 0 || edited < 0 || edited >= static_cast<int>(m_pSystem->GetNodeCount()))
            return;
        const CNode* r = m_pSystem->GetNodeAt(ref);
        const CNode* n = m_pSystem->GetNodeAt(edited);
        m_dlgNode.m_nReferenceIndex = ref;
        m_dlgNode.m_strReferenceName = r->GetName();
        // The relative values are the edited node minus the reference. For example, node (5,2)
        // with reference (1,1) gives dX 4, dZ 1.
        m_dlgNode.m_dX = n->GetX() - r->GetX();
        m_dlgNode.m_dZ = n->GetZ() - r->GetZ();
        m_dlgNode.m_dAbsX = n->GetX();
        m_dlgNode.m_dAbsZ = n->GetZ();
        m_dlgNode.m_dRefX = r->GetX();
        m_dlgNode.m_dRefZ = r->GetZ();
        RunNodePropertiesDialog(edited, true);
        return;
    }
    if (m_nNodeStep != 0)
        return;
    if ((flags & (MK_SHIFT | MK_CONTROL)) == 0)
    {
        // Without Shift or Ctrl, a press on a selected node starts a drag. The edit opened here is
        // closed by the button release or reverted by the right button.
        const int node = LastNodeIn(PickRect(point), true);
        if (node >= 0)
        {
            m_nDragNode = node;
            SetCapture();
            m_nNodeStep = 2;
            if (m_pDocument)
            {
                m_pDocument->BeginEdit();
                m_pDocument->SetLiveEdit(true);
            }
            return;
        }
        // A plain press beside the selected nodes clears the selection and then starts a rubber
        // band; Shift or Ctrl keeps it.
        if (DeselectNodes() && m_pDocument)
            m_pDocument->UpdateAllViews();
    }
    SetCapture();
    BeginRubberBand(point);
    m_nNodeStep = 1;
}

// Both the rubber band and the live drag of selected nodes are driven from this handler.
void CTKGrView::OnMouseMoveNodes(UINT flags, CPoint point)
{
    (void)flags;
    if (m_nNodeStep == 1)
    {
        TrackRubberBox(point);
        return;
    }
    if (m_nNodeStep != 2 || !m_pSystem || m_nDragNode < 0 || m_nDragNode >= static_cast<int>(m_pSystem->GetNodeCount()))
        return;
    const CdPoint p = SnapToShownGrid(ClientToWorld(point));
    const CNode* anchor = m_pSystem->GetNodeAt(m_nDragNode);
    // The grabbed node lands on the snapped cursor point, and the other selected nodes keep their
    // offsets. For example, anchor (2,3) with snapped cursor (2.5,3) shifts all of them by dx 0.5.
    const double dx = p.x - anchor->GetX(), dz = p.y - anchor->GetZ();
    if (dx == 0.0 && dz == 0.0)
        return;
    // A step that would collapse a member stops the nodes at their last
    // valid position.
    if (!ShiftSelectedNodes(dx, dz))
        return;
    CSystem& sys = *m_pSystem;
    // Only members touching a selected node are notified. The views update on every step, but no
    // undo checkpoint is taken until the release.
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
    {
        CMember* m = sys.GetMemberAt(static_cast<int>(i));
        if (m->GetStartNode()->GetSelected() || m->GetEndNode()->GetSelected())
            sys.NotifyMemberChanged(m);
    }
    sys.UpdateLoadCases();
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
}

void CTKGrView::OnLButtonUpNodes(UINT flags, CPoint point)
{
    if (m_nNodeStep == 2)
    {
        ReleaseCapture();
        m_nNodeStep = 0;
        // The checkpoint always passes TRUE, closing the step opened at the press.
        if (m_pDocument)
            m_pDocument->CheckpointUndo(TRUE);
        return;
    }
    if (m_nNodeStep != 1 || !m_pSystem)
        return;
    ReleaseCapture();
    DrawRubberBox();
    m_nNodeStep = 0;
    CSystem& sys = *m_pSystem;
    // A release within kClickLimit pixels of the press, on both axes, counts as a click.
    const bool click = std::abs(m_ptDown.x - point.x) < kClickLimit && std::abs(m_ptDown.y - point.y) < kClickLimit;
    const bool keep = (flags & (MK_SHIFT | MK_CONTROL)) != 0;
    if (!click || keep)
    {
        CdRect box;
        // A modified click uses the pick box; a drag uses the rubber box from press to release,
        // normalised in world coordinates.
        if (click)
            box = PickRect(point);
        else
        {
            box = CdRect(ClientToWorld(m_ptDown), ClientToWorld(point));
            box.Normalize();
        }
        bool any = false;
        for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        {
            CNode* node = sys.GetNodeAt(static_cast<int>(i));
            if (IsPointInRect(NodePoint(node), box))
            {
                // Nodes inside the box toggle, so a box over a mixed set inverts each node's
                // state.
                node->GetSelected() = !node->GetSelected();
                any = true;
            }
        }
        if (any && m_pDocument)
            m_pDocument->UpdateAllViews();
        return;
    }

    bool anySelected = false;
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        anySelected |= sys.GetNodeAt(static_cast<int>(i))->GetSelected();
    const int hit = LastNodeIn(PickRect(point), false);
    if (!m_pDocument)
        return;
    if (hit >= 0)
    {
        CNode* node = sys.GetNodeAt(hit);
        // A plain click on an unselected node while others are selected only clears the selection.
        if (!node->GetSelected() && anySelected)
        {
            DeselectNodes();
            m_pDocument->UpdateAllViews();
        }
        else if (!node->GetSelected())
        {
            // With nothing selected, a click on an unused node removes it as one undo step. A used
            // node is left alone.
            if (!node->IsUsed())
            {
                m_pDocument->BeginEdit();
                sys.RemoveNode(hit);
                m_pDocument->CheckpointUndo(TRUE);
            }
        }
        else
        {
            m_pDocument->BeginEdit();
            const UINT before = sys.GetNodeCount();
            // Clicking a selected node removes every selected unused node. The loop runs backwards
            // so removals do not shift the indices still to be visited. An undo step is recorded
            // only if the count changed.
            for (int i = static_cast<int>(sys.GetNodeCount()) - 1; i >= 0; --i)
            {
                CNode* n = sys.GetNodeAt(i);
                if (n->GetSelected() && !n->IsUsed())
                    sys.RemoveNode(i);
            }
            m_pDocument->CheckpointUndo(sys.GetNodeCount() != before ? TRUE : FALSE);
        }
        return;
    }
    if (anySelected)
    {
        DeselectNodes();
        m_pDocument->UpdateAllViews();
        return;
    }
    // Only a click on empty space with nothing selected creates a node: at the snapped point, with
    // the next free number as its name.
    const CdPoint p = SnapToShownGrid(ClientToWorld(point));
    m_pDocument->BeginEdit();
    m_pDocument->CheckpointUndo(InsertNodeAt(p, NextNodeName(sys), false) ? TRUE : FALSE);
}

void CTKGrView::OnRButtonDownNodes(UINT flags, CPoint point)
{
    (void)flags;
    // The right button cancels the current step. The rubber box is erased, a drag is reverted to
    // the snapshot taken at its press, and a reference pick is abandoned.
    switch (m_nNodeStep)
    {
    case 1:
        ReleaseCapture();
        DrawRubberBox();
        m_nNodeStep = 0;
        return;
    case 2:
        ReleaseCapture();
        m_nNodeStep = 0;
        if (m_pDocument)
            m_pDocument->RestoreCurrentSnapshot();
        return;
    case 3:
        m_nNodeStep = 0;
        return;
    default:
        break;
    }
    if (!m_pSystem || !m_pDocument)
        return;
    CSystem& sys = *m_pSystem;
    const int hit = LastNodeIn(PickRect(point), false);
    bool anySelected = false;
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
        anySelected |= sys.GetNodeAt(static_cast<int>(i))->GetSelected();
    if (hit < 0)
    {
        if (anySelected)
        {
            DeselectNodes();
            m_pDocument->UpdateAllViews();
        }
        return;
    }
    CNode* node = sys.GetNodeAt(hit);
    // A right click on a selected node shifts all selected nodes by the amounts entered in the
    // move dialog.
    if (node->GetSelected())
    {
        CMoveNodes_Dlg dlg;
        if (dlg.DoModal() == IDOK)
            MoveSelectedNodes(dlg.m_dX, dlg.m_dZ);
        return;
    }
    if (anySelected)
    {
        DeselectNodes();
        m_pDocument->UpdateAllViews();
        return;
    }
    // The dialog opens in absolute mode with the node's coordinates and name, and the node as its
    // own reference.
    m_dlgNode.m_dX = m_dlgNode.m_dAbsX = m_dlgNode.m_dRefX = node->GetX();
    m_dlgNode.m_dZ = m_dlgNode.m_dAbsZ = m_dlgNode.m_dRefZ = node->GetZ();
    m_dlgNode.m_nMode = 0;
    m_dlgNode.m_bRelativeAllowed = true;
    m_dlgNode.m_nNodeIndex = m_dlgNode.m_nReferenceIndex = hit;
    m_dlgNode.m_strName = m_dlgNode.m_strReferenceName = node->GetName();
    RunNodePropertiesDialog(hit, false);
}

// The node dialog for node `index`: opened from a right click, or again after
// the reference node was picked (`fromPick`), which words the clash messages
// its own way.
void CTKGrView::RunNodePropertiesDialog(int index, bool fromPick)
{
    // The node is highlighted while the modal dialog is open.
    m_nNodeStep = 0;
    CSystem& sys = *m_pSystem;
    m_dlgNode.m_strCaption = LoadResString(IDS_NODE_PROPERTIES);
    CNode* node = sys.GetNodeAt(index);
    node->GetSelected() = true;
    Repaint(false);
    const int result = m_dlgNode.DoModal();
    // The dialog may have been left after the structure changed under it.
    if (index < static_cast<int>(sys.GetNodeCount()) && sys.GetNodeAt(index) == node)
        node->GetSelected() = false;
    Repaint(false);
    // The reference button leaves the dialog open for a pick; the next left click in step 3 fills
    // the values and reopens the dialog with fromPick.
    if (result == IDC_NODE_SELECT_REF)
    {
        m_nNodeStep = 3;
        return;
    }
    if (result != IDOK)
        return;
    CdPoint p(m_dlgNode.m_dX, m_dlgNode.m_dZ);
    const int ref = m_dlgNode.m_nReferenceIndex;
    // In relative mode the reference's coordinates are added. For example, (2,0) relative to (3,4)
    // gives (5,4). An invalid reference leaves the values absolute.
    if (m_dlgNode.m_nMode == 1 && ref >= 0 && ref < static_cast<int>(sys.GetNodeCount()))
    {
        p.x += sys.GetNodeAt(ref)->GetX();
        p.y += sys.GetNodeAt(ref)->GetZ();
    }
    ApplyNodeEdit(index, m_dlgNode.m_strName, p, fromPick ? IDS_NODE_OCCUPIED_PICK : IDS_NODE_OCCUPIED,
                  fromPick ? IDS_NODE_NAME_USED_PICK : IDS_NODE_NAME_USED);
}

// --- mode 2 ----------------------------------------------------------------------------------------

void CTKGrView::OnModeNodesByCoordinates()
{
    // The zoom state is read before entering the mode; design values are switched off only when no
    // zoom was active.
    const bool zoomed = GetZoomMode() != zoomOff;
    EnterEditMode(kNodesByCoordinatesCmd, modeNodesByCoordinates);
    // EnterEditMode may leave the mode unchanged, and then nothing else happens.
    if (m_nEditMode != modeNodesByCoordinates)
        return;
    if (!zoomed)
        m_options.bDesignValues = false;
    m_nNodeCoordStep = 0;
    if (!m_pSystem)
        return;
    CNode_PropDlg& d = m_dlgNode;
    d.m_nMode = 0;
    // Starts at the origin with the next free name and the first node as reference. Relative input
    // is allowed only when nodes exist.
    d.m_dX = d.m_dZ = d.m_dAbsX = d.m_dAbsZ = d.m_dRefX = d.m_dRefZ = 0.0;
    d.m_strName = NextNodeName(*m_pSystem);
    d.m_nReferenceIndex = 0;
    const bool hasNodes = m_pSystem->GetNodeCount() > 0;
    d.m_strReferenceName = hasNodes ? m_pSystem->GetNodeAt(0)->GetName() : CString();
    d.m_bRelativeAllowed = hasNodes;
    RunNodeCoordDialog();
}

void CTKGrView::RunNodeCoordDialog()
{
    if (!m_pSystem || !m_pDocument)
        return;
    CSystem& sys = *m_pSystem;
    CNode_PropDlg& d = m_dlgNode;
    m_nNodeCoordStep = 0;
    // The dialog reopens after every node. Cancel returns to select mode, the reference button
    // waits for a click (step 1), and any other result leaves the loop in this mode.
    for (;;)
    {
        // The reference may be gone after an undo or a deletion.
        if (d.m_nReferenceIndex < 0 || d.m_nReferenceIndex >= static_cast<int>(sys.GetNodeCount()))
        {
            d.m_nReferenceIndex = 0;
            d.m_bRelativeAllowed = sys.GetNodeCount() > 0;
            d.m_strReferenceName = d.m_bRelativeAllowed ? sys.GetNodeAt(0)->GetName() : CString();
        }
        d.m_strCaption = LoadResString(IDS_ADD_NEW_NODE);
        const int result = d.DoModal();
        if (result == IDCANCEL)
        {
            m_nEditMode = modeSelect;
            return;
        }
        if (result == IDC_NODE_SELECT_REF)
        {
            m_nNodeCoordStep = 1;
            return;
        }
        if (result != IDOK)
            return;
        CdPoint p(d.m_dX, d.m_dZ);
        if (d.m_nMode == 1 && d.m_bRelativeAllowed)
        {
            const CNode* ref = sys.GetNodeAt(d.m_nReferenceIndex);
            p.x += ref->GetX();
            p.y += ref->GetZ();
        }
        // There is no `except` here, so any node on the point blocks it. Both clashes are shown in
        // one message, and the dialog reopens with the entered values.
        const bool occupied = PointTaken(sys, p);
        const bool nameUsed = NameTaken(sys, d.m_strName);
        if (occupied || nameUsed)
        {
            CString text;
            if (occupied)
                text += LoadResString(IDS_NODE_OCCUPIED_ENTRY);
            if (nameUsed)
                text += LoadResString(IDS_NODE_NAME_USED_ENTRY);
            AfxMessageBox(text.GetString(), MB_OK);
            continue;
        }
        m_pDocument->BeginEdit();
        const bool made = InsertNodeAt(p, d.m_strName, true);
        // One undo step per node, taken only if InsertNodeAt made a change; the views are updated
        // either way.
        m_pDocument->CheckpointUndo(made ? TRUE : FALSE);
        m_pDocument->UpdateAllViews();
        // The next free name is proposed, and the newest node becomes the reference, so relative
        // input chains from the last node.
        d.m_strName = NextNodeName(sys);
        if (sys.GetNodeCount() > 0)
        {
            d.m_nReferenceIndex = static_cast<int>(sys.GetNodeCount()) - 1;
            d.m_strReferenceName = sys.GetNodeAt(d.m_nReferenceIndex)->GetName();
            d.m_bRelativeAllowed = true;
        }
    }
}

void CTKGrView::OnLButtonDownNodesByCoordinates(UINT flags, CPoint point)
{
    (void)flags;
    if (m_nNodeCoordStep != 1)
        return;
    // A click beside every node keeps waiting in step 1.
    const int ref = LastNodeIn(PickRect(point), false);
    if (ref < 0)
        return;
    m_dlgNode.m_nReferenceIndex = ref;
    m_dlgNode.m_strReferenceName = m_pSystem->GetNodeAt(ref)->GetName();
    m_dlgNode.m_bRelativeAllowed = true;
    RunNodeCoordDialog();
}

void CTKGrView::OnRButtonDownNodesByCoordinates(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    // A right click while waiting for the pick reopens the dialog with its reference unchanged.
    if (m_nNodeCoordStep == 1)
        RunNodeCoordDialog();
}
