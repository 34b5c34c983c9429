/*
 * Shows a load case's design spectra and runs its earthquake analysis. FillChart draws two
 * spectrum curves from the structure's earthquake options. It adds up to three vertical period
 * lines, taken only from eigenfrequencies that are already current. It also reads two mass
 * participation percentages from a valid earthquake result. OnInitDialog calls FillChart before
 * the fields are shown. RunEarthquakeCalculation updates the result with a progress window
 * attached to the structure as dynamic observer, and EarthquakeStatusText turns the returned
 * status into a message.
 */
#include "dialogs/EQSpektrenDlg.h"

#include "dialogs/CalcModeDlgs.h"
#include "dialogs/DialogHelp.h"
#include "document/TKDoc.h"
#include "loads/LoadCase.h"
#include "loads/System.h"
#include "model/IQEQOptions.h"
#include "platform/core/Geometry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessagePump.h"
#include "results/IQResultsDyn.h"
#include "results/LoadCaseREQ.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr UINT IDS_EQ_STATUS_NO_MODES = 3615;
constexpr UINT IDS_EQ_STATUS_FAILED = 3616;

double Percent(double ratio)
{
    const double p = std::floor(ratio * 1000.0 + 0.5) / 10.0;
    return p < 0.0 ? 0.0 : p;
}
} // namespace

CEQSpektrenDlg::CEQSpektrenDlg(CWnd* parent) : CDialog(IDD_EQ_SPECTRA, parent) {}

BOOL CEQSpektrenDlg::OnInitDialog()
{
    InstallDialogHelp(*this);
    m_chart.SubclassDlgItem(IDC_EQS_CHART, this);
    FillChart();
    UpdateData(FALSE);
    // Focus goes to OK by hand, so FALSE is returned; TRUE would let the framework move focus to
    // the first control.
    GotoDlgCtrl(GetDlgItem(IDOK));
    return FALSE;
}

void CEQSpektrenDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_EQS_HORIZONTAL, m_dHorizontal);
    DDX_Text(pDX, IDC_EQS_VERTICAL, m_dVertical);
}

void CEQSpektrenDlg::FillChart()
{
    m_chart.SetTitle("Beschleunigungsspektren");
    m_chart.SetXAxisLabel("Eigenschwingzeit T[s]");
    m_chart.SetYAxisLabel("S [m/s²]");
    for (int set = 0; set < CChart::kDataSets; ++set)
        m_chart.ClearData(set);
    // Reset first, so a load case without a valid result shows 0 rather than values left from an
    // earlier fill.
    m_dHorizontal = m_dVertical = 0.0;
    if (m_pLoadCase)
    {
        if (const IQLoadCaseREQ* eq = m_pLoadCase->GetREQ(); eq && eq->GetStatus() == TK_EQ_VALID)
        {
            const CMatrix<double>& ratios = eq->GetMassParticipation();
            // Row 0 holds the horizontal ratio and row 1 the vertical one, both read from column
            // 0. With fewer than two rows both fields stay 0.
            if (ratios.GetRows() >= 2)
            {
                m_dHorizontal = Percent(ratios(0, 0));
                m_dVertical = Percent(ratios(1, 0));
            }
        }
    }
    // Set 0 is the horizontal spectrum in red and set 1 the vertical one in green. Sets from 2 on
    // are used for the period lines.
    const COLORREF colors[2] = {RGB(255, 0, 0), RGB(0, 255, 0)};
    for (int set = 0; set < 2; ++set)
    {
        m_chart.SetDatasetStyle(set, CHART_STYLE_LINE);
        m_chart.SetDatasetPenColor(set, colors[set]);
        m_chart.SetDatasetPenSize(set, 1);
        m_chart.SetDatasetMarker(set, CHART_MARKER_NONE);
    }
    IQSystem* sys = m_pLoadCase ? m_pLoadCase->GetSystem() : nullptr;
    const IQEQOptions* options = sys ? sys->GetEQOptions() : nullptr;
    // The largest value of both spectra sets the height of the period lines and the top of the y
    // range. Without options it stays 0, so the period lines have no height and no range is set.
    double sMax = 0.0;
    if (options)
        for (int i = 0; i < kSpectrumPoints; ++i)
        {
            // Periods run from t = i × 0.025, so i = 160 gives 4.0 s.
            const double t = i * kPeriodStep;
            const double sh = options->GetSpectrumValue(t, false);
            const double sv = options->GetSpectrumValue(t, true);
            m_chart.AddData(0, t, sh);
            m_chart.AddData(1, t, sv);
            sMax = std::max({sMax, sh, sv});
        }
    // Period lines only from eigenfrequencies that are current: the dialog starts no run.
    if (m_pLoadCase && m_pLoadCase->IsRDynValid())
        if (const IQLoadCaseRDyn* dyn = m_pLoadCase->GetRDyn())
        {
            // At most three periods are drawn, into sets 2, 3 and 4, each as a two-point vertical
            // line from 0 to sMax.
            const int n = std::min(3, dyn->GetEigenValueCount());
            for (int k = 0; k < n; ++k)
            {
                const double tk = dyn->GetEigenValueRDyn(k)->GetPeriod();
                m_chart.AddData(k + 2, tk, 0.0);
                m_chart.AddData(k + 2, tk, sMax);
                m_chart.SetDatasetStyle(k + 2, CHART_STYLE_LINE);
                m_chart.SetDatasetPenSize(k + 2, 2);
                m_chart.SetDatasetMarker(k + 2, CHART_MARKER_NONE);
                // The shade gets lighter with the mode: k = 0 gives RGB(0,0,255), k = 1 gives
                // (100,100,255) and k = 2 gives (200,200,255).
                const int rg = (k * 100) % 256;
                m_chart.SetDatasetPenColor(k + 2, RGB(rg, rg, 255));
            }
        }
    // Both axes start at 0, so that the spectra are seen against it.
    if (sMax > 0.0)
        for (int set = 0; set < CChart::kDataSets; ++set)
            m_chart.SetDatasetRange(set, false, 0.0, (kSpectrumPoints - 1) * kPeriodStep, 0.0, sMax);
    m_chart.SetColor(CChart::ColorBaseLine, RGB(0, 0, 0));
    m_chart.SetColor(CChart::ColorVertLines, RGB(220, 220, 220));
    m_chart.SetColor(CChart::ColorHorzLines, RGB(220, 220, 220));
    m_chart.SetColor(CChart::ColorXAxis, RGB(0, 0, 0));
    m_chart.SetColor(CChart::ColorYAxis, RGB(0, 0, 0));
    m_chart.SetXLines(8);
    m_chart.SetYLines(4);
    m_chart.Layout();
}

