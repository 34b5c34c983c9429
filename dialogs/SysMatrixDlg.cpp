/*
 * Draws the occupation pattern of the structure's stiffness matrix and highlights one member in
 * it. The dialog tries the numbering once under RunGuardedCalculation, keeps a failure in
 * m_bFailed and installs a painter that calls CSysMatrixWnd::Paint. Paint lays out the square with
 * Layout, then draws the blocks of free and restrained degrees of freedom, every member's 6 × 6
 * cells, the selected member over them and the skyline outline from DrawProfile. The member edit
 * and its spin drive m_wnd.m_nMember (zero-based, −1 for none) through OnMemberChanged, which
 * repaints the area.
 */
#include "dialogs/SysMatrixDlg.h"

#include "dialogs/DialogHelp.h"
#include "model/GuardedCalculation.h"
#include "model/IQSystem.h"
#include "numerics/SkylineMatrix.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WindowDC.h"
#include "results/SystemR1.h"

#include <algorithm>

namespace
{
constexpr COLORREF kLightGrey = RGB(224, 224, 224);

// The numbered state of the structure, or null when it has none.
const IQSystemR1* NumberedState(IQSystem* system)
{
    if (!system)
        return nullptr;
    const IQSystemR1* r1 = system->GetSystemR1();
    // Only status 0 counts as numbered; any other status leaves the pattern empty.
    return r1 && r1->GetStatus() == 0 ? r1 : nullptr;
}
} // namespace

// ---- pattern ----

bool CSysMatrixWnd::Layout(const CRect& client)
{
    // The 2 % margins are updated even when the layout then fails, so they always match the
    // current client rectangle.
    m_client = client;
    const int h = client.bottom - client.top;
    const int w = client.right - client.left;
    m_nTop = client.top + 2 * h / 100;
    m_nBottom = client.bottom - 2 * h / 100;
    m_nLeft = client.left + 2 * w / 100;
    m_nRight = client.right - 2 * w / 100;
    if (m_bFailed)
        return false;
    const IQSystemR1* r1 = NumberedState(m_pSystem);
    if (!r1 || r1->GetDofCount() == 0)
        return false;
    const UINT n = r1->GetDofCount();
    const UINT f = r1->GetFreeDofCount();
    const UINT side = static_cast<UINT>(std::max(0, std::min(m_nBottom - m_nTop, m_nRight - m_nLeft)));
    // All degrees of freedom share the shorter side. With side 400, n 12 and f 9, e is 33, the
    // matrix spans 396 pixels and the free block 297. When n exceeds side, e is 0 and the cell
    // width becomes minus the inset, so Paint shows only the blocks.
    const int e = static_cast<int>(side / n);
    m_nCellWidth = e - m_nInsetX;
    m_nCellHeight = e - m_nInsetY;
    const int L = m_nLeft, T = m_nTop, ne = static_cast<int>(n) * e, fe = static_cast<int>(f) * e;
    m_matrix = CRect(L, T, L + ne, T + ne);
    // Free degrees of freedom come first, so the free–free block is the top-left f × f square and
    // the restrained ones follow to the right and below.
    m_freeFree = CRect(L, T, L + fe, T + fe);
    m_freeRestrained = CRect(L + fe, T, L + ne, T + fe);
    m_restrainedFree = CRect(L, T + fe, L + fe, T + ne);
    m_restrainedRestrained = CRect(L + fe, T + fe, L + ne, T + ne);
    return true;
}

void CSysMatrixWnd::DrawMemberCells(CDC& dc, UINT member)
{
    // This is called only after Layout succeeded, so NumberedState is not null here. Row `member`
    // holds the member's six degree-of-freedom numbers, and each pair (j, k) gives one cell, 36 in
    // all, at column j's number and row k's number.
    const CMatrix<UINT>* dofs = NumberedState(m_pSystem)->GetMemberDofMatrix();
    if (!dofs || member >= dofs->GetRows())
        return;
    const int e = m_nCellWidth;
    for (UINT j = 0; j < 6; ++j)
        for (UINT k = 0; k < 6; ++k)
        {
            const int c = static_cast<int>((*dofs)(member, j));
            const int r = static_cast<int>((*dofs)(member, k));
            dc.Rectangle(m_nLeft + e * c, m_nTop + e * r, m_nLeft + e * (c + 1), m_nTop + e * (r + 1));
        }
}

