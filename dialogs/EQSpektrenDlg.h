#pragma once
// The response spectra of a structure's earthquake options and the
// earthquake run of a load case.
//
// CEQSpektrenDlg draws the horizontal and the vertical design spectrum for
// periods 0 to 4 s, the periods of the load case's first three
// eigenfrequencies as vertical lines, and shows the summed effective modal
// masses of both directions as percentages of the total mass. It never
// starts a calculation: it shows what the load case holds, so stale results
// are brought up to date beforehand through RunEarthquakeCalculation.

#include "platform/ui/Chart.h"
#include "platform/ui/Dialog.h"

class CLoadCase;
class CTKDoc;
class IQLoadCase;

constexpr UINT IDD_EQ_SPECTRA = 578;
constexpr int IDC_EQS_CHART = 1835;
constexpr int IDC_EQS_HORIZONTAL = 1836;
constexpr int IDC_EQS_VERTICAL = 1837;

class CEQSpektrenDlg : public CDialog
{
public:
    // Points of each spectrum: periods 0, 0.025, ..., 4 s.
    static constexpr int kSpectrumPoints = 161;
    static constexpr double kPeriodStep = 0.025;

    explicit CEQSpektrenDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Fills the chart and the two ratios from the load case (done by
    // OnInitDialog).
    void FillChart();

    IQLoadCase* m_pLoadCase = nullptr;
    CChart m_chart;
    double m_dHorizontal = 0.0;
    double m_dVertical = 0.0;
};

// Brings the load case's earthquake result up to date: the eigenfrequencies
// and the earthquake analysis run inside a calculation guard with the
// eigenfrequency progress window (Escape or its button cancels). The groups
// the analysis adds to the structure are one undo step of the document.
// Returns the status of the earthquake result (0 valid).
int RunEarthquakeCalculation(CTKDoc& doc, CLoadCase& loadCase, CWnd* parent = nullptr);

// Why an earthquake result of status `status` is not valid and what the
// user can change; empty for a valid one.
CString EarthquakeStatusText(int status);
