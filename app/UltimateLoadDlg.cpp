/*
 * Runs the stand-alone ultimate-load dialog, which holds the calculation options and the run
 * controls in one window. The constructor maps each button to a lambda or handler. OnStart and
 * ResumeCalculation copy the dialog fields into the options object, fetch results through
 * ShowResults and use CULRunOutcome for texts, totals and step lists. The calculation runs inside
 * the handler, while OnCalcProgress, called as the structure's observer, appends steps and pumps
 * messages so that Abort or Escape can set m_bCancel. m_bRunning keeps the run handlers from
 * re-entering through that pump, and EnableRunControls keeps every control but Abort closed during
 * a run.
 */
#include "app/UltimateLoadDlg.h"

#include "calc/CalcULProgress.h"
#include "loads/IQLCGroup.h"
#include "results/IQResultsR2.h"
#include "results/SystemR1.h"
#include "dialogs/UltimateLoad_IIO_OptionsDlg.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQUltimateLoadResults.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessagePump.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/NumberEntry.h"
#include "print/UltimateLoadReport.h"
#include "ultimate/ULStateTexts.h"
#include "ultimate/UL_Prop.h"

#include <filesystem>
#include <fstream>

namespace
{
constexpr int IDC_NEXT_HINGE = 1447;
constexpr int IDC_LIST2 = 1476;
constexpr int IDC_LIST1 = 1475;
constexpr int IDC_CONTINUE = 1336;
constexpr int IDC_FILE = 1306;
constexpr int IDC_DEFLECTION = 1307;
constexpr int IDC_INTERACTION = 1318;
constexpr int IDC_INTERACTION_BOX = 1337;
constexpr int IDC_METHOD_EE = 1280;
constexpr int IDC_METHOD_EP = 1281;
constexpr int IDC_METHOD_PP = 1282;
constexpr int IDC_THEORY1 = 1207;
constexpr int IDC_THEORY2 = 1194;
constexpr int IDC_THEORY12 = 1294;
constexpr int IDC_CENTRIC = 1291;
constexpr int IDC_ECCENTRIC = 1292;
constexpr int IDC_TEXT1 = 1325;
constexpr int IDC_TEXT2 = 1324;
constexpr int IDC_FACTOR1 = 1308;
constexpr int IDC_FACTOR2 = 1309;
constexpr int IDC_HINGES1 = 1155;
constexpr int IDC_HINGES2 = 1310;
constexpr int IDC_ROTATION_YES = 1285;
constexpr int IDC_ROTATION_NO = 1350;
constexpr int IDC_SAFETY = 1283;
constexpr int IDC_SLENDER_YES = 1295;
constexpr int IDC_SLENDER_NO = 1289;
constexpr int IDC_REFINE_YES = 1290;
constexpr int IDC_REFINE_NO = 1299;
constexpr int IDC_MAXHINGE = 1366;
constexpr int IDC_MAXITER2 = 1352;
constexpr int IDC_MAXITER1 = 1351;
constexpr int IDC_HINGE_ITER_YES = 1300;
constexpr int IDC_HINGE_ITER_NO = 1208;
constexpr int IDC_HINGE_TO_HINGE = 1127;
constexpr int IDC_START = 1305;
constexpr int IDC_ABORT = 1209;
constexpr int IDC_DETERMINANT = 1358;
constexpr UINT IDS_TWO_GROUPS = 3885;
constexpr UINT IDS_REPORT_FAILED = 3886;
// Tab stop for the list boxes, so the load factor after the \t of kStepFormat lines up in a
// column.
constexpr int kListTabStop = 60;

// The interaction relations, German in this dialog.
constexpr const char* kInteractions[] = {
    "  Nichtlineare M-N-Q Interaktionsbeziehung / Rubin",
    "  Nichtlineare M-N Interaktionsbeziehung / Rubin",
    "  Bilineare M-N-Q Interaktionsbeziehung  / DIN 18800 - Teil1 / Tabelle 16",
    "  Bilineare M-N Interaktionsbeziehung  / DIN 18800 - Teil1 / Tabelle 16",
    "  Lineare M-N Interaktionsbeziehung ",
};

// Every control a run closes; Abort stays.
constexpr int kRunControls[] = {IDC_FILE,       IDC_DEFLECTION,  IDC_INTERACTION,   IDC_CONTINUE,  IDC_HINGE_TO_HINGE,
                                IDC_NEXT_HINGE, IDCANCEL,        IDC_DETERMINANT,   IDC_THEORY1,   IDC_THEORY2,
                                IDC_THEORY12,   IDC_METHOD_EE,   IDC_METHOD_EP,     IDC_METHOD_PP, IDC_CENTRIC,
                                IDC_ECCENTRIC,  IDC_INTERACTION_BOX, IDC_ROTATION_YES, IDC_ROTATION_NO, IDC_SAFETY,
                                IDC_MAXITER1,   IDC_MAXITER2,    IDC_HINGE_ITER_YES, IDC_HINGE_ITER_NO, IDC_MAXHINGE,
                                IDC_START,      IDC_SLENDER_YES, IDC_SLENDER_NO,    IDC_REFINE_YES, IDC_REFINE_NO,
                                IDC_LIST1,      IDC_LIST2};

// One %u for the step number and %.3f for its load factor, in the argument order of ULStepLine;
// step 2 with factor 1.5 prints 2 and 1.500.
constexpr const char* kStepFormat = "System %u \t Lastfaktor %.3f";
// The fields a cleared outcome repaints at once.
constexpr std::initializer_list<int> kTotalIds = {IDC_FACTOR1, IDC_FACTOR2, IDC_HINGES1,
                                                  IDC_HINGES2, IDC_TEXT1,   IDC_TEXT2};
} // namespace

