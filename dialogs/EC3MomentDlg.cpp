/*
 * Property page that keeps a 4×7 grid of moment coefficients in m_values, one row per block and
 * one load situation per block through kEC3MomentSituations. Stored reads the grid from the
 * owner's stored input, and StoreIfChanged writes one cell back only when it differs. Each edit
 * commits when it loses focus: OnCoefficient validates, stores, switches automatic generation off
 * and calls Refresh. Refresh runs UpdatePage, which completes the input, brings the result up to
 * date and reloads the grid, and then redraws the diagrams. OnKillActive stores every enabled cell
 * that differs before the sheet moves on.
 */
#include "dialogs/EC3MomentDlg.h"

#include "calc/CalcSPGroupTool.h"
#include "design/ec3/IQEC3MR1.h"
#include "dialogs/DesignPropSheet.h"
#include "dialogs/Din18800MomentDlg.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/EC3MProp.h"
#include "model/Member.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/NumberEntry.h"
#include "platform/ui/PainterBackend.h"
#include "results/IQResultsR1.h"
#include "results/IQSPResults.h"
#include "results/MemberR1.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

// Rows are blocks and columns follow EColumn, with psi last; row i shows situation
// kEC3MomentSituations[i].
const int CEC3MomentDlg::kEditIds[4][kColumns] = {
    {1862, 1863, 1864, 1865, 1866, 1867, 1216},
    {1868, 1870, 1871, 1869, 1872, 1873, 1217},
    {1874, 1875, 1876, 1877, 1878, 1879, 1218},
    {1880, 1881, 1882, 1883, 1884, 1885, 1219},
};
// One diagram frame per block, in the same order as the rows of kEditIds.
const int CEC3MomentDlg::kFrameIds[4] = {1258, 1272, 1273, 1274};

namespace
{
constexpr UINT IDS_MOMENT_AUTO_OFF = 2922;
constexpr UINT IDS_MOMENT_AUTO_ON = 2923;
constexpr UINT IDS_MOMENTS_LOAD_CASE = 4200;
constexpr UINT IDS_MOMENTS_MAX_N = 4201;
// A transverse moment smaller than this in magnitude counts as none: the Mz shape controls and the
// Cmz column are then disabled.
constexpr double kTiny = 2.220446049250313e-16; // 2^-52
// The index in this array is the shape number that OnMzShape receives and m_nMzShape holds.
const int kMzIds[4] = {CEC3MomentDlg::IDC_MZ_CONSTANT, CEC3MomentDlg::IDC_MZ_LINEAR,
                       CEC3MomentDlg::IDC_MZ_DISTRIBUTED, CEC3MomentDlg::IDC_MZ_CONCENTRATED};
} // namespace

// The lambdas capture block and column, so all 28 edits share one handler. A value is committed
// only when its edit loses focus, not on each keystroke.
CEC3MomentDlg::CEC3MomentDlg() : CPropertyPage(IDD)
{
    for (int block = 0; block < 4; ++block)
        for (int column = 0; column < kColumns; ++column)
            MapCommand(static_cast<UINT>(kEditIds[block][column]), EN_KILLFOCUS,
                       [this, block, column] { OnCoefficient(block, column); });
    MapCommand(IDC_AUTOMATIC, BN_CLICKED, [this] { OnAutomatic(); });
    for (int shape = 0; shape < 4; ++shape)
        MapCommand(static_cast<UINT>(kMzIds[shape]), BN_CLICKED, [this, shape] { OnMzShape(shape); });
    MapCommand(IDC_PSI_Z, EN_KILLFOCUS, [this] { OnPsiZ(); });
    MapCommand(IDC_MS_Z, EN_KILLFOCUS, [this] { OnMsZ(); });
}

// Reads through StoredInput, so a read never starts a completion. StoredInput is null until Input
// has made the object; UpdatePage calls Input first. Any column past kCmLT reads psi.
double CEC3MomentDlg::Stored(int block, int column) const
{
    const CEC3MProp* in = m_binding.StoredInput();
    const int s = kEC3MomentSituations[static_cast<std::size_t>(block)];
    switch (column)
    {
    case kC1: return in->GetC1(s);
    case kC2: return in->GetC2(s);
    case kC3: return in->GetC3(s);
    case kCmy: return in->GetCmy(s);
    case kCmz: return in->GetCmz(s);
    case kCmLT: return in->GetCmLT(s);
    default: return in->GetPsi(s);
    }
}

