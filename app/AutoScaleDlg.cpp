/*
 * Lets the user enter four diagram scales or choose automatic scaling, keeping the four fields
 * disabled while the Autoscale box is checked.
 */
#include "app/AutoScaleDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

CAutoScaleDlg::CAutoScaleDlg() : CDialog(IDD)
{
    // Each click on the box reads the dialog back and applies the enabling again.
    MapCommand(IDC_AUTOSCALE, BN_CLICKED, [this] { OnAutoScale(); });
}

BOOL CAutoScaleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Runs after the base initialisation so the fields follow the starting value of m_bAutoScale.
    ApplyEnabling();
    return TRUE;
}

void CAutoScaleDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_DoubleReq(pDX, IDC_DEFORMED_SHAPE, m_dDeformedShape);
    DDV_Above(pDX, m_dDeformedShape, 0.0);
    DDX_DoubleReq(pDX, IDC_BENDING_MOMENT, m_dBendingMoment);
    DDV_Above(pDX, m_dBendingMoment, 0.0);
    DDX_DoubleReq(pDX, IDC_NORMAL_FORCE, m_dNormalForce);
    DDV_Above(pDX, m_dNormalForce, 0.0);
    DDX_DoubleReq(pDX, IDC_SHEAR_FORCE, m_dShearForce);
    DDV_Above(pDX, m_dShearForce, 0.0);
    DDX_Check(pDX, IDC_AUTOSCALE, m_bAutoScale);
}

void CAutoScaleDlg::OnAutoScale()
{
    UpdateData(TRUE);
    ApplyEnabling();
}

void CAutoScaleDlg::ApplyEnabling()
{
    // Manual entry is exactly the negation of the check box.
    const BOOL manual = m_bAutoScale ? FALSE : TRUE;
    for (UINT id : {IDC_DEFORMED_SHAPE, IDC_BENDING_MOMENT, IDC_NORMAL_FORCE, IDC_SHEAR_FORCE})
        if (CWnd* field = GetDlgItem(id))
            field->EnableWindow(manual);
}
