/*
 * Constructs the first-order ultimate-load calculation for the load case's system; false only when
 * that system is not a CSystem.
 */
#include "calc/CalcUltimateLoad1.h"
#include "calc/FirstOrderAnalyses.h"

#include "loads/LoadCase.h"
#include "loads/System.h"

bool CFirstOrderAnalyses::RunUltimateLoad1(CLoadCase& loadCase, CUltimateLoadR1& result, CUL_Prop& options)
{
    auto* system = dynamic_cast<CSystem*>(loadCase.GetSystem());
    if (!system)
        return false;
    CCalcUltimateLoad1 calc(&loadCase, system, &result, &options);
    return true;
}
