#pragma once
// The first page of the ultimate-load sheet: the options of the calculation
// (theory, method, checks, iteration limits, material safety, interaction)
// and the three second-order options of the structure's calculation options.

#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"

#include <functional>

class CUL_Prop;
class CSystem;
class IQLoadCase;

class CULPropPage_Control : public CPropertyPage
{
public:
    static constexpr UINT IDD = 477;
    CULPropPage_Control();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    CComboBox m_interaction;
    double m_dMaterialSafety = 1.0;
    int m_nMethod = 2;
    int m_nMaxIterSecondOrder = 30;
    int m_nHingeIteration = 0;
    int m_nSlendernessRadio = 1;
    int m_nRefineRadio = 1;
    int m_nRotationCheck = 1;
    int m_nMaxIterFirstOrder = 30;
    int m_nMaxHingeIterations = 10;
    int m_nTheory = 0;
    int m_nHingeEccentricity = 0;
    double m_dEpsilon = 0.1;
    double m_dAccuracyN = 0.1;
    int m_nMaxIterAnalysis2 = 30;
    IQLoadCase* m_pLoadCase = nullptr;
    CUL_Prop* m_pProp = nullptr;
    CSystem* m_pSystem = nullptr;
    bool m_bRefine = false;
    int m_nSlendernessValue = 1;
    // Called when leaving the page changed the structure's calculation
    // options (the document takes one undo step for it).
    std::function<void()> m_onCalcOptionsChanged;

private:
    void EnableSecondOrder(bool enable);
    void OnTheory(bool secondOrder);
    void OnDefaults();
};
