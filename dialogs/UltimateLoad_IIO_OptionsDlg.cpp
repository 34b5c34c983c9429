/*
 * Edits the three second-order options in a dialog and copies them into calculation options.
 * DoDataExchange moves the fields to and from the edit controls and range-checks them;
 * WriteSecondOrderOptions compares before writing, so the caller learns whether anything changed.
 */
#include "dialogs/UltimateLoad_IIO_OptionsDlg.h"

#include "model/CalcOptions.h"
#include "platform/ui/DataExchange.h"

namespace
{
constexpr int IDC_MAXITER = 1366;
constexpr int IDC_ACCURACY = 1156;
constexpr int IDC_EPSILON = 1157;
constexpr int IDC_DEFAULTS = 1209;
} // namespace

CUltimateLoad_IIO_OptionsDlg::CUltimateLoad_IIO_OptionsDlg(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_DEFAULTS, BN_CLICKED, [this] { OnDefaults(); });
}

void CUltimateLoad_IIO_OptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MAXITER, m_nMaxIter);
    DDV_MinMaxInt(pDX, m_nMaxIter, 1, 1000000);
    DDX_Text(pDX, IDC_ACCURACY, m_dAccuracyN);
    DDV_MinMaxDouble(pDX, m_dAccuracyN, 0.0, 10000000.0);
    DDX_Text(pDX, IDC_EPSILON, m_dEpsilon);
    DDV_MinMaxDouble(pDX, m_dEpsilon, 0.0, 1000000.0);
}

void CUltimateLoad_IIO_OptionsDlg::OnDefaults()
{
    // Fields and controls are set together, so the defaults show at once and a later
    // UpdateData(TRUE) reads back the same values.
    m_dAccuracyN = 0.1;
    m_dEpsilon = 0.1;
    m_nMaxIter = 50;
    SetDlgItemText(IDC_ACCURACY, "0.1");
    SetDlgItemText(IDC_EPSILON, "0.1");
    SetDlgItemInt(IDC_MAXITER, 50);
}

bool WriteSecondOrderOptions(CCalcOptions& o, double accuracyN, double epsilon, int maxIter)
{
    // The comparison is exact, so any difference in a double counts as a change.
    const bool changed =
        o.GetAccuracyN2() != accuracyN || o.GetEpsStiffness2() != epsilon || o.GetMaxIter2() != maxIter;
    o.SetAccuracyN2(accuracyN);
    o.SetEpsStiffness2(epsilon);
    o.SetMaxIter2(maxIter);
    return changed;
}
