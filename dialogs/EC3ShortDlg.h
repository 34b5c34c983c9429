#pragma once
// Page 0 of the Eurocode 3 design sheet (template 577): the member's design
// input for the bound owner (buckling curves, area ratio, minimum section
// class, loading point, buckling lengths, gamma_M, serviceability data,
// transverse moment), the profile change and "Opt", and the short check
// protocol. Every change is written at once into the input, the member's
// general design data or the structure, and the member designed again.

#include "database/TkDatabase.h"
#include "dialogs/DesignProfile.h"
#include "dialogs/EC3Binding.h"
#include "platform/ui/PropertySheet.h"

#include <array>
#include <vector>

// The imperfection factor of list item 0 to 3 (curves a to d).
inline constexpr std::array<double, 4> kEC3CurveValues = {0.21, 0.34, 0.49, 0.76};
// The item of an imperfection factor: a to d for their exact values, -1 for
// any other.
int EC3CurveItem(double alpha);

class CEC3ShortDlg : public CPropertyPage
{
public:
    static constexpr UINT IDD = 577;
    enum : int
    {
        IDC_GROUP = 1232,
        IDC_GROUP_SPIN = 1276,
        IDC_NAME = 1231,
        IDC_NAME_SPIN = 1275,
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

    void SetLoadCase(CLoadCase* loadCase, int member);
    void SetLoadCaseGroup(CLCGroup* group, int member);
    void SetSPGroup(CSPGroup* group, int member);
    const SEC3Binding& Binding() const { return m_binding; }
    bool HasMemberResult() const;
    // The member defaults of the views, which follow a renumbering of the
    // cross-sections.
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_defaults = std::move(defaults); }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;

    // Designs the member again (when outdated) and takes input, used
    // coefficients and the short protocol into the page.
    void UpdatePage();
    void ShowSectionPicture();
    void FillGroupList();
    void FillNameList();
    // Makes catalogue profile `id` the member's cross-section. A profile the
    // catalogue cannot give (not found, unreadable, without A or Iy) changes
    // nothing; false then.
    bool ApplyProfileById(int id);
    bool ApplyProfileByName(const CString& group, const CString& name);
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

    CString m_strGroup;
    CString m_strName;

private:
    void UpdateAndShow();
    void WriteShortProtocol();
    int MemberKind() const;
    double MemberLength() const;
    double SectionHeight() const;
    void SelectCurves();
    void OnGammaM();
    void OnGammaMStandard();
    void OnCurveByStandard();
    void OnCurve(int axis);
    void OnAreaRatio();
    void OnMinClass();
    void OnClassExact();
    void OnLTRestrained();
    void OnBeta(int axis);
    void OnLk(int axis);
    void OnBetaL();
    void OnRefLength();
    void OnDeflectionEdit();
    void OnDeflectionList();
    void OnCamber();
    void OnMz();
    void OnLoadZ();
    void OnLoadPoint(double ratio);
    void OnGroupChanged();
    void OnNameChanged();
    void OnStep(int listId, int delta);
    void OnCalculate();
    // Applies a profile, designs the member and tells the outcome.
    SProfileTrial TryProfile(int id);

    SEC3Binding m_binding;
    CTkDatabase m_db;
    std::vector<SMemberDefaults*> m_defaults;
};
