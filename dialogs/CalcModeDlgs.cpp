/*
 * Runs the stability and eigenfrequency calculations of a load case from dialogs and shows their
 * results. Two small progress windows run a calculation without offering any options. The two full
 * dialogs write the chosen options into the system's calc options, lock their controls and attach
 * themselves as observer for one run; afterwards they fill the eigenvalue list from the results.
 * Each progress callback copies the current numbers into the controls and pumps pending events
 * through PumpRun, where a cancel request sets the dialog's cancel flag. Selecting a row shows
 * that mode in the view, and the eigenfrequency dialog can animate a mode by scaling its diagram
 * on a timer.
 */
#include "dialogs/CalcModeDlgs.h"

#include "calc/CalcDynamicProgress.h"
#include "calc/CalcStabilityProgress.h"
#include "dialogs/DeterminantPlotDlg.h"
#include "loads/LoadCase.h"
#include "model/CalcOptions.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/NumberEntry.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"
#include "results/SystemR1.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace
{
// Stability dialog.
constexpr int IDC_LIST = 1477;
constexpr int IDC_PROGRESS = 1338;
constexpr int IDC_START = 1341;
constexpr int IDC_SPIN = 1340;
constexpr int IDC_COUNT = 1339;
constexpr int IDC_SUBSPACE = 1207;
constexpr int IDC_INVERSE = 1195;
constexpr int IDC_INCREASING = 1194;
constexpr int IDC_ACTUAL = 1342;
constexpr int IDC_LAST = 1344;
constexpr int IDC_NUMBER = 1155;
constexpr int IDC_MINMAX = 1127;
constexpr int IDC_EFFLENGTH = 1128;
constexpr int IDC_AXIAL = 1129;
constexpr int IDC_POSITIVE = 1597;
constexpr int IDC_NEGATIVE = 1295;
constexpr int IDC_START_VALUE = 1366;
constexpr int IDC_MAX_STEP = 1367;
constexpr int IDC_MEMBER_RESULTS = 1209;
constexpr int IDC_PLOT = 1675;
constexpr int IDC_OPTIONS = 1722;
// Stability progress window.
constexpr int IDC_METHOD_LABEL = 1595;
constexpr int IDC_CURRENT_LABEL = 1596;
// These ids belong to the progress window's template, so their numbers may equal ids of the
// stability dialog, such as IDC_MAX_STEP and IDC_START_VALUE.
constexpr int IDC_CURRENT_VALUE = 1367;
constexpr int IDC_CURRENT_NO = 1366;
constexpr int IDC_CURRENT_NO_LABEL = 1597;
// Eigenfrequency dialog.
constexpr int IDC_DYN_SPIN = 1734;
constexpr int IDC_SELFWEIGHT = 1663;
constexpr int IDC_PLAY = 1670;
constexpr int IDC_STOP = 1672;
constexpr int IDC_DELAY = 1673;
constexpr int IDC_DELAY_SPIN = 1733;
constexpr int IDC_MASS = 1674;

// Stability method radio index <-> stored method.
int MethodOfRadio(int radio)
{
    // The radio order differs from the stored order: radio 1 is stored method 2 and radio 2 is
    // stored method 1. A result of -1 means no radio or an unknown method, and OnStartCalculation
    // then leaves the stored method as it is.
    switch (radio)
    {
    case 0: return 0;   // sub-space
    case 1: return 2;   // inverse iteration
    case 2: return 1;   // increasing load factor
    default: return -1;
    }
}

// Inverse of MethodOfRadio, so RadioOfMethod(MethodOfRadio(r)) == r for r from 0 to 2.
int RadioOfMethod(int method)
{
    switch (method)
    {
    case 0: return 0;
    case 2: return 1;
    case 1: return 2;
    default: return -1;
    }
}

// The format must hold exactly one double conversion, such as "%.3f".
CString Fmt(const char* format, double v)
{
    CString s;
    s.Format(format, v);
    return s;
}

CString FmtU(unsigned v)
{
    CString s;
    s.Format("%u", v);
    return s;
}

// Returns -1 when the list has no widget or no row is selected; otherwise it returns the lowest
// selected index.
int FirstSelectedRow(const CListCtrl& list)
{
    return list.GetWidget() ? list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

// Qt applies a changed modality only when the window is shown again, which is why the window is
// hidden before the change.
void MakeApplicationModal(QWidget* w)
{
    if (!w)
        return;
    w->hide();
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

// A function-local static: one hook for the whole program, empty until SetCalcProgressHook
// installs one.
std::function<void()>& ProgressHook()
{
    static std::function<void()> hook;
    return hook;
}

// Pumps the pending events of a run; Escape seen there cancels it.
void PumpRun(bool& cancel)
{
    // The hook runs before the event pump. Cancel is only ever set here and never cleared, so
    // clearing it is left to the caller.
    if (ProgressHook())
        ProgressHook()();
    PumpCalculationMessages();
    if (IsCalculationCancelled())
        cancel = true;
}

// Attaches an observer for the lifetime of the object.
template <class Observer, void (CSystem::*Detach)()>
struct SAttached
{
    CSystem* system;
    // Detaching in the destructor ends the observation even when the calculation leaves by an
    // exception. Attaching stays with the caller and happens before this object is made.
    ~SAttached() { (system->*Detach)(); }
};
} // namespace

// Installs the hook and returns the one it replaced, so a second call can put the old hook back;
// passing an empty function removes the hook.
std::function<void()> SetCalcProgressHook(std::function<void()> hook)
{
    std::swap(ProgressHook(), hook);
    return hook;
}

// --- progress windows -------------------------------------------------------------

CCalcStabilityControlDlg::CCalcStabilityControlDlg() : CDialog(IDD) {}

BOOL CCalcStabilityControlDlg::Create(CWnd* parent)
{
    if (!CDialog::Create(IDD, parent))
        return FALSE;
    // The window is made application-modal after creation, so the rest of the program takes no
    // input while it runs a calculation.
    MakeApplicationModal(GetWidget());
    return TRUE;
}

BOOL CCalcStabilityControlDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CSystem* system = m_pLoadCase ? m_pLoadCase->GetSystemPtr() : nullptr;
    if (!system)
        return TRUE;
    UINT label = 0;
    int show = -1;
    // Only stored method 1 shows the current eigenvalue number and value; methods 0 and 2 hide
    // them. An unknown method leaves the label and fields as the template has them.
    switch (system->GetCalcOptions()->GetStabilityMethod())
    {
    case 0: label = 2708, show = SW_HIDE; break;
    case 1: label = 2707, show = SW_SHOW; break;
    case 2: label = 2709, show = SW_HIDE; break;
    default: break;
    }
    if (label)
        SetDlgItemText(IDC_METHOD_LABEL, LoadResString(label));
    if (show >= 0)
        for (int id : {IDC_CURRENT_LABEL, IDC_CURRENT_NO, IDC_CURRENT_NO_LABEL, IDC_CURRENT_VALUE})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(show);
    return TRUE;
}

void CCalcStabilityControlDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CURRENT_VALUE, m_dEigenValue);
    DDX_Text(pDX, IDC_CURRENT_NO, m_nEigenValueNo);
}

