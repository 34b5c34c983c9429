#pragma once
// Page 1 of the Eurocode 3 design sheet (template 575): the moment
// coefficients C1, C2, C3, Cmy, Cmz, CmLT and the end-moment ratio psi of the
// load situations 0 (maximum N), 3 (minimum N), 2 (maximum M) and 5 (minimum
// M), each beside the member's bending-moment diagram for that situation (a
// load case has only the first), and the shape of the transverse moment Mz.
// Every value is written at once into the owner's input; a My coefficient
// entered by hand switches the automatic generation off.

#include "dialogs/EC3Binding.h"
#include "platform/ui/PropertySheet.h"

#include <array>

// The situations in the order of the page's blocks.
inline constexpr std::array<int, 4> kEC3MomentSituations = {0, 3, 2, 5};

class CEC3MomentDlg : public CPropertyPage
{
public:
    static constexpr UINT IDD = 575;
    static constexpr int IDC_AUTOMATIC = 1127;
    static constexpr int IDC_BLOCK_FIRST = 1420;
    static constexpr int IDC_MZ_CONSTANT = 1625;
    static constexpr int IDC_MZ_LINEAR = 1626;
    static constexpr int IDC_MZ_DISTRIBUTED = 1627;
    static constexpr int IDC_MZ_CONCENTRATED = 1631;
    static constexpr int IDC_PSI_Z = 1632;
    static constexpr int IDC_MS_Z = 1887;
    // Columns of a block.
    enum EColumn
    {
        kC1,
        kC2,
        kC3,
        kCmy,
        kCmz,
        kCmLT,
        kPsi,
        kColumns
    };
    // Edit ids by block and column, and the diagram frames by block.
    static const int kEditIds[4][kColumns];
    static const int kFrameIds[4];

    CEC3MomentDlg();

    void Bind(const SEC3Binding& binding) { m_binding = binding; }
    const SEC3Binding& Binding() const { return m_binding; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Takes the completed input and the design result into the page.
    void UpdatePage();
    // Draws the diagrams into their frames.
    void DrawDiagrams();

    std::array<std::array<double, kColumns>, 4> m_values{};
    int m_nAutomatic = 0;
    int m_nMzShape = -1; // 0 constant, 1 linear, 2 distributed, 3 concentrated load
    double m_dPsiZ = 1.0;
    double m_dMsZ = 0.0;

private:
    void Refresh();
    void OnCoefficient(int block, int column);
    void CoefficientEdited();
    void OnAutomatic();
    void OnMzShape(int shape);
    void OnPsiZ();
    void OnMsZ();
    void EnableBlocks();
    void ColourGoverning();
    // Stores the value of one edit when it differs; true when it did.
    bool StoreIfChanged(int block, int column);
    double Stored(int block, int column) const;

    SEC3Binding m_binding;
};
