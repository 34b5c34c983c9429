// The stability analyses as the load case's getter reaches them.

#include "calc/CalcLoadCaseSLF.h"
#include "calc/CalcLoadCaseSSubS.h"
#include "calc/FirstOrderAnalyses.h"
#include "loads/IQLoadCase.h"
#include "model/IQCalcOptions.h"
#include "model/IQSystem.h"
#include "results/LoadCaseRS.h"

bool CFirstOrderAnalyses::RunStability(IQLoadCase& loadCase, CLoadCaseRS& result)
{
    // The constructors catch everything: a failure is a status.
    switch (loadCase.GetSystem()->GetCalcOptions()->GetStabilityMethod())
    {
    case 0:
    case 2:
    {
        CCalcLoadCaseSSubS calc(&loadCase, &result);
        break;
    }
    case 1:
    {
        CCalcLoadCaseSLF calc(&loadCase, &result);
        break;
    }
    default:
        break;
    }
    return true;
}
