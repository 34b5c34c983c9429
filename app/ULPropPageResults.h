#pragma once
// The second page of the ultimate-load sheet: starts, aborts, continues and
// steps the calculation with the options of the first page, follows its
// progress as the observer of the structure, lists the steps of either order,
// shows a chosen step's structure in the graphic view and opens the
// load-deflection and interaction diagrams.
//
// The calculation runs inside the button handlers on the user-interface
// thread; between its steps the progress handler pumps the events, so that
// Abort (or Escape) can set the cancel flag that the run polls. While a run
// is under way only Abort is enabled, and the sheet neither closes nor
// changes its page.

#include "app/ULRunOutcome.h"
#include "draw/DisplayOptions.h"
#include "loads/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"

class CUL_Prop;
class IQLoadCase;
class IQUltimateLoadR1;
class IQUltimateLoadR2;
class CCalcULProgress;

// What the page needs of the graphic view it was opened from.
class IQULStepView
{
public:
    virtual ~IQULStepView() = default;
    virtual SDisplayOptions GetDisplayOptions() = 0;
    virtual void SetDisplayOptions(const SDisplayOptions& options) = 0;
    virtual void ShowSystem(CSystem* system) = 0;
    virtual void ShowLoadCase(CSystem* system, int lcGroup, int loadCase) = 0;
    // The structure the view shows now.
    virtual CSystem* GetShownSystem() = 0;
};

class CULPropPageResults : public CPropertyPage, public virtual IQULObserver
{
public:
    static constexpr UINT IDD = 478;
    CULPropPageResults();
    ~CULPropPageResults() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void OnCalcProgress(CCalcULProgress* progress) override;
    // Escape seen anywhere during the run counts as well.
    bool IsCalcCancelled() override;

    // Handlers, public for the sheet and the tests.
    void OnStart();
    void OnAbort();
    void OnContinue();
    void OnNextHinge();
    void OnHingeToHinge();
    void OnFirstOrderStepSelected();
    void OnSecondOrderStepSelected();
    void OnDisplaySwitch();
    void OnLoadDeflectionDiagram();
    void OnInteractionDiagram();
    void OnDeterminant();

    bool IsRunning() const { return m_bRunning; }

    IQULStepView* m_pView = nullptr;
    SDisplayOptions m_display;
    CListBox m_list2;
    CListBox m_list1;
    CString m_strText1;
    CString m_strText2;
    double m_dLoadFactor2 = 0.0;
    double m_dLoadFactor1 = 0.0;
    int m_nHinges1 = 0;
    int m_nHinges2 = 0;
    int m_bHingeToHinge = 0;
    int m_bM = 0, m_bN = 0, m_bQ = 0, m_bS = 0, m_bD = 0, m_bMi = 0;
    IQLoadCase* m_pLoadCase = nullptr;
    CUL_Prop* m_pProp = nullptr;
    CSystem* m_pSystem = nullptr;
    // Where the load case stands in its structure, to show it again.
    int m_nLCGroup = 0;
    int m_nLoadCaseIndex = 0;
    IQUltimateLoadR1* m_pResults1 = nullptr;
    IQUltimateLoadR2* m_pResults2 = nullptr;
    bool m_bCancel = false;
    bool m_bFrozen1 = false;
    bool m_bFrozen2 = false;

private:
    void Enable(std::initializer_list<int> ids, bool enable);
    void EnableForRun();
    void EnableAfterRun(bool resumed, bool success);
    void MoveViewOffSteps();
    void StartCalculation();
    void ResumeCalculation();
    bool ShowResults();
    void FetchFirstOrder();
    void FetchSecondOrder();
    CULRunOutcome Outcome();
    void ClearTexts();
    void ShowStep(CSystem* system, bool secondOrder, double factor);
    bool CheckResultsForDiagram();
    bool IsPP() const;

    bool m_bRunning = false;
    bool m_bAborted = false;
};