// Exact comparison with the stored value. Retyping 1.0 over a stored 1.0 returns false, so nothing
// is written and automatic generation stays on.
bool CEC3MomentDlg::StoreIfChanged(int block, int column)
{
    const double v = m_values[static_cast<std::size_t>(block)][static_cast<std::size_t>(column)];
    if (v == Stored(block, column))
        return false;
    CEC3MProp* in = m_binding.StoredInput();
    const int s = kEC3MomentSituations[static_cast<std::size_t>(block)];
    switch (column)
    {
    case kC1: in->SetC1(s, v); break;
    case kC2: in->SetC2(s, v); break;
    case kC3: in->SetC3(s, v); break;
    case kCmy: in->SetCmy(s, v); break;
    case kCmz: in->SetCmz(s, v); break;
    case kCmLT: in->SetCmLT(s, v); break;
    default: in->SetPsi(s, v); break;
    }
    return true;
}

void CEC3MomentDlg::DoDataExchange(CDataExchange* pDX)
{
    for (int block = 0; block < 4; ++block)
        for (int column = 0; column < kColumns; ++column)
        {
            double& v = m_values[static_cast<std::size_t>(block)][static_cast<std::size_t>(column)];
            const int id = kEditIds[block][column];
            // A disabled edit cannot be changed: it keeps its page value and
            // is not checked.
            if (pDX->m_bSaveAndValidate)
                if (CWnd* w = GetDlgItem(id); w && !w->IsWindowEnabled())
                    continue;
            DDX_DoubleReq(pDX, id, v);
            // What the input holds is not checked again, so that a value the
            // completion left outside the range cannot lock the page.
            if (pDX->m_bSaveAndValidate && m_binding.IsBound() && v == Stored(block, column))
                continue;
            // Psi is an end-moment ratio and is bounded to [-1, 1]; every other coefficient only
            // needs to be zero or more.
            if (column == kPsi)
                DDV_MinMaxDouble(pDX, v, -1.0, 1.0);
            else
                DDV_AtLeast(pDX, v, 0.0);
        }
    DDX_Radio(pDX, IDC_MZ_CONSTANT, m_nMzShape);
    // On load the value is always written to the edit; on save it is read and checked only while
    // the edit is enabled.
    if (!pDX->m_bSaveAndValidate || (GetDlgItem(IDC_PSI_Z) && GetDlgItem(IDC_PSI_Z)->IsWindowEnabled()))
    {
        DDX_DoubleReq(pDX, IDC_PSI_Z, m_dPsiZ);
        DDV_MinMaxDouble(pDX, m_dPsiZ, -1.0, 1.0);
    }
    if (!pDX->m_bSaveAndValidate || (GetDlgItem(IDC_MS_Z) && GetDlgItem(IDC_MS_Z)->IsWindowEnabled()))
        DDX_DoubleReq(pDX, IDC_MS_Z, m_dMsZ);
    DDX_Check(pDX, IDC_AUTOMATIC, m_nAutomatic);
}

BOOL CEC3MomentDlg::OnInitDialog()
{
    // UpdatePage runs after the base class has created the controls, so its enabling and
    // UpdateData reach real windows.
    CPropertyPage::OnInitDialog();
    UpdatePage();
    // The psi edit starts disabled, overriding what UpdatePage just decided; the UpdatePage in
    // OnSetActive sets it again.
    if (CWnd* psi = GetDlgItem(IDC_PSI_Z))
        psi->EnableWindow(FALSE);
    return TRUE;
}

BOOL CEC3MomentDlg::OnSetActive()
{
    // Values are loaded before the base activation and pushed into the controls after it. The
    // diagrams are drawn last, once the page is showing.
    UpdatePage();
    const BOOL shown = CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    DrawDiagrams();
    CDesignPropSheet::PageShown(*this);
    return shown;
}

