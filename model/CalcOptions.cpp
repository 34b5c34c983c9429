/*
 * Stores the four parts of the linearised source as one value.
 */
#include "model/CalcOptions.h"

void CCalcOptions::SetLinearisedNSource(LONG kind, LONG lcGroupIndex, LONG spGroupIndex, LONG loadCaseIndex)
{
    LINEARISED_N_SOURCE& s = m_linearisedNSource;
    // Comparing all four parts first keeps an unchanged call from marking the structure modified.
    if (s.kind == kind && s.lcGroupIndex == lcGroupIndex && s.spGroupIndex == spGroupIndex &&
        s.loadCaseIndex == loadCaseIndex)
        return;
    s.kind = kind;
    s.lcGroupIndex = lcGroupIndex;
    s.spGroupIndex = spGroupIndex;
    s.loadCaseIndex = loadCaseIndex;
    if (m_owner)
        m_owner->SetModified();
}
