#include "dialogs/MemberModeDlgs.h"

#include "dialogs/Angles.h"
#include "dialogs/DialogHelp.h"
#include "model/GuardedCalculation.h"
#include "model/IQMember.h"
#include "numerics/Matrix.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DataExchange.h"


void CMemberSplit_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    // Read into a copy, so that a refused number never reaches the field the
    // caller keeps between uses.
    int parts = m_nSubdivisions;
    DDX_Text(pDX, IDC_MEMBER_SPLIT_PARTS, parts);
    DDV_MinMaxInt(pDX, parts, 1, 1000);
    m_nSubdivisions = parts;
}

namespace
{
// One right-aligned column of 90 pixels per matrix column behind an empty
// first column, one row per matrix row, cells "%.3f".
void ShowMatrix(CListCtrl& list, const CMatrix<double>& k)
{
    list.InsertColumn(0, "", LVCFMT_LEFT, 0);
    for (int c = 0; c < 6; ++c)
        list.InsertColumn(c + 1, "", LVCFMT_RIGHT, 90);
    for (UINT r = 0; r < k.GetRows(); ++r)
    {
        const int item = list.InsertItem(static_cast<int>(r), "");
        for (UINT c = 0; c < k.GetCols() && c < 6; ++c)
            list.SetItemText(item, static_cast<int>(c) + 1, CString::Formatted("%.3f", k(r, c)));
    }
}
} // namespace

bool CMemberStiffDlg::FillMatrices()
{
    if (!m_pMember)
        return false;
    CMatrix<double> local;
    CMatrix<double> global;
    const bool ok = RunGuardedCalculation(
        [&]
        {
            m_pMember->GetLocalStiffness(local, 4.0, 2.0, 6.0, 12.0, 0.0);
            m_pMember->GetGlobalStiffness(global, 0.0, 0.0, 4.0, 2.0, 6.0, 12.0, 0.0);
        });
    if (!ok)
        return false;
    ShowMatrix(m_listLocal, local);
    ShowMatrix(m_listGlobal, global);
    return true;
}

BOOL CMemberStiffDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    if (m_pMember)
    {
        m_dAngle = RadToDeg(m_pMember->GetAlphaY());
        m_dLength = m_pMember->GetLength();
        m_strName = m_pMember->GetName();
        m_nNumber = static_cast<UINT>(m_pMember->GetIndex() + 1);
    }
    UpdateData(FALSE);
    // The dialog stays usable without its matrices: the user reads the
    // member's data and learns why the numbers are missing.
    if (!FillMatrices() && m_pMember)
        AfxMessageBox(IDS_MEMBER_STIFF_FAILED, MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

// The dialog only shows: "Close" reads nothing back.
void CMemberStiffDlg::OnOK()
{
    EndDialog(IDOK);
}

void CMemberStiffDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MEMBER_STIFF_LOCAL, m_listLocal);
    DDX_Control(pDX, IDC_MEMBER_STIFF_GLOBAL, m_listGlobal);
    DDX_Text(pDX, IDC_MEMBER_STIFF_ANGLE, m_dAngle);
    DDX_Text(pDX, IDC_MEMBER_STIFF_LENGTH, m_dLength);
    DDX_Text(pDX, IDC_MEMBER_STIFF_NAME, m_strName);
    DDX_Text(pDX, IDC_MEMBER_STIFF_NUMBER, m_nNumber);
}

void CRenameMember_Dlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_RENAME_PREFIX, m_strPrefix);
    DDX_Text(pDX, IDC_RENAME_START, m_nStartNumber);
}
