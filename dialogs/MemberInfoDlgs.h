#pragma once
// The numerical results of one member in report lists:
// - CMemberInfo_Dlg: a load case's results along a chosen member, one tab per
//   theory (first order, second order, linearised second order);
// - CMemberInfoSPGR1Dlg: the envelope of a load-case group or a
//   superposition group along a chosen member, one tab per extreme quantity,
//   first order or linearised second order;
// - CMemberInfoStability_Dlg: the buckling values of every member for one
//   critical load factor.
// Every number reads "%.3f"; displacements in mm and rotations in rad/1000
// (values times 1000), forces and moments as the results hold them. Asking
// for results may run their calculation; a calculation that fails shows the
// "invalid results" row.

#include "platform/core/String.h"
#include "platform/ui/Dialog.h"

class IQLoadCase;
class IQLCGroup;
class IQSPGroup;
class IQSPGroupR1;
class IQSPGroupR2;
class IQSystem;
class IQLoadCaseRS;
class CListCtrl;

constexpr UINT IDD_MEMBER_INFO = 372;
constexpr UINT IDD_MEMBER_INFO_GROUP = 445;
constexpr UINT IDD_MEMBER_INFO_STABILITY = 378;
constexpr int IDC_MI_MEMBER = 1333;
constexpr int IDC_MI_LENGTH = 1155;
constexpr int IDC_MI_START_NODE = 1328;
constexpr int IDC_MI_END_NODE = 1329;
constexpr int IDC_MI_TAB = 1334;
constexpr int IDC_MI_NODES = 1330;
constexpr int IDC_MI_POINTS = 1326;
constexpr int IDC_MI_POINT_COUNT = 1331;
constexpr int IDC_MI_FIRST_ORDER = 1635;
constexpr int IDC_MI_LINEARISED = 1636;
constexpr int IDC_MIS_EIGENVALUE = 1348;
constexpr int IDC_MIS_LIST = 1346;

class CMemberInfo_Dlg : public CDialog
{
public:
    explicit CMemberInfo_Dlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateMemberResults();

    double m_dLength = 0.0;
    int m_nPoints = 0;
    CString m_strStartNode;
    CString m_strEndNode;
    // Set by the caller.
    IQLoadCase* m_pLoadCase = nullptr;
    int m_nMember = 0;
    bool m_bSecondOrder = false;
    int m_nStartNode = 0;
    int m_nEndNode = 0;
};

class CMemberInfoSPGR1Dlg : public CDialog
{
public:
    explicit CMemberInfoSPGR1Dlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateMemberResults();

    // The caller sets exactly one of the two groups.
    IQSPGroup* m_pSPGroup = nullptr;
    IQLCGroup* m_pLCGroup = nullptr;
    IQSPGroupR1* m_pR1 = nullptr;
    IQSPGroupR2* m_pR2 = nullptr;
    IQSystem* m_pSystem = nullptr;
    int m_nMember = 0;
    // The view's switches of the member envelope diagrams: for each quantity
    // the maximum and the minimum (u 0/9, w 3/12, phi 6/15, N 18/27,
    // Q 21/30, M 24/33).
    bool m_abMember[36] = {};
    double m_dLength = 0.0;
    int m_nPoints = 0;
    CString m_strEndNode;
    CString m_strStartNode;
    int m_nTheory = 0;
    int m_nEndNode = 0;
    int m_nStartNode = 0;

    // The first index of the envelope vector that tab `t` shows.
    static int GroupOfTab(int t) { return t <= 2 ? 3 * t : 3 * t + 9; }
};

class CMemberInfoStability_Dlg : public CDialog
{
public:
    explicit CMemberInfoStability_Dlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void UpdateBucklingList();

    int m_nEigenvalue = 0;
    IQSystem* m_pSystem = nullptr;
    IQLoadCaseRS* m_pResults = nullptr;
};
