// The support mode of the graphic view (mode 5): a click adds a support
// from the view's template or removes one, with a selection for all
// selected points at once; the right button edits supports in their
// dialogs, which write the applied values back into the template.

#include "app/TKGrView.h"
#include "dialogs/Member_PropDlg.h"
#include "dialogs/SupportDlgs.h"
#include "document/TKDoc.h"
#include "loads/SupportEdit.h"
#include "loads/System.h"
#include "model/Geometry.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <vector>

namespace
{
// Message resource IDs for the name checks in EditSupport, each text paired with its caption and
// shown through InputError.
constexpr UINT IDS_SUPPORT_NAME_USED = 2699, IDS_SUPPORT_NAME_USED_CAPTION = 2713;
constexpr UINT IDS_SUPPORT_NAME_EMPTY = 2714, IDS_SUPPORT_NAME_EMPTY_CAPTION = 2715;

// Copies the list in head-to-tail order, so front() of the result is the list's first entry.
std::vector<int> ListOf(const CList<UINT>& list)
{
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(static_cast<int>(list.GetNext(pos)));
    return out;
}

// Distance in the X-Z plane between a node and a world point, used to pick the candidate nearest
// to the cursor.
double DistanceTo(const IQNode* node, const CdPoint& p)
{
    return PointDistance(CdPoint(node->GetX(), node->GetZ()), p);
}

// A node's selection toggled, its support following.
void ToggleNode(CNode& node)
{
    // The support's flag is set to the node's new value rather than toggled on its own, so the two
    // end up equal even if they differed before.
    node.SetSelected(!node.GetSelected());
    if (CSupport* s = node.GetSupportObj())
        s->SetSelected(node.GetSelected());
}

// Reports whether anything was selected before clearing, so callers update the views only when the
// display changes.
bool ClearNodesAndSupports(CSystem& sys)
{
    bool any = false;
    for (UINT i = 0; i < sys.GetNodeCount(); ++i)
    {
        CNode* n = sys.GetNodeAt(static_cast<int>(i));
        any |= n->GetSelected();
        n->Deselect();
    }
    for (UINT i = 0; i < sys.GetSupportCount(); ++i)
    {
        CSupport* s = sys.GetSupportAt(static_cast<int>(i));
        any |= s->GetSelected();
        s->Deselect();
    }
    return any;
}

void InputError(UINT text, UINT caption)
{
    // Modal error box with only an OK button; afterwards the caller's loop reopens the edit
    // dialog.
    GetUiServices().MessageBox(LoadResString(text), LoadResString(caption), MB_OK | MB_ICONERROR, 0);
}
} // namespace

// The template holds the restraints, springs and angle that new supports get; SetSupportTemplate
// writes the same seven fields back.
SSupportTemplate CTKGrView::GetSupportTemplate() const
{
    SSupportTemplate t;
    t.nX = m_nNewSupportX;
    t.nZ = m_nNewSupportZ;
    t.nPhi = m_nNewSupportPhi;
    t.dSpringX = m_dNewSupportSpringX;
    t.dSpringZ = m_dNewSupportSpringZ;
    t.dSpringPhi = m_dNewSupportSpringPhi;
    t.dAngle = m_dNewSupportAngle;
    return t;
}

void CTKGrView::SetSupportTemplate(const SSupportTemplate& t)
{
    m_nNewSupportX = t.nX;
    m_nNewSupportZ = t.nZ;
    m_nNewSupportPhi = t.nPhi;
    m_dNewSupportSpringX = t.dSpringX;
    m_dNewSupportSpringZ = t.dSpringZ;
    m_dNewSupportSpringPhi = t.dSpringPhi;
    m_dNewSupportAngle = t.dAngle;
}

