#include "app/ULPropPageResults.h"

#include "calc/CalcULProgress.h"
#include "dialogs/DetDlg.h"
#include "loads/IQLCGroup.h"
#include "results/IQResultsR2.h"
#include "results/SystemR1.h"
#include "dialogs/UltimateLoadDeflectioDlg.h"
#include "dialogs/UltimateLoadInteraktionDlg.h"
#include "loads/IQLoadCase.h"
#include "loads/IQUltimateLoadResults.h"
#include "platform/core/Exception.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessagePump.h"
#include "ultimate/ULStateTexts.h"
#include "ultimate/UL_Prop.h"

#include <cmath>
#include <exception>

namespace
{
constexpr int IDC_START = 1305;
constexpr int IDC_ABORT = 1209;
constexpr int IDC_CONTINUE = 1336;
constexpr int IDC_HINGE_TO_HINGE = 1127;
constexpr int IDC_NEXT_HINGE = 1447;
constexpr int IDC_FINISH = 1767;
constexpr int IDC_DEFLECTION = 1307;
constexpr int IDC_INTERACTION = 1318;
constexpr int IDC_FILE = 1306;
constexpr int IDC_DETERMINANT = 1358;
constexpr int IDC_LIST1 = 1475;
constexpr int IDC_LIST2 = 1476;
constexpr int IDC_TEXT1 = 1325;
constexpr int IDC_TEXT2 = 1324;
constexpr int IDC_FACTOR1 = 1308;
constexpr int IDC_FACTOR2 = 1309;
constexpr int IDC_HINGES1 = 1155;
constexpr int IDC_HINGES2 = 1310;
constexpr int IDC_SWITCH_M = 1651;
constexpr int IDC_SWITCH_Q = 1652;
constexpr int IDC_SWITCH_N = 1653;
constexpr int IDC_SWITCH_D = 1654;
constexpr int IDC_SWITCH_S = 1655;
constexpr int IDC_SWITCH_MI = 1656;
constexpr int kListTabStop = 60;

CString Line(const char* format, UINT number, double factor)
{
    CString s;
    s.Format(format, number, factor);
    return s;
}

template <class TResults>
int StepCount(TResults* r)
{
    return r ? static_cast<int>(r->GetSystemULCount()) : 0;
}

// Keeps the page attached as the structure's observer for one request.
struct SObserverLink
{
    CSystem* system;
    explicit SObserverLink(CSystem* s, IQULObserver* o) : system(s)
    {
        if (system)
            system->AttachULObserver(o);
    }
    ~SObserverLink()
    {
        if (system)
            system->DetachULObserver();
    }
};
} // namespace

CULPropPageResults::CULPropPageResults() : CPropertyPage(IDD)
{
    MapCommand(IDC_START, BN_CLICKED, [this] { OnStart(); });
    MapCommand(IDC_ABORT, BN_CLICKED, [this] { OnAbort(); });
    MapCommand(IDC_CONTINUE, BN_CLICKED, [this] { OnContinue(); });
    MapCommand(IDC_NEXT_HINGE, BN_CLICKED, [this] { OnNextHinge(); });
    MapCommand(IDC_HINGE_TO_HINGE, BN_CLICKED, [this] { OnHingeToHinge(); });
    MapCommand(IDC_DEFLECTION, BN_CLICKED, [this] { OnLoadDeflectionDiagram(); });
    MapCommand(IDC_INTERACTION, BN_CLICKED, [this] { OnInteractionDiagram(); });
    MapCommand(IDC_DETERMINANT, BN_CLICKED, [this] { OnDeterminant(); });
    for (int id : {IDC_SWITCH_M, IDC_SWITCH_N, IDC_SWITCH_Q, IDC_SWITCH_S, IDC_SWITCH_D, IDC_SWITCH_MI})
        MapCommand(id, BN_CLICKED, [this] { OnDisplaySwitch(); });
    MapCommand(IDC_LIST1, LBN_SELCHANGE, [this] { OnFirstOrderStepSelected(); });
    MapCommand(IDC_LIST2, LBN_SELCHANGE, [this] { OnSecondOrderStepSelected(); });
}

CULPropPageResults::~CULPropPageResults()
{
    if (m_pSystem && m_bRunning)
        m_pSystem->DetachULObserver();
}

