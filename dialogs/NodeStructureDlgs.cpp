/*
 * Node, move, name and scaling dialogs that exchange their values with the controls through DDX.
 * The node dialog keeps the node's stored position and its reference node's position, and
 * recomputes the shown coordinates whenever the mode switches. RunSysScaleDialog measures the
 * nodes' extent, fills the scaling dialog with it and, after OK, hands the old and new extents to
 * ScaleStructure. While proportional is checked, leaving one extent's edit recomputes the other.
 */
#include "dialogs/NodeStructureDlgs.h"

#include "dialogs/DialogHelp.h"
#include "loads/System.h"
#include "model/Node.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <algorithm>
#include <cmath>

namespace
{
// 2^-52: an extent below this counts as no extent, so that direction is neither edited, checked
// nor scaled.
const double kTiny = std::ldexp(1.0, -52);
}

// ---- node ----

CNode_PropDlg::CNode_PropDlg(CWnd* parent) : CDialog(IDD_NODE_PROP, parent)
{
    MapCommand(IDC_NODE_ABSOLUTE, BN_CLICKED, [this] { OnAbsolute(); });
    MapCommand(IDC_NODE_RELATIVE, BN_CLICKED, [this] { OnRelative(); });
    MapCommand(IDC_NODE_SELECT_REF, BN_CLICKED, [this] { OnSelectReference(); });
}

void CNode_PropDlg::EnableReference(bool enable)
{
    if (CWnd* w = GetDlgItem(IDC_NODE_REF_NAME))
        w->EnableWindow(enable);
    if (CWnd* w = GetDlgItem(IDC_NODE_SELECT_REF))
        w->EnableWindow(enable);
}

BOOL CNode_PropDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    // Absolute mode is forced whenever relative coordinates are not allowed, so the radio buttons
    // never start on the disabled choice.
    if (!m_bRelativeAllowed)
        m_nMode = 0;
    CDialog::OnInitDialog();
    if (!m_bRelativeAllowed)
        if (CWnd* w = GetDlgItem(IDC_NODE_RELATIVE))
            w->EnableWindow(FALSE);
    EnableReference(m_nMode != 0);
    SetWindowText(m_strCaption);
    return TRUE;
}

void CNode_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NODE_NAME, m_strName);
    DDX_Text(pDX, IDC_NODE_REF_NAME, m_strReferenceName);
    DDX_DoubleReq(pDX, IDC_NODE_X, m_dX);
    DDX_DoubleReq(pDX, IDC_NODE_Z, m_dZ);
    DDX_Radio(pDX, IDC_NODE_ABSOLUTE, m_nMode);
}

// Switching the mode shows the node's stored position in the new mode.
void CNode_PropDlg::OnAbsolute()
{
    EnableReference(false);
    // The reference controls follow the radio even when reading fails. On success the typed
    // coordinates are replaced by the stored position.
    if (!UpdateData(TRUE))
        return;
    m_dX = m_dAbsX;
    m_dZ = m_dAbsZ;
    UpdateData(FALSE);
}

void CNode_PropDlg::OnRelative()
{
    EnableReference(true);
    if (!UpdateData(TRUE))
        return;
    // For example, a node at (5, 3) with its reference at (2, 1) shows (3, 2).
    m_dX = m_dAbsX - m_dRefX;
    m_dZ = m_dAbsZ - m_dRefZ;
    UpdateData(FALSE);
}

void CNode_PropDlg::OnSelectReference()
{
    // Ends with the button's id rather than IDOK, so the caller can tell the two apart. The fields
    // are read first so their values are kept.
    if (UpdateData(TRUE))
        EndDialog(IDC_NODE_SELECT_REF);
}

// ---- move, name ----

void CMoveNodes_Dlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_DoubleReq(pDX, IDC_MOVE_DX, m_dX);
    DDX_DoubleReq(pDX, IDC_MOVE_DZ, m_dZ);
}

void CSys_PropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SYS_NAME, m_strName);
}

// ---- scaling ----

CSysScaleDlg::CSysScaleDlg(CWnd* parent) : CDialog(IDD_SYS_SCALE, parent)
{
    MapCommand(IDC_SCALE_HEIGHT, EN_KILLFOCUS, [this] { OnHeightKillFocus(); });
    MapCommand(IDC_SCALE_WIDTH, EN_KILLFOCUS, [this] { OnWidthKillFocus(); });
}