CUltimateLoadDlg::CUltimateLoadDlg(CWnd* parent) : CDialog(IDD, parent)
{
    // The report file goes to the temporary directory, and each successful start overwrites it.
    m_reportPath = (std::filesystem::temp_directory_path() / "tktest.txt").string();
    // Both radios that include the second order open the second-order options dialog on click.
    MapCommand(IDC_THEORY2, BN_CLICKED, [this] { OnSecondOrderOptions(); });
    MapCommand(IDC_THEORY12, BN_CLICKED, [this] { OnSecondOrderOptions(); });
    // Each lambda uses its captured id rather than m_nMethod; hinge-to-hinge and next-hinge are
    // enabled only for the third method radio.
    for (int id : {IDC_METHOD_EE, IDC_METHOD_EP, IDC_METHOD_PP})
        MapCommand(id, BN_CLICKED, [this, id] {
            UpdateData(TRUE);
            const bool pp = id == IDC_METHOD_PP;
            for (int c : {IDC_HINGE_TO_HINGE, IDC_NEXT_HINGE})
                if (CWnd* w = GetDlgItem(c))
                    w->EnableWindow(pp ? TRUE : FALSE);
            UpdateData(FALSE);
        });
    for (int id : {IDC_SLENDER_YES, IDC_SLENDER_NO})
        MapCommand(id, BN_CLICKED, [this] {
            UpdateData(TRUE);
            // Radio 0 maps to slenderness value 3 and radio 1 to value 1; any other radio value
            // leaves the value as it was.
            if (m_nSlendernessRadio == 0)
                m_nSlendernessValue = 3;
            else if (m_nSlendernessRadio == 1)
                m_nSlendernessValue = 1;
            UpdateData(FALSE);
        });
    for (int id : {IDC_REFINE_YES, IDC_REFINE_NO})
        MapCommand(id, BN_CLICKED, [this] {
            UpdateData(TRUE);
            if (m_nRefineRadio == 0)
                m_bRefine = true;
            else if (m_nRefineRadio == 1)
                m_bRefine = false;
            UpdateData(FALSE);
        });
    MapCommand(IDC_INTERACTION_BOX, CBN_SELCHANGE, [this] {
        // Without a selection (-1) the options stay unchanged.
        if (m_pProp && m_interactionBox.GetCurSel() >= 0)
            m_pProp->SetInteraction(m_interactionBox.GetCurSel());
    });
    MapCommand(IDC_START, BN_CLICKED, [this] { OnStart(); });
    MapCommand(IDC_CONTINUE, BN_CLICKED, [this] { OnContinue(); });
    MapCommand(IDC_ABORT, BN_CLICKED, [this] { OnAbort(); });
    MapCommand(IDC_HINGE_TO_HINGE, BN_CLICKED, [this] {
        // Only moves the check box into m_bHingeToHinge; the next-hinge button follows it the next
        // time EnableRunControls enables the controls.
        UpdateData(TRUE);
        UpdateData(FALSE);
    });
    MapCommand(IDC_NEXT_HINGE, BN_CLICKED, [this] { OnNextHinge(); });
    MapCommand(IDC_DEFLECTION, BN_CLICKED, [this] { OnLoadDeflectionDiagram(); });
    MapCommand(IDC_INTERACTION, BN_CLICKED, [this] { OnInteractionDiagram(); });
    MapCommand(IDC_DETERMINANT, BN_CLICKED, [this] { OnDeterminant(); });
}

