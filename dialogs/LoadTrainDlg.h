#pragma once
// The load-train generator's dialog: the name, kind, rule, load-duration
// class and step of the new load-case group, the chain of selected members
// and the train of selected loads of the shown load case. Two buttons close
// it so that the user can pick members (result 1209) or loads (1210) in the
// view; the view keeps one dialog for its lifetime, so the entries and the
// last valid train stay from one opening to the next.

#include "loads/LoadTrain.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CSystem;

constexpr UINT IDD_LOAD_TRAIN = 448;
constexpr int IDC_LT_NAME = 1366;
constexpr int IDC_LT_KIND = 1036;
constexpr int IDC_LT_RULE = 1039;
constexpr int IDC_LT_KLED = 1041;
constexpr int IDC_LT_CHAIN = 1155;
constexpr int IDC_LT_MEMBER_SELECTION = 1209;
constexpr int IDC_LT_LOADS = 1427;
constexpr int IDC_LT_LOAD_SELECTION = 1210;
constexpr int IDC_LT_STEP = 1367;

class CLoadTrain_Dlg : public CDialog
{
public:
    using SConML = CLoadTrain::SConML;
    using STrapezML = CLoadTrain::STrapezML;

    explicit CLoadTrain_Dlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The load case shown in the view; set before every opening.
    void SetLoadCase(CSystem* system, int lcGroup, int loadCase);
    // Makes the group and its load cases in `system`.
    void GenerateLoadCases(CSystem& system);

    const CLoadTrain& GetTrain() const { return m_train; }
    // The rows of the load list as shown: distance and description.
    static CString DescribeConML(UINT startId, const SConML& load);
    static CString DescribeTrapezML(UINT startId, const STrapezML& load);

    CString m_strName;
    double m_dStep = 1.0;
    int m_nRule = 1;
    int m_nKind = 1;
    int m_nKled = 2;

private:
    void FillLoadList();
    void OnSelectionButton(int result);

    CSystem* m_pSystem = nullptr;
    int m_nLCGroup = 0;
    int m_nLoadCase = 0;
    CLoadTrain m_train;
    CListCtrl m_list;
};
