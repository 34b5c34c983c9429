// Edit modes of the graphic view that pick a member or place a structure:
// a member's results or stiffness matrix (modes 24, 25), the placing of a
// generated structure (mode 26) and of a copy of the selected members (mode
// 27), and the renaming of members one click at a time (mode 29).
//
// While a structure waits to be placed it follows the mouse as an XOR
// preview; drawing the preview twice at one place removes it, so the view
// remembers where it is drawn (the anchor) and whether it is (the preview
// flag). The copy mode first waits for the click on its base node
// (m_bCopyState2), then places copies (m_bCopyState1); the copy options are
// the turn in degrees (m_dCopyValue) and the merging of nodes
// (m_bCopyOption), kept for the life of the view.

#include "app/GeneratorRubberBand.h"
#include "app/TKGrView.h"
#include "app/TKGrViewPick.h"

#include "dialogs/CopyBeddingDlgs.h"
#include "dialogs/MemberModeDlgs.h"
#include "document/TKDoc.h"
#include "loads/System.h"
#include "model/Geometry.h"
#include "model/Member.h"
#include "model/Node.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/WindowDC.h"

#include <cmath>
#include <numbers>

using namespace TKGrCmd;

namespace
{
constexpr UINT kNodesCmd = 32859;
constexpr UINT kMemberResultsCmd = 32907;
constexpr UINT kMemberStiffnessCmd = 32977;
constexpr UINT kRenameMemberCmd = 33012;
constexpr UINT IDS_MEMBER_NAME_USED = 3766; // "Member name %s already exists!"

using grpick::NodePoint;
} // namespace

void CTKGrView::MapNodeAndPickCommands()
{
    MapCommand(kNodesCmd, 0, [this] { EnterEditMode(kNodesCmd, modeNodes); });
    MapCommand(32911, 0, [this] { OnModeNodesByCoordinates(); });
    MapCommand(kMemberResultsCmd, 0, [this] { OnModeMemberResults(); });
    MapCommand(kMemberStiffnessCmd, 0, [this] { OnModeMemberStiffness(); });
    MapCommand(CopyMembers, 0, [this] { OnModeCopyMembers(); });
    MapCommand(kRenameMemberCmd, 0, [this] { OnModeRenameMember(); });
}

// --- modes 24 and 25 ----------------------------------------------------------------------------

void CTKGrView::OnModeMemberResults()
{
    EnterEditMode(kMemberResultsCmd, modeMemberResults);
}

void CTKGrView::OnModeMemberStiffness()
{
    EnterEditMode(kMemberStiffnessCmd, modeMemberStiffness);
}

// The member under the press point for the dialog of modes 24 and 25, or -1.
// A press while members are selected only clears that selection.
int CTKGrView::PickMemberForDialog(CPoint point)
{
    if (!m_pSystem)
        return -1;
    if (DeselectMembers())
    {
        if (m_pDocument)
            m_pDocument->UpdateAllViews();
        return -1;
    }
    return LastMemberCrossing(PickRect(point));
}

void CTKGrView::OnLButtonDownMemberResults(UINT flags, CPoint point)
{
    (void)flags;
    const int member = PickMemberForDialog(point);
    if (member >= 0)
        ShowMemberResults(member);
}

void CTKGrView::OnLButtonDownMemberStiffness(UINT flags, CPoint point)
{
    (void)flags;
    const int member = PickMemberForDialog(point);
    if (member < 0)
        return;
    CMemberStiffDlg dlg;
    dlg.m_pMember = m_pSystem->GetMemberAt(member);
    dlg.DoModal();
}

void CTKGrView::OnRButtonDownIdle(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
}

// --- right button of the selection mode -------------------------------------------------------

void CTKGrView::OnRButtonDownSelect(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    if (m_nSelectStep == 0)
        DeselectAll();
    else if (m_nSelectStep == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        m_nSelectStep = 0;
    }
}

// --- placing a structure (modes 26 and 27) -------------------------------------------------------

void CTKGrView::DrawPlacementPreview(const CSystemGenerator& generator)
{
    if (!GetWidget())
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    const CGeneratorRubberBand source(generator);
    m_draw.DrawRubberBand(&dc, &source, m_ptAnchor, m_dScales, &m_options, GetZoomFactor(),
                          CTKDraw2D::IsMappingUnflipped(&dc) ? TRUE : FALSE);
}

void CTKGrView::MovePlacementPreview(const CSystemGenerator& generator, CPoint point)
{
    const CdPoint p = SnapToShownGrid(ClientToWorld(point));
    if (m_bFeedbackShown)
    {
        if (p.x == m_ptAnchor.x && p.y == m_ptAnchor.y)
            return;
        DrawPlacementPreview(generator);
    }
    m_ptAnchor = p;
    DrawPlacementPreview(generator);
    m_bFeedbackShown = true;
}

// Where a click places the structure: on the shown grid; else, while the
// document snaps, on the nearest node in the pick box (the lower index of
// equally near ones); else at the cursor.
CdPoint CTKGrView::PlacementPoint(CPoint point)
{
    const CdPoint p = ClientToWorld(point);
    if (m_bShowGrid)
        return SnapToShownGrid(p);
    if (!m_pDocument || !m_pDocument->IsSnapOn() || !m_pSystem)
        return p;
    CList<UINT> nodes;
    CollectNodesInRect(nodes, m_pSystem, PickRect(point));
    CdPoint best = p;
    double bestDistance = -1.0;
    int bestIndex = -1;
    for (POSITION pos = nodes.GetHeadPosition(); pos;)
    {
        const int i = static_cast<int>(nodes.GetNext(pos));
        const CdPoint q = NodePoint(m_pSystem->GetNode(i));
        const double d = PointDistance(p, q);
        if (bestIndex < 0 || d < bestDistance || (d == bestDistance && i < bestIndex))
        {
            best = q;
            bestDistance = d;
            bestIndex = i;
        }
    }
    return best;
}