int RunEarthquakeCalculation(CTKDoc& doc, CLoadCase& loadCase, CWnd* parent)
{
    CSystem* system = loadCase.GetSystemPtr();
    // No run happens when the load case has no structure or its earthquake result is already
    // valid; the current status is returned directly.
    if (!system || loadCase.IsREQValid())
        return loadCase.GetREQ()->GetStatus();
    // The eigenfrequency run inside the earthquake analysis reports to the progress window.
    CCalcDynamicControlDlg progress;
    progress.m_pLoadCase = &loadCase;
    // The progress window is created modeless before the guard, so that the eigenfrequency run can
    // report to it while the calculation runs.
    progress.Create(parent);
    bool changed = false;
    {
        CCalculationGuard guard;
        progress.m_bCancel = false;
        // The observer is detached on both the normal path and the exception path before the
        // window is destroyed, so the structure is never left pointing at a destroyed window.
        const bool attached = system->AttachDynamicObserver(&progress);
        // The edit begins before the update, so the load-case groups the analysis adds can become
        // one undo step, checkpointed afterwards only when UpdateREQ reports a change.
        doc.BeginEdit();
        try
        {
            changed = loadCase.UpdateREQ();
        }
        catch (...)
        {
            if (attached)
                system->DetachDynamicObserver();
            progress.m_bCancel = true;
            progress.DestroyWindow();
            throw;
        }
        if (attached)
            system->DetachDynamicObserver();
        progress.m_bCancel = true;
    }
    progress.DestroyWindow();
    // The analysis adds its load-case groups to the structure.
    if (changed)
        doc.CheckpointUndo(TRUE);
    return loadCase.GetREQ()->GetStatus();
}

CString EarthquakeStatusText(int status)
{
    CString text;
    // A valid status gives empty text. A status meaning no modes gives the fixed text, and any
    // other status gives the failure text with the status number formatted in.
    if (status == TK_EQ_VALID)
        return text;
    if (status == TK_EQ_NO_MODES)
        text.LoadString(IDS_EQ_STATUS_NO_MODES);
    else
        text.Format(IDS_EQ_STATUS_FAILED, status);
    return text;
}
