#pragma once
// The plot of the determinant and of the count of negative pivots over the
// load factor of an increasing-load-factor stability run, with its title,
// axis names, grid, ranges and marker, and the dialog of the chart's six
// colours.

#include "platform/ui/Chart.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CCalcStabilityDetDlg : public CDialog
{
public:
    static constexpr UINT IDD = 526;
    explicit CCalcStabilityDetDlg(CWnd* parent = nullptr);

    CChart m_chart;               // data sets 0 and 1 filled by the caller
    CComboBox m_marker;
    CString m_strXAxis;
    CString m_strYAxis;
    int m_nXLines = 0;
    int m_nYLines = 0;
    CString m_strTitle;
    double m_dXMax = 0.0, m_dYMax = 0.0, m_dXMin = 0.0, m_dYMin = 0.0;
    int m_bAutomatic = 1;
    double m_dXDecade = 1.0, m_dYDecade = 100.0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAutomatic();
    void OnNewPlot();
    void OnColours();

    // 10 to the power of the decades of `max`; 1 for a maximum that has none
    // (0 or below).
    static double Decade(double max);

private:
    void PassTexts();
    void EnableRange();
};

class CHMXChartSelectColorsDlg : public CDialog
{
public:
    static constexpr UINT IDD = 527;
    CHMXChartSelectColorsDlg(CChart* chart, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CChart* m_pChart;
    CColorPickerButton m_background, m_baseLine, m_xAxis, m_horzLines, m_yAxis, m_vertLines;

private:
    LRESULT OnColourChosen();
};
