/*
 * Runs the UL calculation of one load case from a property page and lists its first and second
 * order steps. OnStart and ResumeCalculation set m_bRunning and close the controls through
 * EnableForRun. They then call ShowResults, which uses a CULRunOutcome to request the results and
 * fill the two lists, and afterwards reopen the controls through EnableAfterRun. During a run,
 * OnCalcProgress appends steps, shows the newest step system, pumps messages and passes on the
 * cancel flag that OnAbort sets. Selecting a list row or changing a display switch shows that step
 * through ShowStep, which writes m_display into the view. Outcome() builds its CULRunOutcome from
 * the page's own texts, factors, hinge counts and result pointers.
 */
#include "app/ULPropPageResults.h"

#include "calc/CalcULProgress.h"
#include "loads/IQLCGroup.h"
#include "results/IQResultsR2.h"
#include "results/SystemR1.h"
#include "loads/IQLoadCase.h"
#include "loads/IQUltimateLoadResults.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessagePump.h"
#include "ultimate/ULStateTexts.h"
#include "ultimate/UL_Prop.h"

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
// The fields a cleared outcome repaints at once.
constexpr std::initializer_list<int> kTotalIds = {IDC_FACTOR1, IDC_FACTOR2, IDC_HINGES1,
                                                  IDC_HINGES2, IDC_TEXT1,   IDC_TEXT2};

// Returns zero for a null pointer. Otherwise it returns GetSystemULCount as an int, so it can be
// compared with list indices.
template <class TResults>
int StepCount(TResults* r)
{
    return r ? static_cast<int>(r->GetSystemULCount()) : 0;
}

// ResumeCalculation and OnCalcProgress use this row format. ShowResults passes its own format for
// each theory when it fills an empty list.
constexpr const char* kStepFormat = "Sys. Nr. %u \t Faktor %.3f";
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
    // All six display switches go to one handler, which shows both selected steps again.
    for (int id : {IDC_SWITCH_M, IDC_SWITCH_N, IDC_SWITCH_Q, IDC_SWITCH_S, IDC_SWITCH_D, IDC_SWITCH_MI})
        MapCommand(id, BN_CLICKED, [this] { OnDisplaySwitch(); });
    MapCommand(IDC_LIST1, LBN_SELCHANGE, [this] { OnFirstOrderStepSelected(); });
    MapCommand(IDC_LIST2, LBN_SELCHANGE, [this] { OnSecondOrderStepSelected(); });
}

