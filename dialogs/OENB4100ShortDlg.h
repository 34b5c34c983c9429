#pragma once
// Page 0 of the ÖNORM B 4100 design sheet (template 281, "Angaben"): the
// member's design input for the bound owner (area and section-modulus
// ratios, buckling coefficients and lengths, restraint distance, transverse
// moment, serviceability data, load safety), the profile change and "Opti",
// and the short check protocol. Every value is written into the design
// input when its field loses the focus, and the member is designed again at
// once.

#include "dialogs/DesignInputPage.h"
#include "dialogs/OENB4100Binding.h"

#include <array>

// The limits n of the deflection list's rows (L / n), in the list's order.
inline constexpr std::array<double, 5> kOenDeflectionLimits = {100.0, 150.0, 200.0, 200.0, 300.0};
// The deflection list's rows, in the order of kOenDeflectionLimits.
inline constexpr std::array<const char*, 5> kOenDeflectionItems = {
    "100 Kragtr\xc3\xa4ger (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "150 Kragtr\xc3\xa4ger (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
    "200 Dachtragwerke (z.B  Pfetten und Sparren)",
    "200 Tr\xc3\xa4ger (Ausf\xc3\xbchrung mit \xc3\x9c" "berh\xc3\xb6hung)",
    "300 Tr\xc3\xa4ger (Ausf\xc3\xbchrung ohne \xc3\x9c" "berh\xc3\xb6hung)",
};
// The row the list shows for a stored limit: 100, 150, 200 (the second of
// the two rows) and 300 by exact comparison; -1 for any other limit.
int OenDeflectionRow(double limit);

// The controls of SOenInputFields on a page.
struct SOenFieldIds
{
    int areaRatio1, areaRatio2, restraint, modulusRatio1, modulusRatio2, betaY, betaZ, lkY, lkZ, deflection, betaL,
        mz, refLength, loadSafety;
};

// The controls of a page with the ÖNORM B 4100 page's ids.
template <class Page>
SOenFieldIds OenFieldIdsOf()
{
    return {Page::IDC_AREA_RATIO_1, Page::IDC_AREA_RATIO_2, Page::IDC_RESTRAINT, Page::IDC_MODULUS_RATIO_1,
            Page::IDC_MODULUS_RATIO_2, Page::IDC_BETA_Y, Page::IDC_BETA_Z, Page::IDC_LK_Y, Page::IDC_LK_Z,
            Page::IDC_DEFLECTION, Page::IDC_BETA_L, Page::IDC_MZ, Page::IDC_REF_LENGTH, Page::IDC_LOAD_SAFETY};
}

// The exchange values of the ÖNORM B 4100 input page, which the BS4 page
// shows alike.
struct SOenInputFields
{
    CString m_strDeflection;
    double m_dAreaRatio1 = 0.0;
    double m_dAreaRatio2 = 0.0;
    double m_dRestraint = 0.0;
    double m_dModulusRatio1 = 0.0;
    double m_dModulusRatio2 = 0.0;
    double m_dBetaY = 0.0;
    double m_dBetaZ = 0.0;
    double m_dLkY = 0.0;
    double m_dLkZ = 0.0;
    double m_dBetaL = 0.0;
    double m_dMz = 0.0;
    double m_dRefLength = 0.0;
    double m_dLoadSafety = 0.0;

    // Exchanges the values with controls `ids`, with their checks.
    void ExchangeFields(CDataExchange* pDX, const SOenFieldIds& ids);
};

class COENB4100ShortDlg : public CDesignInputPageOf<SOENB4100Binding>, public SOenInputFields
{
public:
    static constexpr UINT IDD = 281;
    enum : int
    {
        IDC_DEFLECTION = 1389,
        IDC_PICTURE = 1255,
        IDC_OPTI = 1210,
        IDC_AREA_RATIO_1 = 1247,
        IDC_AREA_RATIO_2 = 1248,
        IDC_RESTRAINT = 1251,
        IDC_MODULUS_RATIO_1 = 1253,
        IDC_MODULUS_RATIO_2 = 1254,
        IDC_BETA_Y = 1249,
        IDC_BETA_Z = 1250,
        IDC_LK_Y = 1195,
        IDC_LK_Z = 1189,
        IDC_BETA_L = 1155,
        IDC_MZ = 1252,
        IDC_REF_LENGTH = 1366,
        IDC_LOAD_SAFETY = 1367,
        IDC_DESIGN = 1209,
        IDC_PROTOCOL = 1246,
    };

    COENB4100ShortDlg();

    bool HasMemberResult() const { return m_binding.HasMemberResult(); }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Designs the member again (when outdated), reloads the fields from the
    // design input and rewrites the short protocol; the controls are not
    // refreshed.
    void Recalculate() override;
    void WriteShortProtocol();
    void ShowSectionPicture() override;
    void OnOptimise();

protected:
    void InitLists() override;
    void InitFromInput() override;
    SProfileTrial DesignOutcome() const override;

private:
    void OnDeflectionList();
    void OnDeflectionEdit();
};
