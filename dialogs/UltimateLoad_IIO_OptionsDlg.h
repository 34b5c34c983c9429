#pragma once
// The three options of the second-order analysis that the ultimate-load
// calculation uses (maximum iterations, accuracy of the normal forces, the
// epsilon below which the analysis runs by first order), and how they are
// written into a structure's calculation options.

#include "platform/ui/Dialog.h"

class CCalcOptions;

class CUltimateLoad_IIO_OptionsDlg : public CDialog
{
public:
    static constexpr UINT IDD = 459;
    explicit CUltimateLoad_IIO_OptionsDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    int m_nMaxIter = 30;
    double m_dAccuracyN = 0.01;
    double m_dEpsilon = 0.01;

private:
    void OnDefaults();
};

// Writes the three values into `options`; true when any of them changed.
// Values equal to the stored ones leave the options (and so the structure's
// results) untouched.
bool WriteSecondOrderOptions(CCalcOptions& options, double accuracyN, double epsilon, int maxIter);