void CCalcStabilityControlDlg::RunCalculation()
{
    if (!m_pLoadCase)
        return;
    CSystem* system = m_pLoadCase->GetSystemPtr();
    // The guard lives for the whole run. m_bCancel is reset first, because OnCancel or the end of
    // an earlier run left it true.
    CCalculationGuard guard;
    m_bCancel = false;
    system->AttachStabilityObserver(this);
    {
        SAttached<IQStabilityObserver, &CSystem::DetachStabilityObserver> attached{system};
        // The result is not kept here. Progress arrives through the attached observer while this
        // call runs.
        m_pLoadCase->GetRS();
    }
    // Left true after the run, the same state that OnCancel produces.
    m_bCancel = true;
}

void CCalcStabilityControlDlg::OnCancel()
{
    m_bCancel = true;   // the window stays until its caller destroys it
}

void CCalcStabilityControlDlg::OnCalcProgress(CCalcStabilityProgress* progress)
{
    // Copies the progress into the members, shows them, and then lets pending events and a cancel
    // request through.
    m_nEigenValueNo = progress->GetEigenValueNo();
    m_dEigenValue = progress->GetLoadFactor();
    UpdateData(FALSE);
    PumpRun(m_bCancel);
}

CCalcDynamicControlDlg::CCalcDynamicControlDlg() : CDialog(IDD) {}

BOOL CCalcDynamicControlDlg::Create(CWnd* parent)
{
    if (!CDialog::Create(IDD, parent))
        return FALSE;
    MakeApplicationModal(GetWidget());
    return TRUE;
}

// The same sequence as the stability window, with GetRDyn and the dynamic observer.
void CCalcDynamicControlDlg::RunCalculation()
{
    if (!m_pLoadCase)
        return;
    CSystem* system = m_pLoadCase->GetSystemPtr();
    CCalculationGuard guard;
    m_bCancel = false;
    system->AttachDynamicObserver(this);
    {
        SAttached<IQDynamicObserver, &CSystem::DetachDynamicObserver> attached{system};
        m_pLoadCase->GetRDyn();
    }
    m_bCancel = true;
}

void CCalcDynamicControlDlg::OnCancel()
{
    m_bCancel = true;
}

// Nothing is read from the progress here: the controls are refreshed from the members and pending
// events are pumped.
void CCalcDynamicControlDlg::OnCalcProgress(CCalcDynamicProgress*)
{
    UpdateData(FALSE);
    PumpRun(m_bCancel);
}

// --- stability dialog -----------------------------------------------------------------

