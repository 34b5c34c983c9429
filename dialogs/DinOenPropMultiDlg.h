#pragma once
// CDinOenPropMultiDlg: the design input of several selected members at once,
// in three areas - steel (DIN 18800, ÖNORM B 4300, Eurocode 3), timber
// (ÖNORM B 4100, Eurocode 5) and reinforced concrete (ÖNORM B 4700).
//
// The dialog holds values and flags only. The caller shows a value (its
// shown flag) only where all selected members of the area agree; an edit
// left empty leaves every member's own value. On OK each shown flag tells
// whether its edit holds text, and only those values are read.
//
// The seven "structure variable" boxes start in the state the members have
// (0 none, 1 all, 2 mixed, shown three-state); the caller changes the
// members' switches only for a box whose state the user changed. A box the
// user sets asks for every value of its group.

#include "model/FromMemberSwitches.h"
#include "platform/ui/Dialog.h"

#include <array>
#include <map>
#include <vector>

constexpr UINT IDD_DESIGN_MULTI = 441;

// Steel.
constexpr int IDC_DM_STEEL_ROW_LENGTHS = 1207;
constexpr int IDC_DM_STEEL_ROW_COEFFS = 1408;
constexpr int IDC_DM_STEEL_LK_Y = 1407;
constexpr int IDC_DM_STEEL_LK_Z = 1400;
constexpr int IDC_DM_STEEL_LK_LT = 1401;
constexpr int IDC_DM_STEEL_BETA_Y = 1366;
constexpr int IDC_DM_STEEL_BETA_Z = 1155;
constexpr int IDC_DM_STEEL_BETA_LT = 1367;
constexpr int IDC_DM_STEEL_BUCKLING_VAR = 1127;
constexpr int IDC_DM_STEEL_REF_LENGTH = 1415;
constexpr int IDC_DM_STEEL_REF_RATIO = 1416;
constexpr int IDC_DM_STEEL_L = 1413;
constexpr int IDC_DM_STEEL_BETA_L = 1157;
constexpr int IDC_DM_STEEL_DEFLECTION = 1158;
constexpr int IDC_DM_STEEL_SLS_VAR = 1428;
constexpr int IDC_DM_LOAD_POINT_LOW = 1183;
constexpr int IDC_DM_LOAD_POINT_MID = 1204;
constexpr int IDC_DM_LOAD_POINT_HIGH = 1205;
constexpr int IDC_DM_LOAD_POINT = 1425;
constexpr int IDC_DM_LOAD_POINT_VAR = 1432;
constexpr int IDC_DM_STEEL_MZ = 1393;
constexpr int IDC_DM_STEEL_LOAD_SAFETY = 1418;
constexpr int IDC_DM_STEEL_GAMMA_M = 1534;
constexpr int IDC_DM_STEEL_GAMMA_M_VAR = 1609;
// Timber.
constexpr int IDC_DM_TIMBER_ROW_LENGTHS = 1405;
constexpr int IDC_DM_TIMBER_ROW_COEFFS = 1409;
constexpr int IDC_DM_TIMBER_LK_Y = 1404;
constexpr int IDC_DM_TIMBER_LK_Z = 1403;
constexpr int IDC_DM_TIMBER_BETA_Y = 1369;
constexpr int IDC_DM_TIMBER_BETA_Z = 1394;
constexpr int IDC_DM_TIMBER_BUCKLING_VAR = 1429;
constexpr int IDC_DM_TIMBER_REF_LENGTH = 1417;
constexpr int IDC_DM_TIMBER_REF_RATIO = 1414;
constexpr int IDC_DM_TIMBER_L = 1368;
constexpr int IDC_DM_TIMBER_BETA_L = 1395;
constexpr int IDC_DM_TIMBER_DEFLECTION = 1396;
constexpr int IDC_DM_TIMBER_DEFLECTION_FIN_NO_G = 1399;
constexpr int IDC_DM_TIMBER_DEFLECTION_FIN = 1398;
constexpr int IDC_DM_TIMBER_SLS_VAR = 1430;
constexpr int IDC_DM_TIMBER_RESTRAINTS = 1406;
constexpr int IDC_DM_TIMBER_RESTRAINTS_VAR = 1431;
constexpr int IDC_DM_TIMBER_MZ = 1397;
constexpr int IDC_DM_TIMBER_LOAD_SAFETY = 1419;
// Concrete.
constexpr int IDC_DM_CONCRETE_ROW_LENGTHS = 1741;
constexpr int IDC_DM_CONCRETE_ROW_COEFFS = 1742;
constexpr int IDC_DM_CONCRETE_LK_Y = 1737;
constexpr int IDC_DM_CONCRETE_LK_Z = 1738;
constexpr int IDC_DM_CONCRETE_BETA_Y = 1739;
constexpr int IDC_DM_CONCRETE_BETA_Z = 1740;
constexpr int IDC_DM_CONCRETE_EDGE_TOP = 1748;
constexpr int IDC_DM_CONCRETE_EDGE_BOTTOM = 1749;
constexpr int IDC_DM_CONCRETE_GAMMA_C = 1745;
constexpr int IDC_DM_CONCRETE_GAMMA_S = 1747;
constexpr int IDC_DM_CONCRETE_GRADE = 1755;
constexpr int IDC_DM_CONCRETE_SYMMETRIC = 1750;
constexpr int IDC_DM_CONCRETE_TAN_THETA = 1753;
constexpr int IDC_DM_CONCRETE_DEFAULTS = 1757;
constexpr int IDC_DM_CONCRETE_FIRST_ORDER = 1790;
constexpr int IDC_DM_CONCRETE_SECOND_ORDER = 1791;

