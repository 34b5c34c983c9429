/*
 * Runs the wizard page that places a joint's dowels either on circles or in a rectangular grid,
 * and shows its results for moment, normal and shear force. On activation the joint record is read
 * into the page fields and then into the controls. Run writes the fields back into the record,
 * lets the layout check settle which arrangements are allowed, calculates and shows the results.
 * The layout radio decides which of two control groups is visible, and the joint's angle in the
 * record decides which radios are offered. The calculate button and the diameter field share
 * m_bBusy, so only one run is active at a time.
 */
#include "dialogs/TimberJointPropSheet.h"

#include "design/oenb4100/TimberJointMNQCalc.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr UINT IDD_MNQ = 530;
enum EControl
{
    IDC_DIAMETER = 1019,
    IDC_PERMISSIBLE = 1020,
    IDC_DOWEL_STIFFNESS = 1021,
    IDC_DOWEL_LOAD = 1022,
    IDC_ROWS = 1023,
    IDC_COLUMNS = 1024,
    IDC_PROVIDED = 1025,
    IDC_STIFFNESS_N = 1027,
    IDC_STIFFNESS_Q = 1028,
    IDC_INNER_RADIUS = 1035,
    IDC_MAX_ROWS = 1036,
    IDC_MAX_COLUMNS = 1037,
    IDC_INNER_COUNT = 1040,
    IDC_EVEN_COLUMNS = 1059,
    IDC_UTILISATION = 1060,
    IDC_EVEN_ROWS = 1062,
    IDC_STIFFNESS_M = 1063,
    IDC_CIRCLE = 1073,
    IDC_RECTANGLE = 1074,
    IDC_MAX_OUTER_RADIUS = 1076,
    IDC_MAX_OUTER_COUNT = 1077,
    IDC_MAX_INNER_RADIUS = 1079,
    IDC_OUTER_COUNT = 1081,
    IDC_MAX_INNER_COUNT = 1082,
    IDC_ROWS_LABEL = 1085,
    IDC_COLUMNS_LABEL = 1086,
    IDC_OUTER_R_LABEL = 1090,
    IDC_OUTER_N_LABEL = 1091,
    IDC_INNER_R_LABEL = 1092,
    IDC_INNER_N_LABEL = 1093,
    IDC_OUTER_GROUP = 1097,
    IDC_INNER_GROUP = 1098,
    IDC_PICTURE = 1100,
    IDC_OUTER_RADIUS = 1635
};
constexpr UINT IDS_LAYOUT_FAULTY = 4352;
constexpr UINT IDS_LAYOUT_INCOMPLETE = 4353;
constexpr UINT IDS_DIAMETER = 4356;
constexpr UINT IDS_ANGLE = 4357;
// The angle counts as in line only when its magnitude is below this value, the spacing of doubles
// at 1.0, so in practice only an angle of exactly zero passes.
constexpr double kEps = 2.220446049250313e-16;

// These controls are shown only for the circle layout, and kRectangleControls only for the grid.
// ShowLayoutControls toggles the two lists in opposite directions, and the grid list runs second,
// so an id placed in both lists would follow the grid.
constexpr int kCircleControls[] = {IDC_OUTER_GROUP,    IDC_INNER_GROUP,   IDC_OUTER_R_LABEL,   IDC_OUTER_N_LABEL,
                                   IDC_INNER_R_LABEL,  IDC_INNER_N_LABEL, IDC_OUTER_RADIUS,    IDC_INNER_RADIUS,
                                   IDC_OUTER_COUNT,    IDC_INNER_COUNT,   IDC_MAX_OUTER_COUNT, IDC_MAX_OUTER_RADIUS,
                                   IDC_MAX_INNER_COUNT, IDC_MAX_INNER_RADIUS};
constexpr int kRectangleControls[] = {IDC_ROWS_LABEL, IDC_COLUMNS_LABEL, IDC_ROWS,        IDC_COLUMNS,
                                      IDC_MAX_ROWS,   IDC_MAX_COLUMNS,   IDC_EVEN_ROWS,   IDC_EVEN_COLUMNS};
} // namespace

