#pragma once
// CMaterial_Dlg: the choice of a material from the database, by standard
// class, material and quality. The caller sets the four key strings; after
// IDOK the dialog holds the chosen key (in the language the user reads), the
// four static values and the optional design values with a found-flag each.
// A database that cannot be opened ends the dialog with IDABORT (3). A
// database that fails while the lists are filled or the values read is
// reported once per action; the dialog stays usable with what it could read.

#include "database/TkDatabase.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

constexpr UINT IDD_MATERIAL = 102;
constexpr int IDC_MAT_NORM_NAME = 1002;
constexpr int IDC_MAT_E = 1004;
constexpr int IDC_MAT_G = 1005;
constexpr int IDC_MAT_ALPHA_T = 1006;
constexpr int IDC_MAT_DENSITY = 1007;
constexpr int IDC_MAT_FY = 1008;
constexpr int IDC_MAT_E_NOR = 1009;
constexpr int IDC_MAT_SIG_B = 1010;
constexpr int IDC_MAT_SIG_D_NOR = 1011;
constexpr int IDC_MAT_SIG_D_PAR = 1012;
constexpr int IDC_MAT_MATERIAL_LIST = 1013;
constexpr int IDC_MAT_SIG_D_NOR_ERH = 1014;
constexpr int IDC_MAT_CLASS = 1015;
constexpr int IDC_MAT_SIG_Z_PAR = 1016;
constexpr int IDC_MAT_SIG_Z_NOR = 1017;
constexpr int IDC_MAT_TAU_A = 1018;
constexpr int IDC_MAT_TAU_Q = 1019;
constexpr int IDC_MAT_TAU_T = 1020;
constexpr int IDC_MAT_QUALITY_LIST = 1023;
constexpr int IDC_MAT_DESIGN_TEXT = 1278;
// "The material database could not be read completely. …"
constexpr UINT IDS_MAT_READ_ERROR = 2693;

class CMaterial_Dlg : public CDialog
{
public:
    explicit CMaterial_Dlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Static values: 1/K, kN/m², kN/m², kN/m³.
    double m_dAlphaT = 0.0;
    double m_dE = 0.0;
    double m_dG = 0.0;
    double m_dDensity = 0.0;
    // The key: designation within the class, class, quality, material name.
    CString m_strNormName;
    CString m_strNormClass;
    CString m_strQuality;
    CString m_strMaterialName;
    // Optional values (kN/m²) and whether the database holds them.
    double m_dFy = 0.0, m_dENor = 0.0, m_dE05 = 0.0, m_dG05 = 0.0, m_dSigB = 0.0, m_dSigDNor = 0.0,
           m_dSigDPar = 0.0, m_dSigZNor = 0.0, m_dSigZPar = 0.0, m_dTauA = 0.0, m_dTauQ = 0.0, m_dTauT = 0.0,
           m_dSigDNorErh = 0.0, m_dFu = 0.0;
    bool m_bFy = false, m_bFu = false, m_bENor = false, m_bE05 = false, m_bG05 = false, m_bSigB = false,
         m_bSigDNor = false, m_bSigDPar = false, m_bSigZNor = false, m_bSigZPar = false, m_bTauA = false,
         m_bTauQ = false, m_bTauT = false, m_bSigDNorErh = false;
    double m_dFck = 0.0, m_dFctm = 0.0;
    bool m_bFck = false, m_bFctm = false;
    // The database file; empty: the configured one.
    CString m_strDatabasePath;

    void FillClassCombo();
    void FillMaterialList();
    void FillQualityList();
    void ReadValues();
    void OnSelectClass();
    void OnSelectMaterial();
    void OnSelectQuality();

    // True when the class and designation name a standard the design modules know.
    static bool IsDesignStandard(const CString& normClass, const CString& normName);

private:
    // Runs `work`; a database failure is reported once and swallowed.
    template <class F> void Guarded(F&& work);
    // Runs `work`; a database failure is noted for Guarded to report.
    template <class F> bool TryRead(F&& work);
    // Replaces the key by its texts in the user's language when the database
    // holds the material under the key in either language.
    void MatchKeyInEitherLanguage();
    int SelectedMaterialId() const;

    CTkDatabase m_db;
    bool m_bReadFailed = false;
    CListBox m_listQuality;
    CListBox m_listMaterial;
    CComboBox m_comboClass;
};
