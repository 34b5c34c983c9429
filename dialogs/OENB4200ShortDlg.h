#pragma once
// Page 0 of the concrete (ÖNORM B 4700) design sheet (template 533): the
// member's design input (steel, partial safety factors, edge distances of
// the reinforcement, buckling lengths and factors, symmetric reinforcement,
// tan value, first or second order), the profile change, a schematic of the
// section and the short check protocol.
//
// The page's fields are scratch values until "Design" writes them into the
// member's design input; the order radios write the theory order at once and
// a chosen profile becomes the member's section at once. Every handler that
// reads the page stops when a check fails, so nothing is written or
// designed from a half-read page.

#include "dialogs/DesignInputPage.h"
#include "dialogs/OENB4200Binding.h"

#include <array>

// The reinforcing steels of the list, in its order, and their yield
// strengths [kN/m²].
inline constexpr std::array<const char*, 5> kOenSteelNames = {"Bst 220", "Bst 420", "Bst 500", "Bst 550", "Bst 600"};
inline constexpr std::array<double, 5> kOenSteelFyk = {220000.0, 420000.0, 500000.0, 550000.0, 600000.0};

// The list index of steel `name`, compared exactly; -1 for any other name.
int OenSteelIndex(const CString& name);
// A buckling value as the page shows it: rounded to 4 decimals.
double OenRoundBuckling(double v);
// The schematic of a section of `kind` turned by `angle`: 539/540 T section
// at 0/π, 541/542 rectangle at 0/π, 543 circle, 323 any other kind; 0 (no
// picture) for a T section or rectangle at another angle.
UINT OenSchematicOf(int kind, double angle);

inline constexpr UINT IDS_OEN_NO_SECOND_ORDER = 2497;
inline constexpr UINT IDS_OEN_EDGE_DISTANCES = 2479; // the edge distances reach the height (member name)

class COENB4200ShortDlg : public CDesignInputPageOf<SOENB4200Binding>
{
public:
    static constexpr UINT IDD = 533;
    enum : int
    {
        IDC_PICTURE = 1255,
        IDC_STEEL = 1706,
        IDC_GAMMA_C = 1709,
        IDC_GAMMA_S = 1708,
        IDC_LENGTH_Y = 1195,
        IDC_LENGTH_Z = 1189,
        IDC_CONCRETE = 1707,
        IDC_EDGE_TOP = 1703,
        IDC_EDGE_BOTTOM = 1704,
        IDC_FACTOR_Z = 1714,
        IDC_FACTOR_Y = 1713,
        IDC_SYMMETRIC = 1705,
        IDC_TAN = 1752,
        IDC_FIRST_ORDER = 1790,
        IDC_SECOND_ORDER = 1791,
        IDC_DEFAULTS = 1757,
        IDC_DESIGN = 1209,
        IDC_PROTOCOL = 1719,
    };

    COENB4200ShortDlg();

    // True when the page was bound to an owner with valid first-order results.
    bool HasMemberResult() const { return m_binding.HasMemberResult(); }

    void DoDataExchange(CDataExchange* pDX) override;
    // Shows the page as it stands and makes its default button the sheet's.
    BOOL OnSetActive() override;

    // Brings the results of the page's order up to date, sets the fields
    // that order allows and writes the short protocol.
    void Recalculate() override;
    void WriteShortProtocol();
    // The schematic of the member's section.
    void ShowSectionPicture() override;

    void OnDesign();
    void OnDefaultSettings();
    void OnOrder(int order);

    // Exchange values.
    double m_dGammaC = 1.0;
    double m_dGammaS = 1.0;
    double m_dLengthY = 0.0;
    double m_dLengthZ = 0.0;
    CString m_strConcrete;
    double m_dEdgeTop = 0.05;
    CString m_strSteel;
    double m_dEdgeBottom = 0.05;
    double m_dFactorZ = 1.0;
    double m_dFactorY = 1.0;
    int m_nSymmetric = 0;
    double m_dTan = 0.6;
    int m_nOrder = 0;

protected:
    void InitLists() override;
    void InitFromInput() override;
    // The input is the member's own: binding completes nothing.
    void OnBound() override {}
    // The protocol follows the section whatever the other fields hold; the
    // fields are shown again only when they could be read.
    void ProfileChanged(bool group) override;

private:
    void Show();
    // Reads the page for a leave handler; counts a refusal.
    bool ReadForLeave();
    void OnLeaveBuckling(int id);
    void OnLeaveEdge();
    void EnableBucklingFields();

    int m_nRefusedReads = 0;
};