BOOL CSysScaleDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    CDialog::OnInitDialog();
    // A structure whose nodes all lie on one horizontal line has height 0, so only its width can
    // be edited.
    if (m_dHeight < kTiny)
        GetDlgItem(IDC_SCALE_HEIGHT)->EnableWindow(FALSE);
    if (m_dWidth < kTiny)
        GetDlgItem(IDC_SCALE_WIDTH)->EnableWindow(FALSE);
    return TRUE;
}

void CSysScaleDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SCALE_INFO, m_strInfo);
    DDX_Check(pDX, IDC_SCALE_PROPORTIONAL, m_bProportional);
    DDX_DoubleReq(pDX, IDC_SCALE_HEIGHT, m_dNewHeight);
    // A new extent of 0 would collapse the structure, a negative one mirror it.
    if (m_bChecking && m_dHeight >= kTiny)
        DDV_Above(pDX, m_dNewHeight, 0.0);
    DDX_DoubleReq(pDX, IDC_SCALE_WIDTH, m_dNewWidth);
    if (m_bChecking && m_dWidth >= kTiny)
        DDV_Above(pDX, m_dNewWidth, 0.0);
}

void CSysScaleDlg::OnOK()
{
    // The positive-extent rule applies only here. The kill-focus handlers read the values without
    // it.
    m_bChecking = true;
    const bool ok = UpdateData(TRUE) != FALSE;
    m_bChecking = false;
    if (ok)
        EndDialog(IDOK);
}

void CSysScaleDlg::OnHeightKillFocus()
{
    if (!UpdateData(TRUE))
        return;
    // For example, width 10 and height 4 with a new height of 6 give a new width of 6 × 10 / 4 =
    // 15.
    if (m_bProportional && m_dHeight >= kTiny)
        m_dNewWidth = m_dNewHeight * m_dWidth / m_dHeight;
    UpdateData(FALSE);
}

void CSysScaleDlg::OnWidthKillFocus()
{
    if (!UpdateData(TRUE))
        return;
    if (m_bProportional && m_dWidth >= kTiny)
        m_dNewHeight = m_dNewWidth * m_dHeight / m_dWidth;
    UpdateData(FALSE);
}

void StructureExtent(const CSystem& sys, double& width, double& height)
{
    width = height = 0.0;
    const int n = static_cast<int>(sys.GetNodeCount());
    if (n == 0)
        return;
    // Seeding the minimum and maximum with the first node avoids needing sentinel values.
    double x0 = sys.GetNodeAt(0)->GetX(), x1 = x0, z0 = sys.GetNodeAt(0)->GetZ(), z1 = z0;
    for (int i = 1; i < n; ++i)
    {
        const CNode* node = sys.GetNodeAt(i);
        x0 = std::min(x0, node->GetX());
        x1 = std::max(x1, node->GetX());
        z0 = std::min(z0, node->GetZ());
        z1 = std::max(z1, node->GetZ());
    }
    width = x1 - x0;
    height = z1 - z0;
}

void ScaleStructure(CSystem& sys, double width, double height, double newWidth, double newHeight)
{
    // For example, width 10 with a new width of 15 gives fx = 1.5. A height of 0 keeps fz = 1.
    const double fx = width < kTiny ? 1.0 : newWidth / width;
    const double fz = height < kTiny ? 1.0 : newHeight / height;
    // The structure moves its nodes and lets the member loads follow the
    // new member lengths.
    sys.ResizeStructure(fx, fz);
}

bool RunSysScaleDialog(CSystem& sys, CWnd* parent)
{
    CSysScaleDlg dlg(parent);
    StructureExtent(sys, dlg.m_dWidth, dlg.m_dHeight);
    CString format;
    format.LoadString(IDS_SCALE_INFO);
    dlg.m_strInfo = CString::Formatted(format.GetString(), dlg.m_dWidth, dlg.m_dHeight);
    // New extents start equal to the current ones, so OK without changes scales by 1.
    dlg.m_dNewWidth = dlg.m_dWidth;
    dlg.m_dNewHeight = dlg.m_dHeight;
    if (dlg.DoModal() != IDOK)
        return false;
    // Scales from the extent measured before the dialog opened, which the dialog never changes.
    ScaleStructure(sys, dlg.m_dWidth, dlg.m_dHeight, dlg.m_dNewWidth, dlg.m_dNewHeight);
    return true;
}
