/*
 * Wraps a chart control that plots the stability determinant and lets the user change its texts,
 * grid lines, range, marker and colours. OnInitDialog styles dataset 0, passes the texts, lays the
 * chart out and reads its range into the fields. New plot pushes the edited values to the chart
 * and redraws it. Automatic enables or disables the range fields and reads back the chart's own
 * range. Copy and Save go straight to the chart. The colour dialog writes each picked colour into
 * the same chart while it is open.
 */
#include "dialogs/DeterminantPlotDlg.h"

#include "platform/core/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/NumberEntry.h"

#include <cmath>

namespace
{
constexpr int IDC_CHART = 1676;
constexpr int IDC_MARKER = 1699;
constexpr int IDC_XAXIS = 1678;
constexpr int IDC_YAXIS = 1679;
constexpr int IDC_XLINES = 1680;
constexpr int IDC_YLINES = 1681;
constexpr int IDC_TITLE = 1683;
constexpr int IDC_XMAX = 1686;
constexpr int IDC_YMAX = 1687;
constexpr int IDC_XMIN = 1684;
constexpr int IDC_YMIN = 1685;
constexpr int IDC_AUTOMATIC = 1688;
constexpr int IDC_XDECADE = 1691;
constexpr int IDC_YDECADE = 1692;
constexpr int IDC_NEWPLOT = 1682;
constexpr int IDC_CLIPBOARD = 1677;
constexpr int IDC_SAVE = 1689;
constexpr int IDC_PRINT = 1693;
constexpr int IDC_COLOURS = 1690;

// Marker names (string ids), in the order of the marker numbers.
constexpr UINT kMarkerNames[] = {3490, 3491, 3492, 3493, 3494};
} // namespace

CCalcStabilityDetDlg::CCalcStabilityDetDlg(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_AUTOMATIC, BN_CLICKED, [this] { OnAutomatic(); });
    MapCommand(IDC_NEWPLOT, BN_CLICKED, [this] { OnNewPlot(); });
    MapCommand(IDC_CLIPBOARD, BN_CLICKED, [this] { m_chart.CopyToClipboard(); });
    MapCommand(IDC_SAVE, BN_CLICKED, [this] { m_chart.SavePicture(); });
    MapCommand(IDC_COLOURS, BN_CLICKED, [this] { OnColours(); });
}

// Returns the smallest power of ten not below max. For example, 350 gives 1000, 100 gives 100 and
// 0.02 gives 0.1. Non-positive or non-finite input gives 1.
double CCalcStabilityDetDlg::Decade(double max)
{
    if (!(max > 0.0) || !std::isfinite(max))
        return 1.0;
    return std::pow(10.0, std::ceil(std::log10(max)));
}

BOOL CCalcStabilityDetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Subclassing comes before any chart call, which needs the control attached.
    m_chart.SubclassDlgItem(IDC_CHART, this);
    m_strTitle = LoadResString(2917);
    m_strXAxis = LoadResString(2918);
    m_strYAxis = LoadResString(2919);
    m_nXLines = 5;
    m_nYLines = 5;
    m_chart.SetDatasetStyle(0, CHART_STYLE_LINE);
    m_chart.SetDatasetPenColor(0, 255);
    m_chart.SetDatasetPenSize(0, 2);
    m_chart.SetDatasetMarker(0, CHART_MARKER_NONE);
    // Texts and line counts reach the chart before its first Layout, and the range is read only
    // after it.
    PassTexts();
    m_chart.Layout();
    m_chart.GetRange(m_dXMin, m_dXMax, m_dYMin, m_dYMax);
    m_dYDecade = Decade(m_dYMax);
    m_dXDecade = Decade(m_dXMax);
    for (UINT id : kMarkerNames)
        m_marker.AddString(LoadResString(id));
    UpdateData(FALSE);
    // Set after the exchange, so position 0, the first marker name, is shown.
    m_marker.SetCurSel(0);
    EnableRange();
    // The print button stays hidden: the picture is saved or copied instead.
    if (CWnd* w = GetDlgItem(IDC_PRINT))
    {
        w->ShowWindow(SW_HIDE);
        w->EnableWindow(FALSE);
    }
    return TRUE;
}

void CCalcStabilityDetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_MARKER, m_marker);
    DDX_Text(pDX, IDC_XAXIS, m_strXAxis);
    DDX_Text(pDX, IDC_YAXIS, m_strYAxis);
    DDX_Text(pDX, IDC_XLINES, m_nXLines);
    DDX_Text(pDX, IDC_YLINES, m_nYLines);
    DDX_Text(pDX, IDC_TITLE, m_strTitle);
    DDX_Double(pDX, IDC_XMAX, m_dXMax);
    DDX_Double(pDX, IDC_YMAX, m_dYMax);
    DDX_Double(pDX, IDC_XMIN, m_dXMin);
    DDX_Double(pDX, IDC_YMIN, m_dYMin);
    DDX_Check(pDX, IDC_AUTOMATIC, m_bAutomatic);
    DDX_Double(pDX, IDC_XDECADE, m_dXDecade);
    DDX_Double(pDX, IDC_YDECADE, m_dYDecade);
}

void CCalcStabilityDetDlg::PassTexts()
{
    m_chart.SetXAxisLabel(m_strXAxis);
    m_chart.SetYAxisLabel(m_strYAxis);
    m_chart.SetXLines(m_nXLines);
    m_chart.SetYLines(m_nYLines);
    m_chart.SetTitle(m_strTitle);
}

void CCalcStabilityDetDlg::EnableRange()
{
    for (int id : {IDC_XMAX, IDC_YMAX, IDC_XMIN, IDC_YMIN})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(m_bAutomatic ? FALSE : TRUE);
}

void CCalcStabilityDetDlg::OnAutomatic()
{
    // Invalid input makes the exchange fail, and the dialog stays unchanged.
    if (!UpdateData(TRUE))
        return;
    EnableRange();
    m_chart.Layout();
    m_chart.Redraw();
    // The chart's range is read back so the fields show what it actually uses.
    m_chart.GetRange(m_dXMin, m_dXMax, m_dYMin, m_dYMax);
    UpdateData(FALSE);
}

void CCalcStabilityDetDlg::OnNewPlot()
{
    if (!UpdateData(TRUE))
        return;
    for (int set : {0, 1})
        m_chart.SetDatasetRange(set, m_bAutomatic == 1, m_dXMin, m_dXMax, m_dYMin, m_dYMax);
    PassTexts();
    // A missing selection (-1) falls back to marker 0.
    m_chart.SetDatasetMarker(0, std::max(m_marker.GetCurSel(), 0));
    m_chart.Layout();
    m_chart.Redraw();
    UpdateData(FALSE);
}

void CCalcStabilityDetDlg::OnColours()
{
    // Its return value is ignored because the colours are applied while the dialog is open.
    CHMXChartSelectColorsDlg dlg(&m_chart, this);
    dlg.DoModal();
}

CHMXChartSelectColorsDlg::CHMXChartSelectColorsDlg(CChart* chart, CWnd* parent)
    : CDialog(IDD, parent), m_pChart(chart)
{
    // Each selection the picker confirms writes all six colours into the chart at once.
    MapMessage(WM_CPN_SELENDOK, [this](WPARAM, LPARAM) { return OnColourChosen(); });
}

BOOL CHMXChartSelectColorsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    struct SRow
    {
        CColorPickerButton* picker;
        int id;
        CChart::EColor color;
    };
    const SRow rows[] = {{&m_background, 1691, CChart::ColorBackground}, {&m_baseLine, 1692, CChart::ColorBaseLine},
                         {&m_xAxis, 1693, CChart::ColorXAxis},           {&m_horzLines, 1694, CChart::ColorHorzLines},
                         {&m_yAxis, 1695, CChart::ColorYAxis},           {&m_vertLines, 1696, CChart::ColorVertLines}};
    for (const SRow& r : rows)
    {
        r.picker->SubclassDlgItem(r.id, this);
        r.picker->SetColor(m_pChart->GetColor(r.color));
        // The background picker gets black text and the other five get white.
        r.picker->SetTextColor(r.picker == &m_background ? RGB(0, 0, 0) : RGB(255, 255, 255));
    }
    return TRUE;
}

LRESULT CHMXChartSelectColorsDlg::OnColourChosen()
{
    // All six colours are written every time, whichever picker changed.
    m_pChart->SetColor(CChart::ColorBaseLine, m_baseLine.GetColor());
    m_pChart->SetColor(CChart::ColorHorzLines, m_horzLines.GetColor());
    m_pChart->SetColor(CChart::ColorVertLines, m_vertLines.GetColor());
    m_pChart->SetColor(CChart::ColorXAxis, m_xAxis.GetColor());
    m_pChart->SetColor(CChart::ColorYAxis, m_yAxis.GetColor());
    m_pChart->SetColor(CChart::ColorBackground, m_background.GetColor());
    return 1;
}