void CSysMatrixWnd::DrawProfile(CDC& dc)
{
    const IQSystemR1* r1 = NumberedState(m_pSystem);
    const CSkylineMatrix* k = r1->GetStiffnessMatrix();
    if (!k || k->GetSize() == 0 || !k->GetColumnAddresses())
        return;
    const UINT m = k->GetSize();
    const UINT* a = k->GetColumnAddresses();
    const int e = m_nCellWidth, L = m_nLeft, T = m_nTop;
    const int fe = static_cast<int>(r1->GetFreeDofCount()) * e;
    // firstRow gives, from the skyline column addresses, the row at which column i's step is
    // drawn. Example: a[i−1] 5, a[i] 8 and i 4 give 5 + 4 − 8 = 1, so that step lies at T + e.
    const auto firstRow = [&](UINT i) { return static_cast<int>(a[i - 1] + i - a[i]); };

    // The upper outline starts over column 0 at the top edge, steps across each further column at
    // its firstRow and ends by dropping to the bottom of the free block.
    dc.MoveTo(L, T);
    dc.LineTo(L + e, T);
    int x = L + e;
    for (UINT i = 1; i < m; ++i)
    {
        dc.LineTo(x, T + e * firstRow(i));
        x += e;
        dc.LineTo(x, T + e * firstRow(i));
    }
    dc.LineTo(x, T + fe);

    // The lower outline mirrors it, stepping down row by row at the same values, as the member
    // cells are symmetric about the diagonal.
    dc.MoveTo(L, T);
    dc.LineTo(L, T + e);
    int y = T + e;
    for (UINT i = 1; i < m; ++i)
    {
        dc.LineTo(L + e * firstRow(i), y);
        y += e;
        dc.LineTo(L + e * firstRow(i), y);
    }
    dc.LineTo(L + fe, y);
}

void CSysMatrixWnd::Paint(CDC& dc, const CRect& client)
{
    CBrush background(m_background);
    CBrush* oldBrush = dc.SelectObject(&background);
    // The whole area is cleared before anything else, so a failed or empty layout still repaints.
    dc.Rectangle(client);
    bool laidOut = false;
    // A failed calculation leaves the pattern empty; the dialog told the
    // user when it opened.
    if (!RunGuardedCalculation([&] { laidOut = Layout(client); }))
        laidOut = false;
    if (laidOut)
    {
        CPen blockPen(PS_SOLID, 1, m_blockFrame);
        CPen* oldPen = dc.SelectObject(&blockPen);
        dc.Rectangle(m_matrix);
        // The free–free block keeps the background brush; the three blocks that touch restrained
        // degrees of freedom are grey.
        dc.Rectangle(m_freeFree);
        CBrush grey(kLightGrey);
        dc.SelectObject(&grey);
        dc.Rectangle(m_freeRestrained);
        dc.Rectangle(m_restrainedFree);
        dc.Rectangle(m_restrainedRestrained);
        // With cells below one pixel only the blocks are shown.
        if (m_nCellWidth > 0)
        {
            CBrush memberFill(m_memberFill);
            CPen memberPen(PS_SOLID, 1, m_memberFrame);
            dc.SelectObject(&memberFill);
            dc.SelectObject(&memberPen);
            const UINT count = m_pSystem->GetMemberCount();
            for (UINT i = 0; i < count; ++i)
                DrawMemberCells(dc, i);
            // The highlighted member is drawn after all members, so its cells cover theirs. An
            // index of −1 or beyond the count highlights nothing.
            if (m_nMember >= 0 && static_cast<UINT>(m_nMember) < count)
            {
                CBrush highlightFill(m_highlightFill);
                CPen highlightPen(PS_SOLID, 1, m_highlightFrame);
                dc.SelectObject(&highlightFill);
                dc.SelectObject(&highlightPen);
                DrawMemberCells(dc, static_cast<UINT>(m_nMember));
            }
            CPen profilePen(PS_SOLID, 2, m_profile);
            dc.SelectObject(&profilePen);
            DrawProfile(dc);
            // blockPen is reselected before profilePen is destroyed at the end of this block.
            dc.SelectObject(&blockPen);
        }
        dc.SelectObject(oldPen);
    }
    dc.SelectObject(oldBrush);
}

