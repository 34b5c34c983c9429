#pragma once
// Dialogs of the load organisation: a load case, a load-case group, a
// superposition group, and the two kinds of entries of a superposition
// group (a load-case group with an unfavourable and a favourable factor,
// another superposition group with one factor). They show and collect
// values; the tree view presets them, checks the names and writes the
// result. A read-only item locks the controls named for each dialog.

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <vector>

constexpr UINT IDD_LC_PROP = 171;
constexpr int IDC_LC_NAME = 1034;
constexpr int IDC_LC_FACTOR = 1029;
constexpr int IDC_LC_ALTERNATING = 1033;
constexpr int IDC_LC_SELFWEIGHT = 1065;

constexpr UINT IDD_LCG_PROP = 172;
constexpr int IDC_LCG_NAME = 1035;
constexpr int IDC_LCG_PERMANENT = 1036;
constexpr int IDC_LCG_VARIABLE = 1037;
constexpr int IDC_LCG_ACCIDENTAL = 1038;
constexpr int IDC_RULE_ADDITIVE = 1039;
constexpr int IDC_RULE_EXCLUDING = 1040;
constexpr int IDC_LCG_KLED1 = 1041;
constexpr int IDC_LCG_KLED2 = 1042;
constexpr int IDC_LCG_KLED3 = 1043;
constexpr int IDC_LCG_KLED4 = 1044;
constexpr int IDC_LCG_KLED5 = 1045;  // very short
constexpr int IDC_LCG_KLED6 = 1046;  // short / very short
constexpr int IDC_LCG_PSI0 = 1845;
constexpr int IDC_LCG_PSI1 = 1846;
constexpr int IDC_LCG_PSI2 = 1847;

constexpr UINT IDD_SPG_PROP = 173;
constexpr int IDC_SPG_NAME = 1044;

constexpr UINT IDD_LCGE_PROP = 169;
constexpr UINT IDD_SPGE_PROP = 170;
constexpr int IDC_ENTRY_GROUP = 1046;
constexpr int IDC_ENTRY_FACTOR1 = 1029;
constexpr int IDC_ENTRY_FACTOR2 = 1030;

// The load-duration class: groups store the class minus one (0 to 5); the
// radio buttons run permanent, long, medium, short, short / very short,
// very short, so indices 4 and 5 swap. Anything outside 0 to 5 becomes 0.
int KledIndexFromStored(int stored);
int KledStoredFromIndex(int index);

class CLC_PropDlg : public CDialog
{
public:
    explicit CLC_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bSelfWeightAllowed = false;
    bool m_bAlternatingAllowed = false;
    CString m_strSelfWeightName;
    bool m_bReadOnly = false;
    int m_nAlternating = 0;
    double m_dFactor = 0.0;
    CString m_strName;
    int m_nSelfWeight = 0;

private:
    void OnSelfWeight();
};

class CLCG_PropDlg : public CDialog
{
public:
    explicit CLCG_PropDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bReadOnly = false;
    CComboBox m_comboName;
    CString m_strName;
    int m_nRule = -1;     // 0 additive, 1 excluding
    int m_nKind = -1;     // 0 permanent, 1 variable, 2 accidental
    int m_nKledIndex = 1; // radio index; see KledStoredFromIndex
    double m_dPsi0 = 0.0;
    double m_dPsi1 = 0.0;
    double m_dPsi2 = 0.0;

private:
    // Offers the five names of the kind, selects the first; a permanent
    // group is always additive.
    void OnKind(int kind);
};

class CSPG_PropDlg : public CDialog
{
public:
    explicit CSPG_PropDlg(CWnd* parent = nullptr) : CDialog(IDD_SPG_PROP, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bReadOnly = false; // locks nothing
    CString m_strName;
    int m_nRule = -1;
};

// The entry dialogs offer groups by name; since groups may share a name,
// each offered name may carry its group (item data), and the dialog hands
// back the chosen item's data as well as its text.
class CGroupEntryDlgBase : public CDialog
{
public:
    BOOL OnInitDialog() override;

    std::vector<CString> m_names;    // offered, in this order
    std::vector<DWORD_PTR> m_items;  // item data of each name (may be empty)
    CComboBox m_comboGroup;
    CString m_strName;          // the chosen group's name
    DWORD_PTR m_chosenItem = 0; // the chosen group's item data after OK
    int m_nChosen = -1;         // the chosen index into m_names after OK

protected:
    CGroupEntryDlgBase(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
    void ExchangeGroup(CDataExchange* pDX);
    virtual bool IsReadOnly() const = 0;
    virtual void LockFactors() = 0;
};

class CLCGE_PropDlg : public CGroupEntryDlgBase
{
public:
    explicit CLCGE_PropDlg(CWnd* parent = nullptr) : CGroupEntryDlgBase(IDD_LCGE_PROP, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bReadOnly = true;
    double m_dFactor1 = 0.0; // unfavourable
    double m_dFactor2 = 0.0; // favourable

protected:
    bool IsReadOnly() const override { return m_bReadOnly; }
    void LockFactors() override;
};

class CSPGE_PropDlg : public CGroupEntryDlgBase
{
public:
    explicit CSPGE_PropDlg(CWnd* parent = nullptr) : CGroupEntryDlgBase(IDD_SPGE_PROP, parent) {}
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_bReadOnly = false;
    double m_dFactor = 0.0;

protected:
    bool IsReadOnly() const override { return m_bReadOnly; }
    void LockFactors() override;
};
