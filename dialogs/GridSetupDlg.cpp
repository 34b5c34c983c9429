/*
 * Edits the document's snap raster: RunGridSetupDialog copies the raster into the dialog,
 * converting its angle, and after OK writes every value back, while the exchange refuses a zero
 * spacing.
 */
#include "dialogs/GridSetupDlg.h"

#include "dialogs/DialogHelp.h"
#include "document/Grid.h"
#include "document/TKDoc.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <numbers>

namespace
{
void RefuseZeroSpacing(CDataExchange* pDX, double spacing)
{
    // Only an exact zero on OK is refused; loading the fields and a spacing such as 0.001 pass
    // through.
    if (!pDX->m_bSaveAndValidate || spacing != 0.0)
        return;
    CString text;
    text.LoadString(IDS_GRID_SPACING_ZERO);
    AfxFailExchange(pDX, text, IDS_GRID_SPACING_ZERO);
}
} // namespace

CGridSetupDlg::CGridSetupDlg(CWnd* parent) : CDialog(IDD_GRID_SETUP, parent) {}

BOOL CGridSetupDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    return CDialog::OnInitDialog();
}

void CGridSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    // The x values are exchanged before the z values, so a zero x spacing is reported first.
    DDX_DoubleReq(pDX, IDC_GRID_ORIGIN_X, m_dOriginX);
    DDX_DoubleReq(pDX, IDC_GRID_DX, m_dDX);
    RefuseZeroSpacing(pDX, m_dDX);
    DDX_DoubleReq(pDX, IDC_GRID_ORIGIN_Z, m_dOriginZ);
    DDX_DoubleReq(pDX, IDC_GRID_DZ, m_dDZ);
    RefuseZeroSpacing(pDX, m_dDZ);
    DDX_DoubleReq(pDX, IDC_GRID_ANGLE, m_dAngle);
}

bool RunGridSetupDialog(CTKDoc& doc, CWnd* parent)
{
    constexpr double kPi = std::numbers::pi;
    CGrid& grid = doc.GetGrid();
    CGridSetupDlg dlg(parent);
    dlg.m_dOriginX = grid.GetOriginX();
    dlg.m_dDX = grid.GetDX();
    dlg.m_dOriginZ = grid.GetOriginZ();
    dlg.m_dDZ = grid.GetDZ();
    // Radians become degrees with the sign turned: a stored angle of pi/6 shows as -30, and 45
    // typed in is stored as -pi/4 by the reverse formula below.
    dlg.m_dAngle = -grid.GetAngle() * 180.0 / kPi;
    // Cancel returns here before the raster is touched.
    if (dlg.DoModal() != IDOK)
        return false;
    grid.SetOriginX(dlg.m_dOriginX);
    grid.SetDX(dlg.m_dDX);
    grid.SetOriginZ(dlg.m_dOriginZ);
    grid.SetDZ(dlg.m_dDZ);
    grid.SetAngle(-dlg.m_dAngle * kPi / 180.0);
    doc.SetModifiedFlag();
    doc.UpdateAllViews();
    return true;
}