void CTKGrView::OnLButtonDownSupports(UINT nFlags, CPoint point)
{
    // A press while a band is active, or without a document, is ignored.
    if (m_nSupportStep != 0 || !m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    CList<UINT> list;
    CollectNodesInRect(list, &sys, PickRect(point));
    const std::vector<int> nodes = ListOf(list);
    // A press away from every node starts a rubber band instead; without Shift or Control the node
    // and support selection is cleared first, with a view update only when something had been
    // selected.
    if (nodes.empty())
    {
        m_nSupportStep = 1;
        if (!(nFlags & (MK_SHIFT | MK_CONTROL)) && ClearNodesAndSupports(sys))
            m_pDocument->UpdateAllViews();
        SetCapture();
        BeginRubberBand(point);
        return;
    }
    const CdPoint at = ClientToWorld(point);
    // The node nearest to the cursor wins, and the strict comparison keeps the earlier list entry
    // on a tie.
    int clicked = nodes.front();
    for (int n : nodes)
        if (DistanceTo(sys.GetNodeAt(n), at) < DistanceTo(sys.GetNodeAt(clicked), at))
            clicked = n;
    m_pDocument->BeginEdit();
    // The click is decided from the chosen node and the current template; a ClearSelection result
    // clears the selection instead of closing the edit with an undo checkpoint.
    const SupportClickResult result = ClickSupportAt(sys, clicked, GetSupportTemplate());
    if (result == SupportClickResult::ClearSelection)
        DeselectAll();
    else
        m_pDocument->CheckpointUndo(result == SupportClickResult::Changed);
}

void CTKGrView::OnLButtonUpSupports(UINT nFlags, CPoint /*point*/)
{
    if (m_nSupportStep != 1 || !m_pDocument)
        return;
    ReleaseCapture();
    DrawRubberBox();
    m_nSupportStep = 0;
    bool isBox = false, crossing = true;
    bool click = true;
    const CdRect r = ClickOrBoxRect(crossing, click);
    isBox = !click;
    // A plain click without a modifier ends here, since the press already cleared the selection; a
    // box, or a click with Shift or Control, toggles every node in r together with its support.
    if (!isBox && !(nFlags & (MK_SHIFT | MK_CONTROL)))
        return;
    CSystem& sys = m_pDocument->GetSystem();
    CList<UINT> list;
    CollectNodesInRect(list, &sys, r);
    const std::vector<int> nodes = ListOf(list);
    for (int n : nodes)
        ToggleNode(*sys.GetNodeAt(n));
    if (!nodes.empty())
        m_pDocument->UpdateAllViews();
}

void CTKGrView::OnMouseMoveSupports(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_nSupportStep == 1)
        TrackRubberBox(point);
}

void CTKGrView::OnRButtonDownSupports(UINT nFlags, CPoint point)
{
    (void)nFlags;
    // A right press during a rubber band cancels it without selecting anything.
    if (m_nSupportStep == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        m_nSupportStep = 0;
        return;
    }
    if (!m_pDocument)
        return;
    CSystem& sys = m_pDocument->GetSystem();
    CList<UINT> list;
    CollectSupportsInRect(list, &sys, PickRect(point));
    const std::vector<int> supports = ListOf(list);
    // Right-clicking empty space deselects every selected support together with its node.
    if (supports.empty())
    {
        bool any = false;
        for (UINT i = 0; i < sys.GetSupportCount(); ++i)
        {
            CSupport* s = sys.GetSupportAt(static_cast<int>(i));
            if (!s->GetSelected())
                continue;
            any = true;
            s->Deselect();
            s->GetNodeObj()->Deselect();
        }
        if (any)
            m_pDocument->UpdateAllViews();
        return;
    }
    const CdPoint at = ClientToWorld(point);
    int chosen = supports.front();
    for (int s : supports)
        if (DistanceTo(sys.GetSupportAt(s)->GetNode(), at) < DistanceTo(sys.GetSupportAt(chosen)->GetNode(), at))
            chosen = s;
    // A selected support opens the dialog for all selected supports; an unselected one is edited
    // alone.
    if (sys.GetSupportAt(chosen)->GetSelected())
        EditSelectedSupports(chosen);
    else
        EditSupport(chosen);
}