void CEC3MomentDlg::UpdatePage()
{
    if (!m_binding.IsBound())
        return;
    // Calling Input completes the input. Discarding Result still designs the member when it is
    // outdated, so the coefficients Stored reads below are the current ones.
    CEC3MProp* in = m_binding.Input();
    (void)m_binding.Result();
    m_nAutomatic = in->IsMomentCoeffAuto() ? 1 : 0;
    // The first block's heading depends on whether a load case or a group is bound.
    SetDlgItemText(IDC_BLOCK_FIRST, LoadResString(m_binding.IsLoadCase() ? IDS_MOMENTS_LOAD_CASE : IDS_MOMENTS_MAX_N));
    for (int block = 0; block < 4; ++block)
        for (int column = 0; column < kColumns; ++column)
            m_values[static_cast<std::size_t>(block)][static_cast<std::size_t>(column)] = Stored(block, column);
    EnableBlocks();
    // When Mz is zero, m_nMzShape, m_dPsiZ and m_dMsZ keep their previous values and every Mz
    // control is disabled.
    const bool mz = std::fabs(in->GetTransverseMoment()) >= kTiny;
    bool psiOn = mz;
    bool msOn = mz;
    if (mz)
    {
        m_dPsiZ = in->GetPsiZ();
        m_dMsZ = in->GetMsZ();
        // Shape priority is distributed (2), then concentrated (3), then psi. A psiZ of exactly
        // 1.0 means constant (0), with the psi and Ms edits off. Any other value, for example 0.5,
        // means linear (1), with only psi on.
        if (in->IsMzDistributedLoad())
            m_nMzShape = 2;
        else if (in->IsMzConcentratedLoad())
            m_nMzShape = 3;
        else if (m_dPsiZ == 1.0)
        {
            m_nMzShape = 0;
            psiOn = msOn = false;
        }
        else
        {
            m_nMzShape = 1;
            msOn = false;
        }
    }
    for (int id : kMzIds)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(mz);
    if (CWnd* w = GetDlgItem(IDC_PSI_Z))
        w->EnableWindow(psiOn);
    if (CWnd* w = GetDlgItem(IDC_MS_Z))
        w->EnableWindow(msOn);
    // Before the window exists only the member values are set; the controls are filled later by
    // OnSetActive.
    if (IsCreated())
    {
        UpdateData(FALSE);
        ColourGoverning();
    }
}

void CEC3MomentDlg::Refresh()
{
    UpdatePage();
    DrawDiagrams();
}

void CEC3MomentDlg::EnableBlocks()
{
    // For a load case only block 0 is editable, since only situation 0 applies. Cmz is editable
    // only while a transverse moment exists.
    const bool mz = std::fabs(m_binding.Input()->GetTransverseMoment()) >= kTiny;
    for (int block = 0; block < 4; ++block)
        for (int column = 0; column < kColumns; ++column)
        {
            bool on = block == 0 || !m_binding.IsLoadCase();
            if (column == kCmz)
                on = on && mz;
            if (CWnd* w = GetDlgItem(kEditIds[block][column]))
                w->EnableWindow(on);
        }
}

void CEC3MomentDlg::ColourGoverning()
{
    // Without a result the governing situation is -1, which matches none of 0, 3, 2 and 5, so
    // every block stays black.
    const IQEC3MR1* result = m_binding.Result();
    const int governing = result ? result->GetLTSituation() : -1;
    for (int block = 0; block < 4; ++block)
    {
        const bool red = kEC3MomentSituations[static_cast<std::size_t>(block)] == governing;
        for (int column = 0; column < kColumns; ++column)
            if (CWnd* w = GetDlgItem(kEditIds[block][column]))
                w->SetControlTextColor(red ? RGB(255, 0, 0) : RGB(0, 0, 0));
    }
}

void CEC3MomentDlg::OnCoefficient(int block, int column)
{
    // UpdateData(TRUE) validates the whole page; any invalid field stops the store.
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    // An unchanged value triggers no redesign and leaves automatic generation untouched.
    if (!StoreIfChanged(block, column))
        return;
    CoefficientEdited();
}

void CEC3MomentDlg::CoefficientEdited()
{
    // Before the input is completed again, which would write the generated
    // coefficients over the one just typed. A typed Cmz switches the
    // generation off as well: the completion keeps no Cmz of its own else.
    m_binding.StoredInput()->SetMomentCoeffAuto(false);
    Refresh();
}