// "Bitte geben Sie die Systemgröße ein." (German in every language.)
constexpr UINT IDS_DM_GROUP_INCOMPLETE = 2474;
// "Angriffspunkt der Belastung liegt außerhalb des Querschnittes." (German in every language.)
constexpr UINT IDS_DM_LOAD_POINT_OUTSIDE = 2475;
// The edge distances of the reinforcement of member %1 reach its height.
constexpr UINT IDS_DM_EDGE_DISTANCES = 2479;

class CDinOenPropMultiDlg : public CDialog
{
public:
    // The structure-variable boxes, in the order of SFromMemberSwitches.
    enum Switch
    {
        swSteelBuckling,
        swSteelServiceability,
        swSteelLoadPoint,
        swSteelGammaM,
        swTimberBuckling,
        swTimberServiceability,
        swTimberRestraints,
        swCount
    };
    static constexpr int kSwitchDiffers = 2;

    // Height and present edge distances of one selected concrete member [m].
    struct SConcreteMember
    {
        CString name;
        double height = 0.0;
        double edgeTop = 0.0;
        double edgeBottom = 0.0;
    };

    explicit CDinOenPropMultiDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The value of an edit (its control id), in the units the edit shows.
    double GetValue(int id) const;
    void SetValue(int id, double value);
    bool IsShown(int id) const;
    void SetShown(int id, bool shown);
    // Every value edit of the dialog, steel, timber and concrete.
    static const std::vector<int>& ValueIds();

    // Box states at opening (set by the caller) and after OK.
    void SetSwitch(Switch s, int state);
    // A box set or cleared as the user does it (the state at opening stays).
    void ChooseSwitch(Switch s, int state) { m_switch[s] = state; }
    int GetSwitch(Switch s) const { return m_switch[s]; }
    int GetInitialSwitch(Switch s) const { return m_initialSwitch[s]; }
    bool IsSwitchChanged(Switch s) const { return m_switch[s] != m_initialSwitch[s]; }
    // The boxes the user set (and did not find set).
    SFromMemberSwitches SwitchesTurnedOn() const;
    // The boxes the user cleared.
    SFromMemberSwitches SwitchesTurnedOff() const;

    // Input modes: 0 lengths (reference length), 1 coefficients (ratio).
    int m_nSteelBucklingMode = 1;
    int m_nSteelSlsMode = 1;
    int m_nTimberBucklingMode = 1;
    int m_nTimberSlsMode = 1;
    int m_nConcreteBucklingMode = 1;
    // Loading-point preset: 0 for -0.5, 1 for 0.0, 2 for +0.5, -1 none.
    int m_nLoadPointChoice = -1;
    // Concrete theory: 0 first order, 1 second order, -1 none (mixed).
    int m_nTheoryOrder = -1;
    // Symmetric reinforcement: 1 when every concrete member has it; only a
    // set box is applied.
    int m_nSymmetric = 0;
    CString m_strGrade;
    bool m_bShowGrade = true;

    // Disabling flags, set by the caller.
    bool m_bNoSteel = false;
    bool m_bNoTimber = false;
    bool m_bNoB4100 = false;
    bool m_bNoEC5 = false;
    bool m_bNoConcrete = false;
    bool m_bNoDinSteel = false;
    bool m_bNoLoadPoint = false;

    // The selected concrete members, for the check of the edge distances.
    std::vector<SConcreteMember> m_concreteMembers;

private:
    void OnSteelRow(int mode);
    void OnSteelSls(int mode);
    void OnTimberRow(int mode);
    void OnTimberSls(int mode);
    void OnConcreteRow(int mode);
    void OnLoadPointChoice(int choice);
    void OnLoadPointKillFocus();
    void OnSwitch(Switch s);
    void OnConcreteDefaults();
    void EnableModes();
    void Enable(std::initializer_list<int> ids, bool enable);
    bool HasText(int id) const;
    bool IsEnabledEdit(int id) const;
    // The edits a set box needs, for the present input modes.
    std::vector<int> GroupEdits(Switch s) const;
    // The first empty edit of the group, 0 when none is empty.
    int FirstEmptyEdit(Switch s) const;
    // Edge distances that reach a member's height: the member's name.
    bool EdgeDistancesFit(CString& member) const;
    int BoxId(Switch s) const;

    std::map<int, double> m_values;
    std::map<int, bool> m_shown;
    std::array<int, swCount> m_switch{};
    std::array<int, swCount> m_initialSwitch{};
    bool m_bInExchange = false;
};
