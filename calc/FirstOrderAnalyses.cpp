#include "calc/FirstOrderAnalyses.h"

#include "calc/CalcExc.h"
#include "calc/CalcGeneralDesign1.h"
#include "calc/CalcLoadCase1.h"
#include "calc/CalcSPGroup1.h"
#include "calc/CalcSystem1.h"
#include "results/GeneralDesignR1.h"
#include "results/LoadCaseR1.h"
#include "results/SPGroupR1.h"
#include "results/SystemR1.h"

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
