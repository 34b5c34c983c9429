/*
 * Runs the wizard page for a joint carrying normal force only, with the dowels always in a
 * rectangular grid. OnSetActive copies the record's build-up, counts and diameter into the fields
 * before the base activation and the transfer into the controls. Run writes them back through
 * PageToData, calculates and shows the results. The calculate button and leaving the diameter
 * field both run under the shared m_bBusy guard, and each reports its own set of errors.
 */
#include "dialogs/TimberJointPropSheet.h"

#include "design/oenb4100/TimberJointNCalc.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

namespace
{
constexpr UINT IDD_N = 130;
enum EControl
{
    IDC_DIAMETER = 1019,
    IDC_PERMISSIBLE = 1020,
    IDC_DOWEL_STIFFNESS = 1021,
    IDC_ROWS = 1023,
    IDC_COLUMNS = 1024,
    IDC_PROVIDED = 1025,
    IDC_JOINT_STIFFNESS = 1026,
    IDC_REQUIRED = 1027,
    IDC_MAX_ROWS = 1036,
    IDC_MAX_COLUMNS = 1037,
    IDC_UTILISATION = 1060
};
constexpr UINT IDS_LAYOUT_FAULTY = 4352;
constexpr UINT IDS_LAYOUT_INCOMPLETE = 4353;
constexpr UINT IDS_TOO_FEW_DOWELS = 4354;
constexpr UINT IDS_NO_ROOM = 4355;
constexpr UINT IDS_DIAMETER = 4356;
} // namespace

CTimberJointNDlg::CTimberJointNDlg(CTimberJointNCalc* calc) : CTimberJointDesignPage(IDD_N, calc)
{
}

void CTimberJointNDlg::DoDataExchange(CDataExchange* pDX)
{
    ExchangeCommon(pDX);
    ExchangeCount(pDX, IDC_ROWS, m_nRows);
    ExchangeCount(pDX, IDC_COLUMNS, m_nColumns);
    // Once results have been shown, every transfer into the controls refreshes them as well.
    if (!pDX->m_bSaveAndValidate && m_bResultsShown)
        ShowResults();
}

BOOL CTimberJointNDlg::OnSetActive()
{
    if (GetSheet())
        GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    TakeSizesAndForces();
    if (const CTimberJointData* d = Data())
    {
        m_nPieces1 = d->GetPieces1();
        m_nPieces2 = d->GetPieces2();
        // Negative counts in the record show as 0.
        m_nRows = d->GetRows() < 0 ? 0u : static_cast<UINT>(d->GetRows());
        m_nColumns = d->GetColumns() < 0 ? 0u : static_cast<UINT>(d->GetColumns());
        m_dDiameter = d->GetDiameter();
    }
    const BOOL result = CTimberJointDesignPage::OnSetActive();
    UpdateData(FALSE);
    UpdateBuildUpRadios();
    return result;
}

void CTimberJointNDlg::PageToData()
{
    CTimberJointData* d = Data();
    if (!d)
        return;
    d->SetPieces1(m_nPieces1);
    d->SetPieces2(m_nPieces2);
    d->SetColumns(static_cast<int>(m_nColumns));
    d->SetRows(static_cast<int>(m_nRows));
    d->SetDiameter(m_dDiameter);
    // This page knows only the grid layout, so the record is always switched to it; the record's
    // radii, circle counts and spacing flags are not touched.
    d->SetCircleLayout(false);
}

void CTimberJointNDlg::ShowResults()
{
    const CTimberJointR1* r = Results();
    if (!r)
        return;
    m_bResultsShown = true;
    ShowResultNumber(IDC_DOWEL_STIFFNESS, r->GetDowelStiffness());
    ShowResultNumber(IDC_PERMISSIBLE, r->GetPermissibleLoad());
    ShowResultNumber(IDC_UTILISATION, r->GetUtilisation());
    ShowResultCount(IDC_REQUIRED, r->GetRequiredCount());
    ShowResultNumber(IDC_JOINT_STIFFNESS, r->GetStiffnessN());
    ShowResultCount(IDC_PROVIDED, r->GetDowelCount());
    ShowMax(IDC_MAX_ROWS, r->GetMaxCount1());
    ShowMax(IDC_MAX_COLUMNS, r->GetMaxCount2());
}

bool CTimberJointNDlg::Run()
{
    // A failed validation stops the run before the record is written.
    if (!UpdateData(TRUE))
        return false;
    PageToData();
    m_pCalc->Calculate();
    ShowResults();
    UpdateData(FALSE);
    return true;
}

bool CTimberJointNDlg::OnCalculate()
{
    if (m_bBusy)
        return false;
    const CBusy busy(m_bBusy);
    if (!Run())
        return false;
    // Codes not listed here, success included, show nothing; the return value says only that the
    // calculation ran.
    switch (Results()->GetErrorCode())
    {
    case CTimberJointR1::kLayoutFaulty: ShowError(IDS_LAYOUT_FAULTY); break;
    case CTimberJointR1::kTooFewDowels: ShowError(IDS_TOO_FEW_DOWELS); break;
    case CTimberJointR1::kNoRoom: ShowError(IDS_NO_ROOM); break;
    case CTimberJointR1::kRectangleIncomplete: ShowError(IDS_LAYOUT_INCOMPLETE); break;
    default: break;
    }
    return true;
}

void CTimberJointNDlg::OnDiameterKillFocus()
{
    if (m_bBusy)
        return;
    const CBusy busy(m_bBusy);
    if (!Run())
        return;
    // Leaving the diameter field reports lack of room as well as an out-of-range diameter, both
    // with the error caption.
    switch (Results()->GetErrorCode())
    {
    case CTimberJointR1::kDiameterOutOfRange: ShowError(IDS_DIAMETER); break;
    case CTimberJointR1::kNoRoom: ShowError(IDS_NO_ROOM); break;
    default: break;
    }
}
