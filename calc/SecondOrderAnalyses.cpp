// The second-order analyses as the structure container calls them (the
// class is declared in FirstOrderAnalyses.h).

#include "calc/CalcLoadCase2.h"
#include "calc/CalcLoadCase2lin.h"
#include "calc/CalcSPGroup2.h"
#include "calc/CalcSystem2.h"
#include "calc/FirstOrderAnalyses.h"
#include "results/LoadCaseR2.h"
#include "results/LoadCaseR2lin.h"
#include "results/SPGroupR2.h"
#include "results/SystemR2.h"

bool CFirstOrderAnalyses::RunSystem2(IQSystem& system, CSystemR2& state)
{
    // Only the construction of calc is done here, and true comes back whenever it completes, so
    // how the analysis went has to be read from state.
    CCalcSystem2 calc(system, state);
    return true;
}

bool CFirstOrderAnalyses::RunSecondOrder(IQLoadCase& loadCase, CLoadCaseR2& result, double factor)
{
    CCalcLoadCase2 calc(&loadCase, &result, factor);
    return true;
}

bool CFirstOrderAnalyses::RunLinearised(IQLoadCase& loadCase, CLoadCaseR2lin& result, double factor)
{
    CCalcLoadCase2lin calc(&loadCase, &result, factor);
    return true;
}

bool CFirstOrderAnalyses::RunLCGroup2(IQLCGroup& group, CSPGroupR2& result)
{
    // The LC group and the SP group use the same calculation class and the same CSPGroupR2 result;
    // only the group interface passed in differs.
    CCalcSPGroup2 calc(&group, &result);
    return true;
}

bool CFirstOrderAnalyses::RunSPGroup2(IQSPGroup& group, CSPGroupR2& result)
{
    CCalcSPGroup2 calc(&group, &result);
    return true;
}
