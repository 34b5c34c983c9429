#pragma once
// Page 0 of the DIN 18800 / ÖNORM B 4300 design sheet (template 238): the
// member's design input for the bound owner (buckling curves, net-area
// ratio, loading point, buckling lengths, gamma_M, serviceability data,
// transverse moment), the profile change and "Opt", and the short check
// protocol. Every change is written at once into the input or the structure
// and the member designed again.

#include "dialogs/DesignInputPage.h"
#include "dialogs/Din18800Binding.h"

#include <array>
#include <vector>

// The deflection limits of the list, in its order, and the list's texts.
inline constexpr std::array<int, 6> kDinDeflectionLimits = {167, 200, 250, 300, 333, 500};
inline constexpr std::array<const char*, 6> kDinDeflectionItems = {
    "167 Kragbalken (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "200 Deckenbalken (Ausf\xc3\xbchrung mit  \xc3\x9c" "berh\xc3\xb6hung)",
    "250 Kragbalken (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "300 Deckenbalken (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "333 Unterz\xc3\xbcge (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "500 Unterz\xc3\xbcge (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
};
// What the deflection box shows for `limit`: its list item, or the limit
// as a whole number; nothing for a limit that is no finite number.
CString DinDeflectionText(double limit);
// The curve value of list item 0 to 3 (a to d).
inline constexpr std::array<double, 4> kDinCurveValues = {0.21, 0.34, 0.49, 0.76};

// The item a stored curve value shows: a, b or c for their exact values, d
// for anything else.
int DinCurveItem(double value);

class CDin18800ShortDlg : public CDesignInputPageOf<SDin18800Binding>
{
public:
    static constexpr UINT IDD = 238;
    enum : int
    {
        IDC_OPT = 1209,
        IDC_PICTURE = 1252,
        IDC_CURVE_Y = 1384,
        IDC_CURVE_Z = 1385,
        IDC_CURVE_BY_STANDARD = 1422,
        IDC_NET_RATIO = 1234,
        IDC_LOAD_TOP = 1183,
        IDC_LOAD_CENTRE = 1204,
        IDC_LOAD_BOTTOM = 1205,
        IDC_LOAD_Z = 1220,
        IDC_USED_PSI = 1216,
        IDC_USED_BK_Y = 1186,
        IDC_USED_BK_Z = 1191,
        IDC_USED_BDK_Y = 1255,
        IDC_USED_BDK_Z = 1256,
        IDC_USED_ZETA_Y = 1260,
        IDC_USED_ZETA_Z = 1259,
        IDC_LK_Y = 1195,
        IDC_LK_Z = 1189,
        IDC_LK_LT = 1193,
        IDC_BETA_Y = 1199,
        IDC_BETA_Z = 1190,
        IDC_BETA_LT = 1192,
        IDC_GAMMA_M = 1157,
        IDC_GAMMA_M_STANDARD = 1423,
        IDC_REF_LENGTH = 1366,
        IDC_BETA_L = 1155,
        IDC_DEFLECTION = 1388,
        IDC_LOAD_SAFETY = 1367,
        IDC_MZ = 1185,
        IDC_CALCULATE = 1239,
        IDC_PROTOCOL = 1246,
        IDC_PROFILE_BOX = 1198,
        IDC_LOAD_POINT_BOX = 1202,
    };

    CDin18800ShortDlg();

    bool HasMemberResult() const { return m_binding.HasMemberResult(); }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnOK() override;

    // Designs the member again (when outdated) and takes input, used
    // coefficients and the short protocol into the page.
    void Recalculate() override;
    void ShowSectionPicture() override;
    void OnOptimise();

    // Exchange values.
    double m_dGammaM = 0.0;
    std::array<double, 3> m_lk{};   // y, z, lateral-torsional [m]
    std::array<double, 3> m_beta{}; // y, z, lateral-torsional
    double m_dValueR = 0.0;
    std::array<double, 7> m_used{}; // the seven used moment coefficients
    double m_dMz = 0.0;
    int m_nLoadPoint = -1;
    double m_dLoadZ = 0.0;
    CString m_strDeflection;
    double m_dBetaL = 0.0;
    double m_dRefLength = 0.0;
    double m_dLoadSafety = 0.0;
    int m_nCurveByStandard = 0;
    int m_nGammaMStandard = 0;

protected:
    void InitLists() override;
    void InitFromInput() override;
    SProfileTrial DesignOutcome() const override;
    // A new group draws the section again; a new name leaves the picture.
    void ProfileChanged(bool group) override;

private:
    void WriteShortProtocol();
    void SelectCurves();
    void OnCurve(bool y);
};
