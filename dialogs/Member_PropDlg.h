#pragma once
// CMember_PropDlg: the properties of one member - name, subdivisions, Iy
// reduction, material, start and end cross-section, eccentricities, cable
// and elastic foundation. The caller fills it from a member record in model
// units (SetRecord) and, after IDOK, takes the record back (GetRecord); the
// dialog shows A in cm², Iy in cm⁴ and angles in degrees. A material or
// section whose numbers are typed loses its database identity. The dialog
// itself changes nothing in the model.

#include "dialogs/MemberEdit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QPixmap>

#include <functional>

constexpr UINT IDD_MEMBER_PROPERTIES = 303;
constexpr int IDC_MP_NAME = 1044;
constexpr int IDC_MP_PARTS = 1165;
constexpr int IDC_MP_IY_REDUCTION = 1641;
constexpr int IDC_MP_LENGTH = 1055;
constexpr int IDC_MP_MATERIAL_NAME = 1156;
constexpr int IDC_MP_STANDARD = 1155;
constexpr int IDC_MP_E = 1157;
constexpr int IDC_MP_G = 1158;
constexpr int IDC_MP_ALPHA_T = 1159;
constexpr int IDC_MP_GAMMA = 1160;
constexpr int IDC_MP_MATERIAL_DB = 1209;
constexpr int IDC_MP_START_NAME = 1161;
constexpr int IDC_MP_START_A = 1162;
constexpr int IDC_MP_START_IY = 1163;
constexpr int IDC_MP_START_ANGLE = 1048;
constexpr int IDC_MP_START_DB = 1210;
constexpr int IDC_MP_LINK = 1250;
constexpr int IDC_MP_END_NAME = 1166;
constexpr int IDC_MP_END_A = 1167;
constexpr int IDC_MP_END_IY = 1168;
constexpr int IDC_MP_END_ANGLE = 1386;
constexpr int IDC_MP_END_DB = 1211;
constexpr int IDC_MP_ECC_START_X = 1642;
constexpr int IDC_MP_ECC_START_Z = 1643;
constexpr int IDC_MP_ECC_END_X = 1644;
constexpr int IDC_MP_ECC_END_Z = 1645;
constexpr int IDC_MP_ACTIVE = 1788;
constexpr int IDC_MP_CABLE = 1789;
constexpr int IDC_MP_CABLE_RATIO = 1646;
constexpr int IDC_MP_BEDDED = 1813;
constexpr int IDC_MP_BEDDING = 1814;
// The pictures that label alphaT, gamma and the angles of rotation.
constexpr int IDC_MP_ALPHA_T_LABEL = 1903;
constexpr int IDC_MP_GAMMA_LABEL = 1904;
constexpr int IDC_MP_ANGLE_LABEL = 1905;
// Bitmap ids: the three labels and the faces of the database buttons
// (face, pressed, focused, disabled) of the material and of the sections.
constexpr UINT IDB_MP_ALPHA_T = 303;
constexpr UINT IDB_MP_GAMMA = 304;
constexpr UINT IDB_MP_ANGLE = 305;
constexpr UINT IDB_MP_MATERIAL_DB[4] = {335, 354, 353, 352};
constexpr UINT IDB_MP_SECTION_DB[4] = {336, 349, 351, 350};
// The program's drawing of one of these bitmaps; a null pixmap for any other id.
QPixmap DrawMemberBitmap(UINT id);

// "A cable needs a cable length greater than 0 %."
constexpr UINT IDS_MP_CABLE_RATIO = 2694;

// Degrees to radians; the quarter turns give exactly the angles the
// cross-section recognises as turned (pi/2, pi, 3 pi/2).
double DegToRad(double degrees);
double RadToDeg(double radians);

class CMember_PropDlg : public CDialog
{
public:
    explicit CMember_PropDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Model units in, model units out (only after IDOK).
    void SetRecord(const SMemberRecord& record);
    SMemberRecord GetRecord() const;

    // Opens the bedding moduli; true when the values were accepted.
    std::function<bool(SBeddingValues&)> m_editBedding;
    // The database file of the material and section choices; empty: the configured one.
    CString m_strDatabasePath;

