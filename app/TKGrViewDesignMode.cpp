// The design mode of the graphic view (mode 22): the command that enters and
// leaves it, and its mouse. The left button designs the member clicked for
// what the view shows, edits the design input of the selected members when
// one of them is clicked, and toggles the selection of the members in a
// dragged box; the right button ends a drag or opens the member property
// dialogs.

#include "app/TKGrView.h"
#include "app/TKGrViewPick.h"

#include "document/TKDoc.h"
#include "loads/System.h"
#include "model/Geometry.h"
#include "model/Member.h"
#include "platform/core/UiServices.h"

namespace
{
constexpr UINT kDesignCmd = 32894;
constexpr UINT IDS_ONLY_STRUCTURE = 2632; // "Only display of structure!"

using grpick::MemberHit;
} // namespace

void CTKGrView::MapDesignModeCommands()
{
    MapCommand(kDesignCmd, 0, [this] { OnModeDesign(); });
}

void CTKGrView::OnModeDesign()
{
    if (m_nEditMode == modeTimberJoints)
        LeaveTimberJoints();
    if (GetZoomMode() != zoomOff)
    {
        SetZoomMode(zoomOff);
        if (m_nEditMode == modeDesign)
        {
            // Ending a zoom mode keeps the view in the design mode with its
            // switches shown again; the options saved on entering stay.
            const SDisplayOptions saved = m_savedOptions;
            m_nEditMode = modeSelect;
            ToggleDesignMode();
            m_savedOptions = saved;
            OnSetCursor();
            return;
        }
    }
    ToggleDesignMode();
    OnSetCursor();
}

// --- left button --------------------------------------------------------------------------------

void CTKGrView::OnLButtonDownDesign(UINT flags, CPoint point)
{
    if (m_bDesignDrag == 1)
        return;
    if (!(flags & (MK_SHIFT | MK_CONTROL)) && m_pSystem)
    {
        // A press beside every member clears the selection at once.
        const CdRect box = PickRect(point);
        bool hit = false;
        for (UINT i = 0; i < m_pSystem->GetMemberCount() && !hit; ++i)
            hit = MemberHit(m_pSystem->GetMemberAt(static_cast<int>(i)), box, true);
        if (!hit && DeselectMembers() && m_pDocument)
            m_pDocument->UpdateAllViews();
    }
    SetCapture();
    BeginRubberBand(point);
    m_bDesignDrag = 1;
}

void CTKGrView::OnLButtonUpDesign(UINT flags, CPoint point)
{
    (void)point;
    if (m_bDesignDrag != 1)
        return;
    ReleaseCapture();
    DrawRubberBox();
    m_bDesignDrag = 0;
    if (!m_pSystem)
        return;
    CSystem& sys = *m_pSystem;
    bool crossing = true, click = true;
    const CdRect box = ClickOrBoxRect(crossing, click);
    if (!click)
    {
        bool toggled = false;
        for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        {
            CMember* m = sys.GetMemberAt(static_cast<int>(i));
            if (MemberHit(m, box, crossing))
                toggled |= grpick::Toggle(*m);
        }
        if (toggled && m_pDocument)
            m_pDocument->UpdateAllViews();
        return;
    }

    // A click: the member hit last in index order.
    int picked = -1;
    for (UINT i = 0; i < sys.GetMemberCount(); ++i)
        if (MemberHit(sys.GetMemberAt(static_cast<int>(i)), box, true))
            picked = static_cast<int>(i);
    if (picked < 0)
        return;
    CMember* member = sys.GetMemberAt(picked);
    if (flags & (MK_SHIFT | MK_CONTROL))
    {
        grpick::Toggle(*member);
        if (m_pDocument)
            m_pDocument->UpdateAllViews();
        return;
    }
    bool anySelected = false;
    for (UINT i = 0; i < sys.GetMemberCount() && !anySelected; ++i)
        anySelected = sys.GetMemberAt(static_cast<int>(i))->GetSelected();
    if (member->GetSelected())
    {
        if (m_nContent == contentSystem)
            AfxMessageBox(IDS_ONLY_STRUCTURE, MB_OK);
        else
            EditSelectedMembersDesignInput();
        return;
    }
    if (anySelected)
    {
        // The first click only clears the selection; the next one designs.
        DeselectMembers();
        if (m_pDocument)
            m_pDocument->UpdateAllViews();
        return;
    }
    if (m_nContent == contentSystem)
        AfxMessageBox(IDS_ONLY_STRUCTURE, MB_OK);
    else
        DesignMember(picked);
}

// --- right button --------------------------------------------------------------------------------

void CTKGrView::OnRButtonDownDesign(UINT flags, CPoint point)
{
    (void)flags;
    if (m_bDesignDrag == 1)
    {
        ReleaseCapture();
        DrawRubberBox();
        m_bDesignDrag = 0;
        return;
    }
    if (m_bDesignDrag != 0 || !m_pSystem)
        return;
    // Only a member whose line crosses the pick box is hit: one lying wholly
    // inside it is not.
    const int hit = LastMemberCrossing(PickRect(point));
    bool anySelected = false;
    for (UINT i = 0; i < m_pSystem->GetMemberCount() && !anySelected; ++i)
        anySelected = m_pSystem->GetMemberAt(static_cast<int>(i))->GetSelected();
    if (hit >= 0 && m_pSystem->GetMemberAt(hit)->GetSelected())
    {
        EditSelectedMembersProperties();
        return;
    }
    if (anySelected)
    {
        // A click beside the selection clears it; a second click edits.
        DeselectMembers();
        if (m_pDocument)
            m_pDocument->UpdateAllViews();
        return;
    }
    if (hit >= 0)
        EditMemberProperties(hit);
}
