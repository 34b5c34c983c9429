/*
 * Builds the timber joint wizard: a choice page, followed by one of two design pages, one for
 * normal force only and one for moment, normal and shear force. The choice page stores the kind
 * and the plate settings and enables the design page for that kind. Both design pages share a base
 * that reaches the record and results through its calculator, exchanges the common controls,
 * formats numbers and enforces the build-up rule between the two members. CTimberJointWizard owns
 * both calculators, the pages and the sheet, and copies the type and data back into the joint only
 * when the wizard ends with Finish.
 */
#include "dialogs/TimberJointPropSheet.h"

#include "design/oenb4100/TimberJointMNQCalc.h"
#include "design/oenb4100/TimberJointNCalc.h"
#include "model/IQTimberJoint.h"
#include "model/IQTimberJointOwner.h"
#include "model/TimberJoint.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>

namespace
{
constexpr UINT IDD_CHOICE = 532;
constexpr UINT IDS_CAPTION = 4350;
constexpr UINT IDS_ERROR = 4351;

enum EChoiceControl
{
    IDC_KIND_N = 1700,
    IDC_KIND_MNQ = 1194,
    IDC_PLATE = 1735,
    IDC_PLATE_HEIGHT = 1155,
    IDC_PLATE_WIDTH = 1366
};

enum EDesignControl
{
    IDC_ONE_PIECE_1 = 1004,
    IDC_TWO_PIECE_1 = 1005,
    IDC_THREE_PIECE_1 = 1006,
    IDC_ONE_PIECE_2 = 1018,
    IDC_TWO_PIECE_2 = 1042,
    IDC_THREE_PIECE_2 = 1043,
    IDC_SIZES_1 = 1044,
    IDC_SIZES_2 = 1045,
    IDC_M = 1157,
    IDC_N = 1155,
    IDC_Q = 1367
};
// This is the upper bound for every count entered on a design page, checked by ExchangeCount.
constexpr UINT kMaxCount = 10000;
} // namespace

// ---- sheet ---------------------------------------------------------------------------------

CTimberJointPropSheet::CTimberJointPropSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizPropertySheet(nIDCaption, pParentWnd, iSelectPage)
{
}

CTimberJointPropSheet::CTimberJointPropSheet(const CString& caption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizPropertySheet(caption, pParentWnd, iSelectPage)
{
}

// ---- choice page ---------------------------------------------------------------------------

CTimberJointChoiceDlg::CTimberJointChoiceDlg() : CWizPropertyPage(IDD_CHOICE)
{
    MapCommand(IDC_PLATE, BN_CLICKED, [this] { OnPlateClicked(); });
}

void CTimberJointChoiceDlg::SetJoint(CTimberJoint* joint, CTimberJointData* data)
{
    m_pJoint = joint;
    m_pData = data;
    if (joint)
        m_nJointType = joint->GetJointType();
}

void CTimberJointChoiceDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_KIND_N, m_nKind);
    DDX_Check(pDX, IDC_PLATE, m_bPlate);
    DDX_Double(pDX, IDC_PLATE_HEIGHT, m_dPlateHeight);
    DDX_Double(pDX, IDC_PLATE_WIDTH, m_dPlateWidth);
}

BOOL CTimberJointChoiceDlg::OnSetActive()
{
    if (GetSheet())
        GetSheet()->SetWizardButtons(PSWIZB_NEXT);
    // Only the two known joint types preselect a radio, with the type value used directly as the
    // radio index; any other type keeps the current selection.
    if (m_nJointType == IQTimberJoint::kNormalForceJoint || m_nJointType == IQTimberJoint::kMomentJoint)
        m_nKind = m_nJointType;
    if (m_pData)
    {
        m_bPlate = m_pData->HasPlate() ? 1 : 0;
        m_dPlateHeight = m_pData->GetPlateHeight();
        m_dPlateWidth = m_pData->GetPlateWidth();
    }
    const BOOL result = CWizPropertyPage::OnSetActive();
    UpdateData(FALSE);
    EnablePlateFields();
    return result;
}

void CTimberJointChoiceDlg::OnPlateClicked()
{
    if (!UpdateData(TRUE))
        return;
    EnablePlateFields();
}

void CTimberJointChoiceDlg::EnablePlateFields()
{
    const BOOL on = IsDlgButtonChecked(IDC_PLATE) ? TRUE : FALSE;
    if (CWnd* w = GetDlgItem(IDC_PLATE_HEIGHT))
        w->EnableWindow(on);
    if (CWnd* w = GetDlgItem(IDC_PLATE_WIDTH))
        w->EnableWindow(on);
}