CUltimateLoadDlg::~CUltimateLoadDlg() = default;

void CUltimateLoadDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEXT_HINGE, m_nextHinge);
    DDX_Control(pDX, IDC_LIST2, m_list2);
    DDX_Control(pDX, IDC_LIST1, m_list1);
    DDX_Control(pDX, IDC_CONTINUE, m_continue);
    DDX_Control(pDX, IDC_FILE, m_writeFile);
    DDX_Control(pDX, IDC_DEFLECTION, m_deflection);
    DDX_Control(pDX, IDC_INTERACTION, m_interaction);
    DDX_Control(pDX, IDC_INTERACTION_BOX, m_interactionBox);
    DDX_Radio(pDX, IDC_METHOD_EE, m_nMethod);
    DDX_Radio(pDX, IDC_THEORY1, m_nTheory);
    DDX_Radio(pDX, IDC_CENTRIC, m_nHingeEccentricity);
    DDX_Text(pDX, IDC_TEXT1, m_strText1);
    DDX_Text(pDX, IDC_TEXT2, m_strText2);
    DDX_Text(pDX, IDC_FACTOR1, m_dLoadFactor1);
    DDX_Text(pDX, IDC_FACTOR2, m_dLoadFactor2);
    DDX_Text(pDX, IDC_HINGES1, m_nHinges1);
    DDX_Text(pDX, IDC_HINGES2, m_nHinges2);
    DDX_Radio(pDX, IDC_ROTATION_YES, m_nRotationCheck);
    DDX_DoubleReq(pDX, IDC_SAFETY, m_dMaterialSafety);
    DDX_Radio(pDX, IDC_SLENDER_YES, m_nSlendernessRadio);
    DDX_Radio(pDX, IDC_REFINE_YES, m_nRefineRadio);
    DDX_Text(pDX, IDC_MAXHINGE, m_nMaxHingeIterations);
    DDX_Text(pDX, IDC_MAXITER2, m_nMaxIterSecondOrder);
    DDX_Text(pDX, IDC_MAXITER1, m_nMaxIterFirstOrder);
    DDX_Radio(pDX, IDC_HINGE_ITER_YES, m_nHingeIteration);
    DDX_Check(pDX, IDC_HINGE_TO_HINGE, m_bHingeToHinge);
}

BOOL CUltimateLoadDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const char* item : kInteractions)
        m_interactionBox.AddString(item);
    m_interactionBox.SetCurSel(0);
    // These controls stay hidden; enabling them later does not show them.
    for (int id : {IDC_CENTRIC, IDC_ECCENTRIC, IDC_DETERMINANT, IDC_FILE})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    if (CWnd* w = GetDlgItem(IDC_HINGE_TO_HINGE))
        w->EnableWindow(TRUE);
    m_nextHinge.EnableWindow(FALSE);
    const int tabs[] = {kListTabStop};
    m_list1.SetTabStops(1, tabs);
    m_list2.SetTabStops(1, tabs);
    m_list1.ResetContent();
    m_list2.ResetContent();
    m_nSlendernessValue = 3;
    m_nRefineRadio = 0;
    m_nSlendernessRadio = 1;
    m_bHingeToHinge = 0;
    // Both orders start unfinished in the options object the dialog was given.
    if (m_pProp)
    {
        m_pProp->SetFirstOrderFinished(false);
        m_pProp->SetSecondOrderFinished(false);
    }
    return TRUE;
}

// Escape and the Cancel button both arrive here; during a run they only set the flag that the run
// polls through IsCalcCancelled.
void CUltimateLoadDlg::OnCancel()
{
    // Escape during a run stops the run; the dialog stays.
    if (m_bRunning)
    {
        m_bCancel = true;
        return;
    }
    CDialog::OnCancel();
}

