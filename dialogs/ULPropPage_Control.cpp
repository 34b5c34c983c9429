/*
 * Property page of the ultimate-load control options. OnSetActive copies the options from m_pProp
 * into the members and clears both finished flags; the radio handlers keep the slenderness and
 * refine values in their own members; OnKillActive reads and range-checks the page, writes
 * everything back to m_pProp, passes the second-order options to the structure and calls
 * m_onCalcOptionsChanged only when these changed. m_pProp and m_pSystem may be null, and then that
 * part is skipped. The interaction choice goes to m_pProp at once, on each change of the combo
 * box.
 */
#include "dialogs/ULPropPage_Control.h"

#include "dialogs/UltimateLoad_IIO_OptionsDlg.h"
#include "loads/System.h"
#include "platform/ui/DataExchange.h"
#include "ultimate/UL_Prop.h"

namespace
{
constexpr int IDC_INTERACTION = 1337;
constexpr int IDC_SAFETY = 1283;
constexpr int IDC_METHOD_EE = 1280;
constexpr int IDC_METHOD_EP = 1281;
constexpr int IDC_METHOD_PP = 1282;
constexpr int IDC_MAXITER2 = 1352;
constexpr int IDC_HINGE_ITER_YES = 1300;
constexpr int IDC_SLENDER_YES = 1295;
constexpr int IDC_SLENDER_NO = 1289;
constexpr int IDC_REFINE_YES = 1290;
constexpr int IDC_REFINE_NO = 1299;
constexpr int IDC_ROTATION_YES = 1285;
constexpr int IDC_MAXITER1 = 1351;
constexpr int IDC_MAXHINGE = 1366;
constexpr int IDC_THEORY1 = 1207;
constexpr int IDC_THEORY2 = 1194;
constexpr int IDC_THEORY12 = 1294;
constexpr int IDC_CENTRIC = 1291;
constexpr int IDC_ECCENTRIC = 1292;
constexpr int IDC_EPSILON = 1157;
constexpr int IDC_ACCURACY = 1156;
constexpr int IDC_MAXITER_ANALYSIS2 = 1367;
constexpr int IDC_DEFAULTS = 1209;
// The five interaction texts are consecutive string resources; the combo-box index is the value
// passed to SetInteraction.
constexpr UINT IDS_INTERACTION_FIRST = 3880;
constexpr int kInteractionCount = 5;
} // namespace

CULPropPage_Control::CULPropPage_Control() : CPropertyPage(IDD)
{
    // Radio index 0 is first order only; indexes 1 and 2 enable the second-order fields, as in
    // OnSetActive.
    MapCommand(IDC_THEORY1, BN_CLICKED, [this] { OnTheory(false); });
    MapCommand(IDC_THEORY2, BN_CLICKED, [this] { OnTheory(true); });
    MapCommand(IDC_THEORY12, BN_CLICKED, [this] { OnTheory(true); });
    for (int id : {IDC_METHOD_EE, IDC_METHOD_EP, IDC_METHOD_PP})
        MapCommand(id, BN_CLICKED, [this] {
            // Reads the whole page and writes it back, so the controls show the members' values.
            UpdateData(TRUE);
            UpdateData(FALSE);
        });
    MapCommand(IDC_SLENDER_YES, BN_CLICKED, [this] {
        UpdateData(TRUE);
        // The slenderness value is kept apart from its radio: only these two clicks change it, and
        // OnKillActive writes the value, not the radio.
        if (m_nSlendernessRadio == 0)
            m_nSlendernessValue = 0;
        UpdateData(FALSE);
    });
    MapCommand(IDC_SLENDER_NO, BN_CLICKED, [this] {
        UpdateData(TRUE);
        if (m_nSlendernessRadio == 1)
            m_nSlendernessValue = 1;
    });
    MapCommand(IDC_REFINE_YES, BN_CLICKED, [this] {
        UpdateData(TRUE);
        // OnKillActive writes m_bRefine, not m_nRefineRadio, so only these clicks and OnSetActive
        // change what is stored.
        if (m_nRefineRadio == 0)
            m_bRefine = true;
    });
    MapCommand(IDC_REFINE_NO, BN_CLICKED, [this] {
        UpdateData(TRUE);
        if (m_nRefineRadio == 1)
            m_bRefine = false;
    });
    MapCommand(IDC_DEFAULTS, BN_CLICKED, [this] { OnDefaults(); });
    MapCommand(IDC_INTERACTION, CBN_SELCHANGE, [this] {
        // -1 (nothing selected) is ignored.
        if (m_pProp && m_interaction.GetCurSel() >= 0)
            m_pProp->SetInteraction(m_interaction.GetCurSel());
    });
}