LRESULT CTimberJointChoiceDlg::OnWizardNext()
{
    if (!UpdateData(TRUE))
        return -1;
    CWizPropertySheet* sheet = GetWizSheet();
    // Kind 0 enables page 1 (normal force only) and kind 1 enables page 2 (moment, normal and
    // shear). These indices follow the AddPage order in CTimberJointWizard.
    if (m_nKind == 0)
    {
        if (sheet)
            sheet->EnablePages(TRUE, 1);
        m_nJointType = IQTimberJoint::kNormalForceJoint;
    }
    else if (m_nKind == 1)
    {
        if (sheet)
            sheet->EnablePages(TRUE, 2);
        m_nJointType = IQTimberJoint::kMomentJoint;
    }
    if (m_pData)
    {
        // The plate size is written to the record even when the plate box is unchecked.
        m_pData->SetPlate(m_bPlate == 1);
        m_pData->SetPlateHeight(m_dPlateHeight);
        m_pData->SetPlateWidth(m_dPlateWidth);
    }
    return GetNextEnabledPage(TRUE);
}

// ---- design pages --------------------------------------------------------------------------

CTimberJointDesignPage::CTimberJointDesignPage(UINT nIDTemplate, CTimberJointCalc* calc)
    : CWizPropertyPage(nIDTemplate), m_pCalc(calc)
{
    // Every build-up radio of both members goes to the same handler.
    for (int id : {IDC_ONE_PIECE_1, IDC_TWO_PIECE_1, IDC_THREE_PIECE_1, IDC_ONE_PIECE_2, IDC_TWO_PIECE_2,
                   IDC_THREE_PIECE_2})
        MapCommand(static_cast<UINT>(id), BN_CLICKED, [this] { OnBuildUpClicked(); });
    MapCommand(1058, BN_CLICKED, [this] { OnCalculate(); });
    MapCommand(1019, EN_KILLFOCUS, [this] { OnDiameterKillFocus(); });
}

CTimberJointData* CTimberJointDesignPage::Data() const
{
    return m_pCalc ? m_pCalc->GetData() : nullptr;
}

CTimberJointR1* CTimberJointDesignPage::Results() const
{
    return m_pCalc ? m_pCalc->GetResults() : nullptr;
}

CString CTimberJointDesignPage::NumberText(double value)
{
    if (!std::isfinite(value))
        return CString("-");
    // Non-finite values show as "-". Values below 1e6 in magnitude show six significant digits, so
    // 1234.5678 becomes 1234.57. Larger values show in full without an exponent, so 2.5e7 becomes
    // 25000000.
    return std::fabs(value) < 1.0e6 ? CString::Formatted("%.6g", value) : CString::Formatted("%.0f", value);
}

void CTimberJointDesignPage::TakeSizesAndForces()
{
    const CTimberJointData* d = Data();
    if (!d)
        return;
    // Sizes read as width/height; for example, a width of 12 and a height of 24 show as 12/24.
    m_strSizes1 = CString::Formatted("%g", d->GetWidth1()) + "/" + CString::Formatted("%g", d->GetHeight1());
    m_strSizes2 = CString::Formatted("%g", d->GetWidth2()) + "/" + CString::Formatted("%g", d->GetHeight2());
    m_dM = d->GetM();
    m_dN = d->GetN();
    m_dQ = d->GetQ();
}

void CTimberJointDesignPage::ExchangeCommon(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_ONE_PIECE_1, m_nPieces1);
    DDX_Radio(pDX, IDC_ONE_PIECE_2, m_nPieces2);
    // Sizes and forces are display-only: they are written when loading and never read back.
    if (!pDX->m_bSaveAndValidate)
    {
        SetDlgItemText(IDC_SIZES_1, m_strSizes1);
        SetDlgItemText(IDC_SIZES_2, m_strSizes2);
        SetDlgItemText(IDC_M, NumberText(m_dM));
        SetDlgItemText(IDC_N, NumberText(m_dN));
        SetDlgItemText(IDC_Q, NumberText(m_dQ));
    }
    DDX_DoubleReq(pDX, 1019, m_dDiameter);
}

void CTimberJointDesignPage::ExchangeCount(CDataExchange* pDX, int id, UINT& value)
{
    DDX_Text(pDX, id, value);
    DDV_MinMaxUInt(pDX, value, 0, kMaxCount);
}

void CTimberJointDesignPage::ShowResultNumber(int id, double value)
{
    SetDlgItemText(id, NumberText(value));
}

void CTimberJointDesignPage::ShowResultCount(int id, int value)
{
    SetDlgItemText(id, CString::Formatted("%d", value));
}

void CTimberJointDesignPage::ShowMax(int id, int value)
{
    SetDlgItemText(id, CString::Formatted("max. %i", value));
}

void CTimberJointDesignPage::ShowError(UINT textId, bool errorCaption)
{
    // When errorCaption is false, the box has an empty caption.
    MessageBox(LoadResString(textId), errorCaption ? LoadResString(IDS_ERROR) : CString(), MB_OK);
}