void CUltimateLoadDlg::EnableRunControls(bool enable, bool includingStart)
{
    // With includingStart false the Start button would be left as it is; each call in this file
    // passes true.
    for (int id : kRunControls)
        if (includingStart || id != IDC_START)
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(enable ? TRUE : FALSE);
    if (enable)
    {
        // After re-enabling, the hinge controls follow the method and the check box: method 2
        // enables hinge-to-hinge, and next-hinge also needs the box checked.
        const bool pp = m_nMethod == 2;
        if (CWnd* w = GetDlgItem(IDC_HINGE_TO_HINGE))
            w->EnableWindow(pp ? TRUE : FALSE);
        m_nextHinge.EnableWindow(pp && m_bHingeToHinge ? TRUE : FALSE);
    }
}

void CUltimateLoadDlg::CopyOptions()
{
    if (!m_pProp)
        return;
    CUL_Prop& p = *m_pProp;
    p.SetMaterialSafety(m_dMaterialSafety);
    p.SetMaxIterFirstOrder(m_nMaxIterFirstOrder);
    p.SetMaxIterSecondOrder(m_nMaxIterSecondOrder);
    p.SetMaxHingeIterations(m_nMaxHingeIterations);
    p.SetHingeIteration(m_nHingeIteration);
    p.SetMethod(m_nMethod);
    // Only the value 1 of the check box turns hinge-to-hinge on.
    p.SetHingeToHinge(m_bHingeToHinge == 1);
    p.SetTheory(m_nTheory);
    // The options take the value mapped from the slenderness radio, not the radio index.
    p.SetSlendernessCheck(m_nSlendernessValue);
    p.SetHingeEccentricity(m_nHingeEccentricity);
    p.SetInteraction(m_interactionBox.GetCurSel());
    p.SetRotationCheck(m_nRotationCheck);
    p.SetRefineSubdivision(m_bRefine);
}

CULRunOutcome CUltimateLoadDlg::Outcome()
{
    // A fresh outcome bound to this dialog's fields, using the German start-check texts and the
    // dialog's end texts.
    return {*this,       m_strText1,  m_strText2,  m_dLoadFactor1, m_dLoadFactor2, m_nHinges1,
            m_nHinges2,  m_pResults1, m_pResults2, &ULGermanStartCheck, &ULDialogEndText};
}

void CUltimateLoadDlg::ClearTexts()
{
    Outcome().ClearTexts(kTotalIds);
}

void CUltimateLoadDlg::FillList(CListBox& list, int order)
{
    Outcome().FillList(list, order, kStepFormat);
}

void CUltimateLoadDlg::OnStart()
{
    // A failed validation of the fields stops the start before anything changes.
    if (m_bRunning || !UpdateData(TRUE))
        return;
    // Cleared only after StartCalculation returns, which happens once the calculation has
    // finished, failed or been cancelled.
    m_bRunning = true;
    EnableRunControls(false, true);
    // A start sets the restart flag; a resume and an abort clear it.
    if (m_pProp)
        m_pProp->SetRestart(true);
    m_bCancel = false;
    StartCalculation();
    m_bRunning = false;
    EnableRunControls(true, true);
}

void CUltimateLoadDlg::StartCalculation()
{
    CWaitCursor wait;
    UpdateData(TRUE);
    m_list1.ResetContent();
    m_list2.ResetContent();
    // After a fresh start, progress reports add live step lines to both lists.
    m_bQuiet1 = m_bQuiet2 = false;
    CopyOptions();
    // Results are dropped before the fetch, so a two-order run fetches both orders again.
    m_pResults1 = nullptr;
    m_pResults2 = nullptr;
    ClearTexts();
    if (ShowResults())
    {
        Outcome().RefreshTotals();
        // The report is written only when the fetch and its checks passed.
        WriteReport();
    }
}