void CTKGrView::EditSupport(int index)
{
    CSystem& sys = m_pDocument->GetSystem();
    CSupport* s = sys.GetSupportAt(index);
    const IQNode* node = s->GetNode();
    CSupport_PropDlg dlg;
    dlg.m_strName = s->GetName();
    dlg.m_strNode = node->GetName();
    dlg.m_strNodeX.Format("%5.2f m", node->GetX());
    dlg.m_strNodeZ.Format("%5.2f m", node->GetZ());
    // The dialog's checks use 1 for a fixed restraint and 0 otherwise, and the angle is shown in
    // degrees.
    dlg.m_nX = s->GetRestraintX() == kRestraintFixed ? 1 : 0;
    dlg.m_nZ = s->GetRestraintZ() == kRestraintFixed ? 1 : 0;
    dlg.m_nRotation = s->GetRestraintPhiY() == kRestraintFixed ? 1 : 0;
    dlg.m_dSpringX = s->GetSpringX();
    dlg.m_dSpringZ = s->GetSpringZ();
    dlg.m_dSpringPhi = s->GetSpringPhiY();
    dlg.m_dAngle = RadToDeg(s->GetAlphaY());
    // The dialog reopens until the name is neither used by another support nor empty; Cancel
    // leaves the support unchanged.
    for (;;)
    {
        if (dlg.DoModal() != IDOK)
            return;
        bool used = false;
        for (UINT i = 0; i < sys.GetSupportCount(); ++i)
            if (static_cast<int>(i) != index && sys.GetSupportAt(static_cast<int>(i))->GetName() == dlg.m_strName)
                used = true;
        if (used)
            InputError(IDS_SUPPORT_NAME_USED, IDS_SUPPORT_NAME_USED_CAPTION);
        else if (dlg.m_strName.IsEmpty())
            InputError(IDS_SUPPORT_NAME_EMPTY, IDS_SUPPORT_NAME_EMPTY_CAPTION);
        else
            break;
    }
    const int checks[3] = {dlg.m_nX, dlg.m_nZ, dlg.m_nRotation};
    const double springs[3] = {dlg.m_dSpringX, dlg.m_dSpringZ, dlg.m_dSpringPhi};
    const SupportRestraintKind kinds[3] = {s->GetRestraintX(), s->GetRestraintZ(), s->GetRestraintPhiY()};
    const double old[3] = {s->GetSpringX(), s->GetSpringZ(), s->GetSpringPhiY()};
    // Nothing is written when the edit changes nothing; a spring counts only in a free direction,
    // e.g. with X fixed, a changed X spring is ignored.
    bool same = dlg.m_strName == s->GetName() && dlg.m_dAngle == RadToDeg(s->GetAlphaY());
    for (int d = 0; d < 3; ++d)
        same = same && (checks[d] == 1) == (kinds[d] == kRestraintFixed) && (checks[d] == 1 || springs[d] == old[d]);
    if (same)
        return;
    SSupportEditValues values;
    for (int d = 0; d < 3; ++d)
    {
        values.check[d] = checks[d];
        values.spring[d] = springs[d];
    }
    values.angle = DegToRad(dlg.m_dAngle);
    m_pDocument->BeginEdit();
    // The name is set only when the values keep the support, and before ApplySupportEdit, which
    // may remove it.
    if (!values.RemovesSupport())
        s->SetName(dlg.m_strName);
    bool removed = false;
    ApplySupportEdit(sys, index, values, removed);
    // The edited values of a kept support become the template for the next support placed.
    if (!removed)
    {
        SSupportTemplate t = GetSupportTemplate();
        CopySupportToTemplate(*sys.GetSupportAt(index), t);
        SetSupportTemplate(t);
    }
    m_pDocument->CheckpointUndo(TRUE);
}

void CTKGrView::EditSelectedSupports(int clicked)
{
    CSystem& sys = m_pDocument->GetSystem();
    CSupport* s = sys.GetSupportAt(clicked);
    const SupportRestraintKind kinds[3] = {s->GetRestraintX(), s->GetRestraintZ(), s->GetRestraintPhiY()};
    int checks[3];
    // The checks start from the clicked support's restraints; a 2 marks a direction in which some
    // selected support differs from the clicked one.
    for (int d = 0; d < 3; ++d)
        checks[d] = kinds[d] == kRestraintFixed ? 1 : 0;
    CSupport_MultiPropDlg dlg;
    dlg.m_dSpringX = s->GetSpringX();
    dlg.m_dSpringZ = s->GetSpringZ();
    dlg.m_dSpringPhi = s->GetSpringPhiY();
    dlg.m_dAngle = RadToDeg(s->GetAlphaY());
    for (UINT i = 0; i < sys.GetSupportCount(); ++i)
    {
        CSupport* t = sys.GetSupportAt(static_cast<int>(i));
        if (!t->GetSelected())
            continue;
        dlg.m_strNames += t->GetName() + " ";
        const SupportRestraintKind own[3] = {t->GetRestraintX(), t->GetRestraintZ(), t->GetRestraintPhiY()};
        for (int d = 0; d < 3; ++d)
            if (own[d] != kinds[d])
                checks[d] = 2;
    }
    dlg.m_nX = checks[0];
    dlg.m_nZ = checks[1];
    dlg.m_nRotation = checks[2];
    if (dlg.DoModal() != IDOK)
        return;
    SSupportEditValues values;
    values.check[0] = dlg.m_nX;
    values.check[1] = dlg.m_nZ;
    values.check[2] = dlg.m_nRotation;
    values.spring[0] = dlg.m_dSpringX;
    values.spring[1] = dlg.m_dSpringZ;
    values.spring[2] = dlg.m_dSpringPhi;
    values.angle = DegToRad(dlg.m_dAngle);
    m_pDocument->BeginEdit();
    bool changed = false;
    SSupportTemplate t = GetSupportTemplate();
    // The walk goes back to front, so a removed support leaves the lower indices valid; each kept
    // support is copied into the same template, the lowest index last.
    for (int i = static_cast<int>(sys.GetSupportCount()) - 1; i >= 0; --i)
    {
        if (!sys.GetSupportAt(i)->GetSelected())
            continue;
        bool removed = false;
        changed |= ApplySupportEdit(sys, i, values, removed);
        if (!removed)
            CopySupportToTemplate(*sys.GetSupportAt(i), t);
    }
    SetSupportTemplate(t);
    // The undo step is kept only if some ApplySupportEdit call reported a change.
    m_pDocument->CheckpointUndo(changed);
}
