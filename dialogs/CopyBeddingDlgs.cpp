/*
 * Exchanges the copy-mode values and runs the member-bedding dialog, whose twelve edits are tied
 * to the value arrays through kEdit and whose six start/end pairs in kPairs can be linked. While
 * the pairs are linked, the end edits are disabled, and leaving a start edit copies its value and
 * taken flag to the end counterpart. Switching the link on copies all six pairs at once.
 * OnInitDialog works out the first link state from the values passed in, and OnOK marks empty
 * edits as not taken before the exchange checks the rest.
 */
#include "dialogs/CopyBeddingDlgs.h"

#include "dialogs/DialogHelp.h"
#include "numerics/Compare.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

void CSystemCopy_Dlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_COPY_MERGE, m_nMerge);
    DDX_Text(pDX, IDC_COPY_ANGLE, m_dAngle);
}

namespace
{
// The edit of each value, in the order of the values.
constexpr int kEdit[CMemberBettung_Dlg::COUNT] = {
    IDC_BED_START_X,     IDC_BED_START_Z,     IDC_BED_START_PHI,     IDC_BED_END_X,
    IDC_BED_END_Z,       IDC_BED_END_PHI,     IDC_BED_WIDTH_END_X,   IDC_BED_WIDTH_END_Z,
    IDC_BED_WIDTH_END_PHI, IDC_BED_WIDTH_START_X, IDC_BED_WIDTH_START_Z, IDC_BED_WIDTH_START_PHI};
// For each start value, its end counterpart.
struct SPair
{
    int start, end;
};
constexpr SPair kPairs[6] = {
    {CMemberBettung_Dlg::START_X, CMemberBettung_Dlg::END_X},
    {CMemberBettung_Dlg::START_Z, CMemberBettung_Dlg::END_Z},
    {CMemberBettung_Dlg::START_PHI, CMemberBettung_Dlg::END_PHI},
    {CMemberBettung_Dlg::WIDTH_START_X, CMemberBettung_Dlg::WIDTH_END_X},
    {CMemberBettung_Dlg::WIDTH_START_Z, CMemberBettung_Dlg::WIDTH_END_Z},
    {CMemberBettung_Dlg::WIDTH_START_PHI, CMemberBettung_Dlg::WIDTH_END_PHI},
};
} // namespace

CMemberBettung_Dlg::CMemberBettung_Dlg(CWnd* parent) : CDialog(IDD_MEMBER_BEDDING, parent)
{
    MapCommand(IDC_BED_LINK, BN_CLICKED, [this] { OnLink(); });
    // Only the start edits get a kill-focus handler, and each one captures its own value index so
    // OnStartKillFocus knows which pair to copy.
    for (const SPair& p : kPairs)
        MapCommand(kEdit[p.start], EN_KILLFOCUS, [this, v = p.start] { OnStartKillFocus(v); });
}

BOOL CMemberBettung_Dlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    m_bLinked = true;
    // The dialog opens linked only when every pair agrees: the same taken flag and, where taken,
    // DblEqual values. Start x 5000 with end x 5000 keeps the link; end x 4000 opens the dialog
    // unlinked.
    for (const SPair& p : kPairs)
        m_bLinked = m_bLinked && m_bTake[p.start] == m_bTake[p.end] &&
                    (!m_bTake[p.start] || DblEqual(m_dValue[p.start], m_dValue[p.end]));
    ShowLink();
    return TRUE;
}

void CMemberBettung_Dlg::DoDataExchange(CDataExchange* pDX)
{
    for (int v = 0; v < COUNT; ++v)
    {
        // A field that is not taken is skipped in both directions, so it neither fails the
        // required-number check nor overwrites the stored value.
        if (!m_bTake[v])
            continue;
        DDX_DoubleReq(pDX, kEdit[v], m_dValue[v]);
        DDV_AtLeastNoResult(pDX, m_dValue[v], 0.0);
    }
}

void CMemberBettung_Dlg::ShowLink()
{
    // While linked the button offers "<>" to unlink; while unlinked it offers "=".
    if (CWnd* b = GetDlgItem(IDC_BED_LINK))
        b->SetWindowText(m_bLinked ? "<>" : "=");
    for (const SPair& p : kPairs)
        if (CWnd* e = GetDlgItem(kEdit[p.end]))
            e->EnableWindow(!m_bLinked);
}

void CMemberBettung_Dlg::OnLink()
{
    // The fields are read first so the copy uses what was typed; an invalid entry stops the toggle
    // and keeps the link state.
    if (!UpdateData(TRUE))
        return;
    m_bLinked = !m_bLinked;
    if (m_bLinked)
    {
        for (const SPair& p : kPairs)
            CopyToEnd(p.start, p.end);
        // This is needed only after linking, to show the copied end values; unlinking leaves the
        // fields as typed.
        UpdateData(FALSE);
    }
    ShowLink();
}

// A start value not taken (left empty) leaves its end counterpart empty too.
void CMemberBettung_Dlg::CopyToEnd(int start, int end)
{
    m_dValue[end] = m_dValue[start];
    m_bTake[end] = m_bTake[start];
    // The exchange skips fields that are not taken, so the end edit has to be cleared here or it
    // would keep showing its old number.
    if (!m_bTake[end])
        if (CWnd* e = GetDlgItem(kEdit[end]))
            e->SetWindowText("");
}

void CMemberBettung_Dlg::OnStartKillFocus(int value)
{
    if (!m_bLinked)
        return;
    // When the read fails nothing is copied, and the following UpdateData(FALSE) rewrites the
    // edits from the stored values.
    if (UpdateData(TRUE))
        for (const SPair& p : kPairs)
            if (p.start == value)
                CopyToEnd(p.start, p.end);
    UpdateData(FALSE);
}

// An empty field is not taken; the others must hold numbers of at least 0.
void CMemberBettung_Dlg::OnOK()
{
    // The flags are worked out again from the current text, because DoDataExchange consults them.
    // A field emptied after opening is skipped, one filled in becomes required, and text of only
    // spaces counts as empty. The dialog ends only when every taken field passes.
    for (int v = 0; v < COUNT; ++v)
        if (CWnd* e = GetDlgItem(kEdit[v]))
            m_bTake[v] = !e->GetWindowText().Trim().IsEmpty();
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}