void CTimberJointDesignPage::UpdateBuildUpRadios()
{
    const bool one = IsDlgButtonChecked(IDC_ONE_PIECE_1) != 0;
    const bool two = IsDlgButtonChecked(IDC_TWO_PIECE_1) != 0;
    const bool three = IsDlgButtonChecked(IDC_THREE_PIECE_1) != 0;
    auto enable = [this](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on ? TRUE : FALSE);
    };
    auto select2 = [this](int id) { CheckRadioButton(IDC_ONE_PIECE_2, IDC_THREE_PIECE_2, id); };
    // The first member's build-up limits the second. One piece rules out three, two pieces rule
    // out two, and three pieces allow only two. A forbidden selection is moved first, so two and
    // two becomes two and one.
    if (one)
    {
        if (IsDlgButtonChecked(IDC_THREE_PIECE_2))
            select2(IDC_ONE_PIECE_2);
        enable(IDC_ONE_PIECE_2, true);
        enable(IDC_TWO_PIECE_2, true);
        enable(IDC_THREE_PIECE_2, false);
    }
    else if (two)
    {
        if (IsDlgButtonChecked(IDC_TWO_PIECE_2))
            select2(IDC_ONE_PIECE_2);
        enable(IDC_ONE_PIECE_2, true);
        enable(IDC_THREE_PIECE_2, true);
        enable(IDC_TWO_PIECE_2, false);
    }
    else if (three)
    {
        if (IsDlgButtonChecked(IDC_ONE_PIECE_2) || IsDlgButtonChecked(IDC_THREE_PIECE_2))
            select2(IDC_TWO_PIECE_2);
        enable(IDC_TWO_PIECE_2, true);
        enable(IDC_ONE_PIECE_2, false);
        enable(IDC_THREE_PIECE_2, false);
    }
}

LRESULT CTimberJointDesignPage::OnWizardBack()
{
    // Going back disables this design page, so if the other kind is chosen next, only that kind's
    // page is enabled.
    Enable(FALSE);
    return GetNextEnabledPage(FALSE);
}

BOOL CTimberJointDesignPage::OnWizardFinish()
{
    if (!OnCalculate())
        return FALSE;
    // Finish closes the sheet only when the calculation ran and reported no error; otherwise the
    // page stays open with its message shown.
    return Results() && Results()->GetErrorCode() == CTimberJointR1::kNoError ? TRUE : FALSE;
}

// ---- the wizard as a whole -----------------------------------------------------------------

namespace
{
// The page an existing joint opens on: the page of its type.
int PageOfType(int jointType)
{
    // Page indices follow the AddPage order: 1 for normal force, 2 for moment.
    return jointType == IQTimberJoint::kMomentJoint ? 2 : 1;
}
} // namespace

// Both calculators work on the same m_data and m_results, and both take the full-value flag from
// the joint's owner. A new joint starts on the choice page; an existing one starts on the page for
// its type.
CTimberJointWizard::CTimberJointWizard(CTimberJoint& joint, bool existing, CWnd* parent)
    : m_joint(joint), m_data(*joint.GetJointData()), m_results(*joint.CalcResults()),
      m_nCalc(std::make_unique<CTimberJointNCalc>(&m_data, &m_results, joint.GetOwner()->IsTimberJointFullValue())),
      m_mnqCalc(std::make_unique<CTimberJointMNQCalc>(&m_data, &m_results, joint.GetOwner()->IsTimberJointFullValue())),
      m_sheet(IDS_CAPTION, parent, existing ? static_cast<UINT>(PageOfType(joint.GetJointType())) : 0u)
{
    m_nPage = std::make_unique<CTimberJointNDlg>(m_nCalc.get());
    m_mnqPage = std::make_unique<CTimberJointMNQDlg>(m_mnqCalc.get());
    m_sheet.AddPage(&m_choice);
    m_sheet.AddPage(m_nPage.get());
    m_sheet.AddPage(m_mnqPage.get());
    // Both design pages start disabled. The choice page enables one of them, or, for an existing
    // joint, the line below enables the page for its type.
    m_sheet.EnablePages(FALSE, 1, 2);
    m_choice.SetJoint(&joint, &m_data);
    if (existing)
        m_sheet.EnablePages(TRUE, PageOfType(joint.GetJointType()));
}

CTimberJointWizard::~CTimberJointWizard() = default;

INT_PTR CTimberJointWizard::Run()
{
    const INT_PTR result = m_sheet.DoModal();
    if (result == ID_WIZFINISH)
    {
        m_joint.SetJointType(m_choice.GetJointType());
        m_joint.SetJointData(m_data);
    }
    return result;
}
