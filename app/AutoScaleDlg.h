#pragma once
// CAutoScaleDlg: "Scales for Display", the dialog in which the user sets the
// diagram scales of the graphic views by hand or leaves them to the
// automatic scaling. The four fields are enabled exactly while "Autoscale"
// is off; each must be greater than 0.

#include "platform/ui/Dialog.h"

class CAutoScaleDlg : public CDialog
{
public:
    static constexpr UINT IDD = 474;
    static constexpr UINT IDC_DEFORMED_SHAPE = 1366;
    static constexpr UINT IDC_BENDING_MOMENT = 1157;
    static constexpr UINT IDC_NORMAL_FORCE = 1155;
    static constexpr UINT IDC_SHEAR_FORCE = 1367;
    static constexpr UINT IDC_AUTOSCALE = 1621;

    CAutoScaleDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAutoScale();

    double m_dDeformedShape = 0.0;
    double m_dBendingMoment = 0.0;
    double m_dNormalForce = 0.0;
    double m_dShearForce = 0.0;
    BOOL m_bAutoScale = FALSE;

private:
    void ApplyEnabling();
};
