#pragma once
// The export of member section forces to the concrete-beam program Pelvar.
// The dialog lists the structure's concrete members of one design standard
// in a grid, one row per member, with default grades, edge distances,
// buckling lengths, force choice and safety factor the user may change; it
// counts the members and force positions to export, and its Export button
// stores the grid's column widths and writes the file (CPelvarExport).
//
// A member belongs to a standard when its material's standard group and
// designation, joined, equal the standard's key without regard to case
// (files of older versions spell the group differently). A key that matches
// no standard leaves the standard unselected: the grid shows the members of
// that key and Export asks for a standard first, so that no file claims a
// standard whose grade list its codes do not come from.
//
// Only the column widths persist between exports, under
// "Software\Kelvaro\Trabecon\Export\Pelvar40".

#include "generator/PelvarExport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/GridCtrl.h"

class CMember;
class CSystem;
class IQLoadCase;
class IQLCGroup;
class IQSPGroup;

constexpr UINT IDD_EXPORT_PELVAR = 444;

constexpr int IDC_PELVAR_PROJECT = 1366;
constexpr int IDC_PELVAR_PHASE = 1367;
constexpr int IDC_PELVAR_MEMBER_COUNT = 1368;
constexpr int IDC_PELVAR_POSITION_COUNT = 1369;
constexpr int IDC_PELVAR_STANDARD = 1410;
constexpr int IDC_PELVAR_UNIT = 1411;
constexpr int IDC_PELVAR_GRID = 1412;
constexpr int IDC_PELVAR_ALL_MEMBERS = 1207;
constexpr int IDC_PELVAR_SELECTED_MEMBERS = 1421;
constexpr int IDC_PELVAR_FIRST_ORDER = 1637;
constexpr int IDC_PELVAR_SECOND_ORDER = 1638;
constexpr int IDC_PELVAR_WHOLE_COLUMN = 1127;
constexpr int IDC_PELVAR_SAFETY_STANDARD = 1639;
constexpr int IDC_PELVAR_SAFETY_ONE = 1640;

constexpr UINT IDS_PELVAR_NO_CONCRETE = 2482;
constexpr UINT IDS_PELVAR_NO_RESULTS = 2483;
constexpr UINT IDS_PELVAR_SAME_NAME = 2484;
constexpr UINT IDS_PELVAR_NO_STANDARD = 4500;

// The settings key of the column widths.
inline constexpr const char* kPelvarWidthsKey = "Software\\Kelvaro\\Trabecon\\Export\\Pelvar40";

// The export grid: the option lists of its drop-down cells, the concrete
// grades following the selected standard.
class CPelvarGridCtrl : public CGridCtrl
{
public:
    int m_nStandard = PELVAR_STD_NONE;
    CStringArray m_saConcrete;
    CStringArray m_saSteel;
    CStringArray m_saSymmetry;
    CStringArray m_saYesNo;
    CStringArray m_saForceMode;

    // Empties the five lists and fills them; the concrete list by
    // m_nStandard (empty without a standard).
    void FillOptionLists();
    // The cell of `row` in its column becomes an editable drop-down cell
    // offering its list; nothing happens when the grid refuses the change.
    void SetConcreteCell(int row) { SetComboCell(row, PELVAR_COL_CONCRETE, m_saConcrete); }
    void SetSteelCell(int row) { SetComboCell(row, PELVAR_COL_STEEL, m_saSteel); }
    void SetSymmetryCell(int row) { SetComboCell(row, PELVAR_COL_SYMMETRIC, m_saSymmetry); }
    void SetYesNoCell(int row) { SetComboCell(row, PELVAR_COL_FLANGE, m_saYesNo); }
    void SetForceModeCell(int row) { SetComboCell(row, PELVAR_COL_FORCES, m_saForceMode); }

private:
    void SetComboCell(int row, int col, const CStringArray& options);
};

class CExportPelvarDlg : public CDialog
{
public:
    explicit CExportPelvarDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The standard key of a standard index ("" outside 0 to 4), and the
    // index of a key compared without regard to case (-1 when none).
    static CString StandardKey(int standard);
    static int StandardOfKey(const CString& key);
    // The key of a member's material: standard group and designation.
    static CString MaterialKey(const CMember& member);

    bool PreselectStandard();
    void FillGrid();
    void CountPositions();
    void OnEndCellEdit(const NM_GRIDVIEW& item);
    void SaveExportColumnWidths();
    void LoadExportColumnWidths();
    // The safety default of the selected standard.
    CString GetDefaultSafety() const;
    // Takes the controls' values and writes the file; true when written.
    bool WriteExportFile();

    // --- set by the caller -------------------------------------------------
    CString m_strFileName;
    CSystem* m_pSystem = nullptr;
    IQSPGroup* m_pSPGroup = nullptr;
    IQLCGroup* m_pLCGroup = nullptr;
    IQLoadCase* m_pLoadCase = nullptr;

    // --- the dialog's values --------------------------------------------------
    CComboBox m_cbStandard;
    CComboBox m_cbUnit;
    CString m_strProject;
    CString m_strPhase;
    int m_nMemberScope = 0; // 0 all members, 1 selected members
    int m_nMemberCount = 0;
    int m_nPositionCount = 0;
    BOOL m_bWholeColumn = FALSE;
    int m_nTheory = 0; // 0 first order, 1 linearised second order
    CPelvarGridCtrl m_grid;
    CString m_strStandardKey;

    // The export of the grid's rows: its record list holds the records of
    // the row built last.
    CPelvarExport m_export;

private:
    void OnAllMembers();
    void OnStandardChanged();
    void OnSecondOrder();
    void SetSafetyColumn(const CString& text);
    // Copies the dialog's values and the grid's rows into m_export.
    void PrepareExport();
    // Takes the two text fields, so that a refresh of the controls keeps
    // what was typed into them.
    void TakeTexts();
};

// The graphic view's export command: the dialog on the structure and the
// one load case or group given (all null when the view shows no results).
// `documentPath` proposes the file name without its extension.
void RunExportPelvarDialog(CSystem& system, const CString& documentPath, IQLoadCase* loadCase,
                           IQLCGroup* lcGroup, IQSPGroup* spGroup);