void CULPropPageResults::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST2, m_list2);
    DDX_Control(pDX, IDC_LIST1, m_list1);
    DDX_Text(pDX, IDC_TEXT1, m_strText1);
    DDX_Text(pDX, IDC_TEXT2, m_strText2);
    DDX_Text(pDX, IDC_FACTOR2, m_dLoadFactor2);
    DDX_Text(pDX, IDC_FACTOR1, m_dLoadFactor1);
    DDX_Text(pDX, IDC_HINGES1, m_nHinges1);
    DDX_Text(pDX, IDC_HINGES2, m_nHinges2);
    DDX_Check(pDX, IDC_HINGE_TO_HINGE, m_bHingeToHinge);
    DDX_Check(pDX, IDC_SWITCH_M, m_bM);
    DDX_Check(pDX, IDC_SWITCH_N, m_bN);
    DDX_Check(pDX, IDC_SWITCH_Q, m_bQ);
    DDX_Check(pDX, IDC_SWITCH_S, m_bS);
    DDX_Check(pDX, IDC_SWITCH_D, m_bD);
    DDX_Check(pDX, IDC_SWITCH_MI, m_bMi);
}

bool CULPropPageResults::IsPP() const
{
    return m_pProp && m_pProp->GetMethod() == CUL_Prop::METHOD_PP;
}

void CULPropPageResults::Enable(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(enable ? TRUE : FALSE);
}

