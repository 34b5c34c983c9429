#include "calc/FirstOrderAnalyses.h"

#include "calc/CalcExc.h"
#include "calc/CalcLoadCase1.h"
#include "calc/CalcSystem1.h"
#include "loads/IQLoadCase.h"
#include "model/IQSystem.h"
#include "results/LoadCaseR1.h"

IQSystemR1* CFirstOrderAnalyses::GetSystemR1(IQSystem& system)
{
    if (IQSystemR1* own = system.GetSystemR1())
        return own;
    if (m_system != &system || !m_state.GetTimeStamp()->IsEqual(system.GetTimeStamp()))
    {
        m_system = &system;
        CCalcSystem1 calc(&system, &m_state);
    }
    return &m_state;
}

void CFirstOrderAnalyses::RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor)
{
    try
    {
        CCalcLoadCase1 calc(&loadCase, &result, factor, GetSystemR1(*loadCase.GetSystem()));
    }
    catch (...)
    {
        result.SetLoadFactor(factor);
        result.SetStatus(kLoadCase1StatusOtherError);
    }
}