bool CUltimateLoadDlg::ShowResults()
{
    if (!m_pProp || !m_pSystem)
        return true;
    CopyOptions();
    CWaitCursor wait;
    const int theory = m_pProp->GetTheory();
    if (theory < 0 || theory > 2)
        return true;
    // Results come from the first load case of the second load-case group (index 1); with fewer
    // than two groups or an empty group the run stops with a message.
    IQLCGroup* group = m_pSystem->GetLCGroupCount() > 1 ? m_pSystem->GetLCGroup(1) : nullptr;
    IQLoadCase* lc = group && group->GetLoadCaseCount() > 0 ? group->GetLoadCase(0) : nullptr;
    if (!lc)
    {
        AfxMessageBox(IDS_TWO_GROUPS, MB_OK);
        return false;
    }
    CULRunOutcome outcome = Outcome();
    // The lambda runs inside Request, under the guard and with this dialog attached as observer,
    // so progress reports arrive while GetULR1 and GetULR2 calculate.
    const bool fetched = outcome.Request(m_pSystem, this, [&] {
        // A single-order run clears the other order's totals and results, so the report and the
        // diagrams see only one order.
        if (theory == 0)
        {
            m_dLoadFactor2 = 0.0;
            m_nHinges2 = 0;
            m_pResults2 = nullptr;
            m_pResults1 = lc->GetULR1(*m_pProp);
            // A list already filled by progress reports keeps its lines; an empty one is filled
            // from the fetched steps.
            if (m_list1.GetCount() == 0)
                FillList(m_list1, 1);
        }
        else if (theory == 1)
        {
            m_dLoadFactor1 = 0.0;
            m_nHinges1 = 0;
            m_pResults1 = nullptr;
            m_pResults2 = lc->GetULR2(*m_pProp);
            if (m_list2.GetCount() == 0)
                FillList(m_list2, 2);
        }
        else
        {
            // An order whose results report it finished is kept, so a resumed two-order run
            // fetches only an unfinished order.
            if (!m_pResults1 || !m_pResults1->GetProp().IsFirstOrderFinished())
                m_pResults1 = lc->GetULR1(*m_pProp);
            if (!m_pResults2 || !m_pResults2->GetProp().IsSecondOrderFinished())
                m_pResults2 = lc->GetULR2(*m_pProp);
            if (m_list1.GetCount() == 0)
                FillList(m_list1, 1);
            if (m_list2.GetCount() == 0)
                FillList(m_list2, 2);
        }
    });
    // Conclude runs only when the fetch raised no exception.
    return fetched && outcome.Conclude(theory);
}

