/*
 * Wraps the second-order result in a result access and runs the shared calculation of
 * CCalcUltimateLoad1 with the second-order flag set.
 */
#include "calc/CalcUltimateLoad2.h"

#include "calc/ULResultAccess.h"

CCalcUltimateLoad2::CCalcUltimateLoad2(CLoadCase* loadCase, CSystem* system, CUltimateLoadR2* result,
                                       CUL_Prop* options)
    : CCalcUltimateLoad1(loadCase, system, std::make_unique<CULResultAccessT<CUltimateLoadR2>>(*result), options,
                         true)
{
}
