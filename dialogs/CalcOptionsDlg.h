#pragma once
// CCalcOptionsDlg: edits copies of the calculation options of a structure:
// the second-order iteration, the stability method with its sub-space and
// load-increase settings, the sign of the eigenvalues sought, automatic
// member subdivision and the source of the axial forces of the linearised
// second-order calculation, picked from a tree of the structure's groups and
// load cases. The caller writes the values back after OK
// (WriteCalcOptions); counts that no calculation can use (no eigenvalue,
// more eigenvalues than free unknowns, no iteration) are refused here.

#include "model/IQCalcOptions.h"
#include "platform/core/String.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <map>

class CSystem;
class CTKDoc;

constexpr UINT IDD_CALC_OPTIONS = 457;
constexpr int IDC_CO_TREE = 1633;
constexpr int IDC_CO_SOURCE_NAME = 1634;
constexpr int IDC_CO_ACCURACY_N2 = 1156;
constexpr int IDC_CO_MAX_ITER2 = 1155;
constexpr int IDC_CO_EPS_STIFFNESS2 = 1640;
constexpr int IDC_CO_EPS_LOADS2 = 1641;
constexpr int IDC_CO_LOADINC_EPS = 1160;
constexpr int IDC_CO_LOADINC_ACCURACY_N = 1159;
constexpr int IDC_CO_LOADINC_MAX_ITER = 1162;
constexpr int IDC_CO_STURM_RANGE = 1161;
constexpr int IDC_CO_SUBSPACE_ACCURACY = 1163;
constexpr int IDC_CO_SUBSPACE_MAX_ITER = 1165;
constexpr int IDC_CO_NUM_EIGENVALUES = 1158;
constexpr int IDC_CO_METHOD_SUBSPACE = 1207;
constexpr int IDC_CO_METHOD_INVERSE = 1194;
constexpr int IDC_CO_METHOD_LOADINC = 1208;
constexpr int IDC_CO_START_LOAD_FACTOR = 1164;
constexpr int IDC_CO_SIGN_POSITIVE = 1597;
constexpr int IDC_CO_SIGN_NEGATIVE = 1195;
constexpr int IDC_CO_CHOICE_MIN = 1636;
constexpr int IDC_CO_CHOICE_MAX = 1637;
constexpr int IDC_CO_CHOICE_MEAN = 1638;
constexpr int IDC_CO_AUTO_SUBDIVISION = 1730;
constexpr int IDC_CO_DAMPING_N = 1762;
constexpr int IDC_CO_ITERATION_NII = 1763;
constexpr int IDC_CO_DEFAULTS_SECOND_ORDER = 1209;
constexpr int IDC_CO_DEFAULTS_STABILITY = 1210;

// What an item of the options tree stands for: 0 the structure, 1 a
// load-case group, 2 a superposition group, 3 a superposition-group entry,
// 4 a load-case-group entry (both inside superposition group `spGroup`),
// 5 load case `loadCase` of load-case group `lcGroup`.
struct SCalcTreeItem
{
    int kind = 0;
    int lcGroup = 0;
    int spGroup = 0;
    int loadCase = 0;
    int entry = 0;
};

// The source of axial forces an item stands for, and the name to show. An
// entry of a superposition group stands for the group it refers to, so what
// is stored is what is shown. An item whose indices name nothing gives no
// source.
LINEARISED_N_SOURCE SourceOfTreeItem(const CSystem& sys, const SCalcTreeItem& item, CString& name);

class CCalcOptionsDlg : public CDialog
{
public:
    CCalcOptionsDlg(CSystem* sys, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Fills the tree and the fields from the structure's options (done by
    // OnInitDialog; callable for a test without a window).
    void ReadOptions();

    CTreeCtrl m_tree;
    double m_dAccuracyN2 = 0.0;
    UINT m_nMaxIter2 = 0;
    double m_dEpsStiffness2 = 0.0;
    double m_dEpsLoads2 = 0.0;
    double m_dLoadIncEps = 0.0;
    double m_dLoadIncAccuracyN = 0.0;
    UINT m_nLoadIncMaxIter = 0;
    double m_dSturmRange = 0.0;
    double m_dSubspaceAccuracy = 0.0;
    UINT m_nSubspaceMaxIter = 0;
    UINT m_nNumEigenvalues = 0;
    int m_nMethod = -1;
    double m_dStartLoadFactor = 0.0;
    int m_nSign = -1;
    CString m_strSourceName;
    int m_nChoice = -1;
    int m_bAutoSubdivision = 0;
    int m_bDampingN = 0;
    int m_bIterationNII = 0;
    LINEARISED_N_SOURCE m_source;
    CSystem* m_pSystem;

private:
    void FillTree();
    void SelectSource(const LINEARISED_N_SOURCE& source);
    void OnTreeSelChanged();
    void OnDefaultsSecondOrder();
    void OnDefaultsStability();
    // The free unknowns of the structure as it stands; 0 when unknown.
    UINT FreeUnknowns() const;

    std::map<HTREEITEM, SCalcTreeItem> m_items;
};

// Writes the dialog's values into the structure's options, in the order the
// options are set; a radio index outside its mapping leaves that option as
// it is, a linearised choice outside it writes 0. Returns true when any
// option changed.
bool WriteCalcOptions(const CCalcOptionsDlg& dlg, CSystem& sys);

// The document command: the dialog on the document's structure; after OK the
// options are written and, when one changed, the document takes one undo
// step. Returns true when an option changed.
bool RunCalcOptionsDialog(CTKDoc& doc, CWnd* parent = nullptr);