CTimberJointMNQDlg::CTimberJointMNQDlg(CTimberJointMNQCalc* calc) : CTimberJointDesignPage(IDD_MNQ, calc)
{
    // This default 2 x 2 grid is used only when activation finds no record to read.
    m_nRows = 2;
    m_nColumns = 2;
    MapCommand(IDC_CIRCLE, BN_CLICKED, [this] { OnCircleClicked(); });
    MapCommand(IDC_RECTANGLE, BN_CLICKED, [this] { OnRectangleClicked(); });
    MapCommand(IDC_COLUMNS, EN_CHANGE, [this] { OnColumnsChange(); });
    MapCommand(IDC_ROWS, EN_CHANGE, [this] { OnRowsChange(); });
}

CTimberJointMNQCalc* CTimberJointMNQDlg::MNQCalc() const
{
    // The constructor hands its MNQ calculator to the base as m_pCalc, so this downcast is valid
    // only for pages built through that constructor.
    return static_cast<CTimberJointMNQCalc*>(m_pCalc);
}

void CTimberJointMNQDlg::DoDataExchange(CDataExchange* pDX)
{
    ExchangeCommon(pDX);
    DDX_Radio(pDX, IDC_CIRCLE, m_nLayout);
    DDX_DoubleReq(pDX, IDC_OUTER_RADIUS, m_dOuterRadius);
    ExchangeCount(pDX, IDC_OUTER_COUNT, m_nOuterCount);
    DDX_DoubleReq(pDX, IDC_INNER_RADIUS, m_dInnerRadius);
    DDV_AtLeastNoResult(pDX, m_dInnerRadius, 0.0);
    ExchangeCount(pDX, IDC_INNER_COUNT, m_nInnerCount);
    ExchangeCount(pDX, IDC_ROWS, m_nRows);
    ExchangeCount(pDX, IDC_COLUMNS, m_nColumns);
    DDX_Check(pDX, IDC_EVEN_ROWS, m_bEvenRows);
    DDX_Check(pDX, IDC_EVEN_COLUMNS, m_bEvenColumns);
}

BOOL CTimberJointMNQDlg::OnSetActive()
{
    if (GetSheet())
        GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    const BOOL result = CTimberJointDesignPage::OnSetActive();
    // Order matters here. The record goes into the fields, the fields go into the controls, and
    // only then are the radios and check boxes reconciled. ShowLayoutControls and
    // UpdateLayoutChoice read the controls back into the fields, and the second UpdateData(FALSE)
    // pushes any radio they forced.
    TakeSizesAndForces();
    ExchangeJointData(false);
    UpdateData(FALSE);
    OnCircleClicked();
    UpdateLayoutChoice();
    UpdateData(FALSE);
    UpdateBuildUpRadios();
    OnRowsChange();
    OnColumnsChange();
    m_picture.Attach(MNQCalc());
    // The page can be activated many times, so the picture control is subclassed only once. If
    // subclassing fails, m_bPictureShown stays false and the next activation tries again.
    if (!m_bPictureShown)
        m_bPictureShown = m_picture.SubclassDlgItem(IDC_PICTURE, this) != FALSE;
    ShowResults();
    m_picture.Invalidate();
    return result;
}

bool CTimberJointMNQDlg::IsCircleSelected()
{
    UpdateData(TRUE);
    return IsDlgButtonChecked(IDC_CIRCLE) != 0;
}

bool CTimberJointMNQDlg::ExchangeJointData(bool toRecord)
{
    CTimberJointData* d = Data();
    if (!d)
        return false;
    // Negative counts in the record become 0 because the page keeps counts unsigned; for example,
    // -3 rows show as 0.
    auto count = [](int v) { return v < 0 ? 0u : static_cast<UINT>(v); };
    if (toRecord)
    {
        if (!UpdateData(TRUE))
            return false;
        d->SetPieces1(m_nPieces1);
        d->SetPieces2(m_nPieces2);
        d->SetDiameter(m_dDiameter);
        d->SetCircleLayout(IsDlgButtonChecked(IDC_CIRCLE) != 0);
        d->SetEvenSpacing1(m_bEvenColumns != 0);
        d->SetEvenSpacing2(m_bEvenRows != 0);
        d->SetColumns(static_cast<int>(m_nColumns));
        d->SetRows(static_cast<int>(m_nRows));
        d->SetOuterCount(static_cast<int>(m_nOuterCount));
        d->SetInnerCount(static_cast<int>(m_nInnerCount));
        d->SetOuterRadius(m_dOuterRadius);
        d->SetInnerRadius(m_dInnerRadius);
        return true;
    }
    m_nPieces1 = d->GetPieces1();
    m_nPieces2 = d->GetPieces2();
    m_dDiameter = d->GetDiameter();
    m_nLayout = d->IsCircleLayout() ? 0 : 1;
    m_bEvenColumns = d->IsEvenSpacing1() ? 1 : 0;
    m_bEvenRows = d->IsEvenSpacing2() ? 1 : 0;
    m_nColumns = count(d->GetColumns());
    m_nRows = count(d->GetRows());
    m_nOuterCount = count(d->GetOuterCount());
    m_nInnerCount = count(d->GetInnerCount());
    m_dOuterRadius = d->GetOuterRadius();
    m_dInnerRadius = d->GetInnerRadius();
    return true;
}

