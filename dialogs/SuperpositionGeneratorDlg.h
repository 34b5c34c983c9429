#pragma once
// The generator of superposition groups: the groups of the catalogue file
// "Ueberlagerungsgenerator.txt" of the language set on the left, the
// load-case groups that will exist on the right, per kind (permanent,
// variable, accidental), and the design situation whose combination rules
// the generation follows. Two small dialogs take the values of a group moved
// to the right (454) and of a new or changed group (455).
//
// Inside the dialog every name carries its kind's prefix ("[G] ", "[Q] ",
// "[A] "); OK removes it from the right-hand lists, which are what the
// dialog returns.

#include <string>
#include <vector>

#include "loads/LoadCaseGroupGeneration.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CTKDoc;

constexpr UINT IDD_SUPERPOSITION_GENERATOR = 453;
constexpr UINT IDD_SUPERPOSITION_ADD_EX = 454;
constexpr UINT IDD_SUPERPOSITION_ADD_EX_EDIT = 455;

constexpr int IDC_SPGEN_LEFT_G = 1441, IDC_SPGEN_LEFT_Q = 1435, IDC_SPGEN_LEFT_A = 1436;
constexpr int IDC_SPGEN_RIGHT_G = 1437, IDC_SPGEN_RIGHT_Q = 1438, IDC_SPGEN_RIGHT_A = 1446;
constexpr int IDC_SPGEN_TO_RIGHT_G = 1209, IDC_SPGEN_TO_RIGHT_Q = 1336, IDC_SPGEN_TO_RIGHT_A = 1456;
constexpr int IDC_SPGEN_TO_LEFT_G = 1460, IDC_SPGEN_TO_LEFT_Q = 1461, IDC_SPGEN_TO_LEFT_A = 1462;
constexpr int IDC_SPGEN_ADD = 1447, IDC_SPGEN_EDIT = 1448, IDC_SPGEN_DELETE = 1449;
// The combination choice's buttons, in the order of their values 0 … 9.
constexpr int kSituationButtons[10] = {1843, 1840, 1838, 1833, 1839, 1841, 1834, 1842, 1832, 1835};

constexpr int IDC_SPGEN_ADDITIVE = 1207, IDC_SPGEN_EXCLUDING = 1450;
constexpr int IDC_SPGEN_KIND_G = 1207, IDC_SPGEN_KIND_Q = 1451, IDC_SPGEN_KIND_A = 1452;
constexpr int IDC_SPGEN_RULE_ADD = 1453, IDC_SPGEN_RULE_EX = 1454;
constexpr int IDC_SPGEN_NAME = 1366;
constexpr int IDC_SPGEN_PSI0 = 1845, IDC_SPGEN_PSI1 = 1846, IDC_SPGEN_PSI2 = 1847;
constexpr int IDC_SPGEN_KLED1 = 1041;

// The dialog's result when the catalogue file cannot be opened.
constexpr int IDSPGEN_NOFILE = 3;

// Rule, combination factors and class of a group moved to the right.
class CDin_Oen_LCG_Add_Ex : public CDialog
{
public:
    explicit CDin_Oen_LCG_Add_Ex(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nRule = 0;
    double m_dPsi0 = 0.0, m_dPsi1 = 0.0, m_dPsi2 = 0.0;
    int m_nKledIndex = 0;
    int m_nKind = 0;
};

// Name, kind, rule, factors and class of a new (kind -1: to be chosen) or
// changed group.
class CDin_Oen_LCG_Add_Ex_Edit : public CDialog
{
public:
    explicit CDin_Oen_LCG_Add_Ex_Edit(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nRule = 0;
    int m_nKind = -1;
    CString m_strName;
    double m_dPsi0 = 0.0, m_dPsi1 = 0.0, m_dPsi2 = 0.0;
    int m_nKledIndex = 0;

private:
    void ApplyKind();
    void OnKind(int kind);
};

class CDin_Oen_LCG_SuperpositionDlg : public CDialog
{
public:
    using SListEntry = CGeneratorGroupEntry;

    explicit CDin_Oen_LCG_SuperpositionDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // By kind 0 permanent, 1 variable, 2 accidental.
    std::vector<SListEntry> m_definition[3];
    std::vector<SListEntry> m_left[3];
    std::vector<SListEntry> m_right[3];
    int m_nCombination = 9;
    bool m_bFocus[3] = {false, false, false};
    // The catalogue; empty: "Ueberlagerungsgenerator.txt" of the current
    // language set.
    std::string m_strDefinitionPath;

    static const char* Prefix(int kind);

    // The actions of the buttons (also reached by a double click on a box).
    void MoveRight(int kind);
    void MoveLeft(int kind);
    void OnAdd();
    void OnEdit();
    void OnDelete();

private:
    void FillBox(int id, const std::vector<SListEntry>& list);
    void FillBoxes(int kind);
    bool InBox(int id, const CString& name);
    CString SelectedName(int id);
    void OnRightFocus(int kind);
    void OnLeftFocus(int kind);
    void OnRightKillFocus();
};

// The command that generates the superposition groups: the dialog with the
// structure's load-case groups on the right, a question saying how many
// superposition groups are replaced by how many, then the generation, which
// a long one shows with its progress and the user may cancel. True when the
// structure changed.
bool RunSuperpositionGenerator(CTKDoc& doc, CWnd* parent = nullptr);
