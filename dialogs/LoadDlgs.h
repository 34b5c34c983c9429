#pragma once
// Property dialogs of the loads of a load case: concentrated loads on
// members and nodes, concentrated masses on members and nodes, distributed
// masses, temperature, lack of fit and support settlement, each for one load
// and for several selected loads. They hold values only: the caller sets the
// public members, calls DoModal and reads the members back after IDOK.
//
// The dialogs for several loads share one rule: a value that differs
// between the selected loads opens as an empty field, and its "valid" flag
// tells the caller after OK whether the user gave it a value (an empty field
// keeps every load's own value).

#include "platform/core/Collections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <initializer_list>
#include <utility>

constexpr UINT IDD_CONML_PROP = 197;
constexpr UINT IDD_CONML_MULTI_PROP = 198;
constexpr UINT IDD_CONNL_PROP = 258;
constexpr UINT IDD_CONNL_MULTI_PROP = 259;
constexpr UINT IDD_CONMASSML_PROP = 524;
constexpr UINT IDD_CONMASSML_MULTI_PROP = 523;
constexpr UINT IDD_MASSNL_PROP = 515;
constexpr UINT IDD_MASSNL_MULTI_PROP = 516;
constexpr UINT IDD_MASSML_PROP = 518;
constexpr UINT IDD_MMASSML_PROP = 519;
constexpr UINT IDD_TEMPML_PROP = 191;
constexpr UINT IDD_MTEMPML_PROP = 192;
constexpr UINT IDD_FLACKML_PROP = 193;
constexpr UINT IDD_FLACKML_MULTI_PROP = 194;
constexpr UINT IDD_SETTLEMENT_PROP = 195;
constexpr UINT IDD_SETTLEMENT_MULTI_PROP = 196;

// Controls the load dialogs share.
constexpr int IDC_LOAD_LENGTH = 1030;      // member length, read-only
constexpr int IDC_LOAD_NAME = 1044;        // the load's name
constexpr int IDC_LOAD_MEMBER = 1068;      // member name(s), read-only
constexpr int IDC_LOAD_DIST = 1069;        // distance from the start node
constexpr int IDC_LOAD_END = 1071;         // check box "End of member"
constexpr int IDC_LOAD_NAMES = 1074;       // names of the selected loads, read-only
constexpr int IDC_LOAD_NODE = 1222;        // drop-down list of the node names
constexpr int IDC_LOAD_NODE_X = 1133;      // node position, read-only
constexpr int IDC_LOAD_NODE_Z = 1134;

// Concentrated forces.
constexpr int IDC_LOAD_FX = 1083;
constexpr int IDC_LOAD_FZ = 1088;
constexpr int IDC_LOAD_MY = 1093;
constexpr int IDC_LOAD_ICON_FX = 1080;
constexpr int IDC_LOAD_LABEL_FX = 1081;
constexpr int IDC_LOAD_SYMBOL_FX = 1082;
constexpr int IDC_LOAD_ICON_FZ = 1085;
constexpr int IDC_LOAD_LABEL_FZ = 1086;
constexpr int IDC_LOAD_SYMBOL_FZ = 1087;
constexpr int IDC_LOAD_ICON_MY = 1090;
constexpr int IDC_LOAD_LABEL_MY = 1091;
constexpr int IDC_LOAD_SYMBOL_MY = 1092;
constexpr int IDC_LOAD_GLOBAL = 1077;      // radio "global" (then 1078 "local")
constexpr int IDC_LOAD_LOCAL = 1078;

// Masses.
constexpr int IDC_LOAD_NODE_MASS = 1661;
constexpr int IDC_LOAD_MASS = 1664;

// Temperature, lack of fit, settlement.
constexpr int IDC_LOAD_T = 1066;
constexpr int IDC_LOAD_DTH = 1067;
constexpr int IDC_LOAD_DX = 1070;
constexpr int IDC_LOAD_DZ = 1072;
constexpr int IDC_LOAD_DPHI = 1073;
constexpr int IDC_LOAD_SUPPORT = 1075;        // support name, read-only
constexpr int IDC_LOAD_SUPPORT_NAMES = 1076;  // names of the selected supports
// Icon, label, symbol and unit of each settlement component.
constexpr int IDC_SETTLE_DX_FIRST = 1100;
constexpr int IDC_SETTLE_DZ_FIRST = 1104;
constexpr int IDC_SETTLE_DPHI_FIRST = 1108;

// String ids of the labels of the reference system.
constexpr UINT IDS_CONML_LOCAL_FIRST = 2446;  // 2446..2451: labels and symbols, local
constexpr UINT IDS_CONML_GLOBAL_FIRST = 2452; // 2452..2457: labels and symbols, global

// Focus on the field of the first value that is not zero, its text selected.
void FocusFirstNonZero(CDialog& dialog, std::initializer_list<std::pair<int, double>> fields);
// Whether the edit `id` holds any text.
bool FieldHasText(CDialog& dialog, int id);

// ---- concentrated load on a member ----

class CConML_PropDlg : public CDialog
{
public:
    explicit CConML_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    double m_dFx = 0.0; // kN
    double m_dFz = 0.0; // kN
    double m_dMy = 0.0; // kNm
    CString m_strName;
    CString m_strMember;
    double m_dDist = 0.0;   // m from the start node
    double m_dLength = 0.0; // m, shown only
    int m_nKind = -1;       // 0 global, 1 local, -1 none
    int m_bEnd = 0;         // the caller takes the member length as the distance

private:
    void OnEnd();
};

