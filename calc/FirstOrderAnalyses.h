#pragma once
// The first-order analysis as the structure container calls it: registered
// with a structure (CSystem::SetAnalyses), it runs CCalcLoadCase1 for a load
// case whose results are out of date. Where the structure keeps no system
// state of its own, this object keeps one for it and rebuilds it whenever
// the structure's stamp has moved, so the stiffness is assembled and
// decomposed once per structure state, not once per load case.

#include "calc/SystemR1.h"
#include "loads/IQLoadCaseAnalyses.h"

class IQSystem;

class CFirstOrderAnalyses : public IQLoadCaseAnalyses
{
public:
    CFirstOrderAnalyses() = default;
    CFirstOrderAnalyses(const CFirstOrderAnalyses&) = delete;
    CFirstOrderAnalyses& operator=(const CFirstOrderAnalyses&) = delete;

    void RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor) override;

    // The structure's own state, or the one kept here, current for its stamp.
    IQSystemR1* GetSystemR1(IQSystem& system);

private:
    const IQSystem* m_system = nullptr;
    CSystemR1 m_state;
};