BOOL CULPropPageResults::OnSetActive()
{
    const int tabs[] = {kListTabStop};
    m_list1.SetTabStops(1, tabs);
    m_list2.SetTabStops(1, tabs);
    m_list1.ResetContent();
    m_list2.ResetContent();
    m_bHingeToHinge = 0;
    Enable({IDC_HINGE_TO_HINGE}, IsPP());
    Enable({IDC_NEXT_HINGE, IDC_CONTINUE, IDC_ABORT}, false);
    if (m_pProp)
    {
        m_pProp->SetFirstOrderFinished(false);
        m_pProp->SetSecondOrderFinished(false);
    }
    for (int id : {IDC_DETERMINANT, IDC_FILE, IDC_FINISH})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    if (m_pView)
    {
        m_display = m_pView->GetDisplayOptions();
        m_bM = m_display.bM1;
        m_bQ = m_display.bQ1;
        m_bN = m_display.bN1;
        m_bD = m_display.bDeflection1;
        m_bS = m_display.bReactions1;
        m_bMi = m_display.bMinMax1;
    }
    CPropertyPage::OnSetActive();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CULPropPageResults::OnKillActive()
{
    // A running calculation keeps its page.
    if (m_bRunning)
        return FALSE;
    return CPropertyPage::OnKillActive();
}

void CULPropPageResults::EnableForRun()
{
    // While a run is under way only Abort answers.
    Enable({IDC_START, IDC_CONTINUE, IDC_HINGE_TO_HINGE, IDC_NEXT_HINGE, IDC_FINISH, IDC_DEFLECTION, IDC_INTERACTION,
            IDC_FILE, IDC_DETERMINANT, IDC_LIST1, IDC_LIST2, IDC_SWITCH_M, IDC_SWITCH_N, IDC_SWITCH_Q, IDC_SWITCH_S,
            IDC_SWITCH_D, IDC_SWITCH_MI},
           false);
    Enable({IDC_ABORT}, true);
    if (CPropertySheet* sheet = GetSheet())
        for (int id : {IDOK, IDCANCEL})
            if (CWnd* w = sheet->GetDlgItem(id))
                w->EnableWindow(FALSE);
}

void CULPropPageResults::EnableAfterRun(bool resumed, bool success)
{
    Enable({IDC_LIST1, IDC_LIST2, IDC_SWITCH_M, IDC_SWITCH_N, IDC_SWITCH_Q, IDC_SWITCH_S, IDC_SWITCH_D, IDC_SWITCH_MI,
            IDC_START, IDC_FINISH},
           true);
    if (CPropertySheet* sheet = GetSheet())
        for (int id : {IDOK, IDCANCEL})
            if (CWnd* w = sheet->GetDlgItem(id))
                w->EnableWindow(TRUE);
    // A resumed run that failed its checks leaves the diagrams closed.
    Enable({IDC_FILE, IDC_DEFLECTION, IDC_INTERACTION, IDC_DETERMINANT}, !resumed || success);
    Enable({IDC_HINGE_TO_HINGE}, IsPP());
    Enable({IDC_NEXT_HINGE}, IsPP() && m_bHingeToHinge != 0);
    // Abort was clicked during the run: Continue picks it up again. A run
    // stopped by Escape leaves Continue as it was.
    Enable({IDC_CONTINUE}, m_bAborted);
    Enable({IDC_ABORT}, false);
}

void CULPropPageResults::MoveViewOffSteps()
{
    // A new request may remove the step records whose structures the view
    // shows; the view goes back to the load case first.
    if (!m_pView || !m_pSystem || m_pView->GetShownSystem() == m_pSystem)
        return;
    SDisplayOptions o = m_display;
    o.bULResult = o.bULStep1 = o.bULStep2 = false;
    m_pView->SetDisplayOptions(o);
    m_pView->ShowLoadCase(m_pSystem, m_nLCGroup, m_nLoadCaseIndex);
}

void CULPropPageResults::OnStart()
{
    if (m_bRunning || !m_pProp)
        return;
    UpdateData(TRUE);
    m_pProp->SetHingeToHinge(m_bHingeToHinge != 0);
    m_pProp->SetRestart(true);
    m_bCancel = false;
    m_bAborted = false;
    m_bRunning = true;
    EnableForRun();
    StartCalculation();
    m_bRunning = false;
    EnableAfterRun(false, true);
}

void CULPropPageResults::StartCalculation()
{
    CWaitCursor wait;
    MoveViewOffSteps();
    UpdateData(TRUE);
    m_list1.ResetContent();
    m_list2.ResetContent();
    m_bFrozen1 = m_bFrozen2 = false;
    m_pResults1 = nullptr;
    m_pResults2 = nullptr;
    ClearTexts();
    if (ShowResults())
        RefreshTotals();
}

void CULPropPageResults::FillList(CListBox& list, int order, const char* format)
{
    const int n = order == 2 ? StepCount(m_pResults2) : StepCount(m_pResults1);
    for (int i = 0; i < n; ++i)
    {
        const double f = order == 2 ? m_pResults2->GetSystemUL(i)->GetLoadFactor()
                                    : m_pResults1->GetSystemUL(i)->GetLoadFactor();
        list.AddString(Line(format, static_cast<UINT>(i + 1), f));
    }
}

void CULPropPageResults::FetchFirstOrder()
{
    if (!m_pLoadCase || !m_pProp)
        return;
    if (!m_pResults1)
    {
        m_pResults1 = m_pLoadCase->GetULR1(*m_pProp);
        if (m_pResults1 && m_pResults1->GetProp().IsFirstOrderFinished())
            m_pProp->SetFirstOrderFinished(true);
    }
    else if (m_pResults1->GetProp().IsFirstOrderFinished())
        m_pProp->SetFirstOrderFinished(true);
    else
        m_pResults1 = m_pLoadCase->GetULR1(*m_pProp);
}

void CULPropPageResults::FetchSecondOrder()
{
    if (!m_pLoadCase || !m_pProp)
        return;
    if (!m_pResults2)
    {
        m_pResults2 = m_pLoadCase->GetULR2(*m_pProp);
        if (m_pResults2 && m_pResults2->GetProp().IsSecondOrderFinished())
            m_pProp->SetSecondOrderFinished(true);
    }
    else if (m_pResults2->GetProp().IsSecondOrderFinished())
        m_pProp->SetSecondOrderFinished(true);
    else
        m_pResults2 = m_pLoadCase->GetULR2(*m_pProp);
}

bool CULPropPageResults::ShowResults()
{
    if (!m_pProp)
        return true;
    CWaitCursor wait;
    const int theory = m_pProp->GetTheory();
    if (theory < 0 || theory > 2)
        return true;
    try
    {
        CCalculationGuard guard;
        SObserverLink link(m_pSystem, this);
        if (theory == 0)
        {
            m_dLoadFactor2 = 0.0;
            m_nHinges2 = 0;
            FetchFirstOrder();
            m_pResults2 = nullptr;
            if (m_list1.GetCount() == 0)
                FillList(m_list1, 1, "System Nr. %u \t Faktor %.3f");
        }
        else if (theory == 1)
        {
            m_dLoadFactor1 = 0.0;
            m_nHinges1 = 0;
            FetchSecondOrder();
            m_pResults1 = nullptr;
            if (m_list2.GetCount() == 0)
                FillList(m_list2, 2, "System Nr. %u \t Lastfaktor %.3f");
        }
        else
        {
            FetchFirstOrder();
            FetchSecondOrder();
            if (m_list1.GetCount() == 0)
                FillList(m_list1, 1, "Sys. Nr. %u \t Lastfaktor %.3f");
            if (m_list2.GetCount() == 0)
                FillList(m_list2, 2, "Sys. Nr. %u \t Faktor %.3f");
        }
    }
    catch (const CException& e)
    {
        AfxMessageBox(e.GetErrorMessage().c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    catch (const std::exception& e)
    {
        AfxMessageBox(e.what(), MB_OK | MB_ICONSTOP);
        return false;
    }
    if (theory == 0)
    {
        if (!ValidateResult(1))
            return false;
        SetEndText(1);
        return true;
    }
    if (theory == 1)
    {
        if (!ValidateResult(2))
            return false;
        SetEndText(2);
        return true;
    }
    if (!ValidateResult(1))
    {
        m_strText2 = m_strText1;
        UpdateData(FALSE);
        return false;
    }
    if (!ValidateResult(2))
        return false;
    SetEndText(1);
    SetEndText(2);
    return true;
}

bool CULPropPageResults::ValidateResult(int order)
{
    const int state = order == 2 ? (m_pResults2 ? m_pResults2->GetState() : -1)
                                 : (m_pResults1 ? m_pResults1->GetState() : -1);
    const UINT id = ULStartCheckStringId(order, state);
    if (id == 0)
        return true;
    const int member = order == 2 ? m_pResults2->GetFailedMember() : m_pResults1->GetFailedMember();
    CString format, text;
    format.LoadString(id);
    text.Format(format, static_cast<unsigned>(member + 1));
    (order == 2 ? m_strText2 : m_strText1) = text;
    if (ULStartCheckSharesText(order, state))
        (order == 2 ? m_strText1 : m_strText2) = text;
    UpdateData(FALSE);
    AfxMessageBox(text, MB_OK);
    return false;
}

void CULPropPageResults::SetEndText(int order)
{
    const int state = order == 2 ? (m_pResults2 ? m_pResults2->GetState() : -1)
                                 : (m_pResults1 ? m_pResults1->GetState() : -1);
    if (const char* text = ULPageEndText(order, state))
        (order == 2 ? m_strText2 : m_strText1) = text;
    UpdateData(FALSE);
}

void CULPropPageResults::RefreshTotals()
{
    // A result without a step record totals 0 hinges at factor 0.
    auto totals = [](auto* r, double& factor, int& hinges) {
        factor = 0.0;
        hinges = 0;
        const int n = StepCount(r);
        if (n == 0)
            return;
        auto* last = r->GetSystemUL(n - 1);
        factor = std::floor(last->GetLoadFactor() * 1000.0 + 0.5) / 1000.0;
        if (CSystem* s = last->GetSystem())
            hinges = static_cast<int>(s->GetMomentPlasticHingeCount() + s->GetNormalForcePlasticHingeCount());
    };
    totals(m_pResults1, m_dLoadFactor1, m_nHinges1);
    totals(m_pResults2, m_dLoadFactor2, m_nHinges2);
    UpdateData(FALSE);
}

void CULPropPageResults::ClearTexts()
{
    m_strText1 = " ";
    m_strText2 = " ";
    UpdateData(FALSE);
    for (int id : {IDC_FACTOR1, IDC_FACTOR2, IDC_HINGES1, IDC_HINGES2, IDC_TEXT1, IDC_TEXT2})
        if (CWnd* w = GetDlgItem(id))
        {
            w->Invalidate();
            w->UpdateWindow();
        }
}

void CULPropPageResults::OnAbort()
{
    m_bCancel = true;
    m_bAborted = true;
    if (m_pProp)
        m_pProp->SetRestart(false);
    if (m_bRunning)
        return;   // the buttons open again when the run has returned
    Enable({IDC_FILE, IDC_DEFLECTION, IDC_INTERACTION, IDC_FINISH, IDC_DETERMINANT, IDC_START, IDC_CONTINUE}, true);
    Enable({IDC_NEXT_HINGE}, m_bHingeToHinge != 0);
}

void CULPropPageResults::OnContinue()
{
    if (m_bRunning)
        return;
    UpdateData(TRUE);
    Enable({IDC_HINGE_TO_HINGE, IDC_NEXT_HINGE}, false);
    if (m_pResults1 && m_pResults1->GetState() == 20)
        ResumeCalculation();
    if (m_pResults2 && m_pResults2->GetState() == 23)
        ResumeCalculation();
    Enable({IDC_HINGE_TO_HINGE}, IsPP());
    Enable({IDC_NEXT_HINGE}, IsPP() && m_bHingeToHinge != 0);
    UpdateData(FALSE);
}

void CULPropPageResults::OnNextHinge()
{
    if (m_bRunning || !m_pProp)
        return;
    Enable({IDC_CONTINUE}, false);
    m_pProp->SetFirstOrderFinished(false);
    m_pProp->SetSecondOrderFinished(false);
    UpdateData(TRUE);
    const int theory = m_pProp->GetTheory();
    if (theory >= 0 && theory <= 2)
        ResumeCalculation();
}

void CULPropPageResults::OnHingeToHinge()
{
    UpdateData(TRUE);
    Enable({IDC_NEXT_HINGE}, m_bHingeToHinge != 0);
    UpdateData(FALSE);
}

void CULPropPageResults::ResumeCalculation()
{
    if (m_bRunning || !m_pProp)
        return;
    m_bRunning = true;
    m_bAborted = false;
    EnableForRun();
    MoveViewOffSteps();
    m_list1.ResetContent();
    m_list2.ResetContent();
    if (m_pResults1)
    {
        FillList(m_list1, 1, "Sys. Nr. %u \t Faktor %.3f");
        const int s = m_pResults1->GetState();
        m_bFrozen1 = s != 20 && s != 21;
    }
    if (m_pResults2)
    {
        FillList(m_list2, 2, "Sys. Nr. %u \t Faktor %.3f");
        const int s = m_pResults2->GetState();
        m_bFrozen2 = s != 23 && s != 24;
    }
    m_pProp->SetRestart(false);
    UpdateData(TRUE);
    m_bCancel = false;
    ClearTexts();
    const bool ok = ShowResults();
    if (ok)
        RefreshTotals();
    m_bRunning = false;
    EnableAfterRun(true, ok);
}

void CULPropPageResults::ShowStep(CSystem* system, bool secondOrder, double factor)
{
    if (!m_pView || !system)
        return;
    m_display.dULLoadFactor = factor;
    if (secondOrder)
    {
        m_display.bULResult = false;
        m_display.bULStep1 = false;
        m_display.bULStep2 = true;
        m_display.bShow1 = false;
        m_display.bShow2 = true;
        m_display.bM2 = m_bM != 0;
        m_display.bQ2 = m_bQ != 0;
        m_display.bN2 = m_bN != 0;
        m_display.bDeflection2 = m_bD != 0;
        m_display.bReactions2 = m_bS != 0;
        m_display.bMinMax2 = m_bMi != 0;
    }
    else
    {
        m_display.bULResult = true;
        m_display.bULStep1 = true;
        m_display.bULStep2 = false;
        m_display.bShow1 = true;
        m_display.bShow2 = false;
        m_display.bM1 = m_bM != 0;
        m_display.bQ1 = m_bQ != 0;
        m_display.bN1 = m_bN != 0;
        m_display.bDeflection1 = m_bD != 0;
        m_display.bReactions1 = m_bS != 0;
        m_display.bMinMax1 = m_bMi != 0;
    }
    m_pView->SetDisplayOptions(m_display);
    IQSystemR1* r1 = system->GetSystemR1();
    if (r1 && r1->GetStatus() == 1)
        m_pView->ShowSystem(system);
    else
        m_pView->ShowLoadCase(system, 0, 0);
}

void CULPropPageResults::OnCalcProgress(CCalcULProgress* p)
{
    if (p->IsFirstOrder())
    {
        m_dLoadFactor1 = p->GetLoadFactor();
        m_nHinges1 = p->GetHingeCount();
        UpdateData(FALSE);
    }
    if (p->IsSecondOrder())
    {
        m_dLoadFactor2 = p->GetLoadFactorSecondOrder();
        m_nHinges2 = p->GetHingeCountSecondOrder();
        UpdateData(FALSE);
    }
    if (p->IsFirstOrder() && !m_bFrozen1)
    {
        const int n = p->GetStepCount(), c = m_list1.GetCount();
        if (n != c)
        {
            m_list1.InsertString(c, Line("Sys. Nr. %u \t Faktor %.3f", static_cast<UINT>(n), p->GetStepLoadFactor()));
            if (n != 0 && p->HasStepSystem())
                ShowStep(p->GetStepSystem(), false, p->GetStepLoadFactor());
        }
        UpdateData(FALSE);
    }
    if (p->IsSecondOrder() && !m_bFrozen2)
    {
        const int n = p->GetStepCountSecondOrder(), c = m_list2.GetCount();
        if (n != c)
        {
            m_list2.InsertString(
                c, Line("Sys. Nr. %u \t Faktor %.3f", static_cast<UINT>(n), p->GetStepLoadFactorSecondOrder()));
            if (n != 0 && p->HasStepSystemSecondOrder())
                ShowStep(p->GetStepSystem(), true, p->GetStepLoadFactorSecondOrder());
        }
        UpdateData(FALSE);
    }
    PumpCalculationMessages();
    if (IsCalculationCancelled())
        m_bCancel = true;
}

bool CULPropPageResults::IsCalcCancelled()
{
    if (IsCalculationCancelled())
        m_bCancel = true;
    return m_bCancel;
}

void CULPropPageResults::OnFirstOrderStepSelected()
{
    const int sel = m_list1.GetCurSel();
    if (m_list1.GetCount() == 0 || sel < 0 || !m_pResults1 || sel >= StepCount(m_pResults1))
        return;
    IQSystemULR1* step = m_pResults1->GetSystemUL(sel);
    ShowStep(step->GetSystem(), false, step->GetLoadFactor());
}

void CULPropPageResults::OnSecondOrderStepSelected()
{
    const int sel = m_list2.GetCurSel();
    if (m_list2.GetCount() == 0 || sel < 0 || !m_pResults2 || sel >= StepCount(m_pResults2))
        return;
    IQSystemULR2* step = m_pResults2->GetSystemUL(sel);
    ShowStep(step->GetSystem(), true, step->GetLoadFactor());
}

void CULPropPageResults::OnDisplaySwitch()
{
    UpdateData(TRUE);
    OnFirstOrderStepSelected();
    OnSecondOrderStepSelected();
}

bool CULPropPageResults::CheckResultsForDiagram()
{
    UpdateData(TRUE);
    ClearTexts();
    if (m_pResults1 && !ValidateResult(1))
        return false;
    if (m_pResults2 && !ValidateResult(2))
        return false;
    return m_pResults1 || m_pResults2;
}

void CULPropPageResults::OnLoadDeflectionDiagram()
{
    if (m_bRunning || !CheckResultsForDiagram())
        return;
    CUltimateLoadDeflectioDlg dlg;
    dlg.SetResults1(m_pResults1);
    dlg.SetResults2(m_pResults2);
    dlg.m_nDirection = 0;
    dlg.m_nNode = FirstFreeNode(m_pResults1 ? dlg.m_run1 : dlg.m_run2);
    dlg.DoModal();
    UpdateData(TRUE);
    RefreshTotals();
}

void CULPropPageResults::OnInteractionDiagram()
{
    if (m_bRunning || !CheckResultsForDiagram())
        return;
    CUltimateLoadInteraktionDlg dlg;
    dlg.SetResults1(m_pResults1);
    dlg.SetResults2(m_pResults2);
    dlg.m_nMember = 0;
    dlg.m_nEnd = 0;
    dlg.m_dGamma = m_pProp ? m_pProp->GetMaterialSafety() : 1.0;
    dlg.m_nInteraction = m_pProp ? m_pProp->GetInteraction() : 0;
    dlg.DoModal();
    UpdateData(TRUE);
    RefreshTotals();
}

void CULPropPageResults::OnDeterminant()
{
    if (m_bRunning || !CheckResultsForDiagram())
        return;
    CDetDlg dlg;
    dlg.SetResults1(m_pResults1);
    dlg.SetResults2(m_pResults2);
    dlg.DoModal();
    UpdateData(TRUE);
    RefreshTotals();
}