void CEC3MomentDlg::OnAutomatic()
{
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    // The flag is set through Input, so the next completion runs with the new setting.
    m_binding.Input()->SetMomentCoeffAuto(m_nAutomatic != 0);
    AfxMessageBox(m_nAutomatic ? IDS_MOMENT_AUTO_ON : IDS_MOMENT_AUTO_OFF, MB_OK);
    // Cleared so that UpdatePage picks the shape afresh. If Mz is zero it stays -1 and no shape
    // radio is selected.
    m_nMzShape = -1;
    Refresh();
}

// Changes are written straight into the completed input, and Refresh then reloads the page from
// it.
void CEC3MomentDlg::OnMzShape(int shape)
{
    if (!m_binding.IsBound())
        return;
    CEC3MProp* in = m_binding.Input();
    switch (shape)
    {
    case 0:
        in->SetPsiZ(1.0);
        in->SetMzDistributedLoad(false);
        in->SetMzConcentratedLoad(false);
        in->SetMsZ(0.0);
        break;
    // A linear shape with psi 1.0 would read back as constant, so in that case psi is reset to
    // 0.0. The check uses the page's m_dPsiZ, not the input's value.
    case 1:
        if (m_dPsiZ == 1.0)
            in->SetPsiZ(0.0);
        in->SetMzDistributedLoad(false);
        in->SetMzConcentratedLoad(false);
        in->SetMsZ(0.0);
        break;
    // The distributed and concentrated shapes leave psi and Ms as they are.
    case 2:
        in->SetMzDistributedLoad(true);
        in->SetMzConcentratedLoad(false);
        break;
    default:
        in->SetMzDistributedLoad(false);
        in->SetMzConcentratedLoad(true);
        break;
    }
    Refresh();
}

void CEC3MomentDlg::OnPsiZ()
{
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    // Storing and refreshing happen only on a real change, which avoids a redesign on every focus
    // loss.
    if (m_dPsiZ == in->GetPsiZ())
        return;
    in->SetPsiZ(m_dPsiZ);
    Refresh();
}

void CEC3MomentDlg::OnMsZ()
{
    if (!m_binding.IsBound() || !UpdateData(TRUE))
        return;
    CEC3MProp* in = m_binding.Input();
    if (m_dMsZ == in->GetMsZ())
        return;
    in->SetMsZ(m_dMsZ);
    Refresh();
}

BOOL CEC3MomentDlg::OnKillActive()
{
    // Validation runs even when nothing is bound, so an invalid field keeps the page active.
    if (!UpdateData(TRUE))
        return FALSE;
    if (!m_binding.IsBound())
        return TRUE;
    // Every value that differs is stored before the input is completed
    // again.
    bool changed = false;
    for (int block = 0; block < 4; ++block)
        for (int column = 0; column < kColumns; ++column)
        {
            // Disabled cells are skipped, just as DoDataExchange skips them, so their values are
            // neither validated nor stored.
            if (CWnd* w = GetDlgItem(kEditIds[block][column]); w && !w->IsWindowEnabled())
                continue;
            if (StoreIfChanged(block, column))
                changed = true;
        }
    // StoredInput is used so that no completion runs between these stores and overwrites the
    // values just written.
    CEC3MProp* in = m_binding.StoredInput();
    if (CWnd* w = GetDlgItem(IDC_PSI_Z); w && w->IsWindowEnabled() && m_dPsiZ != in->GetPsiZ())
        in->SetPsiZ(m_dPsiZ);
    if (CWnd* w = GetDlgItem(IDC_MS_Z); w && w->IsWindowEnabled() && m_dMsZ != in->GetMsZ())
        in->SetMsZ(m_dMsZ);
    // Any hand-entered coefficient switches generation off, as in CoefficientEdited. Unlike that
    // handler, no Refresh follows here.
    if (changed)
        in->SetMomentCoeffAuto(false);
    return TRUE;
}

void CEC3MomentDlg::DrawDiagrams()
{
    // DrawMomentDiagramFrames needs both the window and a bound member.
    if (!IsCreated() || !m_binding.IsBound())
        return;
    DrawMomentDiagramFrames(*this, m_binding, kFrameIds, kEC3MomentSituations);
}
