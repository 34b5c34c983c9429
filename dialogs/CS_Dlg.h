#pragma once
// CCS_Dlg: the selection of a cross-section from the database. A column of
// nine shape buttons chooses the kind, a list of classes and a list of names
// the profile, whose values the panel shows. "new", "edit" and "del" create,
// change and delete the user's own profiles (negative ids) through the shape
// dialogs; a database that cannot be written is reported at once, naming
// its file, and nothing is changed.
//
// The caller sets the kind (9: start with I and no class or name), the class
// and the name; DoModal returns IDOK with the chosen profile and its values
// in SI units, IDCANCEL, or 3 when the database cannot be opened.

#include "database/TkDatabase.h"
#include "dialogs/SectionValues.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CCS_ShapeDlg;

constexpr UINT IDD_CS_SELECTION = 107;
constexpr int IDC_CS_NAME_LIST = 1036;
constexpr int IDC_CS_CLASS_LIST = 1098;
constexpr int IDC_CS_NEW = 1048;
constexpr int IDC_CS_EDIT = 1051;
constexpr int IDC_CS_DELETE = 1049;
constexpr int IDC_CS_BTN_I = 1030;
constexpr int IDC_CS_BTN_U = 1031;
constexpr int IDC_CS_BTN_T = 1047;
constexpr int IDC_CS_BTN_TW = 1050;
constexpr int IDC_CS_BTN_L = 1032;
constexpr int IDC_CS_BTN_KH = 1034;
constexpr int IDC_CS_BTN_KV = 1053;
constexpr int IDC_CS_BTN_RH = 1033;
constexpr int IDC_CS_BTN_RV = 1045;
// Panel fields whose ids differ from the shape dialogs'.
constexpr int IDC_CS_P_FLANGE = 1140;
constexpr int IDC_CS_P_R = 1061;
constexpr int IDC_CS_P_AVZ = 1041;
constexpr int IDC_CS_P_YS = 1118;
constexpr int IDC_CS_P_ZS = 1119;
constexpr int IDC_CS_P_WY = 1120;
constexpr int IDC_CS_P_WZ = 1121;
constexpr int IDC_CS_UNIT_WIDTH = 288;
constexpr int IDC_CS_UNIT_HEIGHT = 287;
constexpr int IDC_CS_UNIT_REDUCED = 1108;
constexpr int IDC_CS_UNIT_WEB = 298;
constexpr int IDC_CS_UNIT_FLANGE = 1141;
constexpr int IDC_CS_AXIS_Y = 1615;
constexpr int IDC_CS_AXIS_Z = 1616;
// Messages of the selection dialog.
constexpr UINT IDS_CS_CANNOT_DELETE = 136;
constexpr UINT IDS_CS_ASK_DELETE = 137;
constexpr UINT IDS_CS_NOT_FOUND = 138;

class CCS_Dlg : public CDialog
{
public:
    explicit CCS_Dlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The remembered selection.
    int m_nKind = kKindUnknown;
    CString m_strClass;
    CString m_strName;
    // The shown values; after IDOK in SI units.
    SSectionValues m_values;
    // The database file; empty: the configured one.
    CString m_strDatabasePath;

    CString GetKindCode() const { return GetSectionKindCode(m_nKind); }
    CTkDatabase& GetDatabase() { return m_db; }
    // The id of the shown profile; 0 when none is shown.
    int GetShownProfileId() const { return m_nShownId; }

    void UpdateKindControls();
    void FillClassList();
    void FillNameList();
    void ClearSectionValues() { m_values.Clear(); }
    void LoadSectionValues(int profileId);

    void OnSelectKind(int kind);
    void OnSelectClass();
    void OnSelectName();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void PrefillShapeDialog(CCS_ShapeDlg& dlg) const;
    void TakeShapeResult(const CCS_ShapeDlg& dlg);

    // Unit and axis texts of the panel.
    CString m_strUnit = "mm";
    CString m_strAxisY = "ys";
    CString m_strAxisZ = "zs";

private:
    // False (after saying so, naming the file) when the database cannot be written.
    bool CheckWritable();
    // The profile id of the remembered class and name; 0 when it cannot be found.
    int LookUpShown();
    void RunShapeDialog(bool edit);
    void SetButtons(bool haveName, int id);

    CTkDatabase m_db;
    CListBox m_listName;
    CListBox m_listClass;
    int m_nShownId = 0;
};