CCalcStabLFDlg::CCalcStabLFDlg() : CDialog(IDD)
{
    MapCommand(IDC_START, BN_CLICKED, [this] { OnStartCalculation(); });
    MapCommand(IDC_MEMBER_RESULTS, BN_CLICKED, [this] {
        // Ignored during a run. With no row selected, the first mode (0) is passed.
        if (!m_hooks.memberResults || m_bRunning)
            return;
        const int row = FirstSelectedRow(m_list);
        m_hooks.memberResults(row < 0 ? 0 : row);
    });
    for (int id : {IDC_EFFLENGTH, IDC_MINMAX, IDC_AXIAL})
        MapCommand(id, BN_CLICKED, [this] {
            // UpdateData runs first so that the check-box members match the controls before the
            // mode is shown again.
            UpdateData(TRUE);
            ShowSelectedMode();
        });
    MapNotify(IDC_LIST, NM_CLICK, [this](NMHDR*, LRESULT* r) {
        ShowSelectedMode();
        *r = 0;
    });
    MapNotify(IDC_LIST, LVN_ITEMCHANGED, [this](NMHDR*, LRESULT* r) {
        ShowSelectedMode();
        *r = 0;
    });
    for (int id : {IDC_SUBSPACE, IDC_INCREASING})
        MapCommand(id, BN_CLICKED, [this] {
            // Switching between sub-space and increasing load factor clears the old list and
            // enables the inputs of the new method. The inverse radio below only clears the list.
            UpdateData(TRUE);
            EmptyList();
            EnableForMethod();
        });
    MapCommand(IDC_INVERSE, BN_CLICKED, [this] { EmptyList(); });
    MapCommand(IDC_POSITIVE, BN_CLICKED, [this] { OnSign(false); });
    MapCommand(IDC_NEGATIVE, BN_CLICKED, [this] { OnSign(true); });
    MapCommand(IDC_PLOT, BN_CLICKED, [this] { OnPlotDeterminant(); });
    MapCommand(IDC_OPTIONS, BN_CLICKED, [this] { OnOptions(); });
    // Any change of the count, start value or maximum step makes the listed eigenvalues stale, so
    // the list is emptied.
    for (int id : {IDC_COUNT, IDC_START_VALUE, IDC_MAX_STEP})
        MapCommand(id, EN_CHANGE, [this] { EmptyList(); });
}

// Returns 0 when there is no load case, system or R1. Callers raise it to at least 1 for the spin
// range and the count check.
UINT CCalcStabLFDlg::FreeDofCount() const
{
    CSystem* system = m_pLoadCase ? m_pLoadCase->GetSystemPtr() : nullptr;
    IQSystemR1* r1 = system ? system->GetSystemR1() : nullptr;
    return r1 ? r1->GetFreeDofCount() : 0;
}

BOOL CCalcStabLFDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CSystem* system = m_pLoadCase ? m_pLoadCase->GetSystemPtr() : nullptr;
    IQSystemR1* r1 = system ? system->GetSystemR1() : nullptr;
    // Without R1, or with a non-zero R1 status, message 2461 is shown and the dialog ends with
    // IDCANCEL before any control is filled.
    if (!r1 || r1->GetStatus() != 0)
    {
        AfxMessageBox(2461, MB_OK);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    // A system with 0 free degrees of freedom still gets the range 1 to 1.
    m_spin.SetRange32(1, static_cast<int>(std::max<UINT>(FreeDofCount(), 1)));
    if (m_pView)
        m_display = m_pView->GetStabilityDisplay();
    m_list.InsertColumn(0, LoadResString(2463), LVCFMT_RIGHT, 40);
    m_list.InsertColumn(1, LoadResString(2464), LVCFMT_RIGHT, 110);
    m_list.InsertColumn(2, LoadResString(2465), LVCFMT_RIGHT, 90);
    m_list.InsertColumn(3, LoadResString(2466), LVCFMT_RIGHT, 90);

    const IQCalcOptions* o = system->GetCalcOptions();
    m_nEigenvalues = o->GetNumEigenvalues();
    m_nMethod = RadioOfMethod(o->GetStabilityMethod());
    // Stored sign 1 selects the first radio and -1 the second; any other value checks neither
    // (radio -1).
    m_nSign = o->GetEigenvalueSign() == 1 ? 0 : (o->GetEigenvalueSign() == -1 ? 1 : -1);
    m_dStart = o->GetStartLoadFactor();
    m_dMaxStep = o->GetMaxLoadFactorStep();
    m_bMinMax = m_display.minMax ? 1 : 0;
    m_bEffectiveLength = m_display.effectiveLength ? 1 : 0;
    m_bAxialForces = m_display.axialForces ? 1 : 0;
    // Valid results that already exist are shown at once, without a new run.
    if (m_pLoadCase->IsRSValid())
    {
        m_pResults = m_pLoadCase->GetRS();
        FillEigenvalueList();
    }
    EnableForMethod();
    // Buttons whose dialog the program does not offer (yet) stay disabled.
    if (CWnd* w = GetDlgItem(IDC_OPTIONS))
        w->EnableWindow(m_hooks.editOptions ? TRUE : FALSE);
    if (CWnd* w = GetDlgItem(IDC_MEMBER_RESULTS))
        w->EnableWindow(m_hooks.memberResults ? TRUE : FALSE);
    UpdateData(FALSE);
    return TRUE;
}

void CCalcStabLFDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_PROGRESS, m_progress);
    DDX_Control(pDX, IDC_START, m_start);
    DDX_Control(pDX, IDC_SPIN, m_spin);
    DDX_Text(pDX, IDC_COUNT, m_nEigenvalues);
    // The count goes to the calculation: at least one, at most the free
    // degrees of freedom (the spin's range is no check of typed text).
    DDV_MinMaxInt(pDX, m_nEigenvalues, 1, static_cast<int>(std::max<UINT>(FreeDofCount(), 1)));
    DDX_Radio(pDX, IDC_SUBSPACE, m_nMethod);
    DDX_DoubleReq(pDX, IDC_ACTUAL, m_dActual);
    DDX_DoubleReq(pDX, IDC_LAST, m_dLast);
    DDX_Text(pDX, IDC_NUMBER, m_nNumber);
    DDX_Check(pDX, IDC_MINMAX, m_bMinMax);
    DDX_Check(pDX, IDC_EFFLENGTH, m_bEffectiveLength);
    DDX_Radio(pDX, IDC_POSITIVE, m_nSign);
    DDX_Double(pDX, IDC_START_VALUE, m_dStart);
    DDX_Check(pDX, IDC_AXIAL, m_bAxialForces);
    DDX_DoubleReq(pDX, IDC_MAX_STEP, m_dMaxStep);
    // 0 lets the run double its step; a negative step would never end.
    DDV_AtLeast(pDX, m_dMaxStep, 0.0);
}

void CCalcStabLFDlg::EmptyList()
{
    if (m_list.GetWidget())
        m_list.DeleteAllItems();
}

void CCalcStabLFDlg::OnSign(bool negative)
{
    UpdateData(TRUE);
    // The sign radios change only the sign of the start value: 2.5 with negative becomes -2.5, and
    // -2.5 with positive becomes 2.5.
    m_dStart = negative ? -std::fabs(m_dStart) : std::fabs(m_dStart);
    EmptyList();
    UpdateData(FALSE);
}

void CCalcStabLFDlg::OnOptions()
{
    // Only when editOptions returns true is the list cleared and optionsChanged called.
    if (m_bRunning || !m_hooks.editOptions)
        return;
    if (m_hooks.editOptions())
    {
        EmptyList();
        if (m_hooks.optionsChanged)
            m_hooks.optionsChanged();
    }
}

void CCalcStabLFDlg::EnableForMethod()
{
    // The listed controls, among them the start value, the signs and the progress fields, are
    // enabled only for radio 2 (stored method 1) and disabled for the other two radios.
    const BOOL on = m_nMethod == 2 ? TRUE : FALSE;
    for (int id : {1600, 1601, 1602, 1603, 1598, 1697, 1698, IDC_START_VALUE, IDC_POSITIVE, IDC_NEGATIVE, IDC_LAST,
                   IDC_NUMBER, IDC_ACTUAL, IDC_PROGRESS})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(on);
}

