/*
 * Constructs the second-order ultimate-load calculation for the load case's system; false only
 * when that system is not a CSystem.
 */
#include "calc/CalcUltimateLoad2.h"
#include "calc/FirstOrderAnalyses.h"

#include "loads/LoadCase.h"
#include "loads/System.h"

bool CFirstOrderAnalyses::RunUltimateLoad2(CLoadCase& loadCase, CUltimateLoadR2& result, CUL_Prop& options)
{
    auto* system = dynamic_cast<CSystem*>(loadCase.GetSystem());
    if (!system)
        return false;
    CCalcUltimateLoad2 calc(&loadCase, system, &result, &options);
    return true;
}