void CTKGrView::OnLButtonDownGenerateStructure(UINT flags, CPoint point)
{
    (void)flags;
    if (!m_bGeneratorActive)
        return;
    if (m_bFeedbackShown)
        DrawPlacementPreview(m_generator);
    m_ptAnchor = PlacementPoint(point);
    PlaceGenerated(m_generator, m_ptAnchor, false);
    m_bFeedbackShown = false;
}

void CTKGrView::OnMouseMoveGenerateStructure(UINT flags, CPoint point)
{
    (void)flags;
    if (m_bGeneratorActive)
        MovePlacementPreview(m_generator, point);
}

void CTKGrView::OnRButtonDownGenerateStructure(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    if (!m_bGeneratorActive)
        return;
    if (m_bFeedbackShown)
        DrawPlacementPreview(m_generator);
    m_nEditMode = modeSelect;
}

void CTKGrView::OnModeCopyMembers()
{
    EnterEditMode(CopyMembers, modeCopyMembers);
}

void CTKGrView::OnLButtonDownCopyMembers(UINT flags, CPoint point)
{
    (void)flags;
    if (!m_pSystem)
        return;
    if (m_bCopyState1)
    {
        if (m_bFeedbackShown)
            DrawPlacementPreview(m_copyGenerator);
        m_ptAnchor = PlacementPoint(point);
        PlaceGenerated(m_copyGenerator, m_ptAnchor, m_bCopyOption);
        m_bFeedbackShown = false;
    }
    else if (m_bCopyState2)
    {
        CList<UINT> nodes;
        CollectNodesInRect(nodes, m_pSystem, PickRect(point));
        if (nodes.IsEmpty())
            return;
        UINT base = nodes.GetHead();
        for (POSITION pos = nodes.GetHeadPosition(); pos;)
            base = std::min(base, nodes.GetNext(pos));
        const CdPoint at = NodePoint(m_pSystem->GetNode(static_cast<int>(base)));
        if (!m_copyGenerator.CopySelectedMembers(*m_pSystem, at, m_dCopyValue * std::numbers::pi / 180.0))
            return;
        m_bCopyState1 = true;
        m_bCopyState2 = false;
    }
}

void CTKGrView::OnMouseMoveCopyMembers(UINT flags, CPoint point)
{
    (void)flags;
    if (m_bCopyState1)
        MovePlacementPreview(m_copyGenerator, point);
}

void CTKGrView::OnRButtonDownCopyMembers(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    if (m_bCopyState1)
    {
        if (m_bFeedbackShown)
            DrawPlacementPreview(m_copyGenerator);
        m_nEditMode = modeSelect;
        return;
    }
    if (!m_bCopyState2)
        return;
    CSystemCopy_Dlg dlg;
    dlg.m_dAngle = m_dCopyValue;
    dlg.m_nMerge = m_bCopyOption ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return;
    m_dCopyValue = dlg.m_dAngle;
    m_bCopyOption = dlg.m_nMerge != 0;
}

// --- mode 29 ---------------------------------------------------------------------------------------

void CTKGrView::OnModeRenameMember()
{
    if (m_nEditMode == modeTimberJoints)
        LeaveTimberJoints();
    if (GetZoomMode() != zoomOff)
        SetZoomMode(zoomOff);
    else if (m_nEditMode == modeRenameMember)
    {
        m_nEditMode = modeSelect;
        return;
    }
    if (m_nEditMode == modeDesign)
    {
        RestoreDesignOptions();
        m_nEditMode = modeSelect;
    }
    CRenameMember_Dlg dlg;
    dlg.m_nStartNumber = m_nRenameNumber;
    dlg.m_strPrefix = m_strRename;
    if (dlg.DoModal() == IDOK)
    {
        m_nRenameNumber = dlg.m_nStartNumber;
        m_strRename = dlg.m_strPrefix;
        m_nEditMode = modeRenameMember;
        m_options.bMemberNames = true;
    }
    Repaint();
}

bool CTKGrView::RenameMember(int member, const CString& name)
{
    if (!m_pSystem || member < 0 || member >= static_cast<int>(m_pSystem->GetMemberCount()))
        return false;
    CSystem& sys = *m_pSystem;
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        if (static_cast<int>(i) != member && sys.GetMemberAt(static_cast<int>(i))->GetName() == name)
        {
            AfxMessageBox(CString::Formatted(LoadResString(IDS_MEMBER_NAME_USED).GetString(), name.GetString())
                              .GetString(),
                          MB_OK | MB_ICONINFORMATION);
            return false;
        }
    CMember* m = sys.GetMemberAt(member);
    const bool changed = m->GetName() != name;
    if (m_pDocument)
        m_pDocument->BeginEdit();
    m->SetName(name);
    m->SetSelected(true);
    if (m_pDocument)
    {
        if (changed)
            m_pDocument->CheckpointUndo(TRUE);
        else
            m_pDocument->UpdateAllViews();
    }
    return true;
}

void CTKGrView::OnLButtonDownRenameMember(UINT flags, CPoint point)
{
    (void)flags;
    const int member = LastMemberCrossing(PickRect(point));
    if (member < 0)
        return;
    if (RenameMember(member, CString::Formatted("%s%i", m_strRename.GetString(), m_nRenameNumber)))
        ++m_nRenameNumber;
    Repaint();
}

void CTKGrView::OnRButtonDownRenameMember(UINT flags, CPoint point)
{
    (void)flags;
    (void)point;
    DeselectMembers();
    m_nEditMode = modeSelect;
    Repaint();
    if (m_pDocument)
        m_pDocument->UpdateAllViews();
}
