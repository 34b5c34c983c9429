#pragma once
// The stability and eigenfrequency runs of a load case with progress and
// cancel: two small progress windows that the graphic view opens when it
// needs results that are stale, and two dialogs that set the run's options,
// start and stop it, list the eigenvalues and show the chosen mode in the
// view (the eigenfrequency dialog also animates it).
//
// Every run takes place inside a CCalculationGuard, so that the program's
// commands that would change the structure are disabled while it lasts; the
// progress windows are application-modal for the same reason, and inside the
// dialogs every button that could change the options or start another run is
// disabled during a run.

#include "loads/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <functional>

class CLoadCase;
class IQLoadCaseRS;
class IQLoadCaseRDyn;
class CCalcStabilityProgress;
class CCalcDynamicProgress;

// What the dialogs change in the view that shows the modes.
struct SModeDisplay
{
    bool show = false;            // the mode is drawn
    int mode = 0;                 // zero-based eigenvalue
    bool minMax = false;
    bool effectiveLength = false; // buckling modes only
    bool axialForces = false;     // buckling modes only: axial forces and epsilon
};

class IQModeView
{
public:
    virtual ~IQModeView() = default;
    virtual SModeDisplay GetStabilityDisplay() const = 0;
    virtual SModeDisplay GetDynamicsDisplay() const = 0;
    // Sets the view's display of the mode, rescales its diagrams and redraws it.
    virtual void ShowStabilityMode(const SModeDisplay& display) = 0;
    virtual void ShowDynamicsMode(const SModeDisplay& display) = 0;
    // The eight diagram factors and the automatic-scaling switch.
    virtual void GetDiagramScales(double scales[8], bool& autoScale) const = 0;
    virtual void SetDiagramScales(const double scales[8], bool autoScale) = 0;
    virtual void RedrawView() = 0;
};

// Hooks of the program around the dialogs.
struct SCalcDialogHooks
{
    // The calculation options changed through a dialog: one undo step.
    std::function<void()> optionsChanged;
    // Opens the calculation options; true when the user changed them.
    std::function<bool()> editOptions;
    // Opens the member results of the buckling mode `row`.
    std::function<void(int row)> memberResults;
};

// Called with every progress report of the four dialogs' runs (tests act
// from inside a run through it); returns the previous hook.
std::function<void()> SetCalcProgressHook(std::function<void()> hook);

// Index of the mode-shape factor among the view's eight diagram factors.
constexpr int kModeShapeScale = 0;

// --- progress windows --------------------------------------------------------

class CCalcStabilityControlDlg : public CDialog, public virtual IQStabilityObserver
{
public:
    static constexpr UINT IDD = 460;
    CCalcStabilityControlDlg();
    CLoadCase* m_pLoadCase = nullptr;
    double m_dEigenValue = 0.0;
    int m_nEigenValueNo = 0;
    bool m_bCancel = true;

    // Creates the window application-modal and visible.
    BOOL Create(CWnd* parent);
    void RunCalculation();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnCalcProgress(CCalcStabilityProgress* progress) override;
    bool IsCalcCancelled() override { return m_bCancel; }
};

class CCalcDynamicControlDlg : public CDialog, public virtual IQDynamicObserver
{
public:
    static constexpr UINT IDD = 520;
    CCalcDynamicControlDlg();
    CLoadCase* m_pLoadCase = nullptr;
    bool m_bCancel = true;

    BOOL Create(CWnd* parent);
    void RunCalculation();

    void OnCancel() override;
    void OnCalcProgress(CCalcDynamicProgress* progress) override;
    bool IsCalcCancelled() override { return m_bCancel; }
};

// --- the stability dialog ------------------------------------------------------

class CCalcStabLFDlg : public CDialog, public virtual IQStabilityObserver
{
public:
    static constexpr UINT IDD = 375;
    CCalcStabLFDlg();

    CLoadCase* m_pLoadCase = nullptr;
    IQModeView* m_pView = nullptr;
    SCalcDialogHooks m_hooks;

    CListCtrl m_list;
    CProgressCtrl m_progress;
    CButton m_start;
    CSpinButtonCtrl m_spin;
    int m_nEigenvalues = 2;
    int m_nMethod = 0;
    double m_dActual = 0.0;
    double m_dLast = 0.0;
    int m_nNumber = 0;
    int m_bMinMax = 0;
    int m_bEffectiveLength = 0;
    int m_nSign = -1;
    double m_dStart = 0.0;
    int m_bAxialForces = 0;
    double m_dMaxStep = 0.0;
    bool m_bCancel = true;
    IQLoadCaseRS* m_pResults = nullptr;
    SModeDisplay m_display;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCalcProgress(CCalcStabilityProgress* progress) override;
    bool IsCalcCancelled() override { return m_bCancel; }

    void OnStartCalculation();
    void FillEigenvalueList();
    void ShowSelectedMode();
    void EnableForMethod();
    void OnPlotDeterminant();
    // Fills the determinant plot's two data sets from the run's load steps;
    // false when there is nothing to plot (message 2462).
    static bool FillDeterminantPlot(const IQLoadCaseRS* results, class CChart& chart);

private:
    void EmptyList();
    void OnSign(bool negative);
    void OnOptions();
    UINT FreeDofCount() const;
    bool m_bRunning = false;
};

// --- the eigenfrequency dialog ---------------------------------------------------

class CCalcDynamicDlg : public CDialog, public virtual IQDynamicObserver
{
public:
    static constexpr UINT IDD = 513;
    static constexpr UINT_PTR kFrameTimer = 1;
    // Frames of one animation cycle: the mode from +1 down to -0.9 and from
    // -1 up to 0.9 times its factor, in tenths.
    static constexpr int kFramesPerCycle = 40;
    CCalcDynamicDlg();

    CLoadCase* m_pLoadCase = nullptr;
    IQModeView* m_pView = nullptr;
    SCalcDialogHooks m_hooks;

    CListCtrl m_list;
    CButton m_start;
    int m_nEigenvalues = 0;
    int m_bMinMax = 0;
    int m_bSelfWeight = 0;
    int m_nDelay = 10;            // hundredths of a second
    double m_dMass = 0.0;
    bool m_bCancel = true;
    bool m_bPlaying = false;
    IQLoadCaseRDyn* m_pResults = nullptr;
    SModeDisplay m_display;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;
    void OnCalcProgress(CCalcDynamicProgress* progress) override;
    bool IsCalcCancelled() override { return m_bCancel; }

    void OnStartCalculation();
    void FillEigenvalueList();
    void ShowSelectedMode();
    void OnPlay();
    void StopPlaying();
    // Factor of frame `frame` of a cycle (0 … 39) relative to the saved one.
    static double FrameFactor(int frame);
    int GetFrameDelayMs() const { return m_nDelay * 10; }
    int GetFrame() const { return m_nFrame; }
    // Starts the frame timer (the window layer's timer unless replaced).
    std::function<void(int ms)> m_startTimer;
    std::function<void()> m_stopTimer;

private:
    void EmptyList();
    void ShowFrame();
    void EndPlaying();
    UINT FreeDofCount() const;
    double m_savedScales[8] = {};
    bool m_savedAutoScale = true;
    int m_nFrame = 0;
    bool m_bRunning = false;
};