class CConML_MultiPropDlg : public CDialog
{
public:
    explicit CConML_MultiPropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bKindValid = true;
    bool m_bMyValid = true;
    bool m_bFzValid = true;
    bool m_bFxValid = true;
    double m_dFx = 0.0;
    double m_dFz = 0.0;
    double m_dMy = 0.0;
    CString m_strNames;
    int m_nKind = -1;
};

// ---- concentrated load on a node ----

class CConNL_PropDlg : public CDialog
{
public:
    explicit CConNL_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CComboBox m_cbNode;
    double m_dFx = 0.0;
    double m_dFz = 0.0;
    double m_dMy = 0.0;
    CString m_strName;
    double m_dX = 0.0;
    double m_dZ = 0.0;
    CString m_strNode;              // the chosen node's name
    CList<CString> m_lstNodes{10};  // the names offered, in this order
    int m_nNode = -1;               // after IDOK: position of the chosen entry in m_lstNodes
};

class CConNL_MultiPropDlg : public CDialog
{
public:
    explicit CConNL_MultiPropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bMyValid = true;
    bool m_bFzValid = true;
    bool m_bFxValid = true;
    CString m_strNames;
    double m_dFx = 0.0;
    double m_dFz = 0.0;
    double m_dMy = 0.0;
};

// ---- concentrated mass on a member ----

// A mass below 0 would make the mass matrix indefinite: refused. The
// distance must lie on the member while "End of member" is clear (ticked,
// the caller takes the member length).
class CConMassML_PropDlg : public CDialog
{
public:
    explicit CConMassML_PropDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;

    int m_bEnd = 0;
    double m_dDist = 0.0;
    double m_dMass = 0.0; // t
    CString m_strMember;
    double m_dLength = 0.0;
    CString m_strName;
};

class CConMassML_MultiPropDlg : public CDialog
{
public:
    explicit CConMassML_MultiPropDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bMassValid = true;
    CString m_strNames;
    double m_dMass = 0.0;
};

// ---- masses on nodes, distributed masses ----

class CMassNL_PropDlg : public CDialog
{
public:
    explicit CMassNL_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CComboBox m_cbNode;
    double m_dMass = 0.0; // t
    CString m_strName;
    double m_dX = 0.0;
    double m_dZ = 0.0;
    CString m_strNode;
    CList<CString> m_lstNodes{10};
    int m_nNode = -1; // after IDOK: position of the chosen entry in m_lstNodes
};

class CMassNL_MultiPropDlg : public CDialog
{
public:
    explicit CMassNL_MultiPropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bMassValid = true;
    CString m_strNames;
    double m_dMass = 0.0;
};

class CMassML_PropDlg : public CDialog
{
public:
    explicit CMassML_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strMember;
    CString m_strName;
    double m_dMass = 0.0; // t/m
};

class CMMassML_PropDlg : public CDialog
{
public:
    explicit CMMassML_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bMassValid = true;
    CString m_strNames;
    double m_dMass = 0.0; // t/m
};

// ---- temperature ----

class CTempML_PropDlg : public CDialog
{
public:
    explicit CTempML_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strMember;
    CString m_strName;
    double m_dDTh = 0.0; // °C/m
    double m_dT = 0.0;   // °C
};

// Both values are always read: an empty field (values that differ over the
// selection) must be typed, never taken as 0.
class CMTempML_PropDlg : public CDialog
{
public:
    explicit CMTempML_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bDThValid = true;
    bool m_bTValid = true;
    CString m_strNames;
    double m_dDTh = 0.0;
    double m_dT = 0.0;
};

// ---- lack of fit ----

class CFLackML_PropDlg : public CDialog
{
public:
    explicit CFLackML_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_bEnd = 0;
    double m_dDist = 0.0;
    double m_dDPhi = 0.0; // rad
    double m_dDX = 0.0;   // m
    double m_dDZ = 0.0;   // m
    CString m_strMember;
    double m_dLength = 0.0;
    CString m_strName;

private:
    void OnEnd();
};

// All three values are always read, as in CMTempML_PropDlg.
class CFLackML_MultiPropDlg : public CDialog
{
public:
    explicit CFLackML_MultiPropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bDPhiValid = true;
    bool m_bDZValid = true;
    bool m_bDXValid = true;
    double m_dDPhi = 0.0;
    double m_dDX = 0.0;
    double m_dDZ = 0.0;
    CString m_strNames;
};

// ---- support settlement ----

// A component the support cannot settle in is disabled with its icon,
// label, symbol and unit, and is left out of the exchange.
class CSuppSettlementSL_PropDlg : public CDialog
{
public:
    explicit CSuppSettlementSL_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bSettleX = true;
    bool m_bSettleZ = true;
    bool m_bSettlePhi = true;
    double m_dDPhi = 0.0;
    double m_dDX = 0.0;
    double m_dDZ = 0.0;
    CString m_strName;
    CString m_strSupport;
};

class CSuppSettlementSL_MultiPropDlg : public CDialog
{
public:
    explicit CSuppSettlementSL_MultiPropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    bool m_bSettleX = true;
    bool m_bSettleZ = true;
    bool m_bSettlePhi = true;
    bool m_bDXValid = true;
    bool m_bDZValid = true;
    bool m_bDPhiValid = true;
    double m_dDPhi = 0.0;
    double m_dDX = 0.0;
    double m_dDZ = 0.0;
    CString m_strNames;
};