void CCalcStabLFDlg::OnStartCalculation()
{
    if (m_bRunning)
    {
        // The start button stops a run: ask first.
        m_bCancel = true;
        // The flag is set before the question and set back on No, so only Yes leaves the run
        // cancelled.
        if (AfxMessageBox(2460, MB_YESNO | MB_ICONQUESTION) == IDNO)
            m_bCancel = false;
        return;
    }
    // A failed validation, such as a count outside 1 to the free DOF count or a negative maximum
    // step, stops here with nothing changed.
    if (!UpdateData(TRUE))
        return;
    CSystem* system = m_pLoadCase->GetSystemPtr();
    CWaitCursor wait;
    m_display.show = false;
    CCalcOptions& o = system->GetCalcOptionsObj();
    const int method = MethodOfRadio(m_nMethod);
    // Radio 0 is sign 1 and radio 1 is -1. No radio gives 0, which keeps the stored sign.
    const int sign = m_nSign == 0 ? 1 : (m_nSign == 1 ? -1 : 0);
    // Compared before the setters below, which would otherwise make every value equal, so
    // optionsChanged is called only on a real change.
    const bool changed = (method >= 0 && method != o.GetStabilityMethod()) ||
                         (sign != 0 && sign != o.GetEigenvalueSign()) || m_dStart != o.GetStartLoadFactor() ||
                         m_dMaxStep != o.GetMaxLoadFactorStep() || m_nEigenvalues != o.GetNumEigenvalues();
    if (method >= 0)
        o.SetStabilityMethod(method);
    if (sign != 0)
        o.SetEigenvalueSign(sign);
    o.SetStartLoadFactor(m_dStart);
    o.SetMaxLoadFactorStep(m_dMaxStep);
    o.SetNumEigenvalues(m_nEigenvalues);
    if (changed && m_hooks.optionsChanged)
        m_hooks.optionsChanged();

    // During the run only the start button (as the stop button) and the
    // display switches stay usable.
    const int locked[] = {IDOK, IDC_OPTIONS, IDC_PLOT, IDC_MEMBER_RESULTS, IDC_COUNT, IDC_SPIN, IDC_SUBSPACE,
                          IDC_INVERSE, IDC_INCREASING, IDC_POSITIVE, IDC_NEGATIVE, IDC_START_VALUE, IDC_MAX_STEP};
    // The earlier enabled states are kept, so controls disabled before the run, such as options or
    // member results without a hook, stay disabled afterwards.
    std::vector<std::pair<int, BOOL>> was;
    for (int id : locked)
        if (CWnd* w = GetDlgItem(id))
        {
            was.emplace_back(id, w->IsWindowEnabled());
            w->EnableWindow(FALSE);
        }
    m_start.SetWindowText(LoadResString(2706));
    // The bar runs from 0 to the requested count, and OnCalcProgress moves it to the current
    // eigenvalue number.
    m_progress.SetRange32(0, m_nEigenvalues);
    m_progress.SetPos(0);
    m_bRunning = true;
    {
        // Guard, observer attachment and SAttached all end with this block, so the observer is
        // detached before the controls are restored.
        CCalculationGuard guard;
        m_bCancel = false;
        system->AttachStabilityObserver(this);
        SAttached<IQStabilityObserver, &CSystem::DetachStabilityObserver> attached{system};
        m_pResults = m_pLoadCase->GetRS();
    }
    m_bRunning = false;
    m_bCancel = true;
    for (const auto& [id, enabled] : was)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(enabled);
    // When the dialog has lost its widget while events were pumped during the run, no control is
    // touched any more.
    if (!m_widget)
        return;
    m_start.SetWindowText(LoadResString(2705));
    m_progress.SetPos(0);
    FillEigenvalueList();
    // Values found but not confirmed: say why and what can be changed.
    if (m_pResults && m_pResults->GetStatus() == kStabilityUnconfirmed)
        AfxMessageBox(3489, MB_OK | MB_ICONINFORMATION);
}

void CCalcStabLFDlg::OnCalcProgress(CCalcStabilityProgress* progress)
{
    m_nNumber = progress->GetEigenValueNo();
    m_dLast = progress->GetLastLoadFactor();
    m_dActual = progress->GetLoadFactor();
    // The dialog's count is handed to the running calculation at every step.
    progress->SetRequestedCount(m_nEigenvalues);
    UpdateData(FALSE);
    m_progress.SetPos(m_nNumber);
    PumpRun(m_bCancel);
}

void CCalcStabLFDlg::FillEigenvalueList()
{
    if (!m_list.GetWidget())
        return;
    m_list.DeleteAllItems();
    // Without results the list ends empty, and ShowSelectedMode does nothing because no row is
    // selected.
    const int n = m_pResults ? m_pResults->GetEigenValueCount() : 0;
    for (int i = 0; i < n; ++i)
    {
        const IQEigenValueRS* e = m_pResults->GetEigenValueRS(i);
        m_list.InsertItem(i, FmtU(static_cast<unsigned>(i + 1)));
        m_list.SetItemText(i, 1, Fmt("%.3f", e->GetEigenValue()));
        m_list.SetItemText(i, 2, Fmt("%.3f", e->GetMaxEpsilon()));
        m_list.SetItemText(i, 3, FmtU(static_cast<unsigned>(e->GetModeNumber())));
    }
    // Row 0 is selected, and the ShowSelectedMode call below shows its mode.
    if (n > 0)
        m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    ShowSelectedMode();
}

void CCalcStabLFDlg::ShowSelectedMode()
{
    const int row = FirstSelectedRow(m_list);
    if (row < 0 || !m_pView)
        return;
    m_display.mode = row;
    // The check boxes are read from the controls directly, because list clicks arrive without an
    // UpdateData.
    m_display.minMax = IsDlgButtonChecked(IDC_MINMAX) == 1;
    m_display.effectiveLength = IsDlgButtonChecked(IDC_EFFLENGTH) == 1;
    m_display.axialForces = IsDlgButtonChecked(IDC_AXIAL) == 1;
    m_display.show = true;
    m_pView->ShowStabilityMode(m_display);
}

