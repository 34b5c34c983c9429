#pragma once
// The stand-alone ultimate-load dialog: options, run control, progress,
// results and diagrams of the calculation in one window. It calculates the
// first load case of the structure's second load-case group and, after every
// successful start, writes the German text report into tktest.txt of the
// temporary folder. No command opens it; OpenUltimateLoadDlg is its opener.

#include "app/ULRunOutcome.h"
#include "loads/System.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <functional>
#include <string>

class CUL_Prop;
class IQUltimateLoadR1;
class IQUltimateLoadR2;
class CCalcULProgress;

class CUltimateLoadDlg : public CDialog, public virtual IQULObserver
{
public:
    static constexpr UINT IDD = 341;
    explicit CUltimateLoadDlg(CWnd* parent = nullptr);
    ~CUltimateLoadDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    void OnCalcProgress(CCalcULProgress* progress) override;
    // Escape seen anywhere during the run counts as well.
    bool IsCalcCancelled() override;

    void OnStart();
    void OnContinue();
    void OnAbort();
    void OnNextHinge();
    void OnLoadDeflectionDiagram();
    void OnInteractionDiagram();
    void OnDeterminant();
    void OnSecondOrderOptions();

    // Where the report goes; the temporary folder's tktest.txt by default.
    std::string m_reportPath;

    CButton m_nextHinge;
    CListBox m_list2;
    CListBox m_list1;
    CButton m_continue;
    CButton m_writeFile;
    CButton m_deflection;
    CButton m_interaction;
    CComboBox m_interactionBox;
    int m_nMethod = 2;
    int m_nTheory = -1;
    int m_nHingeEccentricity = 0;
    CString m_strText1;
    CString m_strText2;
    double m_dLoadFactor1 = 0.0;
    double m_dLoadFactor2 = 0.0;
    int m_nHinges1 = 0;
    int m_nHinges2 = 0;
    int m_nRotationCheck = 0;
    double m_dMaterialSafety = 0.0;
    int m_nSlendernessRadio = 0;
    int m_nRefineRadio = 1;
    int m_nMaxHingeIterations = 0;
    int m_nMaxIterSecondOrder = 0;
    int m_nMaxIterFirstOrder = 0;
    int m_nHingeIteration = -1;
    int m_bHingeToHinge = 0;
    CUL_Prop* m_pProp = nullptr;
    CSystem* m_pSystem = nullptr;
    IQUltimateLoadR1* m_pResults1 = nullptr;
    IQUltimateLoadR2* m_pResults2 = nullptr;
    bool m_bCancel = false;
    bool m_bRefine = false;
    bool m_bQuiet1 = false;
    bool m_bQuiet2 = false;
    int m_nSlendernessValue = 3;
    // Called when the second-order options changed the structure's
    // calculation options (one undo step of the document).
    std::function<void()> m_onCalcOptionsChanged;

private:
    void EnableRunControls(bool enable, bool includingStart);
    void CopyOptions();
    void ClearTexts();
    void StartCalculation();
    void ResumeCalculation();
    bool ShowResults();
    CULRunOutcome Outcome();
    void FillList(CListBox& list, int order);
    bool CheckResultsForDiagram(bool copyRefine);
    bool WriteReport();

    bool m_bRunning = false;
};

// Opens the dialog for `system` with `options`; a structure with fewer than
// two load-case groups gets a message instead.
INT_PTR OpenUltimateLoadDlg(CSystem& system, CUL_Prop& options);
