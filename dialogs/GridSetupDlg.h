#pragma once
// The snap raster's setup: origin, spacing along each raster direction and
// the angle of rotation in degrees. The angle shown here turns the other way
// round than the raster's stored angle: a positive angle in the dialog turns
// the raster counter-clockwise on the screen. A spacing of 0 is refused (the
// raster would have no inverse); a negative spacing mirrors the raster.

#include "platform/ui/Dialog.h"

class CTKDoc;

constexpr UINT IDD_GRID_SETUP = 152;

constexpr int IDC_GRID_ORIGIN_X = 1024;
constexpr int IDC_GRID_ORIGIN_Z = 1025;
constexpr int IDC_GRID_DX = 1026;
constexpr int IDC_GRID_DZ = 1027;
constexpr int IDC_GRID_ANGLE = 1028;

constexpr UINT IDS_GRID_SPACING_ZERO = 3641;

class CGridSetupDlg : public CDialog
{
public:
    explicit CGridSetupDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    double m_dOriginX = 0.0; // m
    double m_dDX = 0.0;      // m
    double m_dOriginZ = 0.0; // m
    double m_dDZ = 0.0;      // m
    double m_dAngle = 0.0;   // degrees, dialog sense
};

// The document's command: shows the document's raster in the dialog and,
// after OK, sets it, marks the document modified and redraws its views. The
// raster is outside the undo history, so there is no undo step. Cancel
// changes nothing. True after OK.
bool RunGridSetupDialog(CTKDoc& doc, CWnd* parent = nullptr);
