/*
 * Implements the first-order, dynamic and earthquake entries of the analyses interface and
 * installs a process-wide default instance. Each entry only constructs the matching calculation
 * object on the given model and result container, and that construction fills the result. Nothing
 * else is called on the object, and nothing is kept between calls. Only the first-order load-case
 * run turns an exception into a result status; the other entries let it reach the caller.
 */
#include "calc/FirstOrderAnalyses.h"

#include "calc/CalcExc.h"
#include "calc/CalcDynamicProgress.h"
#include "calc/CalcGeneralDesign1.h"
#include "calc/CalcLoadCaseDyn.h"
#include "calc/CalcLoadCaseEQ.h"
#include "calc/CalcLoadCase1.h"
#include "calc/CalcSPGroup1.h"
#include "calc/CalcSystem1.h"
#include "loads/IQLoadCase.h"
#include "loads/System.h"
#include "model/IQSystem.h"
#include "results/GeneralDesignR1.h"
#include "results/LoadCaseR1.h"
#include "results/SPGroupR1.h"
#include "results/SystemR1.h"

void RegisterDefaultAnalyses()
{
    // A function-local static is built on the first call only and lives until the program ends, so
    // the pointer handed to the structure container stays valid.
    static CFirstOrderAnalyses analyses;
    CSystem::SetDefaultAnalyses(&analyses);
}

void CFirstOrderAnalyses::RunSystem1(IQSystem& system, CSystemR1& state)
{
    CCalcSystem1 calc(&system, &state);
}

void CFirstOrderAnalyses::RunSystemLoadCase1(IQSystem& system, CLoadCaseR1& result)
{
    CCalcLoadCase1 calc(&system, &result);
}

void CFirstOrderAnalyses::RunFirstOrder(IQLoadCase& loadCase, CLoadCaseR1& result, double factor)
{
    try
    {
        CCalcLoadCase1 calc(&loadCase, &result, factor);
    }
    catch (...)
    {
        // The result records the factor that was asked for and the other-error status, so a caller
        // reading it sees a failed run instead of an exception.
        result.SetLoadFactor(factor);
        result.SetStatus(kLoadCase1StatusOtherError);
    }
}

void CFirstOrderAnalyses::RunLCGroup1(IQLCGroup& group, CSPGroupR1& result)
{
    CCalcSPGroup1 calc(&group, &result);
}

void CFirstOrderAnalyses::RunSPGroup1(IQSPGroup& group, CSPGroupR1& result)
{
    CCalcSPGroup1 calc(&group, &result);
}

void CFirstOrderAnalyses::RunGeneralDesign1(IQLoadCase& loadCase, CGeneralDesignR1& result)
{
    CCalcGeneralDesign1 calc(&loadCase, &result);
}

void CFirstOrderAnalyses::RunGeneralDesign1(IQLCGroup& group, CGeneralDesignR1& result)
{
    CCalcGeneralDesign1 calc(&group, &result);
}

void CFirstOrderAnalyses::RunGeneralDesign1(IQSPGroup& group, CGeneralDesignR1& result)
{
    CCalcGeneralDesign1 calc(&group, &result);
}

bool CFirstOrderAnalyses::RunDynamics(IQLoadCase& loadCase, CLoadCaseRDyn& result)
{
    // The observing dialog hears of the request before the run starts.
    IQSystem* system = loadCase.GetSystem();
    if (system && system->HasDynamicObserver())
    {
        CCalcDynamicProgress progress;
        system->NotifyDynamicObserver(&progress);
        // The result is emptied before the calculation only on this path, after the observer has
        // been handed the progress object.
        result.Clear();
    }
    CCalcLoadCaseDyn calc(&loadCase, &result);
    return true;
}

bool CFirstOrderAnalyses::RunEarthquake(CLoadCase& loadCase, CLoadCaseREQ& result)
{
    CCalcLoadCaseEQ calc(&loadCase, &result);
    return true;
}