// ---- dialog ----

CSysMatrixDlg::CSysMatrixDlg(IQSystem* system, CWnd* parent) : CDialog(IDD_SYS_MATRIX, parent), m_wnd(system)
{
    // OnMemberChanged ignores changes until m_bCreated is set at the end of OnInitDialog.
    MapCommand(IDC_MATRIX_MEMBER, EN_CHANGE, [this] { OnMemberChanged(); });
}

BOOL CSysMatrixDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // The numbering is attempted once, here. Its failure is kept in m_bFailed so that Layout
    // returns false on every paint instead of repeating the calculation.
    const bool failed = !RunGuardedCalculation(
        [&]
        {
            if (m_wnd.m_pSystem)
                m_wnd.m_pSystem->GetSystemR1();
        });
    m_wnd.m_bFailed = failed;
    // The edit holds a one-based number and the window a zero-based index: member 1 is index 0,
    // and 0 gives −1, no highlight.
    m_wnd.m_nMember = static_cast<int>(m_nMember) - 1;
    if (CWnd* area = GetDlgItem(IDC_MATRIX_AREA))
        SetControlPainter(area,
                          [this, area](CDC& dc)
                          {
                              CRect client;
                              area->GetClientRect(&client);
                              m_wnd.Paint(dc, client);
                          });
    const int members = m_wnd.m_pSystem ? static_cast<int>(m_wnd.m_pSystem->GetMemberCount()) : 0;
    // With no members the range is 1 … 1 rather than empty.
    m_spin.SetRange32(1, std::max(1, members));
    // The spin writes its position into the edit: it starts at the number shown.
    m_spin.SetPos32(static_cast<int>(m_nMember));
    // m_bCreated is set last, so the edit change caused by SetPos32 above is ignored.
    m_bCreated = true;
    if (failed)
        AfxMessageBox(IDS_SYS_MATRIX_FAILED, MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

// The dialog only shows; "Close" is its cancel button.
void CSysMatrixDlg::OnCancel()
{
    // m_bCreated is cleared first, so edit changes while the dialog closes are no longer handled.
    m_bCreated = false;
    CDialog::OnCancel();
}

void CSysMatrixDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MATRIX_SPIN, m_spin);
    DDX_Text(pDX, IDC_MATRIX_MEMBER, m_nMember);
}

// The number is read as the user types it: a text that is no member number
// (empty, not a number, outside 1 to the number of members) highlights
// nothing and asks for nothing.
void CSysMatrixDlg::OnMemberChanged()
{
    if (!m_bCreated)
        return;
    CWnd* edit = GetDlgItem(IDC_MATRIX_MEMBER);
    if (!edit)
        return;
    bool ok = false;
    // Example with 5 members: "3" sets m_nMember to 3 and highlights index 2. "0", "7", "" or "x"
    // clear the highlight and leave m_nMember at its last valid value.
    const unsigned long v = QString::fromStdString(edit->GetWindowText().GetString()).trimmed().toULong(&ok);
    const UINT members = m_wnd.m_pSystem ? m_wnd.m_pSystem->GetMemberCount() : 0;
    if (ok && v >= 1 && v <= members)
    {
        m_nMember = static_cast<UINT>(v);
        m_wnd.m_nMember = static_cast<int>(v) - 1;
    }
    else
        m_wnd.m_nMember = -1;
    // The area is repainted in every case, so a cleared highlight disappears too.
    if (CWnd* area = GetDlgItem(IDC_MATRIX_AREA))
        area->Invalidate(TRUE);
}
