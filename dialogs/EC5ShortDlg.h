#pragma once
// Page 0 of the Eurocode 5 design sheet (template 579, "Angaben"): the
// member's design input for the bound owner (area and section-modulus
// ratios, service class, buckling lengths, transverse moment, distance of
// the lateral restraints, serviceability data), the profile change and
// "Opti" over the catalogue's timber classes, and the short check protocol.
// Every value is written into the input, the member's general design data
// or the structure when its control loses the focus, and the member is
// designed again at once.

#include "dialogs/DesignInputPage.h"
#include "dialogs/EC5Binding.h"

#include <array>

// A deflection-limit list of the page: its entries and their limits n (L / n)
// in list order, and the limit a selection change without an entry gives.
struct SEC5DeflectionList
{
    int id;
    std::array<const char*, 6> items;
    std::array<double, 6> limits;
    double unselected;
};
// The three lists: initial, final and final without permanent actions.
extern const std::array<SEC5DeflectionList, 3> kEC5DeflectionLists;
// The entry of `list` whose limit equals `limit` exactly; -1 for none.
int EC5DeflectionEntry(const SEC5DeflectionList& list, double limit);
// The catalogue's timber classes, by their German or English names.
bool IsTimberProfileClass(const CString& profileClass);

class CEC5ShortDlg : public CDesignInputPageOf<SEC5Binding>
{
public:
    static constexpr UINT IDD = 579;
    enum : int
    {
        IDC_OPTI = 1210,
        IDC_PICTURE = 1252,
        IDC_CALCULATE = 1846,
        IDC_AREA_RATIO_1 = 1847,
        IDC_AREA_RATIO_2 = 1848,
        IDC_MODULUS_RATIO_1 = 1849,
        IDC_MODULUS_RATIO_2 = 1850,
        IDC_RESTRAINT = 1851,
        IDC_MZ = 1852,
        IDC_BETA_Y = 1853,
        IDC_BETA_Z = 1854,
        IDC_RESTRAINT_RATIO = 1855,
        IDC_PROTOCOL = 1857,
        IDC_SERVICE_CLASS = 1860,
        IDC_LK_Y = 1195,
        IDC_LK_Z = 1189,
        IDC_REF_LENGTH = 1366,
        IDC_BETA_L = 1155,
        IDC_DEFLECTION_INST = 1861,
        IDC_DEFLECTION_FIN = 1390,
        IDC_DEFLECTION_FIN_NO_G = 1890,
        IDC_CAMBER = 1900,
    };

    CEC5ShortDlg();

    bool HasMemberResult() const { return m_binding.HasMemberResult(); }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Designs the member again (when outdated), takes the input into the
    // page's values and rewrites the short protocol; the controls are not
    // refreshed.
    void Recalculate() override;
    void ShowSectionPicture() override;
    void OptimizeSection();

    // Exchange values.
    double m_dAreaRatio1 = 0.0;
    double m_dAreaRatio2 = 0.0;
    double m_dModulusRatio1 = 0.0;
    double m_dModulusRatio2 = 0.0;
    double m_dRestraint = 0.0; // m
    double m_dRestraintRatio = 0.0;
    double m_dBetaY = 0.0;
    double m_dBetaZ = 0.0;
    double m_dLkY = 0.0; // m
    double m_dLkZ = 0.0; // m
    double m_dMz = 0.0;  // kNm
    double m_dBetaL = 0.0;
    double m_dRefLength = 0.0; // m
    double m_dCamber = 0.0;    // mm
    int m_nServiceClass = 0;   // service class - 1
    std::array<CString, 3> m_strDeflection;

protected:
    void InitLists() override;
    void InitFromInput() override;
    bool OffersProfileGroup(const CString& group) const override { return IsTimberProfileClass(group); }
    SProfileTrial DesignOutcome() const override;

private:
    void ShowDeflectionLists();
    void StoreDeflectionLimit(int list, double limit);
    void OnServiceClass();
    void OnDeflectionList(int list);
    void OnDeflectionEdit(int list);
};
