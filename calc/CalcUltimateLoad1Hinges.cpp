// The hinge search of the first-order ultimate-load calculation.
//
// The structure cannot take plastic hinges yet: until it can, a P-P run
// that reaches its first event ends with state 4 (analysis failed) and no
// hinge is inserted.

#include "calc/CalcUltimateLoad1.h"

void CCalcUltimateLoad1::InsertPlasticHinge(double, double, double, int, double, double, CSystem&)
{
    m_insertFailed = true;
}

void CCalcUltimateLoad1::FindPlasticHinges(CSystem*&, double, double, double, bool&, bool&, CSystemULR1&)
{
    m_insertFailed = true;
}
