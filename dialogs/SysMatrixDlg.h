#pragma once
// CSysMatrixDlg: the occupation pattern of the structure's stiffness matrix,
// one cell per pair of degrees of freedom (free ones first), the 6 x 6
// coupling cells of every member filled, those of one chosen member in red,
// and the skyline of the stored free-DOF matrix as a blue line. No numbers.
// CSysMatrixWnd lays out and paints the pattern into the dialog's
// placeholder; it paints through any device context, so the picture can be
// recorded.

#include "platform/ui/Controls.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"

class IQSystem;

constexpr UINT IDD_SYS_MATRIX = 537;
constexpr int IDC_MATRIX_AREA = 1724;
constexpr int IDC_MATRIX_MEMBER = 1725;
constexpr int IDC_MATRIX_SPIN = 1726;

// Shown when the degrees of freedom cannot be numbered for the pattern.
constexpr UINT IDS_SYS_MATRIX_FAILED = 3462;

class CSysMatrixWnd
{
public:
    explicit CSysMatrixWnd(IQSystem* system) : m_pSystem(system) {}

    // Computes the geometry for the client rectangle; false (nothing to
    // draw) when the structure has no numbered degrees of freedom.
    bool Layout(const CRect& client);
    // Paints the whole pattern for the client rectangle.
    void Paint(CDC& dc, const CRect& client);

    IQSystem* m_pSystem = nullptr;
    // Index of the highlighted member; one outside the structure's members
    // highlights nothing.
    int m_nMember = 0;
    // Set when numbering failed: the window then shows its background only.
    bool m_bFailed = false;

    CRect m_client;
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0; // inner area
    CRect m_matrix, m_freeFree, m_freeRestrained, m_restrainedFree, m_restrainedRestrained;
    int m_nInsetX = 0, m_nInsetY = 0;
    int m_nCellWidth = 0, m_nCellHeight = 0;

    COLORREF m_background = RGB(255, 255, 255);
    COLORREF m_profile = RGB(0, 0, 255);
    COLORREF m_highlightFill = RGB(255, 0, 0);
    COLORREF m_memberFill = RGB(192, 192, 192);
    COLORREF m_highlightFrame = RGB(0, 0, 0);
    COLORREF m_memberFrame = RGB(0, 0, 0);
    COLORREF m_blockFrame = RGB(192, 192, 192);

private:
    void DrawMemberCells(CDC& dc, UINT member);
    void DrawProfile(CDC& dc);
};

class CSysMatrixDlg : public CDialog
{
public:
    CSysMatrixDlg(IQSystem* system, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CSpinButtonCtrl m_spin;
    UINT m_nMember = 1; // one-based
    CSysMatrixWnd m_wnd;

private:
    void OnMemberChanged();
    bool m_bCreated = false;
};