bool CCalcStabLFDlg::FillDeterminantPlot(const IQLoadCaseRS* results, CChart& chart)
{
    const CList<IQLoadCaseRS::sLoadStep>* steps = results ? results->GetLoadSteps() : nullptr;
    if (!steps || steps->IsEmpty())
        return false;
    // The first pass finds the largest absolute determinant and the largest count of negative
    // pivots, which are the two scales of the plot.
    double dMax = 0.0;
    int cMax = 0;
    for (POSITION pos = steps->GetHeadPosition(); pos;)
    {
        const IQLoadCaseRS::sLoadStep& s = steps->GetNext(pos);
        dMax = std::max(dMax, std::fabs(s.dDeterminant));
        cMax = std::max(cMax, s.nNegativePivots);
    }
    // A largest determinant below the double machine epsilon counts as all zero: there is no plot,
    // and OnPlotDeterminant shows message 2462.
    if (dMax < 2.220446049250313e-16)
        return false;
    for (POSITION pos = steps->GetHeadPosition(); pos;)
    {
        const IQLoadCaseRS::sLoadStep& s = steps->GetNext(pos);
        // Both curves are in percent of their maximum. Determinants 4 and -2 are drawn as 100 and
        // -50, and a pivot count of 3 out of a maximum of 3 is drawn as 100.
        chart.AddData(0, s.dLoadFactor, s.dDeterminant / dMax * 100.0);
        // Every count 0: the counts are drawn as zeros.
        chart.AddData(1, s.dLoadFactor, cMax > 0 ? double(s.nNegativePivots) / cMax * 100.0 : 0.0);
    }
    return true;
}

void CCalcStabLFDlg::OnPlotDeterminant()
{
    if (m_bRunning)
        return;
    CCalcStabilityDetDlg plot(this);
    if (!FillDeterminantPlot(m_pResults, plot.m_chart))
    {
        AfxMessageBox(2462, MB_OK | MB_ICONERROR);
        return;
    }
    plot.DoModal();
}

// --- eigenfrequency dialog ----------------------------------------------------------

CCalcDynamicDlg::CCalcDynamicDlg() : CDialog(IDD)
{
    MapCommand(IDC_START, BN_CLICKED, [this] { OnStartCalculation(); });
    MapNotify(IDC_LIST, LVN_ITEMCHANGED, [this](NMHDR*, LRESULT* r) {
        ShowSelectedMode();
        *r = 0;
    });
    MapCommand(IDC_MINMAX, BN_CLICKED, [this] {
        UpdateData(TRUE);
        ShowSelectedMode();
    });
    MapCommand(IDC_PLAY, BN_CLICKED, [this] { OnPlay(); });
    MapCommand(IDC_STOP, BN_CLICKED, [this] { StopPlaying(); });
    MapCommand(IDC_COUNT, EN_CHANGE, [this] {
        StopPlaying();
        EmptyList();
    });
    MapCommand(IDC_SELFWEIGHT, BN_CLICKED, [this] {
        EmptyList();
        StopPlaying();
    });
    MapCommand(IDC_DELAY, EN_CHANGE, [this] {
        // The new delay applies to a running animation from its next cycle.
        // Only this field is read, and only a valid number, so that typing
        // (an empty field on the way) never raises a message.
        BOOL ok = FALSE;
        // The value is read as signed. A non-number, or a value outside 1 to 1000, leaves m_nDelay
        // unchanged.
        const int delay = static_cast<int>(GetDlgItemInt(IDC_DELAY, &ok, TRUE));
        if (ok && delay >= 1 && delay <= 1000)
            m_nDelay = delay;
    });
    // OnPlay, OnTimer and EndPlaying reach the frame timer only through these two functions.
    m_startTimer = [this](int ms) { SetTimer(kFrameTimer, static_cast<UINT>(ms)); };
    m_stopTimer = [this] { KillTimer(kFrameTimer); };
}

UINT CCalcDynamicDlg::FreeDofCount() const
{
    CSystem* system = m_pLoadCase ? m_pLoadCase->GetSystemPtr() : nullptr;
    IQSystemR1* r1 = system ? system->GetSystemR1() : nullptr;
    return r1 ? r1->GetFreeDofCount() : 0;
}