CULPropPageResults::~CULPropPageResults()
{
    // A page destroyed during a run detaches from the system first.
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

// A new CULRunOutcome is built on every call. ShowResults keeps one in a local because its list
// filling and Conclude must work on the same object.
CULRunOutcome CULPropPageResults::Outcome()
{
    return {*this,       m_strText1,  m_strText2,  m_dLoadFactor1, m_dLoadFactor2, m_nHinges1,
            m_nHinges2,  m_pResults1, m_pResults2, &ULStringTableStartCheck, &ULPageEndText};
}

bool CULPropPageResults::IsPP() const
{
    // Returns false when there is no m_pProp.
    return m_pProp && m_pProp->GetMethod() == CUL_Prop::METHOD_PP;
}

void CULPropPageResults::Enable(std::initializer_list<int> ids, bool enable)
{
    // Ids without a control are skipped.
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(enable ? TRUE : FALSE);
}

BOOL CULPropPageResults::OnSetActive()
{
    // A single tab stop at 60 lines up the two columns the step formats separate with a tab.
    const int tabs[] = {kListTabStop};
    m_list1.SetTabStops(1, tabs);
    m_list2.SetTabStops(1, tabs);
    m_list1.ResetContent();
    m_list2.ResetContent();
    // Hinge-to-hinge starts off each time the page opens. Next hinge, Continue and Abort stay
    // closed until a run has returned.
    m_bHingeToHinge = 0;
    Enable({IDC_HINGE_TO_HINGE}, IsPP());
    Enable({IDC_NEXT_HINGE, IDC_CONTINUE, IDC_ABORT}, false);
    if (m_pProp)
    {
        // Both finished flags are cleared. FetchFirstOrder and FetchSecondOrder set them again
        // when they find finished results.
        m_pProp->SetFirstOrderFinished(false);
        m_pProp->SetSecondOrderFinished(false);
    }
    for (int id : {IDC_DETERMINANT, IDC_FILE, IDC_FINISH})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    // The switches start from the view's first-order options. m_display keeps the rest for
    // ShowStep and MoveViewOffSteps.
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
    // The sheet's OK and Cancel are closed too, so the sheet cannot be closed mid-run.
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
    // All three UL flags are cleared so the view draws the load case and not step records.
    o.bULResult = o.bULStep1 = o.bULStep2 = false;
    m_pView->SetDisplayOptions(o);
    m_pView->ShowLoadCase(m_pSystem, m_nLCGroup, m_nLoadCaseIndex);
}

void CULPropPageResults::OnStart()
{
    if (m_bRunning || !m_pProp)
        return;
    // The check box is read into m_bHingeToHinge before it is passed to the prop. SetRestart(true)
    // is set only here; OnAbort and ResumeCalculation set it false.
    UpdateData(TRUE);
    m_pProp->SetHingeToHinge(m_bHingeToHinge != 0);
    m_pProp->SetRestart(true);
    m_bCancel = false;
    m_bAborted = false;
    m_bRunning = true;
    EnableForRun();
    // The calculation runs inside this call, so m_bRunning is true exactly while StartCalculation
    // runs.
    StartCalculation();
    m_bRunning = false;
    // A fresh run reopens the diagram buttons whatever ShowResults returned.
    EnableAfterRun(false, true);
}

void CULPropPageResults::StartCalculation()
{
    CWaitCursor wait;
    MoveViewOffSteps();
    UpdateData(TRUE);
    m_list1.ResetContent();
    m_list2.ResetContent();
    // The lists are emptied and unfrozen, so progress rows start again from the first step. The
    // result pointers are cleared so the fetches ask the load case again.
    m_bFrozen1 = m_bFrozen2 = false;
    m_pResults1 = nullptr;
    m_pResults2 = nullptr;
    ClearTexts();
    if (ShowResults())
        Outcome().RefreshTotals();
}

void CULPropPageResults::FetchFirstOrder()
{
    if (!m_pLoadCase || !m_pProp)
        return;
    // The first call asks the load case. After that, finished results are kept and only the
    // finished flag is set on the prop. Unfinished results are fetched again.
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
    // The same three-way rule as FetchFirstOrder, applied to the second-order results and flag.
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
    // No prop, or a theory outside 0 to 2, counts as success without a request.
    if (!m_pProp)
        return true;
    CWaitCursor wait;
    const int theory = m_pProp->GetTheory();
    if (theory < 0 || theory > 2)
        return true;
    CULRunOutcome outcome = Outcome();
    const bool fetched = outcome.Request(m_pSystem, this, [&] {
        // Theory 0 keeps only first-order results and clears the second-order totals and pointer.
        // Theory 1 does the reverse, and theory 2 keeps both. A list is filled only when it is
        // empty, so rows appended during a run stay.
        if (theory == 0)
        {
            m_dLoadFactor2 = 0.0;
            m_nHinges2 = 0;
            FetchFirstOrder();
            m_pResults2 = nullptr;
            if (m_list1.GetCount() == 0)
                outcome.FillList(m_list1, 1, "System Nr. %u \t Faktor %.3f");
        }
        else if (theory == 1)
        {
            m_dLoadFactor1 = 0.0;
            m_nHinges1 = 0;
            FetchSecondOrder();
            m_pResults1 = nullptr;
            if (m_list2.GetCount() == 0)
                outcome.FillList(m_list2, 2, "System Nr. %u \t Lastfaktor %.3f");
        }
        else
        {
            FetchFirstOrder();
            FetchSecondOrder();
            if (m_list1.GetCount() == 0)
                outcome.FillList(m_list1, 1, "Sys. Nr. %u \t Lastfaktor %.3f");
            if (m_list2.GetCount() == 0)
                outcome.FillList(m_list2, 2, "Sys. Nr. %u \t Faktor %.3f");
        }
    });
    // Success needs both a fetched request and a true Conclude for this theory.
    return fetched && outcome.Conclude(theory);
}

void CULPropPageResults::ClearTexts()
{
    Outcome().ClearTexts(kTotalIds);
}

void CULPropPageResults::OnAbort()
{
    // m_bCancel reaches the calculation through ULCancelRequested. m_bAborted makes EnableAfterRun
    // open Continue.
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
    // Each result set in the state checked here (20 for first order, 23 for second) triggers one
    // resume. When both match, ResumeCalculation runs twice in a row.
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
    // Uses the same theory range as ShowResults. Both finished flags were cleared first, so the
    // fetches take fresh results.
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
    // The lists are rebuilt from the held results. A first-order set whose state is neither 20 nor
    // 21 is frozen, so OnCalcProgress adds no rows to m_list1. Example: state 22 gives m_bFrozen1
    // = true. The second-order set uses states 23 and 24.
    if (m_pResults1)
    {
        Outcome().FillList(m_list1, 1, kStepFormat);
        const int s = m_pResults1->GetState();
        m_bFrozen1 = s != 20 && s != 21;
    }
    if (m_pResults2)
    {
        Outcome().FillList(m_list2, 2, kStepFormat);
        const int s = m_pResults2->GetState();
        m_bFrozen2 = s != 23 && s != 24;
    }
    // Unlike OnStart, a resume runs with restart off.
    m_pProp->SetRestart(false);
    UpdateData(TRUE);
    m_bCancel = false;
    ClearTexts();
    const bool ok = ShowResults();
    if (ok)
        Outcome().RefreshTotals();
    m_bRunning = false;
    // Passing ok as success keeps the diagrams closed after a failed resume.
    EnableAfterRun(true, ok);
}

void CULPropPageResults::ShowStep(CSystem* system, bool secondOrder, double factor)
{
    if (!m_pView || !system)
        return;
    // A second-order step turns on display set 2 and copies the six switches into it. A
    // first-order step does the same with set 1 and also sets bULResult.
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
    // The step system itself is shown only when its R1 status is 1. Otherwise the view shows that
    // system's load case 0 of group 0.
    if (r1 && r1->GetStatus() == 1)
        m_pView->ShowSystem(system);
    else
        m_pView->ShowLoadCase(system, 0, 0);
}

void CULPropPageResults::OnCalcProgress(CCalcULProgress* p)
{
    // The totals are taken on every progress call, including calls for frozen lists.
    Outcome().TakeProgressTotals(p);
    if (p->IsFirstOrder() && !m_bFrozen1)
    {
        const int n = p->GetStepCount();
        // A row is added, and the step shown, only when AppendStep returns true, n is not zero and
        // the step has a system.
        if (CULRunOutcome::AppendStep(m_list1, n, p->GetStepLoadFactor(), kStepFormat) && n != 0 &&
            p->HasStepSystem())
            ShowStep(p->GetStepSystem(), false, p->GetStepLoadFactor());
        UpdateData(FALSE);
    }
    if (p->IsSecondOrder() && !m_bFrozen2)
    {
        const int n = p->GetStepCountSecondOrder();
        if (CULRunOutcome::AppendStep(m_list2, n, p->GetStepLoadFactorSecondOrder(), kStepFormat) && n != 0 &&
            p->HasStepSystemSecondOrder())
            ShowStep(p->GetStepSystem(), true, p->GetStepLoadFactorSecondOrder());
        UpdateData(FALSE);
    }
    // ULCancelRequested is called with m_bCancel after the pump. Its result is unused here;
    // IsCalcCancelled returns it.
    PumpCalculationMessages();
    ULCancelRequested(m_bCancel);
}

bool CULPropPageResults::IsCalcCancelled()
{
    return ULCancelRequested(m_bCancel);
}

void CULPropPageResults::OnFirstOrderStepSelected()
{
    const int sel = m_list1.GetCurSel();
    // Returns when the list is empty, nothing is selected, there are no results, or the row lies
    // beyond the step count.
    if (m_list1.GetCount() == 0 || sel < 0 || !m_pResults1 || sel >= StepCount(m_pResults1))
        return;
    IQSystemULR1* step = m_pResults1->GetSystemUL(sel);
    ShowStep(step->GetSystem(), false, step->GetLoadFactor());
}

void CULPropPageResults::OnSecondOrderStepSelected()
{
    const int sel = m_list2.GetCurSel();
    // The same guard as for the first-order list.
    if (m_list2.GetCount() == 0 || sel < 0 || !m_pResults2 || sel >= StepCount(m_pResults2))
        return;
    IQSystemULR2* step = m_pResults2->GetSystemUL(sel);
    ShowStep(step->GetSystem(), true, step->GetLoadFactor());
}

void CULPropPageResults::OnDisplaySwitch()
{
    // Both handlers return early without a selection. With rows selected in both lists, the
    // second-order step is shown last.
    UpdateData(TRUE);
    OnFirstOrderStepSelected();
    OnSecondOrderStepSelected();
}

bool CULPropPageResults::CheckResultsForDiagram()
{
    UpdateData(TRUE);
    return Outcome().CheckForDiagram(kTotalIds);
}

void CULPropPageResults::OnLoadDeflectionDiagram()
{
    // The diagrams are refused during a run or when CheckForDiagram fails. Afterwards the controls
    // are read and the totals refreshed.
    if (m_bRunning || !CheckResultsForDiagram())
        return;
    Outcome().OpenDeflectionDiagram();
    UpdateData(TRUE);
    Outcome().RefreshTotals();
}

void CULPropPageResults::OnInteractionDiagram()
{
    if (m_bRunning || !CheckResultsForDiagram())
        return;
    // Without a prop, material safety 1.0 and interaction 0 are passed.
    Outcome().OpenInteractionDiagram(m_pProp ? m_pProp->GetMaterialSafety() : 1.0,
                                     m_pProp ? m_pProp->GetInteraction() : 0);
    UpdateData(TRUE);
    Outcome().RefreshTotals();
}

void CULPropPageResults::OnDeterminant()
{
    if (m_bRunning || !CheckResultsForDiagram())
        return;
    Outcome().OpenDeterminant();
    UpdateData(TRUE);
    Outcome().RefreshTotals();
}