void CTimberJointMNQDlg::ShowResults()
{
    const CTimberJointR1* r = Results();
    if (!r)
        return;
    ShowResultNumber(IDC_DOWEL_STIFFNESS, r->GetDowelStiffness());
    ShowResultNumber(IDC_PERMISSIBLE, r->GetPermissibleLoad());
    ShowResultNumber(IDC_DOWEL_LOAD, r->GetDowelLoad());
    ShowResultNumber(IDC_UTILISATION, r->GetUtilisation());
    ShowResultNumber(IDC_STIFFNESS_M, r->GetStiffnessM());
    ShowResultNumber(IDC_STIFFNESS_N, r->GetStiffnessN());
    ShowResultNumber(IDC_STIFFNESS_Q, r->GetStiffnessQ());
    ShowResultCount(IDC_PROVIDED, r->GetDowelCount());
    ShowMax(IDC_MAX_ROWS, r->GetMaxCount1());
    ShowMax(IDC_MAX_COLUMNS, r->GetMaxCount2());
    SetDlgItemText(IDC_MAX_OUTER_RADIUS, CString::Formatted("max. %g", r->GetMaxOuterRadius()));
    SetDlgItemText(IDC_MAX_INNER_RADIUS, CString::Formatted("max. %g", r->GetMaxInnerRadius()));
    ShowMax(IDC_MAX_OUTER_COUNT, r->GetMaxOuterCount());
    ShowMax(IDC_MAX_INNER_COUNT, r->GetMaxInnerCount());
}

void CTimberJointMNQDlg::ShowLayoutControls(bool circle)
{
    // The controls are read into the fields first, so the UpdateData(FALSE) at the end writes back
    // what is typed rather than older field values. If validation fails, visibility is left
    // unchanged.
    if (!UpdateData(TRUE))
        return;
    for (int id : kCircleControls)
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(circle ? SW_SHOW : SW_HIDE);
    for (int id : kRectangleControls)
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(circle ? SW_HIDE : SW_SHOW);
    // UpdateLayoutChoice hides the rectangle radio for oblique joints, so choosing the grid shows
    // that radio again. Choosing the circle leaves it as it is.
    if (!circle)
        if (CWnd* w = GetDlgItem(IDC_RECTANGLE))
            w->ShowWindow(SW_SHOW);
    UpdateData(FALSE);
}

void CTimberJointMNQDlg::OnCircleClicked()
{
    ShowLayoutControls(IsDlgButtonChecked(IDC_CIRCLE) != 0);
}

void CTimberJointMNQDlg::OnRectangleClicked()
{
    ShowLayoutControls(IsDlgButtonChecked(IDC_CIRCLE) != 0);
}

void CTimberJointMNQDlg::OnCountChange(int editId, int checkId)
{
    // Only the count typed is read: the other fields may be half typed.
    BOOL ok = FALSE;
    const UINT n = GetDlgItemInt(editId, &ok, FALSE);
    CWnd* check = GetDlgItem(checkId);
    if (!ok || !check)
        return;
    // An odd count forces even spacing. Typing 3 checks the box and locks it; typing 4 unlocks it
    // but keeps it checked.
    if (n % 2 == 1)
    {
        CheckDlgButton(checkId, 1);
        check->EnableWindow(FALSE);
    }
    else
        check->EnableWindow(TRUE);
}

