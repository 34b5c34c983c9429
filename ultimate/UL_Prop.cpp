/*
 * Result reuse hinges on this comparison: any differing field, including the restart flag and the
 * step-by-step run markers, makes earlier results count as stale. The safety factor is compared
 * with ==, so 1.0 and 1.0000001 differ.
 */
#include "ultimate/UL_Prop.h"

bool CUL_Prop::IsEqual(const CUL_Prop& other) const
{
    return m_materialSafety == other.m_materialSafety && m_method == other.m_method &&
           m_slendernessCheck == other.m_slendernessCheck &&
           m_hingeEccentricity == other.m_hingeEccentricity && m_interaction == other.m_interaction &&
           m_rotationCheck == other.m_rotationCheck && m_restart == other.m_restart &&
           m_maxIterFirstOrder == other.m_maxIterFirstOrder &&
           m_maxIterSecondOrder == other.m_maxIterSecondOrder &&
           m_refineSubdivision == other.m_refineSubdivision &&
           m_maxHingeIterations == other.m_maxHingeIterations && m_hingeIteration == other.m_hingeIteration &&
           m_hingeToHinge == other.m_hingeToHinge && m_firstOrderFinished == other.m_firstOrderFinished &&
           m_secondOrderFinished == other.m_secondOrderFinished;
}
