/*
 * Dialog that shows a structure's tree. The tree is built on the structure, bound to its control
 * and filled after the base initialisation.
 */
#include "app/GroupsInfoDlg.h"

#include "platform/ui/DataExchange.h"

CGroupsInfoDlg::CGroupsInfoDlg(CSystem* system, CWnd* parent)
    : CDialog(IDD_GROUPS_INFO, parent), m_tree(system), m_system(system)
{
}

void CGroupsInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_GROUPS_TREE, m_tree);
}

BOOL CGroupsInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tree.Fill(true);
    return TRUE;
}