bool CUltimateLoadDlg::WriteReport()
{
    // Binary mode writes line endings unchanged, and trunc replaces any earlier report.
    std::ofstream out(m_reportPath, std::ios::binary | std::ios::trunc);
    out.imbue(PersonNumberLocale());
    if (out)
    {
        const int theory = m_pProp ? m_pProp->GetTheory() : -1;
        if (theory == 0)
            WriteUltimateLoadReport(out, m_pResults1);
        else if (theory == 1)
            WriteUltimateLoadReport2(out, m_pResults2);
        else if (theory == 2)
        {
            WriteUltimateLoadReport(out, m_pResults1);
            // Five line breaks separate the two reports of a two-order run.
            out << "\n\n\n\n\n";
            WriteUltimateLoadReport2(out, m_pResults2);
        }
        out.close();
    }
    // The stream is tested after close, so a failed open, write or close shows the message with
    // the path.
    if (out)
        return true;
    CString format, text;
    format.LoadString(IDS_REPORT_FAILED);
    text.Format(format, m_reportPath.c_str());
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

void CUltimateLoadDlg::OnContinue()
{
    if (m_bRunning)
        return;
    UpdateData(TRUE);
    // The second test reads the state after any resume the first one started, so both can run in
    // turn.
    if (m_pResults1 && m_pResults1->GetState() == 20)
        ResumeCalculation();
    if (m_pResults2 && m_pResults2->GetState() == 23)
        ResumeCalculation();
    UpdateData(FALSE);
}

void CUltimateLoadDlg::OnNextHinge()
{
    if (m_bRunning || !m_pProp)
        return;
    const int theory = m_pProp->GetTheory();
    // Unlike Continue, next-hinge resumes for any valid theory without testing a state.
    if (theory >= 0 && theory <= 2)
        ResumeCalculation();
}

void CUltimateLoadDlg::ResumeCalculation()
{
    if (m_bRunning)
        return;
    m_bRunning = true;
    EnableRunControls(false, true);
    // The lists are rebuilt from the steps already computed, so the resumed run adds after them.
    m_list1.ResetContent();
    m_list2.ResetContent();
    FillList(m_list1, 1);
    FillList(m_list2, 2);
    const int s1 = m_pResults1 ? m_pResults1->GetState() : 0;
    const int s2 = m_pResults2 ? m_pResults2->GetState() : 0;
    // Progress lines are added only for a first order in state 20 or 21 and a second order in
    // state 23 or 24; an order without results counts as state 0 and stays quiet.
    m_bQuiet1 = !(s1 == 20 || s1 == 21);
    m_bQuiet2 = !(s2 == 23 || s2 == 24);
    if (m_pProp)
        m_pProp->SetRestart(false);
    UpdateData(TRUE);
    m_bCancel = false;
    CopyOptions();
    ClearTexts();
    if (ShowResults())
        Outcome().RefreshTotals();
    m_bRunning = false;
    EnableRunControls(true, true);
}

void CUltimateLoadDlg::OnAbort()
{
    // The run polls this flag through IsCalcCancelled.
    m_bCancel = true;
    if (m_pProp)
        m_pProp->SetRestart(false);
    // During a run the controls open again when the run has returned.
    if (!m_bRunning)
        EnableRunControls(true, true);
}

void CUltimateLoadDlg::OnCalcProgress(CCalcULProgress* p)
{
    // Totals are taken from each report, even for a quiet order.
    Outcome().TakeProgressTotals(p);
    if (p->IsFirstOrder() && !m_bQuiet1)
    {
        // AppendStep skips a step the list already shows, so repeated reports of one step add only
        // one line.
        CULRunOutcome::AppendStep(m_list1, p->GetStepCount(), p->GetStepLoadFactor(), kStepFormat);
        UpdateData(FALSE);
    }
    if (p->IsSecondOrder() && !m_bQuiet2)
    {
        CULRunOutcome::AppendStep(m_list2, p->GetStepCountSecondOrder(), p->GetStepLoadFactorSecondOrder(),
                                  kStepFormat);
        UpdateData(FALSE);
    }
    // Pumping lets Abort and Escape reach their handlers during the run, and a cancel seen there
    // is then latched into m_bCancel for the next poll.
    PumpCalculationMessages();
    ULCancelRequested(m_bCancel);
}

bool CUltimateLoadDlg::IsCalcCancelled()
{
    return ULCancelRequested(m_bCancel);
}

bool CUltimateLoadDlg::CheckResultsForDiagram(bool copyRefine)
{
    UpdateData(TRUE);
    // The refine setting is saved before CopyOptions overwrites it, and restored when copyRefine
    // is false, as for the determinant.
    const bool refine = m_pProp && m_pProp->IsRefineSubdivision();
    CopyOptions();
    if (!copyRefine && m_pProp)
        m_pProp->SetRefineSubdivision(refine);
    return Outcome().CheckForDiagram(kTotalIds);
}

void CUltimateLoadDlg::OnLoadDeflectionDiagram()
{
    if (m_bRunning || !CheckResultsForDiagram(true))
        return;
    // After the modal diagram closes, the fields are read back and the totals taken again from the
    // last steps.
    Outcome().OpenDeflectionDiagram();
    UpdateData(TRUE);
    Outcome().RefreshTotals();
}

void CUltimateLoadDlg::OnInteractionDiagram()
{
    if (m_bRunning || !CheckResultsForDiagram(true))
        return;
    Outcome().OpenInteractionDiagram(m_dMaterialSafety, m_interactionBox.GetCurSel());
    UpdateData(TRUE);
    Outcome().RefreshTotals();
}

void CUltimateLoadDlg::OnDeterminant()
{
    if (m_bRunning || !CheckResultsForDiagram(false))
        return;
    Outcome().OpenDeterminant();
    UpdateData(TRUE);
    Outcome().RefreshTotals();
}

void CUltimateLoadDlg::OnSecondOrderOptions()
{
    if (!m_pSystem)
        return;
    CUltimateLoad_IIO_OptionsDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // The callback runs only when the options were written and a callback is set;
    // OpenUltimateLoadDlg sets none.
    if (WriteSecondOrderOptions(m_pSystem->GetCalcOptionsObj(), dlg.m_dAccuracyN, dlg.m_dEpsilon, dlg.m_nMaxIter) &&
        m_onCalcOptionsChanged)
        m_onCalcOptionsChanged();
}

INT_PTR OpenUltimateLoadDlg(CSystem& system, CUL_Prop& options)
{
    // ShowResults reads its load case from the second group, so fewer than two groups stops here
    // before the dialog opens.
    if (system.GetLCGroupCount() < 2)
    {
        AfxMessageBox(IDS_TWO_GROUPS, MB_OK);
        return IDCANCEL;
    }
    CUltimateLoadDlg dlg;
    dlg.m_pProp = &options;
    dlg.m_pSystem = &system;
    // CopyOptions writes into the caller's options object, so the chosen settings remain after the
    // dialog closes.
    return dlg.DoModal();
}