BOOL CCalcDynamicDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CSystem* system = m_pLoadCase ? m_pLoadCase->GetSystemPtr() : nullptr;
    IQSystemR1* r1 = system ? system->GetSystemR1() : nullptr;
    if (!r1 || r1->GetStatus() != 0)
    {
        AfxMessageBox(2458, MB_OK);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_DELAY_SPIN)))
    {
        // Setting the range may rewrite the buddy; the delay stays as it is.
        const int delay = m_nDelay;
        spin->SetRange32(1, 1000);
        m_nDelay = delay;
    }
    // The count spin runs from 1 to the free DOF count, at least 1.
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_DYN_SPIN)))
        spin->SetRange32(1, static_cast<int>(std::max<UINT>(FreeDofCount(), 1)));
    if (m_pView)
        m_display = m_pView->GetDynamicsDisplay();
    // Nine columns, with headings and widths paired by index.
    const UINT headings[9] = {2710, 2700, 2701, 2702, 2703, 2765, 2766, 2767, 2768};
    const int widths[9] = {30, 130, 215, 95, 40, 90, 100, 80, 80};
    for (int c = 0; c < 9; ++c)
        m_list.InsertColumn(c, LoadResString(headings[c]), LVCFMT_RIGHT, widths[c]);
    m_nEigenvalues = system->GetCalcOptions()->GetDynNumEigenvalues();
    if (m_pLoadCase->IsRDynValid())
    {
        m_pResults = m_pLoadCase->GetRDyn();
        FillEigenvalueList();
    }
    m_bSelfWeight = system->GetCalcOptions()->GetDynSelfWeight() ? 1 : 0;
    m_bMinMax = m_display.minMax ? 1 : 0;
    // This dialog offers no member results, so the button is hidden and disabled.
    if (CWnd* w = GetDlgItem(IDC_MEMBER_RESULTS))
    {
        w->ShowWindow(SW_HIDE);
        w->EnableWindow(FALSE);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CCalcDynamicDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LIST, m_list);
    DDX_Control(pDX, IDC_START, m_start);
    DDX_Text(pDX, IDC_COUNT, m_nEigenvalues);
    DDV_MinMaxInt(pDX, m_nEigenvalues, 1, static_cast<int>(std::max<UINT>(FreeDofCount(), 1)));
    DDX_Check(pDX, IDC_MINMAX, m_bMinMax);
    DDX_Check(pDX, IDC_SELFWEIGHT, m_bSelfWeight);
    DDX_Text(pDX, IDC_DELAY, m_nDelay);
    DDV_MinMaxInt(pDX, m_nDelay, 1, 1000);
    DDX_Text(pDX, IDC_MASS, m_dMass);
}

void CCalcDynamicDlg::EmptyList()
{
    if (m_list.GetWidget())
        m_list.DeleteAllItems();
}

void CCalcDynamicDlg::OnCancel()
{
    // While an animation plays, cancel only stops it and the dialog stays open; a second cancel
    // closes the dialog.
    if (m_bPlaying)
    {
        StopPlaying();
        return;
    }
    CDialog::OnCancel();
}

void CCalcDynamicDlg::OnStartCalculation()
{
    if (m_bRunning)
    {
        m_bCancel = true;
        if (AfxMessageBox(2459, MB_YESNO | MB_ICONQUESTION) == IDNO)
            m_bCancel = false;
        return;
    }
    // No new run is started while an animation plays, or when the input is invalid (count outside
    // 1 to the free DOF count, delay outside 1 to 1000).
    if (m_bPlaying || !UpdateData(TRUE))
        return;
    CSystem* system = m_pLoadCase->GetSystemPtr();
    CWaitCursor wait;
    m_display.show = false;
    CCalcOptions& o = system->GetCalcOptionsObj();
    // The self-weight check box (0 or 1) is compared as a bool with the stored option, before the
    // setters overwrite it.
    const bool changed = m_nEigenvalues != o.GetDynNumEigenvalues() || (m_bSelfWeight == 1) != o.GetDynSelfWeight();
    o.SetDynNumEigenvalues(m_nEigenvalues);
    o.SetDynSelfWeight(m_bSelfWeight == 1);
    if (changed && m_hooks.optionsChanged)
        m_hooks.optionsChanged();

    // As in the stability dialog, the earlier enabled states are saved here and restored after the
    // run.
    const int locked[] = {IDOK, IDC_PLAY, IDC_COUNT, IDC_DYN_SPIN, IDC_SELFWEIGHT};
    std::vector<std::pair<int, BOOL>> was;
    for (int id : locked)
        if (CWnd* w = GetDlgItem(id))
        {
            was.emplace_back(id, w->IsWindowEnabled());
            w->EnableWindow(FALSE);
        }
    m_start.SetWindowText(LoadResString(2697));
    m_bRunning = true;
    {
        CCalculationGuard guard;
        m_bCancel = false;
        system->AttachDynamicObserver(this);
        SAttached<IQDynamicObserver, &CSystem::DetachDynamicObserver> attached{system};
        m_pResults = m_pLoadCase->GetRDyn();
    }
    m_bRunning = false;
    m_bCancel = true;
    for (const auto& [id, enabled] : was)
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(enabled);
    // The same widget check as in the stability dialog.
    if (!m_widget)
        return;
    m_start.SetWindowText(LoadResString(2698));
    FillEigenvalueList();
    if (m_pResults && m_pResults->GetStatus() == TK_DYN_UNCONFIRMED)
        AfxMessageBox(3489, MB_OK | MB_ICONINFORMATION);
}

void CCalcDynamicDlg::OnCalcProgress(CCalcDynamicProgress* progress)
{
    progress->SetRequestedCount(m_nEigenvalues);
    UpdateData(FALSE);
    PumpRun(m_bCancel);
}

