#pragma once
// Page 0 of the Eurocode 3 design sheet (template 577): the member's design
// input for the bound owner (buckling curves, area ratio, minimum section
// class, loading point, buckling lengths, gamma_M, serviceability data,
// transverse moment), the profile change and "Opt", and the short check
// protocol. Every change is written at once into the input, the member's
// general design data or the structure, and the member designed again.

#include "dialogs/DesignInputPage.h"
#include "dialogs/EC3Binding.h"

#include <array>
#include <vector>

// The imperfection factor of list item 0 to 3 (curves a to d).
inline constexpr std::array<double, 4> kEC3CurveValues = {0.21, 0.34, 0.49, 0.76};
// The item of an imperfection factor: a to d for their exact values, -1 for
// any other.
int EC3CurveItem(double alpha);

class CEC3ShortDlg : public CDesignInputPageOf<SEC3Binding>
{
public:
    static constexpr UINT IDD = 577;
    enum : int
    {
        IDC_OPT = 1209,
        IDC_PICTURE = 1252,
        IDC_CURVE_Y = 1384,
        IDC_CURVE_Z = 1385,
        IDC_CURVE_LT = 1386,
        IDC_CURVE_BY_STANDARD = 1422,
        IDC_AREA_RATIO = 1234,
        IDC_MIN_CLASS = 1899,
        IDC_CLASS_EXACT = 1902,
        IDC_LOAD_TOP = 1183,
        IDC_LOAD_CENTRE = 1204,
        IDC_LOAD_BOTTOM = 1205,
        IDC_LOAD_Z = 1220,
        IDC_USED_C1 = 1893,
        IDC_USED_C2 = 1894,
        IDC_USED_C3 = 1895,
        IDC_USED_CMY = 1896,
        IDC_USED_CMZ = 1897,
        IDC_USED_CMLT = 1898,
        IDC_USED_PSI = 1216,
        IDC_LK_Y = 1195,
        IDC_LK_Z = 1189,
        IDC_LK_LT = 1193,
        IDC_BETA_Y = 1199,
        IDC_BETA_Z = 1190,
        IDC_BETA_LT = 1192,
        IDC_LT_RESTRAINED = 1903,
        IDC_GAMMA_M = 1157,
        IDC_GAMMA_M_STANDARD = 1423,
        IDC_REF_LENGTH = 1366,
        IDC_BETA_L = 1155,
        IDC_DEFLECTION = 1388,
        IDC_CAMBER = 1900,
        IDC_MZ = 1185,
        IDC_CALCULATE = 1239,
        IDC_PROTOCOL = 1246,
        IDC_PROFILE_BOX = 1198,
        IDC_LOAD_POINT_BOX = 1202,
    };

    CEC3ShortDlg();

    bool HasMemberResult() const { return m_binding.HasMemberResult(); }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnKillActive() override;
    void OnOK() override;

    // Designs the member again (when outdated) and takes input, used
    // coefficients and the short protocol into the page.
    void Recalculate() override;
    void ShowSectionPicture() override;
    void OptimizeSection();

    // Exchange values.
    double m_dGammaM = 0.0;
    std::array<double, 3> m_lk{};   // y, z, lateral-torsional [m]
    std::array<double, 3> m_beta{}; // y, z, lateral-torsional
    double m_dAreaRatio = 0.0;
    std::array<double, 7> m_used{}; // C1, C2, C3, Cmy, Cmz, CmLT, psi
    double m_dMz = 0.0;
    int m_nLoadPoint = -1;
    double m_dLoadZ = 0.0;
    CString m_strDeflection;
    double m_dBetaL = 0.0;
    double m_dRefLength = 0.0;
    double m_dCamber = 0.0; // mm
    int m_nCurveByStandard = 0;
    int m_nGammaMStandard = 0;
    int m_nClassExact = 0;
    int m_nLTRestrained = 0;
    int m_nMinClass = 0;

protected:
    void InitLists() override;
    void InitFromInput() override;
    SProfileTrial DesignOutcome() const override;

private:
    void WriteShortProtocol();
    void SelectCurves();
    void OnCurve(int axis);
    void OnMinClass();
    void OnClassExact();
    void OnLTRestrained();
};
