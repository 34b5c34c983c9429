#pragma once
// Page 1 of the DIN 18800 / ÖNORM B 4300 design sheet (template 337): the
// moment coefficients of the flexural and lateral-torsional buckling checks
// for the load situations 0 (maximum N), 3 (minimum N), 2 (maximum M) and
// 5 (minimum M), each beside the member's bending-moment diagram for that
// situation. A My coefficient entered by hand switches the automatic
// generation off; the Mz coefficients can be set by the shape of the
// transverse moment and are stored when the page is left.

#include "dialogs/Din18800Binding.h"
#include "platform/ui/PropertySheet.h"

#include <array>

class CDC;
class IQMember;
class IQMemberR1;

// The four situations in the order of the page's rows.
inline constexpr std::array<int, 4> kDinMomentSituations = {0, 3, 2, 5};

// The Mz coefficients of a transverse-moment shape: columns 2 and 4
// (beta_M,z) and column 7 (zeta_z). Shapes 0 to 2 are the constant,
// triangular and parabolic moment; shape 3 the linear one with `psi`.
struct SMzShapeCoefficients
{
    double betaMz = 0.0;
    double zetaZ = 0.0;
};
SMzShapeCoefficients MzShapeCoefficients(int shape, double psi);
// The shape the coefficients of the four rows stand for (`values[row][col-1]`),
// -1 when none; for shape 3 `psi` receives its Psi_Mz.
int MzShapeOf(const std::array<std::array<double, 7>, 4>& values, double& psi);

// The diagram of one situation into a frame of `width` x `height` pixels:
// white with a black outline, the member axis, the dashed fibre on the side
// of positive moments and the moment outline in red, positive moments
// downwards. Nothing is drawn when every moment is exactly 0.
void DrawDinMomentDiagram(CDC& dc, int width, int height, const IQMember& member, const IQMemberR1& results);
// The moment diagrams of the bound member in the four frames `frameIds` of
// `page`: a load case's own in the first, a group's extreme combinations of
// `situations` in each; a frame without one stays empty.
void DrawMomentDiagramFrames(CWnd& page, const SDesignBinding& binding, const int (&frameIds)[4],
                             const std::array<int, 4>& situations);

class CDin18800MomentDlg : public CPropertyPage
{
public:
    static constexpr UINT IDD = 337;
    static constexpr int IDC_AUTOMATIC = 1127;
    static constexpr int IDC_GROUP_FIRST = 1420;
    static constexpr int IDC_SHAPE_CONSTANT = 1625;
    static constexpr int IDC_SHAPE_TRIANGLE = 1626;
    static constexpr int IDC_SHAPE_PARABOLA = 1627;
    static constexpr int IDC_SHAPE_LINEAR = 1631;
    static constexpr int IDC_PSI_MZ = 1632;
    // Edit ids by row and column (1 to 7), and the diagram frames by row.
    static const int kEditIds[4][7];
    static const int kFrameIds[4];

    CDin18800MomentDlg();

    void Bind(const SDin18800Binding& binding) { m_binding = binding; }
    const SDin18800Binding& Binding() const { return m_binding; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // Loads the page from the model.
    void Refresh();
    // Draws the diagrams into their frames.
    void DrawDiagrams();

    // The page's values (row by column 1 to 7), the automatic check, the
    // shape choice and Psi_Mz.
    std::array<std::array<double, 7>, 4> m_values{};
    int m_nAutomatic = 0;
    int m_nShape = -1;
    double m_dPsiMz = 1.0;

private:
    void OnCoefficientKillFocus(int row, int column);
    void OnPsiKillFocus();
    void OnShape(int shape);
    void OnAutomatic();
    void ApplyShapeToPage();
    void SwitchOffAutomatic();
    void EnableRows();
    void ColourGoverning();
    double Stored(int row, int column) const;
    void Store(int row, int column, double value);

    SDin18800Binding m_binding;
};