void CULPropPage_Control::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INTERACTION, m_interaction);
    DDX_Text(pDX, IDC_SAFETY, m_dMaterialSafety);
    // The ranges hold for the three real values and the second-order iteration count; the other
    // counts have no range check.
    DDV_MinMaxDouble(pDX, m_dMaterialSafety, 0.1, 1000.0);
    DDX_Radio(pDX, IDC_METHOD_EE, m_nMethod);
    DDX_Text(pDX, IDC_MAXITER2, m_nMaxIterSecondOrder);
    DDX_Radio(pDX, IDC_HINGE_ITER_YES, m_nHingeIteration);
    DDX_Radio(pDX, IDC_SLENDER_YES, m_nSlendernessRadio);
    DDX_Radio(pDX, IDC_REFINE_YES, m_nRefineRadio);
    DDX_Radio(pDX, IDC_ROTATION_YES, m_nRotationCheck);
    DDX_Text(pDX, IDC_MAXITER1, m_nMaxIterFirstOrder);
    DDX_Text(pDX, IDC_MAXHINGE, m_nMaxHingeIterations);
    DDX_Radio(pDX, IDC_THEORY1, m_nTheory);
    DDX_Radio(pDX, IDC_CENTRIC, m_nHingeEccentricity);
    DDX_Text(pDX, IDC_EPSILON, m_dEpsilon);
    DDV_MinMaxDouble(pDX, m_dEpsilon, 1e-7, 1000.0);
    DDX_Text(pDX, IDC_ACCURACY, m_dAccuracyN);
    DDV_MinMaxDouble(pDX, m_dAccuracyN, 1e-6, 1000.0);
    DDX_Text(pDX, IDC_MAXITER_ANALYSIS2, m_nMaxIterAnalysis2);
    DDV_MinMaxInt(pDX, m_nMaxIterAnalysis2, 1, 1000);
}

BOOL CULPropPage_Control::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_interaction.ResetContent();
    for (int i = 0; i < kInteractionCount; ++i)
    {
        CString item;
        item.LoadString(IDS_INTERACTION_FIRST + i);
        m_interaction.AddString(item);
    }
    // The first text is selected until OnSetActive selects the stored one.
    m_interaction.SetCurSel(0);
    return TRUE;
}

void CULPropPage_Control::EnableSecondOrder(bool enable)
{
    // Only the second-order fields and the defaults button; a missing control is skipped.
    for (int id : {IDC_EPSILON, IDC_ACCURACY, IDC_MAXITER_ANALYSIS2, IDC_DEFAULTS})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(enable ? TRUE : FALSE);
}

void CULPropPage_Control::OnTheory(bool secondOrder)
{
    EnableSecondOrder(secondOrder);
}

void CULPropPage_Control::OnDefaults()
{
    // These values lie inside the ranges DoDataExchange checks, so OnKillActive accepts them.
    m_dEpsilon = 0.1;
    m_dAccuracyN = 0.1;
    m_nMaxIterAnalysis2 = 50;
    // Only the three fields: what was typed or chosen elsewhere stays.
    SetDlgItemText(IDC_EPSILON, "0.1");
    SetDlgItemText(IDC_ACCURACY, "0.1");
    SetDlgItemInt(IDC_MAXITER_ANALYSIS2, 50);
}

BOOL CULPropPage_Control::OnSetActive()
{
    if (m_pProp)
    {
        const CUL_Prop& p = *m_pProp;
        // Theory 1 or 2 is a radio index with second order, matching the theory handlers.
        EnableSecondOrder(p.GetTheory() == 1 || p.GetTheory() == 2);
        m_interaction.SetCurSel(p.GetInteraction());
        m_nSlendernessValue = p.GetSlendernessCheck();
        m_nSlendernessRadio = p.GetSlendernessCheck();
        m_dMaterialSafety = p.GetMaterialSafety();
        m_nRefineRadio = p.IsRefineSubdivision() ? 0 : 1;
        m_nMaxIterFirstOrder = p.GetMaxIterFirstOrder();
        m_nMaxIterSecondOrder = p.GetMaxIterSecondOrder();
        m_nMaxHingeIterations = p.GetMaxHingeIterations();
        m_nHingeIteration = p.GetHingeIteration();
        m_nMethod = p.GetMethod();
        m_nTheory = p.GetTheory();
        m_nRotationCheck = p.GetRotationCheck();
        m_bRefine = p.IsRefineSubdivision();
        // Each activation marks both orders as not finished.
        m_pProp->SetFirstOrderFinished(false);
        m_pProp->SetSecondOrderFinished(false);
    }
    // The eccentricity radios are hidden but still exchanged, and OnKillActive writes their value
    // to m_pProp.
    for (int id : {IDC_CENTRIC, IDC_ECCENTRIC})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    return CPropertyPage::OnSetActive();
}

BOOL CULPropPage_Control::OnKillActive()
{
    // Returning FALSE keeps the page active after a failed entry; nothing is written then.
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_pProp)
    {
        CUL_Prop& p = *m_pProp;
        p.SetMaterialSafety(m_dMaterialSafety);
        p.SetMaxIterFirstOrder(m_nMaxIterFirstOrder);
        p.SetMaxIterSecondOrder(m_nMaxIterSecondOrder);
        p.SetMaxHingeIterations(m_nMaxHingeIterations);
        p.SetHingeIteration(m_nHingeIteration);
        p.SetMethod(m_nMethod);
        p.SetTheory(m_nTheory);
        p.SetSlendernessCheck(m_nSlendernessValue);
        p.SetHingeEccentricity(m_nHingeEccentricity);
        p.SetInteraction(m_interaction.GetCurSel());
        p.SetRotationCheck(m_nRotationCheck);
        p.SetRefineSubdivision(m_bRefine);
    }
    // Only values that differ reach the structure, and the document records
    // them as one undo step.
    if (m_pSystem &&
        WriteSecondOrderOptions(m_pSystem->GetCalcOptionsObj(), m_dAccuracyN, m_dEpsilon, m_nMaxIterAnalysis2) &&
        m_onCalcOptionsChanged)
        m_onCalcOptionsChanged();
    // Shows the values as stored, in their formatted text.
    UpdateData(FALSE);
    return TRUE;
}
