/*
 * Copies every design value of another input into this one, field by field; the steel name is
 * copied from the string the source's pointer refers to, so that pointer must not be null.
 */
#include "model/OENB4200MProp.h"

void COENB4200MProp::CopyFrom(const IQOENB4200MProp& s)
{
    m_edgeDistTop = s.GetEdgeDistTop();
    m_edgeDistBottom = s.GetEdgeDistBottom();
    m_gammaS = s.GetGammaS();
    m_gammaC = s.GetGammaC();
    m_fyk = s.GetFyk();
    m_epsCu = s.GetEpsCu();
    m_tanTheta = s.GetTanTheta();
    m_epsC2 = s.GetEpsC2();
    m_bucklingFactorZ = s.GetBucklingFactorZ();
    m_bucklingFactorY = s.GetBucklingFactorY();
    m_symmetric = s.IsSymmetric();
    m_es = s.GetEs();
    m_steelName = *s.GetSteelName();
    m_theoryOrder = s.GetTheoryOrder();
}