void CTimberJointMNQDlg::OnColumnsChange()
{
    OnCountChange(IDC_COLUMNS, IDC_EVEN_COLUMNS);
}

void CTimberJointMNQDlg::OnRowsChange()
{
    OnCountChange(IDC_ROWS, IDC_EVEN_ROWS);
}

void CTimberJointMNQDlg::UpdateLayoutChoice()
{
    const CTimberJointData* d = Data();
    if (!d)
        return;
    const double angle = d->GetAngle();
    const double half = std::numbers::pi / 2.0;
    // Because the angle is compared with pi/2, it is in radians. Right angles allow 1e-5 either
    // side of +pi/2 or -pi/2: for example, 1.57080 passes and 1.5 does not.
    const bool inLine = std::fabs(angle) < kEps;
    const bool rightAngle = std::fabs(angle - half) < 1e-5 || std::fabs(angle + half) < 1e-5;
    CWnd* circle = GetDlgItem(IDC_CIRCLE);
    CWnd* rectangle = GetDlgItem(IDC_RECTANGLE);
    // An oblique joint allows only circles, so the circle radio is forced and enabled and the
    // rectangle radio is hidden.
    if (!inLine && !rightAngle)
    {
        CheckRadioButton(IDC_CIRCLE, IDC_RECTANGLE, IDC_CIRCLE);
        ShowLayoutControls(true);
        if (circle)
            circle->EnableWindow(TRUE);
        if (rectangle)
            rectangle->ShowWindow(SW_HIDE);
        return;
    }
    // For in-line and right-angle joints, the calculator is prepared and asked for a valid
    // outer-radius range. If one exists, both radios are offered and the current choice is kept;
    // if not, the grid is forced.
    MNQCalc()->Prepare();
    if (MNQCalc()->IsOuterRadiusRangeValid())
    {
        if (circle)
        {
            circle->EnableWindow(TRUE);
            circle->ShowWindow(SW_SHOW);
        }
        if (rectangle)
            rectangle->ShowWindow(SW_SHOW);
    }
    else
    {
        CheckRadioButton(IDC_CIRCLE, IDC_RECTANGLE, IDC_RECTANGLE);
        ShowLayoutControls(false);
    }
}

bool CTimberJointMNQDlg::Run()
{
    if (!UpdateData(TRUE) || !ExchangeJointData(true))
        return false;
    UpdateLayoutChoice();
    MNQCalc()->Calculate();
    ShowResults();
    UpdateData(FALSE);
    return true;
}

bool CTimberJointMNQDlg::OnCalculate()
{
    // This reentry guard is shared with OnDiameterKillFocus: a call arriving while a run is in
    // progress returns at once without running.
    if (m_bBusy)
        return false;
    const CBusy busy(m_bBusy);
    if (!Run())
        return false;
    // The error codes are grouped into three messages. Codes not listed here, success included,
    // show nothing. True is returned either way, because OnWizardFinish tests the code itself.
    switch (Results()->GetErrorCode())
    {
    case CTimberJointR1::kNoCircleAtAngle: ShowError(IDS_ANGLE); break;
    case CTimberJointR1::kLayoutFaulty:
    case CTimberJointR1::kCircleCountFaulty:
    case CTimberJointR1::kOuterRadiusOutOfRange:
    case CTimberJointR1::kInnerRadiusOutOfRange: ShowError(IDS_LAYOUT_FAULTY); break;
    case CTimberJointR1::kCircleIncomplete:
    case CTimberJointR1::kInnerCircleIncomplete:
    case CTimberJointR1::kRectangleIncomplete: ShowError(IDS_LAYOUT_INCOMPLETE); break;
    default: break;
    }
    // UpdateWindow after Invalidate repaints the picture at once rather than at the next ordinary
    // paint.
    m_picture.Invalidate();
    m_picture.UpdateWindow();
    return true;
}

void CTimberJointMNQDlg::OnDiameterKillFocus()
{
    if (m_bBusy)
        return;
    const CBusy busy(m_bBusy);
    if (!Run())
        return;
    // Leaving the diameter field reruns the whole calculation but reports only an out-of-range
    // diameter, with an empty caption; other errors wait for the calculate button.
    if (Results()->GetErrorCode() == CTimberJointR1::kDiameterOutOfRange)
        ShowError(IDS_DIAMETER, false);
    m_picture.Invalidate();
}