void CCalcDynamicDlg::FillEigenvalueList()
{
    const int n = m_pResults ? m_pResults->GetEigenValueCount() : 0;
    // The total mass is taken from the first eigenvalue, and -1 is shown when there are no
    // results. The field is updated even when the list has no widget.
    m_dMass = n > 0 ? m_pResults->GetEigenValueRDyn(0)->GetTotalMass() : -1.0;
    UpdateData(FALSE);
    if (!m_list.GetWidget())
        return;
    m_list.DeleteAllItems();
    for (int i = 0; i < n; ++i)
    {
        const IQEigenValueRDyn* e = m_pResults->GetEigenValueRDyn(i);
        m_list.InsertItem(i, FmtU(static_cast<unsigned>(i + 1)));
        m_list.SetItemText(i, 1, Fmt("%.3f", e->GetFrequency()));
        m_list.SetItemText(i, 2, Fmt("%.3f", e->GetAngularFrequency()));
        m_list.SetItemText(i, 3, Fmt("%.3f", e->GetPeriod()));
        m_list.SetItemText(i, 4, FmtU(static_cast<unsigned>(e->GetModeNumber())));
        m_list.SetItemText(i, 5, Fmt("%.3f", e->GetModalMass()));
        m_list.SetItemText(i, 6, Fmt("%.3f", e->GetModalStiffness()));
        // Participation factors are shown in percent: 0.25 appears as 25.000.
        m_list.SetItemText(i, 7, Fmt("%.3f", e->GetParticipationU() * 100.0));
        m_list.SetItemText(i, 8, Fmt("%.3f", e->GetParticipationW() * 100.0));
    }
    if (n > 0)
        m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    ShowSelectedMode();
}

void CCalcDynamicDlg::ShowSelectedMode()
{
    const int row = FirstSelectedRow(m_list);
    if (row < 0 || !m_pView)
        return;
    m_display.mode = row;
    m_display.minMax = IsDlgButtonChecked(IDC_MINMAX) == 1;
    m_display.show = true;
    m_pView->ShowDynamicsMode(m_display);
}

double CCalcDynamicDlg::FrameFactor(int frame)
{
    // Counted in whole tenths, so that a cycle has exactly 40 frames.
    frame = ((frame % kFramesPerCycle) + kFramesPerCycle) % kFramesPerCycle;
    // With 40 frames per cycle, frames 0 to 19 go from 1.0 down to -0.9 (frame 5 gives 0.5).
    // Frames 20 to 39 go from -1.0 up to 0.9 (frame 25 gives -0.5). A negative frame is wrapped
    // first, so -1 becomes 39 and gives 0.9.
    return frame < kFramesPerCycle / 2 ? 1.0 - frame / 10.0 : -1.0 + (frame - kFramesPerCycle / 2) / 10.0;
}

void CCalcDynamicDlg::OnPlay()
{
    // Needs valid input, no run and no animation already playing, then a selected row and a view;
    // otherwise nothing happens.
    if (m_bPlaying || m_bRunning || !UpdateData(TRUE))
        return;
    if (FirstSelectedRow(m_list) < 0 || !m_pView)
        return;
    for (int id : {IDOK, IDC_START, IDC_PLAY})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(FALSE);
    ShowSelectedMode();
    m_pView->RedrawView();
    // The view's diagram scales and auto-scale flag are saved before the first frame changes them,
    // and EndPlaying puts them back.
    m_pView->GetDiagramScales(m_savedScales, m_savedAutoScale);
    m_bPlaying = true;
    m_nFrame = 0;
    ShowFrame();
    m_startTimer(GetFrameDelayMs());
}

void CCalcDynamicDlg::ShowFrame()
{
    // Of the eight scales, only the mode-shape entry is multiplied by the frame factor; the others
    // stay as saved.
    double scales[8];
    std::copy(std::begin(m_savedScales), std::end(m_savedScales), scales);
    scales[kModeShapeScale] = FrameFactor(m_nFrame) * m_savedScales[kModeShapeScale];
    m_pView->SetDiagramScales(scales, false);
    m_pView->RedrawView();
}

void CCalcDynamicDlg::OnTimer(UINT_PTR id)
{
    if (id != kFrameTimer || !m_bPlaying)
        return;
    // The frame wraps to 0 after kFramesPerCycle frames, and at that point the timer restarts with
    // the delay now entered.
    m_nFrame = (m_nFrame + 1) % kFramesPerCycle;
    ShowFrame();
    // The delay is read anew at the start of every cycle.
    if (m_nFrame == 0)
        m_startTimer(GetFrameDelayMs());
}

// Does nothing when no animation runs, so the count and self-weight handlers may call it at any
// time.
void CCalcDynamicDlg::StopPlaying()
{
    if (!m_bPlaying)
        return;
    EndPlaying();
}

void CCalcDynamicDlg::EndPlaying()
{
    // m_bPlaying is cleared first, so OnTimer ignores a tick that is still pending.
    m_bPlaying = false;
    m_stopTimer();
    if (m_pView)
    {
        m_pView->SetDiagramScales(m_savedScales, m_savedAutoScale);
        m_pView->RedrawView();
    }
    // OK, start and play are enabled unconditionally, unlike after a run, which restores the saved
    // states.
    for (int id : {IDOK, IDC_START, IDC_PLAY})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(TRUE);
}