    // 0 everything, 1 the material, 2 the start section, 3 the end section.
    int m_nPart = 0;
    CString m_strName;
    int m_nParts = 0;
    double m_dIyReduction = 100.0; // %
    CString m_strMaterialName, m_strStandard;
    double m_dE = 0.0, m_dG = 0.0, m_dGamma = 0.0, m_dAlphaT = 0.0;
    struct SSection
    {
        CString display;
        double a = 0.0;       // cm²
        double iyShown = 0.0; // cm⁴, about the turned axis
        double angle = 0.0;   // degrees
        double iy = 0.0;      // cm⁴, the section's own
        int angleIndex = -1;
        SSectionRecord record; // key, kind and optional values
    };
    SSection m_start, m_end;
    double m_dLength = 0.0;
    CdPoint m_eccStart, m_eccEnd;
    double m_dCableRatio = 100.0; // %
    int m_nActive = 1, m_nCable = 0, m_nBedded = 0;
    bool m_bLinked = false;
    SBeddingValues m_bedding{};
    SMaterialRecord m_material; // key and optional values

    // Handlers.
    void OnMaterialValueChanged();
    void OnStartNumberChanged(int id);
    void OnEndNumberChanged();
    void OnStartAngle();
    void OnEndAngle();
    void OnMaterialDatabase();
    void OnSectionDatabase(bool start);
    void OnLink();
    void OnBeddedClicked();
    void OnBedding();

private:
    void BuildDisplayNames();
    void ClearSection(bool start);
    void CopyStartToEnd();
    void ShowLink();
    bool HasIz(const SSection& s) const { return s.record.has[CCrossSection::OPT_IZ]; }
    void SectionExchange(CDataExchange* pDX, SSection& s, int aId, int iyId, int nameId);

    CComboBox m_comboStart, m_comboEnd;
    bool m_bInitialised = false;
};

constexpr UINT IDD_MEMBERS_PROPERTIES = 338;
constexpr int IDC_MP_BEDDING_MULTI = 1830;

// CMember_MultiPropDlg: the properties that several members share. A value
// the members do not share is shown blank (a switch indeterminate, an angle
// as the empty entry) and is written back only when the user gives it.
class CMember_MultiPropDlg : public CDialog
{
public:
    explicit CMember_MultiPropDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Model units in, model units out (only after IDOK).
    void SetRecord(const SMultiMemberRecord& record);
    SMultiMemberRecord GetRecord() const;

    // Opens the bedding moduli with the values and their shown flags.
    std::function<bool(SBeddingValues&, std::array<bool, BEDDING_COUNT>&)> m_editBedding;
    CString m_strDatabasePath;

    int m_nPart = 0;
    SMultiMemberRecord m_rec; // flags, switches, keys and optional values
    CString m_strMaterialName, m_strStandard;
    double m_dIyReduction = 100.0; // %
    CMember_PropDlg::SSection m_start, m_end;

    void OnMaterialValueChanged();
    void OnStartNumberChanged(int id);
    void OnEndNumberChanged();
    void OnStartAngle();
    void OnEndAngle();
    void OnMaterialDatabase();
    void OnSectionDatabase(bool start);
    void OnLink();
    void OnBeddedClicked();
    void OnBedding();

private:
    void BuildDisplayNames();
    void ClearSection(bool start);
    void CopyStartToEnd();
    void ShowLink();
    bool IsEmpty(int id) const;
    // The angle can be chosen for a section with Iz, and for members whose
    // sections differ: each member's own section is turned.
    bool CanTurn(bool start) const;
    // A quarter turn of sections whose Iz is not known here: the Iy about
    // the turned axis cannot be shown.
    static bool TurnedIyUnknown(const CMember_PropDlg::SSection& s);

    CComboBox m_comboStart, m_comboEnd;
    // The members' sections differ (from SetRecord until the user replaces
    // or clears the section).
    bool m_bStartDiffers = false, m_bEndDiffers = false;
    // The Iy edit is left blank because the turned Iy is unknown.
    bool m_bStartIyBlank = false, m_bEndIyBlank = false;
};
